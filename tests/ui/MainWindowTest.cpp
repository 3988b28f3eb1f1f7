// The main window driven through its widgets, offscreen: message boxes
// answered through the message recorder, file dialogs through the dialog
// stand-in, the other windows recorded.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <functional>

#include "document/SharedState.h"
#include "qtsupport/DocumentSignals.h"
#include "records/DataFiles.h"
#include "records/FieldText.h"
#include "records/WholeFile.h"
#include "report/ReportGeometry.h"
#include "support/FailingWrites.h"
#include "support/QtPrinters.h"
#include "support/QtTestSupport.h"
#include "support/TestSupport.h"
#include "ui/AccessKeys.h"
#include "ui/MainWindowRequests.h"
#include "ui/RecentFiles.h"
#include "ui/frmMain.h"

namespace kodra {
namespace {

using testing::FakeDialogs;
using testing::FixturePath;
using testing::MessageRecorder;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Stands in for the rest of the program: a request to show or close a window adds its name to
// Calls and opens nothing, so a test can check both which windows were asked for and in what
// order. The fixture hands the same object to frmMain twice, through WindowContext and as the
// second constructor argument, so requests by either route land in one list. EntryWork is
// different: it answers from Entry and leaves no trace in Calls.
class RecordedMainRequests : public MainWindowRequests {
 public:
  void ShowMainWindow() override { Calls << "MainWindow"; }
  void ShowDataEntry() override { Calls << "DataEntry"; }
  void ShowAbout() override { Calls << "About"; }
  void ShowInformation(Information information) override {
    Calls << QStringLiteral("Information:") + InformationCode(information);
  }
  void Show(ProgramWindow window) override { Calls << QString::fromLatin1(WindowName(window)); }
  void ShowCharts() override { Calls << "Charts"; }
  void ShowEntryWindow() override { Calls << "EntryWindow"; }
  void ShowReport() override { Calls << "Report"; }
  void ShowUserData() override { Calls << "UserData"; }
  void ShowSoilIntake() override { Calls << "SoilIntake"; }
  void CloseForExit() override { Calls << "CloseForExit"; }
  void CloseAllButMain() override { Calls << "CloseAllButMain"; }
  // Null unless Entry is open and of the type asked for. Open starts as false, so a test that
  // leaves Entry alone gets null for either type, and questions about unsaved changes then rest on
  // the document itself. The caller is lent a pointer into this object and must not delete it.
  UnsavedWork* EntryWork(TestType type) override {
    return Entry.Open && type == Entry.Type ? &Entry : nullptr;
  }
  QStringList Calls;

