// Converters of the per-channel analyse set-up. Readers never clear a record:
// callers start from a cleared one and set the caller pointers and capacities
// first. Writers only read their record.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "convert/analysesetup/CapsRecords.h"
#include "convert/frame/AlignedRecords.h"
#include "convert/analysesetup/SetupRecords.h"
#include "convert/analysesetup/SnapshotRecords.h"
#include "convert/analysesetup/TrafficGlobalRecords.h"

namespace tamblix {
namespace analysesetup {

// ---- traffic snapshot overlay ----
// Sets only the fields whose members are present; false only for a null record.
bool ParseTrafficOSD(const Json::Value& value, TrafficOSDInfo* info);
bool PackTrafficOSD(const TrafficOSDInfo* info, Json::Value& target);

// ---- traffic snapshot ----
extern const char* const kBreakingSnapNames[kBreakingSnapTimesCount];
// The readers set only what the JSON holds, except the fields said to be
// written whatever the reply holds; the callers clear records first where
// the configuration asks for it. False only for a null record.
bool ParseTrafficSnapshot(TrafficSnapshotInfo* info, const Json::Value& value);
bool PackTrafficSnapshot(const TrafficSnapshotInfo* info, Json::Value& value);
bool ParseBreakingSnapTimes(const Json::Value& value, BreakingSnapTimesInfo* info);
bool PackBreakingSnapTimes(Json::Value& value, const BreakingSnapTimesInfo* info);
bool ParseTrafficRadar(const Json::Value& value, TrafficRadarInfo* info);
bool PackTrafficRadar(Json::Value& value, const TrafficRadarInfo* info);
// Clears the record's schemes-global flag when a detector carries its own schemes.
bool ParseTrafficDetectors(const Json::Value& value, TrafficSnapshotInfo* info);
bool PackTrafficDetector(const TrafficDetectorInfo* detector, const TrafficDetectorInfo* first, Json::Value& value,
                         int32_t schemesGlobal);

// ---- traffic global ----
bool ParseTrafficGlobal(const Json::Value& value, TrafficGlobalInfo* info);
bool PackTrafficGlobal(Json::Value& value, const TrafficGlobalInfo* info);
// At most n elements; no count is stored.
void ParseSpeedingRanges(const Json::Value& value, SpeedingRangeInfo* ranges, int n);
// n ranges (at most five), each ending where the next begins; writing stops
// after the first range followed by an unused one (lower percentage 0).
void PackSpeedingRanges(Json::Value& value, const SpeedingRangeInfo* ranges, int n);
bool ParseViolationModeMask(const Json::Value& value, ViolationModeMaskInfo* info);
bool PackViolationModeMask(Json::Value& value, const ViolationModeMaskInfo* info);
// False for a null record or a null value.
bool ParseViolationSchedule(const Json::Value& value, ViolationScheduleInfo* schedule);
bool PackViolationSchedule(Json::Value& value, const ViolationScheduleInfo* schedule);
// The 70 schedules, one per name: the first 69 mix-mode names, then
// "TrafficNonMotorHoldUmbrella".
bool ParseViolationTimeSchedules(const Json::Value& value, ViolationScheduleInfo* schedules);
bool PackViolationTimeSchedules(Json::Value& value, const ViolationScheduleInfo* schedules);

// ---- calibration ----
void ParseCalibrateAreas(const Json::Value& list, CalibrateAreaInfo* areas, int maxAreas, int* count);
// "CalibrateArea" for key index 0, else "CalibrateArea<key>"; count clamped to 10.
void PackCalibrateAreas(Json::Value& target, const CalibrateAreaInfo* areas, int count, int keyIndex);

// ---- traffic scene ----
bool ParseTrafficScene(const Json::Value& detail, TrafficSceneInfo* scene);
bool ParseGlobalTrafficScene(const Json::Value& detail, AnalyseGlobalInfo* global);
bool PackTrafficScene(const TrafficSceneInfo* scene, Json::Value& detail);
bool PackGlobalTrafficScene(const AnalyseGlobalInfo* global, Json::Value& detail);
void ParseTrafficLaneList(const Json::Value& detail, TrafficLaneListInfo* list);
void PackTrafficLaneList(Json::Value& detail, const TrafficLaneListInfo* list);

// ---- scene details and scene elements ----
void ParseSceneDetail(const Json::Value& detail, const std::string& type, AnalyseSceneInfo* scene);
void PackSceneDetail(const std::string& type, Json::Value& detail, const AnalyseSceneInfo* scene);
void ParseGlobalSceneDetail(const Json::Value& detail, const std::string& type, AnalyseGlobalInfo* global);
void PackGlobalSceneDetail(Json::Value& detail, const std::string& type, const AnalyseGlobalInfo* global);
void ParseAnatomyTempScene(const Json::Value& detail, AnatomyTempSceneInfo* info);
void PackAnatomyTempScene(Json::Value& detail, const AnatomyTempSceneInfo* info);
void ParseVehicleCamera(const Json::Value& detail, VehicleCameraInfo* info);
void PackVehicleCamera(Json::Value& detail, const VehicleCameraInfo* info);

bool ParseAnalyseScene(const Json::Value& scene, AnalyseSceneInfo* info);
void PackAnalyseScene(Json::Value& scene, const AnalyseSceneInfo* info);
void ParseDetectRegionEnable(const Json::Value& region, int32_t* enable);
void PackDetectRegionEnable(Json::Value& region, const int32_t* enable);

// ---- channel global record ----
bool ParseAnalyseGlobal(const Json::Value& channel, AnalyseGlobalInfo* global);
bool PackAnalyseGlobal(Json::Value& channel, const AnalyseGlobalInfo* global);

// ---- analyse modules ----
constexpr int kVehicleCategoryCount = 62;
extern const char* const kVehicleCategories[kVehicleCategoryCount];
// Ignores case; the last equal entry wins ("Tractor" is 51); 0 for no text.
int32_t ParseVehicleCategory(const Json::Value& value);
int PackVehicleCategory(int32_t index, Json::Value& target);
int ParseRegionPropertyList(const Json::Value& list, uint32_t n, int32_t* codes, int32_t* count);
int PackRegionPropertyList(const int32_t* codes, uint32_t n, Json::Value& target);
// The module is zeroed by the caller.
void ParseAnalyseModule(const Json::Value& value, AnalyseModuleInfo* module);
int ParseAnalyseModuleList(const Json::Value& table, AnalyseModulesInfo* modules);
int PackAnalyseModuleList(Json::Value& target, const AnalyseModulesInfo* modules);

// ---- analyse capabilities (parse only) ----
// Texts cut to 192 bytes, converted into 16 slots; 1 when one was stored.
int ParseNameList(const Json::Value& list, char (*slots)[128], int32_t* count);
int ParseRuleCaps(const Json::Value& rule, RuleCapsInfo* entry);
int ParseRuleCapsEx(const Json::Value& rule, RuleCapsExInfo* entry);
// `entry` is zeroed by the caller.
void ParseRuleCapsEntry(const std::string& name, const Json::Value& rule, RuleCapsInfo* entry);
void ParseRuleCapsEntry(const std::string& name, const Json::Value& rule, RuleCapsExInfo* entry);
int ParseAnalyseCaps(const char* text, void* out, uint32_t outSize, int* retLen);
int ParseAnalyseCapsEx(const char* text, void* out, uint32_t outSize, int* retLen);

// ---- traffic lane blocks and flow statistics ----
// Member names of the mix-mode switches, "TrafficGate" first.
extern const char* const kMixModeNames[kMixModeSwitchCount];
bool ParseMixModeLane(const Json::Value& value, MixModeLaneInfo* lane);
bool PackMixModeLane(Json::Value& target, const MixModeLaneInfo* lane);
// False for a null value: the record is then untouched.
bool ParseMixModeConfig(const Json::Value& value, MixModeConfigInfo* config);
bool PackMixModeConfig(Json::Value& target, const MixModeConfigInfo* config);
void PackTrafficFlowStatLane(Json::Value& root, const TrafficFlowStatLaneInfo* lane, uint32_t index);
void ParseTrafficFlowStatLane(const Json::Value& value, TrafficFlowStatLaneInfo* lane);
// Lanes past eight go to the caller's extension buffer, at most its capacity.
void ParseTrafficFlowStatConfig(const Json::Value& value, TrafficFlowStatConfig* config);

// ---- small settings ----
// Versioned copy: each field only where both size words reach past it.
void SizedCopyIntelliTrackScene(const void* source, void* destination);
// 0 Red .. 6 Pink, ignoring case; -1 for another name.
int LightColourFromName(const std::string& name);
void ParseLightState(const Json::Value& value, uint8_t (&state)[8]);

// ---- video-input analyse templates ----
// Clears the library's parts; keeps the caller's rule buffers, the time-period
// and calibration-group arrays of each global record and their capacities.
void ResetVideoInAnalyseRuleInfo(VideoInAnalyseRuleInfo* info);
int ParseVideoInAnalyseRuleElement(const Json::Value& value, VideoInAnalyseRuleElement* element);
int PackVideoInAnalyseRuleElement(Json::Value& value, const VideoInAnalyseRuleElement* element);
int ParseRuleGroups(const Json::Value& rules, VideoInAnalyseRuleElement* element);
int PackRuleGroups(Json::Value& rules, const VideoInAnalyseRuleElement* element);

// The caller's records as aligned records (convert/frame/AlignedRecords.h).
using frame::AlignedRecords;

// Shared pieces of the converters above.
void ReadPlateHints(const Json::Value& hints, int32_t& count, char (&slots)[kMaxPlateHints][128]);
void WritePlateHints(Json::Value& detail, int32_t count, const char (&slots)[kMaxPlateHints][128]);
Json::Value Pair(const PointInfo& p);
// "1 08:00:00-18:30:00": flag, begin, end.
std::string SectionText(const TimeSectionRecord& t);
void ReadGlobalStaffs(const Json::Value& staffs, CalibrateStaffInfo* slots, int32_t* count);
void WriteGlobalStaffs(Json::Value& scene, const CalibrateStaffInfo* slots, int32_t count);

// The reply's "params"."table"; null when the text is not JSON, the reply says
// it failed ("result" false) or the table is absent.
const Json::Value* ReplyTable(const char* text, Json::Value& root);
// Copies the compact text when the buffer holds it (a text exactly as long as
// the buffer loses its final newline to the terminator); 0 otherwise.
int CopyOutText(const Json::Value& root, char* out, uint32_t size);

// Texts of a fixed field, converted to UTF-8; the field need not be terminated.
template <size_t N>
void PutText(Json::Value& target, const char (&field)[N]);
void PutTextN(Json::Value& target, const char* field, size_t size);
template <size_t N>
void PutText(Json::Value& target, const char (&field)[N]) {
  PutTextN(target, field, N);
}
// A UTF-8 text into a fixed field in the local code page, at most size - 1 bytes.
template <size_t N>
void GetText(const Json::Value& value, char (&field)[N]);
void GetTextN(const Json::Value& value, char* field, size_t size);
template <size_t N>
void GetText(const Json::Value& value, char (&field)[N]) {
  GetTextN(value, field, N);
}
// The same, but an absent (null) value leaves the field as it was.
template <size_t N>
void GetPresentText(const Json::Value& value, char (&field)[N]) {
  if (!value.isNull()) GetTextN(value, field, N);
}

}  // namespace analysesetup
}  // namespace tamblix

int VideoAnalyse_VideoAnalyseCalibrate_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                             int* pRetLen);
int VideoAnalyse_VideoAnalyseCalibrate_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                              uint32_t dwOutBufferSize);
int VideoAnalyse_VideoAnalyseGlobal_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                          int* pRetLen);
int VideoAnalyse_RemoteVideoAnalyseGlobal_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                                int* pRetLen);
int VideoAnalyse_VideoAnalyseGlobal_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                           uint32_t dwOutBufferSize);
int VideoAnalyse_RemoteVideoAnalyseGlobal_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                                 uint32_t dwOutBufferSize);
int VideoAnalyse_VideoAnalyseModule_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                          int* pRetLen);
int VideoAnalyse_VideoAnalyseModule_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                           uint32_t dwOutBufferSize);
int VideoAnalyse_VideoInAnalyseRule_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                          int* pRetLen);
int VideoAnalyse_VideoInAnalyseRule_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                           uint32_t dwOutBufferSize);
int VideoAnalyse_TrafficFlowStat_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                       int* pRetLen);
int VideoAnalyse_TrafficFlowStat_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                        uint32_t dwOutBufferSize);
