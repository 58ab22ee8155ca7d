// Records of "Multicast": the parse fills four embedded lists; the pack reads
// four caller-owned entry arrays.
#pragma once

#include <cstddef>
#include <cstdint>

struct tagCFG_MULTICAST_ENTRY_INFO {
  uint32_t dwSize;  // 536
  uint8_t reserved[4];
  int32_t bEnable;
  char szMulticastAddr[256];
  int32_t nPort;
  char szLocalAddr[256];
  int32_t nChannel;
  int32_t emStreamType;  // 0 "Main" .. 5 "Object"
};
static_assert(sizeof(tagCFG_MULTICAST_ENTRY_INFO) == 536, "multicast entry layout");

struct tagCFG_MULTICAST_LIST_INFO {
  uint32_t dwSize;  // 137224
  tagCFG_MULTICAST_ENTRY_INFO stuEntries[256];
  int32_t nCount;
};
static_assert(sizeof(tagCFG_MULTICAST_LIST_INFO) == 137224, "multicast list layout");

struct tagCFG_MULTICAST_INFO {
  uint32_t dwSize;  // 548900
  tagCFG_MULTICAST_LIST_INFO stuLists[4];  // "TS", "RTP", "QXII", "RTPAudio"
};
static_assert(sizeof(tagCFG_MULTICAST_INFO) == 548900, "multicast layout");

struct tagCFG_MULTICAST_PACK_LIST {
  tagCFG_MULTICAST_ENTRY_INFO* pEntries;  // caller-owned
  int32_t nCount;
};
struct tagCFG_MULTICAST_PACK_INFO {
  uint32_t dwSize;
  tagCFG_MULTICAST_PACK_LIST stuLists[4];
};
