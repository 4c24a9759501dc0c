// The files Zorvane opens for an entry of the mod list.
#pragma once

#include <string_view>
#include <vector>

namespace zorvane {

// What Zorvane does with a file, which decides what is asked of it: an IWAD
// must be one, a WAD or a patch need only be a file.
enum class FileRole { Iwad, Wad, Patch };

struct NamedFile {
  std::wstring_view name;  // as the entry holds it, where it holds it
  FileRole role = FileRole::Iwad;

  bool operator==(const NamedFile&) const = default;
};

// The entry's IWAD, then in the order of the parameters every word after
// "-file" up to the next word that starts with "-", and the word after
// "-deh" unless that word starts with "-". A word is a run of characters
// other than spaces, as Zorvane splits its command line; the options are
// told in any case of their letters, as Zorvane tells them. An empty IWAD
// names no file.
std::vector<NamedFile> FilesOfEntry(std::wstring_view iwad, std::wstring_view parameters);

}  // namespace zorvane
