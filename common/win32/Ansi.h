// The one place where text leaves UTF-16 and comes back: the system's ANSI
// code page, and the system's own words for an error number.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "common/Desktop.h"

namespace win32 {

EncodedText ToAnsi(const std::wstring& value);
std::wstring FromAnsi(const std::string& bytes);

// The text in `codePage`. A text the system cannot convert, or one longer
// than a conversion takes (INT_MAX characters), is not ok and says why.
EncodedText Encode(std::wstring_view value, UINT codePage);

std::wstring SystemErrorText(DWORD error);

// The last error, or `fallback` when a call that failed set none.
DWORD LastErrorOr(DWORD fallback);

}  // namespace win32
