// The disk as the check of a list's files sees it. The check asks on a
// thread of its own, so an implementation must not touch any window.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zorvane {

enum class PathKind { Missing, Folder, File };

class FileLookup {
 public:
  virtual ~FileLookup() = default;

  // What is at `path`, its name matched in any case of its letters.
  virtual PathKind Find(const std::wstring& path) = 0;
  // The file's first `count` bytes, fewer when it is shorter; nothing when
  // it cannot be opened or read.
  virtual std::optional<std::string> ReadStart(const std::wstring& path, std::size_t count) = 0;
};

}  // namespace zorvane
