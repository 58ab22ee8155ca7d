#include "protocol/EventAttributes.h"

#include <cstring>

#include "Utils/JsonString.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

using tamblix::JsonItem;
using tamblix::JsonMember;
using tamblix::LenientDouble;
using tamblix::LenientInt;
using tamblix::LenientUInt;
using tamblix::Present;

namespace {

struct Resolution {
  const char* text;
  int32_t code;
};
// Searched from the start, first match wins.
const Resolution kResolutions[] = {
    {"D1", 0}, {"704x576", 0}, {"704x480", 0}, {"704 * 576", 0}, {"704 * 480", 0},
    {"HD1", 1}, {"352x576", 1}, {"352x480", 1}, {"352 * 576", 1}, {"352 * 480", 1},
    {"BCIF", 2}, {"704x288", 2}, {"704x240", 2}, {"704 * 288", 2}, {"704 * 240", 2},
    {"2CIF", 2}, {"CIF", 3}, {"352x288", 3}, {"352x240", 3}, {"352 * 288", 3},
    {"352 * 240", 3}, {"QCIF", 4}, {"176x144", 4}, {"176x120", 4}, {"176 * 144", 4},
    {"176 * 120", 4}, {"VGA", 5}, {"640x480", 5}, {"640 * 480", 5}, {"QVGA", 6},
    {"320x240", 6}, {"320 * 240", 6}, {"SVCD", 7}, {"480x480", 7}, {"480 * 480", 7},
    {"QQVGA", 8}, {"160x128", 8}, {"160 * 128", 8}, {"SVGA", 9}, {"800x592", 9},
    {"800 * 592", 9}, {"XVGA", 10}, {"1024x768", 10}, {"1024 * 768", 10}, {"WXGA", 11},
    {"1280x800", 11}, {"1280 * 800", 11}, {"SXGA", 12}, {"1280x1024", 12}, {"1280 * 1024", 12},
    {"WSXGA", 13}, {"1600x1024", 13}, {"1600 * 1024", 13}, {"UXGA", 14}, {"1600x1200", 14},
    {"1600*1200", 14}, {"WUXGA", 15}, {"1920x1200", 15}, {"1920 * 1200", 15}, {"ND1", 16},
    {"240x192", 16}, {"240 * 192", 16}, {"720", 17}, {"1280x720", 17}, {"1280 * 720", 17},
    {"720P", 17}, {"1080", 18}, {"1920x1080", 18}, {"1920 * 1080", 18}, {"1080P", 18},
    {"1_3M", 19}, {"1280x960", 19}, {"1280 * 960", 19}, {"2_5M", 20}, {"1872x1408", 20},
    {"1872 * 1408", 20}, {"5M", 21}, {"3744x1408", 21}, {"3744 * 1408", 21}, {"3M", 22},
    {"2048x1536", 22}, {"2048 * 1536", 22}, {"5_0M", 23}, {"2432x2048", 23}, {"2432 * 2048", 23},
    {"1_2M", 24}, {"1216x1024", 24}, {"1216 * 1024", 24}, {"1408x1024", 25}, {"1408 * 1024", 25},
    {"3296x2472", 26}, {"3296 * 2472", 26}, {"5_1M", 27}, {"2560x1920", 27}, {"2560 * 1920", 27},
    {"960H", 28}, {"960x576", 28}, {"960x480", 28}, {"960 * 576", 28}, {"960 * 480", 28},
    {"DV720P", 29}, {"960x720", 29}, {"960 * 720", 29}, {"640x360", 30}, {"640 * 360", 30},
    {"320x180", 31}, {"320 * 180", 31}, {"160x90", 32}, {"160*90", 32}, {"960x540", 33},
    {"960 * 540", 33}, {"640x352", 34}, {"640 * 352", 34}, {"640x400", 35}, {"640 * 400", 35},
    {"320x192", 36}, {"320 * 192", 36}, {"320x176", 37}, {"320 * 176", 37}, {"SVGA1", 38},
    {"800x600", 38}, {"800 * 600", 38}, {"2560*1440", 39}, {"2560 * 1440", 39},
};
static_assert(sizeof(kResolutions) / sizeof(kResolutions[0]) == 124, "resolution table");

const char* const kObjectActions[] = {"Appear", "Move", "Stay", "Remove", "Disappear", "Split", "Merge", "Rename"};
const char* const kSimilarityColors[] = {"Red", "Yellow", "Green", "Cyan", "Blue", "Purple", "Black", "White"};

}  // namespace

int32_t ParseGpsDegree(const Json::Value& dms) {
  if (!dms.isArray() || dms.size() < 3) return 0;
  float sum = static_cast<float>(LenientUInt(dms[0]));
  float minutes = tamblix::LenientFloat(dms[1]);
  float seconds = tamblix::LenientFloat(dms[2]);
  sum = minutes / 60.0f + sum;
  sum = seconds / 3600.0f + sum;
  double scaled = static_cast<double>(sum) * 1000000.0;
  if (!(scaled > -2147483649.0 && scaled < 2147483648.0)) return 0;
  return static_cast<int32_t>(scaled);
}

