// The member sweep over the configuration names that only parse (capability
// and state replies): with no pack to give a full reply, a reply is grown from
// the members the handler looks up (GrownReply.h), each value of the kind
// that sets the most of the record, and then swept as the other names are.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GrownReply.h"
#include "MemberReads.h"
#include "MemberSweepKit.h"
#include "convert/ConverterRegistry.h"

using namespace membersweep;

namespace {

constexpr uint32_t kMaxRecord = 4u << 20;

// The bytes that a reply sets whatever the caller's record held.
size_t Touched(const char* name, const Json::Value& reply, const Shape& s) {
  const std::string text = Compact(reply);
  const std::vector<unsigned char> ff = ParsedFrom(name, text, s, 0xFF);
  const std::vector<unsigned char> zero = ParsedFrom(name, text, s, 0);
  if (ff.empty() || zero.empty()) return 0;
  size_t n = 0;
  for (size_t i = 0; i < ff.size(); ++i) n += ff[i] == zero[i];
  return n;
}

// Grows the reply of a name in a buffer of `s`; false when the handler looks
// up nothing.
bool Grow(const char* name, const Shape& s, GrownReply& reply) {
  return GrowReply(reply, [&](const Json::Value& tree) {
    std::vector<unsigned char> record = Record(s, 0);
    tamblixtest::Parse(name, Compact(tree), record.data(), s.size);
  });
}

// The smallest buffer that the reply parses into.
uint32_t SmallestSize(const char* name, const std::string& text, Shape s) {
  auto works = [&](uint32_t n) {
    if ((s.sized && n < 4) || (s.graph != nullptr && s.graph->size > n)) return false;
    s.size = n;
    return !ParsedFrom(name, text, s, 0).empty();
  };
  if (!works(kMaxRecord)) return 0;
  uint32_t lo = 0, hi = kMaxRecord;
  while (hi - lo > 1) {
    const uint32_t mid = lo + (hi - lo) / 2;
    (works(mid) ? hi : lo) = mid;
  }
  return hi;
}

struct Subject {
  std::string name;
  Shape shape;
  Json::Value reply;  // the whole reply, "result" and "params" included
};

// The first buffer size at which the handler reads the reply: for records
// of one exact size.
uint32_t FirstReadingSize(const char* name, Shape s, const GrownReply& reply) {
  const std::string text = Compact(reply.Tree());
  for (uint32_t n = s.sized ? 4 : 1; n <= 1u << 14; ++n) {
    if (s.graph != nullptr && s.graph->size > n) continue;
    s.size = n;
    std::vector<unsigned char> record = Record(s, 0);
    membertest::MemberReadRecorder recorder;
    tamblixtest::Parse(name, text, record.data(), n);
    if (!recorder.Reads().empty()) return n;
  }
  return 0;
}

// Gives each value not chosen yet the kind, of a few, that sets the most bytes.
void ChooseValues(const char* name, const Shape& shape, GrownReply& grown, std::set<std::string>& chosen) {
  std::vector<Json::Value> tries = {1, "a", true, 1.5, Json::Value(Json::arrayValue), Json::Value(Json::arrayValue)};
  tries[4].append(1);
  tries[5].append("a");
  for (const Path& p : grown.Leaves()) {
    if (!chosen.insert(PathText(p)).second) continue;
    size_t best = 0;
    Json::Value pick = 1;
    for (const Json::Value& v : tries) {
      grown.Set(p, v);
      const size_t t = Touched(name, grown.Plain(), shape);
      if (t > best) best = t, pick = v;
    }
    grown.Set(p, pick);
  }
}

// The reply and record of a name; false when none is found.
bool GrowSubject(const std::string& name, const GraphShape* graph, Subject& out) {
  const char* n = name.c_str();
  // Some frames take "result" only as a boolean, some only as a text.
  const Json::Value results[] = {true, "true"};
  for (int k = 0; k < 4; ++k) {
    Shape shape{kMaxRecord, k % 2 == 1, graph};
    GrownReply grown(results[k / 2]);
    if (!Grow(n, shape, grown)) {
      shape.size = FirstReadingSize(n, shape, grown);
      if (shape.size == 0 || !Grow(n, shape, grown)) continue;
    }
    std::set<std::string> chosen;
    const bool exact = shape.size != kMaxRecord;
    if (!exact) {
      uint32_t size = SmallestSize(n, Compact(grown.Plain()), shape);
      if (size == 0) {
        ChooseValues(n, shape, grown, chosen);  // a value of the right kind may make it parse
        size = SmallestSize(n, Compact(grown.Plain()), shape);
      }
      if (size == 0) continue;
      shape.size = size;
    }
    // The values chosen may open members that the handler reads only then.
    for (int again = 0; again < 2; ++again) {
      ChooseValues(n, shape, grown, chosen);
      Grow(n, shape, grown);
    }
    ChooseValues(n, shape, grown, chosen);
    const std::string text = Compact(grown.Plain());
    if (ParsedFrom(n, text, shape, 0).empty()) continue;
    // A record whose first word the handler takes as its size is swept with
    // it set: a caller's size word is no old value.
    Shape sized = shape;
    sized.sized = true;
    for (unsigned fill : {0x00u, 0x100u}) {
      const std::vector<unsigned char> plain = ParsedFrom(n, text, shape, fill);
      const std::vector<unsigned char> withSize = shape.size > 4 ? ParsedFrom(n, text, sized, fill) : plain;
      if (withSize.size() == plain.size() && !std::equal(plain.begin() + 4, plain.end(), withSize.begin() + 4))
        shape = sized;
    }
    out = Subject{name, shape, grown.Plain()};
    return true;
  }
  return false;
}

// Every name that only parses, with the reply grown for it.
const std::vector<Subject>& Subjects() {
  static const std::vector<Subject> kSubjects = [] {
    std::map<std::string, const GraphShape*> graphs;
    for (const GraphRecord& g : GraphRecords()) graphs[g.name] = g.shape;
    // The rule list sizes the caller's buffer from the reply (its sweep is
    // its own); the dispatch tests register a probe that takes any buffer.
    const std::set<std::string> skip = {"IVSFramRule", "DispatchProbe.parseOnly"};
    std::set<std::string> packs;
    for (const std::string& n : tamblix::RegisteredNames(tamblix::Direction::Pack)) packs.insert(n);
    std::vector<Subject> out;
    for (const std::string& n : tamblix::RegisteredNames(tamblix::Direction::Parse)) {
      if (packs.count(n) != 0 || skip.count(n) != 0) continue;
      const auto g = graphs.find(n);
      Subject s;
      if (GrowSubject(n, g == graphs.end() ? nullptr : g->second, s)) out.push_back(s);
    }
    return out;
  }();
  return kSubjects;
}

}  // namespace

