// The video synopsis service: one stateful request (CReqVideoSynopsis) for
// its fourteen methods and two notifications, and the records the methods
// share (files, the global scene, the analyse module and rule, task and
// object results) with their JSON forms and versioned copies.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/EventObject.h"
#include "protocol/PointArrays.h"
#include "protocol/RequestBase.h"

// ---- shared records ----

struct NET_VIDEOSYNOPSIS_LOCAL_FILE {
  uint32_t dwSize;  // 316
  char szFilePath[260];
  DateTime stuStartTime;
  DateTime stuEndTime;
  uint32_t nFileSize;
};
struct NET_VIDEOSYNOPSIS_REMOTE_FILE {
  uint32_t dwSize;  // 628
  char szAddress[260];
  uint32_t nPort;
  char szUserName[16];
  char szPassword[16];
  uint8_t byProtocolKind;  // 2 or 3: the own protocol's version that locates the file
  uint8_t byReserved[3];
  char szFilePath[260];   // kind 3
  int32_t nStartCluster;  // kind 2 from here
  int32_t nDriveNo;
  DateTime stuStartTime;
  DateTime stuEndTime;
  int32_t nChannel;
  int32_t emStreamType;  // 1 "Main", 2 "Extra1", 3 "Extra2"
};
struct NET_VIDEOSYNOPSIS_FILE {
  uint32_t dwSize;  // 952
  int32_t bLocal;
  NET_VIDEOSYNOPSIS_LOCAL_FILE stuLocalFile;
  NET_VIDEOSYNOPSIS_REMOTE_FILE stuRemoteFile;
};
struct NET_VIDEOSYNOPSIS_STAFF {
  Point16 stuStartPoint;
  Point16 stuEndPoint;
  float fLength;
  int32_t emType;  // "Horizontal" 1, "Vertical", "Any", "Cross"
};
struct NET_VIDEOSYNOPSIS_CALIBRATE_AREA {
  uint8_t byReserved[88];
  int32_t nPointNum;  // at most 20
  Point16 stuPoints[20];
  int32_t nStaffNum;  // at most 20
  NET_VIDEOSYNOPSIS_STAFF stuStaffs[20];
  int32_t emType;  // "Ground" 1, "Horizontal", "Vertical", "Any"
};
struct NET_VIDEOSYNOPSIS_GLOBAL {
  uint32_t dwSize;  // 5488
  char szSceneType[16];
  int32_t nReserved;
  uint8_t byReserved[320];
  int32_t nCalibrateAreaNum;  // at most 10
  NET_VIDEOSYNOPSIS_CALIBRATE_AREA stuCalibrateAreas[10];
  int32_t nJitter;
  int32_t bDejitter;
  int32_t bSceneTypeEx;  // szSceneTypeEx holds the scene type
  char szSceneTypeEx[128];
};
struct NET_VIDEOSYNOPSIS_REGION {
  int32_t nPointNum;  // at most 20
  Point16 stuPoints[20];
};
struct NET_VIDEOSYNOPSIS_ANALYSE_MODULE {
  uint32_t dwSize;  // 920
  uint8_t bySensitivity;
  uint8_t byReserved[3];
  int32_t nDetectRegionPointNum;  // at most 16
  Point16 stuDetectRegion[16];
  int32_t nExcludeRegionNum;  // at most 10
  NET_VIDEOSYNOPSIS_REGION stuExcludeRegions[10];
};
struct NET_VIDEOSYNOPSIS_CONDITION_FILTER {
  uint32_t dwSize;        // 288
  DateTime stuBeginTime;  // hour, minute, second used
  DateTime stuEndTime;
  char szObjectType[16];
  char szCategory[64];
  uint32_t dwMainColor[16];  // most significant byte first
  uint32_t dwLowerBodyColor[16];
  int32_t nMinSizeClass, nMaxSizeClass, nMinSpeed, nMaxSpeed;
  int32_t nMainColorNum;       // at most 16
  int32_t nLowerBodyColorNum;  // at most 16
  int32_t bPartitionLowerUpperBodyColor;
};
struct NET_VIDEOSYNOPSIS_RULE_INFO {
  uint32_t dwSize;
  uint8_t byOutputType;  // 1 video summary, 2 synopsis video, 3 both
  uint8_t byDensity;
  uint8_t bEnableShowTime;
  uint8_t bEnableShowBox;
  uint8_t bEnableRecordResult;
  uint8_t byTime;
  uint8_t byReserved[2];
  NET_VIDEOSYNOPSIS_CONDITION_FILTER stuConditionFilters[16];
  int32_t nConditionFilterNum;
  char* pszDetailRule;  // the caller's buffer for the detail rule text
  int32_t nDetailRuleLen;
  int32_t bResolution;
  int32_t nResolution;
  int32_t bEnableMaximizeUsedCPU;
  int32_t bEnableSmoothBorder;
  int32_t emOutputSubType;  // 1 "NormalPlayBack", 2 "FastSlowPlayBack"
  int32_t nExtractFrameRate;
  int32_t nSpeed;
  int32_t nSize;
  int32_t bDirection;
  Point16 stuDirectionStart;
  Point16 stuDirectionEnd;
};
struct NET_VIDEOSYNOPSIS_TASK_INFO {
  uint32_t dwSize;
  uint32_t nRecNo;
  NET_VIDEOSYNOPSIS_ANALYSE_MODULE stuAnalyseModule;
  NET_VIDEOSYNOPSIS_RULE_INFO stuAnalyseRule;  // pszDetailRule may be set before a reply
  NET_VIDEOSYNOPSIS_GLOBAL stuGlobal;
  DateTime stuCreateTime;
  char szCurrentState[64];
  char szCreateUserID[16];
  uint32_t nProgress;
  char szLocalFilePath[260];
  uint32_t nCountOfObject;
  NET_VIDEOSYNOPSIS_FILE stuVideoSourceFile;
  NET_VIDEOSYNOPSIS_FILE stuSynopsisVideoFile;
  char szFailedCode[128];
  char szName[64];
};
// The object parsers attach heap texts: release an element with
// ReleaseVideoSynopsisObjectInfo before reading into it again or freeing it.
struct NET_VIDEOSYNOPSIS_OBJECT_INFO {
  uint32_t dwSize;
  uint32_t nTaskID;
  EventObject stuObject;
  NET_VIDEOSYNOPSIS_FILE stuSnapshotFile;
  uint32_t nSnapShotFileSize;
  uint32_t nDirection;
  EventObjectEx stuObjectEx;
};
static_assert(sizeof(NET_VIDEOSYNOPSIS_LOCAL_FILE) == 316 && sizeof(NET_VIDEOSYNOPSIS_REMOTE_FILE) == 628 &&
                  sizeof(NET_VIDEOSYNOPSIS_FILE) == 952,
              "synopsis files");
