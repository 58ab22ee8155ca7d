// What the master-slave tracker converters share: the zoom-type and
// tracking-mode names, the scene lists of the tracker's cameras and domes,
// and the calibration-matrix records. Names compare exactly (case and
// length); texts are read and written through the code-page conversion.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "convert/tracker/TrackerRecords.h"

// 0 "StationaryExpectMultiple", 1 "IVSAdaptive", 2 "ExpectMultipleAdaptive".
// 0 for an index outside them or no buffer (null, or a size below 1); else
// the name (at most size - 1 characters) and 1.
int TrackerModeToName(int index, char* buffer, int size);
// "IVSAdaptive" 1 and "ExpectMultipleAdaptive" 2 (result 1); a name not in
// the table -1 (result 1); "StationaryExpectMultiple" leaves the output as
// it is (the records arrive zeroed) and returns 0, as does a missing name.
int TrackerModeFromName(const char* name, int32_t* mode);
// 0 "AlarmTrack" ... 5 "SlaveCameraSelfControl"; as TrackerModeToName.
int TrackModeToName(int index, char* buffer, int size);
// The index of the name and 1, or 0 with the output untouched.
int ParseTrackingMode(const char* name, int32_t* mode);

// A non-null array: count = its elements (at most 64), "Type" and
// "SceneType" of each.
void ParseScenePairList(const Json::Value& list, tagCFG_MASTERSLAVE_SCENE_LIST* scenes);
// Appends one entry per "SceneType" text of each camera, or one entry with
// the camera's "Type" alone when it has none, until the list holds 64; 1.
int ParseSceneTypeList(const Json::Value& cameras, tagCFG_MASTERSLAVE_SCENE_LIST* scenes);
// Only for a count of 1 to 64.
void PackScenePairList(Json::Value& list, const tagCFG_MASTERSLAVE_SCENE_LIST* scenes);

// One "CalibrateMatrix" entry: at most 32 matrix values and 10 point pairs.
void ParseCalibrateMatrix(const Json::Value& entry, tagCFG_CALIBRATEMATRIX_ENTRY_INFO* record);
void PackCalibrateMatrix(Json::Value& entry, const tagCFG_CALIBRATEMATRIX_ENTRY_INFO* record);
// The slave's own matrix: at most 8 values.
void ParseSlaveMatrix(const Json::Value& entry, tagCFG_CALIBRATEMATRIX_INFO* record);
void PackSlaveMatrix(const tagCFG_CALIBRATEMATRIX_INFO* record, Json::Value& entry);
