#pragma once
// The user settings window: the user's name, company, address, phone and
// e-mail for the report headers, and the folder the file dialogs start in,
// saved to user.usr.

#include <QWidget>

#include "qtsupport/WindowContext.h"

class QLineEdit;
class QPushButton;

namespace kodra {

class frmUserData : public QWidget {
  Q_OBJECT

 public:
  explicit frmUserData(const WindowContext& context);

  void Browse();
  void Save();
  void Cancel();

  QLineEdit* txtBoxName = nullptr;
  QLineEdit* txtBoxCompany = nullptr;
  QLineEdit* txtBoxAddress = nullptr;
  QLineEdit* txtBoxCityStateZip = nullptr;
  QLineEdit* txtBoxPhone = nullptr;
  QLineEdit* txtBoxEMail = nullptr;
  QLineEdit* txtBoxDefaultDirectory = nullptr;
  QPushButton* cmdBtnSave = nullptr;
  QPushButton* cmdBtnCancel = nullptr;
  QPushButton* cmdBtnBrowse = nullptr;

 private:
  void Load();
  // "Would you like to complete this information?"; true to go on.
  bool GoOnIncomplete();

  WindowContext context_;
};

}  // namespace kodra
