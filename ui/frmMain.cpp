#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "programfiles/UserSettings.h"
#include "qtsupport/DocumentSignals.h"
#include "qtsupport/FileMessages.h"
#include "qtsupport/PathText.h"
#include "qtsupport/QtText.h"
#include "qtsupport/StatusPanels.h"
#include "records/WholeFile.h"
#include "report/ReportGeometry.h"
#include "text/PathHelpers.h"
#include "ui/AccessKeys.h"
#include "ui/MainWindowRequests.h"
#include "ui/RecentFiles.h"

namespace kodra {

namespace {

constexpr const char* NoDataFileTitle = "No Data File Open";
constexpr const char* NoDataFileText = "Please create a new file or open an existing file first";

// An access key for every caption of `actions` that has none, clear of
// the letters the others have already; taken in order from the top, so
// that the first items keep their first letters.
void GiveAccessKeys(const QList<QAction*>& actions) {
  QString taken;
  for (QAction* a : actions) taken += AccessKeyOf(a->text());
  for (QAction* a : actions) {
    if (a->isSeparator() || !AccessKeyOf(a->text()).isNull()) continue;
    a->setText(WithAccessKeys({a->text()}, taken).front());
    taken += AccessKeyOf(a->text());
  }
}

}  // namespace

frmMain::frmMain(const WindowContext& context, MainWindowRequests& windows)
    : context_(context), state_(*context.State), windows_(windows) {
  setWindowTitle(QStringLiteral("KODRA"));
  setAcceptDrops(true);
  BuildSteps();
  BuildMenus();
  // The caption follows the test: its file and whether it, or the data
  // entry window, holds what the file does not.
  if (DocumentSignals* changes = context_.Signals) {
    connect(changes, &DocumentSignals::modifiedChanged, this, &frmMain::RefreshCaption);
    connect(changes, &DocumentSignals::editUnsavedChanged, this, &frmMain::RefreshCaption);
    connect(changes, &DocumentSignals::fileNameChanged, this, &frmMain::RefreshCaption);
    connect(changes, &DocumentSignals::typeChanged, this, &frmMain::RefreshCaption);
  }
  status_ = new StatusPanels(statusBar(), context_.Now);
  // Room for the longest status text beside the date and the time.
  if (auto* text = statusBar()->findChild<QLabel*>(QStringLiteral("statusText"))) {
    text->setMinimumWidth(text->fontMetrics().horizontalAdvance(
                              QStringLiteral("Open or Create New Data File to Begin")) +
                          16);
  }
  int panels = 0;
  for (const QLabel* panel : statusBar()->findChildren<QLabel*>()) {
    panels += std::max(panel->minimumWidth(), panel->sizeHint().width()) + 12;
  }
  setMinimumWidth(panels + 24);
}

void frmMain::BuildSteps() {
  auto* central = new QWidget(this);
  auto* steps = new QVBoxLayout(central);
  steps->setContentsMargins(12, 12, 12, 12);
  steps->setSpacing(10);

  auto frame = [&](QGroupBox*& box, const char* name, const char* caption) {
    box = new QGroupBox(QString::fromLatin1(caption), central);
    box->setObjectName(QString::fromLatin1(name));
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    steps->addWidget(box, 1);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(16);
    return row;
  };
  auto button = [&](QPushButton*& b, const char* name, const char* caption, QWidget* parent) {
    b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(b->sizeHint().width() + 24);
    return b;
  };

  // The four steps, top to bottom. The buttons stand under the step their
  // caption names: Edit Data in step 2, New and Open in step 3.
  QHBoxLayout* step1 = frame(TestTypeStepFrame, "Frame2", "Step 1: Choose Type File to Work With");
  OptBtnCenterPivot = new QRadioButton(QStringLiteral("Center Pivot System"), TestTypeStepFrame);
  OptBtnCenterPivot->setObjectName(QStringLiteral("OptBtnCenterPivot"));
  OptBtnSolidSet = new QRadioButton(QStringLiteral("Solid Set System"), TestTypeStepFrame);
  OptBtnSolidSet->setObjectName(QStringLiteral("OptBtnSolidSet"));
  OptBtnCenterPivot->setChecked(true);
  step1->addStretch();
  step1->addWidget(OptBtnCenterPivot);
  step1->addStretch();
  step1->addWidget(OptBtnSolidSet);
  step1->addStretch();

  QHBoxLayout* step2 =
      frame(EditDataStepFrame, "Frame3", "Step 2: Enter Data or Edit Existing Data (if needed)");
  step2->addStretch();
  step2->addWidget(
      button(cmdBtnEditExisting, "cmdBtnEditExisting", "Edit Data", EditDataStepFrame));
  step2->addStretch();

  QHBoxLayout* step3 =
      frame(DataFileStepFrame, "Frame1", "Step 3: Create New Data or Open Existing Data File");
  step3->addStretch();
  step3->addWidget(
      button(cmdBtnNewDataFile, "cmdBtnNewDataFile", "New Data File", DataFileStepFrame));
  step3->addWidget(
      button(cmdBtnOpenFile, "cmdBtnOpenFile", "Open Existing Data File", DataFileStepFrame));
  step3->addStretch();

  QHBoxLayout* step4 = frame(ReportStepFrame, "Frame4", "Step 4: Create Report");
  step4->addStretch();
  step4->addWidget(
      button(cmdBtnGenerateReport, "cmdBtnGenerateReport", "Generate Report", ReportStepFrame));
  step4->addWidget(button(cmdBtnViewCharts, "cmdBtnViewCharts", "View Charts", ReportStepFrame));
  step4->addStretch();

  // Four boxes of one size.
  int height = 0;
  for (QGroupBox* box :
       {DataFileStepFrame, TestTypeStepFrame, EditDataStepFrame, ReportStepFrame}) {
    height = std::max(height, box->minimumSizeHint().height());
  }
  for (QGroupBox* box : {DataFileStepFrame, TestTypeStepFrame, EditDataStepFrame, ReportStepFrame})
    box->setMinimumHeight(height);

  setCentralWidget(central);
  QWidget::setTabOrder(OptBtnCenterPivot, OptBtnSolidSet);
  QWidget::setTabOrder(OptBtnSolidSet, cmdBtnEditExisting);
  QWidget::setTabOrder(cmdBtnEditExisting, cmdBtnNewDataFile);
  QWidget::setTabOrder(cmdBtnNewDataFile, cmdBtnOpenFile);
  QWidget::setTabOrder(cmdBtnOpenFile, cmdBtnGenerateReport);
  QWidget::setTabOrder(cmdBtnGenerateReport, cmdBtnViewCharts);

  connect(OptBtnCenterPivot, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ChooseType(true);
  });
  connect(OptBtnSolidSet, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ChooseType(false);
  });
  connect(cmdBtnEditExisting, &QPushButton::clicked, this, &frmMain::ShowDataEntry);
  connect(cmdBtnNewDataFile, &QPushButton::clicked, this, &frmMain::NewFile);
  connect(cmdBtnOpenFile, &QPushButton::clicked, this, &frmMain::OpenWithPrompt);
  connect(cmdBtnGenerateReport, &QPushButton::clicked, this, &frmMain::ViewReport);
  connect(cmdBtnViewCharts, &QPushButton::clicked, this, &frmMain::ViewCharts);
}

