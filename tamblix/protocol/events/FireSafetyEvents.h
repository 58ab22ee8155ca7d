// Records and parse functions of fog warnings, blocked fire lanes, the fire
// and smoke alarms of the project codes (0x1000001 and up), people entering
// or leaving fire passages, fire doors, fire extinguishers and signboards,
// sewage and water-colour monitoring, water speed, leakage and thermal
// temperature alarms.
//
// Records with objects, vehicle records or CommInfo take this platform's
// natural layout (those hold heap buffers); the others keep their exact
// sizes and offsets.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/GpsVehicleQueue.h"
#include "protocol/ImageInfo.h"
#include "protocol/NonMotor.h"
#include "protocol/PointArrays.h"
#include "protocol/TrafficCar.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/TrafficCommInfo.h"

// The project event codes; their registry names are "HYFireDetection",
// "HYSmogDetection", "InFirePassageDetection", "OutFirePassageDetection".
constexpr int32_t kEventHYFireDetection = 0x1000001;
// The four project codes run on from 0x1000001, which is 16777217, so they stand far from the
// three-digit hex codes of the other records here and still fit an int32_t.
constexpr int32_t kEventHYSmogDetection = 0x1000002;
constexpr int32_t kEventInFirePassageDetection = 0x1000003;
constexpr int32_t kEventOutFirePassageDetection = 0x1000004;

// 0x308 "FogDetection".
struct DEV_EVENT_FOG_DETECTION_INFO {
  // The shared head comes first, so its members have the same offsets in each record here that
  // opens with this macro. A change to the macro moves every field behind it, and the offset
  // checks below then fail to compile.
  TAMBLIX_EVENT_HEAD_B;
  int32_t emClass;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  int32_t nPresetID;
  char szPresetName[128];
  int32_t emEventType;  // "", "Real", "Alarm"
  int32_t emFogLevel;   // "", "No", "Blue", "Yellow", "Orange", "Red"
  uint8_t reserved1[508];
  // A copy of the reply's group, taken once that group has received the three numbers above; the
  // two therefore agree after a parse, and code that later changes one must change the other.
  EventGroupInfo stuGroupInfo;
  uint8_t reserved2[1028];
};
// With emClass at 184, nGroupID falls at 188. The preset name then runs from 204 to 332, the two
// enums end at 340, and 508 reserved bytes lead to the group at 848. A new field must be taken out
// of a reserved block, or these checks stop the build.
static_assert(sizeof(DEV_EVENT_FOG_DETECTION_INFO) == 1920 && offsetof(DEV_EVENT_FOG_DETECTION_INFO, nGroupID) == 188 &&
                  offsetof(DEV_EVENT_FOG_DETECTION_INFO, emEventType) == 332 &&
                  offsetof(DEV_EVENT_FOG_DETECTION_INFO, stuGroupInfo) == 848,
              "DEV_EVENT_FOG_DETECTION_INFO layout");

// 0x324 "FireLaneDetection".
struct DEV_EVENT_FIRE_LANE_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  int32_t nSequence;
  int32_t nRuleID;
  // Tells how many of the 64 slots below are in use; the array itself has a fixed size, so a
  // reader has to stop at this number and not at the end of the array.
  int32_t nObjectNum;
  EventObject stuObjects[64];
  EventGroupInfo stuGroupInfo;
  int32_t bSceneImage;
  ImagePathInfo stuSceneImage;
  uint8_t reserved1[508];
  int32_t emMoveState;    // "", "Enter", "Leave"
  int32_t emOilCapState;  // "", "Open", "Close"
  // A single object kept apart from stuObjects, so nObjectNum does not count it.
  EventObject stuVehicle;
  // Held inside the record, unlike the pointer-and-count form some other event records use, so the
  // capacity is fixed at kEventReplyImages and nImageInfoNum gives the used part.
  EventImageEntry stuImageInfo[kEventReplyImages];  // the reply's images
  int32_t nImageInfoNum;
  int32_t bNonMotor;
  NonMotorObject stuNonMotor;
  uint8_t reserved2[1028];
};

