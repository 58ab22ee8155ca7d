#include "protocol/catalogue/RequestText.h"

#include "Utils/HeapBlock.h"

namespace tamblix {
namespace req {

char* NewRequestText(const Json::Value& root, int* length) {
  if (length != nullptr) *length = 0;
  std::string text;
  try {
    text = JsonWriteCompact(root);
  } catch (...) {
    return nullptr;
  }
  char* out = tamblix::NewTextArray(text.size() + 1);
  if (out == nullptr) return nullptr;
  std::memcpy(out, text.c_str(), text.size() + 1);
  if (length != nullptr) *length = static_cast<int>(text.size());
  return out;
}

char* StoreRequestText(std::string& store, const Json::Value& root, int* length) {
  try {
    store = JsonWriteCompact(root);
  } catch (...) {
    return nullptr;
  }
  if (length != nullptr) *length = static_cast<int>(store.size());
  return &store[0];
}

bool ReadReply(const char* text, Json::Value& root) { return JsonParseText(text, root); }

void CopyTextField(char* field, size_t width, const char* source, size_t sourceWidth) {
  if (field == nullptr || width == 0) return;
  size_t n = source == nullptr ? 0 : strnlen(source, sourceWidth);
  if (n > width - 1) n = width - 1;
  if (n > 0) std::memmove(field, source, n);
  std::memset(field + n, 0, width - n);
}

int ReadInstanceReply(const char* text, uint32_t* object, bool onlyPresent) {
  Json::Value root;
  if (!ReadReply(text, root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  const Json::Value& result = JsonMember(root, "result");
  if (!onlyPresent || Has(result)) *object = ReadUInt(result);
  return *object != 0 ? 0 : ErrorCodeFromReply(root);
}

int ReadResultReply(const char* text) {
  Json::Value root;
  if (!ReadReply(text, root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  return ResultTrue(root) ? 0 : ErrorCodeFromReply(root);
}

int ReadStateReply(const char* text, int32_t* state) {
  Json::Value root;
  if (!ReadReply(text, root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  const Json::Value& result = JsonMember(root, "result");
  if (Has(result)) *state = ReadBool01(result);
  return *state != 0 ? 0 : ErrorCodeFromReply(root);
}

}  // namespace req
}  // namespace tamblix
