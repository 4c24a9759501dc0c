#include "editor/find/Search.h"

#include <algorithm>

namespace editor::find {

Search::Search(std::wstring_view what, SearchOptions options, const CharacterRules& rules)
    : options_(options), rules_(rules) {
  key_.reserve(what.size());
  for (const wchar_t unit : what) key_ += Key(unit);
  const std::size_t length = key_.size();
  // An empty key finds nothing, and never moves a window.
  forwardSkips_.fill(length);
  backwardSkips_.fill(length);
  // Forwards the window's last unit decides, backwards its first; a unit of
  // the key moves the window until it stands under that unit's nearest place.
  for (std::size_t at = 0; at + 1 < length; ++at) {
    forwardSkips_[Slot(key_[at])] = length - 1 - at;
  }
  for (std::size_t at = length; at-- > 1;) backwardSkips_[Slot(key_[at])] = at;
}

template <bool kFolded>
bool Search::ReadsAsKey(std::wstring_view text, std::size_t at) const {
  for (std::size_t i = 0; i < key_.size(); ++i) {
    if (KeyOf<kFolded>(text[at + i]) != key_[i]) return false;
  }
  return true;
}

bool Search::HasWordEnds(std::wstring_view text, std::size_t at) const {
  const std::size_t end = at + key_.size();
  return (at == 0 || !rules_.IsWordCharacter(text[at - 1])) &&
         (end == text.size() || !rules_.IsWordCharacter(text[end]));
}

template <bool kFolded>
std::optional<std::size_t> Search::Forwards(std::wstring_view text, std::size_t from) const {
  const std::size_t length = key_.size();
  if (length == 0 || length > text.size()) return std::nullopt;
  const wchar_t last = key_.back();
  for (std::size_t at = from; at <= text.size() - length;) {
    const wchar_t unit = KeyOf<kFolded>(text[at + length - 1]);
    if (unit == last && ReadsAsKey<kFolded>(text, at) &&
        (!options_.wholeWord || HasWordEnds(text, at))) {
      return at;
    }
    at += forwardSkips_[Slot(unit)];
  }
  return std::nullopt;
}

template <bool kFolded>
std::optional<std::size_t> Search::Backwards(std::wstring_view text, std::size_t limit) const {
  const std::size_t length = key_.size();
  limit = std::min(limit, text.size());
  if (length == 0 || length > limit) return std::nullopt;
  const wchar_t first = key_.front();
  for (std::size_t at = limit - length;;) {
    const wchar_t unit = KeyOf<kFolded>(text[at]);
    if (unit == first && ReadsAsKey<kFolded>(text, at) &&
        (!options_.wholeWord || HasWordEnds(text, at))) {
      return at;
    }
    const std::size_t skip = backwardSkips_[Slot(unit)];
    if (skip > at) return std::nullopt;
    at -= skip;
  }
}

std::optional<TextRange> Search::After(std::wstring_view text, std::size_t from) const {
  const auto found = options_.matchCase ? Forwards<false>(text, from) : Forwards<true>(text, from);
  if (!found) return std::nullopt;
  return TextRange{*found, *found + key_.size()};
}

std::optional<TextRange> Search::Before(std::wstring_view text, std::size_t limit) const {
  const auto found =
      options_.matchCase ? Backwards<false>(text, limit) : Backwards<true>(text, limit);
  if (!found) return std::nullopt;
  return TextRange{*found, *found + key_.size()};
}

std::optional<TextRange> Search::From(std::wstring_view text, TextRange selection,
                                      Direction direction) const {
  if (direction == Direction::Down) {
    if (auto found = After(text, selection.end)) return found;
    return After(text, 0);
  }
  if (auto found = Before(text, selection.start)) return found;
  return Before(text, text.size());
}

bool Search::IsMatch(std::wstring_view text, TextRange range) const {
  if (key_.empty() || range.start > range.end || range.end > text.size() ||
      range.end - range.start != key_.size()) {
    return false;
  }
  const bool reads = options_.matchCase ? ReadsAsKey<false>(text, range.start)
                                        : ReadsAsKey<true>(text, range.start);
  return reads && (!options_.wholeWord || HasWordEnds(text, range.start));
}

Replaced ReplaceAll(std::wstring_view text, const Search& search, std::wstring_view with) {
  Replaced replaced;
  std::size_t from = 0;  // where the text not yet copied starts
  for (auto match = search.After(text, 0); match; match = search.After(text, from)) {
    if (replaced.count == 0) {
      replaced.range.start = match->start;
    } else {
      replaced.replacement.append(text.substr(from, match->start - from));
    }
    replaced.replacement.append(with);
    from = match->end;
    ++replaced.count;
  }
  replaced.range.end = from;
  return replaced;
}

}  // namespace editor::find
