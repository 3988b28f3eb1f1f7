#include "report/frmCharts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <exception>

#include "analysis/charts/TestCharts.h"
#include "analysis/figures/ReportFigures.h"
#include "charts/ChartFiles.h"
#include "charts/ChartView.h"
#include "qtsupport/DocumentSignals.h"
#include "qtsupport/FileMessages.h"
#include "qtsupport/MenuItems.h"
#include "qtsupport/QtText.h"
#include "qtsupport/StatusPanels.h"
#include "report/FiguresTable.h"
#include "report/PrintRichText.h"
#include "report/ReportSource.h"
#include "report/SaveFile.h"
#include "text/PathHelpers.h"

namespace kodra {

namespace {

// A box's text as the window shows it: record text, its lone carriage
// returns as line breaks.
QString Shown(const std::string& text) {
  QString shown = FromRecordText(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown.trimmed();
}

// What stands in the window when no test of the current type is open: the
// main window's own words for it.
std::string NoFileText(const TestDocument& document) {
  switch (document.FileType()) {
    case TestType::CenterPivot:
      return "No center pivot file loaded. \rPlease open existing file or create new file.\r";
    case TestType::SolidSet:
      return "No solid set file loaded. \rPlease open existing file or create new file.\r";
    case TestType::None: break;
  }
  return "No Data File Open";
}

}  // namespace

frmCharts::frmCharts(WindowContext context, QWidget* parent)
    : QMainWindow(parent), context_(std::move(context)) {
  setWindowTitle(QStringLiteral("Charts"));

  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row_ = row;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  auto* column = new QWidget;
  auto* stack = new QVBoxLayout(column);
  stack->setContentsMargins(0, 0, 0, 0);
  message_ = new QLabel;
  message_->setObjectName(QStringLiteral("lblMessage"));
  message_->setWordWrap(true);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  message_->setMargin(16);
  message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  message_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  view_ = new ChartView;
  view_->setObjectName(QStringLiteral("chartView"));
  stack->addWidget(message_);
  stack->addWidget(view_);
  stack->addStretch();

  scroll_ = new QScrollArea;
  scroll_->setObjectName(QStringLiteral("chartScroll"));
  scroll_->setWidgetResizable(true);
  scroll_->setWidget(column);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll_->setBackgroundRole(QPalette::Base);
  row->addWidget(scroll_, 1);
  side_ = new QVBoxLayout;
  side_->setContentsMargins(0, 0, 0, 0);
  row->addLayout(side_);
  figures_ = new FiguresTable;
  side_->addWidget(figures_);
  setCentralWidget(central);

  BuildMenus();
  panels_ = new StatusPanels(statusBar(), context_.Now);
  resize(1000, 820);
  Redraw();
  // Drawn again as the document changes: an edit committed, another file
  // opened, new or closed, the other type chosen.
  if (DocumentSignals* relay = context_.Signals) {
    connect(relay, &DocumentSignals::testChanged, this, &frmCharts::FollowTest);
    connect(relay, &DocumentSignals::fileNameChanged, this, &frmCharts::FollowTest);
    connect(relay, &DocumentSignals::typeChanged, this, &frmCharts::FollowTest);
  }
}

frmCharts::~frmCharts() = default;

void frmCharts::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  QAction* png = AddMenuItem(this, file, "mnuSavePNG", "Save as &PNG...", &frmCharts::SaveAsPng,
                             QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* svg = AddMenuItem(this, file, "mnuSaveSVG", "Save as S&VG...", &frmCharts::SaveAsSvg);
  file->addSeparator();
  QAction* print = AddMenuItem(this, file, "mnuPrint", "&Print...", &frmCharts::Print,
                               QKeySequence(Qt::CTRL | Qt::Key_P));
  file->addSeparator();
  AddMenuItem(this, file, "mnuClose", "&Close Charts", &QWidget::close);

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("mnuEdit"));
  QAction* copy = AddMenuItem(this, edit, "mnuCopy", "&Copy", &frmCharts::CopyCharts,
                              QKeySequence(Qt::CTRL | Qt::Key_C));

  AddWindowMenu(*this, context_.Windows, ChartsItem::Left);

