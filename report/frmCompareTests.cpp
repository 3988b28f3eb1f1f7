/*
 * Keeps an ordered list of test files and works out one comparison from all of them again after
 * each change to the list, its order or its reference. AddFiles, RemoveTest, MoveTest and
 * SetReference change offered_ and reference_ and then call Compare, which sets comparison_ and
 * refills the list, the table and the charts from it. They choose the current row only afterwards,
 * because the rows must exist first; when that row changes, ShowList runs again to set the
 * buttons. The save, print and copy commands work from comparison_ and do nothing while it is
 * empty.
 */
#include "report/frmCompareTests.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QUrl>
#include <memory>

#include "analysis/charts/ComparisonCharts.h"
#include "analysis/compare/ComparisonText.h"
#include "charts/ComparisonChartView.h"
#include "qtsupport/MenuItems.h"
#include "qtsupport/PathText.h"
#include "qtsupport/QtText.h"
#include "records/CenterPivotRecord.h"
#include "records/DataFiles.h"
#include "records/SolidSetRecord.h"
#include "report/ComparisonClipboard.h"
#include "report/ComparisonPages.h"
#include "report/PrintRichText.h"
#include "report/SaveFile.h"

namespace kodra {

// One file of the list. Either one of the two records is set, or both are null and Error says why.
// The type is complete only in this file, which is why the destructor is defined here too.
struct frmCompareTests::Offered {
  QString Path;
  // The records are held by pointer, so they stay where they are in memory when the vector grows
  // or two entries are swapped; Tests hands out their addresses.
  std::unique_ptr<CenterPivotRecord> CenterPivot;
  std::unique_ptr<SolidSetRecord> SolidSet;
  std::string Error;  // why the file cannot be read
};

namespace {

// Gives the record read from the file, or null with the reason in `error`. `error` is left alone
// when the read succeeds, so an entry with a record has an empty Error.
template <class Record>
std::unique_ptr<Record> ReadOne(const std::string& path, std::string& error) {
  auto record = std::make_unique<Record>();
  const FileResult read = ReadDataFile(path, *record);
  if (read.Ok()) return record;
  error = read.Reason();
  return nullptr;
}

// The row's heading: a label "Depth" with the unit "in" gives "Depth (in)", and an empty unit
// gives the label alone. Unit is dereferenced, so it must be an empty string and not null where
// there is none.
QString RowLabel(const FigureMeaning& meaning) {
  QString label = QString::fromLatin1(meaning.Label);
  if (*meaning.Unit) label += QStringLiteral(" (") + QString::fromLatin1(meaning.Unit) + ')';
  return label;
}

}  // namespace

// Builds the widgets first and calls Compare last: its Show methods use the list, the table, the
// notes, the chart and the buttons, so none of them may still be null. With no files yet, that
// call puts the window in its empty state.
frmCompareTests::frmCompareTests(WindowContext context, QWidget* parent)
    : QMainWindow(parent), context_(std::move(context)) {
  setWindowTitle(QStringLiteral("Compare Tests"));
  setAcceptDrops(true);

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  AddMenuItem(this, file, "mnuAddTests", "&Add Tests...", &frmCompareTests::AddTests);
  // The commands that need a comparison to work on.
  const auto command = [this](QMenu* menu, const char* name, const char* caption, auto slot,
                              const QKeySequence& keys = {}) {
    // Kept so that ShowList can enable and disable these commands together as comparison_ comes
    // and goes.
    withComparison_.push_back(AddMenuItem(this, menu, name, caption, slot, keys));
  };
  command(file, "mnuSaveAsCsv", "Save as &CSV...", &frmCompareTests::SaveAsCsv);
  command(file, "mnuSaveAsPdf", "Save as P&DF...", &frmCompareTests::SaveAsPdf);
  file->addSeparator();
  command(file, "mnuPrint", "&Print...", &frmCompareTests::Print,
          QKeySequence(Qt::CTRL | Qt::Key_P));
  file->addSeparator();
  AddMenuItem(this, file, "mnuClose", "&Close", &QWidget::close);
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("mnuEdit"));
  command(edit, "mnuCopy", "&Copy Table", &frmCompareTests::Copy, QKeySequence::Copy);

