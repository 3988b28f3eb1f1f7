#pragma once
// Test records for the command-line tool, written into a test's scratch
// folder: a clean center pivot test and a clean solid set test (no check
// findings), and the broken inputs the tool must refuse one by one.

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "records/CenterPivotRecord.h"
#include "records/DataFiles.h"
#include "records/FieldText.h"
#include "records/SolidSetRecord.h"
#include "records/UserRecord.h"
#include "support/TestSupport.h"

namespace kodra::testing {

// Twelve gauges 20 feet apart, everything the report's optional sections
// need; the client name holds characters that HTML must escape.
inline CenterPivotRecord SampleCenterPivot() {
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
  WriteField(r.DistanceToFirstGauge, "20");
  WriteField(r.GaugeSpacing, "20");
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
  const float volumes[12] = {100, 104, 96, 110, 90, 100, 102, 98, 105, 95, 101, 99};
  for (int i = 1; i <= 12; ++i) {
    r.Gauges[i].Number = static_cast<float>(i);
    r.Gauges[i].Footage = static_cast<float>(20 * i);
    r.Gauges[i].Volume = volumes[i - 1];
  }
  return r;
}

// A 5 x 4 grid, square pattern, one hour.
inline SolidSetRecord SampleSolidSet() {
  SolidSetRecord r;
  SetNewRecordDefaults(r);
  WriteField(r.ClientName, "Jones");
  WriteField(r.DateOfTest, "7/1/2024");
  WriteField(r.FieldName, "Orchard");
  WriteField(r.GaugeDiameter, "10");
  WriteField(r.NumberX, "5");
  WriteField(r.NumberY, "4");
  WriteField(r.Duration, "60");
  WriteField(r.SprinklerSpacing, "40 x 40");
  r.SpacingPattern = 'S';
  for (int i = 1; i <= 20; ++i) {
    r.Points[i].Number = static_cast<float>(i);
    r.Points[i].X = static_cast<float>((i - 1) / 4 + 1);
    r.Points[i].Y = static_cast<float>((i - 1) % 4 + 1);
    r.Points[i].Volume = static_cast<float>(40 + (i * 7) % 13);
  }
  return r;
}

inline UserRecord SampleUser() {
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

template <class Record>
std::string WriteRecordFile(const TempDir& dir, const std::string& name, const Record& r) {
  const std::string path = dir.File(name);
  WriteBytes(path, std::string(reinterpret_cast<const char*>(&r), sizeof r));
  return path;
}

// One in-process run of the tool.
struct CliRun {
  int Status = -1;
  std::string Out;
  std::string Err;
};

// Runs with a fixed clock and `programDir` as the tool's own folder (no
// user.usr there unless a test puts one).
inline CliRun RunTool(const std::vector<std::string>& args, const std::string& programDir = {},
                      bool errIsTerminal = false) {
  cli::CliEnvironment env;
  env.ProgramDir = programDir;
  env.ErrorIsTerminal = errIsTerminal;
  env.Now = [] { return ReportClock{"7/4/2024", "3:05:09 PM"}; };
  std::ostringstream out, err;
  CliRun run;
  run.Status = cli::RunCli(args, out, err, env);
  run.Out = out.str();
  run.Err = err.str();
  return run;
}

}  // namespace kodra::testing
