// The report window driven as a user drives it: real widgets, offscreen,
// messages and dialogs answered by the test, the settings store a folder
// of the test's own.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>

#include "analysis/reporttext/ReportHtml.h"
#include "analysis/reporttext/ReportText.h"
#include "qtsupport/StatusPanels.h"
#include "records/FieldText.h"
#include "records/WholeFile.h"
#include "report/ReportColouring.h"
#include "report/ReportGeometry.h"
#include "report/ReportSource.h"
#include "report/ReportTestSupport.h"
#include "report/ReportZoom.h"
#include "report/frmReport.h"
#include "report/frmShowRTF.h"

namespace kodra {
namespace {

using testing::FixedNow;
using testing::ReportFixture;
using testing::TempDir;

// The report the builders write for the fixture's state as it stands.
std::string ExpectedReport(ReportFixture& f) {
  // The builders get a SharedState separate from the one the window reads, and the fixed clock, so
  // the date and time they print do not depend on when the test runs. The result is dereferenced
  // unchecked, so call this only with a state that yields a report.
  SharedState copy = *f.State;
  return BuildWindowReport(copy, {}, ClockText(FixedNow()))->Report.Text;
}

QString Short(const QDate& d) {
  // Formatted through the system locale, so the expected dates follow the machine's settings
  // instead of one spelling written into the tests.
  return QLocale::system().toString(d, QLocale::ShortFormat);
}

TEST(ReportWindow, OpensWithTheReportLockedAndTheCurrentFile) {
  ReportFixture f;
  f.CenterPivot();
  // Taken before the window exists, so nothing its constructor does to the state can leak into the
  // expectation.
  const std::string expected = ExpectedReport(f);
  frmReport w(f.Context());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Report"));
  EXPECT_EQ(BoxReportText(*w.Box()->document()), expected);
  EXPECT_TRUE(w.Box()->isReadOnly());
  // Button() counts from 1 in toolbar order: 7 is Lock and 5 is Bold, as the table in
  // ToolbarButtonsInTheirOrder lists them.
  EXPECT_TRUE(w.Button(7)->isChecked());
  EXPECT_FALSE(w.Button(5)->isChecked());
  EXPECT_EQ(w.Status().Text(), QStringLiteral("Current File: north field.cpd"));
  EXPECT_EQ(w.Status().DateText(), Short(FixedNow().date()));
  EXPECT_TRUE(f.Shown.Shown.empty());
  // The report shows from its top, nothing selected.
  w.show();
  EXPECT_EQ(w.Box()->textCursor().position(), 0);
  EXPECT_FALSE(w.Box()->textCursor().hasSelection());
  EXPECT_EQ(w.Box()->verticalScrollBar()->value(), 0);
  // Scrolled to the end first; the bar already stands at 0 here, so without this the check after
  // Refresh would pass even if Refresh left the scroll position alone.
  w.Box()->verticalScrollBar()->setValue(w.Box()->verticalScrollBar()->maximum());
  w.Dispatch(QStringLiteral("Refresh"));
  EXPECT_EQ(w.Box()->verticalScrollBar()->value(), 0);
}

TEST(ReportWindow, AFileNameBeyondAsciiReadsAsTyped) {
  // The shared state holds the name as the file system spells it (UTF-8);
  // the report prints it as record text (Windows-1252), as kodra-cli does.
  ReportFixture f;
  f.CenterPivot();
  // C3 A9 are the two UTF-8 bytes of the accented e. The blank after them also ends the hex
  // escape, which would otherwise swallow a following letter such as f.
  f.State->Document.Fields().CenterPivotFileName = "/data/caf\xC3\xA9 field.cpd";
  frmReport w(f.Context());
  // The status line drops the folder and shows the decoded character, while the report keeps the
  // whole path.
  EXPECT_EQ(w.Status().Text(), QString::fromUtf8("Current File: caf\u00E9 field.cpd"));
  // In the report the same letter is the single byte E9, so the search runs on the record bytes
  // that BoxReportText returns and not on the box's Unicode text.
  EXPECT_NE(BoxReportText(*w.Box()->document()).find("File Name:/data/caf\xE9 field.cpd"),
            std::string::npos);
}

TEST(ReportWindow, TheSolidSetReportPrintsTodayFromTheClock) {
  ReportFixture f;
  f.SolidSet();
  frmReport w(f.Context());
  const QString text = w.Box()->toPlainText();
  // Searched for instead of comparing the whole text, because the point is that the date and time
  // come from the context's fixed clock and not from the real one.
  EXPECT_TRUE(text.contains("Report Date: " + Short(FixedNow().date()))) << text.toStdString();
  EXPECT_TRUE(text.contains("Report Time: " +
                            QLocale::system().toString(FixedNow().time(), QLocale::ShortFormat)));
  EXPECT_EQ(w.Status().Text(), QStringLiteral("Current File: orchard.ssd"));
}

TEST(ReportWindow, NoTypeGivesAnEmptyLockedBox) {
  ReportFixture f;
  // With no file type there is no report to build: the window still opens, locked, with an empty
  // box and no name after the status caption.
  f.State->Document.Fields().FileType = TestType::None;
  frmReport w(f.Context());
  EXPECT_TRUE(w.Box()->toPlainText().isEmpty());
  EXPECT_TRUE(w.Box()->isReadOnly());
  EXPECT_EQ(w.Status().Text(), QStringLiteral("Current File: "));
  // A read-only box refuses typing but not a call from code. The marker shows that Refresh, having
  // nothing to build, leaves the box as it is instead of emptying it.
  w.Box()->setPlainText(QStringLiteral("kept"));
  w.Dispatch(QStringLiteral("Refresh"));
  EXPECT_EQ(w.Box()->toPlainText(), QStringLiteral("kept"));
}

TEST(ReportWindow, TheReportIsSetInLiberationMonoUnderTheNameCourierNew) {
  ReportFixture f;
  f.CenterPivot();
  frmReport w(f.Context());
  const QFont font = w.Box()->font();
  EXPECT_EQ(font.family(), QStringLiteral("Courier New"));
  EXPECT_EQ(font.pointSize(), 9);
  // QFont::family() gives the name that was asked for and QFontInfo the family really used. Both
  // are checked because the report keeps the name Courier New while its glyphs, and so its column
  // widths, come from Liberation Mono.
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(w.Box()->currentFont().family(), QStringLiteral("Courier New"));
}

TEST(ReportWindow, ToolbarButtonsInTheirOrder) {
  struct Button {
    const char* Key;
    const char* Tooltip;
    bool Checkable;
    bool Image;
  };
  const Button buttons[] = {
      {"Back", "Back", false, true},      {"Open", "Open", false, true},
      {"Save", "Save", false, true},      {"Print", "Print", false, true},
      {"Bold", "Bold", true, true},       {"Italic", "Italic", true, true},
      {"Lock", "Lock Text", true, false}, {"Refresh", "Refresh Report", false, false},
      {"Help", "Help", false, true},
  };
  ReportFixture f;
  frmReport w(f.Context());
  for (int n = 1; n <= 9; ++n) {
    // Buttons are numbered from 1 and the table from 0, so button 7 is compared with buttons[6],
    // Lock.
    const Button& b = buttons[n - 1];
    QAction* action = w.Button(n);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->data().toString(), QString(b.Key)) << n;
    EXPECT_EQ(action->toolTip(), QString(b.Tooltip)) << n;
    EXPECT_EQ(action->isCheckable(), b.Checkable) << n;
    // Lock and Refresh are the two without an icon.
    EXPECT_EQ(!action->icon().isNull(), b.Image) << n;
  }
  // One past the last button gives null instead of failing, which also fixes the toolbar's length
  // at nine.
  EXPECT_EQ(w.Button(10), nullptr);
  // Each button is reached with Tab and pressed with the space bar.
  w.show();
  w.activateWindow();
  // Keyboard focus belongs to the active window. If activation fails, the focus checks below would
  // mean nothing, so the test stops here.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // A QAction cannot take the focus; the key presses have to go to the widget that the toolbar
  // made for it.
  QWidget* bold = w.findChild<QToolBar*>("tbToolBar")->widgetForAction(w.Button(5));
  ASSERT_NE(bold, nullptr);
  bold->setFocus();
  QTest::keyClick(bold, Qt::Key_Space);
  EXPECT_TRUE(w.Button(5)->isChecked());
  QTest::keyClick(bold, Qt::Key_Tab);
  // Tab must go from button 5 straight to button 6, so a focusable widget placed between Bold and
  // Italic would break this.
  EXPECT_EQ(QApplication::focusWidget(),
            w.findChild<QToolBar*>("tbToolBar")->widgetForAction(w.Button(6)));
}

TEST(ReportWindow, MenusWithTheirCaptionsAndKeys) {
  struct Item {
    const char* Name;
    const char* Caption;
    const char* Keys;
  };
  const Item items[] = {
      {"mnuFileOpen", "&Open...", "Ctrl+O"},
      {"mnuFileClose", "&Close", ""},
      {"mnuRefreshReport", "Refresh Report Computation", ""},
      {"mnuAdditionalFigures", "Add Additional Figures", ""},
      {"mnuFileSaveAs", "Save &As...", "Ctrl+S"},
      {"mnuSaveHTML", "Save as HTML...", ""},
      {"mnuSavePDF", "Save as PDF...", ""},
      {"mnuFilePrint", "&Print...", "Ctrl+P"},
      {"mnuFileExit", "Close Report", ""},
      {"mnuUndo", "Undo", "Ctrl+Z"},
      {"mnuCut", "Cut", "Ctrl+X"},
      {"mnuCopy", "Copy", "Ctrl+C"},
      {"mnuEditCopy", "&Copy Report", ""},
      {"mnuPaste", "Paste", "Ctrl+V"},
      {"mnuMainWindow", "Main Window", ""},
      {"mnuDataEntry", "Data Entry", ""},
      {"mnuInstructions", "Instructions", ""},
      {"mnuHelpContents", "Instructions", "F1"},
      {"mnuHelpAbout", "&About ", "Ctrl+A"},
  };
  ReportFixture f;
  frmReport w(f.Context());
  for (const Item& item : items) {
    auto* action = w.findChild<QAction*>(item.Name);
    ASSERT_NE(action, nullptr) << item.Name;
    // Captions are compared to the letter, ampersands and the blank at the end of "&About "
    // included.
    EXPECT_EQ(action->text(), QString(item.Caption)) << item.Name;
    // An empty Keys string makes an empty QKeySequence, so for those items this checks that no
    // shortcut is set at all.
    EXPECT_EQ(action->shortcut(), QKeySequence(QString(item.Keys))) << item.Name;
  }
  QStringList menus;
  for (QAction* menu : w.menuBar()->actions()) menus << menu->text();
  // Compared as one list, so a missing, extra or reordered menu fails as well as a renamed one.
  EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Window", "&Help"}));
}

TEST(ReportWindow, RefreshWritesTheReportOfTheRecordAsItNowIs) {
  ReportFixture f;
  f.CenterPivot();
  frmReport w(f.Context());
  w.Dispatch(QStringLiteral("Lock"));  // unlocked: Refresh leaves it so
  // The record changes while the window is open. The window is told nothing, so the new report can
  // come only from Refresh reading the shared state again.
  f.State->Document.Fields().CenterPivotData = bench::BenchCenterPivot(60, 11);
  f.State->Document.Fields().CenterPivotFileName = "/data/south.cpd";
  // Built after the change to the record; taken earlier it would describe the old report.
  const std::string expected = ExpectedReport(f);
  w.findChild<QAction*>("mnuRefreshReport")->trigger();
  EXPECT_EQ(BoxReportText(*w.Box()->document()), expected);
  EXPECT_EQ(w.Status().Text(), QStringLiteral("Current File: south.cpd"));
  EXPECT_FALSE(w.Box()->isReadOnly());
  EXPECT_FALSE(w.Button(7)->isChecked());
}

// True when every run of characters passes the test. A fragment is a stretch of text in one
// character format, so one look at each is enough. An empty document has no fragments and gives
// true, so the text must not be empty for the answer to mean anything.
bool Entirely(const QTextDocument& document, bool (*has)(const QTextCharFormat&)) {
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      if (!has(it.fragment().charFormat())) return false;
    }
  }
  return true;
}

