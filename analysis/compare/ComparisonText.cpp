/*
 * Writes a comparison of tests as a fixed-width text table, as a grid of cells and as CSV. The
 * table is built by ComparisonTableParts as a heading, blocks of up to four tests side by side and
 * the tests left out; the other table functions only join those sections into text. The grid and
 * the CSV read the comparison directly and give each test its own columns, however many there are.
 * Table and grid share the rounding of TableValue and ChangeNumber, while the CSV takes its
 * numbers from FigureText. Throughout, comparison.Reference has to be a valid position in
 * comparison.Tests.
 */
#include "analysis/compare/ComparisonText.h"

#include <array>
#include <cstdio>

namespace kodra {

namespace {

constexpr std::size_t LabelWidth = 22;
constexpr std::size_t UnitWidth = 6;
constexpr std::size_t CellWidth = 12;
constexpr std::size_t TestsPerBlock = 4;  // 22 + 6 + 4 x (1 + 12) = 80

const std::string TableRule(80, '=');
const std::string TableThinRule(80, '-');

// Longer text is cut at the end, which keeps the columns in line and the unsigned subtraction
// below from wrapping round. Widths count bytes.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() > width) text.resize(width);
  return text + std::string(width - text.size(), ' ');
}

std::string RightAligned(std::string text, std::size_t width) {
  if (text.size() > width) text.resize(width);
  return std::string(width - text.size(), ' ') + text;
}

std::string WithoutTrailingBlanks(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// Takes a single line without its ending. An empty last cell is twelve blanks, which are dropped
// here before the CR LF.
std::string Line(const std::string& text) {
  return WithoutTrailingBlanks(text) + "\r\n";
}

// `given` counts from 0, so 0 reads "Test 1". Compared and left out tests are both named from
// their Given, not from their place in the table.
std::string TestName(std::size_t given) {
  std::string name = "Test ";
  name += std::to_string(given + 1);
  return name;
}

std::string TestName(const ComparedTest& test) {
  return TestName(test.Given);
}

// One figure's value line and change line for the tests of one block:
// `value(t)` and `change(t)` of the test at `t` among the compared.
template <typename Value, typename Change>
std::string FigureLines(const TestComparison& comparison, std::size_t first, std::size_t last,
                        const FigureMeaning& meaning, Value value, Change change) {
  std::string values = Padded(meaning.Label, LabelWidth) + Padded(meaning.Unit, UnitWidth);
  std::string changes = Padded("  change", LabelWidth + UnitWidth);
  // Stays false when no test of the block has a change to show, as when the reference stands alone
  // in it; the change line is then left out altogether.
  bool anyChange = false;
  for (std::size_t t = first; t < last; ++t) {
    const std::optional<Figure>& v = value(t);
    values += ' ';
    values += RightAligned(v ? TableValue(*v, meaning.Decimals) : "", CellWidth);
    std::string changeText;
    // The reference is not compared with itself: its cell on the change line stays blank, whatever
    // change is stored for it.
    if (t != comparison.Reference) {
      changeText = TableChange(change(t), meaning.Decimals);
      anyChange = anyChange || !changeText.empty();
    }
    changes += ' ';
    changes += RightAligned(changeText, CellWidth);
  }
  return Line(values) + (anyChange ? Line(changes) : "");
}

template <typename Column>
std::string FigureLines(const TestComparison& comparison, std::size_t first, std::size_t last,
                        Column c, const FigureMeaning& meaning,
                        const std::optional<Figure>& (*value)(const ComparedTest&, Column),
                        const FigureChange& (*change)(const ComparedTest&, Column)) {
  // Ties the column to the two accessors, so that the shared code above needs only a test's
  // position. The return types are spelled out because a deduced one would copy the figure.
  return FigureLines(
      comparison, first, last, meaning,
      [&](std::size_t t) -> const std::optional<Figure>& { return value(comparison.Tests[t], c); },
      [&](std::size_t t) -> const FigureChange& { return change(comparison.Tests[t], c); });
}

// The gauges below, within and above the band as shares of the gauges
// counted in the three: between tests of different gauge counts the
// counts' changes say more of the counts than of the uniformity.
constexpr AdditionalColumn BandColumns[] = {BelowBand, WithinBand, AboveBand};
// In the order of BandColumns: one index picks the count, its share and its meaning.
constexpr FigureMeaning ShareMeanings[] = {
    {"Share below the band", "%", Better::Lower, 1},
    {"Share within the band", "%", Better::Higher, 1},
    {"Share above the band", "%", Better::Lower, 1},
};
// Both are indexed by the test's position in comparison.Tests, then by the place in BandColumns.
// Both are empty when the shares are not shown.
struct BandShares {
  std::vector<std::array<std::optional<Figure>, 3>> Values;
  std::vector<std::array<FigureChange, 3>> Changes;
};

// Counts of 3, 12 and 5 make 20 counted gauges and shares of 15, 60 and 25 percent. When the three
// counts add up to 0 the test's shares stay empty, which avoids dividing by zero.
BandShares SharesOfTheBand(const TestComparison& comparison) {
  BandShares shares;
  for (const ComparedTest& test : comparison.Tests) {
    std::array<std::optional<Figure>, 3>& values = shares.Values.emplace_back();
    double counted = 0;
    for (AdditionalColumn c : BandColumns) {
      // One test without one of the three counts drops the shares for the whole comparison, not
      // just for itself.
      if (!test.Additional[c]) return {};
      counted += test.Additional[c]->Value;
    }
    for (std::size_t b = 0; b < 3; ++b) {
      if (counted > 0) {
        values[b] = Figure{Figure::Double, 100 * test.Additional[BandColumns[b]]->Value / counted};
      }
    }
  }
  // A second pass, because the reference can stand after tests that are compared with it: its
  // shares have to be known before the first difference is taken.
  for (const std::array<std::optional<Figure>, 3>& values : shares.Values) {
    std::array<FigureChange, 3>& changes = shares.Changes.emplace_back();
    for (std::size_t b = 0; b < 3; ++b) {
      changes[b].Change = FigureDifference(values[b], shares.Values[comparison.Reference][b]);
      changes[b].Verdict =
          VerdictOf(changes[b].Change, ShareMeanings[b].Direction, ShareMeanings[b].Decimals);
    }
  }
  return shares;
}

// This and the three functions below have the signatures that FigureLines and CsvFigureRow take as
// pointers. They return references into the test, which last no longer than the comparison does.
const std::optional<Figure>& ResultValue(const ComparedTest& test, ResultColumn c) {
  return test.Results[c];
}
const FigureChange& ResultChangeOf(const ComparedTest& test, ResultColumn c) {
  return test.ResultChanges[c];
}
const std::optional<Figure>& AdditionalValue(const ComparedTest& test, AdditionalColumn c) {
  return test.Additional[c];
}
const FigureChange& AdditionalChangeOf(const ComparedTest& test, AdditionalColumn c) {
  return test.AdditionalChanges[c];
}

std::string IdentityLine(const char* label, std::size_t first, std::size_t last,
                         const TestComparison& comparison,
                         std::string (*text)(const ComparedTest&)) {
  // The label takes the room of label and unit together, 28 characters, so that the cells stand
  // right above those of the figures.
  std::string line = Padded(label, LabelWidth + UnitWidth);
  for (std::size_t t = first; t < last; ++t) {
    line += ' ';
    line += RightAligned(text(comparison.Tests[t]), CellWidth);
  }
  return Line(line);
}

// The tests from `first` up to but not including `last`. The first group holds the report's
// figures and is there even if none is shown; the second holds the additional figures and the
// shares, and is left out when empty.
TableSection Block(const TestComparison& comparison, const BandShares& shares, std::size_t first,
                   std::size_t last) {
  TableSection block;
  block.OpeningRepeats = true;
  block.Opening = TableRule + "\r\n";
  block.Opening += IdentityLine("Figure", first, last, comparison,
                                [](const ComparedTest& t) { return TestName(t); });
  block.Opening += IdentityLine("Date of test", first, last, comparison,
                                [](const ComparedTest& t) { return t.Identity.TestDate; });
  block.Opening += TableThinRule + "\r\n";
  std::vector<std::string>& results = block.Groups.emplace_back();
  for (int c = 0; c < ResultColumnCount; ++c) {
    const auto column = static_cast<ResultColumn>(c);
    if (!comparison.HasResult(column)) continue;
    results.push_back(FigureLines(comparison, first, last, column, ResultMeaning(column),
                                  ResultValue, ResultChangeOf));
  }
  // The rule under the report's figures ends their group.
  if (results.empty()) results.emplace_back();
  // Joined to the last row rather than made a row of its own, so that a page break cannot part the
  // two. Without any result the empty row added above carries the rule.
  results.back() += TableThinRule + "\r\n";
  // Gathered apart and pushed at the end: a push onto block.Groups can move its elements, after
  // which `results` must not be used.
  std::vector<std::string> additional;
  // The additional average is the report's average depth, shown above.
  for (int c = Average + 1; c < AdditionalColumnCount; ++c) {
    const auto column = static_cast<AdditionalColumn>(c);
    if (!comparison.HasAdditional(column)) continue;
    additional.push_back(FigureLines(comparison, first, last, column, AdditionalMeaning(column),
                                     AdditionalValue, AdditionalChangeOf));
  }
  // The emptiness test comes first in the condition, so dropped shares are never indexed. The
  // shares appear in this table only, not in the grid or the CSV.
  for (std::size_t b = 0; !shares.Values.empty() && b < 3; ++b) {
    additional.push_back(FigureLines(
        comparison, first, last, ShareMeanings[b],
        [&](std::size_t t) -> const std::optional<Figure>& { return shares.Values[t][b]; },
        [&](std::size_t t) -> const FigureChange& { return shares.Changes[t][b]; }));
  }
  if (!additional.empty()) block.Groups.push_back(std::move(additional));
  return block;
}

const char* DirectionWord(Better direction) {
  switch (direction) {
    case Better::Higher: return "higher";
    case Better::Lower: return "lower";
    // Leaves the switch for the return below, which also gives a word for a value outside the
    // enumeration.
    case Better::Neither: break;
  }
  return "neither";
}

std::string CsvIdentityRow(const char* name, const TestComparison& comparison,
                           std::string (*text)(const ComparedTest&)) {
  // The two commas leave unit and direction empty, and each test then adds its text and an empty
  // change field. Two tests give "Test,,,1,,2,", seven fields like the header.
  std::string row = std::string(name) + ",,";
  for (const ComparedTest& test : comparison.Tests) {
    row += ',';
    row += CsvField(text(test));
    row += ',';
  }
  return row + "\r\n";
}

template <typename Column>
std::string CsvFigureRow(const TestComparison& comparison, const char* name, Column c,
                         const FigureMeaning& meaning,
                         const std::optional<Figure>& (*value)(const ComparedTest&, Column),
                         const FigureChange& (*change)(const ComparedTest&, Column)) {
  std::string row =
      std::string(name) + "," + CsvField(meaning.Unit) + "," + DirectionWord(meaning.Direction);
  for (const ComparedTest& test : comparison.Tests) {
    const std::optional<Figure>& v = value(test, c);
    const FigureChange& d = change(test, c);
    // The commas are written even when value or change is missing, so that later tests keep their
    // columns.
    row += ',';
    if (v) row += FigureText(*v);
    row += ',';
    if (d.Change) row += FigureText(*d.Change);
  }
  return row + "\r\n";
}

}  // namespace

// Text holding a comma, a quote or a line break is put in quotes with its own quotes doubled:
// North "A", low becomes "North ""A"", low". Other text is returned as it is.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string TableValue(const Figure& value, int decimals) {
  // Only a value that is not a number differs from itself; its cell is left blank.
  if (value.Value != value.Value) return "";
  char text[64];
  // Counts are shown without decimals whatever the figure's meaning asks for. A number too long
  // for the buffer is cut, not written past its end.
  std::snprintf(text, sizeof text, "%.*f", value.Of == Figure::Count ? 0 : decimals, value.Value);
  return text;
}

