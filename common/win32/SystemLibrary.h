// Functions of Windows' own DLLs that only some commands need, looked up the
// first time they are called: the program does not import those DLLs, so
// loading them does not slow its start.
#pragma once

#include <windows.h>

namespace win32 {

// The DLL from the system folder, loaded once and kept for the life of the
// process; null if it cannot be loaded.
HMODULE SystemLibrary(const wchar_t* name);

template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name) {
  const HMODULE module = SystemLibrary(library);
  // The detour through a plain function pointer keeps the cast well-defined.
  return module ? reinterpret_cast<Function>(
                      reinterpret_cast<void (*)()>(GetProcAddress(module, name)))
                : nullptr;
}

inline constexpr wchar_t kCommonDialogs[] = L"comdlg32.dll";
inline constexpr wchar_t kShell[] = L"shell32.dll";
inline constexpr wchar_t kShellLightweight[] = L"shlwapi.dll";
// Loaded from the start; its newer functions are looked up the same way.
inline constexpr wchar_t kUser[] = L"user32.dll";

}  // namespace win32
