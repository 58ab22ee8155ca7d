// The conventions every event parse function shares: class and colour
// tables, point and image lists, time texts, range reads, the reply parser's
// event list and the release of records by event code.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "EventTestKit.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/ReqRealPicture.h"

namespace {

using evtest::At;
using evtest::TextAt;

// Matching is by whole name and by case. A wrong case, an empty text and a number all write 0,
// while a null JSON value writes nothing, so the caller has to set the index beforehand.
TEST(EventClass, ExactNamesGiveTheirIndexAndUnknownGivesZero) {
  struct Case {
    const char* json;
    int32_t index;
  } cases[] = {{R"({"Class":"FireControl"})", 78}, {R"({"Class":"firecontrol"})", 0}, {R"({"Class":""})", 0},
               {R"({"Class":"Traffic"})", 6},      {R"({"Class":"FireControlMonitor"})", 80},
               {R"({"Class":7})", 0}};
  for (const Case& c : cases) {
    // -5 is no possible index, so a 0 afterwards proves that the function wrote it.
    int32_t index = -5;
    EventClassFromJson(J(c.json)["Class"], &index);
    EXPECT_EQ(index, c.index) << c.json;
  }
  int32_t untouched = -5;
  EventClassFromJson(Json::Value(), &untouched);
  EXPECT_EQ(untouched, -5);
  EXPECT_EQ(XRayObjectTypeFromJson(Json::Value("Firecracker")), 41);
  EXPECT_EQ(XRayObjectTypeFromJson(Json::Value("knife")), 0);
}

TEST(ColorFromName, SevenExactNames) {
  uint32_t value = 7;
  uint8_t found = 0;
  // The return value tells that there was a name to look up, and `found` tells that it matched. A
  // caller that looks at the return value alone would take an unknown colour for a known one.
  EXPECT_EQ(ColorFromName(&value, "Gray", &found), 1);
  EXPECT_EQ(value, 0x80808000u);
  EXPECT_EQ(found, 1);
  value = 7;
  found = 0;
  // The wrong case returns 1 but leaves `found` at 0 and the value at 7.
  EXPECT_EQ(ColorFromName(&value, "gray", &found), 1);
  EXPECT_EQ(ColorFromName(&value, "", &found), 0);
  EXPECT_EQ(ColorFromName(&value, nullptr, &found), 0);
  EXPECT_EQ(value, 7u);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(ColorFromName(&value, "Black", &found), 1);
  // Black is the value 0, so a zero value cannot stand for "no colour"; `found` has to be asked.
  EXPECT_EQ(value, 0u);
  EXPECT_EQ(found, 1);
}

TEST(PointLists, PackedAndByPosition) {
  Point16 points[20] = {};
  int32_t count = -1;
  // "[3]" lacks a second coordinate and is skipped, and the next point moves up: [5,6] is third in
  // the list but lands in points[1], with a count of 2.
  EXPECT_TRUE(ParseShortPointList(J("[[1,2],[3],[5,6]]"), 3, points, &count));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(points[1].x, 5);
  EXPECT_EQ(points[1].y, 6);
  EXPECT_FALSE(ParseShortPointList(J("[[1,2]]"), 3, nullptr, &count));

  Point16 slots[20] = {};
  count = 0;
  // Here each point keeps its place: null leaves slot 1 at zero and [5,6,7] goes to slot 2 with
  // its third number ignored. The count of 2 is the number of points read, not the end of the used
  // slots.
  ParsePointsByPosition(J("[[1,2],null,[5,6,7]]"), 20, slots, &count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(slots[0].x, 1);
  EXPECT_EQ(slots[1].x, 0);
  EXPECT_EQ(slots[2].x, 5);
  EXPECT_EQ(slots[2].y, 6);

  // 25 points: the first 20; coordinates keep their low 16 bits.
  Json::Value many(Json::arrayValue);
  for (int i = 0; i < 25; ++i) many.append(J("[65537, -1]"));
  count = 0;
  ParsePointsByPosition(many, 20, slots, &count);
  EXPECT_EQ(count, 20);
  // 65537 is 65536 + 1, so its low 16 bits are 1; -1 fits and stays as it is.
  EXPECT_EQ(slots[19].x, 1);
  EXPECT_EQ(slots[19].y, -1);
}

TEST(ImageList, CutToTheOutputAndInvalidArguments) {
  Json::Value images(Json::arrayValue);
  for (int i = 0; i < 40; ++i)
    images.append(J(R"({"Type":"ParkingImage","Offset":)" + std::to_string(i) + R"(,"Length":9,"Path":"/a.jpg"})"));
  // Exactly as many entries as the limit passed below, so a 33rd image would be written past the
  // end.
  std::vector<EventImageEntry> entries(32);
  int32_t count = -1;
  ParseImageList(images, entries.data(), 32, &count);
  EXPECT_EQ(count, 32);
  // Every image carries its own list position as its offset; 31 in the last entry shows that the
  // first 32 were kept in order.
  EXPECT_EQ(entries[31].nOffset, 31u);
  EXPECT_EQ(entries[0].emType, EVENT_IMAGE_PARKING);
  EXPECT_STREQ(entries[0].szPath, "/a.jpg");
  count = -1;
  // A negative limit and a null output are both refused before the count is written, so it keeps
  // its -1.
  ParseImageList(images, entries.data(), -1, &count);
  ParseImageList(images, nullptr, 3, &count);
  EXPECT_EQ(count, -1);
}

TEST(ParseTimeText, DateAndTimeByTheirSeparators) {
  int32_t f[6] = {};
  const char text[] = "2019-01-02 03:04:05";
  // The length is that of the characters without the terminator. The six results are year, month,
  // day, hour, minute and second, in that order.
  EXPECT_EQ(CReqRealPicture::ParseTimeText(text, sizeof text - 1, f), 0);
  EXPECT_EQ(f[0], 2019);
  EXPECT_EQ(f[1], 1);
  EXPECT_EQ(f[2], 2);
  EXPECT_EQ(f[3], 3);
  EXPECT_EQ(f[4], 4);
  EXPECT_EQ(f[5], 5);
  // A date alone is midnight (not the year read three times as the time).
  const char date[] = "2020-12-31";
  // `f` still holds 3, 4 and 5 from the text before, so the zeros checked below must have been
  // written by this call.
  EXPECT_EQ(CReqRealPicture::ParseTimeText(date, sizeof date - 1, f), 0);
  EXPECT_EQ(f[0], 2020);
  EXPECT_EQ(f[1], 12);
  EXPECT_EQ(f[2], 31);
  EXPECT_EQ(f[3], 0);
  EXPECT_EQ(f[4], 0);
  EXPECT_EQ(f[5], 0);
  // Only `length` bytes are read; huge numbers wrap instead of overflowing.
  EXPECT_EQ(CReqRealPicture::ParseTimeText("2019-01-02 03:04:05", 10, f), 0);
  // The first 10 bytes are "2019-01-02": the day is complete and the time behind it is not seen,
  // which gives midnight.
  EXPECT_EQ(f[2], 2);
  EXPECT_EQ(f[3], 0);
  EXPECT_EQ(CReqRealPicture::ParseTimeText("99999999999999999999-1-1 1:1:1", 31, f), 0);
  // A null text, a length of 0 and a null output each give -1.
  EXPECT_EQ(CReqRealPicture::ParseTimeText(nullptr, 5, f), -1);
  EXPECT_EQ(CReqRealPicture::ParseTimeText("x", 0, f), -1);
  EXPECT_EQ(CReqRealPicture::ParseTimeText("x", 1, nullptr), -1);
}

TEST(ReadIntInRange, IntegerNumbersWithinTheRangeOnly) {
  // The arguments are the value, the lowest and highest allowed number and the fallback: 3 lies
  // outside 0 to 1, so the fallback 2 comes back.
  EXPECT_EQ(ReadIntInRange(Json::Value(3), 0, 1, 2), 2);
  EXPECT_EQ(ReadIntInRange(Json::Value(1), 0, 1, 2), 1);
  EXPECT_EQ(ReadIntInRange(Json::Value("1"), 0, 1, 2), 2);
  // 1.0 is refused though it equals a whole number in range, because the JSON type must be
  // integer.
  EXPECT_EQ(ReadIntInRange(Json::Value(1.0), 0, 1, 2), 2);
  // The fallback 0 lies outside 1 to 3 and is returned as given; it is not checked against the
  // range.
  EXPECT_EQ(ReadIntInRange(Json::Value(), 1, 3, 0), 0);
}

TEST(SmallReaders, PlatePairPosItemAndBreedObject) {
  PlatePair pair{};
  ParsePlatePair(J(R"({"FrontPlateNumber":"A12345","FrontPlateColor":"Yellow","BackPlateColor":"Plaid"})"), &pair);
  EXPECT_STREQ(pair.szFrontPlateNumber, "A12345");
  EXPECT_NE(pair.emFrontPlateColor, 0);
  EXPECT_EQ(pair.emBackPlateColor, 0);  // an unknown colour never copies the front one
  PlatePair none{};
  ParsePlatePair(J(R"({"BackPlateColor":"Plaid"})"), &none);
  EXPECT_EQ(none.emBackPlateColor, 0);

  PosItem item{};
  EXPECT_EQ(ParsePosItem(J(R"({"Name":"milk","Price":2.5,"Quantity":3,"Amount":7.5,"Unit":"bottles and more"})"),
                         &item),
            1);
  // Read by byte offset and not by member name, so that a moved or resized field fails the test
  // even if the code still compiles.
  EXPECT_EQ(TextAt(&item, 0, 32), "milk");
  EXPECT_EQ(At<double>(&item, 32), 2.5);
  EXPECT_EQ(At<double>(&item, 48), 7.5);
  // The unit field has 8 bytes, which leaves 7 characters and the terminator: "bottles and more"
  // is cut to "bottles".
  EXPECT_EQ(TextAt(&item, 56, 8), "bottles");

  BreedObject pig{};
  ParseBreedObject(J(R"({"ObjectID":4,"Category":"Pig","BoundingBox":[1,2,3,4],"ObjectWeight":90,
                        "ImageData":{"Offset":5,"Length":6,"FilePath":"p.jpg"}})"),
                   &pig);
  EXPECT_EQ(At<uint32_t>(&pig, 0), 4u);
  EXPECT_EQ(At<int32_t>(&pig, 4), 1);
  // The last of the box's four 4-byte values; with this one at 20, the first lies at 8.
  EXPECT_EQ(At<int32_t>(&pig, 20), 4);
  EXPECT_EQ(At<uint32_t>(&pig, 24), 90u);
  EXPECT_EQ(At<uint32_t>(&pig, 28), 5u);
  EXPECT_EQ(TextAt(&pig, 44, 260), "p.jpg");
}

TEST(EventHeader, FromDataWithNameCutAndMilliseconds) {
  EventCommonHeader h{};
  // "Data" carries no channel. The caller sets it first, and the parse must leave it alone.
  h.nChannelID = 4;
  ParseEventHeaderFromData(J(R"({"Name":")" + std::string(200, 'n') + R"(","UTC":0,"UTCMS":250,"PTS":2.25,
                                    "EventID":-3})"),
                                &h);
  EXPECT_EQ(std::string(h.szName), std::string(127, 'n'));
  // 0 is a real time, the start of 1970, and is not treated as a missing "UTC".
  EXPECT_EQ(h.UTC.year, 1970);
  EXPECT_EQ(h.UTC.month, 1);
  EXPECT_EQ(h.UTC.day, 1);
  EXPECT_EQ(h.UTC.hour, 0);
  EXPECT_EQ(h.UTC.millisecond, 250);
  EXPECT_EQ(h.PTS, 2.25);
  EXPECT_EQ(h.nEventID, -3);
  EXPECT_EQ(h.nChannelID, 4);
}

