// Test cases in tables carry a name; GoogleTest prints that name for a case
// instead of the raw bytes of the whole record, and names each test after it.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {  // the test files keep their cases in their own unnamed namespace

template <typename Case>
requires requires(const Case& item) {
  item.name;
}
void PrintTo(const Case& item, std::ostream* out) {
  *out << item.name;
}

// The last argument of INSTANTIATE_TEST_SUITE_P: each test is named after its case.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace
