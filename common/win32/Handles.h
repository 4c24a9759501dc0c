// Owners for the Windows handles the program creates.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace win32 {

// Serves fonts and regions alike, since DeleteObject takes either. A font must be selected out of
// its device contexts before its owner goes.
struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const noexcept {
    if (object) DeleteObject(object);
  }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;
using UniqueRegion = std::unique_ptr<std::remove_pointer_t<HRGN>, GdiObjectDeleter>;

// DestroyMenu takes the submenus along, so a submenu needs no owner of its own. A menu set on a
// window is destroyed with that window and must be released from its owner first.
struct MenuDeleter {
  void operator()(HMENU menu) const noexcept {
    if (menu) DestroyMenu(menu);
  }
};
using UniqueMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

struct AcceleratorsDeleter {
  void operator()(HACCEL accelerators) const noexcept {
    if (accelerators) DestroyAcceleratorTable(accelerators);
  }
};
using UniqueAccelerators = std::unique_ptr<std::remove_pointer_t<HACCEL>, AcceleratorsDeleter>;

// For icons the program created or copied; a shared one, as LoadIcon gives, must not be put here.
struct IconDeleter {
  void operator()(HICON icon) const noexcept {
    if (icon) DestroyIcon(icon);
  }
};
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// Gives back one count of the module. Function pointers taken from it must not outlive the last
// count.
struct LibraryDeleter {
  void operator()(HMODULE library) const noexcept {
    if (library) FreeLibrary(library);
  }
};
using UniqueLibrary = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryDeleter>;

struct HookDeleter {
  void operator()(HHOOK hook) const noexcept {
    if (hook) UnhookWindowsHookEx(hook);
  }
};
using UniqueHook = std::unique_ptr<std::remove_pointer_t<HHOOK>, HookDeleter>;

// Kernel handles; INVALID_HANDLE_VALUE must be turned into nullptr before it
// is given to this owner (see OwnFile).
struct KernelHandleDeleter {
  void operator()(HANDLE handle) const noexcept {
    if (handle) CloseHandle(handle);
  }
};
using UniqueHandle = std::unique_ptr<void, KernelHandleDeleter>;

// CreateFileW reports failure with a value that is not null, so without this step a failed open
// would test as an owned handle.
inline UniqueHandle OwnFile(HANDLE handle) {
  return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

}  // namespace win32
