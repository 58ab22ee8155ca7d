// Results of CReqRealPicture::ParseSingleEvent, which parses one event of an
// expected type into a caller's buffer instead of the reply's event list.
#pragma once

#include <cstdint>

constexpr uint32_t kSingleEventParsed = 0;
constexpr uint32_t kSingleEventNoBuffer = 0x80000007;     // info null or infoSize 0
constexpr uint32_t kSingleEventMismatch = 0x80000015;     // other code, no Data, or the parse failed
constexpr uint32_t kSingleEventNoMemory = 0x80000001;     // the record could not be allocated
constexpr uint32_t kSingleEventUnsupported = 0x80000017;  // not one of the five codes
