/*
 * Turns the JSON Data of sixteen traffic event types into fixed-layout C records, and names for
 * each type the routine that releases its record. A public parser first turns away a null record,
 * then fills the head, the group numbers, the capture integers and the nested object, car,
 * CommInfo and GPS parts, largely through the shared helpers at the top. Some reads happen only
 * when the key is present and leave the record's earlier value alone, others always assign, and
 * the choice differs by event type. The bool parsers return false only for a null record, so
 * missing JSON is not an error.
 */
#include "protocol/events/TrafficViolationEvents.h"

#include <cstring>

#include "Utils/HeapBlock.h"
#include "protocol/EventAttributes.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/TrafficEventKit.h"

using namespace evk;
using namespace traffic_kit;
using tamblix::ElementAt;

namespace {

// The three keys as the record's own int32 fields.
template <typename R>
void OwnGroupFields(const Json::Value& data, R* r, bool ifPresent) {
  // With ifPresent set, a missing key leaves the caller's value in place. A Data with only GroupID
  // 7 sets nGroupID to 7 and does not touch the other two.
  if (ifPresent) {
    IntIfPresent(data, "GroupID", r->nGroupID);
    IntIfPresent(data, "CountInGroup", r->nCountInGroup);
    IntIfPresent(data, "IndexInGroup", r->nIndexInGroup);
  } else {
    // Here all three fields are assigned even when the keys are missing, so nothing the record
    // held before survives. Switching a caller between the two modes changes what its absent keys
    // mean.
    r->nGroupID = Int(JsonMember(data, "GroupID"));
    r->nCountInGroup = Int(JsonMember(data, "CountInGroup"));
    r->nIndexInGroup = Int(JsonMember(data, "IndexInGroup"));
  }
}

// Object, vehicle and car when present, CommInfo when present.
template <typename R>
void VehicleParts(const Json::Value& data, R* r) {
  // R needs members with exactly these four names. Records without a stuObject and stuVehicle
  // pair, such as 802, cannot use this template and read their parts themselves.
  ObjectIfPresent(data, "Object", &r->stuObject);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  CarIfPresent(data, &r->stuTrafficCar);
  CommInfoIfPresent(data, &r->stuCommInfo);
}

// Does not check r; both callers test it before the call. The result is true whatever the JSON
// holds, so it adds no failure of its own.
template <typename R>
bool DrivingInOrOut(const Json::Value& data, R* r, EventGroupInfo* group, const EventCommonHeader* header,
                    const EventAction* action) {
  HeadWithDataName(data, r, header, action);
  SharedGroupAlways(data, r, group);
  VehicleParts(data, r);
  // Trig3 keeps 0 to 2 and gives -1 for the rest, so a TriggerType of 5 is stored as -1.
  r->nTriggerType = Trig3(data);
  r->nMark = Int(JsonMember(data, "Mark"));
  r->nSource = Int(JsonMember(data, "Source"));
  r->nFrameSequence = Int(JsonMember(data, "FrameSequence"));
  r->nLane = Int(JsonMember(data, "Lane"));
  r->nSpeed = Int(JsonMember(data, "Speed"));
  // Seq2 keeps only 0 and 1 and gives -1 otherwise; a Sequence of 2 ends up as -1, unlike the
  // plain Int reads above it.
  r->nSequence = Seq2(data);
  return true;
}

// Serves 863, 864 and 865, whose record names are aliases of one struct, so no template is needed.
// The callers check r. Apart from the name, the trigger type and the pointers' own values, the
// reads depend on presence, so the record should arrive initialised.
void PlateCar(const Json::Value& data, DEV_EVENT_TRAFFIC_BRIGANDAGE_CAR_INFO* r, EventGroupInfo* group,
              const EventCommonHeader* header, const EventAction* action, const uint32_t* snapFlags) {
  // Only the channel and UTC come from the header. The name, event ID and PTS of this record are
  // taken from Data below, so they are filled even when header is null.
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->UTC = header->UTC;
  }
  if (action != nullptr) r->nAction = *action;
  Text(data, "Name", r->szName);
  OwnGroupFields(data, r, true);
  UIntIfPresent(data, "EventID", r->nEventID);
  RealIfPresent(data, "PTS", r->PTS);
  UIntIfPresent(data, "UTCMS", r->nUTCMS);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  ObjectIfPresent(data, "Object", &r->stuObject);
  const Json::Value& nonMotor = JsonMember(data, "NonMotor");
  // The flag is raised together with the parsed object and is not cleared in the other case, so a
  // 0 for "no non-motor vehicle" has to be in the record beforehand.
  if (Present(nonMotor)) {
    ParseNonMotorObject(nonMotor, &r->stuNonMotor);
    r->bNonMotor = 1;
  }
  // The shared group is copied as a whole and is separate from the three int32 group fields read
  // above; this record carries both.
  if (group != nullptr) r->stuGroupInfo = *group;
  r->nTriggerType = Trig3(data);  // -1 when absent, as in every record of this kind
  IntIfPresent(data, "Mark", r->nMark);
  IntIfPresent(data, "Source", r->nSource);
  IntIfPresent(data, "FrameSequence", r->nFrameSequence);
  IntIfPresent(data, "Lane", r->nLane);
  // Read as a plain integer, without the 0 to 1 limit of Seq2, and left alone when the key is
  // missing.
  IntIfPresent(data, "Sequence", r->nSequence);
  CarIfPresent(data, &r->stuTrafficCar);
  CommInfoIfPresent(data, &r->stuCommInfo);
  IntIfPresent(data, "Speed", r->nSpeed);
  // A null pointer means the caller has no flags to give, and the field keeps its earlier value.
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
}

