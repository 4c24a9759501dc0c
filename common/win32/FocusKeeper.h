// Puts the keyboard focus back where it was once a modal window has closed.
#pragma once

#include <windows.h>

namespace win32 {

// Remembers which control of `window` has the focus; when it goes out of
// scope, after the message box or dialog opened meanwhile has closed, that
// control gets the focus again.
class FocusKeeper {
 public:
  explicit FocusKeeper(HWND window);
  ~FocusKeeper();
  FocusKeeper(const FocusKeeper&) = delete;
  FocusKeeper& operator=(const FocusKeeper&) = delete;

 private:
  HWND window_;
  HWND focus_;
};

}  // namespace win32
