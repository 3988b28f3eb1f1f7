// An RTF file as the report window's Open and the viewer's help read it,
// whatever bytes it holds. Besides crashes, sanitizer reports, hangs and
// runaway memory, a finding is styled text that breaks what the reader
// promises its callers: each run is UTF-8 without paragraph breaks, and
// what was read, saved again as RTF, reads back as the same text in the
// same formats.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "text/Win1252.h"

namespace kodra::fuzz {
namespace {

void CheckRuns(const RichText& text) {
  for (const RichParagraph& paragraph : text.Paragraphs) {
    for (const RichRun& run : paragraph.Runs) {
      std::size_t pos = 0;
      char32_t c = 0;
      while (pos < run.Text.size()) {
        if (!NextUtf8(run.Text, pos, c)) Fail("a run is not UTF-8");
        if (c == U'\r' || c == U'\n') Fail("a run holds a paragraph break");
      }
    }
  }
}

// The same text in the same formats may be cut into runs differently: runs
// of one format side by side are one, and empty runs are nothing.
RichText Joined(const RichText& text) {
  RichText joined;
  for (const RichParagraph& paragraph : text.Paragraphs) {
    RichParagraph& out = joined.Paragraphs.emplace_back();
    for (const RichRun& run : paragraph.Runs) {
      if (run.Text.empty()) continue;
      if (!out.Runs.empty() && out.Runs.back().Format == run.Format) {
        out.Runs.back().Text += run.Text;
      } else {
        out.Runs.push_back(run);
      }
    }
  }
  return joined;
}

void ReadAndSaveAgain(const std::uint8_t* data, std::size_t size) {
  const std::string_view rtf(reinterpret_cast<const char*>(data), size);
  const RtfReadResult read = ReadRtf(rtf);
  if (!read.Ok()) {
    if (!read.Text.Paragraphs.empty()) Fail("a file that could not be read gave text");
    return;
  }
  CheckRuns(read.Text);
  const RtfReadResult again = ReadRtf(WriteRtf(read.Text));
  if (!again.Ok()) Fail("what was read cannot be read again once saved");
  if (!(Joined(again.Text) == Joined(read.Text))) {
    Fail("what was read reads back otherwise once saved");
  }
}

}  // namespace
}  // namespace kodra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kodra::fuzz::ReadAndSaveAgain(data, size);
  return 0;
}
