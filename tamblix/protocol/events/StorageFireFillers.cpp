// The event list's fillers of the storage-link event and of the five events
// of the extended code range (fire and smog detection, fire-passage entry and
// exit, a person leaving), whose records their parsers lay out.
#include <cmath>
#include <cstring>

#include "Utils/HeapBlock.h"
#include "protocol/events/CrowdBehaviourEvents.h"
#include "protocol/events/EventList.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/FireSafetyEvents.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/StorageLinkEvents.h"

using namespace evk;

namespace {

// A PTS beyond the int range keeps 0 rather than an undefined conversion.
int32_t TruncatedPts(double pts) {
  // Conversion truncates toward zero, so the limits sit one past the int range: -2147483648.5
  // still gives -2147483648 and 2147483647.9 gives 2147483647. NaN and the infinities fail
  // isfinite and give 0 as well.
  if (!std::isfinite(pts) || pts <= -2147483649.0 || pts >= 2147483648.0) return 0;
  return static_cast<int32_t>(pts);
}

void DateTimeOf(const Json::Value& value, DateTimeEx* time) {
  // An absent value leaves the target time as it was. When the value is present, t starts zeroed,
  // so a part that the parser does not set is stored as 0.
  if (!Present(value)) return;
  DateTimeMs t{};
  ParseDateTimeMs(value, &t);
  *time = DateTimeEx{t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond, 0, 0};
}

bool FillLinkSD(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_LINK_SD_INFO>();
  if (r == nullptr) return false;
  const Json::Value& data = *v.data;
  r->nChannelID = v.header.nChannelID;
  std::memcpy(r->szName, v.header.szName, sizeof r->szName);
  // The copy takes the field's full 128 bytes, so the last one is forced to zero to end a name
  // that fills it.
  r->szName[sizeof r->szName - 1] = '\0';
  r->nPTS = TruncatedPts(v.header.PTS);
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  const Json::Value& source = JsonMember(data, "SrcInfo");
  if (Present(source)) {
    r->pstuSrcInfo = tamblix::AllocRecord<SourceEventInfo>();
    if (r->pstuSrcInfo == nullptr) {
      // The record has not been handed to AddEvent yet, so this exit has to free it itself.
      tamblix::FreeBlock(r);
      return false;
    }
    ParseSourceEvent(source, r->pstuSrcInfo);
  }
  DateTimeOf(JsonMember(data, "StartTime"), &r->stuStartTime);
  DateTimeOf(JsonMember(data, "EndTime"), &r->stuEndTime);
  r->nPresetID = Int(JsonMember(data, "PresetID"));
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// Frees only the nested source record, the one block that FillLinkSD hangs on the event record; r
// itself is not freed here.
void ReleaseLinkSD(DEV_EVENT_LINK_SD_INFO* r) { tamblix::FreeAndClear(r->pstuSrcInfo); }

// A zeroed record of the code's parser, with the entry's action and header.
template <typename R, void (*Parse)(const Json::Value&, EventAction, const EventCommonHeader*, R*)>
bool FillByParser(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<R>();
  if (r == nullptr) return false;
  // The parser is a template argument, so one body serves the five codes below; each pairs its own
  // record type with the parser that fills it.
  Parse(*v.data, v.action, &v.header, r);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

TAMBLIX_EVENT_RELEASE(LinkSD, kEventLinkSD, DEV_EVENT_LINK_SD_INFO, ReleaseLinkSD);
TAMBLIX_EVENT_FILLER(LinkSD, kEventLinkSD, FillLinkSD);
// The extra parentheses keep the comma between the template arguments from splitting the macro
// argument in two.
TAMBLIX_EVENT_FILLER(HYFire, kEventHYFireDetection,
                     (FillByParser<DEV_EVENT_HY_FIRE_DETECTION_INFO, ParseHYFireDetectionInfo>));
TAMBLIX_EVENT_FILLER(HYSmog, kEventHYSmogDetection,
                     (FillByParser<DEV_EVENT_HY_SMOG_DETECTION_INFO, ParseHYSmogDetectionInfo>));
TAMBLIX_EVENT_FILLER(InFirePassage, kEventInFirePassageDetection,
                     (FillByParser<DEV_EVENT_IN_FIRE_PASSAGE_DETECTION_INFO, ParseInFirePassageDetectionInfo>));
TAMBLIX_EVENT_FILLER(OutFirePassage, kEventOutFirePassageDetection,
                     (FillByParser<DEV_EVENT_OUT_FIRE_PASSAGE_DETECTION_INFO, ParseOutFirePassageDetectionInfo>));
TAMBLIX_EVENT_FILLER(ManLeaving, kEventManLeavingDetection,
                     (FillByParser<DEV_EVENT_MAN_LEAVING_DETECTION_INFO, ParseManLeavingDetectionInfo>));

}  // namespace
