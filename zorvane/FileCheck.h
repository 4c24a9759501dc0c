// Looking up the files a check needs, on threads of their own, while the
// main window waits and, once that takes long, shows how far it is.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zorvane/CheckWait.h"
#include "zorvane/FileLookup.h"
#include "zorvane/LookupThreads.h"

namespace zorvane {

// The progress window's text: "Checked " K " of " N " files".
inline constexpr std::wstring_view kProgressCheckedPrefix = L"Checked ";
inline constexpr std::wstring_view kProgressOf = L" of ";
inline constexpr std::wstring_view kProgressFilesSuffix = L" files";

std::wstring ProgressText(std::size_t done, std::size_t total);

// How many files are looked up at once: a thread for each kFilesPerThread
// files, kLookupThreads at the most. A slow network folder answers each
// lookup late, and several at a time wait together; the few files of one
// entry need only one.
inline constexpr std::size_t kLookupThreads = 4;
inline constexpr std::size_t kFilesPerThread = 8;

constexpr std::size_t LookupThreadsFor(std::size_t files) {
  const auto threads = (files + kFilesPerThread - 1) / kFilesPerThread;
  return threads < kLookupThreads ? threads : kLookupThreads;
}

struct LookupRequest {
  std::wstring path;
  bool asIwad = false;  // its first four bytes are read too

  bool operator==(const LookupRequest&) const = default;
};

enum class Finding {
  NotFound,    // nothing there, or a folder
  File,        // a file, not read
  Iwad,        // a file that starts with "IWAD"
  NotAnIwad,   // a file that does not, or is shorter
  CannotRead,  // a file that cannot be opened or read
};

// What one request finds.
Finding LookUp(FileLookup& disk, const LookupRequest& request);

struct LookupShared;

// The lookups of one check. They begin with the first request, while the
// rest of the list is still being read: the wait begins then, and tasks on
// `threads` (LookupThreadsFor the requests so far) each take the next
// request not yet taken. A run dropped before Finish is cancelled.
class LookupRun {
 public:
  LookupRun(std::shared_ptr<FileLookup> disk, CheckWait& wait, LookupThreads& threads);
  ~LookupRun();
  LookupRun(const LookupRun&) = delete;
  LookupRun& operator=(const LookupRun&) = delete;

  void Add(LookupRequest request);

  // No more requests: waits for their findings, in the order they were
  // added, while the window waits. Nothing when the user cancels: each
  // thread then stops before its next file and ends on its own, keeping the
  // disk alive until the last one has ended. The wait has ended on return.
  std::optional<std::vector<Finding>> Finish();

 private:
  class Waiting;

  void Cancel();

  std::shared_ptr<LookupShared> shared_;
  CheckWait& wait_;
  LookupThreads& threads_;
  std::unique_ptr<Waiting> waiting_;  // from the first request to the end
  std::size_t requests_ = 0;
  std::size_t tasks_ = 0;
};

}  // namespace zorvane
