// What the platform knows about characters that a search needs: which case
// a search that ignores case compares, and which characters are letters or
// digits. Kept as tables of every UTF-16 unit, so a search over a long list
// looks each character up instead of asking the platform.
#pragma once

#include <cstddef>
#include <vector>

namespace editor::find {

// The number of UTF-16 units, the length of each table.
inline constexpr std::size_t kCodeUnits = 0x10000;

class CharacterRules {
 public:
  // `folded[u]` is the unit `u` in the one case a search that ignores case
  // compares; `letterOrDigit[u]` says whether `u` is a letter or a digit.
  // Units a table leaves out fold to themselves and are neither.
  CharacterRules(std::vector<wchar_t> folded, std::vector<bool> letterOrDigit);

  wchar_t Folded(wchar_t unit) const {
    return InTables(unit) ? folded_[static_cast<std::size_t>(unit)] : unit;
  }
  // Letters, digits and "_": what a whole word may not have beside it.
  bool IsWordCharacter(wchar_t unit) const {
    return unit == L'_' || (InTables(unit) && letterOrDigit_[static_cast<std::size_t>(unit)]);
  }

 private:
  // A wchar_t wider than UTF-16's units holds nothing else in these texts.
  static bool InTables(wchar_t unit) {
    if constexpr (sizeof(wchar_t) > 2) return static_cast<std::size_t>(unit) < kCodeUnits;
    return true;
  }

  std::vector<wchar_t> folded_;
  std::vector<bool> letterOrDigit_;
};

}  // namespace editor::find