  auto* central = new QWidget;
  auto* column = new QVBoxLayout(central);
  // The menu bar above and the border under the pane part it from the rest
  // already: half its margins above and below, the rest for the chart on a
  // short screen.
  QMargins margins = column->contentsMargins();
  margins.setTop(margins.top() / 2);
  margins.setBottom(margins.bottom() / 2);
  column->setContentsMargins(margins);

  // The files, as many rows high as there are files (a few at least), with
  // the commands in one row under them.
  list_ = new QListWidget;
  list_->setObjectName(QStringLiteral("lstTests"));
  // The height is not left to the layout: ShowList fixes it from the number of files.
  list_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  column->addWidget(list_);
  auto* buttons = new QHBoxLayout;
  // Takes the pointer by reference, so the same lambda fills the local Add button and the members
  // that ShowList enables and disables later.
  auto button = [&](QPushButton*& b, const char* name, const char* caption) {
    b = new QPushButton(QString::fromLatin1(caption));
    b->setObjectName(QString::fromLatin1(name));
    buttons->addWidget(b);
  };
  QPushButton* addButton = nullptr;
  button(addButton, "cmdAdd", "&Add...");
  button(remove_, "cmdRemove", "&Remove");
  button(up_, "cmdMoveUp", "Move &Up");
  button(down_, "cmdMoveDown", "Move &Down");
  button(reference_button_, "cmdReference", "Make Re&ference");
  buttons->addStretch();
  column->addLayout(buttons);

  table_ = new QTableWidget;
  table_->setObjectName(QStringLiteral("tblComparison"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  // The only stretch in the column: height to spare goes to the table, not to the list or the
  // notes.
  column->addWidget(table_, 1);

  leftOut_ = new QLabel;
  leftOut_->setObjectName(QStringLiteral("lblLeftOut"));
  leftOut_->setWordWrap(true);
  leftOut_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(leftOut_);

  chart_ = new ComparisonChartView;
  chart_->setObjectName(QStringLiteral("chtComparison"));
  splitter_ = new QSplitter(Qt::Vertical);
  splitter_->setObjectName(QStringLiteral("splComparison"));
  // Scrolled where the border leaves the chart less room than it needs.
  chartArea_ = new QScrollArea;
  chartArea_->setObjectName(QStringLiteral("scrComparison"));
  chartArea_->setWidgetResizable(true);
  chartArea_->setFrameShape(QFrame::NoFrame);
  chartArea_->setWidget(chart_);
  // Six lines of text at least; ShareRoom uses the same minimum when the window is too low for
  // both panes.
  chartArea_->setMinimumHeight(fontMetrics().height() * 6);
  splitter_->addWidget(central);
  splitter_->addWidget(chartArea_);
  // Neither pane can be dragged away to nothing, so the border can always be found again.
  splitter_->setChildrenCollapsible(false);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 1);
  setCentralWidget(splitter_);
  // Once the user moves the border, it stays where it was put.
  connect(splitter_, &QSplitter::splitterMoved, this, [this] { borderMoved_ = true; });

  // The buttons ask for the selected row when they are clicked, not when they are connected. With
  // nothing selected that is -1, which the methods they call turn away.
  connect(addButton, &QPushButton::clicked, this, &frmCompareTests::AddTests);
  connect(remove_, &QPushButton::clicked, this, [this] { RemoveTest(Selected()); });
  connect(up_, &QPushButton::clicked, this, [this] { MoveTest(Selected(), -1); });
  connect(down_, &QPushButton::clicked, this, [this] { MoveTest(Selected(), 1); });
  connect(reference_button_, &QPushButton::clicked, this, [this] { SetReference(Selected()); });
  // A new current row changes which buttons make sense. ShowList blocks the list's signals while
  // it works, so this does not call itself.
  connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowList(); });
  resize(1000, 820);
  Compare();
}

frmCompareTests::~frmCompareTests() = default;

QStringList frmCompareTests::Files() const {
  QStringList files;
  for (const Offered& test : offered_) files << test.Path;
  return files;
}

// -1 when no row is current.
int frmCompareTests::Selected() const {
  return list_->currentRow();
}

