/*
 * Builds what the launcher needs to start the program: its path, one command line and its folder.
 * The IWAD is a single argument and is quoted when it has to be, while the parameters are already
 * a piece of command line and go in as written, only trimmed.
 */
#include "zorvane/ZorvaneRun.h"

#include "common/Text.h"

namespace zorvane {

namespace {

constexpr wchar_t kQuote = L'"';
constexpr wchar_t kBackslash = L'\\';
constexpr std::wstring_view kNeedQuotes = L" \t\"";
constexpr std::wstring_view kFolderSeparators = L"\\/";
constexpr wchar_t kDriveSeparator = L':';
constexpr std::size_t kDriveLength = 2;  // "C:"

}  // namespace

std::wstring QuotedArgument(std::wstring_view argument) {
  // An empty argument needs quotes too, or it would vanish from the command line.
  if (!argument.empty() && argument.find_first_of(kNeedQuotes) == std::wstring_view::npos) {
    return std::wstring(argument);
  }
  std::wstring quoted(1, kQuote);
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == kBackslash) {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled, and one more makes the quote a character.
    const std::size_t written = c == kQuote ? 2 * backslashes + 1 : backslashes;
    quoted.append(written, kBackslash);
    quoted += c;
    backslashes = 0;
  }
  quoted.append(2 * backslashes, kBackslash);
  quoted += kQuote;
  return quoted;
}

std::wstring FolderOf(std::wstring_view program) {
  const auto last = program.find_last_of(kFolderSeparators);
  if (last == std::wstring_view::npos) return {};
  // "C:\z.exe" has its last separator at 2 and keeps it, giving "C:\"; "C:" alone would mean the
  // drive's current folder.
  const bool driveRoot = last == kDriveLength && program[1] == kDriveSeparator;
  return std::wstring(program.substr(0, last == 0 || driveRoot ? last + 1 : last));
}

ZorvaneRun RunFor(std::wstring_view program, std::wstring_view iwad, std::wstring_view parameters) {
  ZorvaneRun run;
  run.program = program;
  run.commandLine = kQuote;
  run.commandLine += program;
  run.commandLine += kQuote;
  run.commandLine += text::kSpace;
  run.commandLine += kIwadOption;
  run.commandLine += text::kSpace;
  run.commandLine += QuotedArgument(iwad);
  const auto words = text::Trim(parameters);
  if (!words.empty()) {
    run.commandLine += text::kSpace;
    run.commandLine += words;
  }
  run.folder = FolderOf(program);
  return run;
}

}  // namespace zorvane
