#pragma once
// Test records for the benchmarks and the file generator: a full-length
// center pivot test and a solid set grid, varied by a seed so that many
// generated files are not all alike. Each record passes the data check
// without findings.

#include <cstdint>
#include <string>

#include "records/CenterPivotRecord.h"
#include "records/FieldText.h"
#include "records/SolidSetRecord.h"
#include "records/UserRecord.h"

namespace kodra::bench {

// A small generator of catch-can volumes around `mean`, within +/- 25 %.
class Volumes {
 public:
  explicit Volumes(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float Next(float mean) {
    state_ = state_ * 1664525u + 1013904223u;
    const float unit = static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    return mean * (0.75f + 0.5f * unit);
  }

 private:
  std::uint32_t state_;
};

inline CenterPivotRecord BenchCenterPivot(int gauges, std::uint32_t seed) {
  CenterPivotRecord r;
  SetNewRecordDefaults(r);
  WriteField(r.ClientName, "Client " + std::to_string(seed));
  WriteField(r.DateOfTest, "6/12/2024");
  WriteField(r.FarmName, "Generated Farm");
  WriteField(r.FarmNameCopy, "Generated Farm");
  WriteField(r.ClientCity, "Plainview");
  WriteField(r.ClientState, "NE");
  WriteField(r.ClientZip, "68769");
  WriteField(r.ClientCounty, "Pierce");
  WriteField(r.FieldName, "Field " + std::to_string(seed % 97));
  WriteField(r.TotalAcres, "125");
  WriteField(r.GaugeDiameter, "10.16");
  WriteField(r.DistanceToFirstGauge, "10");
  WriteField(r.GaugeSpacing, "4");
  WriteField(r.DistanceToTower, "1200");
  WriteField(r.LengthOverhang, "60");
  WriteField(r.EndGunRadius, "60");
  WriteField(r.RadiusLastSprinkler, "30");
  WriteField(r.PercentTimer, "50");
  WriteField(r.TravelSpeedFeet, "100");
  WriteField(r.TravelSpeedMinutes, "10");
  WriteField(r.TravelSpeedSeconds, "0");
  WriteField(r.EstFlowRate, "2500");
  WriteField(r.OtherComments, "Generated test.");
  Volumes volumes(seed);
  for (int i = 1; i <= gauges && i <= MaxEntries; ++i) {
    r.Gauges[i].Number = static_cast<float>(i);
    r.Gauges[i].Footage = static_cast<float>(10 + 4 * (i - 1));
    r.Gauges[i].Volume = volumes.Next(100);
  }
  return r;
}

inline SolidSetRecord BenchSolidSet(int nx, int ny, std::uint32_t seed) {
  SolidSetRecord r;
  SetNewRecordDefaults(r);
  WriteField(r.ClientName, "Client " + std::to_string(seed));
  WriteField(r.DateOfTest, "7/1/2024");
  WriteField(r.FieldName, "Block " + std::to_string(seed % 89));
  WriteField(r.GaugeDiameter, "10");
  WriteField(r.NumberX, std::to_string(nx));
  WriteField(r.NumberY, std::to_string(ny));
  WriteField(r.Duration, "60");
  WriteField(r.SprinklerSpacing, "40 x 40");
  r.SpacingPattern = seed % 2 ? 'T' : 'S';
  Volumes volumes(seed);
  const int points = nx * ny;
  for (int i = 1; i <= points && i <= MaxEntries; ++i) {
    r.Points[i].Number = static_cast<float>(i);
    r.Points[i].X = static_cast<float>((i - 1) / ny + 1);
    r.Points[i].Y = static_cast<float>((i - 1) % ny + 1);
    r.Points[i].Volume = volumes.Next(50);
  }
  return r;
}

inline UserRecord BenchUser() {
  UserRecord u{};
  WriteField(u.UserName, "Pat Consultant");
  WriteField(u.Company, "Water Works");
  WriteField(u.Address, "1 Main St");
  WriteField(u.CityStateZip, "Lincoln, NE 68501");
  WriteField(u.Phone, "555-0100");
  WriteField(u.EMail, "pat@example.com");
  WriteField(u.DefaultDirectory, "/tmp");
  u.SettingsComplete = -1;
  return u;
}

}  // namespace kodra::bench
