#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/shared/OwnAppData.h"

int main(int argc, char** argv) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  // Each run keeps the program's own files (its recovery copies) in a folder
  // of its own, which the programs it starts share, and which goes at the end.
  const own_app_data::Folder appData(L"plenvar-appdata-");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
