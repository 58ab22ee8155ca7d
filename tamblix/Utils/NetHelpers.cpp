#include "Utils/NetHelpers.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Utils/Log.h"

namespace {

class SystemTables : public INetworkTables {
 public:
  bool Adapters(std::vector<AdapterInfo>& out) override {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    std::map<std::string, AdapterInfo> byName;
    std::vector<std::string> order;
    for (ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
      if (a->ifa_addr == nullptr || a->ifa_name == nullptr) continue;
      if (byName.find(a->ifa_name) == byName.end()) {
        order.push_back(a->ifa_name);
        byName[a->ifa_name].name = a->ifa_name;
      }
      AdapterInfo& info = byName[a->ifa_name];
      if (a->ifa_addr->sa_family == AF_PACKET) {
        const auto* ll = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
        if (ll->sll_halen == 6) std::memcpy(info.mac, ll->sll_addr, 6);
      } else if (a->ifa_addr->sa_family == AF_INET) {
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a->ifa_addr)->sin_addr, text, sizeof text);
        info.addresses.push_back(text);
      }
    }
    freeifaddrs(list);
    for (const std::string& name : order)
      if (name != "lo") out.push_back(byName[name]);
    return true;
  }

  bool UdpEndpoints(std::vector<UdpEndpoint>& out) override {
    std::ifstream in("/proc/net/udp");
    if (!in) return false;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string slot, local;
      if (!(fields >> slot >> local)) continue;
      size_t colon = local.find(':');
      if (colon == std::string::npos) continue;
      // The address is printed as the stored 32-bit value, the port in host order.
      uint32_t address = static_cast<uint32_t>(std::strtoul(local.substr(0, colon).c_str(), nullptr, 16));
      auto port = static_cast<uint16_t>(std::strtoul(local.substr(colon + 1).c_str(), nullptr, 16));
      out.push_back(UdpEndpoint{address, port});
    }
    return true;
  }
};

}  // namespace

INetworkTables& SystemNetworkTables() {
  static SystemTables tables;
  return tables;
}

int GetAdapterMac(unsigned char* mac, const char* address, INetworkTables* tables) {
  if (mac == nullptr) return -1;
  INetworkTables& t = tables ? *tables : SystemNetworkTables();
  std::vector<AdapterInfo> adapters;
  if (!t.Adapters(adapters) || adapters.empty()) {
    LogSetSource("Utils", __LINE__, 0);
    LogPrintf("Get NIC info failed.");
    return -1;
  }
  for (const AdapterInfo& a : adapters) {
    bool match = address == nullptr;
    for (const std::string& ip : a.addresses)
      if (address != nullptr && strcasecmp(ip.c_str(), address) == 0) match = true;
    if (match) {
      std::memcpy(mac, a.mac, 6);
      return 0;
    }
  }
  return -1;
}

bool FindFreeUdpPort(uint32_t localAddress, uint16_t first, uint16_t last, uint16_t* port,
                     INetworkTables* tables) {
  if (port == nullptr) return false;
  INetworkTables& t = tables ? *tables : SystemNetworkTables();
  std::vector<UdpEndpoint> endpoints;
  if (!t.UdpEndpoints(endpoints)) {
    LogSetSource("Utils", __LINE__, 2);
    LogPrintf("Get udp table failed GetLastError[%u]", 0u);
    return false;
  }
  std::set<uint16_t> used;
  for (const UdpEndpoint& e : endpoints)
    if (e.address == localAddress || e.address == 0) used.insert(e.port);
  for (uint32_t p = first; p <= last && p <= 65535; ++p) {
    if (used.count(static_cast<uint16_t>(p)) == 0) {
      *port = static_cast<uint16_t>(p);
      return true;
    }
  }
  LogSetSource("Utils", __LINE__, 2);
  LogPrintf("No available udp port from %u to %u", static_cast<unsigned>(first), static_cast<unsigned>(last));
  return false;
}

char* FormatIPv4(uint32_t address, char* out, int size) {
  if (out == nullptr || size <= 0) return out;
  std::snprintf(out, static_cast<size_t>(size), "%d.%d.%d.%d", address & 0xFF, address >> 8 & 0xFF,
                address >> 16 & 0xFF, address >> 24 & 0xFF);
  return out;
}

