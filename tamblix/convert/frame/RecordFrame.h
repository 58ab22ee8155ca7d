// The choices the encode, media and output families make around the shared
// handler frame (convert/frame): how strictly a reply is read, what a table of
// an odd kind gives, what is reported through pRetLen, how the written text is
// shaped and tested, and the size-prefixed (versioned) record scheme.
//
// Each converter states its choices in a RecordParse / RecordPack value and
// hands its own member mapping; the reading, counting and writing live here.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <cstring>

#include "convert/frame/HandlerFrame.h"

namespace tamblix::rec {

enum class Result : uint8_t {
  True,        // "result" must read true
  Ignored,     // not read
  FalseFails,  // only a present, non-null "result" that reads false fails
  IsBool,      // must be a JSON boolean, any value
  BoolTrue,    // must be the JSON boolean true
};

enum class NullTable : uint8_t {
  Zero,        // success, pRetLen 0
  Fails,       // failure, pRetLen untouched
  ZeroFails,   // pRetLen 0, then failure
  KeepRetLen,  // success, pRetLen untouched
};

enum class Clear : uint8_t { None, Buffer, FirstRecord };

// Fills one record. `index` is the element's position in an array table, -1
// for an object table; `root` is the whole reply.
using FillFn = void (*)(const Json::Value& element, void* record, const Json::Value& root, int index);
// Writes one record into `element` (an empty object, or null when the pack
// asks for elements that start null).
using WriteFn = void (*)(const void* record, Json::Value& element);

struct RecordParse {
  uint32_t size = 0;
  bool nonEmptyText = false;
  Clear clear = Clear::None;
  Result result = Result::True;
  NullTable nullTable = NullTable::Zero;
  bool otherTypesSucceed = false;  // a number, text or boolean table: success, nothing filled
  bool otherTypesReportZero = false;  // ... and 0 through retLen
  bool otherTypesAsRecord = false;    // a number, text or boolean table is one record (members absent)
  bool single = false;             // the table is always read as one record
  bool retLenNever = false;
  bool retLenClearedFirst = false;
};

int ParseRecords(const char* text, void* out, uint32_t outSize, int* retLen, const RecordParse& p, FillFn fill);

struct RecordPack {
  uint32_t size = 0;
  bool inputChecked = false;   // fewer than `size` input bytes fail
  bool anyInput = false;       // 0 input bytes pack "null"
  bool outputKept = false;     // the text buffer is not cleared first
  bool objectWhenOne = false;  // one whole record (size .. 2*size-1 bytes) packs an object
  bool singleObject = false;   // only record 0, always an object
  bool lenient = false;        // a text of exactly outSize bytes fits without its last byte
  bool elementsStartNull = false;
};

int PackRecords(const void* in, uint32_t inSize, char* out, uint32_t outSize, const RecordPack& p, WriteFn write);

// One record from one object of the reply (capability replies and the
// replies that carry their data under a root member of their own).
struct OneRecordParse {
  uint32_t size = 0;
  bool nonEmptyText = false;
  Result result = Result::True;
  bool retLenClearedFirst = false;
  Clear clear = Clear::None;
  bool localRecord = false;        // built in a cleared local record, copied whole at the end
  const char* paramsMember = "caps";  // read root["params"][paramsMember] ...
  const char* rootMember = nullptr;   // ... or root[rootMember] when set
};
// Fills the record from `source`; false fails the whole parse.
using OneRecordFillFn = bool (*)(const Json::Value& source, void* record, const Json::Value& root);
int ParseOneRecord(const char* text, void* out, uint32_t outSize, int* retLen, const OneRecordParse& p,
                   OneRecordFillFn fill);

// The reply read and its "result" tested. False for a null text, a text that
// is not JSON (an empty text included) or a failed test.
bool ReadReply(const char* text, Json::Value& root, Result result);

// The checks of a one-record parse (a non-empty text, a buffer of at least
// `size` bytes) and the reply with its "result". `zeroedRetLen`, when given,
// receives 0 once the checks pass, before the reply is read.
bool ReadRecordReply(const char* text, const void* out, uint32_t outSize, uint32_t size, Json::Value& root,
                     Result result = Result::True, int* zeroedRetLen = nullptr);

// A one-record parse of params.table after the checks of ReadRecordReply:
// `fill(table, record)` returning false fails with pRetLen untouched; success
// reports the record's size.
template <typename R, typename F>
int ParseTableRecord(const char* text, void* out, uint32_t outSize, int* retLen, F fill) {
  Json::Value root;
  if (!ReadRecordReply(text, out, outSize, sizeof(R), root)) return 0;
  if (!fill(frame::Params(root, "table"), *static_cast<R*>(out))) return 0;
  if (retLen) *retLen = static_cast<int>(sizeof(R));
  return 1;
}

// Writes the compact text into `out`: strict (the text and its terminator fit)
// or lenient (at most outSize - 1 bytes of a text up to outSize bytes long).
// `clearFirst` clears all outSize bytes before anything is tested.
bool WriteReply(const Json::Value& root, char* out, uint32_t outSize, bool lenient, bool clearFirst);

// One record packed by `write(record, root)`; no input, or none of its bytes,
// packs "null". An input shorter than a record is refused: it holds no whole
// record to write. Nothing is read when there is no text buffer.
template <typename R, typename W>
int PackTableRecord(const void* in, uint32_t inSize, char* out, uint32_t outSize, W write) {
  if (out == nullptr || outSize == 0) return 0;
  if (in != nullptr && inSize != 0 && inSize < sizeof(R)) return 0;
  Json::Value root;
  if (in != nullptr && inSize >= sizeof(R)) write(*static_cast<const R*>(in), root);
  return WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

// ---- size-prefixed records ----

struct SizedType {
  uint32_t fullSize;
  void (*copy)(const void* source, void* destination);  // the record's versioned copy
  void (*init)(void* local) = nullptr;  // sets the nested dwSize members of a cleared local record
};

using SizedFillFn = void (*)(const Json::Value& element, void* local);
using SizedWriteFn = void (*)(const void* local, Json::Value& element);

struct SizedParse {
  Result result = Result::True;
  bool callerSizeRetLen = false;  // an object table reports the caller's dwSize
  bool objectOnly = false;        // an array table is not read (fails like any other kind)
  bool nullFails = false;         // a null table fails instead of reporting 0
};

// What every size-prefixed parse checks and reads first: a non-empty text,
// the caller's element-0 size (the stride) and the reply with its "result".
using frame::SizedReply;
bool ReadSizedReply(const char* text, void* out, uint32_t outSize, Result result, SizedReply& reply);

// Element 0's dwSize of a size-prefixed input when the input holds at least
// one such element; else 0.
uint32_t PackStride(const void* in, uint32_t inSize);

int ParseSized(const char* text, void* out, uint32_t outSize, int* retLen, const SizedType& t,
               const SizedParse& p, SizedFillFn fill);
struct SizedPack {
  bool lenient = false;
  bool missingFails = false;      // no input, or an element 0 dwSize of 0, fails instead of "null"
  bool elementsStartNull = false;  // the writer starts from null, not from an empty object
};

int PackSized(const void* in, uint32_t inSize, char* out, uint32_t outSize, const SizedType& t,
              SizedWriteFn write, const SizedPack& p = SizedPack{});

// The versioned copy with each side's reach bounded by the bytes its buffer
// holds for the element (`sRoom`, `dRoom`), whatever its own dwSize claims.
void BoundedCopy(const SizedType& t, const void* source, uint32_t sRoom, void* destination, uint32_t dRoom);

// ---- small helpers the families share ----

inline uint32_t ReadU32(const void* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// An input shorter than its size word, or than the size that word states: it
// is refused before anything else is read from it.
inline bool SizeWordShort(const void* in, uint32_t inSize) {
  return in != nullptr && (inSize < 4 || ReadU32(in) > inSize);
}

// Typed adapters.
template <typename R, void (*F)(const Json::Value&, R*)>
void FillAs(const Json::Value& e, void* r, const Json::Value&, int) {
  F(e, static_cast<R*>(r));
}
template <typename R, void (*F)(const R*, Json::Value&)>
void WriteAs(const void* r, Json::Value& e) {
  F(static_cast<const R*>(r), e);
}
template <typename R, void (*F)(const Json::Value&, R*)>
void SizedFillAs(const Json::Value& e, void* r) {
  F(e, static_cast<R*>(r));
}

// A text field from a member (cleared; converted to the local code page);
// a member that is not a string leaves the field cleared.
template <size_t N>
inline bool GetText(const Json::Value& v, char (&field)[N]) {
  return frame::GetText(v, field, N);
}
// A text field into JSON (converted to UTF-8).
template <size_t N>
inline void SetText(Json::Value& target, const char (&field)[N]) {
  frame::SetText(target, field, N);
}

// Index of the text (exact) in the table, `unknown` when absent.
int TextIndex(const Json::Value& v, const char* const* table, int count, int unknown, bool ignoreCase = false);
// The table's text, `fallback` outside it.
inline const char* IndexText(int index, const char* const* table, int count, const char* fallback) {
  return frame::EnumText(index, table, count, fallback);
}

}  // namespace tamblix::rec
