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

#include "EventParserTable.h"
#include "GrownReply.h"
#include "Utils/HeapBlock.h"
#include "protocol/events/EventRelease.h"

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
