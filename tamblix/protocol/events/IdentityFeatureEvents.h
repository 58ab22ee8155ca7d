// Records of identity and feature events that the event list fills itself:
// citizen identity cards, electronic vehicle tags, a card picture compared
// with a live face, shooting-target scores, and the features of a person or
// of the rider of a non-motor vehicle.
//
// Records without pointers keep their exact sizes and offsets; the compare
// record holds two heap blocks (card numbers, fingerprints), so it takes this
// platform's layout, fields in their order. Ranges without a field stay zero.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/ParamConvert.h"
#include "protocol/PointArrays.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/TrafficCommInfo.h"

// 352 "CitizenIDCard".
struct DEV_EVENT_CITIZEN_ID_CARD_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved1[8];
  int32_t nPTS;  // the header's PTS, cut toward zero
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nGroupID;  // the record's own; the list's group stays
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  char szCitizen[64];
  int32_t emSex;  // 1, 2, 3 for the device's 1, 2, 9
  int32_t nEthnicity;
  DateTime stuBirth;
  char szAddress[256];
  char szNumber[64];
  char szAuthority[256];
  DateTime stuStart;
  int32_t bEndless;
  DateTime stuEnd;
  uint8_t reserved2[1024];
};
static_assert(sizeof(DEV_EVENT_CITIZEN_ID_CARD_INFO) == 1944 && offsetof(DEV_EVENT_CITIZEN_ID_CARD_INFO, nPTS) == 140 &&
                  offsetof(DEV_EVENT_CITIZEN_ID_CARD_INFO, szAddress) == 292 &&
                  offsetof(DEV_EVENT_CITIZEN_ID_CARD_INFO, stuEnd) == 896,
              "DEV_EVENT_CITIZEN_ID_CARD_INFO layout");

// 518 "TrafficEleTagInfo".
struct DEV_EVENT_TRAFFIC_ELE_TAG_INFO_INFO {
  int32_t nChannelID;
  char szName[127];
  uint8_t reserved1[5];
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nAction;
  RfidEleTagInfo stuEleTag;
  uint8_t reserved2[40];
  int32_t nLinkChannelNum;
  int32_t nLinkChannels[16];
  uint8_t reserved3[960];
};
static_assert(sizeof(DEV_EVENT_TRAFFIC_ELE_TAG_INFO_INFO) == 1512 &&
                  offsetof(DEV_EVENT_TRAFFIC_ELE_TAG_INFO_INFO, stuEleTag) == 188 &&
                  offsetof(DEV_EVENT_TRAFFIC_ELE_TAG_INFO_INFO, nLinkChannelNum) == 484,
              "DEV_EVENT_TRAFFIC_ELE_TAG_INFO_INFO layout");

struct CitizenCompareImage {
  uint32_t nOffset;
  uint32_t nLength;
  uint16_t wWidth;
  uint16_t wHeight;
  uint8_t reserved[256];
};
struct CitizenCompareImageEx {
  int32_t nType;  // 0, 1; else -1
  uint32_t nOffset;
  uint32_t nLength;
  uint16_t wWidth;
  uint16_t wHeight;
  uint8_t reserved[64];
};
static_assert(sizeof(CitizenCompareImage) == 268 && sizeof(CitizenCompareImageEx) == 80, "compare images");

constexpr int kCompareCardNumbers = 5;
constexpr int kCompareFingerprints = 8;

struct CitizenCardNoArray {
  int32_t nCount;
  char szCardNo[kCompareCardNumbers][64];
  uint8_t reserved[1024];
};
struct CitizenFingerPrint {
  int32_t nCount;
  char szFingerPrint[kCompareFingerprints][2048];
  uint8_t reserved[1024];
};
static_assert(sizeof(CitizenCardNoArray) == 1348 && sizeof(CitizenFingerPrint) == 17412, "compare blocks");

// 521 "CitizenPictureCompare".
struct DEV_EVENT_CITIZEN_PICTURE_COMPARE_INFO {
  int32_t nChannelID;
  int32_t nAction;
  double dPTS;
  char szName[128];
  DateTimeEx UTC;
  int32_t nEventID;
  uint8_t bCompareResult;
  uint8_t bySimilarity;
  uint8_t byThreshold;
  uint8_t reserved1;
  int32_t emSex;
  uint32_t nEthnicity;
  char szCitizen[64];
  char szAddress[256];
  char szNumber[64];
  char szAuthority[256];
  DateTime stuBirth;
  DateTime stuStart;
  int32_t bEndless;
  DateTime stuEnd;
  CitizenCompareImage stuCardImage;
  CitizenCompareImage stuFaceImage;
  char szCardNo[32];
  char szCellPhone[20];
  char szEventLongID[52];
  uint8_t reserved2[80];
  CitizenCompareImageEx stuImageInfoEx[6];
  char szCallNumber[20];
  int32_t emOpenMethod;
  uint32_t nEventGroupID;
  uint32_t nEventType;
  char szUserID[32];
  char szBuildingNumber[16];
  char szBuildingUnitNumber[16];
  char szBuildingRoomNumber[16];
  uint32_t nFaceIndex;
  int32_t emMask;
  int32_t bManTemperature;
  float fCurrentTemperature;
  int32_t emTemperatureUnit;
  int32_t bIsOverTemperature;
  uint8_t reserved3[264];
  double dOilMass;
  int32_t nScore;
  CitizenCardNoArray* pstuCardNoArray;
  CitizenFingerPrint* pstuFingerPrint;
  char szIDPhysicalNumber[20];
  int32_t emCardType;
  int32_t nCardTypeNum;
  int32_t emCardTypes[5];
  uint32_t nVisitorNumber;
  char szTrafficPlate[32];
  char szRespondentsName[32];
};
static_assert(offsetof(DEV_EVENT_CITIZEN_PICTURE_COMPARE_INFO, stuCardImage) == 912 &&
                  offsetof(DEV_EVENT_CITIZEN_PICTURE_COMPARE_INFO, stuImageInfoEx) == 1632 &&
                  offsetof(DEV_EVENT_CITIZEN_PICTURE_COMPARE_INFO, dOilMass) == 2512,
              "DEV_EVENT_CITIZEN_PICTURE_COMPARE_INFO layout up to its pointers");

