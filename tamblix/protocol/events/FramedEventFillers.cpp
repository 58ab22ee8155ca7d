// The events from code 525 on whose record a parse function fills while the
// event list adds values of its own: the reply's images (held in the record
// before the parse, or a heap copy after it), the entry's source and count,
// the repeat and flag words, the group as the parse left it, the video path,
// an event id or the face properties.
#include "Utils/HeapBlock.h"
#include "protocol/EventAttributes.h"
#include "protocol/events/AttireEvents.h"
#include "protocol/events/CityManagementEvents.h"
#include "protocol/events/CrowdBehaviourEvents.h"
#include "protocol/events/EventList.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/FramedEvent.h"
#include "protocol/events/FaceEvents.h"
#include "protocol/events/GoodsObjectEvents.h"
#include "protocol/events/HumanTraitEvent.h"
#include "protocol/events/AccessoryTerminalEvents.h"
#include "protocol/events/IndustrialSiteEvents.h"
#include "protocol/events/InspectionRetailEvents.h"
#include "protocol/events/PersonBehaviourEvents.h"
#include "protocol/events/RegionBehaviourEvents.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/SceneSensorEvents.h"
#include "protocol/events/TrafficMeasureEvents.h"
#include "protocol/events/TrafficPlateEvents.h"
#include "protocol/events/TrafficViolationEvents.h"
#include "protocol/events/TrafficViolationParsers.h"
#include "protocol/events/VehicleSceneEvents.h"
#include "protocol/events/WaterHazardEvents.h"

using namespace evk;

namespace {

// The reply's images held in the record, copied before the parse reads them.
template <typename R>
void HeldImages(R* r, const EventFrameValues& v) {
  // Fills the array inside the record together with its count, so it fits only records that have
  // both stuImageInfo and nImageInfoNum. It belongs in a row's first slot: run after the parse, it
  // would come too late for a parse that looks at the images.
  CopyReplyImages(v.transfer, r->stuImageInfo, &r->nImageInfoNum);
}
// A heap copy of the reply's images, made after the parse.
template <typename R>
void HeapImages(R* r, const EventFrameValues& v) {
  // Passes the addresses of the pointer and the count so that both can be set in one call. It fits
  // records with pstuImageInfo, and as it stands in the last slot, its values replace whatever the
  // parse left in those two members.
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
}
// "SourceIndex", "SourceDevice" and "Count" as the frame read them.
template <typename R>
void SourceAndCount(R* r, const EventFrameValues& v) {
  // Runs in the last slot, so the frame's values win over anything the parse wrote to these three
  // members. Note that the frame's count goes to nOccurrenceCount, which is separate from any
  // object or image count of the record.
  r->nSourceIndex = v.sourceIndex;
  CopyText(r->szSourceDevice, v.sourceDevice);
  r->nOccurrenceCount = v.count;
}
// The transfer info may be null, and the fallback literal means CopyText gets a string and not a
// null pointer. The result points into the transfer info or to the literal, so the caller copies
// it and does not free it.
const char* VideoPath(const EventFrameValues& v) { return v.transfer == nullptr ? "" : v.transfer->szVideoPath; }
// Without transfer info the repeat word is 0, the same value the zeroed record starts with.
int32_t Repeat(const EventFrameValues& v) { return v.transfer == nullptr ? 0 : v.transfer->nRepeat; }

// clang-format off
TAMBLIX_FRAMED_EVENT(526, DEV_EVENT_MANNUM_DETECTION_INFO, NOTHING, ParseManNumDetectionInfo(*v.data, r, v.group, &v.header, &v.action), HeapImages(r, v));  // "ManNumDetection"
// The row's code is pasted into the function name, here FillFramed533, so it must be a plain
// number, and a second row with the same code would not compile. This parse takes the action by
// value and the record last.
TAMBLIX_FRAMED_EVENT(533, DEV_EVENT_HUMAN_TRAIT_INFO, HeldImages(r, v), ParseHumanTraitInfo(*v.data, v.action, &v.header, r), NOTHING);  // "HumanTrait"
// The parse already receives the transfer info and the flag word, so only the source fields and
// the count remain for the last slot.
TAMBLIX_FRAMED_EVENT(582, DEV_EVENT_SHOP_PRESENCE_INFO, NOTHING, ParseShopPresenceInfo(*v.data, r, v.group, &v.header, v.transfer, &v.snapFlags, &v.action), SourceAndCount(r, v));  // "ShopPresence"
TAMBLIX_FRAMED_EVENT(583, DEV_EVENT_WASTE_DUMPED_INFO, NOTHING, ParseWasteDumpedInfo(*v.data, r, v.group, &v.header, v.transfer, &v.snapFlags, &v.action), SourceAndCount(r, v));  // "WasteDumped"
// The last slot may hold several statements, joined by semicolons; a comma outside parentheses
// would be taken as the start of another macro argument. Without an "Extension" member,
// szEventLongID keeps what the zeroed record or the parse put there.
TAMBLIX_FRAMED_EVENT(584, DEV_EVENT_SPILLED_MATERIAL_DETECTION_INFO, NOTHING, ParseSpilledMaterialDetectionInfo(*v.data, r, v.group, &v.header, v.transfer, &v.snapFlags, &v.action),
                     SourceAndCount(r, v); if (Has(*v.data, "Extension")) ParseEventLongId(JsonMember(*v.data, "Extension"), r->szEventLongID));  // "SpilledMaterialDetection"
// The parse is not given the flag word, so the row stores it afterwards; dropping that slot would
// leave the record without the frame's flags. The city parking, umbrella and garbage rows below
// follow the same pattern.
TAMBLIX_FRAMED_EVENT(590, DEV_EVENT_FLOW_BUSINESS_INFO, NOTHING, ParseFlowBusinessInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action), r->dwSnapFlags = v.snapFlags);  // "FlowBusiness"
TAMBLIX_FRAMED_EVENT(591, DEV_EVENT_CITY_MOTOR_PARKING_INFO, NOTHING, ParseCityMotorParkingInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action), r->dwSnapFlags = v.snapFlags);  // "CityMotorParking"
TAMBLIX_FRAMED_EVENT(592, DEV_EVENT_CITY_NONMOTOR_PARKING_INFO, NOTHING, ParseCityNonMotorParkingInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action), r->dwSnapFlags = v.snapFlags);  // "CityNonMotorParking"
// This parse gets only the data, the record, the group and the header. Repeat, flags, source,
// count and action therefore all have to come from the last slot, and none of them can influence
// the parse.
TAMBLIX_FRAMED_EVENT(599, DEV_EVENT_FLOATING_OBJECT_DETECTION_INFO, NOTHING, ParseFloatingObjectDetectionInfo(*v.data, r, v.group, &v.header),
                     r->nRepeat = Repeat(v); r->dwSnapFlags = v.snapFlags; SourceAndCount(r, v); r->nAction = v.action);  // "FloatingObjectDetection"
