// Video diagnosis: profiles with caller detection records, tasks with caller
// source and input arrays, projects, the global part, real-time projects,
// capabilities, state and the collection count.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ConverterKit.h"
#include "convert/diagnosis/DiagnosisRecords.h"

using namespace tamblixtest;

namespace {

// The caller attaches a record for each detection it wants. Those pointers steer both directions:
// a null one is skipped when reading and gives no member when packing.
TEST(Diagnosis, ProfilesFillOnlyTheDetectionsGiven) {
  std::vector<DiagnosisProfile> profiles(2);
  DiagnosisIntThresholdDetection blackWhite{};
  DiagnosisStriationDetection striation{};
  profiles[0].pBlackAndWhite = &blackWhite;
  profiles[0].pStriation = &striation;
  DiagnosisList list{2, 0, profiles.data()};
  int ret = -1;
  // Three profiles for two elements fail the whole call and the returned count stays 0. Task
  // sources, further down, are cut to the room available instead.
  const std::string three = Reply(R"({"a":{},"b":{},"c":{}})");
  EXPECT_EQ(Parse("VideoDiagnosisProfile", three, &list, sizeof list, &ret), 0);
  EXPECT_EQ(list.nRetCount, 0);
  // VideoDramaticChange is in the reply, but the profile has no record for it, so it must be
  // passed over without an error.
  const std::string reply = Reply(R"({"day":{"VideoBlackAndWhite":{"Enable":true,"Threshold1":7,"MinDuration":3},
      "VideoDramaticChange":{"Enable":true},"VideoStriationDetection":{"UVDetection":true,"Threshold1":300},
      "IsCompareRecord":true}})");
  ASSERT_EQ(Parse("VideoDiagnosisProfile", reply, &list, sizeof list, &ret), 1);
  EXPECT_EQ(ret, static_cast<int>(sizeof list));
  EXPECT_EQ(list.nRetCount, 1);
  EXPECT_STREQ(profiles[0].szName, "day");
  EXPECT_EQ(blackWhite.nThreshold1, 7);
  EXPECT_EQ(striation.bUVDetection, 1);
  // The threshold is kept in one byte, so 300 is stored as 44.
  EXPECT_EQ(striation.byThreshold1, 300 & 0xFF);
  EXPECT_EQ(profiles[0].bIsCompareRecord, 1);

  // Packing goes by nCount and not by the count the last read returned, so it is set to the one
  // profile that was filled.
  list.nCount = 1;
  const std::string text = Pack("VideoDiagnosisProfile", &list, sizeof list);
  Json::Value v = ParseJson(text);
  EXPECT_EQ(v["day"]["VideoBlackAndWhite"]["Threshold1"], 7);
  EXPECT_FALSE(v["day"].isMember("VideoDramaticChange"));
  // The flag goes out as the number 1, not as true; the JSON comparison tells the two apart.
  EXPECT_EQ(v["day"]["VideoStriationDetection"]["UVDetection"], 1);
  // A text exactly as long as the buffer is accepted here.
  EXPECT_NE(Pack("VideoDiagnosisProfile", &list, sizeof list, static_cast<uint32_t>(text.size())), "<fail>");
  EXPECT_EQ(Pack("VideoDiagnosisProfile", &list, sizeof list, static_cast<uint32_t>(text.size() - 1)), "<fail>");
  // "result" false still fills and fails.
  blackWhite = {};
  // The return value reports the failure, yet the records have already been changed. A caller
  // can't take them as untouched after a 0.
  EXPECT_EQ(Parse("VideoDiagnosisProfile", Reply(R"({"x":{"VideoBlackAndWhite":{"Threshold1":9}}})", "false"), &list,
                  sizeof list, &ret), 0);
  EXPECT_EQ(blackWhite.nThreshold1, 9);
}

