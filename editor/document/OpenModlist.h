// "Open Modlist...": brings a saved mod list back into the mod list box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Desktop.h"
#include "editor/EditorState.h"

namespace editor {

inline constexpr std::wstring_view kOpenModlistTitle = L"Open Modlist";
// The largest file taken as a mod list: 16 MiB.
inline constexpr std::size_t kMaxModlistBytes = std::size_t{16} * 1024 * 1024;

inline constexpr std::wstring_view kNotReadPrefix = L"The modlist could not be read from ";
inline constexpr std::wstring_view kNotReadSuffix = L".";
inline constexpr std::wstring_view kTooLargeSuffix =
    L" is too large to be a modlist (more than 16 MB).";
inline constexpr std::wstring_view kNotTextSuffix = L" is not a text file.";
inline constexpr std::wstring_view kNotEmptyLine = L"The modlist textbox is not empty.";
inline constexpr std::wstring_view kReplacePrefix = L"Yes: replace its text with the entries of ";
inline constexpr std::wstring_view kReplaceSuffix = L".";
inline constexpr std::wstring_view kAddPrefix = L"No: add the entries of ";
inline constexpr std::wstring_view kAddSuffix = L" after its text.";

// The menu command: asks for the file in the open dialog, then opens it.
void OpenModlist(Desktop& desktop, EditorState& state);

// How an open of a file ended.
enum class OpenOutcome {
  Opened,
  NotRead,  // the file could not be read, or is no mod list: told in its error box
  Kept,     // the user kept the list, or it had no room for the entries: nothing changed
};

// Reads, checks and decodes the file at `path`, puts its list into the mod
// list box (asking first when the box is not empty) and makes it the list's
// file. Bad input, and entries the box has no room for, are reported and
// change nothing.
OpenOutcome OpenModlistFile(Desktop& desktop, EditorState& state, const std::wstring& path);

}  // namespace editor
