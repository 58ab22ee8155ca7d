// Rule lists through the library's entry points: every built rule type
// round-trips, and the buffer, size and allocation failures write nothing
// past the caller's buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ConverterKit.h"
#include "JsonHelpers.h"
#include "LogCapture.h"
#include "Utils/EventTypeRegistry.h"
#include "convert/analyse/AnalyseRule.h"
#include "convert/analyse/RuleRecords.h"
#include "protocol/TimeSchedule.h"

using namespace tamblix::analyse;
using namespace tamblixtest;

namespace {

// One realistic body per converter family.
const std::map<std::string, std::string> kConfigs = {
    {"CrossLineDetection",
     R"({"DetectLine":[[0,4096],[8191,4096]],"Direction":"RightToLeft","TrackDuration":5,
        "TriggerPosition":["Center","BottomCenter"],"FeatureEnable":true,"VehicleType":["Motor","Bus"],
        "SizeFilter":{"MeasureMode":"Pixel","Type":"ByLength","MinSize":[10,20],"MaxSize":[800,600],
                      "CalibrateBoxs":[{"CenterPoint":[100,200],"Ratio":1.5}],"ByArea":true,"MinArea":4.5},
        "ObjectFilter":{"Type":["Human","Vehicle"]}})"},
    {"CrossRegionDetection",
     R"({"DetectRegion":[[0,1],[8191,0],[8191,8190],[0,8191]],"Direction":"Both","Action":["Appear","Cross"],
        "MinTargets":1,"MaxTargets":10,"MinDuration":3,"ReportInterval":30,"TrackDuration":7,"Sensitivity":6,
        "AlarmType":"Warning","FeatureEnable":false,"ObjectFilter":{"Type":["Vehicle"]},
        "SizeFilter":{"ByRatio":true,"MinRatio":0.25,"MaxRatio":4.0}})"},
    {"CrossFenceDetection",
     R"({"Direction":"Both","UpstairsLine":[[10,11],[500,10]],"DownstairsLine":[[10,90],[500,90]],
        "TriggerPosition":["TopCenter"],"TrackDuration":4,"SizeFilter":{"BySize":true}})"},
    {"FireDetection",
     R"({"MinDuration":2,"DetectRegion":[[1,2],[300,2],[300,400]],"Sensitivity":5,"RepeatAlarmTime":60,
        "RepeatAlarmEnable":true,"OverlapThreshold":30})"},
    {"PasteDetection", R"({"MinDuration":2,"DetectRegion":[[1,2],[3,4],[5,6]],"Sensitivity":7})"},
    {"Preservation", R"({"MinDuration":9,"DetectRegion":[[1,2],[3,4],[5,6]]})"},
    {"TailDetection", R"({"MinDuration":2,"DetectRegion":[[1,2],[3,4],[5,6]],"Distance":50,"Sensitivity":3})"},
    {"FightDetection", R"({"MinDuration":2,"DetectRegion":[[1,2],[3,4],[5,6]],"Sensitivity":3,"DetectMode":"ByAudio"})"},
    {"MoveDetection",
     R"({"MinDuration":2,"DetectRegion":[[1,2],[3,4],[5,6]],"Sensitivity":8,"TriggerSpeed":20,
        "TriggerPosition":["Center"],"DetectType":["FastMove","AbruptSlowdown"],"TrackDuration":3,
        "SizeFilter":{"Type":"ByArea"}})"},
    {"StayDetection",
     R"({"MinDuration":30,"DetectRegion":[[1,2],[3,4],[5,6]],"TriggerPosition":["Center"],
        "TriggerTargetsNumber":2,"ReportInterval":10,"TrackDuration":3,"SizeFilter":{"MeasureMode":"Metric"}})"},
    {"LeftDetection",
     R"({"MinDuration":30,"DetectRegion":[[1,2],[3,4],[5,6]],"TriggerPosition":["LeftCenter"],"TrackDuration":3,
        "ReportInterval":15,"SizeFilter":{"MinSize":[5,6]}})"},
    {"RioterDetection",
     R"({"MinDuration":30,"DetectRegion":[[1,2],[3,4],[5,6]],"AreaPercent":40,"Sensitivity":5,"ReportInterval":10,
        "MinDetectRect":[[10,20],[30,40]],"TrackDuration":3,"RioterThreshold":12})"},
    {"RetrogradeDetection",
     R"({"Sensitivity":5,"DetectRegion":[[0,1],[1000,0],[1000,800]],"Direction":[[0,1],[5,6]],"TriggerPosition":["Center"],
        "SizeFilter":{"BySize":false}})"},
    {"RunDetection",
     R"({"Sensitivity":5,"DetectRegion":[[0,1],[1000,0],[1000,800]],"DetectType":["FastRun","AbruptSpeedup"],"TriggerSpeed":10,
        "MinDuration":2,"TriggerPosition":["Center"]})"},
    {"VideoAbnormalDetection",
     R"({"Sensitivity":5,"DetectType":["Loss","Cover","NoVideoData"],"MinDuration":3,"DetectRegion":[[0,1],[1000,0],[1000,800]],
        "Threshold":[10,20,30]})"},
    {"PrisonerRiseDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"Direction":[[0,1],[1,2]],"BedMiddleLine":[[2,3],[3,4]],"BedSide":1,"MinDuration":5,
        "ReportInterval":10,"SizeFilter":{"MeasureMode":"Pixel"}})"},
    {"ClimbDetection", R"({"DetectLine":[[0,1],[100,0]],"MinDuration":5})"},
    {"LeaveDetection",
     R"({"Mode":"BySentry","MinDuration":10,"ReportInterval":20,"DetectRegion":[[0,1],[1000,0],[1000,800]],
        "TriggerMode":["NoPerson","OutPersonLimit"],"PersonLimit":[1,3]})"},
    {"GetOutBedDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":10,"ReportInterval":20,"AssisDectLine":[[0,1],[9,10]]})"},
    {"PatrolDetection", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":10,"ReportInterval":20,"PatrolTime":60})"},
    {"OnDutyDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":10,"ReportInterval":20,"TemplateRegion":[[[1,2],[3,4]],[[6,7],[8,9]]]})"},
    {"StandUpDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"Direction":[[0,1],[0,10]],"Region":{"Max":[0,1,100,101],"Min":[0,1,10,11]}})"},
    {"ShootingScoreRecognition", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"Round":3,"Sensitivity":5,"Caliber":9})"},
    {"NormalFightDetection",
     R"({"MinDuration":2,"DetectRegion":[[0,1],[1000,0],[1000,800]],"TrackDuration":3,"Sensitivity":5,"DetectMode":"Both"})"},
    {"ElevatorAbnormal",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":2,"ReportInterval":30,"Sensitivity":5,"Direction":[[0,1],[0,100]]})"},
    {"TumbleDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":2,"ReportInterval":30,"MinHeight":50,"MaxHeight":200,"Sensitivity":5})"},
    {"PhoneCallDetect",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":5,"Sensitivity":6,"ReportInterval":30,"SizeFilter":{"MinSize":[8,9]}})"},
    {"SmokingDetect", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":5,"Sensitivity":6,"ReportInterval":30})"},
    {"HighTossDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"SizeFilter":{"BySize":true},"Sensitivity":5,"TrackEnable":true,"TrackPointNum":20,
        "TrackLineLevel":2,"Color":"Black"})"},
    {"WalkDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":5,"Sensitivity":6,"MaxHeight":300,"MinHeight":20,"ReportInterval":30})"},
    {"WriteOnTheBoardDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":5,"Sensitivity":6,"MaxHeight":300,"MinHeight":20,"CloseUpMode":1,
        "CloseUpParam":{"Channel":2,"StreamType":"Extra1","DesignedRegion":[[10,11],[500,400]]}})"},
    {"SleepDetect", R"({"MinDuration":60,"ReportInterval":30,"DetectRegion":[[0,1],[1000,0],[1000,800]]})"},
    {"WalkAroundDetect", R"({"MinDuration":60,"ReportInterval":30,"Sensitivity":5,"DetectRegion":[[0,1],[1000,0],[1000,800]]})"},
    {"PlayMobilephone",
     R"({"MinDuration":60,"ReportInterval":30,"DetectRegion":[[0,1],[1000,0],[1000,800]],"Sensitivity":5,"SizeFilter":{"BySize":true}})"},
    {"ViolentThrowDetection",
     R"({"Regions":[{"RegionName":"Gate","DetectRegion":[[0,1],[10,0],[10,11],[0,10]]},{"RegionName":"Hall",
        "DetectRegion":[[5,6],[9,10],[5,9]]}],"Sensitivity":5})"},
    {"DistressDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":10,"ReportInterval":20,"SizeFilter":{"BySize":true},"Sensitivity":4})"},
    {"RadarLineDetection",
     R"({"DetectLine":[[0,100],[900,100]],"Direction":"RightToLeft","SizeFilter":{"BySize":true},
        "ObjectFilter":{"Type":["Human","Vehicle"],"MoveSpeedFilter":{"Enable":true,"SpeedLimitType":"SpeedAbove",
        "SpeedValue":30}}})"},
    {"RadarRegionDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"Direction":"Leave","AlarmType":"Shield","Action":["Appear","Cross"],
        "ObjectFilter":{"Type":["Vehicle"]}})"},
    {"AudioAbnormalDetection", R"({"Decibel":80,"Frequency":3,"MinDuration":2})"},
    {"TrafficNonMotorInMotorRoute", R"({"SnapMotorcycle":true,"LaneNumber":1,"Direction":[[0,1],[0,100]]})"},
    {"TrafficRunRedLight",
     R"({"LaneNumber":1,"Direction":2,"PreLine":[[0,10],[100,10]],"MiddleLine":[[0,50],[100,50]],
        "PostLine":[[0,90],[100,90]]})"},
    {"TrafficWrongRoute",
     R"({"Sensitivity":5,"TrackEnable":false,"LaneNumber":2,"DetectRegion":[[0,1],[1000,0],[1000,800]],"Direction":[[0,1],[0,100]],
        "DelayTime":3,"SnapWhiteSolidLine":1,"BackCarDisplacement":50})"},
    {"TrafficVehicleInBusRoute",
     R"({"CarTypeInBusLane":1,"Sensitivity":5,"Enclosure":0,"LaneNumber":3,"DetectRegion":[[0,1],[1000,0],[1000,800]]})"},
    {"TrafficOverYellowLine",
     R"({"LaneNumber":1,"DetectRegion":[[0,1],[1000,0],[1000,800]],"Sensitivity":5,"OverWhiteLine":true,"DelayTime":2})"},
    {"TrafficU-Turn", R"({"LaneNumber":1,"DetectRegion":[[0,1],[1000,0],[1000,800]],"TriggerAngle":135,"SizeFilter":{"BySize":true}})"},
    {"TrafficOverSpeed", R"({"LaneNumber":1,"SpeedLimit":[60,120],"MinDuration":1})"},
    {"TrafficTollGate", R"({"LaneNumber":1,"DetectLine":[[0,50],[100,50]]})"},
    {"TrafficRetrograde",
     R"({"LaneNumber":1,"Legal":false,"DetectRegion":[[0,1],[1000,0],[1000,800]],"Direction":[[0,100],[0,1]],"MinDuration":2,
        "ReverseDisplacement":30})"},
    {"TrafficWithoutSafeBelt", R"({"LaneNumber":1,"Seats":["MainSeat","SlaveSeat"]})"},
    {"TrafficDriverSmoking", R"({"LaneNumber":2})"},
    {"TrafficNonMotorOverload", R"({"LaneNumber":2})"},
    {"TrafficPassNotInOrder", R"({"LaneNumber":2,"FollowTime":3})"},
    {"TrafficNonMotorHoldUmbrella", R"({"LaneNumber":2,"SnapInterval":5,"SnapMotorcycle":true})"},
    {"TrafficMotorOverload",
     R"({"LaneNumber":1,"SnapTruckByPlateColor":1,"SnapNoPlateMotor":0,"TruckType":["LargeTruck","MidTruck"]})"},
    {"TrafficPlateOcclusion", R"({"LaneNumber":1,"SnapMotorcycle":true})"},
    {"TrafficSpecialVehicleDetect",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":3,"Sensitivity":5,"VehicleType":["FireEngine","Ambulance"]})"},
    {"TrafficSpeedChangeDetection", R"({"LaneNumber":1,"MinDuration":3,"SpeedThreshold":20})"},
    {"TrafficControl",
     R"({"DetectLine":[[0,50],[100,50]],"TimeSchedule":[["1 07:00:00-09:00:00","1 17:00:00-19:00:00"],[],
        ["1 07:00:00-09:00:00"]],"VehicleSizes":["Light","Medium"],"PlateTypes":["Yellow","Blue"],
        "PlateNumber":"Even"})"},
    {"TrafficJunction",
     R"({"Lane":1,"Direction":0,"PreLine":[[0,10],[100,10]],"MiddleLine":[[0,50],[100,50]],
        "PostLine":[[0,90],[100,90]],"FlowLimit":30,"SpeedLimit":[20,80],"TriggerMode":["Passing","RunRedLight"]})"},
    {"TrafficGate",
     R"({"Lane":2,"DetectLine1":[[0,10],[100,10]],"DetectLine2":[[0,90],[100,90]],"LeftLine":[[0,1],[0,100]],
        "RightLine":[[100,0],[100,101]],"SpeedWeight":3,"MetricDistance":12.5,"SpeedLimit":[20,80],"Direction":1,
        "TriggerMode":["Passing"]})"},
    {"TrafficPedestrainPriority",
     R"({"LaneNumber":1,"AreaConfig":[{"PeopleTargets":2,"PeopleDirection":["Left","Right"]},
        {"PeopleTargets":1,"PeopleDirection":["Right"]}],"SpeedLimit":30,"FollowTime":5,"SnapMotorcycle":true,
        "AlarmDistanceRate":40,"SnapPicHavePriCategory":1,"MinDuration":2,"Sensitivity":6})"},
    {"TrafficAccident",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":5,"LaneNumber":1,"ZoomEnable":true,"ZoomStayTime":10,
        "VehicleDelayTime":3,"PersonDelayTime":4,"MaxDelayTime":60,"VehicleNumberThreshold":2})"},
    {"TrafficJam",
     R"({"JamLineMargin":10,"Sensitivity":5,"LaneNumber":1,"Delay":30,"Interval":60,"ReportTimes":3,
        "DetectRegion":[[0,1],[1000,0],[1000,800]],"DiscontinuousTimeThreshold":20})"},
    {"TrafficParking",
     R"({"TrackEnable":true,"Sensitivity":5,"ParkingNumThreshold":3,"LaneNumber":1,"Delay":30,"ParkingAllowedTime":120,
        "ReportTimes":2,"DetectRegion":[[0,1],[1000,0],[1000,800]],"ControlMoreAlerts":1,"ReduceUnderreporting":0})"},
    {"TrafficParkingSpaceDetection",
     R"({"TrackEnable":false,"Sensitivity":5,"LaneNumber":1,"Delay":30,"ParkingAllowedTime":120,"ReportTimes":2,
        "DetectRegion":[[0,1],[1000,0],[1000,800]]})"},
    {"TrafficParkingOnYellowBox", R"({"LaneNumber":1,"Interval1":5,"Interval2":10,"FollowTime":3})"},
    {"TrafficParkingSpaceParking",
     R"({"LaneNumber":1,"Delay":10,"DetectRegion":[[0,1],[1000,0],[1000,800]],"PlateSensitivity":5,"NoPlateSensitivity":4,
        "LightPlateSensitivity":3,"LightNoPlateSensitivity":2,"ForbidParkingEnable":true})"},
    {"TrafficParkingSpaceNoParking",
     R"({"LaneNumber":1,"Delay":10,"DetectRegion":[[0,1],[1000,0],[1000,800]],"PlateSensitivity":5,"NoPlateSensitivity":4,
        "LightPlateSensitivity":3,"LightNoPlateSensitivity":2})"},
    {"TrafficParkingSpaceOverLine", R"({"AllowParkingSpaceParkingSnap":true,"LaneNumber":2})"},
    {"TrafficPedestrain", R"({"LaneNumber":1,"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":2,"RepeatAlarmTime":30})"},
    {"RoadConstruction", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":60,"Sensitivity":5})"},
    {"TrafficJamForbidInto",
     R"({"LaneNumber":1,"TriggerTime":5,"FollowTime":3,"DelayTime":2,"EventOrigin":1,
        "JamForbidIntoLine":[[0,500],[1000,500]]})"},
    {"TrafficJamStopOnZebraCrossing",
     R"({"LaneNumber":1,"JamStopDelay":5,"SnapInterval":3,"SnapMotorcycle":true,"DetectRegion":[[0,1],[1000,0],[1000,800]]})"},
    {"LeTrack", R"({})"},
    {"CongestionDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"CongestionAlarmEnable":true,"QueueAlarmEnable":false,"CongestionThreshold":30,
        "QueueLengthThreshold":100,"CongestionDuration":60,"AlarmInterval":120})"},
    {"VehicleLimitDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"LimitAlarmEnable":true,"VehicleThreshold":40,"AlarmInterval":60})"},
    {"AirportVehicleDetect", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]]})"},
    {"TrafficRoadBlock",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":30,"Sensitivity":5,"LaneNumber":2,"ZoomEnable":true,"RepeatAlarmTime":60})"},
    {"TrafficNonmotorDetect", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":3,"Sensitivity":5})"},
    {"FireLaneDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":30,"ReportInterval":60,"Sensitivity":5,"SizeFilter":{"BySize":true}})"},
    {"NonMotorEntrying", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":30,"ReportInterval":60,"Sensitivity":5})"},
    {"CityMotorParking", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":300,"TrackDuration":20,"Sensitivity":5})"},
    {"CityNonMotorParking",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"AlarmNum":3,"MinDuration":300,"TrackDuration":20,"Sensitivity":5})"},
    {"FlowStat", R"({"UpperLimit":100,"Period":60,"DetectLine":[[0,500],[1000,500]]})"},
    {"NumberStat",
     R"({"UpperLimit":100,"ReportInterval":60,"DetectRegion":[[0,1],[1000,0],[1000,800]],"Type":"Entrance","Direction":[[0,1],[0,100]],
        "RecordInterval":5,"EnterThreshold":10,"ExitThreshold":11,"InsideThreshold":50,"PlanId":3,"AreaID":7,
        "DetectLine":[[0,500],[1000,500]],"StayMinDuration":61})"},
    {"DensityDetection",
     R"({"Unit":1,"Sensitivity":5,"MinAlarmDensity":40,"MinDuration":10,"DetectRegion":[[0,1],[1000,0],[1000,800]]})"},
    {"QueueDetection",
     R"({"DetectLine":[[0,1],[100,0]],"OccupyLineMargin":5,"TriggerTime":10,"DetectRegion":[[0,1],[1000,0],[1000,800]],"Threshold":8,
        "DetectType":1,"PlanId":2,"AreaID":3,"StayDetectEnable":true,"StayMinDuration":30,"ManNumAlarmEnable":false})"},
    {"HeatMap", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"SizeFilter":{"BySize":true},"PlanId":4})"},
    {"CrowdDistriMap",
     R"({"GeneralAlarmEnable":true,"CrowdDensity":30,"RegionAlarmEnable":false,"PeopleStatRegions":[
        {"Region":[[0,1],[100,0],[100,101]],"PeopleNumLimit":20,"Name":"Gate","MinDuration":5,"ReportInterval":30,
         "Sensitivity":6}],"SlaveTrackEnable":false,"MinDuration":10,"ReportInterval":60,"Sensitivity":5})"},
    {"FlowBusiness", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"Sensitivity":5,"MinDuration":30,"TrackDuration":10})"},
    {"ShopPresence",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"Sensitivity":5,"MinDuration":30,"TrackDuration":10,"ShopAddress":"12 Main Street"})"},
    {"StayAloneDetection", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":60,"ReportInterval":30,"SizeFilter":{"BySize":true}})"},
    {"ActivityAnalyse", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]]})"},
    {"ManStandDetection",
     R"({"DetectLine":[[0,1],[100,0]],"DetectRegion":[[0,1],[1000,0],[1000,800]],"Threshold":3,"DetectType":1,"Sensitivity":5,
        "MaxHeight":220,"MinHeight":100,"MinDuration":6,"ReportInterval":30})"},
    {"ManNumDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"Threshold":3,"DetectType":1,"Sensitivity":5,"MaxHeight":220,"MinHeight":100,
        "StayDetectEnable":true,"StayMinDuration":30,"ManNumAlarmEnable":false,"AreaID":2,"PlanId":1})"},
    {"StereoNumberStat",
     R"({"DetectLine":[[0,1],[100,0]],"DetectRegion":[[0,1],[1000,0],[1000,800]],"Sensitivity":5,"MaxHeight":220,"MinHeight":100,
        "EnterThreshold":10,"ExitThreshold":11,"InsideThreshold":30,"Direction":"Up"})"},
    {"StereoFightDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"Sensitivity":5,"MaxHeight":220,"MinHeight":100,"ActionType":"SingleFight"})"},
    {"StereoFallDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":3,"ReportInterval":30,"Sensitivity":5,"MaxHeight":220,"MinHeight":50})"},
    {"StereoDistanceDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":3,"ReportInterval":30,"Sensitivity":5,"MinHeight":100,"MaxHeight":200,
        "DetectType":1,"Distance":150})"},
    {"StereoManNumDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":3,"ReportInterval":30,"Sensitivity":5,"MinHeight":100,"MaxHeight":200,
        "DetectType":1,"Threshold":4})"},
    {"StereoPramDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MaxHeight":150,"MinHeight":50,"MinDuration":3,"ReportInterval":30,"Sensitivity":5})"},
    {"StereoTicketEvadeDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MaxHeight":220,"MinHeight":100,"MinDuration":3,"ReportInterval":30,"Sensitivity":5,
        "ActionType":["Follow","Climb"]})"},
    {"VehicleAnalyse", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"SizeFilter":{"BySize":true}})"},
    {"NonMotorDetect", R"({"FeatureList":["Helmet","Bag","Category"]})"},
    {"VehicleDetect", R"({"SnapThreshold":3})"},
    {"AnythingDetect", R"({"SizeFilter":{"BySize":true},"Sensitivity":5,"snapObjRectEnable":1})"},
    {"SpilledMaterialDetection",
     R"({"DetectLine":[[0,500],[1000,500]],"Direction":"Both","SizeFilter":{"MinSize":[5,6],"MaxSize":[400,401]}})"},
    {"AnimalDetection", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"ReportInterval":30,"DetectionSceneType":"BirdScene"})"},
    {"BreedDetection",
     R"({"Sensitivity":5,"MinDuration":10,"CameraHeight":3.5,"HeightMultiple":1.25,
        "DetectRegion":[[[0,1],[10,0],[10,11]],[[20,21],[30,20],[30,31]]],"SizeFilter":{"BySize":true}})"},
    {"PigTempDetection", R"({"Sensitivity":5,"MaxTempNum":10,"DetectRegion":[[0,1],[1000,0],[1000,800]],"SizeFilter":{"BySize":true}})"},
    {"AnatomyTempDetect",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"HighEnable":true,"LowEnable":false,"HighThresholdTemp":373,"LowThresholdTemp":350,
        "IsAutoStudy":false,"HighAutoOffset":5,"LowAutoOffset":3,"Sensitivity":6,"IsCaptureNormal":true,
        "HumanTempParam":{"TempPickTime":2}})"},
    {"BannerDetection", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":30,"ReportInterval":60,"Sensitivity":5})"},
    {"AirplaneDetect",
     R"({"GuideLine":[[0,1],[0,1000]],"StopLine":[[[10,500],[90,500]],[[10,700],[90,700]]]})"},
    {"FloatingObjectDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"AlarmThreshold":0.25,"AlarmInterval":60,"DataUpload":true,"UpdateInterval":30})"},
    {"WaterLevelDetection",
     R"({"BaseLine":[[0,500],[1000,500]],"BaseLevel":1.5,"HighLevel":3.25,"LowLevel":0.5,"AlarmInterval":60,
        "DataUpload":true,"UploadInterval":300})"},
    {"GenerateGraphDetection", R"({"PlanId":7})"},
    {"HelmetDetection", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"DectRegionNumber":2})"},
    {"HoldUmbrella",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"Sensitivity":5,"MinDuration":30,"TrackDuration":10,"DetectRegionNumber":1})"},
    {"DoorFrontDirty",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"Sensitivity":5,"MinDuration":30,"TrackDuration":10,"ShopAddress":"3 Market Row",
        "DetectRegionNumber":1})"},
    {"IntelliShelf", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"Threshold":70,"AreaID":4})"},
    {"ShopWindowPost",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":30,"TrackDuration":10,"Sensitivity":5,"DetectRegionNumber":1,
        "ShopAddress":"3 Market Row"})"},
    {"DregsUncoveredDetection", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]]})"},
    {"FinanceContrabandDetect",
     R"({"MinDuration":5,"ReportInterval":30,"DetectRegion":[[0,1],[1000,0],[1000,800]],"HumanDetectRegion":[[0,1],[50,0],[50,51]]})"},
    {"StreetSuncure",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":30,"TrackDuration":10,"DetectRegionNumber":1,"Sensitivity":5,
        "ReportInterval":60})"},
    {"SmartKitchenClothesDetection",
     R"({"MaskEnable":true,"ChefHatEnable":false,"ChefClothesEnable":false,"ChefClothesColors":["White","Black"],
        "ReportInterval":60,"DetectRegion":[[0,1],[1000,0],[1000,800]],"SizeFilter":{"BySize":true},"Sensitivity":5,"MinDuration":10})"},
    {"ArticleDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"Action":["Left","TakenAway"],"TriggerPosition":["Center"],"MinDuration":10,
        "TrackDuration":5,"SizeFilter":{"BySize":true},"ReportInterval":60,"Sensitivity":6})"},
    {"ElectricBeltDetection",
     R"({"DetectCond":[{"Exist":true,"Description":{"WearType":"MissMain"}},{"Exist":false,
        "Description":{"WearType":"Normal"}}],"DetectRegion":[[0,1],[1000,0],[1000,800]],"SizeFilter":{"BySize":true}})"},
    {"ConveyerBeltDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"RuleType":"Block","MinDuration":5,"ReportInterval":60,"Sensitivity":6,
        "ComparetLine":[[0,100],[1000,100]],"SizeFilterThreshold":10,"WarningThreshold":20,"DowntimeThreshold":30,
        "CoalRatioLevel":[{"CoalLevelMin":0.5,"CoalLevelMax":0.75,"AlarmOutMode":2}],"ClogThreshold":40,
        "IsMoveAlarm":1})"},
    {"ParkingLotStatusDetection",
     R"({"ReportInterval":60,"ConfirmTime":10,"SubscribePicture":true,"ParkingGroup":[{"Direction":"Horizontal",
        "ParkingArray":[{"ID":1,"Name":"A1","Region":[[0,1],[100,0],[100,50],[0,50]]},{"ID":2,"Name":"A2",
        "Region":[[100,0],[200,0],[200,50]]}]},{"Direction":"Vertical","ParkingArray":[]}]})"},
    {"GasStationVehicleDetection",
     R"({"LinkGroup":[{"Enable":true,"GroupID":"g1","Color":"Red","ShowTitle":true,"ShowPlate":false,
        "EventHandler":{"RecordEnable":true,"RecordChannels":[0]}}],"Regions":[{"DetectRegion":[[0,1],[10,0],[10,11],[0,10]],
        "MinDuration":30,"RegionName":"Pump 1","GasPumpNozzleInfo":[{"SurfaceNumber":1,"NodeNumber":2,"OilType":"92"}]}],
        "EmptyPlaceDetect":{"Enable":true,"MinDuration":60},"SizeFilter":{"BySize":true}})"},
    {"ParkingDetectionForPRMA",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":30,"MaxVehicleNums":5,"AlarmInterval":60,"SizeFilter":{"BySize":true}})"},
    {"TrafficJamForPRMA",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"DetectLine":[[0,500],[1000,500]],"MinVehicleNums":10,"MaxVehicleFlow":{"BySpeed":{"Speed":20},
        "ByTimeAndNums":{"Nums":30,"Time":60}},"AlarmInterval":60,"SizeFilter":{"BySize":true}})"},
    {"TrafficAccidentForPRMA", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":30,"AlarmInterval":60,"SizeFilter":{"BySize":true}})"},
    {"TrafficFlowForPRMA",
     R"({"DetectLine":[[0,500],[1000,500]],"Lane":1,"Period":60,"Direction":"RightToLeft","MaxVehicleNums":40,
        "SizeFilter":{"BySize":true}})"},
    {"TruckNotCleanForPRMA", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"CleanTime":30,"SizeFilter":{"BySize":true}})"},
    {"RoadOccupationByForeignObject", R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"AlarmInterval":30})"},
    {"FaceRecognition", R"({"Similarity":80,"Accuracy":2,"Mode":"Area","Important":1,"Areas":["Eye","Mouth"],"MaxCandidate":5})"},
    {"FaceDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"HumanFaceTypes":["Normal","HideEye"],"MinDuration":2,"Sensitivity":5,"ReportInterval":30,
        "SizeFilter":{"BySize":true},"FeatureEnable":true,"FeatureList":["Sex","Age","Mask"]})"},
    {"FaceAnalysis",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"Sensitivity":5,"FeatureEnable":true,"FeatureList":["Sex","Glasses"],"FeatureFilter":false,
        "MinQuality":50,"LinkGroup":[{"Enable":true,"GroupID":"vip","Similarity":85,"Color":"Green","ShowTitle":true,
        "ShowPlate":false,"EventHandler":{"RecordEnable":true,"RecordChannels":[0]}}],"StrangerMode":{"Enable":true,
        "Color":"Red","ShowTitle":false,"ShowPlate":true,"EventHandler":{"RecordEnable":false}},"SizeFilter":{"BySize":true}})"},
    {"FaceAttribute",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"MinDuration":2,"TriggerTargets":1,"Sensitivity":5,"ReportInterval":30,
        "SizeFilter":{"BySize":true},"FeatureList":["Age","Emotion"]})"},
    {"FaceCompare",
     R"({"LinkGroup":[{"Enable":true,"GroupID":"staff","Similarity":75,"Color":"Blue","ShowTitle":true,"ShowPlate":false,
        "EventHandler":{"RecordEnable":true,"RecordChannels":[2]}},{"Enable":false,"GroupID":"blocked","Similarity":90,
        "Color":"Red","ShowTitle":false,"ShowPlate":false,"EventHandler":{"RecordEnable":false}}],"StrangerMode":{"Enable":true,
        "Color":"Yellow","ShowTitle":true,"ShowPlate":false,"EventHandler":{"RecordEnable":true,"RecordChannels":[3]}}})"},
    {"HumanTrait",
     R"({"HumanFaceTypes":["Normal","HelmetFace"],"MinDuration":2,"TriggerTargets":1,"Sensitivity":5,"SizeFilter":{"BySize":true},
        "FeatureEnable":true,"FeatureFilter":false,"MinQuality":40,"FeatureList":["Sex","Beard"]})"},
    {"PortraitDetection",
     R"({"Face":{"SnapEnable":true,"Sensitivity":5,"MinQuality":50,"FeatureEnable":true,"SizeFilter":{"BySize":true},
        "FeatureList":["Sex"],"FeatureFilter":true,"FaceEnable":true},"Body":{"SnapEnable":false,"Sensitivity":4,
        "MinQuality":30,"FeatureEnable":false,"FeatureList":[],"FeatureFilter":false,"BodyEnable":true},"MinDuration":2,
        "TriggerTargets":1,"ReportInterval":30,"FilterUnAliveEnable":true,"SnapThreshold":3,"LiveSensitivity":5})"},
    {"VehicleCompare",
     R"({"LinkGroup":[{"Enable":true,"GroupID":"fleet","Similarity":90,"Color":"Blue","ShowTitle":true,"ShowPlate":false,
        "EventHandler":{"RecordEnable":true,"RecordChannels":[1]}}]})"},
    {"DriveAssistant",
     R"({"WorkMode":1,"PressLineCfg":{"Enable":true,"VoiceBroadcastEnable":true,"Sensitivity":3,"AlarmInterval":10,
        "AlarmSpeed":30,"AlarmReportSpeed":40},"ForwardCollideCfg":{"Enable":true,"Sensitivity":2.5,"AlarmInterval":5},
        "TooCloseCfg":{"Enable":false,"Sensitivity":1.25},"PicNums":3,"PicInterval":2,
        "PedestrianOnZebraCfg":{"Enable":true,"Sensitivity":0.5,"AlarmInterval":20},
        "SpeedLimitPlateCfg":{"Enable":true,"Sensitivity":1.5,"AlarmInterval":30}})"},
    {"DriveActionAnalyse",
     R"({"Sensitivity":5,"WorkMode":1,"AlarmSpeed":20,"GradeSpeed":60,"FatigueCfg":{"Enable":true,"VoiceBroadcastEnable":true,
        "EyesClosedTime":3,"YawningTime":2,"AlarmInterval":30,"AlarmSpeed":20,"AlarmReportSpeed":31},
        "CallingCfg":{"Enable":true,"CallingTime":5},"SmokingCfg":{"Enable":true,"SmokingTime":4},
        "IdentityAnomalyCfg":{"Enable":true},"NobeltCfg":{"Enable":true,"NobeltTime":10},"PicNums":3,"PicInterval":2})"},
    {"HandsOffSteeringWheelDetection",
     R"({"Sensitivity":5,"WorkMode":1,"Postion":2,"AlarmSpeed":20,"AlarmReportSpeed":30,"MinDuration":3,"ReportInterval":31,
        "PicNums":4,"PicInterval":6,"DetectRegion":[[0,1],[1000,0],[1000,800]]})"},
    {"BlindSpotDetection",
     R"({"Sensitivity":5,"WorkMode":1,"Postion":1,"AlarmLines":[{"Line":[[0,1],[100,0]]},{"Line":[[0,50],[100,50]]}],
        "DetectRegion":[[0,1],[1000,0],[1000,800]]})"},
    {"WorkClothesDetection",
     R"({"DetectRegion":[[0,1],[1000,0],[1000,800]],"WorkClothesDescription":[{"Helmet":{"Enable":true,"Weared":true,"DetectColor":false,
        "Color":"Yellow"},"WorkClothes":{"Enable":true,"Weared":true,"DetectColor":false,"Color":"Orange"},"AlarmTime":10,
        "AlarmRepeatTime":60,"Sensitivity":5}]})"},
    {"WorkStatDetection",
     R"({"DectRegionNumber":1,"DetectRegion":[[0,1],[1000,0],[1000,800]],"RuleType":["NoWorker","NoWorkLeader"],"WorkStatDescription":[
        {"WorkClothesDescription":{"Helmet":{"Enable":true,"Weared":true,"DetectColor":false,"Color":"White"},"AlarmTime":5,
        "AlarmRepeatTime":30,"Sensitivity":4},"TriggerNum":2,"ConditionExpr":1,"StatInterval":60,"AlarmTime":5,
        "AlarmRepeatTime":30,"Sensitivity":4}]})"},
};

