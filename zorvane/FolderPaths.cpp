/*
 * Turns a name into a path by text work alone; the disk is never asked. PathInFolder tests for a
 * share, then a drive, then a leading separator, and takes what is left as relative to the folder.
 * The share test comes first because a share begins with a separator too.
 */
#include "zorvane/FolderPaths.h"

#include "common/Paths.h"
#include "common/Text.h"

namespace zorvane {

namespace {

constexpr wchar_t kBackslash = L'\\';
constexpr std::size_t kDriveLength = 2;  // "C:"
constexpr std::size_t kShareParts = 2;   // "\\server\share"

using paths::HasDrive;
using paths::IsSeparator;
using paths::IsShare;

// "C:" of "C:\Games", "\\server\share" of "\\server\share\Games".
std::wstring_view RootOf(std::wstring_view folder) {
  if (!IsShare(folder)) return folder.substr(0, HasDrive(folder) ? kDriveLength : 0);
  std::size_t at = 2;
  // Each round runs to the end of one part, server then share. Only the separator between them is
  // stepped over, so "\\server\share\Games" gives "\\server\share", without a closing one: the
  // name put after it brings its own.
  for (std::size_t part = 0; part < kShareParts && at < folder.size(); ++part) {
    while (at < folder.size() && !IsSeparator(folder[at])) ++at;
    if (part + 1 < kShareParts && at < folder.size()) ++at;
  }
  return folder.substr(0, at);
}

std::wstring Joined(std::wstring_view folder, std::wstring_view name) {
  std::wstring path(folder);
  // A folder such as "C:\" already ends in a separator and gets no second one.
  if (!path.empty() && !IsSeparator(path.back())) path += kBackslash;
  path += name;
  return path;
}

}  // namespace

std::wstring PathInFolder(std::wstring_view folder, std::wstring_view name) {
  if (IsShare(name)) return std::wstring(name);
  if (HasDrive(name)) {
    const auto rest = name.substr(kDriveLength);
    if (!rest.empty() && IsSeparator(rest.front())) return std::wstring(name);
    // The folder's own drive goes on from the folder, another from its root.
    if (HasDrive(folder) && text::EqualIgnoringAsciiCase(folder.substr(0, kDriveLength),
                                                         name.substr(0, kDriveLength))) {
      return Joined(folder, rest);
    }
    return Joined(std::wstring(name.substr(0, kDriveLength)) + kBackslash, rest);
  }
  if (!name.empty() && IsSeparator(name.front()))
    return std::wstring(RootOf(folder)) + std::wstring(name);
  return Joined(folder, name);
}

}  // namespace zorvane
