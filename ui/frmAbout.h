#pragma once
// The About window: the program's names, version and credits; OK closes it.

#include <QWidget>

#include "qtsupport/WindowContext.h"

class QLabel;
class QPushButton;

namespace kodra {

class PictureView;

class frmAbout : public QWidget {
  Q_OBJECT

 public:
  explicit frmAbout(const WindowContext& context);

  PictureView* picIcon = nullptr;
  PictureView* Image1 = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblDescription = nullptr;
  QLabel* lblDisclaimer = nullptr;
  QPushButton* cmdOK = nullptr;
};

}  // namespace kodra
