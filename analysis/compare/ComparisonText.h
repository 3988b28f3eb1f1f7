#pragma once
// A comparison of tests as text: the fixed-width table (80 columns a
// block, four tests a block, CR LF) and the CSV file, one row per figure
// and a value and a change column per test. Both are Windows-1252 bytes:
// the identities are the records' text.

#include <string>
#include <vector>

#include "analysis/compare/TestComparison.h"

namespace kodra {

// A field holding a comma, a quote or a line break is quoted, as CSV does.
std::string CsvField(const std::string& text);

std::string ComparisonTable(const TestComparison& comparison);

// The same table in the pieces pages are made of. A section (the heading
// with the tests' identities, a block of tests, the tests left out) opens
// with its own lines, then its groups of rows: a block's report figures
// and its additional figures; the heading's and the left out's one group.
// A row (a test's identity, a figure's value and change lines) is never
// split. A block's opening names its columns, so it heads every page the
// block goes on over. Each text is CR LF ended lines; the last block ends
// with the closing rule.
struct TableSection {
  std::string Opening;
  bool OpeningRepeats = false;
  std::vector<std::vector<std::string>> Groups;
};
std::vector<TableSection> ComparisonTableParts(const TestComparison& comparison);
// A section's opening and rows one after the other.
std::string TableSectionText(const TableSection& section);
// Each section's text whole (what follows one after the other is the
// table).
std::vector<std::string> ComparisonTableSections(const TestComparison& comparison);
std::string ComparisonCsv(const TestComparison& comparison);

// The table as cells, for a spreadsheet to paste: a header row, the
// tests' identities, then a row per figure as the text table has them,
// with a value column per test and a change column per test but the
// reference; values and changes at the table's decimals, a change as a
// signed number only (its verdict beside it, for colouring), and the tests
// left out at the end.
struct TableCell {
  std::string Text;
  ChangeVerdict Verdict = ChangeVerdict::None;
};
using TableGrid = std::vector<std::vector<TableCell>>;
TableGrid ComparisonGrid(const TestComparison& comparison);
// The same cells tab-separated, each row ended by CR LF; a tab or a line
// end inside a cell becomes a blank.
std::string TabSeparated(const TableGrid& grid);

// A figure as the table shows it: fixed decimals; a change with its sign
// and, where the figure has a better direction, "better" or "worse".
std::string TableValue(const Figure& value, int decimals);
std::string TableChange(const FigureChange& change, int decimals);

}  // namespace kodra
