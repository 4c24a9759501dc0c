/*
 * Builds the folder's path from an environment variable, read in two calls.
 */
#include "common/win32/ProgramFolder.h"

#include <windows.h>

namespace win32 {

namespace {

constexpr wchar_t kLocalAppData[] = L"LOCALAPPDATA";
constexpr wchar_t kProgramFolder[] = L"\\Plenvar";

}  // namespace

std::wstring ProgramFolder() {
  const DWORD length = GetEnvironmentVariableW(kLocalAppData, nullptr, 0);
  if (length == 0) return {};
  std::wstring value(length, L'\0');
  // The first length counts the terminating null, this one does not: 10 characters give 11, then
  // 10. A value that grew in between yields copied >= length.
  const DWORD copied = GetEnvironmentVariableW(kLocalAppData, value.data(), length);
  if (copied == 0 || copied >= length) return {};
  value.resize(copied);
  return value + kProgramFolder;
}

}  // namespace win32
