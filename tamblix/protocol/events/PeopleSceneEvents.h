// Records and parse functions of people in a scene: classroom behaviour,
// people at a security gate, a person staying alone, face-and-body detection
// and analysis, and a feature-vector list that no dispatch case reaches.
//
// The analysis record holds recognition candidates with heap image paths and
// takes this platform's natural layout; the others keep their exact sizes
// and offsets.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/FaceAttributes.h"
#include "protocol/FaceRecognition.h"
#include "protocol/ImageInfo.h"
#include "protocol/PersonAttributes.h"
#include "protocol/PointArrays.h"
#include "protocol/SmallObjects.h"
#include "protocol/events/EventFrame.h"

// 0x26a "ClassroomBehavior".
struct DEV_EVENT_CLASSROOM_BEHAVIOR_INFO {
  TAMBLIX_EVENT_HEAD_B;
  EventGroupInfo stuGroupInfo;
  int32_t emClass;
  uint32_t nRuleID;
  uint32_t nObjectID;
  uint32_t nSequence;
  int32_t emClassroomAction;  // "", "PlayPhone", "HandsUp", "Listen", "ReadWrite", "Table", "Turn"
  Point16 stuDetectRegion[20];
  int32_t nDetectRegionNum;
  uint32_t nPresetID;
  char szPresetName[64];
  char szSerialUUID[22];
  uint8_t reserved1[2];
  Rect stuBoundingBox;
  ImageSegmentSlot stuSceneImage;
  ImageSegmentSlot stuFaceImage;
  FaceFeatureInfo stuFaceAttributes;
  EventImageEntry stuImageInfo[kEventReplyImages];  // the reply's images
  int32_t nImageInfoNum;
  uint8_t reserved2[1028];
};
static_assert(sizeof(DEV_EVENT_CLASSROOM_BEHAVIOR_INFO) == 10432 &&
                  offsetof(DEV_EVENT_CLASSROOM_BEHAVIOR_INFO, emClassroomAction) == 244 &&
                  offsetof(DEV_EVENT_CLASSROOM_BEHAVIOR_INFO, szSerialUUID) == 400 &&
                  offsetof(DEV_EVENT_CLASSROOM_BEHAVIOR_INFO, stuFaceAttributes) == 568 &&
                  offsetof(DEV_EVENT_CLASSROOM_BEHAVIOR_INFO, nImageInfoNum) == 9400,
              "DEV_EVENT_CLASSROOM_BEHAVIOR_INFO layout");

struct GateCandidate {
  char szUID[32];
  char szGroupID[64];
  int32_t emSex;  // "", "Male", "Female"
  char szName[64];
  CalendarDate stuBirthday;
  uint8_t reserved1[12];
  char szCountry[3];
  char szProvince[64];
  char szCity[64];
  char szHomeAddress[128];
  uint8_t reserved2[1];
  int32_t emCertificateType;  // "Unknown", "IC", "Passport", "Student", "Police", "Lawyer"
  char szID[32];
  uint8_t reserved3[1020];
  uint32_t nSimilarity;
  uint8_t reserved4[260];
};
static_assert(sizeof(GateCandidate) == 1768 && offsetof(GateCandidate, szCountry) == 188 &&
                  offsetof(GateCandidate, emCertificateType) == 448 && offsetof(GateCandidate, nSimilarity) == 1504,
              "GateCandidate layout");

