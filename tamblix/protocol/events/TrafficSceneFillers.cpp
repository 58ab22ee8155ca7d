// The event list's fillers of the junction passage and of a non-motor
// vehicle in a motor lane, whose records their parsers lay out whole.
#include "Utils/HeapBlock.h"
#include "protocol/EventAttributes.h"
#include "protocol/events/EventList.h"
#include "protocol/events/FramedEvent.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/TrafficJunctionEvent.h"
#include "protocol/events/TrafficParkingSpeedEvents.h"

using namespace evk;

namespace {

// clang-format off
TAMBLIX_FRAMED_EVENT(23, DEV_EVENT_TRAFFIC_JUNCTION_INFO, NOTHING, ParseTrafficJunctionInfo(*v.data, r, v.group, &v.header, v.transfer, &v.size, &v.snapFlags, &v.action), if (Has(*v.data, "Extension")) ParseEventLongId(JsonMember(*v.data, "Extension"), r->szEventLongID));  // "TrafficJunction"
TAMBLIX_FRAMED_EVENT(28, DEV_EVENT_TRAFFIC_NON_MOTOR_IN_MOTOR_ROUTE_INFO, NOTHING, ParseTrafficNonMotorInMotorRouteInfo(*v.data, r, v.group, &v.header, v.transfer, &v.size, &v.snapFlags, v.action), NOTHING);  // "TrafficNonMotorInMotorRoute"
// clang-format on

}  // namespace
