// Two requests of the device's radiometry service: a heat map (raw bytes
// behind a JSON header) and the description of the thermal luminance image.
#pragma once

#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/RequestBase.h"

struct RequestIds {
  uint32_t session;
  uint32_t id;
  uint32_t object;
};

struct HeatMapInput {
  int32_t reserved;
  int32_t nChannel;
};
struct HeatMapInfo {
  int32_t nHeight;
  int32_t nWidth;
  int32_t nChannel;
  DateTime stuTime;
  int32_t nLength;  // data bytes behind the header
  char szSensorType[64];
  int32_t nParamR, nParamB, nParamF, nParamO;
};
struct HeatMapOutput {
  int32_t reserved;
  HeatMapInfo stuInfo;
  int32_t nBufSize;  // capacity of pstFileBuf
  char* pstFileBuf;
  int32_t nRetLength;
};

class CReqGetHeatMapsDirectly : public IREQ {
 public:
  CReqGetHeatMapsDirectly();
  void SetRequestInfo(const RequestIds& ids, const HeatMapInput& input, const HeatMapOutput& output);
  bool PackParams(Json::Value& root) override;
  // 0, TAMBLIX_ERROR_NULL_POINTER (buffer too small) or TAMBLIX_ERROR_DATA.
  int Deserialize(const char* data, int length) override;
  const HeatMapOutput& Output() const { return output_; }

 private:
  int32_t inputHead_ = 0;
  int32_t channel_ = 0;
  HeatMapOutput output_{};
};

struct ThermalYImageInfo {
  int32_t reserved;
  uint32_t nWidth;
  double dbPTS;
  uint32_t nHeight;
  uint32_t nLength;
};

class ReqGetRadiometryYImage : public IREQ {
 public:
  ReqGetRadiometryYImage();
  void SetChannel(int channel) { channel_ = channel; }
  void SetRequestInfo(const RequestIds& ids, ThermalYImageInfo* info);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;

 private:
  int32_t channel_ = 0;
  ThermalYImageInfo* info_ = nullptr;
};
