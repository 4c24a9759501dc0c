// What the open dialog makes of the text in its file-name box when OK is
// pressed, measured before the dialog writes anything. Wine's dialog (comdlg32
// of Wine 8) takes the text apart this way and, for more than one name, copies
// the folder and the whole list into the file buffer without looking at the
// buffer's size; measuring first lets the program refuse a selection that
// would not fit.
#pragma once

#include <cstddef>
#include <string_view>

namespace filedialogs {

struct TypedSelection {
  std::size_t names = 0;  // how many files the box names
  // The characters of the NUL-separated list the dialog makes of them, the
  // NUL that closes the list included.
  std::size_t listLength = 0;
};

// Reads the box as the dialog does: each name in double quotes is one file
// (an unclosed quote runs to the end of the text, the text's NUL included),
// and whatever stands outside the quotes is passed over. A text without any
// quote is one name.
TypedSelection MeasureTypedSelection(std::wstring_view nameBox);

// The characters the dialog writes for several files: the folder and its
// NUL, then the list.
std::size_t SeveralFilesLength(std::size_t folderLength, const TypedSelection& selection);

// Whether the dialog may go on with the selection when its answer has `room`
// characters of memory. One name the dialog measures against the buffer
// itself; several names must fit whole.
bool FitsInto(const TypedSelection& selection, std::size_t folderLength, std::size_t room);

}  // namespace filedialogs