// The integers of the zebra-crossing, large-car and small-displacement
// records, read always.
template <typename R>
void CaptureIntegers(const Json::Value& data, R* r) {
  // The continuous lane change (903) and serpentine (1039) parsers use this template too, so a
  // change here reaches five event types.
  r->nTriggerType = Trig3(data);
  r->nMark = Int(JsonMember(data, "Mark"));
  r->nSource = Int(JsonMember(data, "Source"));
  r->nFrameSequence = Int(JsonMember(data, "FrameSequence"));
  r->nLane = Int(JsonMember(data, "Lane"));
  // Int and not Seq2: a Sequence of 2 is kept as 2 here, whereas records read through Seq2 would
  // hold -1.
  r->nSequence = Int(JsonMember(data, "Sequence"));
  r->nSpeed = Int(JsonMember(data, "Speed"));
}

// Takes the base struct, so the three derived records pass their own pointer and it converts
// implicitly. It fills only base members; the caller must still run CaptureIntegers and
// VehicleParts for the rest.
void ClassHead(const Json::Value& data, TrafficClassHead* r, const EventCommonHeader* header,
               const EventAction* action) {
  HeadWithDataName(data, r, header, action);
  Text(data, "Class", r->szClass);
  // Always-assign mode: missing group keys still overwrite the three fields.
  OwnGroupFields(data, r, false);
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
}

}  // namespace

bool ParseTrafficWrongTurnLightInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_WRONG_TURN_LIGHT_INFO* r,
                                    EventGroupInfo* group, const EventTransferInfo* transfer,
                                    const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  HeadWithDataName(data, r, header, action);
  SharedGroupAlways(data, r, group);
  ObjectIfPresent(data, "Object", &r->stuObject);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  // Called without a presence test, unlike CarIfPresent in most of the other parsers, so the car
  // parser also runs when TrafficCar is missing.
  ParseTrafficCar(JsonMember(data, "TrafficCar"), &r->stuTrafficCar);
  CommInfoIfPresent(data, &r->stuCommInfo);
  // The position sits two levels down, at Custom.GPS. The status record is touched only if that
  // inner object is there.
  const Json::Value& gps = JsonMember(JsonMember(data, "Custom"), "GPS");
  if (Present(gps)) ParseGpsStatus(gps, &r->stuGPS);
  // Comes after the CommInfo read because both work on stuCommInfo; the paths from the transfer
  // are added to the parsed record, not the other way round.
  AllocEventFilePaths(&r->stuCommInfo, transfer);
  r->nMark = Int(JsonMember(data, "Mark"));
  r->nSource = Int(JsonMember(data, "Source"));
  r->nFrameSequence = Int(JsonMember(data, "FrameSequence"));
  r->nLane = Int(JsonMember(data, "Lane"));
  r->nSpeed = Int(JsonMember(data, "Speed"));
  Text(data, "DriverID", r->szDriverID);
  r->nTriggerType = Trig3(data);
  r->nSequence = Seq2(data);
  return true;
}

