// Plenvar.exe and the plain window, each started as its own process: the
// time from start to the first idle message loop, and the memory each holds
// with a long mod list.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct StartTimes {
  std::vector<double> plenvar;  // milliseconds, one per start
  std::vector<double> plain;
};

// Starts the two programs `pairs` times each, interleaved (the order flips
// every pair), and closes each once it is idle.
StartTimes MeasureStarts(const std::wstring& plenvarExe, const std::wstring& plainExe, int pairs);

struct MemoryUse {
  double idleBytes = 0;      // working set once started
  double withListBytes = 0;  // after the list was filled and one entry added
};

// Starts the program, fills its mod list box with `list`, adds one entry
// (Plenvar through Add to Modlist, the plain window by its box's own append)
// and reads the working set.
MemoryUse MeasureMemory(const std::wstring& exe, const std::wstring& list, bool isPlenvar);

}  // namespace bench
