#include "cli/HelperAnswers.h"

#include <cstring>
#include <memory>

#include "analysis/charts/TestCharts.h"
#include "charts/ChartFiles.h"
#include "qtsupport/OffscreenApplication.h"
#include "records/CenterPivotRecord.h"
#include "records/SolidSetRecord.h"
#include "report/ComparisonPages.h"
#include "report/ReportPdf.h"

namespace kodra::cli {
namespace {

// A record made again from its bytes, when they are one of its type.
struct HeldRecord {
  std::unique_ptr<CenterPivotRecord> CenterPivot;
  std::unique_ptr<SolidSetRecord> SolidSet;
  std::optional<EitherTest> Test() const {
    if (CenterPivot) return EitherTest(CenterPivot.get());
    if (SolidSet) return EitherTest(SolidSet.get());
    return std::nullopt;
  }
};

template <class Record>
std::unique_ptr<Record> RecordFrom(const std::string& bytes) {
  if (bytes.size() != sizeof(Record)) return nullptr;
  auto record = std::make_unique<Record>();
  std::memcpy(static_cast<void*>(record.get()), bytes.data(), sizeof *record);
  return record;
}

HeldRecord RecordOf(TestType type, const std::string& bytes) {
  HeldRecord held;
  if (type == TestType::CenterPivot) held.CenterPivot = RecordFrom<CenterPivotRecord>(bytes);
  if (type == TestType::SolidSet) held.SolidSet = RecordFrom<SolidSetRecord>(bytes);
  return held;
}

// The charts of the record in the request, computed again here: kodra-cli
// has already built the report from the same bytes and found it whole.
std::optional<TestCharts> ChartsOf(const ChartRequest& chart) {
  const HeldRecord record = RecordOf(chart.Type, chart.Record);
  if (const std::optional<EitherTest> test = record.Test()) return ComputeCharts(*test);
  return std::nullopt;
}

std::string Bytes(const QByteArray& bytes) {
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

std::string ChartFileBytes(const ChartRequest& chart) {
  EnsureGuiApplication();
  const std::optional<TestCharts> charts = ChartsOf(chart);
  if (!charts) return {};
  const QSize size(chart.Width, chart.Height);
  switch (chart.Format) {
    case OutputFormat::Png: return Bytes(ChartPng(*charts, size));
    case OutputFormat::Svg: return Bytes(ChartSvg(*charts, size));
    case OutputFormat::Pdf: return Bytes(ChartPdf(*charts));
    default: return {};
  }
}

std::string ReportWithChartsBytes(const ReportText& report, const ChartRequest& chart) {
  const std::optional<TestCharts> charts = ChartsOf(chart);
  if (!charts) return {};
  return ReportWithChartsPdfBytes(report, *charts);
}

std::string ComparisonPdfBytes(const ComparisonRequest& request) {
  std::vector<HeldRecord> records;
  std::vector<TestToCompare> tests;
  for (const ComparisonRequest::Offered& offered : request.Tests) {
    records.push_back(RecordOf(offered.Type, offered.Record));
    tests.push_back({offered.File, records.back().Test(), offered.ReadError});
  }
  // kodra-cli has compared the same records and shown what was left out.
  const MessageFn quiet = [](const std::string&, const std::string&, MsgIcon, MsgButtons) {
    return MsgAnswer::Ok;
  };
  std::string why;
  const std::optional<TestComparison> comparison =
      CompareTests(tests, request.Reference, quiet, why);
  if (!comparison) return {};
  const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
  return Bytes(ComparisonPages(*comparison, tests).Pdf(letter));
}

std::string AnswerHelperRequest(std::string_view request) {
  if (request.empty()) return {};
  const auto kind = static_cast<HelperRequest>(request[0]);
  request.remove_prefix(1);
  ReportText report;
  ChartRequest chart;
  ComparisonRequest comparison;
  switch (kind) {
    case HelperRequest::ReportPages:
      return DecodeReport(request, report) ? ReportPdfBytes(report) : std::string();
    case HelperRequest::Charts:
      return DecodeChartRequest(request, chart) ? ChartFileBytes(chart) : std::string();
    case HelperRequest::ReportWithCharts:
      return DecodeReportWithCharts(request, report, chart) ? ReportWithChartsBytes(report, chart)
                                                            : std::string();
    case HelperRequest::ComparisonPages:
      return DecodeComparisonRequest(request, comparison) ? ComparisonPdfBytes(comparison)
                                                          : std::string();
  }
  return {};
}

}  // namespace kodra::cli
