#include "protocol/events/VideoInAnalyseParse.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "Utils/EventTypeRegistry.h"
#include "Utils/HeapBlock.h"
#include "Utils/JsonValue.h"
#include "Utils/Log.h"
#include "Utils/NameTables.h"
#include "protocol/events/EventWorkers.h"
#include "convert/analyse/AnalyseRule.h"
#include "convert/analysesetup/AnalyseSetup.h"

namespace as = tamblix::analysesetup;
using tamblix::JsonMember;
using tamblix::analyse::AnalyseRulesInfo;
using tamblix::analyse::kAnalyseClassCount;
using tamblix::analyse::kAnalyseClasses;

namespace {

constexpr uint32_t kRuleHeader = 528;
constexpr unsigned kMaxTemplateRules = 32;

const char* ClassName(int32_t index) {
  return index > 0 && index < kAnalyseClassCount ? kAnalyseClasses[index] : "";
}

int32_t ClassIndex(const Json::Value& value) {
  if (!value.isString()) return 0;
  std::string text = value.asString();
  for (int i = 1; i < kAnalyseClassCount; ++i)
    if (text == kAnalyseClasses[i]) return i;
  return 0;
}

// Bytes of the scene detail that the global template copies for a class.
size_t DetailBytes(int32_t sceneClass) {
  switch (sceneClass) {
    case 1:
    case 9: return 28;
    case 2: return sizeof(as::SceneDetailInfo);
    case 3: return 1028;
    case 4: return 192;
    default: return 0;
  }
}

// The common start of the three templates: a JSON text whose "result", when
// given, is true.
bool ReadReply(const char* text, Json::Value& root) {
  if (!tamblix::JsonParseText(text, root)) return false;
  const Json::Value& result = JsonMember(root, "result");
  return result.isNull() || tamblix::JsonBool(result);
}

}  // namespace

int CReqVideoInAnalyse::Parse(const char* method, const char* text, void* out, uint32_t size) {
  if (method == nullptr || text == nullptr || out == nullptr || size == 0) return 0;
  if (std::strcmp(method, "VideoInAnalyse.getTemplateGlobal") == 0)
    return size < sizeof(VideoInAnalyseGlobal) ? 0 : ParseTemplateGlobal(text, static_cast<VideoInAnalyseGlobal*>(out));
  if (std::strcmp(method, "VideoInAnalyse.getTemplateModule") == 0)
    return size < sizeof(as::AnalyseModuleInfo) ? 0
                                                : ParseTemplateModule(text, static_cast<as::AnalyseModuleInfo*>(out));
  if (std::strcmp(method, "VideoInAnalyse.getTemplateRule") == 0)
    return size < sizeof(AnalyseRulesInfo) ? 0 : ParseTemplateRule(text, out);
  return 1;
}

int CReqVideoInAnalyse::ParseTemplateGlobal(const char* text, VideoInAnalyseGlobal* out) {
  Json::Value root;
  if (!ReadReply(text, root)) return 0;
  const Json::Value& params = JsonMember(root, "params");
  const Json::Value& areas = JsonMember(params, "CalibrateArea");
  if (!areas.isNull()) as::ParseCalibrateAreas(areas, out->stuCalibrateAreas, 10, &out->nCalibrateAreaNum);
  auto* scene = tamblix::AllocRecord<as::AnalyseSceneInfo>();
  if (scene == nullptr) {
    LogSetSource("VideoInAnalyseParse", __LINE__, 0);
    LogPrintf("System Error!");
    return 0;
  }
  if (params.isObject() && params.isMember("Scene")) {
    const Json::Value& value = params["Scene"];
    if (as::ParseAnalyseScene(value, scene)) {
      const Json::Value& type = JsonMember(value, "Type");
      if (!type.isNull()) out->emSceneClass = ClassIndex(type);
      out->nSceneWord = scene->nPtzPresetId;
      std::memcpy(&out->stuDetail, &scene->stuDetail, DetailBytes(out->emSceneClass));
    }
  }
  tamblix::FreeBlock(scene);
  return 1;
}

