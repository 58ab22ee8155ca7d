// The reply parser of device event notifications: it holds the list of
// parsed events of one reply under its lock, and frees each event record with
// what it owns once the caller has seen it.
//
// The event-list frame (EventList.cpp) reads an analyser event text
// (ParseEventData) or a notification (Deserialize) into that list, one record
// per event whose code has a filler.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <list>

#include "Utils/OSWrappers.h"
#include "protocol/RequestBase.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/EventList.h"

class CReqRealPicture : public IPDU {
 public:
  CReqRealPicture();
  // Frees the list's nodes only: entries and records still listed belong to
  // whoever walks the list, which empties it first.
  ~CReqRealPicture() override;

  // Writes no request: null, length 0.
  char* Serialize(int* length) override;
  // A notification ("params"."info" with its picture information and
  // "Events") or an answer with "result". 0 unless operationCode is 0xb0002
  // and the text is JSON, else 1 whatever the list holds.
  int Deserialize(const char* text, int length) override;
  // An analyser event text: its "Event" list, else its "EventList". Results
  // as Deserialize.
  int ParseEventData(const char* text, int length);
  // Parses at most 128 events into records appended to the list. `group` is
  // the list's group value (the events' group members change it for the
  // events after them); resolution holds the width in its low half.
  void ParseEventList(const Json::Value& events, EventGroupInfo group, uint32_t resolution, uint32_t snapFlags,
                      EventTransferInfo* transfer);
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
  // Where the list finds an event's filler; tests put their own here.
  EventFiller (*fillerOf)(int32_t code) = FindEventFiller;
};
