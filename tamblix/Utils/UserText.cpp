#include "Utils/UserText.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Utils/HeapBlock.h"
#include "Utils/JsonString.h"
#include "Utils/Log.h"

namespace {

const int kDataError = static_cast<int>(0x80000015u);
const int kNullPointer = static_cast<int>(0x80000007u);

#define USER_LOG(...)                  \
  do {                                 \
    LogSetSource("Utils", __LINE__, 0); \
    LogPrintf(__VA_ARGS__);            \
  } while (0)

// The fields of a text between separators; empty fields count.
std::vector<std::string> Fields(const char* text, size_t len, const std::string& sep) {
  std::string s(text, strnlen(text, len));
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t p = s.find(sep, start);
    if (p == std::string::npos) {
      out.push_back(s.substr(start));
      return out;
    }
    out.push_back(s.substr(start, p - start));
    start = p + sep.size();
  }
}

std::string Bounded(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// Stores a field of at most `limit` travelling bytes into a record's array,
// converted to ANSI when asked; the array always stays terminated.
bool Put(char* dst, size_t size, const std::string& v, size_t limit, bool toAnsi) {
  if (v.size() > limit) return false;
  std::memset(dst, 0, size);
  if (toAnsi)
    Utf8ToAnsiN(v.c_str(), static_cast<int>(v.size()) + 1, dst, static_cast<int>(size));
  else
    std::memcpy(dst, v.data(), v.size() < size - 1 ? v.size() : size - 1);
  return true;
}

// The same for a field that may fill its whole array, as its packer writes
// all of it back: a text of exactly `size` bytes has no terminator.
bool PutWhole(char* dst, size_t size, const std::string& v, size_t limit, bool toAnsi) {
  if (v.size() > limit) return false;
  std::memset(dst, 0, size);
  if (toAnsi) {
    std::vector<char> converted(size + 1, '\0');
    Utf8ToAnsiN(v.c_str(), static_cast<int>(v.size()) + 1, converted.data(), static_cast<int>(converted.size()));
    std::memcpy(dst, converted.data(), strnlen(converted.data(), size));
  } else {
    std::memcpy(dst, v.data(), v.size() < size ? v.size() : size);
  }
  return true;
}

// The items of a list at "&&", each without its leading and trailing blanks.
std::vector<std::string> TrimmedItems(const char* text, size_t len) {
  std::vector<std::string> items = Fields(text, len, "&&");
  for (std::string& item : items) {
    const size_t first = item.find_first_not_of(" \t\r\n");
    item =
        first == std::string::npos ? std::string() : item.substr(first, item.find_last_not_of(" \t\r\n") - first + 1);
  }
  return items;
}

std::string ToUtf8(const char* field, size_t size) { return AnsiToUtf8String(Bounded(field, size)); }

bool Contains(const std::string& v, const char* sep) { return v.find(sep) != std::string::npos; }

bool ParseIds(const std::string& text, int32_t* ids, int32_t* count, int maxCount) {
  if (text.empty()) {
    *count = 0;
    return true;
  }
  std::vector<std::string> parts = Fields(text.c_str(), text.size(), ",");
  if (static_cast<int>(parts.size()) > maxCount) return false;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].size() > 7) return false;
    ids[i] = std::atoi(parts[i].c_str());
  }
  *count = static_cast<int32_t>(parts.size());
  return true;
}

std::string JoinIds(const int32_t* ids, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i) out += ",";
    out += std::to_string(ids[i]);
  }
  return out;
}

bool Emit(const std::string& text, char* out, int* length, int capacity) {
  if (static_cast<int64_t>(text.size()) > capacity) return false;
  std::memcpy(out, text.data(), text.size());
  if (static_cast<int>(text.size()) < capacity) out[text.size()] = '\0';
  *length = static_cast<int>(text.size());
  return true;
}

}  // namespace

int ParseRightItem(const char* text, int len, RightItem* item) {
  if (len == 0) return 0;
  if (text == nullptr || item == nullptr || len < 0) {
    USER_LOG("ParseRightItem: invaild parameter, input buf = %p, rItem = %p", static_cast<const void*>(text),
             static_cast<void*>(item));
    return kNullPointer;
  }
  std::vector<std::string> f = Fields(text, static_cast<size_t>(len), ":");
  if (f.size() > 3) {
    USER_LOG("ParseRightItem: unkonw item index %d", 3);
    return kDataError;
  }
  if (f.size() < 3) {
    USER_LOG("ParseRightItem: parse data error!");
    return kDataError;
  }
  if (f[0].size() > 31) {
    USER_LOG("ParseRightItem: return id length is max than %d", 32);
    return kDataError;
  }
  item->id = std::atoi(f[0].c_str());
  // The name may fill its whole array: 32 characters, no terminator.
  if (f[1].size() <= sizeof item->name) {
    std::memset(item->name, 0, sizeof item->name);
    std::memcpy(item->name, f[1].data(), f[1].size());
  } else {
    USER_LOG("ParseRightItem: name's length is max then %d!", 32);
    return kDataError;
  }
  if (!PutWhole(item->memo, sizeof item->memo, f[2], 32, true)) {
    USER_LOG("ParseRightItem: memo's length is max then %d!", 32);
    return kDataError;
  }
  return 0;
}

