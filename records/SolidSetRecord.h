#pragma once
#include <cstddef>
#include <cstdint>

#include "records/RecordLayout.h"

namespace kodra {

#pragma pack(push, 1)
// One catch can of the solid set grid.
struct PointEntry {
  float Number;
  float X;       // position number along the X axis
  float Y;       // position number along the Y axis
  float Volume;  // cc caught
  float Spare;   // never set or read; written back as read
};

// A solid set test, which is also the whole .ssd file.
struct SolidSetRecord {
  char ClientName[35];
  char DateOfTest[15];
  char OperatorName[35];
  char ClientAddress[35];
  char ClientCity[35];
  char ClientCounty[35];
  char ClientZip[30];
  char ClientState[30];
  char ClientPhone[30];
  char EMail[35];
  char FarmName[35];
  char FieldName[35];
  char SoilType[35];
  char SoilSlope[35];
  char Crops[75];
  char CommonTillage[50];
  char FieldComments[500];
  char SystemManufacturer[50];
  char SprinklerAge[25];
  char SystemComments[500];
  char EstFlowRate[20];
  char MeasuredFlowRate[20];
  char EstimatedPressure[20];
  char MeasuredPressure[20];
  char NumberX[20];
  char NumberY[20];
  std::int16_t ObservedLeaks;
  char OperatingTimes[50];
  char GaugeDiameter[20];
  char TotalAcres[20];
  char OtherComments[3000];
  PointEntry Points[MaxEntries + 1];  // entry 0 unused
  std::int16_t SpareWord;             // written back as read
  char SpacingPattern;                // 'S' square, 'T' triangular, 0 in a new record
  char SprinklerSpacing[20];
  char Duration[20];
};
#pragma pack(pop)

static_assert(sizeof(PointEntry) == 20);
static_assert(offsetof(PointEntry, Number) == 0);
static_assert(offsetof(PointEntry, X) == 4);
static_assert(offsetof(PointEntry, Y) == 8);
static_assert(offsetof(PointEntry, Volume) == 12);
static_assert(offsetof(PointEntry, Spare) == 16);

static_assert(sizeof(SolidSetRecord) == 10930);
static_assert(offsetof(SolidSetRecord, ClientName) == 0);
static_assert(offsetof(SolidSetRecord, DateOfTest) == 35);
static_assert(offsetof(SolidSetRecord, OperatorName) == 50);
static_assert(offsetof(SolidSetRecord, ClientAddress) == 85);
static_assert(offsetof(SolidSetRecord, ClientCity) == 120);
static_assert(offsetof(SolidSetRecord, ClientCounty) == 155);
static_assert(offsetof(SolidSetRecord, ClientZip) == 190);
static_assert(offsetof(SolidSetRecord, ClientState) == 220);
static_assert(offsetof(SolidSetRecord, ClientPhone) == 250);
static_assert(offsetof(SolidSetRecord, EMail) == 280);
static_assert(offsetof(SolidSetRecord, FarmName) == 315);
static_assert(offsetof(SolidSetRecord, FieldName) == 350);
static_assert(offsetof(SolidSetRecord, SoilType) == 385);
static_assert(offsetof(SolidSetRecord, SoilSlope) == 420);
static_assert(offsetof(SolidSetRecord, Crops) == 455);
static_assert(offsetof(SolidSetRecord, CommonTillage) == 530);
static_assert(offsetof(SolidSetRecord, FieldComments) == 580);
static_assert(offsetof(SolidSetRecord, SystemManufacturer) == 1080);
static_assert(offsetof(SolidSetRecord, SprinklerAge) == 1130);
static_assert(offsetof(SolidSetRecord, SystemComments) == 1155);
static_assert(offsetof(SolidSetRecord, EstFlowRate) == 1655);
static_assert(offsetof(SolidSetRecord, MeasuredFlowRate) == 1675);
static_assert(offsetof(SolidSetRecord, EstimatedPressure) == 1695);
static_assert(offsetof(SolidSetRecord, MeasuredPressure) == 1715);
static_assert(offsetof(SolidSetRecord, NumberX) == 1735);
static_assert(offsetof(SolidSetRecord, NumberY) == 1755);
static_assert(offsetof(SolidSetRecord, ObservedLeaks) == 1775);
static_assert(offsetof(SolidSetRecord, OperatingTimes) == 1777);
static_assert(offsetof(SolidSetRecord, GaugeDiameter) == 1827);
static_assert(offsetof(SolidSetRecord, TotalAcres) == 1847);
static_assert(offsetof(SolidSetRecord, OtherComments) == 1867);
static_assert(offsetof(SolidSetRecord, Points) == 4867);
static_assert(offsetof(SolidSetRecord, SpareWord) == 10887);
static_assert(offsetof(SolidSetRecord, SpacingPattern) == 10889);
static_assert(offsetof(SolidSetRecord, SprinklerSpacing) == 10890);
static_assert(offsetof(SolidSetRecord, Duration) == 10910);

void ClearRecord(SolidSetRecord& record);
// Cleared, then the prompt texts a new .ssd file starts with.
void SetNewRecordDefaults(SolidSetRecord& record);

}  // namespace kodra
