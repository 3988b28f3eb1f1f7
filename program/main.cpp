// KODRA: start-up only. The windows and the core do the work.

#include <QApplication>
#include <QFile>

#include "app/SharedState.h"
#include "app/Version.h"
#include "qtsupport/QtDialogs.h"
#include "qtsupport/QtMessageBox.h"
#include "ui/ProgramImages.h"
#include "ui/ProgramWindows.h"
#include "ui/StartUp.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KODRA"));
  QApplication::setApplicationVersion(QString::fromStdString(kodra::VersionNumberText()));
  QApplication::setWindowIcon(kodra::ProgramIcon());

  kodra::SharedState state;
  // user.usr, soil.dat and help.rtf live beside the program.
  state.ProgramDir = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
  kodra::QtDialogs dialogs;
  kodra::ProgramWindows windows(state, kodra::QtMessageFn(nullptr), dialogs);
  kodra::RunStartUp(windows);
  return app.exec();
}
