/*
 * Shows the working record's report in a text box, where it can be unlocked, edited, saved,
 * printed and copied. WriteReport fills the box and computes charts_ from the same record; OpenRtf
 * and ClearText put other text there and drop charts_, so a PDF never gets charts that do not
 * belong to its text. RTF, PDF, printing and Copy Report take the box's present text through
 * ReportDocument, which leaves the zoom out. The constructor needs its order: the menus and the
 * toolbar must exist before the first report is written and the lock is shown.
 */
#include "report/frmReport.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>
#include <exception>

#include "analysis/charts/TestCharts.h"
#include "analysis/reporttext/ReportHtml.h"
#include "analysis/reporttext/ReportText.h"
#include "charts/ChartFiles.h"
#include "qtsupport/DialogSeam.h"
#include "qtsupport/MenuItems.h"
#include "qtsupport/PathText.h"
#include "qtsupport/StatusPanels.h"
#include "qtsupport/WindowPlacement.h"
#include "report/AdditionalFiguresOption.h"
#include "report/PrintRichText.h"
#include "report/ReportClipboard.h"
#include "report/ReportColouring.h"
#include "report/ReportFont.h"
#include "report/ReportGeometry.h"
#include "report/ReportSource.h"
#include "report/ReportZoom.h"
#include "report/RtfFiles.h"
#include "report/SaveFile.h"
#include "report/TextToggles.h"
#include "report/ToolbarIcons.h"
#include "text/PathHelpers.h"

