// The system's Find and Replace dialogs (FindTextW and ReplaceTextW) over the
// main window: modeless, one of the two open at a time, their buttons
// reported to the window in the message FindDialogMessage().
#pragma once

#include <windows.h>

#include <commdlg.h>

#include <array>

#include "common/Desktop.h"
#include "editor/EditorState.h"

namespace editor::find::win32 {

// The room of each of the dialogs' two text boxes, the closing NUL included.
inline constexpr std::size_t kDialogTextRoom = 1024;

inline constexpr std::wstring_view kDialogFailed = L"The Find dialog could not be shown.";

// The message the dialogs send their owner (FINDMSGSTRING).
UINT FindDialogMessage();

class FindDialogs {
 public:
  FindDialogs() = default;
  ~FindDialogs();
  FindDialogs(const FindDialogs&) = delete;
  FindDialogs& operator=(const FindDialogs&) = delete;

  // Opens the dialog with the text to find and the choices kept; when one of
  // the two is open already, that one comes to the front instead.
  void ShowFind(HWND owner, Desktop& desktop, const FindState& state);
  void ShowReplace(HWND owner, Desktop& desktop, const FindState& state);

  // The open dialog; null when none is.
  HWND Dialog() const { return dialog_; }

  // A button of the open dialog was pressed, or it closed: keeps its
  // choices, and runs its command on the list.
  void OnNotification(HWND owner, Desktop& desktop, EditorState& state);

 private:
  void Show(HWND owner, Desktop& desktop, const FindState& state, bool replace);

  // The dialog keeps this record and writes into its two texts while it is open.
  FINDREPLACEW record_{};
  std::array<wchar_t, kDialogTextRoom> findWhat_{};
  std::array<wchar_t, kDialogTextRoom> replaceWith_{};
  HWND dialog_ = nullptr;
  bool replacing_ = false;
};

}  // namespace editor::find::win32
