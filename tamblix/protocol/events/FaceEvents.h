// Face detection (26 "FaceDetection") and face recognition (279
// "FaceRecognition") records, and the face properties reader.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/EventAttributes.h"
#include "protocol/EventObject.h"
#include "protocol/FaceRecognition.h"
#include "protocol/ImageInfo.h"
#include "protocol/events/EventFrame.h"

// Face feature table (15) and sex table ("", "Man", "Woman").
constexpr int kFaceFeatureCount = 15;
extern const char* const kFaceFeatureNames[kFaceFeatureCount];
extern const char* const kFaceSexNames[3];

struct FaceBox {
  int32_t nObjectID;
  char szObjectType[128];
  int32_t nRelativeID;
  Rect stuBoundingBox;
  Point16 stuCenter;
};
static_assert(sizeof(FaceBox) == 156, "FaceBox layout");

// Face properties of recognition events (224 bytes, no pointers).
struct FaceProperties {
  int32_t emSex;
  int32_t nAge;  // -1 unless an integer
  int32_t nFeatureNum;
  int32_t emFeatures[32];
  uint8_t reserved1[4];
  int32_t nEye, nMouth, nMask, nBeard;  // value + 1 for 0..2, else 0
  int32_t nAttractive;                  // 0..100, else -1
  uint8_t reserved2[4];
  int32_t nAngle[3];
  uint32_t nFaceQuality;
  int32_t nFaceAlignScore;  // -1 when absent
  int32_t nFaceClarity;     // -1 when absent
  double dTemperature;
  int32_t bHasTemperature;
  int32_t emTemperatureUnit;  // 0..2, else -1; 0 when absent
  int32_t bIsOverTemp;
  int32_t bIsUnderTemp;
  int32_t nOriginalWidth;
  int32_t nOriginalHeight;
};
static_assert(sizeof(FaceProperties) == 224 && offsetof(FaceProperties, nEye) == 144 &&
                  offsetof(FaceProperties, nAngle) == 168 && offsetof(FaceProperties, dTemperature) == 192 &&
                  offsetof(FaceProperties, nOriginalHeight) == 220,
              "FaceProperties layout");

struct DEV_EVENT_FACE_DETECTION_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;  // event-list frame
  uint8_t reserved1[2];
  uint8_t byRepeat;  // event-list frame
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  uint32_t dwSnapFlags;  // event-list frame
  char szAddress[260];
  uint32_t nCount;  // event-list frame
  int32_t emSex;
  int32_t nAge;
  int32_t nFeatureNum;
  int32_t emFeatures[32];
  int32_t nFaceNum;
  FaceBox stuFaces[10];
  int32_t emClass;
  uint32_t nPresetID;
  uint8_t reserved2[128];
  int32_t nEye, nMouth, nMask, nBeard;
  int32_t nAttractive;
  char szUID[32];
  uint8_t reserved3[4];
  uint32_t nFeatureVectorOffset;
  uint32_t nFeatureVectorLength;
  int32_t bFeatureEncrypted;
  uint8_t reserved4[116];
  char szFeatureVersion[32];
  int32_t emDetectStatus;  // 0 -> 1, 1 -> 2, 2 -> 3
  int32_t nAngle[3];       // 999 each unless given
  uint32_t nFaceQuality;
  double dSpeed;  // "Object"."Speed"
  int32_t nFaceAlignScore;
  int32_t nFaceClarity;
  int32_t bHasTemperature;
  uint8_t reserved5[4];
  double dTemperature;
  int32_t emTemperatureUnit;
  int32_t bIsOverTemp;
  int32_t bIsUnderTemp;
  uint8_t reserved6[132];
  char szCameraID[64];  // event-list frame
  EventImageSize stuResolution;
  uint32_t nOriginalWidth;
  uint32_t nOriginalHeight;
  uint8_t reserved7[404];
};

constexpr int kFaceCandidates = 50;
// Sizes of the four heap texts of a candidate.
constexpr uint8_t kCandidateCommentSize = 100;
constexpr uint8_t kCandidateGroupIdSize = 64;
constexpr uint8_t kCandidateGroupNameSize = 128;
constexpr uint8_t kCandidateFeatureValueSize = 128;

struct GpsSlot {
  GpsInfo stuGPS;
  uint8_t reserved[8];
};

struct DEV_EVENT_FACE_RECOGNITION_INFO {
  int32_t nChannelID;
  char szName[128];
  int32_t nEventID;
  DateTimeEx UTC;
  EventObject stuObject;
  int32_t nCandidateNum;
  CandidateInfo stuCandidates[kFaceCandidates];
  EventAction bEventAction;  // event-list frame
  uint8_t byRepeat;          // event-list frame
  uint8_t reserved1[2];
  int32_t bIsGlobalScene;
  ObjectImage stuImageInfo;  // its file path is a heap text
  char szAddress[260];
  uint32_t nCount;  // event-list frame
  int32_t emClass;
  uint8_t reserved2[128];
  FaceProperties stuFaceProperties;
  uint8_t reserved3[72];
  char szUID[32];
  uint32_t nFeatureVectorOffset;
  uint32_t nFeatureVectorLength;
  int32_t bFeatureEncrypted;
  uint8_t reserved4[116];
  char szFeatureVersion[32];
  int32_t emDetectStatus;
  char szSourceID[32];
  char szPasserbyUID[32];
  char szPasserbyGroupID[64];
  char szPasserbyGroupName[128];
  uint8_t reserved5[128];
  uint32_t nStayTime;
  GpsSlot stuGPS;
  char szCameraID[64];  // event-list frame
  EventImageSize stuResolution;
  int32_t nPerFlag;  // -1 when absent
  uint8_t reserved6[360];
  int32_t nCandidateExNum;
  CandidateInfoEx stuCandidatesEx[kFaceCandidates];
  char szSerialUUID[22];
  uint8_t reserved7[2];
  GpsSlot stuCustomGPS;
  char szPresetName[64];
  uint32_t nPresetNumber;
  uint8_t reserved8[260];
  char szPlateNumber[64];
  int32_t bIsAlarm;
  uint32_t nStayEvent;    // "StayEvent" + 1
  uint32_t nWanderEvent;  // "WanderEvent" + 1
  uint8_t reserved9[1012];
  int32_t bIsDuplicateRemove;
  uint8_t reserved10[4];
  EventImageEntry stuImages[kEventReplyImages];  // event-list frame
  int32_t nImageInfoNum;                         // event-list frame
  char szObjectUUID[48];
  uint8_t reserved11[256];
  uint32_t nMode;
  ImageSegmentSlot72 stuThumbImage;
  ImageSegmentSlot72 stuHumanImage;
  char szVideoPath[256];  // event-list frame
  uint8_t reserved12[316];
};

// Group keys into `group` (each when present), then the record filled from
// its start (it arrives zeroed). Nothing for a null record.
void ParseFaceDetectionInfo(const Json::Value& data, EventGroupInfo* group, const EventCommonHeader* header,
                            DEV_EVENT_FACE_DETECTION_INFO* record, const EventImageSize* resolution);
// The candidates' four group texts are heap buffers of the record; one that
// cannot be had stays null with size 0 and its text is skipped.
void ParseFaceRecognitionInfo(const Json::Value& data, const EventCommonHeader* header,
                              DEV_EVENT_FACE_RECOGNITION_INFO* record, const EventImageSize* resolution);
void ParseFaceProperties(const Json::Value& face, FaceProperties* properties);

void ReleaseFaceRecognitionInfo(DEV_EVENT_FACE_RECOGNITION_INFO* record);