static_assert(sizeof(NET_VIDEOSYNOPSIS_CALIBRATE_AREA) == 500 && sizeof(NET_VIDEOSYNOPSIS_GLOBAL) == 5488,
              "synopsis global");
static_assert(sizeof(NET_VIDEOSYNOPSIS_REGION) == 84 && sizeof(NET_VIDEOSYNOPSIS_ANALYSE_MODULE) == 920,
              "synopsis module");
static_assert(sizeof(NET_VIDEOSYNOPSIS_CONDITION_FILTER) == 288, "synopsis filter");

void ReleaseVideoSynopsisObjectInfo(NET_VIDEOSYNOPSIS_OBJECT_INFO* info);

// JSON forms written for a request.
void PackVideoSynopsisFileList(Json::Value& list, const NET_VIDEOSYNOPSIS_FILE* files, int32_t count);
void PackVideoSynopsisGlobal(Json::Value& global, const NET_VIDEOSYNOPSIS_GLOBAL* record);
void PackVideoSynopsisAnalyseModule(Json::Value& module, const NET_VIDEOSYNOPSIS_ANALYSE_MODULE* record);
void PackVideoSynopsisRule(Json::Value& rule, const NET_VIDEOSYNOPSIS_RULE_INFO* record);
// Readers of the find replies' results (the records are not cleared first).
void ParseVideoSynopsisTaskInfo(const Json::Value& result, NET_VIDEOSYNOPSIS_TASK_INFO* record);
void ParseVideoSynopsisObjectInfo(const Json::Value& result, NET_VIDEOSYNOPSIS_OBJECT_INFO* record);
// The rule reader of the analyse setup on this record.
void ParseVideoSynopsisRule(const Json::Value& rule, NET_VIDEOSYNOPSIS_RULE_INFO* record);

