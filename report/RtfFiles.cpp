#include "report/RtfFiles.h"

#include <QFile>
#include <QTextDocument>
#include <string_view>

#include "qtsupport/QtText.h"
#include "report/RichTextDocument.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

namespace kodra {

QByteArray DocumentRtf(const QTextDocument& document) {
  return QByteArray::fromStdString(WriteRtf(DocumentRichText(document)));
}

RtfLoad LoadRtfFile(const QString& path, QTextDocument& document) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {false, file.errorString()};
  // One byte past the reader's limit is enough for it to say the file is
  // too large, without taking a huge file into memory.
  const RtfLimits limits;
  const QByteArray bytes = file.read(static_cast<qint64>(limits.MaxBytes) + 1);
  if (file.error() != QFileDevice::NoError) return {false, file.errorString()};
  const RtfReadResult read =
      ReadRtf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), limits);
  if (!read.Ok()) {
    const std::string_view reason = RtfErrorText(read.Error);
    return {false, QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()))};
  }
  SetRichText(document, read.Text);
  return {true, {}};
}

void ShowRtfOpenError(const MessageFn& show, const QString& path, const RtfLoad& failed) {
  if (!show) return;
  show("File Open Error",
       ToRecordText("The file " + path + " could not be opened.\r" + failed.Reason),
       MsgIcon::Critical, MsgButtons::Ok);
}

}  // namespace kodra
