// The benchmark: start to idle against the plain same window, Add to
// Modlist and the option commands on long texts, Add to Modlist and Open
// Modlist against a plain window with the same boxes, Create Modlist, Move
// Entry Down and Delete Entry, Find Next and Replace All on a long list, the
// memory a long list costs, Play Entry against the benchmark's own start of
// the same process, and Check Modlist against the benchmark's own lookup of
// the list's files. Prints one table. Started with "-iwad" first, it
// stands in for Zorvane. Arguments: Plenvar.exe, the plain window's exe, and
// optionally the number of start pairs and the parts.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <iterator>
#include <string>
#include <utility>

#include "bench/CheckCosts.h"
#include "bench/Processes.h"
#include "bench/Timing.h"
#include "bench/WindowCosts.h"
#include "tests/shared/OwnAppData.h"

namespace {

using bench::Megabytes;
using bench::Milliseconds;
using bench::Row;

constexpr int kDefaultPairs = 40;
constexpr int kAddRepeats = 7;
constexpr int kOptionRepeats = 5;
constexpr int kCreateRepeats = 3;
constexpr int kEntryCommandRepeats = 15;
constexpr int kAddPairs = 15;
constexpr int kOpenPairs = 5;
constexpr std::size_t kMegabyte = 1024 * 1024;
constexpr std::size_t kSmallList = 1 * kMegabyte;
constexpr std::size_t kLargeList = 8 * kMegabyte;
constexpr std::size_t kParametersLength = 100000;
constexpr double kStartRatioGoal = 1.05;
constexpr double kAddGoalMs = 50;
constexpr double kAddGrowthFactor = 2;
constexpr double kOptionGoalMs = 20;
constexpr double kMemoryAllowance = 10.0 * kMegabyte;
constexpr double kEntryCommandRatioGoal = 1.25;
constexpr double kAddRatioGoal = 1.25;
constexpr double kOpenRatioGoal = 1.1;
constexpr double kFindRatioGoal = 1.25;
constexpr int kFindPairs = 9;
constexpr int kReplaceAllPairs = 6;
constexpr std::size_t kReplaceAllMatches = 10000;
constexpr std::size_t kCheckEntries = 10000;
constexpr std::size_t kCheckFiles = 2000;
constexpr int kCheckPairs = 7;
constexpr double kCheckRatioGoal = 1.25;
constexpr int kPlayPairs = 25;
constexpr double kPlayRatioGoal = 1.25;
// The first argument of a Zorvane that Play Entry started.
constexpr wchar_t kIwadOption[] = L"-iwad";

std::string Ratio(double value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.3fx", value);
  return text;
}

// Whole megabytes by integer division; anything below kMegabyte would print as 0 MB.
std::string Size(std::size_t characters) {
  return std::to_string(characters / kMegabyte) + " MB";
}

void StartRows(std::vector<Row>& rows, const std::wstring& plenvarExe, const std::wstring& plainExe,
               int pairs) {
  // One start of each first, not counted: it brings both files into the cache.
  bench::MeasureStarts(plenvarExe, plainExe, 1);
  const auto starts = bench::MeasureStarts(plenvarExe, plainExe, pairs);
  const double plenvarStart = bench::Median(starts.plenvar);
  const double plainStart = bench::Median(starts.plain);
  // The ratio of the medians and the median of the ratios can differ. For Plenvar 100, 300, 120
  // and plain 100, 200, 150 the medians give 120 / 150 = 0.8, while the pair ratios 1, 1.5 and 0.8
  // have the median 1. A slow spell of the machine that hits both starts of a pair largely cancels
  // out in the second figure.
  std::vector<double> pairRatios;
  for (std::size_t i = 0; i < starts.plenvar.size(); ++i) {
    pairRatios.push_back(starts.plenvar[i] / starts.plain[i]);
  }
  const double startRatio = plenvarStart / plainStart;
  rows.push_back({"Start to idle, median of " + std::to_string(pairs) + " interleaved pairs",
                  Milliseconds(plenvarStart), Milliseconds(plainStart) + " plain", "", true});
  rows.push_back({"Start to idle, ratio of the medians", Ratio(startRatio), "",
                  "<= " + Ratio(kStartRatioGoal), startRatio <= kStartRatioGoal});
  rows.push_back(
      {"Start to idle, median of the pair ratios", Ratio(bench::Median(pairRatios)), "", "", true});
}

// A figure counts only when the command did its work: the list must read
// exactly the old text and the added lines.
void CheckList(std::vector<Row>& rows, const bench::AddCosts& costs, const std::string& size) {
  // A row appears only on failure, and its false verdict prints as NO beside the timing it spoils.
  if (!costs.listRight)
    rows.push_back({"  the list after the adds, " + size, "wrong", "", "right", false});
}

// Judges the longest list twice: against a fixed time, and against how far the cost may grow from
// the empty list.
void AddRows(std::vector<Row>& rows) {
  const auto empty = bench::MeasureAdd(L"", kAddRepeats);
  rows.push_back({"Add to Modlist, empty list", Milliseconds(empty.add),
                  Milliseconds(empty.plainAppend) + " box's own append", "", true});
  CheckList(rows, empty, "empty list");
  const auto small = bench::MeasureAdd(bench::ModlistOf(kSmallList), kAddRepeats);
  rows.push_back({"Add to Modlist, " + Size(kSmallList) + " in the list", Milliseconds(small.add),
                  Milliseconds(small.plainSetText) + " box's WM_SETTEXT", "", true});
  CheckList(rows, small, Size(kSmallList));
  const auto large = bench::MeasureAdd(bench::ModlistOf(kLargeList), kAddRepeats);
  rows.push_back({"Add to Modlist, " + Size(kLargeList) + " in the list", Milliseconds(large.add),
                  Milliseconds(large.plainSetText) + " box's WM_SETTEXT",
                  "<= " + Milliseconds(kAddGoalMs), large.add <= kAddGoalMs});
  CheckList(rows, large, Size(kLargeList));
  // Twice the empty-list cost allows for work that does not depend on the list, and the box's
  // append for what the edit control itself needs at this length. With 2 ms and 30 ms the bound is
  // 2 * 2 + 30 = 34 ms.
  const double bound = kAddGrowthFactor * empty.add + large.plainAppend;
  rows.push_back({"  against 2 x empty list + the box's own append at " + Size(kLargeList),
                  Milliseconds(large.add), Milliseconds(large.plainAppend) + " box's own append",
                  "<= " + Milliseconds(bound), large.add <= bound});
}

// A command against the plain box's own doing of the same: the median of the
// pair ratios against its goal, the two medians beside it.
Row PairedRow(const std::string& measure, const bench::PairedCost& cost, const char* yardstick,
              double goal) {
  // A wrong text voids the timing: no ratio is shown and the row fails whatever the speed was.
  if (!cost.right) return Row{measure, "wrong text", "", "right text", false};
  return Row{measure, Ratio(cost.pairRatio),
             Milliseconds(cost.plenvar) + " against " + Milliseconds(cost.plain) + " " + yardstick,
             "<= " + Ratio(goal), cost.pairRatio <= goal};
}

void AddPlaceRows(std::vector<Row>& rows) {
  for (const auto& [size, name] :
       {std::pair{std::size_t{0}, std::string("empty list")},
        std::pair{kSmallList, Size(kSmallList)}, std::pair{kLargeList, Size(kLargeList)}}) {
    const auto costs = bench::MeasureAddPlaces(bench::ModlistOf(size), kAddPairs);
    for (std::size_t at = 0; at < costs.size(); ++at) {
      rows.push_back(PairedRow("Add to Modlist, " + name + ", " +
                                   std::string(bench::NameOf(bench::kListPlaces[at])) +
                                   ", pair ratio of " + std::to_string(kAddPairs),
                               costs[at], "box's append and emptying", kAddRatioGoal));
    }
  }
}

void OpenRows(std::vector<Row>& rows) {
  const auto list = bench::ModlistOf(kSmallList);
  for (const auto& [way, name] :
       {std::pair{bench::OpenWay::Dropped, "dropped on the window"},
        std::pair{bench::OpenWay::FromTheMenu, "File > Open Modlist from the dialog's OK"}}) {
    rows.push_back(PairedRow("Open Modlist of " + Size(kSmallList) + " into the empty box, " +
                                 name + ", pair ratio of " + std::to_string(kOpenPairs),
                             bench::MeasureOpen(list, way, kOpenPairs), "box's WM_SETTEXT",
                             kOpenRatioGoal));
  }
}

// The plain box's append is timed first because its one figure stands beside all the option rows;
// the verdict rests on the fixed kOptionGoalMs.
void OptionRows(std::vector<Row>& rows) {
  const double boxAppend = bench::MeasureLineBoxAppend(kParametersLength, L"-avg ", kOptionRepeats);
  rows.push_back(
      {"Parameters box's own append on " + std::to_string(kParametersLength) + " characters",
       Milliseconds(boxAppend), "", "", true});
  const auto costs = bench::MeasureOptions(kParametersLength, kOptionRepeats);
  std::transform(
      costs.begin(), costs.end(), std::back_inserter(rows), [boxAppend](const auto& cost) {
        // Judged on the time outside the dialog. A command of 180 ms whose dialog was open for 172
        // ms counts as 8 ms and meets the goal of 20 ms.
        return Row{cost.option + " on " + std::to_string(kParametersLength) +
                       " characters, dialog time left out",
                   Milliseconds(cost.outsideDialog),
                   Milliseconds(boxAppend) + " box's own append, " + Milliseconds(cost.command) +
                       " with the dialog",
                   "<= " + Milliseconds(kOptionGoalMs), cost.outsideDialog <= kOptionGoalMs};
      });
}

// Has no goal: the rows report the time from the file dialog's OK to the message box after it. If
// no round caught both, MeasureCreate returns -1 and the row reads -1.00 ms.
void CreateRows(std::vector<Row>& rows) {
  const auto row = [](std::size_t size) {
    return Row{"Create Modlist, " + Size(size) + ": OK to the question",
               Milliseconds(bench::MeasureCreate(bench::ModlistOf(size), kCreateRepeats)), "", "",
               true};
  };
  rows.push_back(row(kSmallList));
  rows.push_back(row(kLargeList));
}

void EntryCommandRows(std::vector<Row>& rows) {
  const struct {
    bench::EntryCommand command;
    const char* name;
  } commands[] = {{bench::EntryCommand::MoveDown, "Move Entry Down"},
                  {bench::EntryCommand::Delete, "Delete Entry"}};
  for (const auto& item : commands) {
    const auto costs = bench::MeasureEntryCommand(item.command, kLargeList, kEntryCommandRepeats);
    const std::string what =
        std::string(item.name) + ", middle line of " + Size(kLargeList) + " in the list";
    rows.push_back({what, Milliseconds(costs.command),
                    Milliseconds(costs.plainReplace) + " box's own replacement", "", true});
    // The ratio of the two medians, unlike PairedRow, which judges the median of the pair ratios.
    const double ratio = costs.command / costs.plainReplace;
    rows.push_back({"  against the box's own replacement of the same range", Ratio(ratio), "",
                    "<= " + Ratio(kEntryCommandRatioGoal), ratio <= kEntryCommandRatioGoal});
    if (!costs.listRight)
      rows.push_back({"  the list after " + std::string(item.name), "wrong", "", "right", false});
  }
}

void FindRows(std::vector<Row>& rows) {
  rows.push_back(PairedRow("Find Next (F3) to the last line of " + Size(kLargeList) +
                               ", pair ratio of " + std::to_string(kFindPairs),
                           bench::MeasureFindNext(kLargeList, kFindPairs),
                           "box's text read and selection set", kFindRatioGoal));
  rows.push_back(PairedRow(
      "Replace All of " + std::to_string(kReplaceAllMatches) + " matches in " + Size(kLargeList) +
          ", to its count box, pair ratio of " + std::to_string(kReplaceAllPairs),
      bench::MeasureReplaceAll(kLargeList, kReplaceAllMatches, kReplaceAllPairs),
      "box's own replacement of its whole text", kFindRatioGoal));
}

void PlayRows(std::vector<Row>& rows, const std::wstring& benchExe) {
  rows.push_back(PairedRow(
      "Play Entry, last entry of " + Size(kLargeList) +
          " in the list, to the process created, pair ratio of " + std::to_string(kPlayPairs),
      bench::MeasurePlay(benchExe, kLargeList, kPlayPairs), "own CreateProcessW", kPlayRatioGoal));
}

// Started as Zorvane by Play Entry: writes down its command line and ends.
int ActAsZorvane() {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableW(bench::kPlayedVariable, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return 1;
  const std::wstring commandLine = GetCommandLineW();
  const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(file, commandLine.data(), static_cast<DWORD>(commandLine.size() * sizeof(wchar_t)),
            &written, nullptr);
  CloseHandle(file);
  return 0;
}

std::wstring OwnPath() {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::wstring(path, length < MAX_PATH ? length : 0);
}

void CheckRows(std::vector<Row>& rows) {
  const auto cost = bench::MeasureCheck(kCheckEntries, kCheckFiles, kCheckPairs);
  const std::string what = "Check Modlist, " + std::to_string(kCheckEntries) + " entries naming " +
                           std::to_string(kCheckFiles) + " files, pair ratio of " +
                           std::to_string(kCheckPairs);
  if (!cost.right) {
    rows.push_back({what, "not all found", "", "all found", false});
    return;
  }
  rows.push_back(
      {what, Ratio(cost.pairRatio),
       Milliseconds(cost.plenvar) + " against " + Milliseconds(cost.plain) + " lookup of the files",
       "<= " + Ratio(kCheckRatioGoal), cost.pairRatio <= kCheckRatioGoal});
}

// Judges the growth of the working set, so that what each program holds when idle drops out: first
// against the text's own size plus the allowance, then against the plain program's growth plus the
// same allowance.
void MemoryRows(std::vector<Row>& rows, const std::wstring& plenvarExe,
                const std::wstring& plainExe) {
  const auto list = bench::ModlistOf(kLargeList);
  // ModlistOf fills up to whole 50-character lines, giving 8,388,650 characters and 16,777,300
  // bytes, or 16.0 MB; the first goal therefore prints as 26.0 MB.
  const double boxText = static_cast<double>(list.size() * sizeof(wchar_t));
  const auto plenvarMemory = bench::MeasureMemory(plenvarExe, list, true);
  const auto plainMemory = bench::MeasureMemory(plainExe, list, false);
  const double plenvarGrowth = plenvarMemory.withListBytes - plenvarMemory.idleBytes;
  const double plainGrowth = plainMemory.withListBytes - plainMemory.idleBytes;
  rows.push_back({"Working set, idle at start", Megabytes(plenvarMemory.idleBytes),
                  Megabytes(plainMemory.idleBytes) + " plain", "", true});
  rows.push_back({"Working set growth, " + Size(kLargeList) + " list and one add",
                  Megabytes(plenvarGrowth), Megabytes(plainGrowth) + " plain box",
                  "<= " + Megabytes(boxText + kMemoryAllowance) + " (text + 10 MB)",
                  plenvarGrowth <= boxText + kMemoryAllowance});
  rows.push_back({"  beyond the plain box's own growth", Megabytes(plenvarGrowth - plainGrowth), "",
                  "<= " + Megabytes(kMemoryAllowance),
                  plenvarGrowth - plainGrowth <= kMemoryAllowance});
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc > 1 && std::wcscmp(argv[1], kIwadOption) == 0) return ActAsZorvane();
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench Plenvar.exe PlainWindow.exe [pairs [parts]]\n");
    return 2;
  }
  const std::wstring plenvarExe = argv[1];
  const std::wstring plainExe = argv[2];
  const int pairs = argc > 3 ? std::max(1, _wtoi(argv[3])) : kDefaultPairs;
  // Which parts run: s(tart), a(dd), l (open a list), o(ptions), c(reate),
  // e(ntry commands), f(ind and replace), m(emory), p(lay), k (Check Modlist);
  // all by default.
  const std::wstring parts = argc > 4 ? argv[4] : L"salocefmpk";
  const auto runs = [&parts](wchar_t part, const char* what) {
    const bool run = parts.find(part) != std::wstring::npos;
    if (run) std::fprintf(stderr, "bench: %s\n", what);
    return run;
  };
  // The recovery copies of the Plenvars the benchmark ends stay out of the
  // user's folder, and no start is measured with a restore question showing.
  const own_app_data::Folder appData(L"plenvar-bench-appdata-");
  std::vector<Row> rows;
  if (runs(L's', "start to idle")) StartRows(rows, plenvarExe, plainExe, pairs);
  if (runs(L'a', "Add to Modlist")) {
    AddRows(rows);
    AddPlaceRows(rows);
  }
  if (runs(L'l', "Open Modlist")) OpenRows(rows);
  if (runs(L'o', "option commands")) OptionRows(rows);
  if (runs(L'c', "Create Modlist")) CreateRows(rows);
  if (runs(L'e', "entry commands")) EntryCommandRows(rows);
  if (runs(L'f', "Find and Replace")) FindRows(rows);
  if (runs(L'm', "memory")) MemoryRows(rows, plenvarExe, plainExe);
  if (runs(L'p', "Play Entry")) PlayRows(rows, OwnPath());
  if (runs(L'k', "Check Modlist")) CheckRows(rows);
  bench::PrintTable(rows);
  return 0;
}
