// Master-slave tracking ("masterSlaveTracker.", "masterSlaveGroup."): one
// request for the tracker's nine methods, chosen by the method text of a
// holder, the group attach and detach requests, and the service's record
// converters that no request calls.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/PointArrays.h"
#include "protocol/RequestBase.h"
#include "tamblix/TimeSection.h"

// A method text and its record (allocated and freed by method).
struct NET_MASTERSLAVE_PARAM {
  char szMethod[256];
  void* pParam;
};

struct NET_MASTERSLAVE_EMPTY_PARAM {
  uint32_t dwSize;  // 4
};
struct NET_IN_MASTERSLAVE_SELECT_POINT {
  uint32_t dwSize;  // 8
  Point16 stuPoint;
};
struct NET_IN_MASTERSLAVE_SELECT_OBJECT {
  uint32_t dwSize;  // 8
  int32_t nObjectID;
};
struct NET_MASTERSLAVE_CALIBRATE_POINT {
  uint32_t dwSize;  // 12
  Point16 stuMainPoint;
  Point16 stuSlavePoint;
};
struct NET_IN_MASTERSLAVE_ADD_CALIBRATE_POINT {
  uint32_t dwSize;  // 20
  int32_t bSlavePointEnable;
  NET_MASTERSLAVE_CALIBRATE_POINT stuCalibratePoint;
};
struct NET_IN_MASTERSLAVE_REMOVE_CALIBRATE_POINT {
  uint32_t dwSize;  // 8
  Point16 stuMainPoint;
};
struct NET_OUT_MASTERSLAVE_GET_CALIBRATE_POINTS {
  uint32_t dwSize;  // 3080
  int32_t nCount;   // at most 256
  NET_MASTERSLAVE_CALIBRATE_POINT stuPoints[256];
};
struct NET_OUT_MASTERSLAVE_ADD_CALIBRATE_POINT {
  uint32_t dwSize;  // 8
  Point16 stuSlavePoint;
};
static_assert(sizeof(NET_OUT_MASTERSLAVE_GET_CALIBRATE_POINTS) == 3080 &&
                  sizeof(NET_IN_MASTERSLAVE_ADD_CALIBRATE_POINT) == 20,
              "master-slave records");

// Holder operations: 1 when handled, 0 for a null holder (or nothing to free).
int AllocMasterSlaveInParam(NET_MASTERSLAVE_PARAM* holder);
int FreeMasterSlaveInParam(NET_MASTERSLAVE_PARAM* holder);
int AllocMasterSlaveOutParam(NET_MASTERSLAVE_PARAM* holder);
int FreeMasterSlaveOutParam(NET_MASTERSLAVE_PARAM* holder);
int CopyMasterSlaveInParam(const NET_MASTERSLAVE_PARAM* source, NET_MASTERSLAVE_PARAM* destination);
int CopyMasterSlaveOutParam(const NET_MASTERSLAVE_PARAM* source, NET_MASTERSLAVE_PARAM* destination);

class CReqMainSub : public IPDU {
 public:
  CReqMainSub();
  // Frees the input record of the holder that pInParam points to and the
  // output record.
  ~CReqMainSub() override;
  CReqMainSub(const CReqMainSub&) = delete;
  CReqMainSub& operator=(const CReqMainSub&) = delete;
  bool SetRequestHeader(uint32_t sessionId, uint32_t objectId, uint32_t requestId);
  bool SetReplyMethod(const char* method);
  // The object's own text; null without a holder or with a known method but
  // no record.
  char* Serialize(int* length) override;
  // 1 for a JSON text, else 0.
  int Deserialize(const char* text, int length) override;

  uint32_t nSessionId = 0;
  uint32_t nObjectId = 0;
  uint32_t nRequestId = 0;
  int32_t bResult = 0;
  std::string strRequestText;
  NET_MASTERSLAVE_PARAM* pInParam = nullptr;  // the caller's holder; its record is handed over
  NET_MASTERSLAVE_PARAM stuOutParam;
  char szReplyMethod[256];
};

struct NET_IN_MASTERSLAVE_GROUP_ATTACH {
  uint32_t dwSize;  // 20
  int32_t nReserved1;
  int32_t nReserved2;
  int32_t nGroup;
  int32_t nChannel;
};