int CReqVideoInAnalyse::ParseTemplateModule(const char* text, as::AnalyseModuleInfo* out) {
  Json::Value root;
  if (!ReadReply(text, root)) return 0;
  const Json::Value& params = JsonMember(root, "params");
  const char* name = ClassName(sceneClass);
  if (*name == '\0' || !params.isObject() || !params.isMember(name)) return 0;
  // The module converter fills a cleared record.
  std::memset(out, 0, sizeof *out);
  as::ParseAnalyseModule(params[name], out);
  return 1;
}

int CReqVideoInAnalyse::ParseTemplateRule(const char* text, void* out) {
  Json::Value root;
  if (!ReadReply(text, root)) return 0;
  auto* rules = static_cast<AnalyseRulesInfo*>(out);
  const Json::Value& params = JsonMember(root, "params");
  const char* name = ClassName(sceneClass);
  if (*name == '\0' || !params.isObject() || !params.isMember(name)) return 0;
  const Json::Value& table = params[name];
  if (!table.isObject()) return 0;
  std::vector<std::string> names = table.getMemberNames();
  if (names.size() > kMaxTemplateRules) names.resize(kMaxTemplateRules);
  const unsigned n = static_cast<unsigned>(names.size());
  rules->nRuleCount = static_cast<int32_t>(n);

  int32_t codes[kMaxTemplateRules] = {};
  int32_t classes[kMaxTemplateRules] = {};
  uint64_t need = static_cast<uint64_t>(n) * kRuleHeader;
  for (unsigned i = 0; i < n; ++i) {
    const Json::Value& rule = table[names[i]];
    const Json::Value& type = JsonMember(rule, "Type");
    const Json::Value& cls = JsonMember(rule, "Class");
    if (type.isNull() || cls.isNull()) continue;
    std::string typeName = type.isString() ? type.asString() : std::string();
    codes[i] = EventTypeFromName(typeName.c_str());
    // The size the rule's entry takes, as every rule parse into a caller's buffer counts it.
    const uint32_t size = codes[i] != 0 ? tamblix::analyse::RuleRecordSize(codes[i]) : 0;
    if (size == 0) return 0;
    classes[i] = ClassIndex(cls);
    need += static_cast<uint64_t>(size);
  }
  if (rules->nRuleLen < 0 || need > static_cast<uint64_t>(rules->nRuleLen)) return 0;
  // A scene without rules fills nothing: a buffer it is given is still
  // cleared, and none is needed.
  if (n == 0) {
    if (rules->pRuleBuf != nullptr) std::memset(rules->pRuleBuf, 0, static_cast<size_t>(rules->nRuleLen));
    return 1;
  }
  if (rules->pRuleBuf == nullptr) return 0;
  // Filled as a rule list fills its cleared buffer.
  tamblix::analyse::RuleListHead head;
  if (head.get() == nullptr) return 0;
  std::memset(rules->pRuleBuf, 0, static_cast<size_t>(rules->nRuleLen));

  int32_t offset = 0;
  for (unsigned i = 0; i < n; ++i) {
    const Json::Value& rule = table[names[i]];
    if (rule.isNull()) continue;
    tamblix::analyse::RuleClassInfo info{};
    info.nClass = classes[i];
    int written = tamblix::analyse::DispatchRuleParse(rule, codes[i], offset, &info, rules, head.get());
    if (written <= 0) return 0;
    offset += written;
  }
  return 1;
}

int ParseVideoInAnalyse(const char* szMethod, int32_t nTemplateType, const char* szInBuffer, void* lpOutBuffer,
                        uint32_t dwOutBufferSize) {
  auto* request = new (std::nothrow) CReqVideoInAnalyse(nTemplateType);
  if (request == nullptr) return static_cast<int>(0x80000001u);
  int result = request->Parse(szMethod, szInBuffer, lpOutBuffer, dwOutBufferSize);
  delete request;
  return result;
}
