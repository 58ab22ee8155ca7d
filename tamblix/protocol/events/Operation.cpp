#include "protocol/events/Operation.h"

#include <new>

#include "Utils/Log.h"
#include "protocol/RequestBase.h"
#include "protocol/catalogue/ReqVideoDiagnosis.h"
#include "protocol/catalogue/TrafficFluxStat.h"

COperation::~COperation() { Adopt(nullptr); }

void COperation::Adopt(IPDU* next) {
  if (request == next) return;
  delete request;
  request = next;
}

int COperation::SyncCodes() {
  if (request != nullptr) {
    request->classCode = typeCode;
    request->operationCode = subTypeCode;
  }
  return 0;
}

int COperation::Deserialize(const char* text, int length) {
  if (text == nullptr) return -1;
  CRequest* created = nullptr;
  int32_t* ownWord = nullptr;
  switch (typeCode) {
    case kOperationTrafficFluxStat: {
      auto* flux = new (std::nothrow) CReqTrafficFluxStat;
      if (flux != nullptr) ownWord = &flux->fourthCode;
      created = flux;
      break;
    }
    case kOperationVideoDiagnosis: {
      auto* diagnosis = new (std::nothrow) CReqVideoDiagnosis;
      if (diagnosis != nullptr) ownWord = &diagnosis->fourthCode;
      created = diagnosis;
      break;
    }
    default: return -1;
  }
  if (created == nullptr) {
    LogSetSource("Operation", __LINE__, 0);
    LogPrintf("Deserialize new F failure!");
    return -1;
  }
  Adopt(created);
  created->classCode = typeCode;
  created->operationCode = subTypeCode;
  created->requestId = static_cast<uint32_t>(thirdCode);
  // The fourth code goes to the first word after the CRequest part.
  *ownWord = fourthCode;
  return created->Deserialize(text, length);
}