// The transfer argument is unnamed because nothing here uses it; the record gets no file paths
// from it.
bool ParseTrafficReaRendAccidentInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_REA_REND_ACCIDENT_INFO* r,
                                     EventGroupInfo* group, const EventTransferInfo*, const EventCommonHeader* header,
                                     const EventAction* action) {
  if (r == nullptr) return false;
  HeadWithDataName(data, r, header, action);
  SharedGroupAlways(data, r, group);
  CarIfPresent(data, &r->stuTrafficCar);
  CommInfoIfPresent(data, &r->stuCommInfo);
  r->nMark = Int(JsonMember(data, "Mark"));
  r->nSource = Int(JsonMember(data, "Source"));
  r->nFrameSequence = Int(JsonMember(data, "FrameSequence"));
  // UInt matches this record's unsigned nLane; the other records store the lane as int32_t.
  r->nLane = UInt(JsonMember(data, "Lane"));
  r->nSequence = Seq2(data);
  const Json::Value& objects = JsonMember(data, "Objects");
  // A missing or non-array Objects still counts as success, and nObjectNum then keeps the caller's
  // value. Since ReleaseReaRend later passes that count on, it should be 0 before parsing.
  if (!objects.isArray()) return true;
  // The limit equals the length of stuObjects, so the loop cannot run past the array. With 60
  // entries in the JSON, the first 50 are parsed and the last 10 dropped; with 3, nObjectNum is 3.
  r->nObjectNum = static_cast<int32_t>(tamblix::ClampCount(objects.size(), 50));
  for (int32_t i = 0; i < r->nObjectNum; ++i) ParseEventObject(tamblix::JsonItem(objects, static_cast<unsigned>(i)), &r->stuObjects[i]);
  return true;
}

bool ParseCarDrivingInInfo(const Json::Value& data, DEV_EVENT_CAR_DRIVING_IN_INFO* r, EventGroupInfo* group,
                           const EventCommonHeader* header, const EventAction* action) {
  // The null test must stay on the left: && stops there, and DrivingInOrOut dereferences r without
  // a check.
  return r != nullptr && DrivingInOrOut(data, r, group, header, action);
}

bool ParseCarDrivingOutInfo(const Json::Value& data, DEV_EVENT_CAR_DRIVING_OUT_INFO* r, EventGroupInfo* group,
                            const EventCommonHeader* header, const EventAction* action) {
  // Same record type as 816, so this runs the same template instance; the two events differ only
  // in their type number.
  return r != nullptr && DrivingInOrOut(data, r, group, header, action);
}

bool ParseTrafficHeadLampOffInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_HEAD_LAMP_OFF_INFO* r,
                                 EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  HeadWithDataName(data, r, header, action);
  SharedGroupAlways(data, r, group);
  // This record has no trigger type or speed member, which is why it reads its integers one by one
  // below instead of using CaptureIntegers.
  VehicleParts(data, r);
  r->nMark = Int(JsonMember(data, "Mark"));
  r->nSource = Int(JsonMember(data, "Source"));
  r->nFrameSequence = Int(JsonMember(data, "FrameSequence"));
  r->nLane = Int(JsonMember(data, "Lane"));
  r->nSequence = Seq2(data);
  return true;
}

void ParseTrafficBrigandageCarInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_BRIGANDAGE_CAR_INFO* r,
                                   EventGroupInfo* group, const EventCommonHeader* header,
                                   const EventAction* action, const uint32_t* snapFlags) {
  // A null record is skipped silently; the void return gives the caller no sign of it.
  if (r != nullptr) PlateCar(data, r, group, header, action, snapFlags);
}

void ParseTrafficCounterfeitPlateCarInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_COUNTERFEIT_PLATE_CAR_INFO* r,
                                         EventGroupInfo* group, const EventCommonHeader* header,
                                         const EventAction* action, const uint32_t* snapFlags) {
  if (r != nullptr) PlateCar(data, r, group, header, action, snapFlags);
}

void ParseTrafficFakePlateCarInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_FAKE_PLATE_CAR_INFO* r,
                                  EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action,
                                  const uint32_t* snapFlags) {
  if (r != nullptr) PlateCar(data, r, group, header, action, snapFlags);
}

// The group argument is unnamed and unused, since this record has only its own three group fields
// and no EventGroupInfo.
void ParseTrafficTurnRightOverLineInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_TURN_RIGHT_OVER_LINE_INFO* r,
                                       EventGroupInfo*, const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return;
  Text(data, "Name", r->szName);
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->UTC = header->UTC;
  }
  if (action != nullptr) r->nAction = *action;
  OwnGroupFields(data, r, false);
  // PTS and, further down, EventID come from Data, so the header supplies just the channel and UTC
  // here.
  r->PTS = Real(JsonMember(data, "PTS"));
  // The nested parts of this record are all parsed without a presence test, in contrast to
  // PlateCar, which skips absent ones.
  ParseEventObject(JsonMember(data, "Vehicle"), &r->stuVehicle);
  ParseEventObject(JsonMember(data, "Object"), &r->stuObject);
  ParseNonMotorObject(JsonMember(data, "NonMotor"), &r->stuNonMotor);
  r->nEventID = UInt(JsonMember(data, "EventID"));
  r->nTriggerType = Trig3(data);
  r->nMark = Int(JsonMember(data, "Mark"));
  r->nSource = Int(JsonMember(data, "Source"));
  r->nFrameSequence = Int(JsonMember(data, "FrameSequence"));
  r->nSpeed = Int(JsonMember(data, "Speed"));
  r->nLane = Int(JsonMember(data, "Lane"));
  r->nSequence = Seq2(data);
  ParseTrafficCar(JsonMember(data, "TrafficCar"), &r->stuTrafficCar);
  ParseTrafficCarInfo(JsonMember(data, "CommInfo"), &r->stuCommInfo);
}

void ParseTrafficParkingBackingInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_PARKING_BACKING_INFO* r,
                                    const EventCommonHeader* header, const uint32_t*, const EventAction* action) {
  if (r == nullptr) return;
  // CopyHeadB is given only the header and action, not Data, so the head of this record does not
  // depend on the JSON.
  CopyHeadB(header, action, r);
  OwnGroupFields(data, r, true);
  ObjectIfPresent(data, "Object", &r->stuObject);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  r->nTriggerType = Trig3(data);  // -1 when absent, as in every record of this kind
  // Source is not read, as this record has no member for it. The integers from here to Speed keep
  // their earlier values when absent.
  IntIfPresent(data, "Mark", r->nMark);
  IntIfPresent(data, "FrameSequence", r->nFrameSequence);
  IntIfPresent(data, "Lane", r->nLane);
  IntIfPresent(data, "Sequence", r->nSequence);
  IntIfPresent(data, "Speed", r->nSpeed);
  CarIfPresent(data, &r->stuTrafficCar);
  CommInfoIfPresent(data, &r->stuCommInfo);
}

void ParseTrafficChangeLaneContinuesInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_CHANGE_LANE_CONTINUES_INFO* r,
                                         const EventCommonHeader* header, const uint32_t*,
                                         const EventAction* action) {
  if (r == nullptr) return;
  CopyHeadB(header, action, r);
  OwnGroupFields(data, r, true);
  // Always assigned, although the group fields just above are read only if present.
  r->nEventType = UInt(JsonMember(data, "EventType"));
  ObjectIfPresent(data, "Object", &r->stuObject);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  CaptureIntegers(data, r);
  CarIfPresent(data, &r->stuTrafficCar);
  CommInfoIfPresent(data, &r->stuCommInfo);
  // Runs even when Custom or GPS is missing; the parser is handed whatever JsonMember returns for
  // the absent key.
  ParseGpsInfo(JsonMember(JsonMember(data, "Custom"), "GPS"), &r->stuGPS);
}

