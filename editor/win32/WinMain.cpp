// Plenvar starts here: it shows the main window and runs until it is closed.
#include <windows.h>

#include <commctrl.h>

#include "editor/win32/MainWindow.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  const HWND window = editor::win32::CreateMainWindow(instance, showCommand);
  if (!window) return 1;
  return editor::win32::RunMessageLoop(window);
}
