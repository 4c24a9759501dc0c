// The main window's two small "+" buttons and what each one's tooltip and
// name for assistive technology say, written out as literals, so a wrong
// text in the program fails a test.
#pragma once

#include <string>

#include "editor/win32/MainWindowIds.h"

struct PlusButton {
  const char* name;
  int button;
  std::wstring hint;
};

inline const PlusButton kPlusButtons[] = {
    {"Iwad", editor::ids::kCmdDoomIWADneeded, L"Pick the IWAD file from disk"},
    {"Parameters", editor::ids::kCmdCommandLineParameters, L"Add a command-line parameter"},
};
