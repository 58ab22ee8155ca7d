// The video synopsis request: texts of its methods, replies, notifications,
// the JSON forms of its records and their versioned copies.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "protocol/catalogue/VideoSynopsis.h"

using namespace catalogue;

namespace {

// A request for one method: type, id, session and the input record.
std::string TextOf(int32_t type, void* in) {
  // The id 3 and session 7 are fixed here, which is why the expected whole texts below begin with
  // "id":3 and end with "session":7.
  CReqVideoSynopsis r;
  r.operationCode = type;
  r.requestId = 3;
  r.sessionId = 7;
  r.pParam = in;
  return Kept(r);
}
// Parses the finished text back, so a test can look at one member without spelling out the
// envelope. It suits requests that do yield a text; a refused one shows as "<null>" and is
// compared through TextOf.
Json::Value ParamsOf(int32_t type, void* in) { return J(TextOf(type, in))["params"]; }

TEST(VideoSynopsis, RequestTexts) {
  // A request with nothing set still has a text: zero id and session, null params and no "method"
  // member at all.
  CReqVideoSynopsis fresh;
  EXPECT_EQ(Kept(fresh), "{\"id\":0,\"params\":null,\"session\":0}\n");
  // The second id is above 2147483647, so it shows that these ids are written unsigned; passed
  // through an int32_t it would come out as -294967296.
  const uint32_t ids[] = {5, 4000000000u};
  NET_IN_PAUSE_VIDEOSYNOPSIS pause{sizeof pause, 0, ids, 2};
  EXPECT_EQ(TextOf(VIDEOSYNOPSIS_PAUSE, &pause),
            "{\"id\":3,\"method\":\"videoSynopsisServer.pause\",\"params\":{\"taskID\":[5,4000000000]},\"session\":7}\n");
  // A count of zero gives null params, not an empty list, although the pointer is still set. The
  // same input record serves pause and resume.
  pause.nTaskIDNum = 0;
  EXPECT_EQ(TextOf(VIDEOSYNOPSIS_RESUME, &pause),
            "{\"id\":3,\"method\":\"videoSynopsisServer.resume\",\"params\":null,\"session\":7}\n");
  // A missing input record is refused outright. That differs from the empty list above, which
  // still produces a text with null params.
  EXPECT_EQ(TextOf(VIDEOSYNOPSIS_PAUSE, nullptr), "<null>");
  // The count of 1 takes the first id and leaves the second. As filled here the record yields no
  // "type" member; with emRemoveType set to 1 it yields "PreTask".
  NET_IN_REMOVE_VIDEOSYNOPSIS remove{sizeof remove, ids, 1, 0, 3};
  EXPECT_EQ(Text(ParamsOf(VIDEOSYNOPSIS_REMOVE, &remove)), "{\"taskID\":[5]}");
  remove.emRemoveType = 1;
  EXPECT_EQ(Text(ParamsOf(VIDEOSYNOPSIS_REMOVE, &remove)), "{\"taskID\":[5],\"type\":\"PreTask\"}");

  NET_VIDEOSYNOPSIS_TASK_CONDITION taskCondition{8, 12};
  NET_IN_FIND_VIDEOSYNOPSIS_TASK findTask{sizeof findTask, 0, 10, 2, &taskCondition};
  EXPECT_EQ(Text(ParamsOf(VIDEOSYNOPSIS_FIND_TASK, &findTask)),
            "{\"beginNumber\":2,\"condition\":{\"taskID\":12},\"count\":10}");
  // The condition is required: without it there is no text at all, rather than a search without a
  // "condition" member.
  findTask.pstuCondition = nullptr;
  EXPECT_EQ(TextOf(VIDEOSYNOPSIS_FIND_TASK, &findTask), "<null>");

  auto condition = std::make_unique<NET_VIDEOSYNOPSIS_OBJECT_CONDITION>();
  // Clears every byte after construction, so members not set below are zero whatever initial
  // values the type gives them. The cast to void* tells the compiler that writing raw bytes over
  // the object is intended.
  std::memset(static_cast<void*>(condition.get()), 0, sizeof *condition);
  // Object searches write their task ids signed, so -1 stays -1, unlike the unsigned ids of the
  // pause request.
  const int32_t signedIds[] = {-1};
  condition->pnTaskID = signedIds;
  condition->nTaskIDNum = 1;
  condition->stuObject.objectId = 9;
  std::strcpy(condition->stuObject.objectType, "Human");
  // Each slot holds its own index, so the value under a colour's key tells which slot it came
  // from: "White" must be 7, the last one.
  for (int k = 0; k < 8; ++k) condition->stuColorSimilar[k] = k;
  // The seventh number, 6, comes out as the fraction in "03:04:05.6". The end time below is
  // 03:04:06, so the window starts out in the right order.
  condition->stuStartTime = {2024, 1, 2, 3, 4, 5, 6, 0, 0};
  condition->stuEndTime = {2024, 1, 2, 3, 4, 6, 0, 0, 0};
  NET_IN_FIND_VIDEOSYNOPSIS_OBJECT findObject{sizeof findObject, 0, 4, 0, condition.get()};
  Json::Value p = ParamsOf(VIDEOSYNOPSIS_FIND_OBJECT, &findObject);
  EXPECT_EQ(Text(p["taskID"]), "[-1]");
  EXPECT_EQ(p["condition"]["ObjectType"], "Human");
  EXPECT_EQ(p["condition"]["ColorSimilar"]["White"], 7);
  EXPECT_EQ(p["condition"]["StartTime"], "2024-01-02 03:04:05.6");
  condition->stuStartTime.month = 0;  // no date: no window
  EXPECT_FALSE(ParamsOf(VIDEOSYNOPSIS_FIND_OBJECT, &findObject)["condition"].isMember("StartTime"));
  // The month has to be valid again before the order of the times is tried; otherwise the missing
  // date alone would drop the window. The start then becomes 03:04:07 against an end of 03:04:06.
  condition->stuStartTime.month = 1;
  condition->stuStartTime.second = 7;  // after the end
  EXPECT_FALSE(ParamsOf(VIDEOSYNOPSIS_FIND_OBJECT, &findObject)["condition"].isMember("EndTime"));

  // Records and JSON hold text in different encodings: the record's bytes B4 F3 must appear in the
  // JSON as the UTF-8 bytes E5 A4 A7. The second path fills its field completely, so reading it
  // must stop at the field's size.
  NET_STORAGE_FILE_PATH paths[2] = {};
  std::strcpy(paths[0].szPath, "/a/\xB4\xF3");
  std::memset(paths[1].szPath, 'x', sizeof paths[1].szPath);  // 260 characters, no terminator
  NET_IN_ADD_STORAGE_FILE_INFO files{sizeof files, 2, paths};
  p = ParamsOf(VIDEOSYNOPSIS_ADD_FILE_INFO, &files);
  EXPECT_EQ(p["Paths"][0], "/a/\xE5\xA4\xA7");
  EXPECT_EQ(p["Paths"][1].asString(), std::string(260, 'x'));
  // The count still says 2, so the null array is refused instead of being taken for an empty list.
  files.pstuPaths = nullptr;
  EXPECT_EQ(TextOf(VIDEOSYNOPSIS_ADD_FILE_INFO, &files), "<null>");

  NET_IN_ADD_VIDEOSYNOPSIS_PRETASK_BY_CHANNEL byChannel{};
  // The count claims 6 but four channels come out: it is capped, not trusted as a loop bound.
  byChannel.nChannelNum = 6;
  for (int i = 0; i < 4; ++i) byChannel.nChannels[i] = i;
  p = ParamsOf(VIDEOSYNOPSIS_ADD_PRETASK_BY_CHANNEL, &byChannel);
  EXPECT_EQ(p["channel"].size(), 4u);
  // A negative count drops the "channel" member. The zeroed times are still written, as an
  // all-zero date, whereas the object search above leaves a time without a date out.
  byChannel.nChannelNum = -1;
  p = ParamsOf(VIDEOSYNOPSIS_ADD_PRETASK_BY_CHANNEL, &byChannel);
  EXPECT_FALSE(p.isMember("channel"));
  EXPECT_EQ(p["startTime"], "0000-00-00 00:00:00");

  NET_IN_GET_VIDEOSYNOPSIS_STATE state{8, 77};
  EXPECT_EQ(Text(ParamsOf(VIDEOSYNOPSIS_GET_STATE, &state)), "{\"taskID\":77}");
  const int32_t channels[] = {1, 2};
  NET_IN_START_FIND_VIDEOSYNOPSIS_HISTORY history{sizeof history, 2, channels, {}, {}};
  EXPECT_EQ(Text(ParamsOf(VIDEOSYNOPSIS_START_FIND_HISTORY, &history)["channel"]), "[1,2]");
  // The token is signed and goes out as -3. The starting number 0 is written too, not treated as
  // absent.
  NET_IN_DO_FIND_VIDEOSYNOPSIS_HISTORY doFind{16, -3, 0, 5};
  EXPECT_EQ(Text(ParamsOf(VIDEOSYNOPSIS_DO_FIND_HISTORY, &doFind)), "{\"beginNumber\":0,\"count\":5,\"token\":-3}");
  NET_IN_STOP_FIND_VIDEOSYNOPSIS_HISTORY stop{8, 4};
  EXPECT_EQ(TextOf(VIDEOSYNOPSIS_STOP_FIND_HISTORY, &stop),
            "{\"id\":3,\"method\":\"videoSynopsisServer.stopFindHistory\",\"params\":{\"token\":4},\"session\":7}\n");
  // An empty name leaves "Name" out of the params; it appears once the field holds text.
  NET_IN_ADD_VIDEOSYNOPSIS_PRETASK preTask{};
  EXPECT_FALSE(ParamsOf(VIDEOSYNOPSIS_ADD_PRETASK, &preTask).isMember("Name"));
  std::strcpy(preTask.szName, "n");
  EXPECT_EQ(ParamsOf(VIDEOSYNOPSIS_ADD_PRETASK, &preTask)["Name"], "n");
}

TEST(VideoSynopsis, JsonFormsOfTheRecords) {
  // Three cases in one list: a local file, a remote file of protocol kind 2 with its details, and
  // a remote file of kind 5 with nothing else set. The zeroed bLocal is what makes the last two
  // remote.
  NET_VIDEOSYNOPSIS_FILE files[3] = {};
  files[0].bLocal = 1;
  std::strcpy(files[0].stuLocalFile.szFilePath, "/v/1.dav");
  NET_VIDEOSYNOPSIS_REMOTE_FILE& kind2 = files[1].stuRemoteFile;
  std::strcpy(kind2.szAddress, "10.0.0.2");
  kind2.nPort = 37777;
  kind2.byProtocolKind = 2;
  kind2.emStreamType = 0;
  kind2.nStartCluster = 5;
  files[2].stuRemoteFile.byProtocolKind = 5;
  Json::Value list;
  PackVideoSynopsisFileList(list, files, 3);
  EXPECT_EQ(Text(list[0]), "{\"LocalFilePath\":\"/v/1.dav\",\"Type\":\"Local\"}");
  EXPECT_EQ(list[1]["RemoteFile"]["Device"]["Port"].asUInt(), 37777u);
  // The start cluster stands beside "RemoteFile", not inside it, and the device's protocol type is
  // written in both places with the same value.
  EXPECT_EQ(list[1]["StartCluster"], 5);
  EXPECT_EQ(list[1]["Device"]["ProtocolType"], list[1]["RemoteFile"]["Device"]["ProtocolType"]);
  const Json::Value::Members remoteMembers = list[1]["RemoteFile"].getMemberNames();
  ASSERT_EQ(remoteMembers.size(), 2u);  // "Device" and the member that locates the recording
  // The locating member is found by elimination: of the two names, whichever is not "Device". The
  // test thus doesn't depend on what it is called or on the order of the names.
  const Json::Value& located = list[1]["RemoteFile"][remoteMembers[1] == "Device" ? remoteMembers[0] : remoteMembers[1]];
  // Stream type 0 becomes an empty text and an unset start time an all-zero date; neither member
  // is left out.
  EXPECT_EQ(located["StreamType"], "");
  EXPECT_EQ(located["StartTime"], "0000-00-00 00:00:00");
  EXPECT_EQ(Text(list[2]), "{\"RemoteFile\":{\"Device\":{\"Address\":\"\",\"Password\":\"\",\"Port\":0,\"UserName\":\"\"}},"
                           "\"Type\":\"Remote\"}");
  // With a count of zero the target is left untouched, so it stays null and does not become an
  // empty array.
  Json::Value none;
  PackVideoSynopsisFileList(none, files, 0);
  EXPECT_TRUE(none.isNull());

  auto global = std::make_unique<NET_VIDEOSYNOPSIS_GLOBAL>();
  std::memset(static_cast<void*>(global.get()), 0, sizeof *global);
  // More areas are claimed than are written: 12 here, 10 in the JSON. Areas 0 and 1 are filled
  // differently to show which members depend on their content.
  global->nCalibrateAreaNum = 12;
  // Only points are set here, so the area has neither "Staff" nor "Type". Area 1 is the reverse: a
  // staff and a type but no points, hence no "Area". The length 1.5 is exact in a float, so its
  // text has no rounding tail.
  global->stuCalibrateAreas[0].nPointNum = 3;
  global->stuCalibrateAreas[1].nStaffNum = 1;
  global->stuCalibrateAreas[1].stuStaffs[0].emType = 7;
  global->stuCalibrateAreas[1].stuStaffs[0].fLength = 1.5f;
  global->stuCalibrateAreas[1].emType = 2;
  Json::Value g;
  PackVideoSynopsisGlobal(g, global.get());
  EXPECT_EQ(g["Scene"]["CalibrateArea"].size(), 10u);
  EXPECT_EQ(Text(g["Scene"]["CalibrateArea"][0]), "{\"Area\":[[0,0],[0,0],[0,0]]}");
  EXPECT_EQ(Text(g["Scene"]["CalibrateArea"][1]),
            "{\"Staff\":[{\"End\":[0,0],\"Length\":1.5,\"Start\":[0,0],\"Type\":7}],\"Type\":\"Horizontal\"}");

  NET_VIDEOSYNOPSIS_ANALYSE_MODULE module{};
  // 200 does not fit a signed byte, so the sensitivity must be read unsigned to come out as 200
  // rather than -56.
  module.bySensitivity = 200;
  module.nDetectRegionPointNum = 1;
  module.stuDetectRegion[0] = {3, -4};
  // Region 0 has no points and is written as null instead of being skipped, so region 1 keeps its
  // index in the JSON array.
  module.nExcludeRegionNum = 2;
  module.stuExcludeRegions[1].nPointNum = 1;
  Json::Value m;
  PackVideoSynopsisAnalyseModule(m, &module);
  EXPECT_EQ(Text(m), "{\"DetectRegion\":[[3,-4]],\"ExcludeRegion\":[null,[[0,0]]],\"Sensitivity\":200}");

  auto rule = std::make_unique<NET_VIDEOSYNOPSIS_RULE_INFO>();
  std::memset(static_cast<void*>(rule.get()), 0, sizeof *rule);
  // The output type works as bits: 1 gives "VideoSummary", 2 gives "SynopsisVideo", 3 gives both,
  // and 4, which has neither bit, gives null. The subtype is written in the cases below that
  // include "SynopsisVideo", so here it must be absent although it is set.
  rule->byOutputType = 1;
  rule->emOutputSubType = 2;
  rule->bResolution = 1;
  // A resolution the table does not know falls back to "Original", the same text the zeroed record
  // gives further down.
  rule->nResolution = 999;
  rule->nConditionFilterNum = 1;
  rule->stuConditionFilters[0].nMainColorNum = 1;
  // The colour is split from the highest byte down: FF, 00, 00, 80 become 255, 0, 0, 128. The
  // begin time below keeps its time of day and loses its date.
  rule->stuConditionFilters[0].dwMainColor[0] = 0xFF000080u;
  rule->stuConditionFilters[0].stuBeginTime = {2000, 1, 1, 8, 5, 9};
  // The detail rule is itself JSON text and has three outcomes: text that doesn't parse omits the
  // member, empty or absent text writes it as null, and valid text is embedded as an object. The
  // length passed counts the terminator.
  char detail[] = "{";
  rule->pszDetailRule = detail;
  rule->nDetailRuleLen = sizeof detail;
  Json::Value r;
  PackVideoSynopsisRule(r, rule.get());
  EXPECT_EQ(Text(r["OutputType"]), "[\"VideoSummary\"]");
  EXPECT_FALSE(r.isMember("OutputSubType") || r.isMember("ExtractFrameRate"));
  EXPECT_EQ(r["Resolution"], "Original");
  EXPECT_EQ(Text(r["ConditionFilter"][0]["MainColor"]), "[[255,0,0,128]]");
  EXPECT_EQ(r["ConditionFilter"][0]["BeginTime"], "08:05:09");
  EXPECT_FALSE(r["ConditionFilter"][0].isMember("LowerBodyColor"));
  EXPECT_FALSE(r.isMember("DetailRule"));
  // The text is now empty although the length still says 2; it must count as no rule, not as a
  // broken one.
  detail[0] = '\0';
  rule->byOutputType = 4;
  Json::Value r2;
  PackVideoSynopsisRule(r2, rule.get());
  EXPECT_TRUE(r2["DetailRule"].isNull() && r2.isMember("DetailRule"));
  EXPECT_TRUE(r2["OutputType"].isNull());
  char good[] = "{\"a\":1}";
  rule->pszDetailRule = good;
  rule->nDetailRuleLen = sizeof good;
  rule->byOutputType = 2;
  Json::Value r3;
  PackVideoSynopsisRule(r3, rule.get());
  EXPECT_EQ(Text(r3["DetailRule"]), "{\"a\":1}");
  EXPECT_EQ(r3["OutputSubType"], "FastSlowPlayBack");
  // Every plain member under its own key.
  std::memset(static_cast<void*>(rule.get()), 0, sizeof *rule);
  rule->byOutputType = 3;
  rule->emOutputSubType = 1;
  // The numbers differ from one another, so a value written under another member's key shows in
  // the text. The flags left at zero are still written, as false.
  rule->byTime = 7;
  rule->byDensity = 8;
  rule->bEnableShowBox = 1;
  rule->nSpeed = 9;
  rule->nSize = 10;
  rule->bEnableSmoothBorder = 1;
  rule->bDirection = 1;
  rule->stuDirectionStart = {1, 2};
  rule->stuDirectionEnd = {3, 4};
  Json::Value r4;
  PackVideoSynopsisRule(r4, rule.get());
  EXPECT_EQ(Text(r4),
            "{\"Density\":8,\"DetailRule\":null,\"Direction\":[[1,2],[3,4]],"
            "\"EnableMaximizeUsedCPU\":false,\"EnableRecordResult\":false,\"EnableShowBox\":true,"
            "\"EnableShowTime\":false,\"EnableSmoothBorder\":true,\"OutputSubType\":\"NormalPlayBack\","
            "\"OutputType\":[\"VideoSummary\",\"SynopsisVideo\"],\"Resolution\":\"Original\",\"Size\":10,"
            "\"Speed\":9,\"Time\":7}");
}

TEST(VideoSynopsis, Replies) {
  // Each call uses a new request, so nothing carries over between replies except what the caller's
  // output records hold. The result is 1 for an accepted reply and 0 for a refused one; a reply's
  // code is its request's code plus one.
  auto reply = [](int32_t type, void* out, const std::string& text) {
    CReqVideoSynopsis r;
    r.operationCode = type;
    r.pParam = out;
    return Read(r, text);
  };
  uint32_t ids[2] = {};
  NET_OUT_ADD_VIDEOSYNOPSIS add{sizeof add, ids, 2};
  // Three ids for an array of two: the array is filled and the count set to 2, yet the reading
  // reports 0. The next reply fits and reports 1.
  EXPECT_EQ(reply(VIDEOSYNOPSIS_ADD + 1, &add, R"({"result":true,"params":{"taskID":[1,2,3]}})"), 0u);
  EXPECT_EQ(add.nTaskIDNum, 2u);
  EXPECT_EQ(reply(VIDEOSYNOPSIS_ADD + 1, &add, R"({"result":true,"params":{"taskID":[7]}})"), 1u);
  EXPECT_EQ(add.nTaskIDNum, 1u);
  EXPECT_EQ(ids[0], 7u);
  NET_OUT_ADD_VIDEOSYNOPSIS_PRETASK pre{sizeof pre, ids, 2};
  // The same overflow is no failure here: two ids are kept and the reading reports 1.
  EXPECT_EQ(reply(VIDEOSYNOPSIS_ADD_PRETASK + 1, &pre, R"({"result":true,"params":{"taskID":[4,5,6]}})"), 1u);
  EXPECT_EQ(pre.nTaskIDNum, 2u);
  EXPECT_EQ(ids[1], 5u);
  NET_OUT_ADD_VIDEOSYNOPSIS_PRETASK_BY_CHANNEL byChannel{sizeof byChannel, 2, 0, ids};
  EXPECT_EQ(reply(VIDEOSYNOPSIS_ADD_PRETASK_BY_CHANNEL + 1, &byChannel,
                  R"({"result":true,"params":{"taskID":[9,8,7,6,5]}})"),
            1u);
  // This count is what the reply held, not what was stored: 5 ids came and the array has room for
  // 2. A caller must bound its loop by its own capacity as well.
  EXPECT_EQ(byChannel.nRetTaskIDNum, 5);
  EXPECT_EQ(ids[0], 9u);
  NET_OUT_GET_VIDEOSYNOPSIS_STATE state{};
  EXPECT_EQ(reply(VIDEOSYNOPSIS_GET_STATE + 1, &state, R"({"result":true,"params":{"state":"Running","progress":-2}})"),
            1u);
  // "Running" is not a known state name, so it reads as 0; "Syno" below reads as 4. The progress
  // keeps its sign.
  EXPECT_EQ(state.emState, 0);
  EXPECT_EQ(state.nProgress, -2);
  EXPECT_EQ(reply(VIDEOSYNOPSIS_GET_STATE + 1, &state, R"({"result":true,"params":{"state":"Syno"}})"), 1u);
  EXPECT_EQ(state.emState, 4);
  // A method that returns data needs somewhere to put it, so a null output record fails even with
  // a true result. Pause and stopFindHistory return nothing and accept null. A missing "result"
  // counts as false, and an unknown code fails whatever the text says.
  EXPECT_EQ(reply(VIDEOSYNOPSIS_GET_STATE + 1, nullptr, R"({"result":true})"), 0u);  // no output record
  EXPECT_EQ(reply(VIDEOSYNOPSIS_GET_STATE + 1, &state, R"({"result":false})"), 0u);
  EXPECT_EQ(reply(VIDEOSYNOPSIS_GET_STATE + 1, &state, R"({"params":{}})"), 0u);
  EXPECT_EQ(reply(VIDEOSYNOPSIS_GET_STATE + 1, &state, kNotJson), 0u);
  EXPECT_EQ(reply(0xF02F, nullptr, R"({"result":true})"), 0u);
  EXPECT_EQ(reply(VIDEOSYNOPSIS_STOP_FIND_HISTORY_REPLY, nullptr, R"({"result":true})"), 1u);
  EXPECT_EQ(reply(VIDEOSYNOPSIS_PAUSE + 1, nullptr, R"({"result":true})"), 1u);
  NET_OUT_ADD_VIDEOSYNOPSIS_INFO info{};
  EXPECT_EQ(reply(VIDEOSYNOPSIS_ADD_INFO + 1, &info, R"({"result":true,"params":{"filtID":3,"time":60}})"), 1u);
  EXPECT_EQ(info.nTime, 60u);
  NET_OUT_START_FIND_VIDEOSYNOPSIS_HISTORY start{};
  EXPECT_EQ(reply(VIDEOSYNOPSIS_START_FIND_HISTORY + 1, &start,
                  R"({"result":true,"params":{"token":-5,"totalCount":3}})"),
            1u);
  EXPECT_EQ(start.nToken, -5);
  std::vector<NET_VIDEOSYNOPSIS_HISTORY_RECORD> records(2);
  NET_OUT_DO_FIND_VIDEOSYNOPSIS_HISTORY doFind{sizeof doFind, 2, 0, records.data()};
  EXPECT_EQ(reply(VIDEOSYNOPSIS_DO_FIND_HISTORY + 1, &doFind,
                  R"({"result":true,"params":{"info":[{"Disk":-11,"Locked":true,"StartTime":"2024-05-06 07:08:09"},
                     {},{}]}})"),
            1u);
  // Again the number of elements in the reply, 3, while the array holds 2 records.
  EXPECT_EQ(doFind.nRetCount, 3);
  // The disk number is split by eights with a remainder that is never negative: -11 is -2 * 8 + 5.
  // Plain / and % would give -1 and -3.
  EXPECT_EQ(records[0].nDiskNo, -2);
  EXPECT_EQ(records[0].nDiskPart, 5);
  EXPECT_EQ(records[0].bLocked, 1);
  EXPECT_EQ(records[0].stuStartTime.second, 9);
}

