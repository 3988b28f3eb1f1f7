#include "report/ComparisonPages.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "analysis/compare/ComparisonTablePages.h"
#include "analysis/compare/ComparisonText.h"
#include "charts/ChartFiles.h"
#include "qtsupport/OffscreenApplication.h"
#include "report/ReportFont.h"

namespace kodra {

namespace {

// The lines of `text`, CR LF ended, without their line ends.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// `lines` in the report font, one a paragraph; the first of each of
// `pageStarts` (line numbers) begins a page.
std::unique_ptr<QTextDocument> TableDocument(const std::vector<std::string>& lines,
                                             const std::vector<std::size_t>& pageStarts = {}) {
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(ReportFont());
  QTextCursor cursor(document.get());
  std::size_t nextStart = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) cursor.insertBlock();
    const bool starts = nextStart < pageStarts.size() && pageStarts[nextStart] == i;
    if (starts) ++nextStart;
    QTextBlockFormat format = cursor.blockFormat();
    format.setPageBreakPolicy(starts && i > 0 ? QTextFormat::PageBreak_AlwaysBefore
                                              : QTextFormat::PageBreak_Auto);
    cursor.setBlockFormat(format);
    cursor.insertText(QString::fromUtf8(lines[i].data(), static_cast<qsizetype>(lines[i].size())));
  }
  return document;
}

}  // namespace

ComparisonPages::ComparisonPages(const TestComparison& comparison,
                                 const std::vector<TestToCompare>& tests)
    : charts_(BuildComparisonCharts(comparison, tests)) {
  // The fonts need the application, made first when the program has none.
  EnsureGuiApplication();
  // The text is UTF-8 once the records' text is converted: the file names
  // are as the file system has them.
  TestComparison utf8 = comparison;
  IdentitiesToUtf8(utf8);
  sections_ = ComparisonTableParts(utf8);
  lines_ = LinesOf(ComparisonTable(utf8));
  table_ = TableDocument(lines_);
}

std::unique_ptr<QTextDocument> ComparisonPages::PagedTable(QPagedPaintDevice& device) const {
  const LinesOnPage laidOut = LinesOnPages(*table_, device);
  std::unordered_map<std::string_view, int> linesOfText;
  for (std::size_t i = 0; i < lines_.size() && i < laidOut.OfParagraph.size(); ++i) {
    linesOfText.emplace(lines_[i], std::max(1, laidOut.OfParagraph[i]));
  }
  const std::vector<std::string> pages =
      ComparisonTablePages(sections_, std::max(1, laidOut.PerPage), [&](std::string_view line) {
        const auto found = linesOfText.find(line);
        return found == linesOfText.end() ? 1 : found->second;
      });
  std::vector<std::string> lines;
  std::vector<std::size_t> pageStarts;
  for (const std::string& page : pages) {
    pageStarts.push_back(lines.size());
    for (std::string& line : LinesOf(page)) lines.push_back(std::move(line));
  }
  return TableDocument(lines, pageStarts);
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
  const std::unique_ptr<QTextDocument> table = PagedTable(printer);
  if (printer.printRange() != QPrinter::PageRange) return PaintPages(*table, printer, 0, 0, after);
  const int tablePages = PageCount(*table, printer);
  const int from = std::max(1, printer.fromPage());
  const int to = printer.toPage() > 0 ? printer.toPage() : tablePages + 1;
  const bool charts = after && from <= tablePages + 1 && to > tablePages;
  if (from <= tablePages) {
    return PaintPages(*table, printer, from, std::min(to, tablePages),
                      charts ? after : MorePages());
  }
  if (!charts) return true;  // a range past the last page prints nothing
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  PaintComparisonChartPage(painter, printer, charts_, false);
  return painter.end();
}

std::unique_ptr<QTextDocument> ComparisonPages::PagedTable(const QPageLayout& layout) const {
  // Measured on a writer like the one that makes the file: same paper,
  // same resolution.
  QBuffer nowhere;
  QPdfWriter writer(&nowhere);
  writer.setPageLayout(layout);
  return PagedTable(writer);
}

QByteArray ComparisonPages::Pdf(const QPageLayout& layout) const {
  return DocumentPdf(*PagedTable(layout), layout, After());
}

bool ComparisonPages::SavePdf(const QString& path, const MessageFn& show) const {
  return SaveDocumentPdf(path, *PagedTable(ProgramPrinter().pageLayout()), show, After());
}

}  // namespace kodra
