// The member sweep over the event parse functions. Their records come from
// the event list's frame as zeroed blocks (HeapBlock.h), so no field of one
// can hold what a caller had; what a missing member leaves is 0 by the frame.
// What can still go wrong is a null member read otherwise than a missing
// one: each member of a grown event (GrownReply.h) is removed and set null,
// and the two records must be the same, apart from heap addresses.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "EventListFixture.h"
#include "EventParserTable.h"
#include "GrownReply.h"
#include "Utils/EventTypeRegistry.h"
#include "Utils/HeapBlock.h"
#include "protocol/events/EventList.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/ReqRealPicture.h"

using namespace membersweep;

namespace {

// The record of a case for `data`; empty when the record could not be made.
std::vector<unsigned char> ParseEvent(const evtest::EventParserCase& c, const Json::Value& data) {
  evtest::EventFrameInputs in = evtest::EventFrameInputs::Typical();
  void* r = c.run(data, in);
  std::vector<unsigned char> bytes;
  if (r != nullptr) {
    const auto* at = static_cast<const unsigned char*>(r);
    bytes.assign(at, at + tamblix::HeapBlockSize(r));
  }
  ReleaseEventRecordOfCode(c.code, r);
  return bytes;
}

// The words of the record of `data` that hold heap addresses: those that
// differ between two records of it made while both live.
std::vector<bool> Addresses(const evtest::EventParserCase& c, const Json::Value& data) {
  evtest::EventFrameInputs first = evtest::EventFrameInputs::Typical();
  evtest::EventFrameInputs second = evtest::EventFrameInputs::Typical();
  void* a = c.run(data, first);
  void* b = c.run(data, second);
  std::vector<bool> moving;
  if (a != nullptr && b != nullptr && tamblix::HeapBlockSize(a) == tamblix::HeapBlockSize(b)) {
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    moving.resize(tamblix::HeapBlockSize(a));
    for (size_t w = 0; w < moving.size(); w += sizeof(void*)) {
      const size_t end = std::min(w + sizeof(void*), moving.size());
      const bool moves = std::memcmp(x + w, y + w, end - w) != 0;
      for (size_t i = w; i < end; ++i) moving[i] = moves;
    }
  }
  ReleaseEventRecordOfCode(c.code, a);
  ReleaseEventRecordOfCode(c.code, b);
  return moving;
}

// The event data of a case, grown (its values all 1: a null member is
// held against a missing one, whatever the kind of the others).
Json::Value GrownData(const evtest::EventParserCase& c) {
  GrownReply grown;
  GrowReply(grown, [&](const Json::Value& tree) {
    evtest::EventFrameInputs in = evtest::EventFrameInputs::Typical();
    ReleaseEventRecordOfCode(c.code, c.run(tree, in));
  });
  return grown.Plain();
}

}  // namespace

TEST(EventMemberSweep, NullMembersReadAsMissingOnes) {
  // Parse functions that read only what the frame hands them.
  const std::set<std::string> kReadNoMember = {"AlarmIPC"};
  std::vector<std::string> found;
  const Json::Value null;
  for (const evtest::EventParserCase& c : evtest::EventParserCases()) {
    const Json::Value data = GrownData(c);
    std::vector<Path> paths;
    Path at;
    CollectPaths(data, at, paths);
    if (paths.empty() != (kReadNoMember.count(c.name) != 0)) found.push_back(std::string(c.name) + ": members read");
    const std::vector<bool> moving = Addresses(c, data);
    for (const Path& p : paths) {
      const std::vector<unsigned char> removed = ParseEvent(c, ChangedValue(data, p, nullptr));
      const std::vector<unsigned char> nulled = ParseEvent(c, ChangedValue(data, p, &null));
      size_t n = removed.size() == nulled.size() ? 0 : 1, first = 0;
      for (size_t i = 0; i < removed.size() && i < nulled.size(); ++i)
        if (removed[i] != nulled[i] && (i >= moving.size() || !moving[i]) && n++ == 0) first = i;
      if (n != 0)
        found.push_back(std::string(c.name) + " " + PathText(p) + ": " + std::to_string(n) + " bytes from " +
                        std::to_string(first));
    }
  }
  EXPECT_EQ(Unexpected(found, {}), "");
}