// ---- method records ----

struct NET_IN_ADD_VIDEOSYNOPSIS {
  uint32_t dwSize;
  const NET_VIDEOSYNOPSIS_FILE* pstuFiles;
  int32_t nFileNum;
  NET_VIDEOSYNOPSIS_GLOBAL stuGlobal;
  NET_VIDEOSYNOPSIS_ANALYSE_MODULE stuAnalyseModule;
  NET_VIDEOSYNOPSIS_RULE_INFO stuAnalyseRule;
  int32_t nReserved;
};
struct NET_OUT_ADD_VIDEOSYNOPSIS {
  uint32_t dwSize;
  uint32_t* pnTaskID;
  uint32_t nTaskIDNum;  // capacity; the number stored after the reply
};
struct NET_IN_PAUSE_VIDEOSYNOPSIS {
  uint32_t dwSize;
  int32_t nReserved;
  const uint32_t* pnTaskID;
  uint32_t nTaskIDNum;
};
struct NET_IN_REMOVE_VIDEOSYNOPSIS {
  uint32_t dwSize;
  const uint32_t* pnTaskID;
  uint32_t nTaskIDNum;
  int32_t nReserved;
  int32_t emRemoveType;  // 1 "PreTask", 2 "Syno"
};
struct NET_VIDEOSYNOPSIS_TASK_CONDITION {
  uint32_t dwSize;
  uint32_t nTaskID;
};
struct NET_IN_FIND_VIDEOSYNOPSIS_TASK {
  uint32_t dwSize;
  int32_t nReserved;
  uint32_t nCount;
  uint32_t nBeginNumber;
  const NET_VIDEOSYNOPSIS_TASK_CONDITION* pstuCondition;
};
struct NET_OUT_FIND_VIDEOSYNOPSIS_TASK {
  uint32_t dwSize;
  uint32_t nTotalCount;
  uint32_t nFoundCount;
  int32_t nReserved;
  uint32_t nMaxCount;  // capacity of the task array given with SetFindResultBuffers
};
struct NET_VIDEOSYNOPSIS_OBJECT_CONDITION {
  uint32_t dwSize;
  const int32_t* pnTaskID;
  uint32_t nTaskIDNum;
  EventObject stuObject;
  int32_t nSpeed;
  int32_t nDirection;
  DateTimeEx stuStartTime;
  DateTimeEx stuEndTime;
  int32_t stuColorSimilar[136];  // red, yellow, green, cyan, blue, purple, black, white; the rest unused
};
struct NET_IN_FIND_VIDEOSYNOPSIS_OBJECT {
  uint32_t dwSize;
  int32_t nReserved;
  uint32_t nCount;
  uint32_t nBeginNumber;
  const NET_VIDEOSYNOPSIS_OBJECT_CONDITION* pstuCondition;
};
struct NET_OUT_FIND_VIDEOSYNOPSIS_OBJECT {
  uint32_t dwSize;
  uint32_t nTotalCount;
  uint32_t nFoundCount;
};
struct NET_STORAGE_FILE_PATH {
  int32_t nReserved;
  char szPath[260];
};
struct NET_IN_ADD_STORAGE_FILE_INFO {
  uint32_t dwSize;
  uint32_t nPathNum;
  const NET_STORAGE_FILE_PATH* pstuPaths;
};
struct NET_IN_ADD_VIDEOSYNOPSIS_PRETASK {
  uint32_t dwSize;
  const NET_VIDEOSYNOPSIS_FILE* pstuFiles;
  int32_t nFileNum;
  int32_t nReserved;
  char szName[64];
};
struct NET_OUT_ADD_VIDEOSYNOPSIS_PRETASK {
  uint32_t dwSize;
  uint32_t* pnTaskID;
  uint32_t nTaskIDNum;
};
struct NET_IN_ADD_VIDEOSYNOPSIS_INFO {
  uint32_t dwSize;
  int32_t nTaskID;
  NET_VIDEOSYNOPSIS_GLOBAL stuGlobal;
  NET_VIDEOSYNOPSIS_ANALYSE_MODULE stuAnalyseModule;
  NET_VIDEOSYNOPSIS_RULE_INFO stuAnalyseRule;
  int32_t nReserved;
};
struct NET_OUT_ADD_VIDEOSYNOPSIS_INFO {
  uint32_t dwSize;
  uint32_t nFiltID;
  uint32_t nTime;
};
struct NET_IN_ADD_VIDEOSYNOPSIS_PRETASK_BY_CHANNEL {
  uint32_t dwSize;
  int32_t nChannelNum;
  int32_t nChannels[4];
  DateTime stuStartTime;
  DateTime stuEndTime;
};
struct NET_OUT_ADD_VIDEOSYNOPSIS_PRETASK_BY_CHANNEL {
  uint32_t dwSize;
  int32_t nMaxTaskIDNum;
  int32_t nRetTaskIDNum;
  uint32_t* pnTaskID;
};
struct NET_IN_GET_VIDEOSYNOPSIS_STATE {
  uint32_t dwSize;
  uint32_t nTaskID;
};
struct NET_OUT_GET_VIDEOSYNOPSIS_STATE {
  uint32_t dwSize;
  int32_t nProgress;
  int32_t emState;  // "Succeed" 1, "Failed", "Pre", "Syno"
};
struct NET_IN_START_FIND_VIDEOSYNOPSIS_HISTORY {
  uint32_t dwSize;
  int32_t nChannelNum;
  const int32_t* pnChannels;
  DateTime stuStartTime;
  DateTime stuEndTime;
};
struct NET_OUT_START_FIND_VIDEOSYNOPSIS_HISTORY {
  uint32_t dwSize;
  int32_t nToken;
  int32_t nTotalCount;
};
struct NET_IN_DO_FIND_VIDEOSYNOPSIS_HISTORY {
  uint32_t dwSize;
  int32_t nToken;
  int32_t nBeginNumber;
  int32_t nCount;
};
struct NET_VIDEOSYNOPSIS_HISTORY_RECORD {
  int32_t nChannel;
  DateTime stuStartTime;
  DateTime stuEndTime;
  int32_t nDiskNo;
  int32_t nDiskPart;
  int32_t nCluster;
  int32_t nFileLength;
  int32_t nFileSize;
  int32_t bLocked;
  DateTime stuBeginWrite;
  DateTime stuEndWrite;
  uint8_t byReserved[976];
};
static_assert(sizeof(NET_VIDEOSYNOPSIS_HISTORY_RECORD) == 1100, "history record stride");
struct NET_OUT_DO_FIND_VIDEOSYNOPSIS_HISTORY {
  uint32_t dwSize;
  int32_t nMaxCount;
  int32_t nRetCount;
  NET_VIDEOSYNOPSIS_HISTORY_RECORD* pstuRecords;
};
struct NET_IN_STOP_FIND_VIDEOSYNOPSIS_HISTORY {
  uint32_t dwSize;
  int32_t nToken;
};

