#include "protocol/RequestBase.h"

#include <cstring>
#include <new>

#include "Utils/JsonValue.h"
#include "Utils/Log.h"
#include "protocol/SharedJson.h"

IREQ::IREQ(const char* m) : method(m ? m : "") {}

void IREQ::SetTarget(const char* t) {
  if (t != nullptr) target = t;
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
    if (length != nullptr) *length = static_cast<int>(text.size());
    char* out = new (std::nothrow) char[text.size() + 1];
    if (out == nullptr) return nullptr;
    std::memcpy(out, text.c_str(), text.size() + 1);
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
  if (!tamblix::JsonParseText(text, reply)) return 0;
  try {
    const Json::Value& result = tamblix::JsonMember(reply, "result");
    // A request that creates an instance receives its number here.
    if (result.type() == Json::intValue)
      object = result.asInt64() < 0 ? 0u : static_cast<uint32_t>(result.asInt64());
    else if (result.type() == Json::uintValue)
      object = static_cast<uint32_t>(result.asUInt64());
    int r = ParseParams(reply) ? 0 : static_cast<int>(TAMBLIX_ERROR_DATA);
    if (result.isBool() && !result.asBool()) r = ErrorCodeFromReply(reply);
    return r;
  } catch (...) {
    return static_cast<int>(TAMBLIX_ERROR_DATA);
  }
}

CRequest::CRequest() = default;

CRequest::~CRequest() {
  requestText.clear();
  events.clear();  // the items themselves belong to whoever received them
}

void CRequest::FreeEventPayload(EventItem* item) {
  if (item == nullptr || item->payload == nullptr) return;
  if (item->code == 281) {
    ::operator delete(item->payload);
  } else if (item->code == 290) {
    auto* result = static_cast<DiagnosisResult*>(item->payload);
    if (result->detail != nullptr) {
      FreeTextBuffer(&result->detail->buffers[3]);
      FreeTextBuffer(&result->detail->buffers[0]);
      FreeTextBuffer(&result->detail->buffers[1]);
      FreeTextBuffer(&result->detail->buffers[2]);
      delete result->detail;
      result->detail = nullptr;
    }
    ::operator delete(result->block);
    result->block = nullptr;
    delete result;
  }
}