namespace {

// An event of the list's fillers: its code text and what the list makes of
// a "Data" object.
struct ListedEvent {
  std::string name;
  // The records of two notifications read at once (so their heap parts lie
  // apart); empty when no record came.
  std::vector<unsigned char> first, second;
};

ListedEvent ReadListed(const std::string& name, const Json::Value& data, bool twice = true) {
  Json::Value events(Json::arrayValue);
  events[0]["Code"] = name;
  events[0]["Data"] = data;
  const std::string text = evtest::ListNotification(Compact(events));
  CReqRealPicture a, b;
  a.operationCode = b.operationCode = kEventReplySubType;
  a.Deserialize(text.c_str(), 0);
  if (twice) b.Deserialize(text.c_str(), 0);
  ListedEvent e{name, {}, {}};
  auto bytes = [](CReqRealPicture& r, std::vector<unsigned char>& out) {
    for (EventListEntry* entry : r.GetEventList()) {
      if (out.empty() && entry->pRecord != nullptr) {
        const auto* at = static_cast<const unsigned char*>(entry->pRecord);
        out.assign(at, at + entry->nRecordSize);
      }
      CReqRealPicture::ReleaseEventRecord(entry);
      tamblix::FreeBlock(entry);
    }
    r.GetEventList().clear();
  };
  bytes(a, e.first);
  bytes(b, e.second);
  return e;
}

// The code texts of every event that a filler of the list takes.
std::vector<std::string> FilledEventNames() {
  std::vector<std::string> names;
  for (int32_t code = 0; code < 0x10000; ++code) {
    if (FindEventFiller(code) == nullptr) continue;
    char name[128] = {};
    EventTypeName(code, name, sizeof name, false);
    if (name[0] != '\0' && EventTypeFromName(name) == code) names.push_back(name);
  }
  return names;
}

// The records of many events hold the same objects, read by the same shared
// readers ("Object", "Vehicle", "CommInfo", ...): a member below the top of
// "Data" is swept in the first event that has it under the same parent name.
bool Unseen(const Path& p, std::set<std::string>& seen) {
  if (p.size() == 1) return true;
  std::vector<std::string> names;
  for (const std::string& m : p)
    if (m != "0") names.push_back(m);
  if (names.size() < 2) return true;
  return seen.insert(names[names.size() - 2] + "." + names.back()).second;
}

}  // namespace

// The same over the events of the list: each filler's "Data", grown, with
// every member removed and null, gives the same record.
TEST(EventMemberSweep, ListedNullMembersReadAsMissingOnes) {
  std::vector<std::string> found;
  const Json::Value null;
  const std::vector<std::string> names = FilledEventNames();
  ASSERT_FALSE(names.empty());
  std::set<std::string> seen;
  for (const std::string& name : names) {
    GrownReply grown;
    GrowReply(grown, [&](const Json::Value& tree) { ReadListed(name, tree, false); });
    const Json::Value data = grown.Plain();
    const ListedEvent whole = ReadListed(name, data);
    std::vector<bool> moving(whole.first.size());
    for (size_t w = 0; w < moving.size() && whole.first.size() == whole.second.size(); w += sizeof(void*)) {
      const size_t end = std::min(w + sizeof(void*), moving.size());
      const bool moves = std::memcmp(whole.first.data() + w, whole.second.data() + w, end - w) != 0;
      for (size_t i = w; i < end; ++i) moving[i] = moves;
    }
    std::vector<Path> paths;
    Path at;
    CollectPaths(data, at, paths);
    for (const Path& p : paths) {
      if (!Unseen(p, seen)) continue;
      const std::vector<unsigned char> removed = ReadListed(name, ChangedValue(data, p, nullptr), false).first;
      const std::vector<unsigned char> nulled = ReadListed(name, ChangedValue(data, p, &null), false).first;
      size_t n = removed.size() == nulled.size() ? 0 : 1, first = 0;
      for (size_t i = 0; i < removed.size() && i < nulled.size(); ++i)
        if (removed[i] != nulled[i] && (i >= moving.size() || !moving[i]) && n++ == 0) first = i;
      if (n != 0)
        found.push_back(name + " " + PathText(p) + ": " + std::to_string(n) + " bytes from " + std::to_string(first));
    }
  }
  EXPECT_EQ(Unexpected(found, {}), "");
}
