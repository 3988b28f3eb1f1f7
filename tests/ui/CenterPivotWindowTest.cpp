// frmCenterPivotData with real widgets: load and store, Save and Save As,
// the ways out with their questions, the input rules, menus and keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <cstring>
#include <filesystem>
#include <memory>

#include "records/FieldText.h"
#include "records/WholeFile.h"
#include "report/ReportGeometry.h"
#include "support/FailingWrites.h"
#include "support/QtPrinters.h"
#include "tests/ui/EntryTestSupport.h"
#include "ui/AccessKeys.h"
#include "ui/CenterPivotEntry.h"
#include "ui/ProgramWindows.h"
#include "ui/RecentFiles.h"
#include "ui/frmCenterPivotData.h"

namespace kodra {
namespace {

using testing::Differences;
using testing::EntryFixture;
using testing::MapControls;
using testing::ReadBytes;

// A record as this window writes it: every text field blank-padded, the
// farm name twice, flags -1 or 0, whole volumes and footages, the row
// numbers in Number; and bytes nothing writes (entry 0, the spare words,
// the soil description) holding something.
CenterPivotRecord WrittenByTheWindow() {
  // Starts zeroed, so a byte that nothing below sets is a known zero when records are compared.
  CenterPivotRecord r{};
  // Each text field gets the name of its own control, cut to the field's width. The distinct texts
  // make two swapped fields show up as a difference, and later tests rely on them: the city box
  // opens holding "txtBoxClientCity", so typing X gives "txtBoxClientCityX". Check boxes have no
  // text and are set as flags further down.
  for (const EntryControl& c : CenterPivotControls()) {
    if (c.Kind == ControlKind::Check) continue;
    StoreText(QString::fromLatin1(c.Name).left(static_cast<int>(c.Field.Width)), c.Field, &r);
  }
  // The store writes the farm name into its copy as well, so the two must already agree here or a
  // load followed by a store would change the record.
  WriteField(r.FarmNameCopy, ReadField(r.FarmName));
  WriteField(r.FieldComments, "first line\r\nsecond line");
  // The record holds the degree sign as the single byte B0, while the window shows it as the
  // Unicode character.
  WriteField(r.TypeSprinkler, "High Angle Impact ( >23\xB0 )");
  // This text does not start with a digit from 1 to 7, so a store leaves the intake rates of 0.5
  // and 0.75 set below as they are. A numbered soil would replace them with rates from the soil
  // table.
  WriteField(r.SoilType, "Choose Soil Type");
  // Both speed fields must hold something, since the store turns an empty one into "0" and the
  // record would then no longer come back unchanged.
  WriteField(r.TravelSpeedMinutes, "12");
  WriteField(r.TravelSpeedSeconds, "30");
  r.HasEndGun = FlagYes;
  r.EndGunShutoff = FlagNo;
  r.ObservedLeaks = FlagYes;
  // Grid rows count from 1, so entry 0 belongs to no row. Its odd values have to come through a
  // store untouched.
  r.Gauges[0] = {1, 2, 3, 4};
  // Rows 1 to 60 carry readings and the rest hold zeros. Footage runs 30, 50, 70 and so on up to
  // 30 + 20 * 59 = 1210. Volume is 10 + i % 13, so row 1 has 11, row 13 has 10 and row 60 has 18.
  // Number goes on to 300, because the store numbers empty rows too.
  for (int i = 1; i <= 300; ++i) {
    r.Gauges[i].Number = static_cast<float>(i);
    r.Gauges[i].Footage = i <= 60 ? 30.0f + 20 * (i - 1) : 0;
    r.Gauges[i].Volume = i <= 60 ? static_cast<float>(10 + i % 13) : 0;
    // A different value in each row, so a store that cleared the spare word or moved it to another
    // row would be noticed.
    r.Gauges[i].Spare = 0.25f * i;
  }
  // Replaces the regular 150 of row 7 with a fraction, because footages keep their decimals while
  // volumes are stored whole.
  r.Gauges[7].Footage = 12.5f;
  r.SpareWord = 0x1234;
  WriteField(r.SoilIntake.Description, "kept as it is");
  r.SoilIntake.MinIntake = 0.5f;
  r.SoilIntake.MaxIntake = 0.75f;
  return r;
}

// The full round trip without real widgets: MapControls stands in for the boxes and a bare grid
// model for the readings. The store writes over a copy of the original, not over an empty record,
// since it leaves alone the bytes no control owns, such as entry 0 and the spare words.
TEST(CenterPivotStore, LoadThenStoreChangesNoByte) {
  const CenterPivotRecord original = WrittenByTheWindow();
  MapControls form;
  MeasurementGridModel grid(TestType::CenterPivot);
  SoilIntakeTable soils;
  SetDefaultSoilTable(soils);
  LoadCenterPivotWindow(original, form);
  grid.LoadGrid(original);
  CenterPivotRecord stored = original;
  StoreCenterPivotWindow(form, grid, soils, stored);
  EXPECT_EQ(Differences(stored, original), "");
}

// What the store changes in a record it did not write itself: each case
// changes the loaded record one way and says what the store writes back.
struct StoreChange {
  // Printed when a case fails, as the loop over the cases has no other way to tell them apart.
  const char* What;
  // Alters the record before it is loaded into the form and the grid.
  void (*Loaded)(CenterPivotRecord&);
  // Applied to the altered record to get the expected result. Null means the store must give back
  // exactly what was loaded.
  void (*Stored)(CenterPivotRecord&);
};

TEST(CenterPivotStore, WhatTheStoreWritesDifferently) {
  // Two cases need their bytes followed closely. "  Ann \0junk" is 11 bytes with a zero in the
  // middle, which is why it goes in by memcpy: the zero ends the text, the blanks around Ann are
  // trimmed, and the junk is overwritten by padding. Footage 1234.5678 has eight digits and comes
  // back as 1234.568, since the grid keeps it as text of seven significant digits.
  const StoreChange cases[] = {
      {"a never-written field becomes blanks",
       [](CenterPivotRecord& r) { std::memset(r.ClientCity, 0, sizeof r.ClientCity); },
       [](CenterPivotRecord& r) { WriteField(r.ClientCity, ""); }},
      {"blanks around a text go; bytes after a zero byte go",
       [](CenterPivotRecord& r) { std::memcpy(r.ClientName, "  Ann \0junk", 11); },
       [](CenterPivotRecord& r) { WriteField(r.ClientName, "Ann"); }},
      {"the farm name goes to its copy",
       [](CenterPivotRecord& r) { WriteField(r.FarmNameCopy, "older name"); },
       [](CenterPivotRecord& r) { WriteField(r.FarmNameCopy, ReadField(r.FarmName)); }},
      {"an empty minutes box stores 0",
       [](CenterPivotRecord& r) { WriteField(r.TravelSpeedMinutes, ""); },
       [](CenterPivotRecord& r) { WriteField(r.TravelSpeedMinutes, "0"); }},
      {"an empty seconds box stores 0",
       [](CenterPivotRecord& r) { std::memset(r.TravelSpeedSeconds, 0, 20); },
       [](CenterPivotRecord& r) { WriteField(r.TravelSpeedSeconds, "0"); }},
      {"a soil table item copies its intake rates",
       [](CenterPivotRecord& r) { WriteField(r.SoilType, "3 - Sandy Loam    (2.00 to 4.00)"); },
       [](CenterPivotRecord& r) {
         // The soil text starts with 3, so the third soil's rates, 2.00 and 4.00, replace the 0.5
         // and 0.75 that WrittenByTheWindow put in.
         r.SoilIntake.MinIntake = 2.0f;
         r.SoilIntake.MaxIntake = 4.0f;
       }},
      {"a soil text not starting 1 to 7 leaves the rates",
       [](CenterPivotRecord& r) { WriteField(r.SoilType, "8 - Peat"); }, nullptr},
      {"a flag other than -1 and 0 stores as cleared",
       [](CenterPivotRecord& r) { r.EndGunShutoff = 5; },
       [](CenterPivotRecord& r) { r.EndGunShutoff = FlagNo; }},
      {"gauge numbers become the row numbers",
       [](CenterPivotRecord& r) {
         // A zero and a wrong number are both replaced, which shows that the stored number comes
         // from the row's position and not from what was loaded.
         r.Gauges[2].Number = 0;
         r.Gauges[299].Number = 7;
       },
       [](CenterPivotRecord& r) {
         r.Gauges[2].Number = 2;
         r.Gauges[299].Number = 299;
       }},
      {"volumes are whole numbers",
       [](CenterPivotRecord& r) {
         // 12.5 tells the ways of rounding apart: halves go up, giving 13, where rounding halves
         // to the even number would give 12. A volume of 0.4 falls to 0.
         r.Gauges[3].Volume = 12.5f;
         r.Gauges[4].Volume = 0.4f;
       },
       [](CenterPivotRecord& r) {
         r.Gauges[3].Volume = 13;
         r.Gauges[4].Volume = 0;
       }},
      {"footages keep seven significant digits",
       [](CenterPivotRecord& r) { r.Gauges[5].Footage = 1234.5678f; },
       [](CenterPivotRecord& r) { r.Gauges[5].Footage = 1234.568f; }},
  };
  SoilIntakeTable soils;
  SetDefaultSoilTable(soils);
  for (const StoreChange& c : cases) {
    CenterPivotRecord loaded = WrittenByTheWindow();
    c.Loaded(loaded);
    // Built from the altered record, so besides the change a case names, the remaining bytes must
    // come back just as they were loaded.
    CenterPivotRecord expected = loaded;
    if (c.Stored) c.Stored(expected);
    MapControls form;
    MeasurementGridModel grid(TestType::CenterPivot);
    LoadCenterPivotWindow(loaded, form);
    grid.LoadGrid(loaded);
    CenterPivotRecord stored = loaded;
    StoreCenterPivotWindow(form, grid, soils, stored);
    EXPECT_EQ(Differences(stored, expected), "") << c.What;
  }
}

// A partly checked box means "leave the flag alone". The flag is set to 3 only after the load, so
// the form has never seen that value and the 3 can survive only if the store skips the field. The
// unchecked box beside it shows that the store did run, turning its flag from -1 to 0. An empty
// soil table will do, as the soil text picks no entry.
TEST(CenterPivotStore, AGreyCheckBoxLeavesItsFlag) {
  CenterPivotRecord r = WrittenByTheWindow();
  MapControls form;
  MeasurementGridModel grid(TestType::CenterPivot);
  LoadCenterPivotWindow(r, form);
  r.HasEndGun = 3;
  form.SetCheck("chkBoxHasEndGun", Qt::PartiallyChecked);
  form.SetCheck("chkBoxObservedLeaks", Qt::Unchecked);
  StoreCenterPivotWindow(form, grid, SoilIntakeTable{}, r);
  EXPECT_EQ(r.HasEndGun, 3);
  EXPECT_EQ(r.ObservedLeaks, 0);
}

// Keeps one window open on a document with scripted answers. A test queues replies in
// f.Messages.Answers or f.Dialogs.Files, works the window through its widgets or actions, and then
// looks at the messages shown, the document's fields and the file on disk.
class CenterPivotWindow : public ::testing::Test {
 public:
  CenterPivotWindow() : f("cp-window") {}

