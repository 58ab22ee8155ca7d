// Every parse function of the table: a rich payload is released down to the
// last block, each allocation failure leaves a record that releases cleanly,
// and hostile payloads (wrong kinds, huge lists, deep nesting) neither throw
// nor take more than a bounded amount of memory.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "EventParserTable.h"
#include "EventTestKit.h"
#include "Utils/HeapBlock.h"

namespace {

using evtest::EventFrameInputs;
using evtest::EventParserCase;

// Members that the parse functions read, each in a realistic form.
const char kRichData[] = R"({
  "Name": "gate rule", "PTS": 12.5, "UTC": 1700000000, "UTCMS": 120, "EventID": 55, "Class": "Traffic",
  "GroupID": 77, "CountInGroup": 2, "IndexInGroup": 1, "SourceIndex": 6, "SourceDevice": "cam-2", "Count": 3,
  "RuleID": 9, "PresetID": 4, "PresetName": "east", "AreaID": 5, "IsCompliant": true, "Number": 12,
  "Object": {"ObjectID": 1, "ObjectType": "Vehicle", "Image": {"FilePath": "/o.jpg"}, "Person": {"Stature": 170}},
  "Vehicle": {"ObjectID": 2, "Image": {"FilePath": "/v.jpg"}},
  "Objects": [{"ObjectID": 3, "Image": {"FilePath": "/a.jpg"}}, {"ObjectID": 4, "Image": {"FilePath": "/b.jpg"}}],
  "Animals": [{"ObjectID": 6, "Category": "Dog"}],
  "DetectRegion": [[1, 2], [3, 4], [5, 6]], "DetectLine": [[1, 2], [9, 10]], "Track": [[1, 2], [2, 3]],
  "Tracks": [[[1, 2], [2, 3]], null, [[3, 4]]],
  "Extension": {"EventLongID": "long-1"}, "SceneImage": {"Offset": 1, "Length": 2, "FilePath": "/s.jpg"},
  "GPS": {"Longitude": [120, 5, 0], "Latitude": [30, 15, 0]}, "Position": [1, 2, 3], "Postion": [4, 5, 6],
  "TrafficCar": {"PlateNumber": "A123", "PlateColor": "Blue", "VehicleColor": "White", "DeviceAddress": "road 1",
                 "CountInGroup": 3},
  "CommInfo": {"Drivers": [{"Image": {"FilePath": "/d.jpg"}}], "Country": "CN"},
  "NonMotor": {"ObjectID": 8}, "Custom": {"GPS": {"Longitude": [1, 2, 3]}, "WeighInfo": {"Rough": 9}},
  "Breaking": ["RunRedLight"], "Lane": 7, "Speed": 60, "Sequence": 1, "Image": {"Offset": 3},
  "CardInfo": [{"CardNumber": "C1"}], "PlateInfo": {"FrontPlateNumber": "F1"},
  "Humans": [{"ObjectID": 1}, null], "BoatObjects": [{"ObjectID": 2}], "RFIDCardInfo": [{"CardId": "r"}],
  "SceneImageEx": [{"FilePath": "/e.jpg"}],
  "RuleType": "CrossRegionDetection",
  "OpenData": {"Object": {"Image": {"FilePath": "/n.jpg"}}, "Objects": [{"Image": {"FilePath": "/m.jpg"}}],
               "Vehicle": {"Image": {"FilePath": "/w.jpg"}}, "TrafficCar": {"DeviceAddress": "x"},
               "CommInfo": {"Drivers": [{"Image": {"FilePath": "/q.jpg"}}]}},
  "Candidates": [{"Person": {"Image": [{"FilePath": "/p1.jpg"}], "GroupID": "g", "Comment": "c"},
                  "SceneImage": {"FilePath": "/s1.jpg"}}, null, {"Person": {"GroupName": "n"}}],
  "ImageInfo": {"FilePath": "/f.jpg"}, "Face": {"Sex": "Man"},
  "ParkingInfo": {"FeaturePicArea": [[1, 2]]}, "SpeedLimit": [60, 120], "FlowStates": [{"Lane": 1}],
  "Vehicle_": null
})";

class EventParsers : public ::testing::TestWithParam<EventParserCase> {};

// The rich payload with the members of the analysis families added.
const Json::Value& Rich() {
  static const Json::Value rich = [] {
    Json::Value data = J(kRichData);
    Json::Value more = J(evtest::AnalysisRichData());
    for (const std::string& name : more.getMemberNames())
      if (!data.isMember(name)) data[name] = more[name];
    return data;
  }();
  return rich;
}

TEST_P(EventParsers, ReleaseFreesEverythingTheRecordOwns) {
  const EventParserCase& c = GetParam();
  tamblix::HeapBlockHook hook;
  EventFrameInputs in = EventFrameInputs::Typical();
  void* record = c.run(Rich(), in);
  ASSERT_NE(record, nullptr);
  ReleaseEventRecordOfCode(c.code, record);
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

TEST_P(EventParsers, EveryAllocationFailureLeavesAReleasableRecord) {
  const EventParserCase& c = GetParam();
  const Json::Value& data = Rich();
  for (int64_t n = 1; n < 200; ++n) {
    tamblix::HeapBlockHook hook;
    EventFrameInputs in = EventFrameInputs::Typical();
    hook.FailNth(n);
    void* record = c.run(data, in);
    bool failed = hook.Failures() > 0;
    ReleaseEventRecordOfCode(c.code, record);
    ASSERT_EQ(hook.LiveBlocks(), 0) << "allocation " << n;
    if (!failed) return;
  }
  FAIL() << "more allocations than expected";
}

// Every member that the parse functions know, set to one wrong kind.
Json::Value WrongKinds(const Json::Value& rich, const Json::Value& wrong) {
  Json::Value data(Json::objectValue);
  for (const std::string& name : rich.getMemberNames()) data[name] = wrong;
  return data;
}

// The hostile payloads, built once: each member of the wrong kind, lists far
// past every limit, and arrays nested deeper than any reader goes.
const std::vector<Json::Value>& HostilePayloads() {
  static const std::vector<Json::Value> payloads = [] {
    const Json::Value& rich = Rich();
    std::vector<Json::Value> out;
    for (const Json::Value& wrong : {Json::Value("text"), Json::Value(-1), Json::Value(4294967296.5),
                                     Json::Value(true), Json::Value(Json::objectValue)})
      out.push_back(WrongKinds(rich, wrong));
    Json::Value huge(Json::arrayValue);
    for (int i = 0; i < 5000; ++i) huge.append(J(R"({"Image":{"FilePath":"/x.jpg"},"CardNumber":"c"})"));
    Json::Value lists = rich;
    for (const char* name : {"Objects", "Animals", "DetectRegion", "DetectLine", "Track", "Tracks", "Breaking",
                             "CardInfo", "Humans", "Candidates", "Faces", "FlowStates", "BoatObjects"})
      lists[name] = huge;
    lists["CommInfo"]["Drivers"] = huge;
    evtest::AddAnalysisHostileLists(lists, huge);
    out.push_back(lists);
    Json::Value deep(Json::arrayValue);
    for (int i = 0; i < 200; ++i) {
      Json::Value outer(Json::arrayValue);
      outer.append(deep);
      deep = outer;
    }
    out.push_back(WrongKinds(rich, deep));
    return out;
  }();
  return payloads;
}

TEST_P(EventParsers, HostileDataThrowsNothingAndStaysBounded) {
  const EventParserCase& c = GetParam();
  for (const Json::Value& data : HostilePayloads()) {
    tamblix::HeapBlockHook hook;
    EventFrameInputs in = EventFrameInputs::Typical();
    void* record = nullptr;
    EXPECT_NO_THROW(record = c.run(data, in));
    ASSERT_NE(record, nullptr);
    EXPECT_LT(hook.PeakBytes(), 8 << 20) << c.name;
    ReleaseEventRecordOfCode(c.code, record);
    EXPECT_EQ(hook.LiveBlocks(), 0);
  }
  EventFrameInputs empty{};
  EXPECT_NO_THROW(ReleaseEventRecordOfCode(c.code, c.run(Json::Value("not an object"), empty)));
}

std::string CaseName(const ::testing::TestParamInfo<EventParserCase>& info) {
  std::string name;
  for (const char* p = info.param.name; *p != '\0'; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(All, EventParsers, ::testing::ValuesIn(evtest::EventParserCases()), CaseName);

}  // namespace
