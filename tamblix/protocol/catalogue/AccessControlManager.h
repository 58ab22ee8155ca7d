// The access-control manager service ("accessControlManager."): a main
// controller's sub-controllers, their routes, logs, clocks and QR decoding.
#pragma once

#include <cstdint>
#include <memory>

#include "protocol/RequestBase.h"

struct NET_IN_ACM_DEVICE {
  uint32_t dwSize;
  int32_t nDevAddr;
  char szName[128];
};
struct NET_IN_ACM_DEVICE_LIST {
  uint32_t dwSize;
  int32_t anDevAddrs[64];
  int32_t nDevAddrNum;
};
struct NET_IN_ACM_DEVICE_ADDR {
  uint32_t dwSize;
  int32_t nDevAddr;
};
struct NET_IN_ACM_ROUTE_INDEX {
  uint32_t dwSize;
  uint32_t nIndex;
};
struct NET_REPEAT_ENTER_POINT {
  int32_t nReaderIDNum;  // at most 32
  char szReaderIDs[32][32];
  uint8_t byReserved[128];
};
struct NET_REPEAT_ENTER_ROUTE {
  int32_t nPointNum;  // at most 32
  NET_REPEAT_ENTER_POINT stuPoints[32];
  int32_t nTimeSections;
  int32_t bFlag;
  char szName[128];
};
struct NET_ABLOCK_POINT {
  int32_t nDoorNum;
  int32_t anDoors[128];
  uint8_t byReserved[128];
};
struct NET_ABLOCK_ROUTE {
  int32_t nPointNum;  // at most 32
  NET_ABLOCK_POINT stuPoints[32];
  int32_t nTimeSections;
  int32_t bFlag;
  char szName[128];
};
struct NET_IN_ACM_SET_REPEAT_ENTER_ROUTE {
  uint32_t dwSize;
  uint32_t nIndex;
  NET_REPEAT_ENTER_ROUTE stuRoute;
};
struct NET_IN_ACM_SET_ABLOCK_ROUTE {
  uint32_t dwSize;
  uint32_t nIndex;
  NET_ABLOCK_ROUTE stuRoute;
};
struct NET_IN_ACM_QRCODE_DECODE_INFO {
  uint32_t dwSize;
  int32_t emCipher;  // 0 "", 1 "AES-256"
  char szKey[36];
};
struct NET_IN_ACM_CLEAR_REPEAT_ENTER {
  char szCardNo[1056];
};

struct NET_OUT_ACM_ADD_DEVICE {
  uint32_t dwSize;
  int32_t nFailedCode;
};
struct NET_ACM_DEVICE_RESULT {
  int32_t nDevAddr;
  int32_t nFailedCode;
  uint8_t byReserved[128];
};
struct NET_OUT_ACM_REMOVE_DEVICE {
  uint32_t dwSize;
  int32_t nResultNum;
  NET_ACM_DEVICE_RESULT stuResults[64];
};
struct NET_ACM_DEVICE_STATE {
  int32_t nDevAddr;
  int32_t nState;
  uint8_t byReserved[128];
};
struct NET_OUT_ACM_DEVICE_STATES {
  uint32_t dwSize;
  NET_ACM_DEVICE_STATE stuStates[64];
  int32_t nStateNum;
};
struct NET_ACM_DOOR_READERS {
  int32_t nDoor;
  int32_t nReaderIDNum;
  char szReaderIDs[32][32];
  uint8_t byReserved[64];
};
struct NET_ACM_SUBCONTROLLER_INFO {
  int32_t nDevAddr;
  char szName[128];
  int32_t emAccessProperty;  // "" 0, "bidirect", "unidirect"
  char szDeviceType[128];
  char szVersion[128];
  int32_t nDoorNum;  // at most 128
  NET_ACM_DOOR_READERS stuDoors[128];
  uint8_t byReserved[128];
};
struct NET_OUT_ACM_SUBCONTROLLER_INFO {
  uint32_t dwSize;
  NET_ACM_SUBCONTROLLER_INFO stuInfos[64];
  int32_t nInfoNum;
};
struct NET_OUT_ACM_REPEAT_ENTER_ROUTE {
  uint32_t dwSize;
  NET_REPEAT_ENTER_ROUTE stuRoute;
};
struct NET_OUT_ACM_ABLOCK_ROUTE {
  uint32_t dwSize;
  NET_ABLOCK_ROUTE stuRoute;
};
struct NET_OUT_ACM_LOG_STATUS {
  uint32_t dwSize;
  int32_t bLogStatus;
};
struct NET_OUT_ACM_SYNC_TIME {
  uint32_t dwSize;
  int32_t anErrorDevAddrs[64];
  int32_t nErrorDevAddrNum;
};

