// Video diagnosis: the result records (a common part and one detail per
// detection that ran) and their release. The request class joins them later.
#pragma once

#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/TextBuffer.h"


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
  int32_t emVideoStream;
  int32_t emResultType;
  int32_t bCollectivityState;
  int32_t emFailedCause;
  char szFailedCause[64];
  char szResultAddress[128];
  int32_t nFrameRate;
  int32_t nFrameWidth;
  int32_t nFrameHeight;
  int32_t nBackPicAddressNum;
  char szBackPicAddress[8][128];
  char szResultAddressEx[256];
};

// Payload of a diagnosis event (code 290).
struct NET_REAL_DIAGNOSIS_RESULT {
  uint32_t dwSize;
  NET_VIDEODIAGNOSIS_COMMON_INFO* pstuCommonInfo;  // owned
  int32_t nDetailNum;
  void* pDetailBuffer;  // owned: nDetailNum headers, each followed by its detail
  int32_t nDetailBufferSize;
};

// Frees the common part's four texts and the common part, the detail buffer
// and the result itself.
void ReleaseRealDiagnosisResult(NET_REAL_DIAGNOSIS_RESULT* result);
