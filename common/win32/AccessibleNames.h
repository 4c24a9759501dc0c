// Names for assistive technology, given through oleacc's annotation service.
#pragma once

#include <windows.h>

#include <string_view>

namespace win32 {

// Gives `control` the name a screen reader reads for it instead of its own
// text. Nothing is loaded for it until a client first asks the control for
// its accessible object, so a session without assistive technology pays
// nothing at start. False when the control could not be prepared.
bool NameForAssistiveTechnology(HWND control, std::wstring_view name);

}  // namespace win32
