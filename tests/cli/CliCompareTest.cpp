// kodra-cli compare: two grids of one field before and after new nozzles,
// a center pivot test and a missing file among them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/PdfRequest.h"
#include "tests/cli/CliTestFiles.h"

namespace kodra::testing {
namespace {

using nlohmann::json;

class CliCompare : public ::testing::Test {
 protected:
  void SetUp() override {
    // 40, 40, 60, 60 mL: CU 80 %, DU 80 %; 45, 50, 50, 55: CU 95 %, DU 90 %.
    SolidSetRecord after = SampleSolidSet({45, 50, 50, 55}, 2, 2);
    WriteField(after.DateOfTest, "6/30/2025");
    before_ = WriteRecordFile(dir_, "2024.ssd", SampleSolidSet({40, 40, 60, 60}, 2, 2));
    after_ = WriteRecordFile(dir_, "2025.ssd", after);
    pivot_ = WriteRecordFile(dir_, "pivot.cpd", SampleCenterPivot());
  }
  TempDir dir_{"cli_compare"};
  std::string before_, after_, pivot_;
};

TEST_F(CliCompare, CsvOneRowPerFigureAndAValueAndChangeColumnPerTest) {
  const CliRun run = RunTool({"compare", before_, after_, "--format", "csv"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  // Read line by line: depths 50 mL / (pi 25 cm2) / 2.54 = 0.2506377 in,
  // 40 and 60 mL 0.8 and 1.2 of it; CV sqrt(400 / 3) / 50 and
  // sqrt(50 / 3) / 50; the low half 40 / 50 and 47.5 / 50; the driest
  // cell's scheduling coefficient 50 / 40 and 50 / 45.
  const std::string b = before_, a = after_;
  const std::string expected =
      "figure,unit,better," + b + "," + b + " change," + a + "," + a +
      " change\r\n"
      "Test,,,1,,2,\r\n"
      "type,,,solidSet,,solidSet,\r\n"
      "ClientName,,,Jones,,Jones,\r\n"
      "FieldName,,,Orchard,,Orchard,\r\n"
      "DateOfTest,,,7/1/2024,,6/30/2025,\r\n"
      "Reference,,,yes,,,\r\n"
      "PointCount,,neither,4,0,4,0\r\n"
      "AverageDepth,in,neither,0.2506377,0,0.2506377,0\r\n"
      "ChristiansenCU,%,higher,80,0,95,15\r\n"
      "LowQuarterDU,%,higher,80,0,90,10\r\n"
      "ApplicationRate,in/hr,neither,0.2506377,0,0.2506377,0\r\n"
      "Average,in,neither,0.2506377,0,0.2506377,0\r\n"
      "Smallest,in,neither,0.20051016,0,0.22557394,0.025063783\r\n"
      "Largest,in,neither,0.30076525,0,0.27570146,-0.025063783\r\n"
      "StandardDeviation,in,neither,0.057882301477479796,0,0.020464474817645347,"
      "-0.03741782665983445\r\n"
      "CoefficientOfVariation,%,lower,23.094011454089276,0,8.164962411256225,"
      "-14.929049042833052\r\n"
      "StatisticalUniformity,%,higher,76.90598854591073,0,91.83503758874377,"
      "14.929049042833043\r\n"
      "LowHalfDU,%,higher,79.99999643282062,0,95.0000005945299,15.00000416170927\r\n"
      "BelowBand,gauges,lower,2,0,0,-2\r\n"
      "WithinBand,gauges,higher,2,0,4,2\r\n"
      "AboveBand,gauges,lower,0,0,0,0\r\n"
      "SchedulingCoefficient1,,lower,1.2500000557371804,0,1.1111110964313609,"
      "-0.13888895930581957\r\n"
      "SchedulingCoefficient2,,lower,1.2500000557371804,0,1.1111110964313609,"
      "-0.13888895930581957\r\n"
      "SchedulingCoefficient5,,lower,1.2500000557371804,0,1.1111110964313609,"
      "-0.13888895930581957\r\n"
      "SchedulingCoefficient10,,lower,1.2500000557371804,0,1.1111110964313609,"
      "-0.13888895930581957\r\n"
      "SchedulingCoefficientDriest,,lower,1.2500000557371804,0,1.1111110964313609,"
      "-0.13888895930581957\r\n";
  EXPECT_EQ(run.Out, expected);
}

TEST_F(CliCompare, AMissingFileAndAPivotAreLeftOutTheOthersCompared) {
  const std::string missing = dir_.File("gone.ssd");
  const CliRun run = RunTool({"compare", before_, pivot_, after_, missing, "--format", "json"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find(missing + ": left out: "), std::string::npos) << run.Err;
  const json j = json::parse(run.Out);
  EXPECT_EQ(j["Reference"], 1);
  ASSERT_EQ(j["Tests"].size(), 2u);
  EXPECT_EQ(j["Tests"][1]["file"], after_);
  EXPECT_EQ(j["Tests"][1]["type"], "solidSet");
  EXPECT_NEAR(j["Tests"][1]["results"]["ChristiansenCU"].get<double>(), 95, 1e-4);
  EXPECT_NEAR(j["Tests"][1]["Change"]["results"]["ChristiansenCU"].get<double>(), 15, 1e-4);
  EXPECT_NEAR(j["Tests"][1]["Change"]["results"]["LowQuarterDU"].get<double>(), 10, 1e-4);
  EXPECT_EQ(j["Tests"][0]["Change"]["results"]["ChristiansenCU"], 0);
  EXPECT_TRUE(j["Tests"][1]["Change"]["results"]["GaugeCount"].is_null());
  ASSERT_EQ(j["LeftOut"].size(), 2u);
  EXPECT_EQ(j["LeftOut"][0]["file"], pivot_);
  EXPECT_EQ(j["LeftOut"][0]["reason"], "a center pivot test; the reference is a solid set test");
  EXPECT_EQ(j["LeftOut"][1]["file"], missing);

  // Counted from 1 in the order given: the third file is the reference.
  const json third = json::parse(
      RunTool({"compare", before_, pivot_, after_, "--reference", "3", "--format", "json"}).Out);
  EXPECT_EQ(third["Reference"], 3);
  EXPECT_NEAR(third["Tests"][0]["Change"]["results"]["ChristiansenCU"].get<double>(), -15, 1e-4);
}

TEST_F(CliCompare, FilesFromAListCountWithThoseGiven) {
  const std::string list = dir_.File("tests.txt");
  WriteBytes(list, after_ + "\n");
  const CliRun run = RunTool({"compare", before_, "--files-from", list, "--format", "json"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(json::parse(run.Out)["Tests"].size(), 2u);
  const CliRun far = RunTool({"compare", before_, "--files-from", list, "--reference", "3"});
  EXPECT_EQ(far.Status, 2);
  EXPECT_NE(far.Err.find("the reference test 3 is not among the 2 files given"), std::string::npos);
}

// The client's e acute is Windows-1252 in the record and UTF-8 in the
// output; the file name's, already UTF-8, stays as it is.
TEST_F(CliCompare, RecordTextConvertedFileNamesAsGiven) {
  SolidSetRecord named = SampleSolidSet({40, 40, 60, 60}, 2, 2);
  WriteField(named.ClientName, "Ren\xE9");
  const std::string path = WriteRecordFile(dir_, "caf\xC3\xA9.ssd", named);
  const CliRun run = RunTool({"compare", path, after_, "--format", "csv"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find("figure,unit,better," + path + ","), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("ClientName,,,Ren\xC3\xA9,,Jones,\r\n"), std::string::npos) << run.Out;
  const CliRun text = RunTool({"compare", path, after_});
  EXPECT_NE(text.Out.find("Test 1   " + path + "  (reference)\r\n         Client: Ren\xC3\xA9\r\n"),
            std::string::npos)
      << text.Out;
}

TEST_F(CliCompare, UsageErrors) {
  const struct {
    std::vector<std::string> Args;
    const char* Error;
  } cases[] = {
      {{"compare", "a.ssd"}, "compare takes 2 to 12 data files, not 1"},
      {{"compare", "a.ssd", "b.ssd", "--reference", "3"},
       "the reference test 3 is not among the 2 files given"},
      {{"compare", "a.ssd", "b.ssd", "--reference", "0"},
       "the test after --reference must be a number from 1, not '0'"},
      {{"results", "a.ssd", "--reference", "1"}, "the results command has no --reference option"},
      {{"compare", "a.ssd", "b.ssd", "--format", "html"}, "the compare command has no html format"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunTool(c.Args);
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find(c.Error), std::string::npos) << run.Err;
  }
  // A reference that cannot be compared stops the comparison.
  const CliRun run = RunTool({"compare", dir_.File("gone.ssd"), before_});
  EXPECT_EQ(run.Status, 2);
  EXPECT_NE(run.Err.find("the reference test cannot be compared"), std::string::npos) << run.Err;
}

// What kodra-cli sends its pdf helper for compare --format pdf: each
// file's name and record bytes (or why it could not be read) and the
// reference, read back whole; a message cut short anywhere is refused.
TEST(ComparisonRequest, ReadBackWholeAndRefusedCutShort) {
  SolidSetRecord grid = SampleSolidSet({40, 40, 60, 60}, 2, 2);
  CenterPivotRecord pivot = SampleCenterPivot();
  const cli::ComparisonRequest request =
      cli::ComparisonRequestFor({{"a.ssd", &grid, {}},
                                 {"gone.ssd", std::nullopt, "the file does not exist"},
                                 {"b.cpd", &pivot, {}}},
                                2);
  const std::string message = cli::ComparisonPagesRequest(request);
  ASSERT_EQ(message[0], 'M');
  cli::ComparisonRequest back;
  ASSERT_TRUE(cli::DecodeComparisonRequest(std::string_view(message).substr(1), back));
  EXPECT_EQ(back.Reference, 2u);
  ASSERT_EQ(back.Tests.size(), 3u);
  EXPECT_EQ(back.Tests[0].File, "a.ssd");
  EXPECT_EQ(back.Tests[0].Type, TestType::SolidSet);
  EXPECT_EQ(back.Tests[0].Record, std::string(reinterpret_cast<const char*>(&grid), sizeof grid));
  EXPECT_EQ(back.Tests[1].Type, TestType::None);
  EXPECT_EQ(back.Tests[1].Record, "");
  EXPECT_EQ(back.Tests[1].ReadError, "the file does not exist");
  EXPECT_EQ(back.Tests[2].Type, TestType::CenterPivot);
  EXPECT_EQ(back.Tests[2].Record.size(), sizeof pivot);
  for (std::size_t size = 1; size < message.size(); ++size) {
    EXPECT_FALSE(cli::DecodeComparisonRequest(std::string_view(message).substr(1, size - 1), back))
        << size;
  }
  EXPECT_FALSE(cli::DecodeComparisonRequest(message.substr(1) + "x", back));
  // A reference past the tests.
  cli::ComparisonRequest far = request;
  far.Reference = 3;
  EXPECT_FALSE(cli::DecodeComparisonRequest(
      std::string_view(cli::ComparisonPagesRequest(far)).substr(1), back));
}

}  // namespace
}  // namespace kodra::testing
