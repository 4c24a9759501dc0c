#include "common/win32/EditText.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "common/win32/Controls.h"
#include "common/win32/Handles.h"

namespace win32 {

namespace {

// EM_SETSEL's start that takes the selection away and leaves the caret.
constexpr WPARAM kCollapseToCaret = static_cast<WPARAM>(-1);
// EM_POSFROMCHAR's answer for a character it cannot place.
constexpr DWORD kNoPlace = static_cast<DWORD>(-1);

// The line breaks an edit box knows, by their length: a break between two
// lines is the text between the end of the first and the start of the next.
constexpr std::wstring_view kBreaks[] = {L"", L"\n", L"\r\n", L"\r\r\n"};

// The longest line EM_GETLINE can copy: its buffer's first word gives the room.
constexpr std::size_t kLongestLineRead = 0xFFFF;
// The room a row is read with first, enough for most rows of a mod list.
constexpr std::size_t kFirstRowRead = 512;

DWORD TextLength(HWND box) {
  return static_cast<DWORD>(GetWindowTextLengthW(box));
}

std::size_t Ask(HWND box, UINT message, WPARAM value) {
  return static_cast<std::size_t>(SendMessageW(box, message, value, 0));
}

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

// The line's own text, without its break; nothing when it is too long to copy.
std::optional<std::wstring> LineText(HWND box, std::size_t line, std::size_t length) {
  if (length > kLongestLineRead) return std::nullopt;
  if (length == 0) return std::wstring();
  std::wstring text(length, L'\0');
  text[0] = static_cast<wchar_t>(length);  // the room, as EM_GETLINE reads it
  const auto copied = static_cast<std::size_t>(
      SendMessageW(box, EM_GETLINE, line, reinterpret_cast<LPARAM>(text.data())));
  text.resize(std::min(copied, length));
  return text;
}

// While it lives the box paints nothing, its scroll bars included: what it
// is made to do meanwhile must end in the view it had. What the box still had
// to paint is painted afterwards, or more where told.
class Unpainted {
 public:
  enum class Paint { Pending, Text, Everything };

  explicit Unpainted(HWND box)
      : box_(box),
        pending_(CreateRectRgn(0, 0, 0, 0)),
        // Only the box with the focus shows a caret.
        caretHidden_(GetFocus() == box && HideCaret(box) != FALSE) {
    if (!pending_ || GetUpdateRgn(box, pending_.get(), FALSE) == ERROR) paint_ = Paint::Text;
    // Not the box's own WM_SETREDRAW: with that its scroll bars still paint
    // at every scroll. The window's own takes the box out of sight.
    DefWindowProcW(box, WM_SETREDRAW, FALSE, 0);
  }

  ~Unpainted() {
    DefWindowProcW(box_, WM_SETREDRAW, TRUE, 0);
    if (paint_ == Paint::Everything) {
      RedrawWindow(box_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    } else {
      // Back in sight the box is left to paint whole, frame and scroll bars
      // too, though they show what they showed: that goes, and what the box
      // had to paint before comes back.
      RedrawWindow(box_, nullptr, nullptr, RDW_VALIDATE | RDW_NOFRAME);
      if (paint_ == Paint::Text) {
        InvalidateRect(box_, nullptr, TRUE);
      } else {
        InvalidateRgn(box_, pending_.get(), TRUE);
      }
    }
    if (caretHidden_) ShowCaret(box_);
  }

  Unpainted(const Unpainted&) = delete;
  Unpainted& operator=(const Unpainted&) = delete;

  void AlsoPaint(Paint paint) { paint_ = std::max(paint_, paint); }

 private:
  HWND box_;
  UniqueRegion pending_;
  bool caretHidden_;
  Paint paint_ = Paint::Pending;
};

std::wstring LastOf(const std::wstring& text, std::size_t count) {
  return text.substr(text.size() - std::min(count, text.size()));
}

constexpr UINT_PTR kKeepSelectionId = 1;

// The box answers the dialog keys' question without DLGC_HASSETSEL, the mark
// that makes them select the whole text as they move the focus into it.
LRESULT CALLBACK KeepSelectionProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR) {
  if (message == WM_NCDESTROY) RemoveWindowSubclass(box, KeepSelectionProc, kKeepSelectionId);
  const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
  return message == WM_GETDLGCODE ? (result & ~static_cast<LRESULT>(DLGC_HASSETSEL)) : result;
}

}  // namespace

void KeepSelectionOnTab(HWND box) {
  SetWindowSubclass(box, KeepSelectionProc, kKeepSelectionId, 0);
}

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

EditView ViewOf(HWND box) {
  return EditView{static_cast<int>(SendMessageW(box, EM_GETFIRSTVISIBLELINE, 0, 0)),
                  GetScrollPos(box, SB_HORZ)};
}

void ScrollTo(HWND box, EditView view) {
  const EditView now = ViewOf(box);
  if (now.left != view.left) {
    SendMessageW(box, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, view.left), 0);
  }
  if (now.firstLine != view.firstLine) {
    SendMessageW(box, EM_LINESCROLL, 0, view.firstLine - now.firstLine);
  }
}