static_assert(sizeof(NET_IN_ACM_DEVICE) == 136 && sizeof(NET_IN_ACM_DEVICE_LIST) == 264, "ACM input layouts");
static_assert(sizeof(NET_IN_ACM_SET_REPEAT_ENTER_ROUTE) == 37140 && sizeof(NET_IN_ACM_SET_ABLOCK_ROUTE) == 20756,
              "ACM route inputs");
static_assert(sizeof(NET_IN_ACM_QRCODE_DECODE_INFO) == 44 && sizeof(NET_IN_ACM_CLEAR_REPEAT_ENTER) == 1056,
              "ACM inputs");
static_assert(sizeof(NET_REPEAT_ENTER_POINT) == 1156 && sizeof(NET_REPEAT_ENTER_ROUTE) == 37132, "repeat-enter route");
static_assert(sizeof(NET_ABLOCK_POINT) == 644 && sizeof(NET_ABLOCK_ROUTE) == 20748, "AB lock route");
static_assert(sizeof(NET_OUT_ACM_REMOVE_DEVICE) == 8712 && sizeof(NET_OUT_ACM_DEVICE_STATES) == 8712, "ACM lists");
static_assert(sizeof(NET_ACM_DOOR_READERS) == 1096 && sizeof(NET_ACM_SUBCONTROLLER_INFO) == 140812, "ACM info");
static_assert(sizeof(NET_OUT_ACM_SUBCONTROLLER_INFO) == 9011976, "ACM info list");
static_assert(sizeof(NET_OUT_ACM_REPEAT_ENTER_ROUTE) == 37136 && sizeof(NET_OUT_ACM_ABLOCK_ROUTE) == 20752,
              "ACM route outputs");
static_assert(sizeof(NET_OUT_ACM_SYNC_TIME) == 264, "ACM sync time");

// The classes of this service: an input record of the class's kind, an
// output record where the method has one. SetRequestInput copies the header
// and the whole input record.
template <typename In>
class AcmRequest : public IREQ {
 public:
  explicit AcmRequest(const char* method) : IREQ(method), stuIn{} {}
  void SetRequestInput(const REQ_HEADER* header, const In* in) {
    SetHeader(header);
    if (in != nullptr) stuIn = *in;
  }
  In stuIn;
};

template <typename Out>
struct AcmOutput {
  AcmOutput() : stuOut{} { stuOut.dwSize = sizeof stuOut; }
  Out stuOut;
};