// Adds the files at the end and compares once, after the last of them. A file that cannot be read
// still gets an entry, with its reason, and the same path given twice gets two. Paths beyond
// MaxComparedTests are not taken.
void frmCompareTests::AddFiles(const QStringList& paths) {
  for (const QString& path : paths) {
    if (offered_.size() >= MaxComparedTests) break;
    Offered test;
    test.Path = path;
    const std::string name = ToFileSystemPath(path);
    // The name alone decides which kind of record is read; the content is looked at only by the
    // reader chosen here.
    switch (TestTypeOfFile(name)) {
      case TestType::CenterPivot:
        test.CenterPivot = ReadOne<CenterPivotRecord>(name, test.Error);
        break;
      case TestType::SolidSet: test.SolidSet = ReadOne<SolidSetRecord>(name, test.Error); break;
      case TestType::None:
        test.Error = "not a test file (the name must end in .cpd or .ssd)";
        break;
    }
    offered_.push_back(std::move(test));
  }
  Compare();
  // The last file added becomes current; with no files at all this is -1, no row.
  list_->setCurrentRow(static_cast<int>(offered_.size()) - 1);
}

// An index outside the list is ignored, so the button may pass on -1.
void frmCompareTests::RemoveTest(int index) {
  if (index < 0 || index >= static_cast<int>(offered_.size())) return;
  offered_.erase(offered_.begin() + index);
  // Keeps the reference on the same test where it can. With reference 2 of three files, removing
  // file 0 makes it 1, the same test. Removing the reference itself passes the role to the test
  // that follows, or to the one before when it was last: 2 of three becomes 1. Removing the only
  // file leaves 0.
  if (reference_ > index || reference_ >= static_cast<int>(offered_.size())) {
    reference_ = std::max(0, reference_ - 1);
  }
  Compare();
  // The file that moved up into the gap is selected, or the last one when the end was removed.
  list_->setCurrentRow(std::min(index, static_cast<int>(offered_.size()) - 1));
}

// Changes places with the entry `by` rows away, so with -1 or 1 the other files keep their order.
// A move past either end does nothing.
void frmCompareTests::MoveTest(int index, int by) {
  const int to = index + by;
  const int count = static_cast<int>(offered_.size());
  if (index < 0 || index >= count || to < 0 || to >= count) return;
  std::swap(offered_[index], offered_[to]);
  // The reference stays the same test wherever it goes.
  if (reference_ == index) {
    reference_ = to;
  } else if (reference_ == to) {
    reference_ = index;
  }
  Compare();
  list_->setCurrentRow(to);
}

// Each change is counted from the reference, so choosing another needs a new comparison, though no
// file is read again.
void frmCompareTests::SetReference(int index) {
  if (index < 0 || index >= static_cast<int>(offered_.size())) return;
  reference_ = index;
  Compare();
  list_->setCurrentRow(index);
}

void frmCompareTests::AddTests() {
  FileDialogRequest request;
  request.Title = QStringLiteral("Add Tests");
  request.Filter = QStringLiteral(
      "Test Files (*.cpd *.ssd)|*.cpd;*.ssd|Center Pivot Files (*.cpd)|*.cpd|Solid Set Files "
      "(*.ssd)|*.ssd");
  // Without a state there are no user settings to take a folder from, and the request keeps its
  // own default.
  if (context_.State) request.StartFolder = DefaultFolderOf(context_.State->UserSettings);
  const QStringList files = context_.Dialogs->ChooseFiles(request);
  if (!files.isEmpty()) AddFiles(files);
}

// An empty name means there is nowhere to save, and the callers stop there.
QString frmCompareTests::AskSaveName(const char* title, const char* filter, const char* suffix) {
  return AskFileName(*context_.Dialogs, context_.Show,
                     SaveRequest(QString::fromLatin1(title), QString::fromLatin1(filter),
                                 QString::fromLatin1(suffix)));
}

void frmCompareTests::SaveAsCsv() {
  if (!comparison_) return;
  const QString path = AskSaveName("Save as CSV", "CSV Files (*.csv)|*.csv", "csv");
  if (path.isEmpty()) return;
  // A copy, because the conversion changes the texts in place. ShowTable decodes the comparison's
  // own texts with FromRecordText, so those must stay as they were read.
  TestComparison utf8 = *comparison_;
  IdentitiesToUtf8(utf8);
  const std::string csv = ComparisonCsv(utf8);
  SaveWholeFile(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())), context_.Show);
}

