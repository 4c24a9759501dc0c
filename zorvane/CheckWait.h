// The main window's side of a check whose lookups run on a second thread:
// the wait for them, and the progress window that shows once they take long.
#pragma once

#include <cstddef>
#include <string>

namespace zorvane {

enum class WaitEvent {
  Woken,         // the check's thread has news
  DelayPassed,   // the check has run long enough to show its progress
  CancelPressed  // Cancel, Esc or the progress window's close box
};

class CheckWait {
 public:
  virtual ~CheckWait() = default;

  // On the check's thread: makes the next Next return Woken. Never called
  // after End.
  virtual void Wake() = 0;

  // The rest on the window's thread. From Begin to End the main window goes
  // on painting and takes no input; Begin starts the delay.
  virtual void Begin() = 0;
  // Blocks until the next event.
  virtual WaitEvent Next() = 0;
  // Shows the progress window, or brings it up to date.
  virtual void ShowProgress(const std::wstring& text, std::size_t done, std::size_t total) = 0;
  // Closes the progress window when it is shown.
  virtual void End() = 0;
};

}  // namespace zorvane
