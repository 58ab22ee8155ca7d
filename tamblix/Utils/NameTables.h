// Protocol enumeration texts <-> the numbers the records carry, and a few
// value tests. Name lookups ignore ASCII case and take the first matching row.
#pragma once

#include <cstdint>
#include <string>

// Image sizes ("D1", "720", "1280x960", ...). 255 for null or unknown names.
int ResolutionFromName(const char* name);
// The first name of a code; "Original" for codes without a row.
const char* ResolutionToName(int code);

// Remote-device protocols (0 "Private" ... 95 "Honeywell").
unsigned char DeviceProtocolFromName(const char* name);
// Copies the name of the code's low byte (at most size - 1 characters); leaves
// the buffer as it was when no row has the code.
void DeviceProtocolToName(int code, char* buffer, int size);

// Video streams: "", "Main", "Extra1", "Extra2", "Extra3", "Snapshot",
// "Object", "Auto", "Preview", "None" (indexes 0..9).
unsigned int VideoStreamFromName(const char* name);
std::string VideoStreamToName(const unsigned int* index);

// Operation results ("OK" 0 ... "ChannelNotAdd" 1001); -1 when unknown.
int OperateResultFromName(const char* name);

// Alarm sensor types ("DoorMagnetism" 0 ... "CurtainSensor" 51); stores -1
// for unknown or null names.
void ParseAlarmSensorType(const char* name, int* type);
// "Centigrade" 0, "Fahrenheit" 1, "m/s" 2, "Percent" 3, else -1.
void ParseMeasureUnit(const char* name, int* unit);
// Storage group types by name or name prefix (4097..4106), else 0.
int StorageGroupTypeFromName(const char* name);
// Case-insensitive comparison of the first n characters of each text.
int CompareNoCaseN(const char* a, const char* b, int n);
// "Rotation"/"Tour" 0, "Real"/"RealTime" 1, else 2.
int TourModeFromName(const char* name);
// Why a decoder or platform channel lost its connection; 12 when unknown.
int DisconnectReasonFromName(const char* name);
// True for exactly "Successed".
bool IsSuccessed(const char* text);

// Alarm code of a GPS alarm-point type; -1 when it has none.
int AlarmPointToAlarmCode(unsigned int point);
inline int GpsAlarmPointToCode(int point) {
  return point < 0 ? -1 : AlarmPointToAlarmCode(static_cast<unsigned int>(point));
}
// Size in bytes of the record of one analyse rule of the type; 0 when unknown.
int GetRuleStructSize(unsigned int ruleType);