// Members that Rule() puts into the rules it builds, and whose values later tests read back: Id 7
// comes out as byRuleId 7, Class "Normal" as nClass 1, TrackEnable as bTrackEnable 1, and the
// second day's text as beginHour 8 of section [1][0]. Changing one of them here means changing
// those expectations. No day has more than the six sections that a linkage's week holds.
const char* kCommon =
    R"({"Name":"Gate A","Enable":true,"PtzPresetId":3,"TrackEnable":true,"Id":7,"Class":"Normal",
        "ObjectTypes":["Human","Vehicle"],
        "EventHandler":{"RecordEnable":true,"RecordChannels":[0],"TimeSection":[
          ["1 00:00:00-24:00:00","0 00:00:00-24:00:00"],["1 08:00:00-18:00:00"],["1 00:00:00-24:00:00"],
          ["1 00:00:00-24:00:00"],["1 00:00:00-24:00:00"],["1 00:00:00-24:00:00"],["1 00:00:00-24:00:00"]]}})";

// Parses the shared members afresh on each call, so a test may change the returned rule without
// touching the next one. The config must be JSON text: a changed Json::Value has to go through
// Text() first, as the test of large reals does.
Json::Value Rule(const std::string& type, const std::string& config) {
  Json::Value rule = J(kCommon);
  rule["Type"] = type;
  rule["Config"] = J(config);
  return rule;
}

