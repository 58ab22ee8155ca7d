// The table-driven engine (list detection, counting, clearing, text limits)
// and the table-driven configurations of the core, in both directions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "convert/frame/ConfigTable.h"
#include "convert/ConverterRegistry.h"
#include "convert/TableRecords.h"
#include "convert/TableShapes.h"
#include "tamblix/tamblix.h"

namespace {

// A probe record that tells how the engine handed each element over.
struct Probe {
  // Holds member "A" of an object, or 0 without one, and the element count of an array. Other
  // values leave it as it was.
  int32_t a;
  // ParseProbe writes no 0 here, so a 0 after a parse means the engine cleared the record and
  // handed it no element.
  int32_t kind;  // 1 object, 2 array, 3 other
};

// Accepts each shape and returns true, so the results and counts in the tests come from the
// engine's own decisions. "A" has to be a number: jsoncpp's asInt throws on text.
bool ParseProbe(const Json::Value& v, Probe* r) {
  if (v.isObject()) {
    r->a = v.isMember("A") ? v["A"].asInt() : 0;
    r->kind = 1;
  } else if (v.isArray()) {
    r->a = static_cast<int32_t>(v.size());
    r->kind = 2;
  } else {
    r->kind = 3;
  }
  return true;
}
// Assigning through v["A"] turns a null value into an object. The kind is left out, so the
// expected texts hold "A" alone.
bool PackProbe(const Probe* r, Json::Value& v) {
  v["A"] = r->a;
  return true;
}

using tamblix::TableConfig;
// The base case: several records, elements that are not arrays themselves, a cleared buffer, and a
// lone record packed as a bare object. The configurations below each vary it.
const TableConfig kList = {sizeof(Probe), true, 0, true, false, TAMBLIX_PARSE_ADAPTER(Probe, ParseProbe),
                           TAMBLIX_PACK_ADAPTER(Probe, PackProbe)};
// Depth 1 is the only change from kList: the table counts as a list when its elements are arrays.
// [[1,2],[3]] gives two records, while [{"A":1},{"A":2}] goes over whole as one element of kind 2.
const TableConfig kArrayElements = {sizeof(Probe), true, 1, true, false,
                                    TAMBLIX_PARSE_ADAPTER(Probe, ParseProbe),
                                    TAMBLIX_PACK_ADAPTER(Probe, PackProbe)};
// Only the last flag differs from kList, and it shows in packing: one record gives [{"A":1}] where
// kList gives {"A":1}.
const TableConfig kAlwaysArray = {sizeof(Probe), true, 0, true, true,
                                  TAMBLIX_PARSE_ADAPTER(Probe, ParseProbe),
                                  TAMBLIX_PACK_ADAPTER(Probe, PackProbe)};
// One record and no clearing: a reply without "params" leaves the caller's values, and packing
// ignores input after the first record.
const TableConfig kSingleNoClear = {sizeof(Probe), false, 0, false, false,
                                    TAMBLIX_PARSE_ADAPTER(Probe, ParseProbe),
                                    TAMBLIX_PACK_ADAPTER(Probe, PackProbe)};
// The entries point at the configurations above, so those must live as long as the registry uses
// them. Namespace scope sees to that.
const tamblix::ConverterEntry kEntries[] = {
    {"EngineList", nullptr, nullptr, &kList},
    {"EngineArrayElements", nullptr, nullptr, &kArrayElements},
    {"EngineAlwaysArray", nullptr, nullptr, &kAlwaysArray},
    {"EngineSingleNoClear", nullptr, nullptr, &kSingleNoClear},
};
// Registers during static initialisation, before any test runs, so that the tests can reach the
// probe through the public calls by name.
const tamblix::ConverterRegistrar kRegistrar(kEntries);

// The table is pasted in as it stands, so it must be JSON text already: a string value needs its
// own quotes, as in "\"text\"".
std::string Reply(const std::string& table) {
  return R"({"result":true,"params":{"table":)" + table + "}}";
}

struct ParseCase {
  const char* name;
  std::string table;
  // At most 3, the length of the array that the test parses into.
  int records;         // buffer size in records
  int ret;             // expected result
  int counted;         // records added to the counter
  // Only the first `records` entries are compared, and those left out of an initialiser are 0.
  int kinds[3];        // expected kind per record (0: untouched/cleared)
};

class EngineParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(EngineParse, FillsAndCountsRecords) {
  const ParseCase& c = GetParam();
  Probe out[3];
  // An untouched kind would read 0x11111111, which no case expects, so an expected 0 proves that
  // the record was cleared.
  std::memset(out, 0x11, sizeof out);
  // Starting at 5 shows that the engine adds to the counter instead of setting it. It adds bytes,
  // not records: two records of 8 bytes give 5 + 16 = 21.
  int32_t counter = 5;
  std::string text = Reply(c.table);
  EXPECT_EQ(CORVA_ParseData(c.name, text.c_str(), out, sizeof(Probe) * c.records, &counter), c.ret);
  EXPECT_EQ(counter, 5 + c.counted * static_cast<int>(sizeof(Probe)));
  for (int i = 0; i < c.records; ++i) EXPECT_EQ(out[i].kind, c.kinds[i]) << "record " << i;
}

// Elements keep their index: with a null in the middle, records 0 and 2 are filled, record 1 stays
// cleared and the count is 2, so the counter does not tell where the last filled record lies.
// Elements that do not fit are dropped without failing the call: five objects in a buffer of three
// give result 1 and a count of 3.
INSTANTIATE_TEST_SUITE_P(
    Tables, EngineParse,
    ::testing::Values(
        ParseCase{"EngineList", R"([{"A":1},{"A":2}])", 3, 1, 2, {1, 1, 0}},
        ParseCase{"EngineList", R"({"A":1})", 3, 1, 1, {1, 0, 0}},
        ParseCase{"EngineList", R"([[1],[2]])", 2, 1, 1, {2, 0}},           // one element: the whole table
        ParseCase{"EngineList", R"([{"A":1},{"A":2},{"A":3},{"A":4},{"A":5}])", 3, 1, 3, {1, 1, 1}},
        ParseCase{"EngineList", R"([{"A":1},null,{"A":3}])", 3, 1, 2, {1, 0, 1}},
        // An empty array is a list of none for every name of several records:
        // nothing filled, nothing counted. One of nulls only is no list: the
        // table is one element; so is an empty array for a single-record name.
        ParseCase{"EngineList", R"([])", 2, 1, 0, {0, 0}},
        ParseCase{"EngineArrayElements", R"([])", 2, 1, 0, {0, 0}},
        ParseCase{"EngineSingleNoClear", R"([])", 1, 1, 1, {2}},
        ParseCase{"EngineList", R"([null,null])", 2, 1, 1, {2, 0}},
        ParseCase{"EngineList", R"(null)", 2, 1, 0, {0, 0}},
        ParseCase{"EngineArrayElements", R"([[1,2],[3]])", 3, 1, 2, {2, 2, 0}},
        ParseCase{"EngineArrayElements", R"([{"A":1},{"A":2}])", 2, 1, 1, {2, 0}},
        ParseCase{"EngineList", R"("text")", 1, 1, 1, {3}}));

TEST(EngineParse, RefusalsAndWhatTheyLeave) {
  Probe out[2];
  int32_t counter = 0;
  std::memset(out, 0x11, sizeof out);
  // Smaller than one record: nothing touched.
  EXPECT_EQ(CORVA_ParseData("EngineList", Reply("{}").c_str(), out, sizeof(Probe) - 1, &counter), 0);
  EXPECT_EQ(out[0].a, 0x11111111);
  // Refused in turn: a false "result", none at all, a 0 in its place, text that does not parse,
  // and an array at the top level.
  for (const char* text : {R"({"result":false,"params":{"table":{}}})", R"({"params":{"table":{}}})",
                           R"({"result":0})", "{not json", R"([1,2])"}) {
    EXPECT_EQ(CORVA_ParseData("EngineList", text, out, sizeof out, &counter), 0) << text;
  }
  EXPECT_EQ(counter, 0);
  EXPECT_EQ(out[0].a, 0);  // cleared before the reply was read
  // No "params": success with nothing filled; the counter is only added to.
  counter = 3;
  EXPECT_EQ(CORVA_ParseData("EngineList", R"({"result":true})", out, sizeof out, &counter), 1);
  EXPECT_EQ(counter, 3);
}

// A name that clears the caller's buffer leaves the same bytes whatever the
// buffer held before the call: on a text that does not read, a refused
// "result", a table of any shape, and for a buffer that ends in part of a
// record.
TEST(EngineParse, ClearingNamesLeaveTheSameBytesWhateverTheBufferHeld) {
  // Every name gets every text, whether or not it knows the members. The shapes matter: one
  // object, a list mixing objects with null, an array and a string, and a list of lists for names
  // whose elements are arrays.
  const char* const texts[] = {
      "{not json",
      "",
      R"({"result":false,"params":{"table":[{"Enable":true}]}})",
      R"({"params":{"table":[{"Enable":true}]}})",
      R"({"result":true,"params":{}})",
      R"({"result":true,"params":{"table":{"Enable":true,"Name":"gate","Period":5,"Mode":"Auto","Version":3}}})",
      R"({"result":true,"params":{"table":[{"Enable":true,"Name":"a"},null,[1,2],"text",{"Period":7}]}})",
      R"({"result":true,"params":{"table":[[{"Enable":true,"Name":"hot","Type":"Area","MeterRegion":)"
      R"({"Coordinates":[[1,2],[3,4],[5,6]]},"AlarmSetting":[{"Id":1,"Enable":true,"Threshold":60.5,)"
      R"("Result":"Max"}],"LocalParameters":{"Enable":true,"ObjectEmissivity":0.5}}],null,[],{"Enable":1}]}})",
  };
  unsigned count = 0;
  const tamblix::TableShape* shapes = tamblix::TableShapes(&count);
  int checked = 0;
  for (unsigned i = 0; i < count; ++i) {
    const tamblix::TableShape& s = shapes[i];
    const tamblix::ConverterEntry* parse = tamblix::FindConverter(s.name, tamblix::Direction::Parse);
    // Names that do not clear are left out, since keeping the caller's bytes is what they are for.
    if (parse == nullptr || parse->table == nullptr || !s.clear) continue;
    ++checked;
    // One exact record, then two and a half: for a record of 12 bytes that is 24 + 6 = 30, so the
    // last 6 bytes belong to no whole record and must still come out alike.
    for (const uint32_t size : {s.recordSize, s.recordSize * 2 + s.recordSize / 2}) {
      for (const char* text : texts) {
        // Any byte the call leaves unwritten stays 0 in one buffer and 0xA5 in the other, so
        // comparing the two finds it without knowing the record's layout.
        std::vector<unsigned char> cleared(size, 0), dirty(size, 0xA5);
        int clearedLen = 0, dirtyLen = 0;
        const int clearedResult = CORVA_ParseData(s.name, text, cleared.data(), size, &clearedLen);
        const int dirtyResult = CORVA_ParseData(s.name, text, dirty.data(), size, &dirtyLen);
        EXPECT_EQ(dirtyResult, clearedResult) << s.name << " " << text;
        EXPECT_EQ(dirtyLen, clearedLen) << s.name << " " << text;
        EXPECT_TRUE(dirty == cleared) << s.name << " (" << size << " bytes) " << text;
      }
    }
  }
  // Keeps the test from passing by skipping: if the names were not registered, the loop would
  // compare nothing.
  EXPECT_GE(checked, 60);
}

TEST(EngineParse, NamesThatKeepTheCallersValues) {
  // The 77 must survive a successful call that has no table to read. The call also passes no
  // counter, which is allowed.
  Probe out{77, 0};
  EXPECT_EQ(CORVA_ParseData("EngineSingleNoClear", R"({"result":true})", &out, sizeof out, nullptr), 1);
  EXPECT_EQ(out.a, 77);
}

TEST(EnginePack, ArrayOrObjectAndTheBufferLimit) {
  Probe in[2] = {{1, 0}, {2, 0}};
  char text[64];
  // The input size decides the number of records: 8 bytes are one record and give an object, 16
  // bytes are two and give an array.
  ASSERT_EQ(CORVA_PacketData("EngineList", in, sizeof(Probe), text, sizeof text), 1);
  EXPECT_STREQ(text, "{\"A\":1}\n");
  ASSERT_EQ(CORVA_PacketData("EngineList", in, sizeof in, text, sizeof text), 1);
  EXPECT_STREQ(text, "[{\"A\":1},{\"A\":2}]\n");
  ASSERT_EQ(CORVA_PacketData("EngineAlwaysArray", in, sizeof(Probe), text, sizeof text), 1);
  EXPECT_STREQ(text, "[{\"A\":1}]\n");
  ASSERT_EQ(CORVA_PacketData("EngineSingleNoClear", in, sizeof in, text, sizeof text), 1);
  EXPECT_STREQ(text, "{\"A\":1}\n");  // a single-record name writes record 0 alone

  // "{"A":1}\n" is 8 characters: a buffer of 8 cannot hold its terminator.
  std::memset(text, 'x', sizeof text);
  EXPECT_EQ(CORVA_PacketData("EngineList", in, sizeof(Probe), text, 8), 0);
  // A failed call leaves no partial text: all 8 bytes are cleared, not just the first.
  EXPECT_EQ(std::string(text, 8), std::string(8, '\0'));
  // 8 characters and the terminator make 9, the smallest buffer that works.
  EXPECT_EQ(CORVA_PacketData("EngineList", in, sizeof(Probe), text, 9), 1);
}

TEST(EnginePack, InputShorterThanOneRecordIsRefused) {
  Probe in{1, 0};
  char text[16];
  std::memset(text, 'x', sizeof text);
  // 7 bytes, one short of a record. The refusal still leaves an empty string in the output, as the
  // next check shows.
  EXPECT_EQ(CORVA_PacketData("EngineList", &in, sizeof in - 1, text, sizeof text), 0);
  EXPECT_EQ(text[0], '\0');
  EXPECT_EQ(CORVA_PacketData("EngineSingleNoClear", &in, 0, text, sizeof text), 0);
  EXPECT_EQ(CORVA_PacketData("EngineList", &in, sizeof in, text, 0), 0);
}

// --- the core's own table-driven configurations ---

template <typename R>
int Parse(const char* name, const std::string& table, R* out, int32_t* counter = nullptr) {
  std::string text = Reply(table);
  // Offers room for exactly one record, so the counter can grow by sizeof(R) at most.
  return CORVA_ParseData(name, text.c_str(), out, sizeof(R), counter);
}

// Returns the text with the newline that the packer ends it with, so callers compare against the
// table plus "\n". A failure gives "<failed>", which is no JSON and so matches no expected text.
template <typename R>
std::string Pack(const char* name, const R& in) {
  char text[8192];
  if (CORVA_PacketData(name, &in, sizeof(R), text, sizeof text) != 1) return "<failed>";
  return text;
}

TEST(CoreTables, WorkTimeBothDirections) {
  tagCFG_WORKTIME_INFO r{};
  // The members stand in alphabetical order because jsoncpp writes object members sorted by name.
  // Only then can the packed text equal this one. 4000000000 is above the signed 32-bit maximum of
  // 2147483647, so it also shows that the field is unsigned.
  const std::string table =
      R"({"Enable":true,"OutTimeEnd":4000000000,"OutTimeStart":60,"WorkTimeEnd":"18:30:00","WorkTimeStart":"08:05:09"})";
  ASSERT_EQ(Parse("WorkTime", table, &r), 1);
  EXPECT_EQ(r.bEnable, 1);
  EXPECT_EQ(r.stuWorkTimeStart[0], 8);
  EXPECT_EQ(r.stuWorkTimeStart[1], 5);
  EXPECT_EQ(r.stuWorkTimeStart[2], 9);
  EXPECT_EQ(r.stuWorkTimeEnd[0], 18);
  EXPECT_EQ(r.nOutTimeEnd, 4000000000u);
  EXPECT_EQ(Pack("WorkTime", r), table + "\n");
  r.bEnable = 2;  // only exactly 1 packs as true
  EXPECT_NE(Pack("WorkTime", r).find("\"Enable\":false"), std::string::npos);
}

TEST(CoreTables, ZdoBasicInfoRangesAndRoundTrip) {
  tagCFG_ZDO_BASIC_INFO r{};
  ASSERT_EQ(Parse("ZDOBasicInfo", R"({"DeviceType":9,"Type":0,"Number":"8001"})", &r), 1);
  // 9 lies outside the accepted range and reads as 0, while the call still succeeds. 7 is accepted
  // further down.
  EXPECT_EQ(r.emDeviceType, 0);
  EXPECT_EQ(r.emType, 0);
  EXPECT_STREQ(r.szNumber, "8001");
  const std::string table =
      "{\"AnalogVersion\":\"\xE4\xB8\xAD\",\"DeviceType\":7,\"FaceDetect\":true,\"Number\":\"0101\","
      "\"Position\":-3,\"Type\":2}";
  ASSERT_EQ(Parse("ZDOBasicInfo", table, &r), 1);
  EXPECT_EQ(r.emDeviceType, 7);
  EXPECT_EQ(r.emType, 2);
  EXPECT_STREQ(r.szAnalogVersion, "\xD6\xD0");  // held in the ANSI code page
  EXPECT_EQ(r.nPosition, -3);
  // The name is held as two bytes but comes back as the three UTF-8 bytes of the input, so packing
  // converts the code page in the other direction.
  EXPECT_EQ(Pack("ZDOBasicInfo", r), table + "\n");
  // Wrong member types read as absent instead of failing the call.
  ASSERT_EQ(Parse("ZDOBasicInfo", R"({"DeviceType":"x","Number":5,"Position":[1]})", &r), 1);
  // The parse before left 7 and "0101" in this record, so 0 and an empty text show that nothing
  // stale survives.
  EXPECT_EQ(r.emDeviceType, 0);
  EXPECT_STREQ(r.szNumber, "");
}

TEST(CoreTables, GpsLimitsAndTables) {
  std::string entries;
  // 20 entries against the 16 that the record holds. Each SaveDays carries its index, except in
  // entry 1, so entry 15 can be recognised as the last one kept.
  for (int i = 0; i < 20; ++i) {
    if (i) entries += ",";
    entries += i == 1 ? R"({"CurMode":"gps","TransferPlatform":["Zemlo","JTBB","x","Zemlo"]})"
                      : R"({"CurMode":"BEIDOU","SupportModes":["GPS","MIX"],"SaveDays":)" + std::to_string(i) + "}";
  }
  tagCFG_GPS_INFO r{};
  int32_t counter = 0;
  ASSERT_EQ(Parse("GPS", "[" + entries + "]", &r, &counter), 1);
  // One record's worth of bytes: the whole list lives inside a single tagCFG_GPS_INFO, so its 20
  // elements do not count as 20 records.
  EXPECT_EQ(counter, 2116);
  EXPECT_EQ(r.nCount, 16);
  EXPECT_EQ(r.stuGps[15].nSaveDays, 15);
  EXPECT_EQ(r.stuGps[0].emCurMode, 2);
  EXPECT_EQ(r.stuGps[0].nSupportModes, 2);
  EXPECT_EQ(r.stuGps[0].emSupportModes[1], 4);
  EXPECT_EQ(r.stuGps[1].emCurMode, 0);  // lookups are exact, case included
  // Four platforms were sent and three are kept. The unknown "x" is not skipped: it takes slot 2
  // with the value 0.
  EXPECT_EQ(r.stuGps[1].nTransferPlatform, 3);
  EXPECT_EQ(r.stuGps[1].emTransferPlatform[1], 2);
  EXPECT_EQ(r.stuGps[1].emTransferPlatform[2], 0);

  tagCFG_GPS_INFO one{};
  one.nCount = 1;
  one.stuGps[0].emCurMode = 3;
  one.stuGps[0].nSupportModes = 9;  // cut to 5
  one.stuGps[0].emSupportModes[0] = 1;
  one.stuGps[0].emSupportModes[1] = 99;  // outside the table: empty text
  std::strcpy(one.stuGps[0].szCurModule, "M1");
  std::string text = Pack("GPS", one);
  EXPECT_NE(text.find(R"("CurMode":"GLONASS")"), std::string::npos) << text;
  // Five entries from the count of 9: 1 gives "GPS", 99 gives empty text, and so do the three
  // slots still at 0.
  EXPECT_NE(text.find(R"("SupportModes":["GPS","","","",""])"), std::string::npos) << text;
  tagCFG_GPS_INFO back{};
  ASSERT_EQ(Parse("GPS", text.substr(0, text.size() - 1), &back), 1);
  EXPECT_EQ(back.nCount, 1);
  EXPECT_EQ(back.stuGps[0].emCurMode, 3);
  EXPECT_STREQ(back.stuGps[0].szCurModule, "M1");

  tagCFG_GPS_INFO none{};
  // A count of 0 packs as null, not as an empty array.
  EXPECT_EQ(Pack("GPS", none), "null\n");
}

TEST(CoreTables, GpsLocationVersionBufferAndMissingParams) {
  tagCFG_GPS_LOCATION_VERSION r{};
  char small[3];
  EXPECT_EQ(CORVA_ParseData("GPSLocationVersion", Reply("{}").c_str(), small, sizeof small, nullptr), 0);
  int32_t counter = 0;
  // Set beforehand so that the 0 checked below can only come from the clearing.
  r.nVersion = 9;
  EXPECT_EQ(CORVA_ParseData("GPSLocationVersion", R"({"result":true})", &r, sizeof r, &counter), 1);
  EXPECT_EQ(counter, 0);
  EXPECT_EQ(r.nVersion, 0u);  // cleared, nothing filled
  ASSERT_EQ(Parse("GPSLocationVersion", R"({"Version":3000000000})", &r), 1);
  EXPECT_EQ(r.nVersion, 3000000000u);
  EXPECT_EQ(Pack("GPSLocationVersion", r), "{\"Version\":3000000000}\n");
}

TEST(CoreTables, AroudWifiSearchListsAndArrays) {
  tagCFG_AROUDWIFISEARCH_INFO r[2]{};
  int32_t counter = 0;
  // The inner array is not an object, so the engine takes the table as one element and passes it
  // on whole. The record's own parser refuses it, yet the call returns 1.
  std::string text = Reply(R"([[1,2]])");
  ASSERT_EQ(CORVA_ParseData("AroudWifiSearch", text.c_str(), r, sizeof r, &counter), 1);
  EXPECT_EQ(counter, 12);  // counted although the element was refused
  EXPECT_EQ(r[0].bEnable, 0);
  text = Reply(R"([{"Enable":true,"Period":5},{"OptimizNotification":true,"Period":7}])");
  ASSERT_EQ(CORVA_ParseData("AroudWifiSearch", text.c_str(), r, sizeof r, &counter), 1);
  EXPECT_EQ(r[0].nPeriod, 5);
  EXPECT_EQ(r[1].bOptimizNotification, 1);
  char out[256];
  ASSERT_EQ(CORVA_PacketData("AroudWifiSearch", r, sizeof r, out, sizeof out), 1);
  // Members missing from the reply are written out as false, because the record has no way to mark
  // a field as absent.
  EXPECT_STREQ(out,
               "[{\"Enable\":true,\"OptimizNotification\":false,\"Period\":5},"
               "{\"Enable\":false,\"OptimizNotification\":true,\"Period\":7}]\n");
}

TEST(CoreTables, LightingScheduleRoundTrip) {
  std::string rows;
  for (int d = 0; d < 8; ++d) {
    rows += d ? ",[" : "[";
    // The row number goes into the starting hour, so row 7 begins at 07:00:00 and a mix-up of rows
    // would show. One digit after the "0" is enough for 8 rows.
    for (int s = 0; s < 6; ++s) rows += std::string(s ? "," : "") + "\"1 0" + std::to_string(d) + ":00:00-23:59:59\"";
    rows += "]";
  }
  std::string table = "{\"TimeSchedule\":[" + rows + "]}";
  tagCFG_LIGHTING_SCHEDULE_INFO r{};
  ASSERT_EQ(Parse("LightingSchedule", table, &r), 1);
  EXPECT_EQ(r.holidayPresent, 1);
  EXPECT_EQ(r.sections[7][5].beginHour, 7);
  EXPECT_EQ(r.sections[3][0].endSecond, 59);
  EXPECT_EQ(Pack("LightingSchedule", r), table + "\n");
}

TEST(CoreTables, CapabilityListsOfTheCoreNames) {
  char out[256];
  tagCFG_WORKTIME_INFO r{};
  for (const char* name : {"GPS", "ZDOBasicInfo", "GPSLocationVersion", "WorkTime", "LightingSchedule",
                           "AroudWifiSearch"}) {
    EXPECT_NE(tamblix::FindConverter(name, tamblix::Direction::Parse), nullptr) << name;
    EXPECT_NE(tamblix::FindConverter(name, tamblix::Direction::Pack), nullptr) << name;
  }
  EXPECT_EQ(CORVA_PacketData("WorkTime", &r, sizeof r, out, sizeof out), 1);
}

TEST(EngineRoutines, TheArgumentOrderOtherFamiliesCall) {
  Probe out[2]{};
  int32_t counter = 0;
  std::string text = Reply(R"([{"A":4},{"A":5}])");
  // Calls the engine directly, without the registry, so the record size and the flags are passed
  // by hand. Two records of 8 bytes bring the counter to 16.
  ASSERT_EQ(ParseConfigTable(text.c_str(), out, sizeof out, &counter, TAMBLIX_PARSE_ADAPTER(Probe, ParseProbe),
                             sizeof(Probe), 0, true, true),
            1);
  EXPECT_EQ(out[1].a, 5);
  EXPECT_EQ(counter, 16);
  char json[64];
  // The input holds two records, but the false flag limits packing to the first, and the true one
  // after it asks for the array brackets.
  ASSERT_EQ(PackConfigTable(out, sizeof out, json, sizeof json, TAMBLIX_PACK_ADAPTER(Probe, PackProbe),
                            sizeof(Probe), false, true),
            1);
  EXPECT_STREQ(json, "[{\"A\":4}]\n");  // one record, written as an array
}

TEST(Concurrency, ConversionsRunOnManyThreadsAtOnce) {
  const std::string reply = Reply(
      "{\"AnalogVersion\":\"\xE4\xB8\xAD\",\"DeviceType\":3,\"Number\":\"0101\",\"Type\":1}");
  std::vector<std::thread> threads;
  std::vector<int> failures(4, 0);
  for (int t = 0; t < 4; ++t) {
    // t is captured by value because the loop goes on changing it. The reply and the failure
    // counts are captured by reference, which holds because the threads are joined before either
    // goes out of scope.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 300; ++i) {
        tagCFG_ZDO_BASIC_INFO r{};
        char text[512];
        if (CORVA_ParseData("ZDOBasicInfo", reply.c_str(), &r, sizeof r, nullptr) != 1 ||
            std::strcmp(r.szAnalogVersion, "\xD6\xD0") != 0 ||
            CORVA_PacketData("ZDOBasicInfo", &r, sizeof r, text, sizeof text) != 1 ||
            std::strstr(text, "\"AnalogVersion\":\"\xE4\xB8\xAD\"") == nullptr)
          ++failures[t];
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int f : failures) EXPECT_EQ(f, 0);
}

TEST(TableShapes, EveryRegisteredTableEntryAgreesWithItsShape) {
  unsigned count = 0;
  const tamblix::TableShape* shapes = tamblix::TableShapes(&count);
  // An exact count: adding or removing a shape means changing this number too.
  EXPECT_EQ(count, 77u);
  int registered = 0;
  for (unsigned i = 0; i < count; ++i) {
    const tamblix::TableShape& s = shapes[i];
    const tamblix::ConverterEntry* parse = tamblix::FindConverter(s.name, tamblix::Direction::Parse);
    const tamblix::ConverterEntry* pack = tamblix::FindConverter(s.name, tamblix::Direction::Pack);
    if (parse == nullptr) {
      // A name that cannot be parsed must not be packable either, so a family is registered whole
      // or not at all.
      EXPECT_EQ(pack, nullptr) << s.name;
      continue;  // its family is not linked in
    }
    ++registered;
    // Has to stop the test here, as the checks below read through this pointer.
    ASSERT_NE(parse->table, nullptr) << s.name;
    EXPECT_EQ(parse->table->recordSize, s.recordSize) << s.name;
    EXPECT_EQ(parse->table->several, s.several) << s.name;
    EXPECT_EQ(parse->table->elementDepth, s.elementDepth) << s.name;
    EXPECT_EQ(parse->table->clear, s.clear) << s.name;
    EXPECT_EQ(parse->table->arrayWhenSingle, s.arrayWhenSingle) << s.name;
    EXPECT_EQ(pack != nullptr, s.packs) << s.name;
  }
  // The six core names are linked into this test, so fewer would mean that the loop skipped
  // entries it should compare.
  EXPECT_GE(registered, 6);
  // An unknown name gives a configuration with record size 0 instead of an error, so a misspelt
  // name shows only in that size.
  EXPECT_EQ(tamblix::MakeTableConfig("NoSuchTable", nullptr, nullptr).recordSize, 0u);
  // The adapter passed in is dropped for this name: the shape table, not the caller, decides
  // whether a name packs.
  EXPECT_EQ(tamblix::MakeTableConfig("DeviceInfo", nullptr, TAMBLIX_PACK_ADAPTER(Probe, PackProbe)).packElement,
            nullptr);
}

}  // namespace
