// The decoder's split-screen service ("split."): the instance, capabilities
// and layout mode of a split, its windows, tours and named collections.
//
// Requests that write their whole text derive from IPDU and keep session,
// id and object as their first members; the others derive from IREQ. The
// channel and composite ID come last in both (SplitTarget).
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "protocol/RequestBase.h"
#include "protocol/catalogue/SplitRequest.h"

// ---- records ----

struct SplitCapsRecord {
  uint32_t dwSize;  // 1828
  int32_t modeCount;
  int32_t modes[64];
  int32_t displaySources;
  int32_t freeWindowCount;
  int32_t monitorCollection;
  uint32_t displayTypeMask;  // 1 "General", 2 "PIP"
  int32_t pipModeCount;
  int32_t pipModes[64];
  int32_t inputChannels[256];
  int32_t inputChannelCount;
  int32_t bootModeCount;
  int32_t bootModes[64];
};
static_assert(sizeof(SplitCapsRecord) == 1828, "SplitCapsRecord layout");

struct SplitConfigRecord {
  uint32_t dwSize;  // 16
  int32_t reserved[2];
  int32_t workMode;  // 1 "Local", 2 "Replay"
};
static_assert(sizeof(SplitConfigRecord) == 16, "SplitConfigRecord layout");

struct SplitOpenWindowRecord {
  uint32_t dwSize;  // 28
  int32_t channel;
  int32_t rect[4];  // left, top, right, bottom
  int32_t directable;
};
static_assert(sizeof(SplitOpenWindowRecord) == 28, "SplitOpenWindowRecord layout");

struct SplitRectRecord {
  uint32_t dwSize;  // 20
  int32_t rect[4];
};
static_assert(sizeof(SplitRectRecord) == 20, "SplitRectRecord layout");

struct SplitSetRectRecord {
  uint32_t dwSize;  // 32
  int32_t channel;
  int32_t window;
  int32_t rect[4];
  int32_t directable;
};
static_assert(sizeof(SplitSetRectRecord) == 32, "SplitSetRectRecord layout");

struct SplitHighLightRecord {
  uint32_t dwSize;  // 40
  int32_t reserved;
  int32_t window;
  int32_t enable;  // sent as true only for 1
  int32_t color[4];
  int32_t blinkTimes;
  int32_t blinkInterval;
};
static_assert(sizeof(SplitHighLightRecord) == 40, "SplitHighLightRecord layout");

struct SplitDockRecord {
  uint32_t dwSize;  // 80
  uint8_t reserved[68];
  int32_t window;
  int32_t dock;  // sent as true only for 1
};
static_assert(sizeof(SplitDockRecord) == 80, "SplitDockRecord layout");

struct SplitBackgroundRecord {
  uint32_t dwSize;  // 264
  int32_t enable;
  char name[256];
};
static_assert(sizeof(SplitBackgroundRecord) == 264, "SplitBackgroundRecord layout");

struct SplitBackgroundSetting {
  uint32_t dwSize;  // 16
  int32_t reserved;
  int32_t enable;
  const char* name;  // not owned
};

struct SplitPlayerQuery {
  uint32_t dwSize;  // 20
  int32_t reserved[2];
  int32_t type;  // 1 "fileListPlayer", 2 "filePlayer"
  int32_t window;
};
static_assert(sizeof(SplitPlayerQuery) == 20, "SplitPlayerQuery layout");

struct SplitPlayerRecord {
  uint32_t dwSize;  // 8
  uint32_t player;
};

struct ZOrderEntry {
  uint32_t dwSize;  // 12
  uint32_t window;
  uint32_t zorder;
};

struct OpenedWindowInfo {
  uint32_t dwSize;  // 140
  int32_t window;
  int32_t zorder;
  char controlID[128];
};
static_assert(sizeof(OpenedWindowInfo) == 140, "OpenedWindowInfo layout");

struct SplitOpenWindowsInput {
  uint32_t dwSize;
  int32_t reserved[2];
  int32_t rectCount;
  const int32_t (*rects)[4];
  int32_t directable;
};

// Versioned copies.
void SizedCopySplitCaps(const SplitCapsRecord* source, SplitCapsRecord* destination);
void SizedCopySplitOpenWindow(const SplitOpenWindowRecord* source, SplitOpenWindowRecord* destination);

