/*
 * Compares tests with a reference test. The reference is computed first, since without its figures
 * there is no comparison; the others follow in the order offered, and those of the other type or
 * without figures go to a list with the reason. When the rows are complete, each figure has the
 * reference's subtracted and the change is judged by its rounded size and the figure's better
 * direction. The message function is handed down to each computation, so the reference's boxes
 * come before those of the other tests.
 */
#include "analysis/compare/TestComparison.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "records/FieldText.h"
#include "text/Win1252.h"

namespace kodra {

namespace {

const char* TypeWords(TestType type) {
  return type == TestType::CenterPivot ? "center pivot" : "solid set";
}

// Works for both record types because they name these members alike. Type stays None here; the
// overload for EitherTest sets it.
template <typename Record>
TestIdentity IdentityOf(const std::string& file, const Record& record) {
  TestIdentity identity;
  identity.File = file;
  identity.Client = ReadField(record.ClientName);
  identity.Field = ReadField(record.FieldName);
  identity.TestDate = ReadField(record.DateOfTest);
  return identity;
}

TestIdentity IdentityOf(const std::string& file, const EitherTest& test) {
  TestIdentity identity = std::visit([&](auto* record) { return IdentityOf(file, *record); }, test);
  identity.Type = TypeOf(test);
  return identity;
}

// After ComputeOne either Figures is set or Reason says why not.
struct Computed {
  std::optional<ComputedFigures> Figures;
  std::string Reason;
};

Computed ComputeOne(const TestToCompare& offered, const MessageFn& show) {
  Computed computed;
  if (!offered.Test) {
    computed.Reason = offered.ReadError.empty() ? "the file could not be read" : offered.ReadError;
    return computed;
  }
  ComputedFigures figures = ComputeFigures(*offered.Test, show);
  // Past this test the inner rows are known to exist, so CompareTests may dereference them after
  // checking the outer optional alone.
  if (!figures.Figures) {
    computed.Reason = figures.Reason == NoFigures::CheckStopped
                          ? "the data check stopped the computation"
                          : "the computation failed; no figures";
    return computed;
  }
  computed.Figures = std::move(figures);
  return computed;
}

template <std::size_t N>
void FillChanges(const std::array<std::optional<Figure>, N>& values,
                 const std::array<std::optional<Figure>, N>& reference,
                 std::array<FigureChange, N>& changes, const FigureMeaning& (*meaning)(int)) {
  // The reference goes through here as well: its finite figures change by 0 and get the verdict
  // Same.
  for (std::size_t c = 0; c < N; ++c) {
    changes[c].Change = FigureDifference(values[c], reference[c]);
    const FigureMeaning& m = meaning(static_cast<int>(c));
    changes[c].Verdict = VerdictOf(changes[c].Change, m.Direction, m.Decimals);
  }
}

// FillChanges serves both rows through one pointer type taking an int, so each enum needs a small
// adapter.
const FigureMeaning& ResultMeaningAt(int c) {
  return ResultMeaning(static_cast<ResultColumn>(c));
}
const FigureMeaning& AdditionalMeaningAt(int c) {
  return AdditionalMeaning(static_cast<AdditionalColumn>(c));
}

}  // namespace

// Two counts, 40 against 42, give a count of -2. Two Singles are narrowed first so that the
// subtraction is done on the 32-bit values. Unlike kinds give a Double, though tests of one type
// have the same kind in a given column.
std::optional<Figure> FigureDifference(const std::optional<Figure>& value,
                                       const std::optional<Figure>& reference) {
  if (!value || !reference) return std::nullopt;
  Figure change{value->Of, 0};
  if (value->Of == Figure::Single && reference->Of == Figure::Single) {
    change.Value = static_cast<float>(value->Value) - static_cast<float>(reference->Value);
  } else {
    if (value->Of != reference->Of) change.Of = Figure::Double;
    change.Value = value->Value - reference->Value;
  }
  return change;
}

bool ShownAsZero(const Figure& change, int decimals) {
  // Infinity and NaN print as letters without a digit from 1 to 9, and would otherwise pass for
  // zero.
  if (!std::isfinite(change.Value)) return false;
  // The digits the table would print, without the sign: any but 0 shows a
  // change. A number too long for the buffer has its first digit in it.
  char text[64];
  // At one decimal 0.04 prints as 0.0 and shows as zero, while 0.06 prints as 0.1 and does not.
  // Formatting the number leaves the rounding to the library instead of to a threshold of its own.
  std::snprintf(text, sizeof text, "%.*f", change.Of == Figure::Count ? 0 : decimals,
                std::fabs(change.Value));
  return std::strpbrk(text, "123456789") == nullptr;
}

ChangeVerdict VerdictOf(const std::optional<Figure>& change, Better direction, int decimals) {
  if (!change) return ChangeVerdict::None;
  // Comes before the direction is looked at, so an unchanged depth or flow rate reads as the same
  // too.
  if (change->Value == 0 || ShownAsZero(*change, decimals)) return ChangeVerdict::Same;
  // NaN is the value that differs from itself. It must be caught here, since NaN > 0 is false and
  // would be judged as a drop.
  if (direction == Better::Neither || change->Value != change->Value) return ChangeVerdict::Neither;
  const bool higher = change->Value > 0;
  // A CV going from 20.0 to 15.5 changes by -4.5: not higher, and higher is not its better
  // direction, so the two agree and the verdict is Better.
  return higher == (direction == Better::Higher) ? ChangeVerdict::Better : ChangeVerdict::Worse;
}

const char* VerdictWord(ChangeVerdict verdict) {
  switch (verdict) {
    case ChangeVerdict::Better: return "better";
    case ChangeVerdict::Worse: return "worse";
    case ChangeVerdict::Same: return "same";
    case ChangeVerdict::None:
    case ChangeVerdict::Neither: break;
  }
  return "";
}

// Must run once per comparison: a second pass would take the UTF-8 bytes for Windows-1252 and turn
// an accented letter into two characters.
void IdentitiesToUtf8(TestComparison& comparison) {
  for (ComparedTest& test : comparison.Tests) {
    for (std::string* text :
         {&test.Identity.Client, &test.Identity.Field, &test.Identity.TestDate}) {
      *text = Win1252ToUtf8(*text);
    }
  }
}

bool TestComparison::HasResult(ResultColumn c) const {
  for (const ComparedTest& test : Tests) {
    if (test.Results[c]) return true;
  }
  return false;
}

bool TestComparison::HasAdditional(AdditionalColumn c) const {
  for (const ComparedTest& test : Tests) {
    if (test.Additional[c]) return true;
  }
  return false;
}

std::optional<TestComparison> CompareTests(const std::vector<TestToCompare>& tests,
                                           std::size_t reference, const MessageFn& show,
                                           std::string& why) {
  // Also covers an empty list, where even reference 0 is out of range.
  if (reference >= tests.size()) {
    why = "there is no such test";
    return std::nullopt;
  }
  TestComparison comparison;
  std::vector<Computed> computed(tests.size());
  computed[reference] = ComputeOne(tests[reference], show);
  if (!computed[reference].Figures) {
    why = computed[reference].Reason;
    return std::nullopt;
  }
  comparison.Type = TypeOf(*tests[reference].Test);
  for (std::size_t i = 0; i < tests.size(); ++i) {
    if (i != reference) {
      // Checked before computing, so a test of the other type shows no boxes. One without a record
      // passes by and gets its reason from ComputeOne.
      if (tests[i].Test && TypeOf(*tests[i].Test) != comparison.Type) {
        comparison.LeftOut.push_back({tests[i].File, i,
                                      std::string("a ") + TypeWords(TypeOf(*tests[i].Test)) +
                                          " test; the reference is a " +
                                          TypeWords(comparison.Type) + " test"});
        continue;
      }
      computed[i] = ComputeOne(tests[i], show);
      if (!computed[i].Figures) {
        comparison.LeftOut.push_back({tests[i].File, i, computed[i].Reason});
        continue;
      }
    }
    // Reference counts within Tests, not the list offered: if test 0 of four was left out and test
    // 2 is the reference, this gives 1 while Given keeps 2.
    if (i == reference) comparison.Reference = comparison.Tests.size();
    ComparedTest test;
    test.Identity = IdentityOf(tests[i].File, *tests[i].Test);
    test.Given = i;
    test.Results = *computed[i].Figures->Figures;
    test.Additional = *computed[i].Figures->Additional;
    comparison.Tests.push_back(std::move(test));
  }
  // Taken after the last push_back, which may move the elements and would leave this reference
  // dangling.
  const ComparedTest& base = comparison.Tests[comparison.Reference];
  const ResultRow baseResults = base.Results;
  const AdditionalRow baseAdditional = base.Additional;
  for (ComparedTest& test : comparison.Tests) {
    FillChanges(test.Results, baseResults, test.ResultChanges, ResultMeaningAt);
    FillChanges(test.Additional, baseAdditional, test.AdditionalChanges, AdditionalMeaningAt);
  }
  return comparison;
}

}  // namespace kodra
