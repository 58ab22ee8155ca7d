// The event list's fillers of the junction passage and of a non-motor
// vehicle in a motor lane, whose records their parsers lay out whole.
#include "Utils/HeapBlock.h"
#include "protocol/EventAttributes.h"
#include "protocol/events/EventList.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/TrafficJunctionEvent.h"
#include "protocol/events/TrafficParkingSpeedEvents.h"

using namespace evk;

namespace {

bool FillJunction(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRAFFIC_JUNCTION_INFO>();
  if (r == nullptr) return false;
  ParseTrafficJunctionInfo(*v.data, r, v.group, &v.header, v.transfer, &v.size, &v.snapFlags, &v.action);
  const Json::Value& extension = M(*v.data, "Extension");
  if (Present(extension)) ParseEventLongId(extension, r->szEventLongID);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillNonMotorInMotorRoute(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRAFFIC_NON_MOTOR_IN_MOTOR_ROUTE_INFO>();
  if (r == nullptr) return false;
  ParseTrafficNonMotorInMotorRouteInfo(*v.data, r, v.group, &v.header, v.transfer, &v.size, &v.snapFlags, v.action);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

TAMBLIX_EVENT_FILLER(TrafficJunction, 23, FillJunction);
TAMBLIX_EVENT_FILLER(NonMotorInMotorRoute, 28, FillNonMotorInMotorRoute);

}  // namespace
