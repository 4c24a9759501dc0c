// Answers for the real open and save dialogs.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/win32/Driver.h"

namespace driver {

inline constexpr int kFileTypeBoxId = 0x470;  // cmb1, the file dialogs' list of filters

// The items of a combo box, such as a dialog's list of filters.
inline std::vector<std::wstring> ItemsOf(HWND comboBox) {
  std::vector<std::wstring> items;
  const auto count = SendMessageW(comboBox, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::wstring item(static_cast<std::size_t>(SendMessageW(comboBox, CB_GETLBTEXTLEN, i, 0)),
                      L'\0');
    SendMessageW(comboBox, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
    items.push_back(item);
  }
  return items;
}

// The dialog's file-name box: the combo box, or the edit box that stands in
// its place in a hooked dialog.
inline HWND FileNameBox(HWND dialog) {
  const HWND combo = GetDlgItem(dialog, kFileNameBoxId);
  return combo ? combo : GetDlgItem(dialog, kFileNameEditId);
}

// Types `text` into the dialog's file-name box and presses its OK button.
inline void TypeFileNameAndOk(HWND dialog, const std::wstring& text) {
  SetWindowTextW(FileNameBox(dialog), text.c_str());
  Press(dialog, IDOK);
}

struct OwnedSearch {
  HWND owner;
  HWND found;
};

inline BOOL CALLBACK ConsiderOwned(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<OwnedSearch*>(lParam);
  if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == search.owner &&
      ClassOf(window) == kDialogClass) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

// Types a folder into the file-name box and presses OK, which moves the dialog
// into that folder; returns once the dialog has done so.
inline void GoToFolder(HWND dialog, const std::wstring& folder) {
  SetWindowTextW(FileNameBox(dialog), folder.c_str());
  DWORD_PTR result = 0;
  SendMessageTimeoutW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                      reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)), SMTO_NORMAL, kWaitLimit,
                      &result);
}

// A box that stands over `owner` now; null when none does.
inline HWND BoxOwnedBy(HWND owner) {
  OwnedSearch search{owner, nullptr};
  EnumThreadWindows(GetWindowThreadProcessId(owner, nullptr), ConsiderOwned,
                    reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A message box the dialog itself shows over its own window, once it is
// ready for input; null if none appears within the wait limit.
inline HWND WaitForBoxOwnedBy(HWND owner) {
  OwnedSearch search{owner, nullptr};
  const DWORD thread = GetWindowThreadProcessId(owner, nullptr);
  WaitUntil([&] {
    EnumThreadWindows(thread, ConsiderOwned, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  });
  if (search.found) WaitUntilAnswering(search.found);
  return search.found;
}

}  // namespace driver
