// In this file: CReqRealPicture's reading of an event list (the class: ReqRealPicture.h).
#include "protocol/events/EventList.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "Utils/EventTypeRegistry.h"
#include "Utils/HeapBlock.h"
#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "Utils/Log.h"
#include "protocol/LenientJson.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/ReqRealPicture.h"

using tamblix::JsonMember;
using tamblix::LenientInt;
using tamblix::LenientUInt;
using tamblix::Present;

namespace {

// Filled while the library's objects are initialised, read-only afterwards.
std::unordered_map<int32_t, EventFiller>& Fillers() {
  static std::unordered_map<int32_t, EventFiller> fillers;
  return fillers;
}

bool SameText(const Json::Value& value, const char* word) {
  return value.isString() && strcasecmp(value.asCString(), word) == 0;
}

// Codes that the frame drops without a report.
bool DroppedQuietly(int32_t code) { return code == 17 || code == 18 || code == 20; }

// Codes whose fillers take the group keys from integers only (the identity
// card, 352, into its own record): the frame leaves the list's group to them,
// so a key of another type, or the card's keys, change nothing there.
bool IntegerGroupKeysOnly(int32_t code) { return (code >= 341 && code <= 343) || code == 352; }

// The per-event values and the header, read from "Data" in the frame's order;
// the group keys unless the code reads them itself.
void ReadEventValues(const Json::Value& data, EventFrameValues& v, bool groupKeys) {
  GetJsonString(JsonMember(data, "Name"), v.header.szName, sizeof v.header.szName, true);
  v.header.PTS = tamblix::LenientDouble(JsonMember(data, "PTS"));
  v.header.nEventID = LenientInt(JsonMember(data, "EventID"));
  const Json::Value& utc = JsonMember(data, "UTC");
  if (Present(utc)) v.header.UTC = UtcSecondsToTimeEx(LenientUInt(utc));
  const Json::Value& ms = JsonMember(data, "UTCMS");
  if (Present(ms)) v.header.UTC.millisecond = static_cast<int32_t>(LenientUInt(ms));
  const Json::Value& real = JsonMember(data, "RealUTC");
  if (Present(real)) {
    v.hasRealUtc = 1;
    v.realUtc = UtcSecondsToTimeEx(LenientUInt(real));
    v.realUtc.millisecond = v.header.UTC.millisecond;
  }
  v.initialUtc = tamblix::LenientDouble(JsonMember(data, "InitialUTC"));
  const Json::Value& index = JsonMember(data, "SourceIndex");
  if (Present(index)) v.sourceIndex = LenientInt(index);
  GetJsonString(JsonMember(data, "SourceDevice"), v.sourceDevice, sizeof v.sourceDevice, true);
  v.hasAlarmRecord = tamblix::LenientTruth(JsonMember(data, "IsExistAlarmRecord")) ? 1 : 0;
  GetJsonString(JsonMember(data, "AlarmRecordPath"), v.alarmRecordPath, sizeof v.alarmRecordPath, true);
  v.alarmRecordSize = LenientUInt(JsonMember(data, "AlarmRecordSize"));
  const Json::Value& count = JsonMember(data, "Count");
  if (count.isIntegral()) v.count = LenientUInt(count);
  if (!groupKeys) return;
  const Json::Value& inGroup = JsonMember(data, "CountInGroup");
  if (Present(inGroup)) v.group->nCountInGroup = static_cast<uint8_t>(LenientInt(inGroup));
  const Json::Value& indexInGroup = JsonMember(data, "IndexInGroup");
  if (Present(indexInGroup)) v.group->nIndexInGroup = static_cast<uint8_t>(LenientInt(indexInGroup));
  const Json::Value& groupId = JsonMember(data, "GroupID");
  if (Present(groupId)) v.group->nGroupID = LenientUInt(groupId);
}

void ReportNoData(int32_t code, const char* name) {
  LogSetSource("ReqRealPicture", __LINE__, 1);
  LogPrintf("The Data is nullValue of 0x%x, %s", code, name);
}

}  // namespace

bool RegisterEventFiller(int32_t code, EventFiller filler) {
  if (filler == nullptr) return false;
  return Fillers().emplace(code, filler).second;
}

