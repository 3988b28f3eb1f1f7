// The two boxes of a data check, with one rule for both analyses.

#include <gtest/gtest.h>

#include "analysis/common/DataCheck.h"
#include "support/TestSupport.h"

namespace kodra {
namespace {

using testing::MessageRecorder;

TEST(ShowDataCheckBoxes, ABoxForEachListThatHoldsAFinding) {
  struct Case {
    DataCheckFindings found;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {{}, {}},
      {{{Finding("E")}, {}}, {"Errors in Data"}},
      {{{}, {Finding("W")}}, {"Possible Errors in Data"}},
      {{{Finding("E")}, {Finding("W"), Finding("V")}},
       {"Errors in Data", "Possible Errors in Data"}},
  };
  for (const Case& c : cases) {
    MessageRecorder boxes;
    ShowDataCheckBoxes(c.found, boxes.Fn());
    std::vector<std::string> titles;
    for (const auto& shown : boxes.Shown) {
      titles.push_back(shown.Title);
      EXPECT_EQ(shown.Icon, MsgIcon::Critical);
      EXPECT_EQ(shown.Buttons, MsgButtons::Ok);
    }
    EXPECT_EQ(titles, c.titles);
    EXPECT_EQ(c.found.Ok(), c.found.Errors.empty());
  }
  ShowDataCheckBoxes({{Finding("E")}, {}}, {});  // no callable: nothing to show it with
}

TEST(ShowDataCheckBoxes, TheFindingsBetweenTheirOpeningAndClosingLines) {
  MessageRecorder boxes;
  ShowDataCheckBoxes({{Finding("E1"), Finding("E2")}, {Finding("W")}}, boxes.Fn());
  ASSERT_EQ(boxes.Shown.size(), 2u);
  EXPECT_EQ(boxes.Shown[0].Text,
            "You Have Errors That Will Prevent Report Creation.\r\n\r\nE1\r\nE2\r\n"
            "\r\n\r\nPlease Correct Entries.");
  EXPECT_EQ(boxes.Shown[1].Text,
            "Potention Input Problems Were Found.\r\n\r\nW\r\n"
            "\r\n\r\nThese May Not Be Errors, But Should Be Checked.");
}

}  // namespace
}  // namespace kodra