  // An entry window as the questions about unsaved changes see it.
  struct Work : UnsavedWork {
    bool HasUnsavedChanges() const override { return Changed; }
    // The attempt is counted before its outcome is decided, so a save that fails shows as Saves ==
    // 1 with Changed still true. That is how the "save fails" row below tells a failed save from
    // one that was never tried.
    bool SaveChanges() override {
      ++Saves;
      if (SaveWorks) Changed = false;
      return SaveWorks;
    }
    bool Open = false;
    TestType Type = TestType::CenterPivot;
    bool Changed = false;
    // Set to false, this makes SaveChanges report failure and leave Changed as it was.
    bool SaveWorks = true;
    int Saves = 0;
  } Entry;
};

// The settings store of these tests: a folder of their own (ctest sets one
// per test program; run by hand, the user's own store is left alone), its
// recent files emptied for each test.
void ClearRecentFiles() {
  // The static initializer runs once per process, on the first call, and has to come before
  // ProgramSettings() below: on Unix, Qt takes the user's configuration folder from this variable.
  // With KODRA_TEST_TMP set to /x, for example, the settings go under /x/config.
  static const bool redirected = [] {
    if (std::getenv("XDG_CONFIG_HOME")) return true;
    const char* base = std::getenv("KODRA_TEST_TMP");
    const std::string root = base ? base : "/tmp/kodra-main-window-tests";
    return qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(root + "/config"));
  }();
  (void)redirected;
  // QSettings::remove drops the key with everything beneath it, so one call empties the lists of
  // both test types.
  ProgramSettings().remove(QStringLiteral("RecentFiles"));
}

// One main window over a scratch program folder, loaded as start-up loads
// it; the load step's messages are cleared.
struct MainWindowTest : ::testing::Test {
  // TEST_F builds the fixture without arguments, so the folder is named after the running test, as
  // in main_SaveWithNoFileAsksForOne. That way no two tests of this program share a folder name. A
  // name passed in skips TestName() entirely.
  explicit MainWindowTest(const char* name = nullptr) : dir(name ? name : TestName()) {
    // Set before Load, which creates user.usr and soil.dat in this folder when they are missing.
    state.ProgramDir = dir.Path();
    WindowContext context;
    context.State = &state;
    context.Show = messages.Fn();
    context.Dialogs = &dialogs;
    context.Windows = &windows;
    // A fixed clock, 4 July 2024 at 9:30, so no result depends on the moment of the run.
    context.Now = [] { return QDateTime(QDate(2024, 7, 4), QTime(9, 30)); };
    context.Signals = &documentSignals;
    // Emptied before the window exists, so neither its constructor nor Load can pick up files
    // remembered by an earlier test.
    ClearRecentFiles();
    window = std::make_unique<frmMain>(context, windows);
    window->Load();
    // Loading over an empty folder reports the missing user settings. Left in place, that message
    // would put each later count of Shown one too high and shift the indexes the tests use.
    messages.Shown.clear();
  }
  // Works only while a test is running: GoogleTest returns a null current_test_info() at other
  // times, and name() would then be called on null.
  static std::string TestName() {
    return std::string("main_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }

  // One "Title: Text" line per recorded message, meant as the explanation printed when an
  // assertion fails.
  std::string Messages() const {
    std::string all;
    for (const auto& m : messages.Shown) all += m.Title + ": " + m.Text + "\n";
    return all;
  }
  // A file chosen in the next dialog, and Yes to the dialog's own question
  // (create or replace) when it asks one.
  void Choose(const std::string& path) {
    dialogs.Files.push_back(QString::fromStdString(path));
    // The dialog's question takes its answer from the same queue as the message boxes and is
    // recorded in messages.Shown like them. A test that counts messages after Choose must allow
    // for it: a New that fails to write gives two, the question and then the error.
    messages.Answers.push_back(MsgAnswer::Yes);
  }
  // Opens a fixture as a file of the currently selected type, calling OpenFile directly so that
  // the button's question about closing the current file does not arise. The fixture is opened
  // where it lies, so a test that goes on to save must open a copy in dir instead.
  void OpenFixture(const char* name) {
    dialogs.Files.push_back(QString::fromStdString(FixturePath(name)));
    window->OpenFile();
  }

  TempDir dir;
  SharedState state;
  MessageRecorder messages;
  FakeDialogs dialogs;
  RecordedMainRequests windows;
  // Bound to state.Document on construction, so it has to stay declared after state.
  DocumentSignals documentSignals{state.Document};
  // Declared last so that it is destroyed first: the window was given pointers to state, dialogs,
  // windows and documentSignals, and these must outlive it.
  std::unique_ptr<frmMain> window;
};

// Uses a window of its own, because the fixture has already loaded its window and thrown away the
// messages this test is about.
TEST_F(MainWindowTest, LoadStepMakesTheFilesSelectsCenterPivotAndChecksTheUser) {
  TempDir fresh("main_fresh");
  SharedState s;
  s.ProgramDir = fresh.Path();
  MessageRecorder m;
  FakeDialogs d;
  RecordedMainRequests r;
  // The braces fill the leading members of WindowContext in order: State, Show, Dialogs, Windows.
  // The members not listed, Now and Signals among them, keep their defaults.
  frmMain w({&s, m.Fn(), &d, &r}, r);
  w.Load();
  // The folder was empty, so both files come from Load itself. Checking the exact sizes means a
  // change in either record's layout fails here.
  EXPECT_EQ(ReadBytes(fresh.File("user.usr")).size(), 352u);
  EXPECT_EQ(ReadBytes(fresh.File("soil.dat")).size(), 196u);
  EXPECT_EQ(s.Document.Fields().FileType, TestType::CenterPivot);
  EXPECT_TRUE(w.OptBtnCenterPivot->isChecked());
  EXPECT_FALSE(w.OptBtnSolidSet->isChecked());
  EXPECT_EQ(w.StatusText(), "Open or Create New Data File to Begin");
  ASSERT_EQ(m.Shown.size(), 1u);
  EXPECT_EQ(m.Shown[0].Title, "User Settings Error");
  // Looks for one line only, since the single message may list other missing settings as well.
  EXPECT_NE(m.Shown[0].Text.find("You need to enter a telephone number.\r\n"), std::string::npos);
  EXPECT_EQ(w.windowTitle(), "KODRA");
}

TEST_F(MainWindowTest, ActivationShowsTheCurrentFile) {
  window->show();
  window->activateWindow();
  // Waits until the window system reports the window active, because the status text checked next
  // is set by the activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(window->StatusText(), "File: ");
  state.Document.Fields().CenterPivotFileName = dir.File("field1.cpd");
  // The file name was written straight into the fields, so the status text catches up only at the
  // next activation. The window is active already and would receive no such event by itself, so
  // one is sent by hand.
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(window.get(), &activate);
  EXPECT_EQ(window->StatusText(), "File: field1.cpd");
  // The center pivot name is still set, but the status text shows the name of the current type,
  // and solid set has none.
  state.Document.Fields().FileType = TestType::SolidSet;
  QCoreApplication::sendEvent(window.get(), &activate);
  EXPECT_EQ(window->StatusText(), "File: ");
}

TEST_F(MainWindowTest, StepsStandInOrderWithTheirButtons) {
  // Shown first so that the frames have their final positions and heights when these are read
  // below.
  window->show();
  // Listed from top to bottom as they should stand on the window; the loop checks the positions
  // against this order.
  const std::pair<QGroupBox*, const char*> frames[] = {
      {window->TestTypeStepFrame, "Step 1: Choose Type File to Work With"},
      {window->EditDataStepFrame, "Step 2: Enter Data or Edit Existing Data (if needed)"},
      {window->DataFileStepFrame, "Step 3: Create New Data or Open Existing Data File"},
      {window->ReportStepFrame, "Step 4: Create Report"},
  };
  // Starts at -1 so that a first frame at y == 0 passes the strict comparison. After that each
  // frame must begin below the start of the one before it.
  int top = -1;
  for (const auto& [frame, caption] : frames) {
    EXPECT_EQ(frame->title(), caption);
    EXPECT_GT(frame->y(), top) << caption;
    // Each height is compared with that of the first frame, so the four steps must be equally
    // tall.
    EXPECT_EQ(frame->height(), window->TestTypeStepFrame->height()) << caption;
    top = frame->y();
  }
  EXPECT_EQ(window->cmdBtnEditExisting->parentWidget(), window->EditDataStepFrame);
  EXPECT_EQ(window->cmdBtnNewDataFile->parentWidget(), window->DataFileStepFrame);
  EXPECT_EQ(window->cmdBtnOpenFile->parentWidget(), window->DataFileStepFrame);
  EXPECT_EQ(window->cmdBtnGenerateReport->parentWidget(), window->ReportStepFrame);
  EXPECT_EQ(window->cmdBtnEditExisting->text(), "Edit Data");
  EXPECT_EQ(window->cmdBtnNewDataFile->text(), "New Data File");
  EXPECT_EQ(window->cmdBtnOpenFile->text(), "Open Existing Data File");
  EXPECT_EQ(window->cmdBtnGenerateReport->text(), "Generate Report");
}

TEST_F(MainWindowTest, MenusHoldEveryItemWithItsCaptionAndShortcut) {
  struct Item {
    const char* menu;
    QAction* action;
    const char* caption;
    const char* shortcut;
    bool enabled;
  } items[] = {
      {"&File", window->mnuFileNew, "&New Client", "Ctrl+N", true},
      {"&File", window->mnuFileOpen, "&Open Existing Client", "Ctrl+O", true},
      {"&File", window->mnuFileClose, "&Close Current Client", "", true},
      {"&File", window->mnuFileSave, "&Save Current Information", "", true},
      {"&File", window->mnuFileSaveAs, "Save &As (Current Information)", "", true},
      {"&File", window->mnuExportSummary, "&Export Summary", "", true},
      {"&File", window->mnuDataPrint, "&Print Data Summary", "", true},
      {"&File", window->mnuFileExit, "E&xit", "", true},
      {"&Edit", window->mnuEditUndo, "&Undo", "", false},
      {"&Edit", window->mnuEditCut, "Cu&t", "", false},
      {"&Edit", window->mnuEditCopy, "&Copy", "", false},
      {"&Edit", window->mnuEditPaste, "&Paste", "", false},
      {"&Edit", window->mnuEditPasteSpecial, "Paste &Special...", "", false},
      {"&Window", window->mnuDataEntry, "&Data Entry", "", true},
      {"&Window", window->mnuViewReport, "&View Report", "", true},
      {"&Window", window->mnuSoilIntake, "&Soil Intake Settings", "", true},
      {"&Window", window->mnuUserSettings, "&User Settings", "", true},
      {"&Help", window->mnuInstructions, "&Instructions", "F1", true},
      {"&Help", window->mnuHelpAbout, "&About KODRA", "Ctrl+A", true},
  };
  QStringList menus;
  for (QAction* m : window->menuBar()->actions()) menus << m->text();
  EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&Window", "&Help"}));
  for (const Item& i : items) {
    ASSERT_NE(i.action, nullptr) << i.caption;
    EXPECT_EQ(i.action->text(), i.caption);
    // An action without a shortcut gives an empty string here, which is why the table holds "" and
    // not a null pointer.
    EXPECT_EQ(i.action->shortcut().toString(), i.shortcut) << i.caption;
    EXPECT_EQ(i.action->isEnabled(), i.enabled) << i.caption;
    bool found = false;
    for (QAction* m : window->menuBar()->actions()) {
      // Both the menu's title and its contents have to match, so an item with the right caption
      // under the wrong menu still fails.
      if (m->text() == i.menu && m->menu()->actions().contains(i.action)) found = true;
    }
    EXPECT_TRUE(found) << i.caption << " in " << i.menu;
  }
  // Separators where the menus have their lines.
  QStringList file;
  // Reaches the File menu as the parent of its first item. The action must therefore be a child of
  // the menu itself; with a parent that is not a widget the cast would give null. The list
  // includes separators and the submenu entry, in the order shown.
  for (QAction* a : qobject_cast<QWidget*>(window->mnuFileNew->parent())->actions()) {
    file << (a->isSeparator() ? "-" : a->text());
  }
  EXPECT_EQ(file, QStringList({"&New Client", "&Open Existing Client", "Open &Recent",
                               "&Close Current Client", "-", "&Save Current Information",
                               "Save &As (Current Information)", "-", "&Export Summary", "-",
                               "&Print Data Summary", "-", "E&xit"}));
  // The greyed items do nothing.
  window->mnuEditUndo->trigger();
  EXPECT_TRUE(messages.Shown.empty());
  EXPECT_TRUE(windows.Calls.isEmpty());
}

TEST_F(MainWindowTest, MenusAndTheirItemsAreReachedWithAltAndALetter) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  struct Keys {
    char menu;
    char item;
    QAction* action;
  } cases[] = {
      {'f', 'n', window->mnuFileNew},      {'f', 'a', window->mnuFileSaveAs},
      {'w', 'v', window->mnuViewReport},   {'w', 'u', window->mnuUserSettings},
      {'h', 'i', window->mnuInstructions}, {'h', 'a', window->mnuHelpAbout},
      {'f', 'x', window->mnuFileExit},  // last: it closes the window
  };
  for (const Keys& k : cases) {
    int triggered = 0;
    // Counts how often the action fires, so that one firing twice fails as well as one that never
    // fires.
    const auto seen = QObject::connect(k.action, &QAction::triggered, [&] { ++triggered; });
    // Alt and the letter go to the window, which opens the menu as a popup. The second letter is
    // then sent to the popup without Alt, since an open menu takes the keys itself.
    QTest::keyClick(window.get(), k.menu, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << k.menu;
    EXPECT_TRUE(menu->actions().contains(k.action)) << k.menu;
    QTest::keyClick(menu, k.item);
    // The action may fire only after keyClick has returned, so the events are run for up to a
    // second until the count reaches one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return triggered == 1; }, 1000)) << k.menu << k.item;
    QObject::disconnect(seen);
    // A popup left open would take the next Alt key press in place of the window, and the
    // following case would fail for the wrong reason.
    if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
  }
  // Within each menu, and among the menus, no letter is taken twice.
  QString titles;
  for (QAction* m : window->menuBar()->actions()) {
    // Gathers one letter per menu title; the comparison at the end then checks the letters, their
    // order and that none repeats.
    titles += AccessKeyOf(m->text());
    QString items;
    for (QAction* a : m->menu()->actions()) {
      // Separators have no caption and so no access key.
      if (a->isSeparator()) continue;
      const QChar key = AccessKeyOf(a->text());
      EXPECT_FALSE(key.isNull()) << a->text().toStdString();
      // The letters must differ only within one menu. File, for example, uses n, o, r, c, s, a, e,
      // p and x, while Edit may use c and p again, because just one menu is open at a time.
      EXPECT_FALSE(items.contains(key)) << a->text().toStdString();
      items += key;
    }
  }
  EXPECT_EQ(titles, "fewh");
}

// One attempt to open a file by name: the type selected beforehand, whether the open succeeds, and
// the type selected afterwards. Message is an empty string when nothing should be shown.
struct NamedFileCase {
  const char* File;  // in the scratch folder
  TestType Selected;
  bool Opened;
  TestType TypeAfter;
  const char* Message;  // the title shown, if any
};

TEST_F(MainWindowTest, AFileNamedOutsideTheDialogOpensInItsType) {
  // The rows cover a matching type, an extension in capitals, a selected type that the file
  // overrides, an extension of neither type, and a missing file. Where the open fails, the
  // selected type must stay as it was.
  const NamedFileCase cases[] = {
      {"north.cpd", TestType::CenterPivot, true, TestType::CenterPivot, ""},
      {"orchard.SSD", TestType::CenterPivot, true, TestType::SolidSet, ""},
      {"north.cpd", TestType::SolidSet, true, TestType::CenterPivot, ""},
      {"notes.txt", TestType::SolidSet, false, TestType::SolidSet, "Open Data File"},
      {"gone.cpd", TestType::CenterPivot, false, TestType::CenterPivot, "File Open Error"},
  };
  CenterPivotRecord pivot{};
  WriteField(pivot.ClientName, "North");
  ASSERT_TRUE(WriteDataFile(dir.File("north.cpd"), pivot).Ok());
  ASSERT_TRUE(WriteDataFile(dir.File("orchard.SSD"), SolidSetRecord{}).Ok());
  // Holds plain text under an extension of neither type. gone.cpd, the last row's file, is never
  // written.
  WriteBytes(dir.File("notes.txt"), "notes");
  for (const NamedFileCase& c : cases) {
    // Cleared for each row because the check at the end expects exactly one remembered file after
    // a success and none after a failure.
    ClearRecentFiles();
    (c.Selected == TestType::SolidSet ? window->OptBtnSolidSet : window->OptBtnCenterPivot)
        ->setChecked(true);
    messages.Shown.clear();
    const std::string path = dir.File(c.File);
    EXPECT_EQ(window->OpenNamedFile(QString::fromStdString(path)), c.Opened) << c.File;
    EXPECT_EQ(state.Document.Fields().FileType, c.TypeAfter) << c.File;
    EXPECT_EQ(window->OptBtnSolidSet->isChecked(), c.TypeAfter == TestType::SolidSet) << c.File;
    // Both failing rows begin with a change of type, which clears whatever the row before had
    // open. That is why the name is expected to be empty there.
    EXPECT_EQ(state.Document.CurrentFileName(), c.Opened ? path : "") << c.File;
    // *c.Message is the first character of the title, zero for an empty string, so such a row
    // expects no message.
    ASSERT_EQ(messages.Shown.size(), *c.Message ? 1u : 0u) << c.File << Messages();
    if (*c.Message) {
      EXPECT_EQ(messages.Shown[0].Title, c.Message);
    }
    if (c.Opened && c.TypeAfter == TestType::CenterPivot) {
      EXPECT_EQ(ReadField(state.Document.Fields().CenterPivotData.ClientName), "North");
    }
    EXPECT_EQ(RecentFiles(ProgramSettings(), c.TypeAfter).size(), c.Opened ? 1 : 0) << c.File;
  }
}

TEST_F(MainWindowTest, RecentFilesKeepTheLastEightOfEachTypeAndDropAVanishedOne) {
  ClearRecentFiles();
  // Nine files for a list that holds eight, so the first one opened, field1.cpd, has to fall off
  // the end.
  for (int i = 1; i <= 9; ++i) {
    const std::string path = dir.File("field" + std::to_string(i) + ".cpd");
    ASSERT_TRUE(WriteDataFile(path, CenterPivotRecord{}).Ok());
    dialogs.Files.push_back(QString::fromStdString(path));
    window->OpenFile();
  }
  window->OpenFile();  // cancelled: nothing remembered
  QStringList expected;
  // The list runs from the newest to the oldest: field9 down to field2.
  for (int i = 9; i >= 2; --i) {
    expected << QString::fromStdString(dir.File("field" + std::to_string(i) + ".cpd"));
  }
  EXPECT_EQ(RecentFiles(ProgramSettings(), TestType::CenterPivot), expected);
  // Opening one again brings it to the top, once.
  window->OpenNamedFile(expected[3]);
  // The list was 9, 8, 7, 6, 5, 4, 3, 2, so index 3 is field6. Opening it again gives 6, 9, 8, 7,
  // 5, 4, 3, 2: still eight entries, with field6 moved and not added a second time.
  expected.move(3, 0);
  EXPECT_EQ(RecentFiles(ProgramSettings(), TestType::CenterPivot), expected);

  // The menu lists them, numbered; a vanished one is said so and taken off.
  emit window->mnuFileRecent->aboutToShow();
  // Emitting aboutToShow by hand brings the entries up to date as opening the menu would, without
  // a popup on the screen.
  QStringList captions;
  for (QAction* a : window->mnuFileRecent->actions()) captions << a->text();
  ASSERT_EQ(captions.size(), 9);  // the section heading and eight files
  EXPECT_EQ(captions[0], "Center Pivot");
  // Index 0 is the heading, so the first file is at index 1. Its caption is the access number, the
  // file name, three blanks and the folder.
  EXPECT_EQ(captions[1], "&1 field6.cpd   " + QString::fromStdString(dir.Path()));
  // field6.cpd is at once the top entry and the file now open, so removing it also shows that
  // dropping an entry leaves the open document alone.
  std::filesystem::remove(dir.File("field6.cpd"));
  messages.Shown.clear();
  window->mnuFileRecent->actions()[1]->trigger();
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Title, "Open Recent File");
  EXPECT_EQ(messages.Shown[0].Text, "The file is no longer there:\r" + dir.File("field6.cpd") +
                                        "\r\rIt was taken off the list of recent files.");
  // Leaves 9, 8, 7, 5, 4, 3, 2. The file that fell off earlier does not come back to fill the gap.
  expected.removeFirst();
  EXPECT_EQ(RecentFiles(ProgramSettings(), TestType::CenterPivot), expected);
  EXPECT_EQ(state.Document.CurrentFileName(), dir.File("field6.cpd"));  // open still, as it was

  // Another one opens, in its type, from the menu.
  emit window->mnuFileRecent->aboutToShow();
  // Solid set is selected first, so the center pivot type seen afterwards can only come from the
  // file chosen in the menu.
  window->OptBtnSolidSet->setChecked(true);
  // Index 2 is the second file after the heading, which is expected[1], field8.cpd.
  window->mnuFileRecent->actions()[2]->trigger();
  EXPECT_EQ(state.Document.Fields().FileType, TestType::CenterPivot);
  EXPECT_EQ(state.Document.CurrentFileName(), expected[1].toStdString());
  // New and Save As are remembered too, each in its type.
  window->OptBtnSolidSet->setChecked(true);
  Choose(dir.File("orchard.ssd"));
  window->NewFile();
  Choose(dir.File("orchard2.ssd"));
  window->SaveFileAs();
  EXPECT_EQ(RecentFiles(ProgramSettings(), TestType::SolidSet),
            QStringList({QString::fromStdString(dir.File("orchard2.ssd")),
                         QString::fromStdString(dir.File("orchard.ssd"))}));
  // Still seven: field6 was taken off, reopening field8 only moved it, and the two new files went
  // to the solid set list.
  EXPECT_EQ(RecentFiles(ProgramSettings(), TestType::CenterPivot).size(), 7);
}

TEST_F(MainWindowTest, ADataFileDroppedOnTheWindowOpens) {
  ClearRecentFiles();
  const std::string path = dir.File("dropped.cpd");
  ASSERT_TRUE(WriteDataFile(path, CenterPivotRecord{}).Ok());
  WriteBytes(dir.File("dropped.txt"), "x");
  // Plays a drag the way Qt delivers it: the drop is sent only if the window accepted the drag on
  // entering. Returns whether it was accepted, so false means the file would be refused before the
  // mouse button is let go.
  const auto drop = [&](const QList<QUrl>& urls) {
    // Both events only borrow this object, so it has to live until the drop has been handled.
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &dropped);
    // Runs whatever the window may have queued while handling the drop, so the file is open before
    // the test looks.
    QCoreApplication::processEvents();
    return true;
  };
  const QUrl file = QUrl::fromLocalFile(QString::fromStdString(path));
  // Three drags to refuse: an extension of neither type, two files at once even though each would
  // open alone, and an address that is not a local file although it ends in .cpd.
  EXPECT_FALSE(drop({QUrl::fromLocalFile(QString::fromStdString(dir.File("dropped.txt")))}));
  EXPECT_FALSE(drop({file, file}));
  EXPECT_FALSE(drop({QUrl(QStringLiteral("https://example.com/dropped.cpd"))}));
  EXPECT_TRUE(state.Document.CurrentFileName().empty());
  EXPECT_TRUE(drop({file}));
  EXPECT_EQ(state.Document.CurrentFileName(), path);
  EXPECT_EQ(window->StatusText(), "File: dropped.cpd");
  EXPECT_TRUE(messages.Shown.empty());
}

// One way of leaving the current file, with the state of the entry window before it and the
// outcome expected. Run is a plain function pointer, so the lambdas used for it may capture
// nothing and receive the fixture as their argument. It also lets the test compare Run to pick the
// checks that apply.
struct UnsavedCase {
  const char* What;
  void (*Run)(MainWindowTest&);
  bool Changed;  // the entry window holds unsaved changes
  std::vector<MsgAnswer> Answers;
  bool SaveWorks;
  bool Asks;
  bool GoesOn;  // the program ends or the type changes
  // How many times the entry window is asked to save, counting an attempt that fails.
  int Saves;
};

TEST_F(MainWindowTest, ExitTheCloseBoxAndATypeChangeAskOnceAboutUnsavedChanges) {
  const auto exitCommand = [](MainWindowTest& t) { t.window->mnuFileExit->trigger(); };
  const auto closeBox = [](MainWindowTest& t) { t.window->close(); };
  const auto typeChange = [](MainWindowTest& t) {
    QTest::mouseClick(t.window->OptBtnSolidSet, Qt::LeftButton);
  };
  using A = MsgAnswer;
  // Yes and No both let the command go on, and only Yes saves. Cancel stops it, and so does a Yes
  // whose save fails: that row expects one save attempt and no exit, so the changes are not lost.
  const UnsavedCase cases[] = {
      {"Exit, nothing changed", exitCommand, false, {}, true, false, true, 0},
      {"Exit, Yes", exitCommand, true, {A::Yes}, true, true, true, 1},
      {"Exit, No", exitCommand, true, {A::No}, true, true, true, 0},
      {"Exit, Cancel", exitCommand, true, {A::Cancel}, true, true, false, 0},
      {"Exit, Yes, the save fails", exitCommand, true, {A::Yes}, false, true, false, 1},
      {"close box, nothing changed", closeBox, false, {}, true, false, true, 0},
      {"close box, Yes", closeBox, true, {A::Yes}, true, true, true, 1},
      {"close box, Cancel", closeBox, true, {A::Cancel}, true, true, false, 0},
      {"type change, nothing changed", typeChange, false, {}, true, false, true, 0},
      {"type change, No", typeChange, true, {A::No}, true, true, true, 0},
      {"type change, Cancel", typeChange, true, {A::Cancel}, true, true, false, 0},
  };
  for (const UnsavedCase& c : cases) {
    // Shown again for each row, because the row before may have closed the window.
    window->show();
    {
      // The buttons are put back with their signals blocked. Otherwise the reset would itself
      // count as a change of type, asking its question and clearing the document.
      const QSignalBlocker quiet(window->OptBtnCenterPivot);
      const QSignalBlocker alsoQuiet(window->OptBtnSolidSet);
      window->OptBtnCenterPivot->setChecked(true);
    }
    // With the signals blocked the document hears nothing of the reset, so its type is set by hand
    // to agree with the buttons.
    state.Document.Fields().FileType = TestType::CenterPivot;
    ASSERT_TRUE(WriteDataFile(dir.File("north.cpd"), CenterPivotRecord{}).Ok());
    window->OpenNamedFile(QString::fromStdString(dir.File("north.cpd")));
    windows.Calls.clear();
    // Back to the defaults, so that the count of saves and any changes left from the row before do
    // not carry over.
    windows.Entry = {};
    windows.Entry.Open = true;
    windows.Entry.Changed = c.Changed;
    windows.Entry.SaveWorks = c.SaveWorks;
    // As an entry window tells the document of its changes.
    state.Document.SetEditUnsaved(TestType::CenterPivot, c.Changed);
    window->RefreshCaption();
    EXPECT_EQ(testing::ShownTitle(*window), c.Changed ? "north.cpd* - KODRA" : "north.cpd - KODRA");
    // Cleared after the set-up, so that only messages caused by the command itself are examined.
    messages.Shown.clear();
    messages.Answers.assign(c.Answers.begin(), c.Answers.end());
    c.Run(*this);
    std::vector<std::string> questions;
    for (const auto& m : messages.Shown) {
      // A box with just an Ok button is a notice and not a question. Leaving such boxes out keeps
      // a report of a failed save from counting as a second question.
      if (m.Buttons != MsgButtons::Ok) questions.push_back(m.Title + ": " + m.Text);
    }
    EXPECT_EQ(questions, c.Asks ? std::vector<std::string>{"KODRA: Save changes to north.cpd?"}
                                : std::vector<std::string>{})
        << c.What;
    if (c.Asks) {
      EXPECT_EQ(messages.Shown[0].Buttons, MsgButtons::YesNoCancel);
    }
    EXPECT_EQ(windows.Entry.Saves, c.Saves) << c.What;
    // A change of type leaves the window open, so it is judged by the document and the buttons;
    // the other two commands are judged by the window closing.
    if (c.Run == typeChange) {
      EXPECT_EQ(state.Document.Fields().FileType,
                c.GoesOn ? TestType::SolidSet : TestType::CenterPivot)
          << c.What;
      // After Cancel the click has to be undone on the screen too: center pivot is checked again
      // and its file is still open.
      EXPECT_EQ(window->OptBtnSolidSet->isChecked(), c.GoesOn) << c.What;
      EXPECT_EQ(state.Document.Fields().CenterPivotFileName.empty(), c.GoesOn) << c.What;
    } else {
      EXPECT_EQ(window->isVisible(), !c.GoesOn) << c.What;
      // The other windows are closed only once the exit is certain. After Cancel or a failed save
      // there must be no such request.
      EXPECT_EQ(windows.Calls.contains("CloseAllButMain"), c.GoesOn) << c.What;
    }
  }
}

// The caption follows the document alone: each change made to it, with
// no command of the main window and no entry window, shows at once.
TEST_F(MainWindowTest, TheCaptionFollowsEveryChangeOfTheDocument) {
  ASSERT_TRUE(WriteDataFile(dir.File("north.cpd"), CenterPivotRecord{}).Ok());
  ASSERT_TRUE(WriteDataFile(dir.File("block.ssd"), SolidSetRecord{}).Ok());
  TestDocument& document = state.Document;
  struct Step {
    const char* What;
    // Returns nothing, so a failed ASSERT inside a step ends that step alone. The caption is still
    // compared afterwards, and the steps that follow still run.
    std::function<void()> Change;
    const char* Caption;
  };
  // The steps build on one another and must keep their order. The fourth marks solid set as
  // changed while center pivot is current, so no asterisk appears; nothing takes that mark back,
  // and it shows at the end, when block.ssd opens as "block.ssd*".
  const Step steps[] = {
      {"opened", [&] { ASSERT_TRUE(document.Open(dir.File("north.cpd")).Ok()); },
       "north.cpd - KODRA"},
      {"typed in the entry window", [&] { document.SetEditUnsaved(TestType::CenterPivot, true); },
       "north.cpd* - KODRA"},
      {"the typing let go", [&] { document.SetEditUnsaved(TestType::CenterPivot, false); },
       "north.cpd - KODRA"},
      {"the other type's entry window changed",
       [&] { document.SetEditUnsaved(TestType::SolidSet, true); }, "north.cpd - KODRA"},
      {"an edit committed",
       [&] {
         CenterPivotRecord edited{};
         WriteField(edited.ClientName, "Hollis");
         // Storing and then committing makes the edit the working record while the file still
         // holds the blank one. That difference alone brings the asterisk, although the entry
         // window's mark was taken back two steps earlier.
         document.StoreEdit(edited);
         document.CommitEdit(TestType::CenterPivot);
       },
       "north.cpd* - KODRA"},
      {"saved", [&] { ASSERT_TRUE(document.SaveCurrentRecord().Ok()); }, "north.cpd - KODRA"},
      {"saved as", [&] { ASSERT_TRUE(document.SaveAs(dir.File("south.cpd")).Ok()); },
       "south.cpd - KODRA"},
      {"closed", [&] { document.Close(); }, "KODRA"},
      {"the other type, with its entry window changed",
       [&] {
         document.SetFileType(TestType::SolidSet);
         ASSERT_TRUE(document.Open(dir.File("block.ssd")).Ok());
       },
       "block.ssd* - KODRA"},
  };
  // The caption is read straight after each change, without running events in between, so an
  // update that came late would fail.
  for (const Step& step : steps) {
    step.Change();
    EXPECT_EQ(testing::ShownTitle(*window), step.Caption) << step.What;
  }
}

// No entry window is open here, so EntryWork gives null and the question can come only from the
// working record differing from its file. Yes must then write that record before the window
// closes.
TEST_F(MainWindowTest, AWorkingRecordItsFileDoesNotHoldIsUnsavedToo) {
  ASSERT_TRUE(WriteDataFile(dir.File("north.cpd"), CenterPivotRecord{}).Ok());
  window->OpenNamedFile(QString::fromStdString(dir.File("north.cpd")));
  EXPECT_EQ(testing::ShownTitle(*window), "north.cpd - KODRA");
  // As after a save that failed: the edit is the working record, not in its file.
  CenterPivotRecord edited{};
  WriteField(edited.ClientName, "Hollis");
  state.Document.StoreEdit(edited);
  state.Document.CommitEdit(TestType::CenterPivot);
  EXPECT_EQ(testing::ShownTitle(*window), "north.cpd* - KODRA");
  messages.Answers = {MsgAnswer::Yes};
  window->mnuFileExit->trigger();
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Text, "Save changes to north.cpd?");
  // Read back from the disk, to show that Yes saved the committed edit and did not merely dismiss
  // the question.
  CenterPivotRecord saved{};
  ASSERT_TRUE(ReadDataFile(dir.File("north.cpd"), saved).Ok());
  EXPECT_EQ(ReadField(saved.ClientName), "Hollis");
  EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, ChoosingATypeClearsBothTypes) {
  // Saved tests: nothing to ask.
  state.Document.Fields().CenterPivotFileName = dir.File("a.cpd");
  state.Document.Fields().SolidSetFileName = dir.File("b.ssd");
  // One byte is marked in each of the four records, working and edit copy of both types, so a
  // record that is not cleared shows up by itself.
  state.Document.Fields().CenterPivotData.ClientName[0] = 'x';
  state.Document.Fields().CenterPivotEditData.ClientName[0] = 'x';
  state.Document.Fields().SolidSetData.ClientName[0] = 'y';
  state.Document.Fields().SolidSetEditData.ClientName[0] = 'y';
  // The file is given the same bytes as the working record. Without this the record would count as
  // unsaved and the click would bring up the question first.
  ASSERT_TRUE(WriteDataFile(state.Document.Fields().CenterPivotFileName,
                            state.Document.Fields().CenterPivotData)
                  .Ok());
  QTest::mouseClick(window->OptBtnSolidSet, Qt::LeftButton);
  EXPECT_EQ(state.Document.Fields().FileType, TestType::SolidSet);
  EXPECT_TRUE(state.Document.Fields().CenterPivotFileName.empty());
  EXPECT_TRUE(state.Document.Fields().SolidSetFileName.empty());
  const CenterPivotRecord zeroCp{};
  const SolidSetRecord zeroSs{};
  // Compares the whole record byte by byte against a zeroed one, so a leftover in any field is
  // found, not only in ClientName.
  EXPECT_EQ(std::memcmp(&state.Document.Fields().CenterPivotData, &zeroCp, sizeof zeroCp), 0);
  EXPECT_EQ(std::memcmp(&state.Document.Fields().CenterPivotEditData, &zeroCp, sizeof zeroCp), 0);
  EXPECT_EQ(std::memcmp(&state.Document.Fields().SolidSetData, &zeroSs, sizeof zeroSs), 0);
  EXPECT_EQ(std::memcmp(&state.Document.Fields().SolidSetEditData, &zeroSs, sizeof zeroSs), 0);
  EXPECT_EQ(window->StatusText(), "No File Open");
  EXPECT_TRUE(messages.Shown.empty());
  QTest::mouseClick(window->OptBtnCenterPivot, Qt::LeftButton);
  EXPECT_EQ(state.Document.Fields().FileType, TestType::CenterPivot);
}

