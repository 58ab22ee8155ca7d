// How the general device family treats replies, size-prefixed records and
// the written text. It runs on the shared handler frame with the family's
// choices: "result" must read true, texts must fit with their terminator.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "convert/frame/HandlerFrame.h"

namespace tamblix::device {

// The family's reading of a number: absent, null, not a number or outside
// the 32-bit range gives 0 (true too); the unsigned one gives 0 for negatives.
inline int32_t DeviceInt(const Json::Value& v) { return RangedInt(v, false); }
inline uint32_t DeviceUInt(const Json::Value& v) { return RangedUInt(v, false); }

// Reads the reply and checks "result"; false on a null or empty text, a text
// that is not JSON or a "result" that is not true.
bool ReadDeviceReply(const char* text, Json::Value& root);
// The same for size-prefixed records: also false when the caller's buffer
// holds no usable element 0.
bool ReadSizedDeviceReply(const char* text, void* out, uint32_t outSize, frame::SizedReply& reply);
// The same for a fixed record: also false for a null buffer or one shorter
// than `recordSize` bytes.
bool ReadFixed(const char* text, const void* out, uint32_t outSize, uint32_t recordSize, Json::Value& root);
// A pack's arguments: an input of at least one record and a text buffer.
bool UsablePack(const void* in, uint32_t inSize, const char* out, uint32_t outSize, uint32_t recordSize);
// Writes the text (WriteText); 1 when it was written, else 0.
int Write(const Json::Value& v, char* out, uint32_t outSize);

// A size-prefixed record type: its full size, how to prepare a local record
// (dwSize members set), how to fill it from JSON and write it back, and its
// versioned copy.
struct SizedRecordType {
  uint32_t fullSize;
  void (*init)(void* local);                               // sets the dwSize members
  bool (*accepts)(const Json::Value& table);               // table kinds that convert
  void (*parse)(const Json::Value& table, void* local);
  void (*pack)(const void* local, Json::Value& value);
  void (*copy)(const void* source, void* destination);
};

// Object kind: one record from "params"."table"; a null table reports 0 and
// leaves the buffer alone; pRetLen receives the caller's dwSize.
int ParseSizedObject(const char* text, void* out, uint32_t outSize, int* retLen, const SizedRecordType& type);
// Single-record kind: the first record through a local full record; an
// unusable input packs "null".
int PackSizedSingle(const void* in, uint32_t inSize, char* out, uint32_t outSize, const SizedRecordType& type);

bool IsObject(const Json::Value& v);

}  // namespace tamblix::device
