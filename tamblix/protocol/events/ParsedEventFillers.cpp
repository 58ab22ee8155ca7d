// The events from code 525 on whose record the event list fills in one step:
// the zeroed record of the code goes with the event's "Data" and the frame's
// values to the record's parse function, and joins the reply's list with its
// size. Events whose frame adds fields or image lists of its own have their
// fillers beside these.
#include "Utils/HeapBlock.h"
#include "protocol/events/AccessoryTerminalEvents.h"
#include "protocol/events/AttireEvents.h"
#include "protocol/events/CityManagementEvents.h"
#include "protocol/events/ClassTextEvents.h"
#include "protocol/events/CrossRegionEvents.h"
#include "protocol/events/CrowdBehaviourEvents.h"
#include "protocol/events/DeviceAlarmEvents.h"
#include "protocol/events/ElectricFacilityEvents.h"
#include "protocol/events/FireSafetyEvents.h"
#include "protocol/events/GoodsObjectEvents.h"
#include "protocol/events/IndustrialSiteEvents.h"
#include "protocol/events/InspectionRetailEvents.h"
#include "protocol/events/OpenIntelliEvent.h"
#include "protocol/events/PeopleSceneEvents.h"
#include "protocol/events/PersonBehaviourEvents.h"
#include "protocol/events/RegionBehaviourEvents.h"
#include "protocol/events/SceneSensorEvents.h"
#include "protocol/events/TrafficDetectionEvents.h"
#include "protocol/events/TrafficMeasureEvents.h"
#include "protocol/events/TrafficPlateEvents.h"
#include "protocol/events/TrafficViolationEvents.h"
#include "protocol/events/TrafficViolationParsers.h"
#include "protocol/events/VehicleSceneEvents.h"
#include "protocol/events/WaterHazardEvents.h"
#include "protocol/events/EventList.h"
#include "protocol/events/FramedEvent.h"
#include "protocol/events/ReqRealPicture.h"

