// The test's side of the recording stand-in for Zorvane: a copy of it set up
// as Zorvane's program, the records its runs leave, and the end of every run.
#pragma once

#include <windows.h>

#include <shellapi.h>
#include <tlhelp32.h>

#include <set>
#include <string>
#include <vector>

#include "tests/shared/ConfiguredRelease.h"
#include "tests/win32/Driver.h"
#include "tests/win32/RecordingZorvane.h"

namespace recording_zorvane {

inline const std::wstring kRecorder = configured::Widened(PLENVAR_TEST_RECORDER);
inline constexpr wchar_t kProgramName[] = L"zorvane.exe";

// How one run was started.
struct Record {
  DWORD processId = 0;
  std::wstring commandLine;
  std::wstring folder;  // its current folder
};

// The processes named like the recorder's copy that `parent` started.
inline std::vector<DWORD> StartedBy(DWORD parent) {
  std::vector<DWORD> found;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return found;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    if (entry.th32ParentProcessID == parent && lstrcmpiW(entry.szExeFile, kProgramName) == 0) {
      found.push_back(entry.th32ProcessID);
    }
  }
  CloseHandle(snapshot);
  return found;
}

inline bool IsRunning(DWORD processId) {
  const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
  if (!process) return false;
  const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  CloseHandle(process);
  return running;
}

// The recorder copied as zorvane.exe into a folder whose path holds spaces
// and Cyrillic letters; while this lives, the programs this process starts
// (and theirs) write their records here. At its end every run is told to end
// and awaited, and the folders go.
class Recorders {
 public:
  Recorders() {
    wchar_t temporary[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temporary);
    static int counter = 0;
    const auto tag = std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
    base_ = std::wstring(temporary) + L"plenvar-zorvane-" + tag;
    folder_ = base_ + L"\\Зорвейн 2";
    records_ = base_ + L"\\records";
    program_ = folder_ + L"\\" + kProgramName;
    CreateDirectoryW(base_.c_str(), nullptr);
    CreateDirectoryW(folder_.c_str(), nullptr);
    CreateDirectoryW(records_.c_str(), nullptr);
    copied_ = CopyFileW(kRecorder.c_str(), program_.c_str(), FALSE) != 0;
    const auto endName = L"PlenvarRecorderEnd-" + tag;
    end_ = CreateEventW(nullptr, TRUE, FALSE, endName.c_str());
    SetEnvironmentVariableW(kRecordsVariable, records_.c_str());
    SetEnvironmentVariableW(kEndVariable, endName.c_str());
  }
  ~Recorders() {
    if (end_) SetEvent(end_);
    for (const auto& record : Records()) {
      const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, record.processId);
      if (!process) continue;
      WaitForSingleObject(process, driver::kWaitLimit);
      CloseHandle(process);
    }
    if (end_) CloseHandle(end_);
    SetEnvironmentVariableW(kRecordsVariable, nullptr);
    SetEnvironmentVariableW(kEndVariable, nullptr);
    driver::RemoveTree(base_);
  }
  Recorders(const Recorders&) = delete;
  Recorders& operator=(const Recorders&) = delete;

  bool ready() const { return copied_ && end_ != nullptr; }
  const std::wstring& program() const { return program_; }
  const std::wstring& folder() const { return folder_; }

  std::vector<Record> Records() const {
    std::vector<Record> records;
    const std::wstring extension = kRecordExtension;
    for (const auto& name : driver::FileNames(records_)) {
      if (!name.ends_with(extension)) continue;
      const auto bytes = driver::ReadBytes(records_ + L"\\" + name);
      const std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()),
                              bytes.size() / sizeof(wchar_t));
      const auto first = text.find(L'\0');
      if (first == std::wstring::npos) continue;
      Record record;
      record.processId = static_cast<DWORD>(std::stoul(name));
      record.commandLine = text.substr(0, first);
      record.folder = text.substr(first + 1, text.find(L'\0', first + 1) - first - 1);
      records.push_back(record);
    }
    return records;
  }

  // The record of the next run that has not been handed out yet; an empty
  // record when none comes within the wait limit.
  Record WaitForNext() {
    Record next;
    driver::WaitUntil([&] {
      for (const auto& record : Records()) {
        if (seen_.insert(record.processId).second) {
          next = record;
          return true;
        }
      }
      return false;
    });
    return next;
  }

 private:
  std::wstring base_;
  std::wstring folder_;
  std::wstring records_;
  std::wstring program_;
  bool copied_ = false;
  HANDLE end_ = nullptr;
  std::set<DWORD> seen_;
};

// `commandLine` split by Windows itself (CommandLineToArgvW), the program's path first.
inline std::vector<std::wstring> SplitBySystem(const std::wstring& commandLine) {
  int count = 0;
  LPWSTR* parts = CommandLineToArgvW(commandLine.c_str(), &count);
  if (!parts) return {};
  std::vector<std::wstring> split(parts, parts + count);
  LocalFree(parts);
  return split;
}

}  // namespace recording_zorvane