// 0x26f "SecurityGatePersonAlarm" (no event ID).
struct DEV_EVENT_SECURITY_GATE_PERSON_ALARM_INFO {
  TAMBLIX_EVENT_HEAD_B;
  uint32_t nDirection;  // "Direction" + 1, 0 when absent
  uint32_t nLevel;      // "Level" + 1, 0 when absent
  int32_t nChannelIn;
  int32_t nChannelOut;
  uint32_t nSceneImageOffset;
  uint32_t nSceneImageLength;
  uint8_t reserved1[56];
  int32_t nPositionNum;
  int32_t nPosition[18];  // 0..17, else -1
  uint32_t nFaceImageOffset;
  uint32_t nFaceImageLength;
  uint8_t reserved2[24];
  int32_t emSex;  // "Man", "Woman", "Unknown"
  uint32_t nAge;
  int32_t nEmotion;  // 0..11, else -1
  int32_t nGlass;    // 0..2, else -1
  uint32_t nMask;    // value + 1
  uint32_t nBeard;   // value + 1
  uint32_t nAttractive;
  uint8_t reserved3[4];
  uint32_t nMouth;  // value + 1
  uint32_t nEye;    // value + 1
  float fTemperature;
  int32_t nTempUnit;  // 0..2, else -1
  int32_t nTempType;  // 0..3, else -1
  uint8_t reserved4[1028];
  int32_t nCandidateNum;
  GateCandidate stuCandidates[50];
  uint32_t nDoorRegion;
  int32_t nAlarmPositionNum;
  uint32_t nAlarmPosition[18];
  int32_t nPositionExNum;
  int32_t nPositionEx[128];
  int32_t nAlarmPositionExNum;
  uint32_t nAlarmPositionEx[128];
};
static_assert(sizeof(DEV_EVENT_SECURITY_GATE_PERSON_ALARM_INFO) == 90968 &&
                  offsetof(DEV_EVENT_SECURITY_GATE_PERSON_ALARM_INFO, nPositionNum) == 264 &&
                  offsetof(DEV_EVENT_SECURITY_GATE_PERSON_ALARM_INFO, emSex) == 372 &&
                  offsetof(DEV_EVENT_SECURITY_GATE_PERSON_ALARM_INFO, nMouth) == 404 &&
                  offsetof(DEV_EVENT_SECURITY_GATE_PERSON_ALARM_INFO, nCandidateNum) == 1452 &&
                  offsetof(DEV_EVENT_SECURITY_GATE_PERSON_ALARM_INFO, nDoorRegion) == 89856 &&
                  offsetof(DEV_EVENT_SECURITY_GATE_PERSON_ALARM_INFO, nPositionExNum) == 89936 &&
                  offsetof(DEV_EVENT_SECURITY_GATE_PERSON_ALARM_INFO, nAlarmPositionEx) == 90456,
              "DEV_EVENT_SECURITY_GATE_PERSON_ALARM_INFO layout");

// 0x270 "StayAloneDetection".
struct DEV_EVENT_STAY_ALONE_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  int32_t emClass;
  DateTimeEx UTC;
  uint32_t nUTCMS;
  int32_t nEventID;
  Rect stuHumanBoundingBox;
  uint32_t nHumanObjectID;
  char szHumanSerialUUID[22];
  uint8_t reserved1[230];
  ImagePathSlot stuSceneImage;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  uint8_t reserved2[1024];
};
static_assert(sizeof(DEV_EVENT_STAY_ALONE_DETECTION_INFO) == 2360 &&
                  offsetof(DEV_EVENT_STAY_ALONE_DETECTION_INFO, UTC) == 148 &&
                  offsetof(DEV_EVENT_STAY_ALONE_DETECTION_INFO, stuHumanBoundingBox) == 192 &&
                  offsetof(DEV_EVENT_STAY_ALONE_DETECTION_INFO, stuSceneImage) == 464 &&
                  offsetof(DEV_EVENT_STAY_ALONE_DETECTION_INFO, nDetectRegionNum) == 1252,
              "DEV_EVENT_STAY_ALONE_DETECTION_INFO layout");

struct ImagePathSlot528 {
  ImagePathInfo stuImage;
  uint8_t reserved[248];
};
static_assert(sizeof(ImagePathSlot528) == 528, "ImagePathSlot528 layout");
struct RelativeObjectSlot {
  RelativeObject stuObject;
  uint8_t reserved[1024];
};
static_assert(sizeof(RelativeObjectSlot) == 1192, "RelativeObjectSlot layout");

