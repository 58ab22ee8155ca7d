// Picture references of event payloads: where a picture lies in the event's
// binary data, its size, and sometimes its file path on the device.
#pragma once

#include <json/json.h>

#include <cstdint>

struct ImageInfo {
  uint32_t offset, length, width, height, indexInData;
};
struct ImagePathInfo {
  uint32_t offset, length, width, height;
  char filePath[260];
  uint32_t indexInData;
};
struct ImageFileInfo {
  uint32_t offset, length, width, height;
  char filePath[260];
};
struct ImageSizePathInfo {
  uint32_t length, width, height;
  char filePath[260];
};
struct FaceImageInfo {
  int32_t offset, length;
  uint16_t width, height;
  char filePath[64];
  uint8_t detected;
};
struct FaceImageInfoEx {
  int32_t offset, length, width, height;
  int32_t detected;
  char filePath[256];
};
static_assert(sizeof(ImageInfo) == 20 && sizeof(ImagePathInfo) == 280, "image records");
static_assert(sizeof(ImageFileInfo) == 276 && sizeof(ImageSizePathInfo) == 272, "image records");
static_assert(sizeof(FaceImageInfo) == 80 && sizeof(FaceImageInfoEx) == 276, "image records");

// Every member read; absent ones give 0.
void ParseImageSegment(const Json::Value& image, ImageInfo* info);
// As above, but an absent or null "IndexInData" gives -1 (all bits set).
void ParseImageSegmentOpt(const Json::Value& image, ImageInfo* info);
// Nothing for a null picture; else each member only when present.
void ParseImageWithPath(const Json::Value& image, ImagePathInfo* info);
// Nothing for a null picture; else every member (absent: 0, empty text).
void ParseImageWithPath2(const Json::Value& image, ImagePathInfo* info);
// Each member only when present.
void ParseImageFile(const Json::Value& image, ImageFileInfo* info);
void ParseImageSizePath(const Json::Value& image, ImageSizePathInfo* info);
// Each member only when present; "IsDetected" only when it is a boolean.
void ParseFaceImageInfo(Json::Value image, FaceImageInfo* info);
void ParseFaceImageInfoEx(Json::Value image, FaceImageInfoEx* info);