// A caller's rule buffer with 64 guard bytes behind it that the library is not told about. info
// points into bytes, so pass it by reference or pointer: a copy would have its own bytes while its
// info still pointed into the source's.
struct RuleBuffer {
  std::vector<char> bytes;
  // Zeroed, so the rule count starts at 0 and a buffer that was not parsed into packs as an empty
  // list. Tests that build a buffer by hand must set nRuleCount themselves.
  AnalyseRulesInfo info{};
  // The fill covers the rule area and the guard alike. A fill other than 0 shows whether the
  // library cleared or left a byte; with 0 the two cannot be told apart.
  explicit RuleBuffer(size_t size, char fill = 0) : bytes(size + 64, fill) {
    info.pRuleBuf = bytes.data();
    // The stated length leaves the guard out: RuleBuffer(1000) owns 1064 bytes and states 1000, so
    // a write at index 1000 lands in the vector, where TailUntouched can see it, and not in
    // foreign memory.
    info.nRuleLen = static_cast<int32_t>(size);
  }
  // Looks at the guard alone, and must be given the fill the buffer was built with. It starts from
  // the current nRuleLen, so a test that lowers the length after building the buffer widens the
  // part checked here.
  bool TailUntouched(char fill) const {
    for (size_t i = static_cast<size_t>(info.nRuleLen); i < bytes.size(); ++i)
      if (bytes[i] != fill) return false;
    return true;
  }
};

