#include "ui/ProgramImages.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace kodra {

QIcon ProgramIcon() {
  QSvgRenderer renderer{QString::fromLatin1(IconResource)};
  QIcon icon;
  if (!renderer.isValid()) return icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

PictureView::PictureView(const QString& resource, int height, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(resource, this)), height_(height) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

bool PictureView::IsValid() const {
  return renderer_->isValid();
}

QSize PictureView::sizeHint() const {
  const QSize natural = renderer_->defaultSize();
  if (natural.isEmpty()) return {height_, height_};
  return {natural.width() * height_ / natural.height(), height_};
}

void PictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QSizeF picture = renderer_->defaultSize();
  if (picture.isEmpty()) return;
  picture.scale(size(), Qt::KeepAspectRatio);
  const QRectF target(QPointF((width() - picture.width()) / 2, (height() - picture.height()) / 2),
                      picture);
  renderer_->render(&painter, target);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
  QWidget::mousePressEvent(event);
}

}  // namespace kodra
