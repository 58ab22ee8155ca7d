// Bicycles, motorcycles and tricycles with their riders ("NonMotor").
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/FaceAttributes.h"
#include "protocol/ImageInfo.h"
#include "protocol/ParamConvert.h"

// Where feature data lies in the binary data after the event.
struct FeatureVector {
  uint32_t offset;
  uint32_t length;
  int32_t encrypted;  // "FeatureEnc"
};
static_assert(sizeof(FeatureVector) == 12, "FeatureVector layout");

constexpr int kNonMotorMaxRiders = 16;

struct NonMotorRider {
  int32_t featureValid;
  int32_t sex;  // "", "Male", "Female"
  int32_t age, helmet, call, bag, carrierBag, umbrella, glasses, mask;
  int32_t emotion;  // emotion table position
  int32_t upClothes, downClothes;
  int32_t upperBodyColor, lowerBodyColor;  // colour table of 30
  int32_t hasFaceImage;
  ImageInfo faceImage;
  uint8_t reserved1[44];
  int32_t hasFaceAttributes;
  FaceFeatureInfo faceAttributes;
  int32_t hasHat, cap, hairStyle;
  FeatureVector faceFeature;
  uint8_t reserved2[28];
  int32_t faceFeatureVersion;
  FeatureVector humanFeature;
  uint8_t reserved3[28];
  int32_t humanFeatureVersion;
  uint32_t ageConf, upColorConf, downColorConf, upTypeConf, downTypeConf, hatTypeConf, hairTypeConf;
  uint32_t upperPattern, upClothesAgain, uniformStyle, rainCoat;
  int32_t coatStyle;
  int32_t ageSegment;
  uint8_t reserved4[164];
};
static_assert(sizeof(NonMotorRider) == 576, "NonMotorRider layout");

struct NonMotorObject {
  int32_t objectId;
  int32_t category;
  int32_t boundingBox[4];
  int32_t originalBoundingBox[4];
  uint32_t mainColor[4];
  int32_t color;
  int32_t hasImage;
  uint32_t imageOffset, imageLength, imageWidth, imageHeight;
  char imageFilePath[260];
  uint32_t imageIndexInData;
  uint8_t reserved1[508];
  int32_t riderCount;
  NonMotorRider riders[kNonMotorMaxRiders];
  ImageInfo sceneImage;
  uint8_t reserved2[52];
  ImageInfo faceSceneImage;
  uint8_t reserved3[52];
  int32_t faceCount;
  float speed;
  FeatureVector feature;
  uint8_t reserved4[28];
  int32_t featureVersion;
  char plateText[128];
  Rect plateBoundingBox;
  Rect plateOriginalBoundingBox;
  ImageInfo plateImage;
  uint8_t reserved5[508];
  int32_t plateColor;
  uint8_t reserved6[132];
  uint16_t centerX, centerY;
  uint8_t reserved7[44];
  uint32_t categoryConf;
  char featureVersionText[32];
  int32_t angle;
  int32_t basket;
  int32_t storageBox;
  uint32_t completeScore;
  uint32_t clarityScore;
  uint32_t startSequence;
  uint32_t endSequence;
  int32_t isErrorDetect;
  uint32_t imageLightType;
  uint32_t absScore;
  int32_t rainShedType;  // -1 when not given
  uint8_t reserved8[2948];
};
static_assert(sizeof(NonMotorObject) == 14168, "NonMotorObject layout");

// Not cleared first; at most 16 riders, never more than "NumOfCycling".
void ParseNonMotorObject(const Json::Value& object, NonMotorObject* record);

static_assert(offsetof(NonMotorRider, faceAttributes) == 132 && offsetof(NonMotorRider, hasHat) == 260 &&
                  offsetof(NonMotorRider, faceFeatureVersion) == 312 && offsetof(NonMotorRider, ageSegment) == 408,
              "NonMotorRider layout");
static_assert(offsetof(NonMotorObject, riderCount) == 852 && offsetof(NonMotorObject, sceneImage) == 10072 &&
                  offsetof(NonMotorObject, faceCount) == 10216 && offsetof(NonMotorObject, plateText) == 10268 &&
                  offsetof(NonMotorObject, plateColor) == 10956 && offsetof(NonMotorObject, centerX) == 11092 &&
                  offsetof(NonMotorObject, rainShedType) == 11216,
              "NonMotorObject layout");
