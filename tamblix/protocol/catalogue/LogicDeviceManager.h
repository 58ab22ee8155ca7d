// The logic device manager service ("LogicDeviceManager."): the device's
// logical cameras. Instance, destroy and the camera-state subscription are
// written whole; the others are IREQ classes. Also the camera lists of the
// matrix ("getCameraAll", "getCameraUsers", "setCamera") and the add-camera
// requests (singly, by device, by group).
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "protocol/RequestBase.h"
#include "protocol/catalogue/RemoteDevice.h"

// ---- camera states ----

struct NET_CAMERA_STATE_NOTIFY {
  uint32_t dwSize;  // 12
  uint32_t nChannel;
  int32_t emNotifyState;  // "Unconnect" 0 ... "Changed" 4; 255 none
};
static_assert(sizeof(NET_CAMERA_STATE_NOTIFY) == 12, "NET_CAMERA_STATE_NOTIFY layout");

// Called on the thread that reads the notification, inside that call; the
// record lives only for the call.
using CameraStateCallback = void (*)(uintptr_t callbackArg1, uintptr_t callbackArg2, NET_CAMERA_STATE_NOTIFY* state,
                                     int32_t size, uintptr_t user);

struct NET_IN_ATTACH_CAMERA_STATE {
  uint32_t dwSize;
  int32_t* pnChannels;  // the caller's; read while the text is made
  int32_t nChannelCount;
  CameraStateCallback cbCameraState;
  uintptr_t dwUser;
};

struct NET_IN_GET_CAMERA_STATE {
  uint32_t dwSize;  // 4108
  int32_t bQueryAll;
  int32_t nChannelCount;
  int32_t anUniqueChannels[1024];
};
static_assert(sizeof(NET_IN_GET_CAMERA_STATE) == 4108, "NET_IN_GET_CAMERA_STATE layout");

struct NET_CAMERA_STATE_INFO {
  int32_t nChannel;
  int32_t emConnectionState;  // "" 0, "Connecting", "Connected", "Unconnect", "Empty", "Disable"
  uint8_t byReserved[1024];
};

struct NET_OUT_GET_CAMERA_STATE {
  uint32_t dwSize;
  int32_t nRetStateCount;
  int32_t nMaxStateCount;
  NET_CAMERA_STATE_INFO* pstuStates;  // the caller's
};

struct NET_IN_MODIFY_CAMERA_PASSWORD {
  uint32_t dwSize;  // 392
  int32_t nUniqueChannel;
  char szUserName[128];
  char szPassword[128];
  char szOldPassword[128];
};
static_assert(sizeof(NET_IN_MODIFY_CAMERA_PASSWORD) == 392, "NET_IN_MODIFY_CAMERA_PASSWORD layout");

struct NET_OUT_MODIFY_CAMERA_PASSWORD {
  uint32_t dwSize;  // 16
  int32_t nErrorCode;
  int32_t nRemainModifyTimes;  // -1 when the reply does not say
  int32_t nRemainLockSeconds;
};

struct NET_CHANNEL_COUNT_INFO {
  uint32_t dwSize;  // 28
  int32_t nMaxTotal, nCurTotal, nMaxLocal, nCurLocal, nMaxRemote, nCurRemote;
};
static_assert(sizeof(NET_CHANNEL_COUNT_INFO) == 28, "NET_CHANNEL_COUNT_INFO layout");

struct NET_CHANNEL_COUNT_PAIR {
  uint32_t dwSize;
  NET_CHANNEL_COUNT_INFO stuFirst;
  NET_CHANNEL_COUNT_INFO stuSecond;
};

struct NET_IN_GET_CHANNEL_LIST {
  uint32_t dwSize;
  int32_t emListType;  // 0 "All", 1 "Input", 2 "Output"
};

struct NET_OUT_GET_CHANNEL_LIST {
  uint32_t dwSize;
  int32_t nThermographyCount;
  int32_t anThermography[64];
  int32_t nMultiPreviewCount;
  int32_t anMultiPreview[4];
  int32_t nPIPCount;
  int32_t anPIP[4];
  int32_t nCompressPlayCount;
  int32_t anCompressPlay[4];
  int32_t nSDCount;
  int32_t anSD[64];
  int32_t nPTZCount;
  int16_t asnPTZ[64];
  int32_t nFuseRadarCount;
  int32_t anFuseRadar[64];
  int32_t nPureRadarCount;
  int32_t anPureRadar[64];
  int32_t anReserved[1024];
  int32_t nVGACount;
  int32_t anVGA[128];
  int32_t nTVCount;
  int32_t anTV[128];
};

