#include "editor/win32/FileReader.h"

#include <windows.h>

#include <algorithm>

#include "common/win32/Ansi.h"
#include "common/win32/Handles.h"

namespace editor::win32 {

namespace {

constexpr DWORD kSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;
// The largest piece asked of ReadFile at once.
constexpr std::size_t kReadChunk = 1 << 20;

// What a failed file call that set no error of its own reports.
constexpr DWORD kReadFailure = ERROR_READ_FAULT;

ReadOutcome Failure() {
  return ReadOutcome{
      ReadStatus::Failed, {}, ::win32::SystemErrorText(::win32::LastErrorOr(kReadFailure))};
}

}  // namespace

ReadOutcome ReadFileContents(const std::wstring& path, std::size_t maxBytes) {
  const auto file =
      ::win32::OwnFile(CreateFileW(path.c_str(), GENERIC_READ, kSharing, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file) return Failure();
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size)) return Failure();
  if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
    return ReadOutcome{ReadStatus::TooLarge, {}, {}};
  }

  // Another program may still be writing the file: one that shrinks while
  // it is read gives what it still holds.
  ReadOutcome outcome;
  outcome.bytes.resize(static_cast<std::size_t>(size.QuadPart));
  std::size_t done = 0;
  while (done < outcome.bytes.size()) {
    const auto piece = static_cast<DWORD>(std::min(kReadChunk, outcome.bytes.size() - done));
    DWORD read = 0;
    if (!ReadFile(file.get(), outcome.bytes.data() + done, piece, &read, nullptr)) {
      return Failure();
    }
    if (read == 0) break;  // the file ended sooner than it said
    done += read;
  }
  outcome.bytes.resize(done);
  return outcome;
}

}  // namespace editor::win32
