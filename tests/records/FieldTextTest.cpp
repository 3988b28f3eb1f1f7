#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "records/CenterPivotRecord.h"
#include "records/FieldText.h"

namespace kodra {
namespace {

TEST(FieldText, WriteTrimsPadsAndCuts) {
  char field[10];
  WriteField(field, "  12.5  ");
  EXPECT_EQ(std::string(field, 10), "12.5      ");
  WriteField(field, "abcdefghijklmno");
  EXPECT_EQ(std::string(field, 10), "abcdefghij");
  WriteField(field, "");
  EXPECT_EQ(std::string(field, 10), std::string(10, ' '));
}

TEST(FieldText, FortyCharacterFarmNameKeepsItsFirst35) {
  CenterPivotRecord r{};
  const std::string name(40, 'F');
  WriteField(r.FarmName, name);
  WriteField(r.FarmNameCopy, name);
  EXPECT_EQ(ReadField(r.FarmName), std::string(35, 'F'));
  EXPECT_EQ(ReadField(r.FarmNameCopy), std::string(35, 'F'));
  EXPECT_EQ(r.OperatorName[0], '\0');  // the next field is untouched
}

TEST(FieldText, ReadStopsAtTheFirstZeroByteAndTrimsBlanksOnly) {
  char field[12];
  std::memcpy(field, " ab\tc \0zzzzz", 12);
  EXPECT_EQ(ReadField(field), "ab\tc");
  std::memset(field, 0, sizeof field);
  EXPECT_EQ(ReadField(field), "");
  std::memset(field, 'x', sizeof field);  // no zero byte at all
  EXPECT_EQ(ReadField(field), std::string(12, 'x'));
  std::memset(field, '\xFF', sizeof field);
  EXPECT_EQ(ReadField(field), std::string(12, '\xFF'));
}

TEST(FieldText, BlankTestWritesTheTrimmedTextBack) {
  char field[8];
  std::memset(field, 0, sizeof field);
  EXPECT_TRUE(TestBlank(field));
  EXPECT_EQ(std::string(field, 8), std::string(8, ' '));

  std::memcpy(field, "  7 \0\0\0\0", 8);
  EXPECT_FALSE(TestBlank(field));
  EXPECT_EQ(std::string(field, 8), "7       ");
}

}  // namespace
}  // namespace kodra
