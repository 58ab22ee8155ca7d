// Element converters of the table-driven configurations that belong to the
// core, and their entries in the dispatch lists.
#include <cstring>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "convert/frame/ConfigTable.h"
#include "convert/ConverterRegistry.h"
#include "convert/TableRecords.h"
#include "convert/TableShapes.h"

using tamblix::JsonBool01;
using tamblix::JsonInt;
using tamblix::JsonItem;
using tamblix::JsonMember;
using tamblix::JsonUInt;

namespace {

// The position in each table is the number stored in the record, so reordering or inserting texts
// would change the meaning of existing records: "GPS" is 1 and "MIX" is 4. New texts belong at the
// end.
const char* const kPositioningModes[] = {"", "GPS", "BEIDOU", "GLONASS", "MIX"};
const char* const kPlatforms[] = {"", "Zemlo", "JTBB"};

// Turns a text into its table position by an exact, case-sensitive comparison: "GLONASS" gives 3,
// "glonass" gives 0. A value that is not a string also gives 0, so 0 stands for "not recognised"
// as well as for the first table entry.
template <size_t N>
int32_t ExactIndex(const Json::Value& v, const char* const (&table)[N]) {
  if (!v.isString()) return 0;
  const char* text = v.asCString();
  for (size_t i = 0; i < N; ++i)
    if (std::strcmp(text, table[i]) == 0) return static_cast<int32_t>(i);
  return 0;
}

// An explicit JSON null counts as absent, just like a member that was never sent.
bool Present(const Json::Value& v) { return !v.isNull(); }

}  // namespace

// The schedule sits one level down, under "TimeSchedule"; the shared week-and-holiday parser fills
// the record and its result decides success.
bool ParseLightingScheduleElement(const Json::Value& element, tagCFG_LIGHTING_SCHEDULE_INFO* record) {
  return ParseWeekHolidaySchedule(JsonMember(element, "TimeSchedule"), record);
}

bool PackLightingScheduleElement(const tagCFG_LIGHTING_SCHEDULE_INFO* record, Json::Value& element) {
  return PackWeekHolidaySchedule(element["TimeSchedule"], record);
}

// Only the two enum fields are reset here. Each other field is written just when its member is
// present and otherwise keeps what the record held, so a caller that reuses a record has to clear
// it first.
bool ParseZDOBasicInfoElement(const Json::Value& element, tagCFG_ZDO_BASIC_INFO* r) {
  r->emDeviceType = 0;
  r->emType = 0;
  const Json::Value& number = JsonMember(element, "Number");
  if (Present(number)) GetJsonString(number, r->szNumber, sizeof r->szNumber, true);
  const Json::Value& deviceType = JsonMember(element, "DeviceType");
  if (Present(deviceType)) {
    int32_t v = JsonInt(deviceType);
    // Values outside 1 to 7 are dropped rather than clamped: 8 or -1 leaves emDeviceType at the 0
    // set above.
    if (v >= 1 && v <= 7) r->emDeviceType = v;
  }
  const Json::Value& type = JsonMember(element, "Type");
  if (Present(type)) {
    int32_t v = JsonInt(type);
    if (v == 1 || v == 2) r->emType = v;
  }
  const Json::Value& analog = JsonMember(element, "AnalogVersion");
  if (Present(analog)) GetJsonString(analog, r->szAnalogVersion, sizeof r->szAnalogVersion, true);
  const Json::Value& face = JsonMember(element, "FaceDetect");
  if (Present(face)) r->bFaceDetect = JsonBool01(face);
  const Json::Value& position = JsonMember(element, "Position");
  if (Present(position)) r->nPosition = JsonInt(position);
  return true;
}

bool PackZDOBasicInfoElement(const tagCFG_ZDO_BASIC_INFO* r, Json::Value& element) {
  // Each copy has one byte more than its field and starts zeroed, so the last byte stays a
  // terminator after the whole field is copied.
  char number[sizeof r->szNumber + 1] = {};
  char analog[sizeof r->szAnalogVersion + 1] = {};
  std::memcpy(number, r->szNumber, sizeof r->szNumber);  // terminated even when the record is not
  std::memcpy(analog, r->szAnalogVersion, sizeof r->szAnalogVersion);
  SetJsonString(element["Number"], number, true);
  element["DeviceType"] = r->emDeviceType;
  element["Type"] = r->emType;
  SetJsonString(element["AnalogVersion"], analog, true);
  element["FaceDetect"] = r->bFaceDetect != 0;
  element["Position"] = r->nPosition;
  return true;
}

bool ParseGpsLocationVersionElement(const Json::Value& element, tagCFG_GPS_LOCATION_VERSION* r) {
  r->nVersion = JsonUInt(JsonMember(element, "Version"));
  return true;
}

bool PackGpsLocationVersionElement(const tagCFG_GPS_LOCATION_VERSION* r, Json::Value& element) {
  element["Version"] = r->nVersion;
  return true;
}

