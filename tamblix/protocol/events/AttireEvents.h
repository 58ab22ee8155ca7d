// Records and parse functions of what workers wear (helmets, work clothes,
// chef attire) and of a site's work state. None of these records holds a
// pointer: each keeps its exact size and offsets.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/events/EventFrame.h"

// 0x266 "HelmetDetection".
struct DEV_EVENT_HELMET_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t emClass;
  int32_t nEventID;
  uint32_t nRuleID;
  int32_t nObjectID;
  EventGroupInfo stuGroupInfo;
  int32_t bNoHelmetEvent;  // 1 when "HelmetEventType " reads 0
  ImageSegmentSlot72 stuHumanImage;
  ImageSegmentSlot72 stuSceneImage;
  uint8_t reserved[4];
};
static_assert(sizeof(DEV_EVENT_HELMET_DETECTION_INFO) == 392 &&
                  offsetof(DEV_EVENT_HELMET_DETECTION_INFO, emClass) == 180 &&
                  offsetof(DEV_EVENT_HELMET_DETECTION_INFO, stuGroupInfo) == 196 &&
                  offsetof(DEV_EVENT_HELMET_DETECTION_INFO, bNoHelmetEvent) == 240 &&
                  offsetof(DEV_EVENT_HELMET_DETECTION_INFO, stuSceneImage) == 316,
              "DEV_EVENT_HELMET_DETECTION_INFO layout");

// 0x26e "WorkClothesDetection".
struct DEV_EVENT_WORK_CLOTHES_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  int32_t emClass;
  uint32_t nRuleID;
  uint32_t nObjectID;
  uint32_t nGroupID;
  uint32_t nCountInGroup;
  uint32_t nIndexInGroup;
  ImageSegmentSlot72 stuSceneImage;
  ImageSegmentSlot72 stuHumanImage;
  int32_t nHasHelmet;     // 0..3
  int32_t emHelmetColor;  // attire colour table
  uint8_t reserved1[1024];
  int32_t nHasClothes;  // 0..2
  int32_t emClothesColor;
  int32_t nHasLegalClothes;  // 0..2
  uint8_t reserved2[1020];
  int32_t nHasPants;  // 0..2
  int32_t emPantsColor;
  uint8_t reserved3[1024];
  int32_t nAlarmType;
  char szSourceID[32];
  int32_t emType;  // attire type table
  EventImageEntry stuImageInfo[kEventReplyImages];  // event-list frame, before the parse
  int32_t nImageInfoNum;                            // event-list frame
  // Presence values 1..2, else 0; legality values 0..1, else 2.
  int32_t nHasHat, nHasLegalHat;
  int32_t nHasMask, nHasLegalMask;
  int32_t nHasApron, nHasLegalApron;
  int32_t nHasGlove, nHasLegalGlove;
  int32_t nHasBoot, nHasLegalBoot;
  int32_t nHasShoesCover, nHasLegalShoesCover;
  int32_t nHasNoHatHat, nHasLegalNoHatHat;
  uint8_t reserved4[972];
};
static_assert(sizeof(DEV_EVENT_WORK_CLOTHES_DETECTION_INFO) == 13224 &&
                  offsetof(DEV_EVENT_WORK_CLOTHES_DETECTION_INFO, nHasHelmet) == 352 &&
                  offsetof(DEV_EVENT_WORK_CLOTHES_DETECTION_INFO, nHasClothes) == 1384 &&
                  offsetof(DEV_EVENT_WORK_CLOTHES_DETECTION_INFO, nHasPants) == 2416 &&
                  offsetof(DEV_EVENT_WORK_CLOTHES_DETECTION_INFO, nAlarmType) == 3448 &&
                  offsetof(DEV_EVENT_WORK_CLOTHES_DETECTION_INFO, stuImageInfo) == 3488 &&
                  offsetof(DEV_EVENT_WORK_CLOTHES_DETECTION_INFO, nHasHat) == 12196 &&
                  offsetof(DEV_EVENT_WORK_CLOTHES_DETECTION_INFO, nHasLegalNoHatHat) == 12248,
              "DEV_EVENT_WORK_CLOTHES_DETECTION_INFO layout");

