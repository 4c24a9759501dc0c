// The tooltips that tell the mouse user what the two "+" buttons do.
#pragma once

#include <windows.h>

namespace editor::win32 {

// Gives both "+" buttons of `window` their tooltips. The tooltip control is
// made when the pointer first moves over one of them; from then on it shows
// on every hover.
void AddPlusButtonTooltips(HWND window);

}  // namespace editor::win32