// Every member of a history element is read: one that is absent gives 0,
// never what the caller's record held (read into 0x5a bytes and into zeros).
TEST(VideoSynopsis, HistoryElementWithoutAMemberKeepsNoCallerBytes)
{
    const char* const kMembers[] = {"Channel", "Disk",      "Cluster", "FileLength", "FileSize",
                                    "Locked",  "StartTime", "EndTime", "BeginWrite", "EndWrite"};
    // Every value here must differ from what an absent member gives, or the last check in the loop
    // could not tell a member that is read from one that is ignored.
    const Json::Value full = J(R"({"Channel":3,"Disk":17,"Cluster":5,"FileLength":6,"FileSize":7,"Locked":true,
      "StartTime":"2024-05-06 07:08:09","EndTime":"2024-05-06 08:10:11","BeginWrite":"2023-01-02 03:04:05",
      "EndWrite":"2022-12-13 14:15:16"})");
    // Reads one element into a record pre-filled with the given byte and returns the raw bytes in
    // front of byReserved. Bytes the reading leaves alone keep the fill, so two fills give
    // different results exactly where something was not written.
    const auto read = [](const Json::Value& element, unsigned char fill) {
        NET_VIDEOSYNOPSIS_HISTORY_RECORD record;
        std::memset(&record, fill, sizeof record);
        NET_OUT_DO_FIND_VIDEOSYNOPSIS_HISTORY out{sizeof out, 1, 0, &record};
        CReqVideoSynopsis r;
        r.operationCode = VIDEOSYNOPSIS_DO_FIND_HISTORY + 1;
        r.pParam = &out;
        Json::Value reply;
        reply["result"] = true;
        reply["params"]["info"].append(element);
        EXPECT_EQ(Read(r, Text(reply)), 1u);
        return std::string(reinterpret_cast<const char*>(&record),
                           offsetof(NET_VIDEOSYNOPSIS_HISTORY_RECORD, byReserved));
    };
    // The baseline: with all members present no fill may show through. If this fails, the
    // comparisons in the loop say nothing about absent members.
    EXPECT_EQ(read(full, 0x5a), read(full, 0));
    for (const char* member : kMembers) {
        // Starts from the full element each time, so exactly one member is missing per round.
        Json::Value element = full;
        element.removeMember(member);
        EXPECT_EQ(read(element, 0x5a), read(element, 0)) << member;
        EXPECT_NE(read(element, 0), read(full, 0)) << member; // the member is read
    }
}

