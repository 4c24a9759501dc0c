// Sizes in the program are pixels at 96 DPI; these helpers scale them for the
// DPI a window is shown at. The newer DPI functions are looked up at run time
// so the program still starts on Windows 7.
#pragma once

#include <windows.h>

#include <functional>

#include "common/win32/Handles.h"

namespace win32 {

inline constexpr UINT kDesignDpi = 96;

UINT DpiForWindow(HWND window);
UINT SystemDpi();

inline int Scale(int pixels, UINT dpi) {
  return MulDiv(pixels, static_cast<int>(dpi), kDesignDpi);
}

// The window size that gives a client area of width × height (already
// scaled), by the metrics of the DPI.
SIZE WindowSizeForClient(int width, int height, DWORD style, DWORD exStyle, bool hasMenu, UINT dpi);

// The frame the platform really draws can differ from the computed one (a
// menu bar that wraps, metrics not yet at a new DPI): resizes the window,
// where it stands, by what its client area really is. False when it was right.
bool CorrectClientSize(HWND window, int width, int height);

// Sizes the window, where it stands, so that its client area is exactly
// width × height (already scaled).
void SizeToClient(HWND window, int width, int height, UINT dpi);

// The window font, MS Sans Serif 8 pt, for the given DPI.
UniqueFont CreateDialogFont(UINT dpi);

// Lays a window out for `dpi`: `placeControls` gives every control the new
// font and its scaled place, then the window is sized to its client area of
// `client` pixels at 96 DPI. The old font in `font` goes only after every
// control has the new one.
void ApplyDpi(HWND window, UINT dpi, SIZE client, UniqueFont& font,
              const std::function<void(HFONT)>& placeControls);

}  // namespace win32