// Notifications.
struct NET_VIDEOSYNOPSIS_OBJECT_NOTIFY {
  uint32_t dwSize;
  uint32_t nTaskID;
  EventObjectEx stuObjectEx;
};
struct NET_VIDEOSYNOPSIS_SOURCE_STATE {
  int32_t nReserved;
  uint32_t nTaskID;
  uint32_t nCountOfObject;
  uint32_t nProgress;
  char szState[64];
  uint32_t nProgressOfCurrentState;
  char szFailedCode[128];
  char szPicPath[512];
  int32_t nMaxTime;
  int32_t nMinTime;
  char szVideoPath[512];
};

// Type codes of the methods (requests even, replies odd) and notifications.
enum : int32_t {
  VIDEOSYNOPSIS_NOTIFY_OBJECT = 0xF002,
  VIDEOSYNOPSIS_NOTIFY_SOURCE = 0xF004,
  VIDEOSYNOPSIS_ADD = 0xF006,
  VIDEOSYNOPSIS_PAUSE = 0xF008,
  VIDEOSYNOPSIS_RESUME = 0xF00A,
  VIDEOSYNOPSIS_REMOVE = 0xF00C,
  VIDEOSYNOPSIS_FIND_TASK = 0xF00E,
  VIDEOSYNOPSIS_FIND_OBJECT = 0xF010,
  VIDEOSYNOPSIS_ADD_FILE_INFO = 0xF020,
  VIDEOSYNOPSIS_ADD_PRETASK = 0xF022,
  VIDEOSYNOPSIS_ADD_INFO = 0xF024,
  VIDEOSYNOPSIS_ADD_PRETASK_BY_CHANNEL = 0xF026,
  VIDEOSYNOPSIS_GET_STATE = 0xF028,
  VIDEOSYNOPSIS_START_FIND_HISTORY = 0xF02A,
  VIDEOSYNOPSIS_DO_FIND_HISTORY = 0xF02C,
  VIDEOSYNOPSIS_STOP_FIND_HISTORY = 0xF02E,
  VIDEOSYNOPSIS_STOP_FIND_HISTORY_REPLY = 0xF030,
};

