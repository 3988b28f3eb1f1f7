#pragma once
// A window that stands in for one not built yet: its title and a read-only
// text in the report font.

#include <QWidget>

class QPlainTextEdit;

namespace kodra {

class PlaceholderWindow : public QWidget {
  Q_OBJECT

 public:
  PlaceholderWindow(const QString& title, const QString& text);

  void SetText(const QString& text);
  QString Text() const;

 private:
  QPlainTextEdit* text_;
};

}  // namespace kodra
