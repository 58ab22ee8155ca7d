#include "protocol/EventObject.h"

#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "Utils/HeapBlock.h"
#include "Utils/JsonString.h"
#include "protocol/EnumText.h"
#include "protocol/EventAttributes.h"
#include "protocol/LenientJson.h"

using tamblix::ClampCount;
using tamblix::ElementCount;
using tamblix::JsonItem;
using tamblix::JsonMember;
using tamblix::LenientInt;
using tamblix::LenientText;
using tamblix::LenientUInt;
using tamblix::Present;

char* NewHeapText(const Json::Value& text) {
  const char* b = nullptr;
  const char* e = nullptr;
  size_t len = (text.isString() && text.getString(&b, &e) && b != nullptr) ? static_cast<size_t>(e - b) : 0;
  if (len >= 0x7FFFFFFF) return nullptr;
  char* buffer = static_cast<char*>(tamblix::AllocZeroed(len + 1));
  if (buffer == nullptr) return nullptr;
  GetJsonString(text, buffer, static_cast<int>(len + 1), true);
  return buffer;
}

void ReleaseHeapText(char*& text) { tamblix::FreeAndClear(text); }

void ReplaceHeapText(const Json::Value& text, char*& field) {
  if (!text.isString()) return;
  ReleaseHeapText(field);
  field = NewHeapText(text);
}

void ReleaseObjectImage(ObjectImage* image) {
  if (image != nullptr) ReleaseHeapText(image->filePath);
}
void ReleaseEventObject(EventObject* record) {
  if (record != nullptr) ReleaseObjectImage(&record->image);
}
void ReleaseEventObjectSized(EventObjectSized* record) {
  if (record != nullptr) ReleaseObjectImage(&record->image);
}
void ReleaseEventObjectEx(EventObjectEx* record) {
  if (record != nullptr) ReleaseObjectImage(&record->image);
}

