// kodra-cli-pdf: kodra-cli's pdf pages. Reads reports on standard input,
// one message each, and answers each with the bytes of its PDF file (an
// empty message when none could be made), until its input ends. Run by
// kodra-cli only (PdfHelper.h).

#include <unistd.h>

#include <string>

#include "cli/PdfRequest.h"
#include "report/ReportPdf.h"

int main() {
  std::string message;
  while (kodra::cli::ReceiveMessage(STDIN_FILENO, message)) {
    kodra::ReportText report;
    if (!kodra::cli::DecodeReport(message, report)) return 2;
    if (!kodra::cli::SendMessage(STDOUT_FILENO, kodra::ReportPdfBytes(report))) return 2;
  }
  return 0;
}
