// Where Windows finds a name that Zorvane is given, with Zorvane started in
// its own folder.
#pragma once

#include <string>
#include <string_view>

namespace zorvane {

// The path `name` stands for when the current folder is `folder` (a full
// path, "C:\Games\Zorvane" or "\\server\share\Zorvane", with or without a
// closing backslash): a bare or relative name is taken from that folder, a
// name from the root ("\x.wad") from the root of its drive or share, one on
// another drive without its root ("D:x.wad") from that drive's root, and a
// full path ("C:\..." or "\\server\...") is where it says. "/" counts as "\".
std::wstring PathInFolder(std::wstring_view folder, std::wstring_view name);

}  // namespace zorvane
