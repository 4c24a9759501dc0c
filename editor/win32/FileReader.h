// Reads a mod list file whole.
#pragma once

#include <cstddef>
#include <string>

#include "common/Desktop.h"

namespace editor::win32 {

// Opens the file for reading while other programs may still read and write
// it (a list open in an editor), and reads all of it unless it holds more
// than `maxBytes` bytes.
ReadOutcome ReadFileContents(const std::wstring& path, std::size_t maxBytes);

}  // namespace editor::win32
