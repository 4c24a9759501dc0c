// The controls of the main window: one table of kinds, captions, styles and
// positions (pixels at 96 DPI), in tab order.
#pragma once

#include <windows.h>

#include <string_view>

namespace editor::win32 {

inline constexpr int kClientWidth = 412;
inline constexpr int kClientHeight = 281;

struct ControlEntry {
  int id;
  const wchar_t* className;
  std::wstring_view caption;
  DWORD style;
  DWORD exStyle;
  int left;
  int top;
  int width;
  int height;
};

// Creates every control as a child of `window`, in place for the DPI and with
// its font, and fills the IWAD list.
void CreateMainControls(HWND window, HINSTANCE instance, UINT dpi, HFONT font);

// Positions every control and sets its font for the DPI.
void LayoutMainControls(HWND window, UINT dpi, HFONT font);

}  // namespace editor::win32
