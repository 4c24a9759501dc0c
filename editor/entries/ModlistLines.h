// The lines of the mod list box, found from the box's own rows so that a
// command reads only the rows it works on, never the whole list.
//
// A line is the text between two CR LFs; the last line may have none, and
// the empty text after a final CR LF is no line. Wherever the list breaks at
// CR LF alone, each row of the box is one line and the row's number is the
// line's; a lone LF, which the box may also end a row at, stays inside its line.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "common/Desktop.h"

namespace editor {

struct ModlistLine {
  TextRange text;            // the line without its CR LF
  std::size_t firstRow = 0;  // the box rows it takes
  std::size_t lastRow = 0;
  bool endsInBreak = false;  // a CR LF follows it

  bool IsEmpty() const { return text.start == text.end; }
};

// Made for one command: it keeps what it has read of the rows, so it is used
// only before the command changes the list.
class ModlistLines {
 public:
  explicit ModlistLines(Desktop& desktop) : desktop_(desktop) {}

  std::size_t Length() { return desktop_.TextLength(Field::Modlist); }

  // The line that holds the character at `position`. At the end of a list
  // that ends in CR LF this is the empty text after it, which is no line.
  // Its row's text is read along: the commands that start there read it,
  // and where the row ends comes with it, one question fewer to the box.
  ModlistLine LineAt(std::size_t position);
  // The line that starts on `row`, or takes it.
  ModlistLine LineOfRow(std::size_t row);

  // The neighbours of a line; none at the top or the bottom.
  std::optional<ModlistLine> LineBefore(const ModlistLine& line);
  std::optional<ModlistLine> LineAfter(const ModlistLine& line);

  std::wstring LineText(const ModlistLine& line);

  // A line's number, counted in CR LF lines (a lone LF, where the box ends a
  // row too, stays inside its line), and where the line of a number starts;
  // nothing when the list has no such line. Both read the text above the
  // line, which tells its CR LFs apart from the box's other row breaks.
  std::size_t NumberOf(const ModlistLine& line);
  std::optional<std::size_t> StartOfLine(std::size_t number);

  // The list's last character ends a CR LF.
  bool EndsInBreak();

 private:
  static constexpr Field kBox = Field::Modlist;

  // Each asked of the box once, and only when needed: a row's end, before
  // its break, comes from its text where that has been read.
  std::size_t RowStart(std::size_t row);
  std::size_t RowEnd(std::size_t row);
  const std::wstring& RowText(std::size_t row);
  std::size_t RowCount();

  // The characters between the end of row `row` and the start of the next.
  std::size_t BreakAfter(std::size_t row);
  // The CR LFs in the text before `position`.
  std::size_t CrLfsBefore(std::size_t position);

  Desktop& desktop_;
  std::map<std::size_t, std::size_t> starts_;
  std::map<std::size_t, std::size_t> ends_;
  std::map<std::size_t, std::wstring> texts_;
  std::optional<std::size_t> rowCount_;
};

}  // namespace editor
