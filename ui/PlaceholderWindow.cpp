#include "ui/PlaceholderWindow.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "report/ReportFont.h"

namespace kodra {

PlaceholderWindow::PlaceholderWindow(const QString& title, const QString& text)
    : text_(new QPlainTextEdit(this)) {
  setWindowTitle(title);
  text_->setReadOnly(true);
  text_->setFont(ReportFont());
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* close = new QPushButton(tr("Close"), this);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(close, 0, Qt::AlignRight);
  SetText(text);
  resize(640, 480);
}

void PlaceholderWindow::SetText(const QString& text) {
  text_->setPlainText(text);
}

QString PlaceholderWindow::Text() const {
  return text_->toPlainText();
}

}  // namespace kodra
