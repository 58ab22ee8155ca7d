#include "Utils/NameTables.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

struct NameCode {
  const char* name;
  int code;
};

const NameCode kResolutionNames[] = {
    {"D1", 0}, {"HD1", 1}, {"BCIF", 2}, {"2CIF", 2}, {"CIF", 3}, {"QCIF", 4}, {"VGA", 5},
    {"QVGA", 6}, {"SVCD", 7}, {"QQVGA", 8}, {"SVGA", 9}, {"XVGA", 10}, {"WXGA", 11},
    {"SXGA", 12}, {"WSXGA", 13}, {"UXGA", 14}, {"WUXGA", 15}, {"ND1", 16}, {"720", 17},
    {"1080", 18}, {"1_3M", 19}, {"1280x960", 19}, {"2_5M", 20}, {"1872x1408", 20}, {"5M", 21},
    {"3744x1408", 21}, {"3M", 22}, {"2048x1536", 22}, {"5_0M", 23}, {"2432x2048", 23},
    {"1_2M", 24}, {"1216x1024", 24}, {"1408x1024", 25}, {"3296x2472", 26}, {"5_1M", 27},
    {"2560x1920", 27}, {"960H", 28}, {"DV720P", 29}, {"2560x1600", 30}, {"2336x1752", 31},
    {"2592x2048", 32}, {"960x540", 33}, {"640x352", 34}, {"640x400", 35}, {"320x192", 36},
    {"320x176", 37},
};

const NameCode kDeviceProtocolNames[] = {
    {"Private", 0}, {"AEBell", 1}, {"Panasonic", 2}, {"Sony", 3}, {"Dynacolor", 4}, {"TCWS", 5},
    {"Samsung", 6}, {"YOKO", 7}, {"AXIS", 8}, {"SANYO", 9}, {"Bosch", 10}, {"Pelco", 11},
    {"Provideo", 12}, {"ACTi", 13}, {"Vivotek", 14}, {"Arecont", 15}, {"PrivateEH", 16},
    {"IMatek", 17}, {"Shany", 18}, {"VideoTrec", 19}, {"Ura", 20}, {"Bticino", 21}, {"Onvif", 22},
    {"Shepherd", 23}, {"Yaan", 24}, {"Airpop", 25}, {"TYCO", 26}, {"Xunmei", 27},
    {"HIKVISION", 28}, {"LG", 29}, {"Aoqiman", 30}, {"BaoKang", 31}, {"Watchnet", 32},
    {"Xvision", 33}, {"Fusitsu", 34}, {"Canon", 35}, {"GE", 36}, {"Basler", 37}, {"Patro", 38},
    {"CPKNC", 39}, {"CPRNC", 40}, {"CPUNC", 41}, {"CPPLUS", 42}, {"XunmeiS", 43}, {"GDDW", 44},
    {"PSIA", 45}, {"GB2818", 46}, {"GDYX", 47}, {"General", 48}, {"CPUNR", 49}, {"CPUAR", 50},
    {"AIRLIVE", 51}, {"NPE", 52}, {"AXVIEW", 53}, {"DFWL", 54}, {"HYUNDAI", 56}, {"Aphd", 57},
    {"WELLTRANS", 58}, {"CDJF", 59}, {"JVC", 60}, {"INFINOVA", 61}, {"ADT", 62}, {"SIVIDI", 63},
    {"CPUNP", 64}, {"HX", 65}, {"TJGS", 66}, {"Multicast", 79}, {"RVi", 84}, {"MulticastTS", 85},
    {"Honeywell", 95},
};
static_assert(sizeof kDeviceProtocolNames / sizeof kDeviceProtocolNames[0] == 70, "protocol table");
static_assert(sizeof kResolutionNames / sizeof kResolutionNames[0] == 46, "resolution table");

const char* const kVideoStreamNames[] = {"",       "Main", "Extra1", "Extra2",  "Extra3",
                                         "Snapshot", "Object", "Auto", "Preview", "None"};

