/*
 * Runs a modal list-view dialog over the caller's rows and hands back the index of the row the
 * user picked. ShowProblemsDialog keeps a DialogState on its stack and passes its address through
 * DialogBoxParamW; WM_INITDIALOG stores that pointer in the window, and later messages fetch it
 * from there. The list is given only a row count and asks for its text by LVN_GETDISPINFOW, which
 * is answered from the caller's vector. GoTo records the choice before it ends the dialog with
 * IDOK, and any other ending gives nothing.
 */
#include "zorvane/win32/ProblemsDialog.h"

#include <commctrl.h>

#include <array>
#include <string>

#include "common/win32/Controls.h"
#include "common/win32/Dpi.h"
#include "common/win32/Handles.h"
#include "zorvane/CheckDialogIds.h"
#include "zorvane/CheckTexts.h"

namespace zorvane::win32 {

namespace {

// The layout in pixels at 96 DPI: the label and the rows take the width,
// the rows grow with the dialog, the buttons stay at its bottom right.
constexpr SIZE kClient{520, 300};
constexpr int kMargin = 8;
constexpr int kLabelHeight = 17;
// 8 + 17 + 4 = 29 at 96 DPI: the rows begin four pixels under the label.
constexpr int kRowsTop = kMargin + kLabelHeight + 4;
constexpr int kButtonWidth = 89;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 8;
// Sized by kProblemColumns, so a width too many fails to compile, while a missing one would become
// zero. The four add up to 488 of the 504 pixels the rows get at the opening width (520 less two
// margins).
constexpr std::array<int, kProblemColumns.size()> kColumnWidths{48, 130, 200, 110};
constexpr DWORD kRowsStyle = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;

// The values are column indexes in the list, so their order has to match kProblemColumns and
// kColumnWidths.
enum Column { kLineColumn, kModColumn, kFileColumn, kProblemColumn };

struct DialogState {
  // Both references point at the caller's objects, which outlive the state because the dialog is
  // modal.
  const std::wstring& folder;
  const std::vector<ProblemRow>& rows;
  std::optional<std::size_t> chosen;
  ::win32::UniqueFont font;
  // Zero until ApplyDpi first measures the frame; a DPI change measures it again.
  SIZE smallest{};    // the window's size as it opened, the least it may be made
  std::wstring cell;  // the text of the last cell asked for, alive until the next
};

// Null until WM_INITDIALOG has stored the state: a dialog can get messages before that one.
DialogState* StateOf(HWND window) {
  return reinterpret_cast<DialogState*>(GetWindowLongPtrW(window, DWLP_USER));
}

HWND Rows(HWND window) {
  return GetDlgItem(window, IDC_CHECK_ROWS);
}

std::wstring CellText(const ProblemRow& row, int column) {
  switch (column) {
    case kLineColumn:
      return std::to_wstring(row.line);
    case kModColumn:
      return row.mod;
    case kFileColumn:
      return row.file;
    case kProblemColumn:
      return std::wstring(ProblemText(row.problem));
    default:
      return {};
  }
}

// Places the controls for a client area of `client` (device pixels).
void Layout(HWND window, UINT dpi, SIZE client) {
  const auto scale = [dpi](int pixels) { return ::win32::Scale(pixels, dpi); };
  const int margin = scale(kMargin);
  const int buttonWidth = scale(kButtonWidth);
  const int buttonHeight = scale(kButtonHeight);
  // Buttons are placed from the bottom right. For a client of 520 by 300 at 96 DPI, buttonTop is
  // 300 - 8 - 25 = 267 and closeLeft is 520 - 8 - 89 = 423, so Go to Line spans 326 to 415 and the
  // rows run from 29 down to 259.
  const int buttonTop = client.cy - margin - buttonHeight;
  const int closeLeft = client.cx - margin - buttonWidth;
  const int grip = GetSystemMetrics(SM_CXVSCROLL);
  const struct {
    int id;
    RECT rect;
  } places[] = {
      {IDC_CHECK_FOLDER, {margin, margin, client.cx - margin, margin + scale(kLabelHeight)}},
      {IDC_CHECK_ROWS, {margin, scale(kRowsTop), client.cx - margin, buttonTop - margin}},
      {IDOK,
       {closeLeft - scale(kButtonGap) - buttonWidth, buttonTop, closeLeft - scale(kButtonGap),
        buttonTop + buttonHeight}},
      {IDCANCEL, {closeLeft, buttonTop, closeLeft + buttonWidth, buttonTop + buttonHeight}},
      {IDC_CHECK_GRIP, {client.cx - grip, client.cy - grip, client.cx, client.cy}},
  };
  for (const auto& place : places) {
    // SetWindowPos wants a width and a height, so the edges are subtracted here. The order of the
    // controls, which is also their tab order, stays as it was.
    SetWindowPos(GetDlgItem(window, place.id), nullptr, place.rect.left, place.rect.top,
                 place.rect.right - place.rect.left, place.rect.bottom - place.rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

SIZE ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return SIZE{client.right, client.bottom};
}

// Sets the font and the column widths for `dpi`, then lays out the controls for the client area
// that results. The frame is measured last, so that `smallest` belongs to this DPI and not to the
// one before.
void ApplyDpi(HWND window, DialogState& state, UINT dpi) {
  ::win32::ApplyDpi(window, dpi, kClient, state.font, [&](HFONT font) {
    for (const int id : {IDC_CHECK_FOLDER, IDC_CHECK_ROWS, IDOK, IDCANCEL}) {
      SendDlgItemMessageW(window, id, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    for (std::size_t column = 0; column < kColumnWidths.size(); ++column) {
      SendMessageW(Rows(window), LVM_SETCOLUMNWIDTH, column,
                   ::win32::Scale(kColumnWidths[column], dpi));
    }
  });
  Layout(window, dpi, ClientSize(window));
  RECT frame{};
  GetWindowRect(window, &frame);
  state.smallest = SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

void AddColumns(HWND rows) {
  for (std::size_t column = 0; column < kProblemColumns.size(); ++column) {
    // A copy, because pszText takes a pointer to writable, null-ended text. The list keeps its own
    // copy of a header, so this one may go at the end of the turn.
    std::wstring header(kProblemColumns[column]);
    LVCOLUMNW item{};
    item.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    item.pszText = header.data();
    // Not scaled yet: ApplyDpi sets the real widths later in OnInitDialog.
    item.cx = kColumnWidths[column];
    item.iSubItem = static_cast<int>(column);
    SendMessageW(rows, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&item));
  }
}

void SelectRow(HWND rows, int index) {
  LVITEMW item{};
  // Selected alone would not move the keyboard's place in the list; with the focus as well, the
  // arrow keys start from this row.
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(rows, LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&item));
}

void OnInitDialog(HWND window, DialogState& state) {
  // Stored before the list is touched: selecting a row makes the list send LVN_ITEMCHANGED at
  // once, and without the state DialogProc would drop it and not update the Go to Line button.
  SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(&state));
  SetWindowTextW(window, std::wstring(kCheckTitle).c_str());
  SetDlgItemTextW(window, IDC_CHECK_FOLDER, (std::wstring(kLookedInPrefix) + state.folder).c_str());
  SetDlgItemTextW(window, IDOK, std::wstring(kGoToLineButton).c_str());
  SetDlgItemTextW(window, IDCANCEL, std::wstring(kCloseButton).c_str());
  const HWND rows = Rows(window);
  SendMessageW(rows, LVM_SETEXTENDEDLISTVIEWSTYLE, kRowsStyle, kRowsStyle);
  AddColumns(rows);
  // Only the number of rows is handed over; their text is fetched by OnGetCell.
  SendMessageW(rows, LVM_SETITEMCOUNT, state.rows.size(), 0);
  SelectRow(rows, 0);
  ApplyDpi(window, state, ::win32::DpiForWindow(window));
  RECT owner{};
  GetWindowRect(GetWindow(window, GW_OWNER), &owner);
  ::win32::CentreOver(window, owner);
  SetFocus(rows);
}

// The rows are the dialog's own: the list asks for each cell as it draws it.
void OnGetCell(DialogState& state, NMLVDISPINFOW& info) {
  // Requests for something other than text, such as an image, are left unanswered, and so is an
  // index outside the rows.
  if ((info.item.mask & LVIF_TEXT) == 0 || info.item.iItem < 0 ||
      static_cast<std::size_t>(info.item.iItem) >= state.rows.size()) {
    return;
  }
  state.cell = CellText(state.rows[static_cast<std::size_t>(info.item.iItem)], info.item.iSubItem);
  // The list reads this pointer after the handler has returned, so the text lives in the state and
  // not in a local.
  info.item.pszText = state.cell.data();
}

// Searches from before the first row (-1) and gives -1 when no row is selected.
int SelectedRow(HWND window) {
  return static_cast<int>(
      SendMessageW(Rows(window), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void GoTo(HWND window, DialogState& state, int row) {
  // A double click below the last row comes with -1, as does Go to Line with nothing selected; the
  // dialog then stays open.
  if (row < 0 || static_cast<std::size_t>(row) >= state.rows.size()) return;
  state.chosen = static_cast<std::size_t>(row);
  EndDialog(window, IDOK);
}

INT_PTR OnNotify(HWND window, DialogState& state, const NMHDR& header) {
  if (header.idFrom != IDC_CHECK_ROWS) return FALSE;
  switch (header.code) {
    case LVN_GETDISPINFOW:
      // NMHDR is the first member of the larger structure, so its address is that of the whole.
      // The const is cast away because the answer is written into it.
      OnGetCell(state, *reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(&header)));
      return TRUE;
    case NM_DBLCLK:
      GoTo(window, state, reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
      return TRUE;
    case LVN_ITEMCHANGED:
      // Moving the selection can send one notice for the row left and another for the row entered,
      // so the list is asked for its present state instead of relying on either notice.
      EnableWindow(GetDlgItem(window, IDOK), SelectedRow(window) >= 0);
      return TRUE;
    default:
      return FALSE;
  }
}

void OnGetMinMaxInfo(const DialogState& state, MINMAXINFO& info) {
  if (state.smallest.cx > 0) info.ptMinTrackSize = POINT{state.smallest.cx, state.smallest.cy};
}

void OnDpiChanged(HWND window, DialogState& state, UINT dpi, const RECT& suggested) {
  // Only the suggested position is taken; the size is left to ApplyDpi.
  SetWindowPos(window, nullptr, suggested.left, suggested.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ApplyDpi(window, state, dpi);
}

INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    if (message == WM_INITDIALOG) {
      OnInitDialog(window, *reinterpret_cast<DialogState*>(lParam));
      return FALSE;  // the focus is set
    }
    DialogState* state = StateOf(window);
    if (!state) return FALSE;
    switch (message) {
      case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) GoTo(window, *state, SelectedRow(window));
        if (LOWORD(wParam) == IDCANCEL) EndDialog(window, IDCANCEL);
        return TRUE;
      case WM_NOTIFY:
        // For WM_NOTIFY the list reads its answer from this slot, while the returned TRUE only
        // says that the message was handled.
        SetWindowLongPtrW(window, DWLP_MSGRESULT, 0);
        return OnNotify(window, *state, *reinterpret_cast<const NMHDR*>(lParam));
      case WM_SIZE:
        Layout(window, ::win32::DpiForWindow(window), SIZE{LOWORD(lParam), HIWORD(lParam)});
        return TRUE;
      case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(*state, *reinterpret_cast<MINMAXINFO*>(lParam));
        return TRUE;
      case WM_DPICHANGED:
        OnDpiChanged(window, *state, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return TRUE;
      default:
        return FALSE;
    }
  } catch (...) {
    // Nothing leaves a dialog procedure: the dialog closes as if closed.
    EndDialog(window, IDCANCEL);
    return TRUE;
  }
}

}  // namespace

std::optional<std::size_t> ShowProblemsDialog(HWND owner, HINSTANCE instance,
                                              const std::wstring& folder,
                                              const std::vector<ProblemRow>& rows) {
  // The list-view class must be registered before the dialog is created, or its template could not
  // make the list.
  INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&classes);
  DialogState state{folder, rows, std::nullopt, nullptr, {}, {}};
  const INT_PTR result = DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_CHECK_RESULT), owner,
                                         DialogProc, reinterpret_cast<LPARAM>(&state));
  // A failed DialogBoxParamW gives 0 or -1 and a closed dialog IDCANCEL; IDOK comes only from
  // GoTo, after `chosen` was set.
  if (result != IDOK) return std::nullopt;
  return state.chosen;
}

}  // namespace zorvane::win32
