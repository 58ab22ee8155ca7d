// Analyse rule lists: the caller's rule buffer (a 528-byte header per rule,
// then the record of its type), the rule-type table and the per-rule entries.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "protocol/EventHandler.h"
#include "protocol/TimeSchedule.h"

namespace tamblix {
namespace analyse {

constexpr int kMaxRulesPerList = 32;
constexpr int kMaxObjectTypes = 16;
constexpr int kAnalyseClassCount = 85;
// A device reply can ask for about 240 MB (32 of the largest rules); a caller
// allocating what GetAnalyseRuleBufferSize returns gets at most this.
constexpr uint32_t kAnalyseRuleBufferLimit = 64u << 20;

// The caller's rule container.
struct AnalyseRulesInfo {
  int32_t nRuleCount;
  char* pRuleBuf;
  int32_t nRuleLen;
};

struct RuleClassInfo {
  uint8_t byRuleId;
  int32_t nClass;  // index into the analyse class texts
  uint8_t byReserved[512];
};
static_assert(sizeof(RuleClassInfo) == 520, "RuleClassInfo layout");

struct CFG_RULE_INFO {
  uint32_t nRuleType;
  int32_t nRuleStructSize;
  RuleClassInfo stuClassInfo;
};
static_assert(sizeof(CFG_RULE_INFO) == 528, "CFG_RULE_INFO layout");
constexpr int32_t kRuleHeaderSize = sizeof(CFG_RULE_INFO);

using RuleSchedule = TimeSectionRecord[7][10];

// The members of a rule that the list, its common part and its body read,
// found in one walk over the rule; [k] is JsonMember(rule, <name of k>).
enum RuleMemberIndex {
  kRuleType, kRuleId, kRuleClass, kRuleName, kRuleEnable, kRuleTrackEnable, kRulePtzPresetId, kRuleObjectTypes,
  kRuleEventHandler, kRuleRemoteEventHandler, kRuleConfig, kRuleMemberCount
};
struct RuleMembers {
  const Json::Value* at[kRuleMemberCount];
  const Json::Value& operator[](int k) const { return *at[k]; }
};
void FindRuleMembers(const Json::Value& rule, RuleMembers& members);

// The members every rule carries, read once per rule (about 680 KB: heap only).
struct RuleCommonInfo {
  char szName[128];
  uint8_t bEnable;
  uint32_t nObjectTypeCount;
  char szObjectTypes[kMaxObjectTypes][128];
  int32_t nPtzPresetId;
  EventHandlerConfig stuEventHandler;
  RuleSchedule stuTimeSection;
  uint8_t bTrackEnable;
  EventHandlerConfig stuRemoteEventHandler;
  RuleSchedule stuRemoteTimeSection;
  // Set by a rule-list parse (ReadRuleCommonHead): the two linkages above are
  // left unread; each record reads them from these members of the rule
  // (ReadRuleLinkage), and the records come cleared.
  const Json::Value* pHandler;
  const Json::Value* pRemoteHandler;
  uint8_t bInPlace;
  // A list's cleared block for records that lie unaligned (see RuleTarget).
  struct RuleScratch* pScratch;
};

// A block kept cleared between the rules of one list: a record filled there
// is copied out part by part, and each part copied is cleared again.
struct RuleScratch {
  void* block = nullptr;
  size_t size = 0;
  ~RuleScratch() { std::free(block); }
  // The block, cleared, of at least `bytes` bytes (aligned for any record); null when it cannot be had.
  void* Take(size_t bytes);
};

// The common block most records keep together: object types, then later the
// linkage with its schedule right behind it.
struct RuleObjectTypes {
  uint32_t nObjectTypeNum;
  char szObjectTypes[kMaxObjectTypes][128];
};
struct RuleLinkage {
  EventHandlerConfig stuEventHandler;
  RuleSchedule stuTimeSection;
};
static_assert(sizeof(RuleObjectTypes) == 2052 && sizeof(RuleLinkage) == 339112, "common blocks");

extern const char* const kAnalyseClasses[kAnalyseClassCount];

// Rule converters, the same shape for every row of the table.
using RuleParseFunction = int (*)(const Json::Value& config, void* record, const RuleCommonInfo& common);
using RulePackFunction = int (*)(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule,
                                 const void* record, int32_t packLinkage);

struct RuleTypeRow {
  int32_t code;
  const char* name;
  uint32_t recordSize;
  RuleParseFunction parse;  // null: the body converters are not built yet
  RulePackFunction pack;
};

// The row of a code with both converters, or null.
const RuleTypeRow* FindRuleRow(int32_t code);
// Every row of the table (built or not), for tests and tools.
const RuleTypeRow* RuleRows(size_t* count);
// The record size the buffer must give a rule of this code: the row's size,
// else the core's size list; 0 for an unknown code.
uint32_t RuleRecordSize(int32_t code);

void ParseRuleCommonInfo(const Json::Value& rule, RuleCommonInfo* common);
// The members of the common part but the linkages, for records filled in a
// cleared rule buffer: `rule` must outlive the use of `common`.
void ReadRuleCommonHead(const Json::Value& rule, RuleCommonInfo* common);
void ReadRuleCommonHead(const RuleMembers& rule, RuleCommonInfo* common);
// The common part's linkage (or remote linkage) with its schedule into a
// record's: copied from a parsed common part, read from the rule in place.
void ReadRuleLinkage(RuleLinkage& linkage, const RuleCommonInfo& common);
void ReadRemoteRuleLinkage(RuleLinkage& linkage, const RuleCommonInfo& common);

int PackRuleByType(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule, const void* record,
                   int32_t packLinkage);
int ParseRuleByType(int32_t code, const Json::Value& rule, void* record);
int PackRuleEntry(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule, const char* header,
                  const char* bufferEnd);
// With `head` (a rule-list parse, whose buffer is cleared) the entry is
// written in place when the record lies aligned there; `head` is the list's
// one common block. `members`, when given, are the rule's, found already.
int ParseRuleEntry(int32_t code, const RuleClassInfo* classInfo, const Json::Value& rule, char* destination,
                   int32_t bytesLeft, RuleCommonInfo* head = nullptr, const RuleMembers* members = nullptr);
int DispatchRuleParse(const Json::Value& rule, int32_t code, int32_t offset, const RuleClassInfo* classInfo,
                      const AnalyseRulesInfo* rules, RuleCommonInfo* head = nullptr,
                      const RuleMembers* members = nullptr);

// The one common block that a parse of several rules into a cleared buffer
// (a rule list, a rule template) hands each rule as DispatchRuleParse's
// `head`: records are then filled where they lie, or through the thread's
// cleared block when they lie unaligned. get() is null when it cannot be had.
class RuleListHead {
 public:
  RuleListHead();
  ~RuleListHead();
  RuleListHead(const RuleListHead&) = delete;
  RuleListHead& operator=(const RuleListHead&) = delete;
  RuleCommonInfo* get() const { return head_; }

