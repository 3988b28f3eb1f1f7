#include "report/ToolbarIcons.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

static void InitReportResources() {
  Q_INIT_RESOURCE(report);
}

namespace kodra {

QIcon ToolbarIcon(const QString& key) {
  InitReportResources();
  const QString path = QStringLiteral(":/report/icons/%1.svg").arg(key.toLower());
  if (!QFile::exists(path)) return {};
  QSvgRenderer svg(path);
  QIcon icon;
  // Drawn at every size a toolbar asks for, up to 200 % scaling.
  for (int size : {16, 24, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace kodra