TEST(Diagnosis, TasksWithCallerSourcesAndInputs) {
  // Three levels of arrays belong to the caller: tasks, their sources, and the video inputs of a
  // source's device. Each pointer and its maximum must be set before the read.
  std::vector<DiagnosisVideoInput> inputs(1);
  std::vector<DiagnosisSource> sources(2);
  sources[0].stuDeviceInfo.pVideoInputs = inputs.data();
  sources[0].stuDeviceInfo.nMaxVideoInputs = 1;
  std::vector<DiagnosisTask> tasks(1);
  tasks[0].pSources = sources.data();
  tasks[0].nMaxSources = 2;
  DiagnosisList list{1, 0, tasks.data()};
  // The size word of 28 marks the time as one to use; without it the start time would be missing
  // from the packed text below.
  sources[0].stuStartTime.dwSize = 28;
  sources[1].stuStartTime.dwSize = 28;
  const std::string reply = Reply(R"({"t1":{"Profile":"day","Sources":[
      {"Device":"cam","VideoStream":"extra1","StartTime":"2024-01-02 03:04:05","VideoChannel":2,
       "DeviceInfo":{"Address":"10.0.0.2","Port":80,"VideoInputs":[{"Name":"in","ServiceType":"AUTO"},{"Name":"x"}]},
       "RecordInfo":{"SourceType":"Center","RecordType":"Alarm","PreSeconds":5}},
      {"StartTime":"2024-01-02 03:04:06","DeviceInfo":{"Port":1}},{"Device":"third"}]}})");
  // Three sources meet room for two and two inputs meet room for one. The surplus is dropped, the
  // returned counts say how many were stored, and the call succeeds.
  ASSERT_EQ(Parse("VideoDiagnosisTask", reply, &list, sizeof list), 1);
  EXPECT_STREQ(tasks[0].szProfile, "day");
  EXPECT_EQ(tasks[0].nRetSources, 2);
  const DiagnosisSource& s = sources[0];
  EXPECT_EQ(s.abDevice, 1);
  // The stream name is matched without regard to case: "extra1" is read as 2, and 2 is written as
  // "Extra1".
  EXPECT_EQ(s.nVideoStream, 2);
  EXPECT_EQ(s.stuStartTime.second, 5);
  EXPECT_EQ(s.stuDeviceInfo.nRetVideoInputs, 1);
  // "AUTO" is stored as -1, and the packer turns -1 back into "AUTO", so here -1 is a real value
  // and not a sign of failure.
  EXPECT_EQ(inputs[0].nServiceType, -1);
  EXPECT_EQ(s.stuRecordInfo.nSourceType, 2);

  // The maximum also serves as the number of sources to pack, so it must not be larger than the
  // number that are filled.
  tasks[0].nMaxSources = 2;
  Json::Value v = ParseJson(Pack("VideoDiagnosisTask", &list, sizeof list));
  const Json::Value& out = v["t1"]["Sources"];
  EXPECT_EQ(out[0]["VideoStream"], "Extra1");
  EXPECT_EQ(out[0]["DeviceInfo"]["VideoInputs"][0]["ServiceType"], "AUTO");
  EXPECT_EQ(out[0]["RecordInfo"]["RecordType"], "Alarm");
  // No device and no address: only the start time goes out.
  EXPECT_EQ(out[1], ParseJson(R"({"StartTime":"2024-01-02 03:04:06"})"));

  DiagnosisList none{1, 0, nullptr};
  EXPECT_EQ(Parse("VideoDiagnosisTask", reply, &none, sizeof none), 0);
  tasks[0].pSources = nullptr;
  EXPECT_EQ(Parse("VideoDiagnosisTask", reply, &list, sizeof list), 0);  // no source array

  // One task by name.
  tasks[0].pSources = sources.data();
  // The task's name comes from the "name" in the reply, after its dot, and not from the ".x" in
  // the command. The table is then the task itself, without a level for names.
  ASSERT_EQ(Parse("VideoDiagnosisTask.x", R"({"result":true,"params":{"name":"VideoDiagnosisTask.night","table":{"Profile":"p"}}})",
                  &list, sizeof list), 1);
  EXPECT_STREQ(tasks[0].szName, "night");
  // For the single form the packer leaves the name out too and writes the task's members at the
  // top.
  EXPECT_EQ(ParseJson(Pack("VideoDiagnosisTask.x", &list, sizeof list))["Profile"], "p");
}

