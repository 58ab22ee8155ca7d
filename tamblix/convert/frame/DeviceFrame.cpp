#include "convert/frame/DeviceFrame.h"

#include <cstring>
#include <memory>
#include <new>

namespace tamblix::device {

using namespace tamblix::frame;

bool ReadDeviceReply(const char* text, Json::Value& root) {
  return ReadReply(text, root) && ResultOk(root, ResultCheck::Required);
}

bool ReadSizedDeviceReply(const char* text, void* out, uint32_t outSize, SizedReply& reply) {
  return ReadSizedText(text, out, outSize, reply) && ResultOk(reply.root, ResultCheck::Required);
}

bool ReadFixed(const char* text, const void* out, uint32_t outSize, uint32_t recordSize, Json::Value& root) {
  if (text == nullptr || *text == '\0' || out == nullptr || outSize < recordSize) return false;
  return ReadDeviceReply(text, root);
}

bool UsablePack(const void* in, uint32_t inSize, const char* out, uint32_t outSize, uint32_t recordSize) {
  return in != nullptr && inSize >= recordSize && out != nullptr && outSize != 0;
}

int Write(const Json::Value& v, char* out, uint32_t outSize) { return WriteText(v, out, outSize) ? 1 : 0; }

bool IsObject(const Json::Value& v) { return v.isObject(); }

namespace {
// Local records of this family can be large (AccessFilter is 200 KB): keep
// them off the stack.
std::unique_ptr<unsigned char[]> NewLocal(const SizedRecordType& type) {
  std::unique_ptr<unsigned char[]> local(new (std::nothrow) unsigned char[type.fullSize]);
  if (!local) return local;
  std::memset(local.get(), 0, type.fullSize);
  int32_t full = static_cast<int32_t>(type.fullSize);
  std::memcpy(local.get(), &full, sizeof full);
  if (type.init) type.init(local.get());
  return local;
}
}  // namespace

int ParseSizedObject(const char* text, void* out, uint32_t outSize, int* retLen, const SizedRecordType& type) {
  SizedReply reply;
  if (!ReadSizedDeviceReply(text, out, outSize, reply)) return 0;
  const Json::Value& table = *reply.table;
  if (NullTableAnswered(table, retLen)) return 1;
  if (!type.accepts(table)) return 0;
  auto local = NewLocal(type);
  if (!local) return 0;
  type.parse(table, local.get());
  type.copy(local.get(), out);
  if (retLen) *retLen = static_cast<int>(reply.stride);
  return 1;
}

int PackSizedSingle(const void* in, uint32_t inSize, char* out, uint32_t outSize, const SizedRecordType& type) {
  if (out == nullptr || outSize == 0) return 0;
  Json::Value root;
  int32_t n = CallerRecordSize(in, inSize);
  if (n > 0) {
    auto local = NewLocal(type);
    if (!local) return 0;
    type.copy(in, local.get());
    root = Json::Value(Json::objectValue);
    type.pack(local.get(), root);
  }
  return WriteText(root, out, outSize) ? 1 : 0;
}

}  // namespace tamblix::device
