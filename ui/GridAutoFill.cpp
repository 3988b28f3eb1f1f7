#include "ui/GridAutoFill.h"

#include <optional>

#include "analysis/reporttext/Format.h"
#include "qtsupport/QtText.h"
#include "text/Numbers.h"

namespace kodra {
namespace {

const char* AutoFillTitle = "Auto Complete Entries";
const char* InputErrorTitle = "Input Error";

std::optional<double> NumberIn(const QString& text) {
  const Converted<double> n = ToNumber(ToRecordText(text));
  if (!n.Ok()) return std::nullopt;
  return n.Value;
}

AutoFillResult Refuse(const MessageFn& show, const QString& limit, const QString& chosen,
                      AutoFillBox box) {
  show(InputErrorTitle, InputErrorText(limit, chosen), MsgIcon::None, MsgButtons::Ok);
  return {false, box};
}

bool AnsweredYes(const MessageFn& show, const QString& question) {
  return show(AutoFillTitle, ToRecordText(question), MsgIcon::None, MsgButtons::YesNoCancel) ==
         MsgAnswer::Yes;
}

}  // namespace

std::string InputErrorText(const QString& limit, const QString& chosen) {
  return ToRecordText(limit + "\r\nYou have choosen " + chosen +
                      ".\r\nPlease correct entries....\r\n");
}

AutoFillResult AutoFillGauges(MeasurementGridModel& grid, const QString& firstText,
                              const QString& spacingText, const MessageFn& show) {
  // Whole feet, halves to the even neighbour, as 32-bit integers.
  const auto whole = [](const QString& text) -> std::optional<long long> {
    const std::optional<double> n = NumberIn(text);
    if (!n) return std::nullopt;
    const Converted<std::int32_t> i = ToInt32(*n);
    if (!i.Ok()) return std::nullopt;
    return i.Value;
  };
  const std::optional<long long> first = whole(firstText);
  if (!first) {
    return Refuse(show, QStringLiteral("The distance to the first gauge must be a number"),
                  firstText, AutoFillBox::FirstGauge);
  }
  const std::optional<long long> spacing = whole(spacingText);
  if (!spacing) {
    return Refuse(show, QStringLiteral("The gauge spacing must be a number"), spacingText,
                  AutoFillBox::GaugeSpacing);
  }
  if (!AnsweredYes(show, "Would you like to Automatically Enter Measurements\r  First Cup = " +
                             firstText + " feet\r  Cup Spacing = " + spacingText + " feet\r")) {
    return {};
  }
  grid.FillDistances(*first, *spacing);
  return {true, AutoFillBox::None};
}

AutoFillResult AutoFillGrid(MeasurementGridModel& grid, const QString& xText, const QString& yText,
                            const MessageFn& show) {
  if (xText.trimmed().isEmpty() || yText.trimmed().isEmpty()) {
    show("Entry Error", "You must first enter values for X and Y axis.", MsgIcon::None,
         MsgButtons::Ok);
    return {};
  }
  const std::optional<double> x = NumberIn(xText);
  if (!x) {
    return Refuse(show, QStringLiteral("The number of data points on the X axis must be a number"),
                  xText, AutoFillBox::NumberX);
  }
  const std::optional<double> y = NumberIn(yText);
  if (!y) {
    return Refuse(show, QStringLiteral("The number of data points on the Y axis must be a number"),
                  yText, AutoFillBox::NumberY);
  }
  // Counts are whole numbers, halves to the even neighbour; compared as
  // they are, so that no count is too large to be refused by its message.
  const double nx = RoundHalfEven(*x, 0);
  const double ny = RoundHalfEven(*y, 0);
  if (nx > 12) {
    return Refuse(show, QStringLiteral("The maximum number of data points on the X axis is 12"),
                  xText, AutoFillBox::NumberX);
  }
  if (nx < 1) {
    return Refuse(show, QStringLiteral("The minimum number of data points on the X axis is 1"),
                  xText, AutoFillBox::NumberX);
  }
  if (ny < 1) {
    return Refuse(show, QStringLiteral("The minimum number of data points on the Y axis is 1"),
                  yText, AutoFillBox::NumberY);
  }
  if (nx * ny >= GridRows + 1) {
    show(InputErrorTitle,
         InputErrorText(QStringLiteral("The maximum number of data points is 300"),
                        QString::fromStdString(Format(nx * ny, "0"))),
         MsgIcon::None, MsgButtons::Ok);
    return {};
  }
  if (!AnsweredYes(show,
                   "Would you like to Automatically Enter Grid Setup\r\n"
                   "  Number Gu ages in X Axis = " +
                       xText + "\r\n  Number Guages in Y Axis = " + yText + "\r\n\r\n")) {
    return {};
  }
  grid.FillPositions(static_cast<int>(nx), static_cast<int>(ny));
  return {true, AutoFillBox::None};
}

}  // namespace kodra
