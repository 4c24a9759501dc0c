// What happens before the window goes: a changed list is not thrown away
// without asking.
#pragma once

#include <string>
#include <string_view>

#include "common/Desktop.h"
#include "editor/EditorState.h"

namespace editor {

inline constexpr std::wstring_view kSaveChangesToPrefix = L"Do you want to save changes to ";
inline constexpr std::wstring_view kSaveChangesToSuffix = L"?";
inline constexpr std::wstring_view kSaveChangesToList =
    L"Do you want to save changes to the modlist?";
inline constexpr std::wstring_view kSaveButton = L"&Save";
inline constexpr std::wstring_view kDontSaveButton = L"Do&n't Save";
inline constexpr std::wstring_view kCancelButton = L"Cancel";

// "Do you want to save changes to Castle.txt?", or to "the modlist" while
// the list has no file.
SaveQuestion SaveChangesQuestion(std::wstring_view file);

// Exit, the close box and every other way of closing the window ask this
// first. A list that has not changed lets the window go at once; a changed
// one is asked about: Save lets it go only once the file was written, Don't
// Save lets it go, Cancel keeps it.
bool MayClose(Desktop& desktop, EditorState& state);

}  // namespace editor