namespace {

// A framed row with nothing before or after the parse.
#define TAMBLIX_PARSED_EVENT(code, Record, parse) TAMBLIX_FRAMED_EVENT(code, Record, NOTHING, parse, NOTHING)

// clang-format off
TAMBLIX_PARSED_EVENT(525, DEV_EVENT_MANSTAND_DETECTION_INFO, ParseManStandDetectionInfo(*v.data, r, v.group, &v.header, &v.action));  // "ManStandDetection", 11080 bytes
TAMBLIX_PARSED_EVENT(547, DEV_EVENT_XRAY_DETECTION_INFO, ParseXRayDetectionInfo(*v.data, reply.spare, &v.header, r));  // "XRayDetection", 167000 bytes
TAMBLIX_PARSED_EVENT(574, DEV_EVENT_NON_MOTOR_DETECT_INFO, ParseNonMotorDetectInfo(*v.data, r, v.group, &v.header, v.transfer, &v.size, &v.snapFlags, v.action));  // "NonMotorDetect", 1448 bytes
TAMBLIX_PARSED_EVENT(587, DEV_EVENT_TRAFFIC_NON_MOTOR_OVERLOAD_INFO, ParseTrafficNonMotorOverloadInfo(*v.data, r, v.group, &v.header, v.transfer, &v.size, &v.snapFlags, &v.action));  // "TrafficNonMotorOverload", 21400 bytes
TAMBLIX_PARSED_EVENT(588, DEV_EVENT_TRAFFIC_NON_MOTOR_WITHOUT_SAFEHAT_INFO, ParseTrafficNonMotorWithoutSafehatInfo(*v.data, r, v.group, &v.header, v.transfer, &v.size, &v.snapFlags, &v.action));  // "TrafficNonMotorWithoutSafehat", 21400 bytes
TAMBLIX_PARSED_EVENT(589, DEV_EVENT_TRAFFIC_JAM_STOP_ON_ZEBRA_CROSSING_INFO, ParseTrafficJamStopOnZebraCrossingInfo(*v.data, r, v.group, &v.header, v.transfer, &v.size, &v.snapFlags, &v.action));  // "TrafficJamStopOnZebraCrossing", 8480 bytes
TAMBLIX_PARSED_EVENT(595, DEV_EVENT_MATERIALS_STAY_INFO, ParseMaterialsStayInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action));  // "MaterialsStay", 4600 bytes
TAMBLIX_PARSED_EVENT(596, DEV_EVENT_TRAFFIC_NON_MOTOR_HOLD_UMBRELLA_INFO, ParseTrafficNonMotorHoldUmbrellaInfo(*v.data, r, v.group, &v.header, v.transfer, &v.size, &v.snapFlags, &v.action));  // "TrafficNonMotorHoldUmbrella", 21408 bytes
TAMBLIX_PARSED_EVENT(601, DEV_EVENT_AIRPLANE_DETECT_INFO, ParseAirplaneDetectInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action));  // "AirplaneDetect", 4584 bytes
TAMBLIX_PARSED_EVENT(605, DEV_EVENT_WATER_LEVEL_DETECTION_INFO, ParseWaterLevelDetectionInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action));  // "WaterLevelDetection", 2280 bytes
TAMBLIX_PARSED_EVENT(614, DEV_EVENT_HELMET_DETECTION_INFO, ParseHelmetDetectionInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action));  // "HelmetDetection", 392 bytes
TAMBLIX_PARSED_EVENT(615, DEV_EVENT_DEPOSIT_DETECTION_INFO, ParseDepositDetectionInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action));  // "DepositDetection", 2568 bytes
TAMBLIX_PARSED_EVENT(617, DEV_EVENT_WEIGHING_PLATFORM_DETECTION_INFO, ParseWeighingPlatformDetectionInfo(*v.data, r, &v.header, &v.action));  // "WeighingPlatformDetection", 106120 bytes
TAMBLIX_PARSED_EVENT(618, DEV_EVENT_CLASSROOM_BEHAVIOR_INFO, ParseClassroomBehaviorInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action));  // "ClassroomBehavior", 10432 bytes
TAMBLIX_PARSED_EVENT(623, DEV_EVENT_SECURITY_GATE_PERSON_ALARM_INFO, ParseSecurityGatePersonAlarmInfo(*v.data, r, &v.header, &v.action));  // "SecurityGatePersonAlarm", 90968 bytes
TAMBLIX_PARSED_EVENT(624, DEV_EVENT_STAY_ALONE_DETECTION_INFO, ParseStayAloneDetectionInfo(*v.data, r, &v.header, &v.action));  // "StayAloneDetection", 2360 bytes
TAMBLIX_PARSED_EVENT(625, DEV_EVENT_TRAFFIC_ROAD_BLOCK_INFO, ParseTrafficRoadBlockInfo(*v.data, r, v.group, &v.header, &v.snapFlags, &v.action));  // "TrafficRoadBlock", 6424 bytes
TAMBLIX_PARSED_EVENT(626, DEV_EVENT_TRAFFIC_ROAD_CONSTRUCTION_INFO, ParseTrafficRoadConstructionInfo(*v.data, r, v.group, &v.header, &v.snapFlags, &v.action));  // "TrafficRoadConstruction", 6424 bytes
TAMBLIX_PARSED_EVENT(628, DEV_EVENT_WORK_STAT_DETECTION_INFO, ParseWorkStatDetectionInfo(*v.data, v.action, &v.header, r));  // "WorkStatDetection", 1424 bytes
TAMBLIX_PARSED_EVENT(631, DEV_EVENT_INTELLI_SHELF_INFO, ParseIntelliShelfInfo(*v.data, r, v.group, &v.header, &v.action));  // "IntelliShelf", 2016 bytes
TAMBLIX_PARSED_EVENT(636, DEV_EVENT_PARKING_SPACE_STATUS_INFO, ParseParkingSpaceStatusInfo(*v.data, r, v.group, &v.header, &v.action));  // "ParkingSpaceStatus", 816 bytes
TAMBLIX_PARSED_EVENT(638, DEV_EVENT_TRAM_CAR_SECTIONS_DETECTION_INFO, ParseTramCarSectionsDetectionInfo(*v.data, r, v.group, &v.header, &v.action));  // "TramCarSectionsDetection", 776 bytes
TAMBLIX_PARSED_EVENT(641, DEV_EVENT_FACE_BODY_DETECT_INFO, ParseFaceBodyDetectInfo(*v.data, r, &v.header, &v.action));  // "FaceBodyDetect", 6424 bytes
TAMBLIX_PARSED_EVENT(642, DEV_EVENT_FACE_BODY_ANALYSE_INFO, ParseFaceBodyAnalyseInfo(*v.data, r, &v.header, &v.action));  // "FaceBodyAnalyse", 304632 bytes
TAMBLIX_PARSED_EVENT(643, DEV_EVENT_GAS_STATION_VEHICLE_DETECTION_INFO, ParseGasStationVehicleDetectionInfo(*v.data, r, v.group, &v.header, &v.action));  // "GasStationVehicleDetection", 101968 bytes
TAMBLIX_PARSED_EVENT(644, DEV_EVENT_CONGESTION_DETECTION_INFO, ParseCongestionDetectionInfo(*v.data, r, v.group, &v.header, &v.action));  // "CongestionDetection", 1472 bytes
TAMBLIX_PARSED_EVENT(645, DEV_EVENT_VEHICLE_LIMIT_DETECTION_INFO, ParseVehicleLimitDetectionInfo(*v.data, r, v.group, &v.header, &v.action));  // "VehicleLimitDetection", 7472 bytes
TAMBLIX_PARSED_EVENT(647, DEV_EVENT_SHOP_WINDOW_POST_INFO, ParseShopWindowPostInfo(*v.data, r, v.group, &v.header, &v.action, &v.snapFlags));  // "ShopWindowPost", 138480 bytes
TAMBLIX_PARSED_EVENT(648, DEV_EVENT_SHOP_SIGN_ABNORMAL_INFO, ParseShopSignAbnormalInfo(*v.data, r, v.group, &v.header, &v.action, &v.snapFlags));  // "ShopSignAbnormal", 138480 bytes
TAMBLIX_PARSED_EVENT(649, DEV_EVENT_BREED_DETECTION_INFO, ParseBreedDetectionInfo(*v.data, r, v.group, &v.header, &v.action));  // "BreedDetection", 119264 bytes
TAMBLIX_PARSED_EVENT(650, DEV_EVENT_AIRPORT_VEHICLE_DETECT_INFO, ParseAirportVehicleDetectInfo(*v.data, r, v.group, &v.header, &v.action));  // "AirportVehicleDetect", 18344 bytes
TAMBLIX_PARSED_EVENT(652, DEV_EVENT_MAN_CAR_COEXISTENCE_INFO, ParseManCarCoexistenceInfo(*v.data, r, v.group, &v.header, &v.action, &v.snapFlags));  // "ManCarCoexistence", 784 bytes
TAMBLIX_PARSED_EVENT(653, DEV_EVENT_HIGH_TOSS_DETECTION_INFO, ParseHighTossDetectionInfo(*v.data, r, v.group, &v.header, &v.action));  // "HighTossDetection", 105216 bytes
TAMBLIX_PARSED_EVENT(657, DEV_EVENT_ELECTRIC_FENCE_DETECTION_INFO, ParseElectricFenceDetectionInfo(*v.data, v.action, &v.header, r));  // "ElectricFenceDetection", 60640 bytes
TAMBLIX_PARSED_EVENT(658, DEV_EVENT_ELECTRIC_SIGNBOARD_DETECTION_INFO, ParseElectricSignboardDetectionInfo(*v.data, v.action, &v.header, r));  // "ElectricSignboardDetection", 60640 bytes
TAMBLIX_PARSED_EVENT(659, DEV_EVENT_ELECTRIC_BELT_DETECTION_INFO, ParseElectricBeltDetectionInfo(*v.data, v.action, &v.header, r));  // "ElectricBeltDetection", 60896 bytes
TAMBLIX_PARSED_EVENT(660, DEV_EVENT_RADAR_LINE_DETECTION_INFO, ParseRadarLineDetectionInfo(*v.data, r, v.group, &v.header, &v.action));  // "RadarLineDetection", 113248 bytes
TAMBLIX_PARSED_EVENT(661, DEV_EVENT_RADAR_REGION_DETECTION_INFO, ParseRadarRegionDetectionInfo(*v.data, r, v.group, &v.header, &v.action));  // "RadarRegionDetection", 152168 bytes
TAMBLIX_PARSED_EVENT(662, DEV_EVENT_AUDIO_INTENSITY_INFO, ParseAudioIntensityInfo(*v.data, r, v.group, &v.header, &v.action));  // "AudioIntensity", 2360 bytes
TAMBLIX_PARSED_EVENT(665, DEV_EVENT_DREGS_UNCOVERED_DETECTION_INFO, ParseDregsUncoveredDetectionInfo(*v.data, r, v.group, &v.header, &v.action));  // "DregsUncoveredDetection", 1888 bytes
TAMBLIX_PARSED_EVENT(668, DEV_EVENT_WRITE_ON_THE_BOARD_DETECTION_INFO, ParseWriteOnTheBoardDetectionInfo(*v.data, r, v.group, &v.header, &v.action));  // "WriteOnTheBoardDetection", 1216 bytes
TAMBLIX_PARSED_EVENT(671, DEV_EVENT_WALK_AROUND_DETECT_INFO, ParseWalkAroundDetectInfo(*v.data, r, v.group, &v.header, &v.action));  // "WalkAroundDetect", 88904 bytes
TAMBLIX_PARSED_EVENT(769, DEV_EVENT_FINANCE_CONTRABAND_DETECT_INFO, ParseFinanceContrabandDetectInfo(*v.data, r, v.group, &v.header, &v.action));  // "FinanceContrabandDetect", 88984 bytes
TAMBLIX_PARSED_EVENT(770, DEV_EVENT_FINANCE_CASH_TRANSACTION_INFO, ParseFinanceCashTransactionInfo(*v.data, r, v.group, &v.header, &v.action));  // "FinanceCashTransaction", 88984 bytes
TAMBLIX_PARSED_EVENT(774, DEV_EVENT_QXOP_CUSTOM_INFO, ParseQXopCustomInfo(*v.data, r, v.group, &v.header, &v.action));  // "QXopCustom" / "QXopCustomOnce", 7544 bytes
TAMBLIX_PARSED_EVENT(775, DEV_EVENT_QXOP_CUSTOM_INFO, ParseQXopCustomInfo(*v.data, r, v.group, &v.header, &v.action));  // "QXopCustom" / "QXopCustomOnce", 7544 bytes
TAMBLIX_PARSED_EVENT(776, DEV_EVENT_FOG_DETECTION_INFO, ParseFogDetectionInfo(*v.data, r, v.group, &v.header, &v.action));  // "FogDetection", 1920 bytes
TAMBLIX_PARSED_EVENT(777, DEV_EVENT_TRAFFIC_VEHICLE_RACING_INFO, ParseTrafficVehicleRacingInfo(*v.data, r, v.group, &v.header, &v.action));  // "TrafficVehicleRacing", 7456 bytes
TAMBLIX_PARSED_EVENT(778, DEV_EVENT_TRAFFIC_MOTOR_OVERLOAD_INFO, ParseTrafficMotorOverloadInfo(*v.data, r, v.group, &v.header, &v.action));  // "TrafficMotorOverload", 7440 bytes
TAMBLIX_PARSED_EVENT(779, DEV_EVENT_TRAFFIC_PLATE_OCCLUSION_INFO, ParseTrafficPlateOcclusionInfo(*v.data, r, v.group, &v.header, &v.action));  // "TrafficPlateOcclusion", 7440 bytes
TAMBLIX_PARSED_EVENT(782, DEV_EVENT_TRAFFIC_ROAD_ALERT_INFO, ParseTrafficRoadAlertInfo(*v.data, r, v.group, &v.header, &v.action));  // "TrafficRoadAlert", 7448 bytes
TAMBLIX_PARSED_EVENT(783, DEV_EVENT_BREAK_RULE_BUILDING_DETECTION_INFO, ParseBreakRuleBuildingDetectionInfo(*v.data, r, &v.header, &v.action));  // "BreakRuleBuildingDetection", 88840 bytes
TAMBLIX_PARSED_EVENT(784, DEV_EVENT_TRAFFIC_NON_MOTOR_RUN_RED_LIGHT_INFO, ParseTrafficNonMotorRunRedLightInfo(*v.data, r, v.group, &v.size, &v.header, &v.action));  // "TrafficNonMotorRunRedLight", 17504 bytes
TAMBLIX_PARSED_EVENT(792, DEV_EVENT_POWER_LINE_FOREIGN_DETECTION_INFO, ParsePowerLineForeignDetectionInfo(*v.data, r, &v.header, &v.action));  // "PowerLineForeignDetection", 1316 bytes
TAMBLIX_PARSED_EVENT(800, DEV_EVENT_TRAFFIC_CAR_MEASUREMENT_INFO, ParseTrafficCarMeasurementInfo(*v.data, r, v.group, v.transfer, &v.header, &v.action));  // "TrafficCarMeasurement", 8776 bytes
TAMBLIX_PARSED_EVENT(801, DEV_EVENT_TRAFFIC_WRONG_TURN_LIGHT_INFO, ParseTrafficWrongTurnLightInfo(*v.data, r, v.group, v.transfer, &v.header, &v.action));  // "TrafficWrongTurnLight", 9288 bytes
TAMBLIX_PARSED_EVENT(802, DEV_EVENT_TRAFFIC_REA_REND_ACCIDENT_INFO, ParseTrafficReaRendAccidentInfo(*v.data, r, v.group, v.transfer, &v.header, &v.action));  // "TrafficReaRendAccident", 40280 bytes
TAMBLIX_PARSED_EVENT(803, DEV_EVENT_DO_TALK_ACTION_INFO, ParseDoTalkActionInfo(*v.data, r, v.group, v.transfer, &v.header, &v.action));  // "_DoTalkAction_", 1280 bytes
TAMBLIX_PARSED_EVENT(804, DEV_EVENT_FIRE_LANE_DETECTION_INFO, ParseFireLaneDetectionInfo(*v.data, r, v.group, v.transfer, &v.header, &v.action));  // "FireLaneDetection", 69408 bytes
TAMBLIX_PARSED_EVENT(808, DEV_EVENT_TRAFFIC_NON_MOTOR_RETROGRADE_INFO, ParseTrafficNonMotorRetrogradeInfo(*v.data, r, v.group, v.transfer, &v.header, &v.size, &v.snapFlags, &v.action));  // "TrafficNonMotorRetrograde", 17536 bytes
TAMBLIX_PARSED_EVENT(809, DEV_EVENT_TRAFFIC_NON_MOTOR_OVER_STOP_LINE_INFO, ParseTrafficNonMotorOverStopLineInfo(*v.data, r, v.group, v.transfer, &v.header, &v.size, &v.snapFlags, &v.action));  // "TrafficNonMotorOverStopLine", 17520 bytes
TAMBLIX_PARSED_EVENT(816, DEV_EVENT_CAR_DRIVING_IN_INFO, ParseCarDrivingInInfo(*v.data, r, v.group, &v.header, &v.action));  // "CarDrivingIn", 7456 bytes
TAMBLIX_PARSED_EVENT(817, DEV_EVENT_CAR_DRIVING_OUT_INFO, ParseCarDrivingOutInfo(*v.data, r, v.group, &v.header, &v.action));  // "CarDrivingOut", 7456 bytes
TAMBLIX_PARSED_EVENT(819, DEV_EVENT_TRAFFIC_SPECIAL_VEHICLE_DETECT_INFO, ParseTrafficSpecialVehicleDetectInfo(*v.data, r, v.group, &v.header, &v.action));  // "TrafficSpecialVehicleDetect", 4712 bytes
TAMBLIX_PARSED_EVENT(820, DEV_EVENT_TRAFFIC_HEAD_LAMP_OFF_INFO, ParseTrafficHeadLampOffInfo(*v.data, r, v.group, &v.header, &v.action));  // "TrafficHeadLampOff", 7448 bytes
TAMBLIX_PARSED_EVENT(821, DEV_EVENT_TRAFFIC_NONMOTOR_DETECT_INFO, ParseTrafficNonmotorDetectInfo(*v.data, r, v.group, &v.header, &v.action));  // "TrafficNonmotorDetect", 18200 bytes
TAMBLIX_PARSED_EVENT(822, DEV_EVENT_TRAFFIC_BOARD_DETECT_INFO, ParseTrafficBoardDetectInfo(*v.data, r, v.group, &v.header, &v.action));  // "TrafficBoardDetect", 4712 bytes
TAMBLIX_PARSED_EVENT(823, DEV_EVENT_TRAFFIC_VISIBILITY_DETECT_INFO, ParseTrafficVisibilityDetectInfo(*v.data, r, v.group, &v.header, &v.action));  // "TrafficVisibilityDetect", 4024 bytes
TAMBLIX_PARSED_EVENT(824, DEV_EVENT_TRAFFIC_VEHICLE_CLEANLINESS_DETECT_INFO, ParseTrafficVehicleCleanlinessDetectInfo(*v.data, r, v.group, &v.header, &v.action));  // "TrafficVehicleCleanlinessDetect", 4720 bytes
TAMBLIX_PARSED_EVENT(826, DEV_EVENT_TRUCK_NOT_CLEAN_FOR_PRMA_INFO, ParseTruckNotCleanForPrmaInfo(*v.data, r, v.group, &v.header, &v.action));  // "TruckNotCleanForPRMA", 2736 bytes
TAMBLIX_PARSED_EVENT(827, DEV_EVENT_ROAD_OCCUPATION_BY_FOREIGN_OBJECT_INFO, ParseRoadOccupationByForeignObjectInfo(*v.data, r, v.group, &v.header, &v.action));  // "RoadOccupationByForeignObject", 1264 bytes
TAMBLIX_PARSED_EVENT(828, DEV_EVENT_TRAFFIC_FLOW_OVER_INFO, ParseTrafficFlowOverInfo(*v.data, r, v.group, &v.header, &v.action));  // "TrafficFlowOver", 1272 bytes
TAMBLIX_PARSED_EVENT(829, DEV_EVENT_GOODS_DETECTION_INFO, ParseGoodsDetectionInfo(*v.data, r, v.group, &v.header, &v.action));  // "GoodsDetection", 2056 bytes
TAMBLIX_PARSED_EVENT(831, DEV_EVENT_ANYTHING_DETECT_INFO, ParseAnythingDetectInfo(*v.data, r, v.group, &v.header, &v.action));  // "AnythingDetect", 2064 bytes
TAMBLIX_PARSED_EVENT(832, DEV_EVENT_OBJECT_ABNORMAL_INFO, ParseObjectAbnormalInfo(*v.data, r, &v.header, &v.action));  // "ObjectAbnormal", 19160 bytes
TAMBLIX_PARSED_EVENT(836, DEV_EVENT_BLIND_SPOT_DETECTION_INFO, ParseBlindSpotDetectionInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "BlindSpotDetection", 31424 bytes
TAMBLIX_PARSED_EVENT(838, DEV_EVENT_TRAFFIC_MANUAL_PARKING_SPACE_SNAP_INFO, ParseTrafficManualParkingSpaceSnapInfo(*v.data, r, v.group, &v.header, &v.action));  // "TrafficManualParkingSpaceSnap", 19992 bytes
TAMBLIX_PARSED_EVENT(839, DEV_EVENT_STREET_SUNCURE_INFO, ParseStreetSuncureInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action));  // "StreetSuncure", 141448 bytes
TAMBLIX_PARSED_EVENT(840, DEV_EVENT_OUTDOOR_AD_INFO, ParseOutdoorAdInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action));  // "OutdoorAD", 141448 bytes
TAMBLIX_PARSED_EVENT(841, DEV_EVENT_HUDDLE_MATERIAL_INFO, ParseHuddleMaterialInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action));  // "HuddleMaterial", 141448 bytes
TAMBLIX_PARSED_EVENT(842, DEV_EVENT_FIRE_LINE_DETECTION_INFO, ParseFireLineDetectionInfo(*v.data, r, &v.header, v.transfer, &v.action));  // "FireLineDetection", 23184 bytes
TAMBLIX_PARSED_EVENT(843, DEV_EVENT_OCCUPY_BUS_LANE_INFO, ParseOccupyBusLaneInfo(*v.data, r, &v.header, v.transfer, &v.action));  // "OccupyBusLane", 5920 bytes
TAMBLIX_PARSED_EVENT(844, DEV_EVENT_DISTRESS_DETECTION_INFO, ParseDistressDetectionInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action));  // "DistressDetection", 2040 bytes
TAMBLIX_PARSED_EVENT(845, DEV_EVENT_TRAFFIC_ASSISTANT_WITHOUT_SAFE_BELT_INFO, ParseTrafficAssistantWithoutSafeBeltInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action, &v.size, v.snapFlags));  // "TrafficAssistantWithoutSafeBelt", 6432 bytes
TAMBLIX_PARSED_EVENT(846, DEV_EVENT_TRAFFIC_SPEED_CHANGE_DETECTION_INFO, ParseTrafficSpeedChangeDetectionInfo(*v.data, r, v.group, &v.header, &v.action));  // "TrafficSpeedChangeDetection", 2640 bytes
TAMBLIX_PARSED_EVENT(847, DEV_EVENT_FOLLOW_CAR_ALARM_INFO, ParseFollowCarAlarmInfo(*v.data, r, &v.header, &v.action));  // "FollowCarAlarm", 7008 bytes
TAMBLIX_PARSED_EVENT(849, DEV_EVENT_CONVEYOR_BELT_BULK_INFO, ParseConveyorBeltBulkInfo(*v.data, r, &v.header, &v.action));  // "ConveyorBeltBulk", 15856 bytes
TAMBLIX_PARSED_EVENT(850, DEV_EVENT_CONVEYOR_BELT_NON_LOAD_INFO, ParseConveyorBeltNonLoadInfo(*v.data, r, &v.header, &v.action));  // "ConveyorBeltNonLoad", 2088 bytes
TAMBLIX_PARSED_EVENT(851, DEV_EVENT_CONVEYOR_BELT_RUN_OFF_INFO, ParseConveyorBeltRunOffInfo(*v.data, r, &v.header, &v.action));  // "ConveyorBeltRunOff", 15784 bytes
TAMBLIX_PARSED_EVENT(852, DEV_EVENT_CONVEYOR_BELT_COAL_RATIO_INFO, ParseConveyorBeltCoalRatioInfo(*v.data, r, &v.header, &v.action));  // "ConveyorBeltCoalRatio", 2172 bytes
TAMBLIX_PARSED_EVENT(853, DEV_EVENT_PACK_BROKEN_DETECTION_INFO, ParsePackBrokenDetectionInfo(*v.data, v.action, r, v.group, &v.header));  // "PackBrokenDetection", 134984 bytes
TAMBLIX_PARSED_EVENT(854, DEV_EVENT_PACK_LAND_DETECTION_INFO, ParsePackLandDetectionInfo(*v.data, v.action, r, v.group, &v.header));  // "PackLandDetection", 134984 bytes
TAMBLIX_PARSED_EVENT(855, DEV_EVENT_PACK_OPEN_DETECTION_INFO, ParsePackOpenDetectionInfo(*v.data, v.action, r, v.group, &v.header));  // "PackOpenDetection", 134984 bytes
TAMBLIX_PARSED_EVENT(856, DEV_EVENT_TRAFFIC_TURN_RIGHT_NO_STOP_INFO, ParseTrafficTurnRightNoStopInfo(*v.data, r, v.group, v.transfer, &v.size, &v.header, &v.action, &v.snapFlags));  // "TrafficTurnRightNoStop", 7984 bytes
TAMBLIX_PARSED_EVENT(857, DEV_EVENT_TRAFFIC_CROSSING_GUARDRAIL_INFO, ParseTrafficCrossingGuardrailInfo(*v.data, r, v.group, v.transfer, &v.size, &v.header, &v.action, &v.snapFlags));  // "TrafficCrossingGuardrail", 7152 bytes
TAMBLIX_PARSED_EVENT(858, DEV_EVENT_EMERGENCY_INFO, ParseEmergencyInfo(*v.data, v.action, &v.header, r));  // "Emergency", 13496 bytes
TAMBLIX_PARSED_EVENT(860, DEV_EVENT_HEAT_IMAGING_TEMPER_INFO, ParseHeatImagingTemperInfo(*v.data, v.action, &v.header, r));  // "HeatImagingTemper", 1204 bytes
TAMBLIX_PARSED_EVENT(862, DEV_EVENT_ROAD_OBSTACLE_DETECTION_INFO, ParseRoadObstacleDetection(*v.data, v.action, &v.header, r));  // "RoadObstacleDetection", 1208 bytes
TAMBLIX_PARSED_EVENT(863, DEV_EVENT_TRAFFIC_BRIGANDAGE_CAR_INFO, ParseTrafficBrigandageCarInfo(*v.data, r, v.group, &v.header, &v.action, &v.snapFlags));  // "TrafficBrigandageCar", 21632 bytes
TAMBLIX_PARSED_EVENT(864, DEV_EVENT_TRAFFIC_COUNTERFEIT_PLATE_CAR_INFO, ParseTrafficCounterfeitPlateCarInfo(*v.data, r, v.group, &v.header, &v.action, &v.snapFlags));  // "TrafficCounterfeitPlateCar", 21632 bytes
TAMBLIX_PARSED_EVENT(865, DEV_EVENT_TRAFFIC_FAKE_PLATE_CAR_INFO, ParseTrafficFakePlateCarInfo(*v.data, r, v.group, &v.header, &v.action, &v.snapFlags));  // "TrafficFakePlateCar", 21632 bytes
TAMBLIX_PARSED_EVENT(866, DEV_EVENT_SEWAGE_DETECTION_INFO, ParseSewageDetectionInfo(*v.data, r, &v.header, &v.action));  // "SewageDetection", 1416 bytes
TAMBLIX_PARSED_EVENT(867, DEV_EVENT_WATER_COLOR_DETECTION_INFO, ParseWaterColorDetectionInfo(*v.data, r, &v.header, &v.action));  // "WaterColorDetection", 1424 bytes
TAMBLIX_PARSED_EVENT(868, DEV_EVENT_TRAFFIC_MOTORCYCLE_FORBID_INFO, ParseTrafficMotorcycleForbidInfo(*v.data, r, v.group, &v.header, &v.action));  // "TrafficMotorcycleForbid", 21624 bytes
TAMBLIX_PARSED_EVENT(871, DEV_EVENT_MANUAL_ALARM_INFO, ParseManualAlarmInfo(*v.data, r, &v.header, &v.action));  // "ManualAlarm", 2056 bytes
TAMBLIX_PARSED_EVENT(875, DEV_EVENT_FIRE_DOOR_DETECTION_INFO, ParseFireDoorDetectionInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "FireDoorDetection", 2696 bytes
TAMBLIX_PARSED_EVENT(876, DEV_EVENT_FIRE_EXTINGUISHER_DETECTION_INFO, ParseFireExtinguisherDetectionInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "FireExtinguisherDetection", 5128 bytes
TAMBLIX_PARSED_EVENT(877, DEV_EVENT_DOOR_NOT_CLOSED_INFO, ParseDoorNotClosedInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "DoorNotClosed", 1280 bytes
TAMBLIX_PARSED_EVENT(884, DEV_EVENT_SECURITY_INSPECTOR_INFO, ParseSecurityInspectorLookAroundInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "SecurityInspectorLookAround", 3544 bytes
TAMBLIX_PARSED_EVENT(885, DEV_EVENT_SECURITY_INSPECTOR_INFO, ParseSecurityInspectorLowerHeadInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "SecurityInspectorLowerHead", 3544 bytes
TAMBLIX_PARSED_EVENT(886, DEV_EVENT_SECURITY_INSPECTOR_INFO, ParseSecurityInspectorTiredInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "SecurityInspectorTired", 3544 bytes
TAMBLIX_PARSED_EVENT(887, DEV_EVENT_SECURITY_INSPECTOR_INFO, ParseSecurityInspectorYawnInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "SecurityInspectorYawn", 3544 bytes
TAMBLIX_PARSED_EVENT(888, DEV_EVENT_AI_PICK_DETECT_INFO, ParseAiPickDetectInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "AIPickDetect", 1464 bytes
TAMBLIX_PARSED_EVENT(889, DEV_EVENT_TRAFFIC_LIGHT_FAULT_INFO, ParseTrafficLightFaultInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "TrafficLightFault", 2352 bytes
TAMBLIX_PARSED_EVENT(890, DEV_EVENT_TRAFFIC_LANE_INDICATOR_FAULT_INFO, ParseTrafficLaneIndicatorFaultInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "TrafficLaneIndicatorFault", 3832 bytes
TAMBLIX_PARSED_EVENT(891, DEV_EVENT_WATER_SPEED_DETECTION_INFO, ParseWaterSpeedDetectionInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "WaterSpeedDetection", 8232 bytes
TAMBLIX_PARSED_EVENT(892, DEV_EVENT_TRAFFIC_PARKING_BACKING_INFO, ParseTrafficParkingBackingInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "TrafficParkingBacking", 7424 bytes
TAMBLIX_PARSED_EVENT(893, DEV_EVENT_VALVE_ABNORMAL_INFO, ParseValveAbnormalInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "ValveAbnormal", 2016 bytes
TAMBLIX_PARSED_EVENT(894, DEV_EVENT_DISCHARGE_PORT_ABNORMAL_INFO, ParseDischargePortAbnormalInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "DischargePortAbnormal", 1296 bytes
TAMBLIX_PARSED_EVENT(895, DEV_EVENT_TRAFFIC_MOTOR_STRICTLY_PROHIBIT_MANNED_INFO, ParseTrafficMotorStrictlyProhibitMannedInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "TrafficMotorStrictlyProhibitManned", 7408 bytes
TAMBLIX_PARSED_EVENT(896, DEV_EVENT_BARELAND_DETECTION_INFO, ParseBarelandDetectionInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "BarelandDetection", 1280 bytes
TAMBLIX_PARSED_EVENT(897, DEV_EVENT_CONSUMPTION_EVENT_INFO, ParseConsumptionEventInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "ConsumptionEvent", 2128 bytes
TAMBLIX_PARSED_EVENT(898, DEV_EVENT_TOUCH_ELECTROSTATIC_BALL_INFO, ParseTouchElectrostaticBallInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "TouchElectrostaticBall", 2224 bytes
TAMBLIX_PARSED_EVENT(899, DEV_EVENT_OXYGEN_CYLINDER_DETECTION_INFO, ParseOxygenCylinderDetectionInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "OxygenCylinderDetection", 1968 bytes
TAMBLIX_PARSED_EVENT(900, DEV_EVENT_XRAY_UNPACKING_CHECK_INFO, ParseXRayUnpackingCheckInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "XRayUnpackingCheck", 31224 bytes
TAMBLIX_PARSED_EVENT(901, DEV_EVENT_GENERAL_ATTITUDE_DETECTION_INFO, ParseGeneralAttitudeDetectionInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "GeneralAttitudeDetection", 2440 bytes
TAMBLIX_PARSED_EVENT(902, DEV_EVENT_SNAP_TASK_INFO, ParseSnapTaskInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "SnapTask", 1272 bytes
TAMBLIX_PARSED_EVENT(904, DEV_EVENT_SPRAY_DETECT_INFO, ParseSprayDetectInfo(*v.data, r, &v.header, v.action));  // "SprayDetect", 1256 bytes
TAMBLIX_PARSED_EVENT(905, DEV_EVENT_SILICON_FIRE_DETECTION_INFO, ParseSiliconFireDetectionInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "SiliconFireDetection", 355920 bytes
TAMBLIX_PARSED_EVENT(906, DEV_EVENT_TRAFFIC_PARKING_ON_RIGHT_TURN_ROUTE_INFO, ParseTrafficParkingOnRightTurnRouteInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action, &v.size, v.snapFlags));  // "TrafficParkingOnRightTurnRoute", 21952 bytes
TAMBLIX_PARSED_EVENT(907, DEV_EVENT_PERSONNEL_COEXISTENCE_INFO, ParsePersonnelCoexistenceInfo(*v.data, r, &v.header, v.action));  // "PersonnelCoexistence", 88856 bytes
TAMBLIX_PARSED_EVENT(908, DEV_EVENT_GENEAL_ATTITUDE_INFO, ParseGenealAttitudeInfo(*v.data, r, &v.header, v.action));  // "GenealAttitude", 88864 bytes
TAMBLIX_PARSED_EVENT(909, DEV_EVENT_CASH_BOX_STATE_INFO, ParseCashBoxStateInfo(*v.data, r, &v.header, v.action));  // "CashBoxState", 88864 bytes
TAMBLIX_PARSED_EVENT(910, DEV_EVENT_LEAKAGE_DETECTION_INFO, ParseLeakageDetectionInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "LeakageDetection", 364528 bytes
TAMBLIX_PARSED_EVENT(911, DEV_EVENT_LADLE_NO_DETECTION_INFO, ParseLadleNoDetectionInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "LadleNoDetection", 355912 bytes
TAMBLIX_PARSED_EVENT(912, DEV_EVENT_FISHING_DETECTION_INFO, ParseFishingDetectionInfo(*v.data, r, &v.header, &v.action));  // "FishingDetection", 278520 bytes
TAMBLIX_PARSED_EVENT(913, DEV_EVENT_ALARM_ACCESSORY_INFO, ParseAlarmAccessoryInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "AlarmAccessory", 1264 bytes
TAMBLIX_PARSED_EVENT(914, DEV_EVENT_WIRELESS_DEV_LOW_POWER_INFO, ParseWireLessDevLowPowerInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "WireLessDevLowPower", 1272 bytes
TAMBLIX_PARSED_EVENT(915, DEV_EVENT_SENSOR_ABNORMAL_INFO, ParseSensorAbnormalInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "SensorAbnormal", 1264 bytes
TAMBLIX_PARSED_EVENT(916, DEV_EVENT_MODULE_LOST_INFO, ParseModuleLostInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "ModuleLost", 1408 bytes
TAMBLIX_PARSED_EVENT(917, DEV_EVENT_CROWD_LEVEL_DETECTION_INFO, ParseCrowdLevelDetectionInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "CrowdLevelDetection", 1464 bytes
TAMBLIX_PARSED_EVENT(918, DEV_EVENT_REGION_DEFENSE_DETECTION_INFO, ParseRegionDefenseDetectionInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "RegionDefenseDetection", 1248 bytes
TAMBLIX_PARSED_EVENT(919, DEV_EVENT_DUSTBIN_DETECTION_INFO, ParseDustbinDetectionInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "DustbinDetection", 178336 bytes
TAMBLIX_PARSED_EVENT(921, DEV_EVENT_OCR_DETECTION_INFO, ParseOcrDetectionInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "OCRDetection", 1584 bytes
TAMBLIX_FRAMED_EVENT(922, DEV_EVENT_ROAD_CONDITIONS_DETECTION_INFO, if (v.transfer != nullptr) evk::CopyText(r->szVideoPath, v.transfer->szVideoPath), ParseRoadConditionsDetectionInfo(*v.data, r, &v.header, &v.snapFlags, &v.action), NOTHING);  // "RoadConditionsDetection", 2008 bytes; the reply's video path
TAMBLIX_PARSED_EVENT(923, DEV_EVENT_NEAR_OBJECT_DETECT_INFO, ParseNearObjectDetectInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "NearObjectDetect", 2136 bytes
TAMBLIX_PARSED_EVENT(925, DEV_EVENT_OPEN_INTELLI_INFO, ParseOpenIntelliInfo(*v.data, r, &v.header, v.transfer, &v.snapFlags, &v.action));  // "OpenIntelli", 3293748 bytes
TAMBLIX_PARSED_EVENT(926, DEV_EVENT_CRANE_LOAD_STAY_DETECTION_INFO, ParseCraneLoadStayDetectionInfo(*v.data, r, &v.header, v.transfer, &v.snapFlags, &v.action));  // "CraneLoadStayDetection", 92640 bytes
TAMBLIX_PARSED_EVENT(1024, DEV_EVENT_TRAFFIC_DRIVER_NOBELT_INFO, ParseTrafficDriverNobeltInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "TrafficDriverNobelt", 2016 bytes
TAMBLIX_PARSED_EVENT(1025, DEV_EVENT_RIDING_MOTOR_CYCLE_INFO, ParseRidingMotorCycleInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "RidingMotorCycle", 178216 bytes
TAMBLIX_PARSED_EVENT(1026, DEV_EVENT_CONVEYOR_ARTICLE_TYPE_INFO, ParseConveyorArticleTypeInfo(*v.data, r, &v.header, &v.snapFlags, &v.action));  // "ConveyorArticleType", 2112 bytes
TAMBLIX_PARSED_EVENT(1027, DEV_EVENT_BLIND_ALARM_INFO, ParseBlindAlarmInfo(*v.data, r, &v.header, v.transfer, &v.snapFlags, &v.action));  // "BlindAlarm", 2264 bytes
TAMBLIX_PARSED_EVENT(1028, DEV_EVENT_TRAFFIC_SPEED_DROP_SHARPLY_INFO, ParseTrafficSpeedDropSharplyInfo(*v.data, r, &v.header, v.transfer, &v.snapFlags, &v.action));  // "TrafficSpeedDropSharply", 21584 bytes
TAMBLIX_PARSED_EVENT(1029, DEV_EVENT_GESTURE_DETECTION_INFO, ParseGestureDetectionInfo(*v.data, r, &v.header, v.transfer, &v.snapFlags, &v.action));  // "GestureDetection", 1536 bytes
TAMBLIX_PARSED_EVENT(1030, DEV_EVENT_HEAD_LIFT_DETECTION_INFO, ParseHeadLiftDetectionInfo(*v.data, r, &v.header, &v.action));  // "HeadLiftDetection", 1232 bytes
TAMBLIX_PARSED_EVENT(1031, DEV_EVENT_DRAINING_DETECTION_INFO, ParseDrainingDetectionInfo(*v.data, r, &v.header, v.transfer, &v.snapFlags, &v.action));  // "DrainingDetection", 277736 bytes
TAMBLIX_PARSED_EVENT(1033, DEV_EVENT_TRAFFIC_LARGE_CAR_TURN_RIGHT_NO_STOP_INFO, ParseTrafficLargeCarTurnRightNoStopInfo(*v.data, r, &v.header, v.transfer, &v.snapFlags, &v.action));  // "TrafficLargeCarTurnRightNoStop", 8224 bytes
TAMBLIX_PARSED_EVENT(1037, DEV_EVENT_GREEN_BELT_INFO, ParseGreenBeltInfo(*v.data, r, &v.header, v.transfer, &v.snapFlags, &v.action));  // "GreenBelt", 1240 bytes
TAMBLIX_PARSED_EVENT(1038, DEV_EVENT_ROAD_DAMAGE_INFO, ParseRoadDamageInfo(*v.data, r, &v.header, v.transfer, &v.snapFlags, &v.action));  // "RoadDamage", 1240 bytes
TAMBLIX_PARSED_EVENT(1040, DEV_EVENT_PERSON_TRANS_DETECTION_INFO, ParsePersonTransDetectionInfo(*v.data, r, &v.header, v.transfer, &v.snapFlags, &v.action));  // "PersonTransDetection", 1568 bytes
// clang-format on

#undef TAMBLIX_PARSED_EVENT

}  // namespace
