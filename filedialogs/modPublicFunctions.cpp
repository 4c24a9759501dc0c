#include "filedialogs/modPublicFunctions.h"

#include <cstddef>

#include "common/Text.h"

namespace modPublicFunctions {

namespace {

// Windows takes a slash for a backslash between folders; no file's name holds either.
constexpr std::wstring_view kFolderSeparators = L"\\/";
// A path followed by one or two separators splits into at most this many parts.
constexpr std::size_t kSingleFileParts = 3;

}  // namespace

std::wstring BareName(std::wstring_view path) {
  const auto lastFolder = path.find_last_of(kFolderSeparators);
  return std::wstring(lastFolder == std::wstring_view::npos ? path : path.substr(lastFolder + 1));
}

std::optional<std::wstring> SingleFilePath(std::wstring_view openResult) {
  if (text::Split(openResult, kResultSeparator).size() > kSingleFileParts) return std::nullopt;
  return std::wstring(openResult.substr(0, openResult.find(kResultSeparator)));
}

std::wstring ExtractFileNames(const std::wstring& openResult) {
  if (const auto path = SingleFilePath(openResult)) return text::Trim(BareName(*path));
  const auto parts = text::Split(openResult, kResultSeparator);
  std::wstring names;
  // Part 0 is the folder. The empty parts behind the closing separators add only spaces, which
  // Trim removes.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    names += parts[i];
    names += text::kSpace;
  }
  return text::Trim(names);
}

}  // namespace modPublicFunctions
