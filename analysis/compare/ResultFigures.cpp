/*
 * Takes a test through the data check and its type's computation, then lays the outcome out as two
 * rows of optional figures, one cell per column of the header's enums. An empty cell means the
 * test has no such figure, which readers must keep apart from a figure of zero. The names, labels,
 * units, directions and decimals stand in tables indexed by the same enums, so an enum and its
 * tables have to change together and in the same order. Each figure carries its kind, which
 * decides how it is written and later subtracted.
 */
#include "analysis/compare/ResultFigures.h"

#include <charconv>

#include "analysis/centerpivot/ApplicationRate.h"
#include "analysis/centerpivot/ComputeCenterPivot.h"
#include "analysis/figures/ReportMarkCodes.h"
#include "analysis/solidset/ComputeSolidSet.h"

namespace kodra {

// Entry and enumerator are matched by position alone. The size comes from the enum, so a name too
// few still compiles and leaves a null pointer at the end.
const char* const ResultColumnNames[ResultColumnCount] = {
    "GaugeCount",     "PointCount",         "AverageDepth",
    "ChristiansenCU", "HeermannHeinCU",     "LowQuarterDU",
    "IrrigatedAcres", "CalculatedFlowRate", "ApplicationEfficiency",
    "ApplicationRate"};

// The scheduling names come last and in a row, because AdditionalFiguresRow reaches their cells by
// adding an index to SchedulingCoefficient1.
const char* const AdditionalColumnNames[AdditionalColumnCount] = {"Average",
                                                                  "Smallest",
                                                                  "Largest",
                                                                  "StandardDeviation",
                                                                  "CoefficientOfVariation",
                                                                  "StatisticalUniformity",
                                                                  "LowHalfDU",
                                                                  "BelowBand",
                                                                  "WithinBand",
                                                                  "AboveBand",
                                                                  "AreaWeightedAverage",
                                                                  "AreaWeightedLowQuarterDU",
                                                                  "MovingAverageCU",
                                                                  "PELQ",
                                                                  "SchedulingCoefficient1",
                                                                  "SchedulingCoefficient2",
                                                                  "SchedulingCoefficient5",
                                                                  "SchedulingCoefficient10",
                                                                  "SchedulingCoefficientDriest"};

// Element i belongs to column SchedulingCoefficient1 + i: "5" is element 2 and goes with
// SchedulingCoefficient5.
const char* const SchedulingMembers[5] = {"1", "2", "5", "10", "Driest"};

namespace {

// The uniformity coefficients are better higher; the spread of the depths
// (CV, the scheduling coefficients, the gauges outside the band) is better
// lower. The depths, the counts of gauges, the acres, the flow and the
// rates say how much water and how large a system, not how evenly the
// water falls, and are neither. The standard deviation is in inches and
// grows with the depth applied, so it is neither too: its share of the
// average, the CV, is the figure that judges the spread.
constexpr FigureMeaning ResultMeanings[ResultColumnCount] = {
    {"Gauges", "", Better::Neither, 0},
    {"Points", "", Better::Neither, 0},
    {"Average depth", "in", Better::Neither, 3},
    {"Christiansen CU", "%", Better::Higher, 1},
    {"Heermann and Hein CU", "%", Better::Higher, 1},
    {"Low-quarter DU", "%", Better::Higher, 1},
    {"Irrigated acres", "acres", Better::Neither, 1},
    {"Calculated flow rate", "gpm", Better::Neither, 0},
    {"App. efficiency", "%", Better::Higher, 1},
    {"Application rate", "in/hr", Better::Neither, 2},
};

constexpr FigureMeaning AdditionalMeanings[AdditionalColumnCount] = {
    {"Average depth", "in", Better::Neither, 3},
    {"Smallest depth", "in", Better::Neither, 3},
    {"Largest depth", "in", Better::Neither, 3},
    {"Standard deviation", "in", Better::Neither, 3},
    {"CV", "%", Better::Lower, 1},
    {"UCs", "%", Better::Higher, 1},
    {"Low-half DU", "%", Better::Higher, 1},
    {"Below the band", "gauges", Better::Lower, 0},
    {"Within the band", "gauges", Better::Higher, 0},
    {"Above the band", "gauges", Better::Lower, 0},
    {"Area-weighted average", "in", Better::Neither, 3},
    {"Area-weighted LQ DU", "%", Better::Higher, 1},
    {"Moving-average CU", "%", Better::Higher, 1},
    {"PELQ", "%", Better::Higher, 1},
    {"SC 1 %", "", Better::Lower, 2},
    {"SC 2 %", "", Better::Lower, 2},
    {"SC 5 %", "", Better::Lower, 2},
    {"SC 10 %", "", Better::Lower, 2},
    {"SC driest", "", Better::Lower, 2},
};

// A double holds a 32-bit int exactly, so the cast back to an integer in AppendFigureText loses
// nothing.
Figure CountFigure(int n) {
  return {Figure::Count, static_cast<double>(n)};
}
// Widening to double is exact, but the kind must stay Single: 0.1f written as a double would read
// 0.10000000149011612 instead of 0.1.
Figure SingleFigure(float v) {
  return {Figure::Single, v};
}

}  // namespace

// The column is not range checked, so ResultColumnCount itself must not be passed. The reference
// is to a static table and stays valid.
const FigureMeaning& ResultMeaning(ResultColumn c) {
  return ResultMeanings[c];
}
const FigureMeaning& AdditionalMeaning(AdditionalColumn c) {
  return AdditionalMeanings[c];
}

std::string FigureText(const Figure& f) {
  std::string text;
  AppendFigureText(text, f);
  return text;
}

// std::to_chars ignores the locale, so the decimal sign is a point wherever the program runs, as
// data files need.
void AppendFigureText(std::string& out, const Figure& f) {
  // The longest shortest-form double takes 24 characters and a 64-bit integer 20, so the
  // conversions fit and their error code is not looked at.
  char text[32];
  std::to_chars_result r{};
  switch (f.Of) {
    case Figure::Count:
      // Written as an integer, a count of 100000 keeps its digits; the floating-point overload
      // would choose the shorter 1e+05.
      r = std::to_chars(text, text + sizeof text, static_cast<long>(f.Value));
      break;
    case Figure::Single:
      r = std::to_chars(text, text + sizeof text, static_cast<float>(f.Value));
      break;
    case Figure::Double: r = std::to_chars(text, text + sizeof text, f.Value); break;
  }
  // std::to_chars writes no terminating zero, so the end has to come from r.ptr.
  out.append(text, r.ptr);
}

// The application rate at the last tower stands in the ApplicationRate
// column: the center pivot's rate, as its report prints it.
ResultRow CenterPivotRow(CenterPivotRecord& record, const CenterPivotResults& r) {
  // The cells start empty. PointCount is not set for a center pivot and stays so, which lets
  // HasResult report the column as absent.
  ResultRow row;
  row[GaugeCount] = CountFigure(r.GaugeCount);
  row[AverageDepth] = SingleFigure(r.AverageDepth);
  row[ChristiansenCU] = SingleFigure(r.ChristiansenCU);
  row[HeermannHeinCU] = SingleFigure(r.HeermannHeinCU);
  row[LowQuarterDU] = SingleFigure(r.LowQuarterDU);
  row[IrrigatedAcres] = SingleFigure(r.IrrigatedAcres);
  row[CalculatedFlowRate] = SingleFigure(r.CalculatedFlowRate);
  row[ApplicationEfficiency] = SingleFigure(r.ApplicationEfficiency);
  // Without a rate the cell stays empty rather than showing 0. The rate is a Double here, while
  // SolidSetRow stores its own as a Single.
  if (std::optional<double> rate = ApplicationRateAtLastTower(record)) {
    row[ApplicationRate] = Figure{Figure::Double, *rate};
  }
  return row;
}

// Gauge count, Heermann and Hein CU, acres, flow rate and efficiency stay empty for a solid set.
ResultRow SolidSetRow(const SolidSetResults& r) {
  ResultRow row;
  row[PointCount] = CountFigure(r.PointCount);
  row[AverageDepth] = SingleFigure(r.AverageDepth);
  row[ChristiansenCU] = SingleFigure(r.ChristiansenCU);
  row[LowQuarterDU] = SingleFigure(r.LowQuarterDU);
  row[ApplicationRate] = SingleFigure(r.ApplicationRate);
  return row;
}

// The three helpers differ in the kind they give, which follows the type of the member: float,
// double or int. An absent member becomes an empty cell, not a zero.
AdditionalRow AdditionalFiguresRow(const AdditionalFigures& f) {
  AdditionalRow row;
  const auto single = [](const std::optional<float>& v) -> std::optional<Figure> {
    if (!v) return std::nullopt;
    return SingleFigure(*v);
  };
  const auto exact = [](const std::optional<double>& v) -> std::optional<Figure> {
    if (!v) return std::nullopt;
    return Figure{Figure::Double, *v};
  };
  const auto count = [](const std::optional<int>& v) -> std::optional<Figure> {
    if (!v) return std::nullopt;
    return CountFigure(*v);
  };
  row[Average] = single(f.Average);
  row[Smallest] = single(f.Smallest);
  row[Largest] = single(f.Largest);
  row[StandardDeviation] = exact(f.StandardDeviation);
  row[CoefficientOfVariation] = exact(f.CoefficientOfVariation);
  row[StatisticalUniformity] = exact(f.StatisticalUniformity);
  row[LowHalfDU] = exact(f.LowHalfDU);
  row[BelowBand] = count(f.BelowBand);
  row[WithinBand] = count(f.WithinBand);
  row[AboveBand] = count(f.AboveBand);
  row[AreaWeightedAverage] = exact(f.AreaWeightedAverage);
  row[AreaWeightedLowQuarterDU] = exact(f.AreaWeightedLowQuarterDU);
  row[MovingAverageCU] = exact(f.MovingAverageCU);
  row[PELQ] = exact(f.PELQ);
  // The windows must stand in column order and number no more than four: index 2 lands in
  // SchedulingCoefficient5, and a fifth would land in the cell of the driest. A window without a
  // value leaves its cell empty.
  for (std::size_t i = 0; i < f.Scheduling.Windows.size(); ++i) {
    if (const auto& window = f.Scheduling.Windows[i]) {
      row[SchedulingCoefficient1 + i] = Figure{Figure::Double, window->Coefficient};
    }
  }
  row[SchedulingCoefficientDriest] = exact(f.Scheduling.Driest);
  return row;
}

ComputedFigures ComputeFigures(const EitherTest& test, const MessageFn& show) {
  ComputedFigures computed;
  const Expected<DataCheckFindings> found = CheckData(test, show);
  // Both a check that gives no findings and findings that are not Ok end here, with Reason still
  // at its default, CheckStopped.
  if (!found || !found->Ok()) return computed;
  // Set ahead of the computation so that a failure in either branch leaves the right reason. It
  // also stays set after a success, so callers must look at Figures before Reason.
  computed.Reason = NoFigures::ComputationFailed;
  if (CenterPivotRecord* const* pivot = std::get_if<CenterPivotRecord*>(&test)) {
    CenterPivotResults results{};
    if (ComputeCenterPivot(**pivot, results, show)) {
      // Both rows are filled together once the computation has succeeded. CompareTests relies on
      // this: it tests Figures and then dereferences Additional too.
      computed.Figures = CenterPivotRow(**pivot, results);
      computed.Additional = AdditionalFiguresRow(
          CenterPivotAdditionalFigures(results, CenterPivotMarkCodes(results)));
    }
  } else {
    // The variant holds pointers, so the record remains the caller's and is worked on in place.
    SolidSetRecord& grid = *std::get<SolidSetRecord*>(test);
    SolidSetResults results{};
    if (ComputeSolidSet(grid, results, show)) {
      computed.Figures = SolidSetRow(results);
      // Unlike the center pivot's, these figures need the record as well as the results, since the
      // layout of the grid is taken from it.
      computed.Additional = AdditionalFiguresRow(
          SolidSetAdditionalFigures(grid, results, SolidSetMarkCodes(grid, results)));
    }
  }
  return computed;
}

}  // namespace kodra
