#pragma once
// What a window may ask of the windows around it without knowing them: the
// report window and the viewer sit below the main and data entry windows,
// and reach them through this interface, which the window owner implements.

#include <QString>

namespace kodra {

class WindowRequests {
 public:
  virtual ~WindowRequests() = default;
  // The main window, shown and given the focus.
  virtual void ShowMainWindow() = 0;
  // The data entry window of the current type, shown, its edit copy
  // overwritten with the working record, then given the focus; nothing for
  // any other type.
  virtual void ShowDataEntry() = 0;
  virtual void ShowAbout() = 0;
  // The viewer with "Help", "CPData" or "SSData".
  virtual void ShowInformation(const QString& code) = 0;
};

}  // namespace kodra
