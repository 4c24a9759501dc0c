#include "zorvane/EntryFiles.h"

#include <algorithm>
#include <string_view>

#include "common/Text.h"

namespace zorvane {

namespace {

constexpr wchar_t kOptionMark = L'-';
constexpr std::wstring_view kFileOption = L"-file";
constexpr std::wstring_view kPatchOption = L"-deh";
// Room made at once for the files of an entry: its IWAD and a few more.
constexpr std::size_t kUsualFiles = 4;

// The next word of `rest`, which moves past it; empty when none is left.
std::wstring_view NextWord(std::wstring_view& rest) {
  const auto start = rest.find_first_not_of(text::kSpace);
  if (start == std::wstring_view::npos) {
    rest = {};
    return {};
  }
  const auto end = std::min(rest.find(text::kSpace, start), rest.size());
  const auto word = rest.substr(start, end - start);
  rest.remove_prefix(end);
  return word;
}

bool IsOptionWord(std::wstring_view word) {
  return word.starts_with(kOptionMark);
}

}  // namespace

std::vector<NamedFile> FilesOfEntry(std::wstring_view iwad, std::wstring_view parameters) {
  std::vector<NamedFile> files;
  files.reserve(kUsualFiles);
  if (!iwad.empty()) files.push_back({iwad, FileRole::Iwad});
  // Which option the words that follow belong to: only -file takes more than one.
  enum class After { Other, File, Patch } after = After::Other;
  std::wstring_view rest = parameters;
  for (auto word = NextWord(rest); !word.empty(); word = NextWord(rest)) {
    if (IsOptionWord(word)) {
      after = text::EqualIgnoringAsciiCase(word, kFileOption)    ? After::File
              : text::EqualIgnoringAsciiCase(word, kPatchOption) ? After::Patch
                                                                 : After::Other;
      continue;
    }
    if (after == After::File) files.push_back({word, FileRole::Wad});
    if (after == After::Patch) {
      files.push_back({word, FileRole::Patch});
      after = After::Other;
    }
  }
  return files;
}

}  // namespace zorvane
