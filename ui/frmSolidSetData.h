#pragma once
// frmSolidSetData: the window in which a solid set test is typed, the twin
// of frmCenterPivotData without Save As and without the data check.

#include "ui/DataEntryWindow.h"

namespace kodra {

class frmSolidSetData : public DataEntryWindow {
  Q_OBJECT

 public:
  explicit frmSolidSetData(const WindowContext& context, QWidget* parent = nullptr);

 protected:
  void StoreWindow() override;
  bool SaveWindow() override;
  AutoFillResult AutoFillWindow() override;
};

}  // namespace kodra
