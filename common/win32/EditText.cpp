#include "common/win32/EditText.h"

#include <utility>

namespace win32 {

namespace {

DWORD TextLength(HWND box) {
  return static_cast<DWORD>(GetWindowTextLengthW(box));
}

// EM_SETSEL's start that takes the selection away and leaves the caret.
constexpr WPARAM kCollapseToCaret = static_cast<WPARAM>(-1);

// The selection's ends, the lower first.
std::pair<DWORD, DWORD> Ends(HWND box) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

void SelectRange(HWND box, DWORD anchor, DWORD caret) {
  SendMessageW(box, EM_SETSEL, anchor, static_cast<LPARAM>(caret));
}

}  // namespace

EditSelection SelectionOf(HWND box) {
  const auto [start, end] = Ends(box);
  if (start == end) return EditSelection{start, end};
  // The box gives the ends in order; the caret is where a start of -1
  // leaves the selection collapsed.
  SendMessageW(box, EM_SETSEL, kCollapseToCaret, 0);
  const DWORD caret = Ends(box).first;
  return EditSelection{caret == start ? end : start, caret};
}

void Select(HWND box, EditSelection selection) {
  SelectRange(box, selection.anchor, selection.caret);
}

bool AppendAtEnd(HWND box, const std::wstring& addition) {
  const DWORD before = TextLength(box);
  SelectRange(box, before, before);
  SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(addition.c_str()));
  const DWORD after = TextLength(box);
  if (after >= before && after - before == addition.size()) return true;
  if (after > before) {
    // A box near its limit takes what fits: that part goes again, and so
    // does the undo of it, which would now take out text that is not there.
    SelectRange(box, before, after);
    SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
    SendMessageW(box, EM_EMPTYUNDOBUFFER, 0, 0);
  }
  return false;
}

}  // namespace win32