// Needs the same full set of assignments as 599, since its parse is given the same four arguments;
// a change to one of these rows usually concerns the other.
TAMBLIX_FRAMED_EVENT(600, DEV_EVENT_SHIP_DETECTION_INFO, NOTHING, ParseShipDetectionInfo(*v.data, r, v.group, &v.header),
                     r->nRepeat = Repeat(v); r->dwSnapFlags = v.snapFlags; SourceAndCount(r, v); r->nAction = v.action);  // "ShipDetection"
TAMBLIX_FRAMED_EVENT(606, DEV_EVENT_HOLD_UMBRELLA_INFO, NOTHING, ParseHoldUmbrellaInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action), r->dwSnapFlags = v.snapFlags);  // "HoldUmbrella"
TAMBLIX_FRAMED_EVENT(607, DEV_EVENT_GARBAGE_EXPOSURE_INFO, NOTHING, ParseGarbageExposureInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action), r->dwSnapFlags = v.snapFlags);  // "GarbageExposure"
TAMBLIX_FRAMED_EVENT(608, DEV_EVENT_DUSTBIN_OVERFLOW_INFO, NOTHING, ParseDustbinOverflowInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action), r->dwSnapFlags = v.snapFlags);  // "DustbinOverflow"
TAMBLIX_FRAMED_EVENT(609, DEV_EVENT_DOOR_FRONT_DIRTY_INFO, NOTHING, ParseDoorFrontDirtyInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action), r->dwSnapFlags = v.snapFlags);  // "DoorFrontDirty"
// Argument order follows 533 and not the rows around it: the action by value, then the header,
// then the record. The group is not passed.
TAMBLIX_FRAMED_EVENT(622, DEV_EVENT_WORK_CLOTHES_DETECTION_INFO, HeldImages(r, v), ParseWorkClothesDetectionInfo(*v.data, v.action, &v.header, r), NOTHING);  // "WorkClothesDetection"
// The transfer info is not an argument of this parse, so the images can reach it only through the
// record, which is why they are copied first.
TAMBLIX_FRAMED_EVENT(635, DEV_EVENT_CAR_DRIVING_IN_OUT_INFO, HeldImages(r, v), ParseCarDrivingInOutInfo(*v.data, r, v.group, &v.header, &v.action), NOTHING);  // "CarDrivingInOut"
TAMBLIX_FRAMED_EVENT(637, DEV_EVENT_VIOLENT_THROW_DETECTION_INFO, HeldImages(r, v), ParseViolentThrowDetectionInfo(*v.data, r, v.group, &v.header, &v.action), NOTHING);  // "ViolentThrowDetection"
TAMBLIX_FRAMED_EVENT(646, DEV_EVENT_ANIMAL_DETECTION_INFO, HeldImages(r, v), ParseAnimalDetectionInfo(*v.data, r, v.group, &v.header, &v.action), NOTHING);  // "AnimalDetection"
TAMBLIX_FRAMED_EVENT(663, DEV_EVENT_PARKING_LOT_STATUS_DETECTION_INFO, HeldImages(r, v), ParseParkingLotStatusDetectionInfo(*v.data, r, v.group, &v.header, &v.action), NOTHING);  // "ParkingLotStatusDetection"
TAMBLIX_FRAMED_EVENT(669, DEV_EVENT_SMART_KITCHEN_CLOTHES_DETECTION_INFO, HeldImages(r, v), ParseSmartKitchenClothesDetectionInfo(*v.data, r, v.group, &v.header, &v.action), NOTHING);  // "SmartKitchenClothesDetection"
// The opposite order from the row above: this record holds a pointer to its images, and the copy
// is made once the parse is done.
TAMBLIX_FRAMED_EVENT(670, DEV_EVENT_SLEEP_DETECT_INFO, NOTHING, ParseSleepDetectInfo(*v.data, r, v.group, &v.header, &v.action), HeapImages(r, v));  // "SleepDetect"
// The parse sees no transfer info, so both values that come from it, the video path and the
// images, are added afterwards. The two steps write different members and do not depend on each
// other.
TAMBLIX_FRAMED_EVENT(768, DEV_EVENT_PLAY_MOBILEPHONE_INFO, NOTHING, ParsePlayMobilephoneInfo(*v.data, r, v.group, &v.header, &v.action),
                     CopyText(r->szVideoPath, VideoPath(v)); HeapImages(r, v));  // "PlayMobilephone"
