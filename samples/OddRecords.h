#pragma once
// Test records with what real files hold besides good tests: the bytes of
// damaged or foreign files, readings that are not numbers or lie beyond
// any scale, fields blank, padded, cut by a zero byte or not numbers,
// counts on the edges of the checks, grids past 300 points, and depths
// that sit on a rounding half. The same index always gives the same
// record; the kinds take turns with the index.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "samples/SampleRecords.h"

namespace kodra::samples {

// A small generator of its own, so that the records never change with the
// standard library.
class OddRandom {
 public:
  explicit OddRandom(std::uint32_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint64_t Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 to n - 1.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  bool OneIn(int n) { return Below(n) == 0; }
  float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1u << 24); }

 private:
  std::uint64_t state_;
};

// Readings no test should hold but files do.
inline float OddVolume(OddRandom& random) {
  switch (random.Below(12)) {
    case 0: return std::numeric_limits<float>::quiet_NaN();
    case 1: return std::numeric_limits<float>::infinity();
    case 2: return -std::numeric_limits<float>::infinity();
    case 3: return 0;
    case 4: return -(1 + 100 * random.Unit());
    case 5: return 1e30f;
    case 6: return std::numeric_limits<float>::max();
    case 7: return 1e-30f;
    case 8: return std::numeric_limits<float>::denorm_min();
    case 9: return 1e6f * (1 + random.Unit());
    case 10: return 0.001f * random.Unit();
    default: return 1000 * random.Unit();
  }
}

// Typed text of every sort for a number field.
inline std::string OddNumberText(OddRandom& random) {
  static const char* const texts[] = {"",
                                      "   ",
                                      "  12  ",
                                      "abc",
                                      "1e3",
                                      "1,5",
                                      "0",
                                      "-5",
                                      "0.5",
                                      "2.5",
                                      ".",
                                      "0.0001",
                                      "\t5",
                                      "+7",
                                      "-0",
                                      "1.5.2",
                                      "33.33",
                                      "100",
                                      "1320",
                                      "12.25",
                                      "0.000001",
                                      "-0.4",
                                      "99999",
                                      "1000000",
                                      "12345678",
                                      "2147483648",
                                      "99999999999999999999",
                                      "0.00000000000000000001",
                                      "65535.5",
                                      "32767.5",
                                      "1e-3"};
  return texts[random.Below(static_cast<int>(sizeof texts / sizeof texts[0]))];
}

// Bytes of a field as files hold them: beyond ASCII, a zero byte inside,
// blanks in front, nothing at all.
template <std::size_t N>
void OddText(char (&field)[N], OddRandom& random) {
  switch (random.Below(5)) {
    case 0: std::memset(field, 0, N); break;
    case 1: std::memset(field, ' ', N); break;
    case 2:
      for (std::size_t i = 0; i < N; ++i) field[i] = static_cast<char>(0x80 + random.Below(128));
      break;
    case 3:
      // Blanks in front, and a zero byte halfway.
      WriteField(field, "x leading and trailing");
      field[0] = ' ';
      field[N / 2] = '\0';
      break;
    default:
      for (std::size_t i = 0; i < N; ++i) field[i] = static_cast<char>(' ' + random.Below(95));
      break;
  }
}

// The volume of a cup `diameter` cm across that shows `depth` inches: with
// depth on a half of the last place shown, the exact rounding decides.
inline float VolumeForDepth(double depth, double diameter) {
  return static_cast<float>(depth / 0.393700787 * 3.14159265358979 * diameter * diameter / 4.0);
}

// The first two kinds of odd record are the bytes of a damaged or foreign
// file: all 0xFF, or random. True when `index` gives one of them (then
// written into `r`).
template <class Record>
bool DamagedRecord(Record& r, std::uint32_t index, OddRandom& random) {
  auto* bytes = reinterpret_cast<unsigned char*>(&r);
  switch (index % 8) {
    case 0: std::memset(bytes, 0xFF, sizeof r); return true;
    case 1:
      for (std::size_t i = 0; i < sizeof r; ++i)
        bytes[i] = static_cast<unsigned char>(random.Next());
      return true;
    default: return false;
  }
}

// Entries 1 to `count` with one odd reading, or with depths on halves of
// the two decimals shown in a cup `diameter` cm across.
template <class Entry>
void OddReadings(Entry (&entries)[MaxEntries + 1], int count, OddRandom& random,
                 double halvesDiameter = 0) {
  const float odd = OddVolume(random);
  for (int i = 1; i <= count; ++i) {
    entries[i].Volume =
        halvesDiameter > 0 ? VolumeForDepth(0.005 + 0.01 * random.Below(300), halvesDiameter) : odd;
  }
}