EventFiller FindEventFiller(int32_t code) {
  auto it = Fillers().find(code);
  return it == Fillers().end() ? nullptr : it->second;
}

void CReqRealPicture::ParseEventList(const Json::Value& events, EventGroupInfo group, uint32_t resolution,
                                     uint32_t snapFlags, EventTransferInfo* transfer) {
  if (events.isNull()) return;
  unsigned n = std::min(tamblix::JsonSize(events), kEventListLimit);
  EventAction action = 0;
  const Json::Value empty(Json::objectValue);
  for (unsigned i = 0; i < n; ++i) {
    // An object's members are walked as entries that carry neither "Code"
    // nor "Data".
    const Json::Value& item = events.isArray() ? tamblix::JsonItem(events, i) : Json::Value::nullSingleton();
    EventListEntry* entry = tamblix::AllocRecord<EventListEntry>();
    if (entry == nullptr) continue;
    char name[128] = {};
    const Json::Value& code = JsonMember(item, "Code");
    if (Present(code)) {
      GetJsonString(code, name, sizeof name, false);
      entry->nEventCode = EventTypeFromName(name);
    }
    const Json::Value& data = JsonMember(item, "Data");
    bool hasData = Present(data);
    if (!hasData && !IsEventWithoutData(static_cast<uint32_t>(entry->nEventCode))) {
      ReportNoData(entry->nEventCode, name);
      tamblix::FreeBlock(entry);
      continue;
    }
    const Json::Value& actionText = JsonMember(item, "Action");
    if (SameText(actionText, "Pulse")) action = 0;
    else if (SameText(actionText, "Start")) action = 1;
    else if (SameText(actionText, "Stop")) action = 2;

    EventFrameValues v{};
    v.data = hasData ? &data : &empty;
    v.name = name;
    v.header.nChannelID = channel;
    v.group = &group;
    v.size = EventImageSize{static_cast<uint16_t>(resolution & 0xFFFF), static_cast<uint16_t>(resolution >> 16)};
    v.snapFlags = snapFlags;
    v.transfer = transfer;
    v.action = action;
    v.sourceIndex = -1;
    v.item = &item;
    if (hasData) ReadEventValues(data, v, !IntegerGroupKeysOnly(entry->nEventCode));

    if (DroppedQuietly(entry->nEventCode)) {
      tamblix::FreeBlock(entry);
      continue;
    }
    EventFiller filler = fillerOf != nullptr ? fillerOf(entry->nEventCode) : nullptr;
    if (filler == nullptr) {
      LogSetSource("ReqRealPicture", __LINE__, 1);
      LogPrintf("Unknown dwAlarmType:%d", entry->nEventCode);
      tamblix::FreeBlock(entry);
      continue;
    }
    if (!filler(*this, entry, v)) tamblix::FreeBlock(entry);
  }
}

int CReqRealPicture::ParseEventData(const char* text, int /*length*/) {
  if (operationCode != kEventReplySubType || text == nullptr) return 0;
  Json::Value root;
  if (!tamblix::JsonParseText(text, root)) return 0;
  const Json::Value& event = JsonMember(root, "Event");
  const Json::Value& list = Present(event) ? event : JsonMember(root, "EventList");
  EventTransferInfo* transfer = tamblix::AllocRecord<EventTransferInfo>();
  if (transfer == nullptr) return 1;
  ParseEventList(list, EventGroupInfo{}, 0, 0, transfer);
  tamblix::FreeBlock(transfer);
  return 1;
}

namespace {

const char* const kSnapFlagNames[] = {"*", "Timing", "Manual", "Marked", "Event", "Mosaic", "Cutout", "Task"};

uint32_t SnapFlags(const Json::Value& flags) {
  if (!Present(flags)) return 1;
  uint32_t mask = 0;
  unsigned n = std::min(tamblix::JsonSize(flags), 32u);
  for (unsigned i = 0; i < n; ++i) {
    const Json::Value& flag = tamblix::JsonItem(flags, i);
    for (unsigned bit = 0; bit < 8; ++bit)
      if (SameText(flag, kSnapFlagNames[bit])) mask |= 1u << bit;
  }
  return mask;
}

}  // namespace