void SizedCopyAttachCameraState(const NET_IN_ATTACH_CAMERA_STATE* source, NET_IN_ATTACH_CAMERA_STATE* destination);
void SizedCopyGetCameraStateIn(const NET_IN_GET_CAMERA_STATE* source, NET_IN_GET_CAMERA_STATE* destination);
void SizedCopyGetCameraStateOut(const NET_OUT_GET_CAMERA_STATE* source, NET_OUT_GET_CAMERA_STATE* destination);
void SizedCopyChannelCountInfo(const NET_CHANNEL_COUNT_INFO* source, NET_CHANNEL_COUNT_INFO* destination);
void SizedCopyChannelCountPair(const NET_CHANNEL_COUNT_PAIR* source, NET_CHANNEL_COUNT_PAIR* destination);
void SizedCopyCameraStateNotify(const NET_CAMERA_STATE_NOTIFY* source, NET_CAMERA_STATE_NOTIFY* destination);
void SizedCopyModifyPasswordOut(const NET_OUT_MODIFY_CAMERA_PASSWORD* source,
                                NET_OUT_MODIFY_CAMERA_PASSWORD* destination);

// Converters of the service without a request class.
bool ParseChannelCountInfo(const Json::Value& info, NET_CHANNEL_COUNT_INFO* record);
// "channelCountInfo"."MaxLocal" into the field behind the record's dwSize.
bool ParseMaxLocalChannels(const Json::Value& value, NET_CHANNEL_COUNT_INFO* record);
bool PackChannelListType(const NET_IN_GET_CHANNEL_LIST* record, Json::Value& value);
bool ParseChannelLists(const Json::Value& value, NET_OUT_GET_CHANNEL_LIST* record);

class CReqLogicDevMngerIns : public IPDU {
 public:
  static const char* GetMethodName() { return "LogicDeviceManager.factory.instance"; }
  void SetRequestInput(uint32_t sessionId, uint32_t requestId);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;

  uint32_t nSessionId = 0;
  uint32_t nRequestId = 0;
  uint32_t nObjectId = 0;  // the new instance
};

class CReqLogicDevDestroy : public IPDU {
 public:
  static const char* GetMethodName() { return "LogicDeviceManager.destroy"; }
  void SetRequestInput(uint32_t sessionId, uint32_t requestId, uint32_t objectId);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;

  uint32_t nSessionId = 0;
  uint32_t nRequestId = 0;
  uint32_t nObjectId = 0;
};

class CReqLogicDevDetach : public CReqLogicDevDestroy {
 public:
  static const char* GetMethodName() { return "LogicDeviceManager.detachCameraState"; }
  char* Serialize(int* length) override;
};

// The subscription: its reply and every later notification go to the same
// object's Deserialize, which calls the callback for each notification.
class CReqLogicDevAttach : public IPDU {
 public:
  static const char* GetMethodName() { return "LogicDeviceManager.attachCameraState"; }
  static const char* GetNotifyMethodName() { return "client.notifyCameraState"; }
  void SetRequestInput(uint32_t sessionId, uint32_t requestId, uint32_t objectId, const NET_IN_ATTACH_CAMERA_STATE* in,
                       uintptr_t callbackArg1, uintptr_t callbackArg2);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;

  uint32_t nRequestId = 0;
  uint32_t nSessionId = 0;
  uint32_t nObjectId = 0;
  uintptr_t dwCallbackArg1 = 0;
  uintptr_t dwCallbackArg2 = 0;
  NET_IN_ATTACH_CAMERA_STATE stuIn{};
};

class CReqLogicGetCameraState : public IREQ {
 public:
  CReqLogicGetCameraState();
  void SetRequestInput(const NET_IN_GET_CAMERA_STATE* in);
  // Hands over the caller's capacity and array.
  void SetStateBuffer(const NET_OUT_GET_CAMERA_STATE* out);
  void GetStates(NET_OUT_GET_CAMERA_STATE* out) const;
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;

  NET_IN_GET_CAMERA_STATE stuIn;
  NET_OUT_GET_CAMERA_STATE stuOut;
};

