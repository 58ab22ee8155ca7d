// The member sweep over the request classes that read replies. A request's
// results live in the object itself, so the object is made in storage of
// 0xFF bytes and in cleared storage, a reply grown for it (GrownReply.h) is
// read, and each member removed and set null: a byte that differs between
// the two objects where the whole reply sets it kept what the storage held,
// a value no constructor and no reading set.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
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
// read `reply` (both live at once, so their heap parts lie apart).
struct Read {
  std::vector<unsigned char> ff, zero;
};
Read ReadReply(const RequestCase& c, const Json::Value& reply) {
  const std::string text = Compact(reply);
  Storage a(c.size, 0xFF), b(c.size, 0);
  IPDU* x = c.make(a.At());
  IPDU* y = c.make(b.At());
  x->Deserialize(text.c_str(), static_cast<int>(text.size()));
  y->Deserialize(text.c_str(), static_cast<int>(text.size()));
  Read r;
  r.ff.assign(static_cast<unsigned char*>(a.At()), static_cast<unsigned char*>(a.At()) + c.size);
  r.zero.assign(static_cast<unsigned char*>(b.At()), static_cast<unsigned char*>(b.At()) + c.size);
  c.unmake(x);
  c.unmake(y);
  return r;
}

Json::Value GrownReplyOf(const RequestCase& c) {
  GrownReply grown(true);
  GrowReply(grown, [&](const Json::Value& tree) {
    const std::string text = Compact(tree);
    Storage s(c.size, 0);
    IPDU* r = c.make(s.At());
    r->Deserialize(text.c_str(), static_cast<int>(text.size()));
    c.unmake(r);
  });
  return grown.Plain();
}

}  // namespace

TEST(RequestMemberSweep, MissingOrNullMembersLeaveNoStorageBytes) {
  std::vector<std::string> found;
  const Json::Value null;
  for (const RequestCase& c : RequestCases()) {
    const Json::Value reply = GrownReplyOf(c);
    const Read full = ReadReply(c, reply);
    // What the whole reply leaves differing is no member's; a heap address
    // differs in some bytes only, so its whole word is left out.
    std::vector<bool> untouched(c.size);
    for (size_t w = 0; w < c.size; w += sizeof(void*)) {
      const size_t end = std::min(w + sizeof(void*), c.size);
      const bool differs = std::memcmp(full.ff.data() + w, full.zero.data() + w, end - w) != 0;
      for (size_t i = w; i < end; ++i) untouched[i] = differs;
    }
    std::vector<Path> paths;
    Path at;
    CollectPaths(reply, at, paths);
    for (const Path& p : paths) {
      if (p.size() == 1 && p[0] == "result") continue;
      for (const Json::Value* replace : {static_cast<const Json::Value*>(nullptr), &null}) {
        const Read r = ReadReply(c, ChangedValue(reply, p, replace));
        size_t n = 0, first = 0;
        for (size_t i = 0; i < c.size; ++i)
          if (r.ff[i] != r.zero[i] && !untouched[i] && n++ == 0) first = i;
        if (n != 0)
          found.push_back(std::string(c.name) + " " + PathText(p) + (replace ? " null: " : " removed: ") +
                          std::to_string(n) + " bytes kept from " + std::to_string(first));
      }
    }
  }
  EXPECT_EQ(Unexpected(found, {}), "");
}
