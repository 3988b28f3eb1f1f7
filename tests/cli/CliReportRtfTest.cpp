// kodra-cli report --format rtf (the core's RTF writer, no Qt) and a
// build without the windows, which has no pdf format.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "richtext/RtfReader.h"
#include "tests/cli/CliTestFiles.h"
#include "text/Win1252.h"

namespace kodra::testing {
namespace {

TEST(CliReportRtf, TheReportInCourierNewWithItsThreeColours) {
  TempDir dir("cli_report_rtf");
  const std::string path = WriteRecordFile(dir, "pivot.cpd", SampleCenterPivot());
  const CliRun text = RunTool({"report", path, "--encoding", "windows-1252"});
  const CliRun run = RunTool({"report", path, "--format", "rtf"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Err, "");
  ASSERT_EQ(run.Out.rfind("{\\rtf1", 0), 0u);
  const RtfReadResult read = ReadRtf(run.Out);
  ASSERT_TRUE(read.Ok());
  // Paragraph by paragraph, the report's lines; the marks in their colours.
  std::string lines;
  std::vector<RichColour> colours;
  for (const RichParagraph& p : read.Text.Paragraphs) {
    for (const RichRun& r : p.Runs) {
      lines += Utf8ToWin1252(r.Text);
      EXPECT_EQ(r.Format.Font, "Courier New");
      EXPECT_EQ(r.Format.Points, 9);
      if (r.Format.Colour &&
          std::find(colours.begin(), colours.end(), *r.Format.Colour) == colours.end()) {
        colours.push_back(*r.Format.Colour);
      }
    }
    lines += "\r\n";
  }
  EXPECT_EQ(lines, text.Out);
  // Every colour the report's marks have.
  const nlohmann::json marks =
      nlohmann::json::parse(RunTool({"report", path, "--format", "json"}).Out)["marks"];
  ASSERT_FALSE(marks.empty());
  for (const auto& mark : marks) {
    const std::optional<Rgb> rgb = ColourOf(static_cast<ColourCode>(mark["code"].get<int>()));
    if (!rgb) continue;
    EXPECT_NE(std::find(colours.begin(), colours.end(), RichColour{rgb->R, rgb->G, rgb->B}),
              colours.end());
  }
}

TEST(CliReportRtf, SeveralFilesGiveOneRtfFileEach) {
  TempDir dir("cli_report_rtf_folder");
  const std::string pivot = WriteRecordFile(dir, "pivot.cpd", SampleCenterPivot());
  const std::string block = WriteRecordFile(dir, "block.ssd", SampleSolidSet());
  const CliRun run = RunTool({"report", pivot, block, "--format", "rtf", "-o", dir.File("out")});
  EXPECT_EQ(run.Status, 0);
  for (const char* name : {"out/pivot.cpd.rtf", "out/block.ssd.rtf"}) {
    EXPECT_EQ(ReadBytes(dir.File(name)).rfind("{\\rtf1", 0), 0u) << name;
  }
}

TEST(CliReportPdf, ABuildWithoutTheWindowsHasNoPdf) {
  TempDir dir("cli_report_no_pdf");
  const std::string path = WriteRecordFile(dir, "pivot.cpd", SampleCenterPivot());
  const CliRun run = RunTool({"report", path, "--format", "pdf", "-o", dir.File("r.pdf")});
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err,
            "kodra-cli: the pdf format is not available: this kodra-cli was built without the "
            "windows\n");
  EXPECT_FALSE(std::filesystem::exists(dir.File("r.pdf")));
  // Other commands have neither format.
  EXPECT_EQ(RunTool({"summary", path, "--format", "rtf"}).Status, 2);
}

}  // namespace
}  // namespace kodra::testing
