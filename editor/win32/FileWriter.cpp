/*
 * Saves bytes by filling a temporary file in the target's own folder and moving it over the
 * target, so the old content stays until the new is complete. Each step runs only when the one
 * before succeeded, and a failure once the temporary file exists deletes it and reports the error
 * that stopped the work.
 */
#include "editor/win32/FileWriter.h"

#include <windows.h>

#include <algorithm>

#include "common/win32/Ansi.h"
#include "common/win32/Handles.h"

namespace editor::win32 {

namespace {

constexpr DWORD kNotReplaceable = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                  FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
constexpr wchar_t kTemporaryPrefix[] = L"plv";
constexpr wchar_t kCurrentFolder[] = L".";
constexpr wchar_t kPathSeparators[] = L"\\/";
constexpr wchar_t kDriveSeparator = L':';
// The largest piece handed to WriteFile at once.
constexpr std::size_t kWriteChunk = 1 << 20;

// The last error, never "success" after a call that failed.
DWORD LastError() {
  const DWORD error = GetLastError();
  return error == ERROR_SUCCESS ? ERROR_WRITE_FAULT : error;
}

WriteOutcome Failure(DWORD error) {
  return WriteOutcome{false, ::win32::SystemErrorText(error)};
}

// The temporary file goes here because the move is not allowed to copy between volumes.
// "C:\mods\a.txt" gives "C:\mods", "C:\a.txt" gives "C:\" and "a.txt" gives ".".
std::wstring FolderOf(const std::wstring& path) {
  const auto separator = path.find_last_of(kPathSeparators);
  if (separator == std::wstring::npos) return kCurrentFolder;
  // Keep the separator of a drive's root ("C:\").
  return path.substr(
      0, separator == 0 || path[separator - 1] == kDriveSeparator ? separator + 1 : separator);
}

bool WriteAll(HANDLE file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const auto piece = static_cast<DWORD>(std::min(kWriteChunk, bytes.size() - done));
    DWORD written = 0;
    // A write of no bytes counts as a failure, or the loop would never end.
    if (!WriteFile(file, bytes.data() + done, piece, &written, nullptr) || written == 0) {
      return false;
    }
    done += written;
  }
  return FlushFileBuffers(file) != FALSE;
}

}  // namespace

WriteOutcome ReplaceFileContents(const std::wstring& path, const std::string& bytes) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // For a missing target the call returns INVALID_FILE_ATTRIBUTES, which has every bit set and
  // would match the mask.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kNotReplaceable) != 0) {
    return Failure(ERROR_ACCESS_DENIED);
  }

  wchar_t temporary[MAX_PATH] = {};
  if (!GetTempFileNameW(FolderOf(path).c_str(), kTemporaryPrefix, 0, temporary)) {
    return Failure(LastError());
  }
  DWORD error = ERROR_SUCCESS;
  {
    // GetTempFileNameW has already created the file, hence TRUNCATE_EXISTING. The block closes
    // this unshared handle before the move, which it would block.
    const auto file = ::win32::OwnFile(CreateFileW(
        temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file || !WriteAll(file.get(), bytes)) error = LastError();
  }
  if (error == ERROR_SUCCESS &&
      !MoveFileExW(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = LastError();
  }
  if (error != ERROR_SUCCESS) {
    DeleteFileW(temporary);
    return Failure(error);
  }
  return WriteOutcome{};
}

}  // namespace editor::win32