  QToolBar* bar = addToolBar(QStringLiteral("Charts"));
  bar->setObjectName(QStringLiteral("tbToolBar"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  bar->addAction(copy);
  bar->addAction(png);
  bar->addAction(svg);
  bar->addAction(print);
}

std::string frmCharts::TestKey() const {
  const TestDocument& document = context_.State->Document;
  std::string key(1, static_cast<char>(document.FileType()));
  key += document.CurrentFileName();
  key += '\0';
  if (document.IsCenterPivot()) {
    key.append(reinterpret_cast<const char*>(&document.CenterPivotData()),
               sizeof(CenterPivotRecord));
  } else if (document.IsSolidSet()) {
    key.append(reinterpret_cast<const char*>(&document.SolidSetData()), sizeof(SolidSetRecord));
  }
  return key;
}

void frmCharts::FollowTest() {
  if (TestKey() != drawnFrom_) Redraw();
}

void frmCharts::Redraw() {
  SharedState& state = *context_.State;
  TestDocument& document = state.Document;
  const std::string file = document.CurrentFileName();
  const std::optional<EitherTest> test = document.WorkingRecord();
  std::optional<TestCharts> charts;
  std::optional<AdditionalFigures> figures;
  QString message;
  if (!test || file.empty()) {
    message = Shown(NoFileText(document));
  } else {
    // The report's own road, its boxes kept instead of shown: the window
    // shows what they said in place of the charts.
    std::vector<ShownMessage> boxes;
    const MessageFn keep = [&boxes](const std::string& title, const std::string& text, MsgIcon,
                                    MsgButtons) {
      boxes.push_back({title, text});
      return MsgAnswer::Ok;
    };
    const ReportContext where{ToRecordText(QFile::decodeName(file.c_str())),
                              ClockText(context_.Now())};
    const EitherReport built = BuildReport(*test, state.UserSettings, where, keep);
    charts = ChartsOfReport(*test, built);
    figures = FiguresOfReport(*test, built);
    if (!charts) message = Shown(NoChartsText(built, boxes));
  }
  // The key after the report: its checks leave the record's fields trimmed.
  drawnFrom_ = TestKey();
  message_->setText(message);
  message_->setVisible(!message.isEmpty());
  view_->setVisible(charts.has_value());
  view_->SetCharts(std::move(charts));
  figures_->setVisible(figures.has_value());
  figures_->ShowFigures(figures);
  panels_->SetText("Current File: " + QString::fromStdString(GetFileName(file)));
}

QString frmCharts::Message() const {
  return message_->isHidden() ? QString() : message_->text();
}

QSize frmCharts::PictureSize() const {
  const int width = std::max(view_->width(), 900);
  return QSize(width, view_->heightForWidth(width));
}

void frmCharts::CopyCharts() {
  if (!view_->Charts()) return;
  QApplication::clipboard()->setImage(ChartImage(*view_->Charts(), PictureSize()));
}

void frmCharts::SaveAsPng() {
  SaveChartsAs(QStringLiteral("Save Charts as PNG"), "png", ChartPng);
}

void frmCharts::SaveAsSvg() {
  SaveChartsAs(QStringLiteral("Save Charts as SVG"), "svg", ChartSvg);
}

void frmCharts::SaveChartsAs(const QString& title, const char* extension,
                             QByteArray (*make)(const TestCharts&, QSize)) {
  if (!view_->Charts()) return;
  const QString name =
      AskFileName(*context_.Dialogs, context_.Show, SaveAsRequest(title, extension));
  if (name.isEmpty()) return;
  const QByteArray bytes = make(*view_->Charts(), PictureSize());
  if (bytes.isEmpty()) {
    ShowFileSaveError(context_.Show);
    return;
  }
  SaveWholeFile(name, bytes, context_.Show);
}

void frmCharts::Print() {
  if (!view_->Charts()) return;
  QPrinter& printer = ProgramPrinter();
  if (!context_.Dialogs->SetUpPrinter(printer, QStringLiteral("Print Charts"))) return;
  const TestCharts& charts = *view_->Charts();
  // One job per copy, as the report prints; a failed job ends quietly.
  const int copies = std::max(1, printer.copyCount());
  printer.setCopyCount(1);
  try {
    for (int copy = 0; copy < copies; ++copy) {
      printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
      QPainter painter;
      if (!painter.begin(&printer)) break;
      PaintChartPage(painter, printer, charts, false);
      if (!painter.end()) break;
    }
  } catch (const std::exception&) {
  }
}

bool frmCharts::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) FollowTest();
  return QMainWindow::event(event);
}

void frmCharts::resizeEvent(QResizeEvent* event) {
  // Too narrow for both side by side: the figures go under the charts.
  const bool narrow = event->size().width() < 900;
  row_->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  side_->setContentsMargins(narrow ? 0 : 6, 0, 0, 0);
  QMainWindow::resizeEvent(event);
}

}  // namespace kodra
