// The real Plenvar.exe, started as a user starts it: its wWinMain sets up the
// common controls, shows the window and runs the program's message loop until
// the window is closed, and its exit code says how it ended.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "editor/win32/MainWindowIds.h"
#include "tests/logic/CaseNames.h"
#include "tests/shared/ConfiguredRelease.h"
#include "tests/win32/Driver.h"
#include "tests/win32/FileDialogHelpers.h"

namespace {

namespace ids = editor::ids;

using driver::TextOf;

const std::wstring kExe = configured::Widened(PLENVAR_TEST_EXE);

struct WindowSearch {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK ConsiderTopLevel(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<WindowSearch*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search.processId || !IsWindowVisible(window) || GetWindow(window, GW_OWNER))
    return TRUE;
  search.found = window;
  return FALSE;
}

// One run of the program, started without arguments; a run the test did not
// see end is ended when the test is over.
class ProgramRun {
 public:
  ProgramRun() {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    std::wstring commandLine = L"\"" + kExe + L"\"";
    started_ = CreateProcessW(kExe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &process_) != 0;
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

  // True when the program ended in time; its exit code is then in `code`.
  bool WaitForEnd(DWORD& code) const {
    if (WaitForSingleObject(process_.hProcess, driver::kWaitLimit) != WAIT_OBJECT_0) return false;
    return GetExitCodeProcess(process_.hProcess, &code) != 0;
  }

 private:
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

HWND FocusIn(HWND window) {
  return driver::FocusOf(GetWindowThreadProcessId(window, nullptr));
}

bool HasFocus(HWND window, int id) {
  const HWND control = GetDlgItem(window, id);
  const HWND focus = FocusIn(window);
  return control && (focus == control || IsChild(control, focus));
}

struct EndCase {
  const char* name;
  UINT message;  // what the user's action sends to the window
  WPARAM wParam;
};

class RealProgram : public testing::TestWithParam<EndCase> {};

TEST_P(RealProgram, ShowsItsCentredWindowAndEndsWithCodeZero) {
  ProgramRun run;
  ASSERT_TRUE(run.started()) << "CreateProcess failed with error " << GetLastError();
  const HWND window = run.WaitForWindow();
  ASSERT_NE(window, nullptr) << "Plenvar.exe showed no window";

  EXPECT_EQ(TextOf(window), L"Plenvar");
  RECT rect{};
  GetWindowRect(window, &rect);
  EXPECT_NEAR((rect.left + rect.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((rect.top + rect.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
  EXPECT_TRUE(HasFocus(window, ids::kTxtModname)) << "the focus starts in the mod name box";
  for (const int id : {ids::kTxtModname, ids::kCmbDoomIWADneeded, ids::kTxtModlist}) {
    EXPECT_EQ(TextOf(GetDlgItem(window, id)), L"") << "control #" << id << " starts empty";
  }

  // The program's own loop moves the focus on Tab, as in a dialog.
  driver::PostKey(FocusIn(window), VK_TAB);
  EXPECT_TRUE(driver::WaitUntil([&] { return HasFocus(window, ids::kCmbDoomIWADneeded); }))
      << "Tab did not move the focus to the IWAD box";

  // A mod list that was never saved is asked about; Don't Save ends the program.
  SendMessageW(GetDlgItem(window, ids::kTxtModlist), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(L"Castle,DOOM2.WAD\r\n"));
  PostMessageW(window, GetParam().message, GetParam().wParam, 0);
  const HWND question = driver::WaitForBoxOwnedBy(window);
  ASSERT_NE(question, nullptr) << "no question before the list was thrown away";
  EXPECT_EQ(TextOf(question), L"Plenvar");
  driver::Press(question, IDNO);
  DWORD code = STILL_ACTIVE;
  ASSERT_TRUE(run.WaitForEnd(code)) << "Plenvar.exe did not end";
  EXPECT_EQ(code, 0u);
}

INSTANTIATE_TEST_SUITE_P(Ends, RealProgram,
                         testing::Values(EndCase{"FileExit", WM_COMMAND,
                                                 MAKEWPARAM(ids::kMnuFileExit, 0)},
                                         EndCase{"CloseBox", WM_SYSCOMMAND, SC_CLOSE}),
                         CaseName());

}  // namespace
