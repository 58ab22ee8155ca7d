// The frame every rule body converter runs in: the parse side zeroes the
// record, reads its body and places the common part; the pack side writes the
// common members, a rule-level "TrackEnable" where the record has one, and
// the body into "Config".
#pragma once

#include <json/json.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "convert/analyse/AnalyseRule.h"
#include "convert/frame/AlignedRecords.h"
#include "protocol/LenientJson.h"

namespace tamblix {
namespace analyse {

// Writes "Name", "Enable", "PtzPresetId", "ObjectTypes", "Type", "Class",
// "Id" and, with packLinkage, "EventHandler" with its 7 x 10 "TimeSection".
void PackRuleCommonPart(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule, const char* name,
                        bool enable, const RuleObjectTypes& types, int32_t preset, const RuleLinkage& linkage,
                        int32_t packLinkage);
// A linkage with its schedule into `member` ("EventHandler", "RemoteEventHandler").
void PackLinkage(const RuleLinkage& linkage, Json::Value& rule, const char* member);

template <typename R>
auto CopyTrack(R& r, const RuleCommonInfo& c, int) -> decltype(r.bTrackEnable, void()) {
  r.bTrackEnable = c.bTrackEnable;
}
template <typename R>
void CopyTrack(R&, const RuleCommonInfo&, long) {}

template <typename R>
auto WriteTrack(Json::Value& rule, const R& r, int) -> decltype(r.bTrackEnable, void()) {
  rule["TrackEnable"] = r.bTrackEnable != 0;
}
template <typename R>
void WriteTrack(Json::Value&, const R&, long) {}

// The linkage goes into `linkage`: the record's own, or where the record
// finally lies (see RuleTarget::LinkageOf).
template <typename R>
void CopyRuleCommonInfo(R& r, const RuleCommonInfo& c, RuleLinkage& linkage) {
  std::memcpy(r.szName, c.szName, sizeof r.szName);
  r.bEnable = c.bEnable;
  r.stuObjectTypes.nObjectTypeNum = c.nObjectTypeCount;
  std::memcpy(r.stuObjectTypes.szObjectTypes, c.szObjectTypes, sizeof c.szObjectTypes);
  r.nPtzPresetId = c.nPtzPresetId;
  ReadRuleLinkage(linkage, c);
  CopyTrack(r, c, 0);
}
template <typename R>
void CopyRuleCommonInfo(R& r, const RuleCommonInfo& c) {
  CopyRuleCommonInfo(r, c, r.stuLinkage);
}

// A rule record starts cleared; a list parse hands it cleared already.
template <typename R>
void ClearRule(R& r, const RuleCommonInfo& c) {
  if (!c.bInPlace) std::memset(&r, 0, sizeof r);
}

// True when the block holds nothing but zeros. The bytes are or-ed together
// 64 at a time, one load per 16 bytes: comparing them with a zero block loads
// twice as much, and the time goes in loading them.
inline bool AllZero(const void* block, size_t n) {
  typedef uint64_t Chunk __attribute__((vector_size(16)));
  const auto* p = static_cast<const unsigned char*>(block);
  Chunk a0{}, a1{}, a2{}, a3{};
  size_t at = 0;
  for (; at + 64 <= n; at += 64) {
    Chunk x0, x1, x2, x3;
    std::memcpy(&x0, p + at, 16);
    std::memcpy(&x1, p + at + 16, 16);
    std::memcpy(&x2, p + at + 32, 16);
    std::memcpy(&x3, p + at + 48, 16);
    a0 |= x0;
    a1 |= x1;
    a2 |= x2;
    a3 |= x3;
  }
  const Chunk a = (a0 | a1) | (a2 | a3);
  uint64_t rest = a[0] | a[1];
  for (; at < n; ++at) rest |= p[at];
  return rest == 0;
}

// The record a rule body fills: the caller's own when it lies aligned for it.
// A record with wider fields may lie unaligned in a rule buffer (records
// follow each other there); it is then filled in an aligned block: in a
// list's cleared buffer the list's cleared block, of which only the parts
// that hold something are copied back, elsewhere a copy of the caller's.
template <typename R>
class RuleTarget {
 public:
  RuleTarget(void* record, const RuleCommonInfo& common) : record_(static_cast<unsigned char*>(record)) {
    if (reinterpret_cast<uintptr_t>(record) % alignof(R) == 0) {
      r_ = static_cast<R*>(record);
      return;
    }
    if (common.bInPlace != 0 && common.pScratch != nullptr) {
      block_ = common.pScratch->Take(sizeof(R));
      sparse_ = true;
    } else {
      block_ = std::aligned_alloc(alignof(R), (sizeof(R) + alignof(R) - 1) / alignof(R) * alignof(R));
      if (block_ != nullptr) std::memcpy(block_, record, sizeof(R));
    }
    r_ = static_cast<R*>(block_);
  }
  ~RuleTarget() {
    if (block_ == nullptr) return;
    auto* from = static_cast<unsigned char*>(block_);
    if (!sparse_) {
      std::memcpy(record_, from, sizeof(R));
      std::free(block_);
      return;
    }
    // The caller's record is cleared already: the parts that hold something
    // go over, and the list's block is left cleared for the next rule.
    CopyBack(from, 0, skipFrom_);
    CopyBack(from, skipTo_, sizeof(R));
  }
  RuleTarget(const RuleTarget&) = delete;
  RuleTarget& operator=(const RuleTarget&) = delete;
  R* get() const { return r_; }