  // May be called again within one test. The new window replaces the one before it, so widget
  // pointers and references taken from the earlier window must not be used afterwards.
  frmCenterPivotData& Open(const CenterPivotRecord& record) {
    f.OpenCenterPivot(record);
    return Show();
  }
  // Waits until the window is active, because the tests send keys to QApplication::focusWidget(),
  // which is of use only while a window of this program has the keyboard focus. On reopening, the
  // new window is built before the old one is destroyed by the assignment.
  frmCenterPivotData& Show() {
    w = std::make_unique<frmCenterPivotData>(f.Context);
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    return *w;
  }
  // Looks a child up by object name and type. A name that matches nothing is reported as a failure
  // and null is returned. The default type serves where only the focus matters, as in the tab
  // order test.
  template <class T = QWidget>
  T* Find(const char* name) const {
    T* found = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // Triggering an action directly opens no menu, so the focus, and a grid editor that may be open,
  // stay as they were.
  QAction* Item(const char* name) const { return Find<QAction>(name); }
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  // Each key to whatever has the focus then, as a user's typing goes.
  static void Type(const char* keys) {
    // The focus is asked for again before each key. On the grid the first key opens an editor,
    // which then takes the keys that follow.
    for (const char* k = keys; *k; ++k) QTest::keyClick(QApplication::focusWidget(), *k);
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& m : f.Messages.Shown) titles.push_back(m.Title);
    return titles;
  }
  // Goes by the file name the document holds at the time of the call, so after a Save As it reads
  // the new file.
  std::string File() const { return ReadBytes(f.State->Document.Fields().CenterPivotFileName); }

