// What a split window shows, and the requests that read and set it: the
// caller's source record (SplitSourceRecord, to the device), the read form
// (SplitSourceInfo, from the device), their JSON converters, the window
// manager's source subscriptions, backup sources and source notices, and the
// split's source requests. Source records carry device accounts and stream
// keys; nothing here logs them.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "protocol/DateTimeText.h"
#include "protocol/RequestBase.h"
#include "protocol/catalogue/RemoteDevice.h"
#include "protocol/catalogue/SplitRequest.h"
#include "protocol/catalogue/SplitScreen.h"

// ---- records ----

struct CascadeAuthRecord {
  uint32_t dwSize;  // 308
  char userName[128];
  char password[128];
  char serialNo[48];
};
static_assert(sizeof(CascadeAuthRecord) == 308, "CascadeAuthRecord layout");

struct SplitSourceRecord {
  uint32_t dwSize;  // 10080
  int32_t enable;
  char ip[16];
  char user[8];
  char pwd[8];
  int32_t port;
  int32_t channel;  // also the index into "VideoInputs"; negative: none
  int32_t streamType;
  int32_t definition;  // 1 high, 2 standard, 0 not given
  int32_t protocolType;
  char deviceName[64];
  int32_t videoInputChannels;
  int32_t audioInputChannels;
  int32_t reserved1;
  uint8_t serviceType;  // 0 TCP, 1 UDP, 2 multicast, else automatic
  uint8_t pushMode;     // 1: the device pushes its stream
  uint16_t reserved2;
  char ipEx[64];
  uint8_t reserved3[4];
  int32_t httpPort;
  int32_t rtspPort;
  char channelName[64];
  char reserved4[16];
  char deviceId[128];
  int32_t reserved5[2];
  char deviceClass[32];
  char deviceType[32];
  char mainStreamUrl[260];
  char extraStreamUrl[260];
  int32_t reserved6;
  CascadeAuthRecord cascadeAuth;
  int32_t hint;  // 1 "Alarm", else "Normal"
  int32_t optionalMainUrlCount;
  char optionalMainUrls[8][260];
  int32_t optionalExtraUrlCount;
  char optionalExtraUrls[8][260];
  int32_t interval;
  char userEx[128];
  char pwdEx[128];
  int32_t pushStream;  // 0 "Auto", 1 "HIKVISION", 2 "PS", 3 "TS", 4 "SVAC"
  int32_t sourceRect[4];
  int32_t encryptLevel;      // 1 "None", 2 "IFrame256", 3 "IFrameWhole", 4 "IAXFrame"
  int32_t encryptAlgorithm;  // 1 "AES", 2 "DES", 3 "3DES"
  int32_t keyExchange;       // 1 "Mikey", 2 "PSK", 3 "PK", 4 "DH"
  int32_t unvarnished;
  char psk[2056];
  char serialNo[48];
  char caption[128];
  int32_t useLongUrls;
  char mainStreamUrlEx[1024];
  char extraStreamUrlEx[1024];
};
static_assert(sizeof(SplitSourceRecord) == 10080, "SplitSourceRecord layout");

// The read form. It owns the input array of its remote device record.
struct SplitSourceInfo {
  int32_t hasDevice;
  int32_t enable;
  int32_t sourceKind;  // 0 local input, 1 remote device, 2 unique (cascade) channel
  char deviceId[128];
  int32_t mapChannel;
  int32_t videoChannel;
  int32_t videoStream;
  int32_t audioChannel;
  int32_t audioStream;
  int32_t remoteChannel;
  REMOTE_DEVICE_INFO remoteDevice;
  int32_t hasRemoteDevice;
  int32_t uniqueChannel;
  CascadeAuthRecord cascadeAuth;
  int32_t connectingMethod;  // 0 "Pull", 1 "TCP-Push", 2 "UDP-Push"
  int32_t interval;
  int32_t pushStream;
  int32_t sourceRect[4];

  SplitSourceInfo() { Clear(); }
  SplitSourceInfo(const SplitSourceInfo&) = delete;
  SplitSourceInfo& operator=(const SplitSourceInfo&) = delete;
  // Frees the device's inputs and zeroes every field.
  void Clear();
};

// The source object of a window; a null record, or a remote device without an
// address, writes null.
void PackSplitSource(Json::Value& source, const SplitSourceRecord* record);
// Fills a cleared record; false, nothing filled, for a null source.
bool ParseSplitSource(const Json::Value& source, SplitSourceInfo* info);