// 0x1000001 "HYFireDetection".
struct DEV_EVENT_HY_FIRE_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  uint32_t nPresetID;
  int32_t emClass;
  // Zero is a valid type, so an out-of-range value needs a marker of its own: 2 stays 2, while 3
  // becomes -1. Test for a negative value, not for zero.
  int32_t nTriggerType;  // 0..2, else -1
  EventObject stuVehicle;
  EventObject stuObject;
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nSequence;
  uint32_t nCount;
  // Counts the used points of the 20 below; the same pairing of a number and a 20-point array
  // returns in the smog and fire passage records.
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  int32_t nPtzPosition[3];
  uint8_t reserved1[32];
  float fDistance[2];
  ImagePathInfo stuSceneImage;
  uint8_t reserved2[508];
  TrafficCar stuTrafficCar;
  TrafficCommInfo stuCommInfo;
  uint8_t reserved3[1024];
};

// 0x1000002 "HYSmogDetection".
struct DEV_EVENT_HY_SMOG_DETECTION_INFO {
  // Close to the fire record but not interchangeable with it: nRuleID is added after the trigger
  // type, and the PTZ position and the distances are absent, so the offsets differ from nRuleID
  // on. Neither record may be cast to the other.
  TAMBLIX_EVENT_HEAD_B;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  uint32_t nPresetID;
  int32_t emClass;
  int32_t nTriggerType;  // 0..2, else -1
  int32_t nRuleID;
  EventObject stuVehicle;
  EventObject stuObject;
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nSequence;
  uint32_t nCount;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  ImagePathInfo stuSceneImage;
  uint8_t reserved1[508];
  TrafficCar stuTrafficCar;
  TrafficCommInfo stuCommInfo;
  uint8_t reserved2[1024];
};

// 0x1000003 "InFirePassageDetection".
struct DEV_EVENT_IN_FIRE_PASSAGE_DETECTION_INFO {
  // Shares its opening fields with the record of 0x1000004 up to emClass; after that the order
  // differs, for instance nCount follows the region here and precedes the objects there, so each
  // needs its own parse.
  TAMBLIX_EVENT_HEAD_B;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  uint32_t nPresetID;
  char szPresetName[64];
  int32_t emClass;
  int32_t nRuleID;
  int32_t nObjectNum;
  EventObject stuObjects[64];
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  int32_t nCount;
  // Level 0 is a real level, so -1 marks a value outside 0..2; a plain truth test would treat
  // level 0 and an unknown level the wrong way round.
  int32_t nLevel;  // 0..2, else -1
  GpsStatusInfo stuGPS;
  uint8_t reserved[1024];
};

// 0x1000004 "OutFirePassageDetection".
struct DEV_EVENT_OUT_FIRE_PASSAGE_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  uint32_t nPresetID;
  char szPresetName[64];
  int32_t emClass;
  int32_t nAlarmNum;
  // Holds four bytes between nAlarmNum and nCount; removing it would shift nCount and the fields
  // behind it.
  uint8_t reserved1[4];
  int32_t nCount;
  int32_t nObjectNum;
  EventObject stuObjects[64];
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  // Three states in one integer: 0 and 1 are values of the event, -1 stands for anything else.
  // Converting it to bool would turn -1 into true.
  int32_t nPreAlarm;  // 0..1, else -1
  uint32_t nParkingDuration;
  char szSourceID[32];
  int32_t nPosition[3];
  uint8_t reserved2[32];
  ImageSegmentSlot72 stuSceneImage;
  uint8_t reserved3[1028];
};

// 0x36b "FireDoorDetection".
struct DEV_EVENT_FIRE_DOOR_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  // Pushes emClass to offset 188, where the fog record has it at 184, so the class cannot be read
  // at one common offset across these records.
  uint8_t reserved1[4];
  int32_t emClass;  // the secondary class table
  // Here the marker is 0 and not -1, because the valid values start at 1: 2 stays 2, and 3 becomes
  // 0.
  int32_t nFireDoorStatus;  // 1..2, else 0
  EventObject stuObject;
  ImagePathInfo stuSceneImage;
  uint8_t reserved2[1536];
};

