// The one-object reply shape several alarm, access-control and video-talk
// configurations share: the reply's "table" fills exactly one record, and a
// null table is success with nothing filled.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Utils/JsonString.h"
#include "convert/frame/RecordFrame.h"

namespace tamblix::family {

// Text fields: UTF-8 in JSON, the local code page in the record.
template <size_t N>
void Text(Json::Value& target, const char (&field)[N]) {
  frame::SetText(target, field, N);
}
template <size_t N>
void ReadText(const Json::Value& v, char (&field)[N]) {
  GetJsonString(v, field, N, true);
}
template <size_t N>
void TextIfPresent(const Json::Value& e, const char* key, char (&field)[N]) {
  if (frame::Has(e, key)) ReadText(JsonMember(e, key), field);
}
inline int32_t Truth(const Json::Value& v) { return frame::AsTruth(v) ? 1 : 0; }

// The table read as one object: a non-empty text, and a null table fails.
rec::RecordParse OneObject(uint32_t size);
// Records from an object or an array: a non-empty text, a null table fails,
// a table of another kind succeeds with nothing read.
rec::RecordParse RecordsOrNothing(uint32_t size);
// Only the first record, as one object; fewer bytes than a record fail.
rec::RecordPack FirstRecord(uint32_t size, bool lenient = false);
// One record an object, more an array; any input size, the text buffer kept.
rec::RecordPack AnyInputKept(uint32_t size);

enum class NullRetLen { Zero, Kept };

// A non-empty text, a buffer of one record, a reply whose "result" is true;
// a null table succeeds (pRetLen 0, or untouched), any other table is read as
// one object (members of a non-object read as missing) and pRetLen gets `size`.
int ParseSingle(const char* text, void* out, uint32_t outSize, int* retLen, uint32_t size, NullRetLen null,
                void (*fill)(const Json::Value& table, void* record));

// Packs the first record as one object; an input shorter than a record (also
// none) packs "null", as nothing of it may be read. The text buffer is kept
// as it was until the text is copied.
int PackFirst(const void* in, uint32_t inSize, char* out, uint32_t outSize, uint32_t size, rec::WriteFn write);

}  // namespace tamblix::family