// A start time whose size word is not 28 writes no member (never null); the
// record information carries no start time at all, the compare information
// its own when its size word is 28.
TEST(Diagnosis, SourceTimesAreWrittenOnlyWhenTaken) {
  std::vector<DiagnosisSource> sources(2);
  for (DiagnosisSource& s : sources) {
    s.abDevice = 1;
    std::strcpy(s.szDevice, "cam");
    // The presence flags are set on both sources, so the size word is the only thing that decides
    // about the start time.
    s.abStartTime = 1;
    s.abRecordInfo = 1;
    s.abCompareRecordInfo = 1;
    s.stuRecordInfo.nRecordType = 3;
    // This time is valid in every respect and must still not appear, because the record
    // information has no member for it.
    s.stuRecordInfo.stuStartTime = {28, 2024, 5, 6, 7, 8, 9};
    s.stuCompareRecordInfo.nPreSeconds = 4;
  }
  // Only the second source gets valid size words, for its own time and for that of its compare
  // information.
  sources[1].stuStartTime = {28, 2024, 1, 2, 3, 4, 5};
  sources[1].stuCompareRecordInfo.stuStartTime = {28, 2024, 1, 2, 3, 4, 6};
  std::vector<DiagnosisTask> tasks(1);
  std::strcpy(tasks[0].szName, "t1");
  std::strcpy(tasks[0].szProfile, "day");
  tasks[0].pSources = sources.data();
  tasks[0].nMaxSources = 2;
  DiagnosisList list{1, 0, tasks.data()};
  const Json::Value v = ParseJson(Pack("VideoDiagnosisTask", &list, sizeof list));
  EXPECT_EQ(NullMembers(v), std::vector<std::string>{});
  const Json::Value& out = v["t1"]["Sources"];
  EXPECT_FALSE(out[0].isMember("StartTime"));
  EXPECT_FALSE(out[0]["CompareRecordInfo"].isMember("StartTime"));
  // Leaving out the time must not take the rest of the compare information with it.
  EXPECT_EQ(out[0]["CompareRecordInfo"]["PreSeconds"], 4);
  EXPECT_EQ(out[1]["StartTime"], "2024-01-02 03:04:05");
  EXPECT_EQ(out[1]["CompareRecordInfo"]["StartTime"], "2024-01-02 03:04:06");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(out[i]["RecordInfo"]["RecordType"], "Alarm");
    EXPECT_FALSE(out[i]["RecordInfo"].isMember("StartTime")) << i;
  }
}