// A window and its rectangle: two values that are not read, the window, the
// rectangle.
struct SplitWindowRectRecord {
  uint32_t dwSize;
  int32_t unused;
  int32_t window;
  int32_t rect[4];
};
static_assert(sizeof(SplitWindowRectRecord) == 28, "SplitWindowRectRecord layout");
// "window" (signed) and "rect" into the object; false for a null record.
bool PackSplitWindowRect(Json::Value& object, const SplitWindowRectRecord* record);
void SizedCopySplitSetRect(const SplitSetRectRecord* source, SplitSetRectRecord* destination);
void SizedCopySplitHighLight(const SplitHighLightRecord* source, SplitHighLightRecord* destination);
void SizedCopySplitRect(const SplitRectRecord* source, SplitRectRecord* destination);
void SizedCopySplitConfig(const SplitConfigRecord* source, SplitConfigRecord* destination);
void SizedCopySplitDock(const SplitDockRecord* source, SplitDockRecord* destination);
void SizedCopySplitBackground(const SplitBackgroundRecord* source, SplitBackgroundRecord* destination);
void SizedCopySplitBackgroundSetting(const SplitBackgroundSetting* source, SplitBackgroundSetting* destination);
void SizedCopySplitPlayerQuery(const SplitPlayerQuery* source, SplitPlayerQuery* destination);
void SizedCopySplitPlayer(const SplitPlayerRecord* source, SplitPlayerRecord* destination);
void SizedCopyZOrderEntry(const ZOrderEntry* source, ZOrderEntry* destination);
void SizedCopyOpenedWindowInfo(const OpenedWindowInfo* source, OpenedWindowInfo* destination);
// The rectangle pointer and its count as plain values.
void SizedCopySplitOpenWindowsInput(const SplitOpenWindowsInput* source, SplitOpenWindowsInput* destination);
void SizedCopySplitWindowRect(const SplitWindowRectRecord* source, SplitWindowRectRecord* destination);

// ---- requests that write their whole text ----

// Session, id and object, then what the class adds; the selector at the end.
class SplitPdu : public IPDU {
 public:
  uint32_t session = 0;
  uint32_t id = 0;
  uint32_t object = 0;

 protected:
  void SetIds(const ReqPublicParam* header);
};

class CReqSplitDestroy : public SplitPdu {
 public:
  void SetRequestInfo(uint32_t session, uint32_t id, uint32_t object);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  bool result = false;
};

class CReqSplitGetCaps : public SplitPdu {
 public:
  CReqSplitGetCaps() { caps.dwSize = sizeof caps; }
  void SetRequestInfo(uint32_t session, uint32_t id, uint32_t object, uint32_t channel, const char* compositeID);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  tamblix::req::SplitTarget selector;
  SplitCapsRecord caps{};
};

class CReqSplitGetMode : public SplitPdu {
 public:
  void SetRequestInfo(uint32_t session, uint32_t id, uint32_t object, uint32_t channel, const char* compositeID);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  int32_t mode = 1;
  int32_t group = 0;
  int32_t displayType = 1;  // 1 "General", 2 "PIP", 3 "Custom"
  tamblix::req::SplitTarget selector;
};

class CReqSplitSetMode : public SplitPdu {
 public:
  void SetRequestInfo(uint32_t session, uint32_t id, uint32_t object, int32_t mode, int32_t group, int32_t displayType,
                      uint32_t channel, const char* compositeID);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  int32_t mode = 1;
  int32_t group = 0;
  bool result = false;
  int32_t displayType = 1;
  tamblix::req::SplitTarget selector;
};

class CReqSplitGroupCount : public SplitPdu {
 public:
  void SetRequestInfo(const ReqPublicParam* header, int32_t mode, uint32_t channel, const char* compositeID);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  int32_t mode = 1;
  int32_t count = 0;
  tamblix::req::SplitTarget selector;
};

class CReqSplitOpenWindow : public SplitPdu {
 public:
  static const char* GetMethodName() { return "split.openWindow"; }
  CReqSplitOpenWindow() { open.dwSize = sizeof open; }
  void SetRequestInfo(const ReqPublicParam* header, const SplitOpenWindowRecord* record, const char* compositeID);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  uint32_t window = 0xFFFFFFFFu;
  uint32_t zorder = 0xFFFFFFFFu;
  SplitOpenWindowRecord open{};
  char compositeID[64] = {};
};

class CReqSplitGetRect : public SplitPdu {
 public:
  static const char* GetMethodName() { return "split.getRect"; }
  void SetRequestInfo(const ReqPublicParam* header, int32_t window, uint32_t channel, const char* compositeID);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  int32_t window = -1;
  SplitRectRecord rect{};
  tamblix::req::SplitTarget selector;
};

class CReqSplitSetRect : public SplitPdu {
 public:
  static const char* GetMethodName() { return "split.setRect"; }
  CReqSplitSetRect() { set.dwSize = sizeof set; }
  void SetRequestInfo(const ReqPublicParam* header, const SplitSetRectRecord* record, const char* compositeID);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  SplitSetRectRecord set{};
  char compositeID[64] = {};
};

