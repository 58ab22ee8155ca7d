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

}  // namespace