// Not the opposite of Entirely: for text that is partly in the style both return false, and for an
// empty document both return true. The tests use the pair to tell the three states of all, none
// and some apart.
bool Nowhere(const QTextDocument& document, bool (*has)(const QTextCharFormat&)) {
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      if (has(it.fragment().charFormat())) return false;
    }
  }
  return true;
}

TEST(ReportWindow, BoldAndItalicSwitchTheWholeTextAndPressTheirButtons) {
  struct Style {
    const char* Key;
    int Button;
    bool (*Has)(const QTextCharFormat&);
  };
  // The lambdas capture nothing, which is what lets them convert to the plain function pointers
  // that Entirely and Nowhere take. Bold is tested with >=, so heavier weights count as bold too.
  const Style styles[] = {
      {"Bold", 5, [](const QTextCharFormat& c) { return c.fontWeight() >= QFont::Bold; }},
      {"Italic", 6, [](const QTextCharFormat& c) { return c.fontItalic(); }},
  };
  for (const Style& s : styles) {
    // A new fixture and window for each style, so that bold left by the first pass cannot affect
    // the italic one.
    ReportFixture f;
    f.CenterPivot();
    frmReport w(f.Context());
    QTextDocument& document = *w.Box()->document();
    // First press: from no style to the whole text in it. The second press below takes it off
    // everywhere.
    w.Dispatch(s.Key);
    EXPECT_TRUE(Entirely(document, s.Has)) << s.Key;
    EXPECT_TRUE(w.Button(s.Button)->isChecked()) << s.Key;
    // The style covers the whole text, yet the user must not be left with everything selected,
    // where the next key typed would replace the report.
    EXPECT_EQ(w.Box()->textCursor().position(), 0);
    EXPECT_FALSE(w.Box()->textCursor().hasSelection());
    w.Dispatch(s.Key);
    EXPECT_TRUE(Nowhere(document, s.Has)) << s.Key;
    EXPECT_FALSE(w.Button(s.Button)->isChecked()) << s.Key;
    EXPECT_EQ(BoxReportText(document), ExpectedReport(f)) << "the text itself stays";

    // Partly in the style: nothing changes, the button is released.
    QTextCursor part(&document);
    part.setPosition(0);
    // Moving the position with KeepAnchor selects from 0 to 5, so just the first five characters
    // get the style and the document is in the mixed state.
    part.setPosition(5, QTextCursor::KeepAnchor);
    QTextCharFormat on;
    if (s.Button == 5)
      on.setFontWeight(QFont::Bold);
    else
      on.setFontItalic(true);
    // Merging sets the one property and leaves the rest of the characters' format, such as the
    // font, as it was.
    part.mergeCharFormat(on);
    // From the mixed state the command neither completes nor removes the style: both Entirely and
    // Nowhere stay false afterwards.
    w.Dispatch(s.Key);
    EXPECT_FALSE(Entirely(document, s.Has)) << s.Key;
    EXPECT_FALSE(Nowhere(document, s.Has)) << s.Key;
    EXPECT_FALSE(w.Button(s.Button)->isChecked()) << s.Key;
  }
}

