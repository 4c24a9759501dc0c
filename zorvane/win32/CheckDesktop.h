// The check's side of the desktop on the real main window.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "zorvane/CheckDesktop.h"
#include "zorvane/win32/ProgressWindow.h"

namespace zorvane::win32 {

class MainCheckDesktop final : public CheckDesktop {
 public:
  // `listBox`: the id of the window's mod list box, where Go to Line goes.
  MainCheckDesktop(HWND window, HINSTANCE instance, int listBox)
      : window_(window), instance_(instance), listBox_(listBox), wait_(window, instance) {}

  std::shared_ptr<FileLookup> MakeLookup() override;
  CheckWait& Wait() override { return wait_; }
  LookupThreads& Threads() override { return threads_; }
  std::optional<std::size_t> ShowProblems(const std::wstring& folder,
                                          const std::vector<ProblemRow>& rows) override;
  void GoToLine(TextRange line) override;

  // Test-only: where the checks look instead of the disk.
  static void UseLookupForTests(std::function<std::shared_ptr<FileLookup>()> make);

 private:
  HWND window_;
  HINSTANCE instance_;
  int listBox_;
  ProgressWindow wait_;
  LookupThreads threads_;
};

}  // namespace zorvane::win32
