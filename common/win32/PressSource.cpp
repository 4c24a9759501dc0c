/*
 * Tells mouse clicks from keyboard ones by subclassing the button and keeping a mark in the
 * subclass's reference data. After WatchPressSource, WatchProc sets the mark while the button
 * handles a left-button release, and PressSourceOf reads it, so the answer counts only inside the
 * click's handler.
 */
#include "common/win32/PressSource.h"

#include <commctrl.h>

namespace win32 {

namespace {

constexpr UINT_PTR kSubclassId = 1;
constexpr DWORD_PTR kNoPointerPress = 0;
constexpr DWORD_PTR kPointerPress = 1;

LRESULT CALLBACK WatchProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR) {
  switch (message) {
    case WM_LBUTTONUP: {
      // The button sends its click while it handles the release; for that
      // long the watch remembers that the mouse did it.
      SetWindowSubclass(button, WatchProc, kSubclassId, kPointerPress);
      const LRESULT result = DefSubclassProc(button, message, wParam, lParam);
      // The same procedure and ID change the reference data of the existing subclass; no second
      // one is added.
      SetWindowSubclass(button, WatchProc, kSubclassId, kNoPointerPress);
      return result;
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(button, WatchProc, kSubclassId);
      break;
    default:
      break;
  }
  return DefSubclassProc(button, message, wParam, lParam);
}

}  // namespace

bool WatchPressSource(HWND button) {
  return SetWindowSubclass(button, WatchProc, kSubclassId, kNoPointerPress) != FALSE;
}

PressSource PressSourceOf(HWND button) {
  DWORD_PTR press = kNoPointerPress;
  if (GetWindowSubclass(button, WatchProc, kSubclassId, &press) && press == kPointerPress) {
    return PressSource::Pointer;
  }
  // A button that is not watched ends here too.
  return PressSource::Keyboard;
}

}  // namespace win32