class CReqLogicDeviceManagerModifyPassword : public IREQ {
 public:
  CReqLogicDeviceManagerModifyPassword();
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_MODIFY_CAMERA_PASSWORD* in);
  NET_OUT_MODIFY_CAMERA_PASSWORD* GetPasswordResult() { return &stuOut; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;

  NET_IN_MODIFY_CAMERA_PASSWORD stuIn;
  NET_OUT_MODIFY_CAMERA_PASSWORD stuOut;
};

class CReqLogicDevMgrGetVideoInChn : public IREQ {
 public:
  CReqLogicDevMgrGetVideoInChn() : CReqLogicDevMgrGetVideoInChn("LogicDeviceManager.getVideoInputChannels") {}
  const NET_CHANNEL_COUNT_INFO* GetChannelCountInfo() const { return &stuInfo; }
  bool ParseParams(Json::Value& reply) override;

  NET_CHANNEL_COUNT_INFO stuInfo{};

 protected:
  explicit CReqLogicDevMgrGetVideoInChn(const char* method) : IREQ(method) {}
};

class CReqLogicDevMgrGetVideoOutChn : public CReqLogicDevMgrGetVideoInChn {
 public:
  CReqLogicDevMgrGetVideoOutChn() : CReqLogicDevMgrGetVideoInChn("LogicDeviceManager.getVideoOutputChannels") {}
};

// ---- camera types and streams ----

// "" 0, "Local", "Remote", "Reserved32", "Output", "Matrix", "Compose", "Cascade" (exact).
int32_t LogicCameraTypeFromName(const std::string& name);
const char* LogicCameraTypeName(int32_t type);
// "" 0, "Main", "Extra1", "Extra2", "Extra3", "Auto", "Preview", "None" (exact).
int32_t LogicVideoStreamFromName(const std::string& name);
const char* LogicVideoStreamName(int32_t stream);
// 1 "Local", 2 "Remote", 3 "Compose", 4 "Matrix", 5 "Cascade"; other texts 0,
// other codes "".
int32_t MatrixCameraTypeFromName(const std::string& name);
const char* MatrixCameraTypeName(int32_t type);

// ---- add cameras ----

struct NET_LOGIC_ADD_CAMERA {
  uint32_t dwSize;
  const char* pszDeviceID;
  int32_t nChannel;
};
struct NET_LOGIC_ADD_CAMERA_RESULT {
  uint32_t dwSize;  // 144
  char szDeviceID[128];
  int32_t nChannel;
  int32_t nUniqueChannel;
  int32_t nFailedCode;
};
static_assert(sizeof(NET_LOGIC_ADD_CAMERA_RESULT) == 144, "NET_LOGIC_ADD_CAMERA_RESULT layout");
struct NET_LOGIC_DEVICE_CAMERA {
  uint32_t dwSize;
  int32_t nUniqueChannel;
  int32_t nChannel;
};
struct NET_LOGIC_CAMERA_RESULT {
  uint32_t dwSize;  // 12
  int32_t nUniqueChannel;
  int32_t nFailedCode;
};
struct NET_IN_ADD_CAMERA_BY_DEVICE {
  uint32_t dwSize;
  char szDeviceID[128];
  NET_REMOTE_DEVICE stuDeviceInfo;
  int32_t nReserved1;
  int32_t nReserved2;
};
struct NET_GROUP_CAMERA {
  int32_t nUniqueChannel;
  int32_t nChannel;
  char szControlID[128];
  int32_t bEnable;
  char szName[128];
  char szDeviceID[128];
  int32_t emCameraType;   // LogicCameraTypeName
  int32_t emVideoStream;  // LogicVideoStreamName
  uint8_t byReserved[128];
};
struct NET_CAMERA_GROUP {
  char szDeviceID[128];
  int32_t nCameraCount;
  NET_GROUP_CAMERA* pstuCameras;  // the caller's
  NET_REMOTE_DEVICE stuDeviceInfo;
  uint8_t byReserved[1024];
};
struct NET_GROUP_CAMERA_RESULT {
  int32_t nUniqueChannel;
  int32_t nFailedCode;
  uint8_t byReserved[128];
};
struct NET_CAMERA_GROUP_RESULT {
  char szDeviceID[128];
  int32_t nCameraCount;  // set by the caller
  NET_GROUP_CAMERA_RESULT* pstuCameras;
  uint8_t byReserved[1024];
};
struct NET_IN_ADD_CAMERA_BY_GROUP {
  uint32_t dwSize;
  int32_t nGroupCount;
  NET_CAMERA_GROUP* pstuGroups;
};
struct NET_OUT_ADD_CAMERA_BY_GROUP {
  uint32_t dwSize;
  int32_t nGroupCount;
  NET_CAMERA_GROUP_RESULT* pstuGroups;
};
struct NET_GROUP_CHANNELS {
  char szDeviceID[128];
  int32_t nUniqueChannelCount;
  int32_t anUniqueChannels[1024];
};
struct NET_GROUP_CHANNELS_LIST {
  uint32_t dwSize;
  int32_t nGroupCount;
  NET_GROUP_CHANNELS* pstuGroups;
};
struct NET_OUT_GET_CAMERA_GROUPS {
  uint32_t dwSize;
  int32_t nMaxGroupCount;
  int32_t nRetGroupCount;
  NET_CAMERA_GROUP* pstuGroups;
};

