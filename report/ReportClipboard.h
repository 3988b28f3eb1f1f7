#pragma once
// "Copy Report": the whole text on the clipboard, as rich text (RTF and
// HTML, for word processors) and as plain text.

class QTextDocument;

namespace kodra {

void CopyToClipboard(const QTextDocument& document);

}  // namespace kodra
