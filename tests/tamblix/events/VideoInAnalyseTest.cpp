// CORVA_ParseVideoInAnalyse: the global, module and rule templates of a scene
// class read into the caller's buffer, and the buffers too short for them
// refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Utils/NameTables.h"
#include "Utils/EventTypeRegistry.h"
#include "convert/analyse/AnalyseRule.h"
#include "convert/analyse/RuleRecords.h"
#include "protocol/events/VideoInAnalyseParse.h"
#include "tamblix/tamblix.h"

namespace as = tamblix::analysesetup;
using tamblix::analyse::AnalyseRulesInfo;

namespace {

// The tests pass these scene class codes to the parser and also compare them with the class it
// stores: "Normal" must come back as 1, "Traffic" as 2.
constexpr int kNormal = 1;
constexpr int kTraffic = 2;

// The length handed over is text.size(), so the terminating zero is not counted. The return value
// is 1 for success and 0 for a refusal.
int Call(const char* method, int sceneClass, const std::string& text, void* out, uint32_t size) {
  return CORVA_ParseVideoInAnalyse(method, sceneClass, text.c_str(), static_cast<uint32_t>(text.size()), out, size);
}

const char* const kGlobal = "VideoInAnalyse.getTemplateGlobal";
const char* const kModule = "VideoInAnalyse.getTemplateModule";
const char* const kRule = "VideoInAnalyse.getTemplateRule";

TEST(VideoInAnalyseTemplates, GlobalCopiesTheDetailOfItsSceneClass) {
  auto out = std::make_unique<VideoInAnalyseGlobal>();
  // A record filled with 0x5A shows which bytes the parser wrote: an untouched int32_t reads as
  // 0x5A5A5A5A, while a field that was cleared reads as 0.
  std::memset(out.get(), 0x5A, sizeof *out);
  const std::string traffic = R"({"result":true,"params":{"CalibrateArea":[{},{}],"Scene":{"Type":"Traffic",
      "Depth":"Far","PtzPresetId":7,"Detail":{"CompatibleModeOfTrafficRule":"NewTrafficRule","NearDetectPoint":[3,4]}}}})";
  EXPECT_EQ(Call(kGlobal, kTraffic, traffic, out.get(), sizeof *out), 1);
  // Two empty objects still count as two areas, because the count follows the array's length and
  // not its content.
  EXPECT_EQ(out->nCalibrateAreaNum, 2);
  EXPECT_EQ(out->emSceneClass, kTraffic);
  EXPECT_EQ(out->nSceneWord, 7);  // the preset id, not the depth (2 for "Far")
  EXPECT_EQ(out->stuDetail.stuTraffic.abCompatibleMode, 1);
  EXPECT_EQ(out->stuDetail.stuTraffic.nCompatibleMode, 1);
  EXPECT_EQ(out->stuDetail.stuTraffic.stuNearDetectPoint.x, 3);
  // The whole detail is the scene's: its last byte is the scene's zero.
  EXPECT_EQ(reinterpret_cast<const unsigned char*>(out.get())[sizeof *out - 1], 0);

  std::memset(out.get(), 0x5A, sizeof *out);
  const std::string atm = R"({"params":{"Scene":{"Type":"ATM","Detail":{}}}})";
  // The argument still says kTraffic, but the record must say 5. The stored class comes from
  // "Type" in the reply, not from the caller's argument.
  EXPECT_EQ(Call(kGlobal, kTraffic, atm, out.get(), sizeof *out), 1);
  EXPECT_EQ(out->emSceneClass, 5);
  EXPECT_EQ(out->nSceneWord, 0);
  // Nothing of the detail is written for a class without one, nor the areas.
  EXPECT_EQ(reinterpret_cast<const unsigned char*>(&out->stuDetail)[0], 0x5A);
  // A reply without "CalibrateArea" does not even reset the count, so a caller that reuses a
  // record would see the old number.
  EXPECT_EQ(out->nCalibrateAreaNum, 0x5A5A5A5A);

  // The same text passed above with the full size; a buffer one byte short is enough for a
  // refusal.
  EXPECT_EQ(Call(kGlobal, kTraffic, traffic, out.get(), sizeof *out - 1), 0);
  EXPECT_EQ(Call(kGlobal, kTraffic, R"({"result":false,"params":{}})", out.get(), sizeof *out), 0);
  EXPECT_EQ(Call(kGlobal, kTraffic, "{not json", out.get(), sizeof *out), 0);
}

