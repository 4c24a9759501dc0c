// What the check of a list needs of the desktop beyond the main window's
// texts and boxes: the disk for its thread, the wait, the result dialog and
// the way back to a line.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Desktop.h"
#include "zorvane/CheckWait.h"
#include "zorvane/FileLookup.h"
#include "zorvane/LookupThreads.h"
#include "zorvane/ModlistCheck.h"

namespace zorvane {

class CheckDesktop {
 public:
  virtual ~CheckDesktop() = default;

  // The disk, for one check's threads.
  virtual std::shared_ptr<FileLookup> MakeLookup() = 0;
  // The threads the checks look files up on, kept from one check to the next.
  virtual LookupThreads& Threads() = 0;
  virtual CheckWait& Wait() = 0;
  // Shows the "Check Modlist" dialog over the problems found in `folder`, and
  // gives the row the user wants to go to; nothing when closed.
  virtual std::optional<std::size_t> ShowProblems(const std::wstring& folder,
                                                  const std::vector<ProblemRow>& rows) = 0;
  // Selects `line` in the mod list box, scrolled into view, and puts the focus there.
  virtual void GoToLine(TextRange line) = 0;
};

}  // namespace zorvane
