#include "convert/device/Language.h"

#include <cstring>

#include "Utils/SizedCopy.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/DeviceFrame.h"

using namespace tamblix::frame;
using namespace tamblix::device;

const char* const LanguageNames[kLanguageCount] = {
    "English",    "SimpChinese", "TradChinese", "Italian",  "Spanish",   "Japanese", "Russian",   "French",
    "German",     "Portugal",    "Turkey",      "Poland",   "Romanian",  "Hungarian", "Finnish",  "Estonian",
    "Korean",     "Farsi",       "Dansk",       "Czechish", "Bulgaria",  "Slovakian", "Slovenia", "Croatian",
    "Dutch",      "Greek",       "Ukrainian",   "Swedish",  "Serbian",   "Vietnamese", "Lithuanian", "Filipino",
    "Arabic",     "Catalan",     "Latvian",     "Thai",     "Hebrew",    "Bosnian"};

namespace {

bool IsString(const Json::Value& v) { return v.isString(); }

void ParseLanguage(const Json::Value& t, void* local) {
  int i = IndexOfText(t.asString(), LanguageNames, kLanguageCount, true);
  static_cast<tagCFG_LANGUAGE_INFO*>(local)->emLanguage = i < 0 ? 0 : i;
}

void PackLanguage(const void* local, Json::Value& v) {
  int i = static_cast<const tagCFG_LANGUAGE_INFO*>(local)->emLanguage;
  v = (i >= 0 && i < kLanguageCount) ? Json::Value(LanguageNames[i]) : Json::Value();
}

const SizedRecordType kLanguage = {sizeof(tagCFG_LANGUAGE_INFO), nullptr, IsString, ParseLanguage, PackLanguage,
                                   SizedCopyLanguage};

int Device_Language_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  return ParseSizedObject(szInBuffer, lpOutBuffer, dwOutBufferSize, pRetLen, kLanguage);
}
int Device_Language_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                           uint32_t dwOutBufferSize) {
  return PackSizedSingle(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, kLanguage);
}

int32_t ExactLanguage(const Json::Value& v) {
  if (!v.isString()) return 0;
  int i = IndexOfText(v.asString(), LanguageNames, kLanguageCount, false);
  return i < 0 ? 0 : i;
}

int Device_AppEventLanguage_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                  int* pRetLen) {
  if (szInBuffer == nullptr || *szInBuffer == '\0' || lpOutBuffer == nullptr ||
      dwOutBufferSize < sizeof(tagCFG_APP_EVENT_LANGUAGE_INFO))
    return 0;
  Json::Value root;
  if (!ReadDeviceReply(szInBuffer, root)) return 0;
  const Json::Value& t = Params(root, "table");
  if (t.isNull()) return 0;
  auto* r = static_cast<tagCFG_APP_EVENT_LANGUAGE_INFO*>(lpOutBuffer);
  r->emCurrLanguage = ExactLanguage(JsonMember(t, "CurrLanguage"));
  const Json::Value& all = JsonMember(t, "AllLanguages");
  unsigned n = Size(all) < 32 ? Size(all) : 32;
  if (!all.isArray()) n = 0;
  r->nLanguageCount = static_cast<int32_t>(n);
  for (unsigned i = 0; i < n; ++i) r->emLanguages[i] = ExactLanguage(all[i]);
  if (pRetLen) *pRetLen = sizeof(tagCFG_APP_EVENT_LANGUAGE_INFO);
  return 1;
}

int Device_AppEventLanguage_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                   uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || dwInBufferSize < sizeof(tagCFG_APP_EVENT_LANGUAGE_INFO) || szOutBuffer == nullptr ||
      dwOutBufferSize == 0)
    return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  const auto* r = static_cast<const tagCFG_APP_EVENT_LANGUAGE_INFO*>(lpInBuffer);
  Json::Value v(Json::objectValue);
  v["CurrLanguage"] = EnumText(r->emCurrLanguage, LanguageNames, kLanguageCount, "");
  int n = r->nLanguageCount < 32 ? r->nLanguageCount : 32;
  for (int i = 0; i < n; ++i) v["AllLanguages"].append(EnumText(r->emLanguages[i], LanguageNames, kLanguageCount, ""));
  return WriteText(v, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

const tamblix::ConverterEntry kEntries[] = {
    {"Language", Device_Language_Parse, Device_Language_Packet},
    {"AppEventLanguage", Device_AppEventLanguage_Parse, Device_AppEventLanguage_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
