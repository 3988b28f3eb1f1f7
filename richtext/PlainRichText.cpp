#include "richtext/PlainRichText.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "text/Win1252.h"

namespace kodra {

RichText PlainTextRichText(std::string_view text, const RichFormat& format,
                           std::span<const ColourSpan> spans) {
  // Which span colours each byte: 0 none, i + 1 spans[i].
  std::vector<std::uint32_t> colourOf;
  if (!spans.empty()) {
    colourOf.assign(text.size(), 0);
    for (std::size_t i = 0; i < spans.size(); ++i) {
      const std::size_t start = std::min(spans[i].Start, text.size());
      const std::size_t end = start + std::min(spans[i].Length, text.size() - start);
      std::fill(colourOf.begin() + static_cast<std::ptrdiff_t>(start),
                colourOf.begin() + static_cast<std::ptrdiff_t>(end),
                static_cast<std::uint32_t>(i + 1));
    }
  }
  auto colourIndex = [&](std::size_t pos) { return colourOf.empty() ? 0 : colourOf[pos]; };

  RichText rich;
  RichParagraph paragraph;
  bool open = false;  // a line has begun that no line end closed yet
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == '\r' || c == '\n') {
      pos += c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
      rich.Paragraphs.push_back(std::move(paragraph));
      paragraph = {};
      open = false;
      continue;
    }
    open = true;
    // A stretch of one line in one colour.
    const std::uint32_t index = colourIndex(pos);
    std::size_t end = pos;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n' &&
           colourIndex(end) == index) {
      ++end;
    }
    const std::optional<RichColour> colour = index ? spans[index - 1].Colour : format.Colour;
    if (paragraph.Runs.empty() || paragraph.Runs.back().Format.Colour != colour) {
      RichRun run{std::string(), format};
      run.Format.Colour = colour;
      paragraph.Runs.push_back(std::move(run));
    }
    std::string& out = paragraph.Runs.back().Text;
    for (; pos < end; ++pos) {
      const auto byte = static_cast<unsigned char>(text[pos]);
      if (byte < 0x80) {
        out += static_cast<char>(byte);
      } else {
        AppendUtf8(out, Win1252CodePoint(byte));
      }
    }
  }
  if (open) rich.Paragraphs.push_back(std::move(paragraph));
  return rich;
}

}  // namespace kodra