namespace kodra {

namespace {

// One toolbar button. Key is its caption, the end of its object name and what Dispatch finds it
// by, so each must be different. Command is a plain function pointer, so the lambdas in the table
// cannot capture anything.
struct ToolButton {
  const char* Key;
  const char* Tooltip;
  bool Checkable;  // the buttons that show a pressed state
  void (*Command)(frmReport&);
};

// In this order: the button's number is its place, counted from 1.
constexpr ToolButton ToolButtons[] = {
    {"Back", "Back", false, [](frmReport& w) { w.close(); }},
    {"Open", "Open", false, [](frmReport& w) { w.OpenRtf(); }},
    {"Save", "Save", false, [](frmReport& w) { w.SaveAsRtf(); }},
    {"Print", "Print", false, [](frmReport& w) { w.Print(); }},
    {"Bold", "Bold", true, [](frmReport& w) { w.ToggleBold(); }},
    {"Italic", "Italic", true, [](frmReport& w) { w.ToggleItalic(); }},
    {"Lock", "Lock Text", true, [](frmReport& w) { w.ToggleLock(); }},
    {"Refresh", "Refresh Report", false, [](frmReport& w) { w.RefreshReport(); }},
    {"Help", "Help", false, [](frmReport& w) { w.ShowHelp(); }},
};

// These three must follow the table: Back, Open, Save and Print are 1 to 4, so Bold is 5. Putting
// a button in before them shifts the numbers.
constexpr int BoldButton = 5;
constexpr int ItalicButton = 6;
constexpr int LockButton = 7;

QString FileNameText(const std::string& path) {
  return FromFileSystemPath(GetFileName(path));
}

}  // namespace

frmReport::frmReport(WindowContext context, QWidget* parent)
    : QMainWindow(parent), context_(std::move(context)) {
  setObjectName(QStringLiteral("frmReport"));
  setWindowTitle(QStringLiteral("Report"));

  ReportRTB = new QTextEdit(this);
  ReportRTB->setObjectName(QStringLiteral("ReportRTB"));
  // The stored zoom is applied before the window is placed, because WidthForOneLine measures the
  // box's font.
  zoom_ = ReadReportZoom(ProgramSettings());
  ApplyZoom();
  // Lets eventFilter see the box's keys before the box does.
  ReportRTB->installEventFilter(this);
  setCentralWidget(ReportRTB);

  BuildMenus();
  BuildToolBar();
  // Made before the first report, whose file name goes into it.
  panels_ = new StatusPanels(statusBar(), context_.Now);
  panels_->SetText(QStringLiteral("Status"));

  const QRect least = ToPixels({0, 0, ReportMinWidthTwips, ReportMinHeightTwips});
  setMinimumSize(least.size());

  // Load, in its order: the place, the report, the lock, the status text,
  // the typing font.
  PlaceFromSettings();
  // No file name comes back when no report could be written; the panel then shows its caption with
  // nothing after it.
  const std::optional<std::string> file = WriteReport();
  // The text starts locked, with the same three settings ToggleLock makes. The interaction flags
  // come after setReadOnly, which sets flags of its own and would undo them.
  ReportRTB->setReadOnly(true);
  ReportRTB->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Button(LockButton)->setChecked(true);
  panels_->SetText("Current File: " + FileNameText(file.value_or(std::string())));
  ReportRTB->setCurrentFont(ReportFont());
}

// Buttons count from 1; a number outside the toolbar gives null. The callers in this class use the
// result unchecked, so their constants must stay within the table.
QAction* frmReport::Button(int number) const {
  if (number < 1 || number > static_cast<int>(buttons_.size())) return nullptr;
  return buttons_[static_cast<std::size_t>(number - 1)];
}

void frmReport::BuildMenus() {
  // Adds a separator with a name, so that it can be found like the items.
  auto bar = [](QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
  };

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnufile"));
  AddMenuItem(this, file, "mnuFileOpen", "&Open...", &frmReport::OpenRtf,
              QKeySequence(Qt::CTRL | Qt::Key_O));
  AddMenuItem(this, file, "mnuFileClose", "&Close", &frmReport::ClearText);
  bar(file, "mnuFileBar0");
  AddMenuItem(this, file, "mnuRefreshReport", "Refresh Report Computation",
              &frmReport::RefreshReport);
  // Checked, the reports end with their additional figures; remembered
  // between runs, off until first checked.
  additionalFigures_ = file->addAction(QStringLiteral("Add Additional Figures"));
  additionalFigures_->setObjectName(QStringLiteral("mnuAdditionalFigures"));
  additionalFigures_->setCheckable(true);
  // Set before the signal is connected: a stored "on" would otherwise call
  // AdditionalFiguresToggled here and write a report while the window is still being built.
  additionalFigures_->setChecked(ReadAddAdditionalFigures(ProgramSettings()));
  connect(additionalFigures_, &QAction::toggled, this, &frmReport::AdditionalFiguresToggled);
  bar(file, "mnufilebar99");
  AddMenuItem(this, file, "mnuFileSaveAs", "Save &As...", &frmReport::SaveAsRtf,
              QKeySequence(Qt::CTRL | Qt::Key_S));
  AddMenuItem(this, file, "mnuSaveHTML", "Save as HTML...", &frmReport::SaveAsHtml);
  AddMenuItem(this, file, "mnuSavePDF", "Save as PDF...", &frmReport::SaveAsPdf);
  // Checked, the PDF file has a page of the test's charts after the
  // report's pages; remembered between runs, on until first unchecked.
  chartsInPdf_ = file->addAction(QStringLiteral("Add Charts to PDF"));
  chartsInPdf_->setObjectName(QStringLiteral("mnuAddChartsToPdf"));
  chartsInPdf_->setCheckable(true);
  // Also set before connecting, so that reading the setting does not write it back.
  chartsInPdf_->setChecked(ReadAddChartsToPdf(ProgramSettings()));
  connect(chartsInPdf_, &QAction::toggled, this,
          [](bool on) { WriteAddChartsToPdf(ProgramSettings(), on); });
  bar(file, "mnuFileBar1");
  AddMenuItem(this, file, "mnuFilePrint", "&Print...", &frmReport::Print,
              QKeySequence(Qt::CTRL | Qt::Key_P));
  bar(file, "mnuFileBar2");
  AddMenuItem(this, file, "mnuFileExit", "Close Report", &QWidget::close);

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("mnuEdit"));
  // The menu's shortcut takes Ctrl+Z away from the focused widget, so the item sends the keystroke
  // on to it, and the widget does its own undo. Cut, Copy and Paste below work the same way.
  AddMenuItem(
      this, edit, "mnuUndo", "Undo", [this] { SendKeystroke(Qt::Key_Z); },
      QKeySequence(Qt::CTRL | Qt::Key_Z));
  bar(edit, "mnuFileBar5");
  AddMenuItem(
      this, edit, "mnuCut", "Cut", [this] { SendKeystroke(Qt::Key_X); },
      QKeySequence(Qt::CTRL | Qt::Key_X));
  bar(edit, "mnuFileBar3");
  AddMenuItem(
      this, edit, "mnuCopy", "Copy", [this] { SendKeystroke(Qt::Key_C); },
      QKeySequence(Qt::CTRL | Qt::Key_C));
  AddMenuItem(this, edit, "mnuEditCopy", "&Copy Report", &frmReport::CopyReport);
  bar(edit, "mnuFileBar4");
  AddMenuItem(
      this, edit, "mnuPaste", "Paste", [this] { SendKeystroke(Qt::Key_V); },
      QKeySequence(Qt::CTRL | Qt::Key_V));
  bar(edit, "mnuZoomBar");
  QAction* zoomIn = AddMenuItem(this, edit, "mnuZoomIn", "Zoom &In", &frmReport::ZoomIn);
  // On many keyboards plus is the shifted equals key, so Ctrl and that key zoom in without Shift
  // too.
  zoomIn->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  AddMenuItem(this, edit, "mnuZoomOut", "Zoom &Out", &frmReport::ZoomOut,
              QKeySequence(Qt::CTRL | Qt::Key_Minus));
  AddMenuItem(this, edit, "mnuActualSize", "&Actual Size", &frmReport::ActualSize,
              QKeySequence(Qt::CTRL | Qt::Key_0));

