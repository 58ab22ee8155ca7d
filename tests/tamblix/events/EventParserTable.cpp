#include "EventParserTable.h"

#include <cstring>

#include "Utils/HeapBlock.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/CrossLineEvents.h"
#include "protocol/events/CrossRegionEvents.h"
#include "protocol/events/ObjectBehaviourEvents.h"
#include "protocol/events/FaceEvents.h"
#include "protocol/events/HumanTraitEvent.h"
#include "protocol/events/OpenIntelliEvent.h"
#include "protocol/events/TrafficDetectionEvents.h"
#include "protocol/events/TrafficFlowStatEvent.h"
#include "protocol/events/TrafficMeasureEvents.h"
#include "protocol/events/TrafficParkingSpeedEvents.h"
#include "protocol/events/TrafficPlateEvents.h"
#include "protocol/events/TrafficViolationEvents.h"
#include "protocol/events/TrafficViolationParsers.h"
#include "protocol/events/VehicleSceneEvents.h"
#include "protocol/events/TrafficJunctionEvent.h"

namespace evtest {

EventFrameInputs EventFrameInputs::Typical() {
  EventFrameInputs in{};
  in.header.nChannelID = 3;
  std::strcpy(in.header.szName, "rule one");
  in.header.PTS = 1.5;
  in.header.UTC = DateTimeEx{2024, 5, 6, 7, 8, 9, 250, 0, 0};
  in.header.nEventID = 77;
  in.group.nCountInGroup = 2;
  in.group.nIndexInGroup = 1;
  in.group.nGroupID = 900;
  in.transfer.nRepeat = 0x105;
  std::strcpy(in.transfer.szFilePath, "/pic/a.jpg");
  std::strcpy(in.transfer.szFTPPath, "ftp://10.0.0.1/a.jpg");
  std::strcpy(in.transfer.szVideoPath, "/video/a.dav");
  std::strcpy(in.transfer.szRecordFile, "/record/a.dav");
  std::strcpy(in.transfer.szCameraID, "cam-7");
  in.transfer.nImageCount = 3;
  for (int i = 0; i < 3; ++i) {
    in.transfer.stuImages[i].emType = i + 1;
    in.transfer.stuImages[i].nOffset = 1000u * static_cast<uint32_t>(i);
    in.transfer.stuImages[i].nLength = 500;
    std::strcpy(in.transfer.stuImages[i].szPath, "/pic/part.jpg");
  }
  in.size = EventImageSize{1920, 1080};
  in.snapFlags = 0x11;
  in.action = 1;
  return in;
}

namespace {

// The region-objects record has no event code of its own; the tests release
// it under one of theirs.
constexpr int32_t kRegionObjectsTestCode = 0x7fff0002;
TAMBLIX_EVENT_RELEASE(RegionObjectsTest, kRegionObjectsTestCode, DEV_EVENT_REGION_OBJECTS_INFO,
                      ReleaseRegionObjectsInfo);

template <typename T>
T* New() {
  return tamblix::AllocRecord<T>();
}

// One runner per parse function: the record as the frame allocates it, the
// parse function with the frame's values.
#define RUNNER(Record, call)                                         \
  [](const Json::Value& d, EventFrameInputs& in) -> void* {          \
    (void)in;                                                        \
    Record* r = New<Record>();                                       \
    if (r != nullptr) call;                                          \
    return r;                                                        \
  }

const std::vector<EventParserCase> kCases = {
    {296, "ClimbDetection", RUNNER(DEV_EVENT_CLIMB_DETECTION_INFO, ParseClimbDetectionInfo(d, r, &in.group))},
    {5, "LeftDetection", RUNNER(DEV_EVENT_LEFT_DETECTION_INFO, ParseLeftDetectionInfo(d, r))},
    {278, "ParkingDetection",
     RUNNER(DEV_EVENT_PARKING_DETECTION_INFO, ParseParkingDetectionInfo(d, r, &r->stuGroupInfo))},
    {11, "RioterDetection", RUNNER(DEV_EVENT_RIOTER_DETECTION_INFO, ParseRioterDetectionInfo(d, r))},
    {7, "WanderDetection", RUNNER(DEV_EVENT_WANDER_DETECTION_INFO, ParseWanderDetectionInfo(d, r))},
    {9, "MoveDetection", RUNNER(DEV_EVENT_MOVE_DETECTION_INFO, ParseMoveDetectionInfo(d, r))},
    {6, "open StayDetection",
     RUNNER(DEV_EVENT_STAY_INFO, ParseOpenStayInfo(d, r, &in.transfer, &in.snapFlags))},
    {-1, "open ObjectNumDetection",
     RUNNER(DEV_EVENT_OBJECT_NUM_DETECTION_INFO, ParseOpenObjectNumInfo(d, r))},
    {16, "NumberStat",
     RUNNER(DEV_EVENT_NUMBER_STAT_INFO,
            ParseNumberStatInfo(d, r, &in.header, &in.action, in.snapFlags, 4, &in.transfer))},
    {23, "TrafficJunction",
     RUNNER(DEV_EVENT_TRAFFIC_JUNCTION_INFO,
            ParseTrafficJunctionInfo(d, r, &in.group, &in.header, &in.transfer, &in.size, &in.snapFlags,
                                     &in.action))},
    {360, "VNQTrafficCarWeight",
     RUNNER(DEV_EVENT_VNQ_TRAFFIC_CAR_WEIGHT_INFO,
            ParseTrafficJunctionInfo(d, &r->stuJunction, &in.group, &in.header, &in.transfer, &in.size,
                                     &in.snapFlags, &in.action))},
    {2, "CrossLineDetection",
     RUNNER(DEV_EVENT_CROSSLINE_INFO,
            ParseCrossLineDetectionInfo(d, in.action, 2, 3, "cam-2", &in.header, r))},
    {337, "CrossLineDetection with objects",
     RUNNER(DEV_EVENT_CROSSLINE_EX_INFO,
            ParseCrossLineDetectionExInfo(d, in.action, 2, 3, "cam-2", &in.header, r))},
    {2, "open CrossLineDetection",
     RUNNER(DEV_EVENT_CROSSLINE_INFO, ParseOpenCrossLineInfo(d, r, &in.transfer, &in.snapFlags))},
    {3, "CrossRegionDetection",
     RUNNER(DEV_EVENT_CROSSREGION_INFO, ParseCrossRegionInfo(d, in.action, 2, 3, "cam-2", &in.header, r))},
    {3, "open CrossRegionDetection",
     RUNNER(DEV_EVENT_CROSSREGION_INFO, ParseOpenCrossRegionInfo(d, r, &in.transfer, &in.snapFlags))},
    {660, "RadarLineDetection",
     RUNNER(DEV_EVENT_RADAR_LINE_DETECTION_INFO,
            ParseRadarLineDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    {661, "RadarRegionDetection",
     RUNNER(DEV_EVENT_RADAR_REGION_DETECTION_INFO,
            ParseRadarRegionDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    {kRegionObjectsTestCode, "RegionObjects",
     RUNNER(DEV_EVENT_REGION_OBJECTS_INFO, ParseRegionObjectsInfo(d, in.action, &in.header, r))},
    {-1, "SceneMark", RUNNER(DEV_EVENT_SCENE_MARK_INFO, ParseSceneMarkInfo(d, in.action, &in.header, r))},
    {925, "OpenIntelli",
     RUNNER(DEV_EVENT_OPEN_INTELLI_INFO,
            ParseOpenIntelliInfo(d, r, &in.header, &in.transfer, &in.snapFlags, &in.action))},
    // Faces and human traits.
    {26, "FaceDetection", RUNNER(DEV_EVENT_FACE_DETECTION_INFO, ParseFaceDetectionInfo(d, &in.group, &in.header, r, &in.size))},
    {279, "FaceRecognition", RUNNER(DEV_EVENT_FACE_RECOGNITION_INFO, ParseFaceRecognitionInfo(d, &in.header, r, &in.size))},
    {533, "HumanTrait", RUNNER(DEV_EVENT_HUMAN_TRAIT_INFO, ParseHumanTraitInfo(d, in.action, &in.header, r))},
    {281, "TrafficFlowStat", RUNNER(DEV_EVENT_TRAFFIC_FLOW_STAT_INFO, ParseTrafficFlowStatInfo(d, r))},
    // Non-motor, parking-space and plate parsers.
    {587, "TrafficNonMotorOverload", RUNNER(DEV_EVENT_TRAFFIC_NON_MOTOR_OVERLOAD_INFO, ParseTrafficNonMotorOverloadInfo(d, r, &in.group, &in.header, &in.transfer, &in.size, &in.snapFlags, &in.action))},
    {588, "TrafficNonMotorWithoutSafehat", RUNNER(DEV_EVENT_TRAFFIC_NON_MOTOR_WITHOUT_SAFEHAT_INFO, ParseTrafficNonMotorWithoutSafehatInfo(d, r, &in.group, &in.header, &in.transfer, &in.size, &in.snapFlags, &in.action))},
    {596, "TrafficNonMotorHoldUmbrella", RUNNER(DEV_EVENT_TRAFFIC_NON_MOTOR_HOLD_UMBRELLA_INFO, ParseTrafficNonMotorHoldUmbrellaInfo(d, r, &in.group, &in.header, &in.transfer, &in.size, &in.snapFlags, &in.action))},
    {784, "TrafficNonMotorRunRedLight", RUNNER(DEV_EVENT_TRAFFIC_NON_MOTOR_RUN_RED_LIGHT_INFO, ParseTrafficNonMotorRunRedLightInfo(d, r, &in.group, &in.size, &in.header, &in.action))},
    {868, "TrafficMotorcycleForbid", RUNNER(DEV_EVENT_TRAFFIC_MOTORCYCLE_FORBID_INFO, ParseTrafficMotorcycleForbidInfo(d, r, &in.group, &in.header, &in.action))},
    {872, "TrafficVehicleDriveOnLine", RUNNER(DEV_EVENT_TRAFFIC_VEHICLE_DRIVE_ON_LINE_INFO, ParseTrafficVehicleDriveOnLineInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {838, "TrafficManualParkingSpaceSnap", RUNNER(DEV_EVENT_TRAFFIC_MANUAL_PARKING_SPACE_SNAP_INFO, ParseTrafficManualParkingSpaceSnapInfo(d, r, &in.group, &in.header, &in.action))},
    // Vehicle violation parsers.
    {368, "TrafficVideoAnalysePreSnap", RUNNER(DEV_EVENT_TRAFFIC_VIDEO_ANALYSE_PRE_SNAP_INFO, ParseTrafficVideoAnalysePreSnapInfo(d, r, &in.header, &in.size))},
    {589, "TrafficJamStopOnZebraCrossing", RUNNER(DEV_EVENT_TRAFFIC_JAM_STOP_ON_ZEBRA_CROSSING_INFO, ParseTrafficJamStopOnZebraCrossingInfo(d, r, &in.group, &in.header, &in.transfer, &in.size, &in.snapFlags, &in.action))},
    {635, "CarDrivingInOut", RUNNER(DEV_EVENT_CAR_DRIVING_IN_OUT_INFO, ParseCarDrivingInOutInfo(d, r, &in.group, &in.header, &in.action))},
    {777, "TrafficVehicleRacing", RUNNER(DEV_EVENT_TRAFFIC_VEHICLE_RACING_INFO, ParseTrafficVehicleRacingInfo(d, r, &in.group, &in.header, &in.action))},
    {778, "TrafficMotorOverload", RUNNER(DEV_EVENT_TRAFFIC_MOTOR_OVERLOAD_INFO, ParseTrafficMotorOverloadInfo(d, r, &in.group, &in.header, &in.action))},
    {779, "TrafficPlateOcclusion", RUNNER(DEV_EVENT_TRAFFIC_PLATE_OCCLUSION_INFO, ParseTrafficPlateOcclusionInfo(d, r, &in.group, &in.header, &in.action))},
    {782, "TrafficRoadAlert", RUNNER(DEV_EVENT_TRAFFIC_ROAD_ALERT_INFO, ParseTrafficRoadAlertInfo(d, r, &in.group, &in.header, &in.action))},
    {845, "TrafficAssistantWithoutSafeBelt", RUNNER(DEV_EVENT_TRAFFIC_ASSISTANT_WITHOUT_SAFE_BELT_INFO, ParseTrafficAssistantWithoutSafeBeltInfo(d, r, &in.group, &in.header, &in.transfer, &in.action, &in.size, in.snapFlags))},
    {856, "TrafficTurnRightNoStop", RUNNER(DEV_EVENT_TRAFFIC_TURN_RIGHT_NO_STOP_INFO, ParseTrafficTurnRightNoStopInfo(d, r, &in.group, &in.transfer, &in.size, &in.header, &in.action, &in.snapFlags))},
    {857, "TrafficCrossingGuardrail", RUNNER(DEV_EVENT_TRAFFIC_CROSSING_GUARDRAIL_INFO, ParseTrafficCrossingGuardrailInfo(d, r, &in.group, &in.transfer, &in.size, &in.header, &in.action, &in.snapFlags))},
    {895, "TrafficMotorStrictlyProhibitManned", RUNNER(DEV_EVENT_TRAFFIC_MOTOR_STRICTLY_PROHIBIT_MANNED_INFO, ParseTrafficMotorStrictlyProhibitMannedInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {836, "BlindSpotDetection", RUNNER(DEV_EVENT_BLIND_SPOT_DETECTION_INFO, ParseBlindSpotDetectionInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {1024, "TrafficDriverNobelt", RUNNER(DEV_EVENT_TRAFFIC_DRIVER_NOBELT_INFO, ParseTrafficDriverNobeltInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {1028, "TrafficSpeedDropSharply", RUNNER(DEV_EVENT_TRAFFIC_SPEED_DROP_SHARPLY_INFO, ParseTrafficSpeedDropSharplyInfo(d, r, &in.header, &in.transfer, &in.snapFlags, &in.action))},
    {1034, "TrafficOvertakeOnTheRight", RUNNER(DEV_EVENT_TRAFFIC_OVERTAKE_ON_THE_RIGHT_INFO, ParseTrafficOvertakeOnTheRightInfo(d, r, &in.header, &in.transfer, &in.snapFlags, &in.action))},
    {1035, "TrafficTruckOccupied", RUNNER(DEV_EVENT_TRAFFIC_TRUCK_OCCUPIED_INFO, ParseTrafficTruckOccupiedInfo(d, r, &in.header, &in.transfer, &in.snapFlags, &in.action))},
    // Vehicle violation events.
    {801, "TrafficWrongTurnLight", RUNNER(DEV_EVENT_TRAFFIC_WRONG_TURN_LIGHT_INFO, ParseTrafficWrongTurnLightInfo(d, r, &in.group, &in.transfer, &in.header, &in.action))},
    {802, "TrafficReaRendAccident", RUNNER(DEV_EVENT_TRAFFIC_REA_REND_ACCIDENT_INFO, ParseTrafficReaRendAccidentInfo(d, r, &in.group, &in.transfer, &in.header, &in.action))},
    {816, "CarDrivingIn", RUNNER(DEV_EVENT_CAR_DRIVING_IN_INFO, ParseCarDrivingInInfo(d, r, &in.group, &in.header, &in.action))},
    {817, "CarDrivingOut", RUNNER(DEV_EVENT_CAR_DRIVING_OUT_INFO, ParseCarDrivingOutInfo(d, r, &in.group, &in.header, &in.action))},
    {820, "TrafficHeadLampOff", RUNNER(DEV_EVENT_TRAFFIC_HEAD_LAMP_OFF_INFO, ParseTrafficHeadLampOffInfo(d, r, &in.group, &in.header, &in.action))},
    {863, "TrafficBrigandageCar", RUNNER(DEV_EVENT_TRAFFIC_BRIGANDAGE_CAR_INFO, ParseTrafficBrigandageCarInfo(d, r, &in.group, &in.header, &in.action, &in.snapFlags))},
    {864, "TrafficCounterfeitPlateCar", RUNNER(DEV_EVENT_TRAFFIC_COUNTERFEIT_PLATE_CAR_INFO, ParseTrafficCounterfeitPlateCarInfo(d, r, &in.group, &in.header, &in.action, &in.snapFlags))},
    {865, "TrafficFakePlateCar", RUNNER(DEV_EVENT_TRAFFIC_FAKE_PLATE_CAR_INFO, ParseTrafficFakePlateCarInfo(d, r, &in.group, &in.header, &in.action, &in.snapFlags))},
    {870, "TrafficTurnRightOverLine", RUNNER(DEV_EVENT_TRAFFIC_TURN_RIGHT_OVER_LINE_INFO, ParseTrafficTurnRightOverLineInfo(d, r, &in.group, &in.header, &in.action))},
    {892, "TrafficParkingBacking", RUNNER(DEV_EVENT_TRAFFIC_PARKING_BACKING_INFO, ParseTrafficParkingBackingInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {903, "TrafficChangeLaneContinues", RUNNER(DEV_EVENT_TRAFFIC_CHANGE_LANE_CONTINUES_INFO, ParseTrafficChangeLaneContinuesInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {1032, "TrafficZebraCrossingSpeedy", RUNNER(DEV_EVENT_TRAFFIC_ZEBRA_CROSSING_SPEEDY_INFO, ParseTrafficZebraCrossingSpeedyInfo(d, r, &in.header, &in.transfer, &in.snapFlags, &in.action))},
    {1033, "TrafficLargeCarTurnRightNoStop", RUNNER(DEV_EVENT_TRAFFIC_LARGE_CAR_TURN_RIGHT_NO_STOP_INFO, ParseTrafficLargeCarTurnRightNoStopInfo(d, r, &in.header, &in.transfer, &in.snapFlags, &in.action))},
    {1036, "TrafficSmallDisplacement", RUNNER(DEV_EVENT_TRAFFIC_SMALL_DISPLACEMENT_INFO, ParseTrafficSmallDisplacementInfo(d, r, &in.header, &in.transfer, &in.snapFlags, &in.action))},
    {1039, "TrafficSerpentineChangeLane", RUNNER(DEV_EVENT_TRAFFIC_SERPENTINE_CHANGE_LANE_INFO, ParseTrafficSerpentineChangeLaneInfo(d, r, &in.header, &in.action))},
    {312, "TrafficWithoutSafeBelt", RUNNER(DEV_EVENT_TRAFFIC_WITHOUT_SAFE_BELT_INFO, ParseTrafficWithoutSafeBeltInfo(d, r, &in.group, &in.header, &in.transfer, &in.action, &in.size, in.snapFlags))},
    // Detection and road events.
    {819, "TrafficSpecialVehicleDetect", RUNNER(DEV_EVENT_TRAFFIC_SPECIAL_VEHICLE_DETECT_INFO, ParseTrafficSpecialVehicleDetectInfo(d, r, &in.group, &in.header, &in.action))},
    {822, "TrafficBoardDetect", RUNNER(DEV_EVENT_TRAFFIC_BOARD_DETECT_INFO, ParseTrafficBoardDetectInfo(d, r, &in.group, &in.header, &in.action))},
    {824, "TrafficVehicleCleanlinessDetect", RUNNER(DEV_EVENT_TRAFFIC_VEHICLE_CLEANLINESS_DETECT_INFO, ParseTrafficVehicleCleanlinessDetectInfo(d, r, &in.group, &in.header, &in.action))},
    {846, "TrafficSpeedChangeDetection", RUNNER(DEV_EVENT_TRAFFIC_SPEED_CHANGE_DETECTION_INFO, ParseTrafficSpeedChangeDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    {821, "TrafficNonmotorDetect", RUNNER(DEV_EVENT_TRAFFIC_NONMOTOR_DETECT_INFO, ParseTrafficNonmotorDetectInfo(d, r, &in.group, &in.header, &in.action))},
    {823, "TrafficVisibilityDetect", RUNNER(DEV_EVENT_TRAFFIC_VISIBILITY_DETECT_INFO, ParseTrafficVisibilityDetectInfo(d, r, &in.group, &in.header, &in.action))},
    {808, "TrafficNonMotorRetrograde", RUNNER(DEV_EVENT_TRAFFIC_NON_MOTOR_RETROGRADE_INFO, ParseTrafficNonMotorRetrogradeInfo(d, r, &in.group, &in.transfer, &in.header, &in.size, &in.snapFlags, &in.action))},
    {809, "TrafficNonMotorOverStopLine", RUNNER(DEV_EVENT_TRAFFIC_NON_MOTOR_OVER_STOP_LINE_INFO, ParseTrafficNonMotorOverStopLineInfo(d, r, &in.group, &in.transfer, &in.header, &in.size, &in.snapFlags, &in.action))},
    {843, "OccupyBusLane", RUNNER(DEV_EVENT_OCCUPY_BUS_LANE_INFO, ParseOccupyBusLaneInfo(d, r, &in.header, &in.transfer, &in.action))},
    {847, "FollowCarAlarm", RUNNER(DEV_EVENT_FOLLOW_CAR_ALARM_INFO, ParseFollowCarAlarmInfo(d, r, &in.header, &in.action))},
    {889, "TrafficLightFault", RUNNER(DEV_EVENT_TRAFFIC_LIGHT_FAULT_INFO, ParseTrafficLightFaultInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {890, "TrafficLaneIndicatorFault", RUNNER(DEV_EVENT_TRAFFIC_LANE_INDICATOR_FAULT_INFO, ParseTrafficLaneIndicatorFaultInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {922, "RoadConditionsDetection", RUNNER(DEV_EVENT_ROAD_CONDITIONS_DETECTION_INFO, ParseRoadConditionsDetectionInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {625, "TrafficRoadBlock", RUNNER(DEV_EVENT_TRAFFIC_ROAD_BLOCK_INFO, ParseTrafficRoadBlockInfo(d, r, &in.group, &in.header, &in.snapFlags, &in.action))},
    {626, "TrafficRoadConstruction", RUNNER(DEV_EVENT_TRAFFIC_ROAD_CONSTRUCTION_INFO, ParseTrafficRoadConstructionAltInfo(d, r, &in.group, &in.header, &in.snapFlags, &in.action))},
    // Parking-space, yellow-light and speed events.
    {295, "TrafficRunYellowLight", RUNNER(DEV_EVENT_TRAFFIC_RUN_YELLOW_LIGHT_INFO, ParseTrafficRunYellowLightInfo(d, r, &in.group))},
    {299, "TrafficParkingSpaceParking", RUNNER(DEV_EVENT_TRAFFIC_PARKING_SPACE_PARKING_INFO, ParseTrafficParkingSpaceParkingInfo(d, r, &in.group))},
    {300, "TrafficParkingSpaceNoParking", RUNNER(DEV_EVENT_TRAFFIC_PARKING_SPACE_NO_PARKING_INFO, ParseTrafficParkingSpaceNoParkingInfo(d, r, &in.group))},
    {308, "TrafficParkingSpaceOverLine", RUNNER(DEV_EVENT_TRAFFIC_PARKING_SPACE_OVER_LINE_INFO, ParseTrafficParkingSpaceOverLineInfo(d, r, &in.group))},
    {28, "TrafficNonMotorInMotorRoute", RUNNER(DEV_EVENT_TRAFFIC_NON_MOTOR_IN_MOTOR_ROUTE_INFO, ParseTrafficNonMotorInMotorRouteInfo(d, r, &in.group, &in.header, &in.transfer, &in.size, &in.snapFlags, in.action))},
    {262, "TrafficOverSpeed", RUNNER(DEV_EVENT_TRAFFIC_OVER_SPEED_INFO, ParseTrafficOverSpeedInfo(d, r, &in.group, &in.header, &in.transfer, &in.action, in.snapFlags))},
    {263, "TrafficUnderSpeed", RUNNER(DEV_EVENT_TRAFFIC_UNDER_SPEED_INFO, ParseTrafficUnderSpeedInfo(d, r, &in.group, &in.header, &in.transfer, &in.action, in.snapFlags))},
    {267, "TrafficOverYellowLine", RUNNER(DEV_EVENT_TRAFFIC_OVER_YELLOW_LINE_INFO, ParseTrafficOverYellowLineInfo(d, r, &in.transfer))},
    {258, "TrafficRetrograde", RUNNER(DEV_EVENT_TRAFFIC_RETROGRADE_INFO, ParseTrafficRetrogradeInfo(d, r, &in.group, &in.header))},
    // Vehicle and scene events.
    {574, "NonMotorDetect", RUNNER(DEV_EVENT_NON_MOTOR_DETECT_INFO, ParseNonMotorDetectInfo(d, r, &in.group, &in.header, &in.transfer, &in.size, &in.snapFlags, in.action))},
    {638, "TramCarSectionsDetection", RUNNER(DEV_EVENT_TRAM_CAR_SECTIONS_DETECTION_INFO, ParseTramCarSectionsDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    {643, "GasStationVehicleDetection", RUNNER(DEV_EVENT_GAS_STATION_VEHICLE_DETECTION_INFO, ParseGasStationVehicleDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    {644, "CongestionDetection", RUNNER(DEV_EVENT_CONGESTION_DETECTION_INFO, ParseCongestionDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    {645, "VehicleLimitDetection", RUNNER(DEV_EVENT_VEHICLE_LIMIT_DETECTION_INFO, ParseVehicleLimitDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    {650, "AirportVehicleDetect", RUNNER(DEV_EVENT_AIRPORT_VEHICLE_DETECT_INFO, ParseAirportVehicleDetectInfo(d, r, &in.group, &in.header, &in.action))},
    {652, "ManCarCoexistence", RUNNER(DEV_EVENT_MAN_CAR_COEXISTENCE_INFO, ParseManCarCoexistenceInfo(d, r, &in.group, &in.header, &in.action, &in.snapFlags))},
    {663, "ParkingLotStatusDetection", RUNNER(DEV_EVENT_PARKING_LOT_STATUS_DETECTION_INFO, ParseParkingLotStatusDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    // Measurement, road and parking events.
    {800, "TrafficCarMeasurement", RUNNER(DEV_EVENT_TRAFFIC_CAR_MEASUREMENT_INFO, ParseTrafficCarMeasurementInfo(d, r, &in.group, &in.transfer, &in.header, &in.action))},
    {828, "TrafficFlowOver", RUNNER(DEV_EVENT_TRAFFIC_FLOW_OVER_INFO, ParseTrafficFlowOverInfo(d, r, &in.group, &in.header, &in.action))},
    {826, "TruckNotCleanForPRMA", RUNNER(DEV_EVENT_TRUCK_NOT_CLEAN_FOR_PRMA_INFO, ParseTruckNotCleanForPrmaInfo(d, r, &in.group, &in.header, &in.action))},
    {827, "RoadOccupationByForeignObject", RUNNER(DEV_EVENT_ROAD_OCCUPATION_BY_FOREIGN_OBJECT_INFO, ParseRoadOccupationByForeignObjectInfo(d, r, &in.group, &in.header, &in.action))},
    {862, "RoadObstacleDetection", RUNNER(DEV_EVENT_ROAD_OBSTACLE_DETECTION_INFO, ParseRoadObstacleDetection(d, in.action, &in.header, r))},
    {859, "TrafficParkingStatistics", RUNNER(DEV_EVENT_TRAFFIC_PARKING_STATISTICS_INFO, ParseTrafficParkingStatisticsInfo(d, in.action, &in.header, r))},
    {906, "TrafficParkingOnRightTurnRoute", RUNNER(DEV_EVENT_TRAFFIC_PARKING_ON_RIGHT_TURN_ROUTE_INFO, ParseTrafficParkingOnRightTurnRouteInfo(d, r, &in.group, &in.header, &in.transfer, &in.action, &in.size, in.snapFlags))},
    {264, "TrafficParking", RUNNER(DEV_EVENT_TRAFFIC_PARKING_INFO, ParseTrafficParkingInfo(d, r, &in.group, &in.header))},
    {879, "ParkingLimitDetection", RUNNER(DEV_EVENT_PARKING_LIMIT_DETECTION_INFO, ParseParkingLimitDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    {880, "ParkingStatusChangeDetection", RUNNER(DEV_EVENT_PARKING_STATUS_CHANGE_DETECTION_INFO, ParseParkingStatusChangeDetectionInfo(d, r, &in.group, &in.header, &in.action))},
};

#undef RUNNER

}  // namespace

const std::vector<EventParserCase>& EventParserCases() {
  static const std::vector<EventParserCase> all = [] {
    std::vector<EventParserCase> cases = kCases;
    const std::vector<EventParserCase>& more = AnalysisEventParserCases();
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
  }();
  return all;
}

const EventParserCase* FindEventParserCase(const char* name) {
  for (const EventParserCase& c : EventParserCases())
    if (std::strcmp(c.name, name) == 0) return &c;
  return nullptr;
}

}  // namespace evtest
