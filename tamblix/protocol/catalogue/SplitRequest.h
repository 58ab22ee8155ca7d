// What the decoder's split-screen, player, window-manager and video-wall
// requests share: the target selector (the device-side object, else the
// composite ID, else the channel), the envelope of the requests that write
// their whole text, and their reply reading.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/RequestBase.h"

// The split and wall requests' name of the header record.
using ReqPublicParam = REQ_HEADER;

namespace tamblix {
namespace req {

// Copies at most 63 characters of `id`; a null id leaves the field as it is.
void CopyCompositeID(char (&field)[64], const char* id);

// The selector: nothing when `object` is not 0 (the object addresses the
// instance), else "params"."compositeID" when it is not empty, else
// "params"."channel" (signed or unsigned).
void WriteSelector(Json::Value& root, uint32_t object, uint32_t channel, const char (&compositeID)[64],
                   bool signedChannel = false);

// The channel and composite ID that most split requests carry last.
struct SplitTarget {
  uint32_t channel = 0;
  char compositeID[64] = {};
  void Set(uint32_t ch, const char* id) {
    channel = ch;
    CopyCompositeID(compositeID, id);
  }
};

// The start of a whole request text: "method", "session", "id", and "object"
// when it is not 0, else the selector.
Json::Value SplitEnvelope(const char* method, uint32_t session, uint32_t id, uint32_t object, uint32_t channel,
                          const char (&compositeID)[64], bool signedChannel = false);

// The reply of a request that writes its whole text: false with *code set
// (0x80000015 for a text that is not JSON, else the reply's own code) unless
// the text parses and "result" is true. `result` receives the flag when
// given.
bool ReadSplitReply(const char* text, Json::Value& root, int* code, bool* result = nullptr);

}  // namespace req
}  // namespace tamblix
