// Traffic violation records of one vehicle each: the plate object, the
// vehicle object, the car record, the CommInfo and the integers that place
// the capture, in the layouts of the sixteen event types.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/EventAttributes.h"
#include "protocol/EventObject.h"
#include "protocol/GpsVehicleQueue.h"
#include "protocol/NonMotor.h"
#include "protocol/TrafficCar.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/TrafficCommInfo.h"

// 801 "TrafficWrongTurnLight".
struct DEV_EVENT_TRAFFIC_WRONG_TURN_LIGHT_INFO {
  // Here and in 802 nAction comes before nChannelID; the other records have the channel first. The
  // parsers assign by name, so the order matters only to code that relies on the layout.
  int32_t nAction;
  int32_t nChannelID;
  char szName[128];  // Data "Name"
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nLane;
  int32_t nSpeed;
  char szDriverID[32];
  int32_t nTriggerType;  // 0..2, else -1
  // Filled in two steps: first from Data's CommInfo, then with file paths taken from the transfer.
  TrafficCommInfo stuCommInfo;
  int32_t nSequence;  // 0..1, else -1
  EventGroupInfo stuGroupInfo;
  TrafficCar stuTrafficCar;
  // A GpsStatusInfo, as in 1033, not the GpsInfo of 903, 1036, 1039 and 312; the two types have
  // different parsers.
  GpsStatusInfo stuGPS;
  uint8_t reserved1[1024];
  EventObject stuObject;
  EventObject stuVehicle;
  uint8_t reserved2[1024];
};

// 802 "TrafficReaRendAccident".
struct DEV_EVENT_TRAFFIC_REA_REND_ACCIDENT_INFO {
  int32_t nAction;
  int32_t nChannelID;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  // Unsigned only in this record.
  uint32_t nLane;
  TrafficCommInfo stuCommInfo;
  int32_t nSequence;
  EventGroupInfo stuGroupInfo;
  TrafficCar stuTrafficCar;
  // Takes the place of the single object and vehicle members. Entries from nObjectNum on are not
  // written by the parser.
  EventObject stuObjects[50];
  // Between 0 and 50 once an Objects array has been parsed. Without an array the parser does not
  // set it, so start from 0.
  int32_t nObjectNum;
  uint8_t reserved[1020];
};

// 816 "CarDrivingIn" and 817 "CarDrivingOut".
struct DEV_EVENT_CAR_DRIVING_IN_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  // The only group data in this record; there are no separate int32 group fields beside it.
  EventGroupInfo stuGroupInfo;
  EventObject stuObject;
  EventObject stuVehicle;
  int32_t nTriggerType;
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nLane;
  int32_t nSpeed;
  TrafficCar stuTrafficCar;
  uint8_t reserved1[4];
  TrafficCommInfo stuCommInfo;
  // Limited to 0, 1 or -1 by the parser.
  int32_t nSequence;
  uint8_t reserved2[1020];
};
using DEV_EVENT_CAR_DRIVING_OUT_INFO = DEV_EVENT_CAR_DRIVING_IN_INFO;

// 820 "TrafficHeadLampOff".
struct DEV_EVENT_TRAFFIC_HEAD_LAMP_OFF_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  EventGroupInfo stuGroupInfo;
  EventObject stuObject;
  EventObject stuVehicle;
  // No trigger type or speed belongs to this layout, so those keys are ignored for 820.
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nLane;
  TrafficCar stuTrafficCar;
  uint8_t reserved1[4];
  TrafficCommInfo stuCommInfo;
  int32_t nSequence;
  uint8_t reserved2[1020];
};

// 863 "TrafficBrigandageCar", 864 "TrafficCounterfeitPlateCar", 865
// "TrafficFakePlateCar".
struct DEV_EVENT_TRAFFIC_BRIGANDAGE_CAR_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  // These three are read from Data if present and exist alongside stuGroupInfo, which is copied
  // from the caller's group.
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  // Comes from Data's EventID and is unsigned, whereas most records here have a signed nEventID.
  uint32_t nEventID;
  double PTS;
  DateTimeEx UTC;
  uint32_t nUTCMS;
  EventObject stuVehicle;
  EventObject stuObject;
  NonMotorObject stuNonMotor;
  // Set to 1 when Data has a NonMotor object; the parser does not write 0.
  int32_t bNonMotor;
  EventGroupInfo stuGroupInfo;
  int32_t nTriggerType;
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nLane;
  // Stored as sent, without the -1 mapping used for 801.
  int32_t nSequence;
  TrafficCar stuTrafficCar;
  TrafficCommInfo stuCommInfo;
  int32_t nSpeed;
  // Written only when the caller passes a non-null snapFlags pointer.
  uint32_t dwSnapFlags;
  uint8_t reserved[1008];
};
using DEV_EVENT_TRAFFIC_COUNTERFEIT_PLATE_CAR_INFO = DEV_EVENT_TRAFFIC_BRIGANDAGE_CAR_INFO;
using DEV_EVENT_TRAFFIC_FAKE_PLATE_CAR_INFO = DEV_EVENT_TRAFFIC_BRIGANDAGE_CAR_INFO;