// The tests go along with the comparison because Compare does not keep its own list of them;
// offered_ has not changed since, so both describe the same files.
void frmCompareTests::SaveAsPdf() {
  if (!comparison_) return;
  const QString path = AskSaveName("Save Comparison as PDF", "PDF Files (*.pdf)|*.pdf", "pdf");
  if (path.isEmpty()) return;
  ComparisonPages(*comparison_, Tests()).SavePdf(path, context_.Show);
}

// PrintCommand is given the table's document, but the printing itself is done by `pages`, which
// ignores that argument. The callback holds `pages` by reference and so is good only during this
// call.
void frmCompareTests::Print() {
  if (!comparison_) return;
  const ComparisonPages pages(*comparison_, Tests());
  PrintCommand(
      pages.Table(), *context_.Dialogs, context_.Show,
      [&pages](const QTextDocument&, QPrinter& printer) { return pages.Print(printer); },
      QStringLiteral("Print Comparison"));
}

void frmCompareTests::Copy() {
  if (comparison_) CopyComparison(*comparison_);
}

// One entry per file in the order of offered_, so reference_ is a valid index into both. The
// record pointers are borrowed and last only until the list changes. A file that was not read goes
// in with its error and no test, so that it can be reported as left out.
std::vector<TestToCompare> frmCompareTests::Tests() const {
  std::vector<TestToCompare> tests;
  for (const Offered& test : offered_) {
    TestToCompare t{ToFileSystemPath(test.Path), std::nullopt, test.Error};
    if (test.CenterPivot) t.Test = test.CenterPivot.get();
    if (test.SolidSet) t.Test = test.SolidSet.get();
    tests.push_back(std::move(t));
  }
  return tests;
}

// The old result goes first, so a failure leaves nothing stale to show or save. With too few files
// both comparison_ and why_ stay empty, and ShowTable asks for more; otherwise an empty
// comparison_ comes with its reason in why_.
void frmCompareTests::Compare() {
  comparison_.reset();
  why_.clear();
  std::vector<TestToCompare> tests;
  if (offered_.size() >= MinComparedTests) {
    tests = Tests();
    // The data check's boxes belong to the report; a test it stops is left
    // out with that reason.
    const MessageFn quiet = [](const std::string&, const std::string&, MsgIcon, MsgButtons) {
      return MsgAnswer::Ok;
    };
    comparison_ = CompareTests(tests, static_cast<std::size_t>(reference_), quiet, why_);
  }
  // ShowTable must come before ShowCharts, which shares the room by measuring the filled table and
  // its notes.
  ShowList();
  ShowTable();
  ShowCharts(tests);
}

void frmCompareTests::ShowCharts(const std::vector<TestToCompare>& tests) {
  if (comparison_) {
    chart_->SetCharts(BuildComparisonCharts(*comparison_, tests));
  } else {
    chart_->SetCharts(std::nullopt);
  }
  // Read before setVisible changes it. isHidden tells whether the area itself was hidden, whereas
  // isVisible would also be false while the whole window is not on screen yet.
  const bool shown = !chartArea_->isHidden();
  chartArea_->setVisible(comparison_.has_value());
  // A chart that comes back shares the room afresh.
  if (!shown && comparison_) borderMoved_ = false;
  ShareRoom();
}

// Asking for more rows than there are counts those there are. The scroll bar is added only when
// the columns are wider than the view, since it would otherwise cover part of the last row.
int frmCompareTests::TableHeight(int rows) const {
  int height = 2 * table_->frameWidth() + table_->horizontalHeader()->sizeHint().height();
  for (int r = 0; r < std::min(rows, table_->rowCount()); ++r) height += table_->rowHeight(r);
  if (table_->horizontalHeader()->length() > table_->viewport()->width()) {
    height += table_->horizontalScrollBar()->sizeHint().height();
  }
  return height;
}