inline void OddCenterPivotRecord(CenterPivotRecord& r, std::uint32_t index) {
  OddRandom random(index);
  if (DamagedRecord(r, index, random)) return;
  const int gauges = random.OneIn(4) ? random.Below(6) : 3 + random.Below(298);
  std::vector<float> volumes(static_cast<std::size_t>(gauges));
  for (float& v : volumes) v = 50 + 100 * random.Unit();
  const int first = random.Below(3) * 10;
  r = SampleCenterPivot(volumes, first, 1 + random.Below(40));
  if (gauges < MaxEntries) {
    // A list that ends later than its first zero: one zero inside.
    if (random.OneIn(3) && gauges > 4) r.Gauges[1 + random.Below(gauges - 2)].Volume = 0;
  }
  const int changes = 1 + random.Below(8);
  for (int c = 0; c < changes; ++c) {
    const int g = 1 + random.Below(gauges > 0 ? gauges : 1);
    switch (random.Below(16)) {
      case 0: r.Gauges[g].Volume = OddVolume(random); break;
      case 1: r.Gauges[g].Footage = static_cast<float>(random.Below(4000)) / 4.0f; break;
      case 2: r.Gauges[g].Footage = random.OneIn(2) ? -12.5f : 1e9f * random.Unit(); break;
      case 3: r.Gauges[g].Footage = std::numeric_limits<float>::quiet_NaN(); break;
      case 4: WriteField(r.GaugeDiameter, OddNumberText(random)); break;
      case 5: WriteField(r.PercentTimer, OddNumberText(random)); break;
      case 6: WriteField(r.DistanceToTower, OddNumberText(random)); break;
      case 7: WriteField(r.TravelSpeedMinutes, OddNumberText(random)); break;
      case 8: WriteField(r.EstFlowRate, OddNumberText(random)); break;
      case 9: WriteField(r.TotalAcres, OddNumberText(random)); break;
      case 10: WriteField(r.LengthOverhang, OddNumberText(random)); break;
      case 11: OddText(r.ClientName, random); break;
      case 12: OddText(r.FieldComments, random); break;
      case 13: OddText(r.OtherComments, random); break;
      case 14:
        WriteField(r.GaugeDiameter, "10.16");
        OddReadings(r.Gauges, gauges, random, 10.16);
        break;
      default: OddReadings(r.Gauges, gauges, random); break;
    }
  }
}

inline void OddSolidSetRecord(SolidSetRecord& r, std::uint32_t index) {
  OddRandom random(index);
  if (DamagedRecord(r, index, random)) return;
  const int columns = 1 + random.Below(12);
  const int rows = 1 + random.Below(MaxEntries / columns);
  const int points = random.OneIn(5) ? random.Below(columns * rows + 1) : columns * rows;
  std::vector<float> volumes(static_cast<std::size_t>(points));
  for (float& v : volumes) v = 30 + 40 * random.Unit();
  r = SampleSolidSet(volumes, columns, rows);
  r.SpacingPattern = "STX\0"[random.Below(4)];
  const int changes = 1 + random.Below(8);
  for (int c = 0; c < changes; ++c) {
    const int p = 1 + random.Below(points > 0 ? points : 1);
    switch (random.Below(12)) {
      case 0: r.Points[p].Volume = OddVolume(random); break;
      case 1: WriteField(r.NumberX, OddNumberText(random)); break;
      case 2: WriteField(r.NumberY, OddNumberText(random)); break;
      case 3:
        // More rows than the points hold: the map reaches past point 300.
        WriteField(r.NumberY, std::to_string(rows + 1 + random.Below(300)));
        break;
      case 4: WriteField(r.GaugeDiameter, OddNumberText(random)); break;
      case 5: WriteField(r.Duration, OddNumberText(random)); break;
      case 6: OddText(r.ClientName, random); break;
      case 7: OddText(r.SystemComments, random); break;
      case 8: OddText(r.OtherComments, random); break;
      case 9:
        WriteField(r.GaugeDiameter, "10");
        OddReadings(r.Points, points, random, 10);
        break;
      case 10: WriteField(r.NumberX, std::to_string(columns) + ".5"); break;
      default: OddReadings(r.Points, points, random); break;
    }
  }
}

}  // namespace kodra::samples