// The bytes a new file holds: the prompts at their offsets, blank-padded,
// and zero everywhere else.
std::string PromptRecord(
    std::size_t size,
    std::initializer_list<std::tuple<std::size_t, std::size_t, const char*>> fields) {
  // Starts as zero bytes throughout, so whatever the fields below do not cover is expected to be
  // zero.
  std::string bytes(size, '\0');
  for (const auto& [offset, width, text] : fields) {
    std::string field(text);
    // Pads with blanks up to the width, or cuts a longer text. "Choose Soil Type" has 16
    // characters, so in a field of 35 it is followed by 19 blanks.
    field.resize(width, ' ');
    // Replaces as many bytes as it puts in, so the size holds as long as each field ends inside
    // the record. With offset 420 and width 35 the field ends at 454, just before the next one at
    // 455.
    bytes.replace(offset, width, field);
  }
  return bytes;
}

TEST_F(MainWindowTest, NewWritesThePromptRecordAndOpensDataEntry) {
  // Given without an extension, so the .cpd of the file found below comes from the dialog's
  // default suffix.
  Choose(dir.File("field"));
  QTest::mouseClick(window->cmdBtnNewDataFile, Qt::LeftButton);
  const std::string path = dir.File("field.cpd");
  // The comparison covers all 9002 bytes, so a prompt shifted by a single byte fails, and so does
  // anything left between the fields.
  EXPECT_EQ(ReadBytes(path), PromptRecord(9002, {{420, 35, "Choose Soil Type"},
                                                 {455, 35, "Soil Slope"},
                                                 {565, 50, "Choose Common Tillage"},
                                                 {1615, 50, "Select Manufacturer"},
                                                 {1665, 35, "Select Type Sprinkler"},
                                                 {1866, 50, "Choose Operating Time"}}));
  EXPECT_EQ(state.Document.Fields().CenterPivotFileName, path);
  EXPECT_EQ(window->StatusText(), "File: field.cpd");
  // Creating a file goes straight on to the entry window, with no further command.
  EXPECT_EQ(windows.Calls, QStringList({"EntryWindow"}));
  ASSERT_EQ(dialogs.FileRequests.size(), 1u);
  const FileDialogRequest& r = dialogs.FileRequests[0];
  EXPECT_EQ(r.Kind, FileDialogRequest::Mode::Save);
  EXPECT_EQ(r.Title, "Create New Data File - Center Pivot System");
  EXPECT_EQ(r.Filter, "All Files (*.cpd)|*.cpd");
  EXPECT_EQ(r.DefaultSuffix, "cpd");
  EXPECT_TRUE(r.ConfirmOverwrite && r.ConfirmCreate && r.FolderMustExist);
  // The dialog asked before creating the file.
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_NE(messages.Shown[0].Text.find("Do you want to create it?"), std::string::npos);
}

