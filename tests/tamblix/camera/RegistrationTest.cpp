// Every configuration name of the camera, PTZ and device families is in the
// lists that the two entry points (and the fuzz target) walk.
#include <gtest/gtest.h>

#include <algorithm>

#include "convert/ConverterRegistry.h"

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

}  // namespace
