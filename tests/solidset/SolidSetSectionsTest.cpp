/*
 * Checks the separate sections of the report, each appended on its own through Written, which
 * hands back the text. The results and explanation sections only format figures from
 * SolidSetResults. The header, field, system and comment sections read the record's fixed-length
 * text fields. The field and system sections also change the record, storing their fields trimmed
 * and padded, while the comments are written as they stand and left alone.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "analysis/solidset/SolidSetSections.h"
#include "samples/SampleRecords.h"
#include "support/TestSupport.h"

namespace kodra {
namespace {

using testing::Written;

using samples::CheckedRecord;

// Pads to the 38 characters of the left column. The text must not be longer: the unsigned
// difference would wrap, and the string constructor would throw.
std::string Pad38(const std::string& text) {
  return text + std::string(38 - text.size(), ' ');
}

TEST(AppendSolidSetResults, RateAndCoefficients) {
  SolidSetResults results;
  results.AverageDepth = 0.375f;  // halves away from zero
  results.ApplicationRate = 0;
  // Percentages are rounded to whole numbers and filled to at least two digits, so 7.6 prints as
  // 08 while 100 keeps its three.
  results.ChristiansenCU = 7.6f;
  results.LowQuarterDU = 100;
  EXPECT_EQ(Written(AppendSolidSetResults, results),
            "Average Depth = 0.38 inches\r\n"
            "Application Rate = NOT COMPUTED\r\n"
            "\r\n"
            "Cooeficients of Uniformity:\r\n"
            "Christiansen Method       CU = 08%\r\n"
            "Low Quarter Distribution  CU = 100%\r\n" +
                std::string(80, '=') + "\r\n");

  // Only a rate above zero is printed as a figure; zero and negative rates both give NOT COMPUTED.
  results.ApplicationRate = 0.5f;
  EXPECT_NE(Written(AppendSolidSetResults, results)
                .find("\r\nApplication Rate = 0.50 inches per hour\r\n"),
            std::string::npos);
  results.ApplicationRate = -0.5f;  // a negative duration
  EXPECT_NE(Written(AppendSolidSetResults, results).find("\r\nApplication Rate = NOT COMPUTED\r\n"),
            std::string::npos);
}

TEST(AppendSolidSetExplanation, LowQuarterAsPercent) {
  SolidSetResults results;
  results.LowQuarterDU = 85.3f;
  const std::string text = Written(AppendSolidSetExplanation, results);
  // A search backwards from position 0 can match only at the very start, so this tests how the
  // section begins.
  EXPECT_EQ(text.rfind("\r\nIf there are specific points in the fields where improvements ", 0),
            0u);
  EXPECT_NE(text.find("by the data collection cups. \r\n\r\nThe low quarter DU is an indication"),
            std::string::npos);
  EXPECT_NE(text.find("lowest 25% of the data was 85% of the average amount of all the data "
                      "collected. A low quarter uniformity close to 100% means the system has "
                      "less variability in its output or uniformity.\r\n\r\n" +
                      std::string(80, '=') + "\r\n"),
            std::string::npos);
}

TEST(AppendSolidSetHeader, LongCityIsCutToTheLeftColumn) {
  SolidSetRecord record = CheckedRecord({}, "2", "2");
  WriteField(record.ClientCity, "Llanfairpwllgwyngyll");
  WriteField(record.ClientState, "Gwynedd County");
  WriteField(record.ClientZip, "LL61 5UJ");
  UserRecord user{};
  WriteField(user.CityStateZip, "Lincoln, NE 68583");
  // The left column holds 38 characters and the right one follows with no gap. The city, comma and
  // state with the blank after them take 37, so only the first L of the zip code fits, and
  // "Lincoln" comes straight after it.
  const std::string text =
      Written(AppendSolidSetHeader, record, user, "C:\\t.ssd", ReportClock{"5/6/2024", "9:05 AM"});
  // "Llanfairpwllgwyngyll, Gwynedd County LL61 5UJ" is 45 characters.
  EXPECT_NE(text.find("\r\nLlanfairpwllgwyngyll, Gwynedd County LLincoln, NE 68583\r\n"),
            std::string::npos)
      << text;
}

TEST(AppendSolidSetHeader, EmptyCityStillHasItsComma) {
  SolidSetRecord record = CheckedRecord({}, "2", "2");
  UserRecord user{};
  const std::string text = Written(AppendSolidSetHeader, record, user, "", ReportClock{"", ""});
  // The comma and the word County are fixed text, so they remain when the names around them are
  // empty, and are padded like any other left column entry.
  EXPECT_NE(text.find("\r\n" + Pad38(",") + "\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n" + Pad38("County") + "\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n" + Pad38("Report Date:") + "Report Time: \r\n"), std::string::npos);
}

TEST(AppendSolidSetField, BlankFieldNameKeepsTheColumns) {
  SolidSetRecord record = CheckedRecord({}, "2", "2");
  // Only the area is set here; the other values are those CheckedRecord leaves in place. An empty
  // value keeps its label, and the padding holds the right column at its place.
  WriteField(record.TotalAcres, "40");
  const std::string text = Written(AppendSolidSetField, record);
  EXPECT_EQ(text.rfind("Field Information\r\n" + Pad38("Field Name:") + "Estimated Area: 40\r\n" +
                           Pad38("Soil Type: Choose Soil Type") + "Soil Slope: Soil Slope\r\n" +
                           "Common Tillage: Conventional\r\nCrop Rotation: \r\nComments: \r\n\r\n",
                       0),
            0u)
      << text;
}

TEST(AppendSolidSetSystem, LeaksFlag) {
  SolidSetRecord record = CheckedRecord({}, "2", "2");
  record.ObservedLeaks = -1;
  EXPECT_NE(Written(AppendSolidSetSystem, record).find("\r\nLeaks Observed:      True\r\n"),
            std::string::npos);
  record.ObservedLeaks = 0;
  EXPECT_NE(Written(AppendSolidSetSystem, record).find("\r\nLeaks Observed:      False\r\n"),
            std::string::npos);
  record.ObservedLeaks = 1;  // any value but 0
  EXPECT_NE(Written(AppendSolidSetSystem, record).find("\r\nLeaks Observed:      True\r\n"),
            std::string::npos);
}

TEST(SolidSetSections, FieldsAreWrittenBackTrimmed) {
  SolidSetRecord record = CheckedRecord({}, "2", "2");
  // Zero bytes after the name stand for a field that was never padded. Both the leading blanks and
  // these bytes should be gone afterwards.
  std::memset(record.FieldName, 0, sizeof record.FieldName);
  std::memcpy(record.FieldName, "  North", 7);
  std::memset(record.SprinklerAge, 0, sizeof record.SprinklerAge);
  // The calls are made for their effect on the record, and the text they return is ignored.
  // Whoever writes these sections must expect the record to change.
  Written(AppendSolidSetField, record);
  Written(AppendSolidSetSystem, record);
  // "North" and 30 blanks fill the 35 bytes of the field. The age, all zero bytes before, becomes
  // 25 blanks.
  EXPECT_EQ(std::string(record.FieldName, sizeof record.FieldName), "North" + std::string(30, ' '));
  EXPECT_EQ(std::string(record.SprinklerAge, sizeof record.SprinklerAge), std::string(25, ' '));
}

TEST(AppendSolidSetComments, CommentsExactlyAsStored) {
  SolidSetRecord record = CheckedRecord({}, "2", "2");
  std::memset(record.OtherComments, ' ', sizeof record.OtherComments);
  std::memcpy(record.OtherComments, "  Check nozzle 4.", 17);
  std::string text = Written(AppendSolidSetComments, record);
  // Nothing is trimmed here: the two leading blanks stay, and the 17 characters are followed by
  // 2983 blanks up to the field's 3000.
  EXPECT_EQ(text, "Comments:\r\n  Check nozzle 4." + std::string(3000 - 17, ' ') + "\r\n" +
                      std::string(80, '='));

  // A zero byte ends the comment. Index 5 is the second c of "Check", so "  Che" is left and the
  // rest of the field is not written.
  record.OtherComments[5] = '\0';
  EXPECT_EQ(Written(AppendSolidSetComments, record),
            "Comments:\r\n  Che\r\n" + std::string(80, '='));
  EXPECT_EQ(record.OtherComments[5], '\0');  // not rewritten
}

}  // namespace
}  // namespace kodra