// Wraps the list as a device reply and parses it into the buffer. The result is 1 or 0 for the
// list as a whole; how many rules were kept is in buffer.info.nRuleCount, which can be lower than
// the list's size even when the result is 1.
int ParseList(const Json::Value& list, RuleBuffer& buffer, const char* name = "VideoAnalyseRule") {
  return Parse(name, Reply(Text(list)), &buffer.info, sizeof buffer.info);
}

// Packs what the container describes back to text, or gives "<fail>" when the pack fails. The
// default output size, 4194304 bytes, leaves ample room for the lists here; one test passes a
// smaller size to reach the limit.
std::string PackList(const RuleBuffer& buffer, uint32_t outSize = 1 << 22) {
  return Pack("VideoAnalyseRule", &buffer.info, sizeof buffer.info, outSize);
}

// Finds the sample body for a table row by its parse function, not by its name: it looks for a
// family in kConfigs whose own row has the same function. A row whose name has no body is thus
// tested with that of a row sharing its converter. The map is sorted by name, so with several
// candidates the first in that order is taken. An empty result means that no body covers the
// converter, and the caller stops there.
std::string ConverterOf(const RuleTypeRow& row) {
  // Rows that share converters carry the record size of the row they share with.
  for (const auto& c : kConfigs) {
    size_t n;
    const RuleTypeRow* rows = RuleRows(&n);
    // The family name has to be a row of the table itself; a key in kConfigs that names no row can
    // never match here, and its body would go unused by the round trip.
    for (size_t i = 0; i < n; ++i)
      if (c.first == rows[i].name && rows[i].parse == row.parse) return c.first;
  }
  return "";
}

}  // namespace

// Takes each table row through parse, pack and parse again, and compares both records byte by
// byte, then both texts. A new rule type needs a body in kConfigs, unless it shares a converter
// that has one, and the two counts of 189 raised.
TEST(AnalyseRuleList, EveryBuiltRowParsesPacksAndParsesBackToTheSameRecord) {
  size_t n;
  const RuleTypeRow* rows = RuleRows(&n);
  ASSERT_EQ(n, 189u);
  // Counts the rows that have a parse function. It is raised before the check for names without a
  // code, so those rows are included too.
  int built = 0;
  for (size_t i = 0; i < n; ++i) {
    const RuleTypeRow& row = rows[i];
    if (!row.parse) continue;
    ++built;
    SCOPED_TRACE(row.name);
    std::string family = ConverterOf(row);
    ASSERT_FALSE(family.empty());
    Json::Value list(Json::arrayValue);
    list.append(Rule(row.name, kConfigs.at(family)));
    // The size is asked for the same list that is parsed afterwards, because it depends on the
    // types in it: one rule takes a 528 byte header plus the record size of its row.
    uint32_t size = GetAnalyseRuleBufferSize(list);
    if (EventTypeFromName(row.name) == 0) {  // written under this name, never read back (no code for it)
      EXPECT_EQ(size, 0u);
      continue;
    }
    ASSERT_EQ(size, 528u + row.recordSize);
    // Both buffers start as zeros and have the same size, so bytes that no converter writes, such
    // as padding, are equal from the start and cannot upset the comparison below.
    RuleBuffer a(size), b(size);
    ASSERT_EQ(ParseList(list, a), 1);
    ASSERT_EQ(a.info.nRuleCount, 1);
    // Copied out with memcpy, as the rule buffer is plain bytes and promises no alignment for the
    // header type. The other tests read headers and records the same way.
    CFG_RULE_INFO header;
    std::memcpy(&header, a.bytes.data(), sizeof header);
    EXPECT_EQ(static_cast<int32_t>(header.nRuleType), row.code);
    EXPECT_EQ(static_cast<uint32_t>(header.nRuleStructSize), row.recordSize);
    // The 7 and the 1 come from kCommon, "Id":7 and "Class":"Normal", so these two checks hold for
    // each type, whatever its body.
    EXPECT_EQ(header.stuClassInfo.byRuleId, 7);
    EXPECT_EQ(header.stuClassInfo.nClass, 1);
    std::string packed = PackList(a);
    ASSERT_NE(packed, "<fail>");
    // The pack writes an array even for a single rule, hence element 0.
    Json::Value out = ParseJson(packed)[0];
    EXPECT_EQ(out["Type"].asString(), row.name);
    EXPECT_EQ(out["Name"].asString(), "Gate A");
    EXPECT_EQ(out["Class"].asString(), "Normal");
    // The packed text has to be wrapped as a reply before it can be parsed: the pack writes the
    // bare list, while the parse under this name expects the device's envelope around it.
    ASSERT_EQ(Parse("VideoAnalyseRule", AsReply(packed), &b.info, sizeof b.info), 1);
    // The sound rule writes no "Id": its header compares without the identification.
    size_t from = row.code == 294 ? sizeof(CFG_RULE_INFO) : 0;
    // Header and record are compared in one go, from the first byte or, for code 294, from the
    // first byte of the record. The packed text is printed on a mismatch, since it usually shows
    // which member was lost.
    EXPECT_EQ(std::memcmp(a.bytes.data() + from, b.bytes.data() + from, size - from), 0) << packed;
    // A second pack must give the very same text. Code 294 is left out, because its second header
    // was read from a text without "Id" and so differs from the first.
    if (from == 0) {
      EXPECT_EQ(PackList(b), packed);
    }
  }
  // Together with the row count asserted at the top, this says that no row lacks a parse function:
  // such a row would be passed over by the loop and then missed here.
  EXPECT_EQ(built, 189);
}

