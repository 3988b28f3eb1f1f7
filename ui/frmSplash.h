#pragma once
// The splash window of start-up: the program's names, version and credits
// beside its logo. A click on the logo closes it at once.

#include <QWidget>

#include "qtsupport/WindowContext.h"

class QLabel;

namespace kodra {

class PictureView;

class frmSplash : public QWidget {
  Q_OBJECT

 public:
  explicit frmSplash(const WindowContext& context);

  QLabel* Label1 = nullptr;  // "KODRA"
  QLabel* Label2 = nullptr;  // "Velquist"
  QLabel* Label6 = nullptr;  // the version
  PictureView* picLogo = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace kodra
