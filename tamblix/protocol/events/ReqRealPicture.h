// The reply parser of device event notifications: it holds the list of
// parsed events of one reply under its lock, and frees each event record with
// what it owns once the caller has seen it.
//
// Its Deserialize (the reply's picture information and event list) comes with
// the event-list frame; until then the class is abstract and callers derive
// from it.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <list>

#include "Utils/OSWrappers.h"
#include "protocol/RequestBase.h"
#include "protocol/events/EventFrame.h"

class CReqRealPicture : public IPDU {
 public:
  CReqRealPicture();
  // Frees the list's nodes only: entries and records still listed belong to
  // whoever walks the list, which empties it first.
  ~CReqRealPicture() override;

  // Writes no request: null, length 0.
  char* Serialize(int* length) override;
  // The reply kind: 0 an answer with "result", 1 a notification, -1 none yet.
  int GetStatus() override { return notification; }

  // Stores record and size into the entry and appends it under the lock; 1.
  int AddEvent(void* record, EventListEntry* entry, uint32_t size);
  // Frees what the entry's record owns and the record, and clears the
  // pointer. The entry stays with the caller. Takes no lock.
  static void ReleaseEventRecord(EventListEntry* entry);
  // "2019-01-02 03:04:05" into year, month, day, hour, minute, second: the
  // text is split at its last blank (a text without one is a date only and
  // gives 00:00:00), each number with atoi. -1 for a null text or output or
  // a length below 1, else 0. Reads at most `length` bytes.
  static int ParseTimeText(const char* text, int length, int32_t* fields);
  // Events that carry no "Data": 339, 356, 517, 598.
  static bool IsEventWithoutData(uint32_t code);
  // Parses one event object ({"Code", "Data", "Action", "Index"}) of the
  // expected type into the caller's buffer (SingleEventParser.cpp): 0 with
  // min(infoSize, record size) bytes copied and *length set, or an error
  // code (SingleEventParser.h). Serves 525, 526, 668, 879 and 880.
  static uint32_t ParseSingleEvent(const Json::Value& event, uint32_t expectedCode, void* info, uint32_t infoSize,
                                   uint32_t* length);

  std::list<EventListEntry*>& GetEventList() { return events; }
  CCriticalSection& GetListLock() { return lock; }

  int32_t channel = -1;
  int32_t notification = -1;
  int32_t result = -1;
  int32_t transferState = -1;  // 0 "Realtime", 1 "Offline", 2 "OfflineOver"
  std::list<EventListEntry*> events;
  CCriticalSection lock;
  int32_t picIds[2] = {0, 0};
  int32_t ack = 0;
  int32_t spare = 0;
};
