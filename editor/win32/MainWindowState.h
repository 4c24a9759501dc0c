// What the main window keeps while it lives, in its GWLP_USERDATA.
#pragma once

#include <windows.h>

#include "common/Settings.h"
#include "common/win32/Handles.h"
#include "common/win32/SettingsFile.h"
#include "editor/EditorState.h"
#include "editor/find/win32/FindDialogs.h"
#include "editor/win32/MainDesktop.h"
#include "editor/win32/RecoveryStore.h"

namespace editor::win32 {

struct WindowState {
  // The settings are read here, once, as the window is made.
  WindowState(HWND window, HINSTANCE instance)
      : desktop(window, instance), settings(settingsFile) {}

  MainDesktop desktop;
  EditorState editor;
  RecoveryStore recovery;
  ::win32::SettingsFile settingsFile;
  settings::Settings settings;
  ::win32::UniqueFont font;
  ::win32::UniqueMenu optionMenu;
  find::win32::FindDialogs findDialogs;
  HWND lastFocus = nullptr;
};

inline WindowState* StateOf(HWND window) {
  return reinterpret_cast<WindowState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace editor::win32
