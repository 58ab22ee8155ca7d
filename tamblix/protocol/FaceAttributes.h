// Face attributes of face events ("FaceAttributes") in their two records.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/ParamConvert.h"

struct FaceAttributeInfo {
  int32_t sex;  // 0 unknown, 1 man, 2 woman
  uint32_t age;
  int32_t glasses;
  int32_t beard;  // value + 1
  uint8_t reserved1[4];
  int32_t mask;     // value + 1
  int32_t emotion;  // value + 1
  DateTimeMs snapTime;
  uint8_t reserved2[8];
  int32_t liveness;
  uint8_t reserved3[1020];
};
static_assert(sizeof(FaceAttributeInfo) == 1088, "FaceAttributeInfo layout");

struct FaceFeatureInfo {
  int32_t sex;  // "", "Male", "Female"
  int32_t age;
  uint8_t reserved1[4];
  int32_t eye, mouth, mask, beard;  // value + 1
  int32_t attractive;
  int32_t glasses;
  int32_t emotion;  // position in the emotion table
  Rect boundingBox;
  uint8_t reserved2[4];
  int32_t strabismus;
  int32_t angle[3];  // 180 when not given
  uint16_t centerX, centerY;
  uint8_t reserved3[48];
};
static_assert(sizeof(FaceFeatureInfo) == 128, "FaceFeatureInfo layout");

// Nothing for a null object; the record is not cleared.
void ParseFaceAttributes(const Json::Value& object, FaceAttributeInfo* record);
void ParseFaceFeatures(const Json::Value& object, FaceFeatureInfo* record);

// Shared tables of the face and person converters.
extern const char* const kSexManWoman[3];
extern const char* const kEmotionNames[14];
