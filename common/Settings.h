// Plenvar's settings: read once at start, and written whole each time one
// changes, without ever losing what another Plenvar keeps there.
//
// Use: a command asks Get (or Section, for a list of numbered keys) and,
// when the user changes a setting, calls Set (or ReplaceSection). Each change
// reads the file again first and changes only its own keys in it, so a
// setting another Plenvar wrote meanwhile, or lines a newer Plenvar knows,
// are kept; what this run holds then follows the file as written. A change
// holds for the rest of the run even when the file cannot be written: the
// user is not told while they work, and the old file stays whole.
//
// A file that is missing, cannot be read or is damaged (see SettingsText)
// gives no settings and is left as it is until a setting changes; then it is
// replaced by one that holds only this run's settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/SettingsText.h"

namespace settings {

// Where the file's bytes come from and go to: the real file, or a test's memory.
class SettingsStorage {
 public:
  virtual ~SettingsStorage() = default;

  // The file's bytes; nothing when there is no file, it cannot be read, or it
  // holds more than kMaxBytes.
  virtual std::optional<std::string> Load() = 0;

  // Puts `bytes` in the file's place in one step; false when that failed, and
  // the old file is then as it was.
  virtual bool Store(const std::string& bytes) = 0;
};

class Settings {
 public:
  // Reads the file once; `storage` must outlive the settings.
  explicit Settings(SettingsStorage& storage);

  std::optional<std::wstring> Get(std::wstring_view section, std::wstring_view key) const;
  std::vector<KeyValue> Section(std::wstring_view section) const;

  // Changes one key of the file (SettingsText::Set). False when the pair
  // cannot be stored (nothing changes then) or the file was not written.
  bool Set(std::wstring_view section, std::wstring_view key, std::wstring_view value);

  // Puts `entries` in place of every key of `section`
  // (SettingsText::ReplaceSection). False as Set.
  bool ReplaceSection(std::wstring_view section, const std::vector<KeyValue>& entries);

  // Puts `entries` in place of the keys of `section` that `replaced` picks
  // (SettingsText::ReplaceKeys). False as Set.
  bool ReplaceKeys(std::wstring_view section, KeyFilter replaced,
                   const std::vector<KeyValue>& entries);

 private:
  // The file as it is now (what this run holds when it is missing or
  // damaged) with `change` made to it, written back.
  template <typename Change>
  bool Rewrite(Change change);

  SettingsStorage& storage_;
  SettingsText held_;
};

}  // namespace settings
