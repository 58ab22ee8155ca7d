#include "protocol/catalogue/SplitRequest.h"

#include "protocol/catalogue/RequestText.h"

namespace tamblix {
namespace req {

void CopyCompositeID(char (&field)[64], const char* id) {
  if (id != nullptr) CopyTextField(field, sizeof field, id, sizeof field);
}

void WriteSelector(Json::Value& root, uint32_t object, uint32_t channel, const char (&compositeID)[64],
                   bool signedChannel) {
  if (object != 0) return;
  if (FieldLength(compositeID) != 0)
    SetText(root["params"]["compositeID"], compositeID);
  else if (signedChannel)
    root["params"]["channel"] = static_cast<int32_t>(channel);
  else
    root["params"]["channel"] = channel;
}

Json::Value SplitEnvelope(const char* method, uint32_t session, uint32_t id, uint32_t object, uint32_t channel,
                          const char (&compositeID)[64], bool signedChannel) {
  Json::Value root;
  root["method"] = method;
  root["session"] = session;
  root["id"] = id;
  if (object != 0) root["object"] = object;
  WriteSelector(root, object, channel, compositeID, signedChannel);
  return root;
}

bool ReadSplitReply(const char* text, Json::Value& root, int* code, bool* result) {
  if (!ReadReply(text, root)) {
    *code = static_cast<int>(TAMBLIX_ERROR_DATA);
    return false;
  }
  const bool ok = ResultTrue(root);
  if (result != nullptr) *result = ok;
  *code = ok ? 0 : ErrorCodeFromReply(root);
  return ok;
}

}  // namespace req
}  // namespace tamblix