void ParseTrafficZebraCrossingSpeedyInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_ZEBRA_CROSSING_SPEEDY_INFO* r,
                                         const EventCommonHeader* header, const EventTransferInfo*, const uint32_t*,
                                         const EventAction* action) {
  if (r == nullptr) return;
  // ClassHead fills the base part, the next two calls the derived part. They write different
  // members, and leaving one out leaves its members as the caller passed them.
  ClassHead(data, r, header, action);
  CaptureIntegers(data, r);
  VehicleParts(data, r);
}

void ParseTrafficLargeCarTurnRightNoStopInfo(const Json::Value& data,
                                             DEV_EVENT_TRAFFIC_LARGE_CAR_TURN_RIGHT_NO_STOP_INFO* r,
                                             const EventCommonHeader* header, const EventTransferInfo*,
                                             const uint32_t*, const EventAction* action) {
  if (r == nullptr) return;
  ClassHead(data, r, header, action);
  CaptureIntegers(data, r);
  VehicleParts(data, r);
  // The devices send "Gps"; "GPS" stands in when that is absent.
  const Json::Value& sent = JsonMember(data, "Gps");
  // If both spellings are present, "Gps" wins and "GPS" is not looked up. Unlike the Custom.GPS of
  // other events, the key is directly in Data.
  const Json::Value& gps = Present(sent) ? sent : JsonMember(data, "GPS");
  if (Present(gps)) ParseGpsStatus(gps, &r->stuGPS);
}

void ParseTrafficSmallDisplacementInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_SMALL_DISPLACEMENT_INFO* r,
                                       const EventCommonHeader* header, const EventTransferInfo*, const uint32_t*,
                                       const EventAction* action) {
  if (r == nullptr) return;
  ClassHead(data, r, header, action);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  CaptureIntegers(data, r);
  VehicleParts(data, r);
  const Json::Value& custom = JsonMember(data, "Custom");
  // The test is on Custom, not on GPS: a Custom without GPS still calls the parser, while a
  // missing Custom leaves stuGPS alone.
  if (Present(custom)) ParseGpsInfo(JsonMember(custom, "GPS"), &r->stuGPS);
}

void ParseTrafficSerpentineChangeLaneInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_SERPENTINE_CHANGE_LANE_INFO* r,
                                          const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return;
  // ClassHead cannot be used because this record has no szClass and does not derive from
  // TrafficClassHead. These three statements repeat its steps without the class text.
  HeadWithDataName(data, r, header, action);
  OwnGroupFields(data, r, false);
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  CaptureIntegers(data, r);
  VehicleParts(data, r);
  const Json::Value& custom = JsonMember(data, "Custom");
  if (Present(custom)) ParseGpsInfo(JsonMember(custom, "GPS"), &r->stuGPS);
}

bool ParseTrafficWithoutSafeBeltInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_WITHOUT_SAFE_BELT_INFO* r,
                                     EventGroupInfo* group, const EventCommonHeader* header,
                                     const EventTransferInfo* transfer, const EventAction* action,
                                     const EventImageSize* resolution, uint32_t snapFlags) {
  if (r == nullptr) return false;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    // Copies the full 128 bytes of the record's name, so the header's array must be at least that
    // long. The name comes from the header here, not from Data.
    std::memcpy(r->szName, header->szName, sizeof r->szName);
    // This record stores the PTS as int32_t, hence the conversion from the header's value.
    r->nPTS = WholePts(header->PTS);
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  // Plain conditional reads: neither the trigger type nor the sequence is mapped to -1 when out of
  // range or absent.
  IntIfPresent(data, "TriggerType", r->nTriggerType);
  IntIfPresent(data, "Sequence", r->nSequence);
  if (action != nullptr) r->bEventAction = *action;
  // Only the low eight bits of the repeat count fit: 3 stays 3, but 256 would be stored as 0.
  if (transfer != nullptr) r->byRepeat = static_cast<uint8_t>(transfer->nRepeat);
  // Lane, mark, source, speed, objects and car are not written by any other statement in this
  // function; look in this helper for them.
  BeltCaptureMembers(data, r, group);
  const Json::Value& mainSeat = JsonMember(data, "MainSeat");
  // An absent seat leaves its field unchanged, so "not sent" looks like whatever value the record
  // started with.
  if (Present(mainSeat)) r->emMainSeat = SafeBeltFromText(tamblix::LenientText(mainSeat));
  const Json::Value& slaveSeat = JsonMember(data, "SlaveSeat");
  if (Present(slaveSeat)) r->emSlaveSeat = SafeBeltFromText(tamblix::LenientText(slaveSeat));
  // Passed by value and so always written, unlike the pointer form in PlateCar, where null means
  // keep.
  r->dwSnapFlags = snapFlags;
  if (resolution != nullptr) r->stuResolution = *resolution;
  ParseGpsInfo(JsonMember(JsonMember(data, "Custom"), "GPS"), &r->stuGPS);
  CommInfoIfPresent(data, &r->stuCommInfo);
  AllocEventFilePaths(&r->stuCommInfo, transfer);
  // The video path goes into the record's own array, apart from the paths handled through
  // stuCommInfo just before.
  if (transfer != nullptr) CopyText(r->szVideoPath, transfer->szVideoPath);
  return true;
}