int ParseIdList(const char* text, int len, int* ids, int* count) {
  if (len == 0) return 0;
  if (text == nullptr || ids == nullptr || len < 0) return -1;
  int32_t n = 0;
  if (!ParseIds(std::string(text, strnlen(text, static_cast<size_t>(len))), ids, &n, 100)) return -1;
  if (count != nullptr) *count = n;
  return 0;
}

int PackIdList(char* out, const int* ids, int count, int* length, int capacity) {
  if (out == nullptr || ids == nullptr || length == nullptr) return -1;
  if (count <= 0) {
    *length = 0;
    return 0;
  }
  return Emit(JoinIds(ids, count), out, length, capacity) ? 0 : -1;
}

int ParseGroupItem(const char* text, int len, GroupItem* item) {
  if (len == 0) return 0;
  if (text == nullptr || item == nullptr || len < 0) return -1;
  std::vector<std::string> f = Fields(text, static_cast<size_t>(len), ":");
  if (f.size() != 4 || f[0].size() > 32) return -1;
  item->id = std::atoi(f[0].c_str());
  if (!PutWhole(item->name, sizeof item->name, f[1], 8, true)) return -1;
  if (!ParseIds(f[2], item->rights, &item->rightCount, 100)) return -1;
  if (!Put(item->memo, sizeof item->memo, f[3], 32, true)) return -1;
  return 0;
}

int ParseUserItem(const char* text, int len, UserItem* item, int* hasReusable) {
  if (len == 0) return 0;
  if (text == nullptr || item == nullptr || hasReusable == nullptr || len < 0) return -1;
  std::vector<std::string> f = Fields(text, static_cast<size_t>(len), ":");
  if (f.size() != 6 && f.size() != 7) return -1;
  if (f[0].size() > 32 || f[3].size() > 32 || f[4].size() > 800) return -1;
  item->id = std::atoi(f[0].c_str());
  if (!PutWhole(item->name, sizeof item->name, f[1], 8, true)) return -1;
  if (!PutWhole(item->password, sizeof item->password, f[2], 8, false)) return -1;
  item->groupId = std::atoi(f[3].c_str());
  if (!ParseIds(f[4], item->rights, &item->rightCount, 100)) return -1;
  if (!Put(item->memo, sizeof item->memo, f[5], 32, true)) return -1;
  *hasReusable = f.size() == 7 ? 1 : 0;
  item->reusable = 0;
  if (f.size() == 7) {
    if (f[6].size() > 1) return -1;
    item->reusable = f[6] == "0" ? 0 : 1;
  }
  return 0;
}

int ParseUserItemList(int kind, const char* text, int len, void* items, int* count, int* hasReusable) {
  if (text == nullptr || items == nullptr || len <= 0) return -1;
  const int maxItems[] = {100, 20, 200};
  if (kind < 0 || kind > 2) return -1;
  std::vector<std::string> list = Fields(text, static_cast<size_t>(len), "&&");
  if (static_cast<int>(list.size()) > maxItems[kind]) return -1;
  int result = 0;
  int reusable = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    std::string item = list[i].substr(0, 1024);
    int n = static_cast<int>(item.size());
    if (kind == 0)
      result = ParseRightItem(item.c_str(), n, static_cast<RightItem*>(items) + i);
    else if (kind == 1)
      result = ParseGroupItem(item.c_str(), n, static_cast<GroupItem*>(items) + i);
    else
      result = ParseUserItem(item.c_str(), n, static_cast<UserItem*>(items) + i, &reusable);
    if (result != 0) return -1;
  }
  if (count != nullptr) *count = static_cast<int>(list.size());
  if (hasReusable != nullptr) *hasReusable = reusable;
  return result;
}

int ParseRightItemEx(const char* text, int len, RightItemEx* items, int* count, int, int maxCount) {
  if (len == 0) return 0;
  if (text == nullptr || items == nullptr || count == nullptr || len < 0) {
    USER_LOG("ParseRightItemEx: invaild parameter, input buf = %p, rItem = %p, dwListLength = %p",
             static_cast<const void*>(text), static_cast<void*>(items), static_cast<void*>(count));
    return kNullPointer;
  }
  std::vector<std::string> list = TrimmedItems(text, static_cast<size_t>(len));
  int n = static_cast<int>(list.size()) < maxCount ? static_cast<int>(list.size()) : maxCount;
  if (n < 0) n = 0;
  *count = n;
  for (int i = 0; i < n; ++i) {
    std::vector<std::string> f = Fields(list[i].c_str(), list[i].size(), ":");
    if (f.size() < 3) {
      USER_LOG("ParseRightItemEx: parse data error!");
      return kDataError;
    }
    if (f.size() > 3) {
      USER_LOG("ParseRightItemEx: parse %dth element failed!", i);
      return kDataError;
    }
    RightItemEx& r = items[i];
    r.size = sizeof(RightItemEx);
    r.id = std::atoi(f[0].c_str());
    if (!Put(r.name, sizeof r.name, f[1], 32, false)) {
      USER_LOG("ParseRightItemEx: name's length is max then %d!", 32);
      return kDataError;
    }
    if (!Put(r.memo, sizeof r.memo, f[2], 32, true)) {
      USER_LOG("ParseRightItemEx: MEMO's length is max then %d!", 32);
      return kDataError;
    }
  }
  return 0;
}

