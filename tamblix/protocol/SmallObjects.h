// Smaller descriptions of event payloads and face-library replies: a picture
// of a person, a scored object, a point with its box, a related object.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/ParamConvert.h"
#include "protocol/PointArrays.h"

// The file path is a heap text owned by the receiver (ReleasePersonImage).
struct PersonImage {
  uint32_t offset, length, width, height;
  int32_t detected;
  uint8_t reserved1[4];
  char* filePath;
  char pictureId[32];
  int32_t featureState;
  int32_t featureErrorCode;
  int32_t picOperate;  // the device's value + 1; 0 when none was given
  uint8_t reserved2[20];
};

struct ScoredObject {
  int32_t objectId;
  char objectType[128];
  Rect boundingBox;
  Point16 center;
  int32_t sequence;
  int32_t score;
  uint8_t reserved[512];
};

struct PointInBox {
  struct {
    uint16_t x, y;
  } belongBox[4];
  char boxInfo[64];
  uint16_t x, y;
};

struct RelativeObject {
  uint32_t objectId;
  uint32_t relativeId;
  char objectType[128];
  Rect boundingBox;
  Rect originalBoundingBox;
};
static_assert(sizeof(ScoredObject) == 672 && sizeof(PointInBox) == 84 && sizeof(RelativeObject) == 168,
              "small object records");

// Members present are read; the rest keeps its contents. A new file path
// replaces (and frees) the one the record held.
void ParsePersonImage(const Json::Value& image, PersonImage* record);
void ReleasePersonImage(PersonImage* record);
// Clears the record first; 1, or 0 for a null record.
int ParseScoredObject(const Json::Value& object, ScoredObject* record);
// Nothing for a null value.
void ParsePointInBox(const Json::Value& point, PointInBox* record);
void ParseRelativeObject(const Json::Value& object, RelativeObject* record);
