// Small text helpers shared by every subsystem. Texts are UTF-16; positions in
// comments count from 1 as the user sees them, code uses 0-based indexes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace text {

inline constexpr std::wstring_view kCrLf = L"\r\n";
inline constexpr wchar_t kSpace = L' ';

// Removes leading and trailing U+0020 only; tabs and line breaks stay.
std::wstring Trim(std::wstring_view value);

// Replaces every occurrence of `what`, scanning left to right without
// rescanning replaced text. An empty `what` leaves the text as it is.
std::wstring ReplaceAll(std::wstring_view value, std::wstring_view what, std::wstring_view with);

// Splits at every separator and keeps empty parts: n separators give n + 1 parts.
std::vector<std::wstring> Split(std::wstring_view value, wchar_t separator);

// The text with the letters A to Z made small; no other letter changes. How
// Windows and Zorvane compare names and options where case does not count.
std::wstring AsciiLower(std::wstring_view value);
bool EqualIgnoringAsciiCase(std::wstring_view a, std::wstring_view b);

inline bool Contains(std::wstring_view value, std::wstring_view part) {
  return value.find(part) != std::wstring_view::npos;
}

}  // namespace text