void SizedCopyAddCameraByDeviceIn(const NET_IN_ADD_CAMERA_BY_DEVICE* source, NET_IN_ADD_CAMERA_BY_DEVICE* destination);
void SizedCopyLogicAddCamera(const NET_LOGIC_ADD_CAMERA* source, NET_LOGIC_ADD_CAMERA* destination);
void SizedCopyLogicAddCameraResult(const NET_LOGIC_ADD_CAMERA_RESULT* source, NET_LOGIC_ADD_CAMERA_RESULT* destination);
void SizedCopyLogicDeviceCamera(const NET_LOGIC_DEVICE_CAMERA* source, NET_LOGIC_DEVICE_CAMERA* destination);
void SizedCopyLogicCameraResult(const NET_LOGIC_CAMERA_RESULT* source, NET_LOGIC_CAMERA_RESULT* destination);
void SizedCopyAddCameraByGroupIn(const NET_IN_ADD_CAMERA_BY_GROUP* source, NET_IN_ADD_CAMERA_BY_GROUP* destination);
void SizedCopyAddCameraByGroupOut(const NET_OUT_ADD_CAMERA_BY_GROUP* source, NET_OUT_ADD_CAMERA_BY_GROUP* destination);
void SizedCopyGroupChannelsList(const NET_GROUP_CHANNELS_LIST* source, NET_GROUP_CHANNELS_LIST* destination);
void SizedCopyGetCameraGroupsOut(const NET_OUT_GET_CAMERA_GROUPS* source, NET_OUT_GET_CAMERA_GROUPS* destination);

bool PackGroupChannels(const NET_GROUP_CHANNELS_LIST* record, Json::Value& value);
// The caller sets each group's camera capacity and the video-input arrays.
bool ParseCameraGroups(const Json::Value& value, NET_OUT_GET_CAMERA_GROUPS* record);

class CReqLogicDeviceManagerAdd : public IREQ {
 public:
  CReqLogicDeviceManagerAdd() : IREQ("LogicDeviceManager.addCamera") {}
  void SetRequestInput(const REQ_HEADER* header) { SetHeader(header); }
  // The device id text stays the caller's until Serialize.
  void AddCamera(const NET_LOGIC_ADD_CAMERA& camera) { lstCameras.push_back(camera); }
  const std::list<NET_LOGIC_ADD_CAMERA_RESULT>& GetResults() const { return lstResults; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;

  std::list<NET_LOGIC_ADD_CAMERA> lstCameras;
  std::list<NET_LOGIC_ADD_CAMERA_RESULT> lstResults;
};

class ReqLogicByDeviceManagerAdd : public IREQ {
 public:
  ReqLogicByDeviceManagerAdd();
  // Copies the whole record; its video-input array stays the caller's.
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ADD_CAMERA_BY_DEVICE* in);
  void AddCamera(const NET_LOGIC_DEVICE_CAMERA& camera) { lstCameras.push_back(camera); }
  const std::list<NET_LOGIC_CAMERA_RESULT>& GetResults() const { return lstResults; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;

  std::list<NET_LOGIC_DEVICE_CAMERA> lstCameras;
  std::list<NET_LOGIC_CAMERA_RESULT> lstResults;
  NET_IN_ADD_CAMERA_BY_DEVICE stuInput;
  char szResultDeviceID[128];
};

class ReqLogicByGroupManagerAdd : public IREQ {
 public:
  ReqLogicByGroupManagerAdd() : IREQ("LogicDeviceManager.addCameraByGroup") {}
  // Keeps both pointers: the records must outlive the request's use.
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_ADD_CAMERA_BY_GROUP* in,
                       NET_OUT_ADD_CAMERA_BY_GROUP* out);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;

