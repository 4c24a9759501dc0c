// %LOCALAPPDATA% pointed at a fresh folder of its own, for a process that
// starts Plenvars and ends them as it likes (the Windows tests, the
// benchmark): their recovery copies stay out of the user's folder, and none
// of an earlier run asks to be restored. Shared by the tests and the benchmark.
#pragma once

#include <windows.h>

#include <string>

namespace own_app_data {

inline constexpr wchar_t kLocalAppData[] = L"LOCALAPPDATA";

// Removes a folder with everything in it.
inline void RemoveTree(const std::wstring& folder) {
  if (folder.empty()) return;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      const auto path = folder + L"\\" + name;
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        RemoveTree(path);
      } else {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(folder.c_str());
}

inline std::wstring Current() {
  wchar_t value[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableW(kLocalAppData, value, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

// While it lives, this process and the programs it starts have a
// %LOCALAPPDATA% of their own, named after `purpose` and the process.
class Folder {
 public:
  explicit Folder(const wchar_t* purpose) {
    wchar_t temporary[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temporary);
    folder_ = std::wstring(temporary) + purpose + std::to_wstring(GetCurrentProcessId());
    RemoveTree(folder_);
    CreateDirectoryW(folder_.c_str(), nullptr);
    SetEnvironmentVariableW(kLocalAppData, folder_.c_str());
  }
  ~Folder() { RemoveTree(folder_); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

 private:
  std::wstring folder_;
};

}  // namespace own_app_data
