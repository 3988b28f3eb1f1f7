#include "qtsupport/StatusPanels.h"

#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>

namespace kodra {

StatusPanels::StatusPanels(QStatusBar* bar, ClockFn now)
    : QObject(bar),
      now_(std::move(now)),
      text_(new QLabel(bar)),
      date_(new QLabel(bar)),
      time_(new QLabel(bar)),
      timer_(new QTimer(this)) {
  text_->setObjectName(QStringLiteral("statusText"));
  date_->setObjectName(QStringLiteral("statusDate"));
  time_->setObjectName(QStringLiteral("statusTime"));
  for (QLabel* panel : {text_, date_, time_}) panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bar->addWidget(text_, 1);
  bar->addPermanentWidget(date_);
  bar->addPermanentWidget(time_);
  connect(timer_, &QTimer::timeout, this, &StatusPanels::Refresh);
  timer_->start(1000);
  Refresh();
}

void StatusPanels::SetText(const QString& text) {
  text_->setText(text);
}
QString StatusPanels::Text() const {
  return text_->text();
}
QString StatusPanels::DateText() const {
  return date_->text();
}
QString StatusPanels::TimeText() const {
  return time_->text();
}

void StatusPanels::Refresh() {
  const QDateTime now = now_ ? now_() : QDateTime::currentDateTime();
  const QLocale locale = QLocale::system();
  date_->setText(locale.toString(now.date(), QLocale::ShortFormat));
  time_->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

}  // namespace kodra
