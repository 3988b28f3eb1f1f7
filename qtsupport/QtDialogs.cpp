#include "qtsupport/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace kodra {

QString QtDialogs::ChooseFile(const FileDialogRequest& request) {
  const bool save = request.Kind == FileDialogRequest::Mode::Save;
  QFileDialog dialog(QApplication::activeWindow(), request.Title, request.StartFolder,
                     ToQtFilter(request.Filter));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // AskFileName asks the overwrite and create questions itself, in the
  // program's words, and adds the default extension.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setOption(QFileDialog::ReadOnly, false);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString QtDialogs::ChooseFolder(const QString& prompt) {
  // Owned by no window; it starts at the top of the user's own folders.
  return QFileDialog::getExistingDirectory(nullptr, prompt, QDir::homePath(),
                                           QFileDialog::ShowDirsOnly);
}

bool QtDialogs::SetUpPrinter(QPrinter& printer, const QString& title) {
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  dialog.setWindowTitle(title);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace kodra
