#include "convert/alarm/FamilyFrame.h"

namespace tamblix::family {

int ParseSingle(const char* text, void* out, uint32_t outSize, int* retLen, uint32_t size, NullRetLen null,
                void (*fill)(const Json::Value& table, void* record)) {
  Json::Value root;
  if (!rec::ReadRecordReply(text, out, outSize, size, root)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (table.isNull()) {
    if (retLen && null == NullRetLen::Zero) *retLen = 0;
    return 1;
  }
  fill(table, out);
  if (retLen) *retLen = static_cast<int>(size);
  return 1;
}

int PackFirst(const void* in, uint32_t inSize, char* out, uint32_t outSize, uint32_t size, rec::WriteFn write) {
  rec::RecordPack p;
  p.size = size;
  p.anyInput = true;
  p.outputKept = true;
  p.singleObject = true;
  return rec::PackRecords(in, inSize, out, outSize, p, write);
}

rec::RecordParse OneObject(uint32_t size) {
  rec::RecordParse p;
  p.size = size;
  p.nonEmptyText = true;
  p.single = true;
  p.nullTable = rec::NullTable::Fails;
  return p;
}

rec::RecordParse RecordsOrNothing(uint32_t size) {
  rec::RecordParse p;
  p.size = size;
  p.nonEmptyText = true;
  p.nullTable = rec::NullTable::Fails;
  p.otherTypesSucceed = true;
  return p;
}

rec::RecordPack FirstRecord(uint32_t size, bool lenient) {
  rec::RecordPack p;
  p.size = size;
  p.inputChecked = true;
  p.singleObject = true;
  p.lenient = lenient;
  return p;
}

rec::RecordPack AnyInputKept(uint32_t size) {
  rec::RecordPack p;
  p.size = size;
  p.anyInput = true;
  p.outputKept = true;
  return p;
}

}  // namespace tamblix::family