uint32_t ParseIPv4(const char* text) {
  if (text == nullptr) return 0;
  uint32_t result = 0;
  int shift = 0;
  const char* p = text;
  while (shift < 32) {
    result |= (static_cast<uint32_t>(std::atoi(p)) & 0xFF) << shift;
    shift += 8;
    p = std::strchr(p, '.');
    if (p == nullptr) break;
    ++p;
  }
  return result;
}

namespace {
bool ParseGroups(const std::string& part, std::vector<uint16_t>& groups) {
  if (part.empty()) return true;
  size_t start = 0;
  for (;;) {
    size_t colon = part.find(':', start);
    std::string g = part.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    if (g.empty() || g.size() > 4) return false;
    for (char c : g)
      if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    groups.push_back(static_cast<uint16_t>(std::strtoul(g.c_str(), nullptr, 16)));
    if (colon == std::string::npos) return true;
    start = colon + 1;
  }
}
}  // namespace

bool ParseIPv6(const char* text, unsigned char* address, unsigned char* mask) {
  if (text == nullptr || address == nullptr) return false;
  std::memset(address, 0, 16);
  std::string s(text);
  size_t slash = s.find('/');
  if (slash != std::string::npos) {
    if (mask != nullptr) {
      std::memset(mask, 0, 16);
      int n = std::atoi(s.c_str() + slash + 1);
      if (n < 0 || n > 128) return false;
      for (int i = 0; i < n; ++i) mask[i / 8] |= static_cast<unsigned char>(0x80 >> (i % 8));
    }
    s.resize(slash);
  }
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::vector<uint16_t> head, tail;
  size_t gap = s.find("::");
  if (gap != std::string::npos) {
    if (s.find("::", gap + 1) != std::string::npos) return false;
    if (!ParseGroups(s.substr(0, gap), head) || !ParseGroups(s.substr(gap + 2), tail)) return false;
    if (head.size() + tail.size() > 7) return false;
  } else {
    if (!ParseGroups(s, head) || head.size() != 8) return false;
  }
  for (size_t i = 0; i < head.size(); ++i) {
    address[2 * i] = static_cast<unsigned char>(head[i] >> 8);
    address[2 * i + 1] = static_cast<unsigned char>(head[i]);
  }
  for (size_t i = 0; i < tail.size(); ++i) {
    size_t g = 8 - tail.size() + i;
    address[2 * g] = static_cast<unsigned char>(tail[i] >> 8);
    address[2 * g + 1] = static_cast<unsigned char>(tail[i]);
  }
  return true;
}

bool FormatIPv6(const unsigned char* address, const unsigned char* mask, char* out, unsigned size) {
  if (out == nullptr) return false;
  if (size > 0) std::memset(out, 0, size);
  if (address == nullptr) return false;
  std::string groups[8];
  for (int i = 0; i < 8; ++i) {
    char g[5];
    std::snprintf(g, sizeof g, "%02x%02x", address[2 * i], address[2 * i + 1]);
    groups[i] = g;
  }
  int runStart = -1, runLen = 0;
  for (int i = 0; i < 8; ++i) {
    if (groups[i] == "0000") {
      if (runStart < 0) runStart = i;
      ++runLen;
    } else if (runStart >= 0) {
      break;
    }
  }
  std::string text;
  for (int i = 0; i < 8; ++i) {
    if (i == runStart) {
      text += "::";
      i += runLen - 1;
      continue;
    }
    if (!text.empty() && text.back() != ':') text += ":";
    text += groups[i];
  }
  if (mask != nullptr) {
    int bits = 0;
    for (int i = 0; i < 128 && (mask[i / 8] & (0x80 >> (i % 8))); ++i) ++bits;
    text += "/" + std::to_string(bits);
  }
  if (size == 0 || text.size() > size - 1) {
    if (size > 0) std::memset(out, 0, size);
    return false;
  }
  std::memcpy(out, text.c_str(), text.size() + 1);
  return true;
}

