#include "cli/TerminalText.h"

namespace kodra::cli {

namespace {

bool Shows(unsigned char b) {
  return b >= 0x20 || b == '\t' || b == '\n' || b == '\r';
}

}  // namespace

void AppendForTerminal(std::string& out, std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t run = i;
    while (run < bytes.size() && Shows(static_cast<unsigned char>(bytes[run]))) ++run;
    out.append(bytes.data() + i, run - i);
    if (run == bytes.size()) break;
    out += '?';
    i = run + 1;
  }
}

}  // namespace kodra::cli