void frmMain::BuildMenus() {
  auto item = [this](QMenu* menu, QAction*& action, const char* name, const char* caption,
                     void (frmMain::*command)(), QKeySequence shortcut = {}) {
    action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    if (command) {
      connect(action, &QAction::triggered, this, command);
    } else {
      action->setEnabled(false);
    }
  };

  QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  item(file, mnuFileNew, "mnuFileNew", "New Client", &frmMain::NewFile, QKeySequence("Ctrl+N"));
  item(file, mnuFileOpen, "mnuFileOpen", "Open Existing Client", &frmMain::OpenFile,
       QKeySequence("Ctrl+O"));
  mnuFileRecent = file->addMenu(QStringLiteral("Open Recent"));
  mnuFileRecent->setObjectName(QStringLiteral("mnuFileRecent"));
  connect(mnuFileRecent, &QMenu::aboutToShow, this, &frmMain::FillRecentMenu);
  item(file, mnuFileClose, "mnuFileClose", "Close Current Client", &frmMain::CloseFile);
  file->addSeparator();
  item(file, mnuFileSave, "mnuFileSave", "Save Current Information", &frmMain::SaveFile);
  item(file, mnuFileSaveAs, "mnuFileSaveAs", "Save As (Current Information)", &frmMain::SaveFileAs);
  file->addSeparator();
  item(file, mnuExportSummary, "mnuExportSummary", "Export Summary", &frmMain::ExportSummary);
  file->addSeparator();
  item(file, mnuDataPrint, "mnuDataPrint", "Print Data Summary", &frmMain::PrintDataSummary);
  file->addSeparator();
  item(file, mnuFileExit, "mnuFileExit", "E&xit", &frmMain::ExitProgram);

  // Shown greyed; they do nothing.
  QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
  edit->setObjectName(QStringLiteral("mnuEdit"));
  item(edit, mnuEditUndo, "mnuEditUndo", "&Undo", nullptr);
  edit->addSeparator();
  item(edit, mnuEditCut, "mnuEditCut", "Cu&t", nullptr);
  item(edit, mnuEditCopy, "mnuEditCopy", "&Copy", nullptr);
  item(edit, mnuEditPaste, "mnuEditPaste", "&Paste", nullptr);
  item(edit, mnuEditPasteSpecial, "mnuEditPasteSpecial", "Paste &Special...", nullptr);

  QMenu* window = menuBar()->addMenu(QStringLiteral("Window"));
  window->setObjectName(QStringLiteral("mnuWindow"));
  item(window, mnuDataEntry, "mnuDataEntry", "Data Entry", &frmMain::DataEntry);
  item(window, mnuViewReport, "mnuViewReport", "View Report", &frmMain::ViewReport);
  item(window, mnuViewCharts, "mnuViewCharts", "View Charts", &frmMain::ViewCharts);
  item(window, mnuCompareTests, "mnuCompareTests", "Compare Tests", &frmMain::CompareTests);
  item(window, mnuSoilIntake, "mnuSoilIntake", "Soil Intake Settings",
       &frmMain::SoilIntakeSettings);
  item(window, mnuUserSettings, "mnuUserSettings", "User Settings", &frmMain::UserSettings);

  QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  item(help, mnuInstructions, "mnuInstructions", "Instructions", &frmMain::Instructions,
       QKeySequence(Qt::Key_F1));
  help->addSeparator();
  item(help, mnuHelpAbout, "mnuHelpAbout", "&About KODRA", &frmMain::About, QKeySequence("Ctrl+A"));

  // Alt and a letter open each menu, and a letter then picks its item, as
  // in the other windows; the items' own letters (E&xit) stay.
  for (QAction* title : menuBar()->actions()) {
    GiveAccessKeys(title->menu()->actions());
  }
  GiveAccessKeys(menuBar()->actions());
}

