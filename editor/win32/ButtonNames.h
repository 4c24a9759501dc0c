// The names a screen reader reads for the two "+" buttons, which would
// otherwise only hear "+".
#pragma once

#include <windows.h>

namespace editor::win32 {

// Names both "+" buttons of `window` by what they do; nothing is loaded for
// it until assistive technology first asks.
void NamePlusButtons(HWND window);

}  // namespace editor::win32
