/*
 * Runs a value dialog as a modal window whose texts, lists and layout come from its table row.
 * ShowValueDialog passes the address of its DialogState through DialogBoxParamW, and WM_INITDIALOG
 * stores it in the window, where later messages find it. OK and Cancel hand over to the
 * window-free handlers, which fill or empty the result slot before the window ends. The returned
 * outcome tells only whether the dialog opened, so the caller learns the answer from the slot.
 */
#include "parameters/win32/ValueDialogs.h"

#include <string>

#include "common/win32/Ansi.h"
#include "common/win32/Controls.h"
#include "common/win32/Dpi.h"
#include "common/win32/Handles.h"
#include "common/win32/MessageBoxes.h"
#include "parameters/ValueDialogs.h"

namespace parameters::win32 {

namespace {

// The code below tests for IDOK and IDCANCEL while the layout rows place the buttons by their IDC
// names, so the two must stay equal.
static_assert(IDC_CMD_OK == IDOK && IDC_CMD_CANCEL == IDCANCEL);

// What DialogBoxParamW reports when it fails without saying why.
constexpr DWORD kDialogFailure = ERROR_INVALID_WINDOW_HANDLE;

int templateForTests = 0;

// Lives on ShowValueDialog's stack while the dialog is open.
struct DialogState {
  const ValueDialogRow& row;
  ::win32::UniqueFont font;
};

DialogState* StateOf(HWND window) {
  return reinterpret_cast<DialogState*>(GetWindowLongPtrW(window, DWLP_USER));
}

void SetText(HWND window, int id, std::wstring_view value) {
  const std::wstring text(value);
  SetDlgItemTextW(window, id, text.c_str());
}

// The index of a chosen entry is later used as an index into the same items, so the combo box has
// to keep them in this order and must not sort them.
void Fill(HWND list, std::span<const std::wstring_view> items) {
  for (const auto item : items) {
    const std::wstring text(item);
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
}

// WM_SETFONT does not hand the font over to the control, so the font must outlive its use there.
void Place(HWND window, const Placement& place, HFONT font, UINT dpi) {
  const HWND control = GetDlgItem(window, place.id);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  ::win32::PlaceControl(control, place.left, place.top, place.width, place.height, dpi);
}

// Gives every control the font for `dpi` and its scaled place, and sizes the
// dialog to its client area.
void ApplyDpi(HWND window, DialogState& state, UINT dpi) {
  ::win32::ApplyDpi(window, dpi, SIZE{state.row.clientWidth, state.row.clientHeight}, state.font,
                    [&](HFONT font) {
                      for (const auto& list : state.row.lists) {
                        Place(window, list.place, font, dpi);
                        if (list.labelPlace) Place(window, *list.labelPlace, font, dpi);
                      }
                      Place(window, state.row.ok, font, dpi);
                      Place(window, state.row.cancel, font, dpi);
                      ::win32::KeepLabelsUnder(window);
                    });
}

// Without an owner window the primary monitor's work area takes its place.
void CentreOnOwner(HWND window) {
  RECT owner{};
  const HWND ownerWindow = GetWindow(window, GW_OWNER);
  if (ownerWindow) {
    GetWindowRect(ownerWindow, &owner);
  } else {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &owner, 0);
  }
  ::win32::CentreOver(window, owner);
}

void OnInitDialog(HWND window, DialogState& state) {
  // Stored before anything else, so that if a later step throws, the catch in DialogProc can still
  // find the state and empty the slot.
  SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(&state));
  SetWindowTextW(window, std::wstring(state.row.caption).c_str());
  SetText(window, IDOK, kOkButton);
  SetText(window, IDCANCEL, kCancelButton);
  for (const auto& list : state.row.lists) {
    Fill(GetDlgItem(window, list.place.id), list.items);
    if (list.labelPlace) SetText(window, list.labelPlace->id, list.label);
  }
  // The size has to be final before the dialog is centred.
  ApplyDpi(window, state, ::win32::DpiForWindow(window));
  CentreOnOwner(window);
  // Goes with the FALSE that DialogProc returns for WM_INITDIALOG; on TRUE the system would set
  // the focus itself.
  SetFocus(GetDlgItem(window, state.row.lists.front().place.id));
}

void OnDpiChanged(HWND window, DialogState& state, UINT dpi, const RECT& suggested) {
  // Only the position is taken from the suggested rectangle; the size follows from the row's
  // client area in ApplyDpi.
  SetWindowPos(window, nullptr, suggested.left, suggested.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ApplyDpi(window, state, dpi);
}

int Chosen(HWND window, const DialogState& state, std::size_t list) {
  // OnOk asks for two lists in every case; for a one-list dialog the second answer is
  // kNothingChosen, and OnValueDialogOk does not look at it.
  if (list >= state.row.lists.size()) return kNothingChosen;
  const auto index =
      SendDlgItemMessageW(window, state.row.lists[list].place.id, CB_GETCURSEL, 0, 0);
  return index == CB_ERR ? kNothingChosen : static_cast<int>(index);
}

void OnOk(HWND window, const DialogState& state) {
  const ValueChoice choice{Chosen(window, state, 0), Chosen(window, state, 1)};
  if (const auto problem = OnValueDialogOk(state.row.dialog, choice)) {
    ::win32::ShowMessageOver(window, *problem);
    return;
  }
  EndDialog(window, IDOK);
}

void OnCancel(HWND window, const DialogState& state) {
  // The menu command appends whatever the slot holds once the dialog has closed, so an earlier
  // answer left in it would be added again.
  OnValueDialogCancel(state.row.dialog);
  EndDialog(window, IDCANCEL);
}

INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    if (message == WM_INITDIALOG) {
      OnInitDialog(window, *reinterpret_cast<DialogState*>(lParam));
      return FALSE;  // the focus is set
    }
    DialogState* state = StateOf(window);
    // Some messages, WM_SETFONT among them, arrive before WM_INITDIALOG, when no state is stored
    // yet.
    if (!state) return FALSE;
    switch (message) {
      case WM_COMMAND:
        // Combo box notifications come as WM_COMMAND too and stop here. Enter and Esc pass, since
        // they arrive with a high word of 0, the value of BN_CLICKED.
        if (HIWORD(wParam) != BN_CLICKED) return FALSE;
        if (LOWORD(wParam) == IDOK) OnOk(window, *state);
        if (LOWORD(wParam) == IDCANCEL) OnCancel(window, *state);
        return TRUE;
      case WM_DPICHANGED:
        OnDpiChanged(window, *state, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return TRUE;
      default:
        return FALSE;
    }
  } catch (...) {
    // Nothing leaves a dialog procedure: the dialog closes as if cancelled.
    if (const DialogState* state = StateOf(window)) OnValueDialogCancel(state->row.dialog);
    EndDialog(window, IDCANCEL);
    return TRUE;
  }
}

}  // namespace

DialogOutcome ShowValueDialog(HWND owner, HINSTANCE instance, ValueDialog dialog) {
  DialogState state{ValueDialogFor(dialog), nullptr};
  const int templateId = templateForTests != 0 ? templateForTests : state.row.templateId;
  // Clears any error left by an earlier call, which could otherwise be reported as the reason this
  // dialog did not open.
  SetLastError(ERROR_SUCCESS);
  const INT_PTR result = DialogBoxParamW(instance, MAKEINTRESOURCEW(templateId), owner, DialogProc,
                                         reinterpret_cast<LPARAM>(&state));
  // Only OK and Cancel end a dialog that ran; -1 or 0 means it never opened.
  if (result == IDOK || result == IDCANCEL) return {};
  return DialogOutcome{false, ::win32::SystemErrorText(::win32::LastErrorOr(kDialogFailure))};
}

void UseTemplateForTests(int templateId) {
  templateForTests = templateId;
}

}  // namespace parameters::win32