// A real too large for a 32-bit float keeps the float's largest: the pack
// writes a number that the library reads back, never a text (1e+9999) that
// no JSON reader takes. Every real member of every family, both signs.
TEST(AnalyseRuleList, RealsBeyondAFloatPackAsNumbersTheLibraryReads)
{
    // Where one real member sits in a family's config. The path is stored and not a pointer, as it
    // is followed in two different trees: the config before the parse and the packed config after
    // it.
    struct Leaf
    {
        std::vector<std::string> path; // member names, "0".. for elements
    };
    // Collects the paths of the real members, depth first. It is a std::function because the
    // lambda calls itself, which a lambda held in an auto variable cannot do by name. The path
    // vector is shared along the recursion and copied into a Leaf when a member is found.
    std::function<void(const Json::Value&, std::vector<std::string>&, std::vector<Leaf>&)> reals =
        [&](const Json::Value& v, std::vector<std::string>& at, std::vector<Leaf>& out) {
            // JsonCpp's isDouble() also accepts integers, so whole numbers are taken out again by
            // isIntegral(): 0.25 and 1.5 become leaves, 30 does not. A value written as 4.0 counts
            // as integral as well, so a body value that this test is to reach needs a fraction.
            if (v.isDouble() && !v.isIntegral())
                out.push_back({at});
            if (v.isObject())
                for (const std::string& m : v.getMemberNames()) {
                    // Each name pushed is popped again after its subtree, so the path is as it was
                    // when the loop goes on to the next member.
                    at.push_back(m);
                    reals(v[m], at, out);
                    at.pop_back();
                }
            if (v.isArray())
                for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
                    // Array elements go into the path as decimal text, "0", "1" and so on, and are
                    // turned back into indexes when the path is followed.
                    at.push_back(std::to_string(i));
                    reals(v[i], at, out);
                    at.pop_back();
                }
        };
    // Follows a path down to its member and returns a pointer into the tree it was given. The
    // non-const operator[] creates what is missing as null, and null reads as 0.0. A member that
    // the pack dropped therefore does not crash the test but fails the value check further down.
    const auto at = [](Json::Value& v, const std::vector<std::string>& path) {
        Json::Value* p = &v;
        for (const std::string& m : path)
            p = p->isArray() ? &(*p)[std::stoi(m)] : &(*p)[m];
        return p;
    };
    // Counts the runs, two for each leaf, so that the test cannot pass by having found nothing to
    // check.
    int checked = 0;
    for (const auto& c : kConfigs) {
        // A name without an event code is not read from a reply, so there would be no record to
        // pack.
        if (EventTypeFromName(c.first.c_str()) == 0)
            continue;
        std::vector<Leaf> leaves;
        std::vector<std::string> path;
        reals(J(c.second), path, leaves);
        for (const Leaf& leaf : leaves) {
            // Both values fit a double but lie far beyond the largest float, about 3.4e38, so
            // storing one in a float field without a limit would give infinity.
            for (const double big : {1e300, -1e300}) {
                // The trace names the member and the sign, for instance
                // "WaterLevelDetection.BaseLevel +", as one test body runs through many of them.
                std::string name = c.first;
                for (const std::string& m : leaf.path)
                    name += "." + m;
                SCOPED_TRACE(name + (big > 0 ? " +" : " -"));
                // The config is parsed anew for each run, so one member is out of range at a time
                // and the others keep their sample values.
                Json::Value config = J(c.second);
                *at(config, leaf.path) = big;
                Json::Value list(Json::arrayValue);
                list.append(Rule(c.first, Text(config)));
                RuleBuffer a(GetAnalyseRuleBufferSize(list));
                ASSERT_EQ(ParseList(list, a), 1);
                const std::string packed = PackList(a);
                ASSERT_NE(packed, "<fail>");
                // JsonCpp writes an infinite value as 1e+9999; finding that text means that an
                // infinity reached the writer.
                EXPECT_EQ(packed.find("e+9999"), std::string::npos);
                // The constructor added 64 guard bytes to the size it was given; taking them off
                // again gives the second buffer the same stated length as the first.
                RuleBuffer b(a.bytes.size() - 64);
                EXPECT_EQ(Parse("VideoAnalyseRule", AsReply(packed), &b.info, sizeof b.info), 1);
                Json::Value out = ParseJson(packed)[0]["Config"];
                const double back = at(out, leaf.path)->asDouble();
                // A member kept as a double comes back as 1e300 itself, one kept as a float as the
                // float's largest. The comparison is exact, so the packed text must also carry
                // enough digits to give that value back. A value that was dropped or cleared reads
                // as 0 and fails both.
                EXPECT_TRUE(back == big || std::fabs(back) == std::numeric_limits<float>::max()) << back;
                // fabs() above drops the sign, so it is checked by itself: -1e300 has to end at
                // the negative limit.
                EXPECT_EQ(back > 0, big > 0);
                ++checked;
            }
        }
    }
    // With two runs for each leaf, more than 20 means at least 11 real members found. If the
    // search for them breaks, or the bodies lose their fractions, this is what fails.
    EXPECT_GT(checked, 20);
}

// Reads two records field by field against the sample bodies. The round trip alone would not
// notice a member that is parsed to a wrong value and packed back from it; fixed expectations do.
TEST(AnalyseRuleList, TheBodiesReadWhatTheDeviceSent) {
  Json::Value list(Json::arrayValue);
  list.append(Rule("CrossLineDetection", kConfigs.at("CrossLineDetection")));
  list.append(Rule("RioterDetection", kConfigs.at("RioterDetection")));
  RuleBuffer buf(GetAnalyseRuleBufferSize(list));
  ASSERT_EQ(ParseList(list, buf), 1);
  ASSERT_EQ(buf.info.nRuleCount, 2);
  // On the heap because of its size: a list with this single rule takes 683240 bytes, 528 of them
  // header, which leaves 682712 for the record.
  auto* line = new CrossLineDetectionRuleInfo;
  std::memcpy(line, buf.bytes.data() + 528, sizeof *line);
  // "RightToLeft" in the body. The enumeration values expected in this test are written as
  // numbers, so a change in their order shows up here.
  EXPECT_EQ(line->emDirection, 1);
  EXPECT_EQ(line->stuDetectLine.nPointNum, 2);
  EXPECT_EQ(line->stuDetectLine.stuPoints[1].x, 8191);
  // Comes from "TrackEnable" in kCommon. The cross line body has no such member, so this shows
  // that a member outside "Config" reaches the record.
  EXPECT_EQ(line->bTrackEnable, 1);
  EXPECT_EQ(line->stuTriggerPosition.nCount, 2u);
  EXPECT_EQ(line->stuTriggerPosition.codes[1], 4);
  // The flag records that the body has a "SizeFilter"; the filter's own values are in the
  // structure next to it.
  EXPECT_EQ(line->bSizeFilter, 1);
  EXPECT_EQ(line->stuSizeFilter.nCalibrateBoxNum, 1);
  EXPECT_FLOAT_EQ(line->stuSizeFilter.stuCalibrateBoxs[0].fRatio, 1.5f);
  EXPECT_EQ(line->nVehicleTypeNum, 2u);  // read back although the device side only writes it
  EXPECT_EQ(line->emVehicleTypes[1], 3);
  // Two lists with the same content and different sources: this one is "ObjectFilter" inside the
  // config, the next one "ObjectTypes" beside it in kCommon.
  EXPECT_EQ(line->stuObjectFilter.nCount, 2u);
  EXPECT_EQ(line->stuObjectTypes.nObjectTypeNum, 2u);
  EXPECT_STREQ(line->stuObjectTypes.szObjectTypes[1], "Vehicle");
  // Section [1][0] is the first section of the second day, "1 08:00:00-18:00:00". The first day
  // begins at hour 0, so an 8 here also shows that the days are not shifted.
  EXPECT_EQ(line->stuLinkage.stuTimeSection[1][0].beginHour, 8);
  delete line;
  auto* rioter = new RioterDetectionRuleInfo;
  // The second record lies behind its own header, which follows the first record directly: two
  // headers and one record to skip. Records are not padded to any boundary, so the offset is the
  // plain sum.
  std::memcpy(rioter, buf.bytes.data() + 528 * 2 + sizeof(CrossLineDetectionRuleInfo), sizeof *rioter);
  // "MinDetectRect" is [[10,20],[30,40]], so y of the second point is 40.
  EXPECT_EQ(rioter->stuMinDetectRect[1].y, 40u);
  EXPECT_EQ(rioter->nRioterThreshold, 12);
  EXPECT_EQ(rioter->bTrackEnable, 1);
  delete rioter;
  // The rioter threshold is written back, not dropped.
  EXPECT_EQ(ParseJson(PackList(buf))[1]["Config"]["RioterThreshold"].asInt(), 12);
}

// Covers how the size query and the parse treat odd entries. Entries without a usable type are
// passed over and do not fail the list, and at most 32 rules are taken.
TEST(AnalyseRuleList, SurveyIdClassSkipsAndLimits) {
  Json::Value list(Json::arrayValue);
  Json::Value rule = Rule("FireDetection", "{}");
  // The rule id is kept in one byte, so 300 comes out as 300 - 256 = 44, as expected below.
  rule["Id"] = 300;
  rule["Class"] = "Traffic";
  list.append(rule);
  list.append(J(R"({"Name":"no type"})"));
  Json::Value lower = Rule("FireDetection", "{}");
  // Class names are matched with their case: "Traffic" gives 2, while "traffic" is unknown and
  // gives 0. An unknown class does not drop the rule.
  lower["Class"] = "traffic";
  list.append(lower);
  list.append(Rule("NormalFightDetection", "{}"));  // no code for this name: skipped
  Json::Value first(Json::arrayValue);
  first.append(list[0]);
  EXPECT_EQ(GetAnalyseRuleBufferSize(first), 528u + 341484u);
  // Room for four headers and two records, since the list has four entries of which two, both fire
  // rules, are kept.
  RuleBuffer buf(4 * 528 + 2 * 341484);
  ASSERT_EQ(ParseList(list, buf), 1);
  // Four entries in, two rules out: the one without a type and the one whose name has no code are
  // missing, and the call still succeeds.
  EXPECT_EQ(buf.info.nRuleCount, 2);
  CFG_RULE_INFO h1, h2;
  std::memcpy(&h1, buf.bytes.data(), sizeof h1);
  // The second kept rule starts right after the first, at 528 + 341484 = 342012, although two
  // entries apart in the list is where it stood. Skipped entries leave no gap, so a reader must
  // step by the stored rules and not by the list's indexes.
  std::memcpy(&h2, buf.bytes.data() + 528 + 341484, sizeof h2);
  EXPECT_EQ(h1.stuClassInfo.byRuleId, 44);
  EXPECT_EQ(h1.stuClassInfo.nClass, 2);
  EXPECT_EQ(h2.stuClassInfo.nClass, 0);

  Json::Value two(Json::arrayValue);
  two.append(list[0]);
  two.append(list[1]);
  // An entry without a type still gets a header's room in the size, though the parse writes none
  // for it. The size is thus an upper bound on what the rules take up, not the exact length.
  EXPECT_EQ(GetAnalyseRuleBufferSize(two), 2 * 528u + 341484u);

  Json::Value many(Json::arrayValue);
  // Eight more than the limit of 32, in a type with a small record, 341468 bytes, so that the
  // total stays below the size limit that the failure test reaches with another type.
  for (int i = 0; i < 40; ++i) many.append(Rule("Preservation", "{}"));
  RuleBuffer big(GetAnalyseRuleBufferSize(many));
  // The query stops at 32 rules as well: 32 * 341996 = 10943872 bytes. Size and parse must keep
  // the same limit, or the parse would find the buffer too short.
  EXPECT_EQ(big.info.nRuleLen, 32 * (528 + 341468));
  ASSERT_EQ(ParseList(many, big), 1);
  // The last eight rules are left out without an error; a caller sees this in the count alone.
  EXPECT_EQ(big.info.nRuleCount, 32);

  // Codes 270 and 556 are read under both names and written under the table's.
  for (const char* alias : {"TrafficYellowPlateInLane", "CrowdDetection"}) {
    Json::Value one(Json::arrayValue);
    one.append(Rule(alias, "{}"));
    EXPECT_GT(GetAnalyseRuleBufferSize(one), 528u) << alias;
  }
}