namespace {

template <int N>
int ParseGroupList(const char* text, int len, GroupInfoN<N>* groups, int* count, int maxName, int maxRights) {
  if (len == 0) {
    USER_LOG("bufLen 0 invalid");
    return 0;
  }
  if (text == nullptr || groups == nullptr || count == nullptr || len < 0) {
    USER_LOG("gpIterm or buf is null");
    return -1;
  }
  std::vector<std::string> list = TrimmedItems(text, static_cast<size_t>(len));
  if (list.size() > 20) {
    USER_LOG("parse buf failed");
    return -1;
  }
  int rightsCap = maxRights < N ? maxRights : N;
  for (size_t i = 0; i < list.size(); ++i) {
    std::vector<std::string> f = Fields(list[i].c_str(), list[i].size(), ":");
    if (f.size() != 4) {
      USER_LOG("parse string(%d) failed", static_cast<int>(f.size()));
      return -1;
    }
    GroupInfoN<N>& g = groups[i];
    g.size = sizeof g;
    g.id = std::atoi(f[0].c_str());
    if (maxName < 0 || !Put(g.name, sizeof g.name, f[1], static_cast<size_t>(maxName), true)) {
      if constexpr (N == 1024)
        USER_LOG("parse name failed, string length is %d, nMaxPWLen is %d", static_cast<int>(f[1].size()), maxName);
      else
        USER_LOG("parse name failed, nstrLen = %d nMaxLength = %d", static_cast<int>(f[1].size()), maxName);
      return -1;
    }
    if (!ParseIds(f[2], g.rights, &g.rightCount, rightsCap > 0 ? rightsCap : 0)) {
      USER_LOG("parse string(2) failed");
      return -1;
    }
    if (!Put(g.memo, sizeof g.memo, f[3], 32, true)) {
      USER_LOG("parse memo failed, string length is %d, memo length is %d", static_cast<int>(f[3].size()), 32);
      return -1;
    }
  }
  *count = static_cast<int>(list.size());
  return 0;
}

template <int N>
int ParseUserList(const char* text, int len, UserInfoN<N>* users, int* count, int* hasReusable, int maxName,
                  int maxPassword, int maxRights) {
  if (len == 0) {
    USER_LOG("bufLen 0");
    return 0;
  }
  if (text == nullptr || users == nullptr || count == nullptr || hasReusable == nullptr || len < 0) {
    USER_LOG("buf or urItem or dwListLength or special is null!");
    return -1;
  }
  std::vector<std::string> list = Fields(text, static_cast<size_t>(len), "&&");
  if (list.size() > 200) {
    USER_LOG("parse buf failed ");
    return -1;
  }
  int rightsCap = maxRights < N ? maxRights : N;
  if (rightsCap < 0) rightsCap = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    std::vector<std::string> f = Fields(list[i].c_str(), list[i].size(), ":");
    if (f.size() != 6 && f.size() != 7) {
      USER_LOG("parse string(%d) failed", static_cast<int>(f.size()));
      return -1;
    }
    UserInfoN<N>& u = users[i];
    u.size = sizeof u;
    u.id = std::atoi(f[0].c_str());
    if (maxName < 0 || !Put(u.name, sizeof u.name, f[1], static_cast<size_t>(maxName), true)) {
      if constexpr (N == 1024)
        USER_LOG("parse string(1) failed, string length is %d, nMaxLength is %d", static_cast<int>(f[1].size()),
                 maxName);
      else
        USER_LOG("parse name failed, string length is %d, nMaxLength is %d", static_cast<int>(f[1].size()), maxName);
      return -1;
    }
    if (maxPassword < 0 || !Put(u.password, sizeof u.password, f[2], static_cast<size_t>(maxPassword), false)) {
      if constexpr (N == 1024)
        USER_LOG("parse string(2) failed, string length is %d, nMaxPWLen is %d", static_cast<int>(f[2].size()),
                 maxPassword);
      else
        USER_LOG("parse password failed, string length is %d, nMaxPWLen is %d", static_cast<int>(f[2].size()),
                 maxPassword);
      return -1;
    }
    u.groupId = std::atoi(f[3].c_str());
    // The first maxRights numbers of the list are kept.
    std::vector<std::string> rights = f[4].empty() ? std::vector<std::string>() : Fields(f[4].c_str(), f[4].size(), ",");
    u.rightCount = 0;
    for (size_t k = 0; k < rights.size() && static_cast<int>(k) < rightsCap; ++k)
      u.rights[u.rightCount++] = std::atoi(rights[k].c_str());
    if (!Put(u.memo, sizeof u.memo, f[5], 32, true)) {
      if constexpr (N == 1024)
        USER_LOG("parse string(5) failed, string length is %d, momo length is 32", static_cast<int>(f[5].size()));
      else
        USER_LOG("parse memo failed, string length is %d, momo length is 32", static_cast<int>(f[5].size()));
      return -1;
    }
    u.reusable = f.size() == 7 ? std::atoi(f[6].c_str()) : 0;
  }
  *count = static_cast<int>(list.size());
  *hasReusable = 1;
  return 0;
}

}  // namespace

int ParseGroupList1024(const char* t, int l, GroupInfo1024* g, int* c, int mn, int mr) {
  return ParseGroupList(t, l, g, c, mn, mr);
}
int ParseGroupList320(const char* t, int l, GroupInfo320* g, int* c, int mn, int mr) {
  return ParseGroupList(t, l, g, c, mn, mr);
}
int ParseUserList1024(const char* t, int l, UserInfo1024* u, int* c, int* h, int mn, int mp, int mr) {
  return ParseUserList(t, l, u, c, h, mn, mp, mr);
}
int ParseUserList320(const char* t, int l, UserInfo320* u, int* c, int* h, int mn, int mp, int mr) {
  return ParseUserList(t, l, u, c, h, mn, mp, mr);
}

