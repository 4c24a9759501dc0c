// One line of the mod list, and the "Add to Modlist" command that appends it.
#pragma once

#include <string>
#include <string_view>

#include "common/Desktop.h"
#include "editor/EditorState.h"

namespace editor {

inline constexpr std::wstring_view kSetModName = L"Set the mod name before continuing.";
inline constexpr std::wstring_view kSelectIwad = L"Select the Doom IWAD before continuing.";

struct EntryFields {
  std::wstring modName;
  std::wstring iwad;
  std::wstring parameters;
  std::wstring description;
};

// name "," IWAD [ "," parameters ] [ "," description ] CR LF. Nothing is quoted;
// the parameters lose their outer spaces and the description's line breaks
// become "#".
std::wstring ComposeEntryLine(const EntryFields& fields);

// Checks the name, then the IWAD; appends the line and empties the four fields.
void AddToModlist(Desktop& desktop, EditorState& state);

}  // namespace editor
