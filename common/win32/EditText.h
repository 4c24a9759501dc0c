// The text and selection of an edit box, worked on in place: appending at
// the end and putting the user's selection back, without reading or setting
// the whole text.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

namespace win32 {

// An edit box's selection: the anchor is the end that stays put, the caret
// the end that moves (with Shift and the arrow keys, or the mouse).
struct EditSelection {
  DWORD anchor = 0;
  DWORD caret = 0;

  bool operator==(const EditSelection&) const = default;
};

// Learning the direction of a selection collapses it: it must be put back
// with Select.
EditSelection SelectionOf(HWND box);
void Select(HWND box, EditSelection selection);

std::size_t TextLengthOf(HWND box);

// The last `count` characters of the box's text (all of it when shorter),
// read line by line from the end: an edit box gives a line's text, and where
// the next line starts, so what stands between is that line's break.
std::wstring TextEndOf(HWND box, std::size_t count);

// Adds `addition` at the end of the box's text by replacing the empty
// selection there, which the user can undo; the caret is then after it.
// False when the box did not take all of it (it is out of room): whatever
// part arrived is taken out again, so the text is as it was.
bool AppendAtEnd(HWND box, const std::wstring& addition);

}  // namespace win32
