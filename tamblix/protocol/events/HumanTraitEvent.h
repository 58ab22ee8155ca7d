// The human trait event (533 "HumanTrait"): a person with the face seen with
// it, their pictures, body and face attributes and compliance checks.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/ImageInfo.h"
#include "protocol/PersonAttributes.h"
#include "protocol/events/EventFrame.h"

struct HumanFeatureVector {
  uint32_t nOffset;
  uint32_t nLength;
  int32_t bFeatureEncrypted;
};

// "HumanAttributes" read by the further-attributes reader, in its slot.
struct HumanAttributesExtraSlot {
  HumanAttributeExtInfo stuExtra;
  uint8_t reserved[988];
};
static_assert(sizeof(HumanAttributesExtraSlot) == 1044, "HumanAttributesExtraSlot layout");

// "FaceAttributes" of a human trait (296 bytes).
struct HumanTraitFaceAttributes {
  int32_t emSex;  // "", "Man", "Woman"
  int32_t nAge;   // -1 unless an integer
  int32_t nFeatureNum;
  int32_t emFeatures[32];
  uint8_t reserved1[4];
  int32_t nEye, nMouth, nMask, nBeard;  // value + 1 for 0..2
  int32_t nAttractive;                  // 0..100, else 0
  Rect stuBoundingBox;
  int32_t nAngle[3];  // 999 each unless given
  uint32_t nFaceQuality;
  int32_t nFaceAlignScore;  // -1 unless given
  int32_t nFaceClarity;     // -1 unless given
  uint16_t nCenterX;
  uint16_t nCenterY;
  int32_t emGlass;  // position of the integer in 0, 2, 1, 3, 4
  int32_t nFaceDetectConf;
  uint32_t nOriginalWidth;
  uint32_t nOriginalHeight;
  uint32_t nAngleStatus[3];
  uint32_t nIlluminationScore;
  // "LeftEyeCoverConf", "LeftCheekCoverConf", "MouthCoverConf",
  // "RightEyeCoverConf", "RightCheekCoverConf", "ChinCoverConf",
  // "IsCompleteFace", "SaturationScore", "BrowCoverConf", "NoseCoverConf".
  uint8_t byCoverConfs[10];
  uint8_t reserved2[2];
  int32_t nAgeSeg;  // 2..60, else 0
  uint8_t reserved3[40];
};
static_assert(sizeof(HumanTraitFaceAttributes) == 296 && offsetof(HumanTraitFaceAttributes, nEye) == 144 &&
                  offsetof(HumanTraitFaceAttributes, nCenterX) == 204 &&
                  offsetof(HumanTraitFaceAttributes, byCoverConfs) == 240 &&
                  offsetof(HumanTraitFaceAttributes, nAgeSeg) == 252,
              "HumanTraitFaceAttributes layout");

// 533 "HumanTrait" (no pointers).
struct DEV_EVENT_HUMAN_TRAIT_INFO {
  int32_t nChannelID;
  char szName[128];  // Data "Name"
  int32_t nEventID;
  double PTS;
  DateTimeEx UTC;
  int32_t nAction;
  int32_t emClass;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  ImageSegmentSlot72 stuHumanImage;
  ImageSegmentSlot72 stuFaceImage;
  int32_t emDetectObject;  // 0 -> 1, 1 -> 2, 2 -> 3
  HumanAttributeInfo stuHumanAttributes;
  ImageSegmentSlot72 stuSceneImage;
  HumanTraitFaceAttributes stuFaceAttributes;
  ImageSegmentSlot72 stuFaceSceneImage;
  char szEventLongID[52];
  uint8_t reserved1[80];
  char szAdditionalCode[36];
  uint8_t reserved2[32];
  HumanFeatureVector stuFeatureVector;
  uint8_t reserved3[28];
  int32_t emFeatureVersion;
  HumanFeatureVector stuFaceFeatureVector;
  uint8_t reserved4[28];
  int32_t emFaceFeatureVersion;
  uint32_t nCompliantMark;
  int32_t nCompliantDetailNum;
  int32_t emCompliantDetails[32];  // "", "Mask", "Helmet", "Vest", "Glasses", "CoatColor", "TrousersColor"
  int32_t nPostureNum;
  int32_t emPostures[32];  // "", "postureAlongWithFace"
  ImageSegmentSlot72 stuAlongWithFaceHumanImage;
  ImageSegmentSlot72 stuAlongWithFaceHumanSceneImage;
  HumanAttributeInfo stuAlongWithFaceHumanAttributes;
  int32_t bHasCompliantMode;
  HumanFeatureVector stuAlongWithFaceHumanFeatureVector;
  uint8_t reserved5[28];
  int32_t emAlongWithFaceHumanFeatureVersion;
  uint32_t nCompliantMode;
  uint32_t nAlarmCompliance;
  uint32_t nStartSequence;
  uint32_t nEndSequence;
  int32_t emImageLightType;  // 0..1, else 0
  HumanAttributesExtraSlot stuHumanAttributesExtra;
  HumanAttributesExtraSlot stuAlongWithFaceHumanAttributesExtra;
  EventImageEntry stuImageInfo[kEventReplyImages];  // event-list frame
  int32_t nImageInfoNum;                            // event-list frame
  char szObjectUUID[48];
  char szFeatureVersion[32];
  char szFaceFeatureVersion[32];
  char szAlongWithFaceHumanFeatureVersion[32];
  uint8_t reserved6[880];
};
static_assert(sizeof(DEV_EVENT_HUMAN_TRAIT_INFO) == 13680 && offsetof(DEV_EVENT_HUMAN_TRAIT_INFO, PTS) == 136 &&
                  offsetof(DEV_EVENT_HUMAN_TRAIT_INFO, stuHumanImage) == 200 &&
                  offsetof(DEV_EVENT_HUMAN_TRAIT_INFO, stuHumanAttributes) == 348 &&
                  offsetof(DEV_EVENT_HUMAN_TRAIT_INFO, stuFaceAttributes) == 572 &&
                  offsetof(DEV_EVENT_HUMAN_TRAIT_INFO, szAdditionalCode) == 1072 &&
                  offsetof(DEV_EVENT_HUMAN_TRAIT_INFO, emFeatureVersion) == 1180 &&
                  offsetof(DEV_EVENT_HUMAN_TRAIT_INFO, nCompliantMark) == 1228 &&
                  offsetof(DEV_EVENT_HUMAN_TRAIT_INFO, emPostures) == 1368 &&
                  offsetof(DEV_EVENT_HUMAN_TRAIT_INFO, bHasCompliantMode) == 1792 &&
                  offsetof(DEV_EVENT_HUMAN_TRAIT_INFO, emImageLightType) == 1856 &&
                  offsetof(DEV_EVENT_HUMAN_TRAIT_INFO, stuHumanAttributesExtra) == 1860 &&
                  offsetof(DEV_EVENT_HUMAN_TRAIT_INFO, stuImageInfo) == 3948 &&
                  offsetof(DEV_EVENT_HUMAN_TRAIT_INFO, szObjectUUID) == 12656 &&
                  offsetof(DEV_EVENT_HUMAN_TRAIT_INFO, szAlongWithFaceHumanFeatureVersion) == 12768,
              "DEV_EVENT_HUMAN_TRAIT_INFO layout");

// The record arrives zeroed with the reply's images placed by the frame.
void ParseHumanTraitInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                         DEV_EVENT_HUMAN_TRAIT_INFO* record);
