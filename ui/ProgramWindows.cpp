#include "ui/ProgramWindows.h"

#include <QApplication>
#include <QWidget>
#include <optional>

#include "qtsupport/WindowPlacement.h"
#include "report/ShowInformation.h"
#include "report/frmShowRTF.h"
#include "ui/DataEntryWindow.h"
#include "ui/frmMain.h"

namespace kodra {

namespace {

constexpr const char* ProgramCloseProperty = "kodraProgramClose";

}  // namespace

void CloseForProgram(QWidget* window) {
  if (!window) return;
  QPointer<QWidget> w(window);
  w->setProperty(ProgramCloseProperty, true);
  w->close();
  // A window that stayed open is closed by the user next time.
  if (w) w->setProperty(ProgramCloseProperty, QVariant());
}

bool IsProgramClose(const QWidget* window) {
  return window && window->property(ProgramCloseProperty).toBool();
}

namespace {

// The data entry window of a test type.
std::optional<ProgramWindow> EntryWindowOf(TestType type) {
  switch (type) {
    case TestType::CenterPivot: return ProgramWindow::CenterPivotData;
    case TestType::SolidSet: return ProgramWindow::SolidSetData;
    case TestType::None: break;
  }
  return std::nullopt;
}

}  // namespace

ProgramWindows::ProgramWindows(SharedState& state, MessageFn show, DialogSeam& dialogs, ClockFn now)
    : signals_(state.Document) {
  context_.State = &state;
  context_.Signals = &signals_;
  context_.Show = std::move(show);
  context_.Dialogs = &dialogs;
  context_.Windows = this;
  context_.Now = std::move(now);
}

ProgramWindows::~ProgramWindows() {
  for (QPointer<QWidget>& w : made_) delete w.data();
}

void ProgramWindows::Keep(QWidget* window) {
  std::erase_if(made_, [](const QPointer<QWidget>& w) { return w.isNull(); });
  made_.emplace_back(window);
}

QWidget* ProgramWindows::ShowWindow(ProgramWindow window) {
  const WindowRow& row = RowOf(window);
  if (!row.Make) {  // the main window
    ShowMainWindow();
    return main_;
  }
  const char* name = row.Name;
  bool created = false;
  QWidget* w = owner_.Show(
      QString::fromLatin1(name),
      [&]() -> QWidget* {
        QWidget* made = row.Make(context_);
        if (made) {
          made->setObjectName(QString::fromLatin1(name));
          Keep(made);
          Place(*made);
        }
        return made;
      },
      &created);
  return w;
}

void ProgramWindows::Place(QWidget& window) const {
  const bool shownMain = main_ && main_->isVisible();
  const QMargins frame = shownMain ? FrameMarginsOf(*main_) : QMargins();
  // The report window opens where the last one was (the settings store).
  if (shownMain && window.objectName() != QLatin1String(WindowName(ProgramWindow::Report))) {
    OpenNear(window, *main_);
  } else {
    FitWindowOnScreen(window, frame);
  }
  RefitWhenShown(window);
}

QWidget* ProgramWindows::ShowSplash() {
  QWidget* splash = ShowWindow(ProgramWindow::Splash);
  // Painted at once: start-up pauses next.
  if (splash) splash->repaint();
  return splash;
}

QWidget* ProgramWindows::CreateMainWindow() {
  if (main_) return main_;
  main_ = MakeMainWindow(context_, *this);
  main_->setObjectName(QString::fromLatin1(WindowName(ProgramWindow::Main)));
  FitWindowOnScreen(*main_, {});
  RefitWhenShown(*main_);
  Keep(main_);
  owner_.Adopt(QString::fromLatin1(WindowName(ProgramWindow::Main)), main_);
  return main_;
}

void ProgramWindows::CloseSplash() {
  CloseByProgram(ProgramWindow::Splash);
}

QWidget* ProgramWindows::Find(const QString& name) const {
  return owner_.Find(name);
}

QStringList ProgramWindows::OpenNames() const {
  return owner_.OpenNames();
}

void ProgramWindows::ShowMainWindow() {
  if (main_) WindowOwner::BringForward(main_);
}

UnsavedWork* ProgramWindows::EntryWork(TestType type) {
  const std::optional<ProgramWindow> entry = EntryWindowOf(type);
  QWidget* window = entry ? Find(QString::fromLatin1(WindowName(*entry))) : nullptr;
  // A window closed already (deleted later) holds nothing any more.
  return window && window->isVisible() ? qobject_cast<DataEntryWindow*>(window) : nullptr;
}

void ProgramWindows::ShowEntryWindow() {
  if (const auto entry = EntryWindowOf(context_.State->Document.FileType())) ShowWindow(*entry);
}

void ProgramWindows::ShowDataEntry() {
  ShowEntryWindow();
  TestDocument& document = context_.State->Document;
  document.BeginEdit();
  const auto entry = EntryWindowOf(document.FileType());
  if (QWidget* w = entry ? Find(QString::fromLatin1(WindowName(*entry))) : nullptr) {
    WindowOwner::BringForward(w);
  }
}

void ProgramWindows::ShowAbout() {
  ShowWindow(ProgramWindow::About);
}

void ProgramWindows::ShowInformation(Information information) {
  kodra::ShowInformation(information, context_, [this] {
    return qobject_cast<frmShowRTF*>(ShowWindow(ProgramWindow::Viewer));
  });
}

void ProgramWindows::ShowCharts() {
  if (QWidget* charts = ShowWindow(ProgramWindow::Charts)) WindowOwner::BringForward(charts);
}

void ProgramWindows::ShowReport() {
  ShowWindow(ProgramWindow::Report);
}

void ProgramWindows::ShowUserData() {
  ShowWindow(ProgramWindow::UserData);
}

void ProgramWindows::ShowSoilIntake() {
  ShowWindow(ProgramWindow::SoilIntake);
}

void ProgramWindows::Show(ProgramWindow window) {
  ShowWindow(window);
}

void ProgramWindows::CloseByProgram(ProgramWindow window) {
  CloseForProgram(Find(QString::fromLatin1(WindowName(window))));
}

void ProgramWindows::CloseForExit() {
  for (const WindowRow& row : WindowTable()) {
    if (row.ClosedOnExit) CloseByProgram(row.Window);
  }
}

void ProgramWindows::CloseAllButMain() {
  const QStringList names = OpenNames();
  for (auto it = names.crbegin(); it != names.crend(); ++it) {
    QWidget* w = Find(*it);
    if (w && w != main_) CloseForProgram(w);
  }
}

}  // namespace kodra
