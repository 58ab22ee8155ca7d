// The member sweep over the analyse capability replies. Their records are 24
// and 60 MB, too large for the general growth of ParseOnlySweepTest (a size
// search, and two parses per value tried per path): here the record's size is
// known, a leaf's value is chosen once per member name, and every parse goes
// into one of two buffers made once and refilled.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GrownReply.h"
#include "MemberSweepKit.h"
#include "convert/analysesetup/CapsRecords.h"

using namespace membersweep;
using tamblix::analysesetup::AnalyseCapsExInfo;
using tamblix::analysesetup::AnalyseCapsInfo;

namespace {

struct CapsName {
  const char* name;
  size_t size;
  bool ex;
};

// The smaller record first: most member names are chosen in it.
const CapsName kCapsNames[] = {
    {"devVideoAnalyse.getCapsEx", sizeof(AnalyseCapsExInfo), true},
    {"devVideoAnalyse.getCaps", sizeof(AnalyseCapsInfo), false},
    {"devRemoteVideoAnalyse.getCaps", sizeof(AnalyseCapsInfo), false},
};

// Scenes and rules are read by iterating their objects' member names, so the
// look-ups never name them: these are given, one of each kind the handlers
// read apart.
const char* const kScenes[] = {"AnatomyTempDetect", "GenealAttitude", "StereoBehavior", "TrafficJunction"};
const char* const kRules[] = {"ActivityAnalyse", "CrossLineDetection", "FaceBodyAnalyse", "FaceBodyDetect",
                              "PortraitDetection"};

// A record's bytes, made once; in huge pages where the system lends them, as
// each parse walks all of it.
class Block {
 public:
  explicit Block(size_t size) : size_(size) {
    const size_t huge = size_t{1} << 21;
    data_ = static_cast<unsigned char*>(std::aligned_alloc(huge, (size + huge - 1) / huge * huge));
    if (data_ == nullptr) std::abort();
    madvise(data_, (size + huge - 1) / huge * huge, MADV_HUGEPAGE);
  }
  ~Block() { std::free(data_); }
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  unsigned char* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  size_t size_;
  unsigned char* data_;
};

// Two records of one name, made once: each parse refills one.
class CapsBuffers {
 public:
  CapsBuffers(const char* name, size_t size) : name_(name), ff_(size), zero_(size) {}

  // Parses into the record filled with 0xFF (or cleared); false on failure.
  bool Parse(const std::string& text, bool ff) {
    const Block& r = ff ? ff_ : zero_;
    std::memset(r.data(), ff ? 0xFF : 0, r.size());
    return tamblixtest::Parse(name_, text, r.data(), static_cast<uint32_t>(r.size())) == 1;
  }
  const unsigned char* Zero() const { return zero_.data(); }

  // The 64-bit words of the cleared record that a parse set: word by word,
  // as this runs hundreds of times over tens of megabytes.
  size_t NonZero() const {
    size_t n = 0;
    const size_t words = zero_.size() / 8;
    const auto* w = reinterpret_cast<const uint64_t*>(zero_.data());  // the block is aligned to 2 MB
    for (size_t i = 0; i < words; ++i) n += w[i] != 0;
    for (size_t i = words * 8; i < zero_.size(); ++i) n += zero_.data()[i] != 0;
    return n;
  }
  // Notes where the two records differ after the whole reply: those bytes
  // are no member's.
  void NoteUntouched() {
    untouched_.clear();
    if (std::memcmp(ff_.data(), zero_.data(), ff_.size()) == 0) return;
    untouched_.resize(ff_.size());
    for (size_t i = 0; i < ff_.size(); ++i) untouched_[i] = ff_.data()[i] != zero_.data()[i];
  }
  // The bytes where the two records differ but not after the whole reply,
  // and the first of them; found with one compare in the common case.
  size_t Kept(size_t& first) const {
    size_t n = 0;
    if (std::memcmp(ff_.data(), zero_.data(), ff_.size()) == 0) return n;
    for (size_t i = 0; i < ff_.size(); ++i)
      if (ff_.data()[i] != zero_.data()[i] && (untouched_.empty() || !untouched_[i]) && n++ == 0) first = i;
    return n;
  }

