#pragma once
// The three panels of a status bar: a text, today's date in the system's
// short form, and the time of day, kept current.

#include <QObject>
#include <QString>

#include "qtsupport/WindowContext.h"

class QLabel;
class QStatusBar;
class QTimer;

namespace kodra {

class StatusPanels : public QObject {
  Q_OBJECT

 public:
  StatusPanels(QStatusBar* bar, ClockFn now);

  void SetText(const QString& text);
  QString Text() const;
  QString DateText() const;
  QString TimeText() const;

  // Reads the clock again (the panels also do so every second).
  void Refresh();

 private:
  ClockFn now_;
  QLabel* text_;
  QLabel* date_;
  QLabel* time_;
  QTimer* timer_;
};

}  // namespace kodra
