// The wait for a check's threads on the main window's thread, and the
// "Check Modlist" progress window that shows once the check takes long.
#pragma once

#include <windows.h>

#include "common/win32/Handles.h"
#include "zorvane/CheckWait.h"

namespace zorvane::win32 {

// How long a check runs before its progress shows, in milliseconds.
inline constexpr UINT kProgressDelay = 500;

class ProgressWindow final : public CheckWait {
 public:
  ProgressWindow(HWND owner, HINSTANCE instance) : owner_(owner), instance_(instance) {}
  ~ProgressWindow() override;
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  void Wake() override;
  // Keeps the owner from input until End, and starts the delay. Throws
  // std::system_error when the window that hears the threads and the delay
  // cannot be made.
  void Begin() override;
  // Handles the thread's messages meanwhile, as a modal window's loop does:
  // the owner paints but gets no key or mouse message.
  WaitEvent Next() override;
  // Makes the progress window the first time, then shows the count.
  void ShowProgress(const std::wstring& text, std::size_t done, std::size_t total) override;
  void End() override;

  // What the windows' procedures hear.
  void OnWoken() { woken_ = true; }
  void OnDelayPassed();
  void OnCancel() { cancelPressed_ = true; }
  void OnDpiChanged(UINT dpi, const RECT& suggested);

  // Test-only: the delay before the progress shows, in milliseconds.
  static void UseDelayForTests(UINT delay);

 private:
  void MakeProgress();
  void Layout(UINT dpi);

  HWND owner_;
  HINSTANCE instance_;
  // An unseen window, made once, for the threads' news and the delay: any
  // message loop hands them on to it, a loop that moves the progress window too.
  HWND listener_ = nullptr;
  HWND progress_ = nullptr;  // made only once the delay has passed
  ::win32::UniqueFont font_;
  bool waiting_ = false;
  bool ownerWasEnabled_ = false;
  bool woken_ = false;
  bool delayPassed_ = false;
  bool cancelPressed_ = false;
};

}  // namespace zorvane::win32
