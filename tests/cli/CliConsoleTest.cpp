// What the tool writes to the console: message boxes as lines, the short
// date and time forms, the progress line.

#include <gtest/gtest.h>

#include <sstream>

#include "cli/ClockText.h"
#include "cli/MessageLog.h"
#include "cli/ProgressLine.h"

namespace kodra::cli {
namespace {

TEST(MessageLog, KeepsEveryBoxAndEchoesItForTheConsole) {
  std::string echoed;
  MessageLog log([&](const LoggedMessage& m) { echoed += ConsoleMessageLine(m, Encoding::Utf8); });
  const MessageFn show = log.Fn();
  EXPECT_EQ(show("Error", "Sorry\rError Number: 11\r", MsgIcon::Critical, MsgButtons::Ok),
            MsgAnswer::Ok);
  show("Errors in Data", "A\r\n\r\nB\r\n", MsgIcon::Critical, MsgButtons::Ok);
  show("Caf\xE9", "\x80 5", MsgIcon::None, MsgButtons::Ok);
  ASSERT_EQ(log.Messages().size(), 3u);
  EXPECT_EQ(log.Messages()[0].Text, "Sorry\rError Number: 11\r");
  EXPECT_EQ(echoed,
            "Error: Sorry\nError Number: 11\n"
            "Errors in Data: A\n\nB\n"
            "Caf\xC3\xA9: \xE2\x82\xAC 5\n");
  // The program's own bytes when asked for.
  EXPECT_EQ(ConsoleMessageLine(log.Messages()[2], Encoding::Windows1252), "Caf\xE9: \x80 5\n");
}

TEST(ClockText, ShortFormsOfAUsEnglishSystem) {
  struct Case {
    int Year, Month, Day, Hour, Minute, Second;
    const char* Date;
    const char* Time;
  };
  const Case cases[] = {
      {2024, 7, 4, 15, 5, 9, "7/4/2024", "3:05:09 PM"},
      {2024, 12, 31, 0, 0, 0, "12/31/2024", "12:00:00 AM"},
      {2025, 1, 1, 12, 30, 59, "1/1/2025", "12:30:59 PM"},
      {2025, 1, 1, 11, 59, 59, "1/1/2025", "11:59:59 AM"},
  };
  for (const Case& c : cases) {
    std::tm t{};
    t.tm_year = c.Year - 1900, t.tm_mon = c.Month - 1, t.tm_mday = c.Day;
    t.tm_hour = c.Hour, t.tm_min = c.Minute, t.tm_sec = c.Second;
    EXPECT_EQ(ShortDateText(t), c.Date);
    EXPECT_EQ(ShortTimeText(t), c.Time);
  }
}

TEST(ProgressLine, OnlyOnATerminalAndOnlyForMoreThanAFewFiles) {
  std::ostringstream err;
  ProgressLine notTerminal(err, 100, false);
  ProgressLine few(err, ProgressMinimumFiles, true);
  notTerminal.Update(50);
  few.Update(5);
  EXPECT_EQ(err.str(), "");
  EXPECT_FALSE(notTerminal.Shown());
  EXPECT_FALSE(few.Shown());
}

TEST(ProgressLine, RewritesOneLineWhenThePercentageChangesAndClearsIt) {
  std::ostringstream err;
  ProgressLine progress(err, 200, true);
  progress.Update(2);
  progress.Update(3);  // still 1 %: not redrawn
  progress.Update(200);
  const std::string first = "kodra-cli: 2/200 files (1%)";
  const std::string last = "kodra-cli: 200/200 files (100%)";
  EXPECT_EQ(err.str(), "\r" + first + "\r" + last);
  progress.Clear();
  EXPECT_EQ(err.str(), "\r" + first + "\r" + last + "\r" + std::string(last.size(), ' ') + "\r");
}

}  // namespace
}  // namespace kodra::cli
