#pragma once
// PDF files read back with poppler's tools (pdfinfo, pdftotext): the number
// of pages, each page's text, and where its words lie.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace kodra::testing {

inline QString PdfTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Each page's text, blanks taken out (the PDF's text reads back as words).
inline QStringList PdfPageTexts(const QString& pdf, int pages) {
  QStringList texts;
  for (int page = 1; page <= pages; ++page) {
    QString text = PdfTool("pdftotext", {"-layout", "-f", QString::number(page), "-l",
                                         QString::number(page), pdf, "-"});
    texts << text.remove(QRegularExpression(QStringLiteral("\\s")));
  }
  return texts;
}

inline QString WithoutBlanks(QString text) {
  return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// A page's size and where the words on it lie, in points from the
// paper's top left.
struct PageBounds {
  double Width = 0, Height = 0;
  double Left = 1e9, Top = 1e9, Right = 0, Bottom = 0;
};

inline std::vector<PageBounds> PdfWordBounds(const QString& pdf) {
  std::vector<PageBounds> pages;
  static const QRegularExpression page(
      QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
  for (const QString& line : PdfTool("pdftotext", {"-bbox", pdf, "-"}).split('\n')) {
    if (const auto m = page.match(line); m.hasMatch()) {
      pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
    } else if (const auto w = word.match(line); w.hasMatch() && !pages.empty()) {
      PageBounds& b = pages.back();
      b.Left = std::min(b.Left, w.captured(1).toDouble());
      b.Top = std::min(b.Top, w.captured(2).toDouble());
      b.Right = std::max(b.Right, w.captured(3).toDouble());
      b.Bottom = std::max(b.Bottom, w.captured(4).toDouble());
    }
  }
  return pages;
}

inline int PdfPageCount(const QString& pdf) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(PdfTool("pdfinfo", {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace kodra::testing
