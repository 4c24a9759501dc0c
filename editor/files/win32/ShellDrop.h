// Files dropped on the main window from the file manager, as the shell hands
// them over in WM_DROPFILES.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "editor/files/DropCommand.h"

namespace editor::win32 {

// Hands a drop back to the shell.
void FinishDrop(HDROP drop);

// Hands a drop back to the shell once it has been read or turned down.
struct DropFinisher {
  void operator()(HDROP drop) const noexcept {
    if (drop) FinishDrop(drop);
  }
};
using UniqueDrop = std::unique_ptr<std::remove_pointer_t<HDROP>, DropFinisher>;

// Lets the window take dropped files, also when the program runs elevated and
// the file manager does not.
void AcceptFileDrops(HWND window);

// The dropped items in the order of the drop: each full path, whether it is a
// folder, and the first bytes of each file.
std::vector<DroppedItem> ReadDrop(HDROP drop);

}  // namespace editor::win32