const NameCode kOperateResultNames[] = {
    {"OK", 0}, {"InValidAuthority", 1}, {"ResouceLimited", 3}, {"Error", 4}, {"Read_Limit", 13},
    {"PreviewOpened", 14}, {"CompressOpened", 15}, {"Offline", 16}, {"CompressErrorUnknown", 21},
    {"CompressErrorOverDecode", 22}, {"CompressErrorOverEncode", 23},
    {"CompressErrorNoneStream", 24}, {"CompressErrorChipOffline", 25}, {"ChannelNotAdd", 1001},
};

const char* const kAlarmSensorTypes[] = {
    "DoorMagnetism", "PassiveInfrared", "GasSensor", "SmokingSensor", "WaterSensor",
    "ActiveInfrared", "GlassSensor", "EmergencySwitch", "ShockSensor", "DoubleMethod",
    "ThreeMethod", "TempSensor", "HumiditySensor", "WindSensor", "CallButton", "GasPressure",
    "GasConcentration", "GasFlow", "OtherSensor", "Oil", "MileageSensor", "UrgencyButton", "Steal",
    "Perimeter", "PreventRemove", "DoorBell", "AlterVolt", "DirectVolt", "AlterCur", "DirectCur",
    "RSUGeneral", "RSUDoor", "RSUPowerOff", "Temp1500", "TempDS18B20", "Humidity1500", "Infrared",
    "FireAlarm", "CO2", "Sound", "PM25", "SF6", "O3", "AmbientLight", "SignInButton",
    "LiquidLevel", "Distance", "WaterFlow", "KeypressSensor", "TempAndHumiSM7820B",
    "WattHurDDSU666", "CurtainSensor",
};
static_assert(sizeof kAlarmSensorTypes / sizeof kAlarmSensorTypes[0] == 52, "sensor table");

const NameCode kDisconnectReasons[] = {
    {"Disconnect", 1}, {"ChannelNotExist", 2}, {"LoginOverTime", 3}, {"NoVideo", 4},
    {"NoRight", 5}, {"PlatformLoginFailed", 6}, {"PlatformDisconnect", 7},
    {"GetStreamOverTime", 8}, {"NoEnoughStream", 9}, {"DecodeStreamFailed", 10}, {"OffLine", 11},
    {"NotSD", 13}, {"RtspProcessFailed", 14}, {"PlayFailed", 15}, {"SnapFailed", 16},
    {"FullChannelLinks", 17}, {"LicenseError", 18}, {"AuthorizationError", 19},
};

struct PointCode {
  unsigned point;
  int code;
};
const PointCode kAlarmPoints[] = {
    {1, 8449}, {2, 8450}, {3, 8451}, {4, 8452}, {5, 8453}, {6, 8454}, {7, 8455}, {10, 8458},
    {11, 8459}, {12, 8460}, {13, 8463}, {14, 8464}, {15, 8465}, {16, 8466}, {17, 8468},
    {18, 8470}, {19, 8472}, {20, 8471}, {22, 8482}, {23, 8483}, {25, 8473}, {26, 8474},
    {27, 8475}, {28, 8476}, {30, 8478}, {32, 8479}, {33, 8480}, {34, 8481}, {35, 8484},
    {36, 8485}, {156, 8462}, {161, 8467}, {162, 8469}, {164, 8477}, {165, 8486}, {166, 8487},
    {167, 8488}, {168, 8490}, {169, 8491}, {170, 8489}, {194, 8581}, {202, 8583},
};

struct RuleSizeRow {
  unsigned type;
  int size;
};
#include "Utils/RuleSizeData.inc"

template <size_t N>
const NameCode* FindName(const NameCode (&table)[N], const char* name) {
  if (name == nullptr) return nullptr;
  for (const NameCode& row : table)
    if (strcasecmp(row.name, name) == 0) return &row;
  return nullptr;
}

bool Is(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

}  // namespace

int ResolutionFromName(const char* name) {
  const NameCode* row = FindName(kResolutionNames, name);
  return row ? row->code : 255;
}

const char* ResolutionToName(int code) {
  for (const NameCode& row : kResolutionNames)
    if (row.code == code) return row.name;
  return "Original";
}

