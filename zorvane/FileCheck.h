// Looking up the files a check needs, on a second thread, while the main
// window waits and, once that takes long, shows how far it is.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zorvane/CheckWait.h"
#include "zorvane/FileLookup.h"

namespace zorvane {

// The progress window's text: "Checked " K " of " N " files".
inline constexpr std::wstring_view kProgressCheckedPrefix = L"Checked ";
inline constexpr std::wstring_view kProgressOf = L" of ";
inline constexpr std::wstring_view kProgressFilesSuffix = L" files";

std::wstring ProgressText(std::size_t done, std::size_t total);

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

// Looks up every request in order on a thread of its own while `wait` keeps
// the window waiting, and gives a finding for each. Nothing when the user
// cancels: the thread then stops before its next file and ends on its own,
// keeping `disk` alive until then.
std::optional<std::vector<Finding>> LookUpAll(std::vector<LookupRequest> requests,
                                              std::shared_ptr<FileLookup> disk, CheckWait& wait);

}  // namespace zorvane