  // Where the rule's linkage is read to. A record filled in the list's block
  // has its linkage, most of the record and 4-aligned, read straight into
  // the caller's cleared record when it lies aligned there: the block's
  // linkage then stays cleared and is not looked over.
  RuleLinkage& LinkageOf(RuleLinkage R::*member) {
    RuleLinkage& own = r_->*member;
    if (!sparse_) return own;
    const size_t at = static_cast<size_t>(reinterpret_cast<unsigned char*>(&own) - static_cast<unsigned char*>(block_));
    if (reinterpret_cast<uintptr_t>(record_ + at) % alignof(RuleLinkage) != 0) return own;
    skipFrom_ = at;
    skipTo_ = at + sizeof(RuleLinkage);
    return *reinterpret_cast<RuleLinkage*>(record_ + at);
  }

 private:
  void CopyBack(unsigned char* from, size_t begin, size_t end) {
    constexpr size_t kChunk = 64;
    for (size_t at = begin; at < end; at += kChunk) {
      const size_t n = end - at < kChunk ? end - at : kChunk;
      if (AllZero(from + at, n)) continue;
      std::memcpy(record_ + at, from + at, n);
      std::memset(from + at, 0, n);
    }
  }

  unsigned char* record_;
  void* block_ = nullptr;
  bool sparse_ = false;
  R* r_ = nullptr;
  size_t skipFrom_ = sizeof(R), skipTo_ = sizeof(R);  // the linkage, when read straight into the record
};

// The record a rule packs from: the caller's own when it lies aligned for
// it. A record with wider fields may lie unaligned in a rule buffer; its
// linkages (nearly all of the record, 4-aligned) are then read where they lie
// and only the rest goes through an aligned copy. A body reads no linkage
// from get(): each is read through Linkage().
template <typename R>
class RuleSource {
 public:
  using Member = RuleLinkage R::*;
  RuleSource(const void* record, Member first, Member second = nullptr)
      : record_(static_cast<const unsigned char*>(record)) {
    if (reinterpret_cast<uintptr_t>(record) % alignof(R) == 0) {
      r_ = static_cast<const R*>(record);
      return;
    }
    block_ = std::aligned_alloc(alignof(R), (sizeof(R) + alignof(R) - 1) / alignof(R) * alignof(R));
    if (block_ == nullptr) return;
    auto* to = static_cast<unsigned char*>(block_);
    r_ = static_cast<const R*>(block_);
    const Member members[2] = {first, second};
    size_t from = 0;
    for (Member m : members) {
      if (m == nullptr) continue;
      const size_t at = OffsetOf(m);
      if (at < from || reinterpret_cast<uintptr_t>(record_ + at) % alignof(RuleLinkage) != 0) {
        from = 0;  // read whole from the copy
        std::memcpy(to, record_, sizeof(R));
        inPlace_[0] = inPlace_[1] = nullptr;
        return;
      }
      std::memcpy(to + from, record_ + from, at - from);
      (m == first ? inPlace_[0] : inPlace_[1]) = m;
      from = at + sizeof(RuleLinkage);
    }
    std::memcpy(to + from, record_ + from, sizeof(R) - from);
  }
  ~RuleSource() { std::free(block_); }
  RuleSource(const RuleSource&) = delete;
  RuleSource& operator=(const RuleSource&) = delete;
  const R* get() const { return r_; }
  const RuleLinkage& Linkage(Member m) const {
    if (block_ != nullptr && m != nullptr && (m == inPlace_[0] || m == inPlace_[1]))
      return *reinterpret_cast<const RuleLinkage*>(record_ + OffsetOf(m));
    return r_->*m;
  }

