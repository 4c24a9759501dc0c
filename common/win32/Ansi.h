// The one place where text leaves UTF-16: the system's ANSI code page, and the
// system's own words for an error number.
#pragma once

#include <windows.h>

#include <string>

#include "common/Desktop.h"

namespace win32 {

EncodedText ToAnsi(const std::wstring& value);

std::wstring SystemErrorText(DWORD error);

}  // namespace win32