  EntryFixture f;
  // Declared after f so that it is destroyed first: the window was built on f.Context and must not
  // outlive it.
  std::unique_ptr<frmCenterPivotData> w;
};

TEST_F(CenterPivotWindow, LoadsFromTheWorkingRecord) {
  CenterPivotRecord r = WrittenByTheWindow();
  WriteField(r.ClientName, "Hollis Farms");
  WriteField(r.TypeSprinkler, "Low Angle Impact ( <23\xB0 )");
  // Spoils the edit copy beforehand. The comparison after opening then passes only if the edit
  // copy has been filled again from the record.
  f.State->Document.Fields().CenterPivotEditData.ClientName[0] = 'X';
  Open(r);
  EXPECT_EQ(testing::ShownTitle(*w), "test.cpd - Center Pivot Data Entry");
  EXPECT_EQ(Differences(f.State->Document.Fields().CenterPivotEditData, r), "");
  EXPECT_EQ(Find<QLabel>("labelFile")->text(), "test.cpd");
  EXPECT_EQ(Find<QLineEdit>("txtBoxClientName")->text(), "Hollis Farms");
  // Line ends are CR LF in the record and a single newline in the box.
  EXPECT_EQ(Find<QPlainTextEdit>("txtBoxFieldComments")->toPlainText(), "first line\nsecond line");
  EXPECT_EQ(Find<QComboBox>("ComboTypeSprinkler")->currentText(),
            QString::fromUtf8("Low Angle Impact ( <23\u00B0 )"));
  EXPECT_TRUE(Find<QCheckBox>("chkBoxHasEndGun")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>("chkBoxEndGunShutoff")->isChecked());
  // Rows count from 1, with footage in column 1 and volume in column 2. Row 7 has the 12.5 set
  // apart in WrittenByTheWindow, and row 1 has the volume 10 + 1 % 13 = 11.
  EXPECT_EQ(w->Grid()->Model().Cell(7, 1), "12.5");
  EXPECT_EQ(w->Grid()->Model().Cell(1, 2), "11");
  QStringList tabs;
  for (int i = 0; i < w->Tabs()->count(); ++i) tabs << w->Tabs()->tabText(i);
  EXPECT_EQ(tabs.join('|'),
            "Client Data|Field Data|System Info|System Specs|Measured Data|Comments");
}

TEST_F(CenterPivotWindow, TheListsInTheirOrder) {
  SoilIntakeTable& soils = f.State->SoilTable;
  // The soil list is built from the table in use, with descriptions trimmed and rates shown to two
  // decimals. The float nearest to 1.255 lies just below it, so it shows as 1.25 and not 1.26.
  WriteField(soils.Entry(7).Description, "  Heavy Clay ");
  soils.Entry(7).MaxIntake = 1.255f;
  Open(CenterPivotRecord{});
  const auto items = [&](const char* name) {
    QStringList list;
    auto* combo = Find<QComboBox>(name);
    for (int i = 0; i < combo->count(); ++i) list << combo->itemText(i);
    // The lists must stay editable, since a record can hold a text that is not among the items,
    // such as "Choose Soil Type".
    EXPECT_TRUE(combo->isEditable()) << name;
    return list.join('|');
  };
  // Unlike the other lists, this one has no prompt as its first item, so index 0 is soil 1 and
  // index 2 is soil 3.
  EXPECT_EQ(items("comboSoilType"),
            "1 - Sand    (5.00 to 5.00)|2 - Loamy Sand    (3.00 to 5.00)|"
            "3 - Sandy Loam    (2.00 to 4.00)|4 - Loam    (1.50 to 2.25)|"
            "5 - Clay Loam    (1.00 to 1.75)|6 - Loamy Clay    (0.75 to 1.25)|"
            "7 - Heavy Clay    (1.00 to 1.25)");
  EXPECT_EQ(items("comboSoilSlope"), "Soil Slope|0-1 Percent|1-3 Percent|3> Percent|Unknown");
  EXPECT_EQ(items("ComboCommonTillage"),
            "Choose Common Tillage|Conventional|Strip Till / Minimum Till|No Till|Other/Unknown");
  EXPECT_EQ(items("ComboSystemManufacturer"),
            "Select Manufacturer|Valley|Zimmatic/Lindsay|Reinke|T&L|Other|Unknown");
  EXPECT_EQ(items("ComboOperatingTimes"),
            "Choose Operating Time|Daytime Only|Nighttime Only|Combination Day & Night|Unknown");
  EXPECT_EQ(items("ComboTypeSprinkler"),
            QString::fromUtf8("Select Type Sprinkler|High Angle Impact ( >23\u00B0 )|"
                              "Low Angle Impact ( <23\u00B0 )|Spray/Rotator on Top|"
                              "Spray/Rotator on Drops|LEPA|Unknown"));
}

// What a new file holds, typed into and saved: the file's exact bytes.
TEST_F(CenterPivotWindow, SaveWritesTheRecordTyped) {
  CenterPivotRecord fresh;
  SetNewRecordDefaults(fresh);
  Open(fresh);
  QTest::keyClicks(Find<QLineEdit>("txtBoxClientName"), "Hollis Farms");
  QTest::keyClicks(Find<QLineEdit>("txtBoxFarmName"), "  North Place ");
  // The box accepts the blanks, and the store trims them: the file gets "North Place". In the flow
  // rate typed next, the letter is refused at the key, so "8a50" becomes "850".
  QTest::keyClicks(Find<QLineEdit>("txtBoxEstFlowRate"), "8a50");
  // Index 2 is the third soil, Sandy Loam, so the save must also bring over its rates of 2.0 and
  // 4.0. In the sprinkler list index 1 is the first real choice, after the prompt.
  Find<QComboBox>("comboSoilType")->setCurrentIndex(2);
  Find<QComboBox>("ComboTypeSprinkler")->setCurrentIndex(1);
  QTest::mouseClick(Find<QCheckBox>("chkBoxObservedLeaks"), Qt::LeftButton);
  QTest::keyClicks(Find<QPlainTextEdit>("txtBoxOtherComments"), "Check nozzles.");
  QTest::keyClick(Find<QPlainTextEdit>("txtBoxOtherComments"), Qt::Key_Return);
  QTest::keyClicks(Find<QPlainTextEdit>("txtBoxOtherComments"), "Fix leaks.");
  // Brings up the Measured Data tab, since a widget on a hidden page cannot take the keyboard
  // focus.
  w->Tabs()->setCurrentIndex(4);
  QTest::keyClicks(Find<QLineEdit>("txtBoxDistanceToFirstGuage"), "30");
  QTest::keyClicks(Find<QLineEdit>("txtBoxGuageSpacing"), "20");
  // Answers the question that the auto fill asks. With distance 30 and spacing 20 it then fills
  // the footage of all 300 rows, from 30 in row 1 to 6010 in row 300.
  f.Messages.Answers = {MsgAnswer::Yes};
  Click("cmdBtnAutoFill");
  QTest::keyClicks(Find<QLineEdit>("txtBoxGuageDiameter"), "10");
  w->Grid()->setFocus();
  // Down commits the reading and moves on to the next row, so the three volumes end up in rows 1,
  // 2 and 3.
  for (const char* v : {"21", "22", "19"}) {
    Type(v);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  }
  // Drops the auto fill's question, so the titles checked at the end come from the save alone.
  f.Messages.Shown.clear();
  Item("mnuFileSave")->trigger();

  CenterPivotRecord expected;
  SetNewRecordDefaults(expected);
  // A save pads the text fields with blanks even where the box was left empty, so the expected
  // record starts with blank texts before the typed values go in.
  for (const EntryControl& c : CenterPivotControls()) {
    if (c.Kind != ControlKind::Check) StoreText(QString(), c.Field, &expected);
  }
  WriteField(expected.ClientName, "Hollis Farms");
  WriteField(expected.FarmName, "North Place");
  WriteField(expected.FarmNameCopy, "North Place");
  WriteField(expected.EstFlowRate, "850");
  WriteField(expected.SoilType, "3 - Sandy Loam    (2.00 to 4.00)");
  // Lists nobody touched are saved with the prompt they show, not as blanks.
  WriteField(expected.SoilSlope, "Soil Slope");
  WriteField(expected.CommonTillage, "Choose Common Tillage");
  WriteField(expected.SystemManufacturer, "Select Manufacturer");
  WriteField(expected.OperatingTimes, "Choose Operating Time");
  WriteField(expected.TypeSprinkler, "High Angle Impact ( >23\xB0 )");
  WriteField(expected.OtherComments, "Check nozzles.\r\nFix leaks.");
  WriteField(expected.GaugeDiameter, "10");
  WriteField(expected.DistanceToFirstGauge, "30");
  WriteField(expected.GaugeSpacing, "20");
  WriteField(expected.TravelSpeedMinutes, "0");
  WriteField(expected.TravelSpeedSeconds, "0");
  expected.ObservedLeaks = FlagYes;
  expected.SoilIntake.MinIntake = 2.0f;
  expected.SoilIntake.MaxIntake = 4.0f;
  for (int i = 1; i <= 300; ++i) {
    expected.Gauges[i].Number = static_cast<float>(i);
    expected.Gauges[i].Footage = static_cast<float>(30 + 20 * (i - 1));
  }
  expected.Gauges[1].Volume = 21;
  expected.Gauges[2].Volume = 22;
  expected.Gauges[3].Volume = 19;
  CenterPivotRecord written{};
  ASSERT_TRUE(ReadDataFile(f.State->Document.Fields().CenterPivotFileName, written).Ok());
  // The file is the bare record, with nothing before or after it.
  EXPECT_EQ(File().size(), sizeof expected);
  EXPECT_EQ(Differences(written, expected), "");
  EXPECT_EQ(Differences(f.State->Document.Fields().CenterPivotData, expected), "");
  // The box was left empty. The save stored "0" for it and put that back into the window, so that
  // what is shown agrees with the file.
  EXPECT_EQ(Find<QLineEdit>("txtBoxTravelSpeedMinutes")->text(), "0");
  // The check ran on what was saved: warnings only, no error.
  EXPECT_EQ(Titles(), std::vector<std::string>{"Possible Errors in Data"});
  EXPECT_TRUE(w->isVisible());
}

// Errors in the data do not hold back the save. The check shows its errors, then its warnings,
// then a closing notice about the report, and the client's name is in the file all the same. It is
// looked for at the very start, because the client name is the record's first field.
TEST_F(CenterPivotWindow, SaveWithErrorsShowsTheCheckAndStillWrites) {
  CenterPivotRecord fresh;
  SetNewRecordDefaults(fresh);
  Open(fresh);
  QTest::keyClicks(Find<QLineEdit>("txtBoxClientName"), "Hollis");
  Item("mnuFileSave")->trigger();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Errors in Data", "Possible Errors in Data",
                                                "Error in Data"}));
  const auto& last = f.Messages.Shown.back();
  EXPECT_EQ(last.Text, "Please Correct Errors Before Producing Report.");
  EXPECT_EQ(last.Icon, MsgIcon::Critical);
  EXPECT_EQ(last.Buttons, MsgButtons::Ok);
  EXPECT_EQ(File().substr(0, 6), "Hollis");
}

