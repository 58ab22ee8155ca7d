// IPv4/IPv6 address texts, the local adapters and free UDP ports, byte order
// and a few text searches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The system's network tables, behind an interface that tests can feed.
struct AdapterInfo {
  std::string name;
  unsigned char mac[6];
  std::vector<std::string> addresses;  // IPv4 address texts
};
struct UdpEndpoint {
  uint32_t address;  // as stored in network order (0 is the any-address)
  uint16_t port;     // host order
};
class INetworkTables {
 public:
  virtual ~INetworkTables() = default;
  virtual bool Adapters(std::vector<AdapterInfo>& out) = 0;
  virtual bool UdpEndpoints(std::vector<UdpEndpoint>& out) = 0;
};
// getifaddrs for adapters, /proc/net/udp for UDP endpoints.
INetworkTables& SystemNetworkTables();

// The hardware address of the first adapter, or of the first adapter that has
// `address` (compared without regard to case). 0, or -1 when the table cannot
// be read or no adapter matches.
int GetAdapterMac(unsigned char* mac, const char* address, INetworkTables* tables = nullptr);
// The first port from `first` to `last` that no UDP endpoint on `localAddress`
// or the any-address uses.
bool FindFreeUdpPort(uint32_t localAddress, uint16_t first, uint16_t last, uint16_t* port,
                     INetworkTables* tables = nullptr);

char* FormatIPv4(uint32_t address, char* out, int size);
uint32_t ParseIPv4(const char* text);
bool ParseIPv6(const char* text, unsigned char* address, unsigned char* mask);
bool FormatIPv6(const unsigned char* address, const unsigned char* mask, char* out, unsigned size);
bool HasPrefix(const char* text, const char* prefix, bool caseSensitive);
// True when `text` begins (in any letter case) with one of the two hardware
// address prefixes of the devices' own vendor, or when `mark` is '_'.
bool IsMakerMacPrefix(const char* text, char mark);

void* CopyBytes(void* destination, const void* source, int n);
void PutUInt32(uint32_t value, unsigned char* out, bool littleEndian);
void PutUInt16(uint16_t value, unsigned char* out, bool littleEndian);
uint32_t GetUInt32(const unsigned char* in, bool littleEndian);
uint16_t GetUInt16(const unsigned char* in, bool littleEndian);
// The constant 1 (kept beside the byte helpers; nothing calls it).
int AlwaysTrue();
const char* FindLast(const char* text, const char* pattern);
int FindNetLibraryName(const char* text);
const char* ExtractBetween(const char* text, const char* begin, const char* end, char* out, int size);
void AppendHex(const unsigned char* data, int len, std::string& out);
int ParseVersion(const char* text, int len, int* version);
