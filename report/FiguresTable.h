#pragma once
// The test's additional figures as a table (figure, value with its unit,
// rating where there is one) and, under it, what the readings show, one
// sentence each with its positions: the same labels and words as the
// report's "Additional Figures" section. A figure of the other test type
// shows "—"; a test whose figures could not be worked out shows none.

#include <QWidget>
#include <optional>

#include "analysis/figures/AdditionalFigures.h"

class QLabel;
class QTableWidget;

namespace kodra {

class FiguresTable : public QWidget {
  Q_OBJECT

 public:
  explicit FiguresTable(QWidget* parent = nullptr);

  void ShowFigures(const std::optional<AdditionalFigures>& figures);

  // As wide as the figure names and about 22 characters each of the value
  // and the rating (a longer one wraps); the window gives the rest to the
  // charts.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  QTableWidget& Table() const { return *table_; }
  // The observations as shown, one sentence a line; empty without figures.
  QString Observations() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The widest text of `column` on one line, with the cell's margins; the
  // headings that span the table aside.
  int WidestText(int column) const;
  // The columns laid out in the table's width so that nothing needs
  // scrolling sideways: the names keep their width while they can, the
  // values and the ratings share the rest by how long they are and wrap;
  // each row as high as its wrapped text.
  void FitColumns();

  QTableWidget* table_ = nullptr;
  QLabel* observationsTitle_ = nullptr;
  QLabel* observations_ = nullptr;
};

}  // namespace kodra