bool HasPrefix(const char* text, const char* prefix, bool caseSensitive) {
  if (text == nullptr || prefix == nullptr || *text == '\0' || *prefix == '\0') return false;
  size_t n = std::strlen(prefix);
  if (std::strlen(text) < n) return false;
  return caseSensitive ? std::strncmp(text, prefix, n) == 0 : strncasecmp(text, prefix, n) == 0;
}

// The devices' vendor prefixes; the first is the one the program checks.
const char* const kMakerMacPrefixes[2] = {"02:51:4c", "0a:51:4c"};

bool IsMakerMacPrefix(const char* text, char mark) {
  if (mark == '_') return true;
  for (const char* prefix : kMakerMacPrefixes)
    if (HasPrefix(text, prefix, false)) return true;
  return false;
}

void* CopyBytes(void* destination, const void* source, int n) {
  if (destination && source && n > 0) std::memcpy(destination, source, static_cast<size_t>(n));
  return destination;
}

void PutUInt32(uint32_t v, unsigned char* out, bool le) {
  for (int i = 0; i < 4; ++i) out[le ? i : 3 - i] = static_cast<unsigned char>(v >> (8 * i));
}
void PutUInt16(uint16_t v, unsigned char* out, bool le) {
  for (int i = 0; i < 2; ++i) out[le ? i : 1 - i] = static_cast<unsigned char>(v >> (8 * i));
}
uint32_t GetUInt32(const unsigned char* in, bool le) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[le ? i : 3 - i]) << (8 * i);
  return v;
}
uint16_t GetUInt16(const unsigned char* in, bool le) {
  return static_cast<uint16_t>(in[le ? 0 : 1] | in[le ? 1 : 0] << 8);
}

int AlwaysTrue() { return 1; }

const char* FindLast(const char* text, const char* pattern) {
  if (text == nullptr || pattern == nullptr || *text == '\0' || *pattern == '\0') return nullptr;
  const char* last = nullptr;
  size_t n = std::strlen(pattern);
  for (const char* p = std::strstr(text, pattern); p != nullptr; p = std::strstr(p + n, pattern)) last = p;
  return last;
}

int FindNetLibraryName(const char* text) {
  static const char kName[] = "corvalink.dll";
  if (text == nullptr || std::strlen(text) <= sizeof kName - 1) return -1;
  const char* p = std::strstr(text, kName);
  return p ? static_cast<int>(p - text) : -1;
}

const char* ExtractBetween(const char* text, const char* begin, const char* end, char* out, int size) {
  if (text == nullptr || begin == nullptr || end == nullptr || out == nullptr || size <= 0) return nullptr;
  const char* b = std::strstr(text, begin);
  if (b == nullptr) return nullptr;
  b += std::strlen(begin);
  const char* e = std::strstr(b, end);
  if (e == nullptr || e - b >= size) return nullptr;
  std::memset(out, 0, static_cast<size_t>(size));
  std::memcpy(out, b, static_cast<size_t>(e - b));
  return b;
}

void AppendHex(const unsigned char* data, int len, std::string& out) {
  static const char kHex[] = "0123456789abcdef";
  for (int i = 0; data != nullptr && i < len; ++i) {
    out += kHex[data[i] >> 4];
    out += kHex[data[i] & 0xF];
  }
}

int ParseVersion(const char* text, int len, int* version) {
  if (len == 0 || text == nullptr || version == nullptr) return -1;
  *version = 0;
  std::string s(text, len > 0 ? strnlen(text, static_cast<size_t>(len)) : std::strlen(text));
  size_t dot = s.find('.');
  if (dot == std::string::npos) return s.size() >= 32 ? -1 : 0;
  std::string major = s.substr(0, dot);
  std::string rest = s.substr(dot + 1);
  std::string minor = rest.substr(0, rest.find('.'));
  if (major.size() >= 32 || minor.size() >= 32) return -1;
  *version = static_cast<int>(static_cast<uint32_t>(std::atoi(major.c_str())) << 16 |
                              (static_cast<uint32_t>(std::atoi(minor.c_str())) & 0xFFFF));
  return 0;
}
