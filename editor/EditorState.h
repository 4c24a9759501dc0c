// What the editor keeps beyond the five texts of its window. The commands
// are handed it with the desktop; the desktop itself keeps nothing.
#pragma once

#include "editor/document/ModlistDocument.h"
#include "editor/find/FindState.h"

namespace editor {

struct EditorState {
  ModlistDocument document;
  find::FindState find;
};

}  // namespace editor