void frmMain::Load() {
  const std::vector<FileResult> failures = LoadProgramFiles(state_);
  if (!failures.empty()) {
    Say("KODRA", SettingsNotSavedText(failures).c_str(), MsgButtons::Ok, MsgIcon::Exclamation);
  }
  {
    // Selecting the type here is not the user's choice: nothing to reset.
    const QSignalBlocker block(OptBtnCenterPivot);
    OptBtnCenterPivot->setChecked(true);
  }
  state_.Document.SetFileType(TestType::CenterPivot);
  SetStatus(QStringLiteral("Open or Create New Data File to Begin"));
  CheckUserSettings(state_.UserSettings, context_.Show);
}

QString frmMain::StatusText() const {
  return status_->Text();
}

void frmMain::SetStatus(const QString& text) {
  status_->SetText(text);
  RefreshCaption();
}

namespace {

struct UnsavedTest {
  UnsavedWork* Window;  // the entry window holding the changes, if any
  std::string FileName;
  TestType Type;
};

}  // namespace

void frmMain::RefreshCaption() {
  const std::string path = state_.Document.CurrentFileName();
  if (path.empty()) {
    setWindowTitle(QStringLiteral("KODRA"));
    setWindowModified(false);
    return;
  }
  QString name = FromFileSystemPath(GetFileName(path));
  name.replace(QStringLiteral("[*]"), QStringLiteral("[[*]]"));
  setWindowTitle(name + QStringLiteral("[*] - KODRA"));
  const TestType type = state_.Document.FileType();
  setWindowModified(state_.Document.EditUnsaved(type) || state_.Document.Modified(type));
}