TEST(Diagnosis, ProjectsGlobalRealProjects) {
  std::vector<DiagnosisProjectTask> ptasks(2);
  std::vector<DiagnosisProject> projects(1);
  projects[0].pTasks = ptasks.data();
  projects[0].nMaxTasks = 2;
  DiagnosisList list{1, 0, projects.data()};
  // The time section is a text of a day number and two clock times. The inner list starts at day
  // 0, so the first entry of the first day is found at [0][0].
  ASSERT_EQ(Parse("VideoDiagnosisProject", Reply(R"({"p":{"Tasks":[{"Name":"","Enable":true},{"Name":"b","IsCycle":true,
      "TimeSection":[["1 08:00:00-09:00:00"]]}]}})"), &list, sizeof list), 1);
  // The unnamed task counts as well, so the second one keeps index 1 on the way in and on the way
  // out.
  EXPECT_EQ(projects[0].nRetTasks, 2);
  EXPECT_EQ(ptasks[1].stuTimeSection[0][0].beginHour, 8);
  Json::Value v = ParseJson(Pack("VideoDiagnosisProject", &list, sizeof list));
  EXPECT_TRUE(v["p"]["Tasks"][0].isNull());  // an unnamed task keeps its position empty
  // Times are written without leading zeros, so the text is not the same as the "08:00:00" that
  // was read.
  EXPECT_EQ(v["p"]["Tasks"][1]["TimeSection"][0][0], "1 8:0:0-9:0:0");

  std::vector<DiagnosisGlobal> globals(1);
  DiagnosisList g{1, 0, globals.data()};
  // Two entries meet room for one: the first is kept and the second, with its RealTimeProject, is
  // dropped without an error.
  ASSERT_EQ(Parse("VideoDiagnosisGlobal", Reply(R"([{"TourProject":"p"},{"RealTimeProject":"q"}])"), &g, sizeof g), 1);
  EXPECT_EQ(g.nRetCount, 1);
  EXPECT_EQ(globals[0].abTourProject, 1);
  EXPECT_EQ(ParseJson(Pack("VideoDiagnosisGlobal", &g, sizeof g)), ParseJson(R"([{"TourProject":"p"}])"));
  // The global part is an array, and an object in its place is refused.
  EXPECT_EQ(Parse("VideoDiagnosisGlobal", Reply("{}"), &g, sizeof g), 0);

  std::vector<DiagnosisRealProject> real(1);
  std::strcpy(real[0].szProject, "p");
  std::strcpy(real[0].stuTask.szProfile, "day");
  DiagnosisRealProjectList r{1, real.data()};
  const std::string text = Pack("VideoDiagnosisRealProject", &r, sizeof r);
  EXPECT_EQ(ParseJson(text)[0]["Task"]["Profile"], "day");
  // This packer wants one byte more than the text has, unlike the profile packer, which accepts a
  // buffer of exactly the text's length.
  EXPECT_EQ(Pack("VideoDiagnosisRealProject", &r, sizeof r, static_cast<uint32_t>(text.size())), "<fail>");
  EXPECT_EQ(Pack("VideoDiagnosisRealProject", &r, sizeof r, static_cast<uint32_t>(text.size() + 1)), text);
}

// A list of no elements: profiles and tasks have nothing to send, a project
// list is the empty object.
TEST(Diagnosis, EmptyListsByKind) {
  std::vector<DiagnosisProfile> profiles(1);
  std::vector<DiagnosisTask> tasks(1);
  std::vector<DiagnosisProject> projects(1);
  struct Case {
    const char* name;
    void* elements;
    const char* text;
  };
  // The arrays themselves are valid, so the count of 0 alone causes these results. The line break
  // after "{}" comes from the JSON writer and is part of the text.
  for (const Case& c : {Case{"VideoDiagnosisProfile", profiles.data(), "<fail>"},
                        Case{"VideoDiagnosisTask", tasks.data(), "<fail>"},
                        Case{"VideoDiagnosisProject", projects.data(), "{}\n"}}) {
    DiagnosisList empty{0, 0, c.elements};
    EXPECT_EQ(Pack(c.name, &empty, sizeof empty), c.text) << c.name;
    DiagnosisList none{1, 0, nullptr};  // no element array fails every kind
    EXPECT_EQ(Pack(c.name, &none, sizeof none), "<fail>") << c.name;
  }
}

// An element without a name: profiles and projects leave it out, a task
// goes out under the empty name.
TEST(Diagnosis, EmptyNamesByKind) {
  // The first element of each list stays unnamed and the second has a name, so a skipped element
  // can't be mistaken for an early end of the list.
  std::vector<DiagnosisProfile> profiles(2);
  std::strcpy(profiles[1].szName, "p1");
  std::vector<DiagnosisTask> tasks(2);
  std::strcpy(tasks[0].szProfile, "day");
  std::strcpy(tasks[1].szName, "t1");
  std::strcpy(tasks[1].szProfile, "night");
  std::vector<DiagnosisProject> projects(2);
  std::strcpy(projects[1].szName, "j1");
  struct Case {
    const char* name;
    void* elements;
    std::vector<std::string> members;
  };
  for (const Case& c : {Case{"VideoDiagnosisProfile", profiles.data(), {"p1"}},
                        Case{"VideoDiagnosisTask", tasks.data(), {"", "t1"}},
                        Case{"VideoDiagnosisProject", projects.data(), {"j1"}}}) {
    SCOPED_TRACE(c.name);
    DiagnosisList list{2, 0, c.elements};
    const Json::Value v = ParseJson(Pack(c.name, &list, sizeof list));
    // The JSON library returns member names in sorted order, so the empty name comes before "t1".
    EXPECT_EQ(v.getMemberNames(), c.members);
  }
  DiagnosisList list{2, 0, tasks.data()};
  EXPECT_EQ(ParseJson(Pack("VideoDiagnosisTask", &list, sizeof list))[""]["Profile"], "day");
}

