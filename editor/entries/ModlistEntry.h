// One line of the mod list, and the "Add to Modlist" command that appends it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Desktop.h"
#include "editor/EditorState.h"

namespace editor {

inline constexpr std::wstring_view kSetModName = L"Set the mod name before continuing.";
inline constexpr std::wstring_view kSelectIwad = L"Select the Doom IWAD before continuing.";

// The question before an entry whose first three fields hold a comma: "The ",
// what holds it, and the rest.
inline constexpr std::wstring_view kCommaQuestionPrefix = L"The ";
inline constexpr std::wstring_view kCommaQuestionSuffix =
    L" holds a comma, so Zorvane will read the fields of this entry differently than they were "
    L"typed.\r\nAdd it anyway?";
inline constexpr std::wstring_view kModNameWhat = L"mod name";
inline constexpr std::wstring_view kIwadWhat = L"IWAD name";
inline constexpr std::wstring_view kParametersWhat = L"command line parameters";

// The line's field separator, and what a line break of the description becomes.
inline constexpr std::wstring_view kFieldSeparator = L",";
inline constexpr std::wstring_view kDescriptionLineBreak = L"#";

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

// What the first of the mod name, the IWAD and the parameters that holds a
// comma is called in the comma question; nothing when none does. A comma
// there moves every later field when Zorvane splits the line; one in the
// description does not, as it is the last field.
std::optional<std::wstring_view> FieldWithComma(const EntryFields& fields);

// Checks the name, then the IWAD, then asks about a comma that would move
// the fields; appends the line and empties the four fields. After Edit Entry
// the line goes back where the edited one was taken out instead, with the
// caret at its start. A line the list has no room for changes nothing but is
// told.
void AddToModlist(Desktop& desktop, EditorState& state);

}  // namespace editor
