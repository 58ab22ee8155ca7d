#include "protocol/ReqConfig.h"

#include <algorithm>
#include <cstring>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "convert/network/MulticastRecords.h"
#include "protocol/EnumText.h"

using namespace tamblix;

namespace {

const char* const kOptions[] = {"NeedRestart", "NeedReboot", "WriteFileError", "CapsNotSupport", "ValidateFailed"};
const char* const kStreamTypes[] = {"Main", "Extra1", "Extra2", "Extra3", "Snapshot", "Object"};
const char* const kLists[] = {"TS", "RTP", "QXII", "RTPAudio"};

void FillMulticast(const Json::Value& table, tagCFG_MULTICAST_INFO* r) {
  for (int g = 0; g < 4; ++g) {
    const Json::Value& list = JsonMember(table, kLists[g]);
    if (!list.isArray()) continue;
    tagCFG_MULTICAST_LIST_INFO& out = r->stuLists[g];
    out.dwSize = sizeof out;
    const unsigned n = std::min(list.size(), 256u);
    out.nCount = static_cast<int32_t>(n);
    for (unsigned i = 0; i < n; ++i) {
      const Json::Value& e = list[i];
      tagCFG_MULTICAST_ENTRY_INFO& entry = out.stuEntries[i];
      entry.dwSize = sizeof entry;
      entry.bEnable = JsonBool01(JsonMember(e, "Enable"));
      entry.nPort = JsonInt(JsonMember(e, "Port"));
      entry.nChannel = JsonInt(JsonMember(e, "Channel"));
      const Json::Value& type = JsonMember(e, "StreamType");
      const int t = type.isString() ? IndexOfNoCase(type.asString(), kStreamTypes) : 0;
      entry.emStreamType = t < 0 ? 0 : t;
      GetJsonString(JsonMember(e, "LocalAddr"), entry.szLocalAddr, sizeof entry.szLocalAddr, true);
      GetJsonString(JsonMember(e, "MulticastAddr"), entry.szMulticastAddr, sizeof entry.szMulticastAddr, true);
    }
  }
}

}  // namespace

CReqConfig::CReqConfig() { reserved1 = messageKind = result = reserved2 = -1; }
CReqConfig::~CReqConfig() = default;

char* CReqConfig::Serialize(int* length) {
  Json::Value root;
  if (kind == REQ_CONFIG_DELETE || kind == REQ_CONFIG_MEMBER_NAMES) {
    root["method"] = kind == REQ_CONFIG_DELETE ? "configManager.deleteConfig" : "configManager.getMemberNames";
    const char* name = resultRecord == nullptr ? nullptr
                       : kind == REQ_CONFIG_DELETE ? static_cast<ReqConfigDeleteResult*>(resultRecord)->name
                                                   : static_cast<ReqConfigMemberNamesResult*>(resultRecord)->name;
    root["params"]["name"] = name ? name : "";
  }
  root["object"] = object;
  root["id"] = requestId;
  root["session"] = session;
  text_ = JsonWriteCompact(root);
  if (length) *length = static_cast<int>(text_.size());
  return &text_[0];
}

int CReqConfig::Deserialize(const char* text, int) {
  Json::Value root;
  if (!JsonParseText(text, root)) return 0;
  const Json::Value& reply = JsonMember(root, "result");
  if (reply.isNull()) return 1;
  messageKind = 0;
  result = JsonBool(reply) ? 1 : 0;
  if (resultRecord == nullptr) return 1;
  const Json::Value& params = JsonMember(root, "params");
  if (kind == REQ_CONFIG_DELETE) {
    const Json::Value& options = JsonMember(params, "options");
    auto* r = static_cast<ReqConfigDeleteResult*>(resultRecord);
    const unsigned n = std::min(JsonSize(options), 32u);
    for (unsigned i = 0; i < n; ++i) {
      const Json::Value& o = JsonItem(options, i);
      const int k = o.isString() ? IndexOfNoCase(o.asString(), kOptions) : -1;
      if (k >= 0) r->options += 1 << k;
    }
  } else if (kind == REQ_CONFIG_MEMBER_NAMES) {
    const Json::Value& names = JsonMember(params, "names");
    auto* r = static_cast<ReqConfigMemberNamesResult*>(resultRecord);
    if (!names.isNull() && r->names != nullptr) {
      const unsigned n = std::min<unsigned>(JsonSize(names), r->capacity > 0 ? static_cast<unsigned>(r->capacity) : 0);
      r->count = static_cast<int32_t>(n);
      for (unsigned i = 0; i < n; ++i) {
        ReqConfigNameBuffer& b = r->names[i];
        b.size = 12;
        const std::string name = JsonItem(names, i).isString() ? JsonItem(names, i).asString() : std::string();
        // The name with its terminator when the buffer holds both; else as
        // many characters as the buffer holds, which its size then gives.
        const int room =
            std::min<int>(static_cast<int>(std::min<size_t>(name.size(), INT32_MAX - 1)) + 1, b.bufferSize);
        if (room <= 0) continue;
        b.bufferSize = room;
        if (b.buffer != nullptr) std::strncpy(b.buffer, name.c_str(), static_cast<size_t>(room));
      }
    }
  } else if (kind == REQ_CONFIG_MULTICAST) {
    const Json::Value& table = JsonMember(params, "table");
    if (!table.isNull()) FillMulticast(table, static_cast<tagCFG_MULTICAST_INFO*>(resultRecord));
  }
  return 1;
}
