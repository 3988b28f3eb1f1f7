// One factory function per window of the program (declared in
// ui/ProgramWindows.h). A placeholder stands in for a window that is still
// to come; the window's own work replaces its line.

#include <QFile>
#include <QLocale>

#include "analysis/centerpivot/CenterPivotSummary.h"
#include "analysis/solidset/SolidSetSummary.h"
#include "app/PathHelpers.h"
#include "qtsupport/QtText.h"
#include "ui/PlaceholderWindow.h"
#include "ui/ProgramWindows.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/frmSoilIntake.h"
#include "ui/frmSplash.h"
#include "ui/frmUserData.h"

namespace kodra {

QWidget* MakeMainWindow(const WindowContext& context, MainWindowRequests& windows) {
  auto* w = new frmMain(context, windows);
  w->Load();
  return w;
}

QWidget* MakeSplashWindow(const WindowContext& context) {
  return new frmSplash(context);
}

QWidget* MakeAboutWindow(const WindowContext& context) {
  return new frmAbout(context);
}

QWidget* MakeUserDataWindow(const WindowContext& context) {
  return new frmUserData(context);
}

QWidget* MakeSoilIntakeWindow(const WindowContext& context) {
  return new frmSoilIntake(context);
}

QWidget* MakeReportWindow(const WindowContext&) {
  return new PlaceholderWindow(QStringLiteral("Report"), {});
}

QWidget* MakeViewerWindow(const WindowContext&) {
  return new PlaceholderWindow(QStringLiteral("Information"), {});
}

QWidget* MakeCenterPivotDataWindow(const WindowContext&) {
  return new PlaceholderWindow(QStringLiteral("Center Pivot Data Entry"), {});
}

QWidget* MakeSolidSetDataWindow(const WindowContext&) {
  return new PlaceholderWindow(QStringLiteral("Solid Set Data Entry"), {});
}

void FillViewer(QWidget* viewer, const QString& code, const WindowContext& context) {
  auto* placeholder = qobject_cast<PlaceholderWindow*>(viewer);
  if (!placeholder) return;
  SharedState& state = *context.State;
  if (code == QLatin1String("Help")) {
    const std::string help = state.ProgramDir + "/help.rtf";
    if (FileExists(help)) {
      placeholder->setWindowTitle(QStringLiteral("Help & Instructions"));
      placeholder->SetText(QFile::decodeName(help.c_str()));
    } else {
      placeholder->SetText(QStringLiteral("No Help File Available"));
    }
  } else if (code == QLatin1String("CPData")) {
    const Expected<std::string> summary = CenterPivotDataSummary(
        state.CenterPivotData, {state.CenterPivotFileName, {}}, context.Show);
    if (!summary) {
      placeholder->close();
      return;
    }
    placeholder->SetText(FromRecordText(*summary));
    placeholder->setWindowTitle(QStringLiteral("Center Pivot Data - ") +
                                QFile::decodeName(state.CenterPivotFileName.c_str()));
  } else if (code == QLatin1String("SSData")) {
    const QDateTime now = context.Now();
    const QLocale locale = QLocale::system();
    const ReportClock clock{ToRecordText(locale.toString(now.date(), QLocale::ShortFormat)),
                            ToRecordText(locale.toString(now.time(), QLocale::ShortFormat))};
    const Expected<std::string> summary =
        SolidSetDataSummary(state.SolidSetData, {state.SolidSetFileName, clock}, context.Show);
    if (!summary) {
      placeholder->close();
      return;
    }
    placeholder->SetText(FromRecordText(*summary));
    placeholder->setWindowTitle(QStringLiteral("Solid Set Data - ") +
                                QFile::decodeName(state.SolidSetFileName.c_str()));
  }
}

}  // namespace kodra
