// The event-list frame: walks a device's event list, gathers the values every
// event contributes (header, group, action, the reply's picture and file
// information, the per-event values below) and hands each event to the
// filler of its code, which allocates the record, fills it and appends it to
// the reply's list.
//
// Fillers register by code next to their records:
//
//   bool FillCrossLine(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) { ... }
//   TAMBLIX_EVENT_FILLER(CrossLine, 2, FillCrossLine);
//
// A filler returns true once it appended the entry; on false (its record
// could not be allocated) the frame frees the entry.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/events/EventFrame.h"

class CReqRealPicture;

// What the frame hands a filler for one event.
struct EventFrameValues {
  const Json::Value* data;  // the event's "Data" (an empty object for events without one)
  const char* name;         // the event's "Code" text
  EventCommonHeader header;
  EventGroupInfo* group;  // the list's group value: fillers may change it for the events after
  EventImageSize size;
  uint32_t snapFlags;
  EventTransferInfo* transfer;
  EventAction action;
  // Per-event values read from "Data".
  int32_t sourceIndex;     // "SourceIndex", -1 when absent
  char sourceDevice[260];  // "SourceDevice"
  double initialUtc;       // "InitialUTC"
  int32_t hasRealUtc;      // 1 when "RealUTC" was given
  DateTimeEx realUtc;
  int32_t hasAlarmRecord;  // "IsExistAlarmRecord"
  char alarmRecordPath[256];
  uint32_t alarmRecordSize;
  uint32_t count;  // "Count", only when an integer
  const Json::Value* item;  // the list entry itself ("Index" and the like)
};

using EventFiller = bool (*)(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& values);

// False when the code already has a filler (the first one stays).
bool RegisterEventFiller(int32_t code, EventFiller filler);
EventFiller FindEventFiller(int32_t code);

#define TAMBLIX_EVENT_FILLER(tag, code, function) \
  static const bool kEventFillerRegistered##tag [[maybe_unused]] = RegisterEventFiller((code), (function))

// At most this many events of one list are read.
constexpr unsigned kEventListLimit = 128;

// The reply object's class and operation codes on the analyser-event road;
// both parsers run only with this operation code.
constexpr int32_t kEventReplyClass = 0xb0001;
constexpr int32_t kEventReplySubType = 0xb0002;
