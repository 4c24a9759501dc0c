// The bytes of a settings file as Plenvar writes one, for the native and the
// Windows tests.
#pragma once

#include <string>
#include <string_view>

#include "common/Utf16.h"

namespace settings_bytes {

// The byte order mark and `text` in UTF-16 LE.
inline std::string Utf16File(std::wstring_view text) {
  return "\xFF\xFE" + utf16::ToLittleEndian(utf16::ToUnits(std::wstring(text)));
}

// A file that holds only Zorvane's path.
inline std::string ZorvaneOnly(std::wstring_view path) {
  return Utf16File(L"[Zorvane]\r\nPath=" + std::wstring(path) + L"\r\n");
}

}  // namespace settings_bytes