TEST(ReportWindow, LockSwitchesWhetherTheTextCanBeTyped) {
  ReportFixture f;
  f.CenterPivot(40);
  frmReport w(f.Context());
  w.show();
  w.Box()->setFocus();
  const QString before = w.Box()->toPlainText();
  // The window opens locked, so these keys must leave the text unchanged; the same keys after
  // unlocking show that they do reach the box.
  QTest::keyClicks(w.Box(), "xyz");
  EXPECT_EQ(w.Box()->toPlainText(), before);
  w.Dispatch(QStringLiteral("Lock"));
  EXPECT_FALSE(w.Button(7)->isChecked());
  QTest::keyClicks(w.Box(), "xyz");
  // Exactly three characters more: the typing is inserted and replaces nothing, as no text is
  // selected.
  EXPECT_EQ(w.Box()->toPlainText().size(), before.size() + 3);
  EXPECT_TRUE(w.Box()->toPlainText().contains("xyz"));
  w.Dispatch(QStringLiteral("Lock"));
  EXPECT_TRUE(w.Box()->isReadOnly());
  EXPECT_TRUE(w.Button(7)->isChecked());
}

TEST(ReportWindow, EditMenuSendsTheKeysToTheBoxWithTheFocus) {
  ReportFixture f;
  f.CenterPivot(40);
  frmReport w(f.Context());
  w.show();
  w.Box()->setFocus();
  // Unlocks the box. A read-only box would ignore Cut and Paste.
  w.Dispatch(QStringLiteral("Lock"));
  // Setting plain text also clears the undo history, so the Undo below has just this test's own
  // edits to take back.
  w.Box()->setPlainText(QStringLiteral("alpha beta"));
  QTextCursor select = w.Box()->textCursor();
  select.setPosition(0);
  select.setPosition(5, QTextCursor::KeepAnchor);
  // textCursor() returns a copy; a selection made on it has no effect in the box until it is set
  // back.
  w.Box()->setTextCursor(select);
  w.findChild<QAction*>("mnuCut")->trigger();
  EXPECT_EQ(w.Box()->toPlainText(), QStringLiteral(" beta"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("alpha"));
  // After the cut the cursor stands at position 0, and pasting there would only restore "alpha
  // beta". At the end it gives " betaalpha", which cannot be mistaken for the starting text.
  w.Box()->moveCursor(QTextCursor::End);
  w.findChild<QAction*>("mnuPaste")->trigger();
  EXPECT_EQ(w.Box()->toPlainText(), QStringLiteral(" betaalpha"));
  w.findChild<QAction*>("mnuUndo")->trigger();
  // Undo takes back the paste alone and not the cut before it, so the text is " beta" again.
  EXPECT_EQ(w.Box()->toPlainText(), QStringLiteral(" beta"));
}

TEST(ReportWindow, CtrlAInTheBoxIsAbout) {
  ReportFixture f;
  f.CenterPivot(40);
  frmReport w(f.Context());
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.Box()->setFocus();
  // A text box normally takes Ctrl+A as Select All. Here the About item's shortcut has to win, so
  // the call list and the missing selection are checked together.
  QTest::keyClick(w.Box(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(f.Windows.Calls, QStringList{QStringLiteral("About")});
  EXPECT_FALSE(w.Box()->textCursor().hasSelection());
}

TEST(ReportWindow, TheWindowCommandsAskTheOtherWindows) {
  struct Case {
    const char* Action;  // a menu item, or a toolbar key
    bool Toolbar;
    const char* Call;
  };
  const Case cases[] = {
      {"mnuMainWindow", false, "MainWindow"},
      {"mnuDataEntry", false, "DataEntry"},
      {"mnuCharts", false, "Charts"},
      {"mnuInstructions", false, "Information:Help"},
      {"mnuHelpContents", false, "Information:Help"},
      {"mnuHelpAbout", false, "About"},
      {"Help", true, "Information:Help"},
  };
  for (const Case& c : cases) {
    // A new fixture for each case starts with an empty call list, so the comparison below proves
    // that the command made this one call and no other.
    ReportFixture f;
    frmReport w(f.Context());
    // Dispatch takes toolbar keys, while menu items are found by object name, so the two kinds of
    // command are started differently.
    if (c.Toolbar) {
      w.Dispatch(c.Action);
    } else {
      w.findChild<QAction*>(c.Action)->trigger();
    }
    EXPECT_EQ(f.Windows.Calls, QStringList{QString(c.Call)}) << c.Action;
  }
}

TEST(ReportWindow, CloseEmptiesTheBoxAndBackClosesTheWindow) {
  ReportFixture f;
  f.CenterPivot();
  frmReport w(f.Context());
  w.show();
  w.findChild<QAction*>("mnuFileClose")->trigger();
  EXPECT_TRUE(w.Box()->toPlainText().isEmpty());
  // Close here closes the report and not the window; the window goes away only with Back.
  EXPECT_TRUE(w.isVisible());
  w.Dispatch(QStringLiteral("Back"));
  EXPECT_FALSE(w.isVisible());
}

TEST(ReportWindow, SaveAsHtmlWritesThePlainTextInAPreBlock) {
  ReportFixture f;
  f.CenterPivot();
  // The name holds characters that have a meaning in HTML, so that text copied unchanged into the
  // page would differ from what ReportHtml gives.
  WriteField(f.State->Document.Fields().CenterPivotData.ClientName, "Smith & <Sons>");
  TempDir dir("report-html");
  // The dialog's answer has no extension, yet the file is read back as north.html, so the suffix
  // must be added on the way.
  f.Dialogs.Files.push_back(QString::fromStdString(dir.File("north")));
  frmReport w(f.Context());
  w.findChild<QAction*>("mnuSaveHTML")->trigger();
  // Stops the test if no dialog was asked for, because the next line takes the first request.
  ASSERT_EQ(f.Dialogs.FileRequests.size(), 1u);
  const FileDialogRequest& r = f.Dialogs.FileRequests[0];
  EXPECT_EQ(r.Title, QStringLiteral("Save Report as HTML"));
  EXPECT_EQ(r.Filter, QStringLiteral("All Files (*.html)|*.html"));
  EXPECT_EQ(r.DefaultSuffix, QStringLiteral("html"));
  EXPECT_TRUE(r.ConfirmOverwrite && r.ConfirmCreate && r.FolderMustExist);
  const std::string bytes = testing::ReadBytes(dir.File("north.html"));
  EXPECT_EQ(bytes, ReportHtml(ExpectedReport(f)));
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the file begins with this text.
  EXPECT_EQ(bytes.rfind("<HTML><HEAD></HEAD><PRE>\r\n\r\n", 0), 0u);
}

TEST(ReportWindow, AFailedSaveSaysSoAndKeepsTheOldFile) {
  const std::pair<const char*, const char*> saves[] = {
      {"mnuFileSaveAs", "rtf"}, {"mnuSaveHTML", "html"}, {"mnuSavePDF", "pdf"}};
  for (const auto& [command, extension] : saves) {
    ReportFixture f;
    f.CenterPivot();
    TempDir dir("report-save-fails");
    const std::string old = dir.File(std::string("old.") + extension);
    testing::WriteBytes(old, "the old file");
    f.Dialogs.Files.push_back(QString::fromStdString(old));
    frmReport w(f.Context());
    // Armed after the window exists and disarmed straight after the command, so that the failure
    // falls on the save and not on other writes, here or in the next pass.
    FailNthWriteForTesting(1);
    w.findChild<QAction*>(command)->trigger();
    FailNthWriteForTesting(0);
    // back() on an empty list is undefined, so the test must stop here when no message was shown.
    ASSERT_FALSE(f.Shown.Shown.empty()) << command;
    const testing::ShownMessage& m = f.Shown.Shown.back();
    EXPECT_EQ(m.Title, "File Save Error") << command;
    // The file and the system's reason under the message.
    EXPECT_EQ(m.Text.rfind("Error in saving file. Please check drives and disk space.\r\r" + old +
                               ": the file cannot be ",
                           0),
              0u)
        << m.Text;
    EXPECT_EQ(m.Icon, MsgIcon::Critical);
    EXPECT_EQ(m.Buttons, MsgButtons::Ok);
    // The target held these bytes before the command. A save that emptied or half wrote the file
    // before failing would be caught here.
    EXPECT_EQ(testing::ReadBytes(old), "the old file") << command;
  }
}

TEST(ReportWindow, SaveAsPdfWritesThePrintedPages) {
  ReportFixture f;
  // Called with 300 where other tests take the default or 40.
  f.CenterPivot(300);
  TempDir dir("report-pdf");
  f.Dialogs.Files.push_back(QString::fromStdString(dir.File("north")));
  frmReport w(f.Context());
  w.findChild<QAction*>("mnuSavePDF")->trigger();
  EXPECT_EQ(f.Dialogs.FileRequests.at(0).DefaultSuffix, QStringLiteral("pdf"));
  // Checks just the signature that a PDF file starts with;
  // PdfAndPrintCarryEveryLineOfTheBoxOnceInOrder compares the text of the pages.
  EXPECT_EQ(testing::ReadBytes(dir.File("north.pdf")).rfind("%PDF", 0), 0u);
}

TEST(ReportWindow, PrintFromTheToolbar) {
  ReportFixture f;
  f.CenterPivot(300);
  TempDir dir("report-print");
  const QString pdf = QString::fromStdString(dir.File("printed.pdf"));
  // Stands in for the user at the print dialog: it sends the job to a file, whose .pdf name makes
  // QPrinter write PDF, and returns true for accepted. It captures pdf by reference, so that
  // string must live until Print has run.
  f.Dialogs.Print.push_back([&](QPrinter& printer) {
    printer.setOutputFileName(pdf);
    return true;
  });
  frmReport w(f.Context());
  w.Dispatch(QStringLiteral("Print"));
  EXPECT_EQ(f.Dialogs.PrintTitles, QStringList{QStringLiteral("Print Report")});
  EXPECT_EQ(testing::ReadBytes(pdf.toStdString()).rfind("%PDF", 0), 0u);
}

QString RunProgram(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
  // void. The wait also fails when the program cannot be started, so a missing tool is reported by
  // name.
  EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(ReportWindow, ZoomChangesTheViewNotTheReportAndIsRemembered) {
  ReportFixture f;
  f.CenterPivot();
  TempDir dir("report-zoom");
  // What Save As and Save as PDF write at actual size.
  auto save = [&](frmReport& w, const std::string& name) {
    f.Dialogs.Files.push_back(QString::fromStdString(dir.File(name + ".rtf")));
    w.findChild<QAction*>("mnuFileSaveAs")->trigger();
    f.Dialogs.Files.push_back(QString::fromStdString(dir.File(name + ".pdf")));
    w.findChild<QAction*>("mnuSavePDF")->trigger();
    return testing::ReadBytes(dir.File(name + ".rtf"));
  };
  auto points = [](const frmReport& w) { return QFontInfo(w.Box()->font()).pointSizeF(); };
  std::string actual;
  {
    frmReport w(f.Context());
    EXPECT_EQ(w.Zoom(), 100);
    actual = save(w, "actual");
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Measured at 100, before zooming, as the base for the height check below.
    const qreal height = w.Box()->document()->documentLayout()->documentSize().height();
    w.findChild<QAction*>("mnuZoomIn")->trigger();
    // One step by the menu and one by the keyboard, 100 to 110 to 125, so both ways are covered.
    QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(w.Zoom(), 125);
    EXPECT_NEAR(points(w), 9 * 1.25, 0.3);
    // The zoom is 1.25, and the limit of 1.2 leaves room for line heights that round to whole
    // pixels.
    EXPECT_GT(w.Box()->document()->documentLayout()->documentSize().height(), height * 1.2);
    // Zoomed in, a report line still shows as one line (the box scrolls).
    w.Box()->document()->documentLayout()->documentSize();
    for (QTextBlock b = w.Box()->document()->begin(); b.isValid(); b = b.next()) {
      // A block's length counts its paragraph separator, hence the - 1. Paragraphs longer than a
      // report line may wrap and are left out.
      if (b.length() - 1 <= ReportWidth) {
        EXPECT_EQ(b.layout()->lineCount(), 1);
      }
    }
    // Byte for byte the file saved at 100, so the zoomed font size must not get into the document
    // that is written.
    EXPECT_EQ(save(w, "zoomed"), actual);
    EXPECT_EQ(RunProgram("pdftotext", {QString::fromStdString(dir.File("zoomed.pdf")), "-"}),
              RunProgram("pdftotext", {QString::fromStdString(dir.File("actual.pdf")), "-"}));
    w.close();
  }
  {
    frmReport w(f.Context());  // remembered
    EXPECT_EQ(w.Zoom(), 125);
    EXPECT_NEAR(points(w), 9 * 1.25, 0.3);
    w.findChild<QAction*>("mnuZoomOut")->trigger();
    EXPECT_EQ(w.Zoom(), 110);
    w.findChild<QAction*>("mnuActualSize")->trigger();
    EXPECT_EQ(w.Zoom(), 100);
    EXPECT_NEAR(points(w), 9, 0.3);
  }
  // The window before this one went out of scope without a close(), and the 100 it was set to
  // still reaches the next one.
  EXPECT_EQ(frmReport(f.Context()).Zoom(), 100);
  // Starts that are not zoom steps, 100 to 119, must still move to a value within the upper limit.
  for (int i = 0; i < 20; ++i) ASSERT_LE(ZoomedIn(ZoomedIn(100 + i)), 300);
  // The two ends, 50 and 300, stay where they are instead of stepping past.
  EXPECT_EQ(ZoomedOut(50), 50);
  EXPECT_EQ(ZoomedIn(300), 300);
}

// What the settings store holds under the item's own key.
QString StoredAdditionalFigures() {
  QSettings& s = ProgramSettings();
  s.beginGroup(QStringLiteral("Settings"));
  const QString value = s.value(QStringLiteral("AddAdditionalFigures")).toString();
  // The settings object is shared. A group left open would be put in front of the keys that later
  // code reads or writes.
  s.endGroup();
  return value;
}

// The text of a PDF, blanks taken out (pdftotext gives its words).
QString PdfWords(const std::string& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QString::fromStdString(path), QStringLiteral("-")});
  // The blanks are removed below, so callers must search for words run together, such as
  // "AdditionalFigures".
  EXPECT_TRUE(p.waitForFinished(60000));
  return QString::fromUtf8(p.readAllStandardOutput()).remove(QRegularExpression("\\s"));
}

TEST(ReportWindow, AddAdditionalFiguresIsOffUntilCheckedAndThenRemembered) {
  for (const bool pivot : {true, false}) {
    ReportFixture f;
    pivot ? f.CenterPivot() : f.SolidSet();
    SCOPED_TRACE(pivot ? "center pivot" : "solid set");
    const std::string plain = ExpectedReport(f);
    SharedState copy = *f.State;
    const std::string withFigures =
        BuildWindowReport(copy, {}, ClockText(FixedNow()), true)->Report.Text;
    // The section may only be added at the end: the report with it must begin with the exact
    // report without it. The heading is then searched for from plain.size() on, that is, in the
    // added part alone.
    ASSERT_TRUE(withFigures.starts_with(plain));
    ASSERT_NE(withFigures.find("Additional Figures\r\n", plain.size()), std::string::npos);

    // Off: the report exactly as it always is.
    frmReport w(f.Context());
    QAction* item = w.findChild<QAction*>("mnuAdditionalFigures");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(BoxReportText(*w.Box()->document()), plain);

    // Checked: the section after the report, at once, and remembered.
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(BoxReportText(*w.Box()->document()), withFigures);
    EXPECT_EQ(StoredAdditionalFigures(), QStringLiteral("True"));

    // Every way out of the window carries it: RTF and HTML, and (for the
    // center pivot's pages) PDF and print.
    TempDir dir("report-additional");
    // Answers are used in the order they stand: the RTF name goes to Save As and the HTML name to
    // Save as HTML.
    f.Dialogs.Files = {QString::fromStdString(dir.File("r.rtf")),
                       QString::fromStdString(dir.File("r.html"))};
    w.findChild<QAction*>("mnuFileSaveAs")->trigger();
    w.findChild<QAction*>("mnuSaveHTML")->trigger();
    EXPECT_NE(testing::ReadBytes(dir.File("r.rtf")).find("Additional Figures"), std::string::npos);
    EXPECT_EQ(testing::ReadBytes(dir.File("r.html")), ReportHtml(withFigures));
    if (pivot) {
      f.Dialogs.Files = {QString::fromStdString(dir.File("r.pdf"))};
      w.findChild<QAction*>("mnuSavePDF")->trigger();
      EXPECT_TRUE(PdfWords(dir.File("r.pdf")).contains(QStringLiteral("AdditionalFigures")));
      const QString printed = QString::fromStdString(dir.File("printed.pdf"));
      f.Dialogs.Print.push_back([&](QPrinter& printer) {
        printer.setOutputFileName(printed);
        return true;
      });
      w.Dispatch(QStringLiteral("Print"));
      // Looks for another heading than the PDF check does, further evidence that the section's
      // content is printed and not just its title.
      EXPECT_TRUE(PdfWords(printed.toStdString()).contains(QStringLiteral("WhattheReadingsShow")));
    }

    // A window opened later starts checked.
    {
      // Opened while the first window still exists, so it must find the setting already stored and
      // not wait for a close.
      frmReport again(f.Context());
      EXPECT_TRUE(again.findChild<QAction*>("mnuAdditionalFigures")->isChecked());
      EXPECT_EQ(BoxReportText(*again.Box()->document()), withFigures);
    }
    // Unchecked again: the report as it always is.
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(BoxReportText(*w.Box()->document()), plain);
    // Switching off stores the word False and does not remove the key; StoredAdditionalFigures
    // would give an empty string for a missing one.
    EXPECT_EQ(StoredAdditionalFigures(), QStringLiteral("False"));
  }
}

// The text of the box and of the pages, blanks and line breaks taken out:
// the same string only when every line is there once and in order (a
// paragraph the page wraps gives pdftotext several lines).
std::string Words(QString text) {
  // The text is taken by value because remove() changes the string it is called on.
  return text.remove(QRegularExpression("\\s")).toStdString();
}

std::string PdfText(const std::string& path) {
  // With -layout pdftotext keeps the text in its place on the page, so columns of a line stay in
  // reading order across it. The extra blanks this gives are removed by Words.
  return Words(RunProgram("pdftotext", {"-layout", QString::fromStdString(path), "-"}));
}

// Every line of the box, once and in order, on the pages of Save as PDF and
// of Print, in the report window and in the viewer: solid set grids whose layout map falls on a
// page break or not, and a center pivot, with and without the Additional Figures.
TEST(ReportWindow, PdfAndPrintCarryEveryLineOfTheBoxOnceInOrder) {
  struct Case {
    const char* Name;
    int Nx, Ny;  // 0: a center pivot
  };
  for (const Case c : {Case{"3x4", 3, 4}, Case{"5x4", 5, 4}, Case{"8x4", 8, 4}, Case{"12x8", 12, 8},
                       Case{"center pivot", 0, 0}}) {
    for (const bool figures : {false, true}) {
      SCOPED_TRACE(std::string(c.Name) + (figures ? " with figures" : ""));
      ReportFixture f;
      // Nx of 0 picks the center pivot; any other value is the solid set's grid.
      c.Nx ? f.SolidSet(c.Nx, c.Ny) : f.CenterPivot();
      frmReport w(f.Context());
      w.SetAdditionalFigures(figures);
      const std::string box = Words(w.Box()->toPlainText());
      // Guards the comparisons below, which two empty texts would also pass.
      ASSERT_GT(box.size(), 200u);

      TempDir dir("report-lines");
      f.Dialogs.Files = {QString::fromStdString(dir.File("r.pdf"))};
      // Charts are switched off first, since a page of them could add text after the report and
      // spoil the exact comparison.
      w.SetChartsInPdf(false);
      w.findChild<QAction*>("mnuSavePDF")->trigger();
      EXPECT_EQ(PdfText(dir.File("r.pdf")), box);
      // The charts' page comes after the report's pages.
      f.Dialogs.Files = {QString::fromStdString(dir.File("charts.pdf"))};
      w.SetChartsInPdf(true);
      w.findChild<QAction*>("mnuSavePDF")->trigger();
      // With charts on, text may follow, so the report only has to come first and be complete.
      EXPECT_TRUE(PdfText(dir.File("charts.pdf")).starts_with(box));

      const QString printed = QString::fromStdString(dir.File("printed.pdf"));
      f.Dialogs.Print.push_back([&](QPrinter& printer) {
        // The format is set by hand before the name, so the output is PDF whatever the printer was
        // set up for.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
      });
      w.Dispatch(QStringLiteral("Print"));
      EXPECT_EQ(PdfText(printed.toStdString()), box);

      // The viewer's pages of the same text.
      frmShowRTF viewer(f.Context());
      // The viewer takes ownership of the document it is given, so it gets a clone and the window
      // keeps its own.
      viewer.SetDocument(std::unique_ptr<QTextDocument>(w.Box()->document()->clone()));
      f.Dialogs.Files = {QString::fromStdString(dir.File("viewer.pdf"))};
      viewer.findChild<QPushButton*>("cmdBtnPdf")->click();
      EXPECT_EQ(PdfText(dir.File("viewer.pdf")), box);
      const QString viewerPrinted = QString::fromStdString(dir.File("viewer-printed.pdf"));
      f.Dialogs.Print.push_back([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(viewerPrinted);
        return true;
      });
      viewer.findChild<QPushButton*>("cmdBtnPrint")->click();
      EXPECT_EQ(PdfText(viewerPrinted.toStdString()), box);
    }
  }
}

TEST(ReportWindow, AReportTheCheckStopsGetsNoAdditionalFigures) {
  ReportFixture f;
  f.CenterPivot();
  // An empty gauge diameter is what makes the check stop this report. The box must then hold
  // exactly the notice, although the figures are switched on.
  WriteField(f.State->Document.Fields().CenterPivotData.GaugeDiameter, "");
  frmReport w(f.Context());
  w.SetAdditionalFigures(true);
  EXPECT_EQ(BoxReportText(*w.Box()->document()), ReportNotCreatedText);
}

// Geometry in twips, as the settings store holds it.
void Store(const std::vector<std::pair<const char*, QString>>& values) {
  QSettings& s = ProgramSettings();
  s.beginGroup(QStringLiteral("Settings"));
  for (const auto& [key, value] : values) s.setValue(key, value);
  // Closes the group on the shared settings object, so that the window reads its own keys from the
  // top level again.
  s.endGroup();
}

TEST(ReportGeometry, OpensWhereItWasAndStoresWhereItIs) {
  ReportFixture f;
  // Must be stored before the window is built, as that is when it looks up its place. At 15 twips
  // to the pixel, for instance, this is the point 100, 200 and a size of 660 x 400.
  Store({{"MainLeft", "1500"}, {"MainTop", "3000"}, {"MainWidth", "9900"}, {"MainHeight", "6000"}});
  const double t = TwipsPerPixel();
  {
    frmReport w(f.Context());
    w.show();
    EXPECT_EQ(w.pos(), QPoint(qRound(1500 / t), qRound(3000 / t)));
    EXPECT_EQ(w.size(), QSize(qRound(9900 / t), qRound(6000 / t)));
    // Left and top change places, so a store that skips the move, or mixes up the two, gives a
    // different result below.
    w.move(qRound(3000 / t), qRound(1500 / t));
    w.close();
  }
  EXPECT_EQ(ReadReportGeometry(ProgramSettings()), (TwipsGeometry{3000, 1500, 9900, 6000}));
}

TEST(ReportGeometry, MinimizedItStoresNothing) {
  ReportFixture f;
  Store(
      {{"MainLeft", "1500"}, {"MainTop", "1500"}, {"MainWidth", "10500"}, {"MainHeight", "6000"}});
  frmReport w(f.Context());
  w.show();
  // Moved before it is minimized, so a window that stored its place anyway would leave something
  // other than the 1500, 1500 written above.
  w.move(300, 200);
  w.setWindowState(Qt::WindowMinimized);
  w.close();
  EXPECT_EQ(ReadReportGeometry(ProgramSettings()), (TwipsGeometry{1500, 1500, 10500, 6000}));
}

TEST(ReportGeometry, DefaultsForMissingOrBrokenValuesAndNeverBelowTheLeastSize) {
  struct Case {
    const char* Name;
    std::vector<std::pair<const char*, QString>> Stored;
    TwipsGeometry Read;
  };
  // Each value falls back on its own: in the last case the left edge is read as 2000 and the other
  // three take their defaults. "12.5" and "1e4" count as broken, since a whole number is expected.
  const Case cases[] = {
      {"nothing stored", {}, {1000, 1000, 6500, 6500}},
      {"not numbers",
       {{"MainLeft", "left"}, {"MainTop", ""}, {"MainWidth", "12.5"}, {"MainHeight", "1e4"}},
       {1000, 1000, 6500, 6500}},
      {"blanks around a number", {{"MainLeft", " 2000 "}}, {2000, 1000, 6500, 6500}},
  };
  const double t = TwipsPerPixel();
  for (const Case& c : cases) {
    ReportFixture f;
    Store(c.Stored);
    EXPECT_EQ(ReadReportGeometry(ProgramSettings()), c.Read) << c.Name;
    frmReport w(f.Context());
    w.show();
    EXPECT_EQ(w.pos(), QPoint(qRound(c.Read.Left / t), qRound(c.Read.Top / t))) << c.Name;
    // 6500 twips is narrower than the window may be (9660 x 4200 at least)
    // and than a report line.
    EXPECT_GE(w.width(), qRound(ReportMinWidthTwips / t)) << c.Name;
    // The stored height is above the least height of 4200 twips and is kept, while the width of
    // 6500 is raised to at least 9660.
    EXPECT_EQ(w.height(), qRound(6500 / t)) << c.Name;
    w.resize(10, 10);
    // Asking for 10 x 10 pixels ends at the least size in both directions.
    EXPECT_EQ(w.size(), QSize(qRound(ReportMinWidthTwips / t), qRound(ReportMinHeightTwips / t)));
  }
}

TEST(ReportGeometry, AWindowOffEveryScreenComesBackAndFits) {
  ReportFixture f;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const double t = TwipsPerPixel();
  // Far off to the left and below, and three times the screen in both directions, so the window
  // has to be both moved and shrunk.
  Store({{"MainLeft", "-900000"},
         {"MainTop", "900000"},
         {"MainWidth", QString::number(qRound(screen.width() * 3 * t))},
         {"MainHeight", QString::number(qRound(screen.height() * 3 * t))}});
  frmReport w(f.Context());
  w.show();
  // Compares the outer frame, so a title bar or border outside the usable area would fail too.
  EXPECT_EQ(w.frameGeometry(), screen);
}

TEST(ReportGeometry, APlacePartlyOffTheScreenComesBackWhollyOnIt) {
  // Stored at another scale, or on a monitor since unplugged: the close
  // box and the scroll bar beyond the screen's edge.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const double t = TwipsPerPixel();
  // Turns pixels into the twips text that the store holds, so the cases can be written relative to
  // the screen they run on.
  auto twips = [t](int pixels) { return QString::number(qRound(pixels * t)); };
  // In the first case the left edge lies 100 pixels before the screen's last column, so about 101
  // of the 700 columns would show. A window that fits is moved and keeps its size; the one wider
  // than the screen is cut to the screen's width.
  struct Case {
    const char* Name;
    QRect Stored;    // pixels
    int ShownWidth;  // 0: as stored
  } cases[] = {
      {"right and below", {screen.right() - 100, screen.bottom() - 80, 700, 400}, 0},
      {"left and above", {-300, -200, 700, 400}, 0},
      {"wider than the screen", {200, 10, screen.width() + 300, 400}, screen.width()},
  };
  for (const Case& c : cases) {
    ReportFixture f;
    Store({{"MainLeft", twips(c.Stored.x())},
           {"MainTop", twips(c.Stored.y())},
           {"MainWidth", twips(c.Stored.width())},
           {"MainHeight", twips(c.Stored.height())}});
    frmReport w(f.Context());
    w.show();
    EXPECT_TRUE(screen.contains(w.frameGeometry())) << c.Name;
    if (c.ShownWidth) {
      EXPECT_EQ(w.frameGeometry().width(), c.ShownWidth) << c.Name;
    } else {
      // The client width is compared here, because that is what was stored; the cut window above
      // is measured by its frame, which has to fit the screen.
      EXPECT_EQ(w.width(), c.Stored.width()) << c.Name;
    }
    EXPECT_EQ(w.height(), c.Stored.height()) << c.Name;
  }
}

TEST(ReportGeometry, TheFirstWindowShowsAWholeReportLine) {
  for (const bool solidSet : {false, true}) {
    ReportFixture f;
    solidSet ? f.SolidSet(12, 8) : f.CenterPivot();
    frmReport w(f.Context());
    w.show();
    QTextDocument& document = *w.Box()->document();
    document.documentLayout()->documentSize();  // laid out at the box's width
    // The narrative's paragraphs wrap; every line of 80 columns or fewer
    // shows whole.
    int longest = 0;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
      // The - 1 leaves out the paragraph separator, so a line of exactly ReportWidth characters is
      // still checked.
      if (b.length() - 1 > ReportWidth) continue;
      longest = std::max(longest, b.length() - 1);
      EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
    }
    // Makes sure that a line of full width was really among those checked; with shorter lines
    // alone the loop could pass in a window that is too narrow.
    EXPECT_EQ(longest, ReportWidth);
  }
}

}  // namespace
}  // namespace kodra
