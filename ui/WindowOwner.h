#pragma once
// Keeps the program's open windows: one of each kind, by name ("frmReport"),
// in the order they were opened. Asking for a window that is open brings
// that same window forward; nothing is built again. A window the owner
// makes is deleted when it closes, so the next request builds a new one.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace kodra {

class WindowOwner {
 public:
  using Maker = std::function<QWidget*()>;

  // The open window called `name`, or nullptr.
  QWidget* Find(const QString& name) const;

  // The open window called `name` brought forward (restored when
  // minimized, raised, activated), or else a new one from `make`, shown.
  // `created` tells which happened.
  QWidget* Show(const QString& name, const Maker& make, bool* created = nullptr);

  // Keeps a window made elsewhere (the main window, the splash window).
  void Adopt(const QString& name, QWidget* window);

  // Closes the window called `name`; nothing when it is not open.
  void Close(const QString& name);

  // Closes every open window but `keep`, the most recently opened first.
  void CloseAllExcept(const QWidget* keep);

  // Names of the open windows, oldest first.
  QStringList OpenNames() const;

  static void BringForward(QWidget* window);

 private:
  struct Entry {
    QString Name;
    QPointer<QWidget> Window;
  };
  void Forget(const QString& name);
  std::vector<Entry> open_;
};

}  // namespace kodra