  AddWindowMenu(*this, context_.Windows, ChartsItem::Shown);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  AddMenuItem(this, help, "mnuHelpContents", "Instructions", &frmReport::ShowHelp,
              QKeySequence(Qt::Key_F1));
  bar(help, "mnuHelpBar0");
  AddMenuItem(
      this, help, "mnuHelpAbout", "&About ", [this] { context_.Windows->ShowAbout(); },
      QKeySequence(Qt::CTRL | Qt::Key_A));
}

// Makes the buttons from ToolButtons in its order; buttons_ takes them in the same order, which is
// what gives Button its numbers.
void frmReport::BuildToolBar() {
  tbToolBar = addToolBar(QStringLiteral("Toolbar"));
  tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
  tbToolBar->setMovable(false);
  tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (const ToolButton& b : ToolButtons) {
    const QString key = QString::fromLatin1(b.Key);
    // Lock and Refresh have no image: they show their key.
    QAction* action = tbToolBar->addAction(ToolbarIcon(key), key);
    action->setObjectName("tb" + key);
    action->setData(key);
    action->setToolTip(QString::fromLatin1(b.Tooltip));
    action->setCheckable(b.Checkable);
    // triggered comes from the user only, while toggled would also come from setChecked. The
    // commands set the Bold, Italic and Lock buttons themselves, and with toggled they would run
    // again.
    connect(action, &QAction::triggered, this,
            [this, action] { Dispatch(action->data().toString()); });
    buttons_.push_back(action);
    // Bold, Italic and Lock have no menu item: Tab reaches every button.
    if (QWidget* button = tbToolBar->widgetForAction(action)) button->setFocusPolicy(Qt::TabFocus);
  }
}

// Runs the command of the button with this key; an unknown key does nothing.
void frmReport::Dispatch(const QString& key) {
  const auto button =
      std::find_if(std::begin(ToolButtons), std::end(ToolButtons),
                   [&key](const ToolButton& b) { return key == QLatin1String(b.Key); });
  if (button == std::end(ToolButtons)) return;
  // A failure inside a toolbar command ends that command and nothing else.
  try {
    button->Command(*this);
  } catch (const std::exception&) {
  }
}

