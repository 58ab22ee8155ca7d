// The encode service ("encode."): a channel's stream capabilities, the
// encoder's state and recording plans; and the password-reset contact
// ("PasswdFind.setContact").
#pragma once

#include <cstdint>

#include "protocol/RequestBase.h"
#include "protocol/catalogue/RequestText.h"

struct NET_IN_ENCODE_GET_CFG_CAPS {
  uint32_t dwSize;
  int32_t nChannel;
  int32_t emStream;       // 0 "Main", 1 "Extra1", 2 "Extra2", 3 "Extra3", 4 "Snapshot"; else none
  const char* pszConfig;  // JSON text of a configuration, or null; the caller's until Serialize
};
struct NET_RESOLUTION_SIZE {
  uint16_t wWidth;
  uint16_t wHeight;
};
struct NET_STREAM_CFG_CAPS {
  uint32_t dwSize;  // 4976
  int32_t anAudioCompressionTypes[64];
  int32_t nAudioCompressionTypeNum;
  uint32_t dwEncodeModeMask;  // bit i: video compression i
  NET_RESOLUTION_SIZE stuResolutionTypes[64];
  int32_t anResolutionFPSMax[64];
  int32_t nResolutionTypeNum;
  int32_t nMaxBitRate;
  int32_t nMinBitRate;
  uint8_t abyH264Profiles[4];  // 1 "Baseline", 2 "Main", 3 "Extended", 4 "High"
  int32_t nH264ProfileNum;
  int32_t nMaxCifPFrameSize;
  int32_t nMinCifPFrameSize;
  int32_t nFPSMax;
  NET_RESOLUTION_SIZE stuIndividualResolutionTypes[16][64];
  int32_t bIndividualResolution;
  int32_t anIndividualResolutionNum[16];
};
struct NET_OUT_ENCODE_CFG_CAPS {
  uint32_t dwSize;  // 39824
  NET_STREAM_CFG_CAPS stuMainFormat[3];
  NET_STREAM_CFG_CAPS stuExtraFormat[3];
  NET_STREAM_CFG_CAPS stuSnapFormat[2];
  int32_t nMainFormatNum, nExtraFormatNum, nSnapFormatNum;
};
struct NET_IN_ENCODE_GET_PLAN {
  uint32_t dwSize;
  int32_t nChannel;
  uint32_t nExpectTime;
  uint32_t nCapacity;
};
struct NET_OUT_ENCODE_GET_PLAN {
  uint32_t dwSize;
  int32_t nResolutionTypeNum;  // at most 64
  int32_t anResolutionTypes[64];
  int32_t emResolution;
  uint32_t nBitRate;
};
struct NET_IN_ENCODE_GET_PLAN_BY_RESOLUTION {
  uint32_t dwSize;
  int32_t nChannel;
  int32_t emResolution;
  uint32_t nBitRate;
  uint32_t nCapacity;
};
struct NET_OUT_ENCODE_GET_PLAN_BY_RESOLUTION {
  uint32_t dwSize;
  uint32_t nExpectTime;
};
// Personal data: it travels in the request only.
struct NET_IN_SET_CONTACT_FOR_RESET_PASSWD {
  uint32_t dwSize;  // 264
  int32_t nMode;
  char szContact[256];
};
static_assert(sizeof(NET_STREAM_CFG_CAPS) == 4976 && sizeof(NET_OUT_ENCODE_CFG_CAPS) == 39824, "encode caps");
static_assert(sizeof(NET_IN_SET_CONTACT_FOR_RESET_PASSWD) == 264, "reset contact");

// Writes the format's code ("PCM" 1, "ADPCM" 21, "G.711A" 2, "G.711Mu" 4,
// "G.726" 5, "AMR" 3, "AAC" 8; any case); another text leaves it.
void AudioFormatFromText(const Json::Value& value, int32_t* format);
// "Baseline" 1, "Main" 2, "Extended" 3, "High" 4 (any case); else left.
void H264ProfileFromText(const Json::Value& value, uint8_t* profile);
// A size by name (standard-dependent names by the video standard, 0 for the
// 576-line sizes, 1 for the 480-line ones) or "WxH"; true when both sides are
// not 0.
bool ResolutionSizeFromText(const Json::Value& value, NET_RESOLUTION_SIZE* size, int32_t videoStandard);
void FillStreamCaps(const Json::Value& format, NET_STREAM_CFG_CAPS* caps, int32_t videoStandard);
void FillStreamCapsList(const Json::Value& caps, NET_OUT_ENCODE_CFG_CAPS* record, int32_t videoStandard);

void SizedCopyEncodeCfgCapsIn(const NET_IN_ENCODE_GET_CFG_CAPS* s, NET_IN_ENCODE_GET_CFG_CAPS* d);
void SizedCopyStreamCfgCaps(const NET_STREAM_CFG_CAPS* s, NET_STREAM_CFG_CAPS* d);
void SizedCopyEncodeCfgCaps(const NET_OUT_ENCODE_CFG_CAPS* s, NET_OUT_ENCODE_CFG_CAPS* d);

class CReqEncodeInstance : public InstanceRequest {
 public:
  CReqEncodeInstance() : InstanceRequest("encode.factory.instance") {}
};

class CReqEncodeDestroy : public IREQ {
 public:
  CReqEncodeDestroy() : IREQ("encode.destroy") {}
};

class CReqEncodeGetCfgCaps : public IREQ {
 public:
  CReqEncodeGetCfgCaps();
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ENCODE_GET_CFG_CAPS* in, int32_t videoStandard);
  const NET_OUT_ENCODE_CFG_CAPS* GetCaps() const { return &stuOut; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  NET_IN_ENCODE_GET_CFG_CAPS stuIn;
  // Cleared (its dwSize kept) before each reply fills it.
  NET_OUT_ENCODE_CFG_CAPS stuOut;
  int32_t nVideoStandard = 0;
};

class CReqEncodeGetWholeState : public IREQ {
 public:
  CReqEncodeGetWholeState() : IREQ("encode.getWholeState") {}
  int32_t GetState() const { return nState; }
  bool ParseParams(Json::Value& reply) override;
  int32_t nState = 0;
};

class CReqEncodePlan : public IPDU {
 public:
  static const char* GetMethodName() { return "encode.getEncodePlan"; }
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ENCODE_GET_PLAN* in, NET_OUT_ENCODE_GET_PLAN* out);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  tamblix::req::HeaderIds ids;
  const NET_IN_ENCODE_GET_PLAN* pstuIn = nullptr;
  NET_OUT_ENCODE_GET_PLAN* pstuOut = nullptr;
};

class CReqEncodePlanByResolution : public IPDU {
 public:
  static const char* GetMethodName() { return "encode.getEncodePlanByResolution"; }
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ENCODE_GET_PLAN_BY_RESOLUTION* in,
                       NET_OUT_ENCODE_GET_PLAN_BY_RESOLUTION* out);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  tamblix::req::HeaderIds ids;
  const NET_IN_ENCODE_GET_PLAN_BY_RESOLUTION* pstuIn = nullptr;
  NET_OUT_ENCODE_GET_PLAN_BY_RESOLUTION* pstuOut = nullptr;
};

class CReqSetContactForResetPasswd : public IREQ {
 public:
  CReqSetContactForResetPasswd() : IREQ("PasswdFind.setContact"), stuIn{} { stuIn.dwSize = sizeof stuIn; }
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_SET_CONTACT_FOR_RESET_PASSWD* in);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  NET_IN_SET_CONTACT_FOR_RESET_PASSWD stuIn;
};
