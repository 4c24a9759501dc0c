// The text of Plenvar's settings file, read and changed a line at a time.
//
// The file is UTF-16 LE and starts with its byte order mark (FF FE). Every
// line is one of three kinds: empty, "[name]" (a section; the keys below it
// belong to it up to the next one), or "key=value", where the key is
// everything before the first "=", spaces included, and the value all after
// it. Names and keys are compared exactly, as they are written. Every line
// the program writes ends in CR LF; a line read may also end in a lone LF, or
// not at all when it is the last. A key above the first section belongs to
// none and is never asked for.
//
// Lines the program does not know stay as they stand, in their place, so a
// file that another Plenvar or a newer one wrote loses nothing of theirs when
// this one changes its own keys.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

// A larger file is no settings file of ours.
inline constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

struct KeyValue {
  std::wstring key;
  std::wstring value;

  bool operator==(const KeyValue&) const = default;
};

// Which keys of a section a change takes in hand.
using KeyFilter = bool (*)(std::wstring_view key);

class SettingsText {
 public:
  // No lines: the settings of a missing or damaged file.
  SettingsText() = default;

  // The text of a file's bytes; nothing when they are not a settings file:
  // no byte order mark (a UTF-8 or big-endian one counts as none), an odd
  // length, a NUL, more than kMaxBytes, or a line of none of the three kinds
  // (one holding a lone CR among them).
  static std::optional<SettingsText> FromBytes(std::string_view bytes);

  // The file's bytes: the mark, then every line with its CR LF.
  std::string ToBytes() const;

  // The value of the first `key` in `section`; nothing when there is none.
  std::optional<std::wstring> Get(std::wstring_view section, std::wstring_view key) const;

  // Every key of `section` with its value, in the file's order.
  std::vector<KeyValue> Section(std::wstring_view section) const;

  // Whether `key` and `value` can be written as a key line that reads back
  // the same: the key is not empty, does not start with "[" and holds no
  // "="; neither holds a CR, an LF or a NUL.
  static bool Storable(std::wstring_view key, std::wstring_view value);

  // Gives the first `key` of `section` the value `value`, in its place. A
  // key the section lacks is added after its last key; a missing section
  // is added at the end, after an empty line. Nothing changes, and false is
  // returned, when the pair is not Storable.
  bool Set(std::wstring_view section, std::wstring_view key, std::wstring_view value);

  // Puts `entries` in place of every key of `section`, right below its first
  // "[name]" line; the section's other lines (empty ones) stay. A missing
  // section is added as Set adds one, unless there is nothing to put in it.
  // Nothing changes, and false is returned, when a pair is not Storable.
  bool ReplaceSection(std::wstring_view section, const std::vector<KeyValue>& entries);

  // As ReplaceSection, but only the keys of `section` that `replaced` picks
  // go; its other keys stay, below the new ones.
  bool ReplaceKeys(std::wstring_view section, KeyFilter replaced,
                   const std::vector<KeyValue>& entries);

  const std::vector<std::wstring>& Lines() const { return lines_; }

 private:
  std::vector<std::wstring> lines_;
};

}  // namespace settings