TEST(Diagnosis, SmallHelpers) {
  EXPECT_TRUE(FirstCharEqual("abc", "axe"));
  EXPECT_FALSE(FirstCharEqual("abc", "bbc"));
  // Two empty texts are equal because their terminators are what gets compared. A null on either
  // side gives false and is not read.
  EXPECT_TRUE(FirstCharEqual("", ""));
  EXPECT_FALSE(FirstCharEqual(nullptr, "a"));
  EXPECT_FALSE(FirstCharEqual("a", nullptr));
  struct Case {
    const char* json;
    int32_t expected;
  };
  // Range [-3, 9], default 42.
  for (const Case& c : {Case{"-3", -3}, Case{"9", 9}, Case{"5", 5}, Case{"-4", 42}, Case{"10", 42},
                        Case{"4.0", 42}, Case{"\"5\"", 42}, Case{"true", 42}, Case{"null", 42},
                        Case{"4294967296", 42}}) {
    // Both ends of the range are valid. The type must be an integer as well: 4.0, "5" and true
    // give the default. 4294967296 would become 0, and so fall within the range, if it were cut to
    // 32 bits before the check.
    EXPECT_EQ(IntInRangeOr(ParseJson(c.json), -3, 9, 42), c.expected) << c.json;
  }
}

TEST(Diagnosis, CapsStateAndCollect) {
  std::unique_ptr<DiagnosisCaps> caps(new DiagnosisCaps());
  int ret = -1;
  // The result may be the text "TRUE" instead of a JSON true.
  ASSERT_EQ(ParseOne("videoDiagnosisServer.getCaps",
                     R"({"result":"TRUE","params":{"caps":{"SupportedType":["a","b"],"MaxTasks":4,"LeftSources":9}}})",
                     caps.get(), &ret), 1);
  // The returned size is that of the whole structure, however few of its types the reply fills.
  EXPECT_EQ(ret, 16684);
  EXPECT_EQ(caps->nTypeCount, 2);
  EXPECT_EQ(caps->nLeftSources, 9u);
  EXPECT_EQ(ParseJson(PackOne("videoDiagnosisServer.getCaps", *caps))["SupportedType"][1], "b");

  std::vector<DiagnosisState> states(2);
  // The buffer size sets the number of states: two fit, so three of the five in the reply are
  // dropped and 2 times 836 bytes, 1672, are reported.
  ASSERT_EQ(Parse("videoDiagnosisServer.getState", R"({"result":true,"params":{"state":[{"TaskState":2},{"TaskState":7},{},{},{}]}})",
                  states.data(), 2 * sizeof states[0], &ret), 1);
  EXPECT_EQ(ret, 1672);
  EXPECT_EQ(states[0].nTaskState, 2);
  // A state number of 7 is not taken over and becomes -1, while 2 is kept.
  EXPECT_EQ(states[1].nTaskState, -1);

  int32_t channels = 0;
  // This reply has no "result" member at all and is still accepted, and the count goes straight
  // into a plain integer.
  ASSERT_EQ(ParseOne("videoDiagnosisServer.factory.getCollect", R"({"params":{"channels":6}})", &channels), 1);
  EXPECT_EQ(channels, 6);
}

}  // namespace
