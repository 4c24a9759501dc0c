// Sizes in the program are pixels at 96 DPI; these helpers scale them for the
// DPI a window is shown at. The newer DPI functions are looked up at run time
// so the program still starts on Windows 7.
#pragma once

#include <windows.h>

#include "common/win32/Handles.h"

namespace win32 {

inline constexpr UINT kDesignDpi = 96;

UINT DpiForWindow(HWND window);
UINT SystemDpi();

inline int Scale(int pixels, UINT dpi) {
  return MulDiv(pixels, static_cast<int>(dpi), kDesignDpi);
}

// Sizes the window, where it stands, so that its client area is exactly
// width × height (already scaled).
void SizeToClient(HWND window, int width, int height, UINT dpi);

// The window font, MS Sans Serif 8 pt, for the given DPI.
UniqueFont CreateDialogFont(UINT dpi);

}  // namespace win32
