// "DeviceStatus", "NetCollection" and "AlarmSlotBond".
#include <algorithm>
#include <strings.h>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/encode/EncodeRecords.h"
#include "convert/frame/RecordFrame.h"

using namespace tamblix;
using frame::AsInt;
using frame::Item;

namespace {

bool FillDeviceStatus(const Json::Value& s, void* record, const Json::Value&) {
  auto* r = static_cast<tagCFG_DEVICESTATUS_INFO*>(record);
  for (unsigned i = 0; i < 8; ++i) {
    const Json::Value& power = JsonMember(Item(JsonMember(s, "Power"), i), "Status");
    if (!power.isNull()) {
      r->byPowerStatus[i] = static_cast<uint8_t>(AsInt(power));
      ++r->nPowerNum;
    }
    const Json::Value& cpu = JsonMember(Item(JsonMember(s, "CPU"), i), "Temperature");
    if (!cpu.isNull()) {
      r->nCPUTemperature[i] = AsInt(cpu);
      ++r->nCPUNum;
    }
    const Json::Value& fan = JsonMember(Item(JsonMember(s, "FAN"), i), "RotatoSpeed");
    if (!fan.isNull()) {
      r->nFanSpeed[i] = AsInt(fan);
      ++r->nFanNum;
    }
  }
  return true;
}

// Null table: 0 through pRetLen and failure; arrays fill while records fit.
int ParseList(const char* in, void* out, uint32_t outSize, int* retLen, uint32_t size, rec::FillFn fill) {
  rec::RecordParse p;
  p.size = size;
  p.nullTable = rec::NullTable::ZeroFails;
  return rec::ParseRecords(in, out, outSize, retLen, p, fill);
}

void FillNetCollection(const Json::Value& e, void* record, const Json::Value&, int) {
  auto* r = static_cast<tagCFG_NETCOLLECTION_INFO*>(record);
  if (!JsonMember(e, "IP").isNull()) rec::GetText(JsonMember(e, "IP"), r->szIP);
  if (!JsonMember(e, "Port").isNull()) r->nPort = AsInt(JsonMember(e, "Port"));
}
void WriteNetCollection(const void* record, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_NETCOLLECTION_INFO*>(record);
  rec::SetText(e["IP"], r->szIP);
  e["Port"] = r->nPort;
}

void FillAlarmSlotBond(const Json::Value& e, void* record, const Json::Value&, int) {
  auto* r = static_cast<tagCFG_ALARMSLOTBOND_INFO*>(record);
  if (!JsonMember(e, "Type").isNull()) {
    r->emType = 0;
    char type[64] = {};
    rec::GetText(JsonMember(e, "Type"), type);
    if (strcasecmp(type, "Comm") == 0) r->emType = 1;
    if (strcasecmp(type, "NetCollection") == 0) r->emType = 2;
  }
  if (!JsonMember(e, "Channel").isNull()) r->nChannel = AsInt(JsonMember(e, "Channel"));
}
void WriteAlarmSlotBond(const void* record, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_ALARMSLOTBOND_INFO*>(record);
  e["Type"] = r->emType == 1 ? Json::Value("Comm") : r->emType == 2 ? Json::Value("NetCollection") : Json::Value();
  e["Channel"] = r->nChannel;
}

rec::RecordPack ListPack(uint32_t size) {
  rec::RecordPack p;
  p.size = size;
  p.inputChecked = true;
  p.lenient = true;
  return p;
}

}  // namespace

int Status_DeviceStatus_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::OneRecordParse p;
  p.size = sizeof(tagCFG_DEVICESTATUS_INFO);
  p.clear = rec::Clear::Buffer;
  p.result = rec::Result::Ignored;
  p.localRecord = true;
  p.rootMember = "DeviceStatus";
  return rec::ParseOneRecord(in, out, outSize, retLen, p, FillDeviceStatus);
}

int Status_NetCollection_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseList(in, out, outSize, retLen, sizeof(tagCFG_NETCOLLECTION_INFO), FillNetCollection);
}
int Status_NetCollection_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, ListPack(sizeof(tagCFG_NETCOLLECTION_INFO)), WriteNetCollection);
}
int Status_AlarmSlotBond_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseList(in, out, outSize, retLen, sizeof(tagCFG_ALARMSLOTBOND_INFO), FillAlarmSlotBond);
}
int Status_AlarmSlotBond_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, ListPack(sizeof(tagCFG_ALARMSLOTBOND_INFO)), WriteAlarmSlotBond);
}

namespace {
const ConverterEntry kEntries[] = {
    {"DeviceStatus", Status_DeviceStatus_Parse, nullptr},
    {"NetCollection", Status_NetCollection_Parse, Status_NetCollection_Packet},
    {"AlarmSlotBond", Status_AlarmSlotBond_Parse, Status_AlarmSlotBond_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
