#include "cli/MessageLog.h"

#include "text/Win1252.h"

namespace kodra::cli {

MessageFn MessageLog::Fn() {
  return
      [this](const std::string& title, const std::string& text, MsgIcon icon, MsgButtons buttons) {
        messages_.push_back({title, text, icon, buttons});
        if (echo_) echo_(messages_.back());
        return MsgAnswer::Ok;
      };
}

std::string ConsoleMessageLine(const LoggedMessage& message, Encoding encoding) {
  std::string line = message.Title + ": ";
  const std::string& text = message.Text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      line += '\n';
    } else {
      line += text[i];
    }
  }
  while (!line.empty() && line.back() == '\n') line.pop_back();
  line += '\n';
  return encoding == Encoding::Utf8 ? Win1252ToUtf8(line) : line;
}

}  // namespace kodra::cli