// One element of the extinguisher record's category list, pairing a category with a number. Two
// 4-byte integers and 128 reserved bytes make 136, so new members can be carved out of the reserve
// without moving the next element.
struct FireFacilityCategory {
  int32_t emCategory;
  int32_t nNum;
  uint8_t reserved[128];
};
static_assert(sizeof(FireFacilityCategory) == 136, "FireFacilityCategory layout");

// 0x36c "FireExtinguisherDetection".
struct DEV_EVENT_FIRE_EXTINGUISHER_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  int32_t emClass;  // the secondary class table
  EventObject stuObject;
  ImagePathInfo stuSceneImage;
  uint8_t reserved1[508];
  uint32_t nAlertNum;
  // Used entries of stuCategories, at most 16. It is separate from nAlertNum and from the nNum
  // each entry carries.
  int32_t nCategoryNum;
  FireFacilityCategory stuCategories[16];
  uint8_t reserved2[1284];
};

// Two unsigned 16-bit coordinates, 4 bytes with no padding, so the 20-point region in the head
// below takes 80 bytes.
struct WaterPoint {
  uint16_t x, y;
};

// The opening members shared by the sewage and water-colour records, 264 bytes in all. The last
// member has no semicolon, so the record that uses the macro supplies it. nEventID ends at 156,
// and reserved0 brings the double to 160 explicitly, which keeps the offset the same on platforms
// that align doubles to 4 bytes only. The region starts at 180 and ends at 260, where nPresetID
// closes the head.
#define TAMBLIX_WATER_QUALITY_HEAD \
  int32_t nChannelID;              \
  int32_t nAction;                 \
  int32_t emClass;                 \
  char szName[128];                \
  int32_t nGroupID;                \
  int32_t nCountInGroup;           \
  int32_t nIndexInGroup;           \
  uint32_t nEventID;               \
  uint8_t reserved0[4];            \
  double PTS;                      \
  uint32_t nUTC;                   \
  uint32_t nUTCMS;                 \
  int32_t nDetectRegionNum;        \
  WaterPoint stuDetectRegion[20];  \
  uint32_t nPresetID

// 0x362 "SewageDetection".
struct DEV_EVENT_SEWAGE_DETECTION_INFO {
  TAMBLIX_WATER_QUALITY_HEAD;
  ImageSegmentSlot stuOriginalImage;
  ImageSegmentSlot stuSceneImage;
  uint8_t reserved[1024];
};
// The size adds up as 264 for the head, two image slots of 64 bytes and 1024 reserved: 1416, a
// multiple of 8, so no hidden padding follows the last member.
static_assert(sizeof(DEV_EVENT_SEWAGE_DETECTION_INFO) == 1416 && offsetof(DEV_EVENT_SEWAGE_DETECTION_INFO, PTS) == 160 &&
                  offsetof(DEV_EVENT_SEWAGE_DETECTION_INFO, stuDetectRegion) == 180 &&
                  offsetof(DEV_EVENT_SEWAGE_DETECTION_INFO, stuOriginalImage) == 264,
              "DEV_EVENT_SEWAGE_DETECTION_INFO layout");

// 0x363 "WaterColorDetection".
struct DEV_EVENT_WATER_COLOR_DETECTION_INFO {
  TAMBLIX_WATER_QUALITY_HEAD;
  // Stands between the head and the images, so both image slots lie 4 bytes further on than in the
  // sewage record, at 268 and 332.
  int32_t emWaterColor;  // "", "Black", "Red", "Green", "Yellow"
  ImageSegmentSlot stuOriginalImage;
  ImageSegmentSlot stuSceneImage;
  uint8_t reserved[1028];
};
// The scene image ends at 396, and 1028 reserved bytes give 1424. The reserve is 4 bytes larger
// than in the sewage record to make up for the colour field and keep the total a multiple of 8.
static_assert(sizeof(DEV_EVENT_WATER_COLOR_DETECTION_INFO) == 1424 &&
                  offsetof(DEV_EVENT_WATER_COLOR_DETECTION_INFO, emWaterColor) == 264 &&
                  offsetof(DEV_EVENT_WATER_COLOR_DETECTION_INFO, stuSceneImage) == 332,
              "DEV_EVENT_WATER_COLOR_DETECTION_INFO layout");