TEST(VideoSynopsis, FindResults) {
  // One request object serves several replies, because the result arrays are handed to it by
  // SetFindResultBuffers and not through the output record.
  CReqVideoSynopsis r;
  NET_OUT_FIND_VIDEOSYNOPSIS_TASK out{sizeof out, 0, 0, 0, 1};
  r.operationCode = VIDEOSYNOPSIS_FIND_TASK + 1;
  r.pParam = &out;
  const std::string tasks = R"({"result":true,"params":{"totalCount":4,"found":2,"results":[
      {"Name":"task\u5927","RecNo":3,"CreateTime":86400,"LocalFilePath":"/a","CurrentState":"Pre",
       "VideoSourceFilePath":{"Type":"local","LocalFilePath":"/x"},
       "SynopsisVideoFilePath":{"Type":"Local","LocalFilePath":"/y","StartTime":"2024-01-01 00:00:01","Size":9},
       "VideoSynopsisAnalyseModule":{"Sensitivity":300,"DetectRegion":[[1,2],[3,4],[5,6],[7,8],[1,2],[3,4],[5,6],
         [7,8],[1,2],[3,4],[5,6],[7,8],[1,2],[3,4],[5,6],[7,8],[1,2],[3,4],[5,6],[7,8]],"ExcludeRegion":[[],[[1,2]]]},
       "VideoSynopsisAnalyseRule":{"OutputType":["SynopsisVideo"],"Density":4},
       "VideoSynopsisGlobal":{"Scene":{"Type":"Normal","Dejitter":true,"Jitter":-1}}},{"Name":"second"}]}})";
  EXPECT_EQ(Read(r, tasks), 1u);  // no arrays yet: the totals only
  EXPECT_EQ(out.nTotalCount, 4u);
  auto task = std::make_unique<NET_VIDEOSYNOPSIS_TASK_INFO>();
  std::memset(static_cast<void*>(task.get()), 0, sizeof *task);
  // A marker: the reply's first exclude region is empty, and the 7 shows below whether reading it
  // touched the count.
  task->stuAnalyseModule.stuExcludeRegions[0].nPointNum = 7;
  r.SetFindResultBuffers(task.get(), nullptr);
  EXPECT_EQ(Read(r, tasks), 1u);
  EXPECT_STREQ(task->szName, "task\xB4\xF3");  // one element: the second result is not stored
  EXPECT_EQ(task->nRecNo, 3u);
  // 86400 seconds are one whole day after 1 January 1970, hence the 2nd.
  EXPECT_EQ(task->stuCreateTime.day, 2);
  // The type is matched with its case: "local" is not "Local", so the file is not taken as local
  // and its path is not read.
  EXPECT_EQ(task->stuVideoSourceFile.bLocal, 0);
  EXPECT_STREQ(task->stuVideoSourceFile.stuLocalFile.szFilePath, "");
  EXPECT_EQ(task->stuSynopsisVideoFile.bLocal, 1);
  EXPECT_EQ(task->stuSynopsisVideoFile.stuLocalFile.nFileSize, 9u);
  EXPECT_EQ(task->stuSynopsisVideoFile.stuLocalFile.stuStartTime.second, 1);
  // The sensitivity is stored in one byte, so 300 keeps its low eight bits and becomes 44.
  EXPECT_EQ(task->stuAnalyseModule.bySensitivity, 300 & 0xFF);
  // Twenty points arrive and 16 are kept.
  EXPECT_EQ(task->stuAnalyseModule.nDetectRegionPointNum, 16);
  EXPECT_EQ(task->stuAnalyseModule.nExcludeRegionNum, 2);
  EXPECT_EQ(task->stuAnalyseModule.stuExcludeRegions[0].nPointNum, 7);  // an empty region keeps its count
  EXPECT_EQ(task->stuAnalyseModule.stuExcludeRegions[1].nPointNum, 1);
  // Reading maps the name back to the value that packing takes: "SynopsisVideo" is 2.
  EXPECT_EQ(task->stuAnalyseRule.byOutputType, 2);
  EXPECT_EQ(task->stuAnalyseRule.byDensity, 4);
  EXPECT_EQ(task->stuGlobal.bSceneTypeEx, 1);
  EXPECT_STREQ(task->stuGlobal.szSceneType, "Normal");
  EXPECT_EQ(task->stuGlobal.nJitter, -1);

  // Objects: at most what the owner's array holds.
  std::vector<NET_VIDEOSYNOPSIS_OBJECT_INFO> objects(2);
  for (auto& o : objects) std::memset(static_cast<void*>(&o), 0, sizeof o);
  NET_OUT_FIND_VIDEOSYNOPSIS_OBJECT found{sizeof found, 0, 0};
  // The third argument is the capacity. The reply lists four results and claims five found: two
  // are stored, and nFoundCount still reports the claimed 5.
  r.SetFindResultBuffers(nullptr, objects.data(), 2);
  r.operationCode = VIDEOSYNOPSIS_FIND_OBJECT + 1;
  r.pParam = &found;
  EXPECT_EQ(Read(r, R"({"result":true,"params":{"found":5,"results":[{"taskID":1,"object":{"ObjectID":4,
      "ObjectType":"Car","SnapShotFilePath":{"Type":"Local","LocalFilePath":"/s.jpg"},"Direction":2}},
      {"taskID":2},{"taskID":3},{"taskID":4}]}})"),
            1u);
  EXPECT_EQ(found.nFoundCount, 5u);
  EXPECT_EQ(objects[0].nTaskID, 1u);
  // One "object" member fills both forms of the object in the record, so both must show the same
  // id.
  EXPECT_EQ(objects[0].stuObject.objectId, 4);
  EXPECT_EQ(objects[0].stuObjectEx.objectId, 4);
  EXPECT_EQ(objects[0].stuSnapshotFile.bLocal, 1);
  EXPECT_STREQ(objects[0].stuSnapshotFile.stuLocalFile.szFilePath, "/s.jpg");
  EXPECT_EQ(objects[0].nDirection, 2u);
  EXPECT_EQ(objects[1].nTaskID, 2u);
  // Reading may leave memory attached to these records, so each is released before the array is
  // used again. The plain fields survive: the last check of this test still finds task id 2.
  for (auto& o : objects) ReleaseVideoSynopsisObjectInfo(&o);

  // Without a capacity given, the count the last search asked for bounds it.
  CReqVideoSynopsis asked;
  NET_VIDEOSYNOPSIS_OBJECT_CONDITION condition{};
  condition.dwSize = sizeof condition;
  NET_IN_FIND_VIDEOSYNOPSIS_OBJECT in{sizeof in, 0, 1, 0, &condition};
  asked.operationCode = VIDEOSYNOPSIS_FIND_OBJECT;
  asked.pParam = &in;
  // Building the search text is what makes the request remember the count asked for, 1, so it must
  // succeed before the reply is read. The assertion stops the test here because the bound checked
  // below rests on it.
  ASSERT_NE(Kept(asked), "<null>");
  asked.SetFindResultBuffers(nullptr, objects.data());
  asked.operationCode = VIDEOSYNOPSIS_FIND_OBJECT + 1;
  asked.pParam = &found;
  EXPECT_EQ(Read(asked, R"({"result":true,"params":{"found":3,"results":[{"taskID":7},{"taskID":8}]}})"), 1u);
  EXPECT_EQ(objects[0].nTaskID, 7u);
  // The second result, 8, was not stored: the slot still holds the 2 from the previous reply.
  EXPECT_EQ(objects[1].nTaskID, 2u);
}

