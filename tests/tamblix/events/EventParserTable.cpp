#include "EventParserTable.h"

#include <cstring>

#include "Utils/HeapBlock.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/CrossLineEvents.h"
#include "protocol/events/CrossRegionEvents.h"
#include "protocol/events/ObjectBehaviourEvents.h"
#include "protocol/events/OpenIntelliEvent.h"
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

// The region-objects record has no event code of its own; the tests release
// it under one of theirs.
constexpr int32_t kRegionObjectsTestCode = 0x7fff0002;
TAMBLIX_EVENT_RELEASE(RegionObjectsTest, kRegionObjectsTestCode, DEV_EVENT_REGION_OBJECTS_INFO,
                      ReleaseRegionObjectsInfo);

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
    {2, "CrossLineDetection",
     RUNNER(DEV_EVENT_CROSSLINE_INFO,
            ParseCrossLineDetectionInfo(d, in.action, 2, 3, "cam-2", &in.header, r))},
    {337, "CrossLineDetection with objects",
     RUNNER(DEV_EVENT_CROSSLINE_EX_INFO,
            ParseCrossLineDetectionExInfo(d, in.action, 2, 3, "cam-2", &in.header, r))},
    {2, "open CrossLineDetection",
     RUNNER(DEV_EVENT_CROSSLINE_INFO, ParseOpenCrossLineInfo(d, r, &in.transfer, &in.snapFlags))},
    {3, "CrossRegionDetection",
     RUNNER(DEV_EVENT_CROSSREGION_INFO, ParseCrossRegionInfo(d, in.action, 2, 3, "cam-2", &in.header, r))},
    {3, "open CrossRegionDetection",
     RUNNER(DEV_EVENT_CROSSREGION_INFO, ParseOpenCrossRegionInfo(d, r, &in.transfer, &in.snapFlags))},
    {660, "RadarLineDetection",
     RUNNER(DEV_EVENT_RADAR_LINE_DETECTION_INFO,
            ParseRadarLineDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    {661, "RadarRegionDetection",
     RUNNER(DEV_EVENT_RADAR_REGION_DETECTION_INFO,
            ParseRadarRegionDetectionInfo(d, r, &in.group, &in.header, &in.action))},
    {kRegionObjectsTestCode, "RegionObjects",
     RUNNER(DEV_EVENT_REGION_OBJECTS_INFO, ParseRegionObjectsInfo(d, in.action, &in.header, r))},
    {-1, "SceneMark", RUNNER(DEV_EVENT_SCENE_MARK_INFO, ParseSceneMarkInfo(d, in.action, &in.header, r))},
    {925, "OpenIntelli",
     RUNNER(DEV_EVENT_OPEN_INTELLI_INFO,
            ParseOpenIntelliInfo(d, r, &in.header, &in.transfer, &in.snapFlags, &in.action))},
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
