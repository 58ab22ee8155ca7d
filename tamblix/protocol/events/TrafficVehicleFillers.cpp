// The event list's fillers of the traffic vehicle events that it fills key by
// key: the shared violation steps (ViolationFillKit.h) with each code's group
// rule, plate copy and keys of its own.
#include "Utils/HeapBlock.h"
#include "protocol/events/EventList.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/TrafficEventKit.h"
#include "protocol/events/TrafficStandaloneEvents.h"
#include "protocol/events/TrafficVehicleRecords.h"
#include "protocol/events/ViolationFillKit.h"

using namespace evk;
using namespace violation_kit;

namespace {

template <typename R, bool Plate = false, GroupKeys Group = GroupKeys::kIfPresent, bool Paths = true,
          void (*Extras)(const Json::Value&, R*, EventFrameValues&) = nullptr>
bool Fill(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  ViolationRules rules{Plate, false};
  rules.group = Group;
  rules.replyPaths = Paths;
  // The one plate copy here (pass-not-in-order) keeps the plate type as sent.
  rules.plateType = traffic_kit::PlateTypeCopy::Unchanged;
  return FillViolation<R>(reply, entry, v, rules, Extras);
}

// 301 and 302: all three group keys always, the header whole, the car's
// texts through a scratch vehicle record.
template <typename R, bool (*Parse)(const Json::Value&, R*), bool SignedIndex>
bool FillPedestrianOrThrow(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<R>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  ReadGroupKeysUnsigned(d, v.group);
  if (SignedIndex) v.group->nIndexInGroup = static_cast<uint8_t>(Int(JsonMember(d, "IndexInGroup")));
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  Parse(d, r);
  AllocEventFilePaths(&r->stuCommInfo, v.transfer);
  r->byRepeat = RepeatOf(v);
  r->dwSnapFlags = v.snapFlags;
  r->bEventAction = v.action;
  r->stuResolution = v.size;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

void ComparePlateKeys(const Json::Value& d, DEV_EVENT_TRAFFIC_COMPARE_PLATE_INFO* r, EventFrameValues&) {
  const Json::Value& plates = JsonMember(d, "PlateInfo");
  if (Present(plates)) ParsePlatePair(plates, &r->stuPlateInfo);
  const Json::Value& times = JsonMember(d, "SnapTimeInfo");
  if (!Present(times)) return;
  r->stuFrontSnapUTC = UtcSecondsToTimeEx(UInt(JsonMember(times, "FrontUTC")));
  r->stuFrontSnapUTC.millisecond = static_cast<int32_t>(UInt(JsonMember(times, "FrontUTCMS")));
  r->stuBackSnapUTC = UtcSecondsToTimeEx(UInt(JsonMember(times, "BackUTC")));
  r->stuBackSnapUTC.millisecond = static_cast<int32_t>(UInt(JsonMember(times, "BackUTCMS")));
}

template <typename R>
void ReleaseCar(R* r) {
  traffic_kit::ReleaseCarRecord(r);
}
template <typename R>
void ReleaseObjectAndCommInfo(R* r) {
  ReleaseEventObject(&r->stuObject);
  ReleaseTrafficCommInfo(&r->stuCommInfo);
}
void ReleaseIdle(DEV_EVENT_TRAFFIC_IDLE_INFO* r) { ReleaseTrafficCommInfo(&r->stuCommInfo); }

using Pedestrian = DEV_EVENT_TRAFFIC_PEDESTRAIN_INFO;
using Throw = DEV_EVENT_TRAFFIC_THROW_INFO;

TAMBLIX_EVENT_FILLER(TrafficStay, 282, Fill<DEV_EVENT_TRAFFIC_STAY_INFO>);
TAMBLIX_EVENT_FILLER(TrafficVehicleInRoute, 283, Fill<DEV_EVENT_TRAFFIC_VEHICLE_IN_ROUTE_INFO>);
TAMBLIX_EVENT_FILLER(TrafficVehicleInBusRoute, 292, Fill<DEV_EVENT_TRAFFIC_VEHICLE_IN_BUS_ROUTE_INFO>);
TAMBLIX_EVENT_FILLER(TrafficBacking, 293, Fill<DEV_EVENT_TRAFFIC_BACKING_INFO>);
TAMBLIX_EVENT_FILLER(TrafficParkingOnYellowBox, 298, Fill<DEV_EVENT_TRAFFIC_PARKING_ON_YELLOW_BOX_INFO>);
TAMBLIX_EVENT_FILLER(TrafficPedestrianRunRedLight, 315,
                     (Fill<DEV_EVENT_TRAFFIC_PEDESTRIAN_RUN_RED_LIGHT_INFO, false, GroupKeys::kAlways>));
TAMBLIX_EVENT_FILLER(TrafficPassNotInOrder, 316,
                     (Fill<DEV_EVENT_TRAFFIC_PASS_NOT_IN_ORDER_INFO, true, GroupKeys::kAlways>));
TAMBLIX_EVENT_FILLER(TrafficJamForbidInto, 355, Fill<DEV_EVENT_TRAFFIC_JAM_FORBID_INTO_INFO>);
TAMBLIX_EVENT_FILLER(TrafficPedestrain, 301, (FillPedestrianOrThrow<Pedestrian, ParseTrafficPedestrainInfo, false>));
TAMBLIX_EVENT_FILLER(TrafficThrow, 302, (FillPedestrianOrThrow<Throw, ParseTrafficThrowInfo, true>));
TAMBLIX_EVENT_FILLER(TrafficIdle, 303, Fill<DEV_EVENT_TRAFFIC_IDLE_INFO>);
TAMBLIX_EVENT_FILLER(TrafficRestrictedPlate, 310, Fill<DEV_EVENT_TRAFFIC_RESTRICTED_PLATE_INFO>);
TAMBLIX_EVENT_FILLER(TrafficOverStopLine, 311, Fill<DEV_EVENT_TRAFFIC_OVER_STOP_LINE_INFO>);
TAMBLIX_EVENT_FILLER(TrafficDriverSmoking, 313, Fill<DEV_EVENT_TRAFFIC_DRIVER_SMOKING_INFO>);
TAMBLIX_EVENT_FILLER(TrafficDriverCalling, 314, Fill<DEV_EVENT_TRAFFIC_DRIVER_CALLING_INFO>);
TAMBLIX_EVENT_FILLER(TrafficComparePlate, 361,
                     (Fill<DEV_EVENT_TRAFFIC_COMPARE_PLATE_INFO, false, GroupKeys::kNone, false, ComparePlateKeys>));

TAMBLIX_EVENT_RELEASE(TrafficStay, 282, DEV_EVENT_TRAFFIC_STAY_INFO, ReleaseCar<DEV_EVENT_TRAFFIC_STAY_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficVehicleInRoute, 283, DEV_EVENT_TRAFFIC_VEHICLE_IN_ROUTE_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_VEHICLE_IN_ROUTE_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficVehicleInBusRoute, 292, DEV_EVENT_TRAFFIC_VEHICLE_IN_BUS_ROUTE_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_VEHICLE_IN_BUS_ROUTE_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficParkingOnYellowBox, 298, DEV_EVENT_TRAFFIC_PARKING_ON_YELLOW_BOX_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_PARKING_ON_YELLOW_BOX_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficPedestrianRunRedLight, 315, DEV_EVENT_TRAFFIC_PEDESTRIAN_RUN_RED_LIGHT_INFO,
                      ReleaseObjectAndCommInfo<DEV_EVENT_TRAFFIC_PEDESTRIAN_RUN_RED_LIGHT_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficPassNotInOrder, 316, DEV_EVENT_TRAFFIC_PASS_NOT_IN_ORDER_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_PASS_NOT_IN_ORDER_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficJamForbidInto, 355, DEV_EVENT_TRAFFIC_JAM_FORBID_INTO_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_JAM_FORBID_INTO_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficIdle, 303, DEV_EVENT_TRAFFIC_IDLE_INFO, ReleaseIdle);
TAMBLIX_EVENT_RELEASE(TrafficRestrictedPlate, 310, DEV_EVENT_TRAFFIC_RESTRICTED_PLATE_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_RESTRICTED_PLATE_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficOverStopLine, 311, DEV_EVENT_TRAFFIC_OVER_STOP_LINE_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_OVER_STOP_LINE_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficDriverSmoking, 313, DEV_EVENT_TRAFFIC_DRIVER_SMOKING_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_DRIVER_SMOKING_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficDriverCalling, 314, DEV_EVENT_TRAFFIC_DRIVER_CALLING_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_DRIVER_CALLING_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficComparePlate, 361, DEV_EVENT_TRAFFIC_COMPARE_PLATE_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_COMPARE_PLATE_INFO>);

}  // namespace