void frmCompareTests::ShareRoom() {
  if (borderMoved_ || chartArea_->isHidden()) return;
  // The table whole where the chart keeps the height it would like, else
  // its first six rows; where that leaves the chart less than it can be
  // drawn in, down to four rows. The chart has the rest, scrolled when
  // that is less than it needs.
  const int room = splitter_->height() - splitter_->handleWidth();
  // What the upper pane needs besides the table: list, buttons, notes and margins.
  const int besideTable = splitter_->widget(0)->sizeHint().height() - table_->sizeHint().height();
  const auto topFor = [&](int rows) { return besideTable + TableHeight(rows); };
  const int whole = topFor(table_->rowCount());
  const int first = std::min(whole, topFor(6));
  // With room for 700 pixels, a whole top of 700, a six-row top of 420 and a chart that would like
  // 350, the 350 left over is raised to 420.
  int top = std::clamp(room - chart_->sizeHint().height(), first, std::max(first, whole));
  const int least = chart_->LeastHeight(splitter_->width());
  // Going on with those numbers: if the chart can be drawn in no less than 300, the top gives way
  // to 400, and it would stop at the four-row height, say 360, even if the chart then had to
  // scroll.
  top = std::max(std::min(top, room - least), std::min(whole, topFor(4)));
  // In a very low window `room - top` can fall below zero, so the chart's minimum is the floor.
  // setSizes does not emit splitterMoved, so sharing the room here does not count as the user
  // moving the border.
  splitter_->setSizes({top, std::max(room - top, chartArea_->minimumHeight())});
}

void frmCompareTests::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  ShareRoom();
}

// Brings the list's texts, its height and the state of buttons and commands up to date.
void frmCompareTests::ShowList() {
  const int current = list_->currentRow();
  // Clearing the list and setting the row again would each emit currentRowChanged and so call this
  // method from within itself.
  const QSignalBlocker quiet(list_);
  // The rows are made anew only when their number changed; a move or a new reference just rewrites
  // the texts.
  if (list_->count() != static_cast<int>(offered_.size())) {
    list_->clear();
    for (std::size_t i = 0; i < offered_.size(); ++i) list_->addItem(QString());
  }
  for (std::size_t i = 0; i < offered_.size(); ++i) {
    // Shown counting from 1. The path goes in last, so a percent sign and digit in a file name
    // cannot be taken for a placeholder.
    QString text = QStringLiteral("%1. %2").arg(i + 1).arg(offered_[i].Path);
    if (static_cast<int>(i) == reference_) text += QStringLiteral("  (reference)");
    list_->item(static_cast<int>(i))->setText(text);
  }
  list_->setCurrentRow(current);
  const int count = static_cast<int>(offered_.size());
  constexpr int LeastRows = 3;
  constexpr int MostRows = 6;  // more files scroll
  // An empty list has no row to measure and gives -1, so the height of a text line stands in.
  const int rowHeight =
      list_->sizeHintForRow(0) > 0 ? list_->sizeHintForRow(0) : list_->fontMetrics().lineSpacing();
  // One file gets the height of three rows, five get five, and nine get six and a scroll bar.
  list_->setFixedHeight(2 * list_->frameWidth() +
                        rowHeight * std::clamp(count, LeastRows, MostRows));
  remove_->setEnabled(current >= 0);
  up_->setEnabled(current > 0);
  // With three files, row 2 is the last: 2 + 1 is not below 3, so it cannot move down.
  down_->setEnabled(current >= 0 && current + 1 < count);
  reference_button_->setEnabled(current >= 0 && current != reference_);
  for (QAction* action : withComparison_) action->setEnabled(comparison_.has_value());
}

