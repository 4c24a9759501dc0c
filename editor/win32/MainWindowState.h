// What the main window keeps while it lives, in its GWLP_USERDATA.
#pragma once

#include <windows.h>

#include "common/win32/Handles.h"
#include "editor/EditorState.h"
#include "editor/win32/MainDesktop.h"
#include "editor/win32/RecoveryStore.h"

namespace editor::win32 {

struct WindowState {
  WindowState(HWND window, HINSTANCE instance) : desktop(window, instance) {}

  MainDesktop desktop;
  EditorState editor;
  RecoveryStore recovery;
  ::win32::UniqueFont font;
  ::win32::UniqueMenu optionMenu;
  HWND lastFocus = nullptr;
};

inline WindowState* StateOf(HWND window) {
  return reinterpret_cast<WindowState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace editor::win32
