// Records of the video diagnosis configurations. Most are lists whose
// elements (and nested arrays) the caller allocates; a parse fills them
// within the capacities the caller states, a pack reads them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/ParamConvert.h"
#include "protocol/TimeSchedule.h"

struct DiagnosisList {
  int32_t nCount;     // capacity (parse) or elements to write (pack)
  int32_t nRetCount;  // elements filled by a parse
  void* pElements;
};
struct DiagnosisRealProjectList {
  int32_t nCount;
  void* pElements;
};

struct DiagnosisThresholdDetection {
  int32_t bEnable;
  int32_t nMinDuration;
  uint8_t byThreshold1;
  uint8_t byThreshold2;
};
struct DiagnosisStriationDetection {
  int32_t bEnable;
  int32_t nMinDuration;
  uint8_t byThreshold1;
  uint8_t byThreshold2;
  int32_t bUVDetection;
};
struct DiagnosisDurationDetection {
  int32_t bEnable;
  int32_t nMinDuration;
};
struct DiagnosisSwitch {
  int32_t bEnable;
};
struct DiagnosisLevelDetection {
  int32_t bEnable;
  int32_t nMinDuration;
  uint8_t byLowerThreshold1, byLowerThreshold2, byUpperThreshold1, byUpperThreshold2;
};
struct DiagnosisIntThresholdDetection {
  int32_t bEnable;
  int32_t nThreshold1;
  int32_t nThreshold2;
  int32_t nMinDuration;
};
struct DiagnosisWarnAlarmDetection {
  int32_t bEnable;
  int32_t nWarnThreshold;
  int32_t nAlarmThreshold;
  int32_t nMinDuration;
};
struct DiagnosisAlgorithmType {
  int32_t bEnable;
  uint32_t nValues[16];  // face, human body, vehicle, plate: threshold, then three percents each
};

struct DiagnosisProfile {
  char szName[260];
  DiagnosisThresholdDetection* pDither;
  DiagnosisStriationDetection* pStriation;
  DiagnosisDurationDetection* pLoss;
  DiagnosisThresholdDetection* pCover;
  DiagnosisDurationDetection* pFrozen;
  DiagnosisLevelDetection* pBrightness;
  DiagnosisLevelDetection* pContrast;
  DiagnosisThresholdDetection* pUnbalance;
  DiagnosisThresholdDetection* pNoise;
  DiagnosisThresholdDetection* pBlur;
  DiagnosisThresholdDetection* pSceneChange;
  DiagnosisSwitch* pVideoDelay;
  DiagnosisSwitch* pPTZMoving;
  DiagnosisIntThresholdDetection* pBlackAndWhite;
  DiagnosisIntThresholdDetection* pDramaticChange;
  DiagnosisSwitch* pAvailability;
  DiagnosisWarnAlarmDetection* pSnowflake;
  DiagnosisAlgorithmType* pAlgorithmType;
  DiagnosisWarnAlarmDetection* pFlickering;
  DiagnosisWarnAlarmDetection* pLossFrame;
  int32_t bIsCompareRecord;
};

struct DiagnosisVideoInput {
  int32_t bEnable;
  char szName[64];
  char szControlID[128];
  char szMainStreamUrl[260];
  char szExtraStreamUrl[260];
  int32_t nServiceType;  // -1 "AUTO", 0 "TCP", 1 "UDP", 2 "MCAST"
};
struct DiagnosisRemoteDevice {
  char szAddress[260];
  int32_t nPort;
  char szUserName[260];
  char szPassword[260];
  char szProtocolType[260];
  DiagnosisVideoInput* pVideoInputs;
  int32_t nMaxVideoInputs;
  int32_t nRetVideoInputs;
};
struct DiagnosisRecordInfo {
  int32_t nSourceType;  // 1 "Device", 2 "Center", 3 "Third"
  int32_t nRecordType;  // 1 "All", 2 "Manual", 3 "Alarm"
  SizedDateTime stuStartTime;
  int32_t nPreSeconds;
  char szLocalRecordFilePath[256];
};
struct DiagnosisCompareRecordInfo {
  SizedDateTime stuStartTime;
  int32_t nSourceType;
  int32_t nRecordType;
  int32_t nPreSeconds;
  char reserved[256];
};
struct DiagnosisSource {
  uint8_t abDevice;
  uint8_t abDeviceInfo;
  char szDevice[260];
  DiagnosisRemoteDevice stuDeviceInfo;
  int32_t nVideoChannel;
  int32_t nVideoStream;  // 1 "Main" .. 6 "Object"
  int32_t nDuration;
  int32_t abStartTime;
  SizedDateTime stuStartTime;
  int32_t abRecordInfo;
  DiagnosisRecordInfo stuRecordInfo;
  int32_t nInputType;  // 1 "STD", 2 "AHD", 3 "HDCVR", 4 "VGA"
  char szPath[260];
  int32_t abCompareRecordInfo;
  DiagnosisCompareRecordInfo stuCompareRecordInfo;
};
struct DiagnosisTask {
  char szName[260];
  char szProfile[260];
  int32_t nMaxSources;
  int32_t nRetSources;
  DiagnosisSource* pSources;
};
struct DiagnosisProjectTask {
  int32_t bEnable;
  char szName[260];
  TimeSectionRecord stuTimeSection[7][6];
  int32_t bIsCycle;
  int32_t bIsRepeat;
  int32_t nCycleInterval;
};
struct DiagnosisProject {
  char szName[260];
  int32_t nMaxTasks;
  int32_t nRetTasks;
  DiagnosisProjectTask* pTasks;
};
struct DiagnosisGlobal {
  int32_t abTourProject;
  char szTourProject[260];
  int32_t abRealTimeProject;
  char szRealTimeProject[260];
};
struct DiagnosisRealProject {
  char szProject[260];
  DiagnosisTask stuTask;
};
struct DiagnosisState {
  int32_t bEnable;
  int32_t bRunning;
  char szCurrentProject[260];
  char szCurrentTask[260];
  char szCurrentProfile[260];
  int32_t nSourceCountOfCurrentTask;
  int32_t nIndexOfCurrentSource;
  TimeSectionRecord stuCurrentTimeSection;
  int32_t nTaskCountOfCurrentProject;
  int32_t nIndexOfCurrentTask;
  int32_t nTaskState;  // 0..3, -1 unknown
};
static_assert(sizeof(DiagnosisState) == 836, "diagnosis state layout");
struct DiagnosisCaps {
  int32_t nTypeCount;
  char szSupportedType[64][260];
  int32_t nMaxProfiles, nMaxTasks, nMaxSourcesOfTask, nMaxProjects;
  uint32_t nSupportedProfileConfig, nMaxSources, nMaxConcurrent, nLeftSources, nLeftDiskSpace, nLeftDiskUsedDays;
};
static_assert(sizeof(DiagnosisCaps) == 16684, "diagnosis caps layout");

namespace Json {
class Value;
}

// Small helpers of the diagnosis module that no converter calls yet.
// True when the first characters of both texts are equal (false for a null).
bool FirstCharEqual(const char* a, const char* b);
// The value's integer when it holds a signed 32-bit integer within
// [minimum, maximum], else `fallback`.
int32_t IntInRangeOr(const Json::Value& value, int32_t minimum, int32_t maximum, int32_t fallback);
