// What Check Modlist costs on the real main window, in this process, beside
// the benchmark's own lookup of the same files.
#pragma once

#include <cstddef>

namespace bench {

struct CheckCost {
  double plenvar = 0;    // median of Check Modlist, from the command to its box
  double plain = 0;      // median of the benchmark's own lookup of the files
  double pairRatio = 0;  // median of the pairs' ratios
  bool right = false;    // every check ended in the box that all files are there
};

// Check Modlist of a list of `entries` entries that name `files` distinct
// files, all in Zorvane's folder, against looking up those files directly
// (GetFileAttributesW, and a read of the first four bytes of the IWADs), in
// interleaved pairs.
CheckCost MeasureCheck(std::size_t entries, std::size_t files, int pairs);

}  // namespace bench
