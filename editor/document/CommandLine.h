// A mod list named on the command line, as the file manager starts the
// program when a list is dropped on its icon: Plenvar.exe C:\Lists\Castle.txt
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Desktop.h"
#include "editor/EditorState.h"

namespace editor {

inline constexpr std::wstring_view kOneModlistAtATime = L"Plenvar opens one modlist at a time.";

// Splits a command line by Windows' own rules (those of CommandLineToArgvW):
// the program's path first, up to a space or tab or inside its quotes as
// they stand; then each argument, where quotes group spaces, a quote after
// an even run of backslashes halves the run and a quote after an odd one is
// a quote itself. An empty line gives no parts.
std::vector<std::wstring> SplitCommandLine(std::wstring_view commandLine);

// Opens the list the arguments (the program's path left out) name, as Open
// Modlist does, with a relative path taken from the current folder; more
// than one is refused in an error box and opens nothing.
void OpenFromCommandLine(Desktop& desktop, EditorState& state,
                         const std::vector<std::wstring>& arguments);

}  // namespace editor
