#pragma once
// Center pivot test records for the tests, built field by field.

#include <initializer_list>
#include <memory>
#include <string>

#include "records/CenterPivotRecord.h"
#include "records/FieldText.h"

namespace kodra::testing {

// A cleared record (all zero bytes), as a file nobody has filled in.
inline std::unique_ptr<CenterPivotRecord> EmptyPivot() {
  auto record = std::make_unique<CenterPivotRecord>();
  ClearRecord(*record);
  return record;
}

// Volumes of gauges 1, 2, ... with footages first, first + spacing, ...
inline void SetVolumes(CenterPivotRecord& record, std::initializer_list<float> volumes,
                       float first = 100, float spacing = 20) {
  int i = 1;
  for (float v : volumes) {
    record.Gauges[i] = {static_cast<float>(i), first + spacing * (i - 1), v, 0};
    ++i;
  }
}

// The fields every check wants, and a gauge geometry.
inline std::unique_ptr<CenterPivotRecord> MinimalPivot(std::initializer_list<float> volumes) {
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

// The text of a field as stored, padding included, up to the first zero.
template <std::size_t N>
std::string StoredText(const char (&field)[N]) {
  std::size_t n = 0;
  while (n < N && field[n] != '\0') ++n;
  return std::string(field, n);
}

}  // namespace kodra::testing
