// State replies with size-prefixed records: the users logged in to a device
// and the people-counting summary of a statistics rule.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/encode/EncodeRecords.h"
#include "convert/frame/RecordFrame.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsUInt;
using frame::Item;

namespace {

void ReadSubtotal(const Json::Value& v, VideoStatSubtotal& s) {
  s.nTotal = AsInt(JsonMember(v, "Total"));
  s.nToday = AsInt(JsonMember(v, "Today"));
  s.nThisMonth = AsInt(JsonMember(v, "ThisMonth"));
  s.nThisYear = AsInt(JsonMember(v, "ThisYear"));
  s.nMaxDaily = AsInt(JsonMember(v, "MaxDaily"));
}
void ReadAverage(const Json::Value& v, VideoStatAverage& s) {
  s.nTotal = AsInt(JsonMember(v, "Total"));
  s.nToday = AsInt(JsonMember(v, "Today"));
  s.nThisMonth = AsInt(JsonMember(v, "ThisMonth"));
  s.nThisYear = AsInt(JsonMember(v, "ThisYear"));
}

void FillUser(const Json::Value& u, tagCFG_ACTIVEUSERINFO_ENTRY& x) {
  x.dwSize = sizeof x;
  if (Present(JsonMember(u, "Id"))) x.nID = AsInt(JsonMember(u, "Id"));
  if (Present(JsonMember(u, "GroupLevel"))) x.nGroupLevel = AsInt(JsonMember(u, "GroupLevel"));
  GetJsonStringAnsi(JsonMember(u, "Name"), x.szName, sizeof x.szName);
  GetJsonStringAnsi(JsonMember(u, "Group"), x.szGroup, sizeof x.szGroup);
  GetJsonStringAnsi(JsonMember(u, "ClientType"), x.szClientType, sizeof x.szClientType);
  GetJsonStringAnsi(JsonMember(u, "ClientAddress"), x.szClientAddress, sizeof x.szClientAddress);
  const Json::Value& login = JsonMember(u, "LoginTime");
  x.stuLoginTime.dwSize = sizeof x.stuLoginTime;
  if (Present(login)) {
    char text[128] = {};
    rec::GetText(login, text);
    std::sscanf(text, "%04d-%02d-%02d %02d:%02d:%02d", &x.stuLoginTime.year, &x.stuLoginTime.month,
                &x.stuLoginTime.day, &x.stuLoginTime.hour, &x.stuLoginTime.minute, &x.stuLoginTime.second);
  }
}

// The users into the caller's record at the stride of its user 0, each only
// when it lies wholly within the buffer; the caller's size fields stay.
void CopyUsers(const tagCFG_USERMANAGERGETACTIVEUSERINFOALL_INFO& local, void* out, uint32_t outSize) {
  auto* base = static_cast<unsigned char*>(out);
  std::memcpy(base + 4, &local.nUserNum, 4);
  const uint32_t stride = rec::ReadU32(base + 8);
  if (stride < 4) return;
  const size_t timeAt = offsetof(tagCFG_ACTIVEUSERINFO_ENTRY, stuLoginTime);
  for (int32_t i = 0; i < local.nUserNum; ++i) {
    const size_t at = 8 + static_cast<size_t>(i) * stride;
    if (at + stride > outSize) break;
    const auto* u = reinterpret_cast<const unsigned char*>(&local.stuUsers[i]);
    const size_t reach = std::min<size_t>(stride, sizeof local.stuUsers[i]);
    // Everything but the user's and the login time's size fields.
    if (reach > 4) std::memcpy(base + at + 4, u + 4, std::min(reach, timeAt) - 4);
    if (reach > timeAt + 4) std::memcpy(base + at + timeAt + 4, u + timeAt + 4, reach - timeAt - 4);
  }
}

}  // namespace

