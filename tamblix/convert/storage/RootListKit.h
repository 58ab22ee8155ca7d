// What the recorder replies of the older shape share: the configuration's own
// member at the root of the reply, no "result" test, and one record holding
// the whole list, built in a cleared local copy and copied whole.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <cstring>

#include "Utils/JsonString.h"
#include "convert/frame/AlignedRecords.h"
#include "convert/frame/HandlerFrame.h"

namespace tamblix::rootlist {

// A text member into a field (UTF-8 to the local code page) when it is there;
// true when it was.
template <size_t N>
bool AnsiIfPresent(const Json::Value& obj, const char* name, char (&field)[N]) {
  const Json::Value& v = JsonMember(obj, name);
  if (v.isNull()) return false;
  GetJsonStringAnsi(v, field, static_cast<int>(N));
  return true;
}

// Checks the caller's buffer, clears it, reads the reply and fills the record
// where the caller keeps it (cleared above). `fill` reads from the root.
template <typename R>
int Parse(const char* in, void* out, uint32_t outSize, int* retLen, void (*fill)(const Json::Value& root, R* record)) {
  if (in == nullptr || out == nullptr || outSize < sizeof(R)) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (!frame::ReadReply(in, root)) return 0;
  frame::AlignedRecords<R> record(out, 1, true);
  if (record.get() == nullptr) return 0;
  fill(root, record.get());
  if (retLen) *retLen = sizeof(R);
  return 1;
}

}  // namespace tamblix::rootlist