void ConvertUserRecord(int kind, void* target, const void* source) {
  if (target == nullptr || source == nullptr) return;
  auto copyText = [](char* dst, size_t dstSize, const char* src, size_t srcSize) {
    std::memset(dst, 0, dstSize);
    size_t n = strnlen(src, srcSize);
    if (n > dstSize - 1) n = dstSize - 1;
    std::memcpy(dst, src, n);
  };
  if (kind == 1 || kind == 3) {
    auto* g = static_cast<GroupInfo1024*>(target);
    std::memset(g, 0, sizeof *g);
    g->size = sizeof *g;
    if (kind == 1) {
      const auto* s = static_cast<const GroupItemEx*>(source);
      g->id = s->id;
      copyText(g->name, sizeof g->name, s->name, sizeof s->name);
      g->rightCount = s->rightCount < 0 ? 0 : (s->rightCount > 100 ? 100 : s->rightCount);
      std::memcpy(g->rights, s->rights, sizeof(int32_t) * static_cast<size_t>(g->rightCount));
      copyText(g->memo, sizeof g->memo, s->memo, sizeof s->memo);
    } else {
      const auto* s = static_cast<const GroupItemEx1024*>(source);
      g->id = s->id;
      copyText(g->name, sizeof g->name, s->name, sizeof s->name);
      g->rightCount = s->rightCount < 0 ? 0 : (s->rightCount > 1024 ? 1024 : s->rightCount);
      std::memcpy(g->rights, s->rights, sizeof(int32_t) * static_cast<size_t>(g->rightCount));
      copyText(g->memo, sizeof g->memo, s->memo, sizeof s->memo);
    }
  } else if (kind == 2) {
    auto* u = static_cast<UserInfo1024*>(target);
    const auto* s = static_cast<const UserItemEx*>(source);
    std::memset(u, 0, sizeof *u);
    u->size = sizeof *u;
    u->id = s->id;
    u->groupId = s->groupId;
    copyText(u->name, sizeof u->name, s->name, sizeof s->name);
    copyText(u->password, sizeof u->password, s->password, sizeof s->password);
    u->rightCount = s->rightCount < 0 ? 0 : (s->rightCount > 100 ? 100 : s->rightCount);
    std::memcpy(u->rights, s->rights, sizeof(int32_t) * static_cast<size_t>(u->rightCount));
    copyText(u->memo, sizeof u->memo, s->memo, sizeof s->memo);
    u->reusable = s->reusable;
  }
}

namespace {
template <int N>
void CopyGroupInfo(const GroupInfoN<N>* from, GroupInfoN<N>* to) {
  if (from == nullptr || to == nullptr || from->size == 0 || to->size == 0) return;
  auto reaches = [&](size_t end) {
    return static_cast<size_t>(from->size) >= end && static_cast<size_t>(to->size) >= end;
  };
  using G = GroupInfoN<N>;
  if (reaches(offsetof(G, id) + 4)) to->id = from->id;
  if (reaches(offsetof(G, name) + sizeof to->name)) {
    std::memset(to->name, 0, sizeof to->name);
    std::memcpy(to->name, from->name, strnlen(from->name, sizeof to->name - 1));
  }
  if (reaches(offsetof(G, rightCount) + 4)) to->rightCount = from->rightCount;
  if (reaches(offsetof(G, rights) + sizeof to->rights)) std::memcpy(to->rights, from->rights, sizeof to->rights);
  if (reaches(offsetof(G, memo) + sizeof to->memo)) {
    std::memset(to->memo, 0, sizeof to->memo);
    std::memcpy(to->memo, from->memo, strnlen(from->memo, sizeof to->memo - 1));
  }
}
}  // namespace

void CopyGroupInfo1024(const GroupInfo1024* from, GroupInfo1024* to) { CopyGroupInfo(from, to); }
void CopyGroupInfo320(const GroupInfo320* from, GroupInfo320* to) { CopyGroupInfo(from, to); }

