#include "Utils/EventTypeRegistry.h"

#include <cstring>
#include <new>

namespace {

struct EventTypeRow {
  int32_t code;
  const char* name;
};

#include "Utils/EventTypeData.inc"

// Copies at most size - 1 characters and zero-fills the rest, so the buffer
// always holds a terminated text.
void CopyName(const char* text, char* buffer, int32_t size) {
  if (buffer == nullptr || size < 1) return;
  std::strncpy(buffer, text, static_cast<size_t>(size - 1));
  buffer[size - 1] = '\0';
}

const char* Alternative(int32_t code) {
  switch (code) {
    case 270: return "TrafficYellowInRoute";
    case 556: return "CrowdDistriMap";
    case 572: return "NormalFightDetection";
    case 881: return "IntelliDial";
    case 882: return "DefectDetection";
    default: return nullptr;
  }
}

}  // namespace

EventTypeRegistry::EventTypeRegistry() {
  for (const EventTypeRow& r : kAlarmCodeByName) alarmCodeByName[r.name] = r.code;
  for (const EventTypeRow& r : kAlarmNameByCode) alarmNameByCode[r.code] = r.name;
  for (const EventTypeRow& r : kEventCodeByName) eventCodeByName[r.name] = r.code;
  for (const EventTypeRow& r : kEventNameByCode) eventNameByCode[r.code] = r.name;
}

EventTypeRegistry* EventTypeRegistry::GetInstance() {
  // Built once, whichever thread comes first; never destroyed, so lookups stay
  // valid while other objects are torn down at exit.
  static EventTypeRegistry* const instance = []() -> EventTypeRegistry* {
    try {
      return new EventTypeRegistry();
    } catch (...) {
      return nullptr;
    }
  }();
  return instance;
}

void EventTypeRegistry::LookupName(int32_t code, char* buffer, int32_t size) const {
  GetEventName(code, buffer, size, false);
}

void EventTypeRegistry::GetEventName(int32_t code, char* buffer, int32_t size, bool useAlternative) const {
  const char* text = useAlternative ? Alternative(code) : nullptr;
  if (text == nullptr) {
    auto it = eventNameByCode.find(code);
    text = it == eventNameByCode.end() ? "All" : it->second.c_str();
  }
  CopyName(text, buffer, size);
}

int32_t EventTypeRegistry::GetEventCode(const char* name) const {
  if (name == nullptr) return 0;
  auto it = eventCodeByName.find(name);
  return it == eventCodeByName.end() ? 0 : it->second;
}

int32_t EventTypeRegistry::GetAlarmCode(const char* name) const {
  if (name == nullptr) return 0;
  auto it = alarmCodeByName.find(name);
  return it == alarmCodeByName.end() ? 0 : it->second;
}

void EventTypeRegistry::GetAlarmName(int32_t code, char* buffer, int32_t size) const {
  auto it = alarmNameByCode.find(code);
  if (it == alarmNameByCode.end()) return;
  CopyName(it->second.c_str(), buffer, size);
}

int32_t EventTypeFromName(const char* name) {
  if (name == nullptr) return 0;
  const EventTypeRegistry* registry = EventTypeRegistry::GetInstance();
  return registry ? registry->GetEventCode(name) : 0;
}

void EventTypeName(int32_t code, char* buffer, int32_t size, bool useAlternative) {
  const EventTypeRegistry* registry = EventTypeRegistry::GetInstance();
  if (registry == nullptr) {
    CopyName("All", buffer, size);
    return;
  }
  registry->GetEventName(code, buffer, size, useAlternative);
}
