#pragma once
// The pages of tests compared side by side: what the Compare Tests window
// saves as PDF and prints, and what `kodra-cli compare --format pdf`
// writes. The table as kodra-cli compare writes it, in the report font
// with one-inch margins on any paper, broken into pages where the rows of
// its pieces allow (ComparisonTablePages). Then a page of the tests'
// charts: the pivots' depths overlaid, or the grids' maps side by side on
// one colour scale.

#include <QByteArray>
#include <QPageLayout>
#include <memory>
#include <string>
#include <vector>

#include "analysis/charts/ComparisonCharts.h"
#include "analysis/compare/ComparisonText.h"
#include "analysis/compare/TestComparison.h"
#include "base/MessageBox.h"
#include "report/PrintRichText.h"

class QPagedPaintDevice;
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
  // The same text broken into the pages of `device`: a page break before
  // the first line of each page but the first.
  std::unique_ptr<QTextDocument> PagedTable(QPagedPaintDevice& device) const;
  // The same for a PDF file on `layout`'s paper.
  std::unique_ptr<QTextDocument> PagedTable(const QPageLayout& layout) const;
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
  std::vector<TableSection> sections_;  // the records' text as UTF-8
  std::vector<std::string> lines_;      // the table's, one a paragraph of `table_`
  std::unique_ptr<QTextDocument> table_;
  ComparisonCharts charts_;
};

}  // namespace kodra