class ReqAccessCTLManagerAddDeivce : public AcmRequest<NET_IN_ACM_DEVICE>, public AcmOutput<NET_OUT_ACM_ADD_DEVICE> {
 public:
  ReqAccessCTLManagerAddDeivce() : AcmRequest("accessControlManager.addDevice") {}
  NET_OUT_ACM_ADD_DEVICE* GetFailedCode() { return &stuOut; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
};

class ReqAccessCTLManagerModifyDeivce : public AcmRequest<NET_IN_ACM_DEVICE> {
 public:
  ReqAccessCTLManagerModifyDeivce() : AcmRequest("accessControlManager.modifyDevice") {}
  bool PackParams(Json::Value& root) override;
};

class ReqAccessCTLManagerRemoveDeivce : public AcmRequest<NET_IN_ACM_DEVICE_LIST>,
                                        public AcmOutput<NET_OUT_ACM_REMOVE_DEVICE> {
 public:
  ReqAccessCTLManagerRemoveDeivce() : AcmRequest("accessControlManager.removeDevice") {}
  NET_OUT_ACM_REMOVE_DEVICE* GetRemoveResult() { return &stuOut; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
};

// Its 9 MB output is allocated zeroed (untouched pages cost nothing); a reply
// is refused when it could not be.
class ReqAccessCTLManagerGetInfo : public AcmRequest<NET_IN_ACM_DEVICE_LIST> {
 public:
  ReqAccessCTLManagerGetInfo();
  ~ReqAccessCTLManagerGetInfo() override;
  NET_OUT_ACM_SUBCONTROLLER_INFO* GetSubControllerInfo() { return pstuOut; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;

  NET_OUT_ACM_SUBCONTROLLER_INFO* pstuOut;
};

class ReqAccessCTLManagerGetState : public AcmRequest<NET_IN_ACM_DEVICE_LIST>,
                                    public AcmOutput<NET_OUT_ACM_DEVICE_STATES> {
 public:
  ReqAccessCTLManagerGetState() : AcmRequest("accessControlManager.getSubControllerStates") {}
  NET_OUT_ACM_DEVICE_STATES* GetSubControllerStates() { return &stuOut; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
};

class ReqAccessCTLManagerSetRepeatEnterRoute : public AcmRequest<NET_IN_ACM_SET_REPEAT_ENTER_ROUTE> {
 public:
  ReqAccessCTLManagerSetRepeatEnterRoute() : AcmRequest("accessControlManager.setRepeatEnterRoute") {}
  bool PackParams(Json::Value& root) override;
};

class ReqAccessCTLManagerGetRepeatEnterRoute : public AcmRequest<NET_IN_ACM_ROUTE_INDEX>,
                                               public AcmOutput<NET_OUT_ACM_REPEAT_ENTER_ROUTE> {
 public:
  ReqAccessCTLManagerGetRepeatEnterRoute() : AcmRequest("accessControlManager.getRepeatEnterRoute") {}
  NET_OUT_ACM_REPEAT_ENTER_ROUTE* GetRouteInfo() { return &stuOut; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
};

class ReqAccessCTLManagerSetABLockRoute : public AcmRequest<NET_IN_ACM_SET_ABLOCK_ROUTE> {
 public:
  ReqAccessCTLManagerSetABLockRoute() : AcmRequest("accessControlManager.setABLockRoute") {}
  bool PackParams(Json::Value& root) override;
};

class ReqAccessCTLManagerGetABLockRoute : public AcmRequest<NET_IN_ACM_ROUTE_INDEX>,
                                          public AcmOutput<NET_OUT_ACM_ABLOCK_ROUTE> {
 public:
  ReqAccessCTLManagerGetABLockRoute() : AcmRequest("accessControlManager.getABLockRoute") {}
  NET_OUT_ACM_ABLOCK_ROUTE* GetRouteInfo() { return &stuOut; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
};

class ReqAccessCTLManagerGetLogState : public AcmRequest<NET_IN_ACM_DEVICE_ADDR>,
                                       public AcmOutput<NET_OUT_ACM_LOG_STATUS> {
 public:
  ReqAccessCTLManagerGetLogState() : AcmRequest("accessControlManager.getLogStatus") {}
  NET_OUT_ACM_LOG_STATUS* GetLogStatus() { return &stuOut; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
};

class ReqAccessCTLManagerSyncOfflineLog : public AcmRequest<NET_IN_ACM_DEVICE_ADDR> {
 public:
  ReqAccessCTLManagerSyncOfflineLog() : AcmRequest("accessControlManager.syncOfflineLog") {}
  bool PackParams(Json::Value& root) override;
};

class ReqAccessCTLManagerSyncTime : public AcmRequest<NET_IN_ACM_DEVICE_LIST>, public AcmOutput<NET_OUT_ACM_SYNC_TIME> {
 public:
  ReqAccessCTLManagerSyncTime() : AcmRequest("accessControlManager.syncSubControllerTime") {}
  NET_OUT_ACM_SYNC_TIME* GetErrorDevices() { return &stuOut; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
};

// The decoding key is a secret: it travels in the request only.
class ReqAccessCTLManagerSetQRDecodeInfo : public AcmRequest<NET_IN_ACM_QRCODE_DECODE_INFO> {
 public:
  ReqAccessCTLManagerSetQRDecodeInfo() : AcmRequest("accessControlManager.setQRCodeDecodeInfo") {}
  bool PackParams(Json::Value& root) override;
};

class CReqClearRepeatEnter : public AcmRequest<NET_IN_ACM_CLEAR_REPEAT_ENTER> {
 public:
  CReqClearRepeatEnter() : AcmRequest("accessControlManager.clearRepeatEnter") {}
  bool PackParams(Json::Value& root) override;
};