// Enable and the two out-time numbers are assigned without a presence test, unlike in
// ParseZDOBasicInfoElement, so a missing member does not keep the record's earlier value.
bool ParseWorkTimeElement(const Json::Value& element, tagCFG_WORKTIME_INFO* r) {
  r->bEnable = JsonBool01(JsonMember(element, "Enable"));
  ParseTime(JsonMember(element, "WorkTimeStart"), r->stuWorkTimeStart);
  ParseTime(JsonMember(element, "WorkTimeEnd"), r->stuWorkTimeEnd);
  r->nOutTimeStart = JsonUInt(JsonMember(element, "OutTimeStart"));
  r->nOutTimeEnd = JsonUInt(JsonMember(element, "OutTimeEnd"));
  return true;
}

bool PackWorkTimeElement(const tagCFG_WORKTIME_INFO* r, Json::Value& element) {
  // Only exactly 1 is written as true; a record holding 2 packs as false. The GPS and ZDOBasicInfo
  // packers treat any nonzero value as true.
  element["Enable"] = r->bEnable == 1;
  PackTime(element["WorkTimeStart"], r->stuWorkTimeStart);
  PackTime(element["WorkTimeEnd"], r->stuWorkTimeEnd);
  element["OutTimeStart"] = r->nOutTimeStart;
  element["OutTimeEnd"] = r->nOutTimeEnd;
  return true;
}

bool ParseAroudWifiSearchElement(const Json::Value& element, tagCFG_AROUDWIFISEARCH_INFO* r) {
  // An array is refused before any field is written, so the record stays as it was.
  if (element.isArray()) return false;
  r->bEnable = JsonBool01(JsonMember(element, "Enable"));
  r->nPeriod = JsonInt(JsonMember(element, "Period"));
  r->bOptimizNotification = JsonBool01(JsonMember(element, "OptimizNotification"));
  return true;
}

bool PackAroudWifiSearchElement(const tagCFG_AROUDWIFISEARCH_INFO* r, Json::Value& element) {
  element["Enable"] = r->bEnable == 1;
  element["OptimizNotification"] = r->bOptimizNotification == 1;
  element["Period"] = r->nPeriod;
  return true;
}

// The element is itself the array of entries, and one record takes them all. Anything but an array
// gives a count of 0 and still succeeds.
bool ParseGpsElement(const Json::Value& element, tagCFG_GPS_INFO* r) {
  unsigned count = element.isArray() ? element.size() : 0;
  // Surplus entries are dropped: 20 in the text give nCount 16. Clamping before the loop keeps i
  // within stuGps.
  if (count > GPS_MAX_ENTRIES) count = GPS_MAX_ENTRIES;
  r->nCount = static_cast<int32_t>(count);
  for (unsigned i = 0; i < count; ++i) {
    const Json::Value& e = element[i];
    tagCFG_GPS_ENTRY& g = r->stuGps[i];
    g.bEnable = JsonBool01(JsonMember(e, "Enable"));
    g.nSampleInterval = JsonInt(JsonMember(e, "SampleInterval"));
    g.nNotifyInterval = JsonInt(JsonMember(e, "NotifyInterval"));
    g.bSyncTime = JsonBool01(JsonMember(e, "SyncTime"));
    g.emCurMode = ExactIndex(JsonMember(e, "CurMode"), kPositioningModes);
    const Json::Value& modes = JsonMember(e, "SupportModes");
    unsigned nModes = modes.isArray() ? modes.size() : 0;
    if (nModes > GPS_MAX_SUPPORT_MODES) nModes = GPS_MAX_SUPPORT_MODES;
    g.nSupportModes = static_cast<int32_t>(nModes);
    // An unrecognised mode keeps its slot as 0 instead of being skipped, so positions match the
    // JSON array. Slots from nSupportModes on are not written here.
    for (unsigned m = 0; m < nModes; ++m) g.emSupportModes[m] = ExactIndex(modes[m], kPositioningModes);
    GetJsonString(JsonMember(e, "CurModule"), g.szCurModule, sizeof g.szCurModule, true);
    g.bShowLocation = JsonBool01(JsonMember(e, "ShowLocation"));
    g.nSaveDays = JsonInt(JsonMember(e, "SaveDays"));
    const Json::Value& platforms = JsonMember(e, "TransferPlatform");
    unsigned nPlatforms = platforms.isArray() ? platforms.size() : 0;
    if (nPlatforms > GPS_MAX_PLATFORMS) nPlatforms = GPS_MAX_PLATFORMS;
    g.nTransferPlatform = static_cast<int32_t>(nPlatforms);
    for (unsigned p = 0; p < nPlatforms; ++p) g.emTransferPlatform[p] = ExactIndex(platforms[p], kPlatforms);
  }
  return true;
}

