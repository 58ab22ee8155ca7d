// The one-object reply shape several alarm, access-control and video-talk
// configurations share: the reply's "table" fills exactly one record, and a
// null table is success with nothing filled.
#pragma once

#include "convert/frame/RecordFrame.h"

namespace tamblix::family {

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
