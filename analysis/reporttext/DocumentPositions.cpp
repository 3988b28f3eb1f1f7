#include "analysis/reporttext/DocumentPositions.h"

#include <algorithm>

namespace kodra {

DocumentPositions::DocumentPositions(std::string_view text) : size_(static_cast<int>(text.size())) {
  for (std::size_t i = text.find("\r\n"); i != std::string_view::npos;
       i = text.find("\r\n", i + 2)) {
    pairs_.push_back(static_cast<int>(i));
  }
}

int DocumentPositions::At(int offset) const {
  offset = std::clamp(offset, 0, size_);
  const auto before = std::lower_bound(pairs_.begin(), pairs_.end(), offset) - pairs_.begin();
  return offset - static_cast<int>(before);
}

TextSpan DocumentPositions::Span(const ColourMark& mark) const {
  const int start = At(mark.Start);
  const int end = At(mark.Start + std::max(mark.Length, 0));
  return {start, end - start};
}

std::vector<TextSpan> DocumentSpans(std::string_view text, const std::vector<ColourMark>& marks) {
  const DocumentPositions positions(text);
  std::vector<TextSpan> spans;
  spans.reserve(marks.size());
  for (const ColourMark& mark : marks) spans.push_back(positions.Span(mark));
  return spans;
}

}  // namespace kodra
