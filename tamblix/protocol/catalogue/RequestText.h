// Steps that the request catalogue shares: writing a whole request text,
// reading a reply, the lenient JSON readings, bounded text fields; ranges
// are read with IntInRange, the library's one range helper.
//
// Readings never throw: a member of another kind reads as 0, false or the
// empty text. Texts of records are fixed arrays that a caller may leave
// unterminated, so every writer reads at most the array's width.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "protocol/EventReadRules.h"  // IntInRange, the range helper
#include "protocol/LenientJson.h"
#include "protocol/ReplyError.h"
#include "protocol/RequestBase.h"

namespace tamblix {
namespace req {

// A record taken with RequestAlloc, given back with RequestFree when the
// holder goes out of scope (unless released to its new owner).
struct RequestDeleter {
  void operator()(void* record) const { RequestFree(record); }
};
template <typename T>
using Owned = std::unique_ptr<T, RequestDeleter>;

// The compact text of `root` (line feed included) as a new[] text that the
// caller releases with delete[]. *length is 0 until the copy exists; null when
// the writer fails or the copy cannot be allocated.
char* NewRequestText(const Json::Value& root, int* length);
// The same text kept in `store` (the object's own text); null on failure.
char* StoreRequestText(std::string& store, const Json::Value& root, int* length);

// Parses a NUL-terminated reply; false for a null text or one that is not JSON.
bool ReadReply(const char* text, Json::Value& root);

// Present: the member exists and is not null.
inline bool Has(const Json::Value& v) { return !v.isNull(); }
// Lenient readings: another kind reads as 0 or false.
inline uint32_t ReadUInt(const Json::Value& v) { return LenientUInt(v); }
inline int32_t ReadInt(const Json::Value& v) { return LenientInt(v); }
inline bool ReadBool(const Json::Value& v) { return JsonBool(v); }
inline int32_t ReadBool01(const Json::Value& v) { return JsonBool(v) ? 1 : 0; }
inline std::string ReadText(const Json::Value& v) { return LenientText(v); }
// A JSON integer of the signed kind (2.0 and "2" are not): the reader keeps
// every integer up to 2^63 - 1 signed, only larger ones unsigned.
inline bool IsSignedInteger(const Json::Value& v) { return IntegerIn(v, INT64_MIN, INT64_MAX, nullptr); }
// "result" read as a boolean (a missing member reads false).
inline bool ResultTrue(const Json::Value& root) { return JsonBool(JsonMember(root, "result")); }

// Length of a fixed text field: up to its NUL, at most its width.
template <size_t N>
size_t FieldLength(const char (&field)[N]) {
  return strnlen(field, N);
}
template <size_t N>
std::string Field(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// Copies at most width - 1 characters of `source` (read up to its NUL or
// `sourceWidth`) and terminates; the rest of the field is zeroed.
void CopyTextField(char* field, size_t width, const char* source, size_t sourceWidth);
template <size_t N, size_t M>
void CopyText(char (&field)[N], const char (&source)[M]) {
  CopyTextField(field, N, source, M);
}
// The same with a cut shorter than the field (at most `limit` characters).
template <size_t N, size_t M>
void CopyTextCut(char (&field)[N], const char (&source)[M], size_t limit) {
  CopyTextField(field, limit + 1 < N ? limit + 1 : N, source, M);
  if (limit + 1 < N) std::memset(field + limit + 1, 0, N - limit - 1);
}

// A record's text as a JSON string, converted from the local code page to
// UTF-8 (`convert`) or unchanged.
template <size_t N>
void SetText(Json::Value& target, const char (&field)[N], bool convert = true) {
  SetJsonString(target, Field(field).c_str(), convert);
}
// A caller's text pointer: null leaves the value as it is.
inline void SetTextPtr(Json::Value& target, const char* text, bool convert = true) {
  if (text != nullptr) SetJsonString(target, text, convert);
}
// A reply text into a field (cleared first, at most N - 1 characters).
template <size_t N>
void GetText(const Json::Value& value, char (&field)[N], bool convert = true) {
  GetJsonString(value, field, static_cast<int>(N), convert);
}

// The header copy that the IPDU-direct classes keep as their own members.
struct HeaderIds {
  uint32_t nSessionId = 0;
  uint32_t nRequestId = 0;
  uint32_t nObjectId = 0;
  void Set(const REQ_HEADER* header) {
    if (header == nullptr) return;
    nSessionId = header->nSessionId;
    nRequestId = header->nRequestId;
    nObjectId = header->nObjectId;
  }
};

// The reply of an instance request: "result" read as unsigned into `object`
// (only when present and not null with `onlyPresent`); 0 when it is not 0,
// else the reply's error code. 0x80000015 for a text that is not JSON.
int ReadInstanceReply(const char* text, uint32_t* object, bool onlyPresent);
// "result" as a boolean: 0 when true, else the reply's error code.
int ReadResultReply(const char* text);
// "result", when present and not null, stored as 0 or 1 in `state`; 0 when
// the state is not 0, else the reply's error code.
int ReadStateReply(const char* text, int32_t* state);

}  // namespace req
}  // namespace tamblix