class CReqSplitSetTopWindow : public SplitPdu {
 public:
  static const char* GetMethodName() { return "split.setTopWindow"; }
  // The three values go to reserved, channel and window.
  void SetRequestInfo(const ReqPublicParam* header, int32_t reserved, int32_t channel, int32_t window,
                      const char* compositeID);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  int32_t reserved = 0;
  int32_t channel = 0;
  int32_t window = 0;
  std::list<ZOrderEntry> zorders;
  char compositeID[64] = {};
};

class CReqSplitSaveCollection : public SplitPdu {
 public:
  static const char* GetMethodName() { return "split.saveCollection"; }
  void SetRequestInfo(const ReqPublicParam* header, const char* name, uint32_t channel, const char* compositeID);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  const char* name = nullptr;  // not owned; null sends ""
  tamblix::req::SplitTarget selector;
};

// Writes "object" always, and the selector as well when it is 0.
class CReqSplitLoadCollection : public CReqSplitSaveCollection {
 public:
  static const char* GetMethodName() { return "split.loadCollection"; }
  char* Serialize(int* length) override;
};

class CReqSplitDeleteCollection : public SplitPdu {
 public:
  static const char* GetMethodName() { return "split.deleteCollection"; }
  void SetRequestInfo(const ReqPublicParam* header, const char* const* names, int32_t count, uint32_t channel,
                      const char* compositeID);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  std::list<std::string> names;
  tamblix::req::SplitTarget selector;
};

class CReqSplitGetCollectionNames : public SplitPdu {
 public:
  static const char* GetMethodName() { return "split.getCollectionNames"; }
  void SetRequestInfo(const ReqPublicParam* header, uint32_t channel, const char* compositeID);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  std::list<std::string> names;
  tamblix::req::SplitTarget selector;
};

class CReqSplitSetCollectionName : public SplitPdu {
 public:
  static const char* GetMethodName() { return "split.setCollectionName"; }
  void SetRequestInfo(const ReqPublicParam* header, const char* oldName, const char* newName, uint32_t channel,
                      const char* compositeID);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  const char* oldName = nullptr;
  const char* newName = nullptr;
  tamblix::req::SplitTarget selector;
};

// ---- requests bound to a method ----

// An IREQ with the selector as its last members.
class SplitReq : public IREQ {
 public:
  explicit SplitReq(const char* method) : IREQ(method) {}
  tamblix::req::SplitTarget selector;

 protected:
  void SetInfo(const ReqPublicParam* header, uint32_t channel, const char* compositeID) {
    SetHeader(header);
    selector.Set(channel, compositeID);
  }
  void Select(Json::Value& root, bool signedChannel = false) const {
    tamblix::req::WriteSelector(root, object, selector.channel, selector.compositeID, signedChannel);
  }
};

class CReqSplitInstance : public IREQ {
 public:
  explicit CReqSplitInstance(int32_t channel);
  explicit CReqSplitInstance(const char* compositeID);
  bool PackParams(Json::Value& root) override;
  // The new instance's number becomes the object; 0 is refused.
  bool ParseParams(Json::Value& reply) override;
  int32_t channel = 0;
  const char* compositeID = nullptr;  // not owned
};

class CReqSplitConfig : public SplitReq {
 public:
  CReqSplitConfig() : SplitReq("split.config") { config.dwSize = sizeof config; }
  void SetRequestInfo(const ReqPublicParam* header, const SplitConfigRecord* record, uint32_t channel,
                      const char* compositeID);
  bool PackParams(Json::Value& root) override;
  SplitConfigRecord config{};
};

class CReqSplitCloseWindow : public SplitReq {
 public:
  CReqSplitCloseWindow() : SplitReq("split.closeWindow") {}
  void SetRequestInfo(const ReqPublicParam* header, int32_t window, uint32_t channel, const char* compositeID);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  int32_t window = -1;
  bool result = false;
};

class CReqSplitDockControl : public SplitReq {
 public:
  CReqSplitDockControl() : SplitReq("split.dockControl") { dock.dwSize = sizeof dock; }
  void SetRequestInfo(const ReqPublicParam* header, const SplitDockRecord* record, uint32_t channel,
                      const char* compositeID);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  SplitDockRecord dock{};
};

class CReqSplitExchangeSource : public SplitReq {
 public:
  CReqSplitExchangeSource() : SplitReq("split.exchangeSource") {}
  void SetRequestInfo(const ReqPublicParam* header, int32_t window1, int32_t window2, uint32_t channel,
                      const char* compositeID);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  int32_t window1 = -1;
  int32_t window2 = -1;
  bool result = false;
};

