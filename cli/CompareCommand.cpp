#include <memory>
#include <nlohmann/json.hpp>

#include "analysis/compare/ComparisonText.h"
#include "analysis/compare/TestComparison.h"
#include "cli/Commands.h"
#include "cli/DataFileInput.h"
#include "cli/FigureJson.h"
#include "records/WholeFile.h"

namespace kodra::cli {

namespace {

// The changes under the same keys as the figures: "results" and
// "Additional", each as it is for the test's own figures.
nlohmann::ordered_json ChangeJson(const ComparedTest& test) {
  ResultRow results;
  for (int c = 0; c < ResultColumnCount; ++c) results[c] = test.ResultChanges[c].Change;
  AdditionalRow additional;
  for (int c = 0; c < AdditionalColumnCount; ++c) additional[c] = test.AdditionalChanges[c].Change;
  return {{"results", ResultsJson(results)}, {"Additional", AdditionalJson(additional)}};
}

std::string ComparisonJson(const TestComparison& comparison) {
  nlohmann::ordered_json tests = nlohmann::ordered_json::array();
  for (const ComparedTest& test : comparison.Tests) {
    tests.push_back({{"file", test.Identity.File},
                     {"type", TestTypeName(test.Identity.Type)},
                     {"results", ResultsJson(test.Results)},
                     {"Additional", AdditionalJson(test.Additional)},
                     {"Change", ChangeJson(test)}});
  }
  nlohmann::ordered_json left = nlohmann::ordered_json::array();
  for (const LeftOutTest& test : comparison.LeftOut) {
    left.push_back({{"file", test.File}, {"reason", test.Reason}});
  }
  const nlohmann::ordered_json json = {
      {"Reference", comparison.Tests[comparison.Reference].Given + 1},
      {"Tests", std::move(tests)},
      {"LeftOut", std::move(left)}};
  // A path that is not UTF-8 keeps its place, its odd bytes replaced.
  return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace

int ExecuteCompare(const CliOptions& options, const CliEnvironment& env, std::ostream& out,
                   std::ostream& err) {
  std::vector<DataFileInput> inputs;
  inputs.reserve(options.Files.size());
  std::vector<TestToCompare> offered;
  for (const std::string& path : options.Files) {
    inputs.push_back(LoadDataFile(path, options.Type));
    const DataFileInput& input = inputs.back();
    TestToCompare test{path, std::nullopt, input.Error};
    if (input.Ok()) test.Test = input.Test();
    offered.push_back(std::move(test));
  }
  // The data check's boxes are not the comparison's: a test it stops is
  // left out with that reason.
  const MessageFn quiet = [](const std::string&, const std::string&, MsgIcon, MsgButtons) {
    return MsgAnswer::Ok;
  };
  std::string why;
  std::optional<TestComparison> comparison =
      CompareTests(offered, options.Reference - 1, quiet, why);
  if (!comparison) {
    err << "kodra-cli: " << options.Files[options.Reference - 1]
        << ": the reference test cannot be compared: " << why << "\n";
    return ExitFileError;
  }
  for (const LeftOutTest& left : comparison->LeftOut) {
    err << "kodra-cli: " << left.File << ": left out: " << left.Reason << "\n";
  }

  // The records' text is Windows-1252 and the file names are as given:
  // the text and CSV in UTF-8 have the records' text converted, and only
  // that.
  if ((options.Format == OutputFormat::Text || options.Format == OutputFormat::Csv) &&
      options.TextEncoding == Encoding::Utf8) {
    IdentitiesToUtf8(*comparison);
  }
  std::string bytes;
  switch (options.Format) {
    case OutputFormat::Csv: bytes = ComparisonCsv(*comparison); break;
    case OutputFormat::Json: bytes = ComparisonJson(*comparison); break;
    case OutputFormat::Pdf: {
      if (!env.ComparisonPdf) {
        err << "kodra-cli: "
            << (env.PdfUnavailable.empty() ? "this kodra-cli was built without the pdf format"
                                           : env.PdfUnavailable)
            << "\n";
        return ExitFileError;
      }
      Expected<std::string, std::string> pdf =
          env.ComparisonPdf(ComparisonRequestFor(offered, options.Reference - 1));
      if (!pdf) {
        err << "kodra-cli: " << pdf.Error() << "\n";
        return ExitFileError;
      }
      bytes = std::move(*pdf);
      break;
    }
    default: bytes = ComparisonTable(*comparison); break;
  }
  if (options.Output.empty()) {
    out << bytes;
    out.flush();
    if (!out) {
      err << "kodra-cli: standard output could not be written\n";
      return ExitFileError;
    }
  } else if (FileResult r = WriteFileWhole(options.Output, bytes); !r.Ok()) {
    err << "kodra-cli: " << options.Output << ": " << r.Describe() << "\n";
    return ExitFileError;
  }
  return comparison->LeftOut.empty() ? ExitOk : ExitDataStopped;
}

}  // namespace kodra::cli
