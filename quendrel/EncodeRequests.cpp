// The three requests through which the object talks to the device:
// configuration read, capability read and configuration write.
#include "ConfigDeviceImpl.h"
#include "JsonAccess.h"

#include "corvalink/corvalink.h"

#include <cstdio>
#include <cstring>
#include <vector>

using namespace quendrel;

namespace {

constexpr const char* kCapsMethod = "encode.getConfigCaps";

bool Send(long loginHandle, const Json::Value& request, char* reply, unsigned replySize, int waitMs) {
  std::string text = StyledText(request);
  int32_t ok = NetSendJsonRequest(static_cast<int32_t>(loginHandle), text.c_str(), static_cast<uint32_t>(text.size()),
                                  reply, replySize, 0, waitMs);
  reply[replySize - 1] = '\0';
  return ok != 0;
}

// A reply that says the device did not do what was asked ("result": false),
// e.g. an unknown channel or a value out of the device's range. The library
// call itself succeeds in that case, so the reply has to be looked at.
bool Refused(const char* reply, int* code = nullptr) {
  Json::Value root;
  if (!ParseJson(reply, root) || !root.isObject()) return false;
  const Json::Value& result = Member(root, "result");
  if (!result.isBool() || result.asBool()) return false;
  if (code) *code = IntOf(Member(Member(root, "error"), "code"));
  return true;
}

} // namespace

bool CConfigDeviceImpl::FetchEncodeConfig(int channel, char* reply) {
  // A negative channel would address every channel at once.
  if (!reply || channel < 0) return false;
  std::memset(reply, 0, kConfigReplySize);
  Json::Value request(Json::objectValue);
  request["method"] = "configManager.getConfig";
  request["params"]["channel"] = channel;
  request["params"]["name"] = "Encode";
  request["params"]["onlyLocal"] = true;
  if (!Send(m_loginHandle, request, reply, kConfigReplySize, kConfigWaitMs)) {
    NetGetLastError();
    return false;
  }
  return !Refused(reply);
}

bool CConfigDeviceImpl::FetchEncodeCaps(int channel, char* reply, const char* configText) {
  if (!reply || !configText || channel < 0) return false;
  std::memset(reply, 0, kCapsReplySize);
  int32_t supported = 0;
  NetIsMethodSupported(static_cast<int32_t>(m_loginHandle), kCapsMethod, &supported, kSupportWaitMs);
  if (!supported) return false;
  Json::Value request(Json::objectValue);
  request["method"] = kCapsMethod;
  Json::Value config;
  if (ParseJson(configText, config)) request["params"]["config"][0] = Member(Member(config, "params"), "table");
  request["params"]["channel"] = channel;
  request["params"]["stream"] = "Main";
  return Send(m_loginHandle, request, reply, kCapsReplySize, kCapsWaitMs) && !Refused(reply);
}

bool CConfigDeviceImpl::CommitByLoginID(long loginHandle) {
  bool allSent = true;
  std::vector<char> reply(kConfigReplySize);
  for (const auto& pending : m_pending) {
    Json::Value config;
    if (!ParseJson(pending.second, config)) return false;
    Json::Value request(Json::objectValue);
    request["method"] = "configManager.setConfig";
    request["params"]["channel"] = pending.first;
    request["params"]["name"] = "Encode";
    request["params"]["table"] = Member(Member(config, "params"), "table");
    std::fill(reply.begin(), reply.end(), '\0');
    int code = 0;
    if (!Send(loginHandle, request, reply.data(), kConfigReplySize, kCommitWaitMs)) {
      allSent = false;
      std::printf("%d", static_cast<int>(NetGetLastError()));
    } else if (Refused(reply.data(), &code)) {
      allSent = false;
      std::printf("%d", code);
    }
  }
  std::fflush(stdout);
  return allSent;
}

bool CConfigDeviceImpl::FetchDefaultConfig(int channel, const std::string& name, Json::Value& result) {
  std::vector<char> reply(kConfigReplySize, '\0');
  Json::Value request(Json::objectValue);
  request["method"] = "configManager.getDefault";
  request["params"]["channel"] = channel;
  request["params"]["name"] = name;
  if (!Send(m_loginHandle, request, reply.data(), kConfigReplySize, kConfigWaitMs)) return false;
  return ParseJson(reply.data(), result);
}