 private:
  size_t OffsetOf(Member m) const {
    const auto* base = static_cast<const unsigned char*>(block_);
    return static_cast<size_t>(reinterpret_cast<const unsigned char*>(&(r_->*m)) - base);
  }

  const unsigned char* record_;
  void* block_ = nullptr;
  const R* r_ = nullptr;
  Member inPlace_[2] = {nullptr, nullptr};
};

template <typename R>
void PackRuleCommon(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule, const R& r,
                    int32_t packLinkage, const RuleLinkage& linkage) {
  PackRuleCommonPart(code, classInfo, rule, r.szName, r.bEnable != 0, r.stuObjectTypes, r.nPtzPresetId,
                     linkage, packLinkage);
}
template <typename R>
void PackRuleCommon(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule, const R& r,
                    int32_t packLinkage) {
  PackRuleCommon(code, classInfo, rule, r, packLinkage, r.stuLinkage);
}

template <typename R, void (*Body)(const Json::Value&, R&)>
int ParseRule(const Json::Value& config, void* record, const RuleCommonInfo& common) {
  static_assert(std::is_trivially_copyable<R>::value, "rule records are plain bytes");
  if (record == nullptr) return 0;
  RuleTarget<R> target(record, common);
  if (target.get() == nullptr) return 0;
  R& r = *target.get();
  ClearRule(r, common);
  Body(config, r);
  CopyRuleCommonInfo(r, common, target.LinkageOf(&R::stuLinkage));
  return 1;
}

// For bodies that also need the common part (road-traffic "TrackEnable").
template <typename R, void (*Body)(const Json::Value&, R&, const RuleCommonInfo&)>
int ParseRuleWithCommon(const Json::Value& config, void* record, const RuleCommonInfo& common) {
  if (record == nullptr) return 0;
  RuleTarget<R> target(record, common);
  if (target.get() == nullptr) return 0;
  R& r = *target.get();
  ClearRule(r, common);
  CopyRuleCommonInfo(r, common);
  Body(config, r, common);
  return 1;
}

template <typename R, void (*Body)(Json::Value&, const R&)>
int PackRule(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule, const void* record,
             int32_t packLinkage) {
  if (record == nullptr) return 0;
  RuleSource<R> source(record, &R::stuLinkage);
  if (source.get() == nullptr) return 0;
  const R& r = *source.get();
  AsObject(rule);
  WriteTrack(rule, r, 0);
  PackRuleCommon(code, classInfo, rule, r, packLinkage, source.Linkage(&R::stuLinkage));
  Body(rule["Config"], r);
  return 1;
}

}  // namespace analyse
}  // namespace tamblix