// The face-and-body part (6,424 bytes).
#define TAMBLIX_FACE_BODY_FIELDS          \
  int32_t nChannelID;                     \
  int32_t nAction;                        \
  char szName[128];                       \
  double PTS;                             \
  DateTimeEx UTC;                         \
  int32_t emClass;                        \
  int32_t nEventID;                       \
  uint32_t nObjectID;                     \
  uint32_t nRuleID;                       \
  uint32_t nSequence;                     \
  int32_t nGroupID;                       \
  int32_t nCountInGroup;                  \
  int32_t nIndexInGroup;                  \
  uint8_t reserved0[4];                   \
  FaceAttributeInfo stuFaceAttributes;    \
  PersonAttributeInfo stuHumanAttributes; \
  ImagePathSlot528 stuBodyImage;          \
  ImagePathSlot528 stuFaceImage;          \
  ImagePathSlot528 stuSceneImage;         \
  RelativeObjectSlot stuFaceObject;       \
  RelativeObjectSlot stuHumanObject

// 0x281 "FaceBodyDetect".
struct DEV_EVENT_FACE_BODY_DETECT_INFO {
  TAMBLIX_FACE_BODY_FIELDS;
};
static_assert(sizeof(DEV_EVENT_FACE_BODY_DETECT_INFO) == 6424 &&
                  offsetof(DEV_EVENT_FACE_BODY_DETECT_INFO, emClass) == 180 &&
                  offsetof(DEV_EVENT_FACE_BODY_DETECT_INFO, nEventID) == 184 &&
                  offsetof(DEV_EVENT_FACE_BODY_DETECT_INFO, stuFaceAttributes) == 216 &&
                  offsetof(DEV_EVENT_FACE_BODY_DETECT_INFO, stuBodyImage) == 2456 &&
                  offsetof(DEV_EVENT_FACE_BODY_DETECT_INFO, stuFaceObject) == 4040,
              "DEV_EVENT_FACE_BODY_DETECT_INFO layout");

// 0x282 "FaceBodyAnalyse".
struct DEV_EVENT_FACE_BODY_ANALYSE_INFO {
  TAMBLIX_FACE_BODY_FIELDS;
  CandidateInfoEx stuCandidates[50];
  int32_t nCandidateNum;
  uint8_t reserved[4];
};

struct FeatureVectorEntry {
  char szFeatureVersion[32];
  int32_t nFeatureErrCode;  // 0..25, else 1
  uint32_t nFeatureVectorOffset;
  uint32_t nFeatureVectorLength;
  uint8_t reserved1[120];
  int32_t nAngle[3];  // 999 when not given
  uint32_t nFaceQuality;
  int32_t nFaceAlignScore;  // -1 when not given
  uint8_t reserved2[1004];
};
static_assert(sizeof(FeatureVectorEntry) == 1188 && offsetof(FeatureVectorEntry, nAngle) == 164,
              "FeatureVectorEntry layout");

// A feature-vector list (reached by no dispatch case).
struct DEV_EVENT_FEATURE_VECTOR_INFO {
  int32_t nChannelID;
  int32_t nAction;
  int32_t emClass;
  int32_t nFeatureVectorNum;
  FeatureVectorEntry stuFeatureVectors[10];
};
static_assert(sizeof(DEV_EVENT_FEATURE_VECTOR_INFO) == 11896, "DEV_EVENT_FEATURE_VECTOR_INFO layout");

// The reply's images come from `transfer`.
bool ParseClassroomBehaviorInfo(const Json::Value& data, DEV_EVENT_CLASSROOM_BEHAVIOR_INFO* record,
                                EventGroupInfo* group, const EventCommonHeader* header,
                                const EventTransferInfo* transfer, const EventAction* action);
bool ParseSecurityGatePersonAlarmInfo(const Json::Value& data, DEV_EVENT_SECURITY_GATE_PERSON_ALARM_INFO* record,
                                      const EventCommonHeader* header, const EventAction* action);
bool ParseStayAloneDetectionInfo(const Json::Value& data, DEV_EVENT_STAY_ALONE_DETECTION_INFO* record,
                                 const EventCommonHeader* header, const EventAction* action);
bool ParseFaceBodyDetectInfo(const Json::Value& data, DEV_EVENT_FACE_BODY_DETECT_INFO* record,
                             const EventCommonHeader* header, const EventAction* action);
bool ParseFaceBodyAnalyseInfo(const Json::Value& data, DEV_EVENT_FACE_BODY_ANALYSE_INFO* record,
                              const EventCommonHeader* header, const EventAction* action);
void ParseFeatureVectorListInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                DEV_EVENT_FEATURE_VECTOR_INFO* record);
