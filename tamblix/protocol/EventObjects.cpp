#include "protocol/EventObjects.h"

#include "Utils/JsonString.h"
#include "protocol/EventReadRules.h"

using tamblix::JsonItem;
using tamblix::JsonMember;
using tamblix::LenientInt;
using tamblix::LenientUInt;
using tamblix::Present;
using tamblix::TextIndex;

namespace {
const char* const kActions[] = {"", "Appear", "Move", "Stay", "Remove", "Disappear", "Split", "Merge", "Rename"};
const char* const kAnimals[] = {"Unknown", "Pig", "Cat", "Dog", "Bird", "GoldenMonkey", "BlackBeckedCrane"};
const char* const kSimpleTypes[] = {"Unknown",      "Human",      "Vehicle",    "Fire",      "Smoke",
                                    "Plate",        "HumanFace",  "Container",  "Animal",    "TrafficLight",
                                    "PastePaper",   "HumanHead",  "Entity",     "Package"};
}  // namespace

int ParseGeObject(const Json::Value& o, GeObject* r) {
  if (r == nullptr) return 0;
  r->objectId = LenientUInt(JsonMember(o, "ObjectID"));
  const Json::Value& type = JsonMember(o, "GEObjectType");
  r->typeIndex = LenientUInt(JsonMember(type, "TypeIndex"));
  GetJsonString(JsonMember(type, "TypeName"), r->typeName, sizeof r->typeName, true);
  r->confidence = LenientUInt(JsonMember(o, "Confidence"));
  r->action = TextIndex(JsonMember(o, "Action"), kActions);
  ParseBoundingBox(JsonMember(o, "BoundingBox"), &r->boundingBox);
  ParseBoundingBox(JsonMember(o, "OriginalBoundingBox"), &r->originalBoundingBox);
  ParsePoint16(JsonMember(o, "Center"), &r->center);
  const Json::Value& color = JsonMember(o, "MainColor");
  if (Present(color)) {
    r->mainColorGiven = 1;
    for (unsigned i = 0; i < 4; ++i) r->mainColor[i] = static_cast<uint8_t>(LenientInt(JsonItem(color, i)));
  }
  const Json::Value& image = JsonMember(o, "Image");
  r->imageOffset = LenientInt(JsonMember(image, "Offset"));
  r->imageLength = LenientInt(JsonMember(image, "Length"));
  r->imageWidth = LenientInt(JsonMember(image, "Width"));
  r->imageHeight = LenientInt(JsonMember(image, "Height"));
  GetJsonString(JsonMember(image, "FilePath"), r->imageFilePath, sizeof r->imageFilePath, true);
  const Json::Value& stamp = JsonMember(o, "CurrentTimeStamp");
  r->time = UtcSecondsToTimeEx(LenientUInt(JsonMember(stamp, "UTC")));
  r->time.millisecond = static_cast<int32_t>(LenientUInt(JsonMember(stamp, "UTCMS")));
  return 1;
}

int ParseAnimalObject(const Json::Value& o, AnimalObject* r) {
  if (r == nullptr) return 1;
  r->objectId = LenientUInt(JsonMember(o, "ObjectID"));
  r->category = TextIndex(JsonMember(o, "Category"), kAnimals);
  ParseBoundingBox(JsonMember(o, "BoundingBox"), &r->boundingBox);
  r->weight = LenientUInt(JsonMember(o, "ObjectWeight"));
  ParseImageWithPath(JsonMember(o, "ImageData"), &r->image);
  r->motionStatus = LenientUInt(JsonMember(o, "MotionStatus"));
  r->inoutRegion = LenientUInt(JsonMember(o, "InoutRegion"));
  r->resultType = LenientUInt(JsonMember(o, "ResultType"));
  return 1;
}

int ParseSimpleObject(const Json::Value& o, SimpleObject* r) {
  if (r == nullptr) return 1;
  r->objectId = LenientUInt(JsonMember(o, "ObjectID"));
  r->objectType = TextIndex(JsonMember(o, "ObjectType"), kSimpleTypes);
  ParseBoundingBox(JsonMember(o, "BoundingBox"), &r->boundingBox);
  ParsePoint16(JsonMember(o, "Center"), &r->center);
  return 1;
}

void ParseSourceEvent(const Json::Value& o, SourceEventInfo* r) {
  if (r == nullptr) return;
  const Json::Value& name = JsonMember(o, "SrcEvent");
  if (Present(name)) GetJsonString(name, r->szSrcEvent, sizeof r->szSrcEvent, true);
  const Json::Value& time = JsonMember(o, "SrcTime");
  if (Present(time)) {
    // The text's seven numbers into the first seven fields of the time.
    DateTimeEx& t = r->stuSrcTime;
    DateTimeMs ms{t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond};
    ParseDateTimeMs(time, &ms);
    t.year = ms.year;
    t.month = ms.month;
    t.day = ms.day;
    t.hour = ms.hour;
    t.minute = ms.minute;
    t.second = ms.second;
    t.millisecond = ms.millisecond;
  }
  const Json::Value& channel = JsonMember(o, "SrcChannel");
  if (Present(channel)) r->nSrcChannel = LenientInt(channel);
}
