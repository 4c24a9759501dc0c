// The "Check Modlist" dialog: the problems a check found, one row each.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "zorvane/ModlistCheck.h"

namespace zorvane::win32 {

// Shows the rows modally over `owner` and gives the row the user went to
// with Go to Line, Enter or a double click; nothing for Close, Esc, the close
// box, or a dialog that could not be shown.
std::optional<std::size_t> ShowProblemsDialog(HWND owner, HINSTANCE instance,
                                              const std::wstring& folder,
                                              const std::vector<ProblemRow>& rows);

}  // namespace zorvane::win32
