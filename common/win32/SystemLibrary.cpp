#include "common/win32/SystemLibrary.h"

#include <string>

namespace win32 {

HMODULE SystemLibrary(const wchar_t* name) {
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::wstring path = std::wstring(folder, length) + L"\\" + name;
  // A module already loaded is found by this; the count it adds is never
  // given back, as the module stays until the process ends.
  return LoadLibraryW(path.c_str());
}

}  // namespace win32
