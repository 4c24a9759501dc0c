// What the two small "+" buttons of the main window do, told to the mouse
// user by tooltips and to the screen reader user by the buttons' names.
#pragma once

#include <windows.h>

namespace editor::win32 {

// Gives both buttons of `window` their tooltips and accessible names. Both
// are made only when first needed: the tooltip control when the pointer first
// moves over a button, the names when assistive technology first asks.
void AddHints(HWND window);

}  // namespace editor::win32