// 0x274 "WorkStatDetection".
struct DEV_EVENT_WORK_STAT_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  int32_t emClass;
  uint32_t nRuleID;
  uint32_t nObjectID;
  int32_t nActionNum;
  int32_t emActions[32];  // "", "NoWorker", "SingleWorker", "NoRedVest"
  ImageSegmentSlot72 stuSceneImage;
  int32_t emType;  // "", "NoWorker", "SingleWorker", "NoWorkLeader", ...
  uint8_t reserved[1020];
};
static_assert(sizeof(DEV_EVENT_WORK_STAT_DETECTION_INFO) == 1424 &&
                  offsetof(DEV_EVENT_WORK_STAT_DETECTION_INFO, emActions) == 200 &&
                  offsetof(DEV_EVENT_WORK_STAT_DETECTION_INFO, emType) == 400,
              "DEV_EVENT_WORK_STAT_DETECTION_INFO layout");

// 0x29d "SmartKitchenClothesDetection"; the chef-clothes record of no
// dispatch case has the same layout.
struct DEV_EVENT_SMART_KITCHEN_CLOTHES_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  uint32_t nRuleID;
  int32_t emClass;
  char szClassAlias[16];
  ImageSegmentSlot72 stuHumanImage;
  ImageSegmentSlot72 stuSceneImage;
  ImageSegmentSlot72 stuFaceImage;
  uint32_t nObjectID;
  int32_t nHasMask;         // 0..2, else 0
  int32_t nHasChefHat;      // 0..2, else 0
  int32_t nHasChefClothes;  // 0..2, else 0
  int32_t emChefClothesColor;  // the 30-colour table
  EventImageEntry stuImageInfo[kEventReplyImages];
  int32_t nImageInfoNum;
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_SMART_KITCHEN_CLOTHES_DETECTION_INFO) == 10176 &&
                  offsetof(DEV_EVENT_SMART_KITCHEN_CLOTHES_DETECTION_INFO, stuHumanImage) == 208 &&
                  offsetof(DEV_EVENT_SMART_KITCHEN_CLOTHES_DETECTION_INFO, nObjectID) == 424 &&
                  offsetof(DEV_EVENT_SMART_KITCHEN_CLOTHES_DETECTION_INFO, stuImageInfo) == 444 &&
                  offsetof(DEV_EVENT_SMART_KITCHEN_CLOTHES_DETECTION_INFO, nImageInfoNum) == 9148,
              "DEV_EVENT_SMART_KITCHEN_CLOTHES_DETECTION_INFO layout");
struct DEV_EVENT_CHEF_CLOTHES_INFO : DEV_EVENT_SMART_KITCHEN_CLOTHES_DETECTION_INFO {};

// The 30 colours of attire and vehicles ("" 0 ... "Other" 29).
extern const char* const kAttireThirtyColors[30];

bool ParseHelmetDetectionInfo(const Json::Value& data, DEV_EVENT_HELMET_DETECTION_INFO* record, EventGroupInfo* group,
                              const EventCommonHeader* header, const EventTransferInfo* transfer,
                              const EventAction* action);
// The record keeps the reply's images that the frame copied in before.
void ParseWorkClothesDetectionInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                   DEV_EVENT_WORK_CLOTHES_DETECTION_INFO* record);
void ParseWorkStatDetectionInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                DEV_EVENT_WORK_STAT_DETECTION_INFO* record);
// The reply's images that the frame copied in before the call stay.
bool ParseSmartKitchenClothesDetectionInfo(const Json::Value& data, DEV_EVENT_SMART_KITCHEN_CLOTHES_DETECTION_INFO* record,
                                           EventGroupInfo* group, const EventCommonHeader* header,
                                           const EventAction* action);
// Reached by no dispatch case: the images come from Data "Image".
void ParseChefClothesInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                          DEV_EVENT_CHEF_CLOTHES_INFO* record);
