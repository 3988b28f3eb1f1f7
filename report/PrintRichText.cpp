#include "report/PrintRichText.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <vector>

#include "qtsupport/DialogSeam.h"
#include "qtsupport/FileMessages.h"
#include "qtsupport/PathText.h"
#include "report/PaperSize.h"
#include "report/SaveFile.h"

namespace kodra {

namespace {

const QMarginsF OneInch(1, 1, 1, 1);

// A copy of `source` laid out for `device`'s pages: no margin of its own,
// one page the size of the area inside the device's margins, and no empty
// paragraphs at the end (the report's last CR LF leaves one, which could
// start a page of its own).
std::unique_ptr<QTextDocument> PagedCopy(const QTextDocument& source, QPaintDevice* device,
                                         const QSizeF& pageSize) {
  std::unique_ptr<QTextDocument> document(source.clone());
  QTextCursor cursor(document.get());
  cursor.movePosition(QTextCursor::End);
  while (document->blockCount() > 1 && cursor.block().length() == 1) cursor.deletePreviousChar();
  if (device) document->documentLayout()->setPaintDevice(device);
  document->setDocumentMargin(0);
  document->setPageSize(pageSize);
  return document;
}

QSizeF PageSizeOn(const QPageLayout& layout, int dpi) {
  return layout.paintRectPixels(dpi).size();
}

// Sections of a report that a page break should not split when they fit on
// one page: from the block with the first text to the one with the last.
struct KeptSection {
  const char* First;
  const char* Last;
};
constexpr KeptSection KeptSections[] = {
    // The solid set report's layout map.
    {"Uniformity Analysis - Representative Layout", "+ denotes relative sprinkler head location"},
};

QTextBlock BlockWithText(const QTextBlock& from, const QString& text) {
  for (QTextBlock b = from; b.isValid(); b = b.next()) {
    if (b.text() == text) return b;
  }
  return {};
}

// The section from `first` to `last` starts a page of its own when the
// layout splits it over two pages and it fits on one.
void KeepWhole(QTextDocument& document, const QTextBlock& first, const QTextBlock& last,
               qreal pageHeight) {
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  const QRectF top = layout->blockBoundingRect(first);
  const QRectF bottom = layout->blockBoundingRect(last);
  const bool split =
      std::floor(top.top() / pageHeight) != std::floor((bottom.bottom() - 1) / pageHeight);
  if (split && bottom.bottom() - top.top() <= pageHeight) {
    QTextCursor cursor(first);
    QTextBlockFormat format = first.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
    // The layout answers a change of format by laying out the changed
    // block and leaving the blocks after it for later (a timer the
    // printing never gives a turn), so they would have no lines to draw:
    // lay the whole text out again at once.
    document.markContentsDirty(0, document.characterCount());
  }
}

// A kept section that the layout splits over two pages starts a page of
// its own instead, when it fits on one.
void KeepSectionsWhole(QTextDocument& document, qreal pageHeight) {
  for (const KeptSection& kept : KeptSections) {
    const QString firstText = QString::fromLatin1(kept.First);
    const QString lastText = QString::fromLatin1(kept.Last);
    for (QTextBlock first = BlockWithText(document.begin(), firstText); first.isValid();
         first = BlockWithText(first.next(), firstText)) {
      const QTextBlock last = BlockWithText(first, lastText);
      if (!last.isValid()) break;
      KeepWhole(document, first, last, pageHeight);
    }
  }
}

// Draws the lines whose tops lie on page `number` (from 0), each line on one
// page only: a clip at the page's edges alone leaves the line above a break
// in the PDF's text a second time, hidden but found by search and copy.
void DrawPageLines(QPainter& painter, const QTextDocument& document, const QSizeF& page,
                   int number) {
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  const qreal top = number * page.height();
  const qreal bottom = top + page.height();
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    const QRectF block = layout->blockBoundingRect(b);
    if (block.bottom() < top) continue;
    if (block.top() >= bottom) break;
    const QTextLayout* text = b.layout();
    for (int i = 0; text && i < text->lineCount(); ++i) {
      const QTextLine line = text->lineAt(i);
      const qreal y = block.top() + line.y();
      if (y >= top && y < bottom) line.draw(&painter, block.topLeft());
    }
  }
}

}  // namespace

namespace {

// `source` laid out on `device`'s pages, one inch inside the paper's edge.
std::unique_ptr<QTextDocument> LaidOut(const QTextDocument& source, QPagedPaintDevice& device,
                                       QSizeF& page) {
  device.setPageMargins(OneInch, QPageLayout::Inch);
  page = PageSizeOn(device.pageLayout(), device.logicalDpiY());
  std::unique_ptr<QTextDocument> document = PagedCopy(source, &device, page);
  KeepSectionsWhole(*document, page.height());
  return document;
}

}  // namespace

