#include "ui/StartUp.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "ui/ProgramWindows.h"

namespace kodra {

int SecondsMovedOn(int startSecond, int nowSecond) {
  return ((nowSecond - startSecond) % 60 + 60) % 60;
}

void Pause(int seconds, const ClockFn& now) {
  if (seconds <= 0) return;
  const int start = now().time().second();
  // The clock is looked at between events, a few times a second; the loop
  // sleeps in between rather than spinning.
  QEventLoop loop;
  QTimer check;
  check.setInterval(20);
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (SecondsMovedOn(start, now().time().second()) >= seconds) loop.quit();
  });
  check.start();
  loop.exec();
}

void RunStartUp(ProgramWindows& windows, int pauseSeconds) {
  windows.ShowSplash();
  Pause(pauseSeconds, windows.Context().Now);
  QWidget* main = windows.CreateMainWindow();
  windows.CloseSplash();
  main->show();
}

}  // namespace kodra
