#pragma once
// The two kinds of test the program evaluates. The texts "centerPivot" and
// "solidSet" are how the type is written and read (the command line's
// --type, the JSON output); everywhere else the program holds this enum.

#include <string_view>

namespace kodra {

enum class TestType { None, CenterPivot, SolidSet };

// "centerPivot" or "solidSet"; empty text for None.
const char* TestTypeName(TestType type);

// The exact, case-sensitive texts above; None for any other text.
TestType ParseTestType(std::string_view text);

}  // namespace kodra
