// main() of the window tests: the QApplication lives on main's stack, so it
// goes before the statics Qt and QTest leave behind are torn down.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
