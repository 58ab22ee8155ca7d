// The object of an intelligent-video event ("Object", "Vehicle", each of
// "Objects") in its three record forms, and the picture reference they embed.
//
// The picture's file path is a heap text that the parser allocates (a heap
// block, Utils/HeapBlock.h) and hands over inside the record; the receiver frees it with the
// Release function beside each parser. A parser that finds a path still held
// from an earlier parse of the same record frees it first, so refilling a
// record never leaks; records must therefore start cleared (or released).
// The records hold a pointer, so they have the natural layout of this
// platform; their size fields hold their sizeof.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/ParamConvert.h"
#include "protocol/PointArrays.h"

struct ObjectImage {
  uint32_t offset;
  uint32_t length;
  uint16_t width;
  uint16_t height;
  char* filePath;  // heap text or null
  uint8_t detected;
  uint8_t reserved1[2];
  uint8_t qualityScore;  // filled by ParseEventObjectSized only
  uint8_t reserved2[8];
  int32_t indexInData;  // -1 when absent
};

constexpr int kObjectContourPoints = 16;

struct EventObject {
  int32_t objectId;
  char objectType[128];
  int32_t confidence;
  int32_t action;
  Rect boundingBox;
  Point16 center;
  int32_t contourCount;
  Point16 contour[kObjectContourPoints];
  uint32_t mainColor;
  char text[128];
  char category[62];
  uint16_t carLogoIndex;
  uint16_t subBrand;
  uint8_t reserved1;
  uint8_t hasImage;
  ObjectImage image;
  uint8_t shotFrame;
  uint8_t mainColorValid;
  uint8_t reserved2;
  uint8_t timeType;  // 0 absolute, 1 relative
  DateTimeEx currentTime;
  DateTimeEx startTime;
  DateTimeEx endTime;
  Rect originalBoundingBox;
  Rect signBoundingBox;
  uint32_t currentSequence;
  uint32_t beginSequence;
  uint32_t endSequence;
  int64_t beginFileOffset;
  int64_t endFileOffset;
  uint8_t colorSimilar[8];
  uint8_t upperBodyColorSimilar[8];
  uint8_t lowerBodyColorSimilar[8];
  int32_t relativeId;
  char subText[20];
  uint16_t brandYear;
};

// The size-prefixed form: people's lower-body colour, stature and direction.
struct EventObjectSized {
  int32_t dwSize;
  int32_t objectId;
  char objectType[128];
  int32_t confidence;
  int32_t action;
  Rect boundingBox;
  Point16 center;
  int32_t contourCount;
  Point16 contour[kObjectContourPoints];
  uint32_t mainColor;
  char text[128];
  char category[64];
  uint8_t reserved1[3];
  uint8_t hasImage;
  ObjectImage image;
  uint8_t shotFrame;
  uint8_t mainColorValid;
  uint8_t lowerBodyColorValid;
  uint8_t timeType;
  DateTimeEx currentTime;
  DateTimeEx startTime;
  DateTimeEx endTime;
  Rect originalBoundingBox;
  Rect signBoundingBox;
  uint32_t currentSequence;
  uint32_t beginSequence;
  uint32_t endSequence;
  int64_t beginFileOffset;
  int64_t endFileOffset;
  uint8_t colorSimilar[8];
  uint8_t upperBodyColorSimilar[8];
  uint8_t lowerBodyColorSimilar[8];
  int32_t relativeId;
  char subText[20];
  int32_t stature;
  int32_t walkingDirection;  // 0 unknown, 1 left to right, 2 right to left
  uint32_t lowerBodyColor;
};

// The sized form plus the video-synopsis members.
struct EventObjectEx {
  int32_t dwSize;
  int32_t objectId;
  char objectType[128];
  int32_t confidence;
  int32_t action;
  Rect boundingBox;
  Point16 center;
  int32_t contourCount;
  Point16 contour[kObjectContourPoints];
  uint32_t mainColor;
  char text[128];
  char category[64];
  uint8_t reserved1[3];
  uint8_t hasImage;
  ObjectImage image;
  uint8_t shotFrame;
  uint8_t mainColorValid;
  uint8_t lowerBodyColorValid;
  uint8_t timeType;
  DateTimeEx currentTime;
  DateTimeEx startTime;
  DateTimeEx endTime;
  Rect originalBoundingBox;
  Rect signBoundingBox;
  uint32_t currentSequence;
  uint32_t beginSequence;
  uint32_t endSequence;
  int64_t beginFileOffset;
  int64_t endFileOffset;
  uint8_t colorSimilar[8];
  uint8_t upperBodyColorSimilar[8];
  uint8_t lowerBodyColorSimilar[8];
  int32_t relativeId;
  char subText[20];
  int32_t stature;
  int32_t walkingDirection;
  uint32_t lowerBodyColor;
  int32_t speed;
  int32_t size;
  int32_t directionValid;
  Point16 directionStart;
  Point16 directionEnd;
  uint8_t reserved2[2048];
};

// Clears the record and fills it; 0, or -1 for a null record.
int ParseEventObject(const Json::Value& object, EventObject* record);
// Clears the record, sets dwSize and fills it; 0, or -1 for a null record.
int ParseEventObjectSized(const Json::Value& object, EventObjectSized* record);
// As above; 1, or 0 for a null record.
int ParseEventObjectEx(const Json::Value& object, EventObjectEx* record);
// Fills the members the image object holds; the rest keeps its contents.
void ParseObjectImage(const Json::Value& image, ObjectImage* record);

// Free the heap texts a record holds and set their pointers to null.
void ReleaseObjectImage(ObjectImage* image);
void ReleaseEventObject(EventObject* record);
void ReleaseEventObjectSized(EventObjectSized* record);
void ReleaseEventObjectEx(EventObjectEx* record);

// A heap copy of a JSON text (UTF-8 converted to the records' code page), a
// heap block; null when the allocation fails. Free with ReleaseHeapText.
char* NewHeapText(const Json::Value& text);
void ReleaseHeapText(char*& text);
// A JSON text replaces the heap text the field holds; a value of another
// kind leaves the field as it is.
void ReplaceHeapText(const Json::Value& text, char*& field);
