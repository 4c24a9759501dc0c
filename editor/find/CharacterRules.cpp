#include "editor/find/CharacterRules.h"

#include <utility>

namespace editor::find {

CharacterRules::CharacterRules(std::vector<wchar_t> folded, std::vector<bool> letterOrDigit)
    : folded_(std::move(folded)), letterOrDigit_(std::move(letterOrDigit)) {
  for (std::size_t unit = folded_.size(); unit < kCodeUnits; ++unit) {
    folded_.push_back(static_cast<wchar_t>(unit));
  }
  folded_.resize(kCodeUnits);
  letterOrDigit_.resize(kCodeUnits, false);
}

}  // namespace editor::find
