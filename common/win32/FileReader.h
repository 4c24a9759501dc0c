// Reads files: a mod list, a recovery copy or the settings whole, or the first bytes of a
// dropped file. Both are opened as another program holding the file open
// would still allow: for reading, whatever it does with the file meanwhile
// (reading, writing, deleting or renaming it).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "common/Desktop.h"

namespace win32 {

// The whole file, unless it holds more than `maxBytes` bytes.
ReadOutcome ReadFileContents(const std::wstring& path, std::size_t maxBytes);

// The first `count` bytes of the file (fewer for a shorter one); nothing when
// it cannot be opened or read.
std::optional<std::string> ReadFirstBytes(const std::wstring& path, std::size_t count);

}  // namespace win32
