#include "analysis/solidset/SolidSetGrid.h"

#include "analysis/common/CheckedMath.h"
#include "analysis/reporttext/ReportText.h"
#include "records/FieldText.h"
#include "text/Numbers.h"
#include "text/TextHelpers.h"

namespace kodra {
namespace {

constexpr int AxisWidth = 70;

std::int16_t WholeCount(double typed) {
  return ConvertInt16(ToSingle(typed));
}

}  // namespace

int SolidSetGrid::PointAt(int column, int row) const {
  const int point = ConvertInt32(NumberY * (column - 1) + row);
  if (point < 1 || point > MaxEntries) Raise(Errors::SubscriptOutOfRange);
  return point;
}

SolidSetGrid ReadSolidSetGrid(const SolidSetRecord& record) {
  SolidSetGrid grid;
  const double numberX = ConvertNumber(ReadField(record.NumberX));
  grid.Columns = WholeCount(numberX);
  grid.NumberY = ConvertNumber(ReadField(record.NumberY));
  grid.Rows = WholeCount(grid.NumberY);
  grid.CellWidth = ConvertInt16(Divide(AxisWidth, numberX));
  return grid;
}

std::string GridAxisTitleLine() {
  return GridMargin + Justify(" X Axis", AxisWidth, Align::Centre) + std::string(CRLF);
}

std::string GridColumnNumbersLine(const SolidSetGrid& grid) {
  std::string line = GridMargin;
  for (int j = 1; j <= grid.Columns; ++j)
    line += Justify(std::to_string(j), grid.CellWidth, Align::Centre);
  return line.append(CRLF);
}

std::string GridYAxisLine() {
  return Justify("Y Axis", 8, Align::Centre) + "|" + std::string(AxisWidth, '_') +
         std::string(CRLF);
}

std::string GridRuleLine(const SolidSetGrid& grid) {
  std::string line = GridMargin;
  for (int c = 1; c <= grid.Columns; ++c) line += Justify(" | ", grid.CellWidth, Align::Centre);
  return line.append(CRLF);
}

std::string GridBottomLines() {
  std::string lines = Justify(" ", 8, Align::Centre) + "|" + std::string(AxisWidth, '_');
  for (int i = 0; i < 3; ++i) lines.append(CRLF);
  return lines;
}

std::string GridRowLabel(int row) {
  return Justify(std::to_string(row), 8, Align::Centre) + "|";
}

}  // namespace kodra
