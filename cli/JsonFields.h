#pragma once
// Pieces of the JSON output. JSON text is always UTF-8: record text is
// converted from Windows-1252 whatever --encoding says.

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "analysis/reporttext/ReportText.h"
#include "cli/MessageLog.h"

namespace kodra::cli {

nlohmann::ordered_json JsonText(std::string_view windows1252);

// [{"title", "text", "icon", "buttons"}, ...] in the order shown.
nlohmann::ordered_json JsonMessages(const std::vector<LoggedMessage>& messages);

// [{"code", "start", "length"}, ...] for slots 1 to count. Offsets count
// the characters of the text, CR LF as two: one per Windows-1252 byte, so
// also one per character of the UTF-8 "text".
nlohmann::ordered_json JsonMarks(const std::vector<ColourMark>& marks);

// A 32-bit figure as the number it prints as (0.4856, not
// 0.48559999465942383); null when it is not finite.
nlohmann::ordered_json JsonFigure(float value);

// The document as written: indented, line ends "\n", invalid UTF-8 in
// paths replaced rather than failing.
std::string DumpJson(const nlohmann::ordered_json& value);

}  // namespace kodra::cli
