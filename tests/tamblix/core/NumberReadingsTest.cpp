// Every reading of a number that the converters share, over the same values
// as the library's reader types them.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ConverterKit.h"
#include "Utils/JsonValue.h"
#include "convert/access/AccessRecords.h"
#include "convert/encode/EncodeRecords.h"
#include "convert/feature/AccessSynopsis.h"
#include "convert/feature/FeatureRecords.h"
#include "convert/record/RecordRecords.h"
#include "convert/storage/StorageRecords.h"
#include "convert/traffic/TrafficRecords.h"
#include "protocol/LenientJson.h"

namespace {

Json::Value Read(const char* text) {
  Json::Value v;
  EXPECT_TRUE(tamblix::JsonParseText(text, v)) << text;
  return v;
}

}  // namespace

// The reader keeps integers up to 2^63 - 1 as signed ones (their low 32 bits
// read) and only larger ones unsigned, which no 32-bit reading keeps; the
// ranged readings give 0 for what does not fit their field.
TEST(NumberReadings, EveryReaderOverIntegersRealsAndTexts) {
  const struct {
    const char* text;
    int32_t lenient;
    uint32_t lenientU;
    int32_t ranged;
    uint32_t rangedU;
    int32_t core;
    uint32_t coreU;
  } kRows[] = {
      {"9223372036854775808", 0, 0u, 0, 0u, 0, 0u},
      {"9223372036854775809", 0, 0u, 0, 0u, 0, 0u},
      {"18446744073709551615", 0, 0u, 0, 0u, 0, 0u},
      {"9223372036854775807", -1, 4294967295u, 0, 0u, -1, 4294967295u},
      {"3000000000", -1294967296, 3000000000u, 0, 3000000000u, -1294967296, 3000000000u},
      {"4294967299", 3, 3u, 0, 0u, 3, 3u},
      {"2147483647", 2147483647, 2147483647u, 2147483647, 2147483647u, 2147483647, 2147483647u},
      {"-1", -1, 0u, -1, 0u, -1, 4294967295u},
      {"-2147483649", 2147483647, 0u, 0, 0u, 2147483647, 2147483647u},
      {"-9223372036854775808", 0, 0u, 0, 0u, 0, 0u},
      {"37", 37, 37u, 37, 37u, 37, 37u},
      {"3000000000.0", 0, 3000000000u, 0, 3000000000u, 2147483647, 3000000000u},
      {"-1.5", -1, 0u, -1, 0u, -1, 0u},
      {"5.9", 5, 5u, 5, 5u, 5, 5u},
      {"1e30", 0, 0u, 0, 0u, 2147483647, 4294967295u},
      {"\"7\"", 0, 0u, 0, 0u, 0, 0u},
      {"\"\"", 0, 0u, 0, 0u, 0, 0u},
      {"true", 1, 1u, 0, 0u, 1, 1u},
      {"null", 0, 0u, 0, 0u, 0, 0u},
      {"[5]", 0, 0u, 0, 0u, 0, 0u},
  };
  for (const auto& r : kRows) {
    SCOPED_TRACE(r.text);
    const Json::Value v = Read(r.text);
    EXPECT_EQ(tamblix::LenientInt(v), r.lenient);
    EXPECT_EQ(tamblix::LenientUInt(v), r.lenientU);
    EXPECT_EQ(tamblix::RangedInt(v, false), r.ranged);
    EXPECT_EQ(tamblix::RangedUInt(v, false), r.rangedU);
    // Booleans count only where the reading is told to.
    EXPECT_EQ(tamblix::RangedInt(v, true), v.isBool() ? 1 : r.ranged);
    EXPECT_EQ(tamblix::RangedUInt(v, true), v.isBool() ? 1u : r.rangedU);
    EXPECT_EQ(tamblix::JsonInt(v), r.core);
    EXPECT_EQ(tamblix::JsonUInt(v), r.coreU);
  }
}

