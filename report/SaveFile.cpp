#include "report/SaveFile.h"

#include <QFile>

#include "records/WholeFile.h"

namespace kodra {

FileDialogRequest SaveAsRequest(const QString& title, const QString& suffix) {
  FileDialogRequest request;
  request.Kind = FileDialogRequest::Mode::Save;
  request.Title = title;
  request.DefaultSuffix = suffix;
  request.Filter = QStringLiteral("All Files (*.%1)|*.%1").arg(suffix);
  request.ConfirmOverwrite = true;
  request.ConfirmCreate = true;
  request.FolderMustExist = true;
  return request;
}

void ShowFileSaveError(const MessageFn& show) {
  show("File Save Error", "Error in saving file. Please check drives and disk space.",
       MsgIcon::Critical, MsgButtons::Ok);
}

bool SaveWholeFile(const QString& path, const QByteArray& bytes, const MessageFn& show) {
  const FileResult written = WriteFileWhole(QFile::encodeName(path).toStdString(),
                                            std::string_view(bytes.constData(), bytes.size()));
  if (!written.Ok()) ShowFileSaveError(show);
  return written.Ok();
}

}  // namespace kodra
