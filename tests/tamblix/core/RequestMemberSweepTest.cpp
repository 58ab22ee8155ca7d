// The member sweep over the request classes that read replies. A request's
// results live in the object itself, or in a buffer its caller lends it, so
// the object (and that buffer) is made in storage of 0xFF bytes and in
// cleared storage, a reply grown for it (GrownReply.h) is read, and each
// member removed and set null: a byte that differs between the two where the
// whole reply sets it kept what the storage held, a value no constructor, no
// caller and no reading set.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GrownReply.h"
#include "RequestSweepTable.h"

using namespace membersweep;

namespace {

// Storage for one object, filled before it is made.
struct Storage {
  explicit Storage(size_t size, unsigned char fill) : bytes(size + 64, fill) {}
  void* At() {
    auto p = reinterpret_cast<uintptr_t>(bytes.data());
    return bytes.data() + ((64 - p % 64) % 64);
  }
  std::vector<unsigned char> bytes;
};

// The bytes of the objects of a case made from 0xFF and from 0 after they
// read `reply`, each followed by the buffer lent to it, filled alike (both
// live at once, so their heap parts lie apart).
struct Read {
  std::vector<unsigned char> ff, zero;
};
Read ReadReply(const RequestCase& c, const Json::Value& reply) {
  const std::string text = Compact(reply);
  Storage a(c.size, 0xFF), b(c.size, 0);
  Storage lentA(c.lent, 0xFF), lentB(c.lent, 0);
  IPDU* x = c.make(a.At());
  IPDU* y = c.make(b.At());
  if (c.lend != nullptr) {
    c.lend(x, lentA.At());
    c.lend(y, lentB.At());
  }
  x->Deserialize(text.c_str(), static_cast<int>(text.size()));
  y->Deserialize(text.c_str(), static_cast<int>(text.size()));
  auto bytes = [&c](Storage& object, Storage& lent) {
    std::vector<unsigned char> out(static_cast<unsigned char*>(object.At()),
                                   static_cast<unsigned char*>(object.At()) + c.size);
    out.insert(out.end(), static_cast<unsigned char*>(lent.At()), static_cast<unsigned char*>(lent.At()) + c.lent);
    return out;
  };
  Read r{bytes(a, lentA), bytes(b, lentB)};
  c.unmake(x);
  c.unmake(y);
  return r;
}

// The bytes of a read that the storage decides, not a member: those that
// differ between the objects made in 0xFF and in cleared storage. A heap or
// self address differs in some of its bytes only, so a word that differs
// other than as 0xFF against 0 counts whole; elsewhere (padding beside a
// member) only the differing bytes count.
std::vector<bool> StorageBytes(const Read& full)
{
    const size_t size = full.ff.size();
    std::vector<bool> storage(size);
    for (size_t w = 0; w < size; w += sizeof(void*)) {
        const size_t end = std::min(w + sizeof(void*), size);
        bool address = false;
        for (size_t i = w; i < end; ++i)
            address = address || (full.ff[i] != full.zero[i] && (full.ff[i] != 0xFF || full.zero[i] != 0));
        for (size_t i = w; i < end; ++i)
            storage[i] = address || full.ff[i] != full.zero[i];
    }
    return storage;
}

Json::Value GrownReplyOf(const RequestCase& c) {
  GrownReply grown(true);
  if (c.seed != nullptr) c.seed(grown);
  GrowReply(grown, [&](const Json::Value& tree) {
    const std::string text = Compact(tree);
    Storage s(c.size, 0), lent(c.lent, 0);
    IPDU* r = c.make(s.At());
    if (c.lend != nullptr) c.lend(r, lent.At());
    r->Deserialize(text.c_str(), static_cast<int>(text.size()));
    c.unmake(r);
  });
  return grown.Plain();
}

// A path kept by name, or below an entry "X.*".
bool Kept(const std::set<std::string>& keeps, const std::string& path) {
  if (keeps.count(path) != 0) return true;
  for (size_t dot = path.rfind('.'); dot != std::string::npos && dot > 0; dot = path.rfind('.', dot - 1))
    if (keeps.count(path.substr(0, dot) + ".*") != 0) return true;
  return false;
}

}  // namespace

