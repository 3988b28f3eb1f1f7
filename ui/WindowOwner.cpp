#include "ui/WindowOwner.h"

#include <algorithm>

namespace kodra {

namespace {

// A window counts as open while it exists and has not been closed: a
// closed window waits hidden for its deletion.
bool IsOpen(const QWidget* w) {
  return w && !w->isHidden();
}

}  // namespace

QWidget* WindowOwner::Find(const QString& name) const {
  for (const Entry& e : open_) {
    if (e.Name == name && IsOpen(e.Window)) return e.Window;
  }
  return nullptr;
}

void WindowOwner::BringForward(QWidget* window) {
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
}

QWidget* WindowOwner::Show(const QString& name, const Maker& make, bool* created) {
  if (QWidget* w = Find(name)) {
    if (created) *created = false;
    BringForward(w);
    return w;
  }
  Forget(name);
  QWidget* w = make();
  if (created) *created = w != nullptr;
  if (!w) return nullptr;
  w->setAttribute(Qt::WA_DeleteOnClose);
  open_.push_back({name, w});
  BringForward(w);
  return w;
}

void WindowOwner::Adopt(const QString& name, QWidget* window) {
  Forget(name);
  open_.push_back({name, window});
}

void WindowOwner::Close(const QString& name) {
  if (QWidget* w = Find(name)) w->close();
  Forget(name);
}

void WindowOwner::CloseAllExcept(const QWidget* keep) {
  // Copy first: closing a window may ask for others.
  std::vector<Entry> windows = open_;
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if (it->Window && it->Window != keep && IsOpen(it->Window)) it->Window->close();
  }
  std::erase_if(open_, [keep](const Entry& e) { return !e.Window || e.Window != keep; });
}

QStringList WindowOwner::OpenNames() const {
  QStringList names;
  for (const Entry& e : open_) {
    if (IsOpen(e.Window)) names << e.Name;
  }
  return names;
}

void WindowOwner::Forget(const QString& name) {
  std::erase_if(open_, [&](const Entry& e) { return e.Name == name || !e.Window; });
}

}  // namespace kodra
