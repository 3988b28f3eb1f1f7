#include "report/ComparisonClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "analysis/compare/ComparisonText.h"

namespace kodra {

namespace {

// The identities' record text in UTF-8, as the file names already are.
TableGrid Utf8Grid(TestComparison comparison) {
  IdentitiesToUtf8(comparison);
  return ComparisonGrid(comparison);
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The changes read in words as well as in colour.
QColor ChangeColour(ChangeVerdict verdict) {
  switch (verdict) {
    case ChangeVerdict::Better: return QColor(0xC8, 0xF0, 0xC8);
    case ChangeVerdict::Worse: return QColor(0xF8, 0xC8, 0xC8);
    default: return {};
  }
}

QString ComparisonTabText(const TestComparison& comparison) {
  return FromUtf8(TabSeparated(Utf8Grid(comparison)));
}

QString ComparisonHtml(const TestComparison& comparison) {
  QString html = QStringLiteral("<html><body><table border=\"1\" cellspacing=\"0\">\n");
  bool header = true;
  for (const std::vector<TableCell>& row : Utf8Grid(comparison)) {
    html += QStringLiteral("<tr>");
    for (const TableCell& cell : row) {
      const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
      html += '<' + tag;
      if (const QColor colour = ChangeColour(cell.Verdict); colour.isValid()) {
        html += QStringLiteral(" style=\"background-color:%1\"").arg(colour.name());
      }
      html += '>' + FromUtf8(cell.Text).toHtmlEscaped() + QStringLiteral("</") + tag + '>';
    }
    html += QStringLiteral("</tr>\n");
    header = false;
  }
  return html + QStringLiteral("</table></body></html>\n");
}

void CopyComparison(const TestComparison& comparison) {
  auto* data = new QMimeData;
  data->setHtml(ComparisonHtml(comparison));
  data->setText(ComparisonTabText(comparison));
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace kodra
