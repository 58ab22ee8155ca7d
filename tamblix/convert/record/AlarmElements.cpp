// Element converters of "NoFlyTime" and "LocalExtAlarm" for the table engine:
// an enable flag (and for the extension input its sensor type and name) ahead
// of the alarm linkage record.
#include <cstring>

#include "Utils/JsonString.h"
#include "convert/frame/ConfigTable.h"
#include "convert/ConverterRegistry.h"
#include "convert/TableShapes.h"
#include "convert/frame/HandlerFrame.h"
#include "protocol/EventHandler.h"

using tamblix::frame::AsBool01;
using tamblix::JsonMember;

// The linkage record makes up nearly all of the size: 337156 less the 4-byte flag leaves 337152
// bytes for it.
struct tagCFG_NOFLYTIME_INFO {
  int32_t bEnable;
  EventHandlerConfig stuEventHandler;
};
static_assert(sizeof(tagCFG_NOFLYTIME_INFO) == 337156, "NoFlyTime layout");

// The same linkage record after 72 bytes of header: 4 + 4 + 64 + 337152 = 337224.
struct tagCFG_LOCALEXTALARM_INFO {
  int32_t bEnable;
  int32_t emSensorType;  // 0 "NC", 1 "NO"
  char szName[64];
  EventHandlerConfig stuEventHandler;
};
static_assert(sizeof(tagCFG_LOCALEXTALARM_INFO) == 337224, "LocalExtAlarm layout");

// Returns true whatever the element holds; it has no failure path of its own.
bool ParseNoFlyTimeElement(const Json::Value& e, tagCFG_NOFLYTIME_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  ParseEventHandler(JsonMember(e, "EventHandler"), &r->stuEventHandler);
  return true;
}
bool PackNoFlyTimeElement(const tagCFG_NOFLYTIME_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  PackEventHandler(&r->stuEventHandler, e["EventHandler"]);
  return true;
}

bool ParseLocalExtAlarmElement(const Json::Value& e, tagCFG_LOCALEXTALARM_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  const Json::Value& sensor = JsonMember(e, "SensorType");
  // The type check must come first, since asCString is only valid on a JSON string. The
  // comparisons are case-sensitive, and other text such as "nc" leaves emSensorType as it was on
  // entry.
  if (sensor.isString()) {
    if (std::strcmp(sensor.asCString(), "NC") == 0) r->emSensorType = 0;
    if (std::strcmp(sensor.asCString(), "NO") == 0) r->emSensorType = 1;
  }
  GetJsonString(JsonMember(e, "Name"), r->szName, sizeof r->szName, true);
  ParseEventHandler(JsonMember(e, "EventHandler"), &r->stuEventHandler);
  return true;
}
bool PackLocalExtAlarmElement(const tagCFG_LOCALEXTALARM_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  // Values other than 0 and 1 write no "SensorType" key.
  if (r->emSensorType == 0) e["SensorType"] = "NC";
  if (r->emSensorType == 1) e["SensorType"] = "NO";
  tamblix::frame::SetText(e["Name"], r->szName, sizeof r->szName);
  PackEventHandler(&r->stuEventHandler, e["EventHandler"]);
  return true;
}

namespace {
using tamblix::MakeTableConfig;
// The table configs stand above the registrar because objects in one source file are initialised
// from top to bottom, so both are built before it is constructed.
const tamblix::TableConfig kNoFlyTime =
    MakeTableConfig("NoFlyTime", TAMBLIX_PARSE_ADAPTER(tagCFG_NOFLYTIME_INFO, ParseNoFlyTimeElement),
                    TAMBLIX_PACK_ADAPTER(tagCFG_NOFLYTIME_INFO, PackNoFlyTimeElement));
const tamblix::TableConfig kLocalExtAlarm =
    MakeTableConfig("LocalExtAlarm", TAMBLIX_PARSE_ADAPTER(tagCFG_LOCALEXTALARM_INFO, ParseLocalExtAlarmElement),
                    TAMBLIX_PACK_ADAPTER(tagCFG_LOCALEXTALARM_INFO, PackLocalExtAlarmElement));
// The parse and packet slots are null and the fourth slot points to a table config, so these
// entries offer element converters in place of whole-message functions.
const tamblix::ConverterEntry kEntries[] = {
    {"NoFlyTime", nullptr, nullptr, &kNoFlyTime},
    {"LocalExtAlarm", nullptr, nullptr, &kLocalExtAlarm},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