TEST(VideoSynopsis, Notifications) {
  CReqVideoSynopsis r;
  EXPECT_EQ(r.GetStatus(), -1);
  r.operationCode = VIDEOSYNOPSIS_NOTIFY_OBJECT;
  // A text with "result" is the answer to the subscription and sets messageKind to 0. It is
  // handled even when the result is false, so Read gives 1. A text with "params" and no "result"
  // is the notification itself, kind 1.
  EXPECT_EQ(Read(r, R"({"result":false})"), 1u);
  EXPECT_EQ(r.messageKind, 0);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(Read(r, R"({"params":{"taskID":5,"object":{"ObjectID":1,"Image":{"FilePath":"/first"}}}})"), 1u);
  EXPECT_EQ(r.messageKind, 1);
  EXPECT_EQ(r.stuObjectNotify.nTaskID, 5u);
  EXPECT_EQ(r.stuObjectNotify.stuObjectEx.objectId, 1);
  // A second notification replaces the first, and its text buffer (LSan).
  EXPECT_EQ(Read(r, R"({"params":{"object":{"ObjectID":2,"Image":{"FilePath":"/second"}}}})"), 1u);
  EXPECT_EQ(r.stuObjectNotify.stuObjectEx.objectId, 2);

  std::string sources = "[";
  // Seventy elements: a full one first, a null at index 2, and a short one everywhere else.
  for (int i = 0; i < 70; ++i) sources += i == 2 ? ",null" : (i ? ",{\"taskID\":1}" : R"({"taskID":9,"state":"Run",
      "FailedCode":"\u5927","PicPath":"/p","MaxTime":-4})");
  sources += "]";
  r.operationCode = VIDEOSYNOPSIS_NOTIFY_SOURCE;
  // A marker in the slot of the null element, to show that the reading passes over it without
  // clearing it or moving later elements up.
  r.stuSourceState[2].nTaskID = 33;
  EXPECT_EQ(Read(r, "{\"params\":{\"synopsisSource\":" + sources + "}}"), 1u);
  EXPECT_EQ(r.nSourceStateNum, 63);
  EXPECT_EQ(r.stuSourceState[2].nTaskID, 33u);  // a null element leaves its slot
  EXPECT_EQ(r.stuSourceState[0].nTaskID, 9u);
  EXPECT_STREQ(r.stuSourceState[0].szFailedCode, "\xB4\xF3");
  EXPECT_EQ(r.stuSourceState[0].nMaxTime, -4);
  EXPECT_EQ(r.stuSourceState[63].nTaskID, 1u);
  EXPECT_EQ(Read(r, kNotJson), 0u);
  // A text that could not be parsed leaves the kind of the last good message in place.
  EXPECT_EQ(r.messageKind, 1);
}