// Records follow each other in the rule buffer, so one with wider fields can
// lie unaligned for them (here the movement rule, behind a fire rule whose
// record is 4 bytes off); it must come out as the same rule parsed alone.
TEST(AnalyseRuleList, RecordsWrittenInPlaceMatchTheRuleParsedAlone) {
  // Four types in a row, the fire rule first. Its record of 341484 bytes is 4 more than a multiple
  // of 8 and the headers are 528, a multiple of 8, so the movement record starts 4 bytes off an 8
  // byte boundary when the buffer itself starts on one.
  Json::Value list(Json::arrayValue);
  for (const char* type : {"FireDetection", "MoveDetection", "CrossLineDetection", "StayDetection"})
    list.append(Rule(type, kConfigs.at(type)));
  // The movement rule gets a fuller linkage than kCommon has, with a preset link, an empty day and
  // a section whose six time parts all differ, so that a field written to the wrong place does not
  // happen to match.
  list[1]["EventHandler"] = J(R"({"RecordEnable":true,"RecordChannels":[3],"PtzLink":[["Preset",2,0,1,3]],
      "TimeSection":[["1 08:00:00-18:00:00","1 20:00:00-22:00:00"],[],["0 01:02:03-04:05:06"]]})");
  // Twice: what one list leaves of its working space must not reach the next.
  RuleBuffer first(GetAnalyseRuleBufferSize(list), '\x5a');
  ASSERT_EQ(ParseList(list, first), 1);
  RuleBuffer buf(GetAnalyseRuleBufferSize(list), '\x5a');
  ASSERT_EQ(ParseList(list, buf), 1);
  // The whole vectors are compared, guards included. As both began as 0x5a and not as zeros, a
  // byte inside a record that the parse forgot to write would show up in the comparison with the
  // zeroed record further down.
  EXPECT_EQ(first.bytes, buf.bytes);
  ASSERT_EQ(buf.info.nRuleCount, 4);
  // Walks the buffer as a reader would: from each header over the record, whose size follows from
  // the type, to the next header.
  size_t offset = 0;
  bool unaligned = false;
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
    const int32_t code = EventTypeFromName(list[i]["Type"].asCString());
    const uint32_t size = RuleRecordSize(code);
    const char* record = buf.bytes.data() + offset + kRuleHeaderSize;
    unaligned = unaligned || reinterpret_cast<uintptr_t>(record) % 8 != 0;
    // A vector of uint64_t gives storage aligned for 8 byte fields, already zeroed. Dividing by 8
    // and adding one rounds up: 341484 bytes take 42686 words, which is 341488 bytes. A size that
    // is a multiple of 8 gets one spare word.
    std::vector<uint64_t> alone(size / 8 + 1, 0);
    ASSERT_EQ(ParseRuleByType(code, list[i], alone.data()), 1);
    // Compared as raw bytes, so padding counts too: the record in the list must have zeros
    // wherever the one parsed alone into cleared storage has them.
    EXPECT_EQ(std::memcmp(record, alone.data(), size), 0) << list[i]["Type"].asString();
    offset += kRuleHeaderSize + size;
  }
  // Guards the premise of the test. If record sizes change so that each record here lies aligned,
  // the comparisons above would still pass but no longer cover the case they are for.
  EXPECT_TRUE(unaligned);
  EXPECT_TRUE(buf.TailUntouched('\x5a'));
}

// Records with wider fields lie unaligned after a record of 4-aligned size:
// packed from where they lie, they give what the same record gives aligned,
// both linkages included.
TEST(AnalyseRuleList, RecordsLyingUnalignedPackAsTheSameRecordAligned) {
  // The counterpart for packing. The two fire rules, with their sizes 4 off a multiple of 8, shift
  // what follows them; the count at the end pins how many records are really displaced.
  Json::Value list(Json::arrayValue);
  for (const char* type : {"FireDetection", "MoveDetection", "FireDetection", "CrossLineDetection"})
    list.append(Rule(type, kConfigs.at(type)));
  const Json::Value handler = J(R"({"RecordEnable":true,"RecordChannels":[3],"PtzLink":[["Preset",2,0,1,3]],
      "TimeSection":[["1 08:00:00-18:00:00","1 20:00:00-22:00:00"],[],["0 01:02:03-04:05:06"]]})");
  // The movement rule gets the fuller linkage as its own, the cross line rule as its remote one,
  // so both places from which a linkage is packed are covered.
  list[1]["EventHandler"] = handler;
  list[3]["RemoteEventHandler"] = handler;
  // A different channel in the remote linkage, 5 against 3, so that a pack reading the wrong
  // linkage gives a visibly wrong number.
  list[3]["RemoteEventHandler"]["RecordChannels"][0] = 5;
  RuleBuffer buf(GetAnalyseRuleBufferSize(list));
  ASSERT_EQ(ParseList(list, buf), 1);
  const Json::Value packed = ParseJson(PackList(buf));
  ASSERT_EQ(packed.size(), list.size());
  // The same walk as in the parse test, here with the header copied out too, as the pack of a
  // single rule needs its class information.
  size_t offset = 0;
  int unaligned = 0;
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(list[i]["Type"].asString());
    const int32_t code = EventTypeFromName(list[i]["Type"].asCString());
    const uint32_t size = RuleRecordSize(code);
    const char* record = buf.bytes.data() + offset + kRuleHeaderSize;
    unaligned += reinterpret_cast<uintptr_t>(record) % 8 != 0 ? 1 : 0;
    CFG_RULE_INFO header;
    std::memcpy(&header, buf.bytes.data() + offset, sizeof header);
    // An aligned copy of the same bytes. Its pack is the reference for what the list pack made
    // from the record where it lay.
    std::vector<uint64_t> aligned(size / 8 + 1, 0);
    std::memcpy(aligned.data(), record, size);
    Json::Value alone;
    ASSERT_EQ(PackRuleByType(code, &header.stuClassInfo, alone, aligned.data(), 1), 1);
    // Compared as text, so the order and the number format of the members are part of the match.
    EXPECT_EQ(Text(packed[i]), Text(alone));
    offset += kRuleHeaderSize + size;
  }
  // If this number changes, a record size or the header size has changed; the list then has to be
  // rearranged so that displaced records are still among those packed.
  EXPECT_EQ(unaligned, 2);
  // The comparison above sets two packs against each other and would miss a mistake common to
  // both. These two lines tie the linkages to the values the test put in.
  EXPECT_EQ(packed[1]["EventHandler"]["RecordChannels"][0].asInt(), 3);
  EXPECT_EQ(packed[3]["RemoteEventHandler"]["RecordChannels"][0].asInt(), 5);
}

// Each block takes one way to fail, or one just short of failing, with a buffer of its own, so
// that what an earlier block left behind cannot help or hurt a later one.
TEST(AnalyseRuleList, FailuresGiveZeroAndWriteNothingPastTheBuffer) {
  Json::Value one(Json::arrayValue);
  one.append(Rule("CrossLineDetection", kConfigs.at("CrossLineDetection")));
  // 528 + 682712. The next two blocks are built around this number: one byte less is refused, and
  // exactly this much gets far enough to need scratch memory.
  ASSERT_EQ(GetAnalyseRuleBufferSize(one), 683240u);
  {  // one byte short: untouched
    RuleBuffer buf(683239, '\x5a');
    EXPECT_EQ(ParseList(one, buf), 0);
    EXPECT_TRUE(buf.TailUntouched('\x5a'));
    // The length is checked before anything is written, so the caller's old content survives this
    // failure. Other failures give no such promise, and the next block checks nothing but the
    // guard.
    EXPECT_EQ(buf.bytes[0], '\x5a');
  }
  {  // failed allocation: 0, and nothing past the buffer
    RuleBuffer buf(683240, '\x5a');
    // Takes effect on the next scratch allocation, so it has to come directly before the parse it
    // is meant for; another library call in between could use it up.
    FailNextScratchAllocation();
    EXPECT_EQ(ParseList(one, buf), 0);
    EXPECT_TRUE(buf.TailUntouched('\x5a'));
  }
  {  // a code with a size but no row fails the whole list
    Json::Value list(Json::arrayValue);
    list.append(Rule("TrafficNoPassing", "{}"));
    RuleBuffer buf(4096);
    EXPECT_EQ(ParseList(list, buf), 0);
  }
  {  // not JSON, a short container and wrong kinds of members
    RuleBuffer buf(4096);
    EXPECT_EQ(Parse("VideoAnalyseRule", "{not json", &buf.info, sizeof buf.info), 0);
    // One byte less than the container is refused, even though the reply itself is an empty list
    // and would write no rule.
    EXPECT_EQ(Parse("VideoAnalyseRule", Reply("[]"), &buf.info, sizeof buf.info - 1), 0);
    // A "Type" that is a number or an array is treated like a missing one: the entry is skipped
    // and the call succeeds with no rules.
    EXPECT_EQ(Parse("VideoAnalyseRule", Reply(R"([{"Type":5},{"Type":["x"]}])"), &buf.info, sizeof buf.info), 1);
    EXPECT_EQ(buf.info.nRuleCount, 0);
  }
  {  // empty list: success, the buffer zeroed, the returned length the container's
    // Filled with 0x11 so that the clearing is visible: the last byte of the stated 1000 becomes 0
    // while the 64 behind it keep the fill. An empty list thus still wipes the whole stated
    // length.
    RuleBuffer buf(1000, '\x11');
    int ret = 0;
    ASSERT_EQ(Parse("AudioAnalyseRule", Reply("[]"), &buf.info, sizeof buf.info, &ret), 1);
    EXPECT_EQ(ret, static_cast<int>(sizeof(AnalyseRulesInfo)));
    EXPECT_EQ(buf.bytes[999], 0);
    EXPECT_TRUE(buf.TailUntouched('\x11'));
  }
  // A reply asking for more than the limit gets no buffer size.
  Json::Value huge(Json::arrayValue);
  // Thirty-two is within the rule limit, so it is the total size that is refused here. The result
  // 0 has more than one meaning: nothing to parse, as for a name without a code, or too much.
  for (int i = 0; i < 32; ++i) huge.append(Rule("ParkingLotStatusDetection", "{}"));
  EXPECT_EQ(GetAnalyseRuleBufferSize(huge), 0u);
}

