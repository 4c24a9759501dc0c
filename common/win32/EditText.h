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
// with Select or SelectInPlace.
EditSelection SelectionOf(HWND box);
// Setting a selection scrolls the box to its caret.
void Select(HWND box, EditSelection selection);

// Where a multi-line box's view stands: its first line, and how far it is
// scrolled to the right in pixels.
struct EditView {
  int firstLine = 0;
  int left = 0;

  bool operator==(const EditView&) const = default;
};

EditView ViewOf(HWND box);
void ScrollTo(HWND box, EditView view);

// Puts the selection back in a multi-line box and keeps its view where it
// stands. A caret outside the view scrolls the box there and back, unseen:
// the box paints only what it had to paint anyway and the selection.
void SelectInPlace(HWND box, EditSelection selection);

// The dialog keys (Tab and Shift+Tab) give `box` the focus without selecting
// its whole text, which is their habit with edit boxes: the caret and the
// selection stay as they were when the box lost the focus, as in an editor.
void KeepSelectionOnTab(HWND box);

// Whether the character at `position` stands in the view of a multi-line box
// that has just scrolled to its caret, at or above it: every row from the
// first in view down to the caret's shows whole, so a caret put at such a
// position moves without the view.
bool ShownAboveTheCaret(HWND box, std::size_t position);

std::size_t TextLengthOf(HWND box);

// A row of a multi-line box as the box shows it, without its break.
std::wstring RowTextOf(HWND box, std::size_t row);

// The first `count` characters of the box's text (all of it when shorter):
// the box copies no more than it is asked for.
std::wstring TextStartOf(HWND box, std::size_t count);

// The last `count` characters of the box's text (all of it when shorter),
// read line by line from the end: an edit box gives a line's text, and where
// the next line starts, so what stands between is that line's break.
std::wstring TextEndOf(HWND box, std::size_t count);

// Adds `addition` at the end of the box's text by replacing the empty
// selection there, which the user can undo; the caret is then after it.
// False when the box did not take all of it (it is out of room): whatever
// part arrived is taken out again, so the text is as it was.
bool AppendAtEnd(HWND box, const std::wstring& addition);

// Puts `replacement` in place of the characters from `start` to `end` as one
// change the user can undo; the caret is then after it. False when the box
// did not take all of it (it is out of room): the text is then as it was.
bool ReplaceInBox(HWND box, DWORD start, DWORD end, const std::wstring& replacement);

}  // namespace win32
