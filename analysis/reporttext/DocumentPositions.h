#pragma once
// Where a mark of a report lands in a rich-text box. The report's offsets
// count each CR LF as two characters; a text box that turns every line
// break (CR LF, a lone CR or a lone LF) into one paragraph separator counts
// it as one. Every Windows-1252 byte is one character on both sides.

#include <string_view>
#include <vector>

#include "analysis/reporttext/ReportText.h"

namespace kodra {

struct TextSpan {
  int Start = 0;
  int Length = 0;
  bool operator==(const TextSpan&) const = default;
};

class DocumentPositions {
 public:
  explicit DocumentPositions(std::string_view text);

  // The position in the box of the character at `offset`: the offset less
  // the CR LF pairs that begin before it. Offsets below 0 give 0; offsets
  // beyond the text give the end of the box's text. An offset between a CR
  // and its LF gives the position of that line break.
  int At(int offset) const;

  // The span the box shows for `mark` (its start and end mapped).
  TextSpan Span(const ColourMark& mark) const;

 private:
  std::vector<int> pairs_;  // offsets of the CR of each CR LF, ascending
  int size_ = 0;            // the text's length, CR LF counting two
};

// The spans of all `marks` over `text`, in the same order.
std::vector<TextSpan> DocumentSpans(std::string_view text, const std::vector<ColourMark>& marks);

}  // namespace kodra
