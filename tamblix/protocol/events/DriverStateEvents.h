// Records of driver-monitoring and vehicle-state events of vehicle-mounted
// devices: the driver leaving the post or yawning, lane departure and
// forward collision warnings, head detection, card-reader and ignition
// snapshots, vehicle states with the traffic common information, speeding,
// focus loss, radar speed alarms, vehicles too close and driver changes.
//
// Records without pointers keep their exact sizes and offsets; the
// vehicle-state record holds the traffic common information (heap paths), so
// it takes this platform's layout, fields in their order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/GpsVehicleQueue.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/TrafficCommInfo.h"

static_assert(sizeof(GpsStatusInfo) == 776, "GpsStatusInfo layout");

// 524 "TrafficDriverLeavePost", 528 "TrafficDriverYawn" (no action).
struct DEV_EVENT_TRAFFIC_DRIVER_LEAVE_POST_INFO {
  int32_t nChannelID;
  char szName[128];  // Data "Name"
  uint8_t reserved1[4];
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  GpsStatusInfo stuGPSStatus;
  char szDriverID[32];
  char szVideoPath[256];
  uint8_t reserved2[736];
};
static_assert(sizeof(DEV_EVENT_TRAFFIC_DRIVER_LEAVE_POST_INFO) == 1984 &&
                  offsetof(DEV_EVENT_TRAFFIC_DRIVER_LEAVE_POST_INFO, stuGPSStatus) == 184 &&
                  offsetof(DEV_EVENT_TRAFFIC_DRIVER_LEAVE_POST_INFO, szVideoPath) == 992,
              "driver record A layout");
struct DEV_EVENT_TRAFFIC_DRIVER_YAWN_INFO : DEV_EVENT_TRAFFIC_DRIVER_LEAVE_POST_INFO {};

// 593 "LaneDepartureWarnning", 594 "ForwardCollisionWarnning".
struct DEV_EVENT_LANE_DEPARTURE_WARNNING_INFO {
  int32_t nChannelID;
  int32_t nEventID;
  char szName[128];
  double dPTS;
  DateTimeEx UTC;
  int32_t nAction;
  GpsStatusInfo stuGPSStatus;  // only when Data has "GPS"
  char szDriverID[32];
  char szVideoPath[256];
  uint8_t reserved[736];
};
static_assert(sizeof(DEV_EVENT_LANE_DEPARTURE_WARNNING_INFO) == 1984 &&
                  offsetof(DEV_EVENT_LANE_DEPARTURE_WARNNING_INFO, nAction) == 180 &&
                  offsetof(DEV_EVENT_LANE_DEPARTURE_WARNNING_INFO, szDriverID) == 960,
              "driver record B layout");
struct DEV_EVENT_FORWARD_COLLISION_WARNNING_INFO : DEV_EVENT_LANE_DEPARTURE_WARNNING_INFO {};

// 619 "VehicleDistanceNear" (no channel).
struct DEV_EVENT_VEHICLE_DISTANCE_NEAR_INFO {
  int32_t nAction;
  DateTimeEx UTC;
  GpsStatusInfo stuGPSStatus;
  char szDriverID[32];
  char szVideoPath[256];
  uint8_t reserved[736];
};
static_assert(sizeof(DEV_EVENT_VEHICLE_DISTANCE_NEAR_INFO) == 1840 &&
                  offsetof(DEV_EVENT_VEHICLE_DISTANCE_NEAR_INFO, szVideoPath) == 848,
              "DEV_EVENT_VEHICLE_DISTANCE_NEAR_INFO layout");

// 620 "TrafficDriverAbnormal".
struct DEV_EVENT_TRAFFIC_DRIVER_ABNORMAL_INFO {
  int32_t nChannelID;
  int32_t nAction;
  GpsStatusInfo stuGPSStatus;
  DateTimeEx UTC;
  char szVideoPath[256];
  uint8_t reserved[772];
};
static_assert(sizeof(DEV_EVENT_TRAFFIC_DRIVER_ABNORMAL_INFO) == 1848 &&
                  offsetof(DEV_EVENT_TRAFFIC_DRIVER_ABNORMAL_INFO, UTC) == 784 &&
                  offsetof(DEV_EVENT_TRAFFIC_DRIVER_ABNORMAL_INFO, szVideoPath) == 820,
              "DEV_EVENT_TRAFFIC_DRIVER_ABNORMAL_INFO layout");

// 621 "TrafficDriverChange".
struct DEV_EVENT_TRAFFIC_DRIVER_CHANGE_INFO {
  int32_t nChannelID;
  int32_t nAction;
  GpsStatusInfo stuGPSStatus;
  DateTimeEx UTC;
  char szPrevDriverID[32];
  char szCurDriverID[32];
  char szVideoPath[256];
  uint8_t reserved[772];
};
static_assert(sizeof(DEV_EVENT_TRAFFIC_DRIVER_CHANGE_INFO) == 1912 &&
                  offsetof(DEV_EVENT_TRAFFIC_DRIVER_CHANGE_INFO, szVideoPath) == 884,
              "DEV_EVENT_TRAFFIC_DRIVER_CHANGE_INFO layout");

