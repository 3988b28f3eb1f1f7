#pragma once
// Sample test records for the tests, the benchmarks and the test file
// generator, built in one place: a record with what the checks want, a
// complete test with every optional section, and the catch cans from a list
// of volumes (fixed, or generated from a seed).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/CenterPivotRecord.h"
#include "records/FieldText.h"
#include "records/SolidSetRecord.h"
#include "records/UserRecord.h"

namespace kodra::samples {

// Catch-can volumes around `mean`, within +/- 25 %, varied by `seed`.
inline std::vector<float> GeneratedVolumes(int count, float mean, std::uint32_t seed) {
  std::uint32_t state = seed * 2654435761u + 1;
  std::vector<float> volumes;
  volumes.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;
    const float unit = static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    volumes.push_back(mean * (0.75f + 0.5f * unit));
  }
  return volumes;
}

// Gauges 1, 2, ... with these volumes at footages first, first + spacing, ...
inline void SetVolumes(CenterPivotRecord& record, const std::vector<float>& volumes,
                       float first = 100, float spacing = 20) {
  for (std::size_t k = 0; k < volumes.size() && k < MaxEntries; ++k) {
    const int i = static_cast<int>(k) + 1;
    record.Gauges[i] = {static_cast<float>(i), first + spacing * (i - 1), volumes[k], 0};
  }
}

// Points 1, 2, ... with these volumes; with `rows` given, also their X and
// Y positions, numbered down each column of `rows` points.
inline void SetPoints(SolidSetRecord& record, const std::vector<float>& volumes, int rows = 0) {
  for (std::size_t k = 0; k < volumes.size() && k < MaxEntries; ++k) {
    const int i = static_cast<int>(k) + 1;
    PointEntry& p = record.Points[i];
    p.Number = static_cast<float>(i);
    p.Volume = volumes[k];
    if (rows > 0) {
      p.X = static_cast<float>((i - 1) / rows + 1);
      p.Y = static_cast<float>((i - 1) % rows + 1);
    }
  }
}

// A cleared record (all zero bytes), as a file nobody has filled in.
inline std::unique_ptr<CenterPivotRecord> EmptyPivot() {
  auto record = std::make_unique<CenterPivotRecord>();
  ClearRecord(*record);
  return record;
}

// The fields every center pivot check wants, and gauges 100 ft out, 20 ft
// apart.
inline std::unique_ptr<CenterPivotRecord> MinimalPivot(const std::vector<float>& volumes) {
  auto record = EmptyPivot();
  WriteField(record->ClientName, "Client");
  WriteField(record->GaugeDiameter, "10.16");
  WriteField(record->DistanceToFirstGauge, "100");
  WriteField(record->GaugeSpacing, "20");
  SetVolumes(*record, volumes);
  return record;
}

// Everything the flow rate, efficiency, acres, timer chart and application
// rate need: last tower at 1200 ft, 60 ft overhang, 60 ft end gun radius
// (1320 ft in all, 40 pi acres), 10 ft in 1 minute at a 50 % setting, so a
// revolution takes 4 pi hours at the test setting.
inline void SetSystem(CenterPivotRecord& record) {
  WriteField(record.DistanceToTower, "1200");
  WriteField(record.LengthOverhang, "60");
  WriteField(record.EndGunRadius, "60");
  WriteField(record.RadiusLastSprinkler, "50");
  WriteField(record.TravelSpeedFeet, "10");
  WriteField(record.TravelSpeedMinutes, "1");
  WriteField(record.TravelSpeedSeconds, "0");
  WriteField(record.PercentTimer, "50");
  WriteField(record.EstFlowRate, "1000");
}

