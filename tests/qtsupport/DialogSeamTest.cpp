#include <gtest/gtest.h>

#include <QDir>

#include "qtsupport/DialogSeam.h"
#include "support/QtTestSupport.h"
#include "support/TestSupport.h"

namespace kodra {
namespace {

using testing::FakeDialogs;
using testing::MessageRecorder;
using testing::TempDir;

TEST(DialogSeam, FiltersInQtForm) {
  EXPECT_EQ(ToQtFilter("All Files (*.cpd)|*.cpd"), QStringLiteral("All Files (*.cpd)"));
  EXPECT_EQ(ToQtFilter("Text Files|*.txt|RTF|*.rtf"),
            QStringLiteral("Text Files (*.txt);;RTF (*.rtf)"));
  EXPECT_EQ(ToQtFilter(""), QString());
}

TEST(DialogSeam, DefaultSuffixOnlyForANameWithoutExtension) {
  struct Case {
    const char* Name;
    const char* Suffix;
    const char* Expected;
  };
  const Case cases[] = {
      {"/data/field1", "cpd", "/data/field1.cpd"},
      {"/data/field1.cpd", "cpd", "/data/field1.cpd"},
      {"/data/field1.txt", "cpd", "/data/field1.txt"},
      {"/data.old/field1", "rtf", "/data.old/field1.rtf"},
      {"/data/field1", "", "/data/field1"},
      {"", "cpd", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithDefaultSuffix(c.Name, c.Suffix), QString(c.Expected)) << c.Name;
  }
}

FileDialogRequest SaveRequest() {
  FileDialogRequest r;
  r.Kind = FileDialogRequest::Mode::Save;
  r.Title = QStringLiteral("Save Report As - Enter File Name");
  r.DefaultSuffix = QStringLiteral("rtf");
  r.ConfirmOverwrite = r.ConfirmCreate = r.FolderMustExist = true;
  return r;
}

TEST(DialogSeam, SaveAsksBeforeCreatingAndBeforeReplacing) {
  testing::TestApp();
  TempDir dir("dialog-seam-questions");
  testing::WriteBytes(dir.File("old.rtf"), "x");

  FakeDialogs dialogs;
  MessageRecorder messages;
  dialogs.Files = {QString::fromStdString(dir.File("new"))};
  messages.Answers = {MsgAnswer::Yes};
  EXPECT_EQ(AskFileName(dialogs, messages.Fn(), SaveRequest()),
            QString::fromStdString(dir.File("new.rtf")));
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Text,
            dir.File("new.rtf") + "\rThis file does not exist.\rDo you want to create it?");
  EXPECT_EQ(messages.Shown[0].Buttons, MsgButtons::YesNo);

  // No to replacing opens the dialog again; cancelling it gives nothing.
  messages.Shown.clear();
  dialogs.Files = {QString::fromStdString(dir.File("old.rtf"))};
  messages.Answers = {MsgAnswer::No};
  EXPECT_EQ(AskFileName(dialogs, messages.Fn(), SaveRequest()), QString());
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Text, "old.rtf already exists.\rDo you want to replace it?");
  EXPECT_EQ(dialogs.FileRequests.size(), 3u);
}

TEST(DialogSeam, SaveRefusesAFolderThatDoesNotExist) {
  testing::TestApp();
  TempDir dir("dialog-seam-folder");
  FakeDialogs dialogs;
  MessageRecorder messages;
  dialogs.Files = {QString::fromStdString(dir.File("missing/report")),
                   QString::fromStdString(dir.File("report.rtf"))};
  messages.Answers = {MsgAnswer::Ok, MsgAnswer::Yes};
  EXPECT_EQ(AskFileName(dialogs, messages.Fn(), SaveRequest()),
            QString::fromStdString(dir.File("report.rtf")));
  ASSERT_EQ(messages.Shown.size(), 2u);
  EXPECT_NE(messages.Shown[0].Text.find("The folder does not exist."), std::string::npos);
}

TEST(DialogSeam, OpenAsksNothingAndCancelIsEmpty) {
  testing::TestApp();
  FakeDialogs dialogs;
  MessageRecorder messages;
  FileDialogRequest open;
  open.Title = QStringLiteral("Open File");
  EXPECT_EQ(AskFileName(dialogs, messages.Fn(), open), QString());
  dialogs.Files = {QStringLiteral("/nowhere/x.rtf")};
  EXPECT_EQ(AskFileName(dialogs, messages.Fn(), open), QStringLiteral("/nowhere/x.rtf"));
  EXPECT_TRUE(messages.Shown.empty());
}

}  // namespace
}  // namespace kodra
