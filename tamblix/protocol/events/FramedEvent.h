// One row per event code whose record a parse function fills while the event
// list adds values of its own around it (the frame's header, group, images,
// repeat and flag words, source and count, video and file paths):
//
//   TAMBLIX_FRAMED_EVENT(code, Record, before, parse, after);
//
// makes the filler of `code` and registers it: the zeroed record `r`, the
// statements `before`, the parse (its result is not used), the statements
// `after`, and the append with the record's size. A record that cannot be
// allocated drops the event. `v` names the frame's values (EventFrameValues);
// NOTHING fills an empty slot. Rows go inside an unnamed namespace, beside the
// helpers their slots call. A filler that does more (reads members itself,
// sets a size word, picks its record) stays a function of its own.
#pragma once

#include "Utils/HeapBlock.h"
#include "protocol/events/EventList.h"
#include "protocol/events/ReqRealPicture.h"

// The last step of a filler written out: the record joins the reply's list
// with its size.
template <typename R>
bool AppendEventRecord(CReqRealPicture& reply, EventListEntry* entry, R* r) {
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

#define TAMBLIX_FRAMED_EVENT(code, Record, before, parse, after)                                 \
  bool FillFramed##code(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {  \
    Record* r = tamblix::AllocRecord<Record>();                                                 \
    if (r == nullptr) return false;                                                             \
    before;                                                                                     \
    parse;                                                                                      \
    after;                                                                                      \
    reply.AddEvent(r, entry, sizeof(Record));                                                   \
    return true;                                                                                \
  }                                                                                             \
  TAMBLIX_EVENT_FILLER(Framed##code, code, FillFramed##code)

#define NOTHING (void)0
