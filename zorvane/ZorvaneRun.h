// How Zorvane is started: its program, the command line it gets and the
// folder it runs in. Zorvane splits its command line by Windows' own rules,
// so every argument is written to come back exactly as it was.
#pragma once

#include <string>
#include <string_view>

namespace zorvane {

inline constexpr std::wstring_view kIwadOption = L"-iwad";

struct ZorvaneRun {
  std::wstring program;  // the full path of Zorvane's program
  std::wstring commandLine;
  std::wstring folder;  // the program's own folder; empty for a bare name
};

// `argument` as Windows' splitting (CommandLineToArgvW, the C runtime) gives
// it back: as it stands when it holds no space, tab or quote and is not
// empty; otherwise in quotes, each quote inside it after a backslash, and
// the backslashes right before a quote or the closing quote doubled.
std::wstring QuotedArgument(std::wstring_view argument);

// The folder a program lies in: its path up to the last "\" (or "/"), which a
// drive's root keeps ("C:\" for "C:\Zorvane.exe"); empty for a bare name.
std::wstring FolderOf(std::wstring_view program);

// `program` started with one entry: the program's path in quotes, " -iwad ",
// the IWAD as an argument of its own, and, when the parameters trimmed of
// spaces are not empty, a space and those parameters exactly as they stand
// (their words are Zorvane's arguments). Zorvane runs in its own folder,
// where it looks for the bare names the list holds.
ZorvaneRun RunFor(std::wstring_view program, std::wstring_view iwad, std::wstring_view parameters);

}  // namespace zorvane