void frmReport::ShowHelp() {
  context_.Windows->ShowInformation(Information::Help);
}

// The width in which a full report line stands unbroken at the current zoom. With characters 8
// pixels wide, margins of 4, a frame of 1 and a scroll bar of 17 it is 640 + 8 + 2 + 17 + 2 = 669.
int frmReport::WidthForOneLine() const {
  // The box's text, its margins and frame, and a scroll bar beside it.
  const QFontMetrics metrics(ReportRTB->font());
  const int text = metrics.horizontalAdvance(QString(ReportWidth, QLatin1Char('=')));
  const int margins = qCeil(2 * ReportRTB->document()->documentMargin());
  const int scrollBar = ReportRTB->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return text + margins + 2 * ReportRTB->frameWidth() + scrollBar + 2;
}

// Puts the window where the settings say, moved as needed to lie on a screen. Only the default
// width is widened; one the user has left behind is kept even when it is too narrow for a line.
void frmReport::PlaceFromSettings() {
  bool defaultWidth = false;
  QRect wanted = ToPixels(ReadReportGeometry(ProgramSettings(), &defaultWidth));
  // The default width (6500 twips) cannot show a report line: the first
  // window is as wide as one.
  if (defaultWidth) wanted.setWidth(std::max(wanted.width(), WidthForOneLine()));
  const ScreenPlace place = PlaceOnScreen(wanted);
  PlaceWindowInside(*this, place.Wanted, place.Area, FrameMarginsOf(*this));
  RefitWhenShown(*this);
}

// Builds the report from the working record and puts it in the box, in place of what was there,
// edits included. When there is no report it returns nothing and leaves the text, but the charts
// are gone.
std::optional<std::string> frmReport::WriteReport() {
  const std::optional<WindowReport> built =
      BuildWindowReport(*context_.State, context_.Show, ClockText(context_.Now()),
                        additionalFigures_ && additionalFigures_->isChecked());
  // Dropped before the early return, so charts of an earlier state of the record cannot outlive
  // it.
  charts_.reset();
  if (!built) return std::nullopt;
  // The charts of the same working record, when its report is whole and
  // computed (its checks have just run and left the record trimmed).
  if (built->Report.Outcome == ReportOutcome::Built) {
    if (const std::optional<EitherTest> test = context_.State->Document.WorkingRecord()) {
      charts_ = ComputeCharts(*test);
    }
  }
  // Text is shown for the other outcomes too; they just come without charts.
  PutReportText(*ReportRTB->document(), built->Report);
  ShowFromTheTop();
  return built->FileName;
}

// When nothing was written, the panel keeps naming the file whose text is still in the box.
void frmReport::RefreshReport() {
  if (const std::optional<std::string> file = WriteReport()) {
    panels_->SetText("Current File: " + FileNameText(*file));
  }
}

// Goes through the menu item, so the setting is stored and the report written again just as for a
// click. Setting the value it already has emits no signal and does neither.
void frmReport::SetAdditionalFigures(bool on) {
  additionalFigures_->setChecked(on);
}

// The setting is stored first and holds even if no report can be written now. Otherwise the new
// report replaces whatever is in the box, opened files and edits too.
void frmReport::AdditionalFiguresToggled(bool on) {
  WriteAddAdditionalFigures(ProgramSettings(), on);
  // The report as it now asks to be written, at once.
  RefreshReport();
}

