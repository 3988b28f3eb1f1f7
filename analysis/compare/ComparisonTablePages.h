#pragma once
// The comparison table broken into pages. Page 1 carries the heading and
// as much of the table as fits. A section goes on whole where the rest of
// the page holds it; otherwise group by group, a group moving to the next
// page only when the rest of this one cannot hold it and a page can; a
// group longer than a page goes row by row. A block's opening heads each
// page it goes on over, and an opening never ends a page without a row
// under it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/compare/ComparisonText.h"

namespace kodra {

// How many lines of the page one line of the table takes (more than one
// where the page's width wraps it).
using LinesOfText = std::function<int(std::string_view line)>;

// Each page's text, CR LF ended lines, for pages of `linesPerPage` lines.
std::vector<std::string> ComparisonTablePages(const std::vector<TableSection>& sections,
                                              int linesPerPage, const LinesOfText& linesOf);

}  // namespace kodra
