#pragma once
// What the tables of both entry windows share: the "Client Data" tab, which
// is the same in both (the records' fields have the same names and widths),
// and the lists both windows offer alike.

#include <QString>
#include <QStringList>
#include <vector>

#include "ui/EntryControls.h"

namespace kodra {

template <class Record>
std::vector<EntryControl> ClientDataControls() {
  using R = Record;
  constexpr ControlKind Line = ControlKind::Line;
  return {
      {"Client Data", 0, "", "Client Name:", "txtBoxClientName", Line, KODRA_FIELD(R, ClientName),
       35},
      {"Client Data", 0, "", "Farm Name:", "txtBoxFarmName", Line, KODRA_FIELD(R, FarmName), 35},
      {"Client Data", 0, "", "Farm Operator:", "txtBoxOperatorName", Line,
       KODRA_FIELD(R, OperatorName), 35},
      {"Client Data", 0, "", "Address:", "txtBoxClientAddress", Line, KODRA_FIELD(R, ClientAddress),
       35},
      {"Client Data", 0, "", "City:", "txtBoxClientCity", Line, KODRA_FIELD(R, ClientCity), 35},
      {"Client Data", 0, "", "County:", "txtBoxClientCounty", Line, KODRA_FIELD(R, ClientCounty),
       35},
      {"Client Data", 0, "", "State:", "txtBoxClientState", Line, KODRA_FIELD(R, ClientState), 30},
      {"Client Data", 0, "", "Zip Code:", "txtBoxClientZip", Line, KODRA_FIELD(R, ClientZip), 30},
      {"Client Data", 0, "", "Phone:", "txtBoxClientPhone", Line, KODRA_FIELD(R, ClientPhone), 30},
      {"Client Data", 0, "", "E-Mail:", "txtBoxEMail", Line, KODRA_FIELD(R, EMail), 35},
  };
}

// The client controls followed by a window's own.
template <class Record, std::size_t N>
std::vector<EntryControl> WithClientData(const EntryControl (&own)[N]) {
  std::vector<EntryControl> all = ClientDataControls<Record>();
  all.insert(all.end(), own, own + N);
  return all;
}

// The soil slope and operating time lists; empty for any other box.
QStringList CommonComboItems(const QString& name);

}  // namespace kodra
