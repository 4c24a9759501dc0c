// Appending to a field as the commands do it: an addition the box cannot
// take is told in an error box, never lost without a word.
#pragma once

#include <string>
#include <string_view>

#include "common/Desktop.h"

inline constexpr std::wstring_view kNoRoomPrefix =
    L"There is not enough memory to add this to the ";
inline constexpr std::wstring_view kNoRoomSuffix = L".";

// The field's name as its label reads it.
std::wstring_view FieldName(Field field);

// "There is not enough memory to add this to the Modlist."
Message NoRoomToAdd(Field field);

// Appends `addition` to the field; when the box does not take all of it, shows
// the error box and returns false, and the text is as it was.
bool AppendOrTell(Desktop& desktop, Field field, const std::wstring& addition);
