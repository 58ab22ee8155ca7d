// The access-control event (516 "AccessControl"): somebody passed or tried
// to pass a door by card, password, fingerprint, face, QR code or a
// combination, with identity, companions, temperature, mask, health, travel,
// worker and test data. The door password goes only to the caller's
// callback; nothing here logs it.
//
// The record holds an object (heap image path), so it takes this platform's
// layout, fields in their order; ranges without a field stay zero.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/EventObject.h"
#include "protocol/ParamConvert.h"
#include "protocol/events/EventFrame.h"

constexpr int kAccessImages = 6;
constexpr int kAccessCompanionCards = 6;
constexpr int kAccessCompanions = 12;
constexpr int kAccessVaccinateDates = 8;
constexpr int kAccessPassingCities = 16;

struct AccessImageInfo {
  int32_t nType;  // -1 when not given
  uint32_t nOffset;
  uint32_t nLength;
  uint32_t nWidth;
  uint32_t nHeight;
  Rect stuBoundingBox;
  uint8_t reserved[48];
};
static_assert(sizeof(AccessImageInfo) == 84, "AccessImageInfo layout");

struct AccessCompanion {
  char szCardNo[32];
  char szUserID[32];
  char szName[120];
  uint8_t reserved[256];
};
static_assert(sizeof(AccessCompanion) == 440, "AccessCompanion layout");

struct DEV_EVENT_ACCESS_CONTROL_INFO {
  int32_t nChannelID;  // the list entry's "Index" when given
  char szName[128];
  uint8_t reserved0[4];
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  EventObject stuObject;
  EventGroupInfo stuGroupInfo;
  int32_t emEventType;  // 1 "Entry", 2 "Exit" (any case)
  int32_t bStatus;
  int32_t emCardType;    // 0..8, 19, 255; else -1
  int32_t emOpenMethod;  // see the method table of the filler
  char szCardNo[32];
  char szPwd[64];
  char szReaderID[32];
  char szUserID[64];
  char szSnapURL[128];
  int32_t nErrorCode;
  int32_t nRecNo;
  int32_t nNumbers;
  uint8_t byRepeat;
  uint8_t reserved1[3];
  uint32_t dwSnapFlags;
  int32_t nAttendanceState;
  char szClassNumber[32];
  char szPhoneNumber[16];
  char szCardName[64];
  uint32_t nSimilarity;
  AccessImageInfo stuImageInfo[kAccessImages];
  int32_t nImageInfoNum;
  char szCitizenIDNo[20];
  uint32_t nEventGroupID;
  int32_t nCompanionCardNum;
  char szCompanionCards[kAccessCompanionCards][32];
  int32_t emWorkerSex;  // "", "Male", "Female"
  char szWorkerRole[32];
  char szProjNo[32];
  char szProjName[64];
  char szBuilderName[64];
  char szBuilderID[32];
  char szBuilderType[32];
  char szBuilderTypeID[8];
  char szPictureID[64];
  char szContractID[16];
  char szWorkerTypeID[8];
  char szWorkerTypeName[32];
  int32_t bPersonStatus;
  uint8_t reserved2[256];
  int32_t emReadCardState;  // 0, 1; else -1
  char szSN[32];
  int32_t nHatType;
  int32_t emHatColor;  // -1 "Transparent", 0 "Unknown", 1 "White" ... 11 "Brown"
  int32_t emLiftCaller;
  int32_t bManTemperature;
  float fCurrentTemperature;
  int32_t emTemperatureUnit;
  int32_t bIsOverTemperature;
  int32_t emTempType;
  uint8_t reserved3[256];
  char szCitizenName[256];
  int32_t nCompanionNum;
  AccessCompanion stuCompanions[kAccessCompanions];
  int32_t emMask;
  uint32_t nFaceIndex;
  int32_t bClassNumberEx;
  char szClassNumberEx[512];
  char szSubUserID[64];
  char szStudentNum[64];
  int32_t emUserType;  // 0..5; else -1
  int32_t bRealUTC;
  DateTimeEx stuRealUTC;
  char szQRCode[512];
  char szCompanyName[200];
  int32_t nScore;
  int32_t emFaceCheck;        // 0, 1; else 2
  int32_t emQRCodeIsExpired;  // 1, 2; else 0
  int32_t emQRCodeState;      // "Unknown", "Cleared", "Not Cleared"
  DateTime stuQRCodeValidTo;
  uint32_t nBlockId;
  char szSection[64];
  char szWorkClass[256];
  int32_t emTestItems;  // 0..4; else -1
  uint32_t nHandValue;
  uint32_t nLeftFootValue;
  uint32_t nRightFootValue;
  int32_t emESDResult;  // 0..6; else -1
  uint8_t reserved4[128];
  char szDeviceID[128];
  char szUserUniqueID[128];
  int32_t bCardNameEx;
  char szCardNameEx[128];
  int32_t nHSJCResult;
  int32_t nVaccinateFlag;
  char szVaccineName[128];
  int32_t nVaccinateDateNum;
  char szVaccinateDate[kAccessVaccinateDates][32];
  uint8_t reserved5[1024];
  int32_t emTravelCodeColor;  // "", "Red", "Green", "Yellow", "Orange"
  int32_t nPassingCityNum;
  char szPassingCity[kAccessPassingCities][128];
  uint8_t reserved6[1024];
  char szTrafficPlate[32];
  char szQRCodeEx[2048];
  uint8_t reserved7[2052];
};
static_assert(offsetof(DEV_EVENT_ACCESS_CONTROL_INFO, szPwd) - offsetof(DEV_EVENT_ACCESS_CONTROL_INFO, szCardNo) == 32 &&
                  offsetof(DEV_EVENT_ACCESS_CONTROL_INFO, emReadCardState) -
                          offsetof(DEV_EVENT_ACCESS_CONTROL_INFO, bPersonStatus) == 260 &&
                  offsetof(DEV_EVENT_ACCESS_CONTROL_INFO, szQRCodeEx) - offsetof(DEV_EVENT_ACCESS_CONTROL_INFO, szCardNo) ==
                      15468 - 928,
              "DEV_EVENT_ACCESS_CONTROL_INFO: the fields after the object keep their distances");
