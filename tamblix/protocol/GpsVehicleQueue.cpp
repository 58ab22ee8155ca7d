#include "protocol/GpsVehicleQueue.h"

#include <cmath>

#include "Utils/NameTables.h"
#include "protocol/EnumText.h"
#include "protocol/EventAttributes.h"
#include "protocol/EventReadRules.h"
#include "protocol/LenientJson.h"

using tamblix::IntInRange;
using tamblix::JsonMember;
using tamblix::LenientDouble;
using tamblix::LenientInt;
using tamblix::LenientUInt;
using tamblix::Present;

namespace {


// The alarm code of a GPS alarm-point number; -1 for unknown and negative ones.
int32_t AlarmCode(int32_t point) {
  return point < 0 ? -1 : AlarmPointToAlarmCode(static_cast<unsigned>(point));
}

const char* const kSources[] = {"GPS", "InertialNavigation"};
const char* const kRanks[] = {"", "Rapid", "Trunk", "SubTrunk", "Branch"};
const char* const kTemperatureUnits[] = {"Centigrade", "Fahrenheit"};

}  // namespace

// The record is packed to 4 bytes and often sits inside event records at an
// offset that is no multiple of 8: its doubles are written by member access,
// never through a double& (that would be a misaligned reference).
#define TAMBLIX_GPS_REAL_IF_PRESENT(o, name, field, read) \
  do {                                                   \
    const Json::Value& member = JsonMember(o, name);     \
    if (Present(member)) field = read(member);           \
  } while (0)

void ParseGpsStatus(const Json::Value& o, GpsStatusInfo* r) {
  if (r == nullptr) return;
  TAMBLIX_GPS_REAL_IF_PRESENT(o, "Altitude", r->altitude, LenientDouble);
  TAMBLIX_GPS_REAL_IF_PRESENT(o, "Speed", r->speed, LenientDouble);
  TAMBLIX_GPS_REAL_IF_PRESENT(o, "Longitude", r->longitude, ParseGpsDegreeReal);
  TAMBLIX_GPS_REAL_IF_PRESENT(o, "Latitude", r->latitude, ParseGpsDegreeReal);
  TAMBLIX_GPS_REAL_IF_PRESENT(o, "Bearing", r->bearing, LenientDouble);
  r->antennaState = IntInRange(JsonMember(o, "AntennasStatus"), 0, 1, 2);
  r->positioningResult = IntInRange(JsonMember(o, "PositioningResult"), 0, 1, 2);
  tamblix::ReadIfPresent(o, "WorkStatus", r->workState, LenientInt);
  tamblix::ReadIfPresent(o, "SatelliteCount", r->satelliteCount, LenientInt);
  const Json::Value& points = JsonMember(o, "AlarmPoints");
  if (Present(points)) {
    r->alarmPointCount = static_cast<int32_t>(tamblix::ClampCount(tamblix::ElementCount(points), 128));
    for (int32_t i = 0; i < r->alarmPointCount; ++i)
      r->alarmCodes[i] = AlarmCode(LenientInt(tamblix::JsonItem(points, static_cast<unsigned>(i))));
  }
  const Json::Value& time = JsonMember(o, "Time");
  if (time.isArray() && time.size() >= 6)
    for (unsigned i = 0; i < 6; ++i) r->time[i] = LenientInt(time[i]);
  tamblix::ReadIfPresent(o, "HDOP", r->hdop, LenientDouble);
  tamblix::ReadIfPresent(o, "PDOP", r->pdop, LenientDouble);
  tamblix::ReadIfPresent(o, "SignalStrength", r->signalStrength, LenientUInt);
  r->snr = static_cast<uint8_t>(LenientInt(JsonMember(o, "SNR")));
  r->source = EnumIndexFromJson(JsonMember(o, "Source"), kSources, true);
}

int ParseVehicleMeasures(const Json::Value& o, VehicleMeasureInfo* r) {
  if (r == nullptr) return 1;
  const Json::Value& weigh = JsonMember(o, "WeighInfo");
  if (Present(weigh)) {
    r->grossWeight = LenientUInt(JsonMember(weigh, "Rough"));
    r->tareWeight = LenientUInt(JsonMember(weigh, "Tare"));
    r->netWeight = LenientUInt(JsonMember(weigh, "Net"));
  }
  const Json::Value& radar = JsonMember(o, "RadarFreeStream");
  if (Present(radar)) {
    double t = LenientDouble(JsonMember(radar, "ABSTime"));
    r->absoluteTime = (t > -9.2e18 && t < 9.2e18) ? static_cast<int64_t>(std::trunc(t)) : 0;
    r->vehicleId = LenientUInt(JsonMember(radar, "VehicleID"));
    r->onBoardUnitMac = LenientUInt(JsonMember(radar, "OBUMAC"));
  }
  tamblix::ReadIfPresent(o, "AvailableSpaceNum", r->freeParkingSpaces, LenientUInt);
  const Json::Value& temper = JsonMember(o, "MeasureTemper");
  if (Present(temper)) {
    r->leftTemperature = tamblix::LenientFloat(JsonMember(temper, "LeftTemperature"));
    r->rightTemperature = tamblix::LenientFloat(JsonMember(temper, "RightTemperature"));
    r->headTemperature = tamblix::LenientFloat(JsonMember(temper, "HeadTemperature"));
    r->temperatureUnit =
        EnumIndexFromJsonOr(JsonMember(temper, "TemperatureUnit"), kTemperatureUnits, kTemperatureUnits + 2, -1);
  }
  return 1;
}

int ParseTrafficFlowQueue(const Json::Value& o, TrafficFlowQueueRecord* r) {
  if (r == nullptr) return -1;
  ParseTrafficFlowStat(o, &r->flow);
  tamblix::ReadIfPresent(o, "BackOfQueue", r->backOfQueue, LenientDouble);
  tamblix::ReadIfPresent(o, "State", r->state, LenientInt);
  r->rank = tamblix::TextIndex(JsonMember(o, "Rank"), kRanks);
  return 0;
}
