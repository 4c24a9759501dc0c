#include "filedialogs/win32/SelectionGuard.h"

#include <commctrl.h>

#include <string>

#include "filedialogs/TypedSelection.h"

namespace filedialogs::win32 {

namespace {

constexpr wchar_t kNtdll[] = L"ntdll.dll";
constexpr char kWineVersionName[] = "wine_get_version";
constexpr UINT_PTR kSubclassId = 1;
// The hook's own child window keeps the dialog's size grip, which the dialog
// gives itself only when it is not hooked.
constexpr DWORD kGuardFlags = OFN_ENABLEHOOK | OFN_ENABLESIZING;

// The text the dialog answers `message` with: its length comes first, with
// the closing NUL counted. Empty when the dialog gives none.
std::wstring DialogText(HWND dialog, UINT message) {
  const LRESULT length = SendMessageW(dialog, message, 0, 0);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  SendMessageW(dialog, message, static_cast<WPARAM>(text.size()),
               reinterpret_cast<LPARAM>(text.data()));
  text.resize(text.find(L'\0'));
  return text;
}

}  // namespace

bool RunsUnderWine() {
  static const bool wine = [] {
    const HMODULE ntdll = GetModuleHandleW(kNtdll);
    return ntdll && GetProcAddress(ntdll, kWineVersionName);
  }();
  return wine;
}

void SelectionGuard::Watch(OPENFILENAMEW& record) {
  record.Flags |= kGuardFlags;
  record.lpfnHook = HookProc;
  record.lCustData = reinterpret_cast<LPARAM>(this);
}

// The hook is the dialog's empty child; the OK button belongs to the dialog
// itself, whose procedure is watched from here on.
UINT_PTR CALLBACK SelectionGuard::HookProc(HWND hook, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const auto& record = *reinterpret_cast<const OPENFILENAMEW*>(lParam);
    SetWindowSubclass(GetParent(hook), DialogProc, kSubclassId,
                      static_cast<DWORD_PTR>(record.lCustData));
  }
  return FALSE;  // the dialog keeps its own focus and handling
}

LRESULT CALLBACK SelectionGuard::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR id, DWORD_PTR guard) {
  switch (message) {
    case WM_COMMAND:
      // The OK button, Enter and a double-click in the list all come as IDOK.
      if (LOWORD(wParam) == IDOK && !reinterpret_cast<SelectionGuard*>(guard)->Allows(dialog)) {
        return DefSubclassProc(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                               reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
      }
      break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(dialog, DialogProc, id);
      break;
    default:
      break;
  }
  return DefSubclassProc(dialog, message, wParam, lParam);
}

bool SelectionGuard::Allows(HWND dialog) {
  try {
    const auto folder = DialogText(dialog, CDM_GETFOLDERPATH);
    const auto selection = MeasureTypedSelection(DialogText(dialog, CDM_GETSPEC));
    severalNames_ = selection.names > 1;
    refused_ = (oneFile_ && severalNames_) || !FitsInto(selection, folder.size(), room_);
  } catch (...) {
    refused_ = true;  // what cannot be measured is not let through
  }
  return !refused_;
}

}  // namespace filedialogs::win32