TEST(VideoSynopsis, BucketLists) {
  NET_IN_LIST_BUCKET q{12, 5, 10};
  Json::Value v;
  PackListBucketQuery(&q, v);
  EXPECT_EQ(Text(v), "{\"count\":10,\"offset\":5}");
  std::vector<NET_BUCKET_NAME> names(2);
  NET_OUT_LIST_BUCKET out{sizeof out, 0, 0, names.data(), 2};
  EXPECT_TRUE(ParseListBucketResult(J(R"({"total":9,"bucketName":["a","b","c"]})"), &out));
  EXPECT_EQ(out.nTotal, 9u);
  // The total is the server's number, 9, while the returned count is limited to the two names the
  // array holds.
  EXPECT_EQ(out.nRetCount, 2);
  EXPECT_STREQ(names[1].szName, "b");
  EXPECT_TRUE(ParseListBucketResult(J(R"({"total":1,"bucketName":"a"})"), &out));
  EXPECT_EQ(out.nRetCount, 2);  // not an array: the list stays
  NET_IN_LIST_BUCKET_FILE fq{};
  std::strcpy(fq.szBucketName, "\xB4\xF3");
  Json::Value fv;
  PackListBucketFileQuery(&fq, fv);
  EXPECT_EQ(fv["bucketName"], "\xE5\xA4\xA7");
  std::vector<NET_BUCKET_FILE_NAME> fileNames(1);
  NET_OUT_LIST_BUCKET_FILE fout{sizeof fout, 0, 0, fileNames.data(), 1};
  ParseListBucketFileResult(J(R"({"fileName":["f1","f2"]})"), &fout);
  EXPECT_EQ(fout.nRetCount, 1);
  EXPECT_STREQ(fileNames[0].szFileName, "f1");
}

