// Records and parse functions of detections on electric installations
// (fences, signboards, belts, insulation and coloured objects). All share one
// header and one object-list scheme with short or long object entries. None
// of these records holds a pointer: each keeps its exact size and offsets.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/ImageInfo.h"
#include "protocol/ParamConvert.h"
#include "protocol/events/EventFrame.h"

struct ElectricShortObject {
  uint32_t nObjectID;
  int32_t emCategory;
  Rect stuBoundingBox;
  ImagePathInfo stuImage;  // "ImageData"
  uint8_t reserved[1528];
};
static_assert(sizeof(ElectricShortObject) == 1832, "ElectricShortObject layout");

struct ElectricLongObject {
  uint32_t nObjectID;
  int32_t emCategory;
  int32_t emSecond;  // "WearType" or "Color"
  uint8_t reserved1[4];
  Rect stuBoundingBox;
  ImagePathInfo stuImage;
  uint8_t reserved2[1528];
};
static_assert(sizeof(ElectricLongObject) == 1840, "ElectricLongObject layout");

#define TAMBLIX_ELECTRIC_HEAD \
  TAMBLIX_EVENT_HEAD_B;       \
  uint32_t nRuleID;           \
  uint32_t nSequence;         \
  int32_t emClass;            \
  int32_t nObjectNum

// The short layout: fences, signboards, insulation.
struct ElectricShortLayout {
  TAMBLIX_ELECTRIC_HEAD;
  ElectricShortObject stuObjects[32];
  ImagePathInfo stuSceneImage;
  uint8_t reserved1[508];
  uint8_t reserved2[1028];
};
static_assert(sizeof(ElectricShortLayout) == 60640 && offsetof(ElectricShortLayout, stuObjects) == 200 &&
                  offsetof(ElectricShortLayout, stuSceneImage) == 58824,
              "ElectricShortLayout layout");

// The long layout: belts and coloured objects.
struct ElectricLongLayout {
  TAMBLIX_ELECTRIC_HEAD;
  ElectricLongObject stuObjects[32];
  ImagePathInfo stuSceneImage;
  uint8_t reserved1[508];
  uint8_t reserved2[1028];
};
static_assert(sizeof(ElectricLongLayout) == 60896 && offsetof(ElectricLongLayout, stuSceneImage) == 59080,
              "ElectricLongLayout layout");

// 0x291 "ElectricFenceDetection", 0x292 "ElectricSignboardDetection",
// 0x293 "ElectricBeltDetection".
struct DEV_EVENT_ELECTRIC_FENCE_DETECTION_INFO : ElectricShortLayout {};
struct DEV_EVENT_ELECTRIC_SIGNBOARD_DETECTION_INFO : ElectricShortLayout {};
struct DEV_EVENT_ELECTRIC_BELT_DETECTION_INFO : ElectricLongLayout {};

void ParseElectricFenceDetectionInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                     DEV_EVENT_ELECTRIC_FENCE_DETECTION_INFO* record);
void ParseElectricSignboardDetectionInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                         DEV_EVENT_ELECTRIC_SIGNBOARD_DETECTION_INFO* record);
void ParseElectricBeltDetectionInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                    DEV_EVENT_ELECTRIC_BELT_DETECTION_INFO* record);
// Reached by no dispatch case.
void ParseElectricInsulationInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                 ElectricShortLayout* record);
void ParseElectricInsulationAltInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                    ElectricShortLayout* record);
void ParseElectricColorObjectInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                  ElectricLongLayout* record);
