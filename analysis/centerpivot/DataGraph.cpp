#include "analysis/centerpivot/DataGraph.h"

#include <cmath>

#include "analysis/common/ColourBand.h"
#include "analysis/common/SingleFloat.h"
#include "analysis/reporttext/Format.h"
#include "records/FieldText.h"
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

// Puts the average's "|" at `position` (from 1) of a chart piece, in place,
// padding a shorter piece with blanks; no mark without a position.
void OverwriteAt(std::string& text, int position) {
  if (position < 1) return;
  const auto at = static_cast<std::size_t>(position);
  if (text.size() < at) text.resize(at, ' ');
  text[at - 1] = '|';
}

std::string Marked(std::string text, int position) {
  OverwriteAt(text, position);
  return text;
}

std::string TimerSettingText(const CenterPivotRecord& record) {
  const Converted<double> timer = ToNumber(ReadField(record.PercentTimer));
  return timer.Ok() ? Format(timer.Value, "###") : std::string();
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
// `top`, halves to even. A value far beyond the top (or not a number) has
// no bar worth drawing.
std::size_t BarLength(int width, double value, double top) {
  const double n = std::nearbyint(value / top * width);
  if (!(n >= 1) || n > 1e6) return 0;
  return static_cast<std::size_t>(n);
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

  report.Line("Data and Graph Summary");
  report.Line();
  report.Line(Justify("Inches of Water (" + TimerSettingText(record) + "% timer setting)",
                      ReportWidth, Align::Centre));
  report.Line();

  const int mark = static_cast<int>(BarText('#', GraphWidth, average, scale.Top).size());
  const int tickWidth = static_cast<int>(std::nearbyint(double{GraphWidth} / scale.Count));
  const auto w = static_cast<std::int16_t>(tickWidth);

  std::string labels = Justify("0.00", 17, Align::Right);
  for (int i = 1; i <= scale.Count; ++i) {
    labels += Justify(Format(scale.Ticks[i], "0.00"), w, Align::Right);
  }
  report.Line(labels);

  std::string axis = std::string(14, ' ') + "|";
  for (int i = 1; i <= scale.Count; ++i) axis += std::string(tickWidth - 1, '_') + "|";
  report.Line(axis + "__");

  report.Line(" Feet   Meas  |" + Marked(" ", mark));

  report.Marks.reserve(report.Marks.size() + static_cast<std::size_t>(results.GaugeCount));
  const ColourBand band(average);
  for (int i = 1; i <= results.GaugeCount; ++i) {
    const CenterPivotGauge& gauge = results.Gauges[i];
    const float depth = gauge.Depth;
    // The line is written in place: with 300 gauges this loop is most of
    // the report's work.
    std::string& text = report.Text;
    AppendJustified(text, ShortestFloatText(gauge.Footage), 4, Align::Right);
    std::string measured = Format(depth, "0.00");
    measured.insert(measured.begin(), '(');
    measured += ')';
    AppendJustified(text, measured, 9, Align::Right);
    text += " |";
    const std::size_t start = text.size();
    const std::size_t length = BarLength(GraphWidth, depth, scale.Top);
    text.append(length, '#');
    if (mark >= 1) {
      const auto at = static_cast<std::size_t>(mark);
      if (length < at) text.append(at - length, ' ');
      text[start + at - 1] = '|';
    }
    text += CRLF;
    report.MarkFrom(start, band.Of(depth));
  }

  report.Line(std::string(14, ' ') + "|" + Marked(std::string(GraphWidth, '_'), mark));
  report.Line(std::string(15, ' ') + Marked(" ", mark));
  report.Line(std::string(mark + 11, ' ') + "Average");
  report.Line(std::string(mark + 11, ' ') + Format(average, "0.00"));
  report.Line();
  report.Add(Rule());
}

}  // namespace kodra
