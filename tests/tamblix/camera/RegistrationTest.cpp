// Every configuration name of the camera, PTZ and device families is in the
// lists that the two entry points (and the fuzz target) walk.
#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include "convert/ConverterRegistry.h"
#include "tamblix/tamblix.h"

namespace {

const char* const kBoth[] = {
    "VideoInOptions", "VideoInExposure", "VideoInMetering", "VideoInBacklight", "VideoInDefog", "FishEye",
    "VideoInFocus", "VideoInZoom", "Lighting_V2", "InfraredBoard", "InfraredBoardTemplate", "Ptz", "Comm",
    "CANFilter", "PtzPreset", "PtzTour", "SplitTour", "SpotMatrix", "PtzAutoMovement", "IdleMotion",
    "StandingTime", "EnclosureTimeSchedule", "AutoMaintain", "Locales", "NTP", "Language", "AppEventLanguage",
    "VSP_GAYS", "RemoteChannel", "RemoteDevice", "VideoInputGroup", "AccessFilter", "RTMP", "Telnet",
    "DeviceKeepAlive", "ClientCustomData", "AudioDetect", "AudioOutEqualizer", "AudioOutSuppression",
    "AudioInControl", "AlarmBell", "EmergencyRecordForPull", "PhoneEventNotify", "CommSubscribe", "OilMassInfo",
    "IOT_InfraredDetect", "IOT_RecordHandle", "IOT_SnapHandle", "AirCondition", "Lighting"};
const char* const kParseOnly[] = {
    "devVideoInput.getCaps", "devVideoInput.getCapsEx", "devVideoInput.getFocusStatus",
    "ptz.getCurrentProtocolCaps", "ptz.getProtocol", "ptz.factory.instance", "trafficSnap.getDeviceStatus",
    "netApp.getCaps", "eventManager.getCaps", "RemoteEventManager.getCaps", "magicBox.getDeviceClass",
    "magicBox.getProductDefinition"};

TEST(Registration, EveryNameIsDispatched) {
  using tamblix::Direction;
  for (const char* name : kBoth) {
    EXPECT_NE(tamblix::FindConverter(name, Direction::Parse), nullptr) << name;
    EXPECT_NE(tamblix::FindConverter(name, Direction::Pack), nullptr) << name;
  }
  for (const char* name : kParseOnly) {
    EXPECT_NE(tamblix::FindConverter(name, Direction::Parse), nullptr) << name;
    EXPECT_EQ(tamblix::FindConverter(name, Direction::Pack), nullptr) << name;
  }
  // Names compare without regard to case.
  EXPECT_NE(tamblix::FindConverter("videoinoptions", Direction::Parse), nullptr);
  EXPECT_TRUE(tamblix::DuplicateConverterNames().empty());
}

// Failure cases every parse handler shares: a text that is not JSON, and a
// buffer too small for the record, fail without writing to the buffer.
TEST(Registration, EveryParserRefusesBadTextAndShortBuffers) {
  std::vector<const char*> names(std::begin(kBoth), std::end(kBoth));
  names.insert(names.end(), std::begin(kParseOnly), std::end(kParseOnly));
  const std::string reply = R"({"result":true,"params":{"table":{},"caps":{},"status":[],"info":{}}})";
  for (const char* name : names) {
    std::vector<unsigned char> big(1 << 20, 0);
    int ret = -7;
    EXPECT_EQ(CORVA_ParseData(name, "{\"result\":true,", big.data(), static_cast<uint32_t>(big.size()), &ret), 0)
        << name;
    EXPECT_TRUE(ret == -7 || ret == 0) << name;  // some report 0 bytes before their checks
    unsigned char small[3] = {0xAB, 0xAB, 0xAB};
    EXPECT_EQ(CORVA_ParseData(name, reply.c_str(), small, sizeof small, &ret), 0) << name;
    EXPECT_EQ(small[0], 0xAB) << name;
  }
}

// A text buffer too small for the packed text fails; what a pack writes is
// always terminated inside the buffer.
TEST(Registration, EveryPackerKeepsItsTextInsideATinyBuffer) {
  std::vector<unsigned char> records(340000, 0);  // one record of the largest configuration
  for (const char* name : kBoth) {
    char out[3] = {'x', 'x', 'x'};
    int ok = CORVA_PacketData(name, records.data(), static_cast<uint32_t>(records.size()), out, 2);
    if (ok) {
      EXPECT_TRUE(out[0] == '\0' || out[1] == '\0') << name;
    }
    EXPECT_EQ(out[2], 'x') << name;
  }
}

}  // namespace
