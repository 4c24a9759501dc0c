// What Find and Replace keep while Plenvar runs: the last search made and
// the choices of their dialogs, which open again with them.
#pragma once

#include <string>

#include "editor/find/Search.h"

namespace editor::find {

struct FindState {
  // The text of the last search made; empty until the first. A text only
  // typed into a dialog is no search.
  std::wstring lastSearch;
  // What the last replace put in place of its matches.
  std::wstring lastReplacement;
  SearchOptions options;
  Direction direction = Direction::Down;
};

}  // namespace editor::find
