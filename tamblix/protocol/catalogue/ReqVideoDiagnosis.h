// Video diagnosis: the request of the diagnosis server and its manager
// (attach, detach, finding stored results), the result records (a common
// part and one detail per detection that ran) and their parsers.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/RequestBase.h"
#include "protocol/TextBuffer.h"

// ---- result records ----

struct NET_VIDEODIAGNOSIS_COMMON_INFO {
  uint32_t dwSize;
  int32_t nChannel;
  NET_TEXT_BUFFER stuProjectName;
  NET_TEXT_BUFFER stuTaskName;
  NET_TEXT_BUFFER stuProfileName;
  NET_TEXT_BUFFER stuDeviceName;
  DateTime stuStartTime;
  DateTime stuEndTime;
  int32_t nVideoChannel;
  int32_t emVideoStream;       // VideoStreamFromName
  int32_t emResultType;        // 0 "Rotation"/"Tour", 1 "Real"/"RealTime", 2 other
  int32_t bCollectivityState;  // "Successed" in any case
  int32_t emFailedCause;       // 0 when the examination succeeded
  char szFailedCause[64];
  char szResultAddress[128];
  int32_t nFrameRate;
  int32_t nFrameWidth;
  int32_t nFrameHeight;
  int32_t nBackPicAddressNum;  // at most 8
  char szBackPicAddress[8][128];
  char szResultAddressEx[256];
};

// Payload of a diagnosis event (code 290).
struct NET_REAL_DIAGNOSIS_RESULT {
  uint32_t dwSize;
  NET_VIDEODIAGNOSIS_COMMON_INFO* pstuCommonInfo;  // owned, with its four texts
  int32_t nDetailNum;
  void* pDetailBuffer;  // owned: nDetailNum headers, each followed by its detail; may be null
  int32_t nDetailBufferSize;
};

// Frees the common part's four texts and the common part, the detail buffer
// and the result itself.
void ReleaseRealDiagnosisResult(NET_REAL_DIAGNOSIS_RESULT* result);

struct NET_DIAGNOSIS_DETAIL_HEADER {
  uint32_t dwSize;  // 268
  char szDetailType[260];
  int32_t nDetailSize;  // dwSize of the detail behind it; 0 for an unknown name
};
// "State": "Normal" 1, "Warning" 2, "Abnormal" 3 (any case), else 0.
struct NET_DIAGNOSIS_DETAIL_STATE {
  uint32_t dwSize;  // 16
  int32_t nValue;
  int32_t emState;
  int32_t nDuration;
};
struct NET_DIAGNOSIS_DETAIL_PICTURE {
  uint32_t dwSize;  // 272
  int32_t nValue;
  int32_t emState;
  int32_t nDuration;
  char szPicUrl[256];
};
struct NET_DIAGNOSIS_DETAIL_LOSS {
  uint32_t dwSize;  // 268
  int32_t emState;
  int32_t nDuration;
  char szPicUrl[256];
};
struct NET_DIAGNOSIS_DETAIL_FROZEN {
  uint32_t dwSize;  // 12
  int32_t emState;
  int32_t nDuration;
};
struct NET_DIAGNOSIS_DETAIL_STREAM {
  uint32_t dwSize;  // 16
  int32_t nSignal;
  int32_t nStream;
  int32_t nIFrame;
};
// "" 0, "Normal" 1, "NotObey" 2, "NotMove" 3, "NotDetect" 4 (exact).
struct NET_DIAGNOSIS_DETAIL_PTZ_MOVING {
  uint32_t dwSize;  // 28
  int32_t emUp, emDown, emLeft, emRight, emZoomWide, emZoomTele;
};
struct NET_DIAGNOSIS_DETAIL_ALGORITHM {
  uint32_t dwSize;  // 36
  int32_t bFaceAlgorithm, nFaceAlgorithmValue;
  int32_t bHumanBodyAlgorithm, nHumanBodyAlgorithmValue;
  int32_t bVehicleAlgorithm, nVehicleAlgorithmValue;
  int32_t bPlateNumAlgorithm, nPlateNumAlgorithmValue;
};
static_assert(sizeof(NET_DIAGNOSIS_DETAIL_HEADER) == 268 && sizeof(NET_DIAGNOSIS_DETAIL_STATE) == 16 &&
                  sizeof(NET_DIAGNOSIS_DETAIL_PICTURE) == 272 && sizeof(NET_DIAGNOSIS_DETAIL_LOSS) == 268 &&
                  sizeof(NET_DIAGNOSIS_DETAIL_FROZEN) == 12 && sizeof(NET_DIAGNOSIS_DETAIL_STREAM) == 16 &&
                  sizeof(NET_DIAGNOSIS_DETAIL_PTZ_MOVING) == 28 && sizeof(NET_DIAGNOSIS_DETAIL_ALGORITHM) == 36,
              "diagnosis detail layouts");

// The twenty detection names, in the order ParseDiagnosisDetail tries them
// and found results hold their pairs.
constexpr int kDiagnosisDetailKinds = 20;
const char* DiagnosisDetailName(int index);