// Fills the table from comparison_, one column per compared test, and gathers the notes under it:
// what to add, why the reference failed, or which tests were left out.
void frmCompareTests::ShowTable() {
  // clear empties the cells and headers but keeps the size, so the rows and columns are taken away
  // as well.
  table_->clear();
  table_->setRowCount(0);
  table_->setColumnCount(0);
  QStringList notes;
  if (offered_.size() < MinComparedTests) {
    notes << QStringLiteral("Add two or more test files of one type to compare them.");
  } else if (!comparison_) {
    notes << QStringLiteral("The reference test cannot be compared: ") + FromRecordText(why_);
  }
  if (comparison_) {
    const TestComparison& c = *comparison_;
    table_->setColumnCount(static_cast<int>(c.Tests.size()));
    QStringList headers;
    for (const ComparedTest& test : c.Tests) {
      // Only the file name fits a column head; client, field and date follow on lines of their
      // own, and an empty one takes no line.
      QString header = QFileInfo(FromFileSystemPath(test.Identity.File)).fileName();
      for (const std::string* text :
           {&test.Identity.Client, &test.Identity.Field, &test.Identity.TestDate}) {
        if (!text->empty()) header += '\n' + FromRecordText(*text);
      }
      // c.Reference counts within the compared tests and reference_ within all the files offered,
      // so the two must not be exchanged here.
      if (&test == &c.Tests[c.Reference]) header += QStringLiteral(" (reference)");
      headers << header;
    }
    table_->setHorizontalHeaderLabels(headers);
    QStringList rows;
    // Adds one row and its heading. Results and additional figures are indexed by different enums,
    // so each caller passes functions that fetch the value and the change of a test.
    auto addRow = [&](const FigureMeaning& meaning, auto valueOf, auto changeOf) {
      const int row = table_->rowCount();
      table_->insertRow(row);
      rows << RowLabel(meaning);
      for (std::size_t t = 0; t < c.Tests.size(); ++t) {
        const std::optional<Figure>& value = valueOf(c.Tests[t]);
        const FigureChange& change = changeOf(c.Tests[t]);
        // A figure this test lacks shows as a dash, which keeps the row complete for the others.
        QString text = value ? QString::fromStdString(TableValue(*value, meaning.Decimals))
                             : QStringLiteral("-");
        if (t != c.Reference && change.Change) {
          text +=
              QStringLiteral("   ") + QString::fromStdString(TableChange(change, meaning.Decimals));
        }
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (t != c.Reference) {
          // A verdict without a colour gives an invalid QColor, and the cell keeps its normal
          // background.
          const QColor colour = ChangeColour(change.Verdict);
          if (colour.isValid()) item->setBackground(colour);
        }
        // The table takes ownership of the item, so it is not deleted here.
        table_->setItem(row, static_cast<int>(t), item);
      }
    };
    for (int r = 0; r < ResultColumnCount; ++r) {
      const auto col = static_cast<ResultColumn>(r);
      if (!c.HasResult(col)) continue;
      addRow(
          ResultMeaning(col), [&](const ComparedTest& t) -> const auto& { return t.Results[col]; },
          [&](const ComparedTest& t) -> const auto& { return t.ResultChanges[col]; });
    }
    // The additional average is the report's average depth, shown above.
    for (int a = Average + 1; a < AdditionalColumnCount; ++a) {
      const auto col = static_cast<AdditionalColumn>(a);
      // The loop passes over whatever stands before Average in the enum as well as Average itself;
      // a new figure gets a row only if it comes after it.
      if (!c.HasAdditional(col)) continue;
      addRow(
          AdditionalMeaning(col),
          [&](const ComparedTest& t) -> const auto& { return t.Additional[col]; },
          [&](const ComparedTest& t) -> const auto& { return t.AdditionalChanges[col]; });
    }
    // The headings were gathered in the order the rows were added. They are set before the sizes
    // are fitted, so that both are measured with their final text.
    table_->setVerticalHeaderLabels(rows);
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    for (const LeftOutTest& left : c.LeftOut) {
      notes << QStringLiteral("Left out: ") + FromFileSystemPath(left.File) + QStringLiteral(": ") +
                   FromRecordText(left.Reason);
    }
  }
  leftOut_->setText(notes.join('\n'));
  // Hidden without notes, so the table gets its room.
  leftOut_->setVisible(!notes.isEmpty());
}

// Any URLs are let in here; dropEvent sorts out which of them are local files.
void frmCompareTests::dragEnterEvent(QDragEnterEvent* e) {
  if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void frmCompareTests::dropEvent(QDropEvent* e) {
  QStringList files;
  for (const QUrl& url : e->mimeData()->urls()) {
    if (url.isLocalFile()) files << url.toLocalFile();
  }
  // A drop with nothing local is not accepted and leaves the list alone.
  if (files.isEmpty()) return;
  e->acceptProposedAction();
  AddFiles(files);
}

}  // namespace kodra
