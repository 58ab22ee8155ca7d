#include "convert/device/DeviceFrame.h"

#include <cstring>
#include <memory>
#include <new>

namespace tamblix::device {

using namespace tamblix::frame;

bool ReadDeviceReply(const char* text, Json::Value& root) {
  return ReadReply(text, root) && ResultOk(root, ResultCheck::Required);
}

int32_t CallerRecordSize(const void* buffer, uint32_t bufferSize) {
  if (buffer == nullptr || bufferSize < sizeof(int32_t)) return 0;
  int32_t n;
  std::memcpy(&n, buffer, sizeof n);
  // A record too short for its own size field is no record.
  if (n < static_cast<int32_t>(sizeof n) || static_cast<uint32_t>(n) > bufferSize) return 0;
  return n;
}

namespace {
std::unique_ptr<unsigned char[]> SlotCopy(const unsigned char* slot, uint32_t stride, uint32_t fullSize) {
  uint32_t size = stride > fullSize ? stride : fullSize;
  std::unique_ptr<unsigned char[]> temp(new (std::nothrow) unsigned char[size]);
  if (!temp) return temp;
  std::memset(temp.get(), 0, size);
  std::memcpy(temp.get(), slot, stride);
  int32_t reach = static_cast<int32_t>(stride);
  std::memcpy(temp.get(), &reach, sizeof reach);
  return temp;
}
}  // namespace

void CopyIntoSlot(SizedCopyFn copy, const void* local, uint32_t fullSize, unsigned char* slot, uint32_t stride) {
  if (stride < sizeof(int32_t)) return;
  auto temp = SlotCopy(slot, stride, fullSize);
  if (!temp) return;
  copy(local, temp.get());
  // The element keeps its own dwSize.
  std::memcpy(slot + sizeof(int32_t), temp.get() + sizeof(int32_t), stride - sizeof(int32_t));
}

void CopyFromSlot(SizedCopyFn copy, const unsigned char* slot, uint32_t stride, void* local, uint32_t fullSize) {
  if (stride < sizeof(int32_t)) return;
  auto temp = SlotCopy(slot, stride, fullSize);
  if (temp) copy(temp.get(), local);
}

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
  if (text == nullptr || *text == '\0' || out == nullptr) return 0;
  int32_t n = CallerRecordSize(out, outSize);
  if (n == 0) return 0;
  Json::Value root;
  if (!ReadDeviceReply(text, root)) return 0;
  const Json::Value& table = Params(root, "table");
  if (table.isNull()) {
    if (retLen) *retLen = 0;
    return 1;
  }
  if (!type.accepts(table)) return 0;
  auto local = NewLocal(type);
  if (!local) return 0;
  type.parse(table, local.get());
  type.copy(local.get(), out);
  if (retLen) *retLen = n;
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