TEST_F(MainWindowTest, NewSolidSetOverALongerFileKeepsItsTail) {
  QTest::mouseClick(window->OptBtnSolidSet, Qt::LeftButton);
  const std::string path = dir.File("old.ssd");
  // 10930 bytes is the length of a solid set record, and four more follow it. The new record must
  // replace all of the Z bytes and leave TAIL in place, so the file stays 10934 bytes long.
  WriteBytes(path, std::string(10930, 'Z') + "TAIL");
  Choose(path);
  window->mnuFileNew->trigger();
  EXPECT_EQ(ReadBytes(path), PromptRecord(10930, {{385, 35, "Choose Soil Type"},
                                                  {420, 35, "Soil Slope"},
                                                  {530, 50, "Conventional"},
                                                  {1080, 50, "Sprinkler Manufacturer"},
                                                  {1777, 50, "Choose Operating Time"}}) +
                                 "TAIL");
  EXPECT_EQ(dialogs.FileRequests.at(0).Title, "Create New Data File - Solid Set System");
  EXPECT_EQ(dialogs.FileRequests.at(0).Filter, "All Files (*.ssd)|*.ssd");
  // The file is there already, so the question is about replacing it and not about creating it.
  EXPECT_NE(messages.Shown.at(0).Text.find("already exists"), std::string::npos);
}