// 1 when it filled the record; 0 for a null record or object. With
// `makeBuffers` the four texts get buffers of their own (text length + 1,
// at most 260 bytes); otherwise the record's own buffers are filled.
int ParseDiagnosisCommonInfo(const Json::Value& result, NET_VIDEODIAGNOSIS_COMMON_INFO* record, bool makeBuffers);
// 1 when it filled the record of the name's shape (names compare in any
// case); 0 for a null record, a missing member or an unknown name.
int ParseDiagnosisDetail(const char* name, const Json::Value& detail, void* record);
// 1 for "Normal", "Warning", "Abnormal" (any case); 0 otherwise; a null text
// writes nothing.
int DiagnosisStateFromName(const char* text, int32_t* state);
// The largest detail record: 272 bytes.
int GetMaxDiagnosisDetailSize();

// ---- operation records ----

struct NET_DIAGNOSIS_DETECTION_TYPE {
  int32_t nReserved1;
  const char* pszDetectionType;  // such as "VideoBlurDetection"
  int32_t nReserved2;
};
struct NET_IN_START_FIND_VIDEODIAGNOSIS {
  int32_t anReserved1[4];
  const char* pszDevice;  // null writes a null "Device"
  int32_t nReserved2;
  DateTime stuStartTime;
  DateTime stuEndTime;
  int32_t nVideoChannel;
  int32_t nDetectionNum;
  const NET_DIAGNOSIS_DETECTION_TYPE* pstuDetections;
  char szProject[260];
  int32_t nCollectivityStateNum;    // at most 2 are written
  int32_t emCollectivityStates[2];  // 0 "Successed", 1 "Failed"
};
struct NET_OUT_START_FIND_VIDEODIAGNOSIS {
  int32_t anReserved[2];
  uint32_t nTotalCount;
};
struct NET_IN_DO_FIND_VIDEODIAGNOSIS {
  int32_t anReserved[3];
  int32_t nCount;
  int32_t nBeginNumber;
};
// One found result, all prepared by the caller: its common record with its
// text buffers, and for each of the twenty detections a flag and the
// caller's detail record of that detection's shape (null: not wanted).
struct NET_VIDEODIAGNOSIS_DETAIL_PAIR {
  int32_t bFilled;
  void* pDetail;
};
struct NET_VIDEODIAGNOSIS_FIND_RESULT {
  int32_t nReserved;
  NET_VIDEODIAGNOSIS_COMMON_INFO* pstuCommonInfo;
  NET_VIDEODIAGNOSIS_DETAIL_PAIR stuDetails[kDiagnosisDetailKinds];
};
struct NET_OUT_DO_FIND_VIDEODIAGNOSIS {
  int32_t nReserved;
  uint32_t nMaxCount;
  uint32_t nFoundCount;
  NET_VIDEODIAGNOSIS_FIND_RESULT* pstuResults;
};

enum : int32_t {
  VIDEODIAGNOSIS_CLASS = 0xe0001,
  VIDEODIAGNOSIS_ATTACH = 0xe0002,
  VIDEODIAGNOSIS_START_FIND = 0xe0004,
  VIDEODIAGNOSIS_DO_FIND = 0xe0006,
  VIDEODIAGNOSIS_STOP_FIND = 0xe0008,
  VIDEODIAGNOSIS_MANAGER_START_FIND = 0xe000a,
  VIDEODIAGNOSIS_MANAGER_DO_FIND = 0xe000c,
  VIDEODIAGNOSIS_MANAGER_STOP_FIND = 0xe000e,
  VIDEODIAGNOSIS_MANAGER_ATTACH = 0xe0010,
  VIDEODIAGNOSIS_DETACH = 0xe0012,
  VIDEODIAGNOSIS_MANAGER_DETACH = 0xe0014,
  VIDEODIAGNOSIS_EVENT = 290,  // event code of a result notification
};

// The owner sets classCode, operationCode (the method), the header, pParam
// and, for attach, detach and fetch, serviceObject, nProc and nToken. An
// attach's notifications become queued events (TakeEvents).
class CReqVideoDiagnosis : public CRequest {
 public:
  CReqVideoDiagnosis() = default;
  CReqVideoDiagnosis(const CReqVideoDiagnosis&) = delete;
  CReqVideoDiagnosis& operator=(const CReqVideoDiagnosis&) = delete;
  // session <- triple[0], id <- triple[1], object <- triple[2].
  void SetSessionIdObject(const int32_t triple[3]);
  // The object's own text, valid until the next call; null when it cannot be written.
  char* Serialize(int* length) override;
  // 1 for a JSON text of a type that is read, else 0.
  int Deserialize(const char* text, int length) override;

  // The first word of the request's own: the owning operation's fourth code.
  int32_t fourthCode = -1;

 private:
  int ParseDiagnosisNotify(const Json::Value& root);
  int ParseDiagnosisFindResults(const Json::Value& root);
};
