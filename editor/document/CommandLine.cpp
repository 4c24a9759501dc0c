#include "editor/document/CommandLine.h"

#include "editor/document/OpenModlist.h"

namespace editor {

namespace {

constexpr wchar_t kQuote = L'"';
constexpr wchar_t kBackslash = L'\\';
// Three quotes in a row inside quotes give one quote and stay inside.
constexpr int kQuotesForOne = 3;
constexpr int kQuotesThatClose = 2;

bool IsBlank(wchar_t c) {
  return c == L' ' || c == L'\t';
}

}  // namespace

std::vector<std::wstring> SplitCommandLine(std::wstring_view line) {
  std::vector<std::wstring> parts;
  if (line.empty()) return parts;
  std::size_t at = 0;
  // The program's path: no backslash or doubled quote is special in it.
  std::wstring program;
  if (line[at] == kQuote) {
    ++at;
    while (at < line.size() && line[at] != kQuote) program += line[at++];
    if (at < line.size()) ++at;
  } else {
    while (at < line.size() && !IsBlank(line[at])) program += line[at++];
  }
  parts.push_back(std::move(program));

  while (true) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at >= line.size()) break;
    std::wstring argument;
    int quotes = 0;  // quotes seen in the current quoted run
    std::size_t backslashes = 0;
    while (at < line.size() && (quotes != 0 || !IsBlank(line[at]))) {
      const wchar_t c = line[at];
      if (c == kBackslash) {
        argument += c;
        ++backslashes;
        ++at;
        continue;
      }
      if (c != kQuote) {
        argument += c;
        backslashes = 0;
        ++at;
        continue;
      }
      // A quote: the backslashes before it are halved.
      argument.resize(argument.size() - backslashes / 2);
      if (backslashes % 2 == 1) {
        argument.back() = kQuote;  // the last backslash made it a quote of the text
      } else {
        ++quotes;
      }
      backslashes = 0;
      ++at;
      while (at < line.size() && line[at] == kQuote) {
        if (++quotes == kQuotesForOne) {
          argument += kQuote;
          quotes = 0;
        }
        ++at;
      }
      if (quotes == kQuotesThatClose) quotes = 0;
    }
    parts.push_back(std::move(argument));
  }
  return parts;
}

void OpenFromCommandLine(Desktop& desktop, EditorState& state,
                         const std::vector<std::wstring>& arguments) {
  if (arguments.empty()) return;
  if (arguments.size() > 1) {
    desktop.ShowMessage(ErrorBox(kOneModlistAtATime));
    return;
  }
  OpenModlistFile(desktop, state, desktop.FullPath(arguments.front()));
}

}  // namespace editor
