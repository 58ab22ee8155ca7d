// Records and parse functions of building rule violations, non-motor
// vehicles entering, ticket scalpers, people leaving an area, crowd levels,
// body attitudes, heads raised and abnormal video, and of fights, smoking and
// falls, whose records the event-list frame fills with steps of its own.
//
// Records with objects or heap lists take this platform's natural layout;
// the others keep their exact sizes and offsets. Fields that the event-list
// frame stores are named and left to it.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/FaceRecognition.h"
#include "protocol/ImageInfo.h"
#include "protocol/NonMotor.h"
#include "protocol/PointArrays.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/FaceEvents.h"
#include "protocol/events/SceneSensorEvents.h"

// 0x30f "BreakRuleBuildingDetection" (the event ID stands after the scene).
struct DEV_EVENT_BREAK_RULE_BUILDING_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t emClass;
  ImageSegmentSlot72 stuSceneImage;
  int32_t nEventID;
  uint8_t reserved1[4];
  int32_t nPtzPosition[3];  // "CameraPtz"."Position"
  uint8_t reserved2[32];
  uint32_t nAngelH;
  uint32_t nAngelV;
  uint8_t reserved3[60];
  Rect stuBoundingBox;
  int32_t nObjectNum;
  EventObject stuObjects[128];
  uint8_t reserved4[892];
};

// 0x30c "NonMotorEntrying".
struct DEV_EVENT_NON_MOTOR_ENTRYING_INFO {
  TAMBLIX_EVENT_HEAD_B;
  int32_t nRuleID;
  int32_t nSequence;
  int32_t emClass;
  int32_t nNonMotorNum;
  NonMotorObject stuNonMotors[8];
  ImagePathInfo stuSceneImage;
  uint8_t reserved1[508];
  EventImageEntry stuImageInfo[kEventReplyImages];  // event-list frame, before the parse
  int32_t nImageInfoNum;                            // event-list frame
  uint8_t reserved2[1024];
};
static_assert(sizeof(DEV_EVENT_NON_MOTOR_ENTRYING_INFO) == 124064 &&
                  offsetof(DEV_EVENT_NON_MOTOR_ENTRYING_INFO, stuNonMotors) == 200 &&
                  offsetof(DEV_EVENT_NON_MOTOR_ENTRYING_INFO, stuSceneImage) == 113544 &&
                  offsetof(DEV_EVENT_NON_MOTOR_ENTRYING_INFO, nImageInfoNum) == 123036,
              "DEV_EVENT_NON_MOTOR_ENTRYING_INFO layout");

// 0x35d "ScalperAlarm" (no PTS).
struct DEV_EVENT_SCALPER_ALARM_INFO {
  int32_t nChannelID;
  char szName[128];
  int32_t nAction;
  int32_t nEventID;
  uint32_t nSequence;
  uint32_t nRuleID;
  DateTimeEx UTC;
  int32_t bIsGlobalScene;
  FaceImageInfoEx stuImageInfo;
  uint8_t reserved1[512];
  EventObject stuObject;
  FacePersonInfoEx stuPerson;
  uint32_t nSimilarity;
  int32_t emClass;
  FaceProperties stuFaceProperties;  // event-list frame, when Data has "Face"
  uint8_t reserved2[72];
  uint32_t nAppearTimes;
  char szUID[32];
  char szFeatureVersion[32];
  uint8_t reserved3[1028];
};

// 0x1000005 "ManLeavingDetection".
struct DEV_EVENT_MAN_LEAVING_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  uint8_t reserved1[4];
  DateTimeEx UTC;
  int32_t nEventID;
  uint32_t nPresetID;
  int32_t emClass;
  uint32_t nAreaID;
  int32_t nDetectType;
  uint32_t nPrevNumber;
  uint32_t nCurrentNumber;
  int32_t nManListCount;
  ManNumPerson stuManList[10];
  char szSourceID[32];
  uint8_t reserved2[1024];
};
static_assert(sizeof(DEV_EVENT_MAN_LEAVING_DETECTION_INFO) == 2752 &&
                  offsetof(DEV_EVENT_MAN_LEAVING_DETECTION_INFO, UTC) == 148 &&
                  offsetof(DEV_EVENT_MAN_LEAVING_DETECTION_INFO, stuManList) == 216 &&
                  offsetof(DEV_EVENT_MAN_LEAVING_DETECTION_INFO, szSourceID) == 1696,
              "DEV_EVENT_MAN_LEAVING_DETECTION_INFO layout");
constexpr int32_t kEventManLeavingDetection = 0x1000005;

