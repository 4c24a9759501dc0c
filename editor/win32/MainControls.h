// The controls of the main window, made and laid out from the table of
// MainWindowLook.
#pragma once

#include <windows.h>

#include "editor/win32/MainWindowLook.h"

namespace editor::win32 {

// Creates every control as a child of `window`, in place for the DPI and with
// its font, and fills the IWAD list.
void CreateMainControls(HWND window, HINSTANCE instance, UINT dpi, HFONT font);

// Positions every control and sets its font for the DPI.
void LayoutMainControls(HWND window, UINT dpi, HFONT font);

}  // namespace editor::win32
