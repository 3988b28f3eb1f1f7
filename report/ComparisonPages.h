#pragma once
// The pages of tests compared side by side: what the Compare Tests window
// saves as PDF and prints, and what `kodra-cli compare --format pdf`
// writes. The table as kodra-cli compare writes it, in the report font
// with one-inch margins on any paper; each piece of it (the tests'
// identities, each block of four tests, the tests left out) begins a new
// page when the page it would begin on cannot hold it. Then a page of the
// tests' charts: the pivots' depths overlaid, or the grids' maps side by
// side on one colour scale.

#include <QByteArray>
#include <QPageLayout>
#include <memory>
#include <vector>

#include "analysis/charts/ComparisonCharts.h"
#include "analysis/compare/TestComparison.h"
#include "base/MessageBox.h"
#include "report/PrintRichText.h"

class QPrinter;
class QTextDocument;

namespace kodra {

class ComparisonPages {
 public:
  // `tests` is the very list `comparison` was made of.
  ComparisonPages(const TestComparison& comparison, const std::vector<TestToCompare>& tests);
  ~ComparisonPages();
  ComparisonPages(const ComparisonPages&) = delete;
  ComparisonPages& operator=(const ComparisonPages&) = delete;

  // The table's text: the records' text and the file names as Unicode.
  const QTextDocument& Table() const { return *table_; }
  // The page of the charts after the table's pages; nothing without charts.
  MorePages After() const;

  // One print job on `printer`: every page, or the pages of the range
  // chosen in the print dialog (the charts' page counted after the
  // table's).
  bool Print(QPrinter& printer) const;
  // The pages as a PDF file's bytes on `layout`'s paper; empty when it
  // could not be made.
  QByteArray Pdf(const QPageLayout& layout) const;
  // The PDF file at `path` on the program printer's paper, whole or not at
  // all; a failure shows "File Save Error".
  bool SavePdf(const QString& path, const MessageFn& show) const;

 private:
  std::unique_ptr<QTextDocument> table_;
  ComparisonCharts charts_;
};

}  // namespace kodra
