#include "report/FiguresTable.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <numeric>

#include "analysis/figures/AdditionalFiguresText.h"
#include "qtsupport/QtText.h"

namespace kodra {
namespace {

enum Column { FigureColumn, ValueColumn, RatingColumn, ColumnCount };

const QString NotApplicable = QStringLiteral("\u2014");

// The value and the rating ask for this many average characters at most;
// a longer one wraps rather than taking the charts' room.
constexpr int PreferredTextCharacters = 22;

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

QString FigureName(const FigureLine& line) {
  QString name = FromRecordText(line.Label);
  if (!line.Code.empty() && line.Style == FigureLineStyle::Formula) {
    name += QLatin1Char(' ') + FromRecordText(line.Code);
  }
  return name;
}

QString FigureValue(const FigureLine& line) {
  if (!line.Applies) return NotApplicable;
  QString value = FromRecordText(line.Value);
  if (!line.Position.empty()) value += QStringLiteral("  (%1)").arg(FromRecordText(line.Position));
  return value;
}

}  // namespace

FiguresTable::FiguresTable(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FiguresTable"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);

  table_ = new QTableWidget(0, ColumnCount, this);
  table_->setObjectName(QStringLiteral("tblFigures"));
  table_->setHorizontalHeaderLabels({tr("Figure"), tr("Value"), tr("Rating")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setWordWrap(true);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  table_->horizontalHeader()->setStretchLastSection(false);
  // Fitted again whenever the room changes, the vertical scroll bar's
  // coming and going included.
  table_->viewport()->installEventFilter(this);
  column->addWidget(table_, 1);

  observationsTitle_ = new QLabel(FromRecordText(ObservationsHeading), this);
  QFont bold = observationsTitle_->font();
  bold.setBold(true);
  observationsTitle_->setFont(bold);
  column->addWidget(observationsTitle_);

  observations_ = new QLabel(this);
  observations_->setObjectName(QStringLiteral("lblObservations"));
  observations_->setWordWrap(true);
  observations_->setTextFormat(Qt::PlainText);
  observations_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  observations_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  column->addWidget(observations_);

  ShowFigures(std::nullopt);
}

void FiguresTable::ShowFigures(const std::optional<AdditionalFigures>& figures) {
  table_->clearContents();
  table_->setRowCount(0);
  table_->clearSpans();
  observations_->clear();
  observationsTitle_->setVisible(figures.has_value());
  observations_->setVisible(figures.has_value());
  if (!figures) return;

  QFont bold = table_->font();
  bold.setBold(true);
  const auto heading = [&](const QString& text) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    QTableWidgetItem* item = Cell(text);
    item->setFont(bold);
    table_->setItem(row, FigureColumn, item);
    table_->setSpan(row, FigureColumn, 1, ColumnCount);
  };

  bool scheduling = false;
  for (const FigureLine& line : AdditionalFigureLines(*figures)) {
    if (line.Style == FigureLineStyle::Scheduling && !scheduling) {
      heading(FromRecordText(SchedulingHeading));
      scheduling = true;
    }
    if (line.Style == FigureLineStyle::Rating) {
      if (!line.Applies) continue;  // no published bands for this test
      heading(FromRecordText(RatingHeading()));
    }
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, FigureColumn, Cell(FigureName(line)));
    QTableWidgetItem* value = Cell(FigureValue(line));
    if (!line.Applies) value->setTextAlignment(Qt::AlignCenter);
    table_->setItem(row, ValueColumn, value);
    table_->setItem(row, RatingColumn, Cell(FromRecordText(line.Rating)));
    if (!line.Applies) {
      for (int c = 0; c < ColumnCount; ++c) table_->item(row, c)->setFlags(Qt::NoItemFlags);
    }
  }
  FitColumns();

  QStringList said;
  for (const std::string& sentence : ObservationSentences(*figures)) {
    said << FromRecordText(sentence);
  }
  observations_->setText(said.join(QLatin1Char('\n')));
}

bool FiguresTable::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_->viewport() && event->type() == QEvent::Resize) FitColumns();
  return QWidget::eventFilter(watched, event);
}

