#include "zorvane/EntryFiles.h"

#include <algorithm>
#include <string_view>

#include "common/Text.h"

namespace zorvane {

namespace {

constexpr wchar_t kOptionMark = L'-';
constexpr std::wstring_view kFileOption = L"-file";
constexpr std::wstring_view kPatchOption = L"-deh";

std::vector<std::wstring_view> WordsOf(std::wstring_view value) {
  std::vector<std::wstring_view> words;
  std::size_t from = 0;
  while (true) {
    const auto start = value.find_first_not_of(text::kSpace, from);
    if (start == std::wstring_view::npos) return words;
    const auto end = std::min(value.find(text::kSpace, start), value.size());
    words.push_back(value.substr(start, end - start));
    from = end;
  }
}

bool IsOptionWord(std::wstring_view word) {
  return word.starts_with(kOptionMark);
}

}  // namespace

std::vector<NamedFile> FilesOfEntry(const editor::EntryFields& entry) {
  std::vector<NamedFile> files;
  if (!entry.iwad.empty()) files.push_back({entry.iwad, FileRole::Iwad});
  // Which option the words that follow belong to: only -file takes more than one.
  enum class After { Other, File, Patch } after = After::Other;
  for (const auto word : WordsOf(entry.parameters)) {
    if (IsOptionWord(word)) {
      after = text::EqualIgnoringAsciiCase(word, kFileOption)    ? After::File
              : text::EqualIgnoringAsciiCase(word, kPatchOption) ? After::Patch
                                                                 : After::Other;
      continue;
    }
    if (after == After::File) files.push_back({std::wstring(word), FileRole::Wad});
    if (after == After::Patch) {
      files.push_back({std::wstring(word), FileRole::Patch});
      after = After::Other;
    }
  }
  return files;
}

}  // namespace zorvane
