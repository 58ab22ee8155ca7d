// Packs given less than their record: the device must not be sent "null"
// while the caller is told the text was written.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "AlarmTestUtil.h"
#include "convert/access/AccessRecords.h"
#include "convert/media/MediaRecords.h"
#include "convert/output/OutputRecords.h"
#include "convert/ptz/PtzRecords.h"
#include "protocol/TimeSchedule.h"

using namespace alarmtest;

namespace {

struct ShortCase {
  const char* name;
  uint32_t size;      // bytes handed to the pack
  bool packs;         // whether a text is written
  const char* member; // a member the written text holds
};

TEST(ShortInputPacks, RefusedBelowTheRecordWrittenFromIt) {
  // One buffer, large enough for every record below, filled with a record of each kind in turn.
  constexpr uint32_t kGeneral = sizeof(tagCFG_ACCESSCONTROLGENERAL_INFO);
  constexpr uint32_t kMatrix = sizeof(tagCFG_AUDIOMATRIXCONFIG_INFO);
  const ShortCase cases[] = {
      {"ZDSCallInfo", 0, false, nullptr},
      {"ZDSCallInfo", 27, false, nullptr},
      {"ZDSCallInfo", 28, true, "CalledEnable"},
      {"AccessControlGeneral", 0, false, nullptr},
      {"AccessControlGeneral", kGeneral - 1, false, nullptr},
      {"AccessControlGeneral", kGeneral, true, "AccessControlASG"},
      {"AudioMatrixConfig", 0, false, nullptr},
      {"AudioMatrixConfig", 11, false, nullptr},
      {"AudioMatrixConfig", 12, true, nullptr},  // the length the parse reports
      {"AudioMatrixConfig", kMatrix, true, nullptr},
  };
  for (const ShortCase& c : cases) {
    auto buffer = std::make_unique<unsigned char[]>(kGeneral);
    std::memset(buffer.get(), 0, kGeneral);
    if (std::strcmp(c.name, "ZDSCallInfo") == 0) {
      TimeSectionRecord t{1, 8, 0, 0, 20, 30, 0};
      std::memcpy(buffer.get(), &t, sizeof t);
    } else if (std::strcmp(c.name, "AudioMatrixConfig") == 0) {
      tagCFG_AUDIOMATRIXCONFIG_INFO m{};
      m.nMatrixNum = 2;
      m.stuMatrix[1].bValid = 1;
      m.stuMatrix[1].nOutputNum = 2;
      m.stuMatrix[1].stuOutputs[1].bValid = 1;
      m.stuMatrix[1].stuOutputs[1].nInputNum = 2;
      m.stuMatrix[1].stuOutputs[1].nInputChannel[0] = 3;
      m.stuMatrix[1].stuOutputs[1].nInputChannel[1] = 4;
      std::memcpy(buffer.get(), &m, sizeof m);
    }
    const std::string text = Pack(c.name, buffer.get(), c.size);
    SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.size) + " bytes");
    if (!c.packs) {
      EXPECT_EQ(text, "<fail>");
      continue;
    }
    ASSERT_NE(text, "<fail>");
    if (c.member != nullptr) {
      EXPECT_TRUE(ParseJson(text).isMember(c.member)) << text;
    } else {
      EXPECT_EQ(text, "[null,[null,{\"InputChannel\":[3,4]}]]\n");
    }
  }
}

