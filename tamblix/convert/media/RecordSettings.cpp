// "RecordMode" and "RecordSource": size-prefixed records of a recording channel.
#include <string>

#include "Utils/SizedCopy.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/media/MediaRecords.h"
#include "protocol/SplitStreamNames.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;

namespace {

// A callback for rec::ParseSized. It casts to the full record, so it must be given storage of that
// whole size and not the caller's possibly shorter buffer.
void FillRecordMode(const Json::Value& e, void* local) {
  auto* r = static_cast<tagCFG_RECORDMODE_INFO*>(local);
  r->nMode = AsInt(JsonMember(e, "Mode"));
  r->nModeExtra1 = AsInt(JsonMember(e, "ModeExtra1"));
  r->nModeExtra2 = AsInt(JsonMember(e, "ModeExtra2"));
}
// The counterpart of FillRecordMode; both must use the same three keys for a record to survive a
// round trip.
void WriteRecordMode(const void* local, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_RECORDMODE_INFO*>(local);
  e["Mode"] = r->nMode;
  e["ModeExtra1"] = r->nModeExtra1;
  e["ModeExtra2"] = r->nModeExtra2;
}
const rec::SizedType kRecordMode = {sizeof(tagCFG_RECORDMODE_INFO), SizedCopyRecordMode};

// Anything but a string gives 0, the number of "Main". The automatic stream is -1 and so is never
// the result of a missing member.
int StreamFromMember(const Json::Value& v) {
  int n = 0;
  if (v.isString()) StreamTypeFromName(v.asCString(), &n);
  return n;
}

// False for a value that is not an object: the caller's element stays.
bool ParseRecordSourceRecord(const Json::Value& e, tagCFG_RECORDSOURCE_INFO* r) {
  if (!e.isObject()) return false;
  r->bEnable = AsTruth(JsonMember(e, "Enable")) ? 1 : 0;
  rec::GetText(JsonMember(e, "Device"), r->szDeviceID);
  r->nVideoChannel = AsInt(JsonMember(e, "VideoChannel"));
  r->nAudioChannel = AsInt(JsonMember(e, "AudioChannel"));
  r->nVideoStream = StreamFromMember(JsonMember(e, "VideoStream"));
  r->nAudioStream = StreamFromMember(JsonMember(e, "AudioStream"));
  return true;
}

// Stream numbers are turned into names here, while channels stay numbers. The flag is written as a
// JSON boolean, which the parser turns back into 1 or 0.
void PackRecordSourceRecord(const tagCFG_RECORDSOURCE_INFO& r, Json::Value& e) {
  std::string video, audio;
  StreamTypeToName(r.nVideoStream, video);
  StreamTypeToName(r.nAudioStream, audio);
  e["Enable"] = r.bEnable != 0;
  rec::SetText(e["Device"], r.szDeviceID);
  e["VideoChannel"] = r.nVideoChannel;
  e["VideoStream"] = video;
  e["AudioChannel"] = r.nAudioChannel;
  e["AudioStream"] = audio;
}
const rec::SizedType kRecordSource = {sizeof(tagCFG_RECORDSOURCE_INFO), SizedCopyRecordSource};

}  // namespace

// The record type and the callback hold all that is particular to this record; the reading and the
// copy to the caller are left to ParseSized.
int Media_RecordMode_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::SizedParse p;
  p.callerSizeRetLen = true;
  return rec::ParseSized(in, out, outSize, retLen, kRecordMode, p, FillRecordMode);
}
int Media_RecordMode_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackSized(in, inSize, out, outSize, kRecordMode, WriteRecordMode);
}

// Takes one object as one record, or an array as consecutive records at the caller's stride.
int Media_RecordSource_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::SizedReply reply;
  if (!rec::ReadSizedReply(in, out, outSize, rec::Result::True, reply)) return 0;
  const uint32_t stride = reply.stride;
  const Json::Value& table = *reply.table;
  auto* base = static_cast<unsigned char*>(out);
  // Each element starts from a fresh zeroed local, so nothing carries over from the one before.
  // The copy is made only if the element was an object.
  auto fillOne = [&](const Json::Value& e, unsigned char* dst) {
    tagCFG_RECORDSOURCE_INFO local{};
    local.dwSize = sizeof local;
    if (ParseRecordSourceRecord(e, &local)) rec::BoundedCopy(kRecordSource, &local, sizeof local, dst, stride);
  };
  // A null table is a success with a length of 0, and no record is written.
  if (table.isNull()) {
    if (retLen) *retLen = 0;
  } else if (table.isObject()) {
    fillOne(table, base);
    if (retLen) *retLen = static_cast<int>(stride);
  } else if (table.isArray()) {
    // Only whole records fit: a buffer of 300 bytes at a stride of 88 takes 3. The division needs
    // a stride other than 0.
    const uint32_t n = std::min<uint32_t>(table.size(), outSize / stride);
    for (uint32_t i = 0; i < n; ++i) fillOne(table[i], base + static_cast<size_t>(i) * stride);
    // The length spans all n positions, including those whose element was not an object and was
    // left as it was.
    if (retLen) *retLen = static_cast<int>(n * stride);
  } else {
    return 0;
  }
  return 1;
}

// Packs the first record only, as a single object and not an array. A stride of 0 leaves the root
// null.
int Media_RecordSource_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || outSize == 0) return 0;
  Json::Value root;
  const uint32_t stride = rec::PackStride(in, inSize);
  if (stride != 0) {
    tagCFG_RECORDSOURCE_INFO local{};
    local.dwSize = sizeof local;
    rec::BoundedCopy(kRecordSource, in, stride, &local, sizeof local);
    root = Json::Value(Json::objectValue);
    PackRecordSourceRecord(local, root);
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"RecordMode", Media_RecordMode_Parse, Media_RecordMode_Packet},
    {"RecordSource", Media_RecordSource_Parse, Media_RecordSource_Packet},
};
// Must stay below kEntries, which has to be initialised before this constructor uses it.
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