// A complete test that passes the check without findings: every optional
// section of the report, gauges `first` ft out, `spacing` ft apart. The
// client name holds characters that HTML must escape and the comments a
// byte beyond ASCII.
inline CenterPivotRecord SampleCenterPivot(const std::vector<float>& volumes, int first = 20,
                                           int spacing = 20) {
  CenterPivotRecord r;
  SetNewRecordDefaults(r);
  WriteField(r.ClientName, "Smith & Sons <b>Farm</b>");
  WriteField(r.DateOfTest, "6/12/2024");
  WriteField(r.FarmName, "North Place");
  WriteField(r.FarmNameCopy, "North Place");
  WriteField(r.ClientAddress, "12 Road");
  WriteField(r.ClientCity, "Plainview");
  WriteField(r.ClientState, "NE");
  WriteField(r.ClientZip, "68769");
  WriteField(r.ClientCounty, "Pierce");
  WriteField(r.FieldName, "Home quarter");
  WriteField(r.TotalAcres, "125");
  WriteField(r.GaugeDiameter, "10.16");
  WriteField(r.DistanceToFirstGauge, std::to_string(first));
  WriteField(r.GaugeSpacing, std::to_string(spacing));
  WriteField(r.DistanceToTower, "1200");
  WriteField(r.LengthOverhang, "60");
  WriteField(r.EndGunRadius, "60");
  WriteField(r.RadiusLastSprinkler, "30");
  WriteField(r.PercentTimer, "50");
  WriteField(r.TravelSpeedFeet, "100");
  WriteField(r.TravelSpeedMinutes, "10");
  WriteField(r.TravelSpeedSeconds, "0");
  WriteField(r.EstFlowRate, "2500");
  WriteField(r.OtherComments, "Caf\xE9 corner is wet.");  // e acute in Windows-1252
  SetVolumes(r, volumes, static_cast<float>(first), static_cast<float>(spacing));
  return r;
}

// Twelve gauges 20 feet apart.
inline CenterPivotRecord SampleCenterPivot() {
  return SampleCenterPivot({100, 104, 96, 110, 90, 100, 102, 98, 105, 95, 101, 99});
}

// A new record with these point volumes, nothing else filled in.
inline SolidSetRecord VolumesRecord(const std::vector<float>& volumes) {
  SolidSetRecord record;
  SetNewRecordDefaults(record);
  SetPoints(record, volumes);
  return record;
}

// Enough filled in for the solid set check to pass.
inline SolidSetRecord CheckedRecord(const std::vector<float>& volumes, const char* numberX,
                                    const char* numberY) {
  SolidSetRecord record = VolumesRecord(volumes);
  WriteField(record.ClientName, "Client");
  WriteField(record.GaugeDiameter, "10");
  WriteField(record.NumberX, numberX);
  WriteField(record.NumberY, numberY);
  record.SpacingPattern = 'S';
  return record;
}

// A complete grid of `columns` x `rows` points that passes the check
// without findings, square pattern, one hour.
inline SolidSetRecord SampleSolidSet(const std::vector<float>& volumes, int columns, int rows) {
  SolidSetRecord r;
  SetNewRecordDefaults(r);
  WriteField(r.ClientName, "Jones");
  WriteField(r.DateOfTest, "7/1/2024");
  WriteField(r.FieldName, "Orchard");
  WriteField(r.GaugeDiameter, "10");
  WriteField(r.NumberX, std::to_string(columns));
  WriteField(r.NumberY, std::to_string(rows));
  WriteField(r.Duration, "60");
  WriteField(r.SprinklerSpacing, "40 x 40");
  r.SpacingPattern = 'S';
  SetPoints(r, volumes, rows);
  return r;
}

// A 5 x 4 grid.
inline SolidSetRecord SampleSolidSet() {
  std::vector<float> volumes;
  for (int i = 1; i <= 20; ++i) volumes.push_back(static_cast<float>(40 + (i * 7) % 13));
  return SampleSolidSet(volumes, 5, 4);
}

struct UserDetailsText {
  const char* Name;
  const char* Company;
  const char* Address;
  const char* CityStateZip;
  const char* Phone;
  const char* EMail;
};

// The six details the report headers print; the rest of the record zero.
inline UserRecord MakeUser(const UserDetailsText& d) {
  UserRecord u{};
  WriteField(u.UserName, d.Name);
  WriteField(u.Company, d.Company);
  WriteField(u.Address, d.Address);
  WriteField(u.CityStateZip, d.CityStateZip);
  WriteField(u.Phone, d.Phone);
  WriteField(u.EMail, d.EMail);
  return u;
}

// A complete user record, as the settings window saves it.
inline UserRecord SampleUser() {
  UserRecord u = MakeUser({"Pat Consultant", "Water Works", "1 Main St", "Lincoln, NE 68501",
                           "555-0100", "pat@example.com"});
  WriteField(u.DefaultDirectory, "/tmp");
  u.SettingsComplete = -1;
  return u;
}

}  // namespace kodra::samples
