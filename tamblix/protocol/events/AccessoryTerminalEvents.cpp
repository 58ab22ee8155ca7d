#include "protocol/events/AccessoryTerminalEvents.h"

#include "Utils/JsonString.h"
#include "Utils/NameTables.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/TrafficEventKit.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

template <typename R>
void AccessoryHead(const Json::Value& data, R* r, const EventCommonHeader* header, const EventAction* action) {
  r->nAction = aek::ActionOf(action);
  Text(data, "Name", r->szName);
  Text(data, "Class", r->szClass);
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->PTS = header->PTS;
    r->UTC = header->UTC;
  }
}

// The sensing method of "SenseMethod": its code, -1 for an unknown name or
// an absent member.
int32_t SenseMethod(const Json::Value& data) {
  char text[64] = {};
  GetJsonString(JsonMember(data, "SenseMethod"), text, sizeof text, true);
  int32_t method = -1;
  ParseAlarmSensorType(Has(data, "SenseMethod") ? text : nullptr, &method);
  return method;
}

}  // namespace

void ParseAlarmAccessoryInfo(const Json::Value& data, DEV_EVENT_ALARM_ACCESSORY_INFO* r,
                             const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                             const EventAction* action) {
  if (r == nullptr) return;
  AccessoryHead(data, r, header, action);
  if (Has(data, "SenseMethod")) r->nSenseMethod = SenseMethod(data);
  static const char* const kStatus[] = {"", "DevSelfCheck", "ExtInputAlarm"};
  r->emStatus = TextIndex(JsonMember(data, "Status"), kStatus);
  Text(data, "SN", r->szSN);
}

void ParseWireLessDevLowPowerInfo(const Json::Value& data, DEV_EVENT_WIRELESS_DEV_LOW_POWER_INFO* r,
                                  const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                                  const EventAction* action) {
  if (r == nullptr) return;
  AccessoryHead(data, r, header, action);
  r->bLowPower = Bool01(JsonMember(data, "LowPower"));
  static const char* const kTypes[] = {"",          "RemoteControl", "Defence",       "KeyBoard",
                                       "SmartLock", "AlarmBell",     "ExternalSensor"};
  r->emType = TextIndex(JsonMember(data, "Type"), kTypes);
  if (Has(data, "SenseMethod")) r->nSenseMethod = SenseMethod(data);
  r->fPercent = static_cast<float>(Real(JsonMember(data, "Percent")));
  Text(data, "SN", r->szSN);
  static const char* const kStatus[] = {"", "BatAbnormal"};
  r->emStatus = TextIndex(JsonMember(data, "Status"), kStatus);
}

void ParseSensorAbnormalInfo(const Json::Value& data, DEV_EVENT_SENSOR_ABNORMAL_INFO* r,
                             const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                             const EventAction* action) {
  if (r == nullptr) return;
  AccessoryHead(data, r, header, action);
  Text(data, "SN", r->szSN);
  static const char* const kStatus[] = {"", "Short", "Break", "Intruded", "Mask", "Normal", "Offline", "Alarm", "Fault"};
  r->emStatus = TextIndex(JsonMember(data, "Status"), kStatus);
  r->nSenseMethod = SenseMethod(data);
}

void ParseModuleLostInfo(const Json::Value& data, DEV_EVENT_MODULE_LOST_INFO* r, const EventCommonHeader* header,
                         const uint32_t* /*snapFlags*/, const EventAction* action) {
  if (r == nullptr) return;
  AccessoryHead(data, r, header, action);
  if (header != nullptr) r->nEventID = header->nEventID;
  r->nACK = UInt(JsonMember(data, "ACK"));
  static const char* const kTypes[] = {"", "M-BUS", "RS-485", "CAN", "NET"};
  static const char* const kDevTypes[] = {"",          "SmartLock", "Defence",     "KeyBoard",           "RemoteControl",
                                          "Magnetomer", "AlarmBell", "AccessSubController", "GPS", "WIFI",
                                          "MobileDevice", "LiftController", "Printer"};
  r->emType = TextIndex(JsonMember(data, "Type"), kTypes);
  r->emDevType = TextIndex(JsonMember(data, "DevType"), kDevTypes);
  if (Has(data, "SenseMethod")) r->nSenseMethod = SenseMethod(data);
  const Json::Value& addr = JsonMember(data, "Addr");
  uint32_t n = tamblix::ClampCount(ElementCount(addr), 32);
  r->nAddrNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) r->nAddr[i] = Int(ElementAt(addr, i));
  r->bOnline = Bool01(JsonMember(data, "Online"));
  Text(data, "SN", r->szSN);
}

