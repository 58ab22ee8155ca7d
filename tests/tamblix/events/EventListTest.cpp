// The event-list frame (what every event hands its filler: header, group,
// action, the reply's picture information, the per-event values; which
// events are dropped) and the analyser-event worker behind
// CORVA_ParseAnalyzerEventData (one callback per record, in list order, each
// record freed after its callback).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EventTestKit.h"
#include "Utils/HeapBlock.h"
#include "protocol/events/EventList.h"
#include "protocol/events/PersonBehaviourEvents.h"
#include "protocol/events/ReqRealPicture.h"
#include "tamblix/tamblix.h"

namespace {

// What a filler saw of one event.
struct Seen {
  int32_t code;
  std::string dataText;
  // A plain copy, pointers included. What `data`, `group` and `transfer` point to is kept in the
  // other members, because the group changes from one event to the next and a kept pointer would
  // not show what this event saw.
  EventFrameValues values;
  EventGroupInfo group;
  EventTransferInfo transfer;
};

// The fillers are free functions with no argument for test state, so they reach the vector through
// this pointer. The fixture sets it before anything is parsed and clears it at the end; the
// recording filler uses it unchecked.
std::vector<Seen>* g_seen = nullptr;

// Records what it was handed and appends the entry without a record (a
// record of another shape would meet its code's release).
bool RecordingFiller(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  Seen s{};
  s.code = entry->nEventCode;
  // Kept as text, so the test can compare the content after the JSON tree is gone. The styled form
  // ends in a newline, which is why an empty object is compared with "{}" and a line break.
  s.dataText = v.data->toStyledString();
  s.values = v;
  s.group = *v.group;
  // A list can come without a notification's picture information. The copy then stays all zero
  // from the initialisation above.
  if (v.transfer != nullptr) s.transfer = *v.transfer;
  g_seen->push_back(s);
  // The entry passes to the reply's list, and the fixture frees it from there.
  reply.AddEvent(nullptr, entry, 0);
  return true;
}

// Every code has the recording filler except 1 ("All"), which has none.
EventFiller RecordingFillers(int32_t code) { return code == 1 ? nullptr : &RecordingFiller; }

// Runs the real frame with the recording filler in place of the record fillers, so that a test
// sees exactly what the frame hands on. `seen` grows over all parses of one test, which is why
// some tests clear it or look at its last element.
class Frame : public ::testing::Test {
 protected:
  Frame() {
    g_seen = &seen;
    // The sub type must be set before parsing: with another value the event list is refused, as
    // the first test below shows.
    reply.operationCode = 0xb0002;
    reply.fillerOf = &RecordingFillers;
  }
  ~Frame() override {
    // The release is called even though the recorder attaches no record, since it accepts an empty
    // entry. The entry's block goes last because the release still reads it.
    for (EventListEntry* e : reply.GetEventList()) {
      CReqRealPicture::ReleaseEventRecord(e);
      tamblix::FreeBlock(e);
    }
    reply.GetEventList().clear();
    // The vector ends with the fixture, so the global must not keep its address.
    g_seen = nullptr;
  }
  // Two ways in: this one takes the bare event list, as the worker does, and the next takes a
  // whole notification with its "params" and "info".
  int Events(const std::string& text) { return reply.ParseEventData(text.c_str(), static_cast<int>(text.size())); }
  int Notify(const std::string& text) { return reply.Deserialize(text.c_str(), static_cast<int>(text.size())); }

  std::vector<Seen> seen;
  CReqRealPicture reply;
};

TEST_F(Frame, EventWinsOverEventListAndOnlyTheRightSubTypeParses) {
  EXPECT_EQ(Events(R"({"Event":[{"Code":"ManStandDetection","Data":{}}],
                       "EventList":[{"Code":"ManNumDetection","Data":{}},{"Code":"ManNumDetection","Data":{}}]})"),
            1);
  // One event and not three: with "Event" present, the two events under "EventList" are not read
  // at all.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].code, 525);
  EXPECT_EQ(reply.GetEventList().size(), 1u);
  // Without "Event" the other name is taken. The reply is the same object, so this event is added
  // to the one already recorded.
  EXPECT_EQ(Events(R"({"EventList":[{"Code":"ManNumDetection","Data":{}}]})"), 1);
  EXPECT_EQ(seen.back().code, 526);

  EXPECT_EQ(Events("not json"), 0);
  // The text below is well formed; the changed sub type alone makes the parse return 0.
  reply.operationCode = 0;
  EXPECT_EQ(Events(R"({"Event":[{"Code":"ManStandDetection","Data":{}}]})"), 0);
  // Neither refused call reached a filler: still the one event from "Event" and the one from
  // "EventList".
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Frame, AtMost128EventsAndWhatIsDropped) {
  Json::Value list(Json::arrayValue);
  for (int i = 0; i < 200; ++i) list.append(J(R"({"Code":"ManStandDetection","Data":{}})"));
  Json::Value root;
  root["Event"] = list;
  Events(root.toStyledString());
  // The first 128 of the 200 events are handed on and the other 72 are left out without an error.
  EXPECT_EQ(seen.size(), 128u);
  // Empties only the recording. The 128 entries stay in the reply's list until the fixture frees
  // them.
  seen.clear();

  // No "Code" with "Data": code 0, unknown; neither: no Data for code 0; an
  // unknown name is code 0; "All" has no filler; 17, 18, 20 are dropped;
  // "VideoBlind" needs no "Data".
  Events(R"({"Event":[{"Data":{}},{},{"Code":"NoSuchEvent"},{"Code":"All","Data":{}},
      {"Code":"CameraCoverdDetection","Data":{}},{"Code":"ManStandDetection"},
      {"Code":"VideoBlind"},{"Code":"ManStandDetection","Data":{"Name":"kept"}}]})");
  // Three of the eight events remain, the first and the last two. The order of the list is kept,
  // so the indexes below follow the input with the five dropped events taken out.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].code, 0);  // "Data" without "Code" reaches code 0's filler here
  EXPECT_EQ(seen[1].code, 339);
  EXPECT_EQ(seen[2].code, 525);
  EXPECT_STREQ(seen[2].values.header.szName, "kept");
}

