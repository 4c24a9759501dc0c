#include "filedialogs/modPublicFunctions.h"

#include "common/Text.h"

namespace modPublicFunctions {

namespace {

constexpr wchar_t kSeparator = L'|';
constexpr wchar_t kFolderSeparator = L'\\';
// A path followed by one or two separators splits into at most this many parts.
constexpr std::size_t kSingleFileParts = 3;

}  // namespace

std::wstring ExtractFileNames(const std::wstring& openResult) {
  const auto parts = text::Split(openResult, kSeparator);
  std::wstring names;
  if (parts.size() <= kSingleFileParts) {
    const auto lastFolder = openResult.rfind(kFolderSeparator);
    names = lastFolder == std::wstring::npos ? openResult : openResult.substr(lastFolder + 1);
    std::erase(names, kSeparator);
  } else {
    for (std::size_t i = 1; i < parts.size(); ++i) {
      names += parts[i];
      names += text::kSpace;
    }
  }
  return text::Trim(names);
}

}  // namespace modPublicFunctions
