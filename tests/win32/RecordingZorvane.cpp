// A stand-in for Zorvane that the Windows tests start through Plenvar: it
// writes down how it was started (its whole command line and its current
// folder) and then stays, as a game does, until the test tells it to end or
// a long while has passed.
//
// The record goes into the folder named by PLENVAR_TEST_RECORDS, as
// <process id>.record: UTF-16 LE, the command line, a NUL, the current
// folder, a NUL. It is written under another name first and then renamed,
// so a record that is there is whole. The test ends every recorder by
// setting the manual-reset event named by PLENVAR_TEST_RECORDER_END.
#include <windows.h>

#include <string>

#include "tests/win32/RecordingZorvane.h"

namespace {

// Long enough for any test, short enough that a recorder nobody ends goes.
constexpr DWORD kLongestStay = 120000;

std::wstring Variable(const wchar_t* name) {
  wchar_t value[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

std::wstring CurrentFolder() {
  const DWORD length = GetCurrentDirectoryW(0, nullptr);
  std::wstring folder(length, L'\0');
  folder.resize(GetCurrentDirectoryW(length, folder.data()));
  return folder;
}

void WriteRecord(const std::wstring& records) {
  const std::wstring record = std::wstring(GetCommandLineW()) + L'\0' + CurrentFolder() + L'\0';
  const auto name = records + L"\\" + std::to_wstring(GetCurrentProcessId());
  const auto writing = name + L".writing";
  const HANDLE file =
      CreateFileW(writing.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, record.data(), static_cast<DWORD>(record.size() * sizeof(wchar_t)), &written,
            nullptr);
  CloseHandle(file);
  MoveFileW(writing.c_str(), (name + recording_zorvane::kRecordExtension).c_str());
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const HANDLE end =
      CreateEventW(nullptr, TRUE, FALSE, Variable(recording_zorvane::kEndVariable).c_str());
  const auto records = Variable(recording_zorvane::kRecordsVariable);
  if (!records.empty()) WriteRecord(records);
  if (end) {
    WaitForSingleObject(end, kLongestStay);
    CloseHandle(end);
  }
  return 0;
}
