#pragma once
// Values of the JSON output's small members. JSON text is always UTF-8:
// record text is converted from Windows-1252 whatever --encoding says.

#include <nlohmann/json.hpp>
#include <string_view>

namespace kodra::cli {

nlohmann::ordered_json JsonText(std::string_view windows1252);

// A 32-bit figure as the number it prints as (0.4856, not
// 0.48559999465942383); null when it is not finite.
nlohmann::ordered_json JsonFigure(float value);

}  // namespace kodra::cli
