#include "qtsupport/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "qtsupport/QtText.h"

namespace kodra {
namespace {

QMessageBox::Icon ToQt(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::Ok: break;
  }
  return QMessageBox::Ok;
}

MsgAnswer FromQt(int button) {
  switch (button) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: return MsgAnswer::Ok;
  }
}

// The core separates lines with CR LF or a lone CR; a label wants "\n".
QString ToLabelText(const std::string& bytes) {
  QString text = FromRecordText(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

MessageFn QtMessageFn(QWidget* parent) {
  QPointer<QWidget> owner(parent);
  return
      [owner](const std::string& title, const std::string& text, MsgIcon icon, MsgButtons buttons) {
        QWidget* over = owner ? owner.data() : QApplication::activeWindow();
        QMessageBox box(ToQt(icon), ToLabelText(title), ToLabelText(text), ToQt(buttons), over);
        return FromQt(box.exec());
      };
}

}  // namespace kodra
