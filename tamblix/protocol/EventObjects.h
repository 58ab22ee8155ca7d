// Records of a few event types: general ("GEObjectType") objects, animals,
// simple objects and the source event of an event-list entry. None clears
// its record.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/ImageInfo.h"
#include "protocol/ParamConvert.h"
#include "protocol/PointArrays.h"

struct GeObject {
  uint32_t objectId;
  uint32_t typeIndex;
  char typeName[32];
  uint32_t confidence;
  int32_t action;
  Rect boundingBox;
  Rect originalBoundingBox;
  Point16 center;
  int32_t mainColorGiven;
  uint8_t mainColor[4];
  int32_t imageOffset, imageLength, imageWidth, imageHeight;
  char imageFilePath[260];
  DateTimeEx time;  // its millisecond field holds "UTCMS"
  uint8_t reserved[1024];
};
static_assert(sizeof(GeObject) == 1428, "GeObject layout");

struct AnimalObject {
  uint32_t objectId;
  int32_t category;
  Rect boundingBox;
  uint32_t weight;
  ImagePathInfo image;
  uint8_t reserved1[504];
  uint32_t motionStatus;
  uint32_t inoutRegion;
  uint32_t resultType;
  uint8_t reserved2[1024];
};
static_assert(sizeof(AnimalObject) == 1848, "AnimalObject layout");

struct SimpleObject {
  uint32_t objectId;
  int32_t objectType;
  Rect boundingBox;
  Point16 center;
  uint8_t reserved[1024];
};
static_assert(sizeof(SimpleObject) == 1052, "SimpleObject layout");

// The source of a storage-link event, as the event's callback reads it: the
// time takes the whole 36-byte record, its last two fields unused.
struct SourceEventInfo {
  char szSrcEvent[32];
  DateTimeEx stuSrcTime;
  int32_t nSrcChannel;
  uint8_t reserved[512];
};
static_assert(sizeof(SourceEventInfo) == 584 && offsetof(SourceEventInfo, stuSrcTime) == 32 &&
                  offsetof(SourceEventInfo, nSrcChannel) == 68,
              "SourceEventInfo layout");

// 1, or 0 for a null record.
int ParseGeObject(const Json::Value& object, GeObject* record);
int ParseAnimalObject(const Json::Value& object, AnimalObject* record);  // 1
int ParseSimpleObject(const Json::Value& object, SimpleObject* record);  // 1
void ParseSourceEvent(const Json::Value& object, SourceEventInfo* record);
