// The comparison table broken into pages, on sections made for the case:
// each row is named by its lines' text, and a page reads as the names of
// its rows and openings in order ("B*4" is four lines of B).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/compare/ComparisonTablePages.h"

namespace kodra {
namespace {

// `lines` lines of `name`.
std::string Lines(const std::string& name, int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += name + "\r\n";
  return text;
}

// A page as the runs of its lines: "H*2 t1*4".
std::string Runs(const std::string& page) {
  std::string runs;
  std::string last;
  int count = 0;
  const auto flush = [&] {
    if (count == 0) return;
    if (!runs.empty()) runs += ' ';
    runs += last + "*" + std::to_string(count);
  };
  for (std::size_t start = 0, end; (end = page.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    const std::string line = page.substr(start, end - start);
    if (line != last) {
      flush();
      last = line;
      count = 0;
    }
    ++count;
  }
  flush();
  return runs;
}

// The heading: a 2-line opening said once, `tests` identities of 4 lines.
TableSection Heading(int tests) {
  TableSection s{Lines("H", 2), false, {{}}};
  for (int t = 1; t <= tests; ++t) s.Groups[0].push_back(Lines("t" + std::to_string(t), 4));
  return s;
}

// A block: a 4-line opening that heads every page it goes on over, then
// groups of figures of 2 lines each ("a1", "a2" ... "b1" ...).
TableSection Block(const std::string& name, std::vector<int> figures) {
  TableSection s{Lines(name, 4), true, {}};
  char group = 'a';
  for (int count : figures) {
    std::vector<std::string>& rows = s.Groups.emplace_back();
    for (int f = 1; f <= count; ++f) rows.push_back(Lines(group + std::to_string(f), 2));
    ++group;
  }
  return s;
}

TEST(ComparisonTablePages, PagesFilledAsFarAsTheRowsAllow) {
  const struct {
    const char* Case;
    std::vector<TableSection> Sections;
    int PerPage;
    std::vector<std::string> Pages;
  } cases[] = {
      {"all on one page", {Heading(1), Block("B", {1, 1})}, 14, {"H*2 t1*4 B*4 a1*2 b1*2"}},
      // 6 + 4 + 2 + 6 = 18 over 12: the first group on page 1 under the
      // heading, the second on page 2 under the block's opening again.
      {"a block goes on over",
       {Heading(1), Block("B", {1, 3})},
       12,
       {"H*2 t1*4 B*4 a1*2", "B*4 b1*2 b2*2 b3*2"}},
      // The first group does not fit under the heading but fits a page: it
      // moves with the opening, leaving no opening alone at the foot, and
      // the next group follows it.
      {"a group moves whole",
       {Heading(1), Block("B", {2, 2})},
       12,
       {"H*2 t1*4", "B*4 a1*2 a2*2 b1*2 b2*2"}},
      // Longer than any page: row by row, the opening over each page.
      {"a group longer than a page",
       {Block("B", {5})},
       9,
       {"B*4 a1*2 a2*2", "B*4 a3*2 a4*2", "B*4 a5*2"}},
      // The heading's opening is said once; its rows go on over.
      {"a heading longer than a page", {Heading(3)}, 10, {"H*2 t1*4 t2*4", "t3*4"}},
      // Two blocks: the second starts under the first where it fits.
      {"the next block under the last",
       {Block("B", {1}), Block("C", {1, 1})},
       12,
       {"B*4 a1*2 C*4 a1*2", "C*4 b1*2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    std::vector<std::string> pages;
    for (const std::string& page :
         ComparisonTablePages(c.Sections, c.PerPage, [](std::string_view) { return 1; })) {
      pages.push_back(Runs(page));
    }
    EXPECT_EQ(pages, c.Pages);
  }
}

// A line the page's width wraps takes the lines it is laid out on.
TEST(ComparisonTablePages, AWrappedLineTakesItsLines) {
  const std::vector<TableSection> sections = {Heading(2), Block("B", {1})};
  const auto wide = [](std::string_view line) { return line == "t2" ? 2 : 1; };
  std::vector<std::string> pages;
  for (const std::string& page : ComparisonTablePages(sections, 16, wide)) {
    pages.push_back(Runs(page));
  }
  // 2 + 4 + 8 = 14 for the heading, and the block's 6 lines go over.
  EXPECT_EQ(pages, (std::vector<std::string>{"H*2 t1*4 t2*4", "B*4 a1*2"}));
}

}  // namespace
}  // namespace kodra