// One speed reading with its distance. The fixed 136 bytes are the stride of the 50-element array
// in the water speed record, so a change here moves everything behind that array.
struct WaterSpeedEntry {
  float fSpeed;
  float fDistance;
  uint8_t reserved[128];
};
static_assert(sizeof(WaterSpeedEntry) == 136, "WaterSpeedEntry layout");

// 0x37b "WaterSpeedDetection".
struct DEV_EVENT_WATER_SPEED_DETECTION_INFO {
  // This record does not use the water-quality head: it has no class, and its name starts at 8 and
  // not at 12. Code written for the sewage or colour records cannot be reused on it by a cast.
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  int32_t nEventID;
  double PTS;
  DateTimeEx UTC;
  int32_t emEventType;  // "", "Real", "Alarm"
  uint32_t nPresetID;
  char szPresetName[64];
  WaterSpeedEntry stuWaterSpeed[50];
  int32_t nWaterSpeedNum;
  // Zero means the value was outside 1..3, so it can serve as an unknown mark here without hiding
  // a valid status.
  int32_t nStatus;  // 1..3, else 0
  ImageSegmentSlot stuOriginalImage;
  ImageSegmentSlot stuSceneImage;
  uint8_t reserved[1028];
};
// The array starts at 268 and 50 entries of 136 bytes take 6800, which puts nWaterSpeedNum at
// 7068. The status and the first image slot follow, the second slot is at 7140, and its 64 bytes
// plus 1028 reserved end at 8232.
static_assert(sizeof(DEV_EVENT_WATER_SPEED_DETECTION_INFO) == 8232 &&
                  offsetof(DEV_EVENT_WATER_SPEED_DETECTION_INFO, PTS) == 152 &&
                  offsetof(DEV_EVENT_WATER_SPEED_DETECTION_INFO, stuWaterSpeed) == 268 &&
                  offsetof(DEV_EVENT_WATER_SPEED_DETECTION_INFO, nWaterSpeedNum) == 7068 &&
                  offsetof(DEV_EVENT_WATER_SPEED_DETECTION_INFO, stuSceneImage) == 7140,
              "DEV_EVENT_WATER_SPEED_DETECTION_INFO layout");

// 0x38e "LeakageDetection".
struct DEV_EVENT_LEAKAGE_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  // The class is kept as text, 16 bytes with its terminator, where the other records with a class
  // hold an enum number.
  char szClass[16];
  uint32_t nUTCMS;
  // nUTCMS ends at 156; these four bytes put PTS at 160 whether the platform aligns doubles to 4
  // or to 8 bytes.
  uint8_t reserved1[4];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nObjectNum;
  // Up to 128 objects of the extended type, twice the 64 of the fire lane and passage records;
  // nObjectNum gives the used part.
  EventObjectEx stuObjects[128];
  float fRatio;
  ImagePathInfo stuSceneImage;
  uint8_t reserved2[508];
  EventImageEntry stuImageInfo[kEventReplyImages];  // Data "Image"
  int32_t nImageInfoNum;
  uint8_t reserved3[1024];
};

// 0x35c "HeatImagingTemper".
struct DEV_EVENT_HEAT_IMAGING_TEMPER_INFO {
  char szName[64];
  int32_t nAlarmId;
  int32_t emResult;          // "", "Value", "Max", "Min", "Aver", ...
  int32_t emAlarmCondition;  // "", "Below", "Match", "Above"
  float fValue;
  int32_t emTemperatureUnit;  // "", "Centigrade", "Fahrenheit"
  Point16 stuCoordinate;
  uint32_t nPresetID;
  uint32_t nChannel;
  int32_t nAction;
  int32_t nPointNum;
  Point16 stuPoints[20];
  // Being constant, it says nothing about whether points arrived; nPointNum is the member to test
  // for an empty list.
  int32_t bPoints;  // always 1
  uint8_t reserved1[4];
  char szName2[128];
  uint8_t reserved2[884];
};
// Points of 4 bytes explain the offsets: the coordinate at 84 ends at 88, and the 20 points from
// 104 end at 184, where bPoints stands. No member needs more than 4-byte alignment, so 1204 is a
// valid size although it is not a multiple of 8.
static_assert(sizeof(DEV_EVENT_HEAT_IMAGING_TEMPER_INFO) == 1204 &&
                  offsetof(DEV_EVENT_HEAT_IMAGING_TEMPER_INFO, stuCoordinate) == 84 &&
                  offsetof(DEV_EVENT_HEAT_IMAGING_TEMPER_INFO, nPointNum) == 100 &&
                  offsetof(DEV_EVENT_HEAT_IMAGING_TEMPER_INFO, bPoints) == 184 &&
                  offsetof(DEV_EVENT_HEAT_IMAGING_TEMPER_INFO, szName2) == 192,
              "DEV_EVENT_HEAT_IMAGING_TEMPER_INFO layout");

