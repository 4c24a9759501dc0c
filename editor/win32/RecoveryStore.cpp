/*
 * Keeps a recovery copy of this run's text on disk and finds the copies that other runs left
 * behind. Each copy has a lock file beside it, held open as long as its run needs the copy, and
 * that lock tells a living run's copy from an abandoned one. Write takes the lock before the first
 * copy, and Remove deletes the copy before letting the lock go. LeftBehind returns the copies
 * whose lock is not held, and Delete drops one of them by name.
 */
#include "editor/win32/RecoveryStore.h"

#include <cwchar>

#include "common/win32/FileReader.h"
#include "common/win32/FileWriter.h"
#include "common/win32/ProgramFolder.h"

namespace editor::win32 {

namespace {

constexpr wchar_t kRecoveryFolder[] = L"\\Recovery";
constexpr wchar_t kSeparator[] = L"\\";
constexpr wchar_t kAllCopies[] = L"*";
constexpr wchar_t kLockExtension[] = L".lock";
// This run's name: the time it first needed a copy and its process, in hex.
constexpr wchar_t kNameFormat[] = L"%016llX-%08lX";
// The name takes 16 + 1 + 8 = 25 characters and a terminating null, so it fits.
constexpr std::size_t kNameRoom = 32;
constexpr wchar_t kDateTimeSeparator[] = L" ";
constexpr int kTimeTextRoom = 128;
// No list the box holds comes near this; a larger file is no copy of ours.
constexpr std::size_t kLargestCopy = std::size_t{1} << 30;
constexpr unsigned kHighBits = 32;

// Nobody else may delete the lock while it is open; it goes when it is closed,
// also when the process is killed.
constexpr DWORD kLockSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;
// The probe shares everything, so a sharing violation comes from what the lock's holder refuses.
constexpr DWORD kProbeSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::uint64_t FromFileTime(const FILETIME& time) {
  // A high part of 1 and a low part of 5 give 4294967296 + 5 = 4294967301.
  return (static_cast<std::uint64_t>(time.dwHighDateTime) << kHighBits) | time.dwLowDateTime;
}

FILETIME ToFileTime(std::uint64_t time) {
  return FILETIME{static_cast<DWORD>(time), static_cast<DWORD>(time >> kHighBits)};
}

bool EndsWith(const std::wstring& name, const wchar_t* ending) {
  const std::wstring_view end(ending);
  // Strictly longer, so a name that is nothing but the ending does not match.
  return name.size() > end.size() &&
         std::wstring_view(name).substr(name.size() - end.size()) == end;
}

}  // namespace

RecoveryStore::RecoveryStore() {
  const auto base = ::win32::ProgramFolder();
  // Without a program folder folder_ stays empty, and Write, LeftBehind and Delete then do
  // nothing.
  if (!base.empty()) folder_ = base + kRecoveryFolder;
  wchar_t name[kNameRoom] = {};
  std::swprintf(name, kNameRoom, kNameFormat, static_cast<unsigned long long>(Now()),
                static_cast<unsigned long>(GetCurrentProcessId()));
  name_ = std::wstring(name) + kRecoveryExtension;
}

void RecoveryStore::Write(const std::string& bytes) {
  if (folder_.empty()) return;
  const auto path = folder_ + kSeparator + name_;
  if (!lock_) {
    // CreateDirectoryW makes one level at a time, so the parent comes first; a folder that already
    // exists only makes the call fail.
    const auto parent = folder_.substr(0, folder_.rfind(kSeparator[0]));
    CreateDirectoryW(parent.c_str(), nullptr);
    CreateDirectoryW(folder_.c_str(), nullptr);
    // The lock first: a copy is never without it while its run lives.
    lock_ = ::win32::OwnFile(
        CreateFileW((path + kLockExtension).c_str(), GENERIC_WRITE | DELETE, kLockSharing, nullptr,
                    CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    // No copy is written without a lock; the next Write tries to take it again.
    if (!lock_) return;
  }
  ::win32::ReplaceFileContents(path, bytes);
}

void RecoveryStore::Remove() {
  if (!lock_) return;
  // The copy goes first: if the lock went first, another run could take the copy for one left
  // behind.
  DeleteFileW((folder_ + kSeparator + name_).c_str());
  lock_.reset();
}

std::vector<StoredCopy> RecoveryStore::LeftBehind() {
  std::vector<StoredCopy> copies;
  if (folder_.empty()) return copies;
  WIN32_FIND_DATAW found{};
  const auto pattern = folder_ + kSeparator + kAllCopies + kRecoveryExtension;
  const HANDLE search =
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return copies;
  do {
    const std::wstring name = found.cFileName;
    // The system's search can also match a file's short name, so the ending is checked again here.
    if (name == name_ || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        !EndsWith(name, kRecoveryExtension)) {
      continue;
    }
    const auto path = folder_ + kSeparator + name;
    // A lock its run still holds cannot be opened for deleting.
    const auto lock =
        ::win32::OwnFile(CreateFileW((path + kLockExtension).c_str(), DELETE, kProbeSharing,
                                     nullptr, OPEN_EXISTING, 0, nullptr));
    // A missing lock counts as left behind too; only a sharing violation means that the run still
    // lives.
    if (!lock && GetLastError() == ERROR_SHARING_VIOLATION) continue;
    auto read = ::win32::ReadFileContents(path, kLargestCopy);
    // A copy that cannot be read is left out but stays on disk.
    if (read.status == ReadStatus::Read) copies.push_back(StoredCopy{name, std::move(read.bytes)});
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return copies;
}

void RecoveryStore::Delete(const std::wstring& name) {
  // This run's own copy is left to Remove, which also lets its lock go.
  if (folder_.empty() || name == name_) return;
  const auto path = folder_ + kSeparator + name;
  DeleteFileW(path.c_str());
  DeleteFileW((path + kLockExtension).c_str());  // a lock its run did not take along
}

std::uint64_t RecoveryStore::Now() {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  return FromFileTime(now);
}

std::wstring RecoveryStore::TimeText(std::uint64_t time) {
  const FILETIME utc = ToFileTime(time);
  FILETIME local{};
  SYSTEMTIME parts{};
  // A time that cannot be converted gives an empty text.
  if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToSystemTime(&local, &parts)) return {};
  wchar_t date[kTimeTextRoom] = {};
  wchar_t clock[kTimeTextRoom] = {};
  GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &parts, nullptr, date, kTimeTextRoom);
  GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &parts, nullptr, clock, kTimeTextRoom);
  return std::wstring(date) + kDateTimeSeparator + clock;
}

}  // namespace editor::win32
