#include "protocol/catalogue/ReqVideoDiagnosis.h"

#include "protocol/RequestBase.h"

void ReleaseRealDiagnosisResult(NET_REAL_DIAGNOSIS_RESULT* result) {
  if (result == nullptr) return;
  if (NET_VIDEODIAGNOSIS_COMMON_INFO* common = result->pstuCommonInfo) {
    FreeTextBuffer(&common->stuDeviceName);
    FreeTextBuffer(&common->stuProjectName);
    FreeTextBuffer(&common->stuTaskName);
    FreeTextBuffer(&common->stuProfileName);
    RequestFree(common);
    result->pstuCommonInfo = nullptr;
  }
  RequestFree(result->pDetailBuffer);
  result->pDetailBuffer = nullptr;
  RequestFree(result);
}
