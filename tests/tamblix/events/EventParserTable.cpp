#include "EventParserTable.h"

#include <cstring>

#include "Utils/HeapBlock.h"
#include "protocol/events/ObjectBehaviourEvents.h"
#include "protocol/events/TrafficJunctionEvent.h"

namespace evtest {

EventFrameInputs EventFrameInputs::Typical() {
  EventFrameInputs in{};
  in.header.nChannelID = 3;
  std::strcpy(in.header.szName, "rule one");
  in.header.PTS = 1.5;
  in.header.UTC = DateTimeEx{2024, 5, 6, 7, 8, 9, 250, 0, 0};
  in.header.nEventID = 77;
  in.group.nCountInGroup = 2;
  in.group.nIndexInGroup = 1;
  in.group.nGroupID = 900;
  in.transfer.nRepeat = 0x105;
  std::strcpy(in.transfer.szFilePath, "/pic/a.jpg");
  std::strcpy(in.transfer.szFTPPath, "ftp://10.0.0.1/a.jpg");
  std::strcpy(in.transfer.szVideoPath, "/video/a.dav");
  std::strcpy(in.transfer.szRecordFile, "/record/a.dav");
  std::strcpy(in.transfer.szCameraID, "cam-7");
  in.transfer.nImageCount = 3;
  for (int i = 0; i < 3; ++i) {
    in.transfer.stuImages[i].emType = i + 1;
    in.transfer.stuImages[i].nOffset = 1000u * static_cast<uint32_t>(i);
    in.transfer.stuImages[i].nLength = 500;
    std::strcpy(in.transfer.stuImages[i].szPath, "/pic/part.jpg");
  }
  in.size = EventImageSize{1920, 1080};
  in.snapFlags = 0x11;
  in.action = 1;
  return in;
}

namespace {

template <typename T>
T* New() {
  return tamblix::AllocRecord<T>();
}

// One runner per parse function: the record as the frame allocates it, the
// parse function with the frame's values.
#define RUNNER(Record, call)                                         \
  [](const Json::Value& d, EventFrameInputs& in) -> void* {          \
    (void)in;                                                        \
    Record* r = New<Record>();                                       \
    if (r != nullptr) call;                                          \
    return r;                                                        \
  }

const std::vector<EventParserCase> kCases = {
    {296, "ClimbDetection", RUNNER(DEV_EVENT_CLIMB_DETECTION_INFO, ParseClimbDetectionInfo(d, r, &in.group))},
    {5, "LeftDetection", RUNNER(DEV_EVENT_LEFT_DETECTION_INFO, ParseLeftDetectionInfo(d, r))},
    {278, "ParkingDetection",
     RUNNER(DEV_EVENT_PARKING_DETECTION_INFO, ParseParkingDetectionInfo(d, r, &r->stuGroupInfo))},
    {11, "RioterDetection", RUNNER(DEV_EVENT_RIOTER_DETECTION_INFO, ParseRioterDetectionInfo(d, r))},
    {7, "WanderDetection", RUNNER(DEV_EVENT_WANDER_DETECTION_INFO, ParseWanderDetectionInfo(d, r))},
    {9, "MoveDetection", RUNNER(DEV_EVENT_MOVE_DETECTION_INFO, ParseMoveDetectionInfo(d, r))},
    {6, "open StayDetection",
     RUNNER(DEV_EVENT_STAY_INFO, ParseOpenStayInfo(d, r, &in.transfer, &in.snapFlags))},
    {-1, "open ObjectNumDetection",
     RUNNER(DEV_EVENT_OBJECT_NUM_DETECTION_INFO, ParseOpenObjectNumInfo(d, r))},
    {16, "NumberStat",
     RUNNER(DEV_EVENT_NUMBER_STAT_INFO,
            ParseNumberStatInfo(d, r, &in.header, &in.action, in.snapFlags, 4, &in.transfer))},
    {23, "TrafficJunction",
     RUNNER(DEV_EVENT_TRAFFIC_JUNCTION_INFO,
            ParseTrafficJunctionInfo(d, r, &in.group, &in.header, &in.transfer, &in.size, &in.snapFlags,
                                     &in.action))},
    {360, "VNQTrafficCarWeight",
     RUNNER(DEV_EVENT_VNQ_TRAFFIC_CAR_WEIGHT_INFO,
            ParseTrafficJunctionInfo(d, &r->stuJunction, &in.group, &in.header, &in.transfer, &in.size,
                                     &in.snapFlags, &in.action))},
};

#undef RUNNER

}  // namespace

const std::vector<EventParserCase>& EventParserCases() { return kCases; }

const EventParserCase* FindEventParserCase(const char* name) {
  for (const EventParserCase& c : kCases)
    if (std::strcmp(c.name, name) == 0) return &c;
  return nullptr;
}

}  // namespace evtest