// Versioned copies.
void SizedCopyCascadeAuth(const CascadeAuthRecord* source, CascadeAuthRecord* destination);
void SizedCopySplitSource(const SplitSourceRecord* source, SplitSourceRecord* destination);

struct PrepullResult {
  uint32_t dwSize;  // 12
  int32_t success;
  int32_t errorCode;  // -1 when the device's code is unknown
};
void SizedCopyPrepullResult(const PrepullResult* source, PrepullResult* destination);

struct PrepullResultList {
  uint32_t dwSize;
  int32_t count;  // the capacity on input, the results copied on output
  PrepullResult* results;  // the caller's; stride = dwSize of entry 0
};

struct PrepullInput {
  uint32_t dwSize;
  int32_t reserved[2];
  int32_t window;
  int32_t count;
  const SplitSourceRecord* sources;
};

struct WindowSourceNotice {
  int32_t window;
  int32_t cameraChannel;
  DateTime startTime;
  int32_t mode;  // 0 "Display", 1 "Replay", 2 other
  uint8_t reserved[128];
};
static_assert(sizeof(WindowSourceNotice) == 164, "WindowSourceNotice layout");

struct WindowSourceNoticeList {
  uint32_t dwSize;  // 12
  int32_t count;
  WindowSourceNotice* entries;  // owned by the request
};
// Frees the entries and clears the pointer and the count.
void ReleaseWindowSourceNotices(WindowSourceNoticeList* list);

struct BackupSourceList {
  uint32_t dwSize;  // 12
  int32_t count;
  const SplitSourceRecord* sources;  // the caller's
};

// The request's own record, copied whole: no size word, the composite
// identifier inline (92 bytes in the devices' 32-bit layout).
struct MultiWindowSourceRecord {
  int32_t channel;
  char compositeID[64];
  int32_t modeFlag;  // not 0: mode and group are sent
  int32_t mode;
  int32_t group;
  const int32_t* windows;
  const SplitSourceRecord* sources;
  int32_t count;
};
static_assert(offsetof(MultiWindowSourceRecord, compositeID) == 4, "multi-window source layout");
static_assert(offsetof(MultiWindowSourceRecord, modeFlag) == 68, "multi-window source layout");
static_assert(offsetof(MultiWindowSourceRecord, group) == 76, "multi-window source layout");

// Small window-record writers: (size, channel, composite text pointer),
// (two values, window) and (two values, window, operation, flag, z delta,
// point). Always true.
struct CompositeOrChannelRecord {
  uint32_t dwSize;
  int32_t channel;
  const char* composite;
};
struct WindowNumberRecord {
  uint32_t dwSize;
  int32_t reserved;
  int32_t window;
};
struct WindowOperationRecord {
  uint32_t dwSize;
  int32_t reserved;
  int32_t window;
  int32_t operation;
  int32_t flag;
  int32_t zDelta;
  int16_t point[2];
};
// Versioned copies; the caller's pointers and their counts as plain values.
void SizedCopyPrepullInput(const PrepullInput* source, PrepullInput* destination);
void SizedCopyCompositeOrChannel(const CompositeOrChannelRecord* source, CompositeOrChannelRecord* destination);
void SizedCopyWindowNumber(const WindowNumberRecord* source, WindowNumberRecord* destination);
void SizedCopyWindowOperation(const WindowOperationRecord* source, WindowOperationRecord* destination);
void SizedCopyBackupSourceList(const BackupSourceList* source, BackupSourceList* destination);
void SizedCopyWindowSourceNoticeList(const WindowSourceNoticeList* source, WindowSourceNoticeList* destination);

bool PackCompositeOrChannel(const CompositeOrChannelRecord* record, Json::Value& params);
bool PackWindowNumber(const WindowNumberRecord* record, Json::Value& params);
bool PackWindowOperation(const WindowOperationRecord* record, Json::Value& params);

// ---- window manager ----

class CReqAttachWindowSource : public SplitReq {
 public:
  explicit CReqAttachWindowSource(const char* m = "windowManager.attachWindowSource") : SplitReq(m) {}
  // The window is set directly.
  void SetRequestInfo(const ReqPublicParam* header, uint32_t channel, const char* compositeID);
  bool PackParams(Json::Value& root) override;
  int32_t window = 0;
};
class CReqDetachWindowSource : public CReqAttachWindowSource {
 public:
  CReqDetachWindowSource() : CReqAttachWindowSource("windowManager.detachWindowSource") {}
};