TEST_F(Frame, NoDataEventGetsAnEmptyObjectAndAZeroHeader) {
  // The channel belongs to the reply and not to the list; the frame puts it into the header of
  // each event.
  reply.channel = 4;
  Events(R"({"Event":[{"Code":"ManStandDetection","Data":{"Name":"first","PTS":2.5,"SourceIndex":3}},
      {"Code":"VideoBlind"}]})");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].dataText, "{}\n");
  EXPECT_EQ(seen[1].values.header.nChannelID, 4);
  // The header is built anew for each event: the name "first" and the PTS of 2.5 from the event
  // before must not show up here, unlike the action and the group, which do carry over.
  EXPECT_STREQ(seen[1].values.header.szName, "");
  EXPECT_EQ(seen[1].values.header.PTS, 0.0);
  // A missing "SourceIndex" is -1, since 0 would look like the first source.
  EXPECT_EQ(seen[1].values.sourceIndex, -1);
  EXPECT_EQ(seen[0].values.sourceIndex, 3);
}

TEST_F(Frame, ActionAndGroupCarryOverToTheFollowingEvents) {
  // The second event changes nothing, the third changes the action and one group member, and the
  // fourth brings an action text that is not known. What each one sees is the state left by all
  // events before it.
  Events(R"({"Event":[{"Code":"ManStandDetection","Action":"Start","Data":{"GroupID":7,"CountInGroup":258}},
      {"Code":"ManStandDetection","Data":{}},{"Code":"ManStandDetection","Action":"stop","Data":{"IndexInGroup":2}},
      {"Code":"ManStandDetection","Action":"Later","Data":{}}]})");
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].values.action, 1);
  // No "Action" in the second event, so the "Start" of the first still holds.
  EXPECT_EQ(seen[1].values.action, 1);
  EXPECT_EQ(seen[2].values.action, 2);  // without regard to case
  EXPECT_EQ(seen[3].values.action, 2);  // an unknown text keeps it
  EXPECT_EQ(seen[0].group.nGroupID, 7u);
  // The count is kept in one byte: 258 is 256 + 2, which leaves 2.
  EXPECT_EQ(seen[0].group.nCountInGroup, 2);
  EXPECT_EQ(seen[1].group.nGroupID, 7u);
  // The third event gives only the index. The group number and count from the first event stay
  // beside it, because each member is replaced on its own.
  EXPECT_EQ(seen[2].group.nIndexInGroup, 2);
  EXPECT_EQ(seen[3].group.nCountInGroup, 2);
}

TEST_F(Frame, HeaderAndPerEventValuesFromData) {
  std::string longName(200, 'n');
  Events(R"({"Event":[{"Code":"ManStandDetection","Data":{"Name":")" + longName + R"(","PTS":1.5,"EventID":-3,
      "UTC":1700000000,"UTCMS":120,"RealUTC":1700000001,"InitialUTC":9.5,"SourceDevice":"cam","IsExistAlarmRecord":true,
      "AlarmRecordPath":"/r.dav","AlarmRecordSize":4,"Count":6}},
      {"Code":"ManStandDetection","Data":{"UTCMS":7,"Count":2.5}}]})");
  ASSERT_EQ(seen.size(), 2u);
  const EventFrameValues& v = seen[0].values;
  EXPECT_EQ(std::string(v.header.szName), std::string(127, 'n'));
  EXPECT_EQ(v.header.PTS, 1.5);
  EXPECT_EQ(v.header.nEventID, -3);
  // 1700000000 falls in the middle of November 2023, so the year is the same in every time zone.
  EXPECT_EQ(v.header.UTC.year, 2023);
  EXPECT_EQ(v.header.UTC.millisecond, 120);
  EXPECT_EQ(v.hasRealUtc, 1);
  // "RealUTC" is one second later than "UTC". The seconds go from 20 to 21, so the sum needs no
  // carry into the minute.
  EXPECT_EQ(v.realUtc.second, v.header.UTC.second + 1);
  // There is one "UTCMS" for both times: the 120 milliseconds are added to the real time as well.
  EXPECT_EQ(v.realUtc.millisecond, 120);
  // Unlike the two times above, this one is not broken into date and time but kept as a number
  // with its fraction.
  EXPECT_EQ(v.initialUtc, 9.5);
  EXPECT_STREQ(v.sourceDevice, "cam");
  EXPECT_EQ(v.hasAlarmRecord, 1);
  EXPECT_STREQ(v.alarmRecordPath, "/r.dav");
  EXPECT_EQ(v.alarmRecordSize, 4u);
  EXPECT_EQ(v.count, 6u);
  // "UTCMS" without "UTC" sets only the millisecond; "Count" must be an integer.
  EXPECT_EQ(seen[1].values.header.UTC.year, 0);
  EXPECT_EQ(seen[1].values.header.UTC.millisecond, 7);
  EXPECT_EQ(seen[1].values.count, 0u);
  // The first event had a real time and this one does not: the flag starts again at 0 for each
  // event, so old values cannot be taken for new ones.
  EXPECT_EQ(seen[1].values.hasRealUtc, 0);
}

