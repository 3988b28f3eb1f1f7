// Two 2 x 2 solid set grids of one field, before and after new nozzles,
// and a center pivot test among them: the figures and their changes
// worked out by hand, the pivot and an unreadable file left out.

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/compare/ComparisonText.h"
#include "analysis/compare/TestComparison.h"
#include "samples/SampleRecords.h"

namespace kodra {
namespace {

const MessageFn NoBoxes = [](const std::string&, const std::string&, MsgIcon, MsgButtons) {
  return MsgAnswer::Ok;
};

struct ThreeTests {
  // Before: 40, 40, 60, 60 mL (mean 50, each 10 off): CU 100 (1 - 40 / 200)
  // = 80 %, the low quarter (one cup, 40) over the mean = 80 %.
  SolidSetRecord Before = samples::SampleSolidSet({40, 40, 60, 60}, 2, 2);
  // After: 45, 50, 50, 55 (mean 50, 5 + 0 + 0 + 5 off): CU 95 %, DU 90 %.
  SolidSetRecord After = samples::SampleSolidSet({45, 50, 50, 55}, 2, 2);
  CenterPivotRecord Pivot = samples::SampleCenterPivot();
  ThreeTests() { WriteField(After.DateOfTest, "6/30/2025"); }
  std::vector<TestToCompare> Offered() {
    return {{"2024.ssd", &Before, {}},
            {"pivot.cpd", &Pivot, {}},
            {"2025.ssd", &After, {}},
            {"gone.ssd", std::nullopt, "the file does not exist"}};
  }
};

TEST(CompareTests, TwoGridsByHandThePivotAndTheMissingFileLeftOut) {
  ThreeTests t;
  std::string why;
  const std::optional<TestComparison> c = CompareTests(t.Offered(), 0, NoBoxes, why);
  ASSERT_TRUE(c) << why;
  EXPECT_EQ(c->Type, TestType::SolidSet);
  ASSERT_EQ(c->Tests.size(), 2u);
  EXPECT_EQ(c->Reference, 0u);
  const ComparedTest& before = c->Tests[0];
  const ComparedTest& after = c->Tests[1];
  EXPECT_EQ(before.Identity.File, "2024.ssd");
  EXPECT_EQ(before.Identity.Client, "Jones");
  EXPECT_EQ(before.Identity.Field, "Orchard");
  EXPECT_EQ(before.Identity.TestDate, "7/1/2024");
  EXPECT_EQ(after.Identity.TestDate, "6/30/2025");
  EXPECT_EQ(after.Given, 2u);

  EXPECT_NEAR(before.Results[ChristiansenCU]->Value, 80, 1e-4);
  EXPECT_NEAR(after.Results[ChristiansenCU]->Value, 95, 1e-4);
  EXPECT_NEAR(before.Results[LowQuarterDU]->Value, 80, 1e-4);
  EXPECT_NEAR(after.Results[LowQuarterDU]->Value, 90, 1e-4);
  EXPECT_EQ(before.Results[PointCount]->Value, 4);
  EXPECT_FALSE(before.Results[GaugeCount]);  // a pivot's figure

  // Changes from the reference, in the figure's own unit.
  const FigureChange& cu = after.ResultChanges[ChristiansenCU];
  EXPECT_NEAR(cu.Change->Value, 15, 1e-4);
  EXPECT_EQ(cu.Verdict, ChangeVerdict::Better);
  EXPECT_NEAR(after.ResultChanges[LowQuarterDU].Change->Value, 10, 1e-4);
  // The same water fell: the average depth is unchanged.
  EXPECT_EQ(after.ResultChanges[AverageDepth].Verdict, ChangeVerdict::Same);
  EXPECT_EQ(after.ResultChanges[PointCount].Change->Of, Figure::Count);
  EXPECT_EQ(after.ResultChanges[PointCount].Change->Value, 0);
  // CV with n - 1: before sqrt(400 / 3) / 50 = 23.094 %, after
  // sqrt(50 / 3) / 50 = 8.165 %: 14.93 points lower, better.
  EXPECT_NEAR(before.Additional[CoefficientOfVariation]->Value, 23.094, 1e-3);
  EXPECT_NEAR(after.AdditionalChanges[CoefficientOfVariation].Change->Value, -14.929, 1e-3);
  EXPECT_EQ(after.AdditionalChanges[CoefficientOfVariation].Verdict, ChangeVerdict::Better);
  // The reference against itself.
  EXPECT_EQ(before.ResultChanges[ChristiansenCU].Change->Value, 0);
  EXPECT_FALSE(before.ResultChanges[HeermannHeinCU].Change);

  ASSERT_EQ(c->LeftOut.size(), 2u);
  EXPECT_EQ(c->LeftOut[0].File, "pivot.cpd");
  EXPECT_EQ(c->LeftOut[0].Given, 1u);
  EXPECT_EQ(c->LeftOut[0].Reason, "a center pivot test; the reference is a solid set test");
  EXPECT_EQ(c->LeftOut[1].Reason, "the file does not exist");
}

TEST(CompareTests, TheReferencePickedTurnsTheChanges) {
  ThreeTests t;
  std::string why;
  const std::optional<TestComparison> c = CompareTests(t.Offered(), 2, NoBoxes, why);
  ASSERT_TRUE(c) << why;
  EXPECT_EQ(c->Reference, 1u);
  const FigureChange& cu = c->Tests[0].ResultChanges[ChristiansenCU];
  EXPECT_NEAR(cu.Change->Value, -15, 1e-4);
  EXPECT_EQ(cu.Verdict, ChangeVerdict::Worse);

  // A pivot as the reference makes it a pivot comparison of one.
  const std::optional<TestComparison> pivots = CompareTests(t.Offered(), 1, NoBoxes, why);
  ASSERT_TRUE(pivots);
  EXPECT_EQ(pivots->Type, TestType::CenterPivot);
  EXPECT_EQ(pivots->LeftOut.size(), 3u);

  EXPECT_FALSE(CompareTests(t.Offered(), 3, NoBoxes, why));
  EXPECT_EQ(why, "the file does not exist");
  EXPECT_FALSE(CompareTests(t.Offered(), 4, NoBoxes, why));
}

TEST(CompareTests, ATestTheCheckStopsIsLeftOut) {
  ThreeTests t;
  WriteField(t.After.GaugeDiameter, "");
  std::string why;
  const std::optional<TestComparison> c = CompareTests(t.Offered(), 0, NoBoxes, why);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Tests.size(), 1u);
  EXPECT_EQ(c->LeftOut[1].Reason, "the data check stopped the computation");
}

TEST(ComparisonTable, EightyColumnsFourTestsABlock) {
  ThreeTests t;
  std::string why;
  const std::optional<TestComparison> c = CompareTests(t.Offered(), 0, NoBoxes, why);
  ASSERT_TRUE(c);
  const std::string table = ComparisonTable(*c);
  const char* const lines[] = {
      "Comparison of Solid Set Tests\r\n",
      "Test 3   2025.ssd\r\n         Client: Jones\r\n         Field: Orchard\r\n"
      "         Date of test: 6/30/2025\r\n",
      "Figure                             Test 1       Test 3\r\n",
      "Christiansen CU       %              80.0         95.0\r\n"
      "  change                                  +15.0 better\r\n",
      "CV                    %              23.1          8.2\r\n"
      "  change                                  -14.9 better\r\n",
      "Average depth         in            0.251        0.251\r\n"
      "  change                                        +0.000\r\n",
      "Left out\r\nTest 2   pivot.cpd\r\n"
      "         a center pivot test; the reference is a solid set test\r\n"
      "Test 4   gone.ssd\r\n         the file does not exist\r\n",
  };
  for (const char* line : lines) EXPECT_NE(table.find(line), std::string::npos) << line;
  // The additional average is the report's average depth: one row.
  EXPECT_EQ(table.find("Average depth"), table.rfind("Average depth"));

  // Five tests: two blocks, none wider than 80 columns.
  std::vector<TestToCompare> five(5, TestToCompare{"2024.ssd", &t.Before, {}});
  const std::string wide = ComparisonTable(*CompareTests(five, 0, NoBoxes, why));
  EXPECT_NE(wide.find("Figure                             Test 1       Test 2       Test 3"
                      "       Test 4\r\n"),
            std::string::npos);
  EXPECT_NE(wide.find("Figure                             Test 5\r\n"), std::string::npos);
  std::size_t start = 0;
  for (std::size_t end; (end = wide.find("\r\n", start)) != std::string::npos; start = end + 2) {
    EXPECT_LE(end - start, 80u) << wide.substr(start, end - start);
  }
  // In the pieces a page should not split: the heading, each block (the
  // last with the closing rule), the tests left out.
  const std::vector<std::string> sections =
      ComparisonTableSections(*CompareTests(five, 0, NoBoxes, why));
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_EQ(sections[0] + sections[1] + sections[2], wide);
  EXPECT_EQ(sections[1].rfind("=====", 0), 0u);
  EXPECT_EQ(sections[2].rfind("=====", 0), 0u);
  EXPECT_EQ(sections[2].substr(sections[2].size() - 82), std::string(80, '=') + "\r\n");
  const std::vector<std::string> withLeftOut = ComparisonTableSections(*c);
  ASSERT_EQ(withLeftOut.size(), 3u);
  EXPECT_EQ(withLeftOut[2].rfind("Left out\r\n", 0), 0u);
}

// Between grids of 4 and 8 cans the counts beside the band change with
// the cans alone: two of four cans below the band (40 mL against a mean of
// 50) and four of eight read "+2 worse", though half of each grid is
// below. The shares after the counts say so: 50.0 % against 50.0 %, no
// change. Against the new nozzles' grid (45, 50, 50, 55: all four within),
// the share within rises 50 points.
TEST(ComparisonTable, SharesOfTheBandAfterItsCounts) {
  ThreeTests t;
  SolidSetRecord wide = samples::SampleSolidSet({40, 40, 40, 40, 60, 60, 60, 60}, 4, 2);
  const std::vector<TestToCompare> tests = {
      {"2024.ssd", &t.Before, {}}, {"wide.ssd", &wide, {}}, {"2025.ssd", &t.After, {}}};
  std::string why;
  const std::optional<TestComparison> c = CompareTests(tests, 0, NoBoxes, why);
  ASSERT_TRUE(c) << why;
  const std::string table = ComparisonTable(*c);
  const std::string counts =
      "Below the band        gauges            2            4            0\r\n"
      "  change                                      +2 worse    -2 better\r\n"
      "Within the band       gauges            2            4            4\r\n"
      "  change                                     +2 better    +2 better\r\n"
      "Above the band        gauges            0            0            0\r\n"
      "  change                                            +0           +0\r\n";
  const std::string shares =
      "Share below the band  %              50.0         50.0          0.0\r\n"
      "  change                                          +0.0 -50.0 better\r\n"
      "Share within the band %              50.0         50.0        100.0\r\n"
      "  change                                          +0.0 +50.0 better\r\n"
      "Share above the band  %               0.0          0.0          0.0\r\n"
      "  change                                          +0.0         +0.0\r\n" +
      std::string(80, '=') + "\r\n";
  const std::size_t countsAt = table.find(counts);
  ASSERT_NE(countsAt, std::string::npos) << table;
  const std::size_t sharesAt = table.find(shares);
  ASSERT_NE(sharesAt, std::string::npos) << table;
  EXPECT_GT(sharesAt, countsAt);
  EXPECT_EQ(table.size(), sharesAt + shares.size());  // the table's last rows
}

// What a spreadsheet pastes: the figures of the two grids above at the
// table's decimals (depths 0.2506377 in, 0.8 and 1.2 of it before, 0.9 and
// 1.1 after; the standard deviations 0.0579 and 0.0205 in; the scheduling
// coefficients 50 / 40 and 50 / 45), one cell each, a change as a bare
// signed number.
TEST(ComparisonGrid, CellsForASpreadsheet) {
  ThreeTests t;
  std::string why;
  const std::optional<TestComparison> c = CompareTests(t.Offered(), 0, NoBoxes, why);
  ASSERT_TRUE(c);
  const TableGrid grid = ComparisonGrid(*c);
  EXPECT_EQ(TabSeparated(grid),
            "Figure\tUnit\tTest 1 (reference)\tTest 3\tTest 3 change\r\n"
            "File\t\t2024.ssd\t2025.ssd\t\r\n"
            "Client\t\tJones\tJones\t\r\n"
            "Field\t\tOrchard\tOrchard\t\r\n"
            "Date of test\t\t7/1/2024\t6/30/2025\t\r\n"
            "Points\t\t4\t4\t+0\r\n"
            "Average depth\tin\t0.251\t0.251\t+0.000\r\n"
            "Christiansen CU\t%\t80.0\t95.0\t+15.0\r\n"
            "Low-quarter DU\t%\t80.0\t90.0\t+10.0\r\n"
            "Application rate\tin/hr\t0.25\t0.25\t+0.00\r\n"
            "Smallest depth\tin\t0.201\t0.226\t+0.025\r\n"
            "Largest depth\tin\t0.301\t0.276\t-0.025\r\n"
            "Standard deviation\tin\t0.058\t0.020\t-0.037\r\n"
            "CV\t%\t23.1\t8.2\t-14.9\r\n"
            "UCs\t%\t76.9\t91.8\t+14.9\r\n"
            "Low-half DU\t%\t80.0\t95.0\t+15.0\r\n"
            "Below the band\tgauges\t2\t0\t-2\r\n"
            "Within the band\tgauges\t2\t4\t+2\r\n"
            "Above the band\tgauges\t0\t0\t+0\r\n"
            "SC 1 %\t\t1.25\t1.11\t-0.14\r\n"
            "SC 2 %\t\t1.25\t1.11\t-0.14\r\n"
            "SC 5 %\t\t1.25\t1.11\t-0.14\r\n"
            "SC 10 %\t\t1.25\t1.11\t-0.14\r\n"
            "SC driest\t\t1.25\t1.11\t-0.14\r\n"
            "Left out\t\tTest 2\tpivot.cpd\ta center pivot test; the reference is a solid set "
            "test\r\n"
            "Left out\t\tTest 4\tgone.ssd\tthe file does not exist\r\n");
  // The change cells keep their verdicts for colouring: CU better, the
  // bigger driest-cell coefficient of the first grid (lower is better) too.
  EXPECT_EQ(grid[7][4].Verdict, ChangeVerdict::Better);
  EXPECT_EQ(grid[11][4].Verdict, ChangeVerdict::Neither);
  EXPECT_EQ(grid[18][4].Verdict, ChangeVerdict::Same);
  EXPECT_EQ(grid[23][4].Verdict, ChangeVerdict::Better);

  // A tab or a line end in a record's text would break the cells apart.
  EXPECT_EQ(TabSeparated({{{"a\tb"}, {"c\r\nd"}}}), "a b\tc  d\r\n");
}

TEST(FigureMeaning, WhichWayEachFigureIsBetter) {
  const Better expected[ResultColumnCount] = {
      Better::Neither, Better::Neither, Better::Neither, Better::Higher, Better::Higher,
      Better::Higher,  Better::Neither, Better::Neither, Better::Higher, Better::Neither};
  for (int c = 0; c < ResultColumnCount; ++c) {
    EXPECT_EQ(ResultMeaning(static_cast<ResultColumn>(c)).Direction, expected[c])
        << ResultColumnNames[c];
  }
  const Better additional[AdditionalColumnCount] = {
      Better::Neither, Better::Neither, Better::Neither, Better::Neither, Better::Lower,
      Better::Higher,  Better::Higher,  Better::Lower,   Better::Higher,  Better::Lower,
      Better::Neither, Better::Higher,  Better::Higher,  Better::Higher,  Better::Lower,
      Better::Lower,   Better::Lower,   Better::Lower,   Better::Lower};
  for (int c = 0; c < AdditionalColumnCount; ++c) {
    EXPECT_EQ(AdditionalMeaning(static_cast<AdditionalColumn>(c)).Direction, additional[c])
        << AdditionalColumnNames[c];
  }
  // A higher SC is worse, a higher CU better, a neutral change neither.
  const Figure up{Figure::Double, 0.5};
  const Figure down{Figure::Double, -0.5};
  EXPECT_EQ(VerdictOf(up, Better::Lower, 1), ChangeVerdict::Worse);
  EXPECT_EQ(VerdictOf(down, Better::Lower, 1), ChangeVerdict::Better);
  EXPECT_EQ(VerdictOf(up, Better::Higher, 1), ChangeVerdict::Better);
  EXPECT_EQ(VerdictOf(up, Better::Neither, 1), ChangeVerdict::Neither);
  EXPECT_EQ(VerdictOf(std::nullopt, Better::Higher, 1), ChangeVerdict::None);
}

// A change is judged at the decimals the table shows it with: one that
// prints as zero is no change, and shows no minus sign.
TEST(FigureChange, JudgedAtTheShownPrecision) {
  const struct {
    Figure Change;
    Better Direction;
    int Decimals;
    ChangeVerdict Verdict;
    const char* Shown;
  } cases[] = {
      {{Figure::Single, -0.04f}, Better::Higher, 1, ChangeVerdict::Same, "+0.0"},
      {{Figure::Single, 0.04f}, Better::Lower, 1, ChangeVerdict::Same, "+0.0"},
      // The float -0.05 is -0.0500000007: it rounds away from zero.
      {{Figure::Single, -0.05f}, Better::Higher, 1, ChangeVerdict::Worse, "-0.1 worse"},
      {{Figure::Double, 0.00049}, Better::Neither, 3, ChangeVerdict::Same, "+0.000"},
      // The double 0.0005 is 0.00050000000000000001.
      {{Figure::Double, -0.0005}, Better::Neither, 3, ChangeVerdict::Neither, "-0.001"},
      {{Figure::Double, 0.004}, Better::Lower, 2, ChangeVerdict::Same, "+0.00"},
      {{Figure::Double, 0.006}, Better::Lower, 2, ChangeVerdict::Worse, "+0.01 worse"},
      {{Figure::Double, 0}, Better::Higher, 1, ChangeVerdict::Same, "+0.0"},
      {{Figure::Count, 0}, Better::Lower, 0, ChangeVerdict::Same, "+0"},
      // A count is shown whole whatever the decimals asked for.
      {{Figure::Count, -1}, Better::Lower, 1, ChangeVerdict::Better, "-1 better"},
      {{Figure::Double, std::nan("")}, Better::Higher, 1, ChangeVerdict::Neither, ""},
      {{Figure::Double, HUGE_VAL}, Better::Higher, 1, ChangeVerdict::Better, "+inf better"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Shown);
    const ChangeVerdict verdict = VerdictOf(c.Change, c.Direction, c.Decimals);
    EXPECT_EQ(verdict, c.Verdict);
    EXPECT_EQ(TableChange({c.Change, verdict}, c.Decimals), c.Shown);
  }
}

// Grids that differ by a few hundredths of a millilitre in one cup:
// before 40, 40, 60, 60 (CU and DU 80 %). With 60.02 the mean is 50.005
// and the deviations 10.005 + 10.005 + 9.995 + 10.015 = 40.02 mL, so CU is
// 100 (1 - 40.02 / 200.02) = 79.992 % and DU 40 / 50.005 = 79.992 %: 0.008
// lower, the same at one decimal. With 60.2 the mean is 50.05, the
// deviations 40.2 mL: CU 100 (1 - 40.2 / 200.2) = 79.920 %, DU
// 40 / 50.05 = 79.920 %, 0.08 lower: "-0.1 worse".
TEST(CompareTests, AChangeTooSmallToShowIsTheSame) {
  SolidSetRecord before = samples::SampleSolidSet({40, 40, 60, 60}, 2, 2);
  SolidSetRecord hidden = samples::SampleSolidSet({40, 40, 60, 60.02f}, 2, 2);
  SolidSetRecord shown = samples::SampleSolidSet({40, 40, 60, 60.2f}, 2, 2);
  std::string why;
  const std::optional<TestComparison> c = CompareTests(
      {{"2024.ssd", &before, {}}, {"hidden.ssd", &hidden, {}}, {"shown.ssd", &shown, {}}}, 0,
      NoBoxes, why);
  ASSERT_TRUE(c) << why;
  for (const ResultColumn column : {ChristiansenCU, LowQuarterDU}) {
    SCOPED_TRACE(ResultColumnNames[column]);
    const FigureChange& small = c->Tests[1].ResultChanges[column];
    EXPECT_NEAR(small.Change->Value, -0.008, 1e-4);  // kept as computed
    EXPECT_EQ(small.Verdict, ChangeVerdict::Same);
    const FigureChange& large = c->Tests[2].ResultChanges[column];
    EXPECT_NEAR(large.Change->Value, -0.080, 1e-4);
    EXPECT_EQ(large.Verdict, ChangeVerdict::Worse);
  }
  const std::string table = ComparisonTable(*c);
  EXPECT_NE(table.find("Christiansen CU       %              80.0         80.0         79.9\r\n"
                       "  change                                          +0.0   -0.1 worse\r\n"),
            std::string::npos)
      << table;
  EXPECT_EQ(table.find("-0.0"), std::string::npos) << table;
}

TEST(FigureDifference, InTheKindOfTheFigure) {
  // 32-bit figures are taken from each other in 32 bits: 85.3 - 80.1 is
  // the float 5.2000046, not the double 5.200004577636719.
  const auto single =
      FigureDifference(Figure{Figure::Single, 85.3f}, Figure{Figure::Single, 80.1f});
  EXPECT_EQ(single->Of, Figure::Single);
  EXPECT_EQ(FigureText(*single), "5.2000046");
  const auto count = FigureDifference(Figure{Figure::Count, 118}, Figure{Figure::Count, 120});
  EXPECT_EQ(FigureText(*count), "-2");
  EXPECT_FALSE(FigureDifference(std::nullopt, Figure{Figure::Count, 1}));
}

}  // namespace
}  // namespace kodra