// Store() by itself goes only as far as the edit copy. The working record and the file change when
// the user saves, so neither may show the typed city here.
TEST_F(CenterPivotWindow, EditsReachTheWorkingRecordOnlyOnSave) {
  Open(WrittenByTheWindow());
  const std::string before = File();
  QTest::keyClicks(Find<QLineEdit>("txtBoxClientCity"), "Tifton");
  w->Store();
  EXPECT_EQ(ReadField(f.State->Document.Fields().CenterPivotEditData.ClientCity),
            "txtBoxClientCityTifton");
  EXPECT_NE(ReadField(f.State->Document.Fields().CenterPivotData.ClientCity),
            "txtBoxClientCityTifton");
  // Compared inside EXPECT_TRUE so that a failure does not print the whole binary record.
  EXPECT_TRUE(File() == before);
}

// The ways out, each with the answers given and what the user sees.
struct CloseCase {
  const char* What;
  void (*Run)(CenterPivotWindow&);
  // Handed out in the order the questions come up. An empty list goes with a way out that asks
  // nothing.
  std::vector<MsgAnswer> Answers;
  std::vector<std::string> Texts;  // the questions asked, in order
  // Independent of Saves: "Save and Exit" answered No leaves the window open with the data already
  // saved.
  bool Closes;
  bool Saves;
};

// Runs each way out on a freshly opened window with one unsaved change. Save and Exit saves first
// and asks afterwards, so both of its answers save. Close Window and the close box ask first, and
// there No means close without saving while Cancel means stay. A close by the program neither asks
// nor saves.
TEST_F(CenterPivotWindow, TheWaysOut) {
  const auto saveAndExit = [](CenterPivotWindow& t) { t.Click("cmdBtnExitAndSave"); };
  const auto withoutSaving = [](CenterPivotWindow& t) { t.Click("cmdBtnCloseWithoutSaving"); };
  const auto discard = [](CenterPivotWindow& t) { t.Item("mnuFileDiscard")->trigger(); };
  const auto closeWindow = [](CenterPivotWindow& t) { t.Item("mnuFileClose")->trigger(); };
  const auto closeBox = [](CenterPivotWindow& t) { t.w->close(); };
  const auto byProgram = [](CenterPivotWindow& t) { CloseForProgram(t.w.get()); };
  const std::string exitQ = "Close data entry window?";
  const std::string discardQ = "Really close without saving data?";
  const std::string saveQ = "Save Changes to Client Data?";
  using A = MsgAnswer;
  const CloseCase cases[] = {
      {"Save and Exit, Yes", saveAndExit, {A::Yes}, {exitQ}, true, true},
      {"Save and Exit, No", saveAndExit, {A::No}, {exitQ}, false, true},
      {"Close without Saving, Yes", withoutSaving, {A::Yes}, {discardQ}, true, false},
      {"Close without Saving, No", withoutSaving, {A::No}, {discardQ}, false, false},
      {"Close without Saving, Cancel", withoutSaving, {A::Cancel}, {discardQ}, false, false},
      {"Discard Changes, Yes", discard, {A::Yes}, {discardQ}, true, false},
      // Close Window and the close box ask one question, then close or stay.
      {"Close Window, Yes", closeWindow, {A::Yes}, {saveQ}, true, true},
      {"Close Window, No", closeWindow, {A::No}, {saveQ}, true, false},
      {"Close Window, Cancel", closeWindow, {A::Cancel}, {saveQ}, false, false},
      {"close box, Yes", closeBox, {A::Yes}, {saveQ}, true, true},
      {"close box, No", closeBox, {A::No}, {saveQ}, true, false},
      {"close box, Cancel", closeBox, {A::Cancel}, {saveQ}, false, false},
      {"closed by the program", byProgram, {}, {}, true, false},
  };
  for (const CloseCase& c : cases) {
    CenterPivotRecord r = WrittenByTheWindow();
    // Numbers replace the control names that WrittenByTheWindow left in these three fields.
    WriteField(r.GaugeDiameter, "10");
    WriteField(r.DistanceToFirstGauge, "30");
    WriteField(r.GaugeSpacing, "20");
    Open(r);
    // Without a change there would be nothing to ask about, and Close Window and the close box
    // would shut the window at once.
    QTest::keyClicks(Find<QLineEdit>("txtBoxClientCity"), "X");
    f.Messages.Shown.clear();
    f.Messages.Answers.assign(c.Answers.begin(), c.Answers.end());
    c.Run(*this);
    std::vector<std::string> questions;
    for (const auto& m : f.Messages.Shown) {
      // Saving also brings up notices from the data check. They have only an OK button, so
      // filtering on the buttons leaves just the questions.
      if (m.Buttons != MsgButtons::Ok) questions.push_back(m.Text);
    }
    EXPECT_EQ(questions, c.Texts) << c.What;
    // A closed window is only hidden here. The object lives on in w, so it can still be asked.
    EXPECT_EQ(!w->isVisible(), c.Closes) << c.What;
    EXPECT_EQ(
        ReadField(f.State->Document.Fields().CenterPivotData.ClientCity) == "txtBoxClientCityX",
        c.Saves)
        << c.What;
    // The city field starts at byte 155 of the file, and "txtBoxClientCityX" is 17 characters
    // long.
    EXPECT_EQ(File().substr(155, 17) == "txtBoxClientCityX", c.Saves) << c.What;
    // What the document tells the main window's caption: the typing is
    // unsaved only while the window still holds it.
    EXPECT_EQ(f.State->Document.EditUnsaved(TestType::CenterPivot), !c.Closes && !c.Saves)
        << c.What;
  }
}

