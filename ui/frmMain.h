#pragma once
#include <QMainWindow>

#include "app/SharedState.h"

namespace kodra {

// The main window. For now it only stands in for the step-by-step window
// that drives the workflow.
class frmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmMain(SharedState& state, QWidget* parent = nullptr);

 private:
  SharedState& state_;
};

}  // namespace kodra
