#include "report/ReportPdf.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdio>

#include "report/PrintRichText.h"
#include "report/ReportColouring.h"
#include "report/ReportFont.h"

namespace kodra {

namespace {

// Fonts and the PDF writer need an application object; a program without
// windows gets one that draws offscreen, kept to the end of the program.
void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The tool's standard error carries its own messages only, not Qt's
  // notes about the session it runs in.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(text));
  });
  static int argc = 1;
  static char name[] = "kodra-cli";
  static char* argv[] = {name, nullptr};
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

}  // namespace

std::string ReportPdfBytes(const ReportText& report) {
  EnsureApplication();
  QTextDocument document;
  document.setDefaultFont(ReportFont());
  PutReportText(document, report);
  const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
  return DocumentPdf(document, letter).toStdString();
}

}  // namespace kodra