// The owner sets operationCode (the type), requestId, sessionId and pParam
// before each Serialize and Deserialize.
class CReqVideoSynopsis : public CRequest {
 public:
  CReqVideoSynopsis();
  ~CReqVideoSynopsis() override;
  CReqVideoSynopsis(const CReqVideoSynopsis&) = delete;
  CReqVideoSynopsis& operator=(const CReqVideoSynopsis&) = delete;
  // The owner's result arrays of the two find methods (zeroed when given).
  // The object array holds `objectCapacity` elements; -1 takes the count
  // that the last object search asked for.
  void SetFindResultBuffers(NET_VIDEOSYNOPSIS_TASK_INFO* taskInfo, NET_VIDEOSYNOPSIS_OBJECT_INFO* objectInfo,
                            int32_t objectCapacity = -1);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;

  NET_VIDEOSYNOPSIS_OBJECT_NOTIFY stuObjectNotify;
  NET_VIDEOSYNOPSIS_SOURCE_STATE stuSourceState[64];
  int32_t nSourceStateNum = 0;
  NET_VIDEOSYNOPSIS_TASK_INFO* pstuTaskInfo = nullptr;
  NET_VIDEOSYNOPSIS_OBJECT_INFO* pstuObjectInfo = nullptr;

 private:
  int ReadReply(const Json::Value& root);
  int32_t objectCapacity_ = -1;
  uint32_t lastObjectCount_ = 0;
};

// Versioned copies.
void SizedCopyVideoSynopsisTaskInfo(const NET_VIDEOSYNOPSIS_TASK_INFO* s, NET_VIDEOSYNOPSIS_TASK_INFO* d);
void SizedCopyVideoSynopsisObjectInfo(const NET_VIDEOSYNOPSIS_OBJECT_INFO* s, NET_VIDEOSYNOPSIS_OBJECT_INFO* d);
void SizedCopyAddVideoSynopsisInput(const NET_IN_ADD_VIDEOSYNOPSIS* s, NET_IN_ADD_VIDEOSYNOPSIS* d);
void SizedCopyAddVideoSynopsisInfoInput(const NET_IN_ADD_VIDEOSYNOPSIS_INFO* s, NET_IN_ADD_VIDEOSYNOPSIS_INFO* d);
void SizedCopyAddVideoSynopsisPreTaskInput(const NET_IN_ADD_VIDEOSYNOPSIS_PRETASK* s,
                                           NET_IN_ADD_VIDEOSYNOPSIS_PRETASK* d);
void SizedCopyVideoSynopsisObjectCondition(const NET_VIDEOSYNOPSIS_OBJECT_CONDITION* s,
                                           NET_VIDEOSYNOPSIS_OBJECT_CONDITION* d);
void SizedCopyVideoSynopsisGlobal(const NET_VIDEOSYNOPSIS_GLOBAL* s, NET_VIDEOSYNOPSIS_GLOBAL* d);
void SizedCopyVideoSynopsisAnalyseModule(const NET_VIDEOSYNOPSIS_ANALYSE_MODULE* s,
                                         NET_VIDEOSYNOPSIS_ANALYSE_MODULE* d);
void SizedCopyVideoSynopsisRule(const NET_VIDEOSYNOPSIS_RULE_INFO* s, NET_VIDEOSYNOPSIS_RULE_INFO* d);
void SizedCopyVideoSynopsisConditionFilter(const NET_VIDEOSYNOPSIS_CONDITION_FILTER* s,
                                           NET_VIDEOSYNOPSIS_CONDITION_FILTER* d);
