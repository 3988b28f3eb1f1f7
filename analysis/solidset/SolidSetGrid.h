#pragma once
// The catch-can grid as the layout map and the data summary draw it: X
// positions across, Y positions down, points numbered down each column
// first, every column w characters wide behind a 9-character margin.

#include <cstdint>
#include <string>

#include "records/SolidSetRecord.h"

namespace kodra {

struct SolidSetGrid {
  std::int16_t Columns = 0;    // nx: NumberX as a 32-bit float, then a whole number
  std::int16_t Rows = 0;       // ny, likewise from NumberY
  std::int16_t CellWidth = 0;  // w: 70 / NumberX, halves to even
  double NumberY = 0;          // NumberY as typed, for the point numbering

  // The point shown in column c, row r: NumberY x (c - 1) + r, rounded.
  // Raises AnalysisFailure (subscript out of range) outside 1 to 300.
  int PointAt(int column, int row) const;
};

// Raises AnalysisFailure when NumberX or NumberY is not a number (a blank
// one included), a count is beyond the 16-bit range, or NumberX is 0.
SolidSetGrid ReadSolidSetGrid(const SolidSetRecord& record);

inline constexpr const char* GridMargin = "        |";  // 8 blanks and "|"

// Each of these is one line, CR LF included.
std::string GridAxisTitleLine();  // margin, "X Axis" centred in 70
std::string GridColumnNumbersLine(const SolidSetGrid& grid);
std::string GridYAxisLine();                         // " Y Axis ", "|" and 70 "_"
std::string GridRuleLine(const SolidSetGrid& grid);  // margin, one "|" centred per column
// The closing axis: 8 blanks, "|", 70 "_", then two empty lines.
std::string GridBottomLines();

// The row label in front of a row of cells: r centred in 8, then "|".
std::string GridRowLabel(int row);

}  // namespace kodra
