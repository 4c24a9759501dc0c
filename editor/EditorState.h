// What the editor keeps beyond the five texts of its window. The commands
// are handed it with the desktop; the desktop itself keeps nothing.
#pragma once

#include <cstddef>
#include <optional>

#include "editor/ModlistDocument.h"
#include "editor/find/FindState.h"

namespace editor {

struct EditorState {
  ModlistDocument document;
  // The number of the line Edit Entry took out of the list, where the next
  // Add to Modlist puts the entry back. Forgotten by that add, by Open
  // Modlist and when the list is cleared after a save.
  std::optional<std::size_t> putBackLine;
  find::FindState find;
};

}  // namespace editor
