// The main window's event loop and its keyboard: the shortcuts that work from
// every control, and Tab, Shift+Tab and Enter as in a dialog.
#pragma once

#include <windows.h>

namespace editor::win32 {

// Handles one message the way the program's event loop does: the keys of an
// open Find or Replace dialog first, then the shortcuts, then the dialog keys; Esc does nothing in
// the multi-line boxes, and Alt+Up and Alt+Down in the mod list box move the entry of the caret.
void DispatchProgramMessage(HWND window, MSG& message);

// Runs the program's event loop until the main window is gone.
int RunMessageLoop(HWND window);

// A multi-line box asks its parent to move the focus on Tab, as a dialog
// would (WM_NEXTDLGCTL); this moves it.
void MoveFocusAsAsked(HWND window, WPARAM wParam, LPARAM lParam);

// The button of `window` that has the focus, which Enter presses; null when
// the focus is elsewhere.
HWND FocusedButton(HWND window);

}  // namespace editor::win32