// The one-record packs: no bytes pack "null", fewer than a record are refused.
TEST(ShortInputPacks, OneRecordPacksRefuseAPartOfARecord) {
  const struct {
    const char* name;
    uint32_t size;
  } cases[] = {{"MovedDetect", sizeof(tagCFG_MOVEDDETECT_INFO)},   {"Floodlight", sizeof(tagCFG_FLOODLIGHT_INFO)},
               {"AirFan", sizeof(tagCFG_FLOODLIGHT_INFO)},         {"LightGlobal", sizeof(tagCFG_LIGHTGLOBAL_INFO)},
               {"Snap", sizeof(tagCFG_SNAP_INFO)},                 {"AudioSpirit", sizeof(tagCFG_AUDIOSPIRIT_INFO)},
               {"AudioInput", sizeof(tagCFG_AUDIOINPUT_INFO)},     {"LowerMatrix", sizeof(tagCFG_LOWERMATRIX_INFO)},
               {"ComposeChannel", sizeof(tagCFG_COMPOSECHANNEL_INFO)}, {"ComposeLinkage", sizeof(tagCFG_COMPOSECHANNEL_INFO)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto buffer = std::make_unique<unsigned char[]>(c.size);
    std::memset(buffer.get(), 0, c.size);
    EXPECT_EQ(Pack(c.name, buffer.get(), 0), "null\n");
    EXPECT_EQ(Pack(c.name, buffer.get(), 1), "<fail>");
    EXPECT_EQ(Pack(c.name, buffer.get(), c.size - 1), "<fail>");
    EXPECT_NE(Pack(c.name, buffer.get(), c.size), "<fail>");
  }
}

// Packs by the length of their input: an object only for exactly one record
// (R + 1 to 2R - 1 bytes give an array of one), and a part of a record is
// refused rather than sent as "null" with success.
TEST(ShortInputPacks, ShapeFollowsTheInputLength) {
  enum Shape { Fail, Null, Object, Array1, Array2 };
  constexpr uint32_t kIdle = sizeof(tagCFG_IDLE_MOTION_INFO), kStanding = sizeof(tagCFG_STANDING_TIME_INFO),
                     kEnclosure = sizeof(tagCFG_ENCLOSURE_SCHEDULE_LIST),
                     kSilence = sizeof(tagCFG_AUDIOMATRIXSILENCE_INFO), kIn = sizeof(tagCFG_AUDIOINPUTVOLUME_INFO),
                     kOut = sizeof(tagCFG_AUDIOOUTPUTVOLUME_INFO);
  const struct {
    const char* name;
    uint32_t record, size;
    Shape shape;
  } cases[] = {
      {"IdleMotion", kIdle, kIdle - 1, Fail},          {"IdleMotion", kIdle, kIdle, Object},
      {"IdleMotion", kIdle, kIdle + 1, Array1},        {"IdleMotion", kIdle, 2 * kIdle - 1, Array1},
      {"IdleMotion", kIdle, 2 * kIdle, Array2},        {"StandingTime", kStanding, kStanding - 1, Fail},
      {"StandingTime", kStanding, kStanding, Object},  {"StandingTime", kStanding, kStanding + 1, Array1},
      {"StandingTime", kStanding, 2 * kStanding - 1, Array1}, {"StandingTime", kStanding, 2 * kStanding, Array2},
      {"EnclosureTimeSchedule", kEnclosure, kEnclosure - 1, Fail},
      {"EnclosureTimeSchedule", kEnclosure, kEnclosure, Object},
      {"EnclosureTimeSchedule", kEnclosure, kEnclosure + 1, Array1},
      {"EnclosureTimeSchedule", kEnclosure, 2 * kEnclosure - 1, Array1},
      {"EnclosureTimeSchedule", kEnclosure, 2 * kEnclosure, Array2},
      // The silence list: no bytes write "null"; 12 bytes (what its parse
      // reports) lack the entry pointer.
      {"AudioMatrixSilence", kSilence, 0, Null},       {"AudioMatrixSilence", kSilence, 12, Fail},
      {"AudioMatrixSilence", kSilence, kSilence - 1, Fail}, {"AudioMatrixSilence", kSilence, kSilence, Array2},
      // The volumes: the array of the count's volumes from a whole record.
      {"AudioInputVolume", kIn, 1, Fail},              {"AudioInputVolume", kIn, kIn - 1, Fail},
      {"AudioInputVolume", kIn, kIn, Array2},          {"AudioOutputVolume", kOut, 1, Fail},
      {"AudioOutputVolume", kOut, kOut - 1, Fail},     {"AudioOutputVolume", kOut, kOut, Array2},
      {"AudioMixVolume", kOut, 1, Fail},               {"AudioMixVolume", kOut, kOut - 1, Fail},
      {"AudioMixVolume", kOut, kOut, Array2},
  };
  tagCFG_AUDIOMATRIXSILENCE_ENTRY entry{};
  entry.nMatrix = 1;
  entry.nOutput = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.size) + " bytes");
    // Two records of each kind, each with something to write.
    auto buffer = std::make_unique<unsigned char[]>(2 * c.record);
    std::memset(buffer.get(), 0, 2 * c.record);
    for (uint32_t k = 0; k < 2; ++k) {
      unsigned char* r = buffer.get() + k * c.record;
      const int32_t count = 2;
      if (std::strcmp(c.name, "AudioMatrixSilence") == 0) {
        tagCFG_AUDIOMATRIXSILENCE_INFO silence{1, 0, &entry};
        std::memcpy(r, &silence, sizeof silence);
      } else if (std::strcmp(c.name, "IdleMotion") != 0 && std::strcmp(c.name, "StandingTime") != 0) {
        std::memcpy(r, &count, 4);  // enclosures or volumes
      }
    }
    const std::string text = Pack(c.name, buffer.get(), c.size);
    if (c.shape == Fail) {
      EXPECT_EQ(text, "<fail>");
      continue;
    }
    if (text == "<fail>") {
      ADD_FAILURE() << "refused";
      continue;
    }
    const Json::Value v = ParseJson(text);
    switch (c.shape) {
      case Null:
        EXPECT_EQ(text, "null\n");
        break;
      case Object:
        EXPECT_TRUE(v.isObject() && !v.empty()) << text;
        break;
      case Array1:
      case Array2:
        if (!v.isArray()) {
          ADD_FAILURE() << "not an array: " << text;
          break;
        }
        EXPECT_EQ(v.size(), c.shape == Array1 ? 1u : 2u) << text;
        if (std::strncmp(c.name, "Audio", 5) != 0) {
          EXPECT_TRUE(v[0].isObject() && !v[0].empty()) << text;
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace
