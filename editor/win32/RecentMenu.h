// The recent lists in the File menu, between Open Modlist... and the
// separator above Exit, and in the shell's recent documents.
#pragma once

#include <windows.h>

#include <string_view>

#include "editor/win32/MainWindowState.h"

namespace editor::win32 {

// The longest path an item shows; a longer one is shortened in its middle.
inline constexpr std::size_t kShownPathLength = 60;

// As Windows compares paths: regardless of case.
bool SamePathAsWindows(std::wstring_view a, std::wstring_view b);

// Puts the items of the recent lists the settings keep into the File menu,
// in place of those it had.
void ShowRecentLists(HWND window, const WindowState& state);

// The lists opened or saved since the last call go to the front of the
// recent lists and to the shell's recent documents; the menu follows.
void RememberRecentLists(HWND window, WindowState& state);

// The File menu's item for the recent list `index` was chosen.
void OnRecentList(HWND window, WindowState& state, std::size_t index);

}  // namespace editor::win32
