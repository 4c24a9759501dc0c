#include "common/win32/FileWriter.h"

#include <windows.h>

#include <algorithm>

#include "common/TemporaryName.h"
#include "common/win32/Ansi.h"
#include "common/win32/Handles.h"

namespace win32 {

namespace {

constexpr DWORD kNotReplaceable = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                  FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
// How many names are tried for the temporary file before the save gives up.
constexpr unsigned kTemporaryNameTries = 256;
// What a failed file call that set no error of its own reports.
constexpr DWORD kWriteFailure = ERROR_WRITE_FAULT;
// The largest piece handed to WriteFile at once.
constexpr std::size_t kWriteChunk = 1 << 20;

WriteOutcome Failure(DWORD error) {
  return WriteOutcome{false, ::win32::SystemErrorText(error)};
}

bool WriteAll(HANDLE file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const auto piece = static_cast<DWORD>(std::min(kWriteChunk, bytes.size() - done));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, piece, &written, nullptr) || written == 0) {
      return false;
    }
    done += written;
  }
  return FlushFileBuffers(file) != FALSE;
}

struct TemporaryFile {
  std::wstring path;
  ::win32::UniqueHandle handle;
  DWORD error = ERROR_SUCCESS;
};

// Creates a new file beside the target under a name nobody uses yet; the
// system's reason when no such file can be made there.
TemporaryFile CreateTemporaryFile(const std::wstring& target) {
  TemporaryFile temporary;
  for (unsigned number = 0; number < kTemporaryNameTries; ++number) {
    temporary.path = files::TemporaryNameFor(target, number);
    temporary.handle =
        ::win32::OwnFile(CreateFileW(temporary.path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
    if (temporary.handle) return temporary;
    temporary.error = ::win32::LastErrorOr(kWriteFailure);
    if (temporary.error != ERROR_FILE_EXISTS && temporary.error != ERROR_ALREADY_EXISTS) break;
  }
  return temporary;
}

}  // namespace

WriteOutcome ReplaceFileContents(const std::wstring& path, const std::string& bytes) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kNotReplaceable) != 0) {
    return Failure(ERROR_ACCESS_DENIED);
  }

  auto temporary = CreateTemporaryFile(path);
  if (!temporary.handle) return Failure(temporary.error);
  DWORD error = ERROR_SUCCESS;
  if (!WriteAll(temporary.handle.get(), bytes)) error = ::win32::LastErrorOr(kWriteFailure);
  temporary.handle.reset();
  if (error == ERROR_SUCCESS && !MoveFileExW(temporary.path.c_str(), path.c_str(),
                                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = ::win32::LastErrorOr(kWriteFailure);
  }
  if (error != ERROR_SUCCESS) {
    DeleteFileW(temporary.path.c_str());
    return Failure(error);
  }
  return WriteOutcome{};
}

}  // namespace win32