void SizedCopyVideoSynopsisFile(const NET_VIDEOSYNOPSIS_FILE* s, NET_VIDEOSYNOPSIS_FILE* d);
void SizedCopyVideoSynopsisLocalFile(const NET_VIDEOSYNOPSIS_LOCAL_FILE* s, NET_VIDEOSYNOPSIS_LOCAL_FILE* d);
void SizedCopyVideoSynopsisRemoteFile(const NET_VIDEOSYNOPSIS_REMOTE_FILE* s, NET_VIDEOSYNOPSIS_REMOTE_FILE* d);

// ---- bucket and file lists of the same family (no request calls them) ----

struct NET_BUCKET_NAME {
  char szName[64];
  uint8_t byReserved[256];
};
struct NET_BUCKET_FILE_NAME {
  char szFileName[1024];
  uint8_t byReserved[256];
};
static_assert(sizeof(NET_BUCKET_NAME) == 320 && sizeof(NET_BUCKET_FILE_NAME) == 1280, "bucket strides");
struct NET_IN_LIST_BUCKET {
  uint32_t dwSize;
  uint32_t nOffset;
  uint32_t nCount;
};
struct NET_OUT_LIST_BUCKET {
  uint32_t dwSize;
  uint32_t nTotal;
  int32_t nRetCount;
  NET_BUCKET_NAME* pstuBuckets;
  uint32_t nMaxCount;
};
struct NET_IN_LIST_BUCKET_FILE {
  uint32_t dwSize;
  uint32_t nOffset;
  uint32_t nCount;
  char szBucketName[64];
};
struct NET_OUT_LIST_BUCKET_FILE {
  uint32_t dwSize;
  uint32_t nTotal;
  int32_t nRetCount;
  NET_BUCKET_FILE_NAME* pstuFileNames;
  uint32_t nMaxCount;
};
bool PackListBucketQuery(const NET_IN_LIST_BUCKET* record, Json::Value& value);
bool ParseListBucketResult(const Json::Value& value, NET_OUT_LIST_BUCKET* record);
bool PackListBucketFileQuery(const NET_IN_LIST_BUCKET_FILE* record, Json::Value& value);
bool ParseListBucketFileResult(const Json::Value& value, NET_OUT_LIST_BUCKET_FILE* record);

// ---- copies of the method records and of records no operation uses ----

// Three records of the family that no operation reads or writes.
struct VideoSynopsisTimeBlockRecord {
  uint32_t dwSize;  // 2660
  int32_t value;
  DateTime stuStartTime;
  DateTime stuEndTime;
  uint8_t block[2600];
  int32_t value2;
};
static_assert(sizeof(VideoSynopsisTimeBlockRecord) == 2660, "VideoSynopsisTimeBlockRecord layout");
struct VideoSynopsisPathPairRecord {
  uint32_t dwSize;  // 532
  int32_t value;
  int32_t value2;
  char szFirst[260];
  char szSecond[260];
};
static_assert(sizeof(VideoSynopsisPathPairRecord) == 532, "VideoSynopsisPathPairRecord layout");
struct VideoSynopsisPathTimeRecord {
  uint32_t dwSize;  // 340
  char szPath[260];
  DateTime stuStartTime;
  DateTime stuEndTime;
  int32_t value;
  uint8_t byFirst;
  uint8_t bySecond;
  uint8_t byReserved[2];
  int32_t values[5];
};
static_assert(sizeof(VideoSynopsisPathTimeRecord) == 340, "VideoSynopsisPathTimeRecord layout");

// Member by member as far as both sizes reach; texts and blocks byte for
// byte (only the path of the 340-byte record as a terminated text); pointers
// and counts as plain values.
void SizedCopyAddVideoSynopsisOutput(const NET_OUT_ADD_VIDEOSYNOPSIS* s, NET_OUT_ADD_VIDEOSYNOPSIS* d);
void SizedCopyPauseVideoSynopsisInput(const NET_IN_PAUSE_VIDEOSYNOPSIS* s, NET_IN_PAUSE_VIDEOSYNOPSIS* d);
void SizedCopyRemoveVideoSynopsisInput(const NET_IN_REMOVE_VIDEOSYNOPSIS* s, NET_IN_REMOVE_VIDEOSYNOPSIS* d);
void SizedCopyVideoSynopsisTaskCondition(const NET_VIDEOSYNOPSIS_TASK_CONDITION* s,
                                         NET_VIDEOSYNOPSIS_TASK_CONDITION* d);
