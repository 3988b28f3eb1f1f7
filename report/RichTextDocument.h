#pragma once
// Rich text in and out of a QTextDocument: how the report window and the
// viewer open an RTF file into their box (SetRichText) and save the box's
// content (DocumentRichText, then WriteRtf).

#include <QTextDocument>

#include "richtext/RichText.h"

namespace kodra {

// Replaces the document's content with `text` in one edit block (one undo
// step): one block per paragraph, each run in its colour, bold, italic,
// underline, font family and size. A run without a font name or colour
// takes the document's default font or the text colour. An empty text
// leaves one empty block, as every QTextDocument has.
void SetRichText(QTextDocument& document, const RichText& text);

// The document's content: one paragraph per block, one run per stretch of
// text in one format, with the font each stretch is shown in (its own
// properties over the document's default font) and its foreground colour
// when it has one. Objects such as images are left out. A document that
// holds nothing but its one empty block gives no paragraphs.
RichText DocumentRichText(const QTextDocument& document);

}  // namespace kodra
