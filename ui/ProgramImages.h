#pragma once
// The program's own pictures, drawn as SVG in the resources: the icon of
// every window and the logo of the splash and About windows.

#include <QIcon>
#include <QWidget>

class QSvgRenderer;

namespace kodra {

inline constexpr const char* IconResource = ":/kodra/kodra.svg";
inline constexpr const char* LogoResource = ":/kodra/logo.svg";

// The icon rendered at the sizes window systems ask for.
QIcon ProgramIcon();

// An SVG picture drawn to fit its widget, keeping its shape, sharp at any
// scale. A press on it emits clicked().
class PictureView : public QWidget {
  Q_OBJECT

 public:
  // `height` is the picture's preferred height in logical pixels.
  PictureView(const QString& resource, int height, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  bool IsValid() const;

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QSvgRenderer* renderer_;
  int height_;
};

}  // namespace kodra
