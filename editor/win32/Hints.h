// What the two small "+" buttons of the main window do, told to the mouse
// user by tooltips and to the screen reader user by the buttons' names.
#pragma once

#include <windows.h>

namespace editor::win32 {

// Gives both buttons of `window` their tooltips and accessible names. The
// tooltip control belongs to the window and goes with it.
void AddHints(HWND window, HINSTANCE instance);

}  // namespace editor::win32
