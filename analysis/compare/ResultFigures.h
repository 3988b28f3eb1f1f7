#pragma once
// The named figures of a computed test, one list for every place that
// writes them side by side: kodra-cli's results columns and the comparison
// of tests. The report's own figures come first, named as the results
// members are, then the additional figures, named as the JSON's
// "Additional" object names them, the scheduling coefficients one each.
// Each figure has its unit and the direction in which it is better.

#include <array>
#include <optional>
#include <string>

#include "analysis/EitherType.h"
#include "analysis/figures/AdditionalFigures.h"
#include "base/MessageBox.h"

namespace kodra {

enum ResultColumn {
  GaugeCount,
  PointCount,
  AverageDepth,
  ChristiansenCU,
  HeermannHeinCU,
  LowQuarterDU,
  IrrigatedAcres,
  CalculatedFlowRate,
  ApplicationEfficiency,
  ApplicationRate,
  ResultColumnCount
};

enum AdditionalColumn {
  Average,
  Smallest,
  Largest,
  StandardDeviation,
  CoefficientOfVariation,
  StatisticalUniformity,
  LowHalfDU,
  BelowBand,
  WithinBand,
  AboveBand,
  AreaWeightedAverage,
  AreaWeightedLowQuarterDU,
  MovingAverageCU,
  PELQ,
  SchedulingCoefficient1,
  SchedulingCoefficient2,
  SchedulingCoefficient5,
  SchedulingCoefficient10,
  SchedulingCoefficientDriest,
  AdditionalColumnCount
};

extern const char* const ResultColumnNames[ResultColumnCount];
extern const char* const AdditionalColumnNames[AdditionalColumnCount];
// The JSON members of the "SchedulingCoefficient" object, in column order.
extern const char* const SchedulingMembers[5];

// A count, a 32-bit result member, or a figure worked out in double
// precision. Each is written as the shortest text that reads back as the
// same number.
struct Figure {
  enum Kind { Count, Single, Double } Of = Single;
  double Value = 0;
};
std::string FigureText(const Figure& f);
// The same appended to `out`, for rows of many figures.
void AppendFigureText(std::string& out, const Figure& f);

using ResultRow = std::array<std::optional<Figure>, ResultColumnCount>;
using AdditionalRow = std::array<std::optional<Figure>, AdditionalColumnCount>;

ResultRow CenterPivotRow(CenterPivotRecord& record, const CenterPivotResults& r);
ResultRow SolidSetRow(const SolidSetResults& r);
AdditionalRow AdditionalFiguresRow(const AdditionalFigures& f);

// Why a test has no figures.
enum class NoFigures { CheckStopped, ComputationFailed };

struct ComputedFigures {
  std::optional<ResultRow> Figures;
  std::optional<AdditionalRow> Additional;  // with the figures, always
  NoFigures Reason = NoFigures::CheckStopped;
};

// The report's road without its text: the data check (with its boxes),
// then the computation. A computation that fails shows its "Error" box and
// leaves zeros in the members it did not reach, which would read as
// figures; such a test gets no figures at all.
ComputedFigures ComputeFigures(const EitherTest& test, const MessageFn& show);

// Which way a figure is better. Neutral figures say how much water, how
// many gauges or how large the system is, not how well it spreads it.
enum class Better { Higher, Lower, Neither };

struct FigureMeaning {
  const char* Label;  // for the tables, at most 21 characters
  const char* Unit;   // "" for a plain number
  Better Direction;
  int Decimals;  // in the text table
};

const FigureMeaning& ResultMeaning(ResultColumn c);
const FigureMeaning& AdditionalMeaning(AdditionalColumn c);

}  // namespace kodra