bool frmMain::ConfirmUnsavedChanges() {
  std::vector<UnsavedTest> unsaved;
  for (const TestType type : {TestType::CenterPivot, TestType::SolidSet}) {
    UnsavedWork* entry = windows_.EntryWork(type);
    const bool current = state_.Document.FileType() == type;
    const std::string& file = state_.Document.FileName(type);
    if (entry && entry->HasUnsavedChanges()) {
      unsaved.push_back({entry, file, type});
    } else if (current && state_.Document.Modified(type)) {
      // Only the current type's record can be saved from here; the other
      // type's was reset when the type changed.
      unsaved.push_back({nullptr, file, type});
    }
  }
  if (unsaved.empty()) return true;
  QStringList names;
  for (const UnsavedTest& t : unsaved) {
    names << (t.FileName.empty()
                  ? QString::fromLatin1(t.Type == TestType::CenterPivot ? "the center pivot test"
                                                                        : "the solid set test")
                  : FromFileSystemPath(GetFileName(t.FileName)));
  }
  const std::string text =
      ToRecordText(QStringLiteral("Save changes to %1?").arg(names.join(QStringLiteral(" and "))));
  switch (Say("KODRA", text.c_str(), MsgButtons::YesNoCancel, MsgIcon::Question)) {
    case MsgAnswer::Yes: break;
    case MsgAnswer::No: return true;
    default: return false;
  }
  // Each save says for itself why it wrote nothing; then nothing is let go.
  for (const UnsavedTest& t : unsaved) {
    if (t.Window) {
      if (!t.Window->SaveChanges()) return false;
    } else if (const FileResult r = state_.Document.SaveCurrentRecord(); !r.Ok()) {
      SaveError(&r);
      return false;
    }
  }
  RefreshCaption();
  return true;
}

void frmMain::ShowFileStatus(const std::string& path) {
  SetStatus(QStringLiteral("File: ") + FromFileSystemPath(GetFileName(path)));
}

bool frmMain::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) ShowFileStatus(state_.Document.CurrentFileName());
  return QMainWindow::event(e);
}

void frmMain::closeEvent(QCloseEvent* e) {
  // The unload step: the question about unsaved changes (Exit has asked it
  // already), then the other windows go, asking nothing more.
  if (!exitConfirmed_ && !ConfirmUnsavedChanges()) {
    e->ignore();
    return;
  }
  exitConfirmed_ = false;
  windows_.CloseAllButMain();
  e->accept();
}

MsgAnswer frmMain::Say(const char* title, const char* text, MsgButtons buttons, MsgIcon icon) {
  if (!context_.Show) return MsgAnswer::Ok;
  return context_.Show(title, text, icon, buttons);
}

void frmMain::SaveError(const FileResult* failure) {
  ShowFileSaveError(context_.Show, failure);
}

FileDialogRequest frmMain::DialogFor(FileDialogRequest::Mode mode, const QString& title,
                                     bool text) const {
  const QString filter = text                           ? QStringLiteral("Text Files (*.txt)|*.txt")
                         : state_.Document.IsSolidSet() ? QStringLiteral("All Files (*.ssd)|*.ssd")
                                                        : QStringLiteral("All Files (*.cpd)|*.cpd");
  FileDialogRequest r;
  if (mode == FileDialogRequest::Mode::Save) {
    const QString suffix = text                           ? QStringLiteral("txt")
                           : state_.Document.IsSolidSet() ? QStringLiteral("ssd")
                                                          : QStringLiteral("cpd");
    r = SaveRequest(title, filter, suffix);
  } else {
    r.Title = title;
    r.Filter = filter;
  }
  r.StartFolder = DefaultFolderOf(state_.UserSettings);
  return r;
}

QString frmMain::AskName(const FileDialogRequest& request) {
  if (!context_.Dialogs) return {};
  return AskFileName(*context_.Dialogs, context_.Show, request);
}

std::string frmMain::AskDataFile(FileDialogRequest::Mode mode, const char* centerPivotTitle,
                                 const char* solidSetTitle) {
  if (!state_.Document.IsCenterPivot() && !state_.Document.IsSolidSet()) return {};
  const char* title = state_.Document.IsSolidSet() ? solidSetTitle : centerPivotTitle;
  return ToFileSystemPath(AskName(DialogFor(mode, QString::fromLatin1(title), false)));
}

void frmMain::ChooseType(bool centerPivot) {
  if (!ConfirmUnsavedChanges()) {
    // Cancelled: the type stays, and so does its option button.
    const QSignalBlocker blockCenterPivot(OptBtnCenterPivot);
    const QSignalBlocker blockSolidSet(OptBtnSolidSet);
    (state_.Document.IsSolidSet() ? OptBtnSolidSet : OptBtnCenterPivot)->setChecked(true);
    return;
  }
  if (centerPivot) {
    state_.Document.SetFileType(TestType::CenterPivot);
  } else {
    state_.Document.SetFileType(TestType::SolidSet);
  }
  state_.Document.Reset();
  SetStatus(QStringLiteral("No File Open"));
}