TEST_F(Frame, NotificationInfoReachesEveryEvent) {
  // The values stand at three levels: some are kept on the reply itself, some go into the group
  // and transfer information shared by the events, and the rest into the values of each event.
  EXPECT_EQ(Notify(R"({"method":"client.notifyEventStream","params":{"info":{"Transfer":"offline","Channel":2,
      "CountInGroup":3,"IndexInGroup":1,"PictureType":4,"GroupID":4000000000,"Ack":true,"PicID":[5,6],
      "Time":"2024-05-06 07:08:09","Tag":"atmafterpaste","Resolution":[1920,1080],"Flags":["manual","EVENT","Event"],
      "FilePath":"/p.jpg","Repeat":5,"RecordFile":"/r.dav","FTPPath":"ftp://x","VideoPath":"/v.dav","CameraID":"c-1",
      "Image":[{"Type":"FaceImage","Offset":1,"Length":2,"Path":"/f.jpg"}],
      "Events":[{"Code":"ManStandDetection","Data":{}}]}}})"),
            1);
  // The "method" member marks the text as a notification and sets the status to 1; a text with
  // "result" is an answer and takes its status from there.
  EXPECT_EQ(reply.GetStatus(), 1);
  EXPECT_EQ(reply.transferState, 1);
  EXPECT_EQ(reply.channel, 2);
  EXPECT_EQ(reply.ack, 1);
  // "PicID" holds a pair, and both numbers are taken. With one number alone the pair is ignored,
  // as the next test shows.
  EXPECT_EQ(reply.picIds[1], 6);
  ASSERT_EQ(seen.size(), 1u);
  const Seen& s = seen[0];
  EXPECT_EQ(s.values.header.nChannelID, 2);
  // These group values come from "info" beside the event list. An event's own "Data" can replace
  // them, as the carry-over test does.
  EXPECT_EQ(s.group.nCountInGroup, 3);
  EXPECT_EQ(s.group.nPictureType, 4);
  // 4000000000 is above 2147483647, the largest signed 32-bit number, so it must be read as
  // unsigned to arrive whole.
  EXPECT_EQ(s.group.nGroupID, 4000000000u);
  // The tag text is turned into a number through a table; this one is 2.
  EXPECT_EQ(s.group.nFileTag, 2);
  EXPECT_EQ(s.group.stuTime.year, 2024);
  EXPECT_EQ(s.group.stuTime.second, 9);
  EXPECT_EQ(s.values.size.nWidth, 1920);
  EXPECT_EQ(s.values.size.nHeight, 1080);
  // 0x14 is 0x10 plus 0x04: two bits for three texts, because "EVENT" beside "Event" sets no third
  // one.
  EXPECT_EQ(s.values.snapFlags, 0x14u);
  EXPECT_STREQ(s.transfer.szFilePath, "/p.jpg");
  EXPECT_EQ(s.transfer.nRepeat, 5);
  EXPECT_STREQ(s.transfer.szVideoPath, "/v.dav");
  EXPECT_STREQ(s.transfer.szCameraID, "c-1");
  EXPECT_EQ(s.transfer.nImageCount, 1);
  // The image type is also a number looked up from its text, 5 for "FaceImage".
  EXPECT_EQ(s.transfer.stuImages[0].emType, 5);
}

TEST_F(Frame, NotificationDefaultsAndTheAnswer) {
  Notify(R"({"params":{"info":{"PicID":[5],"Flags":[],"Events":[{"Code":"ManStandDetection","Data":{}}]}}})");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].group.nCountInGroup, 1);  // absent: 1
  // "Flags" is present but empty, which means no flags. This differs from a missing "Flags", which
  // gives 1 further down.
  EXPECT_EQ(seen[0].values.snapFlags, 0u);
  // A list of one number is no pair, so even its first number is not taken.
  EXPECT_EQ(reply.picIds[0], 0);
  // Without "Channel" the reply keeps the -1 it was created with.
  EXPECT_EQ(reply.channel, -1);
  Notify(R"({"params":{"info":{"Events":[{"Code":"ManStandDetection","Data":{}}]}}})");
  EXPECT_EQ(seen.back().values.snapFlags, 1u);  // no "Flags": 1

  // A fresh reply, so that the status and result seen below come from this text alone. The fixture
  // does not clean it up, which is fine because its one event has no filler and leaves no entry in
  // the list.
  CReqRealPicture answer;
  answer.operationCode = 0xb0002;
  answer.fillerOf = &RecordingFillers;
  // The 1 returned here says that the text could be parsed. That the device answered "result":
  // false is told separately by the status and the result, both 0.
  EXPECT_EQ(answer.Deserialize(R"({"result":false,"params":{"info":{"Events":[{"Code":"All","Data":{}}]}}})", 0), 1);
  EXPECT_EQ(answer.GetStatus(), 0);
  EXPECT_EQ(answer.result, 0);
  // Still the two events from the notifications above: "All" has no filler and is not recorded.
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Frame, HostileListsStayBoundedAndThrowNothing) {
  tamblix::HeapBlockHook hook;
  std::string deep(5000, '[');
  // 5000 open brackets would take a parser that follows them without limit deep into recursion;
  // the call has to give up and return 0.
  EXPECT_EQ(Events(R"({"Event":)" + deep + "}"), 0);
  // An object where a list is expected. Its size is 2, but jsoncpp raises an exception when an
  // object is indexed by position, so the type has to be checked before the loop.
  EXPECT_NO_THROW(Events(R"({"Event":{"a":1,"b":2}})"));
  // List items that are no objects, then an object whose members have the wrong types. jsoncpp
  // throws when a number is asked for a member or a list for its text, and none of that may leave
  // the parser.
  EXPECT_NO_THROW(Events(R"({"Event":[1,"x",null,{"Code":5,"Data":7,"Action":[]}]})"));
  EXPECT_NO_THROW(Notify(R"({"params":{"info":{"Image":7,"Flags":"x","Resolution":"y","Time":5,"Events":"z"}}})"));
  // The limit is 1 MiB, 1048576 bytes. The hook was set up before the first parse, so its peak
  // covers all four inputs.
  EXPECT_LT(hook.PeakBytes(), 1 << 20);
}

