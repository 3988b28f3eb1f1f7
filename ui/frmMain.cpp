#include "ui/frmMain.h"

#include <QLabel>
#include <QStatusBar>

#include "records/FieldText.h"
#include "qtsupport/QtText.h"

namespace kodra {

frmMain::frmMain(SharedState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  setWindowTitle(QStringLiteral("KODRA"));
  auto* label = new QLabel(tr("Center pivot and solid set catch-can evaluation"), this);
  label->setAlignment(Qt::AlignCenter);
  setCentralWidget(label);
  statusBar()->showMessage(
      tr("Default folder: %1")
          .arg(FromRecordText(ReadField(state_.UserSettings.DefaultDirectory))));
  resize(640, 420);
}

}  // namespace kodra
