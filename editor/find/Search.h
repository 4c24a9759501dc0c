// Finding a text in the mod list: forwards and backwards, once around the
// list, ignoring case or not, as a whole word or anywhere; and replacing
// every match at once.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/Desktop.h"
#include "editor/find/CharacterRules.h"

namespace editor::find {

enum class Direction { Down, Up };

struct SearchOptions {
  bool matchCase = false;
  bool wholeWord = false;

  bool operator==(const SearchOptions&) const = default;
};

// The matches of one text in others. A match reads as the text looked for,
// in either case unless the case must match; as a whole word its neighbours
// are no letters, digits or "_" (the start and the end of the text count as
// such a neighbour).
class Search {
 public:
  // `rules` must outlive the search.
  Search(std::wstring_view what, SearchOptions options, const CharacterRules& rules);

  // The first match that starts at `from` or after it.
  std::optional<TextRange> After(std::wstring_view text, std::size_t from) const;
  // The last match that ends at `limit` or before it.
  std::optional<TextRange> Before(std::wstring_view text, std::size_t limit) const;
  // Going down, the first match after the selection, and when there is none
  // the first from the top; going up, the last match before the selection,
  // and when there is none the last from the bottom.
  std::optional<TextRange> From(std::wstring_view text, TextRange selection,
                                Direction direction) const;
  bool IsMatch(std::wstring_view text, TextRange range) const;

  std::size_t Length() const { return key_.size(); }

 private:
  // The skips of the search (Horspool's): how far a window may move when the
  // unit at its far end is not where a match would have it. Kept by the low
  // byte of the unit: units that share it share the shortest skip, which is
  // safe for all of them.
  using Skips = std::array<std::size_t, 256>;
  static std::size_t Slot(wchar_t unit) { return static_cast<std::size_t>(unit) & 0xFF; }

  wchar_t Key(wchar_t unit) const { return options_.matchCase ? unit : rules_.Folded(unit); }
  template <bool kFolded>
  wchar_t KeyOf(wchar_t unit) const {
    if constexpr (kFolded) return rules_.Folded(unit);
    return unit;
  }
  template <bool kFolded>
  bool ReadsAsKey(std::wstring_view text, std::size_t at) const;
  bool HasWordEnds(std::wstring_view text, std::size_t at) const;
  template <bool kFolded>
  std::optional<std::size_t> Forwards(std::wstring_view text, std::size_t from) const;
  template <bool kFolded>
  std::optional<std::size_t> Backwards(std::wstring_view text, std::size_t limit) const;

  std::wstring key_;  // the text looked for, folded unless the case must match
  SearchOptions options_;
  const CharacterRules& rules_;
  Skips forwardSkips_{};
  Skips backwardSkips_{};
};

// What Replace All does to a text.
struct Replaced {
  std::size_t count = 0;
  // From the start of the first match to the end of the last: the one part
  // of the text that changes, and what stands there afterwards.
  TextRange range;
  std::wstring replacement;
};

// Replaces every match from left to right, each one looked for after the one
// before it: of matches that overlap only the first counts, and the
// replacements are never searched again.
Replaced ReplaceAll(std::wstring_view text, const Search& search, std::wstring_view with);

}  // namespace editor::find
