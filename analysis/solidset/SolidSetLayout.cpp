#include "analysis/solidset/SolidSetLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "analysis/common/CheckedMath.h"
#include "analysis/common/ColourBand.h"
#include "analysis/reporttext/Format.h"
#include "analysis/solidset/SolidSetGrid.h"
#include "text/Numbers.h"
#include "text/TextHelpers.h"

namespace kodra {
namespace {

// Sprinkler heads at both corners of a side of the area.
const std::string CornerHeads = std::string(GridMargin) + "  +" + std::string(64, ' ') + "+";
// The one head at the apex of a triangular spacing.
const std::string ApexHead = std::string(GridMargin) + std::string(35, ' ') + "+";

// Room for the map once the grid is known: each row is its cells and two
// rules, each line its margin, its columns and a line end; a map stops at
// the 300th point.
std::size_t MapReserve(const SolidSetGrid& grid) {
  const long columns = std::max<long>(grid.Columns, 0);
  const long width = std::max<long>(grid.CellWidth, 0);
  const long rows = std::clamp<long>(grid.Rows, 0, MaxEntries);
  return static_cast<std::size_t>(3 * rows * (11 + columns * width) + 2048);
}

// Copies `n` characters: a cell's depth is mostly 4 to 8 of them, copied
// as two overlapping pieces of 4.
void CopyShort(char* to, const char* from, std::size_t n) {
  if (n >= 4 && n <= 8) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else {
    std::memcpy(to, from, n);
  }
}

// Ends the map before the cell at `start` (its blanks and those after it
// go) and raises `error`.
[[noreturn]] void EndMapAt(std::string& text, std::size_t start, const RunError& error) {
  text.resize(start);
  Raise(error);
}

// The point of a cell, or the end of the map before it when its number is
// out of range.
int PointOrEnd(const SolidSetGrid& grid, int column, int row, std::string& text,
               std::size_t start) {
  try {
    return grid.PointAt(column, row);
  } catch (const AnalysisFailure& failure) {
    EndMapAt(text, start, failure.Error());
  }
}

// WriteLayoutCellBefore, inline into the map's loop: it is most of the
// map's work.
[[gnu::always_inline]] inline LayoutCellFigure CellFigureBefore(char* end, float depth,
                                                                const ColourBand& band) {
  // The depth is rounded once, as the map shows it: its colour is that
  // figure's, as a 32-bit float.
  LayoutCellFigure figure;
  if (!std::isfinite(depth)) {
    figure.Error = &Errors::TypeMismatch;
    return figure;
  }
  double shown = 0;
  const char* const begin = WriteHundredthsBefore(end, depth, &shown);
  if (!(std::fabs(shown) <= std::numeric_limits<float>::max())) {
    figure.Error = &Errors::Overflow;
    return figure;
  }
  figure.Begin = begin;
  figure.Colour = band.Of(static_cast<float>(shown));
  return figure;
}

}  // namespace

LayoutCellFigure WriteLayoutCellBefore(char* end, float depth, const ColourBand& band) {
  return CellFigureBefore(end, depth, band);
}

void DrawSolidSetLayout(const SolidSetRecord& record, const SolidSetResults& results,
                        ReportText& report) {
  const SolidSetGrid grid = ReadSolidSetGrid(record);
  std::string& text = report.Text;
  text.reserve(text.size() + MapReserve(grid));
  report.Marks.reserve(static_cast<std::size_t>(
      std::clamp<long>(long{grid.Rows} * std::max<long>(grid.Columns, 0), 0, MaxEntries)));
  AppendLine(text, "Uniformity Analysis - Representative Layout");
  for (int i = 0; i < 3; ++i) AppendLine(text);
  AppendGridAxisTitleLine(text);
  AppendGridColumnNumbersLine(text, grid);
  AppendGridYAxisLine(text);
  AppendLine(text, CornerHeads);
  // Every row of cells ends as the corners' line does: a line end and two
  // rule lines, copied from here.
  const std::size_t rowEnd = text.size() - CRLF.size();
  const std::size_t ruleStart = text.size();
  AppendGridRuleLine(text, grid);
  const std::size_t ruleLength = text.size() - ruleStart;
  text.append(text, ruleStart, ruleLength);
  const std::size_t rowEndLength = CRLF.size() + 2 * ruleLength;
  const ColourBand band(results.AverageDepth);
  const HundredthsBand cellBand(band);

  // A row of cells is put together in place: blanks for every cell, each
  // depth centred into its own. A cell that cannot be drawn (a point beyond
  // 300, a depth that is not a number) ends the map just before it.
  const std::size_t cellWidth = grid.CellWidth > 0 ? static_cast<std::size_t>(grid.CellWidth) : 0;
  const std::size_t columns = grid.Columns > 0 ? static_cast<std::size_t>(grid.Columns) : 0;
  // With a whole NumberY (as typed counts are) the points of a row step by
  // it; a row whose last point is in range needs no cell's point checked.
  const auto step = static_cast<long>(grid.NumberY);
  const bool wholeStep =
      grid.NumberY >= 0 && grid.NumberY <= MaxEntries && static_cast<double>(step) == grid.NumberY;
  for (int r = 1; r <= grid.Rows; ++r) {
    // The row's label and its cells' blanks, then the cells.
    const std::size_t label = text.size();
    const std::size_t row = label + GridLabelWidth;
    text.append(GridLabelWidth + columns * cellWidth, ' ');
    PutGridRowLabel(text.data() + label, r);
    const bool rowInRange =
        wholeStep && columns > 0 && step * static_cast<long>(columns - 1) + r <= MaxEntries;
    for (std::size_t c = 0; c < columns; ++c) {
      const std::size_t start = row + c * cellWidth;
      const int point = rowInRange ? r + static_cast<int>(step * static_cast<long>(c))
                                   : PointOrEnd(grid, static_cast<int>(c) + 1, r, text, start);
      const float depth = results.Depths[point];
      char cell[FormattedRoom];
      char* const end = cell + FormattedRoom;
      const char* begin;
      ColourCode colour;
      if (depth >= 0 && depth < 1e6f) {
        // Most depths: a figure whatever it rounds to.
        std::uint32_t hundredths;
        begin = WriteHundredthsBefore(end, depth, hundredths);
        colour = cellBand.Of(hundredths);
      } else {
        const LayoutCellFigure figure = CellFigureBefore(end, depth, band);
        if (figure.Error) EndMapAt(text, start, *figure.Error);
        begin = figure.Begin;
        colour = figure.Colour;
      }
      // Justify, centred: number texts have no blanks to trim.
      const auto length = static_cast<std::size_t>(end - begin);
      const std::size_t n = length < cellWidth ? length : cellWidth;
      CopyShort(text.data() + start + (cellWidth - n + 1) / 2, begin, n);
      report.Marks.push_back({colour, static_cast<int>(start), static_cast<int>(cellWidth)});
    }
    text.append(text, rowEnd, rowEndLength);
  }

  if (record.SpacingPattern == 'S') {
    AppendLine(text, CornerHeads);
  } else if (record.SpacingPattern == 'T') {
    AppendLine(text, ApexHead);
  }
  AppendGridBottomLines(text);
  AppendLine(text, "+ denotes relative sprinkler head location");
  AppendLine(text);
  text += Rule();
}

}  // namespace kodra
