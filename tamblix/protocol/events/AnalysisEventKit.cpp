#include "protocol/events/AnalysisEventKit.h"

#include <algorithm>
#include <string>

using tamblix::ElementAt;
using tamblix::ElementCount;
using tamblix::JsonMember;
using tamblix::Present;

namespace aek {

namespace {

uint32_t Examined(const Json::Value& list) { return std::min<uint32_t>(kRegionPoints, ElementCount(list)); }

// A point from an element with at least two members.
bool LoosePoint(const Json::Value& e, Point16* p) {
  if (!Present(e) || ElementCount(e) < 2) return false;
  p->x = static_cast<int16_t>(static_cast<uint16_t>(evk::Int(ElementAt(e, 0))));
  p->y = static_cast<int16_t>(static_cast<uint16_t>(evk::Int(ElementAt(e, 1))));
  return true;
}

template <typename T, typename Parse>
int32_t ParseList(const Json::Value& list, T* objects, uint32_t max, Parse parse) {
  if (objects == nullptr) return 0;
  uint32_t n = tamblix::ClampCount(ElementCount(list), max);
  for (uint32_t i = 0; i < n; ++i) parse(ElementAt(list, i), &objects[i]);
  return static_cast<int32_t>(n);
}

}  // namespace

void ClassIfText(const Json::Value& data, int32_t* field) {
  const Json::Value& v = JsonMember(data, "Class");
  if (v.isString()) *field = EventClassIndex(v);
}

void SecondaryClassIfText(const Json::Value& data, int32_t* field) {
  const Json::Value& v = JsonMember(data, "Class");
  if (v.isString()) *field = EventClassSecondaryIndex(v);
}

int32_t PointsCounted(const Json::Value& list, Point16* points) {
  uint32_t n = Examined(list);
  for (uint32_t i = 0; i < n; ++i) ParsePoint16(ElementAt(list, i), &points[i]);
  return static_cast<int32_t>(n);
}

int32_t PointsValidPairs(const Json::Value& list, Point16* points) {
  int32_t count = 0;
  uint32_t n = Examined(list);
  for (uint32_t i = 0; i < n; ++i)
    if (ParsePoint16(ElementAt(list, i), &points[i])) ++count;
  return count;
}

int32_t PointsPacked(const Json::Value& list, Point16* points) {
  int32_t count = 0;
  uint32_t n = Examined(list);
  for (uint32_t i = 0; i < n; ++i)
    if (LoosePoint(ElementAt(list, i), &points[count])) ++count;
  return count;
}

int32_t PointsByPosition(const Json::Value& list, Point16* points) {
  int32_t count = 0;
  uint32_t n = Examined(list);
  for (uint32_t i = 0; i < n; ++i)
    if (LoosePoint(ElementAt(list, i), &points[i])) ++count;
  return count;
}

int32_t ParseObjects(const Json::Value& list, EventObject* objects, uint32_t max) {
  return ParseList(list, objects, max, [](const Json::Value& e, EventObject* o) { ParseEventObject(e, o); });
}

int32_t ParseObjectsSized(const Json::Value& list, EventObjectSized* objects, uint32_t max) {
  return ParseList(list, objects, max, [](const Json::Value& e, EventObjectSized* o) { ParseEventObjectSized(e, o); });
}

int32_t ParseObjectsEx(const Json::Value& list, EventObjectEx* objects, uint32_t max) {
  return ParseList(list, objects, max, [](const Json::Value& e, EventObjectEx* o) { ParseEventObjectEx(e, o); });
}

void ObjectIfPresent(const Json::Value& data, const char* name, EventObject* object) {
  const Json::Value& v = JsonMember(data, name);
  if (Present(v)) ParseEventObject(v, object);
}

void GroupUnsignedInto(const Json::Value& data, EventGroupInfo* group, EventGroupInfo* copy) {
  EventGroupInfo local{};
  EventGroupInfo* g = group != nullptr ? group : &local;
  evk::ReadGroupKeysUnsigned(data, g);
  if (copy != nullptr) *copy = *g;
}

void GroupSignedInto(const Json::Value& data, EventGroupInfo* group, EventGroupInfo* copy) {
  EventGroupInfo local{};
  EventGroupInfo* g = group != nullptr ? group : &local;
  g->nGroupID = static_cast<uint32_t>(evk::Int(JsonMember(data, "GroupID")));
  g->nCountInGroup = static_cast<uint8_t>(evk::Int(JsonMember(data, "CountInGroup")));
  g->nIndexInGroup = static_cast<uint8_t>(evk::Int(JsonMember(data, "IndexInGroup")));
  if (copy != nullptr) *copy = *g;
}

const Json::Value& MemberWithBlank(const Json::Value& data, const char* nameWithBlank) {
  const Json::Value& v = JsonMember(data, nameWithBlank);
  if (Present(v)) return v;
  std::string bare(nameWithBlank);
  while (!bare.empty() && bare.back() == ' ') bare.pop_back();
  return JsonMember(data, bare.c_str());
}

}  // namespace aek
