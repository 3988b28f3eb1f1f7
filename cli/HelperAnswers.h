#pragma once
// What kodra-cli-pdf makes for each request (PdfRequest.h): the report's
// pages, a test's charts, or both, as the bytes of their file. Linked into
// the helper and into the tests that run the tool in-process.

#include <string>
#include <string_view>

#include "cli/PdfRequest.h"

namespace kodra::cli {

// The answer to one request: the file's bytes, empty when none could be
// made (a request that makes no sense, a test whose charts cannot be
// computed).
std::string AnswerHelperRequest(std::string_view request);

// The same for one kind, without the encoding.
std::string ChartFileBytes(const ChartRequest& chart);
std::string ReportWithChartsBytes(const ReportText& report, const ChartRequest& chart);
// The tests compared again and their pages on Letter paper, as the Compare
// Tests window prints them.
std::string ComparisonPdfBytes(const ComparisonRequest& request);

}  // namespace kodra::cli