TEST_F(CenterPivotWindow, UnchangedItClosesAskingNothingAndItsCaptionShowsAChange) {
  const auto closeWindow = [](CenterPivotWindow& t) { t.Item("mnuFileClose")->trigger(); };
  const auto closeBox = [](CenterPivotWindow& t) { t.w->close(); };
  // The unary plus turns the two lambdas, which have different types, into plain function pointers
  // of one type, so that one list can hold both.
  for (const auto close : {+closeWindow, +closeBox}) {
    Open(WrittenByTheWindow());
    EXPECT_EQ(testing::ShownTitle(*w), "test.cpd - Center Pivot Data Entry");
    EXPECT_FALSE(w->HasUnsavedChanges());
    // A change, and the same change taken back: nothing to save.
    auto* city = Find<QLineEdit>("txtBoxClientCity");
    QTest::keyClicks(city, "X");
    EXPECT_EQ(testing::ShownTitle(*w), "test.cpd* - Center Pivot Data Entry");
    // Taking the X back clears the mark, so a change is judged by comparing the contents and not
    // by a flag set at the first key.
    QTest::keyClick(city, Qt::Key_Backspace);
    EXPECT_EQ(testing::ShownTitle(*w), "test.cpd - Center Pivot Data Entry");
    // A check box, a reading typed (still in the editor), then saved.
    QTest::mouseClick(Find<QCheckBox>("chkBoxObservedLeaks"), Qt::LeftButton);
    EXPECT_TRUE(w->HasUnsavedChanges());
    QTest::mouseClick(Find<QCheckBox>("chkBoxObservedLeaks"), Qt::LeftButton);
    EXPECT_FALSE(w->HasUnsavedChanges());
    w->Tabs()->setCurrentIndex(4);
    w->Grid()->setFocus();
    // The 7 is still in the cell's editor and not yet in the grid model, yet it has to count as a
    // change, or closing now would lose it without a question.
    Type("7");
    EXPECT_TRUE(w->HasUnsavedChanges());
    EXPECT_TRUE(w->isWindowModified());
    Item("mnuFileSave")->trigger();
    EXPECT_FALSE(w->HasUnsavedChanges());
    EXPECT_EQ(testing::ShownTitle(*w), "test.cpd - Center Pivot Data Entry");
    // Removes the notices of the save's own check, so the empty list at the end speaks only for
    // the closing.
    f.Messages.Shown.clear();
    close(*this);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(f.Messages.Shown.empty());
  }
}

// Tries each kind of write failure against each way of saving, all on the same window. That works
// because a failed save keeps the window open and the typed X in its box, so the next round starts
// from the same state. The file must still hold its old bytes every time.
TEST_F(CenterPivotWindow, AFailedSaveSaysSoAndKeepsTheWindowOpen) {
  Open(WrittenByTheWindow());
  const std::string before = File();
  QTest::keyClicks(Find<QLineEdit>("txtBoxClientCity"), "X");
  const struct {
    const char* What;
    void (*Run)(CenterPivotWindow&);
    std::vector<MsgAnswer> Answers;
  } cases[] = {
      {"Save", [](CenterPivotWindow& t) { t.Item("mnuFileSave")->trigger(); }, {}},
      {"Save and Exit", [](CenterPivotWindow& t) { t.Click("cmdBtnExitAndSave"); }, {}},
      {"Close Window, Yes",
       [](CenterPivotWindow& t) { t.Item("mnuFileClose")->trigger(); },
       {MsgAnswer::Yes}},
      {"close box, Yes", [](CenterPivotWindow& t) { t.w->close(); }, {MsgAnswer::Yes}},
  };
  const std::string folder =
      std::filesystem::path(f.State->Document.Fields().CenterPivotFileName).parent_path();
  for (const testing::WriteFailure failure : testing::WriteFailures) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::FailureName(failure));
      f.Messages.Shown.clear();
      f.Messages.Answers.assign(c.Answers.begin(), c.Answers.end());
      {
        // Writes in this folder fail only inside these braces. By the time the file is read back
        // for the comparison, the disk works normally again.
        const testing::FailingWrites failing(failure, folder);
        c.Run(*this);
      }
      ASSERT_FALSE(f.Messages.Shown.empty()) << c.What;
      // The last message is the one to check, since the closing ways ask their question first.
      // rfind with position 0 returns 0 only when the text begins with the given words, which
      // leaves the system's own wording after them open.
      const auto& m = f.Messages.Shown.back();
      EXPECT_EQ(m.Title, "File Save Error") << c.What;
      // The file and what the system said about it, under the message.
      EXPECT_EQ(
          m.Text.rfind("Error in saving file. Please check drives and disk space.\r\r" +
                           f.State->Document.Fields().CenterPivotFileName + ": the file cannot be ",
                       0),
          0u)
          << c.What << ": " << m.Text;
      // The system's reason comes last in the message, in parentheses.
      EXPECT_EQ(m.Text.back(), ')') << c.What;
      EXPECT_EQ(m.Icon, MsgIcon::Critical);
      EXPECT_EQ(m.Buttons, MsgButtons::Ok);
      EXPECT_TRUE(w->isVisible()) << c.What;
      EXPECT_EQ(Find<QLineEdit>("txtBoxClientCity")->text(), "txtBoxClientCityX") << c.What;
      EXPECT_TRUE(File() == before) << c.What;  // never half written
    }
  }
}

