// Records of the record-plan family: channel schedules, holidays, judicial
// recording, recording groups and record capabilities.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/ParamConvert.h"
#include "protocol/TimeSchedule.h"

// "Record": one channel's schedule.
struct tagCFG_RECORD_BACKUP_LIVE {
  int32_t bEnable;
  int32_t nBackupRate;
  TimeSectionRecord stuTimeSection;
};
struct tagCFG_RECORD_INFO {
  int32_t nChannelID;
  TimeSectionRecord stuTimeSection[7][6];  // first number: the record's mask
  int32_t nPreRecTime;
  int32_t bRedundancyEn;
  int32_t nStreamType;  // below 0: not packed
  int32_t nProtocolVer;  // 3 after every parse
  int32_t abHolidaySchedule;
  int32_t bHolidayEn;
  TimeSectionRecord stuHolTimeSection[6];
  int32_t nBackupLiveNum;
  tagCFG_RECORD_BACKUP_LIVE stuBackupLive[8];
};
static_assert(sizeof(tagCFG_RECORD_INFO) == 1664, "Record layout");
static_assert(offsetof(tagCFG_RECORD_INFO, nProtocolVer) == 1192, "Record layout");
static_assert(offsetof(tagCFG_RECORD_INFO, stuHolTimeSection) == 1204, "Record layout");
static_assert(offsetof(tagCFG_RECORD_INFO, stuBackupLive) == 1376, "Record layout");

// "HolidaySchedule"
struct tagCFG_HOLIDAYSCHEDULE_INFO {
  int32_t bEnable;
  int32_t nChannel;  // 0-based here, 1-based on the device
  uint32_t dwMonthSchedule[12];
  TimeSectionRecord stuTimeSection[6];
};
static_assert(sizeof(tagCFG_HOLIDAYSCHEDULE_INFO) == 224, "HolidaySchedule layout");

// "Judicature"
struct tagCFG_JUDICATURE_CASE_TEXT {
  char szText[256];
  int32_t bOsdEnable;
};
struct tagCFG_JUDICATURE_CUSTOM_CASE {
  char szTitle[128];
  char szText[256];
  int32_t bOsdEnable;
};
struct tagCFG_JUDICATURE_INFO {
  char szDiskPassword[64];
  tagCFG_JUDICATURE_CASE_TEXT stuCase[6];  // CaseNo, Title, OfficialMan, Position, RelatedMan, DiskNo
  int32_t bCustomCase;
  int32_t nCustomCaseNum;
  tagCFG_JUDICATURE_CUSTOM_CASE stuCustomCases[16];
  int32_t bDataCheckOsdEn;
  int32_t bAttachFileEn;
  char szPassword[64];
  int32_t nPasswordLen;
  SizedDateTime stuStartTime;
  int32_t nPeriod;
};
static_assert(sizeof(tagCFG_JUDICATURE_INFO) == 7948, "Judicature layout");
static_assert(offsetof(tagCFG_JUDICATURE_INFO, bCustomCase) == 1624, "Judicature layout");
static_assert(offsetof(tagCFG_JUDICATURE_INFO, bDataCheckOsdEn) == 7840, "Judicature layout");
static_assert(offsetof(tagCFG_JUDICATURE_INFO, stuStartTime) == 7916, "Judicature layout");

// "VideoInDevGroup"
struct tagCFG_VIDEOINDEV_INFO {
  char szName[128];
  char szID[128];
  char szType[128];
  int32_t nTotalChan;
  int32_t nTotalAlarmChan;
  char szIP[256];
  uint8_t byStatus;
  uint8_t reserved[3];
};
struct tagCFG_VIDEOINDEVGROUP_INFO {
  int32_t nVideoInDevNum;
  tagCFG_VIDEOINDEV_INFO stuVideoInDev[256];
};
static_assert(sizeof(tagCFG_VIDEOINDEVGROUP_INFO) == 166916, "VideoInDevGroup layout");

// "DevRecordGroup"
struct tagCFG_DEVRECORD_INFO {
  char szDevName[128];
  char szDevIP[256];
  char szChanID[128];
  char szChanName[128];
  char szStoragePosition[128];
  int32_t nStatus;
};
struct tagCFG_DEVRECORDGROUP_INFO {
  int32_t nDevRecordNum;
  tagCFG_DEVRECORD_INFO stuDevRecord[256];
};
static_assert(sizeof(tagCFG_DEVRECORDGROUP_INFO) == 197636, "DevRecordGroup layout");

// "IpsServer"
enum { IPSSERVER_STATES = 17 };
struct tagCFG_IPSSERVER_INFO {
  int32_t nSupportServerNum;
  char szSupportServer[16][128];
  int32_t nSubServerNum;
  char szSubServer[16][128];
  uint8_t byStatus[IPSSERVER_STATES];  // in the order of the reply's server names
  uint8_t reserved[3];
};
static_assert(sizeof(tagCFG_IPSSERVER_INFO) == 4124, "IpsServer layout");
static_assert(offsetof(tagCFG_IPSSERVER_INFO, byStatus) == 4104, "IpsServer layout");

// "recordManager.getCaps"
struct tagCFG_RECORDMANAGERGETCAPS_INFO {
  int32_t bSupportHoliday;
  int32_t bSupportExtraRecordMode;
  uint32_t nMaxPreRecordTime;
  uint32_t nMaxRemoteBitrate;
  uint32_t nMaxRemoteRawBitrate;
  uint32_t nMaxStreams;
  int32_t bSupportRecordConfig;
};
static_assert(sizeof(tagCFG_RECORDMANAGERGETCAPS_INFO) == 28, "record caps layout");
