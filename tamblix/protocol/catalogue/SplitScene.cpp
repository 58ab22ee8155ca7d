#include "protocol/catalogue/SplitScene.h"

#include <cstring>

#include "protocol/SplitStreamNames.h"

using namespace tamblix;
using namespace tamblix::req;

namespace {

unsigned ArraySize(const Json::Value& v) { return v.isArray() ? v.size() : 0u; }

int SplitMode(const Json::Value& v) {
  int mode = 0;
  SplitModeFromName(ReadText(v).c_str(), &mode);
  return mode;
}

// One window as the split readers see it; `full` adds the device's account
// and the interval, the scene adds the unique channel instead.
void ReadWindow(const Json::Value& w, WallCollectionWindowRecord* r, bool full) {
  r->dwSize = sizeof *r;
  r->enable = ReadInt(JsonMember(w, "Enable"));
  r->windowId = ReadInt(JsonMember(w, "WindowID"));
  const Json::Value& position = JsonMember(w, "FreePosition");
  if (Has(position)) {
    r->zorder = ReadInt(JsonMember(position, "Zorder"));
    r->directable = ReadInt(JsonMember(position, "Directable"));
    const Json::Value& rect = JsonMember(position, "Rect");
    if (ArraySize(rect) > 3)
      for (unsigned i = 0; i < 4; ++i) r->rect[i] = ReadInt(rect[i]);
  }
  const Json::Value& source = JsonMember(w, "Source");
  if (!Has(source)) return;
  r->sourceEnable = ReadInt(JsonMember(source, "Enable"));
  GetText(JsonMember(source, "Device"), r->device);
  r->videoChannel = ReadInt(JsonMember(source, "VideoChannel"));
  r->videoStream = ReadInt(JsonMember(source, "VideoStream"));
  r->audioChannel = ReadInt(JsonMember(source, "AudioChannel"));
  r->audioStream = ReadInt(JsonMember(source, "AudioStream"));
  if (full) {
    const Json::Value& device = JsonMember(source, "DeviceInfo");
    GetText(JsonMember(device, "Name"), r->deviceName);
    GetText(JsonMember(device, "Password"), r->password);
    GetText(JsonMember(device, "UserName"), r->userName);
    r->port = ReadUInt(JsonMember(device, "Port"));
    r->interval = ReadInt(JsonMember(source, "Interval"));
  } else {
    r->uniqueChannel = ReadInt(JsonMember(source, "UniqueChannel"));
  }
}

// Every window of the list; false, with the list emptied, when one cannot
// be allocated.
bool ReadWindows(const Json::Value& list, SplitWindowList& windows, bool full) {
  for (unsigned i = 0; i < ArraySize(list); ++i) {
    Owned<WallCollectionWindowRecord> r(RequestAllocOf<WallCollectionWindowRecord>());
    if (!r) {
      windows.clear();
      return false;
    }
    ReadWindow(list[i], r.get(), full);
    windows.push_back(std::move(r));
  }
  return true;
}

}  // namespace

void CReqSplitGetAllWindowInfo::SetRequestInfo(const ReqPublicParam* h, uint32_t channel, const char* cid) {
  SetIds(h);
  selector.Set(channel, cid);
}

char* CReqSplitGetAllWindowInfo::Serialize(int* length) {
  Json::Value root = SplitEnvelope(GetMethodName(), session, id, object, selector.channel, selector.compositeID);
  if (object != 0) root["params"] = Json::Value();
  return NewRequestText(root, length);
}

int CReqSplitGetAllWindowInfo::Deserialize(const char* text, int) {
  Json::Value root;
  int code = 0;
  if (!ReadSplitReply(text, root, &code)) return code;
  windows.clear();
  const Json::Value& infos = JsonParams(root, "infos");
  mode = SplitMode(JsonMember(infos, "Mode"));
  if (!ReadWindows(JsonMember(infos, "Windows"), windows, true)) return ErrorCodeFromReply(root);
  return 0;
}

void CReqSplitGetScene::SetRequestInfo(const ReqPublicParam* h, uint32_t channel, const char* cid) {
  SetInfo(h, channel, cid);
}

bool CReqSplitGetScene::PackParams(Json::Value& root) {
  Select(root);
  return true;
}

bool CReqSplitGetScene::ParseParams(Json::Value& reply) {
  windows.clear();
  if (!ResultTrue(reply)) return false;
  const Json::Value& infos = JsonParams(reply, "infos");
  mode = SplitMode(JsonMember(infos, "Mode"));
  screen = ReadInt(JsonMember(infos, "Screen"));
  return ReadWindows(JsonMember(infos, "Windows"), windows, false);
}