TEST(VideoInAnalyseTemplates, ModuleReadsTheMemberOfItsSceneClass) {
  auto out = std::make_unique<as::AnalyseModuleInfo>();
  std::memset(out.get(), 0x5A, sizeof *out);
  const std::string text = R"({"params":{"Normal":{"ObjectType":"Human","Sensitivity":4}}})";
  EXPECT_EQ(Call(kModule, kNormal, text, out.get(), sizeof *out), 1);
  EXPECT_STREQ(out->szObjectType, "Human");
  EXPECT_EQ(out->bySensitivity, 4);
  EXPECT_EQ(Call(kModule, kNormal, text, out.get(), sizeof *out - 1), 0);
  // The reply holds only "Normal". Class 2 therefore finds no member of its own, and 0, 85 and -1
  // are refused as well; none of them falls back to the member that is there.
  for (int sceneClass : {0, kTraffic, 85, -1}) EXPECT_EQ(Call(kModule, sceneClass, text, out.get(), sizeof *out), 0);
}

TEST(VideoInAnalyseTemplates, UnknownMethodsAndMissingArguments) {
  char out[32] = {};
  // Method names are matched with their case, so the small "g" makes this one unknown. An unknown
  // method returns 1 and leaves the buffer as it was, so a result of 1 alone does not prove that a
  // template was read.
  EXPECT_EQ(Call("VideoInAnalyse.getTemplateglobal", kTraffic, "{}", out, sizeof out), 1);
  EXPECT_EQ(Call("VideoInAnalyse.getTemplate", kTraffic, "{}", out, sizeof out), 1);
  EXPECT_EQ(std::string(out, sizeof out), std::string(sizeof out, '\0'));
  // From here each call spoils one argument: a text length of 0, no method, no output pointer, an
  // output size of 0. Each is refused with 0.
  EXPECT_EQ(CORVA_ParseVideoInAnalyse(kRule, kNormal, "{}", 0, out, sizeof out), 0);
  EXPECT_EQ(CORVA_ParseVideoInAnalyse(nullptr, kNormal, "{}", 2, out, sizeof out), 0);
  EXPECT_EQ(CORVA_ParseVideoInAnalyse(kRule, kNormal, "{}", 2, nullptr, sizeof out), 0);
  EXPECT_EQ(CORVA_ParseVideoInAnalyse(kRule, kNormal, "{}", 2, out, 0), 0);
}

// Builds a reply with the given number of rules under "Normal", all of one type. With 0 rules the
// member is still there as an empty object, which is the "scene without rules" case below.
std::string RuleTable(int rules, const char* type = "CrossLineDetection") {
  std::string s = R"({"params":{"Normal":{)";
  for (int i = 0; i < rules; ++i) {
    char name[16];
    // The two-digit number keeps name order equal to number order: "r09" sorts before "r10", while
    // "r9" would sort after it.
    std::snprintf(name, sizeof name, "r%02d", i);
    s += std::string(i ? "," : "") + "\"" + name + R"(":{"Type":")" + type +
         R"(","Class":"Normal","Name":")" + name + R"(","Config":{"DetectLine":[[1,2],[3,4]]}})";
  }
  return s + "}}}";
}

// Owns a rule buffer and the info record that points into it. The vector must not be resized after
// construction, since pRuleBuf would then point at freed memory.
struct Rules {
  std::vector<char> bytes;
  AnalyseRulesInfo info{};
  // The 64 extra bytes lie past the length told to the parser. They keep their 0x5A unless
  // something writes beyond nRuleLen, and reading them stays inside the vector.
  explicit Rules(size_t size) : bytes(size + 64, 0x5A) {
    info.pRuleBuf = bytes.data();
    info.nRuleLen = static_cast<int32_t>(size);
  }
};