// 870 "TrafficTurnRightOverLine".
struct DEV_EVENT_TRAFFIC_TURN_RIGHT_OVER_LINE_INFO {
  // The name comes first in this layout, ahead of the channel and action.
  char szName[128];
  int32_t nChannelID;
  int32_t nAction;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  DateTimeEx UTC;
  double PTS;  // Data "PTS"
  EventObject stuVehicle;
  EventObject stuObject;
  // Has no bNonMotor flag beside it, so the record itself does not tell whether a NonMotor object
  // was sent.
  NonMotorObject stuNonMotor;
  uint32_t nEventID;  // Data "EventID"
  int32_t nTriggerType;
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nSpeed;
  int32_t nLane;
  int32_t nSequence;
  TrafficCar stuTrafficCar;
  TrafficCommInfo stuCommInfo;
  uint32_t dwSnapFlags;  // event-list frame
  uint8_t reserved[1020];
};

// 892 "TrafficParkingBacking".
struct DEV_EVENT_TRAFFIC_PARKING_BACKING_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  // Own group fields, kept when the keys are missing. This record has no EventGroupInfo.
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  EventObject stuObject;
  EventObject stuVehicle;
  int32_t nTriggerType;
  // No nSource follows, unlike in the other records, so templates that write nSource will not
  // compile for this type.
  int32_t nMark;
  int32_t nFrameSequence;
  int32_t nLane;
  int32_t nSequence;
  int32_t nSpeed;
  TrafficCar stuTrafficCar;
  uint8_t reserved1[4];
  TrafficCommInfo stuCommInfo;
  uint8_t reserved2[1024];
};

// 903 "TrafficChangeLaneContinues".
struct DEV_EVENT_TRAFFIC_CHANGE_LANE_CONTINUES_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  // Always assigned from Data's EventType, even if the key is missing.
  uint32_t nEventType;
  EventObject stuObject;
  EventObject stuVehicle;
  int32_t nTriggerType;
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nLane;
  int32_t nSequence;
  int32_t nSpeed;
  TrafficCar stuTrafficCar;
  uint8_t reserved1[4];
  TrafficCommInfo stuCommInfo;
  // Parsed from Custom.GPS without a presence test.
  GpsInfo stuGPS;
  uint8_t reserved2[8];
  // ParseTrafficChangeLaneContinuesInfo takes no group argument and does not fill this itself.
  EventGroupInfo stuGroupInfo;  // event-list frame
  uint32_t dwSnapFlags;         // event-list frame
  uint8_t reserved3[1024];
};

// The head that zebra-crossing speeding, large car turning right and small
// displacement share (name from Data, class text, own group fields).
struct TrafficClassHead {
  // ClassHead fills this part through a base pointer for the three derived records. Adding a
  // member here shifts the members of all three.
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  // Holds Data's "Class" text in 16 bytes, including any terminator.
  char szClass[16];
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  // Always assigned from Data, so a missing key does not keep the old value.
  uint32_t nUTCMS;
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
};

// 1032 "TrafficZebraCrossingSpeedy".
struct DEV_EVENT_TRAFFIC_ZEBRA_CROSSING_SPEEDY_INFO : TrafficClassHead {
  // From here to nSpeed the names must match those CaptureIntegers writes, since the template
  // finds them by name.
  int32_t nTriggerType;
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nLane;
  int32_t nSequence;
  int32_t nSpeed;
  EventObject stuObject;
  EventObject stuVehicle;
  TrafficCar stuTrafficCar;
  uint8_t reserved1[4];
  TrafficCommInfo stuCommInfo;
  EventGroupInfo stuGroupInfo;  // event-list frame
  uint32_t dwSnapFlags;         // event-list frame
  uint8_t reserved2[1024];
};

