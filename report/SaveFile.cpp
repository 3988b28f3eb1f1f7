#include "report/SaveFile.h"

#include <QFile>

#include "qtsupport/FileMessages.h"
#include "records/WholeFile.h"

namespace kodra {

FileDialogRequest SaveAsRequest(const QString& title, const QString& suffix) {
  return SaveRequest(title, QStringLiteral("All Files (*.%1)|*.%1").arg(suffix), suffix);
}

bool SaveWholeFile(const QString& path, const QByteArray& bytes, const MessageFn& show) {
  const FileResult written = WriteFileWhole(QFile::encodeName(path).toStdString(),
                                            std::string_view(bytes.constData(), bytes.size()));
  if (!written.Ok()) ShowFileSaveError(show);
  return written.Ok();
}

}  // namespace kodra
