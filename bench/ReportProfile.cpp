// What one report costs, for scripts/bench-report.sh:
//   kodra-report-profile centerPivot|solidSet [COUNT]
// builds the benchmark's report (300 gauges, or a 12 x 25 grid) once to
// warm up, then COUNT times (default 10) inside MeasuredReports, the one
// function callgrind is told to count (--toggle-collect), and prints the
// heap allocations of one report.

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "analysis/centerpivot/CenterPivotReport.h"
#include "analysis/solidset/SolidSetReport.h"
#include "bench/AllocationCounter.h"
#include "bench/BenchRecords.h"

namespace kodra::bench {

const MessageFn NoBoxes = [](const std::string&, const std::string&, MsgIcon, MsgButtons) {
  return MsgAnswer::Ok;
};

struct Inputs {
  CenterPivotRecord Pivot = BenchCenterPivot(300, 1);
  SolidSetRecord Grid = BenchSolidSet(12, 25, 1);
  UserRecord User = BenchUser();
  ReportContext PivotContext{"/data/tests/field.cpd", {}};
  ReportContext GridContext{"/data/tests/block.ssd", {"7/4/2024", "3:05:09 PM"}};
};

// The length of the last report, so that no build can be left out.
std::size_t BuildOne(Inputs& in, bool pivot) {
  if (pivot)
    return BuildCenterPivotReport(in.Pivot, in.User, in.PivotContext, NoBoxes).Report.Text.size();
  return BuildSolidSetReport(in.Grid, in.User, in.GridContext, NoBoxes).Report.Text.size();
}

[[gnu::noinline]] std::size_t MeasuredReports(Inputs& in, bool pivot, int count) {
  std::size_t length = 0;
  for (int i = 0; i < count; ++i) length += BuildOne(in, pivot);
  return length;
}

}  // namespace kodra::bench

int main(int argc, char** argv) {
  using namespace kodra::bench;
  const bool pivot = argc > 1 && std::strcmp(argv[1], "centerPivot") == 0;
  if (argc < 2 || (!pivot && std::strcmp(argv[1], "solidSet") != 0)) {
    std::cerr << "usage: kodra-report-profile centerPivot|solidSet [COUNT]\n";
    return 2;
  }
  const int count = argc > 2 ? std::atoi(argv[2]) : 10;
  if (count <= 0) {
    std::cerr << "kodra-report-profile: COUNT must be a positive number\n";
    return 2;
  }
  static Inputs in;
  BuildOne(in, pivot);
  const std::size_t before = AllocationCount();
  const std::size_t length = MeasuredReports(in, pivot, count);
  const std::size_t allocations = AllocationCount() - before;
  std::cout << "reports " << count << "\n"
            << "characters " << length / static_cast<std::size_t>(count) << "\n"
            << "allocations " << static_cast<double>(allocations) / count << "\n";
  return 0;
}
