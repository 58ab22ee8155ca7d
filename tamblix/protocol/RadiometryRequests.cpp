#include "protocol/RadiometryRequests.h"

#include <cstring>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "Utils/Log.h"

using namespace tamblix;

CReqGetHeatMapsDirectly::CReqGetHeatMapsDirectly() : IREQ("RadiometryManager.getHeatMapsDirectly") {}

void CReqGetHeatMapsDirectly::SetRequestInfo(const RequestIds& ids, const HeatMapInput& input,
                                             const HeatMapOutput& output) {
  session = ids.session;
  id = ids.id;
  object = ids.object;
  inputHead_ = input.reserved;
  channel_ = input.nChannel;
  output_ = output;
}

bool CReqGetHeatMapsDirectly::PackParams(Json::Value& root) {
  root["params"]["channel"] = channel_;
  return true;
}

int CReqGetHeatMapsDirectly::Deserialize(const char* data, int length) {
  if (data == nullptr || length <= 0) return static_cast<int>(TAMBLIX_ERROR_DATA);
  // The JSON header ends at the first zero byte; the heat-map bytes follow it.
  const size_t textLength = strnlen(data, static_cast<size_t>(length));
  Json::Value root;
  if (!JsonParseText(data, data + textLength, root) || !JsonResultTrue(root))
    return static_cast<int>(TAMBLIX_ERROR_DATA);
  const Json::Value& info = JsonParams(root, "dataInfo");
  HeatMapInfo& h = output_.stuInfo;
  h.nHeight = JsonInt(JsonMember(info, "Height"));
  h.nWidth = JsonInt(JsonMember(info, "Width"));
  h.nChannel = JsonInt(JsonMember(info, "Channel"));
  ParsePlainDateTime(JsonMember(info, "Time"), &h.stuTime);
  h.nLength = JsonInt(JsonMember(info, "Length"));
  GetJsonString(JsonMember(info, "sensorType"), h.szSensorType, sizeof h.szSensorType, true);
  const Json::Value& unzip = JsonMember(info, "Unzip");
  h.nParamR = JsonInt(JsonMember(unzip, "ParamR"));
  h.nParamB = JsonInt(JsonMember(unzip, "ParamB"));
  h.nParamF = JsonInt(JsonMember(unzip, "ParamF"));
  h.nParamO = JsonInt(JsonMember(unzip, "ParamO"));
  output_.nRetLength = h.nLength;
  if (output_.pstFileBuf == nullptr || output_.nBufSize == 0) return static_cast<int>(TAMBLIX_ERROR_DATA);
  const uint32_t want = static_cast<uint32_t>(h.nLength);
  if (static_cast<uint32_t>(output_.nBufSize) < want) {
    LogSetSource("RadiometryManager", __LINE__, 0);
    LogPrintf("The length of pstFileBuf is not enough, and expectant length is %d.", h.nLength);
    return static_cast<int>(TAMBLIX_ERROR_NULL_POINTER);
  }
  // The bytes end one byte before the end of the data and must lie behind the header.
  const uint64_t behind = static_cast<uint64_t>(length) - textLength;
  if (uint64_t{want} + 1 > behind) return static_cast<int>(TAMBLIX_ERROR_DATA);
  std::memcpy(output_.pstFileBuf, data + (static_cast<size_t>(length) - want - 1), want);
  return 0;
}

ReqGetRadiometryYImage::ReqGetRadiometryYImage() : IREQ("RadiometryManager.getThermalYImage") {}

void ReqGetRadiometryYImage::SetRequestInfo(const RequestIds& ids, ThermalYImageInfo* info) {
  session = ids.session;
  id = ids.id;
  object = ids.object;
  info_ = info;
}

bool ReqGetRadiometryYImage::PackParams(Json::Value& root) {
  root["params"]["info"]["Channel"] = channel_;
  return true;
}

bool ReqGetRadiometryYImage::ParseParams(Json::Value& reply) {
  // Nowhere to write before the caller has given its record.
  if (!JsonMember(reply, "result").isBool() || info_ == nullptr) return false;
  const Json::Value& meta = JsonParams(reply, "metadata");
  info_->nWidth = JsonUInt(JsonMember(meta, "Width"));
  info_->nHeight = JsonUInt(JsonMember(meta, "Height"));
  info_->nLength = JsonUInt(JsonMember(meta, "Length"));
  info_->dbPTS = JsonDouble(JsonMember(meta, "PTS"));
  return true;
}