// 534 "LeHeadDetection".
struct DEV_EVENT_LE_HEAD_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];  // Data "Name"
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_LE_HEAD_DETECTION_INFO) == 1208, "DEV_EVENT_LE_HEAD_DETECTION_INFO layout");

// 544 "InstallCardReader", 546 "AccOffSnap": the header only.
struct DEV_EVENT_INSTALL_CARD_READER_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved1[4];
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  uint8_t reserved2[1024];
};
static_assert(sizeof(DEV_EVENT_INSTALL_CARD_READER_INFO) == 1208 &&
                  offsetof(DEV_EVENT_INSTALL_CARD_READER_INFO, nEventID) == 180,
              "basic record layout");
struct DEV_EVENT_ACC_OFF_SNAP_INFO : DEV_EVENT_INSTALL_CARD_READER_INFO {};

// 554 "DrivingWithoutCard".
struct DEV_EVENT_DRIVING_WITHOUT_CARD_INFO {
  int32_t nChannelID;
  EventAction bEventAction;
  uint8_t reserved1[3];
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  uint8_t reserved2[1024];
};
static_assert(sizeof(DEV_EVENT_DRIVING_WITHOUT_CARD_INFO) == 1080 &&
                  offsetof(DEV_EVENT_DRIVING_WITHOUT_CARD_INFO, nEventID) == 52,
              "DEV_EVENT_DRIVING_WITHOUT_CARD_INFO layout");

// 598 "VideoUnFocus" (may come without "Data").
struct DEV_EVENT_VIDEO_UN_FOCUS_INFO {
  int32_t nChannelID;
  int32_t nEventID;
  char szName[128];
  double dPTS;
  DateTimeEx UTC;
  int32_t nAction;
  uint8_t reserved[4096];
};
static_assert(sizeof(DEV_EVENT_VIDEO_UN_FOCUS_INFO) == 4280, "DEV_EVENT_VIDEO_UN_FOCUS_INFO layout");

// 548 "NotClearCar", 549 "SOSAlert", 550 "OverLoad", 551 "NonWorkingTime".
struct DEV_EVENT_NOT_CLEAR_CAR_INFO {
  int32_t nChannelID;
  DateTimeEx UTC;
  EventAction bEventAction;
  uint8_t byRepeat;
  uint8_t reserved1[2];
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  uint8_t reserved2[1028];
  TrafficCommInfo stuCommInfo;  // only when Data's "CommInfo" is not null
};
struct DEV_EVENT_SOS_ALERT_INFO : DEV_EVENT_NOT_CLEAR_CAR_INFO {};
struct DEV_EVENT_OVER_LOAD_INFO : DEV_EVENT_NOT_CLEAR_CAR_INFO {};
struct DEV_EVENT_NON_WORKING_TIME_INFO : DEV_EVENT_NOT_CLEAR_CAR_INFO {};

// 555 "HighSpeed".
struct DEV_EVENT_HIGH_SPEED_INFO {
  int32_t nChannelID;
  int32_t nAction;
  DateTimeEx UTC;
  uint8_t reserved1[4];
  double dPTS;
  GpsStatusInfo stuGPSStatus;  // only when Data has "GPS"
  int32_t nSpeedLimit;
  int32_t nCurSpeed;
  int32_t nMaxSpeed;
  DateTimeMs stuStartTime;  // only when "StartTime" is a text
  uint8_t reserved2[1032];
};
static_assert(sizeof(DEV_EVENT_HIGH_SPEED_INFO) == 1904 && offsetof(DEV_EVENT_HIGH_SPEED_INFO, dPTS) == 48 &&
                  offsetof(DEV_EVENT_HIGH_SPEED_INFO, nSpeedLimit) == 832 &&
                  offsetof(DEV_EVENT_HIGH_SPEED_INFO, stuStartTime) == 844,
              "DEV_EVENT_HIGH_SPEED_INFO layout");

// 604 "RadarSpeedLimitAlarm".
struct DEV_EVENT_RADAR_SPEED_LIMIT_ALARM_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szAddress[32];
  int32_t nSpeed;
  DateTimeEx UTC;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  uint8_t reserved[1156];
};
static_assert(sizeof(DEV_EVENT_RADAR_SPEED_LIMIT_ALARM_INFO) == 1248 &&
                  offsetof(DEV_EVENT_RADAR_SPEED_LIMIT_ALARM_INFO, nGroupID) == 80,
              "DEV_EVENT_RADAR_SPEED_LIMIT_ALARM_INFO layout");
