#include "cli/PdfRequest.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace kodra::cli {

namespace {

// A report is some tens of kilobytes; anything near this is not one.
constexpr std::uint64_t MaxMessage = std::uint64_t{1} << 31;

void PutNumber(std::string& out, std::uint64_t n) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
}

bool TakeNumber(std::string_view& in, std::uint64_t& n) {
  if (in.size() < 8) return false;
  n = 0;
  for (int i = 0; i < 8; ++i) n |= std::uint64_t{static_cast<unsigned char>(in[i])} << (8 * i);
  in.remove_prefix(8);
  return true;
}

void PutText(std::string& out, std::string_view text) {
  PutNumber(out, text.size());
  out += text;
}

bool TakeText(std::string_view& in, std::string& text) {
  std::uint64_t size = 0;
  if (!TakeNumber(in, size) || in.size() < size) return false;
  text.assign(in.substr(0, size));
  in.remove_prefix(size);
  return true;
}

// Writes all of `bytes`; a socket whose reader is gone gives false, not a
// SIGPIPE that would end the tool.
bool SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool ReceiveAll(int fd, char* into, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::read(fd, into, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    into += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string EncodeReport(const ReportText& report) {
  std::string message;
  message.reserve(16 + report.Text.size() + 9 * report.Marks.size());
  PutNumber(message, report.Text.size());
  message += report.Text;
  PutNumber(message, report.Marks.size());
  for (const ColourMark& m : report.Marks) {
    message += static_cast<char>(m.Code);
    for (int value : {m.Start, m.Length}) {
      const auto u = static_cast<std::uint32_t>(value);
      for (int i = 0; i < 4; ++i) message += static_cast<char>((u >> (8 * i)) & 0xFF);
    }
  }
  return message;
}

bool DecodeReport(std::string_view message, ReportText& report) {
  std::uint64_t size = 0;
  if (!TakeNumber(message, size) || message.size() < size) return false;
  report.Text.assign(message.substr(0, size));
  message.remove_prefix(size);
  std::uint64_t count = 0;
  if (!TakeNumber(message, count) || count > message.size() / 9 || message.size() != count * 9) {
    return false;
  }
  report.Marks.clear();
  report.Marks.reserve(count);
  for (std::uint64_t k = 0; k < count; ++k, message.remove_prefix(9)) {
    const auto code = static_cast<unsigned char>(message[0]);
    if (code > static_cast<unsigned char>(ColourCode::Green)) return false;
    std::int32_t values[2] = {};
    for (int v = 0; v < 2; ++v) {
      std::uint32_t u = 0;
      for (int i = 0; i < 4; ++i) {
        u |= std::uint32_t{static_cast<unsigned char>(message[1 + 4 * v + i])} << (8 * i);
      }
      values[v] = static_cast<std::int32_t>(u);
    }
    report.Marks.push_back({static_cast<ColourCode>(code), values[0], values[1]});
  }
  return true;
}

ChartRequest ChartRequestFor(const EitherTest& test, OutputFormat format, int width, int height) {
  ChartRequest request{format, width, height, TypeOf(test), {}};
  std::visit(
      [&request](const auto* record) {
        request.Record.assign(reinterpret_cast<const char*>(record), sizeof *record);
      },
      test);
  return request;
}

std::string EncodeChartRequest(const ChartRequest& request) {
  std::string message;
  message += static_cast<char>(request.Format);
  PutNumber(message, static_cast<std::uint64_t>(request.Width));
  PutNumber(message, static_cast<std::uint64_t>(request.Height));
  message += static_cast<char>(request.Type);
  PutNumber(message, request.Record.size());
  message += request.Record;
  return message;
}

bool DecodeChartRequest(std::string_view message, ChartRequest& request) {
  if (message.empty()) return false;
  request.Format = static_cast<OutputFormat>(message[0]);
  message.remove_prefix(1);
  std::uint64_t width = 0, height = 0, size = 0;
  if (!TakeNumber(message, width) || !TakeNumber(message, height) || message.empty()) return false;
  if (width > 1u << 20 || height > 1u << 20) return false;
  request.Width = static_cast<int>(width);
  request.Height = static_cast<int>(height);
  request.Type = static_cast<TestType>(message[0]);
  message.remove_prefix(1);
  if (!TakeNumber(message, size) || message.size() != size) return false;
  request.Record.assign(message);
  return true;
}

std::string ReportPagesRequest(const ReportText& report) {
  return static_cast<char>(HelperRequest::ReportPages) + EncodeReport(report);
}

std::string ChartsRequest(const ChartRequest& chart) {
  return static_cast<char>(HelperRequest::Charts) + EncodeChartRequest(chart);
}

std::string ReportWithChartsRequest(const ReportText& report, const ChartRequest& chart) {
  std::string message(1, static_cast<char>(HelperRequest::ReportWithCharts));
  const std::string encoded = EncodeReport(report);
  PutNumber(message, encoded.size());
  message += encoded;
  message += EncodeChartRequest(chart);
  return message;
}

bool DecodeReportWithCharts(std::string_view message, ReportText& report, ChartRequest& chart) {
  std::uint64_t size = 0;
  if (!TakeNumber(message, size) || message.size() < size) return false;
  return DecodeReport(message.substr(0, size), report) &&
         DecodeChartRequest(message.substr(size), chart);
}

ComparisonRequest ComparisonRequestFor(const std::vector<TestToCompare>& tests,
                                       std::size_t reference) {
  ComparisonRequest request;
  request.Reference = reference;
  for (const TestToCompare& test : tests) {
    ComparisonRequest::Offered offered{test.File, TestType::None, {}, test.ReadError};
    if (test.Test) {
      offered.Type = TypeOf(*test.Test);
      std::visit(
          [&offered](const auto* record) {
            offered.Record.assign(reinterpret_cast<const char*>(record), sizeof *record);
          },
          *test.Test);
    }
    request.Tests.push_back(std::move(offered));
  }
  return request;
}

std::string ComparisonPagesRequest(const ComparisonRequest& comparison) {
  std::string message(1, static_cast<char>(HelperRequest::ComparisonPages));
  PutNumber(message, comparison.Reference);
  PutNumber(message, comparison.Tests.size());
  for (const ComparisonRequest::Offered& test : comparison.Tests) {
    PutText(message, test.File);
    message += static_cast<char>(test.Type);
    PutText(message, test.Record);
    PutText(message, test.ReadError);
  }
  return message;
}

bool DecodeComparisonRequest(std::string_view message, ComparisonRequest& comparison) {
  std::uint64_t reference = 0, count = 0;
  if (!TakeNumber(message, reference) || !TakeNumber(message, count)) return false;
  // Each test takes at least its three lengths and its type.
  if (count > message.size() / 25 || reference >= count) return false;
  comparison.Reference = static_cast<std::size_t>(reference);
  comparison.Tests.assign(count, {});
  for (ComparisonRequest::Offered& test : comparison.Tests) {
    if (!TakeText(message, test.File) || message.empty()) return false;
    test.Type = static_cast<TestType>(message[0]);
    message.remove_prefix(1);
    if (!TakeText(message, test.Record) || !TakeText(message, test.ReadError)) return false;
  }
  return message.empty();
}

bool SendMessage(int fd, std::string_view message) {
  std::string length;
  PutNumber(length, message.size());
  return SendAll(fd, length) && SendAll(fd, message);
}

bool ReceiveMessage(int fd, std::string& message) {
  char length[8];
  if (!ReceiveAll(fd, length, sizeof length)) return false;
  std::string_view view(length, sizeof length);
  std::uint64_t size = 0;
  TakeNumber(view, size);
  if (size > MaxMessage) return false;
  message.resize(size);
  return ReceiveAll(fd, message.data(), size);
}

}  // namespace kodra::cli
