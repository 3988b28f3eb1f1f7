#pragma once
// Tests of one type side by side: a field tested again after a nozzle
// package was replaced, or year after year. Each test keeps its identity
// and every figure the report and the additional figures give, and the
// change of each figure from the reference test, in the figure's own unit.
// Tests of the other type and tests without figures are left out, each
// with the reason.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/compare/ResultFigures.h"

namespace kodra {

inline constexpr std::size_t MinComparedTests = 2;
inline constexpr std::size_t MaxComparedTests = 12;

// One test offered for the comparison: its record, or why it could not be
// read. The record is trimmed where the computation reads it.
struct TestToCompare {
  std::string File;  // the file name as the user gave it
  std::optional<EitherTest> Test;
  std::string ReadError;  // when there is no record
};

struct TestIdentity {
  std::string File;
  TestType Type = TestType::None;
  // Windows-1252 text as the record holds it, without blanks at either end.
  std::string Client;
  std::string Field;
  std::string TestDate;
};

// How a change reads for what the figure means.
enum class ChangeVerdict { None, Same, Better, Worse, Neither };

struct FigureChange {
  std::optional<Figure> Change;  // this test's value minus the reference's
  ChangeVerdict Verdict = ChangeVerdict::None;
};

struct ComparedTest {
  TestIdentity Identity;
  std::size_t Given = 0;  // its place among the tests offered, from 0
  ResultRow Results;
  AdditionalRow Additional;
  std::array<FigureChange, ResultColumnCount> ResultChanges;
  std::array<FigureChange, AdditionalColumnCount> AdditionalChanges;
};

struct LeftOutTest {
  std::string File;
  std::size_t Given = 0;
  std::string Reason;
};

struct TestComparison {
  TestType Type = TestType::None;
  std::size_t Reference = 0;  // among Tests
  std::vector<ComparedTest> Tests;
  std::vector<LeftOutTest> LeftOut;
  // Figures no compared test has (the other type's), left out of the tables.
  bool HasResult(ResultColumn c) const;
  bool HasAdditional(AdditionalColumn c) const;
};

// The comparison of `tests` against the one at `reference` (among them,
// from 0), whose type is the comparison's. Nothing when the reference has
// no figures: its reason is in `why`.
std::optional<TestComparison> CompareTests(const std::vector<TestToCompare>& tests,
                                           std::size_t reference, const MessageFn& show,
                                           std::string& why);

// The identities' record text (client, field, date) converted from
// Windows-1252 to UTF-8; the file names stay as the file system has them.
void IdentitiesToUtf8(TestComparison& comparison);

// This value minus the reference's, in the kind of the value (a count, a
// 32-bit figure worked out in 32 bits, or a double); nothing without both.
std::optional<Figure> FigureDifference(const std::optional<Figure>& value,
                                       const std::optional<Figure>& reference);
// A change is judged as the table shows it, at `decimals` decimals (a
// count at none): one that shows as zero is the same, whichever side of
// zero the unrounded difference lies (0.9 against 0.9 of a hidden
// difference is no change, not "-0.0 worse").
ChangeVerdict VerdictOf(const std::optional<Figure>& change, Better direction, int decimals);
bool ShownAsZero(const Figure& change, int decimals);

const char* VerdictWord(ChangeVerdict verdict);  // "better", "worse", "" ...

}  // namespace kodra
