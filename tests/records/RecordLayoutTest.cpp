// The byte positions users' files depend on, checked through real bytes
// rather than offsetof alone.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "records/CenterPivotRecord.h"
#include "records/SolidSetRecord.h"

namespace kodra {
namespace {

template <class Record>
std::string Bytes(const Record& r) {
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

float FloatAt(const std::string& bytes, std::size_t offset) {
  float f;
  std::memcpy(&f, bytes.data() + offset, sizeof f);
  return f;
}

TEST(RecordLayout, GaugeAndPointFloatsLieWhereTheFilesHaveThem) {
  CenterPivotRecord cp{};
  cp.Gauges[1].Volume = 123.5f;
  cp.Gauges[300].Footage = 1320.0f;
  cp.SoilIntake.MinIntake = 2.0f;
  cp.SoilIntake.MaxIntake = 4.0f;
  const std::string c = Bytes(cp);
  EXPECT_EQ(FloatAt(c, 4120), 123.5f);
  EXPECT_EQ(FloatAt(c, 8900), 1320.0f);
  EXPECT_EQ(FloatAt(c, 8994), 2.0f);
  EXPECT_EQ(FloatAt(c, 8998), 4.0f);

  SolidSetRecord ss{};
  ss.Points[1].Volume = 55.0f;
  ss.Points[300].Volume = 66.0f;
  const std::string s = Bytes(ss);
  EXPECT_EQ(FloatAt(s, 4899), 55.0f);
  EXPECT_EQ(FloatAt(s, 10879), 66.0f);
}

TEST(RecordLayout, FlagsAreFFFFForYesAnd0000ForNo) {
  CenterPivotRecord cp{};
  cp.HasEndGun = ToFlag(true);
  cp.EndGunShutoff = ToFlag(false);
  cp.ObservedLeaks = FlagYes;
  const std::string c = Bytes(cp);
  EXPECT_EQ(c.substr(1850, 2), std::string("\xFF\xFF", 2));
  EXPECT_EQ(c.substr(1852, 2), std::string("\0\0", 2));
  EXPECT_EQ(c.substr(1864, 2), std::string("\xFF\xFF", 2));
  EXPECT_TRUE(IsFlagSet(cp.HasEndGun));
  EXPECT_FALSE(IsFlagSet(cp.EndGunShutoff));
}

TEST(RecordLayout, NewCenterPivotRecordHasOnlyTheSixPromptTexts) {
  CenterPivotRecord cp;
  std::memset(&cp, 0x55, sizeof cp);
  SetNewRecordDefaults(cp);
  const std::string c = Bytes(cp);
  EXPECT_EQ(c.substr(0, 50), std::string(50, '\0'));
  EXPECT_EQ(c.substr(455, 35), "Soil Slope" + std::string(25, ' '));
  EXPECT_EQ(c.substr(420, 35), "Choose Soil Type" + std::string(19, ' '));
  EXPECT_EQ(c.substr(565, 50), "Choose Common Tillage" + std::string(29, ' '));
  EXPECT_EQ(c.substr(1615, 50), "Select Manufacturer" + std::string(31, ' '));
  EXPECT_EQ(c.substr(1866, 50), "Choose Operating Time" + std::string(29, ' '));
  EXPECT_EQ(c.substr(1665, 35), "Select Type Sprinkler" + std::string(14, ' '));
  EXPECT_EQ(c.substr(1850, 16), std::string(16, '\0'));  // flags and the arc between them
  EXPECT_EQ(c.substr(4096), std::string(9002 - 4096, '\0'));
}

TEST(RecordLayout, NewSolidSetRecordHasOnlyTheFivePromptTexts) {
  SolidSetRecord ss;
  std::memset(&ss, 0x55, sizeof ss);
  SetNewRecordDefaults(ss);
  const std::string s = Bytes(ss);
  EXPECT_EQ(s.substr(530, 50), "Conventional" + std::string(38, ' '));
  EXPECT_EQ(s.substr(420, 35), "Soil Slope" + std::string(25, ' '));
  EXPECT_EQ(s.substr(385, 35), "Choose Soil Type" + std::string(19, ' '));
  EXPECT_EQ(s.substr(1080, 50), "Sprinkler Manufacturer" + std::string(28, ' '));
  EXPECT_EQ(s.substr(1777, 50), "Choose Operating Time" + std::string(29, ' '));
  EXPECT_EQ(s[10889], '\0');
  EXPECT_EQ(s.substr(0, 385), std::string(385, '\0'));
  EXPECT_EQ(s.substr(1867), std::string(10930 - 1867, '\0'));
}

}  // namespace
}  // namespace kodra