void SelectInPlace(HWND box, EditSelection selection) {
  const EditView view = ViewOf(box);
  Unpainted unpainted(box);
  Select(box, selection);
  ScrollTo(box, view);
  // A selection shows where it lies; a view that could not come back shows
  // other lines, and its scroll bars other places.
  if (selection.anchor != selection.caret) unpainted.AlsoPaint(Unpainted::Paint::Text);
  if (ViewOf(box) != view) unpainted.AlsoPaint(Unpainted::Paint::Everything);
}

bool ShownAboveTheCaret(HWND box, std::size_t position) {
  const auto [start, end] = Ends(box);
  if (position > end) return false;
  // The end of the text has no place of its own to ask for.
  if (position >= TextLength(box)) return position == end;
  RECT area{};
  SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
  const auto place = static_cast<DWORD>(SendMessageW(box, EM_POSFROMCHAR, position, 0));
  if (place == kNoPlace) return false;
  const int x = static_cast<short>(LOWORD(place));
  const int y = static_cast<short>(HIWORD(place));
  return y >= area.top && x >= area.left && x <= area.right;
}

std::size_t TextLengthOf(HWND box) {
  return TextLength(box);
}

std::wstring RowTextOf(HWND box, std::size_t row) {
  // Most rows fit the first try, which needs no walk to the row's start; a
  // longer one is read again at its length, and one too long for EM_GETLINE
  // comes from the whole text.
  if (auto text = LineText(box, row, kFirstRowRead); text && text->size() < kFirstRowRead) {
    return std::move(*text);
  }
  const auto start = Ask(box, EM_LINEINDEX, row);
  const auto length = Ask(box, EM_LINELENGTH, start);
  if (auto text = LineText(box, row, length)) return std::move(*text);
  return WindowText(box).substr(start, length);
}

std::wstring TextStartOf(HWND box, std::size_t count) {
  count = std::min(count, TextLengthOf(box));
  std::wstring start(count + 1, L'\0');
  const auto copied = static_cast<std::size_t>(
      SendMessageW(box, WM_GETTEXT, start.size(), reinterpret_cast<LPARAM>(start.data())));
  start.resize(std::min(copied, count));
  return start;
}

std::wstring TextEndOf(HWND box, std::size_t count) {
  const std::size_t length = TextLengthOf(box);
  count = std::min(count, length);
  std::wstring end;
  // Where the part not yet read starts: the text's end, then each line's start.
  std::size_t unread = length;
  for (auto line = Ask(box, EM_GETLINECOUNT, 0); line-- > 0 && end.size() < count;) {
    const auto start = Ask(box, EM_LINEINDEX, line);
    const auto own = Ask(box, EM_LINELENGTH, start);
    // A break of a kind the box does not make, or a line too long to copy:
    // the whole text tells.
    if (start + own > unread || unread - start - own >= std::size(kBreaks)) {
      return LastOf(WindowText(box), count);
    }
    end.insert(0, kBreaks[unread - start - own]);
    if (end.size() < count) {
      const auto text = LineText(box, line, own);
      if (!text) return LastOf(WindowText(box), count);
      end.insert(0, *text);
    }
    unread = start;
  }
  return LastOf(end, count);
}

bool ReplaceInBox(HWND box, DWORD start, DWORD end, const std::wstring& replacement) {
  const DWORD before = TextLength(box);
  SelectRange(box, start, end);
  SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(replacement.c_str()));
  const DWORD kept = before - (end - start);  // what stayed of the old text
  const DWORD after = TextLength(box);
  if (after >= kept && after - kept == replacement.size()) return true;
  if (start == end) {
    // A box near its limit takes what fits: that part goes again, and so
    // does the undo of it, which would now take out text that is not there.
    if (after > before) {
      SelectRange(box, start, start + (after - before));
      SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
      SendMessageW(box, EM_EMPTYUNDOBUFFER, 0, 0);
    }
  } else {
    // The box's own undo puts back what it took out for the part that arrived.
    SendMessageW(box, EM_UNDO, 0, 0);
    SendMessageW(box, EM_EMPTYUNDOBUFFER, 0, 0);
  }
  return false;
}

bool AppendAtEnd(HWND box, const std::wstring& addition) {
  const DWORD end = TextLength(box);
  return ReplaceInBox(box, end, end, addition);
}

}  // namespace win32
