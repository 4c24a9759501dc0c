// "Create Modlist": writes the mod list to a file the user names.
#pragma once

#include <string>
#include <string_view>

#include "common/Desktop.h"
#include "editor/EditorState.h"

namespace editor {

inline constexpr std::wstring_view kAddEntryFirst =
    L"Add at least one mod entry before continuing.";
inline constexpr std::wstring_view kModlistFilter =
    L"Text files (*.txt)|*.txt|All files (*.*)|*.*|";
inline constexpr std::wstring_view kDefaultModlistName = L"Modlist.txt";
inline constexpr std::wstring_view kSavedClearQuestion =
    L"Modlist.txt saved successfully.\r\nShould I clear the modlist textbox?";
inline constexpr std::wstring_view kNotSavedPrefix = L"The modlist could not be saved to ";
inline constexpr std::wstring_view kNotSavedSuffix = L".";
inline constexpr std::wstring_view kLossyQuestion =
    L"The modlist contains characters that this system's code page cannot store; they would be "
    L"saved as \"?\".\r\nDo you want to save it anyway?";

// The text of the file: the mod list as it stands and one closing CR LF.
std::wstring ModlistFileText(const std::wstring& modlist);

// The name the save dialog offers: the list's file when its path fits the
// dialog's 254 characters, otherwise "Modlist.txt".
std::wstring DefaultModlistName(const ModlistDocument& document);

enum class AfterSave { OfferToClear, KeepList };

// Asks for the file, then writes the list to it. True only when the file was
// written; a cancel, a No or a failed write (told in its box) leave every text.
bool SaveModlist(Desktop& desktop, EditorState& state, AfterSave after);

// The button: saves, then offers to clear the list.
void CreateModlist(Desktop& desktop, EditorState& state);

}  // namespace editor
