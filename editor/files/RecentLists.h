// The mod lists most recently opened or saved, as the File menu offers them:
// newest first, each file once, eight at most.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/Settings.h"

namespace editor {

inline constexpr std::size_t kRecentListsKept = 8;
// The settings keep the lists in this section, newest first, under the keys
// "1" to "8"; its other keys are not the program's.
inline constexpr std::wstring_view kRecentSection = L"Recent";

// Whether two full paths name the same file, as the platform compares paths.
using SamePath = bool (*)(std::wstring_view, std::wstring_view);

class RecentLists {
 public:
  // The paths as they were kept, newest first. A damaged one (empty, or not
  // a full path) is passed over, so is a file named a second time, and all
  // past the eighth.
  RecentLists(SamePath samePath, const std::vector<std::wstring>& kept);

  const std::vector<std::wstring>& Paths() const { return paths_; }

  // A list opened or saved: it goes to the front, as its path reads now, in
  // place of an entry that names the same file; the ninth goes. A path that
  // is not full is not taken.
  void Add(const std::wstring& path);
  // Takes out the entry that names the file `path` names.
  void Remove(std::wstring_view path);

 private:
  SamePath samePath_;
  std::vector<std::wstring> paths_;
};

// "1", "2", ...: digits, the first of them not 0.
bool IsNumberedKey(std::wstring_view key);

// The lists the settings keep: the values of the numbered keys of their
// section, by their numbers.
RecentLists ReadRecentLists(const settings::Settings& settings, SamePath samePath);

// Keeps `lists` as the keys "1" to "n" in place of the section's numbered
// keys; its other keys and the file's other lines stay. False when the file
// was not written (the lists hold for this run all the same).
bool KeepRecentLists(settings::Settings& settings, const RecentLists& lists);

// The File menu's item for the list at `index` (from 0), its path as the
// menu shows it: "&1 " to "&8 " and the path, each "&" in it doubled so that
// it shows as itself.
std::wstring RecentItemCaption(std::size_t index, std::wstring_view shownPath);

}  // namespace editor
