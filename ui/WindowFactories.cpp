// One factory function per window of the program (declared in
// ui/ProgramWindows.h).

#include "report/frmReport.h"
#include "report/frmShowRTF.h"
#include "ui/ProgramWindows.h"
#include "ui/frmAbout.h"
#include "ui/frmCenterPivotData.h"
#include "ui/frmMain.h"
#include "ui/frmSoilIntake.h"
#include "ui/frmSolidSetData.h"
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

QWidget* MakeReportWindow(const WindowContext& context) {
  return new frmReport(context);
}

QWidget* MakeViewerWindow(const WindowContext& context) {
  return new frmShowRTF(context);
}

QWidget* MakeCenterPivotDataWindow(const WindowContext& context) {
  return new frmCenterPivotData(context);
}

QWidget* MakeSolidSetDataWindow(const WindowContext& context) {
  return new frmSolidSetData(context);
}

}  // namespace kodra
