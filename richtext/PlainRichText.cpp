#include "richtext/PlainRichText.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/Win1252.h"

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
  auto colourAt = [&](std::size_t pos) -> std::optional<RichColour> {
    if (colourOf.empty() || colourOf[pos] == 0) return format.Colour;
    return spans[colourOf[pos] - 1].Colour;
  };

  RichText rich;
  RichParagraph paragraph;
  bool open = false;  // a line has begun that no line end closed yet
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
      rich.Paragraphs.push_back(std::move(paragraph));
      paragraph = {};
      open = false;
      continue;
    }
    open = true;
    const std::optional<RichColour> colour = colourAt(pos);
    if (paragraph.Runs.empty() || paragraph.Runs.back().Format.Colour != colour) {
      RichRun run{std::string(), format};
      run.Format.Colour = colour;
      paragraph.Runs.push_back(std::move(run));
    }
    AppendUtf8(paragraph.Runs.back().Text, Win1252CodePoint(static_cast<unsigned char>(c)));
  }
  if (open) rich.Paragraphs.push_back(std::move(paragraph));
  return rich;
}

}  // namespace kodra
