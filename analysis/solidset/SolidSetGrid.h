#pragma once
// The catch-can grid as the layout map and the data summary draw it: X
// positions across, Y positions down, points numbered down each column
// first, every column w characters wide behind a 9-character margin.

#include <cstdint>
#include <string>

#include "analysis/common/CheckedMath.h"
#include "records/SolidSetRecord.h"

namespace kodra {

struct SolidSetGrid {
  std::int16_t Columns = 0;    // nx: NumberX as a 32-bit float, then a whole number
  std::int16_t Rows = 0;       // ny, likewise from NumberY
  std::int16_t CellWidth = 0;  // w: 70 / NumberX, halves to even
  double NumberY = 0;          // NumberY as typed, for the point numbering

  // The point shown in column c, row r: NumberY x (c - 1) + r, rounded.
  // Raises AnalysisFailure (subscript out of range) outside 1 to 300.
  // Inline: the layout map asks it for every cell.
  int PointAt(int column, int row) const {
    const double at = NumberY * (column - 1) + row;
    // A whole number in range (as with a whole NumberY) is its own point.
    if (at >= 1 && at <= MaxEntries && static_cast<double>(static_cast<int>(at)) == at) {
      return static_cast<int>(at);
    }
    const int point = ConvertInt32(at);
    if (point < 1 || point > MaxEntries) Raise(Errors::SubscriptOutOfRange);
    return point;
  }
};

// Raises AnalysisFailure when NumberX or NumberY is not a number (a blank
// one included), a count is beyond the 16-bit range, or NumberX is 0.
SolidSetGrid ReadSolidSetGrid(const SolidSetRecord& record);

inline constexpr const char* GridMargin = "        |";  // 8 blanks and "|"

// Each of these appends one line, CR LF included.
void AppendGridAxisTitleLine(std::string& text);  // margin, "X Axis" centred in 70
void AppendGridColumnNumbersLine(std::string& text, const SolidSetGrid& grid);
void AppendGridYAxisLine(std::string& text);  // " Y Axis ", "|" and 70 "_"
void AppendGridRuleLine(std::string& text,
                        const SolidSetGrid& grid);  // margin, one "|" centred per column
// The closing axis: 8 blanks, "|", 70 "_", then two empty lines.
void AppendGridBottomLines(std::string& text);

// The row label in front of a row of cells: r centred in 8, then "|".
void AppendGridRowLabel(std::string& text, int row);
inline constexpr std::size_t GridLabelWidth = 9;
// The same into GridLabelWidth blanks at `label`.
void PutGridRowLabel(char* label, int row);

}  // namespace kodra
