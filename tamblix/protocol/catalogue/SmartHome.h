// The smart-home manager service ("SmartHomeManager."): instance, scene
// change and authorisation confirmations, and the list of devices.
#pragma once

#include <cstdint>
#include <list>

#include "protocol/RequestBase.h"

struct NET_IN_CONFIRM_SCENE_CHANGE {
  uint32_t dwSize;  // 40
  char szSceneID[32];
  int32_t bNotConfirmed;  // 0 writes "Result": 1
};
static_assert(sizeof(NET_IN_CONFIRM_SCENE_CHANGE) == 40, "NET_IN_CONFIRM_SCENE_CHANGE layout");

struct NET_IN_CONFIRM_AUTHORIZED {
  uint32_t dwSize;
  int32_t nTriggerResult;
  const char* pszQRCode;  // the caller's until Serialize; the QR key: never logged
  int32_t bIsTest;
  uint32_t nTimeout;
  uint32_t nExpiryTime;
};

struct NET_SMART_HOME_DEVICE {
  uint32_t dwSize;       // 264
  int32_t emDeviceType;  // 1 "Projector", 2 "SequencePower", 0 other
  char szDeviceID[128];
  char szName[128];
};
static_assert(sizeof(NET_SMART_HOME_DEVICE) == 264, "NET_SMART_HOME_DEVICE layout");

int32_t SmartHomeDeviceKindFromName(const char* name);
void SizedCopySmartHomeDevice(const NET_SMART_HOME_DEVICE* source, NET_SMART_HOME_DEVICE* destination);

class CReqSmartHomeInstance : public InstanceRequest {
 public:
  CReqSmartHomeInstance() : InstanceRequest("SmartHomeManager.factory.instance") {}
};

class CReqSmartHomeDestroy : public IREQ {
 public:
  CReqSmartHomeDestroy() : IREQ("SmartHomeManager.destroy") {}
};

class CReqConfirmSceneChangeResult : public IREQ {
 public:
  CReqConfirmSceneChangeResult() : IREQ("SmartHomeManager.confirmSceneChangeResult"), stuIn{} {
    stuIn.dwSize = sizeof stuIn;
  }
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_CONFIRM_SCENE_CHANGE* in);
  bool PackParams(Json::Value& root) override;
  NET_IN_CONFIRM_SCENE_CHANGE stuIn;
};

class CReqConfirmAuthorizedResult : public IREQ {
 public:
  CReqConfirmAuthorizedResult() : IREQ("SmartHomeManager.confirmAuthorizedResult"), stuIn{} {
    stuIn.dwSize = sizeof stuIn;
  }
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_CONFIRM_AUTHORIZED* in);
  bool PackParams(Json::Value& root) override;
  NET_IN_CONFIRM_AUTHORIZED stuIn;
};

class CReqSmartHomeGetDeviceList : public IREQ {
 public:
  CReqSmartHomeGetDeviceList() : IREQ("SmartHomeManager.getDeviceList") {}
  const std::list<NET_SMART_HOME_DEVICE>& GetDeviceList() const { return lstDevices; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  std::list<NET_SMART_HOME_DEVICE> lstDevices;
};
