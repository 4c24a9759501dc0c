// The real disk for the check of a list's files. Safe on any thread: it
// touches no window.
#pragma once

#include "zorvane/FileLookup.h"

namespace zorvane::win32 {

class DiskLookup final : public FileLookup {
 public:
  PathKind Find(const std::wstring& path) override;
  std::optional<std::string> ReadStart(const std::wstring& path, std::size_t count) override;
};

}  // namespace zorvane::win32