TEST(ReplyImages, HeldAndHeapCopies) {
  EventTransferInfo info{};
  info.nImageCount = 3;
  // With no terminator in the source, a copy that looked for one would run on into the memory
  // behind the path.
  std::memset(info.stuImages[2].szPath, 'p', sizeof info.stuImages[2].szPath);  // unterminated
  info.stuImages[1].nOffset = 11;
  EventImageEntry held[kEventReplyImages] = {};
  int32_t count = 0;
  evk::CopyReplyImages(&info, held, &count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(held[1].nOffset, 11u);
  EXPECT_EQ(std::string(held[2].szPath).size(), 255u);

  tamblix::HeapBlockHook hook;
  EventImageEntry* heap = nullptr;
  evk::AllocReplyImages(&info, &heap, &count);
  ASSERT_NE(heap, nullptr);
  EXPECT_EQ(heap[1].nOffset, 11u);
  tamblix::FreeAndClear(heap);
  // The next allocation is made to fail; the count is set to 5 first so that the 0 checked below
  // must come from the call.
  hook.FailNth(1);
  count = 5;
  evk::AllocReplyImages(&info, &heap, &count);
  EXPECT_EQ(heap, nullptr);
  EXPECT_EQ(count, 0);  // a failed copy is no images, never a count without entries
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

// Parsing is switched off so that the tests below fill the list through AddEvent alone.
class Reply : public CReqRealPicture {
 public:
  int Deserialize(const char*, int) override { return 0; }
};

TEST(ReqRealPicture, StartsEmptyAndAppendsInOrder) {
  Reply reply;
  EXPECT_EQ(reply.channel, -1);
  EXPECT_EQ(reply.GetStatus(), -1);
  EXPECT_EQ(reply.result, -1);
  EXPECT_EQ(reply.transferState, -1);
  EXPECT_EQ(reply.ack, 0);
  // Any value but 0, to show that Serialize clears the length as well as returning null.
  int length = 9;
  EXPECT_EQ(reply.Serialize(&length), nullptr);
  EXPECT_EQ(length, 0);

  tamblix::HeapBlockHook hook;
  EventListEntry* first = NewEventListEntry(598);
  EventListEntry* second = NewEventListEntry(0x7fff);
  EXPECT_EQ(reply.AddEvent(nullptr, first, 0), 1);
  EXPECT_EQ(reply.AddEvent(tamblix::AllocZeroed(64), second, 64), 1);
  ASSERT_EQ(reply.GetEventList().size(), 2u);
  EXPECT_EQ(reply.GetEventList().front(), first);
  EXPECT_EQ(second->nRecordSize, 64u);
  // The record goes before its entry, since the release finds both the record and its code through
  // the entry.
  for (EventListEntry* entry : reply.GetEventList()) {
    CReqRealPicture::ReleaseEventRecord(entry);  // a code without a release frees the record alone
    EXPECT_EQ(entry->pRecord, nullptr);
    CReqRealPicture::ReleaseEventRecord(entry);  // a second release does nothing
    DeleteEventListEntry(entry);
  }
  // The list still holds pointers to the deleted entries until it is cleared.
  reply.GetEventList().clear();
  CReqRealPicture::ReleaseEventRecord(nullptr);
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

TEST(ReqRealPicture, ConcurrentAppendsKeepEveryEntry) {
  Reply reply;
  tamblix::HeapBlockHook hook;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&reply] {
      // Four threads with 200 appends each make 800; an append lost to another thread would show
      // as a smaller size. No entry has a record, so deleting the entries is enough to free
      // everything.
      for (int i = 0; i < 200; ++i) reply.AddEvent(nullptr, NewEventListEntry(i), 0);
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(reply.GetEventList().size(), 800u);
  for (EventListEntry* entry : reply.GetEventList()) DeleteEventListEntry(entry);
  reply.GetEventList().clear();
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

TEST(ReqRealPicture, EventsWithoutData) {
  for (uint32_t code : {339u, 356u, 517u, 598u}) EXPECT_TRUE(CReqRealPicture::IsEventWithoutData(code));
  for (uint32_t code : {2u, 0u, 600u}) EXPECT_FALSE(CReqRealPicture::IsEventWithoutData(code));
}

// A record that owns one buffer, to see that the registered release runs.
struct Owning {
  char* text;
};
// Frees the buffer and leaves the record itself alone, which the release by code frees afterwards.
void ReleaseOwning(Owning* r) { tamblix::FreeAndClear(r->text); }
TAMBLIX_EVENT_RELEASE(TestOwning, 0x7fff0001, Owning, ReleaseOwning);

TEST(ReleaseByCode, RegisteredReleaseFreesOwnedBuffersFirst) {
  tamblix::HeapBlockHook hook;
  EventListEntry* entry = NewEventListEntry(0x7fff0001);
  auto* record = tamblix::AllocRecord<Owning>();
  record->text = static_cast<char*>(tamblix::AllocZeroed(16));
  entry->pRecord = record;
  CReqRealPicture::ReleaseEventRecord(entry);
  EXPECT_EQ(entry->pRecord, nullptr);
  DeleteEventListEntry(entry);
  EXPECT_EQ(hook.LiveBlocks(), 0);
  // The code already has its release from the macro above, and a second registration is refused
  // with false.
  EXPECT_FALSE(RegisterEventRelease(0x7fff0001, &ReleaseEventRecordAs<Owning, ReleaseOwning>));
}

TEST(AllocEventRecordWithHeader, CopiesTheHeaderOrDropsTheEntry) {
  tamblix::HeapBlockHook hook;
  EventCommonHeader header = evtest::Header();
  EventListEntry* entry = NewEventListEntry(296);
  void* record = AllocEventRecordWithHeader(entry, &header, 2032);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(At<int32_t>(record, 0), 3);
  EXPECT_EQ(TextAt(record, 4, 128), "rule one");
  EXPECT_EQ(At<int32_t>(record, 180), 77);
  // The header fills the first 184 bytes; the other 1848 of the 2032 must be zero, because the
  // fillers set only the members they find.
  EXPECT_TRUE(evtest::ZeroAt(record, 184, 2032 - 184));
  // Only the record is freed. The entry stays alive and is handed to the failing call below, which
  // frees it, so it must not be used after that.
  tamblix::FreeBlock(record);
  hook.FailNth(1);
  EXPECT_EQ(AllocEventRecordWithHeader(entry, &header, 2032), nullptr);  // the entry went with it
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

}  // namespace
