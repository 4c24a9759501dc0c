// The real Plenvar.exe started in a process of its own, as a user starts it,
// for the tests that watch it from outside.
#pragma once

#include <windows.h>

#include <string>

#include "tests/shared/ConfiguredRelease.h"
#include "tests/win32/Driver.h"

namespace program_run {

inline const std::wstring kExe = configured::Widened(PLENVAR_TEST_EXE);

// A control's text in another process: asked of the control itself, which
// GetWindowText does not do across processes.
inline std::wstring ControlText(HWND control) {
  const auto length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const auto copied =
      SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

struct WindowSearch {
  DWORD processId;
  HWND found;
};

inline BOOL CALLBACK ConsiderTopLevel(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<WindowSearch*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search.processId || !IsWindowVisible(window) || GetWindow(window, GW_OWNER))
    return TRUE;
  search.found = window;
  return FALSE;
}

// One run of the program, started with the given arguments after its own
// path, in `folder` when one is named; a run the test did not see end is
// ended when the test is over.
class ProgramRun {
 public:
  explicit ProgramRun(const std::wstring& arguments = L"", const std::wstring& folder = L"") {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    std::wstring commandLine = L"\"" + kExe + L"\"";
    if (!arguments.empty()) commandLine += L" " + arguments;
    started_ = CreateProcessW(kExe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              folder.empty() ? nullptr : folder.c_str(), &startup, &process_) != 0;
  }
  ~ProgramRun() {
    if (!started_) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_.hProcess, 1);
      WaitForSingleObject(process_.hProcess, driver::kWaitLimit);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  bool started() const { return started_; }
  DWORD processId() const { return process_.dwProcessId; }

  // The program's visible top-level window, once its thread waits for input;
  // null if none appears in time.
  HWND WaitForWindow() const {
    WindowSearch search{process_.dwProcessId, nullptr};
    driver::WaitUntil([&] {
      EnumWindows(ConsiderTopLevel, reinterpret_cast<LPARAM>(&search));
      return search.found != nullptr;
    });
    if (search.found && !driver::WaitUntilAnswering(search.found)) return nullptr;
    return search.found;
  }

  // Ends the program at once, as a crash or the task manager does.
  void Kill() const {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, driver::kWaitLimit);
  }

  // True when the program ended in time; its exit code is then in `code`.
  bool WaitForEnd(DWORD& code) const {
    if (WaitForSingleObject(process_.hProcess, driver::kWaitLimit) != WAIT_OBJECT_0) return false;
    return GetExitCodeProcess(process_.hProcess, &code) != 0;
  }

 private:
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

}  // namespace program_run
