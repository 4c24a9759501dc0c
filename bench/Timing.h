// Clock, medians and the printed table of the benchmark.
#pragma once

#include <string>
#include <vector>

namespace bench {

// Milliseconds on the performance counter.
double NowMs();

double Median(std::vector<double> values);

// One row of the result table: what was measured, Plenvar's figure, the
// yardstick beside it (empty when there is none) and the goal with its verdict.
struct Row {
  std::string measure;
  std::string plenvar;
  std::string beside;
  std::string goal;
  bool met = true;
};

std::string Milliseconds(double value);
std::string Megabytes(double bytes);

void PrintTable(const std::vector<Row>& rows);

}  // namespace bench