TEST_F(MainWindowTest, NewCancelledLeavesNoFileOpen) {
  OpenFixture("centerpivot/full.cpd");
  ASSERT_FALSE(state.Document.Fields().CenterPivotFileName.empty());
  // No file is queued, so the dialog counts as cancelled. The file that was open is let go all the
  // same, and no entry window is asked for.
  window->NewFile();
  EXPECT_TRUE(state.Document.Fields().CenterPivotFileName.empty());
  EXPECT_EQ(window->StatusText(), "No File Open");
  EXPECT_TRUE(windows.Calls.isEmpty());
}

TEST_F(MainWindowTest, NewThatCannotWriteSaysSo) {
  // Makes the first write from here on fail. The call with 0 further down switches this off again,
  // so that it cannot reach later writes.
  FailNthWriteForTesting(1);
  Choose(dir.File("x.cpd"));
  window->NewFile();
  FailNthWriteForTesting(0);
  // The first message is the dialog asking whether to create the file, the second is the error.
  ASSERT_EQ(messages.Shown.size(), 2u);
  EXPECT_EQ(messages.Shown[1].Title, "File Save Error");
  EXPECT_EQ(messages.Shown[1].Text,
            "Error in saving file. Please check drives and disk space.\r\r" + dir.File("x.cpd") +
                ": the file cannot be written (No space left on device)");
  EXPECT_EQ(messages.Shown[1].Icon, MsgIcon::Critical);
  EXPECT_TRUE(state.Document.Fields().CenterPivotFileName.empty());
  // A failed New must leave nothing behind on the disk, not even an empty file.
  EXPECT_FALSE(std::filesystem::exists(dir.File("x.cpd")));
  EXPECT_TRUE(windows.Calls.isEmpty());
}

