// The frame every configuration handler runs around its member mapping:
// argument tests, reading the reply, the "result" test, the shape of the
// table, the returned length and the length test of the written text.
//
// Families differ in a few choices (clear the caller's buffer or not, what a
// text that is not JSON or a table of an odd kind gives, how strict the
// output test is); they pick them through ParseOptions / PackOptions and share
// everything else.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/SizedCopy.h"
#include "protocol/LenientJson.h"

namespace tamblix::frame {

// ---- reading values (never throws; wrong kinds read as 0, false or "") ----

using tamblix::JsonMember;
const Json::Value& Item(const Json::Value& v, unsigned i);
// Elements of an array or members of an object, else 0.
unsigned Size(const Json::Value& v);
// The library's reading rules (protocol/LenientJson.h), under short names.
inline int32_t AsInt(const Json::Value& v) { return LenientInt(v); }
inline uint32_t AsUInt(const Json::Value& v) { return LenientUInt(v); }
inline double AsReal(const Json::Value& v) { return LenientDouble(v); }
inline bool AsTruth(const Json::Value& v) { return LenientTruth(v); }
inline int32_t AsBool01(const Json::Value& v) { return LenientTruth(v) ? 1 : 0; }
inline std::string AsText(const Json::Value& v) { return LenientText(v); }
using tamblix::IsInteger;
// The member is there and not null.
inline bool Has(const Json::Value& v, const char* name) { return Present(JsonMember(v, name)); }

// Position of `text` in table[0..count), first match; -1 when none.
int IndexOfText(const std::string& text, const char* const* table, int count, bool ignoreCase);
// Index of the member's text in the table, 0 when absent or unknown.
uint8_t EnumIndex(const Json::Value& v, const char* const* table, int count);
// The table's text at `index`, `fallback` outside it.
const char* EnumText(int index, const char* const* table, int count, const char* fallback);

// Four integers of a region array: elements 0 to 3 when the array is present
// and has at least four of them; otherwise the values are left as they are.
void ReadRegion4(const Json::Value& v, int32_t* out);
Json::Value Region4(const int32_t* values);

// ---- replies ----

enum class ResultCheck {
  None,       // "result" is not read
  IfPresent,  // a present "result" that is false fails
  Required,   // "result" must read true
};

// Parses the whole text. False when it is null, empty or not JSON.
bool ReadReply(const char* text, Json::Value& root);
bool ResultOk(const Json::Value& root, ResultCheck check);
// root["params"][member]
const Json::Value& Params(const Json::Value& root, const char* member);
// A null table is answered as an empty success (pRetLen 0); true when it is.
inline bool NullTableAnswered(const Json::Value& table, int* retLen) {
  if (!table.isNull()) return false;
  if (retLen) *retLen = 0;
  return true;
}

// ---- fixed-record parse frame ----

using ElementParser = void (*)(const Json::Value& element, void* record);

struct ParseOptions {
  uint32_t recordSize;
  bool clear;               // clear all dwOutBufferSize bytes first
  ResultCheck result;
  bool nullWritesRetLen;    // a null table reports 0 through pRetLen
  bool nullFails = false;   // a missing table fails instead of reporting an empty success
};

// Argument test, clearing, reading, "result" test and the table's shape:
// null -> 1, object -> record 0, array -> as many records as fit; a text that
// is not JSON and a table of any other kind fail. pRetLen receives the bytes
// of the records filled.
int ParseTableFrame(const char* text, void* out, uint32_t outSize, int* retLen, const ParseOptions& o,
                    ElementParser parse);

// Fills records from `table` (object: record 0; array: min(size, capacity)
// records). Returns the number filled, or -1 when the table is neither.
int FillRecords(const Json::Value& table, unsigned char* out, uint32_t capacity, uint32_t recordSize,
                ElementParser parse);

// ---- pack frame ----

using ElementPacker = void (*)(const void* record, Json::Value& element);

enum class OutputTest {
  Strict,    // text + terminator must fit
  WithRoom,  // text + terminator + one spare byte must fit
  // The text may fill the buffer: the terminator then takes the place of
  // its last character (the final line feed).
  Lenient,
};

struct PackOptions {
  uint32_t recordSize;
  bool clear;            // clear the text buffer first
  bool arrayWhenSingle;  // one record still packs as an array
  bool shortIsNull;      // an input shorter than one record packs "null" instead of failing
  // One object only when the input is exactly one record; R+1 to 2R-1 bytes
  // then pack an array of one object.
  bool objectOnlyWhenExact = false;
};

// Argument test, count, shape, writing and output test.
int PackTableFrame(const void* in, uint32_t inSize, char* out, uint32_t outSize, const PackOptions& o,
                   ElementPacker pack);
// The common choice: records of `size` bytes, the text buffer cleared, one
// record as an object and several as an array; a short input fails.
int PackRecords(const void* in, uint32_t inSize, char* out, uint32_t outSize, uint32_t size, ElementPacker pack);

// Writes the compact text of `v` into `out` when it passes the output test;
// the text is always terminated. On failure `out` is left as it was.
bool WriteText(const Json::Value& v, char* out, uint32_t outSize, OutputTest test = OutputTest::Strict);

// ---- records ----

template <typename R>
inline R* RecordAt(void* base, size_t i) {
  return reinterpret_cast<R*>(static_cast<unsigned char*>(base) + i * sizeof(R));
}
template <typename R>
inline const R* RecordAt(const void* base, size_t i) {
  return reinterpret_cast<const R*>(static_cast<const unsigned char*>(base) + i * sizeof(R));
}

// Adapters from typed element converters to the frame's untyped ones.
template <typename R, void (*F)(const Json::Value&, R*)>
void ParseAs(const Json::Value& e, void* r) {
  F(e, static_cast<R*>(r));
}
template <typename R, void (*F)(const R*, Json::Value&)>
void PackAs(const void* r, Json::Value& e) {
  F(static_cast<const R*>(r), e);
}

// Byte copy of a text field into JSON (local code page -> UTF-8).
void SetText(Json::Value& target, const char* field, size_t width);
// A text field (local code page; it may fill all its bytes) as UTF-8, as
// records carry names that become JSON keys.
template <size_t N>
std::string FieldUtf8(const char (&field)[N]) {
  return AnsiToUtf8String(FieldText(field));
}
// A text member into a field (cleared first, at most width-1 bytes, UTF-8 ->
// local code page). False when the member is not a string.
bool GetText(const Json::Value& v, char* field, size_t width);

// ---- size-prefixed records ----

// The dwSize of the caller's first record, or 0 when the buffer cannot hold
// one (null, shorter than the size field, dwSize <= 0 or above the buffer).
int32_t CallerRecordSize(const void* buffer, uint32_t bufferSize);

// What a parse into size-prefixed records reads first.
struct SizedReply {
  uint32_t stride = 0;  // the caller's element-0 dwSize
  Json::Value root;
  const Json::Value* table = nullptr;  // root["params"]["table"]
};
// A non-empty text, the caller's element-0 dwSize and the parsed reply; false
// when any of them is missing. Testing "result" is left to the family.
bool ReadSizedText(const char* text, void* out, uint32_t outSize, SizedReply& reply);

using SizedCopyFn = void (*)(const void* source, void* destination);

// The versioned copy with each side's reach given: both sides go through
// scratch full records whose dwSize is that reach, so the copy never reads or
// writes a byte past it, and the destination keeps its own dwSize. Nothing is
// copied when either reach cannot even hold a size field.
void CopyWithReach(SizedCopyFn copy, uint32_t fullSize, const void* source, uint32_t sourceReach,
                   void* destination, uint32_t destinationReach);

// Element i of an array of size-prefixed records lies i * stride bytes in,
// stride being the dwSize of element 0. These copies treat every element as a
// record of `stride` bytes and never touch a byte outside its slot, whatever
// the element's own dwSize says.
void CopyIntoSlot(SizedCopyFn copy, const void* local, uint32_t fullSize, unsigned char* slot, uint32_t stride);
void CopyFromSlot(SizedCopyFn copy, const unsigned char* slot, uint32_t stride, void* local, uint32_t fullSize);

// A size-prefixed record type as the table shapes need it.
struct SizedElement {
  uint32_t fullSize;
  void (*init)(void* local);  // the dwSize members of nested records; may be null
  void (*parse)(const Json::Value& element, void* local);
  SizedCopyFn copy;
  // The whole record's members, when `copy` moves every one of them and
  // `init` sets every nested dwSize and nothing else: a caller's record that
  // holds the full record (SizedHoldsFullRecord) is then filled where it
  // lies. May be null.
  const tamblix::SizedLayout* layout = nullptr;
};

// The caller's record itself where it can stand in for a working full record
// of `layout` (its stride the full size, aligned for `align`, holding the full
// record); else null.
const unsigned char* FullRecordInPlace(const tamblix::SizedLayout& layout, const void* slot, uint32_t stride, size_t align);

// Fills the caller's records (`stride` bytes apart) from a table: an object
// fills record 0, an array as many records as fit, each through a cleared
// local full record and the versioned copy, or where it lies when it holds
// the full record (with the same bytes as a result). Returns the number
// filled, or -1 for a table of another kind.
int FillSizedRecords(const Json::Value& table, void* out, uint32_t outSize, uint32_t stride, const SizedElement& type);

}  // namespace tamblix::frame
