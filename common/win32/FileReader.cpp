#include "common/win32/FileReader.h"

#include <windows.h>

#include <algorithm>

#include "common/win32/Ansi.h"
#include "common/win32/Handles.h"

namespace win32 {

namespace {

constexpr DWORD kSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The largest piece asked of ReadFile at once.
constexpr std::size_t kReadChunk = 1 << 20;

// What a failed file call that set no error of its own reports.
constexpr DWORD kReadFailure = ERROR_READ_FAULT;

ReadOutcome Failure() {
  return ReadOutcome{
      ReadStatus::Failed, {}, ::win32::SystemErrorText(::win32::LastErrorOr(kReadFailure))};
}

::win32::UniqueHandle OpenForReading(const std::wstring& path) {
  return ::win32::OwnFile(CreateFileW(path.c_str(), GENERIC_READ, kSharing, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

// Fills `bytes` from the file's current place; a file that ends sooner (it
// may shrink while it is read) leaves `bytes` cut to what it still held.
bool ReadInto(HANDLE file, std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const auto piece = static_cast<DWORD>(std::min(kReadChunk, bytes.size() - done));
    DWORD read = 0;
    if (!ReadFile(file, bytes.data() + done, piece, &read, nullptr)) return false;
    if (read == 0) break;  // the file ended sooner than it said
    done += read;
  }
  bytes.resize(done);
  return true;
}

}  // namespace

ReadOutcome ReadFileContents(const std::wstring& path, std::size_t maxBytes) {
  const auto file = OpenForReading(path);
  if (!file) return Failure();
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size)) return Failure();
  if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
    return ReadOutcome{ReadStatus::TooLarge, {}, {}};
  }
  ReadOutcome outcome;
  outcome.bytes.resize(static_cast<std::size_t>(size.QuadPart));
  if (!ReadInto(file.get(), outcome.bytes)) return Failure();
  return outcome;
}

std::optional<std::string> ReadFirstBytes(const std::wstring& path, std::size_t count) {
  const auto file = OpenForReading(path);
  if (!file) return std::nullopt;
  // No more room than the file has: a large count costs a small file nothing.
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size)) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(std::min<unsigned long long>(count, size.QuadPart)),
                    '\0');
  if (!ReadInto(file.get(), bytes)) return std::nullopt;
  return bytes;
}

}  // namespace win32
