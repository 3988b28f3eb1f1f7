// kodra-cli report: the report as the report window shows it, in each
// format, for both system types; the user details and "today" it prints;
// a report the data check stops.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "analysis/centerpivot/CenterPivotReport.h"
#include "analysis/reporttext/ReportHtml.h"
#include "analysis/solidset/SolidSetReport.h"
#include "records/DataFiles.h"
#include "tests/cli/CliTestFiles.h"
#include "text/Win1252.h"

namespace kodra::testing {
namespace {

using nlohmann::json;

std::string FullPath(const std::string& path) {
  return std::filesystem::absolute(path).lexically_normal().string();
}

// The report the analysis itself writes for the file, with the tool's
// fixed clock and the given user.
ReportText OwnReport(const std::string& path, const UserRecord& user = {}) {
  MessageRecorder boxes;
  if (path.ends_with(".cpd")) {
    CenterPivotRecord r;
    EXPECT_TRUE(ReadDataFile(path, r).Ok());
    return BuildCenterPivotReport(r, user, {FullPath(path)}, boxes.Fn()).Report;
  }
  SolidSetRecord r;
  EXPECT_TRUE(ReadDataFile(path, r).Ok());
  return BuildSolidSetReport(r, user, {FullPath(path), {"7/4/2024", "3:05:09 PM"}}, boxes.Fn())
      .Report;
}

class CliReport : public ::testing::TestWithParam<const char*> {
 protected:
  CliReport() : dir_("cli_report") {
    const std::string name = GetParam();
    path_ = name.ends_with(".cpd") ? WriteRecordFile(dir_, name, SampleCenterPivot())
                                   : WriteRecordFile(dir_, name, SampleSolidSet());
  }
  TempDir dir_;
  std::string path_;
};

TEST_P(CliReport, TextIsTheReportInUtf8WithItsLineEnds) {
  const ReportText own = OwnReport(path_);
  ASSERT_TRUE(own.Created());
  const CliRun run = RunTool({"report", path_});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Out, Win1252ToUtf8(own.Text));
  EXPECT_NE(run.Out.find("\r\n"), std::string::npos);
  // The program's own bytes when asked for.
  EXPECT_EQ(RunTool({"report", path_, "--encoding", "windows-1252"}).Out, own.Text);
}

TEST_P(CliReport, JsonHoldsTheTextTheMarksAndNoMessages) {
  const ReportText own = OwnReport(path_);
  const CliRun run = RunTool({"report", path_, "--format", "json"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  const json j = json::parse(run.Out);
  EXPECT_EQ(j["file"], path_);
  EXPECT_EQ(j["type"], std::string(GetParam()).ends_with(".cpd") ? "centerPivot" : "solidSet");
  EXPECT_EQ(j["text"], Win1252ToUtf8(own.Text));
  EXPECT_EQ(j["built"], true);
  EXPECT_EQ(j["messages"], json::array());
  ASSERT_FALSE(own.Marks.empty());
  ASSERT_EQ(j["marks"].size(), own.Marks.size());
  for (std::size_t i = 0; i < own.Marks.size(); ++i) {
    EXPECT_EQ(j["marks"][i]["code"], static_cast<int>(own.Marks[i].Code)) << "slot " << i + 1;
    EXPECT_EQ(j["marks"][i]["start"], own.Marks[i].Start) << "slot " << i + 1;
    EXPECT_EQ(j["marks"][i]["length"], own.Marks[i].Length) << "slot " << i + 1;
  }
}

TEST_P(CliReport, HtmlIsTheSaveAsHtmlFile) {
  const ReportText own = OwnReport(path_);
  const CliRun run = RunTool({"report", path_, "--format", "html"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, ReportHtml(own.Text));
}

INSTANTIATE_TEST_SUITE_P(BothTypes, CliReport, ::testing::Values("pivot.cpd", "block.ssd"));

TEST(CliReportHtml, ShowsTheClientNameAsTyped) {
  TempDir dir("cli_report_html");
  const std::string path = WriteRecordFile(dir, "pivot.cpd", SampleCenterPivot());
  const CliRun run = RunTool({"report", path, "--format", "html"});
  EXPECT_NE(run.Out.find("Smith &amp; Sons &lt;b&gt;Farm&lt;/b&gt;"), std::string::npos);
  EXPECT_EQ(run.Out.find("<b>"), std::string::npos);
  // Windows-1252 bytes, as the report window writes them, whatever the
  // text encoding.
  EXPECT_NE(run.Out.find("Caf\xE9 corner"), std::string::npos);
  EXPECT_EQ(run.Out.rfind("<HTML><HEAD></HEAD><PRE>\r\n\r\n", 0), 0u);
}

TEST(CliReportUser, DetailsComeFromTheOptionElseBesideTheToolElseBlank) {
  TempDir dir("cli_report_user");
  const std::string path = WriteRecordFile(dir, "pivot.cpd", SampleCenterPivot());
  const std::string programDir = dir.File("bin");
  std::filesystem::create_directory(programDir);

  EXPECT_EQ(RunTool({"report", path}, programDir).Out, Win1252ToUtf8(OwnReport(path).Text));

  UserRecord beside = SampleUser();
  WriteField(beside.UserName, "Beside The Tool");
  WriteRecordFile(dir, "bin/user.usr", beside);
  EXPECT_EQ(RunTool({"report", path}, programDir).Out, Win1252ToUtf8(OwnReport(path, beside).Text));

  const std::string given = WriteRecordFile(dir, "given.usr", SampleUser());
  const CliRun run = RunTool({"report", path, "--user", given}, programDir);
  EXPECT_EQ(run.Out, Win1252ToUtf8(OwnReport(path, SampleUser()).Text));
  EXPECT_NE(run.Out.find("Pat Consultant"), std::string::npos);
  // Reading it changes nothing.
  EXPECT_EQ(ReadBytes(given).size(), sizeof(UserRecord));
}

TEST(CliReportUser, AMissingUserFileIsAnErrorBeforeAnyReport) {
  TempDir dir("cli_report_user_missing");
  const std::string path = WriteRecordFile(dir, "pivot.cpd", SampleCenterPivot());
  const CliRun run = RunTool({"report", path, "--user", dir.File("none.usr")});
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err,
            "kodra-cli: " + dir.File("none.usr") + ": user details: the file does not exist\n");
}

TEST(CliReportClock, DateAndTimeReplaceToday) {
  TempDir dir("cli_report_clock");
  const std::string path = WriteRecordFile(dir, "block.ssd", SampleSolidSet());
  const std::string today = RunTool({"report", path}).Out;
  EXPECT_NE(today.find("Report Date: 7/4/2024"), std::string::npos);
  EXPECT_NE(today.find("Report Time: 3:05:09 PM"), std::string::npos);
  const std::string given =
      RunTool({"report", path, "--date", "2024-12-31", "--time", "23:59"}).Out;
  EXPECT_NE(given.find("Report Date: 2024-12-31"), std::string::npos);
  EXPECT_NE(given.find("Report Time: 23:59"), std::string::npos);
}

TEST(CliReportCheck, ErrorsStopTheReportWithStatusOne) {
  TempDir dir("cli_report_check");
  CenterPivotRecord r = SampleCenterPivot();
  WriteField(r.ClientName, "");
  const std::string path = WriteRecordFile(dir, "pivot.cpd", r);

  const CliRun run = RunTool({"report", path});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Out, "Errors in data file - report not created.");
  EXPECT_EQ(run.Err,
            "Errors in Data: You Have Errors That Will Prevent Report Creation.\n\n"
            "You Should Enter the Client Name.\n\n\nPlease Correct Entries.\n"
            "kodra-cli: " +
                path + ": the data check stopped the report\n");

  const json j = json::parse(RunTool({"report", path, "--format", "json"}).Out);
  EXPECT_EQ(j["built"], false);
  EXPECT_EQ(j["marks"], json::array());
  ASSERT_EQ(j["messages"].size(), 1u);
  EXPECT_EQ(j["messages"][0]["title"], "Errors in Data");
  EXPECT_EQ(j["messages"][0]["text"],
            "You Have Errors That Will Prevent Report Creation.\r\n\r\n"
            "You Should Enter the Client Name.\r\n\r\n\r\nPlease Correct Entries.");
  EXPECT_EQ(j["messages"][0]["icon"], "critical");
  EXPECT_EQ(j["messages"][0]["buttons"], "ok");
}

TEST(CliReportCheck, WarningsAreShownAndTheReportIsWritten) {
  TempDir dir("cli_report_warning");
  SolidSetRecord r = SampleSolidSet();
  r.Points[3].Volume = 0;
  const std::string path = WriteRecordFile(dir, "block.ssd", r);
  const CliRun run = RunTool({"report", path});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, Win1252ToUtf8(OwnReport(path).Text));
  EXPECT_EQ(run.Err,
            "Possible Errors in Data: Potention Input Problems Were Found.\n\n"
            "No Value Was Entered For Gauge: 3\n\n\n"
            "These May Not Be Errors, But Should Be Checked.\n");
}

}  // namespace
}  // namespace kodra::testing
