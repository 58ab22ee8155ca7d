// Records and parse functions of behaviour seen inside a region (sleeping,
// walking around, playing with a mobile phone, contraband or cash in a
// finance hall), which share one layout, and of writing on a board.
//
// The region records hold objects with heap image paths (and some a heap
// copy of the reply's images), so they take this platform's natural layout.
// Fields that the event-list frame stores are named and left to it.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/EventAttributes.h"
#include "protocol/EventObject.h"
#include "protocol/ImageInfo.h"
#include "protocol/PointArrays.h"
#include "protocol/events/EventFrame.h"

constexpr int kRegionBehaviourObjects = 128;

#define TAMBLIX_REGION_BEHAVIOUR_HEAD \
  TAMBLIX_EVENT_HEAD_B;               \
  uint32_t nRuleID;                   \
  int32_t emClass;                    \
  EventGroupInfo stuGroupInfo;        \
  uint32_t nPresetID;                 \
  int32_t nDetectRegionNum;           \
  Point16 stuDetectRegion[20]

#define TAMBLIX_REGION_BEHAVIOUR_OBJECTS          \
  int32_t nObjectNum;                             \
  EventObject stuObjects[kRegionBehaviourObjects]; \
  int32_t bSceneImage;                            \
  ImagePathSlot stuSceneImage

// 0x29e "SleepDetect".
struct DEV_EVENT_SLEEP_DETECT_INFO {
  TAMBLIX_REGION_BEHAVIOUR_HEAD;
  TAMBLIX_REGION_BEHAVIOUR_OBJECTS;
  int32_t nRuleTypeNum;
  char szRuleType[16][32];
  EventImageEntry* pstuImageInfo;  // event-list frame
  int32_t nImageInfoNum;           // event-list frame
  uint8_t reserved[228];
};

// 0x29f "WalkAroundDetect".
struct DEV_EVENT_WALK_AROUND_DETECT_INFO {
  TAMBLIX_REGION_BEHAVIOUR_HEAD;
  TAMBLIX_REGION_BEHAVIOUR_OBJECTS;
  uint8_t reserved[232];
};

// 0x300 "PlayMobilephone".
struct DEV_EVENT_PLAY_MOBILEPHONE_INFO {
  TAMBLIX_REGION_BEHAVIOUR_HEAD;
  TAMBLIX_REGION_BEHAVIOUR_OBJECTS;
  GpsInfo stuGPS;  // "Custom"."GPS"
  uint8_t reserved1[8];
  char szVideoPath[256];           // event-list frame
  EventImageEntry* pstuImageInfo;  // event-list frame
  int32_t nImageInfoNum;           // event-list frame
  uint8_t reserved2[1016];
};

// 0x301 "FinanceContrabandDetect", 0x302 "FinanceCashTransaction".
struct DEV_EVENT_FINANCE_CONTRABAND_DETECT_INFO {
  TAMBLIX_REGION_BEHAVIOUR_HEAD;
  int32_t nHumanDetectRegionNum;
  Point16 stuHumanDetectRegion[20];
  TAMBLIX_REGION_BEHAVIOUR_OBJECTS;  // the scene image: cash transactions only
  uint8_t reserved[228];
};
struct DEV_EVENT_FINANCE_CASH_TRANSACTION_INFO : DEV_EVENT_FINANCE_CONTRABAND_DETECT_INFO {};

// 0x29c "WriteOnTheBoardDetection".
struct DEV_EVENT_WRITE_ON_THE_BOARD_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  int32_t emClass;
  DateTimeEx UTC;
  double PTS;
  int32_t nEventID;
  int32_t nPresetID;
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_WRITE_ON_THE_BOARD_DETECTION_INFO) == 1216 &&
                  offsetof(DEV_EVENT_WRITE_ON_THE_BOARD_DETECTION_INFO, UTC) == 140 &&
                  offsetof(DEV_EVENT_WRITE_ON_THE_BOARD_DETECTION_INFO, PTS) == 176 &&
                  offsetof(DEV_EVENT_WRITE_ON_THE_BOARD_DETECTION_INFO, nPresetID) == 188,
              "DEV_EVENT_WRITE_ON_THE_BOARD_DETECTION_INFO layout");

// The shared group record is copied, not read from Data.
bool ParseSleepDetectInfo(const Json::Value& data, DEV_EVENT_SLEEP_DETECT_INFO* record, EventGroupInfo* group,
                          const EventCommonHeader* header, const EventAction* action);
bool ParseWalkAroundDetectInfo(const Json::Value& data, DEV_EVENT_WALK_AROUND_DETECT_INFO* record,
                               EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action);
bool ParsePlayMobilephoneInfo(const Json::Value& data, DEV_EVENT_PLAY_MOBILEPHONE_INFO* record, EventGroupInfo* group,
                              const EventCommonHeader* header, const EventAction* action);
bool ParseFinanceContrabandDetectInfo(const Json::Value& data, DEV_EVENT_FINANCE_CONTRABAND_DETECT_INFO* record,
                                      EventGroupInfo* group, const EventCommonHeader* header,
                                      const EventAction* action);
bool ParseFinanceCashTransactionInfo(const Json::Value& data, DEV_EVENT_FINANCE_CASH_TRANSACTION_INFO* record,
                                     EventGroupInfo* group, const EventCommonHeader* header,
                                     const EventAction* action);
// The group record is not read.
bool ParseWriteOnTheBoardDetectionInfo(const Json::Value& data, DEV_EVENT_WRITE_ON_THE_BOARD_DETECTION_INFO* record,
                                       EventGroupInfo* group, const EventCommonHeader* header,
                                       const EventAction* action);