// The group numbers that are integers go into the record; the reply's group
// then takes the record's three numbers (absent ones 0) and is copied in.
bool ParseFogDetectionInfo(const Json::Value& data, DEV_EVENT_FOG_DETECTION_INFO* record, EventGroupInfo* group,
                           const EventCommonHeader* header, const EventAction* action);
// The same with the name read from Data (reached by no dispatch case).
bool ParseFogDetectionInfoFromData(const Json::Value& data, DEV_EVENT_FOG_DETECTION_INFO* record,
                                   EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action);
// Takes the reply's group by a non-const pointer, so the caller's group can change during the
// call; the transfer info, header and action are read-only.
bool ParseFireLaneDetectionInfo(const Json::Value& data, DEV_EVENT_FIRE_LANE_DETECTION_INFO* record,
                                EventGroupInfo* group, const EventTransferInfo* transfer,
                                const EventCommonHeader* header, const EventAction* action);
// The four project-code parsers take the action by value and the record last, while most others
// here take the record second and the action by pointer. They return nothing, so a caller gets no
// sign of missing members.
void ParseHYFireDetectionInfo(const Json::Value& data, EventAction action, const EventCommonHeader* header,
                              DEV_EVENT_HY_FIRE_DETECTION_INFO* record);
void ParseHYSmogDetectionInfo(const Json::Value& data, EventAction action, const EventCommonHeader* header,
                              DEV_EVENT_HY_SMOG_DETECTION_INFO* record);
void ParseInFirePassageDetectionInfo(const Json::Value& data, EventAction action, const EventCommonHeader* header,
                                     DEV_EVENT_IN_FIRE_PASSAGE_DETECTION_INFO* record);
void ParseOutFirePassageDetectionInfo(const Json::Value& data, EventAction action, const EventCommonHeader* header,
                                      DEV_EVENT_OUT_FIRE_PASSAGE_DETECTION_INFO* record);
// The flag word is not read.
void ParseFireDoorDetectionInfo(const Json::Value& data, DEV_EVENT_FIRE_DOOR_DETECTION_INFO* record,
                                const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action);
void ParseFireExtinguisherDetectionInfo(const Json::Value& data, DEV_EVENT_FIRE_EXTINGUISHER_DETECTION_INFO* record,
                                        const EventCommonHeader* header, const uint32_t* snapFlags,
                                        const EventAction* action);
// The two water-quality parsers take neither a group nor a flag word, so a caller that needs
// either has to handle it itself.
void ParseSewageDetectionInfo(const Json::Value& data, DEV_EVENT_SEWAGE_DETECTION_INFO* record,
                              const EventCommonHeader* header, const EventAction* action);
void ParseWaterColorDetectionInfo(const Json::Value& data, DEV_EVENT_WATER_COLOR_DETECTION_INFO* record,
                                  const EventCommonHeader* header, const EventAction* action);
void ParseWaterSpeedDetectionInfo(const Json::Value& data, DEV_EVENT_WATER_SPEED_DETECTION_INFO* record,
                                  const EventCommonHeader* header, const uint32_t* snapFlags,
                                  const EventAction* action);
void ParseLeakageDetectionInfo(const Json::Value& data, DEV_EVENT_LEAKAGE_DETECTION_INFO* record,
                               const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action);
// Nothing of the common fields is read.
void ParseHeatImagingTemperInfo(const Json::Value& data, EventAction action, const EventCommonHeader* header,
                                DEV_EVENT_HEAT_IMAGING_TEMPER_INFO* record);