// 1033 "TrafficLargeCarTurnRightNoStop": the zebra-crossing layout up to its
// CommInfo, then a GPS status record.
struct DEV_EVENT_TRAFFIC_LARGE_CAR_TURN_RIGHT_NO_STOP_INFO : TrafficClassHead {
  int32_t nTriggerType;
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nLane;
  int32_t nSequence;
  int32_t nSpeed;
  EventObject stuObject;
  EventObject stuVehicle;
  TrafficCar stuTrafficCar;
  uint8_t reserved1[4];
  TrafficCommInfo stuCommInfo;
  // Taken from the top level of Data, and left alone when neither spelling of the key is there.
  GpsStatusInfo stuGPS;
  uint8_t reserved2[1024];
};

// 1036 "TrafficSmallDisplacement".
struct DEV_EVENT_TRAFFIC_SMALL_DISPLACEMENT_INFO : TrafficClassHead {
  // Present only in this one of the three derived records, so its parser reads it between the
  // shared head and the shared integers.
  uint32_t nRuleID;
  int32_t nTriggerType;
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nLane;
  int32_t nSequence;
  int32_t nSpeed;
  EventObject stuObject;
  EventObject stuVehicle;
  TrafficCar stuTrafficCar;
  TrafficCommInfo stuCommInfo;
  // Left alone when Custom is missing, but parsed whenever Custom exists, even if it has no GPS
  // inside.
  GpsInfo stuGPS;
  uint8_t reserved1[8];
  EventGroupInfo stuGroupInfo;  // event-list frame
  uint32_t dwSnapFlags;         // event-list frame
  uint8_t reserved2[1024];
};

// 1039 "TrafficSerpentineChangeLane".
struct DEV_EVENT_TRAFFIC_SERPENTINE_CHANGE_LANE_INFO {
  // Resembles TrafficClassHead but lacks szClass, so the struct repeats the members instead of
  // deriving from it.
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  uint32_t nUTCMS;
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  uint8_t reserved1[4];
  int32_t nTriggerType;
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nLane;
  int32_t nSequence;
  int32_t nSpeed;
  EventObject stuObject;
  EventObject stuVehicle;
  TrafficCar stuTrafficCar;
  TrafficCommInfo stuCommInfo;
  GpsInfo stuGPS;
  uint8_t reserved2[8];
  EventGroupInfo stuGroupInfo;  // event-list frame
  uint32_t dwSnapFlags;         // event-list frame
  uint8_t reserved3[1024];
};

// 312 "TrafficWithoutSafeBelt" (the PTS as a whole number).
struct DEV_EVENT_TRAFFIC_WITHOUT_SAFE_BELT_INFO {
  int32_t nChannelID;
  char szName[128];
  int32_t nTriggerType;
  // The header's PTS converted to a whole number, so a fraction cannot be kept.
  int32_t nPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nSequence;
  // Has the EventAction type itself, where the other records copy the action into an int32_t.
  EventAction bEventAction;
  // The transfer's repeat count cut to eight bits, so values above 255 wrap.
  uint8_t byRepeat;
  uint8_t reserved1[2];
  EventGroupInfo stuGroupInfo;
  int32_t nLane;
  int32_t nMark;
  int32_t nFrameSequence;
  int32_t nSource;
  EventObject stuObject;
  EventObject stuVehicle;
  TrafficCar stuTrafficCar;
  int32_t nSpeed;
  int32_t emMainSeat;   // "WithSafeBelt" 1, "WithoutSafeBelt" 2
  // Uses the same two codes as emMainSeat, and likewise keeps its earlier value when the seat is
  // not sent.
  int32_t emSlaveSeat;
  uint32_t dwSnapFlags;
  // Copied whole from the resolution argument, or left alone when that is null.
  EventImageSize stuResolution;
  GpsInfo stuGPS;
  uint8_t reserved2[740];
  TrafficCommInfo stuCommInfo;
  // Copied from the transfer; with a null transfer it is not written.
  char szVideoPath[256];
};

// Returns false only when r is null. True does not mean that the JSON held every field, so callers
// cannot use it to detect incomplete events.
bool ParseTrafficWrongTurnLightInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_WRONG_TURN_LIGHT_INFO* r,
                                    EventGroupInfo* group, const EventTransferInfo* transfer,
                                    const EventCommonHeader* header, const EventAction* action);
