#include "editor/entries/ModlistLines.h"

#include <string_view>

#include "common/Text.h"

namespace editor {

namespace {

// The box's breaks by their length: CR LF, and CR CR LF, whose first CR
// belongs to the line before it, end a line; a lone LF (one character) does not.
constexpr std::size_t kLineBreakLength = 2;
constexpr std::wstring_view kLoneBreak = L"\n";
constexpr wchar_t kCr = L'\r';

bool EndsALine(std::size_t breakLength) {
  return breakLength >= kLineBreakLength;
}

}  // namespace

ModlistLines::Row ModlistLines::RowAt(std::size_t row) {
  if (const auto known = rows_.find(row); known != rows_.end()) return known->second;
  const auto start = desktop_.RowStart(kBox, row);
  const Row found{start, start + desktop_.RowLengthAt(kBox, start)};
  rows_.emplace(row, found);
  return found;
}

std::size_t ModlistLines::RowCount() {
  if (!rowCount_) rowCount_ = desktop_.RowCount(kBox);
  return *rowCount_;
}

std::size_t ModlistLines::BreakAfter(std::size_t row) {
  return RowAt(row + 1).start - RowAt(row).end;
}

ModlistLine ModlistLines::LineOfRow(std::size_t row) {
  ModlistLine line;
  line.firstRow = row;
  while (line.firstRow > 0 && !EndsALine(BreakAfter(line.firstRow - 1))) --line.firstRow;
  line.text.start = RowAt(line.firstRow).start;
  line.lastRow = row;
  while (line.lastRow + 1 < RowCount() && !EndsALine(BreakAfter(line.lastRow))) ++line.lastRow;
  line.endsInBreak = line.lastRow + 1 < RowCount();
  line.text.end =
      line.endsInBreak ? RowAt(line.lastRow + 1).start - kLineBreakLength : RowAt(line.lastRow).end;
  return line;
}

std::optional<ModlistLine> ModlistLines::LineBefore(const ModlistLine& line) {
  if (line.firstRow == 0) return std::nullopt;
  return LineOfRow(line.firstRow - 1);
}

std::optional<ModlistLine> ModlistLines::LineAfter(const ModlistLine& line) {
  if (!line.endsInBreak) return std::nullopt;
  auto next = LineOfRow(line.lastRow + 1);
  if (!next.endsInBreak && next.IsEmpty()) return std::nullopt;  // after the final CR LF
  return next;
}

std::wstring ModlistLines::LineText(const ModlistLine& line) {
  std::wstring text = desktop_.RowText(kBox, line.firstRow);
  for (auto row = line.firstRow + 1; row <= line.lastRow; ++row) {
    text += kLoneBreak;
    text += desktop_.RowText(kBox, row);
  }
  // The first CR of a CR CR LF, which the box leaves out of the row.
  text.resize(line.text.end - line.text.start, kCr);
  return text;
}

std::size_t ModlistLines::CrLfsBefore(std::size_t position) {
  const auto text = desktop_.TextStart(kBox, position);
  std::size_t count = 0;
  for (auto at = text.find(text::kCrLf); at != std::wstring::npos;
       at = text.find(text::kCrLf, at + text::kCrLf.size())) {
    ++count;
  }
  return count;
}

std::size_t ModlistLines::NumberOf(const ModlistLine& line) {
  return CrLfsBefore(line.text.start);
}

std::optional<std::size_t> ModlistLines::StartOfLine(std::size_t number) {
  // A line takes one row or more, so line `number` starts at row `number` or
  // after it; the line that takes that row is the one after the CR LFs above it.
  if (number >= RowCount()) return std::nullopt;
  auto line = LineOfRow(number);
  for (auto counted = CrLfsBefore(RowAt(number).start); counted < number; ++counted) {
    if (!line.endsInBreak) return std::nullopt;
    line = LineOfRow(line.lastRow + 1);
  }
  if (!line.endsInBreak && line.IsEmpty()) return std::nullopt;  // after the final CR LF
  return line.text.start;
}

bool ModlistLines::EndsInBreak() {
  const auto rows = RowCount();
  if (rows < 2) return false;
  const auto last = RowAt(rows - 1);
  return last.start == last.end && EndsALine(BreakAfter(rows - 2));
}

}  // namespace editor