namespace {

std::string ChangeNumber(const FigureChange& change, int decimals) {
  if (!change.Change || change.Change->Value != change.Change->Value) return "";
  // A change too small to show reads as none: "+0.0", as an exact 0 does.
  char text[64];
  // The plus flag puts a sign on rises as well as falls. Without the exchange for 0.0, a change of
  // -0.04 at one decimal would print as "-0.0".
  std::snprintf(text, sizeof text, "%+.*f", change.Change->Of == Figure::Count ? 0 : decimals,
                ShownAsZero(*change.Change, decimals) ? 0.0 : change.Change->Value);
  return text;
}

}  // namespace

std::string TableChange(const FigureChange& change, int decimals) {
  std::string shown = ChangeNumber(change, decimals);
  // An empty text tells FigureLines that there is no change to show, so no verdict may be added to
  // it.
  if (shown.empty()) return shown;
  if (change.Verdict == ChangeVerdict::Better || change.Verdict == ChangeVerdict::Worse) {
    shown += std::string(" ") + VerdictWord(change.Verdict);
  }
  return shown;
}

// Needs at least one compared test: the closing rule is added to the last row of the last section,
// which has to exist.
std::vector<TableSection> ComparisonTableParts(const TestComparison& comparison) {
  std::vector<TableSection> sections;
  // `heading` and `identities` refer into `sections` and are finished with before the blocks are
  // pushed, since growing the vector can move what it holds.
  TableSection& heading = sections.emplace_back();
  heading.Opening =
      Line(comparison.Type == TestType::CenterPivot ? "Comparison of Center Pivot Tests"
                                                    : "Comparison of Solid Set Tests");
  heading.Opening += TableRule + "\r\n";
  std::vector<std::string>& identities = heading.Groups.emplace_back();
  for (const ComparedTest& test : comparison.Tests) {
    // The reference is known by its address, so the loop has to take `test` by reference; a copy
    // would never match. The name is padded to the nine blanks that indent the lines below it.
    std::string text =
        Line(Padded(TestName(test), 9) + test.Identity.File +
             (&test == &comparison.Tests[comparison.Reference] ? "  (reference)" : ""));
    text += Line("         Client: " + test.Identity.Client);
    text += Line("         Field: " + test.Identity.Field);
    text += Line("         Date of test: " + test.Identity.TestDate);
    identities.push_back(std::move(text));
  }
  const BandShares shares = SharesOfTheBand(comparison);
  // Six tests make the blocks 0 to 3 and 4 to 5. The reference stands only in the block its
  // position falls in; the changes in the other blocks are still measured against it.
  for (std::size_t first = 0; first < comparison.Tests.size(); first += TestsPerBlock) {
    sections.push_back(
        Block(comparison, shares, first, std::min(comparison.Tests.size(), first + TestsPerBlock)));
  }
  // Block always leaves a group with at least one row, so both calls of back() have something to
  // reach. The rule belongs to that row and cannot land alone on a new page.
  sections.back().Groups.back().back() += TableRule + "\r\n";
  if (!comparison.LeftOut.empty()) {
    TableSection& leftOut = sections.emplace_back();
    leftOut.Opening = Line("Left out");
    std::vector<std::string>& tests = leftOut.Groups.emplace_back();
    for (const LeftOutTest& left : comparison.LeftOut) {
      tests.push_back(Line(Padded(TestName(left.Given), 9) + left.File) +
                      Line("         " + left.Reason));
    }
    tests.back() += TableRule + "\r\n";
  }
  return sections;
}

