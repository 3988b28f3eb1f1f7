#include "report/ComparisonPages.h"

#include <QPainter>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "analysis/compare/ComparisonText.h"
#include "charts/ChartFiles.h"
#include "qtsupport/OffscreenApplication.h"
#include "report/ReportFont.h"

namespace kodra {

namespace {

// The table in the report font, each of its pieces a kept section of its
// own. The text is UTF-8 once the records' text is converted: the file
// names are as the file system has them.
void PutTable(QTextDocument& document, TestComparison comparison) {
  IdentitiesToUtf8(comparison);
  document.setDefaultFont(ReportFont());
  QTextCursor cursor(&document);
  int section = 0;
  for (const std::string& piece : ComparisonTableSections(comparison)) {
    ++section;
    QString text = QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith('\n')) text.chop(1);
    const QStringList lines = text.split('\n');
    for (const QString& line : lines) {
      if (section > 1 || &line != &lines.front()) cursor.insertBlock();
      QTextBlockFormat format = cursor.blockFormat();
      format.setProperty(KeptSectionProperty, section);
      cursor.setBlockFormat(format);
      cursor.insertText(line);
    }
  }
}

}  // namespace

ComparisonPages::ComparisonPages(const TestComparison& comparison,
                                 const std::vector<TestToCompare>& tests)
    : charts_(BuildComparisonCharts(comparison, tests)) {
  // The fonts need the application, made first when the program has none.
  EnsureGuiApplication();
  table_ = std::make_unique<QTextDocument>();
  PutTable(*table_, comparison);
}

ComparisonPages::~ComparisonPages() = default;

MorePages ComparisonPages::After() const {
  if (!charts_.Depths && !charts_.Maps) return {};
  return [this](QPainter& painter, QPagedPaintDevice& device) {
    PaintComparisonChartPage(painter, device, charts_, true);
  };
}

bool ComparisonPages::Print(QPrinter& printer) const {
  const MorePages after = After();
  if (printer.printRange() != QPrinter::PageRange) return PaintPages(*table_, printer, 0, 0, after);
  const int tablePages = PageCount(*table_, printer);
  const int from = std::max(1, printer.fromPage());
  const int to = printer.toPage() > 0 ? printer.toPage() : tablePages + 1;
  const bool charts = after && from <= tablePages + 1 && to > tablePages;
  if (from <= tablePages) {
    return PaintPages(*table_, printer, from, std::min(to, tablePages),
                      charts ? after : MorePages());
  }
  if (!charts) return true;  // a range past the last page prints nothing
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  PaintComparisonChartPage(painter, printer, charts_, false);
  return painter.end();
}

QByteArray ComparisonPages::Pdf(const QPageLayout& layout) const {
  return DocumentPdf(*table_, layout, After());
}

bool ComparisonPages::SavePdf(const QString& path, const MessageFn& show) const {
  return SaveDocumentPdf(path, *table_, show, After());
}

}  // namespace kodra
