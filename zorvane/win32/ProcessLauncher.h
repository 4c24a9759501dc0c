// Zorvane started as its own process with CreateProcessW.
#pragma once

#include <string>

#include "zorvane/Launcher.h"

namespace zorvane::win32 {

class ProcessLauncher final : public Launcher {
 public:
  bool IsFile(const std::wstring& path) override;

  // The stored path is the application name, so nothing in the command line
  // can change which program runs. No handle of Plenvar's is inherited, and
  // the process's own handles are closed at once: nothing waits for it.
  StartOutcome Start(const ZorvaneRun& run) override;
};

}  // namespace zorvane::win32
