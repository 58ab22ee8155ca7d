// The scene of a split and the information of all its windows: the split
// mode, the screen and every window with its position and source.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <list>

#include "protocol/RequestBase.h"
#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/SplitScreen.h"

// One window of a collection or a scene. It carries the source's account.
struct WallCollectionWindowRecord {
  uint32_t dwSize;  // 644
  int32_t windowId;
  int32_t enable;
  int32_t rect[4];
  int32_t directable;
  int32_t zorder;
  int32_t sourceEnable;
  char device[128];
  int32_t videoChannel;
  int32_t videoStream;
  int32_t audioChannel;
  int32_t audioStream;
  int32_t uniqueChannel;
  char deviceName[64];
  char password[64];
  char userName[64];
  uint32_t port;
  uint8_t reserved[256];
  int32_t interval;
};
static_assert(sizeof(WallCollectionWindowRecord) == 644, "WallCollectionWindowRecord layout");

using SplitWindowList = std::list<tamblix::req::Owned<WallCollectionWindowRecord>>;

class CReqSplitGetAllWindowInfo : public SplitPdu {
 public:
  static const char* GetMethodName() { return "split.getAllWindowInfo"; }
  void SetRequestInfo(const ReqPublicParam* header, uint32_t channel, const char* compositeID);
  char* Serialize(int* length) override;
  // A window that cannot be allocated empties the list and fails the reply.
  int Deserialize(const char* text, int length) override;
  int32_t mode = 1;
  SplitWindowList windows;
  tamblix::req::SplitTarget selector;
};

class CReqSplitGetScene : public SplitReq {
 public:
  CReqSplitGetScene() : SplitReq("split.getScene") {}
  void SetRequestInfo(const ReqPublicParam* header, uint32_t channel, const char* compositeID);
  bool PackParams(Json::Value& root) override;
  // A window that cannot be allocated empties the list and fails the reply.
  bool ParseParams(Json::Value& reply) override;
  int32_t mode = 1;
  SplitWindowList windows;
  int32_t screen = 0;
};