TEST_F(CenterPivotWindow, AReadOnlyFileIsAFailedSave) {
  Open(WrittenByTheWindow());
  const std::string& path = f.State->Document.Fields().CenterPivotFileName;
  std::filesystem::permissions(
      path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  // Some users, root among them, can write a file whatever its permissions say, and then the save
  // would not fail. Mode r+b asks for write access without emptying the file, so the probe leaves
  // the contents as they were.
  if (FILE* probe = std::fopen(path.c_str(), "r+b")) {
    std::fclose(probe);
    GTEST_SKIP() << "this user writes read-only files";
  }
  const std::string before = File();
  Item("mnuFileSave")->trigger();
  ASSERT_FALSE(f.Messages.Shown.empty());
  EXPECT_EQ(f.Messages.Shown.back().Title, "File Save Error");
  EXPECT_TRUE(File() == before);
}

TEST_F(CenterPivotWindow, SavingWithNoFileOpenSaysSo) {
  Open(WrittenByTheWindow());
  // The window stays open without a file behind it. Exactly one message is expected, so Save and
  // Exit stops there and does not go on to ask about closing.
  f.State->Document.Fields().CenterPivotFileName.clear();  // closed in the main window meanwhile
  Click("cmdBtnExitAndSave");
  ASSERT_EQ(f.Messages.Shown.size(), 1u);
  EXPECT_EQ(f.Messages.Shown[0].Title, "No Data File Open");
  EXPECT_EQ(f.Messages.Shown[0].Text,
            "No center pivot file loaded. \rPlease open existing file or create new file.\r");
  EXPECT_TRUE(w->isVisible());
  // The type switched in the main window: the solid set record is not written instead.
  f.State->Document.Fields().FileType = TestType::SolidSet;
  f.State->Document.Fields().CenterPivotFileName = f.Dir.File("test.cpd");
  f.State->Document.Fields().SolidSetFileName = f.Dir.File("other.ssd");
  f.Messages.Shown.clear();
  Item("mnuFileSave")->trigger();
  EXPECT_EQ(f.Messages.Shown.at(0).Title, "No Data File Open");
  EXPECT_FALSE(std::filesystem::exists(f.State->Document.Fields().SolidSetFileName));
}

TEST_F(CenterPivotWindow, SaveAsAsksForANameAndWritesThere) {
  WriteField(f.State->UserSettings.DefaultDirectory, "/tmp");
  Open(WrittenByTheWindow());
  const std::string first = File();
  QTest::keyClicks(Find<QLineEdit>("txtBoxClientCity"), "X");

  // Cancelled: nothing written, but the working record holds the window's data.
  Click("cmdBtnSaveAs");
  ASSERT_EQ(f.Dialogs.FileRequests.size(), 1u);
  const FileDialogRequest& r = f.Dialogs.FileRequests[0];
  EXPECT_EQ(r.Kind, FileDialogRequest::Mode::Save);
  EXPECT_EQ(r.Title, "Save Center Pivot Data As - Enter File Name");
  EXPECT_EQ(r.Filter, "All Files (*.cpd)|*.cpd");
  EXPECT_EQ(r.DefaultSuffix, "cpd");
  EXPECT_EQ(r.StartFolder, "/tmp");
  EXPECT_TRUE(r.ConfirmOverwrite && r.ConfirmCreate && r.FolderMustExist);
  EXPECT_TRUE(File() == first);
  // Save As stores the window's data in the working record before it asks for a name, so a cancel
  // does not undo that step. The changes still count as unsaved, because they have not reached a
  // file.
  EXPECT_EQ(ReadField(f.State->Document.Fields().CenterPivotData.ClientCity), "txtBoxClientCityX");
  EXPECT_TRUE(w->HasUnsavedChanges());

  // A name: written there (the default extension added), the file name set,
  // and the file one of the recent ones.
  ProgramSettings().remove(QStringLiteral("RecentFiles"));
  f.Dialogs.Files = {QString::fromStdString(f.Dir.File("copy"))};
  f.Messages.Answers = {MsgAnswer::Yes};  // create it
  Item("mnuFileSaveAs")->trigger();
  EXPECT_EQ(f.State->Document.Fields().CenterPivotFileName, f.Dir.File("copy.cpd"));
  EXPECT_EQ(Find<QLabel>("labelFile")->text(), "copy.cpd");
  EXPECT_EQ(testing::ShownTitle(*w), "copy.cpd - Center Pivot Data Entry");
  EXPECT_EQ(RecentFiles(ProgramSettings(), TestType::CenterPivot),
            QStringList({QString::fromStdString(f.Dir.File("copy.cpd"))}));
  EXPECT_TRUE(ReadBytes(f.Dir.File("copy.cpd")) ==
              testing::RecordBytes(f.State->Document.Fields().CenterPivotData));
  // The file that was open before keeps its old contents: the typed X goes only into the copy.
  EXPECT_TRUE(ReadBytes(f.Dir.File("test.cpd")) == first);
  for (const auto& m : f.Messages.Shown) EXPECT_NE(m.Title, "Errors in Data");  // no check

  // A name that cannot be written: the message, the file name kept.
  std::filesystem::create_directory(f.Dir.File("folder.cpd"));
  f.Dialogs.Files = {QString::fromStdString(f.Dir.File("folder.cpd"))};
  f.Messages.Shown.clear();
  f.Messages.Answers = {MsgAnswer::Yes};  // replace it
  Item("mnuFileSaveAs")->trigger();
  EXPECT_EQ(f.Messages.Shown.back().Title, "File Save Error");
  EXPECT_EQ(f.Messages.Shown.back().Text,
            "Error in saving file. Please check drives and disk space.\r\r" +
                f.Dir.File("folder.cpd") + ": this is a folder, not a file");
  EXPECT_EQ(f.State->Document.Fields().CenterPivotFileName, f.Dir.File("copy.cpd"));
  EXPECT_TRUE(w->isVisible());
}

TEST_F(CenterPivotWindow, TheInputRulesOfTheBoxes) {
  Open(CenterPivotRecord{});
  auto* name = Find<QLineEdit>("txtBoxClientName");
  // Pastes 40 characters into a box that takes 35. The first 35 stay, and a single message is
  // shown for the whole paste, not one for each character too many.
  QGuiApplication::clipboard()->setText(QString(40, QLatin1Char('n')));
  name->setFocus();
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(f.Messages.Shown.size(), 1u);
  EXPECT_EQ(f.Messages.Shown[0].Title, "Input Error");
  EXPECT_EQ(f.Messages.Shown[0].Text, "Maximim Characters in this field is 35");
  EXPECT_EQ(name->text(), QString(35, QLatin1Char('n')));

  auto* flow = Find<QLineEdit>("txtBoxEstFlowRate");
  // The filter works key by key: it drops the letter but does not ask whether the whole text is a
  // number, so "12.5." with its second point gets through. That is why the auto fill has to check
  // its distances itself.
  QTest::keyClicks(flow, "1a2.5.");
  EXPECT_EQ(flow->text(), "12.5.");
  auto* crops = Find<QLineEdit>("txtBoxCrops");
  EXPECT_EQ(crops->toolTip(), "Example: Corn-Cotton-Peanuts-Tobacco");
  QTest::keyClicks(crops, "Corn-Cotton");
  EXPECT_EQ(crops->text(), "Corn-Cotton");
  const struct {
    const char* Name;
    int Max;
  } widths[] = {{"txtBoxDateofTest", 15},
                {"txtBoxSystemAge", 25},
                {"txtBoxClientZip", 30},
                {"txtBoxCrops", 75}};
  for (const auto& c : widths) {
    auto* box = Find<QLineEdit>(c.Name);
    // Sets one character more than the limit from code, so the cut is shown to apply to texts that
    // are not typed as well: 16 characters come out as 15 in the date box.
    box->setText(QString(c.Max + 1, QLatin1Char('w')));
    EXPECT_EQ(box->text().size(), c.Max) << c.Name;
  }
  auto* comments = Find<QPlainTextEdit>("txtBoxOtherComments");
  comments->setPlainText(QString(2001, QLatin1Char('c')));
  EXPECT_EQ(comments->toPlainText().size(), 2000);
  EXPECT_EQ(f.Messages.Shown.back().Text, "Maximim Characters in this field is 2000");
}

TEST_F(CenterPivotWindow, UndoInTheBoxesAndAfterAnAutoFill) {
  Open(CenterPivotRecord{});
  // A box's own undo survives a character refused at the limit.
  auto* city = Find<QLineEdit>("txtBoxClientCity");
  city->setFocus();
  QTest::keyClicks(city, QString(35, QLatin1Char('c')));
  // The 36th character is refused with a message. The undo that follows must still take back the
  // 35 typed before it in one step, which would fail if the refusal reset the text and with it the
  // box's history.
  QTest::keyClick(city, Qt::Key_D);
  ASSERT_EQ(f.Messages.Shown.size(), 1u);
  EXPECT_EQ(f.Messages.Shown[0].Text, "Maximim Characters in this field is 35");
  EXPECT_EQ(city->text(), QString(35, QLatin1Char('c')));
  QTest::keyClick(city, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(city->text(), "");
  QTest::keyClick(city, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(city->text(), QString(35, QLatin1Char('c')));
  auto* comments = Find<QPlainTextEdit>("txtBoxOtherComments");
  comments->setFocus();
  QTest::keyClicks(comments, "Check nozzles.");
  // The Edit menu acts on the control that has the focus, here the comments box and later the
  // grid.
  Item("mnuEditUndo")->trigger();
  EXPECT_EQ(comments->toPlainText(), "");
  Item("mnuEditRedo")->trigger();
  EXPECT_EQ(comments->toPlainText(), "Check nozzles.");

  // Auto fill, then a reading: undone one step at a time from the Edit menu.
  w->Tabs()->setCurrentIndex(4);
  QTest::keyClicks(Find<QLineEdit>("txtBoxDistanceToFirstGuage"), "30");
  QTest::keyClicks(Find<QLineEdit>("txtBoxGuageSpacing"), "20");
  f.Messages.Answers = {MsgAnswer::Yes};
  Click("cmdBtnAutoFill");
  const MeasurementGridModel& grid = w->Grid()->Model();
  // Row 300 gets 30 + 20 * 299 = 6010, so the fill has reached the last row.
  ASSERT_EQ(grid.Cell(300, 1), "6010");
  w->Grid()->setFocus();
  Type("21");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  ASSERT_EQ(grid.Cell(1, 2), "21");
  // The first undo takes back only the reading, and the footages stay. The second takes back the
  // fill of all 300 rows as one step, and a redo brings it back whole.
  Item("mnuEditUndo")->trigger();
  EXPECT_EQ(grid.Cell(1, 2), "");
  EXPECT_EQ(grid.Cell(300, 1), "6010");
  Item("mnuEditUndo")->trigger();
  EXPECT_EQ(grid.Cell(1, 1), "");
  EXPECT_EQ(grid.Cell(300, 1), "");
  Item("mnuEditRedo")->trigger();
  EXPECT_EQ(grid.Cell(300, 1), "6010");
}

TEST_F(CenterPivotWindow, AutoFillRefusesADistanceThatIsNoNumber) {
  Open(CenterPivotRecord{});
  w->Tabs()->setCurrentIndex(4);
  QTest::keyClicks(Find<QLineEdit>("txtBoxDistanceToFirstGuage"), "30");
  // "2.0." passes the box's key filter but is not a number. The fill must stop before it asks or
  // writes anything, and must leave the user in the faulty box with its text selected, ready to be
  // typed over.
  QTest::keyClicks(Find<QLineEdit>("txtBoxGuageSpacing"), "2.0.");
  Click("cmdBtnAutoFill");
  ASSERT_EQ(f.Messages.Shown.size(), 1u);
  EXPECT_EQ(f.Messages.Shown[0].Title, "Input Error");
  auto* spacing = Find<QLineEdit>("txtBoxGuageSpacing");
  EXPECT_TRUE(spacing->hasFocus());
  EXPECT_EQ(spacing->selectedText(), "2.0.");
  EXPECT_EQ(w->Grid()->Model().Cell(1, 1), "");
}

TEST_F(CenterPivotWindow, TheStoreTakesWhatIsStillInTheGridEditor) {
  Open(CenterPivotRecord{});
  w->Tabs()->setCurrentIndex(4);
  w->Grid()->setFocus();
  // Column 2 holds the volumes, so the 44 typed next is the reading of row 1.
  w->Grid()->SetCurrentCell(1, 2);
  Type("44");
  ASSERT_TRUE(w->Grid()->Editing());
  Item("mnuFileSave")->trigger();  // a menu leaves the focus where it is
  // Copied out of the packed record before EXPECT_EQ takes a reference.
  EXPECT_EQ(float{f.State->Document.Fields().CenterPivotData.Gauges[1].Volume}, 44.0f);
  // A click on the window's background commits too.
  w->Grid()->SetCurrentCell(2, 2);
  w->Grid()->setFocus();
  Type("5");
  // The point lies near the corner of the central widget, on bare background. The click ends the
  // editing, and the single digit 5 then reads "05" in the cell.
  QTest::mouseClick(w->centralWidget(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(w->Grid()->Editing());
  EXPECT_EQ(w->Grid()->Model().Cell(2, 2), "05");
}

TEST_F(CenterPivotWindow, TheEditMenuSendsItsKeysToTheFocusedControl) {
  Open(CenterPivotRecord{});
  auto* city = Find<QLineEdit>("txtBoxClientCity");
  city->setFocus();
  QTest::keyClicks(city, "Tifton");
  city->selectAll();
  Item("mnuEditCut")->trigger();
  EXPECT_EQ(city->text(), "");
  Item("mnueditPaste")->trigger();
  // The second paste goes in after the first. One undo must then remove only that second paste and
  // leave a single "Tifton".
  Item("mnueditPaste")->trigger();
  EXPECT_EQ(city->text(), "TiftonTifton");
  Item("mnuEditUndo")->trigger();
  EXPECT_EQ(city->text(), "Tifton");
  // On the grid the paste brings readings.
  QGuiApplication::clipboard()->setText(QStringLiteral("14\n15\n"));
  w->Tabs()->setCurrentIndex(4);
  w->Grid()->setFocus();
  w->Grid()->SetCurrentCell(3, 2);
  Item("mnueditPaste")->trigger();
  EXPECT_EQ(w->Grid()->Model().Cell(4, 2), "15");
}

TEST_F(CenterPivotWindow, MenusAndHelp) {
  Open(CenterPivotRecord{});
  QStringList menus;
  for (QAction* menu : w->menuBar()->actions()) {
    QStringList items;
    for (QAction* a : menu->menu()->actions()) {
      // text() returns a copy, so removing the access key marks for the comparison leaves the menu
      // itself as it was.
      items << (a->isSeparator() ? QStringLiteral("-") : a->text().remove('&'));
      EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
    }
    menus << menu->text().remove('&') + ": " + items.join(", ");
  }
  EXPECT_EQ(menus.join(" / "),
            "File: Save, Save As..., Import Readings..., Discard Changes, Close Window / "
            "Edit: Undo, Redo, -, Cut, Copy, Paste / Help: Instructions, -, About");
  Item("mnuHelpInstructions")->trigger();
  Item("mnuHelpAbout")->trigger();
  EXPECT_EQ(f.Windows.Calls.join(','), "Information:Help,About");
}

TEST_F(CenterPivotWindow, ImportReadingsFromAFile) {
  Open(CenterPivotRecord{});
  // One reading to a line, so the third line's 14 belongs in row 3. The queued Yes answers the
  // question the import asks.
  testing::WriteBytes(f.Dir.File("logger.txt"), "12\n13\n14\n");
  f.Dialogs.Files = {QString::fromStdString(f.Dir.File("logger.txt"))};
  f.Messages.Answers = {MsgAnswer::Yes};
  Item("mnuFileImport")->trigger();
  ASSERT_EQ(f.Dialogs.FileRequests.size(), 1u);
  EXPECT_EQ(f.Dialogs.FileRequests[0].Kind, FileDialogRequest::Mode::Open);
  EXPECT_EQ(f.Dialogs.FileRequests[0].Title, "Import Readings");
  EXPECT_EQ(w->Grid()->Model().Cell(3, 2), "14");
  // An import fills only the grid. The working record keeps its 0 until the user saves, just as
  // with typed readings.
  EXPECT_EQ(float{f.State->Document.Fields().CenterPivotData.Gauges[3].Volume},
            0.0f);  // not saved yet
}

TEST_F(CenterPivotWindow, EveryCaptionHasItsOwnAccessKey) {
  Open(CenterPivotRecord{});
  // The letters of the File, Edit and Help menus, which are in reach from every tab.
  QString shared = QStringLiteral("feh");
  for (auto* b : w->findChildren<QPushButton*>()) {
    // Auto Fill sits on a tab page and is counted there with the page's other captions. The three
    // buttons below the tabs are always in view, which brings the shared letters to six.
    if (b->objectName() != "cmdBtnAutoFill") shared += AccessKeyOf(b->text());
  }
  EXPECT_EQ(shared.size(), 6);
  for (int i = 0; i < w->Tabs()->count(); ++i) {
    // Each page starts again from the shared letters. Two pages may use the same letter, because
    // only one of them is visible at a time, but within a page a letter may occur only once.
    QString keys = shared;
    QWidget* page = w->Tabs()->widget(i);
    for (auto* label : page->findChildren<QLabel*>()) {
      // A label without a buddy leads to no box, so it needs no access key.
      if (!label->buddy()) continue;
      const QChar key = AccessKeyOf(label->text());
      EXPECT_FALSE(key.isNull()) << label->text().toStdString();
      EXPECT_FALSE(keys.contains(key)) << label->text().toStdString();
      keys += key;
    }
    for (auto* button : page->findChildren<QAbstractButton*>()) {
      if (button->text().isEmpty()) continue;  // the grid's corner
      const QChar key = AccessKeyOf(button->text());
      EXPECT_FALSE(key.isNull()) << button->text().toStdString();
      EXPECT_FALSE(keys.contains(key)) << button->text().toStdString();
      keys += key;
    }
  }
  // Alt and a label's letter reach its box.
  w->Tabs()->setCurrentIndex(3);
  auto* timer = Find<QLineEdit>("txtBoxPercentTimer");
  // Finds the label through its buddy, so the test holds whatever letter the caption uses. The key
  // goes to the window, not to the box, and the label has to pass the focus on.
  for (auto* label : w->Tabs()->widget(3)->findChildren<QLabel*>()) {
    if (label->buddy() != timer) continue;
    QTest::keyClick(w.get(), AccessKeyOf(label->text()).toLatin1(), Qt::AltModifier);
  }
  EXPECT_TRUE(timer->hasFocus());
}

// The expected order comes from the table behind CenterPivotControls(), so moving an entry there
// also moves its place in the tab order. The Measured Data page adds its fill button and the grid,
// and each page ends with the three buttons below the tabs.
TEST_F(CenterPivotWindow, TabGoesThroughEachTabInItsOrder) {
  Open(CenterPivotRecord{});
  for (int i = 0; i < w->Tabs()->count(); ++i) {
    w->Tabs()->setCurrentIndex(i);
    QStringList expected;
    for (const EntryControl& c : CenterPivotControls()) {
      if (QString::fromLatin1(c.Tab) == w->Tabs()->tabText(i)) expected << c.Name;
    }
    if (i == 4)
      expected << "cmdBtnAutoFill"
               << "gridTest";
    expected << "cmdBtnSaveAs"
             << "cmdBtnCloseWithoutSaving"
             << "cmdBtnExitAndSave";
    // The first control gets the focus by hand and opens the visited list, so only the remaining
    // ones are reached by a Tab key. A control left out or in the wrong place shows in the joined
    // names.
    Find(expected[0].toLatin1().constData())->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (qsizetype k = 1; k < expected.size(); ++k) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited.join(' '), expected.join(' ')) << i;
  }
}

}  // namespace
}  // namespace kodra
