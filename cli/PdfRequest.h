#pragma once
// What kodra-cli and its pdf helper (kodra-cli-pdf, the one part of the
// tool that needs Qt) say to each other over a socket: kodra-cli sends a
// request, the helper answers with the bytes of the file asked for (none
// when it could not make one), one request after the other. Each message
// is a length (8 bytes, little-endian) and that many bytes; a request's
// first byte says what it asks for.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/EitherType.h"
#include "analysis/compare/TestComparison.h"
#include "analysis/reporttext/ReportText.h"
#include "cli/OutputFormats.h"
#include "records/TestType.h"

namespace kodra::cli {

enum class HelperRequest : char {
  ReportPages = 'R',       // a report: its pdf pages
  Charts = 'C',            // a test: its charts as png, svg or pdf
  ReportWithCharts = 'B',  // a report and its test: the pages, then a page of charts
  ComparisonPages = 'M'    // tests compared: the table's pages, then a page of charts
};

// A test whose charts are asked for: its record's bytes as read from its
// data file (after the report has been built from it), and the picture's
// format and size.
struct ChartRequest {
  OutputFormat Format = OutputFormat::Png;
  int Width = 0;
  int Height = 0;
  TestType Type = TestType::None;
  std::string Record;
};

// The request for `test`'s charts, its record as it now stands.
ChartRequest ChartRequestFor(const EitherTest& test, OutputFormat format, int width, int height);

std::string EncodeChartRequest(const ChartRequest& request);
bool DecodeChartRequest(std::string_view message, ChartRequest& request);

// A request of each kind, with its first byte.
std::string ReportPagesRequest(const ReportText& report);
std::string ChartsRequest(const ChartRequest& chart);
std::string ReportWithChartsRequest(const ReportText& report, const ChartRequest& chart);
// The rest of a ReportWithCharts request, after its first byte.
bool DecodeReportWithCharts(std::string_view message, ReportText& report, ChartRequest& chart);

// Tests offered for a comparison, as the helper gets them to compare
// them again and lay out their pages: each file's name as given and its
// record's bytes as they now stand, or why it could not be read; and the
// reference among them.
struct ComparisonRequest {
  struct Offered {
    std::string File;
    TestType Type = TestType::None;  // None: no record
    std::string Record;
    std::string ReadError;
  };
  std::vector<Offered> Tests;
  std::size_t Reference = 0;
};

ComparisonRequest ComparisonRequestFor(const std::vector<TestToCompare>& tests,
                                       std::size_t reference);
std::string ComparisonPagesRequest(const ComparisonRequest& comparison);
// The rest of a ComparisonPages request, after its first byte.
bool DecodeComparisonRequest(std::string_view message, ComparisonRequest& comparison);

// The report's text and colour marks as one message, and back.
std::string EncodeReport(const ReportText& report);
bool DecodeReport(std::string_view message, ReportText& report);

// One message on the file descriptor; false when it cannot be sent or the
// other side is gone.
bool SendMessage(int fd, std::string_view message);
bool ReceiveMessage(int fd, std::string& message);

}  // namespace kodra::cli
