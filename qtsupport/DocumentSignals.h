#pragma once
// The document's changes as Qt signals, so that an open window (a caption
// with its "*", the charts) refreshes itself when a test changes instead
// of being told by each command.

#include <QObject>
#include <cstddef>

#include "document/TestDocument.h"

namespace kodra {

class DocumentSignals : public QObject {
  Q_OBJECT

 public:
  explicit DocumentSignals(TestDocument& document, QObject* parent = nullptr);
  ~DocumentSignals() override;

  TestDocument& Document() const { return document_; }

 signals:
  // The working record of `type` changed (opened, new, closed, an edit
  // committed).
  void testChanged(kodra::TestType type);
  // The test of `type` is now written to another file (or to none).
  void fileNameChanged(kodra::TestType type);
  void modifiedChanged(kodra::TestType type, bool modified);
  // The main window's choice of type.
  void typeChanged(kodra::TestType type);
  // The data entry window of `type` now holds changes its file does not,
  // or no longer does.
  void editUnsavedChanged(kodra::TestType type, bool unsaved);

 private:
  TestDocument& document_;
  std::size_t listener_ = 0;
};

}  // namespace kodra