TAMBLIX_FRAMED_EVENT(780, DEV_EVENT_NON_MOTOR_ENTRYING_INFO, HeldImages(r, v), ParseNonMotorEntryingInfo(*v.data, r, v.group, &v.header, &v.action), NOTHING);  // "NonMotorEntrying"
// From here on many parses no longer take the group; a record that needs it then has to receive it
// in the last slot, as 903 does.
TAMBLIX_FRAMED_EVENT(830, DEV_EVENT_CONVEYOR_BLOCK_DETECTION_INFO, HeldImages(r, v), ParseConveyorBlockDetectionInfo(*v.data, r, &v.header, &v.action), NOTHING);  // "ConveyorBlockDetection"
TAMBLIX_FRAMED_EVENT(859, DEV_EVENT_TRAFFIC_PARKING_STATISTICS_INFO, NOTHING, ParseTrafficParkingStatisticsInfo(*v.data, v.action, &v.header, r), HeapImages(r, v));  // "TrafficParkingStatistics"
// The face is parsed only when "Face" is present; otherwise stuFaceProperties stays as the parse
// left it. The address of the member is passed, so the properties are written straight into the
// record.
TAMBLIX_FRAMED_EVENT(861, DEV_EVENT_SCALPER_ALARM_INFO, NOTHING, ParseScalperAlarmInfo(*v.data, v.action, &v.header, r),
                     if (Has(*v.data, "Face")) ParseFaceProperties(JsonMember(*v.data, "Face"), &r->stuFaceProperties));  // "ScalperAlarm"