TEST(ParseOnlySweep, MissingOrNullMembersLeaveNoCallerBytes) {
  // Members read only when present (a missing or null "caps", "state" or
  // "service" answers without writing), as their handlers' rules say.
  const std::map<std::string, std::string> kKeeps = {
      {"RecordFinder.getCaps", "params.caps.MaxPageSize"},
      {"system.listService", "params.service"},
      {"trafficSnap.getDeviceStatus",
       "params params.status params.status.0.SerialNo params.status.0.Type params.status.0.Vendor "
       "params.status.0.WokingState"},
      {"videoDiagnosisServer.getState", "params params.state"},
      // The caller's record is not cleared; the list's count is not stored.
      {"encode.getNAACaps", "params params.caps params.caps.ExtraAdapt"},
      {"accessControlManager.getCaps",
       "params params.caps params.caps.AccessControlAlarmRecord params.caps.AccessControlChannels "
       "params.caps.AsynAuth params.caps.CustomPasswordEncryption params.caps.OnlySingleDoorAuth "
       "params.caps.SpecialDaysSchedule params.caps.SupportFingerPrint params.caps.SupportLiftControlTypes"},
      {"speak.getCaps", "params params.caps"},
      {"LowRateWPAN.getCaps", "params.caps.433GatewayCount params.caps.MaxPageSize"},
      {"recordManager.getCaps", "params params.caps"},
      {"BurnManager.getCaps", "params.caps.MultiBurnGroups params.caps.SupportMultiBurn"},
      {"log.getCaps",
       "params.caps.MaxPageSize params.caps.MaxSize params.caps.SupportStartNo params.caps.SupportTimeFilter "
       "params.caps.SupportTypeFilter"},
  };
  const std::map<std::string, std::set<std::string>> keeps = KeepSets(kKeeps);
  const std::set<std::string> none;
  std::vector<std::string> found;
  for (const Subject& s : Subjects()) {
    const auto k = keeps.find(s.name);
    SweepMembers(s.name.c_str(), s.shape, s.reply, {}, k == keeps.end() ? none : k->second, found);
  }
  EXPECT_EQ(Unexpected(found, {}), "");
}

// Every name that only parses is swept, here or apart.
TEST(ParseOnlySweep, EveryNameGetsAReply) {
  std::set<std::string> grown;
  for (const Subject& s : Subjects()) grown.insert(s.name);
  // Left out on purpose (see Subjects).
  const std::set<std::string> kNotGrown = {"IVSFramRule", "DispatchProbe.parseOnly"};
  // The analyse capabilities, with records of 24 and 60 MB, have a sweep of
  // their own.
  for (const std::string& n : AnalyseCapsSweptNames()) grown.insert(n);
  std::set<std::string> packs;
  for (const std::string& n : tamblix::RegisteredNames(tamblix::Direction::Pack)) packs.insert(n);
  std::string missing;
  for (const std::string& n : tamblix::RegisteredNames(tamblix::Direction::Parse))
    if (packs.count(n) == 0 && grown.count(n) == 0 && kNotGrown.count(n) == 0) missing += n + "\n";
  EXPECT_EQ(missing, "");
}
