// Plenvar starts here: it shows the main window and runs until it is closed.
#include <windows.h>

#include <commctrl.h>

#include "editor/win32/MainWindow.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  return editor::win32::RunProgram(instance, showCommand);
}
