#include "protocol/SmallObjects.h"

#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "protocol/EventObject.h"
#include "protocol/LenientJson.h"

using tamblix::JsonItem;
using tamblix::JsonMember;
using tamblix::LenientInt;
using tamblix::LenientUInt;
using tamblix::Present;

void ReleasePersonImage(PersonImage* record) {
  if (record != nullptr) ReleaseHeapText(record->filePath);
}

void ParsePersonImage(const Json::Value& image, PersonImage* r) {
  if (r == nullptr) return;
  const std::pair<const char*, uint32_t*> sizes[] = {
      {"Offset", &r->offset}, {"Length", &r->length}, {"Width", &r->width}, {"Height", &r->height}};
  for (const auto& s : sizes) {
    const Json::Value& v = JsonMember(image, s.first);
    if (Present(v)) *s.second = LenientUInt(v);
  }
  ReplaceHeapText(JsonMember(image, "FilePath"), r->filePath);
  const Json::Value& detected = JsonMember(image, "IsDetected");
  if (detected.isBool()) r->detected = detected.asBool() ? 1 : 0;
  const Json::Value& id = JsonMember(image, "PictureID");
  if (Present(id)) GetJsonString(id, r->pictureId, sizeof r->pictureId, true);
  const Json::Value& state = JsonMember(image, "FeatureState");
  if (Present(state)) r->featureState = LenientInt(state);
  const Json::Value& error = JsonMember(image, "FeatureErrCode");
  if (Present(error)) r->featureErrorCode = LenientInt(error);
  const Json::Value& operate = JsonMember(image, "PicOperate");
  if (Present(operate)) r->picOperate = static_cast<int32_t>(static_cast<uint32_t>(LenientInt(operate)) + 1u);
}

int ParseScoredObject(const Json::Value& o, ScoredObject* r) {
  if (r == nullptr) return 0;
  std::memset(r, 0, sizeof *r);
  const std::pair<const char*, int32_t*> ints[] = {
      {"ObjectID", &r->objectId}, {"Sequence", &r->sequence}, {"Score", &r->score}};
  for (const auto& i : ints) {
    const Json::Value& v = JsonMember(o, i.first);
    if (Present(v)) *i.second = LenientInt(v);
  }
  const Json::Value& type = JsonMember(o, "ObjectType");
  if (Present(type)) tamblix::CutTextToAnsi(type, 128, r->objectType, sizeof r->objectType);
  const Json::Value& box = JsonMember(o, "BoundingBox");
  if (box.isArray() && box.size() >= 4)
    for (unsigned i = 0; i < 4; ++i) r->boundingBox.v[i] = LenientInt(box[i]);
  const Json::Value& center = JsonMember(o, "Center");
  if (center.isArray() && center.size() >= 2) {
    r->center.x = static_cast<int16_t>(LenientInt(center[0]));
    r->center.y = static_cast<int16_t>(LenientInt(center[1]));
  }
  return 1;
}

void ParsePointInBox(const Json::Value& p, PointInBox* r) {
  if (r == nullptr || p.isNull()) return;
  const Json::Value& box = JsonMember(p, "BelongBox");
  if (box.isArray()) {
    uint32_t n = tamblix::ClampCount(box.size(), 4);
    for (uint32_t i = 0; i < n; ++i) {
      r->belongBox[i].x = static_cast<uint16_t>(LenientUInt(JsonItem(box[i], 0)));
      r->belongBox[i].y = static_cast<uint16_t>(LenientUInt(JsonItem(box[i], 1)));
    }
  }
  const Json::Value& info = JsonMember(p, "BoxInfo");
  if (Present(info)) tamblix::CutTextToAnsi(info, 64, r->boxInfo, sizeof r->boxInfo);
  const Json::Value& point = JsonMember(p, "Point");
  if (Present(point)) {
    r->x = static_cast<uint16_t>(LenientUInt(JsonItem(point, 0)));
    r->y = static_cast<uint16_t>(LenientUInt(JsonItem(point, 1)));
  }
}

void ParseRelativeObject(const Json::Value& o, RelativeObject* r) {
  if (r == nullptr || o.isNull()) return;
  r->objectId = LenientUInt(JsonMember(o, "ObjectID"));
  r->relativeId = LenientUInt(JsonMember(o, "RelativeID"));
  GetJsonString(JsonMember(o, "ObjectType"), r->objectType, sizeof r->objectType, true);
  ParseBoundingBox(JsonMember(o, "BoundingBox"), &r->boundingBox);
  ParseBoundingBox(JsonMember(o, "OriginalBoundingBox"), &r->originalBoundingBox);
}
