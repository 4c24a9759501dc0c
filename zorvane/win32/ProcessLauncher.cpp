#include "zorvane/win32/ProcessLauncher.h"

#include <windows.h>

#include "common/win32/Ansi.h"

namespace zorvane::win32 {

namespace {

// What a failed start that set no error of its own reports.
constexpr DWORD kStartFailure = ERROR_INTERNAL_ERROR;

}  // namespace

bool ProcessLauncher::IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

StartOutcome ProcessLauncher::Start(const ZorvaneRun& run) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line while it reads it.
  std::wstring commandLine = run.commandLine;
  if (!CreateProcessW(run.program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      run.folder.empty() ? nullptr : run.folder.c_str(), &startup, &process)) {
    return StartOutcome{false, ::win32::SystemErrorText(::win32::LastErrorOr(kStartFailure))};
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return StartOutcome{};
}

}  // namespace zorvane::win32
