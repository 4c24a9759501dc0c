// Files dropped on the main window from the file manager: which of them is the
// IWAD, the DeHacked patch, a mod list or a file for -file, and what the drop
// then does to the texts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Desktop.h"
#include "editor/EditorState.h"

namespace editor {

inline constexpr std::wstring_view kDropOneIwad = L"Drop one IWAD at a time.";
inline constexpr std::wstring_view kDropOnePatch = L"Drop one DeHacked patch at a time.";
inline constexpr std::wstring_view kDropModlistAlone = L"Drop a modlist on its own.";
inline constexpr std::wstring_view kDropNoFiles = L"There are no files in what was dropped.";

// How many of a file's first bytes the sorting looks at.
inline constexpr std::size_t kFirstBytesLooked = 4;

// One dropped item as the platform hands it over.
struct DroppedItem {
  std::wstring path;  // the full path
  bool isFolder = false;
  // The first kFirstBytesLooked bytes of the file (fewer for a shorter one);
  // none when it could not be opened or read.
  std::optional<std::string> firstBytes;
};

// A drop sorted by what each file is. Names are bare file names, as they come.
struct SortedDrop {
  std::wstring refusal;  // why the drop cannot be taken; empty when it can
  std::optional<std::wstring> iwad;
  std::optional<std::wstring> patch;
  std::optional<std::wstring> modlist;  // the full path of a mod list dropped alone
  std::vector<std::wstring> files;      // everything else, in the order of the drop
};

SortedDrop SortDrop(const std::vector<DroppedItem>& items);

// Takes a drop: sets the IWAD, runs the -deh and -file flows with the dropped
// names (each with its own replace question), or opens a mod list. A drop
// that cannot be taken says why in one error box and changes nothing.
void DropFiles(Desktop& desktop, EditorState& state, const std::vector<DroppedItem>& items);

}  // namespace editor