class CReqSetBackupSources : public IREQ {
 public:
  CReqSetBackupSources() : IREQ("windowManager.setBackupSources") { list.dwSize = sizeof list; }
  void SetRequestInfo(const ReqPublicParam* header, const BackupSourceList* record);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  BackupSourceList list{};
};

class CReqNotifyWindowSource : public IREQ {
 public:
  CReqNotifyWindowSource() : IREQ("client.notifyWindowSource") { notices.dwSize = sizeof notices; }
  ~CReqNotifyWindowSource() override { ReleaseWindowSourceNotices(&notices); }
  // Only its own method; -1 takes every window, 0 or more that window.
  bool ParseParams(Json::Value& reply) override;
  WindowSourceNoticeList notices{};
  int32_t window = 0;
};

// ---- split sources ----

class CReqSplitGetSource : public SplitPdu {
 public:
  CReqSplitGetSource() = default;
  void SetRequestInfo(const ReqPublicParam* header, int32_t window, uint32_t channel, const char* compositeID);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  int32_t window = 0;
  SplitSourceInfo source;
  tamblix::req::SplitTarget selector;
};

class CReqSplitSetSource : public SplitPdu {
 public:
  void SetRequestInfo(const ReqPublicParam* header, int32_t window, const SplitSourceRecord* records, int32_t count,
                      int32_t channel, const char* compositeID);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  int32_t window = 0;
  const SplitSourceRecord* records = nullptr;
  int32_t count = 0;
  bool result = false;
  int32_t channel = 0;
  char compositeID[64] = {};
};

class CReqSplitGetSources : public SplitPdu {
 public:
  void SetRequestInfo(const ReqPublicParam* header, uint32_t channel, const char* compositeID);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  std::list<std::unique_ptr<SplitSourceInfo>> sources;
  tamblix::req::SplitTarget selector;
};

class CReqSplitSaveSources : public SplitPdu {
 public:
  void SetRequestInfo(uint32_t session, uint32_t id, uint32_t object, uint32_t channel, const char* compositeID);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  tamblix::req::SplitTarget selector;
  bool result = false;
};

class CReqSplitGetWinSource : public IREQ {
 public:
  CReqSplitGetWinSource() : IREQ("split.getWinSource") {}
  void SetRequestInfo(const ReqPublicParam* header, int32_t window, int32_t channel, const char* compositeID);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  int32_t window = 0;  // negative: every window
  std::list<std::list<std::unique_ptr<SplitSourceInfo>>> windows;
  int32_t channel = 0;
  char compositeID[64] = {};
};

class CReqSplitSetWinSource : public IREQ {
 public:
  CReqSplitSetWinSource() : IREQ("split.setWinSource") {}
  void SetRequestInfo(const ReqPublicParam* header, int32_t window, const SplitSourceRecord* records, int32_t count,
                      int32_t channel, const char* compositeID);
  // No text for a negative window, no records or a count below 1.
  bool PackParams(Json::Value& root) override;
  int32_t window = 0;
  const SplitSourceRecord* records = nullptr;
  int32_t count = 0;
  int32_t channel = 0;
  char compositeID[64] = {};
};

class CReqSplitSetMulitWindowSource : public IREQ {
 public:
  CReqSplitSetMulitWindowSource() : IREQ("split.setMultiWindowSource") {}
  void SetRequestInfo(const ReqPublicParam* header, const MultiWindowSourceRecord* record);
  // No text without windows, records or a count of 1 or more.
  bool PackParams(Json::Value& root) override;
  MultiWindowSourceRecord multi{};
};

class CReqSplitSetPrepullSrc : public IREQ {
 public:
  CReqSplitSetPrepullSrc() : IREQ("split.setPrepullSource") {}
  void SetRequestInfo(const ReqPublicParam* header, const PrepullInput* in, uint32_t channel, const char* compositeID);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  // Copies at most the caller's count of results; false for a null list.
  bool CopyOutParam(PrepullResultList* out) const;
  int32_t reserved[2] = {};
  int32_t window = 0;
  int32_t count = 0;
  const SplitSourceRecord* sources = nullptr;
  std::vector<PrepullResult> results;
  tamblix::req::SplitTarget selector;
};
