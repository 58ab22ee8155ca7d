// The person of a face recognition ("Person") in its two layouts, and the
// recognition candidates ("Candidates") built around them.
//
// Picture paths of the ObjectImage and PersonImage lists are heap texts owned
// by the receiver: free them with the Release function of the record. A parse
// into a record that still holds paths frees those it replaces.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/EventObject.h"
#include "protocol/ImageInfo.h"
#include "protocol/PersonAttributes.h"
#include "protocol/SmallObjects.h"

constexpr int kPersonMaxImages = 48;
constexpr int kPersonMaxPersonImages = 6;
constexpr int kPersonMaxCustomInfo = 4;

struct FacePersonInfo {
  char customKindText[16];
  uint16_t birthYear;
  uint8_t birthMonth;
  uint8_t birthDay;
  char id[32];
  uint8_t important;
  uint8_t sex;  // 1 male, 2 female
  uint16_t imageCount;
  ObjectImage images[kPersonMaxImages];
  uint8_t kind;             // "Normal" 1 ... "Staff" 6
  uint8_t certificateType;  // "IC" 1, "Passport" 2
  uint8_t glasses;
  uint8_t age;
  char province[64];
  char city[64];
  char name[64];
  char uid[32];
  char country[3];
  uint8_t isCustomType;
  // Texts in buffers the caller hands over, with their capacities; a null
  // pointer means the text is not wanted.
  char* comment;
  char* groupId;
  char* groupName;
  char* featureValue;
  uint8_t groupIdCapacity;
  uint8_t groupNameCapacity;
  uint8_t featureValueCapacity;
  uint8_t commentCapacity;
  int32_t emotion;
};

struct FacePersonCustomInfo {
  char text[64];
  uint8_t reserved[124];
};

struct FacePersonInfoEx {
  char name[64];
  uint16_t birthYear;
  uint8_t birthMonth;
  uint8_t birthDay;
  uint8_t important;
  uint8_t sex;
  char id[32];
  uint16_t imageCount;
  ObjectImage images[kPersonMaxImages];
  uint8_t kind;
  uint8_t certificateType;
  uint8_t glasses;
  uint8_t age;
  char province[64];
  char city[64];
  char uid[32];
  char country[3];
  uint8_t isCustomType;
  char customKindText[16];
  char comment[100];
  char groupId[64];
  char groupName[128];
  int32_t emotion;
  char homeAddress[128];
  int32_t glassesKind;  // "", "SunGlasses", "Glasses"
  uint8_t reserved1[4];
  int32_t eye, mouth, mask, beard;  // value + 1
  int32_t attractive;               // -1 when not given
  int32_t featureState;
  int32_t ageRangeGiven;
  int32_t lowestAge;
  int32_t highestAge;
  int32_t emotionCount;
  int32_t emotions[32];
  int32_t customInfoCount;
  FacePersonCustomInfo customInfo[kPersonMaxCustomInfo];
  int32_t groupKind;  // "", "Normal", "BlackList", "WhiteList", "VIP", "Staff", "Leader"
  DateTime effectiveTime;
  int32_t featureErrorCode;
  int32_t personImageCount;
  PersonImage personImages[kPersonMaxPersonImages];
  uint32_t featureValueOffset;
  uint32_t featureValueLength;
  uint8_t reserved2[128];
  int32_t frozen;
  uint8_t reserved3[4];
  int32_t alarmType;  // -1 when not 0 or 1
  int32_t alarmTimes;
  uint8_t reserved4[128];
  char uniqueUserId[252];
};

// The scene picture sits at the start of an 88-byte slot.
struct FaceImageSlot {
  FaceImageInfo image;
  uint8_t reserved[8];
};
static_assert(sizeof(FaceImageSlot) == 88, "FaceImageSlot layout");

struct CandidateInfo {
  FacePersonInfo person;
  uint8_t similarity;
  uint8_t range;
  uint8_t padding[2];
  DateTime time;
  char address[260];
  int32_t isHit;
  FaceImageSlot sceneImage;
  int32_t channel;
  uint8_t reserved[32];
};

struct CandidateInfoEx {
  FacePersonInfoEx person;
  uint8_t similarity;
  uint8_t range;
  uint8_t padding[2];
  DateTime time;
  char address[260];
  int32_t isHit;
  FaceImageSlot sceneImage;
  int32_t channel;
  char sceneFilePath[256];
  CandidateHumanInfo human;
  uint8_t reserved[392];
};

// None clears its record. At most 48 pictures (6 person pictures, 4 custom
// texts); the caller buffers of FacePersonInfo never take more than their
// capacities.
void ParseFacePersonInfo(const Json::Value& person, FacePersonInfo* record);
void ParseFacePersonInfoEx(const Json::Value& person, FacePersonInfoEx* record);
void ParseCandidateCompact(const Json::Value& candidate, CandidateInfo* record);
void ParseCandidate(const Json::Value& candidate, CandidateInfoEx* record);

// Free the picture paths (not the caller's text buffers) and null them.
void ReleaseFacePersonInfo(FacePersonInfo* record);
void ReleaseFacePersonInfoEx(FacePersonInfoEx* record);
void ReleaseCandidateInfo(CandidateInfo* record);
void ReleaseCandidateInfoEx(CandidateInfoEx* record);
