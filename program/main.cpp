// KODRA: start-up only. The windows and the core do the work.

#include <QApplication>
#include <memory>

#include "app/SharedState.h"
#include "app/UserSettings.h"
#include "qtsupport/QtMessageBox.h"
#include "ui/frmMain.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KODRA"));

  auto state = std::make_unique<kodra::SharedState>();
  state->ProgramDir = QCoreApplication::applicationDirPath().toStdString();
  const auto failures = kodra::LoadProgramFiles(*state);
  state->FileType = kodra::TestType::CenterPivot;

  kodra::frmMain mainWindow(*state);
  const kodra::MessageFn show = kodra::QtMessageFn(&mainWindow);
  if (!failures.empty()) {
    show("KODRA", kodra::SettingsNotSavedText(failures), kodra::MsgIcon::Exclamation,
         kodra::MsgButtons::Ok);
  }
  kodra::CheckUserSettings(state->UserSettings, show);
  mainWindow.show();
  return app.exec();
}
