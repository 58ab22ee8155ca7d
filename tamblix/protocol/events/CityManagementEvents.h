// Records and parse functions of city management events: shops trading
// outside their door, dumped waste, parked non-motor vehicles, street
// vendors, stacked materials, umbrellas, exposed garbage, overflowing
// dustbins, dirty shop fronts, goods drying in the street, outdoor
// advertising and piled materials. Three layouts: shop, street and scene.
//
// The records hold objects with heap image paths (and some a heap copy of
// the reply's images), so they take this platform's natural layout, fields
// in their order. Fields that the event-list frame stores (source index and
// device, count, and the street and scene flag words) are named and left to it.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/ImageInfo.h"
#include "protocol/PointArrays.h"
#include "protocol/events/EventFrame.h"

constexpr int kCityObjects = 200;

#define TAMBLIX_CITY_SHOP_FIELDS   \
  int32_t nChannelID;              \
  char szName[128];                \
  uint8_t reserved0[4];            \
  double PTS;                      \
  DateTimeEx UTC;                  \
  int32_t nEventID;                \
  EventObject stuObject;           \
  int32_t nDetectRegionNum;        \
  Point16 stuDetectRegion[20];     \
  EventGroupInfo stuGroupInfo;     \
  EventAction bEventAction;        \
  uint8_t reserved1[2];            \
  uint8_t byRepeat;                \
  uint32_t dwSnapFlags;            \
  int32_t nSourceIndex;            \
  char szSourceDevice[260];        \
  uint32_t nOccurrenceCount;       \
  int32_t emClass;                 \
  uint32_t nPresetID;              \
  uint8_t reserved2[124];          \
  char szPresetName[64];           \
  int32_t nLevel

// 0x246 "ShopPresence".
struct DEV_EVENT_SHOP_PRESENCE_INFO {
  TAMBLIX_CITY_SHOP_FIELDS;
  char szShopAddress[256];
  uint32_t nViolationDuration;
  int32_t nObjectNum;
  EventObject stuObjects[kCityObjects];
  char szSourceID[32];
  uint8_t reserved3[2048];
};

// 0x247 "WasteDumped".
struct DEV_EVENT_WASTE_DUMPED_INFO {
  TAMBLIX_CITY_SHOP_FIELDS;
  uint8_t reserved3[512];
};

#define TAMBLIX_CITY_STREET_HEAD \
  TAMBLIX_EVENT_HEAD_B;          \
  EventGroupInfo stuGroupInfo;   \
  int32_t nDetectRegionNum;      \
  Point16 stuDetectRegion[20]

// 0x250 "CityNonMotorParking".
struct DEV_EVENT_CITY_NONMOTOR_PARKING_INFO {
  TAMBLIX_CITY_STREET_HEAD;
  int32_t nAlarmNum;
  int32_t nNoMotorNum;
  char szPresetName[64];
  int32_t emClass;
  uint32_t nPresetID;
  uint8_t reserved1[124];
  uint32_t nViolationDuration;
  int32_t nObjectNum;
  EventObject stuObjects[kCityObjects];
  char szSourceID[32];
  uint32_t dwSnapFlags;  // event-list frame
  ImageSegmentSlot72 stuSceneImage;
  EventImageEntry* pstuImageInfo;  // the reply's images
  int32_t nImageInfoNum;
  uint8_t reserved2[1960];
};

// 0x24e "FlowBusiness".
struct DEV_EVENT_FLOW_BUSINESS_INFO {
  TAMBLIX_CITY_STREET_HEAD;
  char szPresetName[64];
  int32_t emClass;
  uint32_t nPresetID;
  uint8_t reserved1[124];
  uint32_t nViolationDuration;
  int32_t nObjectNum;
  EventObject stuObjects[kCityObjects];
  char szSourceID[32];
  uint32_t dwSnapFlags;  // event-list frame
  uint8_t reserved2[2048];
};

// 0x253 "MaterialsStay": the word after the channel holds the event ID and
// the header's event ID stays zero.
struct DEV_EVENT_MATERIALS_STAY_INFO {
  TAMBLIX_CITY_STREET_HEAD;
  char szPresetName[64];
  int32_t emClass;
  uint32_t nPresetID;
  uint8_t reserved[4216];
};
static_assert(sizeof(DEV_EVENT_MATERIALS_STAY_INFO) == 4600 && offsetof(DEV_EVENT_MATERIALS_STAY_INFO, szPresetName) == 312,
              "DEV_EVENT_MATERIALS_STAY_INFO layout");

#define TAMBLIX_CITY_SCENE_HEAD        \
  TAMBLIX_EVENT_HEAD_B;                \
  EventGroupInfo stuGroupInfo;         \
  Point16 stuDetectRegion[20];         \
  int32_t nDetectRegionNum;            \
  EventObject stuObjects[kCityObjects]; \
  int32_t nObjectNum;                  \
  int32_t emClass;                     \
  int32_t nPresetID;                   \
  uint8_t reserved0[124];              \
  char szPresetName[64]