int CReqRealPicture::Deserialize(const char* text, int /*length*/) {
  if (operationCode != kEventReplySubType || text == nullptr) return 0;
  Json::Value root;
  if (!tamblix::JsonParseText(text, root)) return 0;
  const Json::Value& answer = JsonMember(root, "result");
  if (Present(answer)) {
    notification = 0;
    result = tamblix::JsonBool(answer) ? 1 : 0;
    return 1;
  }
  notification = 1;
  const Json::Value& info = JsonMember(JsonMember(root, "params"), "info");
  const Json::Value& mode = JsonMember(info, "Transfer");
  if (SameText(mode, "Realtime")) transferState = 0;
  else if (SameText(mode, "Offline")) transferState = 1;
  else if (SameText(mode, "OfflineOver")) transferState = 2;
  const Json::Value& channelValue = JsonMember(info, "Channel");
  if (Present(channelValue)) channel = LenientInt(channelValue);

  EventGroupInfo group{};
  const Json::Value& inGroup = JsonMember(info, "CountInGroup");
  group.nCountInGroup = Present(inGroup) ? static_cast<uint8_t>(LenientInt(inGroup)) : 1;
  group.nIndexInGroup = static_cast<uint8_t>(LenientInt(JsonMember(info, "IndexInGroup")));
  group.nPictureType = static_cast<uint8_t>(LenientInt(JsonMember(info, "PictureType")));
  group.nGroupID = LenientUInt(JsonMember(info, "GroupID"));
  const Json::Value& ackValue = JsonMember(info, "Ack");
  if (Present(ackValue)) ack = tamblix::JsonBool(ackValue) ? 1 : 0;
  const Json::Value& pictures = JsonMember(info, "PicID");
  if (pictures.isArray() && pictures.size() == 2) {
    picIds[0] = LenientInt(pictures[0u]);
    picIds[1] = LenientInt(pictures[1u]);
  }
  const Json::Value& time = JsonMember(info, "Time");
  if (time.isString()) {
    int32_t fields[6] = {};
    std::string t = time.asString();
    if (ParseTimeText(t.c_str(), static_cast<int>(t.size()), fields) == 0) {
      group.stuTime.year = fields[0];
      group.stuTime.month = fields[1];
      group.stuTime.day = fields[2];
      group.stuTime.hour = fields[3];
      group.stuTime.minute = fields[4];
      group.stuTime.second = fields[5];
    }
  }
  const Json::Value& tag = JsonMember(info, "Tag");
  if (SameText(tag, "ATMBeforePaste")) group.nFileTag = 1;
  else if (SameText(tag, "ATMAfterPaste")) group.nFileTag = 2;

  uint32_t resolution = 0;
  const Json::Value& size = JsonMember(info, "Resolution");
  if (Present(size))
    resolution = (LenientUInt(tamblix::JsonItem(size, 0)) & 0xFFFF) |
                 ((LenientUInt(tamblix::JsonItem(size, 1)) & 0xFFFF) << 16);
  uint32_t flags = SnapFlags(JsonMember(info, "Flags"));

  EventTransferInfo* transfer = tamblix::AllocRecord<EventTransferInfo>();
  if (transfer == nullptr) return 1;
  GetJsonStringAnsi(JsonMember(info, "FilePath"), transfer->szFilePath, 256);
  transfer->nRepeat = LenientInt(JsonMember(info, "Repeat"));
  GetJsonStringAnsi(JsonMember(info, "RecordFile"), transfer->szRecordFile, sizeof transfer->szRecordFile);
  GetJsonStringAnsi(JsonMember(info, "FTPPath"), transfer->szFTPPath, sizeof transfer->szFTPPath);
  GetJsonStringAnsi(JsonMember(info, "VideoPath"), transfer->szVideoPath, sizeof transfer->szVideoPath);
  GetJsonString(JsonMember(info, "CameraID"), transfer->szCameraID, sizeof transfer->szCameraID, true);
  ParseImageList(JsonMember(info, "Image"), transfer->stuImages, kEventReplyImages, &transfer->nImageCount);
  ParseEventList(JsonMember(info, "Events"), group, resolution, flags, transfer);
  tamblix::FreeBlock(transfer);
  return 1;
}
