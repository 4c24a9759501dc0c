// Writes a file (a mod list, a recovery copy, the settings) so that a
// failure never costs the old one.
#pragma once

#include <string>

#include "common/Desktop.h"

namespace win32 {

// Writes the bytes to a temporary file beside the target, flushes it and then
// moves it over the target in one step. Read-only, hidden and system files
// and folders are not replaced.
WriteOutcome ReplaceFileContents(const std::wstring& path, const std::string& bytes);

}  // namespace win32
