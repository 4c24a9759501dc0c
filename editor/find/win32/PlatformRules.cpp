#include "editor/find/win32/PlatformRules.h"

#include <windows.h>

#include <numeric>
#include <vector>

namespace editor::find::win32 {

namespace {

CharacterRules AskTheSystem() {
  std::vector<wchar_t> units(kCodeUnits);
  std::iota(units.begin(), units.end(), wchar_t{0});
  std::vector<WORD> types(kCodeUnits, 0);
  GetStringTypeW(CT_CTYPE1, units.data(), static_cast<int>(units.size()), types.data());
  std::vector<bool> letterOrDigit(kCodeUnits);
  for (std::size_t unit = 0; unit < kCodeUnits; ++unit) {
    letterOrDigit[unit] = (types[unit] & (C1_ALPHA | C1_DIGIT)) != 0;
  }
  CharLowerBuffW(units.data(), static_cast<DWORD>(units.size()));
  return CharacterRules(std::move(units), std::move(letterOrDigit));
}

}  // namespace

const CharacterRules& PlatformRules() {
  static const CharacterRules rules = AskTheSystem();
  return rules;
}

}  // namespace editor::find::win32
