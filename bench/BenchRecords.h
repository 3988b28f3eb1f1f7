#pragma once
// Test records for the benchmarks and the file generator: the sample tests
// with generated volumes, varied by a seed so that many generated files are
// not all alike. Each record passes the data check without findings.

#include <algorithm>
#include <cstdint>
#include <string>

#include "samples/SampleRecords.h"

namespace kodra::bench {

// A center pivot test of `gauges` gauges 10 ft out, 4 ft apart.
inline CenterPivotRecord BenchCenterPivot(int gauges, std::uint32_t seed) {
  CenterPivotRecord r = samples::SampleCenterPivot(
      samples::GeneratedVolumes(std::min(gauges, MaxEntries), 100, seed), 10, 4);
  WriteField(r.ClientName, "Client " + std::to_string(seed));
  WriteField(r.FarmName, "Generated Farm");
  WriteField(r.FarmNameCopy, "Generated Farm");
  WriteField(r.ClientAddress, "");
  WriteField(r.FieldName, "Field " + std::to_string(seed % 97));
  WriteField(r.OtherComments, "Generated test.");
  return r;
}

// A solid set grid of `nx` x `ny` points (up to 300 measured).
inline SolidSetRecord BenchSolidSet(int nx, int ny, std::uint32_t seed) {
  SolidSetRecord r = samples::SampleSolidSet(
      samples::GeneratedVolumes(std::min(nx * ny, MaxEntries), 50, seed), nx, ny);
  WriteField(r.ClientName, "Client " + std::to_string(seed));
  WriteField(r.FieldName, "Block " + std::to_string(seed % 89));
  r.SpacingPattern = seed % 2 ? 'T' : 'S';
  return r;
}

inline UserRecord BenchUser() {
  return samples::SampleUser();
}

}  // namespace kodra::bench
