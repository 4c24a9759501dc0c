// Test cases in tables carry a name; GoogleTest prints that name for a case
// instead of the raw bytes of the whole record.
#pragma once

#include <ostream>

namespace {  // the test files keep their cases in their own unnamed namespace

template <typename Case>
requires requires(const Case& item) {
  item.name;
}
void PrintTo(const Case& item, std::ostream* out) {
  *out << item.name;
}

}  // namespace
