#pragma once
// The viewer: help text and data summaries to read, print and save.

#include <QWidget>
#include <memory>

#include "qtsupport/WindowContext.h"

class QPushButton;
class QTextDocument;
class QTextEdit;

namespace kodra {

class frmShowRTF : public QWidget {
  Q_OBJECT

 public:
  explicit frmShowRTF(WindowContext context, QWidget* parent = nullptr);

  QTextEdit* Box() const { return RichTextBox1; }
  // Puts `document` (an RTF file read elsewhere) in the box.
  void SetDocument(std::unique_ptr<QTextDocument> document);

  void Save();
  void SaveAsPdf();
  void Print();

 private:
  WindowContext context_;
  QTextEdit* RichTextBox1 = nullptr;
  QPushButton* cmdBtnSave = nullptr;
  QPushButton* cmdBtnPrint = nullptr;
  QPushButton* cmdBtnPdf = nullptr;
  QPushButton* cmdBtnClose = nullptr;
};

}  // namespace kodra
