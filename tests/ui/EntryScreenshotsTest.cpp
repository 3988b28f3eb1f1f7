// Pictures of every tab of both entry windows, for looking at them: run
// with KODRA_SCREENSHOT_DIR set (under Xvfb, at 100 % and with
// QT_SCALE_FACTOR=2); without it there is nothing to do.

#include <gtest/gtest.h>

#include <QDir>
#include <QTabWidget>
#include <QTest>

#include "records/FieldText.h"
#include "tests/ui/EntryTestSupport.h"
#include "ui/frmCenterPivotData.h"
#include "ui/frmSolidSetData.h"

namespace kodra {
namespace {

using testing::EntryFixture;

// "center-pivot-5-measured-data-200.png": window, tab, scale in percent.
void Shoot(DataEntryWindow& w, const QString& prefix) {
  const QString dir = qEnvironmentVariable("KODRA_SCREENSHOT_DIR");
  const double scale = qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")
                           ? 1.0
                           : qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (int i = 0; i < w.Tabs()->count(); ++i) {
    w.Tabs()->setCurrentIndex(i);
    QTest::qWait(50);
    const QString tab = w.Tabs()->tabText(i).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString name =
        QString("%1/%2-%3-%4-%5.png").arg(dir, prefix).arg(i + 1).arg(tab).arg(qRound(scale * 100));
    EXPECT_TRUE(w.grab().save(name)) << name.toStdString();
  }
}

TEST(EntryScreenshots, EveryTabOfBothWindows) {
  if (qEnvironmentVariableIsEmpty("KODRA_SCREENSHOT_DIR"))
    GTEST_SKIP() << "no KODRA_SCREENSHOT_DIR";
  QDir().mkpath(qEnvironmentVariable("KODRA_SCREENSHOT_DIR"));
  EntryFixture f("screenshots");
  CenterPivotRecord cp{};
  SetNewRecordDefaults(cp);
  WriteField(cp.ClientName, "Hollis Farms");
  WriteField(cp.FarmName, "North Place");
  WriteField(cp.GaugeDiameter, "10");
  WriteField(cp.DistanceToFirstGauge, "30");
  WriteField(cp.GaugeSpacing, "20");
  for (int i = 1; i <= 40; ++i) {
    cp.Gauges[i].Footage = 30.0f + 20 * (i - 1);
    cp.Gauges[i].Volume = 20.0f + (i % 7);
  }
  f.OpenCenterPivot(cp, "north field.cpd");
  frmCenterPivotData pivot(f.Context);
  Shoot(pivot, QStringLiteral("center-pivot"));

  SolidSetRecord ss{};
  SetNewRecordDefaults(ss);
  WriteField(ss.ClientName, "Hollis Farms");
  WriteField(ss.NumberX, "5");
  WriteField(ss.NumberY, "4");
  for (int i = 1; i <= 20; ++i) {
    ss.Points[i].X = static_cast<float>((i - 1) / 4 + 1);
    ss.Points[i].Y = static_cast<float>((i - 1) % 4 + 1);
    ss.Points[i].Volume = 30.0f + (i % 5);
  }
  f.OpenSolidSet(ss, "orchard.ssd");
  frmSolidSetData solid(f.Context);
  Shoot(solid, QStringLiteral("solid-set"));
}

}  // namespace
}  // namespace kodra