// 0x25e "HoldUmbrella", 0x347 "StreetSuncure", 0x348 "OutdoorAD",
// 0x349 "HuddleMaterial".
struct DEV_EVENT_HOLD_UMBRELLA_INFO {
  TAMBLIX_CITY_SCENE_HEAD;
  uint32_t nViolationDuration;
  char szSourceID[32];
  uint32_t dwSnapFlags;  // event-list frame
  uint8_t reserved1[4096];
};
struct DEV_EVENT_STREET_SUNCURE_INFO : DEV_EVENT_HOLD_UMBRELLA_INFO {};
struct DEV_EVENT_OUTDOOR_AD_INFO : DEV_EVENT_HOLD_UMBRELLA_INFO {};
struct DEV_EVENT_HUDDLE_MATERIAL_INFO : DEV_EVENT_HOLD_UMBRELLA_INFO {};

// 0x25f "GarbageExposure", 0x260 "DustbinOverflow".
struct DEV_EVENT_GARBAGE_EXPOSURE_INFO {
  TAMBLIX_CITY_SCENE_HEAD;
  uint32_t nViolationDuration;
  char szSourceID[32];
  uint32_t dwSnapFlags;  // event-list frame
  EventImageEntry* pstuImageInfo;  // the reply's images
  int32_t nImageInfoNum;
  uint8_t reserved1[4080];
};
struct DEV_EVENT_DUSTBIN_OVERFLOW_INFO : DEV_EVENT_GARBAGE_EXPOSURE_INFO {};

// 0x261 "DoorFrontDirty".
struct DEV_EVENT_DOOR_FRONT_DIRTY_INFO {
  TAMBLIX_CITY_SCENE_HEAD;
  char szShopAddress[256];
  uint32_t nViolationDuration;
  char szSourceID[32];
  uint32_t dwSnapFlags;  // event-list frame
  uint8_t reserved1[4096];
};

// Shop layout: the frame's flag word comes before the action.
bool ParseShopPresenceInfo(const Json::Value& data, DEV_EVENT_SHOP_PRESENCE_INFO* record, EventGroupInfo* group,
                           const EventCommonHeader* header, const EventTransferInfo* transfer,
                           const uint32_t* snapFlags, const EventAction* action);
bool ParseWasteDumpedInfo(const Json::Value& data, DEV_EVENT_WASTE_DUMPED_INFO* record, EventGroupInfo* group,
                          const EventCommonHeader* header, const EventTransferInfo* transfer,
                          const uint32_t* snapFlags, const EventAction* action);
// Street layout.
bool ParseCityNonMotorParkingInfo(const Json::Value& data, DEV_EVENT_CITY_NONMOTOR_PARKING_INFO* record,
                                  EventGroupInfo* group, const EventCommonHeader* header,
                                  const EventTransferInfo* transfer, const EventAction* action);
bool ParseFlowBusinessInfo(const Json::Value& data, DEV_EVENT_FLOW_BUSINESS_INFO* record, EventGroupInfo* group,
                           const EventCommonHeader* header, const EventTransferInfo* transfer,
                           const EventAction* action);
bool ParseMaterialsStayInfo(const Json::Value& data, DEV_EVENT_MATERIALS_STAY_INFO* record, EventGroupInfo* group,
                            const EventCommonHeader* header, const EventTransferInfo* transfer,
                            const EventAction* action);
// Scene layout.
#define TAMBLIX_CITY_SCENE_PARSER(Function, Record)                                                      \
  bool Function(const Json::Value& data, Record* record, EventGroupInfo* group, const EventCommonHeader* header, \
                const EventTransferInfo* transfer, const EventAction* action)
TAMBLIX_CITY_SCENE_PARSER(ParseHoldUmbrellaInfo, DEV_EVENT_HOLD_UMBRELLA_INFO);
TAMBLIX_CITY_SCENE_PARSER(ParseStreetSuncureInfo, DEV_EVENT_STREET_SUNCURE_INFO);
TAMBLIX_CITY_SCENE_PARSER(ParseOutdoorAdInfo, DEV_EVENT_OUTDOOR_AD_INFO);
TAMBLIX_CITY_SCENE_PARSER(ParseHuddleMaterialInfo, DEV_EVENT_HUDDLE_MATERIAL_INFO);
TAMBLIX_CITY_SCENE_PARSER(ParseGarbageExposureInfo, DEV_EVENT_GARBAGE_EXPOSURE_INFO);
TAMBLIX_CITY_SCENE_PARSER(ParseDustbinOverflowInfo, DEV_EVENT_DUSTBIN_OVERFLOW_INFO);
TAMBLIX_CITY_SCENE_PARSER(ParseDoorFrontDirtyInfo, DEV_EVENT_DOOR_FRONT_DIRTY_INFO);
#undef TAMBLIX_CITY_SCENE_PARSER
