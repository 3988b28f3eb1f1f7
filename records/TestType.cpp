#include "records/TestType.h"

namespace kodra {

const char* TestTypeName(TestType type) {
  switch (type) {
    case TestType::CenterPivot: return "centerPivot";
    case TestType::SolidSet: return "solidSet";
    case TestType::None: break;
  }
  return "";
}

TestType ParseTestType(std::string_view text) {
  if (text == "centerPivot") return TestType::CenterPivot;
  if (text == "solidSet") return TestType::SolidSet;
  return TestType::None;
}

}  // namespace kodra