double ParseGpsDegreeReal(const Json::Value& dms) {
  if (!dms.isArray() || dms.size() < 3) return 0.0;
  double degrees = LenientUInt(dms[0]);
  double minutes = LenientUInt(dms[1]);
  double seconds = LenientDouble(dms[2]);
  return (seconds / 3600.0 + (minutes / 60.0 + degrees)) * 1000000.0;
}

void ParseGpsInfo(const Json::Value& object, GpsInfo* info) {
  if (info == nullptr) return;
  info->longitude = ParseGpsDegree(JsonMember(object, "Longitude"));
  info->latitude = ParseGpsDegree(JsonMember(object, "Latitude"));
  info->altitude = LenientDouble(JsonMember(object, "Altitude"));
  info->speed = LenientDouble(JsonMember(object, "Speed"));
  info->bearing = LenientDouble(JsonMember(object, "Bearing"));
}

void ParseGpsPoint(const Json::Value& object, GpsPoint* point) {
  if (point == nullptr) return;
  point->longitude = LenientInt(JsonMember(object, "Longitude"));
  point->latitude = LenientInt(JsonMember(object, "Latitude"));
  point->altitude = LenientDouble(JsonMember(object, "Altitude"));
}

int ParseAxleInfo(const Json::Value& object, AxleInfo* info) {
  if (info == nullptr) return 1;
  uint32_t axles = LenientUInt(JsonMember(object, "AxleNum"));
  info->axleCount = axles > 7 ? 8 : axles;
  info->maxDistance = LenientUInt(JsonMember(object, "MaxDistance"));
  const Json::Value& weights = JsonMember(object, "AxleWeightInfo");
  if (weights.isArray()) {
    uint32_t n = tamblix::ClampCount(weights.size(), info->axleCount);
    for (uint32_t i = 0; i < n; ++i) info->axleWeights[i] = LenientUInt(weights[i]);
  }
  const Json::Value& distances = JsonMember(object, "AxleLengthInfo");
  if (distances.isArray() && info->axleCount > 0) {
    uint32_t n = tamblix::ClampCount(distances.size(), info->axleCount - 1);
    for (uint32_t i = 0; i < n; ++i) info->axleDistances[i] = LenientUInt(distances[i]);
  }
  info->overWeight = LenientUInt(JsonMember(object, "OverWeight"));
  info->totalWeight = LenientUInt(JsonMember(object, "TotalWeight"));
  info->axisType = LenientUInt(JsonMember(object, "AxisType"));
  info->speed = LenientUInt(JsonMember(object, "Speed"));
  return 1;
}

void ParseRadarVehicleInfo(const Json::Value& object, RadarVehicleInfo* info) {
  if (info == nullptr) return;
  info->vehicleId = LenientUInt(JsonMember(object, "VehId"));
  info->length = LenientUInt(JsonMember(object, "VehLength"));
  info->width = LenientUInt(JsonMember(object, "VehWidth"));
  info->height = LenientUInt(JsonMember(object, "VehHeight"));
  info->volume = LenientUInt(JsonMember(object, "VehVolume"));
  info->lane = LenientUInt(JsonMember(object, "Lane"));
  int32_t dir = LenientInt(JsonMember(object, "Dir"));
  if (dir == -1) info->direction = 2;
  if (dir == 0 || dir == 1) info->direction = dir;
  GetJsonString(JsonMember(object, "Time"), info->time, sizeof info->time, true);
  info->railingHeight = LenientUInt(JsonMember(object, "RailingHigh"));
  info->speed = LenientUInt(JsonMember(object, "VehSpeed"));
  const Json::Value& type = JsonMember(object, "VehType");
  int64_t t = 0;
  info->vehicleType = tamblix::IntegerIn(type, 0, 9, &t) ? static_cast<int32_t>(t) : 0;
  info->axleCount = LenientUInt(JsonMember(object, "AxisNum"));
  info->axisType = LenientUInt(JsonMember(object, "AxisType"));
}

int32_t SafeBeltFromText(const std::string& text) {
  if (text == "WithSafeBelt") return 1;
  if (text == "WithoutSafeBelt") return 2;
  return 0;
}

int32_t ObjectActionFromText(const std::string& text) {
  return IndexOfNoCase(text, kObjectActions) + 1;
}

void ParseColorSimilarity(const Json::Value& object, uint8_t* bytes, int length) {
  if (object.isNull() || bytes == nullptr || length <= 0) return;
  for (int i = 0; i < 8 && i < length; ++i) {
    const Json::Value& v = JsonMember(object, kSimilarityColors[i]);
    if (Present(v)) bytes[i] = static_cast<uint8_t>(LenientInt(v));
  }
}

void ParseCategory(const Json::Value& object, char (&category)[64]) {
  const Json::Value& v = JsonMember(object, "Category");
  if (Present(v)) GetJsonString(v, category, sizeof category, true);
}

int ParseEventLongId(const Json::Value& object, char (&id)[52]) {
  GetJsonString(JsonMember(object, "EventLongID"), id, sizeof id, true);
  return 1;
}

int ParseAdditionalCode(const Json::Value& object, char (&code)[36]) {
  GetJsonString(JsonMember(object, "AdditionalCode"), code, sizeof code, true);
  return 1;
}

int32_t ResolutionFromText(const std::string& text) {
  for (const Resolution& r : kResolutions)
    if (EqualNoCase(text, r.text)) return r.code;
  return 255;
}
