#include <gtest/gtest.h>

#include "records/DataFiles.h"
#include "records/TestType.h"

namespace kodra {
namespace {

TEST(TestType, NamesAreReadBackExactly) {
  for (TestType t : {TestType::CenterPivot, TestType::SolidSet}) {
    EXPECT_EQ(ParseTestType(TestTypeName(t)), t);
  }
  EXPECT_STREQ(TestTypeName(TestType::CenterPivot), "centerPivot");
  EXPECT_STREQ(TestTypeName(TestType::SolidSet), "solidSet");
  EXPECT_STREQ(TestTypeName(TestType::None), "");
  // Compared exactly: case and blanks count.
  for (const char* other : {"", "CenterPivot", "centerpivot", "solidset", " solidSet", "cpd"}) {
    EXPECT_EQ(ParseTestType(other), TestType::None) << other;
  }
}

TEST(TestType, FromTheFileExtensionInAnyCase) {
  struct Case {
    const char* path;
    TestType type;
  };
  const Case cases[] = {
      {"/data/field.cpd", TestType::CenterPivot},
      {"FIELD.CPD", TestType::CenterPivot},
      {"block.Ssd", TestType::SolidSet},
      {"a.ssd.txt", TestType::None},
      {"cpd", TestType::None},
      {"", TestType::None},
  };
  for (const Case& c : cases) EXPECT_EQ(TestTypeOfFile(c.path), c.type) << c.path;
}

}  // namespace
}  // namespace kodra
