// "Multicast": four lists of multicast streams ("TS", "RTP", "QXII",
// "RTPAudio"). The parse fills one large record through the configuration
// manager's request; the pack reads four arrays the caller owns.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/network/MulticastRecords.h"
#include "protocol/ReqConfig.h"

using namespace tamblix;

namespace {

const char* const kLists[] = {"TS", "RTP", "QXII", "RTPAudio"};
const char* const kStreamTypes[] = {"Main", "Extra1", "Extra2", "Extra3", "Snapshot", "Object"};

struct Field {
  uint32_t offset, size;
};
const Field kEntryFields[] = {{4, 1}, {5, 3}, {8, 4}, {12, 256}, {268, 4}, {272, 256}, {528, 4}, {532, 4}};

// Copies the fields that lie within `reach` bytes of the source entry.
void CopyEntryFields(const unsigned char* s, uint32_t reach, unsigned char* d) {
  for (const Field& f : kEntryFields)
    if (reach >= f.offset + f.size) std::memcpy(d + f.offset, s + f.offset, f.size);
}

}  // namespace

int Network_Multicast_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_MULTICAST_INFO)) return 0;
  std::unique_ptr<tagCFG_MULTICAST_INFO> work(new tagCFG_MULTICAST_INFO());
  work->dwSize = sizeof *work;
  CReqConfig request;
  request.kind = REQ_CONFIG_MULTICAST;
  request.resultRecord = work.get();
  const int ok = request.Deserialize(in, static_cast<int>(std::strlen(in)));
  if (ok && retLen) *retLen = sizeof *work;
  auto* caller = static_cast<tagCFG_MULTICAST_INFO*>(out);
  for (int g = 0; g < 4; ++g) {
    tagCFG_MULTICAST_LIST_INFO& dst = caller->stuLists[g];
    if (static_cast<int32_t>(dst.dwSize) < static_cast<int32_t>(sizeof dst)) continue;  // an older list stays
    const tagCFG_MULTICAST_LIST_INFO& src = work->stuLists[g];
    dst.nCount = src.nCount;
    const uint32_t n = ClampCount(src.nCount, 256);
    for (uint32_t i = 0; i < n; ++i)
      CopyEntryFields(reinterpret_cast<const unsigned char*>(&src.stuEntries[i]), src.stuEntries[i].dwSize,
                      reinterpret_cast<unsigned char*>(&dst.stuEntries[i]));
  }
  return ok ? 1 : 0;
}

int Network_Multicast_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize < sizeof(tagCFG_MULTICAST_PACK_INFO)) return 0;
  tagCFG_MULTICAST_PACK_INFO caller;
  std::memcpy(&caller, in, sizeof caller);
  Json::Value root;
  for (int g = 0; g < 4; ++g) {
    // A list the caller's version of the record lacks is not packed.
    const uint32_t end = static_cast<uint32_t>(offsetof(tagCFG_MULTICAST_PACK_INFO, stuLists) +
                                               (g + 1) * sizeof(tagCFG_MULTICAST_PACK_LIST));
    if (caller.dwSize < end) break;
    const tagCFG_MULTICAST_PACK_LIST& list = caller.stuLists[g];
    if (list.nCount <= 0 || list.pEntries == nullptr) continue;
    const auto* base = reinterpret_cast<const unsigned char*>(list.pEntries);
    // Entries lie at the stride of entry 0's size, also when the caller's
    // version is wider than this one; only the fields known here are read.
    const uint32_t stride = list.pEntries[0].dwSize;
    for (int32_t i = 0; i < list.nCount; ++i) {
      const unsigned char* s = base + static_cast<size_t>(i) * stride;
      tagCFG_MULTICAST_ENTRY_INFO e{};
      uint32_t reach;
      std::memcpy(&reach, s, 4);
      CopyEntryFields(s, std::min<uint32_t>(reach, stride), reinterpret_cast<unsigned char*>(&e));
      Json::Value& v = root[kLists[g]][static_cast<unsigned>(i)];
      v["Enable"] = e.bEnable != 0;
      rec::SetText(v["MulticastAddr"], e.szMulticastAddr);
      rec::SetText(v["LocalAddr"], e.szLocalAddr);
      v["Port"] = e.nPort;
      v["Channel"] = e.nChannel;
      v["StreamType"] = e.emStreamType >= 1 && e.emStreamType <= 5 ? kStreamTypes[e.emStreamType] : "Main";
    }
  }
  return rec::WriteReply(root, out, outSize, true, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {{"Multicast", Network_Multicast_Parse, Network_Multicast_Packet}};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
