#include "report/ReportClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>

#include "report/RtfFiles.h"

namespace kodra {

void CopyToClipboard(const QTextDocument& document) {
  auto* data = new QMimeData;
  const QByteArray rtf = DocumentRtf(document);
  data->setData(QStringLiteral("text/rtf"), rtf);
  data->setData(QStringLiteral("application/rtf"), rtf);
  data->setHtml(document.toHtml());
  data->setText(document.toPlainText());
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace kodra
