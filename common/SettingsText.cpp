/*
 * Parses settings bytes into a list of lines and edits that list, so empty lines, unknown keys and
 * the order of lines survive being read and written back. FromBytes takes the bytes whole or not
 * at all. Lookups and edits then walk the lines through ForEachLine, which classifies each line
 * and tracks the section it lies in. A section may occur in several blocks, and lookups treat them
 * as one.
 */
#include "common/SettingsText.h"

#include <algorithm>
#include <iterator>

#include "common/Text.h"
#include "common/Utf16.h"

namespace settings {

namespace {

constexpr std::string_view kByteOrderMark = "\xFF\xFE";
constexpr wchar_t kSectionOpen = L'[';
constexpr wchar_t kSectionClose = L']';
constexpr wchar_t kEquals = L'=';
constexpr wchar_t kCr = L'\r';
constexpr wchar_t kLf = L'\n';
constexpr wchar_t kNul = L'\0';
// The explicit length keeps the NUL in the set; a view made from the literal alone would end
// before it.
constexpr std::wstring_view kNotInKeys = std::wstring_view(L"=\r\n\0", 4);
constexpr std::wstring_view kNotInValues = std::wstring_view(L"\r\n\0", 3);
// "[" and "]" around a section's name.
constexpr std::size_t kBracketsLength = 2;

enum class Kind { Empty, Section, Key, Other };

Kind KindOf(std::wstring_view line) {
  if (line.empty()) return Kind::Empty;
  // FromBytes has already taken off the CR of a line's break, so one found here is stray, and the
  // text holding it is refused.
  if (line.find(kCr) != std::wstring_view::npos) return Kind::Other;
  // Tested before the equals sign, so "[a=b]" is a section named "a=b" and not a key.
  if (line.size() >= kBracketsLength && line.front() == kSectionOpen &&
      line.back() == kSectionClose) {
    return Kind::Section;
  }
  return line.find(kEquals) != std::wstring_view::npos ? Kind::Key : Kind::Other;
}

std::wstring_view NameOf(std::wstring_view sectionLine) {
  return sectionLine.substr(1, sectionLine.size() - kBracketsLength);
}

std::wstring_view KeyOf(std::wstring_view keyLine) {
  // The first "=" ends the key: "a=b=c" is the key "a" with the value "b=c". That is why a value
  // may hold "=" and a key may not.
  return keyLine.substr(0, keyLine.find(kEquals));
}

std::wstring_view ValueOf(std::wstring_view keyLine) {
  return keyLine.substr(keyLine.find(kEquals) + 1);
}

std::wstring KeyLine(std::wstring_view key, std::wstring_view value) {
  std::wstring line(key);
  line += kEquals;
  line += value;
  return line;
}

std::wstring SectionLine(std::wstring_view section) {
  std::wstring line(1, kSectionOpen);
  line += section;
  line += kSectionClose;
  return line;
}

// Walks the lines and tells, for each, the section it lies in; a line above
// the first section lies in none.
template <typename Visit>
void ForEachLine(const std::vector<std::wstring>& lines, Visit visit) {
  // A view into `lines` itself, so a visitor must not change them during the walk; the edits below
  // note positions or build a new list and change lines_ afterwards.
  std::optional<std::wstring_view> section;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const auto kind = KindOf(lines[at]);
    if (kind == Kind::Section) section = NameOf(lines[at]);
    if (!visit(at, kind, section)) return;
  }
}

bool IsKeyOf(Kind kind, const std::optional<std::wstring_view>& in, std::wstring_view section) {
  return kind == Kind::Key && in && *in == section;
}

}  // namespace

std::optional<SettingsText> SettingsText::FromBytes(std::string_view bytes) {
  if (bytes.size() > kMaxBytes || bytes.size() % sizeof(char16_t) != 0 ||
      !bytes.starts_with(kByteOrderMark)) {
    return std::nullopt;
  }
  const auto text = utf16::FromUnits(utf16::FromLittleEndian(bytes.substr(kByteOrderMark.size())));
  if (text.find(kNul) != std::wstring::npos) return std::nullopt;
  SettingsText read;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto lineFeed = text.find(kLf, start);
    const auto end = lineFeed == std::wstring::npos ? text.size() : lineFeed;
    std::wstring_view line(text.data() + start, end - start);
    // A CR belongs to the break only when an LF follows it. On a last line without an LF it stays,
    // and the check below refuses the text.
    if (lineFeed != std::wstring::npos && line.ends_with(kCr)) line.remove_suffix(1);
    if (KindOf(line) == Kind::Other) return std::nullopt;
    read.lines_.emplace_back(line);
    // Steps over the LF. After a final break `start` equals the size and the loop ends, so "a=1"
    // with its break is one line, not two.
    start = end + 1;
  }
  return read;
}