// The opening is written once here; repeating it on later pages is left to ComparisonTablePages.
std::string TableSectionText(const TableSection& section) {
  std::string text = section.Opening;
  for (const std::vector<std::string>& group : section.Groups) {
    for (const std::string& row : group) text += row;
  }
  return text;
}

std::vector<std::string> ComparisonTableSections(const TestComparison& comparison) {
  std::vector<std::string> texts;
  for (const TableSection& section : ComparisonTableParts(comparison)) {
    texts.push_back(TableSectionText(section));
  }
  return texts;
}

std::string ComparisonTable(const TestComparison& comparison) {
  std::string text;
  for (const std::string& section : ComparisonTableSections(comparison)) text += section;
  return text;
}

// A row is a label, a unit, one cell for the reference and two for each other test: three tests
// make 2 + 1 + 2 + 2 = 7 cells. The rows of left out tests have five cells instead.
TableGrid ComparisonGrid(const TestComparison& comparison) {
  TableGrid grid;
  // The row returned lies inside `grid` and may be moved by the next call, so it has to be filled
  // before another row is begun.
  const auto row = [&grid](std::string label, std::string unit) -> std::vector<TableCell>& {
    grid.push_back({{std::move(label)}, {std::move(unit)}});
    return grid.back();
  };
  const auto isReference = [&comparison](const ComparedTest& test) {
    return &test == &comparison.Tests[comparison.Reference];
  };
  std::vector<TableCell>& header = row("Figure", "Unit");
  for (const ComparedTest& test : comparison.Tests) {
    header.push_back({TestName(test) + (isReference(test) ? " (reference)" : "")});
    if (!isReference(test)) header.push_back({TestName(test) + " change"});
  }
  const auto identityRow = [&](const char* label, std::string (*text)(const ComparedTest&)) {
    std::vector<TableCell>& cells = row(label, "");
    for (const ComparedTest& test : comparison.Tests) {
      cells.push_back({text(test)});
      // An empty cell under the test's change column keeps the cells after it in line with the
      // header.
      if (!isReference(test)) cells.emplace_back();
    }
  };
  identityRow("File", [](const ComparedTest& t) { return t.Identity.File; });
  identityRow("Client", [](const ComparedTest& t) { return t.Identity.Client; });
  identityRow("Field", [](const ComparedTest& t) { return t.Identity.Field; });
  identityRow("Date of test", [](const ComparedTest& t) { return t.Identity.TestDate; });
  const auto figureRow = [&](const FigureMeaning& meaning, auto value, auto change) {
    std::vector<TableCell>& cells = row(meaning.Label, meaning.Unit);
    for (const ComparedTest& test : comparison.Tests) {
      // The accessors passed in return copies here; binding the copy to a const reference keeps it
      // alive to the end of the loop's body.
      const std::optional<Figure>& v = value(test);
      cells.push_back({v ? TableValue(*v, meaning.Decimals) : ""});
      if (isReference(test)) continue;
      const FigureChange& d = change(test);
      // The verdict travels beside the number in the cell, not as a word in its text as in
      // TableChange.
      cells.push_back({ChangeNumber(d, meaning.Decimals), d.Verdict});
    }
  };
  for (int c = 0; c < ResultColumnCount; ++c) {
    const auto column = static_cast<ResultColumn>(c);
    if (!comparison.HasResult(column)) continue;
    figureRow(
        ResultMeaning(column), [&](const ComparedTest& t) { return ResultValue(t, column); },
        [&](const ComparedTest& t) { return ResultChangeOf(t, column); });
  }
  // The additional average is the report's average depth, shown above.
  for (int c = Average + 1; c < AdditionalColumnCount; ++c) {
    const auto column = static_cast<AdditionalColumn>(c);
    if (!comparison.HasAdditional(column)) continue;
    figureRow(
        AdditionalMeaning(column),
        [&](const ComparedTest& t) { return AdditionalValue(t, column); },
        [&](const ComparedTest& t) { return AdditionalChangeOf(t, column); });
  }
  for (const LeftOutTest& left : comparison.LeftOut) {
    std::vector<TableCell>& cells = row("Left out", "");
    // Number, file and reason simply follow one another and have no tie to the tests named in the
    // header above them.
    cells.push_back({TestName(left.Given)});
    cells.push_back({left.File});
    cells.push_back({left.Reason});
  }
  return grid;
}

