// libFuzzer target for the shared converters: byte 0 picks a converter, the
// rest is either a JSON text (parse direction) or raw record bytes (pack
// direction). Records with heap texts are released after each parse, so the
// leak checker also watches the release functions.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Utils/JsonValue.h"
#include "protocol/CapsRanges.h"
#include "protocol/CommAttribute.h"
#include "protocol/DateTimeText.h"
#include "protocol/EventAttributes.h"
#include "protocol/EventHandler.h"
#include "protocol/EventObject.h"
#include "protocol/EventObjects.h"
#include "protocol/FaceAttributes.h"
#include "protocol/FaceRecognition.h"
#include "protocol/GpsVehicleQueue.h"
#include "protocol/ImageInfo.h"
#include "protocol/NonMotor.h"
#include "protocol/ParamConvert.h"
#include "protocol/PersonAttributes.h"
#include "protocol/PointArrays.h"
#include "protocol/ReplyError.h"
#include "protocol/RulePack.h"
#include "protocol/SmallEnums.h"
#include "protocol/SmallObjects.h"
#include "protocol/SplitStreamNames.h"
#include "protocol/TimeSchedule.h"
#include "protocol/TrafficCar.h"
#include "protocol/TrafficFlow.h"

namespace {

// Drives the shared converters with arbitrary input and discards their results, so what counts is
// a crash or a sanitizer report. The lowest bit of byte 0 chooses the direction and byte 1 the
// converter. For parsing, the remaining bytes must form a JSON text, and ParseDirection hands the
// value to one group of parsers; for packing, PackDirection lays the bytes over zeroed records.
// Zeroed clears records with memset, so it suits plain data types only, and its unique_ptr frees
// the record but not the texts hanging from it, which need the matching release call.
template <typename T>
std::unique_ptr<T> Zeroed() {
  std::unique_ptr<T> r(new T);
  std::memset(r.get(), 0, sizeof(T));
  return r;
}

// A record filled from the fuzzer's bytes (the rest zero).
template <typename T>
std::unique_ptr<T> FromBytes(const uint8_t* data, size_t size) {
  auto r = Zeroed<T>();
  // The copy is capped at sizeof(T), so longer input cannot run past the record and its surplus is
  // ignored.
  std::memcpy(r.get(), data, size < sizeof(T) ? size : sizeof(T));
  return r;
}

void ParseDirection(uint8_t which, const Json::Value& v) {
  // The remainder maps any byte to a case: 0 to 22 are listed and 23 lands in default, so 47 gives
  // 23. A new case needs a larger divisor.
  switch (which % 24) {
    case 0: { auto r = Zeroed<EventHandlerConfig>(); ParseEventHandler(v, r.get()); break; }
    case 1: { auto r = Zeroed<WeekHolidaySchedule>(); ParseWeekHolidaySchedule(v, r.get()); break; }
    // The same 70 records serve as 7 rows of 10 and then as a flat list of 70; the array size and
    // both limits must change together.
    case 2: { TimeSectionRecord t[10 * 7]; ParseTimeSchedule(v, t, 7, 10, nullptr); ParseTimeSectionList(v, t, 70); break; }
    // Parsing twice before one release makes the second call meet the texts stored by the first;
    // overwriting those pointers without freeing them would show as a leak.
    case 3: { auto r = Zeroed<EventObject>(); ParseEventObject(v, r.get()); ParseEventObject(v, r.get()); ReleaseEventObject(r.get()); break; }
    case 4: { auto r = Zeroed<EventObjectSized>(); ParseEventObjectSized(v, r.get()); ReleaseEventObjectSized(r.get()); break; }
    case 5: { auto r = Zeroed<EventObjectEx>(); ParseEventObjectEx(v, r.get()); ReleaseEventObjectEx(r.get()); break; }
    case 6: { auto r = Zeroed<TrafficCar>(); ParseTrafficCar(v, r.get()); ParseTrafficCar(v, r.get()); ReleaseTrafficCar(r.get()); break; }
    case 7: { auto r = Zeroed<TrafficFlowQueueRecord>(); ParseTrafficFlowQueue(v, r.get()); break; }
    case 8: { auto r = Zeroed<NonMotorObject>(); ParseNonMotorObject(v, r.get()); break; }
    case 9: { auto r = Zeroed<GpsStatusInfo>(); ParseGpsStatus(v, r.get()); auto m = Zeroed<VehicleMeasureInfo>(); ParseVehicleMeasures(v, m.get()); break; }
    case 10: { auto r = Zeroed<CandidateInfoEx>(); ParseCandidate(v, r.get()); ParseCandidate(v, r.get()); ReleaseCandidateInfoEx(r.get()); break; }
    case 11: {
      auto r = Zeroed<CandidateInfo>();
      char comment[100], group[64], name[128], feature[128];
      // This record form writes texts into buffers the caller owns, so each pointer is paired with
      // its capacity before parsing. The arrays live on the stack and are still attached when
      // ReleaseCandidateInfo runs, so that function must not free them.
      r->person.comment = comment; r->person.commentCapacity = sizeof comment;
      r->person.groupId = group; r->person.groupIdCapacity = sizeof group;
      r->person.groupName = name; r->person.groupNameCapacity = sizeof name;
      r->person.featureValue = feature; r->person.featureValueCapacity = sizeof feature;
      ParseCandidateCompact(v, r.get()); ReleaseCandidateInfo(r.get()); break;
    }
    case 12: { auto r = Zeroed<FaceAttributeInfo>(); ParseFaceAttributes(v, r.get()); auto f = Zeroed<FaceFeatureInfo>(); ParseFaceFeatures(v, f.get()); break; }
    case 13: {
      auto p = Zeroed<PersonAttributeInfo>(); ParsePersonAttributes(v, p.get());
      auto h = Zeroed<HumanAttributeInfo>(); ParseHumanAttributes(v, h.get());
      auto e = Zeroed<HumanAttributeExtInfo>(); ParseHumanAttributesExt(v, e.get()); break;
    }
    case 14: {
      auto g = Zeroed<GeObject>(); ParseGeObject(v, g.get());
      auto a = Zeroed<AnimalObject>(); ParseAnimalObject(v, a.get());
      auto s = Zeroed<SimpleObject>(); ParseSimpleObject(v, s.get());
      auto src = Zeroed<SourceEventInfo>(); ParseSourceEvent(v, src.get()); break;
    }
    case 15: {
      auto p = Zeroed<PersonImage>(); ParsePersonImage(v, p.get()); ReleasePersonImage(p.get());
      auto s = Zeroed<ScoredObject>(); ParseScoredObject(v, s.get());
      auto b = Zeroed<PointInBox>(); ParsePointInBox(v, b.get());
      auto r = Zeroed<RelativeObject>(); ParseRelativeObject(v, r.get()); break;
    }
    case 16: {
      ImageInfo i{}; ParseImageSegment(v, &i); ParseImageSegmentOpt(v, &i);
      // Both path parsers fill the same record without clearing it in between, so the second one
      // starts from the first one's values.
      auto p = Zeroed<ImagePathInfo>(); ParseImageWithPath(v, p.get()); ParseImageWithPath2(v, p.get());
      FaceImageInfo f{}; ParseFaceImageInfo(v, &f); auto fx = Zeroed<FaceImageInfoEx>(); ParseFaceImageInfoEx(v, fx.get());
      break;
    }
    case 17: {
      GpsInfo g{}; ParseGpsInfo(v, &g); AxleInfo a{}; ParseAxleInfo(v, &a); RadarVehicleInfo r{}; ParseRadarVehicleInfo(v, &r);
      uint8_t bytes[8]; ParseColorSimilarity(v, bytes, 8); ResolutionFromText(tamblix::JsonWriteCompact(v));
      break;
    }
    case 18: { tagCFG_COMM_ATTRIBUTE a{}; ParseCommAttribute(v, &a); Json::Value out; PackCommAttribute(&a, out); break; }
    case 19: { ErrorCodeFromReply(v); JsonArrayDepthWalker{}.Depth(v); JsonArrayDepth(v); break; }
    case 20: {
      DateTime d{}; ParsePlainDateTime(v, &d); DateTimeMs ms{}; ParseDateTimeMs(v, &ms);
      SizedDateTime s{28, 0, 0, 0, 0, 0, 0}; ParseDateTime(v, &s); CalendarDate c{}; ParseDate(v, &c);
      int32_t hms[3]; ParseTime(v, hms); break;
    }
    case 21: {
      Point p{}; ParsePoint(v, &p); SizeF s{}; ParseSizeF(v, &s); Rect r{}; ParseRect(v, &r);
      Point16 p16{}; ParsePoint16(v, &p16); PointU pu{}; ParsePointU(v, &pu); int32_t three[3]; ParseIntArray3(v, three);
      RangeCaps rc; ParseRangeCaps(v, &rc); FFCPeriodCaps fc; ParseFFCPeriodCaps(v, &fc); break;
    }
    case 22: {
      int code = 0; ParsePlateColor(v, &code); ParsePlateType(v, &code); ParseFeatureVersion(v, &code);
      uint8_t b = 0; ParseCloseAutoManual(v, &b); ParseSafeBelt(v, &b); break;
    }
    default: {
      auto r = Zeroed<FacePersonInfoEx>(); ParseFacePersonInfoEx(v, r.get()); ReleaseFacePersonInfoEx(r.get());
      // The compact text is kept in a local string so that its c_str() pointer stays valid for
      // both name lookups.
      std::string text = tamblix::JsonWriteCompact(v); int n = 0; SplitModeFromName(text.c_str(), &n); StreamTypeFromName(text.c_str(), &n);
      break;
    }
  }
}

// Raw bytes put arbitrary numbers into flags and list indexes, so the pack functions must check
// ranges themselves. Remainder 5 goes to default.
void PackDirection(uint8_t which, const uint8_t* data, size_t size) {
  Json::Value out;
  switch (which % 6) {
    case 0: { auto r = FromBytes<EventHandlerConfig>(data, size); PackEventHandler(r.get(), out); break; }
    case 1: { auto r = FromBytes<WeekHolidaySchedule>(data, size); PackWeekHolidaySchedule(out, r.get()); break; }
    case 2: { auto r = FromBytes<AlarmOutLink>(data, size); PackAlarmOutLink(r.get(), out); break; }
    case 3: {
      // With no payload the vector is empty and data() may be null, so the call must cope with a
      // count of 0.
      std::vector<uint8_t> codes(data, data + size);
      PackTriggerPosition(codes.data(), static_cast<uint32_t>(codes.size()), out); break;
    }
    case 4: {
      // The number is copied with memcpy because the payload may not be aligned for an int32_t;
      // missing bytes stay zero.
      int32_t n = 0; std::memcpy(&n, data, size < 4 ? size : 4);
      std::string name; SplitModeToName(n, name); StreamTypeToName(n, name);
      tagCFG_COMM_ATTRIBUTE a{}; std::memcpy(&a, data, size < 4 ? size : 4); PackCommAttribute(&a, out);
      break;
    }
    default: {
      auto d = FromBytes<DateTimeMs>(data, size);
      // The year only supplies a number of seconds. Going through uint32_t and uint64_t avoids
      // shifting a negative value and keeps the result non-negative: a year of 1 gives 1 << 20 =
      // 1048576 seconds.
      PackDateTimeMs(out, d.get()); PackTime(out, &d->year); UtcSecondsToTimeEx(static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(d->year)) << 20));
      break;
    }
  }
  // Serialising the result also runs the JSON writer over whatever the pack function built.
  tamblix::JsonWriteCompact(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Two control bytes are needed, so with exactly two the payload is empty but data + 2 is still a
  // valid end pointer.
  if (size < 2) return 0;
  uint8_t which = data[1];
  if (data[0] & 1) {
    PackDirection(which, data + 2, size - 2);
    return 0;
  }
  Json::Value v;
  // The text is passed as a begin and end pointer because libFuzzer input has no terminating zero.
  // Bytes that are not valid JSON end the run here without reaching a converter.
  if (!tamblix::JsonParseText(reinterpret_cast<const char*>(data + 2), reinterpret_cast<const char*>(data + size), v))
    return 0;
  ParseDirection(which, v);
  return 0;
}
