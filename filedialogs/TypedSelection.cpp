#include "filedialogs/TypedSelection.h"

namespace filedialogs {

namespace {

constexpr wchar_t kQuote = L'"';
// Each name in the list ends in a NUL, and the list in one more.
constexpr std::size_t kNameEnd = 1;
constexpr std::size_t kListEnd = 1;
constexpr std::size_t kFolderEnd = 1;

}  // namespace

TypedSelection MeasureTypedSelection(std::wstring_view nameBox) {
  TypedSelection selection;
  std::size_t at = 0;
  while (at < nameBox.size()) {
    if (nameBox[at] != kQuote) {
      ++at;
      continue;
    }
    const auto close = nameBox.find(kQuote, at + 1);
    // An unclosed name takes the rest of the text and the NUL that ends it.
    const auto nameLength = close == std::wstring_view::npos ? nameBox.size() - at : close - at - 1;
    selection.listLength += nameLength + kNameEnd;
    ++selection.names;
    if (close == std::wstring_view::npos) break;
    at = close + 1;
  }
  if (selection.names == 0 && !nameBox.empty()) {
    selection.names = 1;
    selection.listLength = nameBox.size() + kNameEnd;
  }
  selection.listLength += kListEnd;
  return selection;
}

std::size_t SeveralFilesLength(std::size_t folderLength, const TypedSelection& selection) {
  return folderLength + kFolderEnd + selection.listLength;
}

bool FitsInto(const TypedSelection& selection, std::size_t folderLength, std::size_t room) {
  return selection.names <= 1 || SeveralFilesLength(folderLength, selection) <= room;
}

}  // namespace filedialogs