TEST(AnalyseRuleList, PackWalkAndOutputBuffer) {
  // A buffer of no length with a count of 0 is a valid empty list, in contrast to the cases at the
  // end of this test, where the same text is written but the call gives 0.
  RuleBuffer empty(0);
  EXPECT_EQ(PackList(empty), "[]\n");
  Json::Value one(Json::arrayValue);
  one.append(Rule("Preservation", kConfigs.at("Preservation")));
  RuleBuffer buf(GetAnalyseRuleBufferSize(one));
  ASSERT_EQ(ParseList(one, buf), 1);
  std::string text = PackList(buf);
  ASSERT_NE(text, "<fail>");
  // Exactly as long as the buffer: the final newline is lost; one byte longer: 0, buffer all zero.
  EXPECT_EQ(PackList(buf, static_cast<uint32_t>(text.size())), text.substr(0, text.size() - 1));
  // One byte shorter than the text and filled with 'x', so the zeros found afterwards were written
  // by the call. The function is called directly, because PackList would report no more than the
  // failure and not the buffer's content.
  std::vector<char> out(text.size() - 1, 'x');
  EXPECT_EQ(CORVA_PacketData("VideoAnalyseRule", &buf.info, sizeof buf.info, out.data(),
                             static_cast<uint32_t>(out.size())), 0);
  EXPECT_EQ(std::string(out.data(), out.size()), std::string(out.size(), '\0'));

  // Header lengths: short refused, longer accepted and walked over.
  CFG_RULE_INFO h;
  std::memcpy(&h, buf.bytes.data(), sizeof h);
  // A header that states a smaller record than its type needs is refused, as reading the record
  // would run beyond what the header vouches for.
  h.nRuleStructSize -= 1;
  std::memcpy(buf.bytes.data(), &h, sizeof h);
  EXPECT_EQ(PackList(buf), "<fail>");
  // Two copies of the same rule, the first stating 100 bytes more than its record has. The second
  // header therefore sits at 528 + 341568 = 342096. The 100 bytes between stay zero.
  RuleBuffer longer(528 + 341468 + 100 + 528 + 341468);
  h.nRuleStructSize = 341468 + 100;
  std::memcpy(longer.bytes.data(), &h, sizeof h);
  std::memcpy(longer.bytes.data() + 528, buf.bytes.data() + 528, 341468);
  // The one local header serves both places, so it is set back to the real size before the second
  // copy is written.
  h.nRuleStructSize = 341468;
  std::memcpy(longer.bytes.data() + 528 + 341568, &h, sizeof h);
  std::memcpy(longer.bytes.data() + 528 * 2 + 341568, buf.bytes.data() + 528, 341468);
  longer.info.nRuleCount = 2;
  Json::Value packed = ParseJson(PackList(longer));
  ASSERT_EQ(packed.size(), 2u);
  // Equal results show that the walk steps by the size stated in the header and not by the type's
  // own size; otherwise the second header would be read 100 bytes too early.
  EXPECT_TRUE(SameJson(packed[0], packed[1]));
  // A record that would end past the buffer, and a header 528 bytes before the end.
  longer.info.nRuleLen -= 1;
  EXPECT_EQ(PackList(longer), "<fail>");
  // Room for one header and nothing behind it, with a count that promises a rule.
  RuleBuffer edge(528);
  edge.info.nRuleCount = 1;
  EXPECT_EQ(PackList(edge), "<fail>");
  // Unknown and not yet built types fail the whole list.
  RuleBuffer unknown(528 + 341468);
  // Everything but the type stays valid, header size and buffer length included, so the type is
  // the one reason left for the refusal.
  h.nRuleType = 273;
  std::memcpy(unknown.bytes.data(), &h, sizeof h);
  unknown.info.nRuleCount = 1;
  EXPECT_EQ(PackList(unknown), "<fail>");
  // No rule buffer, or a negative count: the empty list is written and the pack fails.
  RuleBuffer bufferless(528 + 341468);
  bufferless.info.pRuleBuf = nullptr;
  bufferless.info.nRuleCount = 1;
  RuleBuffer negative(528 + 341468);
  // Holds a complete, valid rule, so the negative count is the one thing wrong with it.
  std::memcpy(negative.bytes.data(), buf.bytes.data(), 528 + 341468);
  negative.info.nRuleCount = -1;
  // Pointers, not copies: a copied RuleBuffer would keep an info that points into the original.
  for (const RuleBuffer* b : {&bufferless, &negative}) {
    std::vector<char> out(64, 'x');
    EXPECT_EQ(CORVA_PacketData("VideoAnalyseRule", &b->info, sizeof b->info, out.data(),
                               static_cast<uint32_t>(out.size())),
              0);
    // The string is built up to the first zero byte. As the buffer was filled with 'x', this also
    // shows that the text is terminated, even though the call reports failure.
    EXPECT_EQ(std::string(out.data()), "[]\n");
  }
}

// Under this name the list is a direct member of the text's root, so Reply() is not used. The
// record layout is the same as for the other lists, which is why PackList, with its own name, can
// pack the result.
TEST(AnalyseRuleList, IvsFrameRulesComeFromTheTopLevelMember) {
  Json::Value list(Json::arrayValue);
  list.append(Rule("SmokeDetection", kConfigs.at("FireDetection")));
  Json::Value root;
  root["VideoAnalyseRule"] = list;
  RuleBuffer buf(GetAnalyseRuleBufferSize(list));
  // Only the container's 12 meaningful bytes are read, whatever size is stated.
  ASSERT_EQ(Parse("IVSFramRule", Text(root), &buf.info, sizeof buf.info), 1);
  EXPECT_EQ(buf.info.nRuleCount, 1);
  EXPECT_EQ(ParseJson(PackList(buf))[0]["Type"].asString(), "SmokeDetection");
  // Text that is not JSON gives 0 here too, as on the path with the reply envelope.
  EXPECT_EQ(Parse("IVSFramRule", "[", &buf.info, sizeof buf.info), 0);
}

// The rule's own week read alone: section by section, each one whole or not
// at all, a text that does not read ending the week there.
void RuleWeekAlone(const Json::Value& week, RuleSchedule& own) {
  if (!week.isArray()) return;
  // Seven days at most: an eighth row, the holidays, belongs to the linkage's week and is not
  // looked at here, even when it holds a bad text.
  for (Json::ArrayIndex d = 0; d < week.size() && d < 7; ++d) {
    const Json::Value& day = week[d];
    // A day that is not an array stays cleared and the week goes on, unlike a text that does not
    // read, which ends it.
    if (!day.isArray()) continue;
    for (Json::ArrayIndex k = 0; k < day.size() && k < 10; ++k) {
      Json::Value one(Json::arrayValue);
      // Wraps the single text as a week of one day with one section, so that the library's own
      // reader can be used for it without reading anything around it.
      one[0][0] = day[k];
      TimeSectionRecord section{};
      // Read into a local first and copied on success, so a text that breaks off half way leaves
      // nothing behind. The return ends the whole week, not just the day: later days stay cleared.
      if (!ParseTimeSchedule(one, &section, 1, 1, nullptr)) return;
      own[d][k] = section;
    }
  }
}

// A rule's own week (7 days of 10 sections) and its linkage's week (8 days of
// 6) come from the same "TimeSection": each must hold what reading that
// member alone into a cleared record gives, through the in-place list path
// and through the common part, for weeks that fit six sections a day and
// weeks that do not, whole, cut short by a bad text, or of odd shapes.
TEST(AnalyseRuleList, BothWeeksOfARuleHoldWhatEachReadAloneGives) {
  // Builds a day of distinct sections, so that one in the wrong place or with swapped parts is
  // noticed. Section 3, for example, is "1 03:13:23-13:33:43". With the default badAt of -1 no
  // index matches, and the null text is never used.
  auto day = [](int sections, const char* bad = nullptr, int badAt = -1) {
    Json::Value d(Json::arrayValue);
    for (int s = 0; s < sections; ++s)
      d.append(s == badAt ? bad : std::to_string(s % 2) + " 0" + std::to_string(s % 10) + ":1" +
                                      std::to_string(s % 6) + ":2" + std::to_string(s % 7) + "-1" +
                                      std::to_string(s % 10) + ":3" + std::to_string(s % 6) + ":4" +
                                      std::to_string(s % 10));
    return d;
  };
  auto week = [&](int days, int sections) {
    Json::Value w(Json::arrayValue);
    for (int d = 0; d < days; ++d) w.append(day(sections));
    return w;
  };
  std::vector<std::pair<std::string, Json::Value>> cases;
  cases.push_back({"seven days of six", week(7, 6)});
  cases.push_back({"with the holiday row", week(8, 6)});
  cases.push_back({"short days", week(7, 2)});
  cases.push_back({"three days", week(3, 6)});
  // The sizes lie around both limits: 7 is more than the linkage's six sections but fits the
  // rule's ten, 10 fills the rule's day exactly, and 12 is too long for both.
  for (int sections : {7, 10, 12}) {
    Json::Value w = week(7, 6);
    w[2] = day(sections);
    cases.push_back({"a day of " + std::to_string(sections), w});
  }
  {
    Json::Value w = week(8, 6);
    // Nine sections in the eighth row, which the rule's own week does not read at all and the
    // linkage's week cuts at six.
    w[7] = day(9);
    cases.push_back({"a long holiday row", w});
  }
  {
    Json::Value w = week(7, 6);
    // The fifth text of the fourth day is bad: the four before it are kept, and the well-formed
    // days after it have to come out cleared.
    w[3] = day(6, "1 08:00", 4);
    cases.push_back({"a bad text on day 3", w});
  }
  {
    Json::Value w = week(7, 6);
    // The very last text of the week breaks off inside its end time. All the sections before it
    // stay, and its begin time must not remain.
    w[6] = day(6, "1 23:59:58-23", 5);
    cases.push_back({"a bad last text", w});
  }
  {
    Json::Value w = week(7, 6);
    w[0] = day(6, "x", 0);
    cases.push_back({"a bad first text", w});
  }
  {
    Json::Value w = week(7, 4);
    // The readable part of this text is all zeros, so the section itself looks the same whether it
    // was refused or accepted. The difference is in what follows: the later sections and days must
    // be gone.
    w[2] = day(4, "0 00:00", 1);
    cases.push_back({"a bad text that reads as zeros", w});
  }
  {
    Json::Value w = week(8, 6);
    // The bad text is in the row that the rule's own week does not use, so that week has to be
    // complete even if the linkage's reading stops there.
    w[7] = day(6, "x", 2);
    cases.push_back({"a bad text in the holiday row", w});
  }
  {
    Json::Value w = week(7, 6);
    // The eighth of nine sections is bad. The rule's own week reaches it and ends there, while the
    // linkage's week takes six sections a day, so one reading cannot simply stand in for the
    // other.
    w[1] = day(9, "1 99", 7);
    cases.push_back({"a bad text past the sixth section", w});
  }
  {
    Json::Value w = week(7, 6);
    // Here the bad text comes before the sixth section, in a day that is also too long for the
    // linkage: both conditions at once.
    w[0] = day(8, "0 01:02", 3);
    cases.push_back({"a bad text in a long day", w});
  }
  {
    Json::Value w = week(7, 6);
    // Day by day: null, a text, an object, an empty array, and an array whose first element is a
    // number. The days around them are ordinary, so it can be seen which kinds are passed over and
    // which end the week.
    w[1] = Json::Value();
    w[2] = "text";
    w[3] = Json::Value(Json::objectValue);
    w[4] = Json::Value(Json::arrayValue);
    w[5][0] = 5;
    cases.push_back({"days of other kinds", w});
  }
  {
    Json::Value w(Json::arrayValue);
    // Assigning to index 4 makes the array five long; days 0, 2 and 3 were never set and read as
    // null.
    w[1] = day(6);
    w[4] = day(10);
    cases.push_back({"a sparse week", w});
  }
  cases.push_back({"null", Json::Value()});
  cases.push_back({"empty", Json::Value(Json::arrayValue)});
  cases.push_back({"an object", J(R"({"0":["1 00:00:00-24:00:00"]})")});
  cases.push_back({"a text", Json::Value("1 00:00:00-24:00:00")});

  // Allocated once and reused for all the cases, on the heap like the other rule structures. Their
  // content therefore has to be reset in each round.
  auto common = std::make_unique<RuleCommonInfo>();
  auto parsed = std::make_unique<RuleCommonInfo>();
  auto linkage = std::make_unique<RuleLinkage>();
  auto remote = std::make_unique<RuleLinkage>();
  for (const auto& c : cases) {
    Json::Value rule(Json::objectValue);
    rule["EventHandler"]["RecordEnable"] = true;
    rule["EventHandler"]["TimeSection"] = c.second;
    // The same week goes into both handlers, so one expected schedule serves for the local and the
    // remote side.
    rule["RemoteEventHandler"]["TimeSection"] = c.second;
    RuleSchedule own{};
    RuleWeekAlone(c.second, own);
    // For a week that is an object or a text the reader is not called, and the expectation stays a
    // cleared schedule. Null is passed on to the reader like an array.
    WeekHolidaySchedule linked{};
    if (c.second.isNull() || c.second.isArray()) ParseWeekHolidaySchedule(c.second, &linked);

    // The structures still hold the last case. The functions called next are tested as writing
    // into cleared memory, so the test does the clearing.
    std::memset(static_cast<void*>(common.get()), 0, sizeof *common);
    std::memset(static_cast<void*>(linkage.get()), 0, sizeof *linkage);
    std::memset(static_cast<void*>(remote.get()), 0, sizeof *remote);
    // The common head must be read first: both linkages are then filled from it and not from the
    // rule, so calling them earlier would give them the cleared structure.
    ReadRuleCommonHead(rule, common.get());
    ReadRuleLinkage(*linkage, *common);
    ReadRemoteRuleLinkage(*remote, *common);
    EXPECT_EQ(std::memcmp(linkage->stuTimeSection, own, sizeof own), 0) << c.first;
    EXPECT_EQ(std::memcmp(remote->stuTimeSection, own, sizeof own), 0) << c.first;
    EXPECT_EQ(std::memcmp(&linkage->stuEventHandler.timeSection, &linked, sizeof linked), 0) << c.first;

    // Filled with 0x5a instead of zeros: this function is expected to clear what it does not fill,
    // and any leftover would show in the comparisons.
    std::memset(static_cast<void*>(parsed.get()), 0x5a, sizeof *parsed);
    ParseRuleCommonInfo(rule, parsed.get());
    EXPECT_EQ(std::memcmp(parsed->stuTimeSection, own, sizeof own), 0) << c.first;
    EXPECT_EQ(std::memcmp(parsed->stuRemoteTimeSection, own, sizeof own), 0) << c.first;
    EXPECT_EQ(std::memcmp(&parsed->stuEventHandler.timeSection, &linked, sizeof linked), 0) << c.first;
  }
}