std::string TabSeparated(const TableGrid& grid) {
  std::string text;
  for (const std::vector<TableCell>& cells : grid) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) text += '\t';
      // A tab or line break inside a cell would start a new cell or row, so each such character
      // becomes a blank. Verdicts are not written.
      for (char c : cells[i].Text) text += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
    }
    text += "\r\n";
  }
  return text;
}

// The figures by the names kodra-cli's results columns have; each test a
// value column and a change column (this test's value minus the
// reference's, 0 for the reference itself).
std::string ComparisonCsv(const TestComparison& comparison) {
  // Three leading fields, then two for each test, the reference included, unlike in the grid. The
  // rows for identities and figures keep to this count.
  std::string text = "figure,unit,better";
  for (const ComparedTest& test : comparison.Tests) {
    text += ',';
    text += CsvField(test.Identity.File);
    text += ',';
    text += CsvField(test.Identity.File + " change");
  }
  text += "\r\n";
  text += CsvIdentityRow("Test", comparison,
                         [](const ComparedTest& t) { return std::to_string(t.Given + 1); });
  text += CsvIdentityRow("type", comparison, [](const ComparedTest& t) {
    return std::string(TestTypeName(t.Identity.Type));
  });
  text += CsvIdentityRow("ClientName", comparison,
                         [](const ComparedTest& t) { return t.Identity.Client; });
  text += CsvIdentityRow("FieldName", comparison,
                         [](const ComparedTest& t) { return t.Identity.Field; });
  text += CsvIdentityRow("DateOfTest", comparison,
                         [](const ComparedTest& t) { return t.Identity.TestDate; });
  std::string reference = "Reference,,";
  for (std::size_t t = 0; t < comparison.Tests.size(); ++t) {
    // "yes" stands in the reference's value column. With two tests and the first as reference the
    // row is "Reference,,,yes,,,".
    reference += t == comparison.Reference ? ",yes," : ",,";
  }
  text += reference + "\r\n";
  for (int c = 0; c < ResultColumnCount; ++c) {
    const auto column = static_cast<ResultColumn>(c);
    if (!comparison.HasResult(column)) continue;
    // The name is looked up by the column's number, so ResultColumnNames has to keep the order of
    // the enumeration.
    text += CsvFigureRow(comparison, ResultColumnNames[c], column, ResultMeaning(column),
                         ResultValue, ResultChangeOf);
  }
  // Starts at 0, so the additional average, which table and grid pass over, has its row here.
  for (int c = 0; c < AdditionalColumnCount; ++c) {
    const auto column = static_cast<AdditionalColumn>(c);
    if (!comparison.HasAdditional(column)) continue;
    text += CsvFigureRow(comparison, AdditionalColumnNames[c], column, AdditionalMeaning(column),
                         AdditionalValue, AdditionalChangeOf);
  }
  for (const LeftOutTest& left : comparison.LeftOut) {
    // File and reason fall in the first test's value and change columns. The row ends there, with
    // five fields however many tests were compared.
    text += "LeftOut,,,";
    text += CsvField(left.File);
    text += ',';
    text += CsvField(left.Reason);
    text += "\r\n";
  }
  return text;
}

}  // namespace kodra