class CReqSplitSetHighLight : public SplitReq {
 public:
  CReqSplitSetHighLight() : SplitReq("split.setHighLight") {}
  void SetRequestInfo(const ReqPublicParam* header, const SplitHighLightRecord* record, uint32_t channel,
                      const char* compositeID);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  SplitHighLightRecord highLight{};  // all zero until set
};

class CReqSplitGetDecoderPolicy : public SplitReq {
 public:
  CReqSplitGetDecoderPolicy() : SplitReq("split.getDecoderPolicy") {}
  void SetRequestInfo(const ReqPublicParam* header, int32_t window, uint32_t channel, const char* compositeID);
  bool PackParams(Json::Value& root) override;
  // Takes "policy" whatever "result" says.
  bool ParseParams(Json::Value& reply) override;
  int32_t window = 0;
  int32_t policy = 0;
};

class CReqSplitSetDecoderPolicy : public SplitReq {
 public:
  CReqSplitSetDecoderPolicy() : SplitReq("split.setDecoderPolicy") {}
  void SetRequestInfo(const ReqPublicParam* header, int32_t window, int32_t policy, uint32_t channel,
                      const char* compositeID);
  bool PackParams(Json::Value& root) override;
  int32_t window = 0;
  int32_t policy = 0;
};

// Addressed by the window alone.
class CReqSplitGetPushInfo : public IREQ {
 public:
  CReqSplitGetPushInfo() : IREQ("split.getPushInfo") {}
  void SetRequestInfo(const ReqPublicParam* header, int32_t window);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  int32_t window = 0;
  int32_t port = 0;
};

class CReqSplitGetPlayer : public SplitReq {
 public:
  CReqSplitGetPlayer() : SplitReq("split.getPlayer") {
    query.dwSize = sizeof query;
    player.dwSize = sizeof player;
  }
  void SetRequestInfo(const ReqPublicParam* header, const SplitPlayerQuery* record, uint32_t channel,
                      const char* compositeID);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  SplitPlayerQuery query{};
  SplitPlayerRecord player{};
};

class CReqSplitGetBackground : public SplitReq {
 public:
  CReqSplitGetBackground() : SplitReq("split.getBackground") {}
  void SetRequestInfo(const ReqPublicParam* header, uint32_t channel, const char* compositeID);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  SplitBackgroundRecord background{};
};

class CReqSplitSetBackground : public SplitReq {
 public:
  CReqSplitSetBackground() : SplitReq("split.setBackground") { setting.dwSize = sizeof setting; }
  void SetRequestInfo(const ReqPublicParam* header, const SplitBackgroundSetting* record, uint32_t channel,
                      const char* compositeID);
  bool PackParams(Json::Value& root) override;
  SplitBackgroundSetting setting{};
};

class CReqSplitOpenWindows : public SplitReq {
 public:
  CReqSplitOpenWindows() : SplitReq("split.openWindows") {}
  void SetRequestInfo(const ReqPublicParam* header, const SplitOpenWindowsInput* in, uint32_t channel,
                      const char* compositeID);
  // No text without rectangles.
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  std::vector<std::array<int32_t, 4>> rects;
  bool directable = false;
  std::vector<OpenedWindowInfo> windows;
};

// ---- tours ----

class CReqSplitEnableTour : public SplitReq {
 public:
  CReqSplitEnableTour() : SplitReq("split.enableTour") {}
  void SetRequestInfo(const ReqPublicParam* header, bool enable, uint32_t channel, const char* compositeID);
  bool PackParams(Json::Value& root) override;
  bool enable = false;
};

// "params" first, then "result" (convention of the two tour queries).
class CReqSplitIsTourEnabled : public SplitReq {
 public:
  CReqSplitIsTourEnabled() : SplitReq("split.isTourEnabled") {}
  void SetRequestInfo(const ReqPublicParam* header, uint32_t channel, const char* compositeID);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  bool enable = false;
};

class CReqSplitIsTourStarted : public SplitReq {
 public:
  CReqSplitIsTourStarted() : SplitReq("split.isTourStarted") {}
  void SetRequestInfo(const ReqPublicParam* header, uint32_t channel, const char* compositeID);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  bool started = true;
};

// Binds the tour notices to the client named by its session in "proc".
class CReqSplitAttachTour : public SplitReq {
 public:
  explicit CReqSplitAttachTour(const char* method = "split.attachTour") : SplitReq(method) {}
  void SetRequestInfo(const ReqPublicParam* header, uint32_t channel, const char* compositeID);
  bool PackParams(Json::Value& root) override;
};

class CReqSplitDetachTour : public CReqSplitAttachTour {
 public:
  CReqSplitDetachTour() : CReqSplitAttachTour("split.detachTour") {}
};
