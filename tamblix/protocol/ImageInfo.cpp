#include "protocol/ImageInfo.h"

#include "Utils/JsonString.h"
#include "protocol/EventReadRules.h"
#include "protocol/LenientJson.h"

using tamblix::JsonMember;
using tamblix::LenientInt;
using tamblix::LenientUInt;
using tamblix::Present;
using tamblix::TextIfPresent;

namespace {

void Segment(const Json::Value& image, ImageInfo* info) {
  info->offset = LenientUInt(JsonMember(image, "Offset"));
  info->length = LenientUInt(JsonMember(image, "Length"));
  info->width = LenientUInt(JsonMember(image, "Width"));
  info->height = LenientUInt(JsonMember(image, "Height"));
}

template <typename T>
void FaceImage(const Json::Value& image, T* info) {
  tamblix::ReadIfPresent(image, "Offset", info->offset, LenientInt);
  tamblix::ReadIfPresent(image, "Length", info->length, LenientInt);
  tamblix::ReadIfPresent(image, "Width", info->width, LenientInt);
  tamblix::ReadIfPresent(image, "Height", info->height, LenientInt);
  GetJsonStringAnsi(JsonMember(image, "FilePath"), info->filePath, static_cast<int>(sizeof info->filePath));
  const Json::Value& detected = JsonMember(image, "IsDetected");
  if (detected.isBool()) info->detected = detected.asBool() ? 1 : 0;
}

}  // namespace

void ParseImageSegment(const Json::Value& image, ImageInfo* info) {
  if (info == nullptr) return;
  Segment(image, info);
  info->indexInData = LenientUInt(JsonMember(image, "IndexInData"));
}

void ParseImageSegmentOpt(const Json::Value& image, ImageInfo* info) {
  if (info == nullptr) return;
  Segment(image, info);
  const Json::Value& index = JsonMember(image, "IndexInData");
  info->indexInData = Present(index) ? LenientUInt(index) : 0xFFFFFFFFu;
}

void ParseImageWithPath(const Json::Value& image, ImagePathInfo* info) {
  if (info == nullptr || image.isNull()) return;
  tamblix::ReadIfPresent(image, "Offset", info->offset, LenientUInt);
  tamblix::ReadIfPresent(image, "Length", info->length, LenientUInt);
  tamblix::ReadIfPresent(image, "Width", info->width, LenientUInt);
  tamblix::ReadIfPresent(image, "Height", info->height, LenientUInt);
  tamblix::ReadIfPresent(image, "IndexInData", info->indexInData, LenientUInt);
  TextIfPresent(image, "FilePath", info->filePath);
}

void ParseImageWithPath2(const Json::Value& image, ImagePathInfo* info) {
  if (info == nullptr || image.isNull()) return;
  info->length = LenientUInt(JsonMember(image, "Length"));
  info->offset = LenientUInt(JsonMember(image, "Offset"));
  info->width = LenientUInt(JsonMember(image, "Width"));
  info->height = LenientUInt(JsonMember(image, "Height"));
  GetJsonString(JsonMember(image, "FilePath"), info->filePath, sizeof info->filePath, true);
  info->indexInData = LenientUInt(JsonMember(image, "IndexInData"));
}

void ParseImageFile(const Json::Value& image, ImageFileInfo* info) {
  if (info == nullptr) return;
  tamblix::ReadIfPresent(image, "Offset", info->offset, LenientUInt);
  tamblix::ReadIfPresent(image, "Length", info->length, LenientUInt);
  tamblix::ReadIfPresent(image, "Width", info->width, LenientUInt);
  tamblix::ReadIfPresent(image, "Height", info->height, LenientUInt);
  TextIfPresent(image, "FilePath", info->filePath);
}

void ParseImageSizePath(const Json::Value& image, ImageSizePathInfo* info) {
  if (info == nullptr) return;
  tamblix::ReadIfPresent(image, "Length", info->length, LenientUInt);
  tamblix::ReadIfPresent(image, "Width", info->width, LenientUInt);
  tamblix::ReadIfPresent(image, "Height", info->height, LenientUInt);
  TextIfPresent(image, "FilePath", info->filePath);
}

void ParseFaceImageInfo(Json::Value image, FaceImageInfo* info) {
  if (info != nullptr) FaceImage(image, info);
}

void ParseFaceImageInfoEx(Json::Value image, FaceImageInfoEx* info) {
  if (info != nullptr) FaceImage(image, info);
}
