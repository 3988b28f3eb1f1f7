#pragma once
#include <cstddef>
#include <cstdint>

#include "records/RecordLayout.h"

namespace kodra {

#pragma pack(push, 1)
// The one record of user.usr: who runs the tests, and where their files live.
struct UserRecord {
  char UserName[50];
  char Company[50];
  char Address[50];
  char CityStateZip[50];
  char Phone[50];
  char EMail[50];
  char DefaultDirectory[50];
  std::int16_t SettingsComplete;
};
#pragma pack(pop)

static_assert(sizeof(UserRecord) == 352);
static_assert(offsetof(UserRecord, UserName) == 0);
static_assert(offsetof(UserRecord, Company) == 50);
static_assert(offsetof(UserRecord, Address) == 100);
static_assert(offsetof(UserRecord, CityStateZip) == 150);
static_assert(offsetof(UserRecord, Phone) == 200);
static_assert(offsetof(UserRecord, EMail) == 250);
static_assert(offsetof(UserRecord, DefaultDirectory) == 300);
static_assert(offsetof(UserRecord, SettingsComplete) == 350);

}  // namespace kodra
