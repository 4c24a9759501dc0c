/*
 * Starts the programs as separate processes and drives them from outside, through window messages
 * and the process handle. A measurement starts the exe, waits until it is idle, reads the time or
 * the working set, and closes it again by way of the main window found from the process id.
 * Closing waits for the exit, so that one program's shutdown does not overlap the next start.
 */
#include "bench/Processes.h"

#include <windows.h>

#include <psapi.h>

#include "bench/Timing.h"
#include "common/win32/Handles.h"
#include "editor/win32/MainWindowIds.h"

namespace bench {

namespace {

namespace ids = editor::ids;

constexpr DWORD kIdleLimitMs = 60000;
constexpr DWORD kExitLimitMs = 30000;
constexpr UINT kReplyLimitMs = 120000;
// In characters, so 512 KB per message; the 8,388,650 characters of the benchmark's list go in 33
// pieces, the last of 42.
constexpr std::size_t kPieceLength = 256 * 1024;
constexpr wchar_t kName[] = L"Bench";
constexpr wchar_t kIwad[] = L"DOOM2.WAD";
constexpr wchar_t kEntry[] = L"Bench,DOOM2.WAD\r\n";

struct Started {
  win32::UniqueHandle process;
  DWORD id = 0;
};

// Returns an empty Started when the process cannot be created; callers test the handle.
// CreateProcessW may write to its command line, so it gets a mutable string.
Started Start(const std::wstring& exe) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  std::wstring commandLine = L"\"" + exe + L"\"";
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info)) {
    return {};
  }
  CloseHandle(info.hThread);
  return Started{win32::UniqueHandle(info.hProcess), info.dwProcessId};
}

struct WindowSearch {
  DWORD process;
  HWND found;
};

BOOL CALLBACK ConsiderWindow(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<WindowSearch*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // GetParent also returns the owner of a popup, so owned dialogs are passed over along with
  // hidden windows. TRUE goes on with the enumeration, FALSE ends it at the first match.
  if (owner != search.process || !IsWindowVisible(window) || GetParent(window)) return TRUE;
  search.found = window;
  return FALSE;
}

HWND MainWindowOf(DWORD process) {
  WindowSearch search{process, nullptr};
  EnumWindows(ConsiderWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void Close(const Started& started) {
  if (const HWND window = MainWindowOf(started.id)) PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(started.process.get(), kExitLimitMs) != WAIT_OBJECT_0) {
    // TerminateProcess returns before the process is gone, hence the second wait.
    TerminateProcess(started.process.get(), 1);
    WaitForSingleObject(started.process.get(), kExitLimitMs);
  }
}

double StartToIdle(const std::wstring& exe) {
  const double begin = NowMs();
  const auto started = Start(exe);
  if (!started.process) return -1;
  WaitForInputIdle(started.process.get(), kIdleLimitMs);
  // The clock stops before Close, so the shutdown is not part of the figure.
  const double idle = NowMs() - begin;
  Close(started);
  return idle;
}

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  // A window that does not answer within two minutes yields 0 instead of blocking the benchmark
  // for good.
  SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kReplyLimitMs, &result);
  return static_cast<LRESULT>(result);
}

// Fills another process's box in pieces: one message carries only so much
// from process to process.
void FillBox(HWND box, const std::wstring& text) {
  for (std::size_t start = 0; start < text.size(); start += kPieceLength) {
    const std::wstring piece = text.substr(start, kPieceLength);
    // A box that began empty holds exactly `start` characters by now, so this puts the caret at
    // its end.
    Send(box, EM_SETSEL, start, static_cast<LPARAM>(start));
    Send(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(piece.c_str()));
  }
}

double WorkingSet(HANDLE process) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof(counters);
  GetProcessMemoryInfo(process, &counters, sizeof(counters));
  return static_cast<double>(counters.WorkingSetSize);
}

}  // namespace

StartTimes MeasureStarts(const std::wstring& plenvarExe, const std::wstring& plainExe, int pairs) {
  StartTimes times;
  for (int pair = 0; pair < pairs; ++pair) {
    if (pair % 2 == 0) {
      times.plenvar.push_back(StartToIdle(plenvarExe));
      times.plain.push_back(StartToIdle(plainExe));
    } else {
      times.plain.push_back(StartToIdle(plainExe));
      times.plenvar.push_back(StartToIdle(plenvarExe));
    }
  }
  return times;
}

MemoryUse MeasureMemory(const std::wstring& exe, const std::wstring& list, bool isPlenvar) {
  MemoryUse use;
  const auto started = Start(exe);
  if (!started.process) return use;
  WaitForInputIdle(started.process.get(), kIdleLimitMs);
  const HWND window = MainWindowOf(started.id);
  const HWND box = GetDlgItem(window, ids::kTxtModlist);
  // A sent WM_NULL returns once the window's thread has come back to its messages, so the working
  // set is read after the work in hand.
  Send(window, WM_NULL, 0, 0);
  use.idleBytes = WorkingSet(started.process.get());

  FillBox(box, list);
  if (isPlenvar) {
    Send(GetDlgItem(window, ids::kTxtModname), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kName));
    Send(GetDlgItem(window, ids::kCmbDoomIWADneeded), WM_SETTEXT, 0,
         reinterpret_cast<LPARAM>(kIwad));
    Send(GetDlgItem(window, ids::kCmdAddtoModlist), BM_CLICK, 0, 0);
  } else {
    const auto end = static_cast<WPARAM>(list.size());
    Send(box, EM_SETSEL, end, static_cast<LPARAM>(end));
    Send(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(kEntry));
  }
  Send(window, WM_NULL, 0, 0);
  use.withListBytes = WorkingSet(started.process.get());
  Close(started);
  return use;
}

}  // namespace bench
