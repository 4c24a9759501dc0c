#include "editor/document/win32/RecoveryStore.h"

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
constexpr std::size_t kNameRoom = 32;
constexpr wchar_t kDateTimeSeparator[] = L" ";
constexpr int kTimeTextRoom = 128;
constexpr unsigned kHighBits = 32;

// Nobody else may delete the lock while it is open, nor open it to delete
// it; it goes when it is closed, also when the process is killed.
constexpr DWORD kLockSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;

std::uint64_t FromFileTime(const FILETIME& time) {
  return (static_cast<std::uint64_t>(time.dwHighDateTime) << kHighBits) | time.dwLowDateTime;
}

FILETIME ToFileTime(std::uint64_t time) {
  return FILETIME{static_cast<DWORD>(time), static_cast<DWORD>(time >> kHighBits)};
}

// The lock of the copy at `path`, made or opened, held until it is closed;
// none while another run or start holds it.
::win32::UniqueHandle OpenLock(const std::wstring& path) {
  return ::win32::OwnFile(
      CreateFileW((path + kLockExtension).c_str(), GENERIC_WRITE | DELETE, kLockSharing, nullptr,
                  OPEN_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
}

bool EndsWith(const std::wstring& name, const wchar_t* ending) {
  const std::wstring_view end(ending);
  return name.size() > end.size() &&
         std::wstring_view(name).substr(name.size() - end.size()) == end;
}

}  // namespace

RecoveryStore::RecoveryStore() {
  const auto base = ::win32::ProgramFolder();
  if (!base.empty()) folder_ = base + kRecoveryFolder;
  wchar_t name[kNameRoom] = {};
  std::swprintf(name, kNameRoom, kNameFormat, static_cast<unsigned long long>(Now()),
                static_cast<unsigned long>(GetCurrentProcessId()));
  name_ = std::wstring(name) + kRecoveryExtension;
}

std::wstring RecoveryStore::PathOf(const std::wstring& name) const {
  return folder_ + kSeparator + name;
}

bool RecoveryStore::Write(const std::string& bytes) {
  // A system that names no place for the copies keeps none: there is nothing
  // to try again.
  if (folder_.empty()) return true;
  const auto path = PathOf(name_);
  if (!lock_) {
    const auto parent = folder_.substr(0, folder_.rfind(kSeparator[0]));
    CreateDirectoryW(parent.c_str(), nullptr);
    CreateDirectoryW(folder_.c_str(), nullptr);
    // The lock first: a copy is never without it while its run lives.
    lock_ = OpenLock(path);
    if (!lock_) return false;
  }
  return ::win32::ReplaceFileContents(path, bytes).ok;
}

void RecoveryStore::Remove() {
  if (!lock_) return;
  DeleteFileW(PathOf(name_).c_str());
  lock_.reset();
}

std::vector<std::wstring> RecoveryStore::LeftBehind() {
  std::vector<std::wstring> names;
  if (folder_.empty()) return names;
  WIN32_FIND_DATAW found{};
  const auto pattern = folder_ + kSeparator + kAllCopies + kRecoveryExtension;
  const HANDLE search =
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name == name_ || taken_.contains(name) ||
        (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        !EndsWith(name, kRecoveryExtension)) {
      continue;
    }
    names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

bool RecoveryStore::Take(const std::wstring& name) {
  if (folder_.empty() || name == name_ || taken_.contains(name)) return false;
  auto lock = OpenLock(PathOf(name));
  if (!lock) return false;
  taken_.emplace(name, std::move(lock));
  return true;
}

void RecoveryStore::GiveBack(const std::wstring& name) {
  taken_.erase(name);  // its lock goes as it closes
}

std::optional<std::string> RecoveryStore::Read(const std::wstring& name, std::size_t count) {
  if (!taken_.contains(name)) return std::nullopt;
  return ::win32::ReadFirstBytes(PathOf(name), count);
}

bool RecoveryStore::Delete(const std::wstring& name) {
  const auto lock = taken_.find(name);
  if (lock == taken_.end()) return false;
  if (!DeleteFileW(PathOf(name).c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) return false;
  taken_.erase(lock);
  return true;
}

std::vector<std::wstring> RecoveryStore::Taken() {
  std::vector<std::wstring> names;
  for (const auto& [name, lock] : taken_) names.push_back(name);
  return names;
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
  if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToSystemTime(&local, &parts)) return {};
  wchar_t date[kTimeTextRoom] = {};
  wchar_t clock[kTimeTextRoom] = {};
  GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &parts, nullptr, date, kTimeTextRoom);
  GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &parts, nullptr, clock, kTimeTextRoom);
  return std::wstring(date) + kDateTimeSeparator + clock;
}

}  // namespace editor::win32