// One bullet hole of a shooting target (672 bytes).
struct ShootingBulletHole {
  uint32_t nObjectID;
  char szObjectType[128];
  uint32_t nSequence;
  int32_t nScore;
  Rect stuBoundingBox;
  Point16 stuCenter;
  uint8_t reserved[512];
};
static_assert(sizeof(ShootingBulletHole) == 672, "ShootingBulletHole layout");
void ParseBulletHole(const Json::Value& hole, ShootingBulletHole* entry);

// 362 "ShootingScoreRecognition".
struct DEV_EVENT_SHOOTING_SCORE_RECOGNITION_INFO {
  EventCommonHeader stuHead;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1;
  Point16 stuDetectPoint;
  uint8_t reserved2[2];
  int32_t nBulletHoleNum;
  ShootingBulletHole stuBulletHoles[10];
  uint8_t byRepeat;
  uint8_t reserved3[3];
  uint32_t dwSnapFlags;
  uint8_t reserved4[1024];
};
static_assert(sizeof(DEV_EVENT_SHOOTING_SCORE_RECOGNITION_INFO) == 7992 &&
                  offsetof(DEV_EVENT_SHOOTING_SCORE_RECOGNITION_INFO, stuDetectPoint) == 230 &&
                  offsetof(DEV_EVENT_SHOOTING_SCORE_RECOGNITION_INFO, byRepeat) == 6960,
              "DEV_EVENT_SHOOTING_SCORE_RECOGNITION_INFO layout");

// What a person record and a rider record share after the rider's plate.
struct PersonFeatureBody {
  int32_t emSex;  // "", "Male", "Female"
  uint8_t byAge;
  uint8_t byCall;
  uint8_t byHat;
  uint8_t byBag;
  uint8_t byUmbrella;
  uint8_t byGlasses;
  uint8_t reserved1[2];
  int32_t emEmotion;
  Rect stuUpperBodyColor;
  Rect stuLowerBodyColor;
  uint8_t reserved2[256];
  Rect stuBoundingBox;
  char szImageFilePath[260];
  int32_t nImageWidth;
  int32_t nImageHeight;
  uint8_t reserved3[256];
  int32_t nRepeat;
  uint32_t dwSnapFlags;
  uint8_t reserved4[1024];
};
static_assert(sizeof(PersonFeatureBody) == 1876 && offsetof(PersonFeatureBody, stuBoundingBox) == 304 &&
                  offsetof(PersonFeatureBody, nRepeat) == 844,
              "PersonFeatureBody layout");

#define TAMBLIX_PERSON_FEATURE_HEAD \
  int32_t nChannelID;               \
  char szName[128];                 \
  uint8_t reserved0[4];             \
  double dPTS;                      \
  DateTimeEx UTC;                   \
  int32_t nEventID;                 \
  EventGroupInfo stuGroupInfo;      \
  int32_t nAction;                  \
  char szFilePath[260]

// 373 "PersonFeature".
struct DEV_EVENT_PERSON_FEATURE_INFO {
  TAMBLIX_PERSON_FEATURE_HEAD;
  PersonFeatureBody stuFeature;
};
static_assert(sizeof(DEV_EVENT_PERSON_FEATURE_INFO) == 2368 &&
                  offsetof(DEV_EVENT_PERSON_FEATURE_INFO, stuFeature) == 492,
              "DEV_EVENT_PERSON_FEATURE_INFO layout");

// 374 "NonMotorFeature": the person's fields after the rider's plate.
struct DEV_EVENT_NON_MOTOR_FEATURE_INFO {
  TAMBLIX_PERSON_FEATURE_HEAD;
  char szPlateNumber[32];
  PersonFeatureBody stuFeature;
};
static_assert(sizeof(DEV_EVENT_NON_MOTOR_FEATURE_INFO) == 2400 &&
                  offsetof(DEV_EVENT_NON_MOTOR_FEATURE_INFO, stuFeature) == 524,
              "DEV_EVENT_NON_MOTOR_FEATURE_INFO layout");

#undef TAMBLIX_PERSON_FEATURE_HEAD