// 0x395 "CrowdLevelDetection".
struct DEV_EVENT_CROWD_LEVEL_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  char szClass[16];
  double PTS;
  DateTimeEx UTC;
  uint32_t nUTCMS;
  int32_t nEventID;
  Point16 stuDetectRegion[20];
  int32_t nDetectRegionNum;
  uint32_t nPresetID;
  int32_t emTriggerMode;  // "", "Adaptive", "Custom"
  uint32_t nCrowdDetectNum;
  uint32_t nCrowdRankResult;
  uint8_t reserved1[4];
  char szCrowdGroupName[128];
  uint8_t reserved2[1028];
};
static_assert(sizeof(DEV_EVENT_CROWD_LEVEL_DETECTION_INFO) == 1464 &&
                  offsetof(DEV_EVENT_CROWD_LEVEL_DETECTION_INFO, stuDetectRegion) == 204 &&
                  offsetof(DEV_EVENT_CROWD_LEVEL_DETECTION_INFO, emTriggerMode) == 292 &&
                  offsetof(DEV_EVENT_CROWD_LEVEL_DETECTION_INFO, szCrowdGroupName) == 308,
              "DEV_EVENT_CROWD_LEVEL_DETECTION_INFO layout");

// 0x38c "GenealAttitude".
struct DEV_EVENT_GENEAL_ATTITUDE_INFO {
  TAMBLIX_EVENT_HEAD_B;
  char szClass[16];
  uint32_t nUTCMS;
  int32_t nObjectNum;
  EventObject stuObjects[128];
  ImageSegmentSlot72 stuSceneImage;
  int32_t emAttitudeType;  // "", "OneHand", "Akimbo", "HandSonHead", "HandSonChest", "HitWall", "Bend"
  uint32_t nRuleID;
  uint8_t reserved[1024];
};

// 0x406 "HeadLiftDetection".
struct DEV_EVENT_HEAD_LIFT_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  int32_t emClass;  // the secondary class table
  uint32_t nUTCMS;
  int32_t nEventID;
  uint8_t reserved1[4];
  double PTS;
  DateTimeEx UTC;
  uint32_t nPresetID;
  uint32_t nFaceCount;
  uint32_t nHumanCount;
  uint8_t reserved2[1024];
};
static_assert(sizeof(DEV_EVENT_HEAD_LIFT_DETECTION_INFO) == 1232 &&
                  offsetof(DEV_EVENT_HEAD_LIFT_DETECTION_INFO, PTS) == 152 &&
                  offsetof(DEV_EVENT_HEAD_LIFT_DETECTION_INFO, nPresetID) == 196,
              "DEV_EVENT_HEAD_LIFT_DETECTION_INFO layout");

// 0x13 "VideoAbnormalDetection" (the frame builds most of it).
struct DEV_EVENT_VIDEO_ABNORMAL_DETECTION_INFO {
  EventCommonHeader stuHead;    // event-list frame
  EventGroupInfo stuGroupInfo;  // the frame's copy; the group keys update it
  EventAction bEventAction;     // event-list frame
  uint8_t bType;  // 255 absent; "Cover" 2; else the position in the type list
  uint8_t reserved1;
  uint8_t byRepeat;            // event-list frame
  uint32_t dwSnapFlags;        // event-list frame
  int32_t nSourceIndex;        // event-list frame
  char szSourceDevice[260];    // event-list frame
  uint32_t nCount;             // event-list frame
  int32_t emClass;
  uint8_t reserved2[128];
  ImagePathInfo stuSceneImage;
  uint8_t reserved3[508];
  EventImageEntry stuImageInfo[kEventReplyImages];  // event-list frame
  int32_t nImageInfoNum;                            // event-list frame
  uint8_t reserved4[1028];
};
static_assert(sizeof(DEV_EVENT_VIDEO_ABNORMAL_DETECTION_INFO) == 11160 &&
                  offsetof(DEV_EVENT_VIDEO_ABNORMAL_DETECTION_INFO, bType) == 229 &&
                  offsetof(DEV_EVENT_VIDEO_ABNORMAL_DETECTION_INFO, emClass) == 504 &&
                  offsetof(DEV_EVENT_VIDEO_ABNORMAL_DETECTION_INFO, stuSceneImage) == 636 &&
                  offsetof(DEV_EVENT_VIDEO_ABNORMAL_DETECTION_INFO, nImageInfoNum) == 10128,
              "DEV_EVENT_VIDEO_ABNORMAL_DETECTION_INFO layout");

