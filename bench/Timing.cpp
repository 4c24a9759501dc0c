/*
 * Reads the performance counter, reduces repeated timings to a median, and prints the rows as a
 * Markdown table. Figures are turned into text before they enter a Row, so PrintTable deals in
 * strings alone: it measures the columns first and then pads the cells to them.
 */
#include "bench/Timing.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

constexpr double kMsPerSecond = 1000.0;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

std::size_t Width(const std::vector<Row>& rows, std::string Row::*column, const char* title) {
  std::size_t width = std::char_traits<char>::length(title);
  for (const auto& row : rows) width = std::max(width, (row.*column).size());
  return width;
}

}  // namespace

double NowMs() {
  // The frequency is fixed while the system runs, so it is asked for once.
  static const double frequency = [] {
    LARGE_INTEGER value{};
    QueryPerformanceFrequency(&value);
    return static_cast<double>(value.QuadPart);
  }();
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) * kMsPerSecond / frequency;
}

// Takes a copy, as sorting must not disturb the caller's pairing by index. 1, 2, 4 give 2; 1, 2,
// 3, 4 give 2.5; no values give 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Two decimals below 10 ms, one from there on: 9.876 prints as 9.88 ms, 12.34 as 12.3 ms.
std::string Milliseconds(double value) {
  char text[32];
  std::snprintf(text, sizeof(text), value < 10 ? "%.2f ms" : "%.1f ms", value);
  return text;
}

std::string Megabytes(double bytes) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.1f MB", bytes / kBytesPerMegabyte);
  return text;
}

void PrintTable(const std::vector<Row>& rows) {
  const auto measure = Width(rows, &Row::measure, "Measure");
  const auto plenvar = Width(rows, &Row::plenvar, "Plenvar");
  const auto beside = Width(rows, &Row::beside, "Beside it");
  const auto goal = Width(rows, &Row::goal, "Goal");
  const auto line = [&](const std::string& a, const std::string& b, const std::string& c,
                        const std::string& d, const std::string& e) {
    std::printf("| %-*s | %*s | %*s | %-*s | %-4s |\n", static_cast<int>(measure), a.c_str(),
                static_cast<int>(plenvar), b.c_str(), static_cast<int>(beside), c.c_str(),
                static_cast<int>(goal), d.c_str(), e.c_str());
  };
  line("Measure", "Plenvar", "Beside it", "Goal", "Met");
  // The dashes also cover the two spaces around a cell; in the right-aligned columns the colon
  // takes one of them.
  std::printf("|%s|%s:|%s:|%s|------|\n", std::string(measure + 2, '-').c_str(),
              std::string(plenvar + 1, '-').c_str(), std::string(beside + 1, '-').c_str(),
              std::string(goal + 2, '-').c_str());
  for (const auto& row : rows) {
    // A row without a goal shows no verdict, whatever `met` holds.
    line(row.measure, row.plenvar, row.beside, row.goal,
         row.goal.empty() ? ""
         : row.met        ? "yes"
                          : "NO");
  }
  std::fflush(stdout);
}

}  // namespace bench