TEST(RequestMemberSweep, MissingOrNullMembersLeaveNoStorageBytes) {
  // Members read only when present: what the caller set in its buffer stays,
  // as the classes' rules say.
  const std::map<std::string, std::string> kKeeps = {
      // No "states" list reads nothing: the count stays, no entry is written.
      {"CReqLogicGetCameraState", "params params.states"},
      // A member that is missing or no integer leaves the caller's field.
      {"CReqNetAppGetNetResourceStat",
       "params params.IPChanneIn params.NetRemain params.NetCapability params.RemotePreview "
       "params.RemotePlayAndDownload params.RemoteSendRemain params.RemoteSendCapability"},
      // The pin is copied only when present and not null.
      {"CReqControlWifiConnectByWps", "params params.info params.info.WLanPin"},
      // No "netInterface" list keeps the count; a missing "DHCP" keeps the field.
      {"CReqNetInterfaces", "params params.netInterface params.netInterface.0.DHCP"},
      // Only the first count entries are written (no list: none); "FilePath"
      // and "Url" are read only when present and not null.
      {"CReqSplitPlayerOperateGetPlayList", "params params.playlist params.playlist.0.FilePath params.playlist.0.Url"},
      // The plan's values are read only when present and not null.
      {"CReqEncodePlan", "params params.BitRate params.Resolution"},
      {"CReqEncodePlanByResolution", "params params.ExpectTime"},
      // The lent buffer takes the data behind the reply, as long as "length"
      // says: with none, none of it.
      {"CReqConfigPackExport", "params params.length"},
      // The total is read only when present.
      {"CReqVideoDiagnosis start find", "params params.totalCount"},
      // Without "found" nothing changes, without a "results" list no result;
      // these common members are read only when not null (or integers), and
      // a detail member that is missing or null leaves its record, whose
      // values are read only when not null ("X.*": all below X).
      {"CReqVideoDiagnosis fetch",
       "params params.found params.results params.results.0.Channel params.results.0.VideoChannel "
       "params.results.0.Project params.results.0.Task params.results.0.Profile params.results.0.Device "
       "params.results.0.FailedCause params.results.0.ResultAddress params.results.0.FrameRate "
       "params.results.0.FrameWidth params.results.0.FrameHeight params.results.0.Detail "
       "params.results.0.Detail.*"},
  };
  const std::map<std::string, std::set<std::string>> keeps = KeepSets(kKeeps);
  std::vector<std::string> found;
  const Json::Value null;
  for (const RequestCase& c : RequestCases()) {
    const auto k = keeps.find(c.name);
    const Json::Value reply = GrownReplyOf(c);
    const Read full = ReadReply(c, reply);
    // What the whole reply leaves differing is no member's.
    const size_t size = full.ff.size();
    const std::vector<bool> untouched = StorageBytes(full);
    std::vector<Path> paths;
    Path at;
    CollectPaths(reply, at, paths);
    for (const Path& p : paths) {
      if (p.size() == 1 && p[0] == "result") continue;
      if (k != keeps.end() && Kept(k->second, PathText(p))) continue;
      for (const Json::Value* replace : {static_cast<const Json::Value*>(nullptr), &null}) {
        const Read r = ReadReply(c, ChangedValue(reply, p, replace));
        size_t n = 0, first = 0;
        for (size_t i = 0; i < size; ++i)
          if (r.ff[i] != r.zero[i] && !untouched[i] && n++ == 0) first = i;
        if (n != 0)
          found.push_back(std::string(c.name) + " " + PathText(p) + (replace ? " null: " : " removed: ") +
                          std::to_string(n) + " bytes kept from " + std::to_string(first));
      }
    }
  }
  EXPECT_EQ(Unexpected(found, {}), "");
}

// An integer above 2^63 - 1, "result" included, reads as one outside every
// 32-bit range (2^32, whose low 32 bits are 0), or as the real of its value
// where the member takes reals. 2^64 - 2^31 and 2^64 - 1 keep low 32 bits
// that a 32-bit reading would show; 2^63 keeps none.
TEST(RequestMemberSweep, IntegersAboveTheSignedRangeReadAsNothingFits)
{
    const char* const kBig[] = {"9223372036854775808", "18446744071562067968", "18446744073709551615"};
    const Json::Value outside(static_cast<Json::UInt64>(1) << 32);
    // The lent buffer takes the reply text's own last bytes, which the number
    // changes.
    const std::set<std::string> kLentTakesText = {"CReqConfigPackExport"};
    std::vector<std::string> found;
    for (const RequestCase& c : RequestCases()) {
        const Json::Value reply = GrownReplyOf(c);
        const Read full = ReadReply(c, reply);
        const size_t size = kLentTakesText.count(c.name) ? c.size : full.ff.size();
        const std::vector<bool> untouched = StorageBytes(full);
        std::vector<Path> paths;
        Path at;
        CollectPaths(reply, at, paths);
        for (const Path& p : paths) {
            Json::Value copy = reply;
            if (p != Path{"result"} && !At(copy, p, p.size())->isNumeric())
                continue;
            const Read asOutside = ReadReply(c, ChangedValue(reply, p, &outside));
            for (const char* text : kBig) {
                Json::Value big;
                ASSERT_TRUE(tamblix::JsonParseText(text, big));
                const Json::Value real(big.asDouble());
                const Read asBig = ReadReply(c, ChangedValue(reply, p, &big));
                const Read asReal = ReadReply(c, ChangedValue(reply, p, &real));
                size_t n = 0, first = 0;
                for (size_t i = 0; i < size; ++i)
                    if (!untouched[i] && asBig.zero[i] != asOutside.zero[i] && asBig.zero[i] != asReal.zero[i] &&
                        n++ == 0)
                        first = i;
                if (n != 0)
                    found.push_back(std::string(c.name) + " " + PathText(p) + " " + text + ": " + std::to_string(n) +
                                    " bytes from " + std::to_string(first));
            }
        }
    }
    EXPECT_EQ(Unexpected(found, {}), "");
}
