#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace kodra::fuzz {

void Fail(std::string_view what) {
  std::fprintf(stderr, "FINDING: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

MsgAnswer AnswerOk(const std::string&, const std::string&, MsgIcon, MsgButtons) {
  return MsgAnswer::Ok;
}

void CheckMarks(const ReportText& report) {
  if (report.Outcome != ReportOutcome::Built && !report.Marks.empty()) {
    Fail("a report that was not built whole has colour marks");
  }
  if (report.Outcome == ReportOutcome::StoppedByCheck && report.Text != ReportNotCreatedText) {
    Fail("a report the check stopped has other text");
  }
  const std::string_view text = report.Text;
  std::vector<const ColourMark*> coloured;
  for (const ColourMark& m : report.Marks) {
    if (m.Start < 0 || m.Length < 0 ||
        static_cast<std::size_t>(m.Start) + static_cast<std::size_t>(m.Length) > text.size()) {
      Fail("a colour mark lies outside the report text");
    }
    if (ColourOf(m.Code) && m.Length > 0) coloured.push_back(&m);
  }
  std::sort(coloured.begin(), coloured.end(),
            [](const ColourMark* a, const ColourMark* b) { return a->Start < b->Start; });
  for (std::size_t i = 1; i < coloured.size(); ++i) {
    if (coloured[i - 1]->Start + coloured[i - 1]->Length > coloured[i]->Start) {
      Fail("two coloured marks overlap");
    }
  }
}

namespace {

struct Scratch {
  std::string Path;
  Scratch() {
    // In memory where there is such a folder: every save is flushed to the
    // disk, which on a real disk would take most of the time.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "kodra-fuzz.XXXXXX").string();
    if (!::mkdtemp(pattern.data())) Fail("no scratch folder");
    Path = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
};

}  // namespace

const std::string& ScratchFolder() {
  static const Scratch scratch;
  return scratch.Path;
}

void PutFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) Fail("cannot write the input file " + path);
  const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
  if (std::fclose(f) != 0 || !written) Fail("cannot write the input file " + path);
}

}  // namespace kodra::fuzz