std::string SettingsText::ToBytes() const {
  std::wstring text;
  for (const auto& line : lines_) {
    text += line;
    // The last line gets a break too, so a text read with lone LFs or no final break is written
    // back in one uniform form.
    text += text::kCrLf;
  }
  return std::string(kByteOrderMark) + utf16::ToLittleEndian(utf16::ToUnits(text));
}

std::optional<std::wstring> SettingsText::Get(std::wstring_view section,
                                              std::wstring_view key) const {
  std::optional<std::wstring> value;
  ForEachLine(lines_, [&](std::size_t at, Kind kind, const auto& in) {
    if (IsKeyOf(kind, in, section) && KeyOf(lines_[at]) == key) value = ValueOf(lines_[at]);
    // Ends the walk at the first match: of a key written twice the earlier line counts, which is
    // also the one Set overwrites.
    return !value;
  });
  return value;
}

std::vector<KeyValue> SettingsText::Section(std::wstring_view section) const {
  std::vector<KeyValue> entries;
  ForEachLine(lines_, [&](std::size_t at, Kind kind, const auto& in) {
    if (IsKeyOf(kind, in, section)) {
      entries.push_back({std::wstring(KeyOf(lines_[at])), std::wstring(ValueOf(lines_[at]))});
    }
    return true;
  });
  return entries;
}

bool SettingsText::Storable(std::wstring_view key, std::wstring_view value) {
  // A key starting with "[" could turn its line into a section: "[a" with the value "b]" would
  // read back as the section "a=b".
  return !key.empty() && key.front() != kSectionOpen &&
         key.find_first_of(kNotInKeys) == std::wstring_view::npos &&
         value.find_first_of(kNotInValues) == std::wstring_view::npos;
}

bool SettingsText::Set(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
  if (!Storable(key, value)) return false;
  std::optional<std::size_t> found;
  std::optional<std::size_t> insertAt;  // after the first block's last key, or its "[name]"
  bool inFirstBlock = false;
  ForEachLine(lines_, [&](std::size_t at, Kind kind, const auto& in) {
    if (kind == Kind::Section) {
      // insertAt is empty until the first block of this name is met, so a later block of the same
      // name cannot move the insertion point. `in` can be read unchecked because ForEachLine sets
      // it before visiting a section line.
      inFirstBlock = !insertAt && *in == section;
      if (inFirstBlock) insertAt = at + 1;
    } else if (IsKeyOf(kind, in, section)) {
      if (KeyOf(lines_[at]) == key) found = at;
      // Follows the block's keys but not its empty lines: with "[a]", "x=1", "" and "[b]",
      // insertAt goes from 1 to 2, and a new key lands above the empty line.
      if (inFirstBlock) insertAt = at + 1;
    }
    return !found;
  });
  const auto line = KeyLine(key, value);
  if (found) {
    lines_[*found] = line;
  } else if (insertAt) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insertAt), line);
  } else {
    // Sets the new section off with an empty line, unless the text is empty or already ends in
    // one.
    if (!lines_.empty() && !lines_.back().empty()) lines_.emplace_back();
    lines_.push_back(SectionLine(section));
    lines_.push_back(line);
  }
  return true;
}

bool SettingsText::ReplaceSection(std::wstring_view section, const std::vector<KeyValue>& entries) {
  return ReplaceKeys(
      section, [](std::wstring_view) { return true; }, entries);
}

bool SettingsText::ReplaceKeys(std::wstring_view section, KeyFilter replaced,
                               const std::vector<KeyValue>& entries) {
  // Every entry is checked before anything changes, so a single one that cannot be stored leaves
  // lines_ as it was.
  if (!std::all_of(entries.begin(), entries.end(),
                   [](const KeyValue& entry) { return Storable(entry.key, entry.value); })) {
    return false;
  }
  std::vector<std::wstring> kept;
  std::optional<std::size_t> header;
  ForEachLine(lines_, [&](std::size_t at, Kind kind, const auto& in) {
    // Picked keys are dropped from every block of this name, while the new entries go only under
    // the first.
    if (IsKeyOf(kind, in, section) && replaced(KeyOf(lines_[at]))) return true;
    if (kind == Kind::Section && !header && *in == section) header = kept.size();
    kept.push_back(lines_[at]);
    return true;
  });
  std::vector<std::wstring> added;
  std::transform(entries.begin(), entries.end(), std::back_inserter(added),
                 [](const KeyValue& entry) { return KeyLine(entry.key, entry.value); });
  if (header) {
    // The entries go directly below the header, ahead of the keys that were kept: with "[a]",
    // "x=1" and "y=2", replacing x by "x=5" gives "[a]", "x=5", "y=2".
    kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(*header + 1), added.begin(),
                added.end());
  } else if (!added.empty()) {
    // Reached only with entries to add, so emptying a section that does not exist creates no bare
    // header.
    if (!kept.empty() && !kept.back().empty()) kept.emplace_back();
    kept.push_back(SectionLine(section));
    kept.insert(kept.end(), added.begin(), added.end());
  }
  lines_ = std::move(kept);
  return true;
}

}  // namespace settings