  const NET_IN_ADD_CAMERA_BY_GROUP* pstuInput = nullptr;
  NET_OUT_ADD_CAMERA_BY_GROUP* pstuOutput = nullptr;
};

// ---- matrix cameras ----

// A camera of the matrix; owns the video-input array of its remote device.
struct NET_MATRIX_CAMERA_INFO {
  uint32_t dwSize = sizeof(NET_MATRIX_CAMERA_INFO);
  char szName[128] = {};
  char szDeviceID[128] = {};
  char szControlID[128] = {};
  int32_t nChannel = 0;
  int32_t nUniqueChannel = 0;
  int32_t bRemoteDevice = 0;  // not 0 when stuRemoteDevice holds a device
  REMOTE_DEVICE_INFO stuRemoteDevice;
  int32_t emStreamType = 0;  // index of "VideoStream" in the stream-name table (any case)
  int32_t emCameraType = 0;  // MatrixCameraTypeName
  int32_t bEnable = 0;
  int32_t emVideoStream = 0;  // LogicVideoStreamName
};

// The caller's versioned form; owns nothing.
struct NET_MATRIX_CAMERA_INFO_EX {
  uint32_t dwSize;
  char szName[128];
  char szDeviceID[128];
  char szControlID[128];
  int32_t nChannel;
  int32_t nUniqueChannel;
  int32_t bRemoteDevice;
  NET_REMOTE_DEVICE stuRemoteDevice;
  int32_t emStreamType;
  int32_t emCameraType;
  int32_t bEnable;
  int32_t emVideoStream;
};

struct NET_MATRIX_CAMERA_USER {
  int32_t nIndex;  // position in the reply's array, 0 for a single object
  char szName[128];
  char szPassword[128];
  uint8_t byReserved[512];
};

struct NET_IN_CAMERA_CONDITION {
  uint32_t dwSize;
  int32_t emCameraType;  // LogicCameraTypeName
};

void MatrixCameraToEx(const NET_MATRIX_CAMERA_INFO* source, NET_MATRIX_CAMERA_INFO_EX* destination);
void MatrixCameraFromEx(const NET_MATRIX_CAMERA_INFO_EX* source, NET_MATRIX_CAMERA_INFO* destination);
void SizedCopyMatrixCameraEx(const NET_MATRIX_CAMERA_INFO_EX* source, NET_MATRIX_CAMERA_INFO_EX* destination);
bool PackCameraCondition(const NET_IN_CAMERA_CONDITION* record, Json::Value& value);

class CReqMatrixGetCameraAll : public IREQ {
 public:
  CReqMatrixGetCameraAll() : IREQ("LogicDeviceManager.getCameraAll") {}
  const std::list<NET_MATRIX_CAMERA_INFO>& GetCameras() const { return lstCameras; }
  bool ParseParams(Json::Value& reply) override;

  std::list<NET_MATRIX_CAMERA_INFO> lstCameras;
};

class CReqMatrixGetCameraUsers : public IREQ {
 public:
  CReqMatrixGetCameraUsers() : IREQ("LogicDeviceManager.getCameraUsers") {}
  void SetRequestInput(uint32_t channelOffset, uint32_t queryCount);
  const std::list<NET_MATRIX_CAMERA_USER>& GetUsers() const { return lstUsers; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;

  std::list<NET_MATRIX_CAMERA_USER> lstUsers;
  uint32_t nChannelOffset = 0;
  uint32_t nQueryCount = 0;
};

class CReqMatrixSetCamera : public IREQ {
 public:
  CReqMatrixSetCamera() : IREQ("LogicDeviceManager.setCamera") {}
  void AddCamera(const NET_MATRIX_CAMERA_INFO& camera) { lstCameras.push_back(camera); }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;

  std::list<NET_MATRIX_CAMERA_INFO> lstCameras;
};
