// A list that arrives as a JSON object: an object has members, not elements,
// so each of its elements reads as null. Every handler that reads a list by
// element fills from such an object what it fills from as many nulls.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ConverterKit.h"
#include "convert/alarm/HostRecords.h"
#include "convert/alarm/SizedEventHandler.h"
#include "convert/record/RecordRecords.h"
#include "convert/storage/StorageRecords.h"
#include "convert/traffic/TrafficRecords.h"
#include "protocol/LenientJson.h"

using namespace tamblixtest;

namespace {

TEST(ListAsObject, ElementsOfAnythingButAnArrayAreNull) {
  Json::Value object(Json::objectValue);
  object["a"] = 1;
  Json::Value array(Json::arrayValue);
  array.append(2);
  EXPECT_TRUE(tamblix::ElementAt(object, 0).isNull());
  EXPECT_EQ(tamblix::ElementAt(array, 0), 2);
  EXPECT_TRUE(tamblix::ElementAt(array, 1).isNull());
  EXPECT_TRUE(tamblix::ElementAt(Json::Value("text"), 0).isNull());
}

// The caller's buffer of one parse: the record, and what its pointers lead to.
struct Target {
  std::vector<unsigned char> record, owned;
};

struct ListCase {
  const char* name;
  uint32_t size;
  std::string reply;  // "@" stands for the list
  std::vector<std::string> elements;
  // Sets what a caller sets in the record (size words, pointers into
  // `owned`); the bytes compared are those of `owned`, or of the record when
  // it owns nothing.
  std::function<void(Target&)> prepare = nullptr;
};

std::string Join(const std::vector<std::string>& items, const char* open, const char* close, bool named) {
  std::string out = open;
  for (size_t i = 0; i < items.size(); ++i)
    out += (i ? "," : "") + (named ? "\"k" + std::to_string(i) + "\":" : std::string()) + items[i];
  return out + close;
}

struct Outcome {
  int result, retLen;
  std::vector<unsigned char> bytes;
};

Outcome ParseList(const ListCase& c, const std::string& list) {
  Target t;
  t.record.assign(c.size, 0);
  if (c.prepare) c.prepare(t);
  std::string text = c.reply;
  text.replace(text.find('@'), 1, list);
  Outcome o{};
  o.retLen = -1;
  o.result = Parse(c.name, text, t.record.data(), c.size, &o.retLen);
  o.bytes = t.owned.empty() ? t.record : t.owned;
  return o;
}

TEST(ListAsObject, EveryListReaderTakesAnObjectAsNullElements) {
  const auto storagePoints = [](Target& t) {
    t.owned.assign(2 * sizeof(tagCFG_RECORDSTORAGEPOINT_INFO), 0);
    tagCFG_RECORDSTORAGEPOINT_LIST h{sizeof h, 2, 0, reinterpret_cast<tagCFG_RECORDSTORAGEPOINT_INFO*>(t.owned.data())};
    std::memcpy(t.record.data(), &h, sizeof h);
  };
  // The size-prefixed linkage inside a size-prefixed record, every size set.
  const auto sizedLinkage = [](Target& t) {
      auto* r = reinterpret_cast<tagCFG_TEMPERATUREALARM_INFO*>(t.record.data());
      r->dwSize = sizeof *r;
      InitSizedEventHandler(&r->stuEventHandler);
  };
  const uint32_t temperature = sizeof(tagCFG_TEMPERATUREALARM_INFO);
  const ListCase cases[] = {
      {"TemperatureAlarm",
       temperature,
       Reply(R"([{"Name":"t","EventHandler":{"SnapshotTitle":@}}])"),
       {R"({"Text":"a","Point":[1,2]})", R"({"Text":"b"})"},
       sizedLinkage},
      {"TemperatureAlarm",
       temperature,
       Reply(R"([{"EventHandler":{"VideoTitle":@,"MMSEnable":true}}])"),
       {R"({"Text":"c","Size":[3,4]})", R"({"Text":"d"})"},
       sizedLinkage},
      {"TemperatureAlarm",
       temperature,
       Reply(R"([{"EventHandler":{"MonitorTour":@}}])"),
       {R"({"Enable":true,"Split":"Split4","Channels":[3]})", R"({"Enable":true})"},
       sizedLinkage},
      {"TemperatureAlarm",
       temperature,
       Reply(R"([{"EventHandler":{"MonitorTour":[{"Channels":@}]}}])"),
       {"5", "6", "7"},
       sizedLinkage},
      {"RecordStoragePoint",
       sizeof(tagCFG_RECORDSTORAGEPOINT_LIST),
       Reply("@"),
       {R"({"AlarmRecord":{"Remote":"r1","Local":3}})", R"({"CardRecord":{"Redundant":"r2"}})"},
       storagePoints},
      {"RemoteStorageLimit",
       sizeof(tagCFG_REMOTESTORAGELIMIT_INFO),
       Reply("@"),
       {R"({"Name":"first","FileLength":5,"Interval":6})", R"({"Name":"second"})"}},
      {"BurnPlan",
       sizeof(tagCFG_BURNPLAN_INFO),
       Reply("@"),
       {R"({"SessionId":4,"Devices":[1,2],"Channels":[3]})", R"({"SessionId":5})"}},
      {"TrafficIO",
       sizeof(tagCFG_TRAFFICIO_INFO),
       Reply(R"({"Enable":true,"Lanes":@})"),
       {R"({"LaneNumber":3,"CarScheme":2,"Coils":[{"CoilID":2,"DelayFlashID":4}]})", R"({"LaneNumber":9})"}},
      {"TrafficIO",
       sizeof(tagCFG_TRAFFICIO_INFO),
       Reply(R"({"Lanes":[{"LaneNumber":3,"Coils":@}]})"),
       {R"({"CoilID":7,"DelayFlashID":8})", R"({"CoilID":11})"}},
      {"TrafficStrobe",
       sizeof(tagCFG_TRAFFICSTROBE_INFO),
       Reply(R"({"Enable":true,"AllSnapCar":@})"),
       {R"("Plate")", R"("NoPlate")"}},
      {"GuideScreen",
       sizeof(tagCFG_GUIDESCREEN_INFO),
       Reply(R"({"Text":"t","Arrow":@})"),
       {R"({"Direction":"Up","Position":"Left"})", R"({"Direction":"Down"})"}},
      {"HolidaySchedule",
       sizeof(tagCFG_HOLIDAYSCHEDULE_INFO),
       R"({"result":true,"HolidaySchedule":{"En":1,"Chn":2,"MonthSchedule":@}})",
       {"5", "6", "7"}},
      {"Record",
       sizeof(tagCFG_RECORD_INFO),
       Reply(R"({"Stream":1,"BackupLive":@})"),
       {R"({"Enable":true,"BackupRate":5})", R"({"BackupRate":9})"}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.reply + " of " + c.name);
    const std::vector<std::string> nulls(c.elements.size(), "null");
    const Outcome asObject = ParseList(c, Join(c.elements, "{", "}", true));
    const Outcome asNulls = ParseList(c, Join(nulls, "[", "]", false));
    const Outcome asArray = ParseList(c, Join(c.elements, "[", "]", false));
    EXPECT_EQ(asObject.result, asNulls.result);
    EXPECT_EQ(asObject.retLen, asNulls.retLen);
    EXPECT_TRUE(asObject.bytes == asNulls.bytes);
    EXPECT_FALSE(asArray.bytes == asNulls.bytes);  // the elements do fill something
  }
}

}  // namespace
