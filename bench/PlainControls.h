// The controls of the main window made the most direct way, from the main
// window's own table: the same classes, styles, captions, positions and
// font, the IWAD items, and nothing else. The plain window of the start
// measure and the plain window beside the real one in the command measures
// are both made so.
#pragma once

#include <windows.h>

namespace bench {

inline constexpr wchar_t kPlainFontFace[] = L"MS Sans Serif";
inline constexpr int kPlainFontPoints = 8;

// The window's font at `dpi`; the caller owns it.
HFONT CreatePlainFont(int dpi);

// Makes the fourteen controls in `window`, scaled for `dpi`, each with `font`.
void CreatePlainControls(HWND window, HINSTANCE instance, HFONT font, int dpi);

}  // namespace bench