int FiguresTable::WidestText(int column) const {
  const QFontMetrics metrics(table_->font());
  int widest = table_->horizontalHeader()->sectionSizeHint(column);
  for (int row = 0; row < table_->rowCount(); ++row) {
    const QTableWidgetItem* item = table_->item(row, column);
    if (!item || table_->columnSpan(row, column) > 1) continue;
    widest = std::max(widest, metrics.horizontalAdvance(item->text()) + 12);
  }
  return widest;
}

void FiguresTable::FitColumns() {
  QHeaderView& header = *table_->horizontalHeader();
  const std::array<int, ColumnCount> wanted = {WidestText(FigureColumn), WidestText(ValueColumn),
                                               WidestText(RatingColumn)};
  // The view's own width: when the rows' new heights bring the vertical
  // scroll bar, its narrower view is fitted again (and keeps the bar).
  const int room = table_->viewport()->width();
  std::array<int, ColumnCount> widths = wanted;
  const int total = std::accumulate(wanted.begin(), wanted.end(), 0);
  if (total > room) {
    // Each column keeps at least its heading.
    std::array<int, ColumnCount> least{};
    for (int c = 0; c < ColumnCount; ++c) least[c] = std::min(wanted[c], header.sectionSizeHint(c));
    widths[FigureColumn] = std::max(least[FigureColumn], std::min(wanted[FigureColumn], room / 2));
    const int rest = std::max(0, room - widths[FigureColumn]);
    widths[ValueColumn] =
        std::clamp(rest * wanted[ValueColumn] / (wanted[ValueColumn] + wanted[RatingColumn]),
                   least[ValueColumn], std::max(least[ValueColumn], rest - least[RatingColumn]));
  }
  // The rating takes what is left, as far as the view's edge.
  widths[RatingColumn] = std::max(room - widths[FigureColumn] - widths[ValueColumn],
                                  std::min(wanted[RatingColumn], header.minimumSectionSize()));
  for (int c = 0; c < ColumnCount; ++c) header.resizeSection(c, widths[c]);

  table_->resizeRowsToContents();
  // One line's room is a single-line row's: the lowest.
  int lineRoom = table_->verticalHeader()->defaultSectionSize();
  for (int row = 0; row < table_->rowCount(); ++row) {
    if (table_->columnSpan(row, FigureColumn) == 1) {
      lineRoom = std::min(lineRoom, table_->rowHeight(row));
    }
  }
  // A heading spans the row: as high as its text wrapped in the whole
  // width (the view would measure it in the first column alone).
  const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1);
  for (int row = 0; row < table_->rowCount(); ++row) {
    const QTableWidgetItem* item = table_->item(row, FigureColumn);
    if (!item || table_->columnSpan(row, FigureColumn) == 1) continue;
    const QFontMetrics metrics(item->font());
    const QRect text = metrics.boundingRect(QRect(0, 0, header.length() - margins, 1 << 20),
                                            Qt::TextWordWrap, item->text());
    table_->setRowHeight(row, std::max(lineRoom, text.height() + lineRoom - metrics.height()));
  }
}

QSize FiguresTable::sizeHint() const {
  const int most = PreferredTextCharacters * QFontMetrics(table_->font()).averageCharWidth();
  const int width = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width() +
                    WidestText(FigureColumn) + std::min(WidestText(ValueColumn), most) +
                    std::min(WidestText(RatingColumn), most);
  return QSize(std::clamp(width, 280, 720), QWidget::sizeHint().height());
}

QSize FiguresTable::minimumSizeHint() const {
  return QSize(280, QWidget::minimumSizeHint().height());
}

QString FiguresTable::Observations() const {
  return observations_->text();
}

}  // namespace kodra
