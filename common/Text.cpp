#include "common/Text.h"

#include <algorithm>

namespace text {

namespace {

wchar_t AsciiLowerLetter(wchar_t letter) {
  return letter >= L'A' && letter <= L'Z' ? static_cast<wchar_t>(letter - L'A' + L'a') : letter;
}

}  // namespace

std::wstring Trim(std::wstring_view value) {
  const auto first = value.find_first_not_of(kSpace);
  if (first == std::wstring_view::npos) return {};
  const auto last = value.find_last_not_of(kSpace);
  // Both indexes are inclusive, hence the + 1: two spaces, "ab" and a space give first 2, last 3
  // and length 2.
  return std::wstring(value.substr(first, last - first + 1));
}

std::wstring ReplaceAll(std::wstring_view value, std::wstring_view what, std::wstring_view with) {
  // An empty `what` would be found without moving `from`, so the loop would never end.
  if (what.empty()) return std::wstring(value);
  std::wstring result;
  result.reserve(value.size());
  std::size_t from = 0;
  for (auto at = value.find(what); at != std::wstring_view::npos; at = value.find(what, from)) {
    result.append(value.substr(from, at - from));
    result.append(with);
    from = at + what.size();
  }
  result.append(value.substr(from));
  return result;
}

std::vector<std::wstring> Split(std::wstring_view value, wchar_t separator) {
  std::vector<std::wstring> parts;
  std::size_t from = 0;
  for (auto at = value.find(separator); at != std::wstring_view::npos;
       at = value.find(separator, from)) {
    parts.emplace_back(value.substr(from, at - from));
    from = at + 1;
  }
  // After a trailing separator `from` equals the size, where substr still gives an empty part.
  parts.emplace_back(value.substr(from));
  return parts;
}

std::wstring AsciiLower(std::wstring_view value) {
  std::wstring lower(value);
  std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLowerLetter);
  return lower;
}

bool EqualIgnoringAsciiCase(std::wstring_view a, std::wstring_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](wchar_t x, wchar_t y) {
    return AsciiLowerLetter(x) == AsciiLowerLetter(y);
  });
}

}  // namespace text
