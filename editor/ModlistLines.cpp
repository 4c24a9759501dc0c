#include "editor/ModlistLines.h"

#include <string_view>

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

std::size_t ModlistLines::BreakAfter(std::size_t row, std::size_t rowStart) {
  return desktop_.RowStart(kBox, row + 1) - rowStart - desktop_.RowLength(kBox, row);
}

ModlistLine ModlistLines::LineOfRow(std::size_t row) {
  ModlistLine line;
  line.firstRow = row;
  line.text.start = desktop_.RowStart(kBox, row);
  while (line.firstRow > 0) {
    const auto before = desktop_.RowStart(kBox, line.firstRow - 1);
    if (EndsALine(BreakAfter(line.firstRow - 1, before))) break;
    --line.firstRow;
    line.text.start = before;
  }
  const auto rows = desktop_.RowCount(kBox);
  line.lastRow = row;
  auto rowStart = line.firstRow == row ? line.text.start : desktop_.RowStart(kBox, row);
  for (;;) {
    const auto rowEnd = rowStart + desktop_.RowLength(kBox, line.lastRow);
    if (line.lastRow + 1 >= rows) {
      line.text.end = rowEnd;
      return line;
    }
    const auto next = desktop_.RowStart(kBox, line.lastRow + 1);
    if (EndsALine(next - rowEnd)) {
      line.text.end = next - kLineBreakLength;
      line.endsInBreak = true;
      return line;
    }
    ++line.lastRow;
    rowStart = next;
  }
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

std::wstring ModlistLines::TextOf(const ModlistLine& line) {
  std::wstring text = desktop_.RowText(kBox, line.firstRow);
  for (auto row = line.firstRow + 1; row <= line.lastRow; ++row) {
    text += kLoneBreak;
    text += desktop_.RowText(kBox, row);
  }
  // The first CR of a CR CR LF, which the box leaves out of the row.
  text.resize(line.text.end - line.text.start, kCr);
  return text;
}

std::optional<std::size_t> ModlistLines::StartOfLine(std::size_t number) {
  if (number >= desktop_.RowCount(kBox)) return std::nullopt;
  const auto line = LineOfRow(number);
  if (!line.endsInBreak && line.IsEmpty()) return std::nullopt;
  return line.text.start;
}

bool ModlistLines::EndsInBreak() {
  const auto rows = desktop_.RowCount(kBox);
  if (rows < 2) return false;
  const auto last = rows - 1;
  if (desktop_.RowLength(kBox, last) != 0) return false;
  return EndsALine(BreakAfter(last - 1, desktop_.RowStart(kBox, last - 1)));
}

}  // namespace editor
