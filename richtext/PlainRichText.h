#pragma once
// A fixed-pitch text with colour marks (a report, a data summary) as styled
// text, for writing it as RTF without the windows.

#include <cstddef>
#include <span>
#include <string_view>

#include "richtext/RichText.h"

namespace kodra {

struct ColourSpan {
  std::size_t Start = 0;   // offset in the text as written, CR LF counting two
  std::size_t Length = 0;  // characters coloured
  RichColour Colour;
};

// `text` is Windows-1252 bytes whose lines end in CR LF (a lone CR or LF
// also ends one). Each line becomes a paragraph in `format`; a last line
// without a line end is a paragraph too, an empty text gives none. The spans
// are applied in order, a later one winning where two overlap, and cut at
// the end of the text.
RichText PlainTextRichText(std::string_view text, const RichFormat& format,
                           std::span<const ColourSpan> spans = {});

}  // namespace kodra
