#pragma once
#include <cstddef>
#include <cstdint>

#include "records/RecordLayout.h"
#include "records/SoilRecord.h"

namespace kodra {

#pragma pack(push, 1)
// One catch can along the pivot's radius.
struct GaugeEntry {
  float Number;
  float Footage;  // feet from the pivot point
  float Volume;   // cc caught
  float Spare;    // never set or read; written back as read
};

// A center pivot test, which is also the whole .cpd file. Text fields hold
// Windows-1252 bytes, blank-padded (zero bytes where never written).
struct CenterPivotRecord {
  char ClientName[35];
  char DateOfTest[15];
  char FarmName[35];
  char OperatorName[35];
  char ClientAddress[35];
  char ClientCity[35];
  char ClientCounty[35];
  char ClientZip[30];
  char ClientState[30];
  char ClientPhone[30];
  char EMail[35];
  char FarmNameCopy[35];  // written with FarmName; the data summary prints this one
  char FieldName[35];
  char SoilType[35];
  char SoilSlope[35];
  char Crops[75];
  char CommonTillage[50];
  char FieldComments[500];
  char SystemComments[500];
  char SystemManufacturer[50];
  char TypeSprinkler[35];
  char SystemAge[25];
  char SprinklerAge[25];
  char DistanceToTower[20];
  char EstFlowRate[20];
  char MeasuredFlowRate[20];
  char EstimatedPressure[20];
  char MeasuredPressure[20];
  std::int16_t HasEndGun;
  std::int16_t EndGunShutoff;
  char EndGunArc[10];
  std::int16_t ObservedLeaks;
  char OperatingTimes[50];
  char PercentTimer[20];
  char GaugeDiameter[20];
  char DistanceToFirstGauge[20];
  char TravelSpeedFeet[20];
  char TravelSpeedMinutes[20];
  char TravelSpeedSeconds[20];
  char GaugeSpacing[20];
  char TotalAcres[20];
  char EndGunAcres[20];
  char OtherComments[2000];
  GaugeEntry Gauges[MaxEntries + 1];  // entry 0 unused
  std::int16_t SpareWord;             // written back as read
  char LengthOverhang[20];
  char EndGunRadius[20];
  char RadiusLastSprinkler[20];
  SoilRecord SoilIntake;
};
#pragma pack(pop)

static_assert(sizeof(GaugeEntry) == 16);
static_assert(offsetof(GaugeEntry, Number) == 0);
static_assert(offsetof(GaugeEntry, Footage) == 4);
static_assert(offsetof(GaugeEntry, Volume) == 8);
static_assert(offsetof(GaugeEntry, Spare) == 12);

static_assert(sizeof(CenterPivotRecord) == 9002);
static_assert(offsetof(CenterPivotRecord, ClientName) == 0);
static_assert(offsetof(CenterPivotRecord, DateOfTest) == 35);
static_assert(offsetof(CenterPivotRecord, FarmName) == 50);
static_assert(offsetof(CenterPivotRecord, OperatorName) == 85);
static_assert(offsetof(CenterPivotRecord, ClientAddress) == 120);
static_assert(offsetof(CenterPivotRecord, ClientCity) == 155);
static_assert(offsetof(CenterPivotRecord, ClientCounty) == 190);
static_assert(offsetof(CenterPivotRecord, ClientZip) == 225);
static_assert(offsetof(CenterPivotRecord, ClientState) == 255);
static_assert(offsetof(CenterPivotRecord, ClientPhone) == 285);
static_assert(offsetof(CenterPivotRecord, EMail) == 315);
static_assert(offsetof(CenterPivotRecord, FarmNameCopy) == 350);
static_assert(offsetof(CenterPivotRecord, FieldName) == 385);
static_assert(offsetof(CenterPivotRecord, SoilType) == 420);
static_assert(offsetof(CenterPivotRecord, SoilSlope) == 455);
static_assert(offsetof(CenterPivotRecord, Crops) == 490);
static_assert(offsetof(CenterPivotRecord, CommonTillage) == 565);
static_assert(offsetof(CenterPivotRecord, FieldComments) == 615);
static_assert(offsetof(CenterPivotRecord, SystemComments) == 1115);
static_assert(offsetof(CenterPivotRecord, SystemManufacturer) == 1615);
static_assert(offsetof(CenterPivotRecord, TypeSprinkler) == 1665);
static_assert(offsetof(CenterPivotRecord, SystemAge) == 1700);
static_assert(offsetof(CenterPivotRecord, SprinklerAge) == 1725);
static_assert(offsetof(CenterPivotRecord, DistanceToTower) == 1750);
static_assert(offsetof(CenterPivotRecord, EstFlowRate) == 1770);
static_assert(offsetof(CenterPivotRecord, MeasuredFlowRate) == 1790);
static_assert(offsetof(CenterPivotRecord, EstimatedPressure) == 1810);
static_assert(offsetof(CenterPivotRecord, MeasuredPressure) == 1830);
static_assert(offsetof(CenterPivotRecord, HasEndGun) == 1850);
static_assert(offsetof(CenterPivotRecord, EndGunShutoff) == 1852);
static_assert(offsetof(CenterPivotRecord, EndGunArc) == 1854);
static_assert(offsetof(CenterPivotRecord, ObservedLeaks) == 1864);
static_assert(offsetof(CenterPivotRecord, OperatingTimes) == 1866);
static_assert(offsetof(CenterPivotRecord, PercentTimer) == 1916);
static_assert(offsetof(CenterPivotRecord, GaugeDiameter) == 1936);
static_assert(offsetof(CenterPivotRecord, DistanceToFirstGauge) == 1956);
static_assert(offsetof(CenterPivotRecord, TravelSpeedFeet) == 1976);
static_assert(offsetof(CenterPivotRecord, TravelSpeedMinutes) == 1996);
static_assert(offsetof(CenterPivotRecord, TravelSpeedSeconds) == 2016);
static_assert(offsetof(CenterPivotRecord, GaugeSpacing) == 2036);
static_assert(offsetof(CenterPivotRecord, TotalAcres) == 2056);
static_assert(offsetof(CenterPivotRecord, EndGunAcres) == 2076);
static_assert(offsetof(CenterPivotRecord, OtherComments) == 2096);
static_assert(offsetof(CenterPivotRecord, Gauges) == 4096);
static_assert(offsetof(CenterPivotRecord, SpareWord) == 8912);
static_assert(offsetof(CenterPivotRecord, LengthOverhang) == 8914);
static_assert(offsetof(CenterPivotRecord, EndGunRadius) == 8934);
static_assert(offsetof(CenterPivotRecord, RadiusLastSprinkler) == 8954);
static_assert(offsetof(CenterPivotRecord, SoilIntake) == 8974);
static_assert(offsetof(CenterPivotRecord, SoilIntake) + offsetof(SoilRecord, MinIntake) == 8994);
static_assert(offsetof(CenterPivotRecord, SoilIntake) + offsetof(SoilRecord, MaxIntake) == 8998);

// All bytes zero: NUL in every text field, 0 in every number.
void ClearRecord(CenterPivotRecord& record);
// Cleared, then the prompt texts a new .cpd file starts with.
void SetNewRecordDefaults(CenterPivotRecord& record);

}  // namespace kodra
