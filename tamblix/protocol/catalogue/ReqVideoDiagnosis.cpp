#include "protocol/catalogue/ReqVideoDiagnosis.h"

#include "protocol/RequestBase.h"

namespace {
void FreeText(NET_TEXT_BUFFER& text) {
  delete[] text.pszText;
  text.pszText = nullptr;
}
}  // namespace

void ReleaseRealDiagnosisResult(NET_REAL_DIAGNOSIS_RESULT* result) {
  if (result == nullptr) return;
  if (NET_VIDEODIAGNOSIS_COMMON_INFO* common = result->pstuCommonInfo) {
    FreeText(common->stuDeviceName);
    FreeText(common->stuProjectName);
    FreeText(common->stuTaskName);
    FreeText(common->stuProfileName);
    RequestFree(common);
    result->pstuCommonInfo = nullptr;
  }
  RequestFree(result->pDetailBuffer);
  result->pDetailBuffer = nullptr;
  RequestFree(result);
}
