#include "zorvane/win32/DiskLookup.h"

#include <windows.h>

#include "common/win32/Handles.h"

namespace zorvane::win32 {

PathKind DiskLookup::Find(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Missing;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::Folder : PathKind::File;
}

// Opened as Zorvane opens it, for reading, while others may go on reading,
// writing or renaming it.
std::optional<std::string> DiskLookup::ReadStart(const std::wstring& path, std::size_t count) {
  const auto file = ::win32::OwnFile(CreateFileW(
      path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  std::string bytes(count, '\0');
  std::size_t got = 0;
  while (got < count) {
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data() + got, static_cast<DWORD>(count - got), &read,
                  nullptr)) {
      return std::nullopt;
    }
    if (read == 0) break;  // the end of the file
    got += read;
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace zorvane::win32
