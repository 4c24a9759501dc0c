#include "editor/find/FindCommands.h"

#include "common/Appending.h"
#include "common/Messages.h"

namespace editor::find {

namespace {

constexpr Field kBox = Field::Modlist;

Message CannotFind(std::wstring_view what) {
  std::wstring text(kCannotFindPrefix);
  text += what;
  text += kCannotFindSuffix;
  return InformationBox(text);
}

Message ReplacedCount(std::size_t count) {
  std::wstring text(kReplacedPrefix);
  text += std::to_wstring(count);
  text += count == 1 ? kReplacedOneSuffix : kReplacedSuffix;
  return InformationBox(text);
}

// Selects the match the search finds from the selection, or says there is none.
void SelectNext(Desktop& desktop, std::wstring_view list, const Search& search,
                std::wstring_view what, TextRange selection, Direction direction) {
  if (const auto match = search.From(list, selection, direction)) {
    desktop.Select(kBox, *match);
    return;
  }
  desktop.ShowMessage(CannotFind(what));
}

void Look(Desktop& desktop, const std::wstring& what, SearchOptions options, Direction direction,
          const CharacterRules& rules) {
  const auto list = desktop.GetText(kBox);
  SelectNext(desktop, list, Search(what, options, rules), what, desktop.GetSelection(kBox),
             direction);
}

Direction Opposite(Direction direction) {
  return direction == Direction::Down ? Direction::Up : Direction::Down;
}

bool HoldsABreak(std::wstring_view text) {
  return text.find_first_of(L"\r\n") != std::wstring_view::npos;
}

}  // namespace

std::wstring TextToFind(Desktop& desktop, const FindState& state, std::size_t longest) {
  const auto selection = desktop.GetSelection(kBox);
  const auto length = selection.end - selection.start;
  if (length == 0 || length > longest) return state.lastSearch;
  // One line lies within the row it starts in; only that row is read.
  const auto row = desktop.RowOf(kBox, selection.start);
  const auto rowStart = desktop.RowStart(kBox, row);
  if (selection.end > rowStart + desktop.RowLengthAt(kBox, selection.start)) {
    return state.lastSearch;  // it takes in the row's break, or more
  }
  auto selected = desktop.RowText(kBox, row).substr(selection.start - rowStart, length);
  return HoldsABreak(selected) ? state.lastSearch : selected;
}

void FindNext(Desktop& desktop, FindState& state, const std::wstring& what, Direction direction,
              const CharacterRules& rules) {
  state.lastSearch = what;
  Look(desktop, what, state.options, direction, rules);
}

bool FindAgain(Desktop& desktop, const FindState& state, Again again, const CharacterRules& rules) {
  if (state.lastSearch.empty()) return false;
  const auto direction = again == Again::Next ? state.direction : Opposite(state.direction);
  Look(desktop, state.lastSearch, state.options, direction, rules);
  return true;
}

void Replace(Desktop& desktop, EditorState& state, const std::wstring& what,
             const std::wstring& with, const CharacterRules& rules) {
  auto& find = state.find;
  find.lastSearch = what;
  find.lastReplacement = with;
  const Search search(what, find.options, rules);
  auto list = desktop.GetText(kBox);
  auto selection = desktop.GetSelection(kBox);
  if (search.IsMatch(list, selection)) {
    if (!desktop.ReplaceRange(kBox, selection, with)) {
      desktop.ShowMessage(NoRoomToAdd(kBox));
      return;
    }
    state.document.MarkChanged();
    // The list as the box now holds it, without reading it again.
    list.replace(selection.start, selection.end - selection.start, with);
    const auto after = selection.start + with.size();
    selection = {after, after};
  }
  SelectNext(desktop, list, search, what, selection, Direction::Down);
}

void ReplaceAll(Desktop& desktop, EditorState& state, const std::wstring& what,
                const std::wstring& with, const CharacterRules& rules) {
  auto& find = state.find;
  find.lastSearch = what;
  find.lastReplacement = with;
  const auto replaced =
      find::ReplaceAll(desktop.GetText(kBox), Search(what, find.options, rules), with);
  if (replaced.count == 0) {
    desktop.ShowMessage(CannotFind(what));
    return;
  }
  if (!desktop.ReplaceRange(kBox, replaced.range, replaced.replacement)) {
    desktop.ShowMessage(NoRoomToAdd(kBox));
    return;
  }
  state.document.MarkChanged();
  desktop.ShowMessage(ReplacedCount(replaced.count));
}

}  // namespace editor::find
