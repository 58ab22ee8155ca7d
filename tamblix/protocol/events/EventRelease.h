// Release of event records by event code.
//
// A record and every heap buffer it owns (object image paths, vehicle address
// texts, driver arrays, copies of the reply's image list, variable lists) are
// freed once the caller has seen it. Each record's file registers the release
// of what that record owns, next to the record's parser:
//
//   void ReleaseCrossLine(DEV_EVENT_CROSSLINE_INFO* r) { ...free owned buffers... }
//   TAMBLIX_EVENT_RELEASE(CrossLine, 0x2, DEV_EVENT_CROSSLINE_INFO, ReleaseCrossLine);
//
// ReleaseEventRecord (CReqRealPicture) then frees the owned buffers through
// that function and the record itself; a code without a registered release
// owns nothing and only the record is freed. A release function frees each
// buffer once, walks only the entries the parser stored (counts bounded by
// the record's own limits) and leaves freed pointers null.
#pragma once

#include <cstdint>

using EventRecordRelease = void (*)(void* record);

// False when the code already has a release (the first one stays).
bool RegisterEventRelease(int32_t code, EventRecordRelease release);
EventRecordRelease FindEventRelease(int32_t code);
// Frees what the record of `code` owns, then the record; null does nothing.
void ReleaseEventRecordOfCode(int32_t code, void* record);
// Only what the record owns (nested records of the open-intelligence event).
void ReleaseEventBuffersOfCode(int32_t code, void* record);

template <typename T, void (*F)(T*)>
void ReleaseEventRecordAs(void* record) {
  F(static_cast<T*>(record));
}

#define TAMBLIX_EVENT_RELEASE(tag, code, Record, function)      \
  static const bool kEventReleaseRegistered##tag [[maybe_unused]] = \
      RegisterEventRelease((code), &ReleaseEventRecordAs<Record, function>)
