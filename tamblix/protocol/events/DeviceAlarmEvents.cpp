#include "protocol/events/DeviceAlarmEvents.h"

#include <algorithm>

#include "Utils/EventTypeRegistry.h"
#include "Utils/JsonString.h"
#include "protocol/DateTimeText.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventParseKit.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

bool ParsePicInfo(const Json::Value& data, DEV_EVENT_PIC_INFO* r) {
  if (r == nullptr) return false;
  ParseDateTimeMs(JsonMember(data, "Time"), &r->stuTime);
  char type[64] = {};
  Text(data, "Type", type);
  r->nType = EventTypeFromName(type);
  r->nSpeed = Int(JsonMember(data, "Speed"));
  r->nSpeedHighLine = Int(JsonMember(data, "SpeedHighLine"));
  r->nDisk = Int(JsonMember(data, "Disk"));
  r->nCluster = Int(JsonMember(data, "Cluster"));
  r->nPartition = Int(JsonMember(data, "Partition"));
  Text(data, "HappenAddress", r->szHappenAddress);
  Text(data, "PicID", r->szPicID);
  Text(data, "Plate", r->szPlate);
  return true;
}

bool ParseNetPlayCheckInfo(const Json::Value& data, DEV_EVENT_NET_PLAY_CHECK_INFO* r) {
  if (r == nullptr) return false;
  Text(data, "IC", r->szIC);
  Text(data, "NetBarName", r->szNetBarName);
  Text(data, "NetBarID", r->szNetBarID);
  Text(data, "Address", r->szAddress);
  return true;
}

bool ParseSnapByTimeInfo(const Json::Value& data, DEV_EVENT_SNAP_BY_TIME_INFO* r) {
  if (r == nullptr) return false;
  UIntIfPresent(data, "LiquidLevel", r->nLiquidLevel);
  UIntIfPresent(data, "DistMeasure", r->nDistMeasure);
  IntIfPresent(data, "Temperature", r->nTemperature);
  IntIfPresent(data, "Humidity", r->nHumidity);
  const Json::Value& list = JsonMember(data, "DataArray");
  uint32_t n = tamblix::ClampCount(ElementCount(list), 20);
  r->nDataArrayNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = ElementAt(list, i);
    SnapSensorReading& s = r->stuDataArray[i];
    s.nLiquidLevel = UInt(JsonMember(e, "LiquidLevel"));
    s.nDistMeasure = UInt(JsonMember(e, "DistMeasure"));
    s.nTemperature = Int(JsonMember(e, "Temperature"));
    s.nHumidity = Int(JsonMember(e, "Humidity"));
    s.nWaterFlow = UInt(JsonMember(e, "WaterFlow"));
    s.bAlarmFlag = Bool01(JsonMember(e, "AlarmFlag"));
  }
  return true;
}

bool ParsePtzPresetInfo(const Json::Value& data, DEV_EVENT_PTZ_PRESET_INFO* r) {
  if (r == nullptr) return false;
  Text(data, "Name", r->stuHead.szName);
  const Json::Value& position = JsonMember(data, "Position");
  if (position.isArray() && position.size() > 2)
    for (unsigned i = 0; i < 3; ++i) r->fPosition[i] = static_cast<float>(Real(position[i]));
  r->nPresetID = Int(JsonMember(data, "PresetID"));
  return true;
}

bool ParseRfidInfo(const Json::Value& data, DEV_EVENT_RFID_INFO* r) {
  if (r == nullptr) return false;
  const Json::Value& list = JsonMember(data, "RFID");
  if (!list.isNull() && !list.isArray()) return true;
  uint32_t n = tamblix::ClampCount(ElementCount(list), 10);
  r->nRFIDNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) GetJsonString(ElementAt(list, i), r->szRFID[i], sizeof r->szRFID[i], true);
  return true;
}

bool ParseAlarmIpcInfo(const Json::Value& /*data*/, DEV_EVENT_ALARM_IPC_INFO* r, int32_t startFlag,
                       const EventCommonHeader* header) {
  if (r == nullptr) return false;
  if (header != nullptr) r->stuHead = *header;
  r->bNotStart = startFlag;
  return true;
}

void ParseAudioIntensityData(const Json::Value& object, char (*texts)[128]) {
  if (texts == nullptr) return;
  Text(object, "Type", texts[0]);
  Text(object, "Msg", texts[1]);
}

bool ParseAudioIntensityInfo(const Json::Value& data, DEV_EVENT_AUDIO_INTENSITY_INFO* r, EventGroupInfo* /*group*/,
                             const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->PTS = header->PTS;
    r->UTC = header->UTC;
  }
  r->nAction = aek::ActionOf(action);
  static_assert(offsetof(DEV_EVENT_AUDIO_INTENSITY_INFO, szMsg) ==
                    offsetof(DEV_EVENT_AUDIO_INTENSITY_INFO, szType) + 128,
                "the two texts stand one after the other");
  ParseAudioIntensityData(JsonMember(data, "PelvoroAudioIntensity"), &r->szType);
  return true;
}

