// Time and address helpers, with the network tables fed by the test.
#include <gtest/gtest.h>

#include <cstring>

#include "Utils/NetHelpers.h"
#include "Utils/TimeHelpers.h"

namespace {

// The leap rule is checked on both century cases: 1900 divides by 100 but not by 400 and gives 28
// days, while 2000 divides by 400 and gives 29.
TEST(Time, CalendarArithmetic) {
  DateTime6 feb1900{1900, 2, 1, 0, 0, 0}, feb2000{2000, 2, 1, 0, 0, 0};
  int feb = 2, bad = 13, apr = 4;
  EXPECT_EQ(DaysInMonth(&feb1900, &feb), 28u);
  EXPECT_EQ(DaysInMonth(&feb2000, &feb), 29u);
  // A month outside the calendar gives 0 days, so a caller that divides or loops by the result
  // must expect zero.
  EXPECT_EQ(DaysInMonth(&feb2000, &bad), 0u);
  EXPECT_EQ(DaysInMonth(&feb2000, &apr), 30u);
  DateTime6 eve{2023, 12, 31, 23, 59, 59}, out{};
  // One second past the end of the year has to carry through second, minute, hour, day, month and
  // year in one step.
  AddSeconds(&out, &eve, 1);
  EXPECT_EQ(DateTimeToText(&out), "2024-1-1 0:0:0");
  // Adding 29 days to 1 February 2000 lands on 1 March because that February has 29 days; in 1900
  // the same sum would give 2 March.
  AddSeconds(&out, &feb2000, 29 * 86400);
  EXPECT_EQ(DateTimeToText(&out), "2000-3-1 0:0:0");
  EXPECT_TRUE(TimeLT(&eve, &out) == false);
  EXPECT_EQ(TimeNotAfter(&feb2000, &eve), 1);
  // One date left at all zeros is enough to make the pair count as not set.
  EXPECT_FALSE(DatesAreSet(eve, DateTime6{}));
}

TEST(Time, PackedAndTextForms) {
  uint32_t packed = 0;
  // The length is passed apart from the text and leaves the terminator out, here 14 characters.
  // Fields of one digit are accepted.
  ASSERT_EQ(ParsePackedDateTime("2024-5-6 7:8:9", 14, &packed), 0);
  DateTime6 t = UnpackDateTime(packed);
  EXPECT_EQ(DateTimeToText(&t), "2024-5-6 7:8:9");
  // A date without a time is refused, not completed with midnight.
  EXPECT_EQ(ParsePackedDateTime("2024-5-6", 8, &packed), -1);
  // Byte 0 is preset to 0xAA to show that the parser leaves it alone. The end time's hour is found
  // at index 4 and its second at index 6.
  unsigned char range[7] = {0xAA};
  ASSERT_EQ(ParseTimeRange("08:00:00-17:30:05", 17, range), 0);
  EXPECT_EQ(range[0], 0xAA);
  EXPECT_EQ(range[4], 17);
  EXPECT_EQ(range[6], 5);
  DateTime6 parsed{};
  ASSERT_EQ(ParseDateTimeText("2024-05-06 07:08:09", 19, &parsed), 0);
  EXPECT_EQ(parsed.year, 2024);
  EXPECT_EQ(parsed.second, 9);
  uint32_t a = 0, b = 0;
  PackDateTime(&t, &a);
  // The two times differ by one second, the smallest step, so the comparison also shows that
  // packing keeps single seconds.
  DateTime6 later{2024, 5, 6, 7, 8, 10};
  PackDateTime(&later, &b);
  EXPECT_TRUE(PackedTimeGE(&b, &a));
}

TEST(Time, RecordFiles) {
  RecordSearchResult r{};
  r.start = DateTime6{2024, 1, 1, 10, 0, 0};
  r.end = DateTime6{2024, 1, 1, 11, 0, 0};
  r.eventCount = 2;
  r.events[0] = 284;
  r.events[1] = 285;
  r.length64 = 4096;
  r.driveType = 3;
  std::strcpy(r.fileName, "/mnt/a.dav");
  EXPECT_EQ(RecordFileType(&r), 2);
  // One mark of 14 changes the type from 2 to 3 while both events stay in place, so the marks win
  // over the events.
  r.markCount = 1;
  r.marks[0] = 14;
  EXPECT_EQ(RecordFileType(&r), 3);
  r.markCount = 0;
  RecordFileInfo info{};
  DateTime6 from{2024, 1, 1, 10, 30, 0}, to{2024, 1, 1, 12, 0, 0};
  // The record runs 10:00 to 11:00 and the query 10:30 to 12:00, so the overlap starts at 10:30.
  // The 4096 bytes become 4 KB, and the drive type of 3 comes out as 2.
  ASSERT_TRUE(RecordToFileInfo(&r, &info, &from, &to, true, 0));
  EXPECT_EQ(info.start.minute, 30);  // clipped
  EXPECT_EQ(info.sizeKB, 4u);
  EXPECT_EQ(info.type, 2);
  EXPECT_EQ(info.driveType, 2);
  EXPECT_STREQ(info.fileName, "/mnt/a.dav");
  // The last argument is a filter and 0 lets the record through. 3 matches and 2 does not,
  // although info.type and info.driveType both read 2, so the filter is not compared with those
  // output values.
  EXPECT_TRUE(RecordToFileInfo(&r, &info, &from, &to, true, 3));
  EXPECT_FALSE(RecordToFileInfo(&r, &info, &from, &to, true, 2));
  DateTime6 late{2024, 1, 1, 11, 0, 0};
  EXPECT_FALSE(RecordToFileInfo(&r, &info, &late, &to, true, 0));  // clipped to nothing
  DateTime6 after{2024, 1, 2, 0, 0, 0};
  // With clipping off, a query that begins after the record has ended is still refused.
  EXPECT_FALSE(RecordToFileInfo(&r, &info, &after, &after, false, 0));
}

// Both methods fill their list before returning ok. With ok false the callers still get entries,
// so a refusal must come from the return value and not from an empty list.
class FakeTables : public INetworkTables {
 public:
  bool Adapters(std::vector<AdapterInfo>& out) override {
    out.push_back(AdapterInfo{"eth0", {1, 2, 3, 4, 5, 6}, {"10.0.0.2"}});
    out.push_back(AdapterInfo{"eth1", {9, 9, 9, 9, 9, 9}, {"192.168.1.5"}});
    return ok;
  }
  bool UdpEndpoints(std::vector<UdpEndpoint>& out) override {
    out.push_back(UdpEndpoint{0, 5000});                       // any-address
    out.push_back(UdpEndpoint{ParseIPv4("127.0.0.1"), 5001});  // our address
    out.push_back(UdpEndpoint{ParseIPv4("127.0.0.9"), 5002});  // another address
    return ok;
  }
  bool ok = true;
};

TEST(Net, FreeUdpPortsFromTheTable) {
  FakeTables tables;
  uint16_t port = 0;
  // Port 5000 is held on the any-address and 5001 on the asked address, so both are taken. 5002 is
  // held by a different address and does not conflict, which makes it the first free port.
  ASSERT_TRUE(FindFreeUdpPort(ParseIPv4("127.0.0.1"), 5000, 5010, &port, &tables));
  EXPECT_EQ(port, 5002);
  // The last port belongs to the range: 5000 and 5001 are both tried, both are taken, and nothing
  // is left.
  EXPECT_FALSE(FindFreeUdpPort(ParseIPv4("127.0.0.1"), 5000, 5001, &port, &tables));
  EXPECT_FALSE(FindFreeUdpPort(0, 10, 9, &port, &tables));  // first after last
  // A table that can't be read means no answer, even though ports 1 to 9 are absent from the
  // entries that were filled in.
  tables.ok = false;
  EXPECT_FALSE(FindFreeUdpPort(0, 1, 9, &port, &tables));
  // The system table can be read here.
  EXPECT_TRUE(FindFreeUdpPort(ParseIPv4("127.0.0.1"), 40000, 65535, &port));
}

TEST(Net, AdapterMacByAddress) {
  FakeTables tables;
  unsigned char mac[6] = {};
  ASSERT_EQ(GetAdapterMac(mac, "192.168.1.5", &tables), 0);
  EXPECT_EQ(mac[0], 9);
  // A null address selects the first adapter in the list, eth0, whose last byte is 6.
  ASSERT_EQ(GetAdapterMac(mac, nullptr, &tables), 0);
  EXPECT_EQ(mac[5], 6);
  EXPECT_EQ(GetAdapterMac(mac, "1.1.1.1", &tables), -1);
  tables.ok = false;
  EXPECT_EQ(GetAdapterMac(mac, nullptr, &tables), -1);
}

TEST(Net, AddressTexts) {
  char text[64];
  EXPECT_STREQ(FormatIPv4(ParseIPv4("192.168.1.20"), text, sizeof text), "192.168.1.20");
  // The first part of the text sits in the lowest byte of the number, so 1 is the 0x01 at the
  // right end.
  EXPECT_EQ(ParseIPv4("1.2.3.4"), 0x04030201u);
  unsigned char addr[16], mask[16];
  ASSERT_TRUE(ParseIPv6("::1", addr, nullptr));
  EXPECT_EQ(addr[15], 1);
  EXPECT_EQ(addr[0], 0);
  // Refused in turn are seven groups without a "::" to fill the gap, a second "::", a group of
  // five digits, and a prefix above 128 bits.
  EXPECT_FALSE(ParseIPv6("1:2:3:4:5:6:7", addr, nullptr));
  EXPECT_FALSE(ParseIPv6("1::2::3", addr, nullptr));
  EXPECT_FALSE(ParseIPv6("12345::1", addr, nullptr));
  EXPECT_FALSE(ParseIPv6("fe80::1/129", addr, mask));
  ASSERT_TRUE(ParseIPv6("FE80::1:2/64", addr, mask));
  EXPECT_EQ(addr[0], 0xFE);
  // A prefix of 64 bits is eight full bytes, so index 7 is the last 0xFF and index 8 the first
  // zero.
  EXPECT_EQ(mask[7], 0xFF);
  EXPECT_EQ(mask[8], 0);
  ASSERT_TRUE(FormatIPv6(addr, mask, text, sizeof text));
  // Output is in lower case and pads each group after the "::" to four digits, so the text differs
  // from the one that was parsed.
  EXPECT_STREQ(text, "fe80::0001:0002/64");
  unsigned char loop[16] = {};
  loop[15] = 1;
  ASSERT_TRUE(FormatIPv6(loop, nullptr, text, sizeof text));
  EXPECT_STREQ(text, "::0001");
  unsigned char zero[16] = {};
  ASSERT_TRUE(FormatIPv6(zero, nullptr, text, sizeof text));
  EXPECT_STREQ(text, "::");
  // "::0001" has six characters and needs a seventh byte for its terminator, so a buffer of 6 is
  // refused.
  EXPECT_FALSE(FormatIPv6(loop, nullptr, text, 6));
}

TEST(Net, BytesAndTexts) {
  unsigned char b[4];
  // With the flag false the highest byte comes first, as b[0] being 1 shows. The reader must be
  // given the same flag as the writer.
  PutUInt32(0x01020304, b, false);
  EXPECT_EQ(b[0], 1);
  EXPECT_EQ(GetUInt32(b, false), 0x01020304u);
  PutUInt16(0x0102, b, true);
  EXPECT_EQ(GetUInt16(b, true), 0x0102);
  EXPECT_EQ(AlwaysTrue(), 1);
  const char* text = "a/b/c";
  EXPECT_EQ(FindLast(text, "/"), text + 3);
  EXPECT_EQ(FindNetLibraryName("x/corvalink.dll"), 2);
  char out[8];
  // The returned pointer is into the source text, at the start of the value and not after the
  // closing tag.
  EXPECT_STREQ(ExtractBetween("<a>xyz</a>", "<a>", "</a>", out, sizeof out), "xyz</a>");
  EXPECT_STREQ(out, "xyz");
  // Nine characters and a terminator need 10 bytes and the buffer has 8, so the call gives null
  // instead of a shortened value.
  EXPECT_EQ(ExtractBetween("<a>xyzxyzxyz</a>", "<a>", "</a>", out, sizeof out), nullptr);
  std::string hex;
  AppendHex(reinterpret_cast<const unsigned char*>("\x01\xAB"), 2, hex);
  EXPECT_EQ(hex, "01ab");
  int version = -1;
  EXPECT_EQ(ParseVersion("2.5.7", 5, &version), 0);
  // The first number goes into the high 16 bits and the second into the low ones; the third, 7,
  // has no part in the result.
  EXPECT_EQ(version, (2 << 16) | 5);
  // A text without a dot is no error but yields version 0, while a length of 0 is an error.
  EXPECT_EQ(ParseVersion("25", 2, &version), 0);
  EXPECT_EQ(version, 0);
  EXPECT_EQ(ParseVersion("x", 0, &version), -1);
  EXPECT_TRUE(HasPrefix("ReadWrite1", "readwrite", false));
  EXPECT_FALSE(HasPrefix("ReadWrite1", "readwrite", true));
  // A text shorter than the prefix can't match, even when all of its own characters agree.
  EXPECT_FALSE(HasPrefix("Re", "Read", false));
}

TEST(NetHelpers, MakerMacPrefixes) {
  // The mark takes part in the decision: the same ff:ff:ff address is accepted with '_' and
  // refused with '-'. A prefix cut one digit short, an empty text and a null are plain refusals.
  const struct {
    const char* text;
    char mark;
    bool maker;
  } cases[] = {
      {"02:51:4c:00:11:22", ' ', true},  {"0A:51:4C:99:88:77", ' ', true}, {"02:51:4d:00:11:22", ' ', false},
      {"02:51:4", ' ', false},           {"", ' ', false},                 {nullptr, ' ', false},
      {"ff:ff:ff:00:00:01", '_', true},  {"ff:ff:ff:00:00:01", '-', false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(null)");
    EXPECT_EQ(IsMakerMacPrefix(c.text, c.mark), c.maker);
  }
}

}  // namespace