namespace {

// The member's text cut to `limit` bytes, converted into a field of N bytes.
template <size_t N>
void CutText(const Json::Value& object, const char* name, size_t limit, char (&field)[N]) {
  const Json::Value& v = JsonMember(object, name);
  if (Present(v)) tamblix::CutTextToAnsi(v, limit, field, static_cast<int>(N));
}

// Four elements packed high byte first; the elements are not masked.
bool PackedColor(const Json::Value& v, uint32_t* color) {
  if (!Present(v) || ElementCount(v) < 4 || !v.isArray()) return false;
  *color = (static_cast<uint32_t>(LenientInt(v[0])) << 24) | (static_cast<uint32_t>(LenientInt(v[1])) << 16) |
           (static_cast<uint32_t>(LenientInt(v[2])) << 8) | static_cast<uint32_t>(LenientInt(v[3]));
  return true;
}

int64_t FileOffset(const Json::Value& v) {
  double d = tamblix::LenientDouble(v);
  if (!(d > -9.2e18 && d < 9.2e18)) return 0;
  return static_cast<int64_t>(std::trunc(d));
}

void TimeStamp(const Json::Value& object, const char* name, DateTimeEx* time) {
  const Json::Value& stamp = JsonMember(object, name);
  if (!Present(stamp)) return;
  const Json::Value& utc = JsonMember(stamp, "UTC");
  if (Present(utc)) *time = UtcSecondsToTimeEx(tamblix::LenientSeconds(utc));
  const Json::Value& ms = JsonMember(stamp, "UTCMS");
  if (Present(ms)) time->millisecond = LenientInt(ms);
}

void ImageOfObject(const Json::Value& image, ObjectImage* out, bool withQuality) {
  const Json::Value& offset = JsonMember(image, "Offset");
  if (Present(offset)) out->offset = LenientUInt(offset);
  const Json::Value& length = JsonMember(image, "Length");
  if (Present(length)) out->length = LenientUInt(length);
  const Json::Value& width = JsonMember(image, "Width");
  if (Present(width)) out->width = static_cast<uint16_t>(LenientUInt(width));
  const Json::Value& height = JsonMember(image, "Height");
  if (Present(height)) out->height = static_cast<uint16_t>(LenientUInt(height));
  const Json::Value& path = JsonMember(image, "FilePath");
  if (path.isString()) out->filePath = NewHeapText(path);
  const Json::Value& index = JsonMember(image, "IndexInData");
  out->indexInData = Present(index) ? static_cast<int32_t>(LenientUInt(index)) : -1;
  if (withQuality) {
    const Json::Value& quality = JsonMember(image, "QulityScore");
    if (Present(quality)) out->qualityScore = static_cast<uint8_t>(LenientUInt(quality));
  }
}

// The members all three object forms share.
template <typename T>
void FillObject(const Json::Value& o, T* r, bool withQuality) {
  const Json::Value& id = JsonMember(o, "ObjectID");
  if (Present(id)) r->objectId = LenientInt(id);
  const Json::Value& relative = JsonMember(o, "RelativeID");
  if (Present(relative)) r->relativeId = LenientInt(relative);
  CutText(o, "ObjectType", 128, r->objectType);
  CutText(o, "Category", 64, r->category);
  CutText(o, "Text", 128, r->text);
  CutText(o, "SubText", 20, r->subText);
  const Json::Value& confidence = JsonMember(o, "Confidence");
  if (Present(confidence)) r->confidence = LenientInt(confidence);
  const Json::Value& action = JsonMember(o, "Action");
  if (Present(action)) r->action = ObjectActionFromText(LenientText(action).substr(0, 127));

  const Json::Value& box = JsonMember(o, "BoundingBox");
  if (box.isArray() && box.size() >= 4)
    for (unsigned i = 0; i < 4; ++i) r->boundingBox.v[i] = LenientInt(box[i]);
  const Json::Value& center = JsonMember(o, "Center");
  if (center.isArray() && center.size() >= 2) {
    r->center.x = static_cast<int16_t>(LenientInt(center[0]));
    r->center.y = static_cast<int16_t>(LenientInt(center[1]));
  }
  const Json::Value& contour = JsonMember(o, "Contour");
  if (Present(contour)) {
    r->contourCount = static_cast<int32_t>(ClampCount(ElementCount(contour), kObjectContourPoints));
    for (int i = 0; i < r->contourCount; ++i) {
      const Json::Value& p = JsonItem(contour, static_cast<unsigned>(i));
      if (!p.isArray() || p.size() < 2) continue;  // the point stays 0, positions are kept
      r->contour[i].x = static_cast<int16_t>(LenientInt(p[0]));
      r->contour[i].y = static_cast<int16_t>(LenientInt(p[1]));
    }
  }
  if (PackedColor(JsonMember(o, "MainColor"), &r->mainColor)) {
    r->mainColorValid = 1;
  } else {
    r->mainColor = 0xFEFEFC00u;
    r->mainColorValid = 0;
  }
  const Json::Value& shot = JsonMember(o, "ShotFrame");
  if (Present(shot)) r->shotFrame = tamblix::LenientTruth(shot) ? 1 : 0;
  const Json::Value& image = JsonMember(o, "Image");
  if (Present(image)) {
    r->hasImage = 1;
    ImageOfObject(image, &r->image, withQuality);
  }
  TimeStamp(o, "CurrentTimeStamp", &r->currentTime);
  TimeStamp(o, "StartTimeStamp", &r->startTime);
  TimeStamp(o, "EndTimeStamp", &r->endTime);
  ParseIntArray4(JsonMember(o, "OriginalBoundingBox"), r->originalBoundingBox.v);
  ParseIntArray4(JsonMember(JsonMember(o, "Sign"), "BoundingBox"), r->signBoundingBox.v);
  r->currentSequence = LenientUInt(JsonMember(o, "CurrentSequence"));
  r->beginSequence = LenientUInt(JsonMember(o, "BeginSequence"));
  r->endSequence = LenientUInt(JsonMember(o, "EndSequence"));
  r->beginFileOffset = FileOffset(JsonMember(o, "BeginFileOffset"));
  r->endFileOffset = FileOffset(JsonMember(o, "EndFileOffset"));
  const Json::Value& timeType = JsonMember(o, "TimeType");
  if (timeType.isString()) {
    std::string t = LenientText(timeType);
    if (EqualNoCase(t, "Relative")) r->timeType = 1;
  }
  const Json::Value& similar = JsonMember(o, "ColorSimilar");
  if (Present(similar)) ParseColorSimilarity(similar, r->colorSimilar, 8);
  const Json::Value& upper = JsonMember(o, "UpperBodyColorSimilar");
  if (Present(upper)) ParseColorSimilarity(upper, r->upperBodyColorSimilar, 8);
  const Json::Value& lower = JsonMember(o, "LowerBodyColorSimilar");
  if (Present(lower)) ParseColorSimilarity(lower, r->lowerBodyColorSimilar, 8);
}

// People's members of the two sized forms.
template <typename T>
void FillPerson(const Json::Value& o, T* r) {
  if (PackedColor(JsonMember(o, "LowerBodyColor"), &r->lowerBodyColor)) r->lowerBodyColorValid = 1;
  const Json::Value& person = JsonMember(o, "Person");
  if (!Present(person)) return;
  r->stature = LenientInt(JsonMember(person, "Stature"));
  const Json::Value& direction = JsonMember(person, "Direction");
  if (direction.isString()) {
    std::string d = LenientText(direction);
    if (d == "LeftToRight") r->walkingDirection = 1;
    if (d == "RightToLeft") r->walkingDirection = 2;
  }
}

}  // namespace

