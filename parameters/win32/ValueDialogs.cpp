#include "parameters/win32/ValueDialogs.h"

#include <array>
#include <span>
#include <string>

#include "common/win32/Controls.h"
#include "common/win32/Dpi.h"
#include "common/win32/Handles.h"
#include "common/win32/MessageBoxes.h"
#include "parameters/ValueDialogs.h"
#include "parameters/win32/ValueDialogIds.h"

namespace parameters::win32 {

namespace {

struct Placement {
  int id;
  int left;
  int top;
  int width;
  int height;
};

struct DialogLayout {
  int templateId;
  int firstList;
  int secondList;  // 0 when the dialog has one list
  int clientWidth;
  int clientHeight;
  std::span<const Placement> controls;
};

// Pixels at 96 DPI.
constexpr std::array kEpisodePlacements{
    Placement{IDC_CMB_EPISODE, 8, 8, 153, 21},
    Placement{IDOK, 24, 40, 65, 25},
    Placement{IDCANCEL, 96, 40, 65, 25},
};
constexpr std::array kLoadGamePlacements{
    Placement{IDC_CMB_SAVESLOT, 8, 8, 153, 21},
    Placement{IDOK, 24, 40, 65, 25},
    Placement{IDCANCEL, 96, 40, 65, 25},
};
constexpr std::array kSkillPlacements{
    Placement{IDC_CMB_SKILL, 8, 8, 153, 21},
    Placement{IDOK, 24, 40, 65, 25},
    Placement{IDCANCEL, 96, 40, 65, 25},
};
constexpr std::array kWarpPlacements{
    Placement{IDC_LBL_EPISODE, 8, 8, 41, 17}, Placement{IDC_CMB_EPISODE, 8, 24, 73, 21},
    Placement{IDC_LBL_LEVEL, 88, 8, 33, 17},  Placement{IDC_CMB_LEVEL, 88, 24, 73, 21},
    Placement{IDOK, 24, 56, 65, 25},          Placement{IDCANCEL, 96, 56, 65, 25},
};

constexpr int kClientWidth = 169;
constexpr int kOneListHeight = 81;
constexpr int kWarpHeight = 97;

DialogLayout LayoutOf(ValueDialog dialog) {
  switch (dialog) {
    case ValueDialog::Episode:
      return {IDD_FRM_EPISODE, IDC_CMB_EPISODE, 0,
              kClientWidth,    kOneListHeight,  kEpisodePlacements};
    case ValueDialog::LoadGame:
      return {IDD_FRM_LOADGAME, IDC_CMB_SAVESLOT, 0,
              kClientWidth,     kOneListHeight,   kLoadGamePlacements};
    case ValueDialog::Skill:
      return {IDD_FRM_SKILL, IDC_CMB_SKILL, 0, kClientWidth, kOneListHeight, kSkillPlacements};
    case ValueDialog::Warp:
      break;
  }
  return {IDD_FRM_WARP, IDC_CMB_EPISODE, IDC_CMB_LEVEL, kClientWidth, kWarpHeight, kWarpPlacements};
}

// Lives on ShowValueDialog's stack while the dialog is open.
struct DialogState {
  ValueDialog dialog;
  DialogLayout layout;
  ::win32::UniqueFont font;
};

DialogState* StateOf(HWND window) {
  return reinterpret_cast<DialogState*>(GetWindowLongPtrW(window, DWLP_USER));
}

void SetText(HWND window, int id, std::wstring_view value) {
  const std::wstring text(value);
  SetDlgItemTextW(window, id, text.c_str());
}

void Fill(HWND list, std::span<const std::wstring_view> items) {
  for (const auto item : items) {
    const std::wstring text(item);
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
}

void SizeAndCentre(HWND window, const DialogLayout& layout, UINT dpi) {
  ::win32::SizeToClient(window, ::win32::Scale(layout.clientWidth, dpi),
                        ::win32::Scale(layout.clientHeight, dpi), dpi);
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
  SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(&state));
  const UINT dpi = ::win32::DpiForWindow(window);
  state.font = ::win32::CreateDialogFont(dpi);

  SetWindowTextW(window, std::wstring(Caption(state.dialog)).c_str());
  SetText(window, IDOK, kOkButton);
  SetText(window, IDCANCEL, kCancelButton);
  Fill(GetDlgItem(window, state.layout.firstList), FirstListItems(state.dialog));
  if (state.layout.secondList != 0) {
    SetText(window, IDC_LBL_EPISODE, kEpisodeLabel);
    SetText(window, IDC_LBL_LEVEL, kLevelLabel);
    Fill(GetDlgItem(window, state.layout.secondList), kLevelItems);
  }
  for (const auto& placement : state.layout.controls) {
    const HWND control = GetDlgItem(window, placement.id);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.font.get()), FALSE);
    ::win32::PlaceControl(control, placement.left, placement.top, placement.width, placement.height,
                          dpi);
  }
  SizeAndCentre(window, state.layout, dpi);
  SetFocus(GetDlgItem(window, state.layout.firstList));
}

int Chosen(HWND window, int list) {
  if (list == 0) return kNothingChosen;
  const auto index = SendDlgItemMessageW(window, list, CB_GETCURSEL, 0, 0);
  return index == CB_ERR ? kNothingChosen : static_cast<int>(index);
}

void OnOk(HWND window, const DialogState& state) {
  const ValueChoice choice{Chosen(window, state.layout.firstList),
                           Chosen(window, state.layout.secondList)};
  if (const auto problem = OnValueDialogOk(state.dialog, choice)) {
    ::win32::ShowMessageOver(window, *problem);
    return;
  }
  EndDialog(window, IDOK);
}

void OnCancel(HWND window, const DialogState& state) {
  OnValueDialogCancel(state.dialog);
  EndDialog(window, IDCANCEL);
}

INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    switch (message) {
      case WM_INITDIALOG:
        OnInitDialog(window, *reinterpret_cast<DialogState*>(lParam));
        return FALSE;  // the focus is set
      case WM_COMMAND: {
        const DialogState* state = StateOf(window);
        if (!state || HIWORD(wParam) != BN_CLICKED) return FALSE;
        if (LOWORD(wParam) == IDOK) OnOk(window, *state);
        if (LOWORD(wParam) == IDCANCEL) OnCancel(window, *state);
        return TRUE;
      }
      default:
        return FALSE;
    }
  } catch (...) {
    // Nothing leaves a dialog procedure: the dialog closes as if cancelled.
    if (const DialogState* state = StateOf(window)) OnValueDialogCancel(state->dialog);
    EndDialog(window, IDCANCEL);
    return TRUE;
  }
}

}  // namespace

void ShowValueDialog(HWND owner, HINSTANCE instance, ValueDialog dialog) {
  DialogState state{dialog, LayoutOf(dialog), nullptr};
  DialogBoxParamW(instance, MAKEINTRESOURCEW(state.layout.templateId), owner, DialogProc,
                  reinterpret_cast<LPARAM>(&state));
}

}  // namespace parameters::win32
