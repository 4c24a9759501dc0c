#include "editor/entries/EntryCommands.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "common/Appending.h"
#include "common/Text.h"
#include "editor/entries/EntryLineReading.h"
#include "editor/entries/ModlistLines.h"

namespace editor {

namespace {

constexpr Field kBox = Field::Modlist;
constexpr std::array kEntryFields{Field::ModName, Field::Iwad, Field::Parameters,
                                  Field::Description};

// The line that holds the caret, and how far into it the caret is; nothing,
// after the error box, when the line is empty.
struct CaretEntry {
  ModlistLine line;
  std::size_t column = 0;
};

std::optional<CaretEntry> EntryAtCaret(Desktop& desktop, ModlistLines& lines) {
  const auto caret = desktop.GetSelection(kBox).start;
  const auto line = lines.LineAt(caret);
  if (line.IsEmpty()) {
    desktop.ShowMessage(ErrorBox(kCaretOnEntryFirst));
    return std::nullopt;
  }
  return CaretEntry{line, std::min(caret, line.text.end) - line.text.start};
}

std::size_t LengthOf(const ModlistLine& line) {
  return line.text.end - line.text.start;
}

struct Replacement {
  TextRange range;
  std::wstring text;
};

// False, after its error box, when the list has no room for the change; the
// list is then as it was.
bool Change(Desktop& desktop, EditorState& state, const Replacement& replacement,
            std::size_t caret) {
  if (!desktop.ReplaceRange(kBox, replacement.range, replacement.text)) {
    desktop.ShowMessage(NoRoomToAdd(kBox));
    return false;
  }
  // Where the box left its caret it has scrolled it into view already.
  if (caret != replacement.range.start + replacement.text.size()) desktop.PlaceCaret(kBox, caret);
  state.document.MarkChanged();
  return true;
}

// Two neighbouring lines, `first` above `second`, the other way round. The
// box leaves its caret at the end of what it put in and scrolls to it; taking
// the CR LF after the pair in too (where there is one) leaves it at the start
// of a row, so the view does not move sideways to the end of a long line.
Replacement Swapped(ModlistLines& lines, const ModlistLine& first, const ModlistLine& second) {
  Replacement swapped{{first.text.start, second.text.end},
                      lines.LineText(second) + std::wstring(text::kCrLf) + lines.LineText(first)};
  if (second.endsInBreak) {
    swapped.range.end += text::kCrLf.size();
    swapped.text += text::kCrLf;
  }
  return swapped;
}

// Takes the line out with its CR LF, or a last line without one with the CR
// LF before it.
bool RemoveLine(Desktop& desktop, EditorState& state, ModlistLines& lines,
                const ModlistLine& line) {
  const auto before = lines.LineBefore(line);
  const auto newLastStart = before ? before->text.start : 0;
  if (line.endsInBreak) {
    const bool wasLast = !lines.LineAfter(line);
    return Change(desktop, state, {{line.text.start, line.text.end + text::kCrLf.size()}, {}},
                  wasLast ? newLastStart : line.text.start);
  }
  const auto start = before ? line.text.start - text::kCrLf.size() : line.text.start;
  return Change(desktop, state, {{start, line.text.end}, {}}, newLastStart);
}

// The entry on the caret's line and that line; nothing after the error box
// when it cannot be taken.
struct TakenEntry {
  ModlistLine line;
  EntryFields fields;
};

std::optional<TakenEntry> TakeEntryAtCaret(Desktop& desktop, ModlistLines& lines) {
  const auto caret = EntryAtCaret(desktop, lines);
  if (!caret) return std::nullopt;
  auto entry = ReadEditableEntry(lines.LineText(caret->line));
  if (entry.reading == LineReading::NotAnEntry) {
    desktop.ShowMessage(ErrorBox(kCaretOnEntryFirst));
    return std::nullopt;
  }
  if (entry.reading == LineReading::WouldChange) {
    desktop.ShowMessage(ErrorBox(kCannotEditLine));
    return std::nullopt;
  }
  return TakenEntry{caret->line, std::move(entry.fields)};
}

// Takes the line out for Edit Entry as Delete Entry does, except that a last
// line without a CR LF leaves the CR LF before it: the line it came from is
// then still there for the entry to go back on.
bool TakeOutLine(Desktop& desktop, EditorState& state, ModlistLines& lines,
                 const ModlistLine& line) {
  if (line.endsInBreak) return RemoveLine(desktop, state, lines, line);
  return Change(desktop, state, {{line.text.start, line.text.end}, {}}, line.text.start);
}

bool AllEmpty(Desktop& desktop) {
  return std::all_of(kEntryFields.begin(), kEntryFields.end(),
                     [&desktop](Field field) { return desktop.GetText(field).empty(); });
}

}  // namespace

std::optional<EntryFields> ReadEntryAtCaret(Desktop& desktop) {
  ModlistLines lines(desktop);
  auto taken = TakeEntryAtCaret(desktop, lines);
  if (!taken) return std::nullopt;
  return std::move(taken->fields);
}

void EditEntry(Desktop& desktop, EditorState& state) {
  ModlistLines lines(desktop);
  const auto entry = TakeEntryAtCaret(desktop, lines);
  if (!entry) return;
  const auto& line = entry->line;
  if (!AllEmpty(desktop) &&
      desktop.ShowMessage(WarningQuestion(kReplaceFieldsQuestion)) != Answer::Yes) {
    return;
  }
  const auto number = lines.NumberOf(line);  // read before the list changes
  if (!TakeOutLine(desktop, state, lines, line)) return;
  desktop.SetText(Field::ModName, entry->fields.modName);
  desktop.SetText(Field::Iwad, entry->fields.iwad);
  desktop.SetText(Field::Parameters, entry->fields.parameters);
  desktop.SetText(Field::Description, entry->fields.description);
  state.document.TakeOutEntry(number);
}

void DuplicateEntry(Desktop& desktop, EditorState& state) {
  ModlistLines lines(desktop);
  const auto caret = EntryAtCaret(desktop, lines);
  if (!caret) return;
  const auto& line = caret->line;
  // The copy goes in before the line, which gives the same text and leaves
  // the box's caret at the start of the second of the two.
  const auto copy = lines.LineText(line) + std::wstring(text::kCrLf);
  Change(desktop, state, {{line.text.start, line.text.start}, copy}, line.text.start + copy.size());
}

void MoveEntryUp(Desktop& desktop, EditorState& state) {
  ModlistLines lines(desktop);
  const auto caret = EntryAtCaret(desktop, lines);
  if (!caret) return;
  const auto& line = caret->line;
  const auto before = lines.LineBefore(line);
  if (!before) return;
  Change(desktop, state, Swapped(lines, *before, line), before->text.start + caret->column);
}

void MoveEntryDown(Desktop& desktop, EditorState& state) {
  ModlistLines lines(desktop);
  const auto caret = EntryAtCaret(desktop, lines);
  if (!caret) return;
  const auto& line = caret->line;
  const auto after = lines.LineAfter(line);
  if (!after) return;
  Change(desktop, state, Swapped(lines, line, *after),
         line.text.start + LengthOf(*after) + text::kCrLf.size() + caret->column);
}

void DeleteEntry(Desktop& desktop, EditorState& state) {
  ModlistLines lines(desktop);
  const auto caret = EntryAtCaret(desktop, lines);
  if (!caret) return;
  RemoveLine(desktop, state, lines, caret->line);
}

}  // namespace editor