void frmReport::OpenRtf() {
  FileDialogRequest request;
  request.Kind = FileDialogRequest::Mode::Open;
  request.Title = QStringLiteral("Open File");
  request.Filter = QStringLiteral("RTF Files (*.rtf)|*.rtf");
  const QString name = AskFileName(*context_.Dialogs, context_.Show, request);
  // Without an existing file the command ends quietly, with the text and the charts as they were.
  if (!FileExists(ToFileSystemPath(name))) return;
  const RtfLoad loaded = LoadRtfFile(name, *ReportRTB->document());
  if (!loaded.Ok) {
    ShowRtfOpenError(context_.Show, name, loaded);
    return;
  }
  // The opened text is not the report of the working record, so that record's charts must not
  // follow it into a PDF.
  charts_.reset();
  ShowFromTheTop();
  panels_->SetText("Current RTF File: " + QString::fromStdString(GetFileName(name.toStdString())));
}

void frmReport::ShowFromTheTop() {
  // The new text went in behind the box's insertion point: back to the start
  // of the report, nothing selected.
  ReportRTB->moveCursor(QTextCursor::Start);
  // Scrolls to the cursor just moved, so the first line is in view.
  ReportRTB->ensureCursorVisible();
}

// The charts go with the text they belonged to; the record itself is not touched.
void frmReport::ClearText() {
  charts_.reset();
  ReportRTB->clear();
}

// An empty answer means no file was chosen, and the save commands stop there.
QString frmReport::AskSaveName(const QString& title, const QString& suffix) {
  return AskFileName(*context_.Dialogs, context_.Show, SaveAsRequest(title, suffix));
}

void frmReport::SaveAsRtf() {
  const QString name = AskSaveName(QStringLiteral("Save Report As - Enter File Name"), "rtf");
  if (name.isEmpty()) return;
  SaveWholeFile(
      name, [&] { return DocumentRtf(ReportDocument()); }, context_.Show);
}

void frmReport::SaveAsHtml() {
  const QString name = AskSaveName(QStringLiteral("Save Report as HTML"), "html");
  if (name.isEmpty()) return;
  // Read from the box rather than built anew from the record, so edits and opened text are what is
  // saved.
  SaveWholeFile(
      name,
      [&] { return QByteArray::fromStdString(ReportHtml(BoxReportText(*ReportRTB->document()))); },
      context_.Show);
}

void frmReport::SaveAsPdf() {
  const QString name = AskSaveName(QStringLiteral("Save Report as PDF"), "pdf");
  if (name.isEmpty()) return;
  MorePages chartPage;
  // Both are needed: charts that belong to the text shown, and the menu item checked. Otherwise
  // chartPage stays empty and the PDF has the report's pages alone.
  if (charts_ && ChartsInPdf()) {
    chartPage = [this](QPainter& painter, QPagedPaintDevice& device) {
      PaintChartPage(painter, device, *charts_, true);
    };
  }
  SaveDocumentPdf(name, ReportDocument(), context_.Show, chartPage);
}

void frmReport::SetChartsInPdf(bool on) {
  chartsInPdf_->setChecked(on);
}

// Also answers before the menus are built, with no.
bool frmReport::ChartsInPdf() const {
  return chartsInPdf_ && chartsInPdf_->isChecked();
}

void frmReport::Print() {
  PrintCommand(ReportDocument(), *context_.Dialogs, context_.Show);
}

// Works on the whole text, not the selection. The click has already flipped the button, so it is
// set again from what ToggleWholeText says the text now is; ToggleItalic does the same.
void frmReport::ToggleBold() {
  Button(BoldButton)->setChecked(ToggleWholeText(*ReportRTB, TextStyle::Bold));
}

void frmReport::ToggleItalic() {
  Button(ItalicButton)->setChecked(ToggleWholeText(*ReportRTB, TextStyle::Italic));
}

void frmReport::ToggleLock() {
  // The box decides, not the button, whose check a click has already changed; so the command does
  // the same however it is called.
  const bool locked = !ReportRTB->isReadOnly();
  ReportRTB->setReadOnly(locked);
  // After setReadOnly, which picks flags itself. Locked text can still be selected by mouse and
  // keyboard, so copying goes on working.
  ReportRTB->setTextInteractionFlags(locked
                                         ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                         : Qt::TextEditorInteraction);
  Button(LockButton)->setChecked(locked);
}

