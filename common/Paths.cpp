/*
 * Judges a path by its first three characters at most and never asks the file system, so a path to
 * something that does not exist is classified like any other.
 */
#include "common/Paths.h"

namespace paths {

namespace {

constexpr wchar_t kBackslash = L'\\';
constexpr wchar_t kSlash = L'/';
constexpr wchar_t kDriveMark = L':';
constexpr std::size_t kDriveLength = 2;      // "C:"
constexpr std::size_t kShareMarkLength = 2;  // "\\"

bool IsDriveLetter(wchar_t character) {
  return (character >= L'A' && character <= L'Z') || (character >= L'a' && character <= L'z');
}

}  // namespace

bool IsSeparator(wchar_t character) {
  return character == kBackslash || character == kSlash;
}

bool HasDrive(std::wstring_view path) {
  return path.size() >= kDriveLength && path[1] == kDriveMark && IsDriveLetter(path[0]);
}

bool IsShare(std::wstring_view path) {
  return path.size() >= kShareMarkLength && IsSeparator(path[0]) && IsSeparator(path[1]);
}

bool IsFullPath(std::wstring_view path) {
  // Past this line path[2] exists, which both tests below read. "C:" alone stops here; "C:file"
  // fails the next test, since it depends on the drive's current folder.
  if (path.size() <= kDriveLength) return false;
  if (HasDrive(path)) return IsSeparator(path[kDriveLength]);
  // A share needs its server's name after the two separators.
  return IsShare(path) && !IsSeparator(path[kShareMarkLength]);
}

}  // namespace paths
