// The parse functions of the analysis families (device and alarm, city,
// class-text, person, traffic standalone, scene, water, inspection, attire,
// people, region, facility, fire, industry, goods, accessories, crowd) as
// entries of the shared parser table.
#include <cstring>

#include "EventParserTable.h"
#include "Utils/HeapBlock.h"
#include "protocol/events/AccessoryTerminalEvents.h"
#include "protocol/events/AttireEvents.h"
#include "protocol/events/CityManagementEvents.h"
#include "protocol/events/ClassTextEvents.h"
#include "protocol/events/CrowdBehaviourEvents.h"
#include "protocol/events/DeviceAlarmEvents.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/ElectricFacilityEvents.h"
#include "protocol/events/FireSafetyEvents.h"
#include "protocol/events/GoodsObjectEvents.h"
#include "protocol/events/IndustrialSiteEvents.h"
#include "protocol/events/InspectionRetailEvents.h"
#include "protocol/events/PeopleSceneEvents.h"
#include "protocol/events/PersonBehaviourEvents.h"
#include "protocol/events/RegionBehaviourEvents.h"
#include "protocol/events/SceneSensorEvents.h"
#include "protocol/events/TrafficStandaloneEvents.h"
#include "protocol/events/WaterHazardEvents.h"

namespace evtest {

namespace {

template <typename T>
T* New() {
  return tamblix::AllocRecord<T>();
}

#define RUNNER(Record, call)                                \
  [](const Json::Value& d, EventFrameInputs& in) -> void* { \
    (void)in;                                               \
    Record* r = New<Record>();                              \
    if (r != nullptr) call;                                 \
    return r;                                               \
  }

// Entries whose frame fills a heap image list after the parse get one here
// too, so the release of that list is exercised.
template <typename R>
void FrameImages(R* r, EventFrameInputs& in) {
  evk::AllocReplyImages(&in.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
}

// Built on first use: the parameterised tests read the table while static
// objects are still being made.
std::vector<EventParserCase> MakeCases() {
  return {
    // Device, alarm and snapshot events.
    {0x161, "PicInfo", RUNNER(DEV_EVENT_PIC_INFO, ParsePicInfo(d, r))},
    {0x162, "NetPlayCheck", RUNNER(DEV_EVENT_NET_PLAY_CHECK_INFO, ParseNetPlayCheckInfo(d, r))},
    {0x164, "SnapByTime", RUNNER(DEV_EVENT_SNAP_BY_TIME_INFO, ParseSnapByTimeInfo(d, r))},
    {0x165, "PtzPreset", RUNNER(DEV_EVENT_PTZ_PRESET_INFO, ParsePtzPresetInfo(d, r))},
    {0x166, "RFIDInfo", RUNNER(DEV_EVENT_RFID_INFO, ParseRfidInfo(d, r))},
    {0x172, "AlarmIPC", RUNNER(DEV_EVENT_ALARM_IPC_INFO, ParseAlarmIpcInfo(d, r, 1, &in.header))},
    {0x296, "AudioIntensity",
     RUNNER(DEV_EVENT_AUDIO_INTENSITY_INFO, ParseAudioIntensityInfo(d, r, &in.group, &in.header, &in.action))},
    {0x306, "QXopCustom",
     RUNNER(DEV_EVENT_QXOP_CUSTOM_INFO, ParseQXopCustomInfo(d, r, &in.group, &in.header, &in.action))},
    {0x35a, "Emergency", RUNNER(DEV_EVENT_EMERGENCY_INFO, ParseEmergencyInfo(d, in.action, &in.header, r))},
    {0x367, "ManualAlarm", RUNNER(DEV_EVENT_MANUAL_ALARM_INFO, ParseManualAlarmInfo(d, r, &in.header, &in.action))},
    {0x36d, "DoorNotClosed",
     RUNNER(DEV_EVENT_DOOR_NOT_CLOSED_INFO, ParseDoorNotClosedInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x378, "AIPickDetect",
     RUNNER(DEV_EVENT_AI_PICK_DETECT_INFO, ParseAiPickDetectInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x386, "SnapTask",
     RUNNER(DEV_EVENT_SNAP_TASK_INFO, ParseSnapTaskInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    // City management.
    {0x246, "ShopPresence",
     RUNNER(DEV_EVENT_SHOP_PRESENCE_INFO,
            ParseShopPresenceInfo(d, r, &in.group, &in.header, &in.transfer, &in.snapFlags, &in.action))},
    {0x247, "WasteDumped",
     RUNNER(DEV_EVENT_WASTE_DUMPED_INFO,
            ParseWasteDumpedInfo(d, r, &in.group, &in.header, &in.transfer, &in.snapFlags, &in.action))},
    {0x250, "CityNonMotorParking",
     RUNNER(DEV_EVENT_CITY_NONMOTOR_PARKING_INFO,
            ParseCityNonMotorParkingInfo(d, r, &in.group, &in.header, &in.transfer, &in.action))},
    {0x24e, "FlowBusiness",
     RUNNER(DEV_EVENT_FLOW_BUSINESS_INFO, ParseFlowBusinessInfo(d, r, &in.group, &in.header, &in.transfer, &in.action))},
    {0x253, "MaterialsStay",
     RUNNER(DEV_EVENT_MATERIALS_STAY_INFO,
            ParseMaterialsStayInfo(d, r, &in.group, &in.header, &in.transfer, &in.action))},
    {0x25e, "HoldUmbrella",
     RUNNER(DEV_EVENT_HOLD_UMBRELLA_INFO, ParseHoldUmbrellaInfo(d, r, &in.group, &in.header, &in.transfer, &in.action))},
    {0x347, "StreetSuncure",
     RUNNER(DEV_EVENT_STREET_SUNCURE_INFO,
            ParseStreetSuncureInfo(d, r, &in.group, &in.header, &in.transfer, &in.action))},
    {0x348, "OutdoorAD",
     RUNNER(DEV_EVENT_OUTDOOR_AD_INFO, ParseOutdoorAdInfo(d, r, &in.group, &in.header, &in.transfer, &in.action))},
    {0x349, "HuddleMaterial",
     RUNNER(DEV_EVENT_HUDDLE_MATERIAL_INFO,
            ParseHuddleMaterialInfo(d, r, &in.group, &in.header, &in.transfer, &in.action))},
    {0x25f, "GarbageExposure",
     RUNNER(DEV_EVENT_GARBAGE_EXPOSURE_INFO,
            ParseGarbageExposureInfo(d, r, &in.group, &in.header, &in.transfer, &in.action))},
    {0x260, "DustbinOverflow",
     RUNNER(DEV_EVENT_DUSTBIN_OVERFLOW_INFO,
            ParseDustbinOverflowInfo(d, r, &in.group, &in.header, &in.transfer, &in.action))},
    {0x261, "DoorFrontDirty",
     RUNNER(DEV_EVENT_DOOR_FRONT_DIRTY_INFO,
            ParseDoorFrontDirtyInfo(d, r, &in.group, &in.header, &in.transfer, &in.action))},
    // Class-text analysis events.
    {0x388, "SprayDetect", RUNNER(DEV_EVENT_SPRAY_DETECT_INFO, ParseSprayDetectInfo(d, r, &in.header, in.action))},
    {0x38b, "PersonnelCoexistence",
     RUNNER(DEV_EVENT_PERSONNEL_COEXISTENCE_INFO, ParsePersonnelCoexistenceInfo(d, r, &in.header, in.action))},
    {0x38d, "CashBoxState", RUNNER(DEV_EVENT_CASH_BOX_STATE_INFO, ParseCashBoxStateInfo(d, r, &in.header, in.action))},
    {0x396, "RegionDefenseDetection",
     RUNNER(DEV_EVENT_REGION_DEFENSE_DETECTION_INFO,
            ParseRegionDefenseDetectionInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x397, "DustbinDetection",
     RUNNER(DEV_EVENT_DUSTBIN_DETECTION_INFO, ParseDustbinDetectionInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x401, "RidingMotorCycle",
     RUNNER(DEV_EVENT_RIDING_MOTOR_CYCLE_INFO, ParseRidingMotorCycleInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x403, "BlindAlarm",
     RUNNER(DEV_EVENT_BLIND_ALARM_INFO,
            ParseBlindAlarmInfo(d, r, &in.header, &in.transfer, &in.snapFlags, &in.action))},
    {0x405, "GestureDetection",
     RUNNER(DEV_EVENT_GESTURE_DETECTION_INFO,
            ParseGestureDetectionInfo(d, r, &in.header, &in.transfer, &in.snapFlags, &in.action))},
    {0x40d, "GreenBelt",
     RUNNER(DEV_EVENT_GREEN_BELT_INFO, ParseGreenBeltInfo(d, r, &in.header, &in.transfer, &in.snapFlags, &in.action))},
    {0x40e, "RoadDamage",
     RUNNER(DEV_EVENT_ROAD_DAMAGE_INFO, ParseRoadDamageInfo(d, r, &in.header, &in.transfer, &in.snapFlags, &in.action))},
    {0x389, "SiliconFireDetection",
     RUNNER(DEV_EVENT_SILICON_FIRE_DETECTION_INFO,
            ParseSiliconFireDetectionInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x38f, "LadleNoDetection",
     RUNNER(DEV_EVENT_LADLE_NO_DETECTION_INFO, ParseLadleNoDetectionInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x390, "FishingDetection",
     RUNNER(DEV_EVENT_FISHING_DETECTION_INFO, ParseFishingDetectionInfo(d, r, &in.header, &in.action))},
    {0x380, "BarelandDetection",
     RUNNER(DEV_EVENT_BARELAND_DETECTION_INFO, ParseBarelandDetectionInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x407, "DrainingDetection",
     RUNNER(DEV_EVENT_DRAINING_DETECTION_INFO,
            ParseDrainingDetectionInfo(d, r, &in.header, &in.transfer, &in.snapFlags, &in.action))},
    {0x410, "PersonTransDetection",
     RUNNER(DEV_EVENT_PERSON_TRANS_DETECTION_INFO,
            ParsePersonTransDetectionInfo(d, r, &in.header, &in.transfer, &in.snapFlags, &in.action))},
    // Person behaviour.
    {0x20d, "ManStandDetection",
     RUNNER(DEV_EVENT_MANSTAND_DETECTION_INFO, ParseManStandDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    {0x27d, "ViolentThrowDetection",
     RUNNER(DEV_EVENT_VIOLENT_THROW_DETECTION_INFO,
            ParseViolentThrowDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    {0x382, "TouchElectrostaticBall",
     RUNNER(DEV_EVENT_TOUCH_ELECTROSTATIC_BALL_INFO,
            ParseTouchElectrostaticBallInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x383, "OxygenCylinderDetection",
     RUNNER(DEV_EVENT_OXYGEN_CYLINDER_DETECTION_INFO,
            ParseOxygenCylinderDetectionInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x385, "GeneralAttitudeDetection",
     RUNNER(DEV_EVENT_GENERAL_ATTITUDE_DETECTION_INFO,
            ParseGeneralAttitudeDetectionInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    // Traffic events the frame fills with its own steps.
    {0x16, "TrafficAccident",
     RUNNER(DEV_EVENT_TRAFFIC_ACCIDENT_INFO,
            ParseTrafficAccidentInfo(d, r, &in.group, &in.header, &in.snapFlags, &in.action))},
    {0x125, "TrafficBacking",
     RUNNER(DEV_EVENT_TRAFFIC_BACKING_INFO,
            ParseTrafficBackingInfo(d, r, &in.group, &in.header, &in.size, &in.snapFlags, &in.action))},
    {0x10a, "TrafficCrossLane",
     RUNNER(DEV_EVENT_TRAFFIC_CROSS_LANE_INFO,
            ParseTrafficCrossLaneInfo(d, r, &in.group, &in.header, &in.action, &in.snapFlags))},
    {0x1b, "TrafficJam",
     RUNNER(DEV_EVENT_TRAFFIC_JAM_INFO, ParseTrafficJamInfo(d, r, &in.group, &in.header, &in.action, &in.snapFlags))},
    {0x12d, "TrafficPedestrain", RUNNER(DEV_EVENT_TRAFFIC_PEDESTRAIN_INFO, ParseTrafficPedestrainInfo(d, r))},
    {0x12e, "TrafficThrow", RUNNER(DEV_EVENT_TRAFFIC_THROW_INFO, ParseTrafficThrowInfo(d, r))},
    // Scene, people, inspection and sensor events.
    {0x24f, "CityMotorParking",
     RUNNER(DEV_EVENT_CITY_MOTOR_PARKING_INFO,
            ParseCityMotorParkingInfo(d, r, &in.group, &in.header, &in.transfer, &in.action))},
    {0x267, "DepositDetection",
     RUNNER(DEV_EVENT_DEPOSIT_DETECTION_INFO,
            ParseDepositDetectionInfo(d, r, &in.group, &in.header, &in.transfer, &in.action))},
    {0x27c, "ParkingSpaceStatus",
     RUNNER(DEV_EVENT_PARKING_SPACE_STATUS_INFO,
            ParseParkingSpaceStatusInfo(d, r, &in.group, &in.header, &in.action))},
    {0x20e, "ManNumDetection",
     RUNNER(DEV_EVENT_MANNUM_DETECTION_INFO, (ParseManNumDetectionInfo(d, r, &in.group, &in.header, &in.action),
                                              FrameImages(r, in)))},
    {0x374, "SecurityInspectorLookAround",
     RUNNER(DEV_EVENT_SECURITY_INSPECTOR_INFO,
            ParseSecurityInspectorLookAroundInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x375, "SecurityInspectorLowerHead",
     RUNNER(DEV_EVENT_SECURITY_INSPECTOR_INFO,
            ParseSecurityInspectorLowerHeadInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x376, "SecurityInspectorTired",
     RUNNER(DEV_EVENT_SECURITY_INSPECTOR_INFO,
            ParseSecurityInspectorTiredInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x377, "SecurityInspectorYawn",
     RUNNER(DEV_EVENT_SECURITY_INSPECTOR_INFO,
            ParseSecurityInspectorYawnInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x399, "OCRDetection",
     RUNNER(DEV_EVENT_OCR_DETECTION_INFO, ParseOcrDetectionInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x129, "LeaveDetection",
     RUNNER(DEV_EVENT_LEAVE_DETECTION_INFO, (ParseLeaveDetectionInfo(d, r, &in.group), FrameImages(r, in)))},
    {0x269, "WeighingPlatformDetection",
     RUNNER(DEV_EVENT_WEIGHING_PLATFORM_DETECTION_INFO,
            ParseWeighingPlatformDetectionInfo(d, r, &in.header, &in.action))},
    {0x150, "AnalogAlarm", RUNNER(DEV_EVENT_ANALOG_ALARM_INFO, ParseAnalogAlarmInfo(d, r))},
    {0xc, "FireDetection",
     RUNNER(DEV_EVENT_FIRE_DETECTION_INFO, (ParseFireDetectionInfo(d, r, &in.header, &in.action, 3, 2, "cam-2"),
                                            FrameImages(r, in)))},
    {0xd, "SmokeDetection",
     RUNNER(DEV_EVENT_SMOKE_DETECTION_INFO,
            (ParseSmokeDetectionInfo(d, r, &in.header, &in.action, 3), FrameImages(r, in)))},
    {0x25a, "PhoneCallDetect",
     RUNNER(DEV_EVENT_PHONE_CALL_DETECT_INFO,
            (ParsePhoneCallDetectInfo(d, r, &in.header, &in.action), FrameImages(r, in)))},
    // Water, apron and hazard events.
    {0x248, "SpilledMaterialDetection",
     RUNNER(DEV_EVENT_SPILLED_MATERIAL_DETECTION_INFO,
            ParseSpilledMaterialDetectionInfo(d, r, &in.group, &in.header, &in.transfer, &in.snapFlags, &in.action))},
    {0x257, "FloatingObjectDetection",
     RUNNER(DEV_EVENT_FLOATING_OBJECT_DETECTION_INFO, ParseFloatingObjectDetectionInfo(d, r, &in.group, &in.header))},
    {0x258, "ShipDetection",
     RUNNER(DEV_EVENT_SHIP_DETECTION_INFO, ParseShipDetectionInfo(d, r, &in.group, &in.header))},
    {0x259, "AirplaneDetect",
     RUNNER(DEV_EVENT_AIRPLANE_DETECT_INFO,
            ParseAirplaneDetectInfo(d, r, &in.group, &in.header, &in.transfer, &in.action))},
    {0x25d, "WaterLevelDetection",
     RUNNER(DEV_EVENT_WATER_LEVEL_DETECTION_INFO,
            ParseWaterLevelDetectionInfo(d, r, &in.group, &in.header, &in.transfer, &in.action))},
    {0x34a, "FireLineDetection",
     RUNNER(DEV_EVENT_FIRE_LINE_DETECTION_INFO, ParseFireLineDetectionInfo(d, r, &in.header, &in.transfer, &in.action))},
    {0x34c, "DistressDetection",
     RUNNER(DEV_EVENT_DISTRESS_DETECTION_INFO,
            ParseDistressDetectionInfo(d, r, &in.group, &in.header, &in.transfer, &in.action))},
    {0x28d, "HighTossDetection",
     RUNNER(DEV_EVENT_HIGH_TOSS_DETECTION_INFO, ParseHighTossDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    // Security inspection, retail and livestock.
    {0x223, "XRayDetection", RUNNER(DEV_EVENT_XRAY_DETECTION_INFO, ParseXRayDetectionInfo(d, 0, &in.header, r))},
    {0x277, "IntelliShelf",
     RUNNER(DEV_EVENT_INTELLI_SHELF_INFO, ParseIntelliShelfInfo(d, r, &in.group, &in.header, &in.action))},
    {0x286, "AnimalDetection",
     RUNNER(DEV_EVENT_ANIMAL_DETECTION_INFO, ParseAnimalDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    {0x287, "ShopWindowPost",
     RUNNER(DEV_EVENT_SHOP_WINDOW_POST_INFO,
            ParseShopWindowPostInfo(d, r, &in.group, &in.header, &in.action, &in.snapFlags))},
    {0x288, "ShopSignAbnormal",
     RUNNER(DEV_EVENT_SHOP_SIGN_ABNORMAL_INFO,
            ParseShopSignAbnormalInfo(d, r, &in.group, &in.header, &in.action, &in.snapFlags))},
    {0x289, "BreedDetection",
     RUNNER(DEV_EVENT_BREED_DETECTION_INFO, ParseBreedDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    // Workplace attire.
    {0x266, "HelmetDetection",
     RUNNER(DEV_EVENT_HELMET_DETECTION_INFO,
            ParseHelmetDetectionInfo(d, r, &in.group, &in.header, &in.transfer, &in.action))},
    {0x26e, "WorkClothesDetection",
     RUNNER(DEV_EVENT_WORK_CLOTHES_DETECTION_INFO, ParseWorkClothesDetectionInfo(d, in.action, &in.header, r))},
    {0x274, "WorkStatDetection",
     RUNNER(DEV_EVENT_WORK_STAT_DETECTION_INFO, ParseWorkStatDetectionInfo(d, in.action, &in.header, r))},
    {-1, "ChefClothes", RUNNER(DEV_EVENT_CHEF_CLOTHES_INFO, ParseChefClothesInfo(d, in.action, &in.header, r))},
    {0x29d, "SmartKitchenClothesDetection",
     RUNNER(DEV_EVENT_SMART_KITCHEN_CLOTHES_DETECTION_INFO,
            ParseSmartKitchenClothesDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    // People and scene behaviour.
    {0x26a, "ClassroomBehavior",
     RUNNER(DEV_EVENT_CLASSROOM_BEHAVIOR_INFO,
            ParseClassroomBehaviorInfo(d, r, &in.group, &in.header, &in.transfer, &in.action))},
    {0x26f, "SecurityGatePersonAlarm",
     RUNNER(DEV_EVENT_SECURITY_GATE_PERSON_ALARM_INFO,
            ParseSecurityGatePersonAlarmInfo(d, r, &in.header, &in.action))},
    {0x270, "StayAloneDetection",
     RUNNER(DEV_EVENT_STAY_ALONE_DETECTION_INFO, ParseStayAloneDetectionInfo(d, r, &in.header, &in.action))},
    {0x281, "FaceBodyDetect",
     RUNNER(DEV_EVENT_FACE_BODY_DETECT_INFO, ParseFaceBodyDetectInfo(d, r, &in.header, &in.action))},
    {0x282, "FaceBodyAnalyse",
     RUNNER(DEV_EVENT_FACE_BODY_ANALYSE_INFO, ParseFaceBodyAnalyseInfo(d, r, &in.header, &in.action))},
    {-1, "FeatureVectorList",
     RUNNER(DEV_EVENT_FEATURE_VECTOR_INFO, ParseFeatureVectorListInfo(d, in.action, &in.header, r))},
    // Region behaviour and board writing.
    {0x29e, "SleepDetect",
     RUNNER(DEV_EVENT_SLEEP_DETECT_INFO,
            (ParseSleepDetectInfo(d, r, &in.group, &in.header, &in.action), FrameImages(r, in)))},
    {0x29f, "WalkAroundDetect",
     RUNNER(DEV_EVENT_WALK_AROUND_DETECT_INFO, ParseWalkAroundDetectInfo(d, r, &in.group, &in.header, &in.action))},
    {0x300, "PlayMobilephone",
     RUNNER(DEV_EVENT_PLAY_MOBILEPHONE_INFO,
            (ParsePlayMobilephoneInfo(d, r, &in.group, &in.header, &in.action), FrameImages(r, in)))},
    {0x301, "FinanceContrabandDetect",
     RUNNER(DEV_EVENT_FINANCE_CONTRABAND_DETECT_INFO,
            ParseFinanceContrabandDetectInfo(d, r, &in.group, &in.header, &in.action))},
    {0x302, "FinanceCashTransaction",
     RUNNER(DEV_EVENT_FINANCE_CASH_TRANSACTION_INFO,
            ParseFinanceCashTransactionInfo(d, r, &in.group, &in.header, &in.action))},
    {0x29c, "WriteOnTheBoardDetection",
     RUNNER(DEV_EVENT_WRITE_ON_THE_BOARD_DETECTION_INFO,
            ParseWriteOnTheBoardDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    // Electric facilities.
    {0x291, "ElectricFenceDetection",
     RUNNER(DEV_EVENT_ELECTRIC_FENCE_DETECTION_INFO, ParseElectricFenceDetectionInfo(d, in.action, &in.header, r))},
    {0x292, "ElectricSignboardDetection",
     RUNNER(DEV_EVENT_ELECTRIC_SIGNBOARD_DETECTION_INFO,
            ParseElectricSignboardDetectionInfo(d, in.action, &in.header, r))},
    {0x293, "ElectricBeltDetection",
     RUNNER(DEV_EVENT_ELECTRIC_BELT_DETECTION_INFO, ParseElectricBeltDetectionInfo(d, in.action, &in.header, r))},
    {-1, "ElectricInsulation", RUNNER(ElectricShortLayout, ParseElectricInsulationInfo(d, in.action, &in.header, r))},
    {-1, "ElectricInsulationAlt",
     RUNNER(ElectricShortLayout, ParseElectricInsulationAltInfo(d, in.action, &in.header, r))},
    {-1, "ElectricColorObject", RUNNER(ElectricLongLayout, ParseElectricColorObjectInfo(d, in.action, &in.header, r))},
    // Fire safety, fog and water.
    {0x308, "FogDetection",
     RUNNER(DEV_EVENT_FOG_DETECTION_INFO, ParseFogDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    {0x308, "FogDetection name from Data",
     RUNNER(DEV_EVENT_FOG_DETECTION_INFO, ParseFogDetectionInfoFromData(d, r, &in.group, &in.header, &in.action))},
    {0x324, "FireLaneDetection",
     RUNNER(DEV_EVENT_FIRE_LANE_DETECTION_INFO,
            ParseFireLaneDetectionInfo(d, r, &in.group, &in.transfer, &in.header, &in.action))},
    {kEventHYFireDetection, "HYFireDetection",
     RUNNER(DEV_EVENT_HY_FIRE_DETECTION_INFO, ParseHYFireDetectionInfo(d, in.action, &in.header, r))},
    {kEventHYSmogDetection, "HYSmogDetection",
     RUNNER(DEV_EVENT_HY_SMOG_DETECTION_INFO, ParseHYSmogDetectionInfo(d, in.action, &in.header, r))},
    {kEventInFirePassageDetection, "InFirePassageDetection",
     RUNNER(DEV_EVENT_IN_FIRE_PASSAGE_DETECTION_INFO, ParseInFirePassageDetectionInfo(d, in.action, &in.header, r))},
    {kEventOutFirePassageDetection, "OutFirePassageDetection",
     RUNNER(DEV_EVENT_OUT_FIRE_PASSAGE_DETECTION_INFO, ParseOutFirePassageDetectionInfo(d, in.action, &in.header, r))},
    {0x36b, "FireDoorDetection",
     RUNNER(DEV_EVENT_FIRE_DOOR_DETECTION_INFO,
            ParseFireDoorDetectionInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x36c, "FireExtinguisherDetection",
     RUNNER(DEV_EVENT_FIRE_EXTINGUISHER_DETECTION_INFO,
            ParseFireExtinguisherDetectionInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x362, "SewageDetection",
     RUNNER(DEV_EVENT_SEWAGE_DETECTION_INFO, ParseSewageDetectionInfo(d, r, &in.header, &in.action))},
    {0x363, "WaterColorDetection",
     RUNNER(DEV_EVENT_WATER_COLOR_DETECTION_INFO, ParseWaterColorDetectionInfo(d, r, &in.header, &in.action))},
    {0x37b, "WaterSpeedDetection",
     RUNNER(DEV_EVENT_WATER_SPEED_DETECTION_INFO,
            ParseWaterSpeedDetectionInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x38e, "LeakageDetection",
     RUNNER(DEV_EVENT_LEAKAGE_DETECTION_INFO, ParseLeakageDetectionInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x35c, "HeatImagingTemper",
     RUNNER(DEV_EVENT_HEAT_IMAGING_TEMPER_INFO, ParseHeatImagingTemperInfo(d, in.action, &in.header, r))},
    // Conveyor, industrial-site and inspection events.
    {0x33e, "ConveyorBlockDetection",
     RUNNER(DEV_EVENT_CONVEYOR_BLOCK_DETECTION_INFO, ParseConveyorBlockDetectionInfo(d, r, &in.header, &in.action))},
    {0x351, "ConveyorBeltBulk",
     RUNNER(DEV_EVENT_CONVEYOR_BELT_BULK_INFO, ParseConveyorBeltBulkInfo(d, r, &in.header, &in.action))},
    {0x352, "ConveyorBeltNonLoad",
     RUNNER(DEV_EVENT_CONVEYOR_BELT_NON_LOAD_INFO, ParseConveyorBeltNonLoadInfo(d, r, &in.header, &in.action))},
    {0x353, "ConveyorBeltRunOff",
     RUNNER(DEV_EVENT_CONVEYOR_BELT_RUN_OFF_INFO, ParseConveyorBeltRunOffInfo(d, r, &in.header, &in.action))},
    {0x354, "ConveyorBeltCoalRatio",
     RUNNER(DEV_EVENT_CONVEYOR_BELT_COAL_RATIO_INFO, ParseConveyorBeltCoalRatioInfo(d, r, &in.header, &in.action))},
    {0x402, "ConveyorArticleType",
     RUNNER(DEV_EVENT_CONVEYOR_ARTICLE_TYPE_INFO,
            ParseConveyorArticleTypeInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x299, "DregsUncoveredDetection",
     RUNNER(DEV_EVENT_DREGS_UNCOVERED_DETECTION_INFO,
            ParseDregsUncoveredDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    {0x318, "PowerLineForeignDetection",
     RUNNER(DEV_EVENT_POWER_LINE_FOREIGN_DETECTION_INFO,
            ParsePowerLineForeignDetectionInfo(d, r, &in.header, &in.action))},
    {0x39e, "CraneLoadStayDetection",
     RUNNER(DEV_EVENT_CRANE_LOAD_STAY_DETECTION_INFO,
            ParseCraneLoadStayDetectionInfo(d, r, &in.header, &in.transfer, &in.snapFlags, &in.action))},
    {0x39b, "NearObjectDetect",
     RUNNER(DEV_EVENT_NEAR_OBJECT_DETECT_INFO, ParseNearObjectDetectInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x37d, "ValveAbnormal",
     RUNNER(DEV_EVENT_VALVE_ABNORMAL_INFO, ParseValveAbnormalInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x37e, "DischargePortAbnormal",
     RUNNER(DEV_EVENT_DISCHARGE_PORT_ABNORMAL_INFO,
            ParseDischargePortAbnormalInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x340, "ObjectAbnormal",
     RUNNER(DEV_EVENT_OBJECT_ABNORMAL_INFO, ParseObjectAbnormalInfo(d, r, &in.header, &in.action))},
    {-1, "InspectionRuleResult",
     RUNNER(DEV_EVENT_INSPECTION_RULE_RESULT_INFO, ParseInspectionRuleResultInfo(d, r, 0, &in.header))},
    {-1, "MeterReading", RUNNER(DEV_EVENT_METER_READING_INFO, ParseMeterReadingInfo(d, r))},
    // Package, goods and object events.
    {0x355, "PackBrokenDetection",
     RUNNER(DEV_EVENT_PACK_BROKEN_DETECTION_INFO, ParsePackBrokenDetectionInfo(d, in.action, r, &in.group, &in.header))},
    {0x356, "PackLandDetection",
     RUNNER(DEV_EVENT_PACK_LAND_DETECTION_INFO, ParsePackLandDetectionInfo(d, in.action, r, &in.group, &in.header))},
    {0x357, "PackOpenDetection",
     RUNNER(DEV_EVENT_PACK_OPEN_DETECTION_INFO, ParsePackOpenDetectionInfo(d, in.action, r, &in.group, &in.header))},
    {0x33d, "GoodsDetection",
     RUNNER(DEV_EVENT_GOODS_DETECTION_INFO, ParseGoodsDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    {0x33f, "AnythingDetect",
     RUNNER(DEV_EVENT_ANYTHING_DETECT_INFO, ParseAnythingDetectInfo(d, r, &in.group, &in.header, &in.action))},
    {0x369, "ObjectPlacementDetection",
     RUNNER(DEV_EVENT_OBJECT_PLACEMENT_DETECTION_INFO,
            (ParseObjectPlacementDetectionInfo(d, r, &in.header, &in.snapFlags, &in.action), FrameImages(r, in)))},
    {0x36a, "ObjectRemovalDetection",
     RUNNER(DEV_EVENT_OBJECT_REMOVAL_DETECTION_INFO,
            (ParseObjectRemovalDetectionInfo(d, r, &in.header, &in.snapFlags, &in.action), FrameImages(r, in)))},
    {0x373, "TrashWithoutCoverDetection",
     RUNNER(DEV_EVENT_TRASH_WITHOUT_COVER_DETECTION_INFO,
            ParseTrashWithoutCoverDetectionInfo(d, r, &in.header, &in.action))},
    {0x384, "XRayUnpackingCheck",
     RUNNER(DEV_EVENT_XRAY_UNPACKING_CHECK_INFO,
            ParseXRayUnpackingCheckInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    // Alarm accessories, wireless modules and terminals.
    {0x391, "AlarmAccessory",
     RUNNER(DEV_EVENT_ALARM_ACCESSORY_INFO, ParseAlarmAccessoryInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x392, "WireLessDevLowPower",
     RUNNER(DEV_EVENT_WIRELESS_DEV_LOW_POWER_INFO,
            ParseWireLessDevLowPowerInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x393, "SensorAbnormal",
     RUNNER(DEV_EVENT_SENSOR_ABNORMAL_INFO, ParseSensorAbnormalInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x394, "ModuleLost",
     RUNNER(DEV_EVENT_MODULE_LOST_INFO, ParseModuleLostInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x36e, "VehiclePeripheralAlarm",
     RUNNER(DEV_EVENT_VEHICLE_PERIPHERAL_ALARM_INFO, ParseVehiclePeripheralAlarmInfo(d, r, &in.header, &in.action))},
    {0x323, "_DoTalkAction_",
     RUNNER(DEV_EVENT_DO_TALK_ACTION_INFO, ParseDoTalkActionInfo(d, r, &in.group, &in.transfer, &in.header, &in.action))},
    {0x381, "ConsumptionEvent",
     RUNNER(DEV_EVENT_CONSUMPTION_EVENT_INFO, ParseConsumptionEventInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    // People, behaviour, crowd and video quality.
    {0x30f, "BreakRuleBuildingDetection",
     RUNNER(DEV_EVENT_BREAK_RULE_BUILDING_DETECTION_INFO,
            ParseBreakRuleBuildingDetectionInfo(d, r, &in.header, &in.action))},
    {0x30c, "NonMotorEntrying",
     RUNNER(DEV_EVENT_NON_MOTOR_ENTRYING_INFO, ParseNonMotorEntryingInfo(d, r, &in.group, &in.header, &in.action))},
    {0x35d, "ScalperAlarm", RUNNER(DEV_EVENT_SCALPER_ALARM_INFO, ParseScalperAlarmInfo(d, in.action, &in.header, r))},
    {kEventManLeavingDetection, "ManLeavingDetection",
     RUNNER(DEV_EVENT_MAN_LEAVING_DETECTION_INFO, ParseManLeavingDetectionInfo(d, in.action, &in.header, r))},
    {0x395, "CrowdLevelDetection",
     RUNNER(DEV_EVENT_CROWD_LEVEL_DETECTION_INFO,
            ParseCrowdLevelDetectionInfo(d, r, &in.header, &in.snapFlags, &in.action))},
    {0x38c, "GenealAttitude",
     RUNNER(DEV_EVENT_GENEAL_ATTITUDE_INFO, ParseGenealAttitudeInfo(d, r, &in.header, in.action))},
    {0x406, "HeadLiftDetection",
     RUNNER(DEV_EVENT_HEAD_LIFT_DETECTION_INFO, ParseHeadLiftDetectionInfo(d, r, &in.header, &in.action))},
    {0x13, "VideoAbnormalDetection",
     RUNNER(DEV_EVENT_VIDEO_ABNORMAL_DETECTION_INFO, ParseVideoAbnormalDetectionInfo(d, r, &r->stuGroupInfo))},
    {0xe, "FightDetection",
     RUNNER(DEV_EVENT_FIGHT_DETECTION_INFO,
            (ParseFightDetectionInfo(d, r, &in.header, &in.action, 3, 2, "cam-2"), FrameImages(r, in)))},
    {0x25b, "SmokingDetect",
     RUNNER(DEV_EVENT_SMOKING_DETECT_INFO, ParseSmokingDetectInfo(d, r, &in.header, &in.action))},
    {0x177, "TumbleDetection",
     RUNNER(DEV_EVENT_TUMBLE_DETECTION_INFO,
            (ParseTumbleDetectionInfo(d, r, &in.header, &in.action), FrameImages(r, in)))},
  };
}

#undef RUNNER

}  // namespace

const std::vector<EventParserCase>& AnalysisEventParserCases() {
  static const std::vector<EventParserCase> cases = MakeCases();
  return cases;
}

}  // namespace evtest

namespace evtest {

const char* AnalysisRichData() {
  return R"({
    "ManList": [{"Center": [10, 20], "SerialUUID": "u-1", "BoundingBox": [1, 2, 3, 4], "Stature": 170}],
    "Packet": {"Grade": 2},
    "Inside": [{"Grade": 1, "Type": "Knife", "Similarity": 90, "BoundingBox": [1, 3, 2, 4]}],
    "SlaveViewInside": [{"Type": "Dagger"}],
    "XRayCustomInfo": [{"ViewType": 1, "SerialNumber": "s-1"}], "RelatedImageInfo": [{"ImageType": 2, "Length": 5}],
    "BarCodeInfo": [{"Code": ["c-1"], "Image": {"Offset": 1, "Length": 2}}],
    "ObjectsStatistics": {"AnimalsAmount": 2, "AnimalTypes": [{"ObjectID": 1, "Category": "Dog"}, {"ObjectID": 2}]},
    "ForeignMatterObjects": [{"ObjectID": 1, "Action": "Merge", "BoundingBox": [1, 2, 3, 4]}],
    "FaceInfo": {"Sex": "Woman", "Age": 30, "Emotion": 3, "Mask": 0},
    "AlarmPosition": [1, 2],
    "CheckInfo": {"UTC": 1700000000, "PackageTag": "p-1", "RelatedImage": [{"ImageType": 1, "Offset": 4}],
                  "IdentityInfo": {"CitizenName": "n", "Sex": "Male"}, "ContrabandClass": ["Gun", "Bomb"],
                  "ProcessMode": 2},
    "DataArray": [{"LiquidLevel": 3, "AlarmFlag": true}], "RFID": ["A1", "B2"],
    "PelvoroAudioIntensity": {"Type": "loud", "Msg": "high"}, "AppInfo": {"AppName": "app", "AppVersion": "1"},
    "CustomData": "custom", "Violation": ["v-1"], "GestureInfo": {"Type": "OK", "Count": 2},
    "WaterRuler": {"RulerColor": "Blue", "RulerNum": "r-1", "WaterLevel": 2.5},
    "GuideLine": [[1, 2], [3, 4]], "StopLine": [[[1, 2], [3, 4]]], "AirPlaneStopLine": [[5, 6], [7, 8]],
    "UpstairsLine": [[1, 2]], "DownstairsLine": [[3, 4]],
    "Helmet": {"HasHelmet": 1, "HelmetColor": "Red"}, "NormalHat": {"HasHat": 1, "HasLegalHat": 1},
    "Clothes": {"HasClothes": 2}, "WorkPants": {"HasPants": 1},
    "FeatureVectorList": [{"FeatureVersion": "v-1", "FaceAttributes": {"Angle": [1, 2, 3], "FaceQuality": 9}}],
    "HumanDetectRegion": [[1, 2], [3, 4]], "RuleType": ["Sleep"],
    "EnableRules": ["DoorDetect"], "AirborneDetect": [{"Type": "Kite", "BoundingBox": [1, 2, 3, 4]}],
    "DoorDetect": [{"State": "Open"}], "MetalCorrosion": [{"BoundingBox": [1, 2, 3, 4]}],
    "WaterSpeed": [{"Speed": 1.5, "Distance": 2}], "Coordinate": [1, 2, 3, 4],
    "ObjectInfo": {"AlertNum": 1, "CategoryInfo": [{"Category": "RoadCone", "Num": 2}]},
    "Addr": [1, 2], "CameraPtz": {"Position": [1, 2, 3], "AngelH": 4, "AngelV": 5},
    "FaceAttributes": {"Sex": "Male", "Age": 20}, "HumanAttributes": {"Sex": "Man"}, "Human": {"ObjectID": 3},
    "FaceObject": {"ObjectID": 1}, "HumanObject": {"ObjectID": 2},
    "Person": {"Name": "p", "Image": [{"FilePath": "/person.jpg"}]},
    "Fog": {"FogLevel": "Red"}, "SenseMethod": "GasSensor", "status": "upper2", "time": 1700000000, "value": 2.5,
    "PtzPosition": [1, 2, 3], "Distance": [1.5, 2.5], "IsGlobalScene": true, "Alarm": {"DetectType": 1},
    "HelmetEventType ": 0, "Mask": {"ColNum": 1, "HasMask": 1}, "FruitImage": {"Offset": 9},
    "ArticleType": "AnchorRod", "RealUTC": 1700000001, "CallSrcMask": 2, "WorkerNum": 3,
    "BoxcarDetectRegion": [[1, 2]], "PreAlarm": 1, "Percent": 12.5, "Status": 1
  })";
}

void AddAnalysisHostileLists(Json::Value& data, const Json::Value& huge) {
  for (const char* name :
       {"ManList", "Inside", "SlaveViewInside", "XRayCustomInfo", "RelatedImageInfo", "BarCodeInfo",
        "ForeignMatterObjects", "AlarmPosition", "Position", "DataArray", "RFID", "Violation", "GuideLine",
        "StopLine", "AirPlaneStopLine", "UpstairsLine", "DownstairsLine", "FeatureVectorList", "HumanDetectRegion",
        "RuleType", "EnableRules", "AirborneDetect", "DoorDetect", "MetalCorrosion", "WaterSpeed", "Coordinate",
        "Addr", "Image", "ImageInfo", "Action", "BoxcarDetectRegion", "ManList", "Candidates"})
    data[name] = huge;
  data["ObjectsStatistics"]["AnimalsAmount"] = 4294967295u;
  data["ObjectsStatistics"]["AnimalTypes"] = huge;
  data["CheckInfo"]["ContrabandClass"] = huge;
  data["CheckInfo"]["RelatedImage"] = huge;
  data["ObjectInfo"]["CategoryInfo"] = huge;
  data["BarCodeInfo"][0u]["Code"] = huge;
}

}  // namespace evtest