class CReqMainSubGroupAttach : public IREQ {
 public:
  CReqMainSubGroupAttach()
      : IREQ("masterSlaveGroup.attach"), stuIn{sizeof(NET_IN_MASTERSLAVE_GROUP_ATTACH), 0, 0, 0, 0} {}
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_MASTERSLAVE_GROUP_ATTACH* in);
  bool PackParams(Json::Value& root) override;
  NET_IN_MASTERSLAVE_GROUP_ATTACH stuIn;
};

class CReqMainSubGroupDetach : public IREQ {
 public:
  CReqMainSubGroupDetach() : IREQ("masterSlaveGroup.detach") {}
  void SetSID(uint32_t sid) { nSID = sid; }
  bool PackParams(Json::Value& root) override;
  uint32_t nSID = 0;
};

// ---- record converters of the service ----

struct NET_TIME_SECTION_LIST {
  int32_t nReserved;
  TimeSectionRecord stuSections[8];
};
struct NET_ACTION_CODE {
  int32_t nReserved;
  int32_t nAction;
};
struct NET_MASTERSLAVE_LINK {
  int32_t nReserved;
  int32_t nGroup, nSlave, nMaster, nChannel;
};
struct NET_TRACK_TOKEN {
  int32_t nReserved;
  uint32_t nToken;
};
struct NET_TRACK_POINT {
  int32_t nReserved;
  uint32_t nToken;
  Point16 stuPoint;
  int16_t anMasterInfo[3];
};
struct NET_PTZ_POSITION16 {
  int32_t nReserved;
  int16_t anPtz[3];
};
struct NET_TRACK_OBJECT {
  int32_t nReserved;
  uint32_t nToken;
  char szClass[16];
  uint32_t nObjectID;
};
struct NET_PTZ_POSITION {
  int32_t nReserved;
  int32_t anPtz[3];
};
struct NET_CHANNEL_NUMBER {
  int32_t nReserved;
  int32_t nChannel;
};
struct NET_TRACK_RECT {
  int32_t nReserved;
  uint32_t nToken;
  int32_t anRect[4];
  int32_t nDirection;
};
struct NET_TRACK_RECT_PTZ {
  int32_t nReserved;
  uint32_t nToken;
  int32_t anPtz[3];
  int32_t anRect[4];
};
struct NET_RECT_MEMBER {
  int32_t nReserved;
  int32_t anRect[4];
};
struct NET_MASTERSLAVE_TRACKER_CAPS {
  int32_t nReserved;
  int32_t emRole;
  int32_t nCalibrationModeNum;  // at most 4
  int32_t emCalibrationModes[4];
  int32_t nCaliSceneCnt;
  int32_t emCaliSceneSplit;
  int32_t bSupport;
  int32_t nMasterNum;  // at most 16
  int32_t nMasterChannels[16];
  int32_t nSlaverNum;  // at most 16
  int32_t nSlaverChannels[16];
  int32_t emSupportMode;
};

// False for a missing or malformed list (the sections before stay filled).
bool ParseTimeSectionList(const Json::Value& value, NET_TIME_SECTION_LIST* record);
bool PackActionCode(const NET_ACTION_CODE* record, Json::Value& value);
bool PackMasterSlaveLink(const NET_MASTERSLAVE_LINK* record, Json::Value& value);
bool ParseTrackToken(const Json::Value& value, NET_TRACK_TOKEN* record);
bool PackTrackPoint(const NET_TRACK_POINT* record, Json::Value& value);
bool ParsePtzPosition16(const Json::Value& value, NET_PTZ_POSITION16* record);
bool PackTrackObject(const NET_TRACK_OBJECT* record, Json::Value& value);
bool PackTrackToken(const NET_TRACK_TOKEN* record, Json::Value& value);
bool ParsePtzPosition(const Json::Value& value, NET_PTZ_POSITION* record);
bool PackChannel(const NET_CHANNEL_NUMBER* record, Json::Value& value);
bool PackTrackRect(const NET_TRACK_RECT* record, Json::Value& value);
bool PackTrackRectPtz(const NET_TRACK_RECT_PTZ* record, Json::Value& value);
bool ParseRectMember(const Json::Value& value, NET_RECT_MEMBER* record);
bool ParseMasterSlaveTrackerCaps(const Json::Value& value, NET_MASTERSLAVE_TRACKER_CAPS* record);
