#pragma once
// What kodra-cli and its pdf helper (kodra-cli-pdf, the one part of the
// tool that needs Qt) say to each other over a socket: kodra-cli sends a
// report, the helper answers with the bytes of its PDF file (none when it
// could not make one), one report after the other. Each message is a
// length (8 bytes, little-endian) and that many bytes.

#include <string>
#include <string_view>

#include "analysis/reporttext/ReportText.h"

namespace kodra::cli {

// The report's text and colour marks as one message, and back.
std::string EncodeReport(const ReportText& report);
bool DecodeReport(std::string_view message, ReportText& report);

// One message on the file descriptor; false when it cannot be sent or the
// other side is gone.
bool SendMessage(int fd, std::string_view message);
bool ReceiveMessage(int fd, std::string& message);

}  // namespace kodra::cli