TEST(VideoInAnalyseTemplates, RulesFillTheCallersBufferUpToItsLength) {
  // Each entry is a 528-byte head followed by the record of its rule type, so this sum is also the
  // distance from one rule to the next.
  const uint32_t one = 528 + static_cast<uint32_t>(GetRuleStructSize(EventTypeFromName("CrossLineDetection")));
  // A type unknown to the size table could give a size of 0, and the offsets below would then
  // check nothing useful.
  ASSERT_GT(one, 528u);
  {
    Rules r(2 * one);
    EXPECT_EQ(Call(kRule, kNormal, RuleTable(2), &r.info, sizeof r.info), 1);
    EXPECT_EQ(r.info.nRuleCount, 2);
    auto* head = reinterpret_cast<tamblix::analyse::CFG_RULE_INFO*>(r.bytes.data());
    EXPECT_EQ(head->nRuleType, static_cast<uint32_t>(EventTypeFromName("CrossLineDetection")));
    EXPECT_EQ(head->stuClassInfo.nClass, kNormal);
    auto* second = reinterpret_cast<tamblix::analyse::CFG_RULE_INFO*>(r.bytes.data() + one);
    EXPECT_EQ(second->nRuleType, head->nRuleType);
    EXPECT_EQ(r.bytes[2 * one], 0x5A);  // nothing beyond the buffer's length
  }
  {
    // One byte less than two entries need refuses the whole call; the first rule is not delivered
    // alone.
    Rules r(2 * one - 1);
    EXPECT_EQ(Call(kRule, kNormal, RuleTable(2), &r.info, sizeof r.info), 0);
  }
  {
    // The buffer has room for all 40 rules, so the count of 32 comes from the parser's own limit
    // and not from the length.
    Rules r(40 * one);
    EXPECT_EQ(Call(kRule, kNormal, RuleTable(40), &r.info, sizeof r.info), 1);
    EXPECT_EQ(r.info.nRuleCount, 32);
    EXPECT_EQ(r.bytes[32 * one], 0);  // cleared, but no 33rd rule
    EXPECT_EQ(reinterpret_cast<tamblix::analyse::CFG_RULE_INFO*>(r.bytes.data() + 32 * one)->nRuleType, 0u);
  }
  // Four entries fit here while the tables hold one rule each, so the refusals below cannot come
  // from a lack of room in the rule buffer.
  Rules r(4 * one);
  // A rule of unknown type, a rule without "Class", another scene class.
  EXPECT_EQ(Call(kRule, kNormal, RuleTable(1, "NoSuchRule"), &r.info, sizeof r.info), 0);
  EXPECT_EQ(Call(kRule, kNormal, R"({"params":{"Normal":{"a":{"Type":"CrossLineDetection"}}}})", &r.info,
                 sizeof r.info),
            0);
  EXPECT_EQ(Call(kRule, kTraffic, RuleTable(1), &r.info, sizeof r.info), 0);
  EXPECT_EQ(Call(kRule, kNormal, RuleTable(1), &r.info, sizeof r.info - 1), 0);

  // A scene without rules needs no rule buffer: success.
  AnalyseRulesInfo none{};
  // A count other than 0 beforehand proves that the parser writes the 0 itself.
  none.nRuleCount = 7;
  EXPECT_EQ(Call(kRule, kNormal, RuleTable(0), &none, sizeof none), 1);
  EXPECT_EQ(none.nRuleCount, 0);
  // A negative length is refused even though no rule needs the buffer.
  none.nRuleLen = -1;
  EXPECT_EQ(Call(kRule, kNormal, RuleTable(0), &none, sizeof none), 0);
  // A buffer it is given is cleared all the same.
  std::vector<char> kept(64, 'k');
  AnalyseRulesInfo given{5, kept.data(), 64};
  EXPECT_EQ(Call(kRule, kNormal, RuleTable(0), &given, sizeof given), 1);
  EXPECT_EQ(given.nRuleCount, 0);
  EXPECT_EQ(kept, std::vector<char>(64, '\0'));
  // The length promises room for four rules but there is no buffer. With one rule to store this
  // must be refused, unlike the empty scene above.
  AnalyseRulesInfo bufferless{0, nullptr, 4 * static_cast<int32_t>(one)};
  EXPECT_EQ(Call(kRule, kNormal, RuleTable(1), &bufferless, sizeof bufferless), 0);
}

// Rule types whose records are not multiples of 8 bytes, with the record
// sizes of the rule-type table: from the second rule on, entries lie off an
// 8-byte boundary by turns. Smoke rules share the fire rule's record.
struct OddType {
  const char* name;
  uint32_t size;
  void (*expect)(const char* record, int rule);
};

// Checks one record against the values OddRuleTable derives from the rule number. Rule 5, for
// example, has bEnable 1, nMinDuration 1005, nPtzPresetId 105, recordLatch 305 and sensitivity
// 205, so a record read from the wrong place shows up at once.
template <typename R>
void ExpectRuleRecord(const char* at, int i, int32_t R::*sensitivity) {
  auto r = std::make_unique<R>();
  std::memcpy(static_cast<void*>(r.get()), at, sizeof(R));  // the record may lie unaligned
  EXPECT_EQ(std::string(r->szName), "rule-" + std::to_string(i));
  EXPECT_EQ(r->bEnable, i % 2);
  EXPECT_EQ(r->nMinDuration, 1000 + i);
  EXPECT_EQ(r->nPtzPresetId, 100 + i);
  EXPECT_EQ(r->stuLinkage.stuEventHandler.recordLatch, 300 + i);
  // The preservation entry passes a null member pointer, and its sensitivity is then not checked.
  if (sensitivity != nullptr) {
    EXPECT_EQ(r.get()->*sensitivity, 200 + i);
  }
}