bool PackGpsElement(const tagCFG_GPS_INFO* r, Json::Value& element) {
  // The unsigned cast lets one comparison bound both ends: an nCount of -1 becomes 4294967295 and
  // is cut to 16, so all 16 entries are packed and the loop never leaves stuGps.
  uint32_t count = static_cast<uint32_t>(r->nCount);
  if (count > GPS_MAX_ENTRIES) count = GPS_MAX_ENTRIES;
  for (uint32_t i = 0; i < count; ++i) {
    const tagCFG_GPS_ENTRY& g = r->stuGps[i];
    // Indexing a JsonCpp value creates the array slot on first use. With a count of 0 the loop
    // never runs and the element is left as it came.
    Json::Value& e = element[i];
    e["Enable"] = g.bEnable != 0;
    e["SampleInterval"] = g.nSampleInterval;
    e["NotifyInterval"] = g.nNotifyInterval;
    e["SyncTime"] = g.bSyncTime != 0;
    e["CurMode"] = EnumTextFromIndex(g.emCurMode, kPositioningModes, true);
    uint32_t nModes = static_cast<uint32_t>(g.nSupportModes);
    if (nModes > GPS_MAX_SUPPORT_MODES) nModes = GPS_MAX_SUPPORT_MODES;
    // "SupportModes" comes into being with its first mode, so an entry with no modes packs without
    // that member; "TransferPlatform" below behaves alike.
    for (uint32_t m = 0; m < nModes; ++m)
      e["SupportModes"][m] = EnumTextFromIndex(g.emSupportModes[m], kPositioningModes, true);
    // szCurModule has 64 bytes and this copy 65, so a name filling the whole field still ends in a
    // zero.
    char module[sizeof g.szCurModule + 1] = {};
    std::memcpy(module, g.szCurModule, sizeof g.szCurModule);
    SetJsonString(e["CurModule"], module, true);
    e["ShowLocation"] = g.bShowLocation != 0;
    e["SaveDays"] = g.nSaveDays;
    uint32_t nPlatforms = static_cast<uint32_t>(g.nTransferPlatform);
    if (nPlatforms > GPS_MAX_PLATFORMS) nPlatforms = GPS_MAX_PLATFORMS;
    for (uint32_t p = 0; p < nPlatforms; ++p)
      e["TransferPlatform"][p] = EnumTextFromIndex(g.emTransferPlatform[p], kPlatforms, true);
  }
  return true;
}

namespace {

using tamblix::MakeTableConfig;
using tamblix::TableConfig;

// These configs are built while the library loads, by a call into TableShapes.cpp. That works in
// any file order because the shape array there consists of constants and needs no run-time
// construction. The name must match its shape row exactly, case included.
const TableConfig kGps = MakeTableConfig("GPS", TAMBLIX_PARSE_ADAPTER(tagCFG_GPS_INFO, ParseGpsElement),
                                         TAMBLIX_PACK_ADAPTER(tagCFG_GPS_INFO, PackGpsElement));
const TableConfig kZdoBasicInfo =
    MakeTableConfig("ZDOBasicInfo", TAMBLIX_PARSE_ADAPTER(tagCFG_ZDO_BASIC_INFO, ParseZDOBasicInfoElement),
                    TAMBLIX_PACK_ADAPTER(tagCFG_ZDO_BASIC_INFO, PackZDOBasicInfoElement));
const TableConfig kGpsLocationVersion = MakeTableConfig(
    "GPSLocationVersion", TAMBLIX_PARSE_ADAPTER(tagCFG_GPS_LOCATION_VERSION, ParseGpsLocationVersionElement),
    TAMBLIX_PACK_ADAPTER(tagCFG_GPS_LOCATION_VERSION, PackGpsLocationVersionElement));
const TableConfig kWorkTime =
    MakeTableConfig("WorkTime", TAMBLIX_PARSE_ADAPTER(tagCFG_WORKTIME_INFO, ParseWorkTimeElement),
                    TAMBLIX_PACK_ADAPTER(tagCFG_WORKTIME_INFO, PackWorkTimeElement));
const TableConfig kLightingSchedule = MakeTableConfig(
    "LightingSchedule", TAMBLIX_PARSE_ADAPTER(tagCFG_LIGHTING_SCHEDULE_INFO, ParseLightingScheduleElement),
    TAMBLIX_PACK_ADAPTER(tagCFG_LIGHTING_SCHEDULE_INFO, PackLightingScheduleElement));
const TableConfig kAroudWifiSearch = MakeTableConfig(
    "AroudWifiSearch", TAMBLIX_PARSE_ADAPTER(tagCFG_AROUDWIFISEARCH_INFO, ParseAroudWifiSearchElement),
    TAMBLIX_PACK_ADAPTER(tagCFG_AROUDWIFISEARCH_INFO, PackAroudWifiSearchElement));

// Both plain converters are null, so the engine serves both directions through the table. Only
// addresses of the configs are stored here.
const tamblix::ConverterEntry kEntries[] = {
    {"GPS", nullptr, nullptr, &kGps},
    {"ZDOBasicInfo", nullptr, nullptr, &kZdoBasicInfo},
    {"GPSLocationVersion", nullptr, nullptr, &kGpsLocationVersion},
    {"WorkTime", nullptr, nullptr, &kWorkTime},
    {"LightingSchedule", nullptr, nullptr, &kLightingSchedule},
    {"AroudWifiSearch", nullptr, nullptr, &kAroudWifiSearch},
};
// Must stay below the configs: objects in one file are constructed in the order of definition, and
// the registrar reads each table's converters at once. Placed above them it would see null
// converters and list none of the names.
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