void SizedCopyFindVideoSynopsisTaskInput(const NET_IN_FIND_VIDEOSYNOPSIS_TASK* s, NET_IN_FIND_VIDEOSYNOPSIS_TASK* d);
void SizedCopyFindVideoSynopsisTaskOutput(const NET_OUT_FIND_VIDEOSYNOPSIS_TASK* s,
                                          NET_OUT_FIND_VIDEOSYNOPSIS_TASK* d);
void SizedCopyFindVideoSynopsisObjectInput(const NET_IN_FIND_VIDEOSYNOPSIS_OBJECT* s,
                                           NET_IN_FIND_VIDEOSYNOPSIS_OBJECT* d);
void SizedCopyFindVideoSynopsisObjectOutput(const NET_OUT_FIND_VIDEOSYNOPSIS_OBJECT* s,
                                            NET_OUT_FIND_VIDEOSYNOPSIS_OBJECT* d);
void SizedCopyAddStorageFileInfoInput(const NET_IN_ADD_STORAGE_FILE_INFO* s, NET_IN_ADD_STORAGE_FILE_INFO* d);
void SizedCopyAddVideoSynopsisPreTaskOutput(const NET_OUT_ADD_VIDEOSYNOPSIS_PRETASK* s,
                                            NET_OUT_ADD_VIDEOSYNOPSIS_PRETASK* d);
void SizedCopyAddVideoSynopsisInfoOutput(const NET_OUT_ADD_VIDEOSYNOPSIS_INFO* s, NET_OUT_ADD_VIDEOSYNOPSIS_INFO* d);
void SizedCopyAddVideoSynopsisPreTaskByChannelOutput(const NET_OUT_ADD_VIDEOSYNOPSIS_PRETASK_BY_CHANNEL* s,
                                                     NET_OUT_ADD_VIDEOSYNOPSIS_PRETASK_BY_CHANNEL* d);
void SizedCopyGetVideoSynopsisStateInput(const NET_IN_GET_VIDEOSYNOPSIS_STATE* s, NET_IN_GET_VIDEOSYNOPSIS_STATE* d);
void SizedCopyGetVideoSynopsisStateOutput(const NET_OUT_GET_VIDEOSYNOPSIS_STATE* s,
                                          NET_OUT_GET_VIDEOSYNOPSIS_STATE* d);
void SizedCopyStartFindVideoSynopsisHistoryOutput(const NET_OUT_START_FIND_VIDEOSYNOPSIS_HISTORY* s,
                                                  NET_OUT_START_FIND_VIDEOSYNOPSIS_HISTORY* d);
void SizedCopyDoFindVideoSynopsisHistoryInput(const NET_IN_DO_FIND_VIDEOSYNOPSIS_HISTORY* s,
                                              NET_IN_DO_FIND_VIDEOSYNOPSIS_HISTORY* d);
void SizedCopyDoFindVideoSynopsisHistoryOutput(const NET_OUT_DO_FIND_VIDEOSYNOPSIS_HISTORY* s,
                                               NET_OUT_DO_FIND_VIDEOSYNOPSIS_HISTORY* d);
void SizedCopyStopFindVideoSynopsisHistoryInput(const NET_IN_STOP_FIND_VIDEOSYNOPSIS_HISTORY* s,
                                                NET_IN_STOP_FIND_VIDEOSYNOPSIS_HISTORY* d);
void SizedCopyListBucketInput(const NET_IN_LIST_BUCKET* s, NET_IN_LIST_BUCKET* d);
void SizedCopyListBucketOutput(const NET_OUT_LIST_BUCKET* s, NET_OUT_LIST_BUCKET* d);
void SizedCopyListBucketFileOutput(const NET_OUT_LIST_BUCKET_FILE* s, NET_OUT_LIST_BUCKET_FILE* d);
void SizedCopyVideoSynopsisTimeBlock(const VideoSynopsisTimeBlockRecord* s, VideoSynopsisTimeBlockRecord* d);
void SizedCopyVideoSynopsisPathPair(const VideoSynopsisPathPairRecord* s, VideoSynopsisPathPairRecord* d);
void SizedCopyVideoSynopsisPathTime(const VideoSynopsisPathTimeRecord* s, VideoSynopsisPathTimeRecord* d);
