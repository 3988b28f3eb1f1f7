#include "analysis/centerpivot/DataGraph.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "analysis/common/ColourBand.h"
#include "analysis/common/SingleFloat.h"
#include "analysis/reporttext/Format.h"
#include "records/FieldText.h"
#include "text/DigitPairs.h"
#include "text/Numbers.h"
#include "text/TextHelpers.h"

namespace kodra {
namespace {

struct FactorRow {
  double From, To;
  float Factor;
};

// Rows are tried from the top, so a power of ten takes the row above it.
constexpr FactorRow FactorRows[] = {
    {0.00001, 0.0001, 100000.0f},
    {0.0001, 0.001, 10000.0f},
    {0.001, 0.01, 1000.0f},
    {0.01, 0.1, 100.0f},
    {0.1, 1, 10.0f},
    {1, 10, 1.0f},
    {10, 100, 0.1f},
    {100, 1000, 0.01f},
    {1000, 10000, 0.001f},
    {10000, 100000, 0.0001f},
    {100000, 1000000, 0.00001f},
};

struct TickRow {
  double UpTo;
  int Count;
  double Ticks[5];
};

constexpr TickRow TickRows[] = {
    {1, 5, {0.2, 0.4, 0.6, 0.8, 1}},
    {1.5, 3, {0.5, 1, 1.5}},
    {2, 4, {0.5, 1, 1.5, 2}},
    {3, 3, {1, 2, 3}},
    {4, 4, {1, 2, 3, 4}},
    {5, 5, {1, 2, 3, 4, 5}},
    {6, 3, {2, 4, 6}},
    {8, 4, {2, 4, 6, 8}},
    {10, 5, {2, 4, 6, 8, 10}},
};

constexpr NumberPattern TwoDecimals("0.00");
constexpr NumberPattern Timer("###");

// The longest bar a line is put together with in one piece (a chart is 60
// characters wide), followed by as many blanks.
constexpr std::size_t BarRoom = 64;
constexpr char BarsThenBlanks[] =
    "################################################################"
    "                                                                ";
static_assert(sizeof BarsThenBlanks == 2 * BarRoom + 1);

// Where the `width` characters of a right-justified column begin, for a
// text written from the right into [begin, end) behind at least `width`
// blanks: the text cut to its first `width` characters when longer.
const char* ColumnOf(const char* begin, const char* end, std::size_t width) {
  return static_cast<std::size_t>(end - begin) > width ? begin : end - width;
}

// A gauge line: the footage laid against the right of its 4 columns, the
// depth in brackets against the right of the next 9 (either cut to its
// first characters when longer, number texts having no blanks to trim),
// then " |" where the bar begins.
constexpr std::size_t FootageColumn = 4;
constexpr std::size_t MeasuredColumn = 9;
constexpr std::size_t BarColumn = FootageColumn + MeasuredColumn + 2;
// A gauge line at its longest when written in one piece: the columns, the
// bar room and the line end.
constexpr std::size_t GaugeLineRoom = BarColumn + BarRoom + 2;

constexpr char BlankColumns[] = "              |";
static_assert(sizeof BlankColumns == BarColumn + 1);

// The columns of a gauge line into line[0, BarColumn).
[[gnu::always_inline]] inline void PutGaugeColumns(char* line, float footage, float depth) {
  std::memcpy(line, BlankColumns, BarColumn);
  // Most distances are whole feet below 10,000 and most depths from 0 up
  // to 999 inches: their texts fit their columns and are written straight
  // into them. Others go through room of their own and are cut to the
  // column.
  if (footage >= 0 && footage < 10000 &&
      static_cast<float>(static_cast<std::int32_t>(footage)) == footage) {
    PutBelowTenThousandBefore(line + FootageColumn, static_cast<std::uint32_t>(footage));
  } else {
    char room[ShortestFloatRoom];
    char* const end = room + sizeof room;
    std::memcpy(end - 8, "        ", 8);
    std::memcpy(line, ColumnOf(WriteShortestFloatTextBefore(end, footage), end, FootageColumn),
                FootageColumn);
  }
  char* const measured = line + FootageColumn + MeasuredColumn;
  if (depth >= 0 && depth < 999) {
    measured[-1] = ')';
    std::uint32_t hundredths;
    WriteHundredthsBefore(measured - 1, depth, hundredths)[-1] = '(';
  } else {
    char room[FormattedRoom + 2];
    char* const end = room + sizeof room;
    std::memcpy(end - 16, "                ", 16);
    end[-1] = ')';
    char* const begin = WriteHundredthsBefore(end - 1, depth, nullptr) - 1;
    *begin = '(';
    std::memcpy(measured - MeasuredColumn, ColumnOf(begin, end, MeasuredColumn), MeasuredColumn);
  }
}

// Puts the average's "|" at `position` (from 1) of the chart piece that
// begins at `start` of `text`, padding a shorter piece with blanks; no mark
// without a position.
void MarkAt(std::string& text, std::size_t start, int position) {
  if (position < 1) return;
  const std::size_t at = start + static_cast<std::size_t>(position);
  if (text.size() < at) text.resize(at, ' ');
  text[at - 1] = '|';
}

}  // namespace

GraphScale ComputeGraphScale(float largest) {
  GraphScale scale;
  scale.Largest = largest;
  for (const FactorRow& row : FactorRows) {
    if (largest >= row.From && largest <= row.To) {
      scale.Factor = row.Factor;
      break;
    }
  }
  if (scale.Factor == 0) return scale;
  const float s = RoundToSingle(double{largest} * scale.Factor);
  for (const TickRow& row : TickRows) {
    if (s <= row.UpTo) {
      scale.Count = row.Count;
      for (int i = 0; i < row.Count; ++i) {
        scale.Ticks[i + 1] = RoundToSingle(row.Ticks[i] / scale.Factor);
      }
      scale.Top = scale.Ticks[row.Count];
      break;
    }
  }
  return scale;
}

namespace {

// Characters of the bar for `value` on a chart `width` wide that ends at
// `top`, halves to even, as NearbyInt rounds. A value far beyond the top
// (or not a number) has no bar worth drawing.
std::size_t BarLength(int width, double value, double top) {
  const double x = value / top * width;
  // Rounded to a whole number, halves to even, exactly for any x below
  // 2^51 in size; a larger one (or not a number) falls outside the range
  // below whatever it rounds to.
  const double n = (x + 0x1p52) - 0x1p52;
  return n >= 1 && n <= 1000000 ? static_cast<std::size_t>(n) : 0;
}

// Appends a piece of gauge lines. Opaque to the optimizer, so that it does
// not learn that a piece is at most 2 KB and copy it inline with a string
// instruction (8 bytes a step): the library's copy takes it in vector
// moves.
[[gnu::noipa]] void AppendPiece(std::string& text, const char* piece, std::size_t size) {
  text.append(piece, size);
}

// A gauge line longer than the piece's room for one, put together in
// `text` itself (not with a bar scaled to the largest depth, whose bar is
// the longest).
[[gnu::noinline]] void AppendLongGaugeLine(std::string& text, const CenterPivotGauge& gauge,
                                           std::size_t length, std::size_t markEnd) {
  const std::size_t start = text.size() + BarColumn;
  char columns[BarColumn];
  PutGaugeColumns(columns, gauge.Footage, gauge.Depth);
  text.append(columns, BarColumn);
  text.append(length, '#');
  if (markEnd > length) text.append(markEnd - length, ' ');
  if (markEnd > 0) text[start + markEnd - 1] = '|';
  text += CRLF;
}

// A line for every gauge, its bar marked, the average's "|" at `markEnd`
// (none at 0). Apart from the rest of the chart, whose figures would take
// the registers its loop needs.
[[gnu::noinline]] void AppendGaugeLines(ReportText& report, const CenterPivotResults& results,
                                        double top, std::size_t markEnd) {
  std::string& text = report.Text;
  const auto gauges = static_cast<std::size_t>(results.GaugeCount > 0 ? results.GaugeCount : 0);
  const std::size_t firstMark = report.Marks.size();
  report.Marks.resize(firstMark + gauges);
  ColourMark* marks = report.Marks.data() + firstMark;
  const ColourBand band(results.AverageDepth);
  // The gauge lines are most of the report's work: each is written in
  // place into a piece of text on the stack, appended whenever the next
  // line might not fit.
  char piece[2048];
  std::size_t pieceStart = text.size();  // where the piece goes in the text
  std::size_t used = 0;
  for (std::size_t i = 1; i <= gauges; ++i) {
    const CenterPivotGauge& gauge = results.Gauges[i];
    const float depth = gauge.Depth;
    const std::size_t length = BarLength(GraphWidth, depth, top);
    const std::size_t barEnd = length > markEnd ? length : markEnd;
    if (barEnd > BarRoom) [[unlikely]] {
      AppendPiece(text, piece, used);
      used = 0;
      *marks++ = {band.Of(depth), static_cast<int>(text.size() + BarColumn),
                  static_cast<int>(barEnd + 2)};
      AppendLongGaugeLine(text, gauge, length, markEnd);
      pieceStart = text.size();
      continue;
    }
    if (used > sizeof piece - GaugeLineRoom) {
      AppendPiece(text, piece, used);
      pieceStart += used;
      used = 0;
    }
    char* const line = piece + used;
    PutGaugeColumns(line, gauge.Footage, depth);
    // The bar and the blanks after it in one copy of fixed length, then
    // the average's "|" (without a mark, onto the "|" before the bar).
    char* const bar = line + BarColumn;
    std::memcpy(bar, BarsThenBlanks + (BarRoom - length), BarRoom);
    bar[static_cast<std::ptrdiff_t>(markEnd) - 1] = '|';
    bar[barEnd] = '\r';
    bar[barEnd + 1] = '\n';
    *marks++ = {band.Of(depth), static_cast<int>(pieceStart + used + BarColumn),
                static_cast<int>(barEnd + 2)};
    used += BarColumn + barEnd + 2;
  }
  AppendPiece(text, piece, used);
}

}  // namespace

std::string BarText(char character, int width, double value, double top) {
  return std::string(BarLength(width, value, top), character);
}

void DataGraphSummary(ReportText& report, const CenterPivotRecord& record,
                      const CenterPivotResults& results) {
  const GraphScale scale = ComputeGraphScale(results.MaximumDepth);
  if (scale.Count == 0) return;
  const float average = results.AverageDepth;
  std::string& text = report.Text;

  AppendLine(text, "Data and Graph Summary");
  AppendLine(text);
  const std::size_t title = text.size();
  text += "Inches of Water (";
  const Converted<double> timer = ToNumber(FieldView(record.PercentTimer));
  if (timer.Ok()) AppendFormatted(text, timer.Value, Timer);
  text += "% timer setting)";
  JustifyFrom(text, title, ReportWidth, Align::Centre);
  AppendLine(text);
  AppendLine(text);

  const int mark = static_cast<int>(BarLength(GraphWidth, average, scale.Top));
  const int tickWidth = static_cast<int>(NearbyInt(double{GraphWidth} / scale.Count));
  const auto w = static_cast<std::int16_t>(tickWidth);

  AppendJustified(text, "0.00", 17, Align::Right);
  for (int i = 1; i <= scale.Count; ++i) {
    AppendJustified(text, FormattedNumber(scale.Ticks[i], TwoDecimals), w, Align::Right);
  }
  AppendLine(text);

  text.append(14, ' ') += '|';
  for (int i = 1; i <= scale.Count; ++i) text.append(tickWidth - 1, '_') += '|';
  AppendLine(text, "__");

  const std::size_t heading = text.size() + 15;
  text += " Feet   Meas  | ";
  MarkAt(text, heading, mark);
  AppendLine(text);

  AppendGaugeLines(report, results, scale.Top, mark >= 1 ? static_cast<std::size_t>(mark) : 0);

  const std::size_t axis = text.size() + 15;
  text.append(14, ' ') += '|';
  text.append(GraphWidth, '_');
  MarkAt(text, axis, mark);
  AppendLine(text);
  const std::size_t below = text.size() + 15;
  text.append(16, ' ');
  MarkAt(text, below, mark);
  AppendLine(text);
  text.append(static_cast<std::size_t>(mark + 11), ' ');
  AppendLine(text, "Average");
  text.append(static_cast<std::size_t>(mark + 11), ' ');
  AppendLine(text, FormattedNumber(average, TwoDecimals));
  AppendLine(text);
  text += Rule();
}

}  // namespace kodra