void frmMain::ShowDataEntry() {
  if (!state_.Document.AnyFileExists()) {
    Say(NoDataFileTitle, NoDataFileText);
    return;
  }
  windows_.ShowEntryWindow();
}

void frmMain::OpenWithPrompt() {
  if (state_.Document.AnyFileExists() &&
      Say("Open File", "Close current file and open a new file?\r\r", MsgButtons::YesNo) !=
          MsgAnswer::Yes) {
    return;
  }
  CloseFile();
  OpenFile();
}

void frmMain::NewFile() {
  CloseFile();
  const std::string path =
      AskDataFile(FileDialogRequest::Mode::Save, "Create New Data File - Center Pivot System",
                  "Create New Data File - Solid Set System");
  if (path.empty()) return;
  if (const FileResult r = state_.Document.Create(path); !r.Ok()) {
    SaveError(&r);
    return;
  }
  ShowFileStatus(path);
  Remember(path);
  windows_.ShowEntryWindow();
}

void frmMain::OpenFile() {
  const std::string path =
      AskDataFile(FileDialogRequest::Mode::Open, "Open Center Pivot Data", "Open Solid Set Data");
  if (path.empty()) return;
  OpenChosen(path);
}

bool frmMain::OpenChosen(const std::string& path) {
  const FileResult r = state_.Document.Open(path);
  ShowFileStatus(path);
  // Nothing was read then: the record and the current file are as they were.
  if (!r.Ok()) {
    ShowFileOpenError(context_.Show, r);
    return false;
  }
  Remember(path);
  return true;
}

void frmMain::Remember(const std::string& path) {
  const QString full = QFileInfo(FromFileSystemPath(path)).absoluteFilePath();
  AddRecentFile(ProgramSettings(), state_.Document.FileType(), full);
}

bool frmMain::OpenAs(TestType type, const std::string& path) {
  if (state_.Document.FileType() != type) {
    // Choosing the type as the user would: the option button, and with it
    // the records of both types cleared.
    QRadioButton* option = type == TestType::SolidSet ? OptBtnSolidSet : OptBtnCenterPivot;
    option->setChecked(true);
    if (state_.Document.FileType() != type) return false;
  }
  return OpenChosen(path);
}