int ParseVideoStatSummary(const Json::Value& v, VideoStatSummary* s) {
  if (v.isNull() || s == nullptr) return 0;
  s->nChannel = AsInt(JsonMember(v, "Channel"));
  rec::GetText(JsonMember(v, "RuleName"), s->szRuleName);
  const Json::Value& utc = JsonMember(v, "UTC");
  const double seconds = frame::AsReal(utc);
  std::memset(&s->stuTime, 0, sizeof s->stuTime);
  if (std::isfinite(seconds) && seconds >= 0 && seconds < 253402300800.0) {
    const DateTime t = UtcSecondsToTime(static_cast<int64_t>(seconds));
    s->stuTime.year = t.year;
    s->stuTime.month = t.month;
    s->stuTime.day = t.day;
    s->stuTime.hour = t.hour;
    s->stuTime.minute = t.minute;
    s->stuTime.second = t.second;
    s->stuTime.millisecond = static_cast<int32_t>((seconds - std::floor(seconds)) * 1000);
  }
  if (Present(JsonMember(v, "EnteredSubtotal"))) ReadSubtotal(JsonMember(v, "EnteredSubtotal"), s->stuEnteredSubtotal);
  if (Present(JsonMember(v, "ExitedSubtotal"))) ReadSubtotal(JsonMember(v, "ExitedSubtotal"), s->stuExitedSubtotal);
  if (Present(JsonMember(v, "AvgInside"))) ReadAverage(JsonMember(v, "AvgInside"), s->stuAvgInside);
  if (Present(JsonMember(v, "MaxInside"))) ReadAverage(JsonMember(v, "MaxInside"), s->stuMaxInside);
  const Json::Value& type = JsonMember(v, "RuleType");
  if (Present(type)) {
    const std::string t = frame::AsText(type);
    s->emRuleType = t == "NumberStat" ? 1 : t == "ManNumDetection" ? 2 : 0;
  } else {
    s->emRuleType = 1;
  }
  const Json::Value& inside = JsonMember(v, "InsideSubtotal");
  if (Present(inside)) {
    s->nInsideTotal = AsUInt(JsonMember(inside, "Total"));
    const Json::Value& stays = JsonMember(inside, "ManStayStat");
    if (stays.isArray()) {
      s->nStayNum = static_cast<int32_t>(std::min(stays.size(), 32u));
      for (int32_t i = 0; i < s->nStayNum; ++i) {
        ParseDateTimeExText(JsonMember(stays[i], "EnterTime"), &s->stuStays[i].stuEnterTime);
        ParseDateTimeExText(JsonMember(stays[i], "ExitTime"), &s->stuStays[i].stuExitTime);
      }
    }
  }
  return 1;
}

int Status_userManager_getActiveUserInfoAll_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  using Record = tagCFG_USERMANAGERGETACTIVEUSERINFOALL_INFO;
  if (in == nullptr || out == nullptr || outSize < sizeof(Record)) return 0;
  auto local = std::make_unique<Record>();
  std::memset(local.get(), 0, sizeof *local);
  local->dwSize = sizeof *local;
  Json::Value root;
  const bool ok = rec::ReadReply(in, root, rec::Result::Ignored);
  if (ok) {
    const Json::Value& users = frame::Params(root, "users");
    if (users.isArray()) {
      local->nUserNum = static_cast<int32_t>(std::min(users.size(), 64u));
      for (int32_t i = 0; i < local->nUserNum; ++i) FillUser(users[i], local->stuUsers[i]);
    }
    if (retLen) *retLen = static_cast<int>(sizeof *local);
  }
  CopyUsers(*local, out, outSize);
  return ok ? 1 : 0;
}

int Status_videoStatServer_getSummary_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(VideoStatSummary)) return 0;
  auto local = std::make_unique<VideoStatSummary>();
  std::memset(local.get(), 0, sizeof *local);
  local->dwSize = sizeof *local;
  Json::Value root;
  int result = 0;
  if (rec::ReadReply(in, root, rec::Result::FalseFails)) {
    if (retLen) *retLen = static_cast<int>(sizeof *local);
    const Json::Value& summary = frame::Params(root, "summary");
    const Json::Value& inner = JsonMember(summary, "VideoStatSummary");
    result = ParseVideoStatSummary(inner.isNull() ? summary : inner, local.get());
  }
  // The copy carries the fields from the channel to the inside total only: the
  // caller's size and everything from the rule type on stay as they were.
  constexpr size_t kFirst = offsetof(VideoStatSummary, nChannel);
  constexpr size_t kEnd = offsetof(VideoStatSummary, nInsideTotal) + sizeof(local->nInsideTotal);
  static_assert(kFirst == 4 && kEnd == 248, "summary copy");
  std::memcpy(static_cast<unsigned char*>(out) + kFirst, reinterpret_cast<unsigned char*>(local.get()) + kFirst,
              kEnd - kFirst);
  return result;
}

namespace {
const ConverterEntry kEntries[] = {
    {"userManager.getActiveUserInfoAll", Status_userManager_getActiveUserInfoAll_Parse, nullptr},
    {"videoStatServer.getSummary", Status_videoStatServer_getSummary_Parse, nullptr},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
