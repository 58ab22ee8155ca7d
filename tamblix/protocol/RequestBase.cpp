#include "protocol/RequestBase.h"

#include <cstring>
#include <new>

#include "Utils/HeapBlock.h"
#include "Utils/JsonValue.h"
#include "Utils/Log.h"
#include "protocol/LenientJson.h"
#include "protocol/SharedJson.h"
#include "protocol/catalogue/ReqVideoDiagnosis.h"

IREQ::IREQ(const char* m) : method(m ? m : "") {}

void IREQ::SetTarget(const char* t) {
  if (t != nullptr) target = t;
}

void IREQ::SetHeader(const REQ_HEADER* header) {
  if (header == nullptr) return;
  session = header->nSessionId;
  id = header->nRequestId;
  object = header->nObjectId;
}

bool IREQ::PackParams(Json::Value&) { return true; }
bool IREQ::ParseParams(Json::Value&) { return true; }

char* IREQ::Serialize(int* length) {
  if (length != nullptr) *length = 0;
  try {
    Json::Value root;
    if (!PackParams(root)) return nullptr;
    root["method"] = method;
    root["session"] = session;
    root["id"] = id;
    if (object != 0) root["object"] = object;
    if (!root.isMember("params")) root["params"] = Json::Value();
    if (!target.empty()) root["target"] = target;
    std::string text = tamblix::JsonWriteCompact(root);
    char* out = tamblix::NewTextArray(text.size() + 1);
    if (out == nullptr) return nullptr;  // no text, so no length either
    std::memcpy(out, text.c_str(), text.size() + 1);
    if (length != nullptr) *length = static_cast<int>(text.size());
    return out;
  } catch (...) {
    // PackParams of a derived class met a value of the wrong type.
    if (length != nullptr) *length = 0;
    return nullptr;
  }
}

int IREQ::Deserialize(const char* text, int length) {
  if (text == nullptr) {
    LogSetSource("IREQ", __LINE__, 0);
    LogPrintf("pBuf=%p, nLen=%d", static_cast<const void*>(text), length);
    return static_cast<int>(TAMBLIX_ERROR_DATA);
  }
  Json::Value reply;
  // A garbled reply is no success.
  if (!tamblix::JsonParseText(text, reply)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  try {
    const Json::Value& result = tamblix::JsonMember(reply, "result");
    // A request that creates an instance receives its number here; a number
    // above 2^63 - 1 names no instance.
    if (tamblix::IsInteger(result)) object = tamblix::LenientUInt(result);
    int r = ParseParams(reply) ? 0 : static_cast<int>(TAMBLIX_ERROR_DATA);
    if (result.isBool() && !result.asBool()) r = ErrorCodeFromReply(reply);
    return r;
  } catch (...) {
    return static_cast<int>(TAMBLIX_ERROR_DATA);
  }
}

bool InstanceRequest::ParseParams(Json::Value& reply) {
  object = tamblix::LenientUInt(tamblix::JsonMember(reply, "result"));
  return object != 0;
}

void* RequestAlloc(size_t count, size_t size) {
  if (count == 0 || size == 0 || count > UINT32_MAX / size) return nullptr;
  return tamblix::AllocArray(count, size);
}

void RequestFree(void* record) { tamblix::FreeBlock(record); }

CRequest::CRequest() = default;

CRequest::~CRequest() {
  requestText.clear();
  for (EVENT_DATA* event : TakeEvents()) DeleteEventData(event);
}

void CRequest::ReleaseEventData(EVENT_DATA* event) {
  if (event == nullptr || event->pData == nullptr) return;
  if (event->nEventType == 281) {
    RequestFree(event->pData);
  } else if (event->nEventType == 290) {
    ReleaseRealDiagnosisResult(static_cast<NET_REAL_DIAGNOSIS_RESULT*>(event->pData));
  } else {
    return;
  }
  // Freed: a later DeleteEventData must not free it again.
  event->pData = nullptr;
  event->nDataSize = 0;
}

void CRequest::DeleteEventData(EVENT_DATA* event) {
  if (event == nullptr) return;
  ReleaseEventData(event);
  RequestFree(event);
}

void CRequest::SetRequestHeader(const REQ_HEADER* header) {
  if (header == nullptr) return;
  sessionId = header->nSessionId;
  requestId = header->nRequestId;
  objectId = header->nObjectId;
}

void CRequest::AppendEvent(EVENT_DATA* event) {
  if (event == nullptr) return;
  lock.Lock();
  try {
    events.push_back(event);
  } catch (...) {
    lock.Unlock();
    DeleteEventData(event);
    return;
  }
  lock.Unlock();
}

std::list<EVENT_DATA*> CRequest::TakeEvents() {
  std::list<EVENT_DATA*> taken;
  lock.Lock();
  taken.swap(events);
  lock.Unlock();
  return taken;
}
