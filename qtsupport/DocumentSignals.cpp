#include "qtsupport/DocumentSignals.h"

namespace kodra {

DocumentSignals::DocumentSignals(TestDocument& document, QObject* parent)
    : QObject(parent), document_(document) {
  listener_ = document_.AddListener([this](DocumentChange what, TestType type) {
    switch (what) {
      case DocumentChange::Test: emit testChanged(type); break;
      case DocumentChange::FileName: emit fileNameChanged(type); break;
      case DocumentChange::Modified: emit modifiedChanged(type, document_.Modified(type)); break;
      case DocumentChange::Type: emit typeChanged(type); break;
      case DocumentChange::EditUnsaved:
        emit editUnsavedChanged(type, document_.EditUnsaved(type));
        break;
    }
  });
}

DocumentSignals::~DocumentSignals() {
  document_.RemoveListener(listener_);
}

}  // namespace kodra
