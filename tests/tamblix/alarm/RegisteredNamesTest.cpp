/*
 * Looks up converters by name and direction and checks only that they are registered; none of them
 * is run. One list must be found for both parsing and packing, a second for parsing alone, and at
 * the end the registry must report no duplicate names.
 */
#include <gtest/gtest.h>

#include <string>

#include "convert/ConverterRegistry.h"

// The fuzz target walks the registry, so a name reaches it by being registered.
TEST(AlarmFamilyNames, RegisteredInBothDirections) {
  // A converter added to this family belongs in this list, or in the one below if it can't pack.
  // Otherwise losing its registration would go unnoticed here.
  const char* const both[] = {
      "AccessControl", "Building", "BuildingExternal", "DialRule", "ZDOCall", "ZDSCallInfo", "VTNoAnswerForward",
      "DevList", "ShortcutCall", "AccessControlGeneral", "VideoTalkPhoneGeneral", "VideoTalkPhoneBasic",
      "AccessTimeSchedule", "AccessDoorStatus", "OpenDoorGroup", "OpenDoorRoute", "AccessWorkMode",
      "AccessControlTextDisplay", "SmartHomeSceneList", "AccessOEMSettings", "Alarm", "ExAlarm", "CommGlobal",
      "AlarmServer", "PSTNAlarmServer", "AlarmOut", "ExAlarmOut", "AlarmKeyboard", "ExAlarmBox", "AnalogAlarm",
      "Wireless", "AlarmSubSystem", "SensorSampling", "DefenceAreaDelay", "AlarmShieldRule", "TemperatureAlarm",
      "FanSpeedAlarm", "MotionDetect", "IPConflict", "NetAbort", "StorageNotExist", "StorageFailure",
      "StorageLowSpace", "MacConflict", "PSTNBreakLine", "ParkingCard", "UserLockAlarm", "ChassisIntrusion",
      "Emergency", "NetMonitorAbort", "RCEmergencyCall", "BatteryLowPowerAlarm", "MCSGeneralCapacityLow",
      "MCSDataNodeOffline", "MCSDiskOffline", "MCSDiskSlow", "MCSDiskBroken", "MCSDiskUnknowError",
      "MCSMetadataServerAbnormal", "MCSCatalogServerAbnormal", "MCSGeneralCapacityResume", "MCSDataNodeOnline",
      "MCSDiskOnline", "MCSMetadataSlaveOnline", "MCSCatalogServerOnline", "DoorNotClosed", "BreakIn", "AntiPassback",
      "Duress", "MaliciousAccessControl", "RegulatorDetect", "LoginFailureAlarm", "KbuserPassword", "HighSpeed",
      "LowSpeed", "GpsNotAligned", "WireLessNotConnected", "Oil4GFlow", "VideoWidget4GFlow", "TimeSpeedLimit",
      "VoiceAlert", "PowerFault", "NetAlarm", "LossDetect", "BlindDetect", "UnFocusDetect", "DiskFluxAlarm",
      "NetFluxAlarm", "BurnFull", "FlashLight", "SnapLinkage", "SCADADev", "FetchMoneyOverTime", "CQDTSet"};
  for (const char* name : both) {
    // EXPECT rather than ASSERT lets the loop go on, so one run reports every missing name.
    EXPECT_NE(tamblix::FindConverter(name, tamblix::Direction::Parse), nullptr) << name;
    EXPECT_NE(tamblix::FindConverter(name, tamblix::Direction::Pack), nullptr) << name;
  }
  // Capability replies are only read, so finding a pack converter under these names is a failure
  // too.
  for (const char* name : {"RecordFinder.getCaps", "alarm.getAlarmCaps", "alarm.getExAlarmCaps",
                           "alarm.getExAlarmBoxCaps", "AnalogAlarm.getCaps"}) {
    EXPECT_NE(tamblix::FindConverter(name, tamblix::Direction::Parse), nullptr) << name;
    EXPECT_EQ(tamblix::FindConverter(name, tamblix::Direction::Pack), nullptr) << name;
  }
  // This takes no name and so isn't limited to the lists above.
  EXPECT_TRUE(tamblix::DuplicateConverterNames().empty());
}
