// The network application service ("netApp."): network interfaces, a ping's
// result, network resource use, the mobile module's signal and WPS.
#pragma once

#include <cstdint>

#include "protocol/RequestBase.h"
#include "protocol/catalogue/RequestText.h"

struct NET_IN_NETAPP_GET_PING_STATUS {
  uint32_t dwSize;  // 644
  char szAddress[640];
};
struct NET_OUT_NETAPP_GET_PING_STATUS {
  uint32_t dwSize;  // 524
  float fAveDelay;
  float fLossRate;
  uint8_t byReserved[512];
};
struct NET_OUT_NETAPP_NET_RESOURCE_STAT {
  uint32_t dwSize;  // 32
  int32_t nIPChannelIn, nNetRemain, nNetCapability, nRemotePreview, nRemotePlayAndDownload, nRemoteSendRemain,
      nRemoteSendCapability;
};
struct NET_IN_NETAPP_GET_MOBILE_RSSI {
  uint32_t dwSize;  // 8
  int32_t emName;   // 0 "3G", 1 "3G1", 2 "3G2", 3 "3G3"
};
struct NET_OUT_NETAPP_GET_MOBILE_RSSI {
  uint32_t dwSize;  // 40
  int32_t emWorkMode;
  uint32_t dwTdScdma, dwWcdma, dwCdma1x, dwEdge, dwEvdo, dwTdLte, dwFddLte, dwNr;
};
// The WPS PIN of the reply is always terminated.
struct NET_CTRL_CONNECT_WIFI_BY_WPS {
  uint32_t dwSize;
  uint32_t dwReserved;
  int32_t nType;
  char szSSID[36];
  char szApPin[16];
  char szWLanPin[20];
  char szOutWLanPin[16];
};
struct NET_NETINTERFACE_INFO {
  uint32_t dwSize;  // 5060
  int32_t bValid;
  int32_t bVirtual;
  int32_t nSpeed;
  int32_t emDHCPState;  // "Disable" 0, "Working" 1, "Success" 2, else -1
  char szName[260];
  char szType[260];
  char szPhysicalAddress[40];
  char szApSSID[36];
  char szConnStatus[260];
  int32_t nSupportedModeNum;
  char szSupportedModes[64][64];
  int32_t bSupportLongPoE;
  char szNetCardName[8];
  char szModuleName[32];
  char szIMEI[16];
  char szICCID[24];
};
struct NET_OUT_NETAPP_NET_INTERFACES {
  uint32_t dwSize;
  int32_t nInterfaceNum;
  NET_NETINTERFACE_INFO stuInterfaces[64];
};
static_assert(sizeof(NET_IN_NETAPP_GET_PING_STATUS) == 644 && sizeof(NET_OUT_NETAPP_GET_PING_STATUS) == 524 &&
                  sizeof(NET_OUT_NETAPP_NET_RESOURCE_STAT) == 32 && sizeof(NET_OUT_NETAPP_GET_MOBILE_RSSI) == 40,
              "netApp records");
static_assert(sizeof(NET_NETINTERFACE_INFO) == 5060, "NET_NETINTERFACE_INFO layout");

int32_t DhcpStateFromText(const std::string& text);
bool ParseNetInterfaceInfo(const Json::Value& value, NET_NETINTERFACE_INFO* record);
bool ParseNetInterfaceList(const Json::Value& value, NET_OUT_NETAPP_NET_INTERFACES* record);
void SizedCopyNetResourceStat(const NET_OUT_NETAPP_NET_RESOURCE_STAT* s, NET_OUT_NETAPP_NET_RESOURCE_STAT* d);
void SizedCopyNetInterfaceInfo(const NET_NETINTERFACE_INFO* s, NET_NETINTERFACE_INFO* d);

class CReqNetAppInstance : public InstanceRequest {
 public:
  CReqNetAppInstance() : InstanceRequest("netApp.factory.instance") {}
};

class CReqNetAppDestroy : public IREQ {
 public:
  CReqNetAppDestroy() : IREQ("netApp.destroy") {}
};

class CReqGetPingStatus : public IREQ {
 public:
  CReqGetPingStatus();
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_NETAPP_GET_PING_STATUS* in);
  const NET_OUT_NETAPP_GET_PING_STATUS* GetPingResult() const { return &stuOut; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  NET_IN_NETAPP_GET_PING_STATUS stuIn;
  NET_OUT_NETAPP_GET_PING_STATUS stuOut;
};

class CReqNetAppGetNetResourceStat : public IREQ {
 public:
  CReqNetAppGetNetResourceStat() : IREQ("netApp.getNetResourceStat") {}
  // The reply is written into the caller's record.
  void SetRequestInput(const REQ_HEADER* header, NET_OUT_NETAPP_NET_RESOURCE_STAT* out);
  bool ParseParams(Json::Value& reply) override;
  NET_OUT_NETAPP_NET_RESOURCE_STAT* pstuOut = nullptr;
};

class CReqNetAppGetMobileRSSI : public IREQ {
 public:
  CReqNetAppGetMobileRSSI();
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_NETAPP_GET_MOBILE_RSSI* in);
  const NET_OUT_NETAPP_GET_MOBILE_RSSI* GetMobileRSSI() const { return &stuOut; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  NET_IN_NETAPP_GET_MOBILE_RSSI stuIn;
  NET_OUT_NETAPP_GET_MOBILE_RSSI stuOut;
};

class CReqControlWifiConnectByWps : public IPDU {
 public:
  static const char* GetMethodName() { return "netApp.connectByWps"; }
  void SetRequestInput(const REQ_HEADER* header, NET_CTRL_CONNECT_WIFI_BY_WPS* record);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  tamblix::req::HeaderIds ids;
  NET_CTRL_CONNECT_WIFI_BY_WPS* pstuRecord = nullptr;
};

class CReqNetInterfaces : public IPDU {
 public:
  static const char* GetMethodName() { return "netApp.getNetInterfaces"; }
  // The caller's array of 64 interfaces.
  void SetRequestInput(const REQ_HEADER* header, NET_NETINTERFACE_INFO* interfaces);
  int32_t GetInterfaceNum() const { return nInterfaceNum; }
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  tamblix::req::HeaderIds ids;
  NET_NETINTERFACE_INFO* pstuInterfaces = nullptr;
  int32_t nInterfaceNum = 0;
};