 private:
  const char* name_;
  Block ff_, zero_;
  std::vector<bool> untouched_;  // empty when the whole reply leaves none
};

void GrowAll(GrownReply& grown, CapsBuffers& buffers) {
  GrowReply(grown, [&](const Json::Value& tree) { buffers.Parse(Compact(tree), false); });
}

// Each leaf's value, of a few kinds, the one that sets the most words: chosen
// once per member name and kept for the names swept later.
using Choices = std::map<std::string, Json::Value>;

// The reply of one name: grown from the look-ups, with the scenes and the
// rules of the first scene given.
Json::Value GrowCapsReply(CapsBuffers& buffers, Choices& chosen) {
  GrownReply grown(true);
  GrowAll(grown, buffers);
  const Path scenes = {"params", "caps", "SupportedScenes"};
  for (const char* s : kScenes) grown.Seed(scenes, s);
  GrowAll(grown, buffers);
  Path rules = scenes;
  rules.push_back(kScenes[0]);
  rules.push_back("SupportedRules");
  for (const char* r : kRules) grown.Seed(rules, r);
  GrowAll(grown, buffers);

  std::map<std::string, std::vector<Path>> byName;
  for (const Path& p : grown.Leaves()) byName[p.back()].push_back(p);
  // Lists of two: a few members read their first two elements.
  std::vector<Json::Value> tries = {1, "a", Json::Value(Json::arrayValue), Json::Value(Json::arrayValue)};
  for (int i = 0; i < 2; ++i) tries[2].append(1), tries[3].append("a");
  for (const auto& n : byName) {
    auto c = chosen.find(n.first);
    if (c == chosen.end()) {
      size_t best = 0;
      Json::Value pick = 1;
      for (const Json::Value& v : tries) {
        for (const Path& p : n.second) grown.Set(p, v);
        const size_t set = buffers.Parse(Compact(grown.Plain()), false) ? buffers.NonZero() : 0;
        if (set > best) best = set, pick = v;
      }
      c = chosen.emplace(n.first, pick).first;
    }
    for (const Path& p : n.second) grown.Set(p, c->second);
  }
  return grown.Plain();
}

}  // namespace

std::vector<std::string> membersweep::AnalyseCapsSweptNames() {
  std::vector<std::string> out;
  for (const CapsName& c : kCapsNames) out.push_back(c.name);
  return out;
}

// Every member of the reply removed and set null, each parsed into a record
// of 0xFF bytes and a cleared one: the records never differ where the whole
// reply leaves them alike (the handlers clear the caller's record first).
TEST(AnalyseCapsSweep, MissingOrNullMembersLeaveNoCallerBytes) {
  const Json::Value null;
  Choices chosen;
  for (const CapsName& c : kCapsNames) {
    SCOPED_TRACE(c.name);
    CapsBuffers buffers(c.name, c.size);
    const Json::Value whole = GrowCapsReply(buffers, chosen);
    const std::string full = Compact(whole);
    // The reply reaches the scenes and the rules given, so their members are
    // swept too.
    ASSERT_TRUE(buffers.Parse(full, false));
    if (c.ex) {
      const auto& caps = *reinterpret_cast<const AnalyseCapsExInfo*>(buffers.Zero());
      ASSERT_EQ(caps.nSceneNum, 5);  // the given four and "ClassAlias", also looked up there
      ASSERT_EQ(caps.stuScenes[0].nRuleNum, 5);
    } else {
      const auto& caps = *reinterpret_cast<const AnalyseCapsInfo*>(buffers.Zero());
      ASSERT_EQ(caps.nSceneNum, 6);  // and "NumberStat"
      ASSERT_EQ(caps.stuScenes[0].nRuleNum, 5);
    }
    ASSERT_TRUE(buffers.Parse(full, true));
    buffers.NoteUntouched();

    std::vector<Path> paths;
    Path at;
    CollectPaths(whole, at, paths);
    std::vector<std::string> found;
    // A parse of these records costs milliseconds (the handler clears tens of
    // megabytes), so each member name is swept once, at the first path where
    // it appears: every scene and rule is read by the same steps.
    std::set<std::string> swept;
    for (const Path& p : paths) {
      if (!swept.insert(p.back()).second) continue;
      for (const Json::Value* replace : {static_cast<const Json::Value*>(nullptr), &null}) {
        const std::string reply = Compact(ChangedValue(whole, p, replace));
        const bool ff = buffers.Parse(reply, true);
        const bool zero = buffers.Parse(reply, false);
        const std::string key = std::string(c.name) + " " + PathText(p) + (replace ? " null" : " removed");
        if (ff != zero) {
          found.push_back(key + ": the parse depends on the caller's record");
          continue;
        }
        size_t first = 0;
        const size_t bytes = buffers.Kept(first);
        if (bytes != 0)
          found.push_back(key + ": " + std::to_string(bytes) + " bytes kept from " + std::to_string(first));
      }
    }
    EXPECT_GT(paths.size(), 100u);
    EXPECT_EQ(Unexpected(found, {}), "");
  }
}