void ParseVehiclePeripheralAlarmInfo(const Json::Value& data, DEV_EVENT_VEHICLE_PERIPHERAL_ALARM_INFO* r,
                                     const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return;
  r->nAction = aek::ActionOf(action);
  Text(data, "Name", r->szName);
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->nPTS = traffic_kit::WholePts(header->PTS);
    r->UTC = header->UTC;
  }
  const Json::Value& gps = JsonMember(data, "GPS");
  if (Present(gps)) ParseGpsStatus(gps, &r->stuGPS);
  static const char* const kTypes[] = {"", "CAN"};
  r->emPeripheralType = TextIndex(JsonMember(data, "PeripheralType"), kTypes);
  const Json::Value& alarm = JsonMember(data, "AlarmType");
  if (Present(alarm)) r->nAlarmType = ReadIntInRange(alarm, 1, 7, 0);
  r->dbSpeed = Real(JsonMember(data, "Speed"));
  r->dbDistance = Real(JsonMember(data, "Distance"));
}

void ParseDoTalkActionInfo(const Json::Value& data, DEV_EVENT_DO_TALK_ACTION_INFO* r, EventGroupInfo* /*group*/,
                           const EventTransferInfo* /*transfer*/, const EventCommonHeader* header,
                           const EventAction* action) {
  if (r == nullptr) return;
  r->nAction = aek::ActionOf(action);
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  Text(data, "Name", r->szName);
  Text(data, "CallID", r->szCallID);
  static const char* const kTalkActions[] = {"", "Invite", "Hangup"};
  r->emTalkAction = TextIndex(JsonMember(data, "Action"), kTalkActions);
  const Json::Value& mask = JsonMember(data, "CallSrcMask");
  if (Present(mask)) {
    uint32_t bits = UInt(mask);
    r->emCallSource = (bits & 1u) ? 1 : (bits & 2u) ? 2 : (bits & 4u) ? 3 : 0;
  }
  static const char* const kReasons[] = {"", "AnswerByZDH", "RefuseByZDH", "HangupByZDO"};
  r->emHangupReason = TextIndex(JsonMember(data, "HangupReason"), kReasons);
}

void ParseConsumptionEventInfo(const Json::Value& data, DEV_EVENT_CONSUMPTION_EVENT_INFO* r,
                               const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                               const EventAction* action) {
  if (r == nullptr) return;
  aek::HeadB(r, header, aek::ActionOf(action));
  const Json::Value& real = JsonMember(data, "RealUTC");
  if (Present(real)) {
    r->bRealUTC = 1;
    r->stuRealUTC = UtcSecondsToTimeEx(tamblix::LenientSeconds(real));
  }
  r->nRecNo = UInt(JsonMember(data, "RecNo"));
  r->nBlockId = UInt(JsonMember(data, "BlockId"));
  static const char* const kTypes[] = {"", "Entry", "Exit"};
  r->emType = TextIndex(JsonMember(data, "Type"), kTypes);
  r->nStatus = ReadIntInRange(JsonMember(data, "Status"), 0, 1, -1);
  r->nCardType = ReadIntInRange(JsonMember(data, "CardType"), 0, 19, -1);
  r->nUserType = ReadIntInRange(JsonMember(data, "UserType"), 0, 8, -1);
  r->nCardStatus = UInt(JsonMember(data, "CardStatus"));
  r->nMethod = ReadIntInRange(JsonMember(data, "Method"), 1, 48, 0);
  TextIfPresent(data, "CardNo", r->szCardNo);
  TextIfPresent(data, "ReaderID", r->szReaderID);
  TextIfPresent(data, "UserID", r->szUserID);
  r->nErrorCode = Int(JsonMember(data, "ErrorCode"));
  TextIfPresent(data, "SnapURL", r->szSnapURL);
  r->nSimilarity = UInt(JsonMember(data, "Similarity"));
  r->nEventType = ReadIntInRange(JsonMember(data, "EventType"), 0, 3, -1);
  r->nConsumptionAmount = UInt(JsonMember(data, "ConsumptionAmount"));
  r->nRechargeAmount = UInt(JsonMember(data, "RechargeAmount"));
  TextIfPresent(data, "TransactionSerialNumber", r->szTransactionSerialNumber);
  const Json::Value& images = JsonMember(data, "ImageInfo");
  uint32_t n = tamblix::ClampCount(ElementCount(images), 6);
  r->nImageInfoNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = ElementAt(images, i);
    r->stuImageInfo[i].nType = ReadIntInRange(JsonMember(e, "Type"), 0, 5, -1);
    r->stuImageInfo[i].nOffset = UInt(JsonMember(e, "Offset"));
    r->stuImageInfo[i].nLength = UInt(JsonMember(e, "Length"));
    r->stuImageInfo[i].nWidth = UInt(JsonMember(e, "Width"));
    r->stuImageInfo[i].nHeight = UInt(JsonMember(e, "Height"));
  }
  TextIfPresent(data, "LastTransactionSerialNumber", r->szLastTransactionSerialNumber);
}