void frmReport::CopyReport() {
  CopyToClipboard(ReportDocument());
}

// The next step comes from ZoomedIn; when that is the present zoom, SetZoom does nothing.
void frmReport::ZoomIn() {
  SetZoom(ZoomedIn(zoom_));
}

void frmReport::ZoomOut() {
  SetZoom(ZoomedOut(zoom_));
}

void frmReport::ActualSize() {
  SetZoom(ActualSizePercent);
}

// Applies a changed zoom and stores it for the next window; the same zoom again neither lays out
// the text nor writes the setting.
void frmReport::SetZoom(int percent) {
  if (percent == zoom_) return;
  zoom_ = percent;
  ApplyZoom();
  WriteReportZoom(ProgramSettings(), zoom_);
}

void frmReport::ApplyZoom() {
  // The box's font is its document's default font: the report text, which
  // has no size of its own, follows it. Larger than actual size, the lines
  // wrap at the report's 80 columns, not at the box's edge (a rule broken
  // in two reads as two rules), and the box scrolls sideways instead.
  ReportRTB->setFont(ZoomedReportFont(zoom_));
  if (zoom_ > ActualSizePercent) {
    // Measured after the font was set, so it follows the zoom. With characters 13 pixels wide and
    // margins of 4, the lines wrap at 80 * 13 + 8 + 2 = 1050 pixels, however narrow the window is.
    const QFontMetrics metrics(ReportRTB->font());
    const int line = metrics.horizontalAdvance(QString(ReportWidth, QLatin1Char('=')));
    ReportRTB->setLineWrapMode(QTextEdit::FixedPixelWidth);
    ReportRTB->setLineWrapColumnOrWidth(line + qCeil(2 * ReportRTB->document()->documentMargin()) +
                                        2);
  } else {
    // Needed also when coming back from a larger zoom, or the fixed width would stay.
    ReportRTB->setLineWrapMode(QTextEdit::WidgetWidth);
  }
}

// The text at its actual size, for paper, files and the clipboard. At actual size this is the
// box's own document; otherwise it is a copy with the normal font, made anew on each call. The
// reference is therefore good only until the next call, and is not to be kept.
const QTextDocument& frmReport::ReportDocument() {
  if (zoom_ == ActualSizePercent) return *ReportRTB->document();
  // The clone has no parent, so unzoomed_ owns it and frees the copy before.
  unzoomed_.reset(ReportRTB->document()->clone());
  unzoomed_->setDefaultFont(ReportFont());
  return *unzoomed_;
}

void frmReport::SendKeystroke(int key) {
  // The widget of this window that has the focus, which need not be the report's box; without one
  // there is nothing to send to.
  QWidget* target = focusWidget();
  if (!target) return;
  QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
  // Sent straight to the widget and handled before the call returns, so events on the stack will
  // do. This way round they do not set off the menu's shortcut a second time.
  QCoreApplication::sendEvent(target, &press);
  QCoreApplication::sendEvent(target, &release);
}

bool frmReport::eventFilter(QObject* watched, QEvent* event) {
  // Ctrl+A is About, as the menu says, not the box's select-all.
  if (watched == ReportRTB && event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The modifiers must be Ctrl alone; Ctrl+Shift+A goes on to the box.
    if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
      // A text box accepts this event to claim the key for itself. Left ignored and kept from the
      // box, it lets Ctrl+A reach the menu's shortcut.
      event->ignore();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Stores the place for PlaceFromSettings to read next time. A minimized window is passed over, so
// the place stored before stays.
void frmReport::closeEvent(QCloseEvent* event) {
  if (!isMinimized()) {
    // pos is the corner of the frame and size the inside without it, which is why the frame's
    // margins are passed when the window is placed again.
    WriteReportGeometry(ProgramSettings(), ToTwips(QRect(pos(), size())));
  }
  QMainWindow::closeEvent(event);
}

}  // namespace kodra
