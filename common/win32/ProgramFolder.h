// Where Plenvar keeps its own files for the user: %LOCALAPPDATA%\Plenvar,
// with its settings and the folder of its recovery copies.
#pragma once

#include <string>

namespace win32 {

// The folder's path; empty when the system names no %LOCALAPPDATA%. It is
// made by whoever first writes there.
std::wstring ProgramFolder();

}  // namespace win32
