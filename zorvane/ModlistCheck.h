// The check of a mod list against Zorvane's folder: which files each entry
// names, which of them Zorvane will not find, and the rows that say so.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Desktop.h"
#include "editor/entries/ModlistEntry.h"
#include "zorvane/EntryFiles.h"
#include "zorvane/FileCheck.h"

namespace zorvane {

inline constexpr std::wstring_view kNotFound = L"not found";
inline constexpr std::wstring_view kNotAnIwad = L"not an IWAD";
inline constexpr std::wstring_view kCannotBeRead = L"cannot be read";
inline constexpr std::wstring_view kNotAnEntry = L"not an entry";

enum class Problem { NotFound, NotAnIwad, CannotBeRead, NotAnEntry };

std::wstring_view ProblemText(Problem problem);

// One thing wrong with one line of the list.
struct ProblemRow {
  std::size_t line = 0;  // counted from 1
  TextRange where;       // the line in the list, without its CR LF
  std::wstring mod;      // the entry's mod name; empty for a line that is none
  std::wstring file;     // as the entry holds it; empty for a line that is no entry
  Problem problem = Problem::NotFound;

  bool operator==(const ProblemRow&) const = default;
};

// A name of an entry, and which lookup answers for it.
struct CheckedFile {
  NamedFile named;
  std::size_t lookup = 0;
};

// The names are where the list or the entry holds them, which outlives the plan.
struct CheckedLine {
  std::size_t line = 0;
  TextRange where;
  bool entry = true;  // false: a line Edit Entry would not take
  std::wstring_view mod;
  std::vector<CheckedFile> files;
};

// What a check looks at: every line that is not empty, and each distinct
// file once, however many entries name it.
struct CheckPlan {
  std::vector<CheckedLine> lines;
};

// Given each distinct file to look up as soon as the plan knows it, the
// first with lookup 0. A file some line has as its IWAD gets the IWAD's
// closer look wherever it is named.
using LookupSink = std::function<void(LookupRequest)>;

// Plans the check of `list` (the mod list box's text, lines ended by CR LF,
// the last one maybe not) against `folder`, Zorvane's folder. A line is an
// entry when Edit Entry would take it.
CheckPlan PlanCheck(std::wstring_view list, std::wstring_view folder, const LookupSink& lookUp);
// Plans the check of the files one entry names.
CheckPlan PlanEntryCheck(const editor::EntryFields& entry, std::wstring_view folder,
                         const LookupSink& lookUp);

// The problems the findings show, in the order of the lines and, within a
// line, of its files; a file named twice in one line is told once.
std::vector<ProblemRow> ProblemsOf(const CheckPlan& plan, const std::vector<Finding>& findings);

}  // namespace zorvane
