#include "corvalink/WebService.h"
#include "corvalink/NetModule.h"

#include <json/json.h>

#include <cstdlib>
#include <map>

namespace corvalink {
namespace {

bool IsLoopbackV4(const std::string& ip) { return ip.compare(0, 4, "127.") == 0; }

// "Name.Member[2].Leaf" lines of a configuration value.
void Flatten(const Json::Value& value, const std::string& prefix, std::string& out) {
  if (value.isObject()) {
    for (const auto& name : value.getMemberNames()) Flatten(value[name], prefix + "." + name, out);
  } else if (value.isArray()) {
    for (Json::ArrayIndex i = 0; i < value.size(); ++i) Flatten(value[i], prefix + "[" + std::to_string(i) + "]", out);
  } else {
    out += prefix + "=" + (value.isString() ? value.asString() : value.toStyledString());
    while (!out.empty() && out.back() == '\n') out.pop_back();
    out += "\r\n";
  }
}

// The member a dotted path names inside value; null when a step is missing.
Json::Value* Walk(Json::Value& value, const std::string& path) {
  Json::Value* at = &value;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('.', start);
    if (end == std::string::npos) end = path.size();
    std::string step = path.substr(start, end - start);
    int index = -1;
    const size_t bracket = step.find('[');
    if (bracket != std::string::npos && step.back() == ']') {
      index = std::atoi(step.substr(bracket + 1).c_str());
      step = step.substr(0, bracket);
    }
    if (!at->isObject() || !at->isMember(step)) return nullptr;
    at = &(*at)[step];
    if (index >= 0) {
      if (!at->isArray() || index >= static_cast<int>(at->size())) return nullptr;
      at = &(*at)[static_cast<Json::ArrayIndex>(index)];
    }
    start = end + 1;
  }
  return at;
}

// A text into the member's own kind; false when it does not read as one.
bool Assign(Json::Value& member, const std::string& text) {
  if (member.isBool()) {
    if (text != "true" && text != "false") return false;
    member = text == "true";
  } else if (member.isIntegral()) {
    char* end = nullptr;
    const long long n = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end) return false;
    member = static_cast<Json::Int64>(n);
  } else if (member.isDouble()) {
    char* end = nullptr;
    const double n = std::strtod(text.c_str(), &end);
    if (text.empty() || *end) return false;
    member = n;
  } else if (member.isString()) {
    member = text;
  } else {
    return false;
  }
  return true;
}

} // namespace

WebAnswer WebAnswerCgi(VirtualDevice& dev, const std::string& path,
                       const std::vector<std::pair<std::string, std::string>>& query) {
  std::map<std::string, std::string> first;
  for (const auto& q : query) first.emplace(q.first, q.second);
  const std::string action = first.count("action") ? first["action"] : "";
  const std::string info = "type=" + dev.deviceType + "\r\nmodel=" + dev.model + "\r\nserial=" + dev.serialNumber +
                           "\r\nversion=" + dev.version + "\r\nmac=" + dev.mac + "\r\n";
  // The device's own web page, where a browser pointed at it lands.
  if (path == "/") return {200, "name=" + dev.name + "\r\n" + info};
  if (path == "/cgi-bin/device.cgi") {
    if (action != "info") return {400, "Error: unknown action"};
    return {200, info};
  }
  if (path != "/cgi-bin/config.cgi") return {404, "Not Found"};
  const std::string name = first.count("name") ? first["name"] : "";
  auto config = dev.configs.find(name);
  if (config == dev.configs.end()) return {400, "Error: unknown configuration"};
  if (action == "get") {
    std::string out;
    Flatten(config->second, name, out);
    return {200, out};
  }
  if (action != "set") return {400, "Error: unknown action"};
  // Every member first, then the change: a bad pair changes nothing.
  Json::Value changed = config->second;
  int assigned = 0;
  for (const auto& q : query) {
    if (q.first == "action" || q.first == "name") continue;
    Json::Value* member = Walk(changed, q.first);
    if (!member || !Assign(*member, q.second)) return {400, "Error: " + q.first};
    ++assigned;
  }
  if (assigned == 0) return {400, "Error: nothing to set"};
  config->second = changed;
  return {200, "OK"};
}

WebFleet WebFleetOf(const DeviceList& devices) {
  WebFleet fleet;
  for (const auto& d : devices) {
    if (d->ipVersion != 4 || !IsLoopbackV4(d->ip)) continue;
    std::vector<WebServerKey>& keys = fleet[d->ip];
    keys.push_back(WebServerKey{d->ip, d->webPort, false, "", ""});
    if (!d->web->certFile.empty() && !d->web->keyFile.empty())
      keys.push_back(WebServerKey{d->ip, d->web->httpsPort, true, d->web->certFile, d->web->keyFile});
  }
  return fleet;
}

void WebPrepare(const WebFleet& fleet) {
  if (!fleet.empty()) Net();
}

// A fleet without loopback devices serves nothing: the module is not loaded for it.
void WebSyncFleet(WebFleet& fleet) {
  const NetModule* net = fleet.empty() ? NetIfLoaded() : Net();
  if (net) net->webSync(fleet);
}

// Until a fleet has needed the service there is none to open, and no log.
void WebDemand(const std::string& ip) {
  if (const NetModule* net = NetIfLoaded()) net->webDemand(ip);
}
std::string WebLogJson() {
  const NetModule* net = NetIfLoaded();
  return net ? net->webLogJson() : std::string("[]");
}
void WebClearLog() {
  if (const NetModule* net = NetIfLoaded()) net->webClearLog();
}

} // namespace corvalink