TEST_F(MainWindowTest, OpenReadsTheRecordAndKeepsTheEditCopy) {
  // A mark in the edit copy. Opening replaces the working record only, so the mark has to survive;
  // the copy is refreshed later, when data entry begins.
  state.Document.Fields().CenterPivotEditData.ClientName[0] = 'e';
  OpenFixture("centerpivot/full.cpd");
  EXPECT_EQ(state.Document.Fields().CenterPivotFileName, FixturePath("centerpivot/full.cpd"));
  const std::string bytes = ReadBytes(FixturePath("centerpivot/full.cpd"));
  // The record in memory must equal the file byte for byte, from its first byte, with no
  // conversion on the way in.
  EXPECT_EQ(std::memcmp(&state.Document.Fields().CenterPivotData, bytes.data(),
                        sizeof state.Document.Fields().CenterPivotData),
            0);
  EXPECT_EQ(state.Document.Fields().CenterPivotEditData.ClientName[0], 'e');
  EXPECT_EQ(window->StatusText(), "File: full.cpd");
  EXPECT_TRUE(messages.Shown.empty());
  const FileDialogRequest& r = dialogs.FileRequests.at(0);
  EXPECT_EQ(r.Kind, FileDialogRequest::Mode::Open);
  EXPECT_EQ(r.Title, "Open Center Pivot Data");
  EXPECT_TRUE(r.DefaultSuffix.isEmpty());
  // An open dialog asks nothing itself, which is why OpenFixture queues a file but no answer.
  EXPECT_FALSE(r.ConfirmOverwrite || r.ConfirmCreate || r.FolderMustExist);
}

TEST_F(MainWindowTest, OpenOfAShortOrMissingFileLoadsNothingAndSaysWhy) {
  OpenFixture("centerpivot/full.cpd");
  const CenterPivotRecord before = state.Document.Fields().CenterPivotData;
  // 100 bytes, far less than the 9002 of a center pivot record.
  WriteBytes(dir.File("short.cpd"), std::string(100, 'x'));
  struct Case {
    std::string path;
    const char* reason;
  } cases[] = {{dir.File("short.cpd"), "too short"}, {dir.File("gone.cpd"), "does not exist"}};
  for (const Case& c : cases) {
    messages.Shown.clear();
    dialogs.Files.push_back(QString::fromStdString(c.path));
    window->OpenFile();
    ASSERT_EQ(messages.Shown.size(), 1u) << c.path;
    EXPECT_EQ(messages.Shown[0].Title, "File Open Error");
    EXPECT_EQ(messages.Shown[0].Icon, MsgIcon::Critical);
    EXPECT_NE(messages.Shown[0].Text.find(c.path), std::string::npos) << Messages();
    EXPECT_NE(messages.Shown[0].Text.find(c.reason), std::string::npos) << Messages();
    // A failed open leaves the earlier file open, with both its name and its record untouched.
    EXPECT_EQ(state.Document.Fields().CenterPivotFileName, FixturePath("centerpivot/full.cpd"));
    EXPECT_EQ(std::memcmp(&state.Document.Fields().CenterPivotData, &before, sizeof before), 0);
  }
}