int PageCount(const QTextDocument& document, QPagedPaintDevice& device) {
  QSizeF page;
  return LaidOut(document, device, page)->pageCount();
}

LinesOnPage LinesOnPages(const QTextDocument& source, QPagedPaintDevice& device) {
  QSizeF page;
  const std::unique_ptr<QTextDocument> document = LaidOut(source, device, page);
  LinesOnPage lines;
  for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
    lines.OfParagraph.push_back(b.layout() ? b.layout()->lineCount() : 0);
  }
  const QTextBlock first = document->begin();
  const qreal height = document->documentLayout()->blockBoundingRect(first).height();
  if (height > 0 && !lines.OfParagraph.empty() && lines.OfParagraph.front() > 0) {
    lines.PerPage =
        static_cast<int>(std::floor(page.height() / (height / lines.OfParagraph.front())));
  }
  return lines;
}

bool PaintPages(const QTextDocument& source, QPagedPaintDevice& device, int fromPage, int toPage,
                const MorePages& more) {
  QSizeF page;
  std::unique_ptr<QTextDocument> document = LaidOut(source, device, page);

  const int pages = document->pageCount();
  const int first = fromPage > 0 ? fromPage : 1;
  const int last = toPage > 0 ? std::min(toPage, pages) : pages;

  QPainter painter;
  if (!painter.begin(&device)) return false;
  for (int number = first; number <= last; ++number) {
    if (number > first) device.newPage();
    const qreal top = (number - 1) * page.height();
    painter.save();
    painter.translate(0, -top);
    painter.setClipRect(QRectF(0, top, page.width(), page.height()));
    painter.setPen(Qt::black);
    DrawPageLines(painter, *document, page, number - 1);
    painter.restore();
  }
  if (more) more(painter, device);
  return painter.end();
}

bool PrintRichText(const QTextDocument& document, QPrinter& printer) {
  if (printer.printRange() == QPrinter::PageRange) {
    return PaintPages(document, printer, printer.fromPage(), printer.toPage());
  }
  return PaintPages(document, printer);
}

QByteArray DocumentPdf(const QTextDocument& document, const QPageLayout& layout,
                       const MorePages& more) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("KODRA"));
    writer.setPageLayout(layout);
    if (!PaintPages(document, writer, 0, 0, more)) return {};
  }
  return bytes;
}

bool SaveDocumentPdf(const QString& path, const QTextDocument& document, const MessageFn& show,
                     const MorePages& more) {
  QByteArray pdf;
  try {
    pdf = DocumentPdf(document, ProgramPrinter().pageLayout(), more);
  } catch (const std::exception& e) {  // out of memory: a failed save, not the program's end
    const FileResult failed{FileError::WriteFailed, ToFileSystemPath(path), e.what()};
    ShowFileSaveError(show, &failed);
    return false;
  }
  if (pdf.isEmpty()) {
    ShowFileSaveError(show);
    return false;
  }
  return SaveWholeFile(path, pdf, show);
}

QPrinter& ProgramPrinter() {
  // Made once and kept to the end: the printer outlives every window, and
  // the platform's print system is not torn down before it.
  // Its paper, until the print dialog chooses another, the system's default.
  static QPrinter* printer = [] {
    auto* made = new QPrinter(QPrinter::HighResolution);
    made->setPageSize(SystemPaper());
    return made;
  }();
  return *printer;
}

void PrintCommand(const QTextDocument& document, DialogSeam& dialogs, const MessageFn& show,
                  const PrintJob& job, const QString& title) {
  if (!dialogs.PrinterInstalled()) {
    show("Printing Error", NoPrinterText, MsgIcon::None, MsgButtons::Ok);
    return;
  }
  QPrinter& printer = ProgramPrinter();
  if (!dialogs.SetUpPrinter(printer, title)) return;
  if (document.characterCount() <= 1) {
    show("Printing Error", "There is no text to print.", MsgIcon::None, MsgButtons::Ok);
    return;
  }
  // One job per copy: the printer itself is told to make one.
  const int copies = std::max(1, printer.copyCount());
  printer.setCopyCount(1);
  try {
    for (int copy = 0; copy < copies; ++copy) {
      if (!job(document, printer)) break;
    }
  } catch (const std::exception&) {
    // A failed job ends the command without a message.
  }
}

}  // namespace kodra