TEST(VideoSynopsis, VersionedCopies) {
  auto s = std::make_unique<NET_VIDEOSYNOPSIS_TASK_INFO>();
  auto d = std::make_unique<NET_VIDEOSYNOPSIS_TASK_INFO>();
  std::memset(static_cast<void*>(s.get()), 0, sizeof *s);
  std::memset(static_cast<void*>(d.get()), 0, sizeof *d);
  // The size words drive the copy and must be set on both sides beforehand, in the nested records
  // as well.
  s->dwSize = d->dwSize = sizeof *s;
  s->nRecNo = 4;
  // The rule and the name checked below must still arrive, so this nested record may not stop the
  // copy of the rest.
  s->stuAnalyseModule.dwSize = 0;  // counts as its full size, copies nothing
  s->stuAnalyseModule.bySensitivity = 9;
  d->stuAnalyseModule.dwSize = sizeof d->stuAnalyseModule;
  s->stuAnalyseRule.dwSize = d->stuAnalyseRule.dwSize = sizeof s->stuAnalyseRule;
  s->stuAnalyseRule.stuConditionFilters[0].dwSize = d->stuAnalyseRule.stuConditionFilters[0].dwSize =
      sizeof(NET_VIDEOSYNOPSIS_CONDITION_FILTER);
  for (int i = 1; i < 16; ++i)
    s->stuAnalyseRule.stuConditionFilters[i].dwSize = d->stuAnalyseRule.stuConditionFilters[i].dwSize =
        sizeof(NET_VIDEOSYNOPSIS_CONDITION_FILTER);
  // An element in the middle of the array, so copying just the first filter would not pass.
  s->stuAnalyseRule.stuConditionFilters[3].nMaxSpeed = 40;
  s->stuAnalyseRule.nSize = 6;
  std::strcpy(s->szName, "name");
  SizedCopyVideoSynopsisTaskInfo(s.get(), d.get());
  EXPECT_EQ(d->nRecNo, 4u);
  EXPECT_EQ(d->stuAnalyseModule.bySensitivity, 0);
  EXPECT_EQ(d->stuAnalyseRule.stuConditionFilters[3].nMaxSpeed, 40);
  EXPECT_EQ(d->stuAnalyseRule.nSize, 6);
  EXPECT_STREQ(d->szName, "name");

  auto small = std::make_unique<NET_VIDEOSYNOPSIS_TASK_INFO>();
  std::memset(static_cast<void*>(small.get()), 0, sizeof *small);
  // Eight bytes cover the size word and nRecNo, so the record number arrives and the name stays
  // empty, although the source is full size.
  small->dwSize = 8;
  SizedCopyVideoSynopsisTaskInfo(s.get(), small.get());
  EXPECT_EQ(small->nRecNo, 4u);
  EXPECT_STREQ(small->szName, "");

  NET_VIDEOSYNOPSIS_REMOTE_FILE rs{}, rd{};
  rs.dwSize = rd.dwSize = sizeof rs;
  rs.byProtocolKind = 3;
  // Reserved bytes are copied like the other fields.
  rs.byReserved[1] = 7;
  // The source password has no terminator. The copy must keep room for one, so 15 characters
  // arrive and the result can be read as a C string.
  std::memset(rs.szPassword, 'p', sizeof rs.szPassword);
  SizedCopyVideoSynopsisRemoteFile(&rs, &rd);
  EXPECT_EQ(rd.byProtocolKind, 3);
  EXPECT_EQ(rd.byReserved[1], 7);
  EXPECT_EQ(std::string(rd.szPassword), std::string(15, 'p'));
}

}  // namespace
