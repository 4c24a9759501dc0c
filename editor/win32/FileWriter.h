// Writes the mod list file so that a failure never costs the old one.
#pragma once

#include <string>

#include "common/Desktop.h"

namespace editor::win32 {

// Writes the bytes to a temporary file beside the target, flushes it and then
// moves it over the target in one step. Read-only, hidden and system files
// and folders are not replaced.
WriteOutcome ReplaceFileContents(const std::wstring& path, const std::string& bytes);

}  // namespace editor::win32
