#include "ui/EntryTables.h"

namespace kodra {

QStringList CommonComboItems(const QString& name) {
  if (name == QLatin1String("comboSoilSlope")) {
    return {"Soil Slope", "0-1 Percent", "1-3 Percent", "3> Percent", "Unknown"};
  }
  if (name == QLatin1String("ComboOperatingTimes")) {
    return {"Choose Operating Time", "Daytime Only", "Nighttime Only", "Combination Day & Night",
            "Unknown"};
  }
  return {};
}

}  // namespace kodra