// The worker: real records, delivered and freed.

struct Delivered {
  std::vector<int32_t> codes;
  std::vector<int32_t> sizes;
  std::vector<std::string> names;
  int64_t liveDuringCallback = 0;
  // Set by the first callback of the re-entrant test, so that the inner parse does not start
  // another one.
  bool nested = false;
};

void Collect(int32_t code, void* record, int32_t size, int32_t, int32_t, uintptr_t user) {
  // The user value is the address of the test's local object, passed through the worker as a
  // number. The object has to live until the worker is done with its callbacks.
  auto* d = reinterpret_cast<Delivered*>(user);
  d->codes.push_back(code);
  d->sizes.push_back(size);
  // The record may be read as this type for code 525 alone, since each code has its own record.
  // The name is copied into a string because the record is freed once the callback returns.
  if (code == 525) d->names.push_back(static_cast<DEV_EVENT_MANSTAND_DETECTION_INFO*>(record)->stuHead.szName);
  d->liveDuringCallback = tamblix::LiveHeapBlocks();
}

TEST(AnalyzerEventWorker, OneCallbackPerRecordInOrderAndEachFreedAfterwards) {
  tamblix::HeapBlockHook hook;
  Delivered d;
  // Four events, of which the second has an unknown name and gets no callback. The unequal names
  // "a" and "b" show the order of the two records that share a code.
  const char* text = R"({"Event":[{"Code":"ManStandDetection","Data":{"Name":"a","ManList":[{"Center":[1,2]}]}},
      {"Code":"NoSuchEvent","Data":{}},{"Code":"WorkStatDetection","Data":{}},
      {"Code":"ManStandDetection","Action":"Stop","Data":{"Name":"b"}}]})";
  EXPECT_EQ(CORVA_ParseAnalyzerEventData(text, static_cast<int32_t>(std::strlen(text)), &Collect,
                                         reinterpret_cast<uintptr_t>(&d)),
            1);
  // The results are read straight after the call, with no waiting: the callbacks have all run by
  // the time it returns.
  EXPECT_EQ(d.codes, (std::vector<int32_t>{525, 628, 525}));
  EXPECT_EQ(d.sizes[0], static_cast<int32_t>(sizeof(DEV_EVENT_MANSTAND_DETECTION_INFO)));
  EXPECT_EQ(d.names, (std::vector<std::string>{"a", "b"}));
  // Nothing is left, neither records nor list entries, and the caller has nothing to free.
  EXPECT_EQ(hook.LiveBlocks(), 0);

  Delivered none;
  // An empty list is a success without callbacks. The length 12 is that of the text without its
  // terminator.
  EXPECT_EQ(CORVA_ParseAnalyzerEventData(R"({"Event":[]})", 12, &Collect, reinterpret_cast<uintptr_t>(&none)),
            1);
  // Even unreadable text returns 1, where ParseEventData returns 0. The result says that the call
  // was accepted, and whether there were events shows only in the callbacks.
  EXPECT_EQ(CORVA_ParseAnalyzerEventData("not json", 8, &Collect, reinterpret_cast<uintptr_t>(&none)), 1);
  EXPECT_TRUE(none.codes.empty());
  // Without a callback there is nobody to deliver to, and the call is refused with 0.
  EXPECT_EQ(CORVA_ParseAnalyzerEventData(text, 4, nullptr, 0), 0);
}

void Reenter(int32_t code, void*, int32_t, int32_t, int32_t, uintptr_t user) {
  auto* d = reinterpret_cast<Delivered*>(user);
  d->codes.push_back(code);
  // The inner parse calls this same function, so the second and later callbacks must stop here or
  // the parsing would never end.
  if (d->nested) return;
  // Set before the inner call and not after it, since the inner callback runs while that call is
  // still going on.
  d->nested = true;
  const char* inner = R"({"Event":[{"Code":"WorkStatDetection","Data":{}}]})";
  // With a length of 0 the text is still read, up to its terminator.
  CORVA_ParseAnalyzerEventData(inner, 0, &Reenter, user);
}

TEST(AnalyzerEventWorker, ACallbackThatParsesAgainCompletes) {
  Delivered d;
  const char* text = R"({"Event":[{"Code":"ManStandDetection","Data":{}},{"Code":"ManStandDetection","Data":{}}]})";
  // The inner parse runs while the outer one is in the middle of its list. If the worker held a
  // plain lock during its callbacks, this line would never return.
  EXPECT_EQ(CORVA_ParseAnalyzerEventData(text, 0, &Reenter, reinterpret_cast<uintptr_t>(&d)), 1);
  // The 628 stands between the two 525s: the first outer record starts the inner parse, which
  // delivers its one event completely, and then the outer list goes on with its second record,
  // undisturbed.
  EXPECT_EQ(d.codes, (std::vector<int32_t>{525, 628, 525}));
}

