// What the member sweeps share: the caller's record of a name, filled, and
// the parse of a reply changed one member at a time into a record of 0xFF
// bytes and into a cleared one. Where the two differ in a byte that the whole
// reply sets, the handler kept what the caller's record held.
#pragma once

#include <json/json.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../fuzz/CallerGraphs.h"
#include "ConverterKit.h"
#include "Utils/JsonValue.h"

namespace membersweep {

// A member path through objects, taking element 0 of every array.
using Path = std::vector<std::string>;

inline std::string PathText(const Path& p) {
  std::string s;
  for (const std::string& m : p) s += (s.empty() ? "" : ".") + m;
  return s;
}

// The record of a name: its size, whether it states its own size, and where
// its caller pointers lie (cleared, so no fill is taken for one).
struct Shape {
  uint32_t size = 0;
  bool sized = false;
  const GraphShape* graph = nullptr;
};

inline void ClearPointers(const GraphShape& g, unsigned char* at) {
  for (const GraphPointer& p : g.pointers) {
    std::memset(at + p.pointer, 0, sizeof(void*));
    if (p.capacityBytes > 0) std::memset(at + p.capacity, 0, static_cast<size_t>(p.capacityBytes));
    if (p.counted) std::memset(at + p.countAt, 0, 4);
  }
  for (const GraphRepeat& r : g.repeats)
    for (int i = 0; i < r.count; ++i) ClearPointers(*r.element, at + r.offset + r.stride * static_cast<size_t>(i));
}

// A record of `fill` bytes; a fill of 0x100 puts 1 in every 32-bit word.
inline std::vector<unsigned char> Record(const Shape& s, unsigned fill) {
  std::vector<unsigned char> r(s.size, static_cast<unsigned char>(fill));
  if (fill == 0x100)
    for (size_t i = 0; i < r.size(); i += 4) r[i] = 1;
  if (s.sized) std::memcpy(r.data(), &s.size, 4);
  if (s.graph != nullptr) ClearPointers(*s.graph, r.data());
  return r;
}

// The record a reply gives from a record filled with `fill`; empty when the
// parse fails.
inline std::vector<unsigned char> ParsedFrom(const char* name, const std::string& reply, const Shape& s,
                                             unsigned fill) {
  std::vector<unsigned char> r = Record(s, fill);
  if (tamblixtest::Parse(name, reply, r.data(), s.size) != 1) return {};
  return r;
}

inline std::string Compact(const Json::Value& v) {
  std::string text = tamblix::JsonWriteCompact(v);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// The paths of the members below `v` (element 0 of arrays) that are not
// null: values, and objects and arrays too.
inline void CollectPaths(const Json::Value& v, Path& at, std::vector<Path>& out) {
  if (v.isArray()) {
    if (v.empty()) return;
    at.push_back("0");
    CollectPaths(v[0], at, out);
    at.pop_back();
  } else if (v.isObject()) {
    for (const std::string& m : v.getMemberNames()) {
      at.push_back(m);
      if (!v[m].isNull()) out.push_back(at);
      CollectPaths(v[m], at, out);
      at.pop_back();
    }
  }
}

inline Json::Value* At(Json::Value& root, const Path& p, size_t depth) {
  Json::Value* v = &root;
  for (size_t i = 0; i < depth; ++i) v = p[i] == "0" && v->isArray() ? &(*v)[0] : &(*v)[p[i]];
  return v;
}

// `whole` with the member at `p` removed (`replace` null) or replaced.
inline Json::Value ChangedValue(const Json::Value& whole, const Path& p, const Json::Value* replace) {
  Json::Value t = whole;
  Json::Value* parent = At(t, p, p.size() - 1);
  if (replace == nullptr)
    parent->removeMember(p.back());
  else
    (*parent)[p.back()] = *replace;
  return t;
}

// Where two records differ, byte by byte (nothing of a failed parse).
inline std::vector<bool> Differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  std::vector<bool> out(std::min(a.size(), b.size()));
  for (size_t i = 0; i < out.size(); ++i) out[i] = a[i] != b[i];
  return out;
}

// A table of members kept on purpose, a line of paths separated by spaces
// per name, as a set per name.
inline std::map<std::string, std::set<std::string>> KeepSets(const std::map<std::string, std::string>& table) {
  std::map<std::string, std::set<std::string>> out;
  for (const auto& k : table)
    for (size_t at = 0, end; at < k.second.size(); at = end + 1) {
      end = std::min(k.second.find(' ', at), k.second.size());
      out[k.first].insert(k.second.substr(at, end - at));
    }
  return out;
}

// The sweep of one name over `whole`, a full reply: every member below the
// value at `below` removed and set null, the reply parsed from 0xFF and from
// 0. A member in `keeps` (its path from `below`) is not changed, its subtree
// still is. Findings go to `found`.
inline void SweepMembers(const char* name, const Shape& shape, const Json::Value& whole, const Path& below,
                         const std::set<std::string>& keeps, std::vector<std::string>& found) {
  const std::string full = Compact(whole);
  const std::vector<bool> untouched = Differing(ParsedFrom(name, full, shape, 0xFF), ParsedFrom(name, full, shape, 0));
  std::vector<Path> paths;
  Path at;
  Json::Value root = whole;
  Json::Value sub = *At(root, below, below.size());
  CollectPaths(sub, at, paths);
  const Json::Value null;
  // A container whose every value below is read only when present is too.
  auto kept = [&](const std::string& member) {
    if (keeps.count(member) != 0) return true;
    bool below = false;
    for (const Path& q : paths) {
      const std::string text = PathText(q);
      if (text.size() <= member.size() || text.compare(0, member.size() + 1, member + ".") != 0) continue;
      const Json::Value* v = At(sub, q, q.size());
      if (v->isObject() || v->isArray()) continue;
      if (keeps.count(text) == 0) return false;
      below = true;
    }
    return below;
  };
  for (const Path& p : paths) {
    const std::string member = PathText(p);
    if (kept(member)) continue;
    Path where = below;
    where.insert(where.end(), p.begin(), p.end());
    for (const Json::Value* replace : {static_cast<const Json::Value*>(nullptr), &null}) {
      const std::string reply = Compact(ChangedValue(whole, where, replace));
      const std::vector<unsigned char> ff = ParsedFrom(name, reply, shape, 0xFF);
      const std::vector<unsigned char> zero = ParsedFrom(name, reply, shape, 0);
      const std::string key = std::string(name) + " " + member + (replace ? " null" : " removed");
      if (ff.empty() != zero.empty()) {
        found.push_back(key + ": the parse depends on the caller's record");
        continue;
      }
      size_t bytes = 0, first = 0;
      const std::vector<bool> differ = Differing(ff, zero);
      for (size_t i = 0; i < differ.size() && i < untouched.size(); ++i)
        if (differ[i] && !untouched[i] && bytes++ == 0) first = i;
      if (bytes != 0) found.push_back(key + ": " + std::to_string(bytes) + " bytes kept from " + std::to_string(first));
    }
  }
}

// The names the analyse capability sweep covers (AnalyseCapsSweepTest.cpp),
// apart from the other parse-only names for the size of their records.
std::vector<std::string> AnalyseCapsSweptNames();

// The findings, one a line, but those of the members in `open` ("<name>
// <path>": found, not yet held against their handler's rule); an entry of
// `open` that is no longer found is named too, so the table stays true.
inline std::string Unexpected(const std::vector<std::string>& found, const std::set<std::string>& open) {
  std::string list;
  std::set<std::string> seen;
  for (const std::string& f : found) {
    size_t end = f.rfind(" removed: ");
    if (end == std::string::npos) end = f.rfind(" null: ");
    const std::string entry = f.substr(0, end);
    if (open.count(entry) != 0) {
      seen.insert(entry);
      continue;
    }
    list += f + "\n";
  }
  for (const std::string& o : open)
    if (seen.count(o) == 0) list += o + ": no longer found\n";
  return list;
}

}  // namespace membersweep