bool ParseQXopCustomInfo(const Json::Value& data, DEV_EVENT_QXOP_CUSTOM_INFO* r, EventGroupInfo* /*group*/,
                         const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  r->nAction = aek::ActionOf(action);
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    aek::CopyName(r->szName, header);
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
    r->PTS = header->PTS;
  }
  r->nSourceIndex = Int(JsonMember(data, "SourceIndex"));
  const Json::Value& app = JsonMember(data, "AppInfo");
  if (Present(app)) {
    Text(app, "AppName", r->szAppName);
    Text(app, "AppVersion", r->szAppVersion);
  }
  Text(data, "CustomData", r->szCustomData);
  TextIfPresent(data, "Class", r->szClass);
  return true;
}

void ParseEmergencyInfo(const Json::Value& data, int32_t action, const EventCommonHeader* /*header*/,
                        DEV_EVENT_EMERGENCY_INFO* r) {
  if (r == nullptr) return;
  r->nAction = action;
  r->nID = UInt(JsonMember(data, "ID"));
  ParseGpsStatus(JsonMember(data, "GPS"), &r->stuGPS);
  Text(data, "IMEI", r->szIMEI);
  r->nDistance = UInt(JsonMember(data, "Distance"));
  Text(data, "PlateNumber", r->szPlateNumber);
  Text(data, "ReplyNumber", r->szReplyNumber);
  const Json::Value& images = JsonMember(data, "ImageInfo");
  if (!images.isArray()) return;
  uint32_t n = tamblix::ClampCount(images.size(), 16);
  r->nImageInfoNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) ParseImageFile(ElementAt(images, i), &r->stuImageInfo[i].stuImage);
}

void ParseManualAlarmInfo(const Json::Value& data, DEV_EVENT_MANUAL_ALARM_INFO* r, const EventCommonHeader* header,
                          const EventAction* action) {
  if (r == nullptr) return;
  r->nAction = aek::ActionOf(action);
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->UTC = header->UTC;
  }
  r->nEventID = Int(JsonMember(data, "EventID"));
  const Json::Value& images = JsonMember(data, "Image");
  uint32_t n = tamblix::ClampCount(ElementCount(images), 3);
  r->nImageNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = ElementAt(images, i);
    r->stuImage[i].nOffset = UInt(JsonMember(e, "Offset"));
    r->stuImage[i].nLength = UInt(JsonMember(e, "Length"));
    r->stuImage[i].nWidth = UInt(JsonMember(e, "Width"));
    r->stuImage[i].nHeight = UInt(JsonMember(e, "Height"));
  }
  ParseGpsStatus(JsonMember(data, "GPS"), &r->stuGPS);
}

namespace {

// The action header with the name read from Data.
template <typename R>
void HeadWithDataName(const Json::Value& data, R* r, const EventCommonHeader* header, const EventAction* action) {
  aek::HeadB(r, header, aek::ActionOf(action), false);
  Text(data, "Name", r->szName);
}

}  // namespace

void ParseDoorNotClosedInfo(const Json::Value& data, DEV_EVENT_DOOR_NOT_CLOSED_INFO* r,
                            const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                            const EventAction* action) {
  if (r == nullptr) return;
  HeadWithDataName(data, r, header, action);
  Text(data, "SN", r->szSN);
  r->bRealUTC = 0;
  const Json::Value& real = JsonMember(data, "RealUTC");
  if (Present(real)) {
    r->bRealUTC = 1;
    r->stuRealUTC = UtcSecondsToTimeEx(tamblix::LenientSeconds(real));
  }
  IntIfPresent(data, "OpenTimeOut", r->nOpenTimeOut);
  UIntIfPresent(data, "ACK", r->nACK);
  const Json::Value& gps = JsonMember(data, "GPS");
  if (Present(gps)) ParseGpsStatus(gps, &r->stuGPS);
}

void ParseAiPickDetectInfo(const Json::Value& data, DEV_EVENT_AI_PICK_DETECT_INFO* r, const EventCommonHeader* header,
                           const uint32_t* /*snapFlags*/, const EventAction* action) {
  if (r == nullptr) return;
  HeadWithDataName(data, r, header, action);
  Text(data, "Content", r->szContent);
}

void ParseSnapTaskInfo(const Json::Value& data, DEV_EVENT_SNAP_TASK_INFO* r, const EventCommonHeader* header,
                       const uint32_t* /*snapFlags*/, const EventAction* action) {
  if (r == nullptr) return;
  HeadWithDataName(data, r, header, action);
  Text(data, "CameraID", r->szCameraID);
  r->nTaskID = UInt(JsonMember(data, "TaskID"));
}
