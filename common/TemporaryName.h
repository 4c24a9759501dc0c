// Where a save writes the new contents before they take the target's place.
#pragma once

#include <string>
#include <string_view>

namespace files {

// The `number`-th candidate name for the temporary file of a save to
// `target`: in the target's own folder ("C:\" for "C:\Modlist.txt", the
// drive's current folder only for a drive-relative "C:Modlist.txt"), so that
// moving it over the target is one step on one volume.
std::wstring TemporaryNameFor(std::wstring_view target, unsigned number);

}  // namespace files