// Accepts a transfer but does not use it. At most 50 objects are kept.
bool ParseTrafficReaRendAccidentInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_REA_REND_ACCIDENT_INFO* r,
                                     EventGroupInfo* group, const EventTransferInfo* transfer,
                                     const EventCommonHeader* header, const EventAction* action);
// This and the 817 parser fill the same struct in the same way; the caller has to remember which
// event it was.
bool ParseCarDrivingInInfo(const Json::Value& data, DEV_EVENT_CAR_DRIVING_IN_INFO* r, EventGroupInfo* group,
                           const EventCommonHeader* header, const EventAction* action);
bool ParseCarDrivingOutInfo(const Json::Value& data, DEV_EVENT_CAR_DRIVING_OUT_INFO* r, EventGroupInfo* group,
                            const EventCommonHeader* header, const EventAction* action);
bool ParseTrafficHeadLampOffInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_HEAD_LAMP_OFF_INFO* r,
                                 EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action);
// The three plate parsers behave alike. Many fields are written only if present, so pass an
// initialised record.
void ParseTrafficBrigandageCarInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_BRIGANDAGE_CAR_INFO* r,
                                   EventGroupInfo* group, const EventCommonHeader* header,
                                   const EventAction* action, const uint32_t* snapFlags);
void ParseTrafficCounterfeitPlateCarInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_COUNTERFEIT_PLATE_CAR_INFO* r,
                                         EventGroupInfo* group, const EventCommonHeader* header,
                                         const EventAction* action, const uint32_t* snapFlags);
void ParseTrafficFakePlateCarInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_FAKE_PLATE_CAR_INFO* r,
                                  EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action,
                                  const uint32_t* snapFlags);
// The group argument has no effect; the group fields come from Data.
void ParseTrafficTurnRightOverLineInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_TURN_RIGHT_OVER_LINE_INFO* r,
                                       EventGroupInfo* group, const EventCommonHeader* header,
                                       const EventAction* action);
// snapFlags is accepted but unused, and the record has no field for it.
void ParseTrafficParkingBackingInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_PARKING_BACKING_INFO* r,
                                    const EventCommonHeader* header, const uint32_t* snapFlags,
                                    const EventAction* action);
void ParseTrafficChangeLaneContinuesInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_CHANGE_LANE_CONTINUES_INFO* r,
                                         const EventCommonHeader* header, const uint32_t* snapFlags,
                                         const EventAction* action);
// Neither transfer nor snapFlags is used by the parser, so the record's dwSnapFlags is not set by
// this call.
void ParseTrafficZebraCrossingSpeedyInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_ZEBRA_CROSSING_SPEEDY_INFO* r,
                                         const EventCommonHeader* header, const EventTransferInfo* transfer,
                                         const uint32_t* snapFlags, const EventAction* action);
// "Gps" as the devices spell it, else "GPS".
void ParseTrafficLargeCarTurnRightNoStopInfo(const Json::Value& data,
                                             DEV_EVENT_TRAFFIC_LARGE_CAR_TURN_RIGHT_NO_STOP_INFO* r,
                                             const EventCommonHeader* header, const EventTransferInfo* transfer,
                                             const uint32_t* snapFlags, const EventAction* action);
void ParseTrafficSmallDisplacementInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_SMALL_DISPLACEMENT_INFO* r,
                                       const EventCommonHeader* header, const EventTransferInfo* transfer,
                                       const uint32_t* snapFlags, const EventAction* action);
// Takes no transfer or snapFlags, unlike the three parsers of the class-head records.
void ParseTrafficSerpentineChangeLaneInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_SERPENTINE_CHANGE_LANE_INFO* r,
                                          const EventCommonHeader* header, const EventAction* action);
// The order of header, transfer and action differs from 801, and snapFlags is a value here, not a
// pointer. Any of group-independent header, transfer, action and resolution inputs that this
// function tests for null simply leaves its fields unchanged.
bool ParseTrafficWithoutSafeBeltInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_WITHOUT_SAFE_BELT_INFO* r,
                                     EventGroupInfo* group, const EventCommonHeader* header,
                                     const EventTransferInfo* transfer, const EventAction* action,
                                     const EventImageSize* resolution, uint32_t snapFlags);