void ParseObjectImage(const Json::Value& image, ObjectImage* r) {
  if (r == nullptr) return;
  const Json::Value& offset = JsonMember(image, "Offset");
  if (Present(offset)) r->offset = static_cast<uint32_t>(LenientInt(offset));
  const Json::Value& length = JsonMember(image, "Length");
  if (Present(length)) r->length = static_cast<uint32_t>(LenientInt(length));
  const Json::Value& width = JsonMember(image, "Width");
  if (Present(width)) r->width = static_cast<uint16_t>(LenientInt(width));
  const Json::Value& height = JsonMember(image, "Height");
  if (Present(height)) r->height = static_cast<uint16_t>(LenientInt(height));
  ReplaceHeapText(JsonMember(image, "FilePath"), r->filePath);
  const Json::Value& detected = JsonMember(image, "IsDetected");
  if (detected.isBool()) r->detected = detected.asBool() ? 1 : 0;
  const Json::Value& index = JsonMember(image, "IndexInData");
  r->indexInData = Present(index) ? static_cast<int32_t>(LenientUInt(index)) : -1;
}

int ParseEventObject(const Json::Value& object, EventObject* r) {
  if (r == nullptr) return -1;
  ReleaseEventObject(r);
  std::memset(r, 0, sizeof *r);
  FillObject(object, r, false);
  const Json::Value& subBrand = JsonMember(object, "SubBrand");
  if (Present(subBrand)) r->subBrand = static_cast<uint16_t>(LenientUInt(subBrand));
  const Json::Value& brandYear = JsonMember(object, "BrandYear");
  if (Present(brandYear)) r->brandYear = static_cast<uint16_t>(LenientUInt(brandYear));
  r->carLogoIndex = static_cast<uint16_t>(LenientUInt(JsonMember(object, "CarLogoIndex")));
  return 0;
}

int ParseEventObjectSized(const Json::Value& object, EventObjectSized* r) {
  if (r == nullptr) return -1;
  ReleaseEventObjectSized(r);
  std::memset(r, 0, sizeof *r);
  r->dwSize = static_cast<int32_t>(sizeof *r);
  FillObject(object, r, true);
  FillPerson(object, r);
  return 0;
}

int ParseEventObjectEx(const Json::Value& object, EventObjectEx* r) {
  if (r == nullptr) return 0;
  ReleaseEventObjectEx(r);
  std::memset(r, 0, sizeof *r);
  r->dwSize = static_cast<int32_t>(sizeof *r);
  FillObject(object, r, false);
  FillPerson(object, r);
  const Json::Value& extra = JsonMember(object, "SynopsisExtra");
  if (!Present(extra)) return 1;
  r->speed = LenientInt(JsonMember(extra, "Speed"));
  r->size = LenientInt(JsonMember(extra, "Size"));
  const Json::Value& direction = JsonMember(extra, "Direction");
  if (tamblix::IsArrayOf(direction, 2)) {
    r->directionValid = 1;
    ParsePoint16(direction[0], &r->directionStart);
    ParsePoint16(direction[1], &r->directionEnd);
  }
  return 1;
}
