#pragma once
// Rich text on paper: the box's text laid out page after page with
// one-inch margins from the paper's edge on every side, in the box's fonts
// and colours. Printing, the PDF files and `kodra-cli report --format pdf`
// all go through PaintPages.

#include <QByteArray>
#include <QPageLayout>
#include <functional>
#include <vector>

#include "base/MessageBox.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QTextDocument;

namespace kodra {

class DialogSeam;

// Pages of something else after the text's, painted by the same painter
// on the same device (the charts after the report in a PDF file); each
// begins its own page.
using MorePages = std::function<void(QPainter& painter, QPagedPaintDevice& device)>;

// Sets one-inch margins on `device` and paints `document` on it, one page
// after the other: every page when `fromPage` is 0, else pages `fromPage`
// to `toPage` (counted from 1; a `toPage` of 0 means the last). Line ends
// at the very end of the text add no empty page. Then `more`, if any.
// False when the device cannot be painted on (the job could not start).
bool PaintPages(const QTextDocument& document, QPagedPaintDevice& device, int fromPage = 0,
                int toPage = 0, const MorePages& more = {});

// How many pages `document` takes on `device` as PaintPages lays it out
// (without the pages after it); sets the margins as PaintPages does.
int PageCount(const QTextDocument& document, QPagedPaintDevice& device);

// How the lines of `document` fall on `device`'s pages as PaintPages lays
// them out: how many lines each paragraph takes, and how many lines of the
// height of its first paragraph's a page holds.
struct LinesOnPage {
  int PerPage = 0;
  std::vector<int> OfParagraph;
};
LinesOnPage LinesOnPages(const QTextDocument& document, QPagedPaintDevice& device);

// One print job of the whole text (or of the page range chosen in the
// print dialog) on `printer`.
bool PrintRichText(const QTextDocument& document, QPrinter& printer);

// The same pages as a PDF file's bytes, on `layout`'s paper and
// orientation; empty when the PDF could not be made.
QByteArray DocumentPdf(const QTextDocument& document, const QPageLayout& layout,
                       const MorePages& more = {});

// Writes the PDF file of `document` to `path` on the program printer's
// paper, whole or not at all; a failure shows "File Save Error".
bool SaveDocumentPdf(const QString& path, const QTextDocument& document, const MessageFn& show,
                     const MorePages& more = {});

// The program's one printer: the orientation and paper chosen in the print
// dialog stay for the next print and for PDF files.
QPrinter& ProgramPrinter();

// The Print command of the report window and the viewer: the print dialog
// ("Print Report"); cancelled, it ends quietly. An empty text gives "There
// is no text to print." (title "Printing Error"); otherwise one print job
// per copy asked for, and the next dialog offers one copy again. A failed
// job ends the command quietly. `job` prints one copy (tests count them).
// With no printer installed the dialog would offer nothing to print on: the
// command says so instead ("Printing Error").
inline constexpr const char* NoPrinterText =
    "No printer is installed. Please add a printer in the system's printer settings, or "
    "save the text as PDF.";
using PrintJob = std::function<bool(const QTextDocument&, QPrinter&)>;
void PrintCommand(const QTextDocument& document, DialogSeam& dialogs, const MessageFn& show,
                  const PrintJob& job = PrintRichText,
                  const QString& title = QStringLiteral("Print Report"));

}  // namespace kodra
