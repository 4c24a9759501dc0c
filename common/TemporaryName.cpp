#include "common/TemporaryName.h"

#include <cwchar>

namespace files {

namespace {

constexpr std::wstring_view kPathSeparators = L"\\/";
constexpr wchar_t kDriveSeparator = L':';
constexpr std::size_t kDrivePrefixLength = 2;  // "C:"
constexpr std::wstring_view kPrefix = L"plv";
constexpr std::wstring_view kExtension = L".tmp";
constexpr wchar_t kNumberFormat[] = L"%04X";
constexpr std::size_t kNumberRoom = 16;

// The target's folder as a prefix a file name can follow directly.
std::wstring_view FolderPrefix(std::wstring_view target) {
  const auto separator = target.find_last_of(kPathSeparators);
  if (separator != std::wstring_view::npos) return target.substr(0, separator + 1);
  if (target.size() >= kDrivePrefixLength && target[1] == kDriveSeparator) {
    return target.substr(0, kDrivePrefixLength);
  }
  return {};
}

}  // namespace

std::wstring TemporaryNameFor(std::wstring_view target, unsigned number) {
  wchar_t digits[kNumberRoom] = {};
  std::swprintf(digits, kNumberRoom, kNumberFormat, number);
  std::wstring name(FolderPrefix(target));
  name += kPrefix;
  name += digits;
  name += kExtension;
  return name;
}

}  // namespace files
