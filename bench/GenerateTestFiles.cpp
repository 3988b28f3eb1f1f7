// Writes generated test files for the command-line benchmark:
//   kodra-generate-test-files FOLDER COUNT
// Every second file is a center pivot test (120 to 300 gauges), the others
// solid set grids (up to 12 x 25); all pass the data check.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "bench/BenchRecords.h"
#include "records/DataFiles.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kodra-generate-test-files FOLDER COUNT\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const long count = std::strtol(argv[2], nullptr, 10);
  if (count <= 0) {
    std::cerr << "kodra-generate-test-files: COUNT must be a positive number\n";
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::cerr << "kodra-generate-test-files: " << folder.string() << ": " << ec.message() << "\n";
    return 2;
  }
  const int widths[] = {4, 5, 6, 8, 10, 12};
  for (long i = 0; i < count; ++i) {
    const auto seed = static_cast<std::uint32_t>(i);
    char name[32];
    kodra::FileResult written;
    if (i % 2 == 0) {
      std::snprintf(name, sizeof name, "test%05ld.cpd", i);
      const int gauges = 120 + static_cast<int>(i * 37 % 181);
      written = kodra::WriteDataFile((folder / name).string(),
                                     kodra::bench::BenchCenterPivot(gauges, seed));
    } else {
      std::snprintf(name, sizeof name, "test%05ld.ssd", i);
      const int nx = widths[i / 2 % 6];
      const int ny = 300 / nx < 25 ? 300 / nx : 25;
      written =
          kodra::WriteDataFile((folder / name).string(), kodra::bench::BenchSolidSet(nx, ny, seed));
    }
    if (!written.Ok()) {
      std::cerr << "kodra-generate-test-files: " << written.Describe() << "\n";
      return 2;
    }
  }
  return 0;
}
