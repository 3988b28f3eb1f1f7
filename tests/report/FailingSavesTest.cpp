// The report window's, the viewer's and the Compare Tests window's saves
// when the file cannot be written: a disk that fills part-way (the nth
// write fails) or a folder that cannot be written. Each says "File Save Error", and the file that
// was there stays as it was, with no temporary file left beside it.

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <filesystem>
#include <memory>

#include "records/DataFiles.h"
#include "report/ReportTestSupport.h"
#include "report/SaveFile.h"
#include "report/ShowInformation.h"
#include "report/frmCompareTests.h"
#include "report/frmReport.h"
#include "report/frmShowRTF.h"
#include "support/FailingWrites.h"

namespace kodra {
namespace {

namespace fs = std::filesystem;
using testing::ReportFixture;
using testing::TempDir;

std::unique_ptr<QWidget> ReportWindow(ReportFixture& f) {
  return std::make_unique<frmReport>(f.Context());
}

// The viewer as "Print Data Summary" shows it.
std::unique_ptr<QWidget> SummaryViewer(ReportFixture& f) {
  std::unique_ptr<frmShowRTF> viewer;
  ShowInformation(Information::CenterPivotData, f.Context(), [&] {
    viewer = std::make_unique<frmShowRTF>(f.Context());
    return viewer.get();
  });
  return viewer;
}

void Menu(QWidget& w, const char* name) {
  w.findChild<QAction*>(name)->trigger();
}
void Button(QWidget& w, const char* name) {
  w.findChild<QPushButton*>(name)->click();
}

// The Compare Tests window with two years of one pivot.
std::unique_ptr<QWidget> CompareWindow(ReportFixture& f) {
  static const TempDir dir("failing-saves-compare");
  QStringList files;
  for (std::uint32_t seed : {1u, 2u}) {
    const std::string path = dir.File("year " + std::to_string(seed) + ".cpd");
    EXPECT_TRUE(WriteDataFile(path, bench::BenchCenterPivot(40, seed)).Ok());
    files << QString::fromStdString(path);
  }
  auto window = std::make_unique<frmCompareTests>(f.Context());
  window->AddFiles(files);
  return window;
}

struct Save {
  const char* name;
  const char* suffix;
  std::unique_ptr<QWidget> (*open)(ReportFixture& f);
  void (*click)(QWidget& w, const char* name);
  const char* command;
};

const Save Saves[] = {
    {"report as RTF", "rtf", ReportWindow, Menu, "mnuFileSaveAs"},
    {"report as HTML", "html", ReportWindow, Menu, "mnuSaveHTML"},
    {"report as PDF", "pdf", ReportWindow, Menu, "mnuSavePDF"},
    {"data summary as RTF", "rtf", SummaryViewer, Button, "cmdBtnSave"},
    {"data summary as PDF", "pdf", SummaryViewer, Button, "cmdBtnPdf"},
    {"comparison as CSV", "csv", CompareWindow, Menu, "mnuSaveAsCsv"},
    {"comparison as PDF", "pdf", CompareWindow, Menu, "mnuSaveAsPdf"},
};

TEST(FailingSaves, SayFileSaveErrorAndKeepTheOldFile) {
  for (const testing::WriteFailure failure : testing::WriteFailures) {
    for (const Save& s : Saves) {
      SCOPED_TRACE(std::string(s.name) + ", " + testing::FailureName(failure));
      ReportFixture f;
      f.CenterPivot();
      TempDir dir("failing-saves");
      const std::string old = dir.File(std::string("old.") + s.suffix);
      testing::WriteBytes(old, "the old file");
      f.Dialogs.Files.push_back(QString::fromStdString(old));
      const std::unique_ptr<QWidget> window = s.open(f);
      {
        const testing::FailingWrites failing(failure, dir.Path());
        s.click(*window, s.command);
      }
      ASSERT_FALSE(f.Shown.Shown.empty());
      const testing::ShownMessage& m = f.Shown.Shown.back();
      EXPECT_EQ(m.Title, "File Save Error");
      // The file and the system's reason under the message.
      EXPECT_EQ(m.Text.rfind("Error in saving file. Please check drives and disk space.\r\r" + old +
                                 ": the file cannot be ",
                             0),
                0u)
          << m.Text;
      EXPECT_EQ(m.Icon, MsgIcon::Critical);
      EXPECT_EQ(testing::ReadBytes(old), "the old file");
      EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
    }
  }
}

TEST(FailingSaves, AFileThatCannotBeMadeIsAFailedSaveNotTheProgramsEnd) {
  // Out of memory while the file's bytes are made: the old file stays and
  // the message says why.
  TempDir dir("failing-saves-memory");
  const std::string old = dir.File("old.rtf");
  testing::WriteBytes(old, "the old file");
  testing::MessageRecorder shown;
  const bool saved = SaveWholeFile(
      QString::fromStdString(old), []() -> QByteArray { throw std::bad_alloc(); }, shown.Fn());
  EXPECT_FALSE(saved);
  ASSERT_EQ(shown.Shown.size(), 1u);
  EXPECT_EQ(shown.Shown[0].Title, "File Save Error");
  EXPECT_EQ(shown.Shown[0].Text, "Error in saving file. Please check drives and disk space.\r\r" +
                                     old + ": the file cannot be written (std::bad_alloc)");
  EXPECT_EQ(testing::ReadBytes(old), "the old file");
}

}  // namespace
}  // namespace kodra
