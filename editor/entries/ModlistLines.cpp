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

std::size_t ModlistLines::RowStart(std::size_t row) {
  if (const auto known = starts_.find(row); known != starts_.end()) return known->second;
  return starts_.emplace(row, desktop_.RowStart(kBox, row)).first->second;
}

std::size_t ModlistLines::RowEnd(std::size_t row) {
  if (const auto known = ends_.find(row); known != ends_.end()) return known->second;
  const auto start = RowStart(row);
  const auto text = texts_.find(row);
  const auto length =
      text != texts_.end() ? text->second.size() : desktop_.RowLengthAt(kBox, start);
  return ends_.emplace(row, start + length).first->second;
}

const std::wstring& ModlistLines::RowText(std::size_t row) {
  if (const auto known = texts_.find(row); known != texts_.end()) return known->second;
  return texts_.emplace(row, desktop_.RowText(kBox, row)).first->second;
}

ModlistLine ModlistLines::LineAt(std::size_t position) {
  const auto row = desktop_.RowOf(kBox, position);
  RowText(row);
  return LineOfRow(row);
}

std::size_t ModlistLines::RowCount() {
  if (!rowCount_) rowCount_ = desktop_.RowCount(kBox);
  return *rowCount_;
}

std::size_t ModlistLines::BreakAfter(std::size_t row) {
  return RowStart(row + 1) - RowEnd(row);
}

ModlistLine ModlistLines::LineOfRow(std::size_t row) {
  ModlistLine line;
  line.firstRow = row;
  while (line.firstRow > 0 && !EndsALine(BreakAfter(line.firstRow - 1))) --line.firstRow;
  line.text.start = RowStart(line.firstRow);
  line.lastRow = row;
  while (line.lastRow + 1 < RowCount() && !EndsALine(BreakAfter(line.lastRow))) ++line.lastRow;
  line.endsInBreak = line.lastRow + 1 < RowCount();
  line.text.end =
      line.endsInBreak ? RowStart(line.lastRow + 1) - kLineBreakLength : RowEnd(line.lastRow);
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
  std::wstring text = RowText(line.firstRow);
  for (auto row = line.firstRow + 1; row <= line.lastRow; ++row) {
    text += kLoneBreak;
    text += RowText(row);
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
  for (auto counted = CrLfsBefore(RowStart(number)); counted < number; ++counted) {
    if (!line.endsInBreak) return std::nullopt;
    line = LineOfRow(line.lastRow + 1);
  }
  if (!line.endsInBreak && line.IsEmpty()) return std::nullopt;  // after the final CR LF
  return line.text.start;
}

bool ModlistLines::EndsInBreak() {
  const auto rows = RowCount();
  if (rows < 2) return false;
  return RowEnd(rows - 1) == RowStart(rows - 1) && EndsALine(BreakAfter(rows - 2));
}

}  // namespace editor
