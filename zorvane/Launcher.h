// What the Zorvane commands ask of the system beyond the main window's
// desktop: whether Zorvane's program is still there, and starting it.
#pragma once

#include <string>

#include "zorvane/ZorvaneRun.h"

namespace zorvane {

struct StartOutcome {
  bool started = true;
  std::wstring reason;  // the system's own words when not started
};

class Launcher {
 public:
  virtual ~Launcher() = default;

  // True for an existing file; false for a folder or nothing at all.
  virtual bool IsFile(const std::wstring& path) = 0;

  // Starts the program with its command line in its folder and returns at
  // once: Plenvar does not wait for it, and passes it no handles of its own.
  virtual StartOutcome Start(const ZorvaneRun& run) = 0;
};

}  // namespace zorvane