bool frmMain::OpenNamedFile(const QString& path) {
  const TestType type = DataFileTypeOf(path);
  if (type == TestType::None) {
    Say("Open Data File",
        ToRecordText("Only center pivot (.cpd) and solid set (.ssd) data files can be opened:\r" +
                     path)
            .c_str(),
        MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  const QString full = QFileInfo(path).absoluteFilePath();
  return OpenAs(type, ToFileSystemPath(full));
}

void frmMain::FillRecentMenu() {
  mnuFileRecent->clear();
  int number = 0;
  const auto list = [&](TestType type, const char* heading) {
    const QStringList files = RecentFiles(ProgramSettings(), type);
    if (files.isEmpty()) return;
    mnuFileRecent->addSection(QString::fromLatin1(heading));
    for (const QString& path : files) {
      const QFileInfo info(path);
      ++number;
      // "&1 field1.cpd   /home/user/Tests": a number to pick it, the folder to tell two apart.
      QString caption = QFileInfo(path).fileName();
      caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
      caption = (number < 10 ? QStringLiteral("&%1 ").arg(number) : QString()) + caption +
                QStringLiteral("   ") + info.path().replace(QLatin1Char('&'), QStringLiteral("&&"));
      QAction* a = mnuFileRecent->addAction(caption);
      a->setToolTip(path);
      connect(a, &QAction::triggered, this, [this, type, path] { OpenRecent(type, path); });
    }
  };
  list(TestType::CenterPivot, "Center Pivot");
  list(TestType::SolidSet, "Solid Set");
  if (number == 0) mnuFileRecent->addAction(QStringLiteral("No Recent Files"))->setEnabled(false);
}

void frmMain::OpenRecent(TestType type, const QString& path) {
  if (!QFileInfo(path).isFile()) {
    RemoveRecentFile(ProgramSettings(), type, path);
    Say("Open Recent File",
        ToRecordText("The file is no longer there:\r" + path +
                     "\r\rIt was taken off the list of recent files.")
            .c_str(),
        MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  OpenAs(type, ToFileSystemPath(path));
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() == 1 && urls.front().isLocalFile() &&
      DataFileTypeOf(urls.front().toLocalFile()) != TestType::None) {
    event->acceptProposedAction();
  }
}

void frmMain::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  // Opened once the drop is over, so that the file manager is not kept
  // waiting on a message the open may show.
  const QString path = urls.front().toLocalFile();
  QMetaObject::invokeMethod(
      this, [this, path] { OpenNamedFile(path); }, Qt::QueuedConnection);
}

void frmMain::CloseFile() {
  state_.Document.Close();
  SetStatus(QStringLiteral("No File Open"));
}

void frmMain::SaveFile() {
  if (state_.Document.CurrentFileName().empty()) {
    Say(NoDataFileTitle, NoDataFileText);
    return;
  }
  if (const FileResult r = state_.Document.SaveCurrentRecord(); !r.Ok()) SaveError(&r);
  RefreshCaption();
}

void frmMain::SaveFileAs() {
  const std::string path =
      AskDataFile(FileDialogRequest::Mode::Save, "Save Center Pivot Data As - Enter File Name",
                  "Save Solid Set Data As - Enter File Name");
  if (path.empty()) return;
  if (const FileResult r = state_.Document.SaveAs(path); !r.Ok()) {
    SaveError(&r);
    return;
  }
  ShowFileStatus(path);
  Remember(path);
}

void frmMain::ExportSummary() {
  const QString name =
      AskName(DialogFor(FileDialogRequest::Mode::Save,
                        QStringLiteral("Save Center Pivot Data As - Enter File Name"), true));
  if (name.isEmpty()) return;
  const std::optional<std::string> text = state_.Document.ExportText(context_.Show);
  if (!text) {
    SaveError();
    return;
  }
  if (const FileResult r = WriteFileWhole(ToFileSystemPath(name), *text); !r.Ok()) {
    SaveError(&r);
  }
}

void frmMain::PrintDataSummary() {
  if (!state_.Document.IsCenterPivot() && !state_.Document.IsSolidSet()) {
    QApplication::beep();
    return;
  }
  if (FromFileSystemPath(state_.Document.CurrentFileName()).size() < 3) {
    Say("No Open File", "No File is open.");
    return;
  }
  windows_.ShowInformation(state_.Document.IsCenterPivot() ? Information::CenterPivotData
                                                           : Information::SolidSetData);
}

void frmMain::DataEntry() {
  if (FileExists(state_.Document.CurrentFileName())) {
    state_.Document.BeginEdit();
    windows_.ShowEntryWindow();
    return;
  }
  if (Say("Open Existing File",
          "You have not created or opened a data file.\rWould you like to open an existing file?",
          MsgButtons::YesNo) == MsgAnswer::Yes) {
    OpenFile();
    return;
  }
  if (Say("Create New File", "Would you like to create a new file?", MsgButtons::YesNo) ==
      MsgAnswer::Yes) {
    NewFile();
  }
}

bool frmMain::TestLoaded() {
  if (state_.Document.IsCenterPivot()) {
    if (state_.Document.CenterPivotFileName().empty()) {
      Say(NoDataFileTitle,
          "No center pivot file loaded. \rPlease open existing file or create new file.\r");
      return false;
    }
  } else if (state_.Document.IsSolidSet()) {
    if (state_.Document.SolidSetFileName().empty()) {
      Say(NoDataFileTitle,
          "No solid set file loaded. \rPlease open existing file or create new file.\r");
      return false;
    }
  } else {
    return false;
  }
  return true;
}

void frmMain::ViewReport() {
  if (TestLoaded()) windows_.ShowReport();
}

void frmMain::CompareTests() {
  windows_.Show(ProgramWindow::CompareTests);
}

void frmMain::ViewCharts() {
  if (TestLoaded()) windows_.ShowCharts();
}

void frmMain::Instructions() {
  windows_.ShowInformation(Information::Help);
}

void frmMain::About() {
  windows_.ShowAbout();
}

void frmMain::UserSettings() {
  windows_.ShowUserData();
}

void frmMain::SoilIntakeSettings() {
  windows_.ShowSoilIntake();
}

void frmMain::ExitProgram() {
  if (!ConfirmUnsavedChanges()) return;
  exitConfirmed_ = true;
  windows_.CloseForExit();
  close();
}

}  // namespace kodra
