// Small sub-objects of event payloads: GPS positions, axle and weight data,
// radar measurements, object actions, colour similarities, extension texts
// and resolution texts.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

struct GpsInfo {
  int32_t longitude;  // degrees x 1,000,000
  int32_t latitude;
  double altitude;
  double speed;
  double bearing;
};
struct GpsPoint {
  int32_t longitude;
  int32_t latitude;
  double altitude;
};
struct AxleInfo {
  uint32_t axleCount;  // at most 8
  uint32_t maxDistance;
  uint32_t axleWeights[8];
  uint32_t axleDistances[7];
  uint32_t overWeight;
  uint32_t totalWeight;
  uint32_t axisType;
  uint32_t speed;
};
struct RadarVehicleInfo {
  uint32_t vehicleId, length, width, height, volume, lane;
  int32_t direction;  // 0, 1, or 2 for -1
  char time[32];
  uint32_t railingHeight;
  uint32_t speed;
  int32_t vehicleType;  // 0..9
  uint32_t axleCount;
  uint32_t axisType;
};
static_assert(sizeof(GpsInfo) == 32 && sizeof(GpsPoint) == 16, "gps records");
static_assert(sizeof(AxleInfo) == 84 && sizeof(RadarVehicleInfo) == 80, "vehicle records");

// [degrees, minutes, seconds] -> degrees x 1,000,000; 0 for fewer than 3.
// The sum is taken in single precision, as the devices' own readers do.
int32_t ParseGpsDegree(const Json::Value& dms);
double ParseGpsDegreeReal(const Json::Value& dms);
void ParseGpsInfo(const Json::Value& object, GpsInfo* info);
void ParseGpsPoint(const Json::Value& object, GpsPoint* point);
// "CarWeightInfo"; the record is not cleared. Returns 1.
int ParseAxleInfo(const Json::Value& object, AxleInfo* info);
// "RadarInfo".
void ParseRadarVehicleInfo(const Json::Value& object, RadarVehicleInfo* info);

// "WithSafeBelt" 1, "WithoutSafeBelt" 2, else 0 (exact).
int32_t SafeBeltFromText(const std::string& text);
// "Appear" 1 ... "Rename" 8 without regard to case, else 0.
int32_t ObjectActionFromText(const std::string& text);
// "Red", "Yellow", "Green", "Cyan", "Blue", "Purple", "Black", "White" into
// bytes 0..7, each when present and inside `length`.
void ParseColorSimilarity(const Json::Value& object, uint8_t* bytes, int length);
// "Category" when present.
void ParseCategory(const Json::Value& object, char (&category)[64]);
// "EventLongID" of the object; the field is cleared when it is not a text.
int ParseEventLongId(const Json::Value& object, char (&id)[52]);
// "AdditionalCode" of the object; cleared when it is not a text.
int ParseAdditionalCode(const Json::Value& object, char (&code)[36]);
// Image size code (0..39) of a resolution text, without regard to case; 255
// when unknown.
int32_t ResolutionFromText(const std::string& text);
