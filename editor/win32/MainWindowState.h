// What the main window keeps while it lives, in its GWLP_USERDATA.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "common/Messages.h"
#include "common/Settings.h"
#include "common/win32/Handles.h"
#include "common/win32/SettingsFile.h"
#include "editor/EditorState.h"
#include "editor/document/win32/RecoveryStore.h"
#include "editor/find/win32/FindDialogs.h"
#include "editor/win32/MainDesktop.h"
#include "editor/win32/MainWindowIds.h"
#include "zorvane/win32/CheckDesktop.h"
#include "zorvane/win32/ProcessLauncher.h"

namespace editor::win32 {

struct WindowState {
  // The settings are read here, once, as the window is made.
  WindowState(HWND window, HINSTANCE instance)
      : desktop(window, instance),
        settings(settingsFile),
        check(window, instance, ids::kTxtModlist) {}

  MainDesktop desktop;
  EditorState editor;
  RecoveryStore recovery;
  ::win32::SettingsFile settingsFile;
  settings::Settings settings;
  zorvane::win32::ProcessLauncher launcher;
  zorvane::win32::MainCheckDesktop check;
  ::win32::UniqueFont font;
  ::win32::UniqueMenu optionMenu;
  find::win32::FindDialogs findDialogs;
  HWND lastFocus = nullptr;
  // The title the window shows, as it was last set.
  std::wstring title{kApplicationTitle};

  // How many messages the window is handling at once (a modal window inside
  // a command handles more); the upkeep after a change runs when the
  // outermost one ends.
  int handling = 0;
  // A box told that the user changed its text.
  bool textsTyped = false;
  // The document's revision when the upkeep last ran.
  std::uint64_t revisionSeen = 0;
  // The window was destroyed while a message was still being handled: the
  // outermost handling lets the state go.
  bool destroyed = false;
};

inline WindowState* StateOf(HWND window) {
  return reinterpret_cast<WindowState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace editor::win32