TEST_F(MainWindowTest, OpenButtonAsksBeforeClosingTheOpenFile) {
  OpenFixture("centerpivot/full.cpd");
  // With No the current file stays open and no file dialog has to be answered.
  messages.Answers = {MsgAnswer::No};
  window->cmdBtnOpenFile->click();
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Title, "Open File");
  EXPECT_EQ(messages.Shown[0].Text, "Close current file and open a new file?\r\r");
  EXPECT_EQ(messages.Shown[0].Buttons, MsgButtons::YesNo);
  EXPECT_FALSE(state.Document.Fields().CenterPivotFileName.empty());
  // Yes, then the dialog cancelled: no file open.
  messages.Answers = {MsgAnswer::Yes};
  window->cmdBtnOpenFile->click();
  EXPECT_TRUE(state.Document.Fields().CenterPivotFileName.empty());
  EXPECT_EQ(window->StatusText(), "No File Open");
  // With no file open it opens without asking.
  messages.Shown.clear();
  // The file is opened only to be closed again, so the button is tried after a real close and not
  // just on a fresh window.
  OpenFixture("centerpivot/full.cpd");
  window->CloseFile();
  dialogs.Files.push_back(QString::fromStdString(FixturePath("centerpivot/zeros.cpd")));
  window->cmdBtnOpenFile->click();
  EXPECT_TRUE(messages.Shown.empty());
  EXPECT_EQ(state.Document.Fields().CenterPivotFileName, FixturePath("centerpivot/zeros.cpd"));
}

TEST_F(MainWindowTest, CloseClearsTheCurrentTypeOnly) {
  OpenFixture("centerpivot/full.cpd");
  // Set by hand to show the difference from a change of type: closing clears the current type and
  // leaves the other one alone, while a change of type clears both.
  state.Document.Fields().SolidSetFileName = "keep.ssd";
  window->mnuFileClose->trigger();
  EXPECT_TRUE(state.Document.Fields().CenterPivotFileName.empty());
  EXPECT_EQ(state.Document.Fields().SolidSetFileName, "keep.ssd");
  const CenterPivotRecord zero{};
  EXPECT_EQ(std::memcmp(&state.Document.Fields().CenterPivotData, &zero, sizeof zero), 0);
  EXPECT_EQ(window->StatusText(), "No File Open");
}

TEST_F(MainWindowTest, SaveAndSaveAsWriteTheWorkingRecord) {
  const std::string path = dir.File("work.cpd");
  // Works on a copy, because saving over the fixture would spoil it for other tests.
  std::filesystem::copy_file(FixturePath("centerpivot/full.cpd"), path);
  dialogs.Files.push_back(QString::fromStdString(path));
  window->OpenFile();
  WriteField(state.Document.Fields().CenterPivotData.ClientName, "Changed");
  window->mnuFileSave->trigger();
  EXPECT_TRUE(messages.Shown.empty());
  // ClientName stands at the start of the file and is padded with blanks: the seven letters of
  // "Changed" and two blanks make the nine bytes compared.
  EXPECT_EQ(ReadBytes(path).substr(0, 9), "Changed  ");

  Choose(dir.File("copy"));
  window->mnuFileSaveAs->trigger();
  // Save As writes the same working record as Save did, so the two files must be identical.
  EXPECT_EQ(ReadBytes(dir.File("copy.cpd")), ReadBytes(path));
  EXPECT_EQ(state.Document.Fields().CenterPivotFileName, dir.File("copy.cpd"));
  EXPECT_EQ(window->StatusText(), "File: copy.cpd");
  EXPECT_EQ(dialogs.FileRequests.back().Title, "Save Center Pivot Data As - Enter File Name");
  EXPECT_EQ(dialogs.FileRequests.back().DefaultSuffix, "cpd");
}

TEST_F(MainWindowTest, SaveWithNoFileAsksForOne) {
  window->SaveFile();
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Title, "No Data File Open");
  EXPECT_EQ(messages.Shown[0].Text, "Please create a new file or open an existing file first");
}

TEST_F(MainWindowTest, FailedSavesSayFileSaveErrorAndKeepTheOldFile) {
  const std::string path = dir.File("keep.cpd");
  std::filesystem::copy_file(FixturePath("centerpivot/full.cpd"), path);
  dialogs.Files.push_back(QString::fromStdString(path));
  window->OpenFile();
  const std::string old = ReadBytes(path);
  // A change that exists only in memory, so any part of a failed save that reached the disk would
  // show up as a difference from the old bytes.
  WriteField(state.Document.Fields().CenterPivotData.ClientName, "Lost?");

  for (const testing::WriteFailure failure : testing::WriteFailures) {
    SCOPED_TRACE(testing::FailureName(failure));
    messages.Shown.clear();
    {
      // Writes fail only while this object lives. The inner block ends before the file is read
      // back, and the next save begins with a fresh one.
      const testing::FailingWrites failing(failure, dir.Path());
      window->SaveFile();
    }
    EXPECT_EQ(ReadBytes(path), old);

    // Saving under the file's own name runs the replace path against the old bytes, where a save
    // that is not whole would do the most harm.
    Choose(path);  // replace it
    {
      const testing::FailingWrites failing(failure, dir.Path());
      window->SaveFileAs();
    }
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(state.Document.Fields().CenterPivotFileName, path);

    std::vector<std::string> titles;
    for (const auto& m : messages.Shown) titles.push_back(m.Title);
    // In order: the failed Save, the dialog's question about replacing the file, and the failed
    // Save As.
    EXPECT_EQ(titles, (std::vector<std::string>{"File Save Error",
                                                "Save Center Pivot Data As - Enter File Name",
                                                "File Save Error"}));
    // The file and what the system said about it, under the message.
    EXPECT_EQ(messages.Shown[0].Text.rfind("Error in saving file. Please check drives and disk "
                                           "space.\r\r" +
                                               path + ": the file cannot be ",
                                           0),
              0u)
        << messages.Shown[0].Text;
    // The system's reason ends the text in parentheses, as in "(No space left on device)". Its
    // wording differs from failure to failure, so only the closing one is checked.
    EXPECT_EQ(messages.Shown[0].Text.back(), ')');
  }
}

TEST_F(MainWindowTest, ExportSummaryWritesTheExportTextAndALineEnd) {
  OpenFixture("centerpivot/full.cpd");
  Choose(dir.File("export"));
  window->mnuExportSummary->trigger();
  // The fixture holds the export text alone; the line end is added when the file is written.
  EXPECT_EQ(ReadBytes(dir.File("export.txt")),
            ReadBytes(FixturePath("centerpivot/full.export.txt")) + "\r\n");
  const FileDialogRequest& r = dialogs.FileRequests.back();
  EXPECT_EQ(r.Title, "Save Center Pivot Data As - Enter File Name");
  EXPECT_EQ(r.Filter, "Text Files (*.txt)|*.txt");
  EXPECT_EQ(r.DefaultSuffix, "txt");

  // Whole or nothing: a failed write keeps the old export.
  for (const testing::WriteFailure failure : testing::WriteFailures) {
    SCOPED_TRACE(testing::FailureName(failure));
    messages.Shown.clear();
    // The export file exists by now, so the queued Yes answers the question about replacing it.
    Choose(dir.File("export.txt"));
    {
      const testing::FailingWrites failing(failure, dir.Path());
      window->ExportSummary();
    }
    EXPECT_EQ(ReadBytes(dir.File("export.txt")),
              ReadBytes(FixturePath("centerpivot/full.export.txt")) + "\r\n");
    // The dialog's question was recorded before it, so the error is the last message and not the
    // first.
    EXPECT_EQ(messages.Shown.back().Title, "File Save Error");
  }
}

TEST_F(MainWindowTest, PrintDataSummaryNeedsANameOfThreeCharacters) {
  struct Case {
    const char* name;
    bool shown;
  } cases[] = {{"", false}, {"a", false}, {"ab", false}, {"abc", true}};
  for (const Case& c : cases) {
    messages.Shown.clear();
    windows.Calls.clear();
    // Written straight into the fields with no such file on the disk, because only the length of
    // the name counts here: "ab" with two characters is refused, "abc" with three is accepted.
    state.Document.Fields().CenterPivotFileName = c.name;
    window->mnuDataPrint->trigger();
    if (c.shown) {
      EXPECT_TRUE(messages.Shown.empty()) << c.name;
      EXPECT_EQ(windows.Calls, QStringList({"Information:CPData"}));
    } else {
      ASSERT_EQ(messages.Shown.size(), 1u) << c.name;
      EXPECT_EQ(messages.Shown[0].Title, "No Open File");
      EXPECT_EQ(messages.Shown[0].Text, "No File is open.");
      EXPECT_TRUE(windows.Calls.isEmpty());
    }
  }
  // The same command for solid set asks for a different information window, chosen by the current
  // type.
  state.Document.Fields().FileType = TestType::SolidSet;
  state.Document.Fields().SolidSetFileName = "abc";
  window->PrintDataSummary();
  EXPECT_EQ(windows.Calls.back(), "Information:SSData");
}

