// frmMain: the program's one window.
#pragma once

#include <windows.h>

namespace editor::win32 {

inline constexpr wchar_t kMainWindowClass[] = L"PlenvarMain";

// Creates the window centred on the screen, shows it and puts the focus in
// the mod name box. Null if the window could not be created.
HWND CreateMainWindow(HINSTANCE instance, int showCommand);

// What the program returns when it could not start.
inline constexpr int kStartFailed = 1;

// Creates the main window and runs the event loop until it is closed;
// returns the exit code. A window that cannot be created is told in an error
// box with the system's reason, and the program ends with kStartFailed.
int RunProgram(HINSTANCE instance, int showCommand);

// Test-only: faults a test plants to see that they are told. `onCreate` runs
// while the main window is being created, `onCommand` before every command,
// `onSessionStart` as the start of a run begins; each may throw.
struct PlantedFaults {
  void (*onCreate)() = nullptr;
  void (*onCommand)() = nullptr;
  void (*onSessionStart)() = nullptr;
};
void PlantFaultsForTests(const PlantedFaults& faults);

}  // namespace editor::win32