namespace {


// Needed because this record has an array of objects in place of the single stuObject and
// stuVehicle. The 50 passed with the count is the same bound the parser clamps to; change both
// together with the array length.
void ReleaseReaRend(DEV_EVENT_TRAFFIC_REA_REND_ACCIDENT_INFO* r) {
  ReleaseTrafficCar(&r->stuTrafficCar);
  ReleaseTrafficCommInfo(&r->stuCommInfo);
  ReleaseObjects(r->stuObjects, r->nObjectNum, 50);
}

}  // namespace

// Each line ties an event number to the record type its parser fills and to the routine that
// releases it. A new event needs its own line, with the same struct that its parser writes.
TAMBLIX_EVENT_RELEASE(WrongTurnLight, 801, DEV_EVENT_TRAFFIC_WRONG_TURN_LIGHT_INFO, ReleaseCarRecord);
// The one entry with its own routine; the other fifteen use ReleaseCarRecord.
TAMBLIX_EVENT_RELEASE(ReaRendAccident, 802, DEV_EVENT_TRAFFIC_REA_REND_ACCIDENT_INFO, ReleaseReaRend);
TAMBLIX_EVENT_RELEASE(CarDrivingIn, 816, DEV_EVENT_CAR_DRIVING_IN_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(CarDrivingOut, 817, DEV_EVENT_CAR_DRIVING_OUT_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(HeadLampOff, 820, DEV_EVENT_TRAFFIC_HEAD_LAMP_OFF_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(BrigandageCar, 863, DEV_EVENT_TRAFFIC_BRIGANDAGE_CAR_INFO, ReleaseCarRecord);
// 863 to 865 share one struct but still need three lines, because the entry is made per event
// number.
TAMBLIX_EVENT_RELEASE(CounterfeitPlateCar, 864, DEV_EVENT_TRAFFIC_COUNTERFEIT_PLATE_CAR_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(FakePlateCar, 865, DEV_EVENT_TRAFFIC_FAKE_PLATE_CAR_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(TurnRightOverLine, 870, DEV_EVENT_TRAFFIC_TURN_RIGHT_OVER_LINE_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(ParkingBacking, 892, DEV_EVENT_TRAFFIC_PARKING_BACKING_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(ChangeLaneContinues, 903, DEV_EVENT_TRAFFIC_CHANGE_LANE_CONTINUES_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(ZebraCrossingSpeedy, 1032, DEV_EVENT_TRAFFIC_ZEBRA_CROSSING_SPEEDY_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(LargeCarTurnRight, 1033, DEV_EVENT_TRAFFIC_LARGE_CAR_TURN_RIGHT_NO_STOP_INFO,
                      ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(SmallDisplacement, 1036, DEV_EVENT_TRAFFIC_SMALL_DISPLACEMENT_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(SerpentineChangeLane, 1039, DEV_EVENT_TRAFFIC_SERPENTINE_CHANGE_LANE_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(WithoutSafeBelt, 312, DEV_EVENT_TRAFFIC_WITHOUT_SAFE_BELT_INFO, ReleaseCarRecord);
