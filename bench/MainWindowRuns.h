// What the benchmark's measures of the real main window share: the window
// made and ended, and its messages handled as the program's loop does.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

#include "editor/win32/MainWindow.h"
#include "editor/win32/MessageLoop.h"

namespace bench {

struct WindowDeleter {
  void operator()(HWND window) const noexcept {
    if (IsWindow(window)) DestroyWindow(window);
  }
};
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter>;

// Handles what is waiting, as the program's loop would, until the queue is empty.
inline void Settle(HWND window) {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) return;
    editor::win32::DispatchProgramMessage(window, message);
  }
}

// The real main window, made as the program makes it and settled.
inline UniqueWindow MainWindow() {
  UniqueWindow window(editor::win32::CreateMainWindow(GetModuleHandleW(nullptr), SW_SHOWNORMAL));
  Settle(window.get());
  return window;
}

}  // namespace bench