TEST_F(MainWindowTest, DataEntryAsksItsTwoQuestionsWithoutAFile) {
  struct Case {
    // Yes to the first question ends the questions, so the second is asked only after a No. Each
    // Yes leads to one file dialog, which is cancelled because no file is queued.
    std::vector<MsgAnswer> answers;
    std::vector<std::string> titles;
    int dialogs;  // file dialogs opened
  } cases[] = {
      {{MsgAnswer::Yes}, {"Open Existing File"}, 1},
      {{MsgAnswer::No, MsgAnswer::Yes}, {"Open Existing File", "Create New File"}, 1},
      {{MsgAnswer::No, MsgAnswer::No}, {"Open Existing File", "Create New File"}, 0},
  };
  for (const Case& c : cases) {
    messages.Shown.clear();
    dialogs.FileRequests.clear();
    messages.Answers.assign(c.answers.begin(), c.answers.end());
    // A name whose file was deleted counts as no file.
    state.Document.Fields().CenterPivotFileName = dir.File("deleted.cpd");
    window->mnuDataEntry->trigger();
    std::vector<std::string> titles;
    for (const auto& m : messages.Shown) titles.push_back(m.Title);
    EXPECT_EQ(titles, c.titles);
    EXPECT_EQ(dialogs.FileRequests.size(), static_cast<std::size_t>(c.dialogs));
    // Whichever way the questions go, no file ends up open, so the entry window must not appear.
    EXPECT_TRUE(windows.Calls.isEmpty());
  }
  // The messages are still those of the last row, No and then No, the case where both questions
  // are certain to have been asked.
  EXPECT_EQ(messages.Shown[0].Text,
            "You have not created or opened a data file.\rWould you like to open an existing "
            "file?");
  EXPECT_EQ(messages.Shown[1].Text, "Would you like to create a new file?");
}

TEST_F(MainWindowTest, DataEntryWithAFileCopiesTheWorkingRecordAndShowsTheWindow) {
  OpenFixture("centerpivot/full.cpd");
  window->DataEntry();
  EXPECT_TRUE(messages.Shown.empty());
  // The entry window edits a copy, so this copy must match the working record in full before the
  // window is shown.
  EXPECT_EQ(std::memcmp(&state.Document.Fields().CenterPivotEditData,
                        &state.Document.Fields().CenterPivotData,
                        sizeof state.Document.Fields().CenterPivotData),
            0);
  EXPECT_EQ(windows.Calls, QStringList({"EntryWindow"}));
}

TEST_F(MainWindowTest, EditDataNeedsAnOpenFileOfEitherType) {
  window->cmdBtnEditExisting->click();
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Title, "No Data File Open");
  EXPECT_TRUE(windows.Calls.isEmpty());
  OpenFixture("centerpivot/full.cpd");
  window->cmdBtnEditExisting->click();
  EXPECT_EQ(windows.Calls, QStringList({"EntryWindow"}));
}

TEST_F(MainWindowTest, ViewReportNeedsAFileNameOfTheCurrentType) {
  window->cmdBtnGenerateReport->click();
  // Changes the type in the fields alone, so the second notice shows that the wording follows the
  // document and not the buttons.
  state.Document.Fields().FileType = TestType::SolidSet;
  window->ViewReport();
  ASSERT_EQ(messages.Shown.size(), 2u);
  EXPECT_EQ(messages.Shown[0].Title, "No Data File Open");
  EXPECT_EQ(messages.Shown[0].Text,
            "No center pivot file loaded. \rPlease open existing file or create new file.\r");
  EXPECT_EQ(messages.Shown[1].Text,
            "No solid set file loaded. \rPlease open existing file or create new file.\r");
  EXPECT_TRUE(windows.Calls.isEmpty());
  // Any name will do, even one whose file is gone.
  state.Document.Fields().SolidSetFileName = "x";
  window->mnuViewReport->trigger();
  EXPECT_EQ(windows.Calls, QStringList({"Report"}));
}

TEST_F(MainWindowTest, TheOtherWindowsAreAskedFor) {
  window->mnuInstructions->trigger();
  window->mnuHelpAbout->trigger();
  window->mnuUserSettings->trigger();
  window->mnuSoilIntake->trigger();
  // Triggered last, because it closes the main window. It makes two requests, CloseForExit and
  // then CloseAllButMain, and the list below fixes that order.
  window->mnuFileExit->trigger();
  EXPECT_EQ(windows.Calls, QStringList({"Information:Help", "About", "UserData", "SoilIntake",
                                        "CloseForExit", "CloseAllButMain"}));
}

TEST_F(MainWindowTest, EachFileDialogHasTheTitleFilterAndExtensionOfItsType) {
  struct Case {
    TestType type;
    QAction* command;
    const char* title;
    const char* filter;
    const char* suffix;
  } cases[] = {
      {TestType::CenterPivot, window->mnuFileNew, "Create New Data File - Center Pivot System",
       "All Files (*.cpd)|*.cpd", "cpd"},
      {TestType::SolidSet, window->mnuFileNew, "Create New Data File - Solid Set System",
       "All Files (*.ssd)|*.ssd", "ssd"},
      {TestType::CenterPivot, window->mnuFileOpen, "Open Center Pivot Data",
       "All Files (*.cpd)|*.cpd", ""},
      {TestType::SolidSet, window->mnuFileOpen, "Open Solid Set Data", "All Files (*.ssd)|*.ssd",
       ""},
      {TestType::CenterPivot, window->mnuFileSaveAs, "Save Center Pivot Data As - Enter File Name",
       "All Files (*.cpd)|*.cpd", "cpd"},
      {TestType::SolidSet, window->mnuFileSaveAs, "Save Solid Set Data As - Enter File Name",
       "All Files (*.ssd)|*.ssd", "ssd"},
      {TestType::SolidSet, window->mnuExportSummary, "Save Center Pivot Data As - Enter File Name",
       "Text Files (*.txt)|*.txt", "txt"},
  };
  for (const Case& c : cases) {
    // Set directly, without the radio buttons, so no change of type is carried out between the
    // rows.
    state.Document.Fields().FileType = c.type;
    c.command->trigger();  // and cancelled
    const FileDialogRequest& r = dialogs.FileRequests.back();
    EXPECT_EQ(r.Title, c.title);
    EXPECT_EQ(r.Filter, c.filter) << c.title;
    // Only the commands that write a file name a default extension. For opening it is empty, and
    // the name is taken as given.
    EXPECT_EQ(r.DefaultSuffix, c.suffix) << c.title;
  }
  // One dialog for each row, so a command that opened none or more than one fails here, even if
  // the last request looked right.
  EXPECT_EQ(dialogs.FileRequests.size(), std::size(cases));
  EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(MainWindowTest, DialogsStartInTheDefaultFolderWhenItExists) {
  // A folder that fits in the 50 characters of the field.
  const std::string tmp = std::filesystem::temp_directory_path().string();
  struct Case {
    std::string folder;
    QString start;
  } cases[] = {
      {"  " + tmp + "  ", QString::fromStdString(tmp)},
      {tmp + "/kodra-missing-folder", QString()},
      {"", QString()},
  };
  // The blanks around the first folder must be trimmed before it is looked up. A folder that is
  // missing or not set gives an empty start folder and no message.
  for (const Case& c : cases) {
    WriteField(state.UserSettings.DefaultDirectory, c.folder);
    // Cancelled each time, as no file is queued; only the request that was made matters.
    window->OpenFile();
    EXPECT_EQ(dialogs.FileRequests.back().StartFolder, c.start) << c.folder;
  }
}

}  // namespace
}  // namespace kodra