 private:
  RuleCommonInfo* head_;
};

int ParseAnalyseRuleList(const Json::Value& list, AnalyseRulesInfo* rules);
// 0 also when the total passes kAnalyseRuleBufferLimit.
uint32_t GetAnalyseRuleBufferSize(const Json::Value& list);

// Zeroed heap blocks for scratch records; null on failure.
void* AllocScratch(size_t size);
void FreeScratch(void* block);
// Test hook: the next AllocScratch (or WorkRecord) fails.
void FailNextScratchAllocation();
// True once after FailNextScratchAllocation.
bool ScratchRequestFails();

// Where a handler builds a record that it used to build in a zeroed scratch
// block and copy out whole: the caller's buffer itself, which the handler
// clears, when it is aligned for the record; else such a block, copied out
// by CopyOut. get() is null when the block cannot be had (the test hook
// fails the request either way).
template <typename R>
class WorkRecord {
 public:
  explicit WorkRecord(void* caller) : caller_(caller) {
    if (reinterpret_cast<uintptr_t>(caller) % alignof(R) == 0) {
      if (!ScratchRequestFails()) record_ = static_cast<R*>(caller);
    } else {
      scratch_ = AllocScratch(sizeof(R));
      record_ = static_cast<R*>(scratch_);
    }
  }
  ~WorkRecord() { FreeScratch(scratch_); }
  WorkRecord(const WorkRecord&) = delete;
  WorkRecord& operator=(const WorkRecord&) = delete;
  R* get() const { return record_; }
  void CopyOut() const {
    if (scratch_ != nullptr) std::memcpy(caller_, scratch_, sizeof(R));
  }

 private:
  void* caller_;
  void* scratch_ = nullptr;
  R* record_ = nullptr;
};

}  // namespace analyse
}  // namespace tamblix

int VideoAnalyse_VideoAnalyseRule_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                        int* pRetLen);
int VideoAnalyse_IVSFramRule_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                   int* pRetLen);
int VideoAnalyse_VideoAnalyseRule_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                         uint32_t dwOutBufferSize);
