// Body attributes of person events ("HumanAttributes" and the like) in four
// records. None clears its record.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/ImageInfo.h"
#include "protocol/ParamConvert.h"

struct PersonAttributeInfo {
  int32_t sex;
  uint32_t ageGroup, coatType, trousersType, angle, upperPattern;
  int32_t trousersColor;
  uint32_t umbrella;
  int32_t umbrellaColor;
  uint32_t hold, trousersPattern, hatType;
  int32_t hatColor;
  uint32_t upperType;
  int32_t coatColor;
  uint32_t hairStyle;
  int32_t hairColor;
  uint32_t shoesType;
  int32_t shoesColor;
  uint32_t bag;
  int32_t bagColor;
  uint32_t mask;
  int32_t maskColor;
  DateTimeMs snapTime;
  uint8_t reserved[1032];
};
static_assert(sizeof(PersonAttributeInfo) == 1152, "PersonAttributeInfo layout");

// The first 72 bytes of the candidate and human records.
struct HumanBodyBase {
  int32_t coatColor;
  int32_t coatType;
  int32_t trousersColor;
  int32_t trousersType;
  int32_t hasHat;
  int32_t hasBag;
  Rect boundingBox;
  uint32_t age;
  int32_t sex;
  uint32_t angle, hasUmbrella, bag, upperPattern, hairStyle, cap;
};
static_assert(sizeof(HumanBodyBase) == 72, "HumanBodyBase layout");

struct CandidateHumanInfo {
  HumanBodyBase body;
  uint32_t backBag, carrierBag, shoulderBag, messengerBag;
  ImageSizePathInfo image;
  ImageSizePathInfo faceImage;
};
static_assert(sizeof(CandidateHumanInfo) == 632, "CandidateHumanInfo layout");

struct HumanAttributeInfo {
  HumanBodyBase body;
  uint16_t centerX, centerY;
  uint32_t hasVest;
  int32_t hasBadge;
  int32_t hasBabyCarriage;
  int32_t isErrorDetect;  // -1 when not given
  int32_t hasHead;        // -1 when not given
  int32_t hasDownBody;    // -1 when not given
  uint32_t angleConf, upColorConf, downColorConf, genderConf, ageConf, hatTypeConf, upTypeConf, downTypeConf,
      hairTypeConf, hasHeadConf, hasDownBodyConf, uniformStyleConf;
  uint8_t rawCoatType;
  uint8_t padding[3];
};
static_assert(sizeof(HumanAttributeInfo) == 152, "HumanAttributeInfo layout");

struct HumanAttributeExtInfo {
  int32_t rainCoat;
  int32_t maskColor;
  uint32_t qeScore;
  uint32_t integrality;
  int32_t extRecordSource;  // -1 when not given
  int32_t capColor;
  int32_t uniformStyle;
  uint32_t clarity;
  uint32_t completeScore;
  int32_t isRelatedFace;
  int32_t coatStyle;
  int32_t shoesType;
  int32_t shoesColor;
  int32_t ageSegment;
};
static_assert(sizeof(HumanAttributeExtInfo) == 56, "HumanAttributeExtInfo layout");

void ParsePersonAttributes(const Json::Value& object, PersonAttributeInfo* record);
void ParseCandidateHuman(const Json::Value& object, CandidateHumanInfo* record);
void ParseHumanAttributes(const Json::Value& object, HumanAttributeInfo* record);
void ParseHumanAttributesExt(const Json::Value& object, HumanAttributeExtInfo* record);

// Colour tables of the body attributes.
extern const char* const kColour13a[13];
extern const char* const kColour13b[13];
extern const char* const kColour31[31];