// A section text that breaks off after its begin time is not half kept: packed
// back, the rule sends the sections before it and nothing the device never had.
TEST(AnalyseRuleList, AMalformedSectionIsNotPackedBack) {
  Json::Value list(Json::arrayValue);
  list.append(Rule("CrossLineDetection", kConfigs.at("CrossLineDetection")));
  // The third text of the first day lacks the minutes and seconds of its end time. A well-formed
  // text follows it in the same day and another stands in the next, to show that neither is kept.
  list[0]["EventHandler"]["TimeSection"] =
      J(R"([["1 01:00:00-02:00:00","1 03:00:00-04:00:00","1 05:00:00-06","1 07:00:00-08:00:00"],
            ["1 09:00:00-10:00:00"]])");
  RuleBuffer buf(GetAnalyseRuleBufferSize(list));
  ASSERT_EQ(ParseList(list, buf), 1);
  const Json::Value week = ParseJson(PackList(buf))[0]["EventHandler"]["TimeSection"];
  EXPECT_EQ(week[0][0].asString(), "1 01:00:00-02:00:00");
  EXPECT_EQ(week[0][1].asString(), "1 03:00:00-04:00:00");
  // A day is packed with ten sections whatever the device sent, unused ones as zeros. Index 3 is
  // among them, although its text "1 07:00:00-08:00:00" was well formed, since it came after the
  // bad one.
  for (Json::ArrayIndex k = 2; k < 10; ++k) EXPECT_EQ(week[0][k].asString(), "0 00:00:00-00:00:00") << k;
  EXPECT_EQ(week[1][0].asString(), "0 00:00:00-00:00:00");  // the week ends at the bad text
}

// A whole list, with weeks that share their read and weeks that do not, and
// one that fails part way: a buffer that held anything ends up as a cleared
// one does.
TEST(AnalyseRuleList, ListsLeaveTheSameBytesWhateverTheBufferHeld) {
  Json::Value list(Json::arrayValue);
  for (const char* type : {"CrossLineDetection", "FireDetection", "MoveDetection", "StayDetection"})
    list.append(Rule(type, kConfigs.at(type)));
  // Eight sections in one day: more than the linkage's six and fewer than the rule's ten, so the
  // two weeks of this rule end up with different content.
  list[1]["EventHandler"]["TimeSection"][2] = J(R"(["1 01:00:00-02:00:00","1 03:00:00-04:00:00",
      "1 05:00:00-06:00:00","1 07:00:00-08:00:00","1 09:00:00-10:00:00","1 11:00:00-12:00:00",
      "1 13:00:00-14:00:00","1 15:00:00-16:00:00"])");
  // A bad first text on the fifth day, so this rule's week stops in the middle.
  list[2]["EventHandler"]["TimeSection"][4][0] = "1 08";
  list[3]["RemoteEventHandler"] = list[0]["EventHandler"];
  // A copy, so that both lists share their first two rules and differ from the third on.
  Json::Value failing = list;
  failing[2]["Type"] = "TrafficNoPassing";  // a size but no converters: the list stops there
  const std::pair<const Json::Value*, int> cases[] = {{&list, 1}, {&failing, 0}};
  for (const auto& c : cases) {
    const Json::Value& l = *c.first;
    // The 100 spare bytes lie behind the last rule but inside the stated length, so their clearing
    // is checked too.
    const size_t size = GetAnalyseRuleBufferSize(l) + 100;
    RuleBuffer cleared(size, 0), dirty(size, '\xa5');
    EXPECT_EQ(ParseList(l, cleared), c.second);
    EXPECT_EQ(ParseList(l, dirty), c.second);
    EXPECT_EQ(dirty.info.nRuleCount, cleared.info.nRuleCount);
    // The range stops at the stated size, as the guards were filled differently and would never
    // match. The failing list is compared as well: what it leaves behind must not depend on the
    // old content either.
    EXPECT_TRUE(std::equal(dirty.bytes.begin(), dirty.bytes.begin() + static_cast<ptrdiff_t>(size),
                           cleared.bytes.begin()));
  }
}

// A clean buffer but for one stray byte past the rules ends up as a cleared
// one: the byte in the last whole 64 bytes of the buffer, in another lane of
// them, or among the few after them.
TEST(AnalyseRuleList, AStrayByteInACleanBufferIsCleared) {
  Json::Value list(Json::arrayValue);
  list.append(Rule("FireDetection", kConfigs.at("FireDetection")));
  // 528 + 341484 + 100 = 342112, where the rule itself ends at 342012 and the last 100 bytes are
  // spare.
  const size_t size = GetAnalyseRuleBufferSize(list) + 100;
  // The bytes left over after the last whole 64: 342112 % 4096 is 2144, and 2144 % 64 is 32.
  const size_t tail = size % 4096 % 64;
  // With a tail of one byte, its first and its last byte would be the same, and two of the
  // positions below would test the same thing.
  ASSERT_GT(tail, 1u);
  RuleBuffer cleared(size, 0);
  ASSERT_EQ(ParseList(list, cleared), 1);
  // With the numbers above these are the bytes 342079, 342040, 342080 and 342111. All of them lie
  // behind the rule's end at 342012, so the parse of the rule itself does not overwrite them. If
  // record sizes change, check that this still holds.
  for (size_t at : {size - tail - 1, size - tail - 40, size - tail, size - 1}) {
    RuleBuffer stray(size, 0);
    // One byte in an otherwise zeroed buffer: a check that samples the buffer, or that stops
    // before its last bytes, would take it for a cleared one and leave the byte standing.
    stray.bytes[at] = '\x5a';
    ASSERT_EQ(ParseList(list, stray), 1);
    EXPECT_TRUE(std::equal(stray.bytes.begin(), stray.bytes.begin() + static_cast<ptrdiff_t>(size),
                           cleared.bytes.begin()))
        << at;
  }
}

namespace {

// What the rule list says in the library's log, one message per row.
TEST(AnalyseRuleList, LogMessagesNameWhatWentWrong) {
  // The reply is the raw text, envelope included, and is not built with Reply(), because the last
  // row has to be broken JSON. The result is listed beside the message since several messages come
  // with a successful parse.
  struct Row {
    const char* reply;
    size_t buffer;
    int result;
    const char* message;
  };
  // A missing or unknown class is logged but the parse still gives 1, and so does an unknown type.
  // The two rows with 600 bytes use the same input: one failing call writes both messages, and
  // each row looks for one of them. The rows with 1 << 20 bytes have ample room for the 342012
  // that a fire rule takes.
  const Row kRows[] = {
      {R"({"params":{"table":[{"Type":"Boat"}]}})", 4096, 1, "ERROR: failed GetAlarmTypeSize:Boat, 0"},
      {R"({"params":{"table":[{"Type":"FireDetection","Config":{}}]}})", 1 << 20, 1, "This class type is not exist!"},
      {R"({"params":{"table":[{"Type":"FireDetection","Class":"Nope","Config":{}}]}})", 1 << 20, 1,
       "This calss:Nope unknown!"},
      {R"({"params":{"table":[{"Type":"FireDetection","Class":"Normal","Config":{}}]}})", 600, 0,
       "stuInfo.nRuleLen:600 is less than [nBufSize+nRules*sizeof(CFG_RULE_INFO)]:"},
      {R"({"params":{"table":[{"Type":"FireDetection","Class":"Normal","Config":{}}]}})", 600, 0,
       "Failed to PraseRuleInfo."},
      {"{oops", 4096, 0, "Fail Parse InBuffer, Error: * Line 1, Column 2\n  Missing '}' or object member name"},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.message);
    // A new capture for each row, opened before the parse, so a message logged for an earlier row
    // cannot satisfy a later one.
    LogCapture log;
    ASSERT_TRUE(log.Open());
    RuleBuffer buf(r.buffer);
    EXPECT_EQ(Parse("VideoAnalyseRule", r.reply, &buf.info, sizeof buf.info), r.result);
    const std::string text = log.Text();
    // The message may stand anywhere in the captured text, so other lines, or more text after it,
    // do not matter. The length message, for example, is checked up to its colon and not for the
    // number that follows.
    EXPECT_NE(text.find(r.message), std::string::npos) << text;
  }
}

}  // namespace