// 0xe "FightDetection".
struct DEV_EVENT_FIGHT_DETECTION_INFO {
  EventCommonHeader stuHead;
  int32_t nObjectNum;
  EventObject stuObjects[16];
  EventGroupInfo stuGroupInfo;  // event-list frame
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;  // event-list frame
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  uint32_t dwSnapFlags;  // event-list frame
  int32_t nSourceIndex;
  char szSourceDevice[260];
  int32_t nCount;
  int32_t emClass;
  uint8_t reserved3[128];
  char szEventLongID[52];
  uint8_t reserved4[80];
  char szSourceID[32];
  int32_t emActionType;  // "", "DrasticMotion", "SingleFight", "MultiFight"
  ImageInfo stuSceneImage;  // event-list frame
  uint8_t reserved5[52];
  EventImageEntry* pstuImageInfo;  // event-list frame
  int32_t nImageInfoNum;           // event-list frame
  uint8_t reserved6[244];
};

// 0x25b "SmokingDetect".
struct DEV_EVENT_SMOKING_DETECT_INFO {
  TAMBLIX_EVENT_HEAD_B;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  uint32_t nUTCMS;
  EventObject stuObject;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  int32_t emClass;
  uint32_t nPresetID;
  uint8_t reserved1[124];
  char szSerialUUID[22];  // "Object"."SerialUUID"
  uint8_t reserved2[2];
  ImageSegmentSlot72 stuSceneImage;
  char szUserName[32];
  EventImageEntry stuImageInfo[kEventReplyImages];  // Data "Image"
  int32_t nImageInfoNum;
  uint8_t reserved3[1024];
};

// 0x177 "TumbleDetection".
struct DEV_EVENT_TUMBLE_DETECTION_INFO {
  int32_t nChannelID;
  char szName[128];
  int32_t nAction;
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  uint32_t nUTCMS;
  int32_t emClass;
  uint32_t nObjectID;
  char szObjectType[16];
  Rect stuBoundingBox;
  char szSerialUUID[22];
  uint8_t reserved1[2];
  ImageInfo stuSceneImage;  // event-list frame
  uint8_t reserved3[52];
  EventImageEntry* pstuImageInfo;  // event-list frame
  int32_t nImageInfoNum;           // event-list frame
  uint8_t reserved2[924];
};

void ParseBreakRuleBuildingDetectionInfo(const Json::Value& data, DEV_EVENT_BREAK_RULE_BUILDING_DETECTION_INFO* record,
                                         const EventCommonHeader* header, const EventAction* action);
// The reply's images that the frame copied in before the call stay.
bool ParseNonMotorEntryingInfo(const Json::Value& data, DEV_EVENT_NON_MOTOR_ENTRYING_INFO* record,
                               EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action);
void ParseScalperAlarmInfo(const Json::Value& data, EventAction action, const EventCommonHeader* header,
                           DEV_EVENT_SCALPER_ALARM_INFO* record);
void ParseManLeavingDetectionInfo(const Json::Value& data, EventAction action, const EventCommonHeader* header,
                                  DEV_EVENT_MAN_LEAVING_DETECTION_INFO* record);
// The flag word is not read.
void ParseCrowdLevelDetectionInfo(const Json::Value& data, DEV_EVENT_CROWD_LEVEL_DETECTION_INFO* record,
                                  const EventCommonHeader* header, const uint32_t* snapFlags,
                                  const EventAction* action);
void ParseGenealAttitudeInfo(const Json::Value& data, DEV_EVENT_GENEAL_ATTITUDE_INFO* record,
                             const EventCommonHeader* header, EventAction action);
void ParseHeadLiftDetectionInfo(const Json::Value& data, DEV_EVENT_HEAD_LIFT_DETECTION_INFO* record,
                                const EventCommonHeader* header, const EventAction* action);
// `group` is the record's own group copy; the reply's group stays.
bool ParseVideoAbnormalDetectionInfo(const Json::Value& data, DEV_EVENT_VIDEO_ABNORMAL_DETECTION_INFO* record,
                                     EventGroupInfo* group);
// The frame's own steps for these three codes match these functions.
bool ParseFightDetectionInfo(const Json::Value& data, DEV_EVENT_FIGHT_DETECTION_INFO* record,
                             const EventCommonHeader* header, const EventAction* action, int32_t count,
                             int32_t sourceIndex, const char* sourceDevice);
bool ParseSmokingDetectInfo(const Json::Value& data, DEV_EVENT_SMOKING_DETECT_INFO* record,
                            const EventCommonHeader* header, const EventAction* action);
bool ParseTumbleDetectionInfo(const Json::Value& data, DEV_EVENT_TUMBLE_DETECTION_INFO* record,
                              const EventCommonHeader* header, const EventAction* action);
