// The character rules the native tests search with, standing in for the
// platform's: ASCII and the Latin-1 letters fold to lower case, and those
// letters and the ASCII digits are letters or digits.
#pragma once

#include <utility>
#include <vector>

#include "editor/find/CharacterRules.h"

namespace testing_rules {

inline const editor::find::CharacterRules& Latin1Rules() {
  static const editor::find::CharacterRules rules = [] {
    constexpr wchar_t kMultiply = 0xD7;
    constexpr wchar_t kDivide = 0xF7;
    std::vector<wchar_t> folded(editor::find::kCodeUnits);
    std::vector<bool> letterOrDigit(editor::find::kCodeUnits, false);
    for (std::size_t unit = 0; unit < folded.size(); ++unit) {
      folded[unit] = static_cast<wchar_t>(unit);
    }
    for (wchar_t c = L'A'; c <= L'Z'; ++c) folded[c] = static_cast<wchar_t>(c - L'A' + L'a');
    for (wchar_t c = 0xC0; c <= 0xDE; ++c) {
      if (c != kMultiply) folded[c] = static_cast<wchar_t>(c + 0x20);
    }
    for (wchar_t c = L'0'; c <= L'9'; ++c) letterOrDigit[c] = true;
    for (wchar_t c = L'a'; c <= L'z'; ++c) letterOrDigit[c] = letterOrDigit[c - 0x20] = true;
    for (wchar_t c = 0xC0; c <= 0xFF; ++c) letterOrDigit[c] = c != kMultiply && c != kDivide;
    return editor::find::CharacterRules(std::move(folded), std::move(letterOrDigit));
  }();
  return rules;
}

}  // namespace testing_rules