unsigned char DeviceProtocolFromName(const char* name) {
  const NameCode* row = FindName(kDeviceProtocolNames, name);
  return row ? static_cast<unsigned char>(row->code) : 0;
}

void DeviceProtocolToName(int code, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return;
  int key = code & 0xFF;
  for (const NameCode& row : kDeviceProtocolNames) {
    if (row.code == key) {
      std::strncpy(buffer, row.name, static_cast<size_t>(size - 1));
      buffer[size - 1] = '\0';
      return;
    }
  }
}

unsigned int VideoStreamFromName(const char* name) {
  if (name == nullptr) return 0;
  for (unsigned i = 0; i < 10; ++i)
    if (Is(kVideoStreamNames[i], name)) return i;
  return 0;
}

std::string VideoStreamToName(const unsigned int* index) {
  if (index == nullptr || *index >= 10) return std::string();
  return kVideoStreamNames[*index];
}

int OperateResultFromName(const char* name) {
  const NameCode* row = FindName(kOperateResultNames, name);
  return row ? row->code : -1;
}

void ParseAlarmSensorType(const char* name, int* type) {
  if (type == nullptr) return;
  *type = -1;
  if (name == nullptr) return;
  for (int i = 0; i < 52; ++i)
    if (Is(kAlarmSensorTypes[i], name)) {
      *type = i;
      return;
    }
}

void ParseMeasureUnit(const char* name, int* unit) {
  if (unit == nullptr) return;
  *unit = -1;
  if (name == nullptr) return;
  const char* const units[] = {"Centigrade", "Fahrenheit", "m/s", "Percent"};
  for (int i = 0; i < 4; ++i)
    if (Is(units[i], name)) {
      *unit = i;
      return;
    }
}

int CompareNoCaseN(const char* a, const char* b, int n) {
  if (a == nullptr || b == nullptr || n < 0) return -1;
  char* wa = new (std::nothrow) char[static_cast<size_t>(n) + 1]();
  char* wb = new (std::nothrow) char[static_cast<size_t>(n) + 1]();
  int r = -1;
  if (wa != nullptr && wb != nullptr) {
    std::strncpy(wa, a, static_cast<size_t>(n));
    std::strncpy(wb, b, static_cast<size_t>(n));
    r = strcasecmp(wa, wb);
  }
  delete[] wa;
  delete[] wb;
  return r;
}

int StorageGroupTypeFromName(const char* name) {
  if (name == nullptr) return 0;
  if (CompareNoCaseN(name, "ReadWrite", 9) == 0) return 4097;
  if (Is(name, "ReadOnly")) return 4098;
  if (Is(name, "Redundant")) return 4099;
  if (Is(name, "Backup")) return 4100;
  if (Is(name, "DrawFrame")) return 4101;
  const NameCode prefixes[] = {{"NASFTP-", 4102}, {"NASNFS-", 4103}, {"NASSMB-", 4104},
                               {"NASISCSI-", 4105}, {"NASCloud-", 4106}};
  for (const NameCode& p : prefixes)
    if (CompareNoCaseN(name, p.name, static_cast<int>(std::strlen(p.name))) == 0) return p.code;
  return 0;
}

int TourModeFromName(const char* name) {
  if (name == nullptr) return 2;
  if (Is(name, "Rotation") || Is(name, "Tour")) return 0;
  if (Is(name, "Real") || Is(name, "RealTime")) return 1;
  return 2;
}

int DisconnectReasonFromName(const char* name) {
  const NameCode* row = FindName(kDisconnectReasons, name);
  return row ? row->code : 12;
}

bool IsSuccessed(const char* text) { return text != nullptr && Is(text, "Successed"); }

int AlarmPointToAlarmCode(unsigned int point) {
  for (const PointCode& row : kAlarmPoints)
    if (row.point == point) return row.code;
  return -1;
}

int GetRuleStructSize(unsigned int ruleType) {
  auto it = std::lower_bound(std::begin(kRuleSizes), std::end(kRuleSizes), ruleType,
                             [](const RuleSizeRow& row, unsigned t) { return row.type < t; });
  return (it != std::end(kRuleSizes) && it->type == ruleType) ? it->size : 0;
}
