// Small helpers for the standard controls.
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

std::wstring WindowText(HWND window);

// The window is of the given window class (compared without case).
bool IsOfClass(HWND window, const wchar_t* className);

// Where a window of `size` goes to be centred on `area`.
POINT CentredIn(const RECT& area, SIZE size);

// Moves the window, keeping its size, so that it is centred on `area`.
void CentreOver(HWND window, const RECT& area);

// Places a control at a rectangle given in pixels at 96 DPI.
void PlaceControl(HWND control, int left, int top, int width, int height, UINT dpi);

// A drop-down list's closed height follows its font; this sets it to exactly
// `height` pixels (already scaled).
void SetComboHeight(HWND combo, int height);

// Labels stand directly before their fields in the window order, which puts
// them above the fields they overlap by a pixel or two. This cuts from each
// label of `parent` the parts that other controls cover, so the fields and
// buttons are drawn, and clicked, whole.
void KeepLabelsUnder(HWND parent);

}  // namespace win32
