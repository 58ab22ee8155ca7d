// A reply grown from the members a handler looks up (MemberReads.h): each
// member it looks up but the reply lacks is added, first as an object, then
// as a list of one object, then as a value; the rounds stop when the handler
// looks up nothing new.
#pragma once

#include <json/json.h>

#include <set>
#include <string>
#include <vector>

#include "MemberReads.h"
#include "MemberSweepKit.h"

namespace membersweep {

// A reply being grown: the tree, with every object marked by its number, and
// the path of each numbered object.
class GrownReply {
 public:
  GrownReply() { root_ = Object({}); }
  // A reply with only "result", as the reply of a device that answered.
  explicit GrownReply(const Json::Value& result) : GrownReply() { root_["result"] = result; }

  const Json::Value& Tree() const { return root_; }
  // The tree without its marks.
  Json::Value Plain() const {
    Json::Value v = root_;
    Unmark(v);
    return v;
  }

  // Adds the members looked up that the tree lacks (as objects); true when
  // one was added. Notes the members whose objects were looked into.
  bool Add(const std::vector<membertest::MemberRead>& reads) {
    bool added = false;
    for (const membertest::MemberRead& r : reads) {
      if (r.object < 0 || static_cast<size_t>(r.object) >= paths_.size()) continue;
      const Path& at = paths_[static_cast<size_t>(r.object)];
      looked_.insert(PathText(at));
      if (r.member == membertest::kMark || r.member.find("EventHandler") != std::string::npos) continue;
      Json::Value* object = At(root_, at, at.size());
      if (!object->isObject() || object->isMember(r.member)) continue;
      Path p = at;
      p.push_back(r.member);
      (*object)[r.member] = Object(p);
      members_.push_back(p);
      added = true;
    }
    return added;
  }

  // The members that hold an object nobody looked into: each becomes a list
  // of one object, then a value (1). True when one changed.
  bool Demote() {
    bool changed = false;
    for (const Path& p : members_) {
      const std::string text = PathText(p);
      if (looked_.count(text) || looked_.count(text + ".0")) continue;
      Json::Value* v = At(root_, p, p.size());
      if (v->isObject()) {
        Path e = p;
        e.push_back("0");
        Json::Value list(Json::arrayValue);
        list.append(Object(e));
        *v = list;
        changed = true;
      } else if (v->isArray() && !v->empty() && (*v)[0].isObject()) {
        *v = 1;
        leaves_.push_back(p);
        changed = true;
      }
    }
    return changed;
  }

  // Adds `member` as an object to the object at `at`, as a look-up there
  // would: for members a handler takes by iterating, not by name.
  bool Seed(const Path& at, const std::string& member) {
    for (size_t i = 0; i < paths_.size(); ++i)
      if (paths_[i] == at) return Add({membertest::MemberRead{static_cast<int>(i), member}});
    return false;
  }

  const std::vector<Path>& Leaves() const { return leaves_; }
  void Set(const Path& p, const Json::Value& v) { *At(root_, p, p.size()) = v; }

 private:
  Json::Value Object(const Path& p) {
    Json::Value o(Json::objectValue);
    o[membertest::kMark] = static_cast<int>(paths_.size());
    paths_.push_back(p);
    return o;
  }
  static void Unmark(Json::Value& v) {
    if (v.isObject()) v.removeMember(membertest::kMark);
    if (v.isObject() || v.isArray())
      for (Json::Value& e : v) Unmark(e);
  }

  Json::Value root_;
  std::vector<Path> paths_;    // of each numbered object
  std::vector<Path> members_;  // every member added
  std::vector<Path> leaves_;   // the members that hold a value
  std::set<std::string> looked_;
};

// Runs `run` over the tree until the handler looks up nothing new; false
// when it looks up nothing at all.
template <typename Run>
bool GrowReply(GrownReply& reply, Run&& run) {
  bool any = false;
  for (int pass = 0; pass < 6; ++pass) {
    bool more = true;
    for (int round = 0; round < 40 && more; ++round) {
      std::vector<membertest::MemberRead> reads;
      {
        membertest::MemberReadRecorder recorder;
        run(reply.Tree());
        reads = recorder.Reads();
      }
      any = any || !reads.empty();
      more = reply.Add(reads);
    }
    if (!reply.Demote()) break;
  }
  return any;
}

}  // namespace membersweep
