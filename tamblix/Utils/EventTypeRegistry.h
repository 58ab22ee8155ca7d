// Event-type codes and names of the device protocol, in two code sets: the
// alarm set (8473..28681) and the event set (1..1040 and 16777217..16777221,
// the intelligent-analysis rule and event types; 1 is "All").
//
// One registry per process, built once on first use (thread-safe) and only
// read afterwards. Names compare exactly, case included.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class EventTypeRegistry {
 public:
  // The registry, built on the first call; null only when it could not be built.
  static EventTypeRegistry* GetInstance();

  // The event-set name of `code` ("All" when not registered), cut to size - 1
  // characters; the rest of the buffer is zero-filled.
  void LookupName(int32_t code, char* buffer, int32_t size) const;
  // As LookupName; with `useAlternative` codes 270, 556, 572, 881 and 882 give
  // their alternative names.
  void GetEventName(int32_t code, char* buffer, int32_t size, bool useAlternative) const;
  // The event-set code of a name; 0 for null or unknown names.
  int32_t GetEventCode(const char* name) const;
  // The alarm-set code of a name; 0 for null or unknown names.
  int32_t GetAlarmCode(const char* name) const;
  // The alarm-set name of `code`; leaves the buffer as it was when unknown.
  void GetAlarmName(int32_t code, char* buffer, int32_t size) const;

 private:
  EventTypeRegistry();

  std::map<std::string, int32_t> alarmCodeByName;
  std::map<int32_t, std::string> alarmNameByCode;
  std::map<std::string, int32_t> eventCodeByName;
  std::map<int32_t, std::string> eventNameByCode;
};

// The event-set code of a name through the registry; 0 for null or unknown.
int32_t EventTypeFromName(const char* name);
// The event-set name of a code through the registry ("All" when unknown or
// when the registry could not be built).
void EventTypeName(int32_t code, char* buffer, int32_t size, bool useAlternative);