void ExpectFire(const char* at, int i) {
  ExpectRuleRecord<tamblix::analyse::FireDetectionRuleInfo>(at, i,
                                                            &tamblix::analyse::FireDetectionRuleInfo::nSensitivity);
}

const OddType kOddTypes[] = {
    {"FireDetection", 341484, ExpectFire},
    {"FightDetection", 341476,
     [](const char* at, int i) {
       ExpectRuleRecord<tamblix::analyse::FightDetectionRuleInfo>(
           at, i, &tamblix::analyse::FightDetectionRuleInfo::nSensitivity);
     }},
    {"SmokeDetection", 341484, ExpectFire},
    {"Preservation", 341468,
     [](const char* at, int i) { ExpectRuleRecord<tamblix::analyse::PreservationRuleInfo>(at, i, nullptr); }},
};

const OddType& TypeOf(int rule) { return kOddTypes[rule % 4]; }
// Classes run from 1 to 7 and types repeat every 4 rules, so a pair of type and class comes back
// only after 28 rules. A mix-up between neighbouring rules cannot go unnoticed.
int32_t ClassOf(int rule) { return 1 + rule % 7; }

// Rules "r00", "r01", ...: the reply object keeps its members in name order.
std::string OddRuleTable(int rules) {
  // All rules sit under "Normal" although their own "Class" differs. The test below expects each
  // head to carry the class of its rule, not that of the enclosing member.
  std::string s = R"({"params":{"Normal":{)";
  for (int i = 0; i < rules; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "r%02d", i);
    const std::string n = std::to_string(i);
    s += std::string(i ? "," : "") + "\"" + name + R"(":{"Type":")" + TypeOf(i).name + R"(","Class":")" +
         tamblix::analyse::kAnalyseClasses[ClassOf(i)] + R"(","Name":"rule-)" + n + R"(","Enable":)" +
         (i % 2 ? "true" : "false") + R"(,"PtzPresetId":)" + std::to_string(100 + i) +
         R"(,"EventHandler":{"RecordLatch":)" + std::to_string(300 + i) + R"(},"Config":{"MinDuration":)" +
         std::to_string(1000 + i) + R"(,"Sensitivity":)" + std::to_string(200 + i) + "}}";
  }
  return s + "}}}";
}

TEST(VideoInAnalyseTemplates, TemplatesOfSeveralRulesParseEveryCountedRuleInPlace) {
  for (const OddType& t : kOddTypes) ASSERT_NE(t.size % 8, 0u) << t.name;
  struct Case {
    int rules;
    int counted;
  } cases[] = {{1, 1}, {2, 2}, {32, 32}, {40, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rules) + " rules");
    uint32_t need = 0;
    // For two rules this gives 528 + 341484 + 528 + 341476 = 684016 bytes. For 40 rules only the
    // first 32 are added up, since the others must not claim any room.
    for (int i = 0; i < c.counted; ++i) need += 528 + TypeOf(i).size;
    Rules r(need);  // exactly what the counted rules take
    ASSERT_EQ(Call(kRule, kNormal, OddRuleTable(c.rules), &r.info, sizeof r.info), 1);
    EXPECT_EQ(r.info.nRuleCount, c.counted);
    uint32_t at = 0;
    for (int i = 0; i < c.counted; ++i) {
      SCOPED_TRACE("rule " + std::to_string(i));
      tamblix::analyse::CFG_RULE_INFO head;
      // The head is copied out because an entry may start at an address that is not aligned for
      // its type.
      std::memcpy(&head, r.bytes.data() + at, sizeof head);
      EXPECT_EQ(head.nRuleType, static_cast<uint32_t>(EventTypeFromName(TypeOf(i).name)));
      EXPECT_EQ(head.nRuleStructSize, static_cast<int32_t>(TypeOf(i).size));
      EXPECT_EQ(head.stuClassInfo.nClass, ClassOf(i));
      TypeOf(i).expect(r.bytes.data() + at + 528, i);
      // The sizes differ by type, so the next entry is found by adding this rule's own size; no
      // fixed stride would do.
      at += 528 + TypeOf(i).size;
    }
    EXPECT_EQ(r.bytes[need], 0x5A);  // nothing beyond the buffer's length
    // One byte short of the counted rules: refused before anything is written.
    Rules shorter(need - 1);
    EXPECT_EQ(Call(kRule, kNormal, OddRuleTable(c.rules), &shorter.info, sizeof shorter.info), 0);
    // All bytes must still be 0x5A, the 64 spare ones included. The needed length is thus checked
    // before the buffer is cleared.
    EXPECT_EQ(std::count(shorter.bytes.begin(), shorter.bytes.end(), 0x5A), static_cast<long>(shorter.bytes.size()));
  }
}

}  // namespace
