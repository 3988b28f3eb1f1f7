#include "cli/ProgressLine.h"

namespace kodra::cli {

ProgressLine::ProgressLine(std::ostream& err, std::size_t total, bool errIsTerminal)
    : err_(err), total_(total), enabled_(errIsTerminal && total > ProgressMinimumFiles) {}

void ProgressLine::Update(std::size_t done) {
  if (!enabled_) return;
  const int percent = static_cast<int>(done * 100 / total_);
  // Redrawn only when the figure changes, so that thousands of files do
  // not cost thousands of terminal writes.
  if (drawn_ && percent == lastPercent_ && done != total_) return;
  const std::string line = "kodra-cli: " + std::to_string(done) + "/" + std::to_string(total_) +
                           " files (" + std::to_string(percent) + "%)";
  err_ << '\r' << line;
  if (line.size() < width_) err_ << std::string(width_ - line.size(), ' ');
  err_.flush();
  width_ = line.size();
  drawn_ = true;
  lastPercent_ = percent;
}

void ProgressLine::Clear() {
  if (!enabled_ || !drawn_) return;
  err_ << '\r' << std::string(width_, ' ') << '\r';
  err_.flush();
  drawn_ = false;
}

}  // namespace kodra::cli
