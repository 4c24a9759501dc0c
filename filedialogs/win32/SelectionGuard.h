// Under Wine, the open dialogs' OK is watched: Wine's dialog (comdlg32 of
// Wine 8) copies a selection of several names into the file buffer without
// looking at nMaxFile, in every open dialog and whatever the flags, as soon
// as the name box holds more than one quoted name. The guard measures the
// selection before the dialog goes on and closes the dialog instead when the
// answer would not fit into the memory it has.
//
// Windows itself keeps to nMaxFile and reports FNERR_BUFFERTOOSMALL, and a
// hook would give its dialogs the older look: there the guard does nothing.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include <cstddef>

namespace filedialogs::win32 {

// True when the program runs under Wine (ntdll names its version there).
bool RunsUnderWine();

class SelectionGuard {
 public:
  // `room`: the characters of memory behind the record's file buffer.
  // `oneFile`: the dialog takes one file, so several names are refused
  // whatever their length.
  SelectionGuard(std::size_t room, bool oneFile) : room_(room), oneFile_(oneFile) {}
  SelectionGuard(const SelectionGuard&) = delete;
  SelectionGuard& operator=(const SelectionGuard&) = delete;

  // Hooks the dialog of `record`, which must not outlive the guard.
  void Watch(OPENFILENAMEW& record);

  // The dialog was closed because its answer would not have fitted.
  bool refused() const { return refused_; }
  // At the last OK the name box held several names.
  bool severalNames() const { return severalNames_; }
  // The dialog was closed because it takes one file and was given several.
  bool refusedSeveral() const { return refused_ && oneFile_ && severalNames_; }

 private:
  static UINT_PTR CALLBACK HookProc(HWND hook, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR guard);
  // Measures the selection at OK; false when the dialog must not go on.
  bool Allows(HWND dialog);

  std::size_t room_;
  bool oneFile_;
  bool refused_ = false;
  bool severalNames_ = false;
};

}  // namespace filedialogs::win32
