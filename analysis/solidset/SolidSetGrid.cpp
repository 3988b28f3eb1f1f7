#include "analysis/solidset/SolidSetGrid.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "analysis/common/CheckedMath.h"
#include "analysis/reporttext/ReportText.h"
#include "records/FieldText.h"
#include "text/DigitPairs.h"
#include "text/Numbers.h"
#include "text/TextHelpers.h"

namespace kodra {
namespace {

constexpr int AxisWidth = 70;

std::int16_t WholeCount(double typed) {
  return ConvertInt16(ToSingle(typed));
}

}  // namespace

SolidSetGrid ReadSolidSetGrid(const SolidSetRecord& record) {
  SolidSetGrid grid;
  const double numberX = ConvertNumber(FieldView(record.NumberX));
  grid.Columns = WholeCount(numberX);
  grid.NumberY = ConvertNumber(FieldView(record.NumberY));
  grid.Rows = WholeCount(grid.NumberY);
  grid.CellWidth = ConvertInt16(Divide(AxisWidth, numberX));
  return grid;
}

namespace {

// Blanks for the grid's columns after the margin; the place of the first.
char* AppendColumns(std::string& text, const SolidSetGrid& grid) {
  text += GridMargin;
  const std::size_t start = text.size();
  if (grid.Columns > 0 && grid.CellWidth > 0) {
    text.append(static_cast<std::size_t>(grid.Columns) * static_cast<std::size_t>(grid.CellWidth),
                ' ');
  }
  return text.data() + start;
}

// A whole number centred in `width` blanks at `column`.
void PutCentredNumber(char* column, int number, std::size_t width) {
  // Row and column numbers: up to three digits, written in place.
  if (number >= 0 && number < 1000) {
    const auto n = static_cast<unsigned>(number);
    const std::size_t digits = n < 10 ? 1 : n < 100 ? 2 : 3;
    if (digits <= width) {
      char* const at = column + (width - digits + 1) / 2;
      if (digits == 1) {
        at[0] = static_cast<char>('0' + n);
      } else if (digits == 2) {
        std::memcpy(at, DigitPairs + 2 * n, 2);
      } else {
        const unsigned hundreds = n / 100;
        at[0] = static_cast<char>('0' + hundreds);
        std::memcpy(at + 1, DigitPairs + 2 * (n - 100 * hundreds), 2);
      }
      return;
    }
  }
  char digits[16];
  char* const end = digits + sizeof digits;
  const auto magnitude = static_cast<std::uint32_t>(number);
  char* begin = PutNumberBefore(end, number < 0 ? 0u - magnitude : magnitude);
  if (number < 0) *--begin = '-';
  PutCentredWord(column, std::string_view(begin, static_cast<std::size_t>(end - begin)), width);
}

}  // namespace

void AppendGridAxisTitleLine(std::string& text) {
  text += GridMargin;
  AppendJustified(text, " X Axis", AxisWidth, Align::Centre);
  AppendLine(text);
}

void AppendGridColumnNumbersLine(std::string& text, const SolidSetGrid& grid) {
  char* column = AppendColumns(text, grid);
  if (grid.CellWidth > 0) {
    const auto width = static_cast<std::size_t>(grid.CellWidth);
    for (int j = 1; j <= grid.Columns; ++j, column += width) PutCentredNumber(column, j, width);
  }
  AppendLine(text);
}

void AppendGridYAxisLine(std::string& text) {
  AppendJustified(text, "Y Axis", 8, Align::Centre);
  text += '|';
  text.append(AxisWidth, '_');
  AppendLine(text);
}

void AppendGridRuleLine(std::string& text, const SolidSetGrid& grid) {
  // Each column " | " centred: its "|" alone, in the middle (the odd blank
  // on the left).
  char* column = AppendColumns(text, grid);
  if (grid.CellWidth > 0) {
    const auto width = static_cast<std::size_t>(grid.CellWidth);
    for (int c = 1; c <= grid.Columns; ++c, column += width) column[width / 2] = '|';
  }
  AppendLine(text);
}

void AppendGridBottomLines(std::string& text) {
  AppendJustified(text, " ", 8, Align::Centre);
  text += '|';
  text.append(AxisWidth, '_');
  for (int i = 0; i < 3; ++i) text.append(CRLF);
}

void PutGridRowLabel(char* label, int row) {
  PutCentredNumber(label, row, GridLabelWidth - 1);
  label[GridLabelWidth - 1] = '|';
}

void AppendGridRowLabel(std::string& text, int row) {
  const std::size_t start = text.size();
  text.append(GridLabelWidth, ' ');
  PutGridRowLabel(text.data() + start, row);
}

}  // namespace kodra
