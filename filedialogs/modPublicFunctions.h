// The open result text and what the mod list needs of it.
//
// ShowOpen gives the dialog's answer as one text of one of two shapes:
// - one file: its full path followed by one or two "|"
//   (C:\GAMES\DOOM2.WAD|);
// - several files: the folder, then each name, all separated by "|", and two
//   "|" at the end (C:\PWADS|a.wad|b.deh||).
// The functions here are the only ones that read those shapes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace modPublicFunctions {

// What stands between the parts of an open result text.
inline constexpr wchar_t kResultSeparator = L'|';

// The file name at the end of a path: everything after its last "\" or "/".
std::wstring BareName(std::wstring_view path);

// The full path of a one-file result; nothing for a several-files result.
std::optional<std::wstring> SingleFilePath(std::wstring_view openResult);

// The bare file names of an open result text: one name for a single file, or
// every chosen name joined by single spaces. Folders are dropped.
std::wstring ExtractFileNames(const std::wstring& openResult);

}  // namespace modPublicFunctions
