// frmMain: the program's one window.
#pragma once

#include <windows.h>

namespace editor::win32 {

inline constexpr wchar_t kMainWindowClass[] = L"PlenvarMain";

// Creates the window centred on the screen, shows it and puts the focus in
// the mod name box. Null if the window could not be created.
HWND CreateMainWindow(HINSTANCE instance, int showCommand);

// Handles one message the way the program's event loop does: Tab, Shift+Tab
// and Enter work as in a dialog; Esc does nothing in the main window.
void DispatchProgramMessage(HWND window, MSG& message);

// Runs the program's event loop until the main window is gone.
int RunMessageLoop(HWND window);

}  // namespace editor::win32
