/*
 * Settles the path once, at construction; Load and Store then use the whole-file reader and
 * writer, and give up at once while that path is empty.
 */
#include "common/win32/SettingsFile.h"

#include <windows.h>

#include "common/win32/FileReader.h"
#include "common/win32/FileWriter.h"
#include "common/win32/ProgramFolder.h"

namespace win32 {

namespace {

constexpr wchar_t kSeparator[] = L"\\";

}  // namespace

SettingsFile::SettingsFile() : folder_(ProgramFolder()) {
  if (!folder_.empty()) path_ = folder_ + kSeparator + kSettingsName;
}

std::optional<std::string> SettingsFile::Load() {
  if (path_.empty()) return std::nullopt;
  auto read = ReadFileContents(path_, settings::kMaxBytes);
  if (read.status != ReadStatus::Read) return std::nullopt;
  return std::move(read.bytes);
}

bool SettingsFile::Store(const std::string& bytes) {
  if (path_.empty()) return false;
  // The result is not checked: the call also fails when the folder exists, and a folder still
  // missing makes the write fail.
  CreateDirectoryW(folder_.c_str(), nullptr);
  return ReplaceFileContents(path_, bytes).ok;
}

}  // namespace win32