// Members read only from integers, or only within a few values, take an
// integer above 2^63 - 1 as one that is none of them; the parse goes on.
// (A record's pack writes these only for those values, so the sweep over
// every handler does not reach them.)
TEST(NumberReadings, IntegersAboveTheSignedRangeInMembersOfFewValues) {
  using tamblixtest::Reply;
  const struct {
    const char* name;
    std::string reply;  // '@' stands for the value
    uint32_t size;
    size_t offset;
    int32_t expected;
  } kRows[] = {
      {"RainBrushMode", Reply(R"({"EnableMode":@})"), sizeof(tagCFG_RAINBRUSHMODE_INFO),
       offsetof(tagCFG_RAINBRUSHMODE_INFO, emEnableMode), 0},
      {"AccessControl", Reply(R"({"ReadCardState":@})"), sizeof(tagCFG_ACCESS_EVENT_INFO),
       offsetof(tagCFG_ACCESS_EVENT_INFO, emReadCardState), -1},
      {"accessControlManager.getCaps", R"({"result":true,"params":{"caps":{"CustomPasswordEncryption":@}}})",
       sizeof(tagCFG_ACCESSCONTROL_CAPS), offsetof(tagCFG_ACCESSCONTROL_CAPS, emCustomPasswordEncryption), 0},
      {"VideoWidgetNumberStat", Reply(R"({"TextAlign":@})"), sizeof(tagCFG_VIDEO_WIDGET_NUMBER_STAT_INFO),
       offsetof(tagCFG_VIDEO_WIDGET_NUMBER_STAT_INFO, emTextAlign), 0},
      {"TrafficIO", Reply(R"({"Lanes":[{"Coils":[{"TriggerMode":@}]}]})"), sizeof(tagCFG_TRAFFICIO_INFO),
       offsetof(tagCFG_TRAFFICIO_INFO, stuLanes[0].stuCoils[0].emTriggerMode), 0},
  };
  for (const auto& r : kRows) {
    for (const char* big : {"9223372036854775808", "18446744073709551615"}) {
      std::string reply = r.reply;
      reply.replace(reply.find('@'), 1, big);
      SCOPED_TRACE(std::string(r.name) + " " + reply);
      std::vector<unsigned char> record(r.size, 0xFF);
      ASSERT_EQ(tamblixtest::Parse(r.name, reply, record.data(), r.size), 1);
      int32_t field;
      std::memcpy(&field, record.data() + r.offset, sizeof field);
      EXPECT_EQ(field, r.expected);
    }
  }
}

// A channel counted from 1 in the text and from 0 in the record, and a code
// kept one above the text's: the step wraps at the 32-bit ends (in 32-bit
// two's complement, never as a signed overflow), both ways.
TEST(NumberReadings, ChannelStepsWrapAtThe32BitEnds)
{
    using tamblixtest::Reply;
    const struct
    {
        const char* name;
        std::string reply; // '@' stands for the number
        uint32_t size;
        size_t offset;
    } kParses[] = {
        {"HolidaySchedule", R"({"result":true,"HolidaySchedule":[{"Chn":@}]})", sizeof(tagCFG_HOLIDAYSCHEDULE_INFO),
         offsetof(tagCFG_HOLIDAYSCHEDULE_INFO, nChannel)},
        {"RecordToGroup", Reply(R"([{"Channel":@}])"), sizeof(tagCFG_RECORDTOGROUP_INFO),
         offsetof(tagCFG_RECORDTOGROUP_INFO, nChannel)},
        {"WaterMark", R"({"WaterMark":{"Chn":@}})", sizeof(tagCFG_WATERMARK_INFO),
         offsetof(tagCFG_WATERMARK_INFO, nChannel)},
        {"SnapInfo", R"({"SnapInfo":{"Chn":@}})", sizeof(tagCFG_SNAPINFO_INFO),
         offsetof(tagCFG_SNAPINFO_INFO, nChannel)},
    };
    const struct
    {
        const char* text;
        int32_t record;
    } kReads[] = {{"-2147483648", INT32_MAX}, {"-2147483647", INT32_MIN}, {"2147483647", INT32_MAX - 1}, {"1", 0}};
    for (const auto& p : kParses) {
        for (const auto& v : kReads) {
            std::string reply = p.reply;
            reply.replace(reply.find('@'), 1, v.text);
            SCOPED_TRACE(std::string(p.name) + " " + reply);
            std::vector<unsigned char> record(p.size, 0);
            ASSERT_EQ(tamblixtest::Parse(p.name, reply, record.data(), p.size), 1);
            int32_t channel;
            std::memcpy(&channel, record.data() + p.offset, sizeof channel);
            EXPECT_EQ(channel, v.record);
        }
    }
    // And back: the record's end values go out one step on, wrapped.
    for (const int32_t channel : {INT32_MAX, INT32_MAX - 1, INT32_MIN}) {
        SCOPED_TRACE(channel);
        const Json::Value out = static_cast<Json::Int>(static_cast<int32_t>(static_cast<uint32_t>(channel) + 1u));
        tagCFG_HOLIDAYSCHEDULE_INFO holiday{};
        holiday.nChannel = channel;
        EXPECT_EQ(tamblixtest::ToJson(tamblixtest::PackOne("HolidaySchedule", holiday))["HolidaySchedule"][0]["Chn"],
                  out);
        tagCFG_WATERMARK_INFO mark{};
        mark.nChannel = channel;
        EXPECT_EQ(tamblixtest::ToJson(tamblixtest::PackOne("WaterMark", mark))["WaterMark"]["Chn"], out);
    }
    // Codes kept one above the device's go back one below, wrapped.
    for (const int32_t code : {INT32_MIN, INT32_MIN + 1}) {
        const Json::Value out = static_cast<Json::Int>(static_cast<int32_t>(static_cast<uint32_t>(code) - 1u));
        tagCFG_ACCESS_EVENT_INFO door{};
        door.abMethod = 1;
        door.emDoorOpenMethod = code;
        const Json::Value packed = tamblixtest::ToJson(tamblixtest::PackOne("AccessControl", door));
        EXPECT_EQ((packed.isArray() ? packed[0] : packed)["Method"], out) << code;
    }
}