TAMBLIX_FRAMED_EVENT(870, DEV_EVENT_TRAFFIC_TURN_RIGHT_OVER_LINE_INFO, NOTHING, ParseTrafficTurnRightOverLineInfo(*v.data, r, v.group, &v.header, &v.action), r->dwSnapFlags = v.snapFlags);  // "TrafficTurnRightOverLine"
// The flag word goes to the parse and is also stored afterwards, so the record ends with the
// frame's value whatever the parse did with dwSnapFlags.
TAMBLIX_FRAMED_EVENT(872, DEV_EVENT_TRAFFIC_VEHICLE_DRIVE_ON_LINE_INFO, NOTHING, ParseTrafficVehicleDriveOnLineInfo(*v.data, r, &v.header, &v.snapFlags, &v.action), r->dwSnapFlags = v.snapFlags);  // "TrafficVehicleDriveOnLine"
// Flags are given to the parse, but the row itself does not store them; only the images are added.
TAMBLIX_FRAMED_EVENT(873, DEV_EVENT_OBJECT_PLACEMENT_DETECTION_INFO, NOTHING, ParseObjectPlacementDetectionInfo(*v.data, r, &v.header, &v.snapFlags, &v.action), HeapImages(r, v));  // "ObjectPlacementDetection"
TAMBLIX_FRAMED_EVENT(874, DEV_EVENT_OBJECT_REMOVAL_DETECTION_INFO, NOTHING, ParseObjectRemovalDetectionInfo(*v.data, r, &v.header, &v.snapFlags, &v.action), HeapImages(r, v));  // "ObjectRemovalDetection"
// Takes the video path alone from the transfer info; the reply's images are not attached to this
// record.
TAMBLIX_FRAMED_EVENT(878, DEV_EVENT_VEHICLE_PERIPHERAL_ALARM_INFO, NOTHING, ParseVehiclePeripheralAlarmInfo(*v.data, r, &v.header, &v.action), CopyText(r->szVideoPath, VideoPath(v)));  // "VehiclePeripheralAlarm"
TAMBLIX_FRAMED_EVENT(883, DEV_EVENT_TRASH_WITHOUT_COVER_DETECTION_INFO, HeldImages(r, v), ParseTrashWithoutCoverDetectionInfo(*v.data, r, &v.header, &v.action), NOTHING);  // "TrashWithoutCoverDetection"
// The parse is not given the group, so the row copies it in by value, and the record keeps its own
// group after the frame is gone. The pointer is dereferenced without a test, so the frame must
// supply a group for this row and the others that end this way.
TAMBLIX_FRAMED_EVENT(903, DEV_EVENT_TRAFFIC_CHANGE_LANE_CONTINUES_INFO, NOTHING, ParseTrafficChangeLaneContinuesInfo(*v.data, r, &v.header, &v.snapFlags, &v.action),
                     r->dwSnapFlags = v.snapFlags; r->stuGroupInfo = *v.group);  // "TrafficChangeLaneContinues"
// Ends like 903, but the parse also receives the transfer info. The next three rows use the same
// argument list and the same last slot, so a change to this pattern has to be made in all four.
TAMBLIX_FRAMED_EVENT(1032, DEV_EVENT_TRAFFIC_ZEBRA_CROSSING_SPEEDY_INFO, NOTHING, ParseTrafficZebraCrossingSpeedyInfo(*v.data, r, &v.header, v.transfer, &v.snapFlags, &v.action),
                     r->dwSnapFlags = v.snapFlags; r->stuGroupInfo = *v.group);  // "TrafficZebraCrossingSpeedy"
TAMBLIX_FRAMED_EVENT(1034, DEV_EVENT_TRAFFIC_OVERTAKE_ON_THE_RIGHT_INFO, NOTHING, ParseTrafficOvertakeOnTheRightInfo(*v.data, r, &v.header, v.transfer, &v.snapFlags, &v.action),
                     r->dwSnapFlags = v.snapFlags; r->stuGroupInfo = *v.group);  // "TrafficOvertakeOnTheRight"
TAMBLIX_FRAMED_EVENT(1035, DEV_EVENT_TRAFFIC_TRUCK_OCCUPIED_INFO, NOTHING, ParseTrafficTruckOccupiedInfo(*v.data, r, &v.header, v.transfer, &v.snapFlags, &v.action),
                     r->dwSnapFlags = v.snapFlags; r->stuGroupInfo = *v.group);  // "TrafficTruckOccupied"
TAMBLIX_FRAMED_EVENT(1036, DEV_EVENT_TRAFFIC_SMALL_DISPLACEMENT_INFO, NOTHING, ParseTrafficSmallDisplacementInfo(*v.data, r, &v.header, v.transfer, &v.snapFlags, &v.action),
                     r->dwSnapFlags = v.snapFlags; r->stuGroupInfo = *v.group);  // "TrafficSmallDisplacement"
// Unlike the four rows above, this parse gets neither the transfer info nor the flag word, so the
// assignment in the last slot is the only way the frame's flags reach the record.
TAMBLIX_FRAMED_EVENT(1039, DEV_EVENT_TRAFFIC_SERPENTINE_CHANGE_LANE_INFO, NOTHING, ParseTrafficSerpentineChangeLaneInfo(*v.data, r, &v.header, &v.action),
                     r->dwSnapFlags = v.snapFlags; r->stuGroupInfo = *v.group);  // "TrafficSerpentineChangeLane"
// clang-format on

}  // namespace
