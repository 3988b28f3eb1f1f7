#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestSupport.h"
#include "text/PathHelpers.h"

namespace kodra {
namespace {

TEST(GetFileName, TakesTheTextAfterTheLastSeparatorOfEitherKind) {
  EXPECT_EQ(GetFileName("C:\\Data\\field1.cpd"), "field1.cpd");
  EXPECT_EQ(GetFileName("/home/ann/field1.cpd"), "field1.cpd");
  EXPECT_EQ(GetFileName("C:\\Data/mixed\\f.ssd"), "f.ssd");
  EXPECT_EQ(GetFileName("C:\\Data\\"), "");
  EXPECT_EQ(GetFileName("/home/ann/"), "");
  EXPECT_EQ(GetFileName("field1.cpd"), "");
  EXPECT_EQ(GetFileName(""), "");
}

TEST(FileExists, CountsOnlyVisibleRegularFiles) {
  testing::TempDir dir("file-exists");
  testing::WriteBytes(dir.File("field1.cpd"), "x");
  testing::WriteBytes(dir.File(".hidden.cpd"), "x");
  std::filesystem::create_directory(dir.File("sub"));

  EXPECT_TRUE(FileExists(dir.File("field1.cpd")));
  EXPECT_FALSE(FileExists(dir.File(".hidden.cpd")));
  EXPECT_FALSE(FileExists(dir.File("missing.cpd")));
  EXPECT_FALSE(FileExists(dir.File("sub")));
  EXPECT_FALSE(FileExists(dir.File("sub") + "/"));
  EXPECT_FALSE(FileExists(dir.File("sub") + "\\"));
  EXPECT_FALSE(FileExists(dir.File("field1.cpd") + "/"));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(" " + dir.File("field1.cpd")));  // not trimmed
}

TEST(DirExists, AcceptsFoldersWithOrWithoutSeparatorAndFiles) {
  testing::TempDir dir("dir-exists");
  testing::WriteBytes(dir.File("f.cpd"), "x");
  EXPECT_TRUE(DirExists(dir.Path()));
  EXPECT_TRUE(DirExists(dir.Path() + "/"));
  EXPECT_TRUE(DirExists(dir.Path() + "\\"));
  EXPECT_TRUE(DirExists("/"));
  EXPECT_TRUE(DirExists(dir.File("f.cpd")));
  EXPECT_FALSE(DirExists(dir.File("nothing")));
  EXPECT_FALSE(DirExists(""));
}

}  // namespace
}  // namespace kodra