namespace {

// One side of an operation: the fields of a group or user record.
struct OpRecord {
  const char* name = nullptr;
  size_t nameSize = 0;
  const char* password = nullptr;
  size_t passwordSize = 0;
  int32_t id = 0;
  int32_t groupId = 0;
  const int32_t* rights = nullptr;
  int32_t rightCount = 0;
  const char* memo = nullptr;  // 32 bytes
  int32_t reusable = 0;
};

// How the two forms differ: the limits, whether a name is also measured
// before its conversion, and whether failures are logged.
struct OpRules {
  size_t maxName;
  size_t maxPassword;
  int maxRights;
  size_t rightsLimit;  // bytes of the id list (the capacity when it is larger)
  bool nameBeforeConversion;
  bool logs;
};

// The fields of one operation text joined by ":". A field that is too long
// or holds the separator (which would shift every field after it) is refused.
class OpText {
 public:
  bool Add(const std::string& v, size_t limit) {
    if (v.size() > limit || Contains(v, ":")) return false;
    if (started_) text_ += ":";
    started_ = true;
    text_ += v;
    return true;
  }
  // Where the next field starts.
  size_t Pos() const { return text_.size() + (started_ ? 1 : 0); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  bool started_ = false;
};

#define OP_FAIL(...)                     \
  do {                                   \
    if (rules.logs) USER_LOG(__VA_ARGS__); \
    return -1;                           \
  } while (0)

int PackOperation(int operation, const OpRecord& a, const OpRecord* b, const OpRules& rules, char* out,
                  int* length, int capacity, int withReusable) {
  OpText op;
  auto utf8 = [](const char* field, size_t size) { return ToUtf8(field, size); };
  auto ansiLength = [](const char* field, size_t size) { return static_cast<int>(strnlen(field, size)); };
  // A name over its limit before conversion (measured only by the larger
  // records' form) or after it.
  auto nameTooLong = [&](const char* field, size_t size, int* measured) {
    *measured = ansiLength(field, size);
    if (rules.nameBeforeConversion && static_cast<size_t>(*measured) > rules.maxName) return true;
    std::string v = utf8(field, size);
    *measured = static_cast<int>(v.size());
    return !op.Add(v, rules.maxName);
  };
  const int maxName = static_cast<int>(rules.maxName);
  const int maxPassword = static_cast<int>(rules.maxPassword);
  int count = a.rightCount < 0 ? 0 : (a.rightCount > rules.maxRights ? rules.maxRights : a.rightCount);
  const std::string rights = a.rights ? JoinIds(a.rights, count) : std::string();
  const size_t rightsLimit =
      std::min(rules.rightsLimit, capacity > 0 ? static_cast<size_t>(capacity) : size_t{0});
  auto rightsFit = [&](int* pos) {
    *pos = static_cast<int>(op.Pos() + rights.size());
    return rights.size() <= rightsLimit && static_cast<size_t>(*pos) <= static_cast<size_t>(capacity) &&
           op.Add(rights, rightsLimit);
  };
  const std::string memo = a.memo ? ToUtf8(a.memo, 32) : std::string();
  const int memoLength = static_cast<int>(memo.size());
  auto password = [](const char* field, size_t size) { return Bounded(field, size); };
  int n = 0;
  switch (operation) {
    case 0:  // add group
      if (!op.Add(std::to_string(a.id), 32)) return -1;
      n = ansiLength(a.name, a.nameSize);
      if (rules.nameBeforeConversion && static_cast<size_t>(n) > rules.maxName)
        OP_FAIL("group name too long, sublen = %d nMaxLength = %d", n, maxName);
      if (!op.Add(utf8(a.name, a.nameSize), rules.maxName))
        OP_FAIL("group name too long, subLen = %d nMaxLength = %d", static_cast<int>(utf8(a.name, a.nameSize).size()),
                maxName);
      if (!rightsFit(&n))
        OP_FAIL("parse group right list error, return %d and pos + sublen = %d maxlen = %d", -1, n, capacity);
      if (!op.Add(memo, 32)) OP_FAIL("group memo too long, subLen = %d max memo length = %d", memoLength, 32);
      break;
    case 1:  // delete group
      if (nameTooLong(a.name, a.nameSize, &n))
        OP_FAIL("user group name length too long, subLen = %d nMaxLength = %d", n, maxName);
      break;
    case 2:  // modify group
      if (b == nullptr) OP_FAIL("subParam NULL");
      if (nameTooLong(b->name, b->nameSize, &n))
        OP_FAIL("old group name length too long, subLen = %d nMaxLength = %d", n, maxName);
      if (!op.Add(std::to_string(b->id), 32)) return -1;
      if (nameTooLong(a.name, a.nameSize, &n)) OP_FAIL("new group name too long, subLen = %d nMaxLength = %d", n, maxName);
      if (!rightsFit(&n)) OP_FAIL("parse group rights error, ret = %d pos + subLen = %d maxlen = %d", -1, n, capacity);
      if (!op.Add(memo, 32)) OP_FAIL("new group memo too long, subLen = %d memo length = %d", memoLength, 32);
      break;
    case 3:  // add user
      if (!op.Add(std::to_string(a.id), 32)) return -1;
      if (nameTooLong(a.name, a.nameSize, &n)) OP_FAIL("user name is too long, sublen = %d max length = %d", n, maxName);
      if (!op.Add(password(a.password, a.passwordSize), rules.maxPassword))
        OP_FAIL("password is too long, sublen = %d max password length = %d", ansiLength(a.password, a.passwordSize),
                maxPassword);
      if (!op.Add(std::to_string(a.groupId), 32)) return -1;
      if (!rightsFit(&n))
        OP_FAIL("parse user right list error, ret = %d pos + subLen = %d maxlen = %d", -1, n, capacity);
      if (!op.Add(memo, 32)) OP_FAIL("memo is too long, sublen = %d max memo length = %d", memoLength, 32);
      if (withReusable == 1 && !op.Add(a.reusable ? "1" : "0", 1)) return -1;
      break;
    case 4:  // delete user
      if (nameTooLong(a.name, a.nameSize, &n)) OP_FAIL("user name is too long, sublen = %d max length = %d", n, maxName);
      break;
    case 5:  // modify user
      if (b == nullptr) OP_FAIL("subParam error, subParam is null");
      if (nameTooLong(b->name, b->nameSize, &n))
        OP_FAIL("old user name is too long, sublen = %d max length = %d", n, maxName);
      if (!op.Add(std::to_string(b->id), 32)) return -1;
      if (nameTooLong(a.name, a.nameSize, &n))
        OP_FAIL("new user name is too long, sublen = %d max length = %d", n, maxName);
      if (!op.Add(password(b->password, b->passwordSize), rules.maxPassword))
        OP_FAIL("old password is too long, sublen = %d max length = %d", ansiLength(b->password, b->passwordSize),
                maxPassword);
      if (!op.Add(std::to_string(a.groupId), 32)) return -1;
      if (!rightsFit(&n))
        OP_FAIL("new user right list parse error, ret = %d pos + subLen = %d maxlen = %d", -1, n, capacity);
      if (!op.Add(memo, 32)) OP_FAIL("new user memo is too long, subLen = %d max memo length = %d", memoLength, 32);
      if (withReusable == 1 && !op.Add(a.reusable ? "1" : "0", 1)) return -1;
      break;
    case 6:  // modify password
      if (b == nullptr) OP_FAIL("subParam error, subParam is null");
      if (nameTooLong(b->name, b->nameSize, &n))
        OP_FAIL("old user name is too long, subLen = %d max length = %d", n, maxName);
      if (!op.Add(password(b->password, b->passwordSize), rules.maxPassword))
        OP_FAIL("old user password is too long, subLen = %d max length = %d", ansiLength(b->password, b->passwordSize),
                maxPassword);
      for (int twice = 0; twice < 2; ++twice)
        if (!op.Add(password(a.password, a.passwordSize), rules.maxPassword))
          OP_FAIL("new user password is too long, subLen = %d max length = %d", ansiLength(a.password, a.passwordSize),
                  maxPassword);
      break;
    default:
      USER_LOG("invalid type, ant return -1");
      return -1;
  }
  return Emit(op.Text(), out, length, capacity) ? 0 : -1;
}

#undef OP_FAIL

OpRecord GroupSide(const char* name, size_t nameSize, int32_t id, const int32_t* rights, int32_t rightCount,
                   const char* memo) {
  OpRecord r;
  r.name = name;
  r.nameSize = nameSize;
  r.id = id;
  r.rights = rights;
  r.rightCount = rightCount;
  r.memo = memo;
  return r;
}

template <typename U>
OpRecord UserSide(const U& u) {
  OpRecord r = GroupSide(u.name, sizeof u.name, u.id, u.rights, u.rightCount, u.memo);
  r.password = u.password;
  r.passwordSize = sizeof u.password;
  r.groupId = u.groupId;
  r.reusable = u.reusable;
  return r;
}

// Heap work records of the larger form, given back on every path.
template <typename R>
struct WorkRecord {
  R* record = tamblix::AllocRecord<R>();
  WorkRecord() = default;
  WorkRecord(const WorkRecord&) = delete;
  WorkRecord& operator=(const WorkRecord&) = delete;
  ~WorkRecord() { tamblix::FreeBlock(record); }
};

}  // namespace

int PackUserOperation(int operation, const void* a, const void* b, char* out, int* length, int capacity,
                      int withReusable) {
  if (a == nullptr || out == nullptr || length == nullptr || capacity <= 0) return -1;
  const OpRules rules{8, 8, 100, 800, false, false};
  if (operation <= 2) {
    const auto* g = static_cast<const GroupItem*>(a);
    const auto* gb = static_cast<const GroupItem*>(b);
    OpRecord side = GroupSide(g->name, sizeof g->name, g->id, g->rights, g->rightCount, g->memo);
    OpRecord other;
    if (gb) other = GroupSide(gb->name, sizeof gb->name, gb->id, gb->rights, gb->rightCount, gb->memo);
    return PackOperation(operation, side, gb ? &other : nullptr, rules, out, length, capacity, withReusable);
  }
  const auto* u = static_cast<const UserItem*>(a);
  const auto* ub = static_cast<const UserItem*>(b);
  OpRecord side = UserSide(*u);
  OpRecord other;
  if (ub) other = UserSide(*ub);
  return PackOperation(operation, side, ub ? &other : nullptr, rules, out, length, capacity, withReusable);
}

int PackUserOperationEx(int operation, const void* a, const void* b, char* out, int* length, int capacity,
                        int maxName, int maxPassword, int withReusable, int recordKind) {
  if (a == nullptr || out == nullptr || length == nullptr || capacity <= 0 || maxName < 0 || maxPassword < 0) {
    USER_LOG("opParam or buf is null or buflen is 0");
    return -1;
  }
  const OpRules rules{static_cast<size_t>(maxName), static_cast<size_t>(maxPassword), 1024,
                      static_cast<size_t>(capacity), true, true};
  if (operation <= 2) {
    // Every group kind is taken through the largest record.
    WorkRecord<GroupInfo1024> ga, gb;
    if (ga.record == nullptr || gb.record == nullptr) {
      USER_LOG("new %d bytes failed", static_cast<int>(sizeof(GroupInfo1024)));
      return -1;
    }
    auto load = [recordKind](const void* src, GroupInfo1024* dst) {
      if (recordKind == 1) {
        ConvertUserRecord(3, dst, src);
      } else if (recordKind == 2) {
        dst->size = sizeof *dst;
        CopyGroupInfo1024(static_cast<const GroupInfo1024*>(src), dst);
      } else {
        ConvertUserRecord(1, dst, src);
      }
    };
    load(a, ga.record);
    if (b) load(b, gb.record);
    const GroupInfo1024& g = *ga.record;
    const GroupInfo1024& o = *gb.record;
    OpRecord side = GroupSide(g.name, sizeof g.name, g.id, g.rights, g.rightCount, g.memo);
    OpRecord other = GroupSide(o.name, sizeof o.name, o.id, o.rights, o.rightCount, o.memo);
    return PackOperation(operation, side, b ? &other : nullptr, rules, out, length, capacity, withReusable);
  }
  if (operation > 6) {
    USER_LOG("invalid type, ant return -1");
    return -1;
  }
  // A user record of the larger kind says its size; 0 means it was never set.
  if (recordKind != 0) {
    for (const void* p : {a, b}) {
      if (p == nullptr || static_cast<const UserInfo1024*>(p)->size != 0) continue;
      if (operation == 3)
        USER_LOG("dwsize error, dwsize is 0");
      else
        USER_LOG("dwSize error, dwSize is null");
      return -1;
    }
  }
  WorkRecord<UserInfo1024> ua, ub;
  if (ua.record == nullptr || ub.record == nullptr) {
    USER_LOG("new %d bytes failed", static_cast<int>(sizeof(UserInfo1024)));
    return -1;
  }
  auto load = [recordKind](const void* src, UserInfo1024* dst) {
    if (recordKind == 0)
      ConvertUserRecord(2, dst, src);
    else
      *dst = *static_cast<const UserInfo1024*>(src);
  };
  load(a, ua.record);
  if (b) load(b, ub.record);
  OpRecord side = UserSide(*ua.record);
  OpRecord other = UserSide(*ub.record);
  return PackOperation(operation, side, b ? &other : nullptr, rules, out, length, capacity, withReusable);
}


int ParseUserInfoText(const char* text, int len, UserInfoText* info, int* present) {
  if (len < 0) return 0;
  if (len == 0 || text == nullptr || info == nullptr || present == nullptr) return -1;
  *present = 0;
  std::vector<std::string> f = Fields(text, static_cast<size_t>(len), "&&");
  if (f.size() < 9) return -1;
  if (f[4].size() > 31) return -1;
  info->id = std::atoi(f[0].c_str());
  info->reusable = std::atoi(f[1].c_str()) != 0;
  if (!Put(info->name, sizeof info->name, f[2], 31, false)) return -1;
  if (!Put(info->password, sizeof info->password, f[3], 255, false)) return -1;
  info->number1 = std::atoi(f[4].c_str());
  std::string memo = Utf8ToAnsiString(f[5]);
  if (!Put(info->memo, sizeof info->memo, memo, 255, false)) return -1;
  if (!Put(info->text1, sizeof info->text1, f[6], 63, true)) return -1;
  if (!Put(info->text2, sizeof info->text2, f[7], 31, false)) return -1;
  // The ninth field is cut when it ends the text.
  if (!Put(info->text3, sizeof info->text3, f.size() == 9 ? f[8].substr(0, 31) : f[8], 31, false)) return -1;
  if (f.size() > 9) {
    if (f[9].size() > 31) return -1;
    info->number2 = std::atoi(f[9].c_str());
    *present |= 8;
  }
  // Fields 11 and 12 are stored only when a field follows them: a text that
  // ends with one of them leaves it out.
  if (f.size() > 11) {
    Put(info->text5, sizeof info->text5, f[10].substr(0, 63), 63, false);
    *present |= 16;
  }
  if (f.size() > 12 && f[11].size() <= 31) info->defaultMode = f[11] == "Default";
  if (f.size() > 12) {
    Put(info->text4, sizeof info->text4, f[12].substr(0, 59), 59, false);
    *present |= 32;
  }
  return 0;
}

int PackUserInfoText(const UserInfoText* info, char* out, int* length, int present, int capacity) {
  if (info == nullptr || out == nullptr || length == nullptr || capacity <= 0) return -1;
  std::vector<std::string> f = {std::to_string(info->id),
                                info->reusable ? "1" : "0",
                                Bounded(info->name, sizeof info->name),
                                Bounded(info->password, sizeof info->password),
                                std::to_string(info->number1),
                                ToUtf8(info->memo, sizeof info->memo),
                                ToUtf8(info->text1, sizeof info->text1),
                                Bounded(info->text2, sizeof info->text2),
                                Bounded(info->text3, sizeof info->text3)};
  if (present & 8) f.push_back(std::to_string(info->number2));
  if (present & 16) f.push_back(Bounded(info->text5, sizeof info->text5));
  if (present & 32) {
    f.push_back(info->defaultMode ? "Default" : "Manual");
    f.push_back(Bounded(info->text4, sizeof info->text4));
  }
  std::string text;
  for (size_t i = 0; i < f.size(); ++i) {
    // A field that holds a separator would shift every field after it.
    if (Contains(f[i], "&&") || Contains(f[i], "::") || (!f[i].empty() && (f[i].back() == '&' || f[i].back() == ':')))
      return -1;
    if (i) text += "&&";
    text += f[i];
  }
  if (static_cast<int64_t>(text.size()) >= capacity) return -1;  // room for the terminator
  std::memcpy(out, text.c_str(), text.size() + 1);
  *length = static_cast<int>(text.size());
  return 0;
}

int ParseUserInfoList(const char* text, int len, UserInfoTextList* list, int* present) {
  if (len <= 0 || text == nullptr || list == nullptr || present == nullptr) return -1;
  std::memset(list, 0, sizeof *list);
  list->size = sizeof *list;
  *present = 0;
  std::vector<std::string> items = Fields(text, static_cast<size_t>(len), "::");
  for (size_t i = 0; i < items.size() && i < 10; ++i) {
    int bits = 0;
    if (ParseUserInfoText(items[i].c_str(), static_cast<int>(items[i].size()), &list->items[i], &bits) != 0)
      return -1;
    *present |= bits;
    ++list->count;
  }
  return 0;
}

int PackUserInfoList(const UserInfoTextList* list, char* out, int* capacity, int present) {
  if (list == nullptr || out == nullptr || capacity == nullptr || *capacity <= 0) return -1;
  int room = *capacity;
  int written = 0;
  out[0] = '\0';
  int count = list->count < 0 ? 0 : (list->count > 10 ? 10 : list->count);
  for (int i = 0; i < count; ++i) {
    int sep = i ? 2 : 0;
    int itemLength = 0;
    // Each item goes straight into what is left of the caller's buffer.
    if (room - written - sep <= 0 ||
        PackUserInfoText(&list->items[i], out + written + sep, &itemLength, present, room - written - sep) != 0) {
      out[written] = '\0';
      *capacity = written;
      return -1;
    }
    if (sep) std::memcpy(out + written, "::", 2);
    written += sep + itemLength;
  }
  *capacity = written;
  return 0;
}

int SplitToSlots(const char* text, int len, char* slots, int capacity, int slotSize) {
  if (len < 0) return 0;
  if (text == nullptr || slots == nullptr || len == 0 || slotSize <= 0 || capacity < 0) return -1;
  std::vector<std::string> f = Fields(text, static_cast<size_t>(len), "&&");
  int filled = 0;
  for (const std::string& v : f) {
    if (static_cast<int64_t>(filled + 1) * slotSize > capacity) break;
    Put(slots + static_cast<size_t>(filled) * slotSize, static_cast<size_t>(slotSize),
        v.substr(0, static_cast<size_t>(slotSize - 1)), static_cast<size_t>(slotSize), false);
    ++filled;
  }
  return filled;
}

int ParseOptionRecord(const char* text, int len, OptionRecord* o) {
  if (text == nullptr || o == nullptr || len <= 0) return -1;
  std::vector<std::string> f = Fields(text, static_cast<size_t>(len), "::");
  if (f.size() > 10) return -1;
  f.resize(10);
  o->enable = std::atoi(f[0].c_str()) != 0;
  o->number1 = std::atoi(f[1].c_str());
  if (!Put(o->text1, sizeof o->text1, f[2], 15, false)) return -1;
  o->number2 = std::atoi(f[3].c_str());
  o->number3 = std::atoi(f[4].c_str());
  if (!Put(o->text2, sizeof o->text2, f[5], 127, false)) return -1;
  if (!Put(o->text3, sizeof o->text3, f[6], 127, false)) return -1;
  Put(o->text4, sizeof o->text4, f[9].substr(0, 47), 47, false);
  return 0;
}

int PackOptionRecord(const OptionRecord* o, char* out, int* length, int capacity) {
  if (o == nullptr || out == nullptr || length == nullptr) return kNullPointer;
  std::vector<std::string> f = {o->enable ? "1" : "0",         std::to_string(o->number1),
                                Bounded(o->text1, sizeof o->text1), std::to_string(o->number2),
                                std::to_string(o->number3),     Bounded(o->text2, sizeof o->text2),
                                Bounded(o->text3, sizeof o->text3), "", "", Bounded(o->text4, sizeof o->text4)};
  std::string text;
  for (size_t i = 0; i < f.size(); ++i) {
    if (Contains(f[i], "::")) return -1;
    if (i) text += "::";
    text += f[i];
  }
  return Emit(text, out, length, capacity) ? 0 : -1;
}

int ParseEncodePriority(const char* text, int len, EncodePriority* v) {
  if (text == nullptr || v == nullptr || len <= 0) return -1;
  std::vector<std::string> f = Fields(text, static_cast<size_t>(len), "::");
  v->enable = std::atoi(f[0].c_str()) != 0;
  if (f.size() > 1) {
    if (f[1] == "ImgQlty-First") v->priority = 0;
    else if (f[1] == "Fluency-First") v->priority = 1;
    else if (f[1] == "Auto") v->priority = 2;
  }
  return 0;
}

int PackEncodePriority(const EncodePriority* v, char* out, int* length, int capacity) {
  if (v == nullptr || out == nullptr || length == nullptr) return -1;
  const char* name = v->priority == 1 ? "Fluency-First" : v->priority == 2 ? "Auto" : "ImgQlty-First";
  return Emit(std::string(v->enable ? "1" : "0") + "::" + name, out, length, capacity) ? 0 : -1;
}

int ParseEnableFlag(const char* text, int len, EncodePriority* v) {
  if (text == nullptr || v == nullptr || len <= 0) return -1;
  v->enable = std::atoi(Fields(text, static_cast<size_t>(len), "::")[0].c_str()) != 0;
  return 0;
}

int PackEnableFlag(const EncodePriority* v, char* out, int* length, int capacity) {
  if (v == nullptr || out == nullptr || length == nullptr) return -1;
  return Emit(v->enable ? "1" : "0", out, length, capacity) ? 0 : -1;
}