// Every code whose record the list fills: one event of each
// arrives under its code, with its record's size (the exact size where the
// record holds no pointer, listed here; 0 where it takes this platform's
// layout), and nothing of it stays allocated.
struct FilledCode {
  const char* name;
  int32_t code;
  // Where a size is given, it is part of what callers compiled against, so a change of the record
  // has to show up here. Where it is 0, the test still asks for a size above 0.
  int32_t size;
};
// The key is the name and not the code: several names lead to the same code, such as
// "HYFireDetection" and "ZRFireDetection" to 0x1000001, and each spelling needs its own row to be
// tested.
const FilledCode kFilledCodes[] = {
    {"CrossLineDetection", 337, 0},  // the event's "Objects" take the extended record
    {"CrossRegionDetection", 3, 0},
    {"LeftDetection", 5, 0},
    {"StayDetection", 6, 0},
    {"WanderDetection", 7, 0},
    {"MoveDetection", 9, 0},
    {"RioterDetection", 11, 0},
    {"ParkingDetection", 278, 0},
    {"LinkSD", 513, 0},
    {"TrafficJunction", 23, 0},
    {"TrafficNonMotorInMotorRoute", 28, 0},
    {"FireDetection", 12, 0},
    {"FightDetection", 14, 0},
    {"FlowStat", 15, 1224},
    {"NumberStat", 16, 0},
    {"VideoAbnormalDetection", 19, 11160},
    {"FaceDetection", 26, 0},
    {"FaceRecognition", 279, 0},
    {"SmokeDetection", 13, 0},
    {"TrafficControl", 21, 0},
    {"TrafficAccident", 22, 0},
    {"TrafficGate", 24, 0},
    {"TrafficSnapshot", 25, 0},
    {"TrafficJam", 27, 0},
    {"TrafficRunRedLight", 256, 0},
    {"TrafficOverLine", 257, 0},
    {"TrafficRetrograde", 258, 0},
    {"TrafficTurnLeft", 259, 0},
    {"TrafficTurnRight", 260, 0},
    {"TrafficU-Turn", 261, 0},
    {"TrafficOverSpeed", 262, 0},
    {"TrafficUnderSpeed", 263, 0},
    {"TrafficParking", 264, 0},
    {"TrafficWrongRoute", 265, 0},
    {"TrafficCrossLane", 266, 0},
    {"TrafficOverYellowLine", 267, 0},
    {"TrafficDrivingOnShoulder", 268, 0},
    {"TrafficYellowPlateInLane", 270, 0},
    {"TrafficPedestrainPriority", 271, 0},
    {"TrafficNoPassing", 273, 0},
    {"TrafficManualSnap", 280, 0},
    {"TrafficParkingB", 576, 0},
    {"TrafficParkingC", 577, 0},
    {"TrafficParkingD", 578, 0},
    {"TrafficParkingManual", 613, 0},
    {"TrafficStay", 282, 0},
    {"TrafficVehicleInRoute", 283, 0},
    {"TrafficVehicleInBusRoute", 292, 0},
    {"TrafficBacking", 293, 0},
    {"TrafficParkingOnYellowBox", 298, 0},
    {"TrafficPedestrianRunRedLight", 315, 0},
    {"TrafficPassNotInOrder", 316, 0},
    {"TrafficJamForbidInto", 355, 0},
    {"TrafficPedestrain", 301, 0},
    {"TrafficThrow", 302, 0},
    {"TrafficIdle", 303, 0},
    {"TrafficRestrictedPlate", 310, 0},
    {"TrafficOverStopLine", 311, 0},
    {"TrafficDriverSmoking", 313, 0},
    {"TrafficDriverCalling", 314, 0},
    {"TrafficComparePlate", 361, 0},
    {"TrafficFlowStat", 281, 9536},
    {"TrafficRunYellowLight", 295, 0},
    {"TrafficParkingSpaceParking", 299, 0},
    {"TrafficParkingSpaceNoParking", 300, 0},
    {"TrafficParkingSpaceOverLine", 308, 0},
    {"TrafficWithoutSafeBelt", 312, 0},
    {"ZEZTrafficCarWeight", 360, 0},
    {"VNQTrafficCarWeight", 360, 0},  // the same event, spelled as the other piece spells it
    {"TrafficFcc", 363, 1288},
    {"Transfinite", 364, 4552},
    {"TrafficVideoAnalysePreSnap", 368, 0},
    {"PrisonerRiseDetection", 286, 0},
    {"CrossFenceDetection", 287, 0},
    {"DensityDetection", 289, 0},
    {"QueueDetection", 291, 1256},
    {"AudioAbnormalDetection", 294, 1272},
    {"ClimbDetection", 296, 0},
    {"LeaveDetection", 297, 0},
    {"ObjectDetection", 321, 0},
    {"GetOutBedDetection", 341, 0},
    {"PatrolDetection", 342, 0},
    {"OnDutyDetection", 343, 0},
    {"NearDistanceDetection", 372, 2368},
    {"TumbleDetection", 375, 0},
    {"VideoMotion", 284, 0},
    {"AlarmLocal", 285, 0},
    {"AnalogAlarm", 336, 1304},
    {"ProfileAlarmTransmit", 348, 1240},
    {"AlarmIPC", 370, 1216},
    {"VehicleACC", 304, 1992},
    {"VehicleTurnover", 305, 2040},
    {"VehicleCollision", 306, 2040},
    {"VideoBlind", 339, 11120},
    {"Oil4GFlowRate", 515, 1224},
    {"TiredPhysiological", 519, 1992},
    {"BusSharpTurn", 520, 1992},
    {"TrafficDriverLowerHead", 522, 1984},
    {"TrafficDriverLookAround", 523, 1984},
    {"InfraredBlock", 629, 1984},
    {"MultiSceneSwitch", 309, 1216},
    {"VideoStatic", 349, 1216},
    {"VideoTiming", 350, 1212},
    {"PicInfo", 353, 2420},
    {"NetPlayCheck", 354, 380},
    {"SnapByTime", 356, 2272},
    {"PtzPreset", 357, 1320},
    {"SceneChange", 365, 1136},
    {"SnapManual", 517, 1264},
    {"HYFireDetection", 0x1000001, 0},
    {"HYSmogDetection", 0x1000002, 0},
    {"ZRFireDetection", 0x1000001, 0},
    {"ZRSmogDetection", 0x1000002, 0},
    {"InFirePassageDetection", 0x1000003, 0},
    {"OutFirePassageDetection", 0x1000004, 0},
    {"ManLeavingDetection", 0x1000005, 0},
    {"PasteDetection", 4, 0},
    {"Preservation", 8, 0},
    {"TailDetection", 10, 0},
    {"ElectroSparkDetection", 272, 0},
    {"RunDetection", 274, 0},
    {"RetrogradeDetection", 275, 0},
    {"InRegionDetection", 276, 0},
    {"TakenAwayDetection", 277, 0},
    {"ManStandDetection", 525, 11080},
    {"XRayDetection", 547, 167000},
    {"NonMotorDetect", 574, 1448},
    {"TrafficNonMotorOverload", 587, 0},
    {"TrafficNonMotorWithoutSafehat", 588, 0},
    {"TrafficJamStopOnZebraCrossing", 589, 0},
    {"MaterialsStay", 595, 4600},
    {"TrafficNonMotorHoldUmbrella", 596, 0},
    {"AirplaneDetect", 601, 4584},
    {"WaterLevelDetection", 605, 2280},
    {"HelmetDetection", 614, 392},
    {"DepositDetection", 615, 2568},
    {"WeighingPlatformDetection", 617, 106120},
    {"ClassroomBehavior", 618, 10432},
    {"SecurityGatePersonAlarm", 623, 90968},
    {"StayAloneDetection", 624, 2360},
    {"TrafficRoadBlock", 625, 0},
    {"TrafficRoadConstruction", 626, 0},
    {"WorkStatDetection", 628, 1424},
    {"IntelliShelf", 631, 2016},
    {"ParkingSpaceStatus", 636, 816},
    {"TramCarSectionsDetection", 638, 776},
    {"FaceBodyDetect", 641, 6424},
    {"FaceBodyAnalyse", 642, 0},
    {"GasStationVehicleDetection", 643, 0},
    {"CongestionDetection", 644, 1472},
    {"VehicleLimitDetection", 645, 7472},
    {"ShopWindowPost", 647, 0},
    {"ShopSignAbnormal", 648, 0},
    {"BreedDetection", 649, 119264},
    {"AirportVehicleDetect", 650, 18344},
    {"ManCarCoexistence", 652, 784},
    {"HighTossDetection", 653, 105216},
    {"ElectricFenceDetection", 657, 0},
    {"ElectricSignboardDetection", 658, 0},
    {"ElectricBeltDetection", 659, 0},
    {"RadarLineDetection", 660, 113248},
    {"RadarRegionDetection", 661, 152168},
    {"AudioIntensity", 662, 2360},
    {"DregsUncoveredDetection", 665, 1888},
    {"WriteOnTheBoardDetection", 668, 1216},
    {"WalkAroundDetect", 671, 0},
    {"FinanceContrabandDetect", 769, 0},
    {"FinanceCashTransaction", 770, 0},
    {"QXopCustom", 774, 7544},
    {"QXopCustomOnce", 775, 7544},
    {"FogDetection", 776, 1920},
    {"TrafficVehicleRacing", 777, 0},
    {"TrafficMotorOverload", 778, 0},
    {"TrafficPlateOcclusion", 779, 0},
    {"TrafficRoadAlert", 782, 0},
    {"BreakRuleBuildingDetection", 783, 0},
    {"TrafficNonMotorRunRedLight", 784, 0},
    {"PowerLineForeignDetection", 792, 0},
    {"TrafficCarMeasurement", 800, 0},
    {"TrafficWrongTurnLight", 801, 0},
    {"TrafficRearendAccident", 802, 0},
    {"TrafficReaRendAccident", 802, 0},
    {"_DoTalkAction_", 803, 1280},
    {"FireLaneDetection", 804, 0},
    {"TrafficNonMotorRetrograde", 808, 0},
    {"TrafficNonMotorOverStopLine", 809, 0},
    {"CarDrivingIn", 816, 0},
    {"CarDrivingOut", 817, 0},
    {"TrafficSpecialVehicleDetect", 819, 0},
    {"TrafficHeadLampOff", 820, 0},
    {"TrafficNonmotorDetect", 821, 0},
    {"TrafficBoardDetect", 822, 0},
    {"TrafficVisibilityDetect", 823, 0},
    {"TrafficVehicleCleanlinessDetect", 824, 0},
    {"TruckNotCleanForPRMA", 826, 0},
    {"RoadOccupationByForeignObject", 827, 1264},
    {"TrafficFlowOver", 828, 1272},
    {"GoodsDetection", 829, 2056},
    {"AnythingDetect", 831, 0},
    {"ObjectAbnormal", 832, 19160},
    {"BlindSpotDetection", 836, 0},
    {"TrafficManualParkingSpaceSnap", 838, 0},
    {"StreetSuncure", 839, 0},
    {"OutdoorAD", 840, 0},
    {"HuddleMaterial", 841, 0},
    {"FireLineDetection", 842, 0},
    {"OccupyBusLane", 843, 0},
    {"DistressDetection", 844, 0},
    {"TrafficAssistantWithoutSafeBelt", 845, 0},
    {"TrafficSpeedChangeDetection", 846, 0},
    {"FollowCarAlarm", 847, 0},
    {"ConveyorBeltBulk", 849, 0},
    {"ConveyorBeltNonLoad", 850, 2088},
    {"ConveyorBeltRunOff", 851, 0},
    {"ConveyorBeltCoalRatio", 852, 2172},
    {"PackBrokenDetection", 853, 134984},
    {"PackLandDetection", 854, 0},
    {"PackOpenDetection", 855, 0},
    {"TrafficTurnRightNoStop", 856, 0},
    {"TrafficCrossingGuardrail", 857, 0},
    {"Emergency", 858, 13496},
    {"HeatImagingTemper", 860, 1204},
    {"RoadObstacleDetection", 862, 1208},
    {"TrafficBrigandageCar", 863, 0},
    {"TrafficCounterfeitPlateCar", 864, 0},
    {"TrafficFakePlateCar", 865, 0},
    {"SewageDetection", 866, 1416},
    {"WaterColorDetection", 867, 1424},
    {"TrafficMotorcycleForbid", 868, 0},
    {"ManualAlarm", 871, 2056},
    {"FireDoorDetection", 875, 0},
    {"FireExtinguisherDetection", 876, 0},
    {"DoorNotClosed", 877, 1280},
    {"SecurityInspectorLookAround", 884, 3544},
    {"SecurityInspectorLowerHead", 885, 3544},
    {"SecurityInspectorTired", 886, 3544},
    {"SecurityInspectorYawn", 887, 3544},
    {"AIPickDetect", 888, 1464},
    {"TrafficLightFault", 889, 2352},
    {"TrafficLaneIndicatorFault", 890, 3832},
    {"WaterSpeedDetection", 891, 8232},
    {"TrafficParkingBacking", 892, 0},
    {"ValveAbnormal", 893, 2016},
    {"DischargePortAbnormal", 894, 1296},
    {"TrafficMotorStrictlyProhibitManned", 895, 0},
    {"BarelandDetection", 896, 1280},
    {"ConsumptionEvent", 897, 2128},
    {"TouchElectrostaticBall", 898, 0},
    {"OxygenCylinderDetection", 899, 0},
    {"XRayUnpackingCheck", 900, 31224},
    {"GeneralAttitudeDetection", 901, 2440},
    {"SnapTask", 902, 1272},
    {"SprayDetect", 904, 1256},
    {"SiliconFireDetection", 905, 0},
    {"TrafficParkingOnRightTurnRoute", 906, 0},
    {"PersonnelCoexistence", 907, 0},
    {"GenealAttitude", 908, 0},
    {"CashBoxState", 909, 0},
    {"LeakageDetection", 910, 0},
    {"LadleNoDetection", 911, 0},
    {"FishingDetection", 912, 0},
    {"AlarmAccessory", 913, 1264},
    {"WireLessDevLowPower", 914, 1272},
    {"SensorAbnormal", 915, 1264},
    {"ModuleLost", 916, 1408},
    {"CrowdLevelDetection", 917, 1464},
    {"RegionDefenseDetection", 918, 1248},
    {"DustbinDetection", 919, 0},
    {"OCRDetection", 921, 1584},
    {"RoadConditionsDetection", 922, 2008},
    {"NearObjectDetect", 923, 2136},
    {"OpenIntelli", 925, 0},
    {"CraneLoadStayDetection", 926, 0},
    {"TrafficDriverNobelt", 1024, 2016},
    {"RidingMotorCycle", 1025, 0},
    {"ConveyorArticleType", 1026, 2112},
    {"BlindAlarm", 1027, 2264},
    {"TrafficSpeedDropSharply", 1028, 0},
    {"GestureDetection", 1029, 1536},
    {"HeadLiftDetection", 1030, 1232},
    {"DrainingDetection", 1031, 0},
    {"TrafficLargeCarTurnRightNoStop", 1033, 0},
    {"GreenBelt", 1037, 1240},
    {"RoadDamage", 1038, 1240},
    {"PersonTransDetection", 1040, 1568},
    {"ManNumDetection", 526, 0},
    {"HumanTrait", 533, 13680},
    {"ShopPresence", 582, 0},
    {"WasteDumped", 583, 0},
    {"SpilledMaterialDetection", 584, 0},
    {"FlowBusiness", 590, 0},
    {"CityMotorParking", 591, 0},
    {"CityNonMotorParking", 592, 0},
    {"FloatingObjectDetection", 599, 0},
    {"ShipDetection", 600, 0},
    {"HoldUmbrella", 606, 0},
    {"GarbageExposure", 607, 0},
    {"DustbinOverflow", 608, 0},
    {"DoorFrontDirty", 609, 0},
    {"WorkClothesDetection", 622, 0},
    {"CarDrivingInOut", 635, 0},
    {"ViolentThrowDetection", 637, 10816},
    {"AnimalDetection", 646, 69472},
    {"ParkingLotStatusDetection", 663, 0},
    {"SmartKitchenClothesDetection", 669, 0},
    {"SleepDetect", 670, 0},
    {"PlayMobilephone", 768, 0},
    {"NonMotorEntrying", 780, 0},
    {"ConveyorBlockDetection", 830, 0},
    {"TrafficParkingStatistics", 859, 0},
    {"ScalperAlarm", 861, 0},
    {"TrafficTurnRightOverLine", 870, 0},
    {"TrafficVehicleDriveOnLine", 872, 0},
    {"ObjectPlacementDetection", 873, 0},
    {"ObjectRemovalDetection", 874, 0},
    {"VehiclePeripheralAlarm", 878, 0},
    {"TrashWithoutCoverDetection", 883, 0},
    {"TrafficChangeLaneContinues", 903, 0},
    {"TrafficZebraCrossingSpeedy", 1032, 0},
    {"TrafficOvertakeOnTheRight", 1034, 0},
    {"TrafficTruckOccupied", 1035, 0},
    {"TrafficSmallDisplacement", 1036, 0},
    {"TrafficSerpentineChangeLane", 1039, 0},
    {"TrafficDriverLeavePost", 524, 1984},
    {"TrafficDriverYawn", 528, 1984},
    {"LeHeadDetection", 534, 1208},
    {"InstallCardReader", 544, 1208},
    {"AccOffSnap", 546, 1208},
    {"NotClearCar", 548, 0},
    {"SOSAlert", 549, 0},
    {"OverLoad", 550, 0},
    {"NonWorkingTime", 551, 0},
    {"DrivingWithoutCard", 554, 1080},
    {"HighSpeed", 555, 1904},
    {"LaneDepartureWarnning", 593, 1984},
    {"ForwardCollisionWarnning", 594, 1984},
    {"VideoUnFocus", 598, 4280},
    {"RadarSpeedLimitAlarm", 604, 1248},
    {"VehicleDistanceNear", 619, 1840},
    {"TrafficDriverAbnormal", 620, 1848},
    {"TrafficDriverChange", 621, 1912},
    {"AccessControl", 516, 0},
    {"CitizenIDCard", 352, 1944},
    {"RFIDInfo", 358, 1336},
    {"TrafficEleTagInfo", 518, 1512},
    {"CitizenPictureCompare", 521, 0},
    {"ShootingScoreRecognition", 362, 7992},
    {"PersonFeature", 373, 2368},
    {"NonMotorFeature", 374, 2400},
    {"TrafficTurnLeftAfterStraight", 536, 0},
    {"TrafficBigBendSmallTurn", 537, 0},
    {"TrafficQueueJump", 540, 0},
    {"VehicleSuspiciousCar", 541, 0},
    {"TrafficTurnRightAfterStraight", 542, 0},
    {"TrafficTurnRightAfterPeople", 543, 0},
    {"TrafficHighBeam", 552, 0},
    {"TrafficTruckforbid", 553, 0},
    {"TrafficCarDistanceShort", 557, 0},
    {"PedestrianJunction", 560, 0},
    {"TrafficWaitingArea", 564, 0},
    {"TrafficBan", 565, 0},
    {"TrafficVehicleInEmergencyLane", 785, 0},
    {"TrafficOverGuideLine", 793, 0},
    {"RoadConstruction", 538, 720},
    {"RoadBlock", 539, 720},
    {"CrowdDetection", 556, 0},
    {"BannerDetection", 571, 0},
    {"ElevatorAbnormal", 573, 0},
    {"FireWarning", 581, 1204},
    {"DistanceDetection", 586, 0},
    {"PhoneCallDetect", 602, 0},
    {"SmokingDetect", 603, 0},
    {"QueueStayDetection", 610, 0},
    {"QueueNumDetection", 611, 0},
    {"GenerateGraphDetection", 612, 1392},
    {"HotSpotWarning", 616, 496},
    {"WalkDetection", 666, 1216},
    {"BackToDetection", 667, 1216},
    {"PramDetection", 786, 0},
    {"BigBaggageDetection", 788, 0},
    {"TicketEvadeDetection", 790, 0},
    {"VehicleRecognition", 561, 0},
    {"PassChange", 562, 1224},
    {"POSExchange", 566, 0},
    {"PanoramaShot", 632, 1288},
    {"SmartMotionHuman", 633, 53440},
    {"SmartMotionVehicle", 634, 53440},
    {"AnatomyTempDetect", 771, 0},
};

