#pragma once
// Text shown on a terminal: the C0 control bytes other than TAB, LF and CR
// become "?", so that the bytes of a record (an ESC sequence in a client
// name) never drive the terminal. Files and pipes get the bytes as they are.

#include <string>
#include <string_view>

namespace kodra::cli {

void AppendForTerminal(std::string& out, std::string_view bytes);

}  // namespace kodra::cli
