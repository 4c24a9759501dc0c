#include "common/win32/FocusKeeper.h"

namespace win32 {

FocusKeeper::FocusKeeper(HWND window) : window_(window), focus_(GetFocus()) {
  if (focus_ && !IsChild(window_, focus_)) focus_ = nullptr;
}

FocusKeeper::~FocusKeeper() {
  // Only while the window is the active one again: the focus never pulls it
  // in front of a window the user went to meanwhile.
  if (!focus_ || !IsWindow(focus_) || GetActiveWindow() != window_) return;
  if (IsWindowVisible(focus_) && IsWindowEnabled(focus_)) SetFocus(focus_);
}

}  // namespace win32