// Leaves the record alone, because its type differs from code to code; the code and the size are
// all that the table can check.
void CollectSizes(int32_t code, void*, int32_t size, int32_t, int32_t, uintptr_t user) {
  auto* d = reinterpret_cast<Delivered*>(user);
  d->codes.push_back(code);
  d->sizes.push_back(size);
}

TEST(AnalyzerEventWorker, EveryFilledCodeArrivesWithItsRecordSize) {
  // One "Data" for all codes. Its objects, region, scene image and image list are there so that
  // fillers which allocate memory for such members do so, and the check for remaining blocks has
  // something to find. Members that a filler does not know are ignored.
  const Json::Value data = J(R"({"Name":"n","Class":"Traffic","Objects":[{"ObjectID":1}],"DetectRegion":[[1,2]],
      "SceneImage":{"Offset":1},"Image":[{"Type":"FaceImage"}]})");
  for (const FilledCode& c : kFilledCodes) {
    // A new hook for each row, so that a block left behind is reported under the name of the event
    // that left it.
    tamblix::HeapBlockHook hook;
    Json::Value root;
    // jsoncpp turns the empty value into an object and then a list as it is indexed, so the whole
    // path to the first event comes into being here.
    root["Event"][0]["Code"] = c.name;
    root["Event"][0]["Data"] = data;
    std::string text = root.toStyledString();
    Delivered d;
    CORVA_ParseAnalyzerEventData(text.c_str(), 0, &CollectSizes, reinterpret_cast<uintptr_t>(&d));
    // Fatal, because the next lines read element 0. It also ends the loop: after an event that is
    // missing or delivered twice, the rows behind it are not tried in that run.
    ASSERT_EQ(d.codes.size(), 1u) << c.name;
    EXPECT_EQ(d.codes[0], c.code) << c.name;
    // A record with pointers has another size on a 32-bit platform than on a 64-bit one, so such
    // rows give 0 and skip the exact comparison.
    if (c.size != 0) {
      EXPECT_EQ(d.sizes[0], c.size) << c.name;
    }
    EXPECT_GT(d.sizes[0], 0) << c.name;
    // Counts everything the call allocated through the hooked functions, the record with its inner
    // buffers as well as the list entry.
    EXPECT_EQ(hook.LiveBlocks(), 0) << c.name;
  }
}

// The camera-covered, camera-moved and bad-video events have no record: they
// reach no callback and leave nothing allocated.
TEST(AnalyzerEventWorker, EventsWithoutARecordAreDiscarded) {
  // Each event has a name that is known and a "Data" object, so it is dropped for its code and not
  // for a missing member.
  for (const char* name : {"CameraCoverdDetection", "CameraMovedDetection", "VideoBadDetection"}) {
    tamblix::HeapBlockHook hook;
    std::string text = std::string(R"({"Event":[{"Code":")") + name + R"(","Data":{"Name":"n"}}]})";
    Delivered d;
    // The call returns 1 all the same: an event that is thrown away is no error for the caller.
    EXPECT_EQ(CORVA_ParseAnalyzerEventData(text.c_str(), 0, &CollectSizes, reinterpret_cast<uintptr_t>(&d)), 1);
    EXPECT_TRUE(d.codes.empty()) << name;
    // Any list entry made for the event before it was dropped has to be freed too, since no
    // callback or later release would reach it.
    EXPECT_EQ(hook.LiveBlocks(), 0) << name;
  }
}

}  // namespace
