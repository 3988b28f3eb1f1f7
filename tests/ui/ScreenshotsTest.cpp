// Pictures of every window for a person to look at: run with
// KODRA_SCREENSHOT_DIR set (under xvfb-run, at QT_SCALE_FACTOR 1 and 2);
// without it the test is skipped.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "app/SharedState.h"
#include "qtsupport/QtMessageBox.h"
#include "support/QtTestSupport.h"
#include "support/TestSupport.h"
#include "ui/ProgramImages.h"
#include "ui/ProgramWindows.h"

namespace kodra {
namespace {

void Save(QWidget* w, const QString& folder, const char* name) {
  ASSERT_NE(w, nullptr) << name;
  QTest::qWait(50);
  EXPECT_TRUE(w->grab().save(folder + "/" + name + ".png")) << name;
}

TEST(Screenshots, EveryWindow) {
  const char* out = std::getenv("KODRA_SCREENSHOT_DIR");
  if (!out) GTEST_SKIP() << "KODRA_SCREENSHOT_DIR not set";
  const QString folder = QString::fromLocal8Bit(out);
  QDir().mkpath(folder);
  QApplication::setWindowIcon(ProgramIcon());

  testing::TempDir dir("screenshots");
  SharedState state;
  state.ProgramDir = dir.Path();
  testing::FakeDialogs dialogs;
  // The load step's "User Settings Error" box, pictured as it comes up.
  const MessageFn real = QtMessageFn(nullptr);
  MessageFn show = [&](const std::string& title, const std::string& text, MsgIcon icon,
                       MsgButtons buttons) {
    QTimer::singleShot(300, [&] {
      QWidget* box = QApplication::activeModalWidget();
      Save(box, folder, "message");
      if (box) box->close();
    });
    return real(title, text, icon, buttons);
  };
  ProgramWindows windows(state, show, dialogs);

  Save(windows.ShowSplash(), folder, "splash");
  QWidget* main = windows.CreateMainWindow();
  windows.CloseSplash();
  main->show();
  Save(main, folder, "main");
  windows.ShowAbout();
  Save(windows.Find("frmAbout"), folder, "about");
  windows.ShowUserData();
  Save(windows.Find("frmUserData"), folder, "userdata");
  windows.ShowSoilIntake();
  Save(windows.Find("frmSoilIntake"), folder, "soilintake");
}

}  // namespace
}  // namespace kodra
