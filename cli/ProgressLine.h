#pragma once
// The progress line on standard error while many files are handled:
// "kodra-cli: 120/500 files (24%)", rewritten in place. Shown only when
// standard error is a terminal and there are more than a few files.

#include <ostream>
#include <string>

namespace kodra::cli {

inline constexpr std::size_t ProgressMinimumFiles = 10;  // more than this shows the line

class ProgressLine {
 public:
  ProgressLine(std::ostream& err, std::size_t total, bool errIsTerminal);

  // `done` files of the total are finished.
  void Update(std::size_t done);
  // Removes the line so that other text can be written; the next Update
  // draws it again.
  void Clear();
  bool Shown() const { return enabled_; }

 private:
  std::ostream& err_;
  std::size_t total_;
  bool enabled_;
  bool drawn_ = false;
  int lastPercent_ = -1;
  std::size_t width_ = 0;
};

}  // namespace kodra::cli
