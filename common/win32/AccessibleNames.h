// Names for assistive technology: a control answers a client's request for
// its accessible object with the platform's own object for it, which reads
// out the name given instead of the control's text.
#pragma once

#include <windows.h>

#include <string_view>

namespace win32 {

// Gives `control` the name a screen reader reads for it instead of its own
// text; every other property stays the platform's. Nothing is loaded for it
// until a client first asks the control for its accessible object, so a
// session without assistive technology pays nothing at start. False when the
// control could not be prepared.
bool NameForAssistiveTechnology(HWND control, std::wstring_view name);

}  // namespace win32
