// Failure branches that real memory never reaches: the shared allocator's test
// hook refuses one allocation at a time, and each record stays consistent
// (counts match what exists) and gives back everything it took.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "LogCapture.h"
#include "Utils/HeapBlock.h"
#include "protocol/catalogue/AccessControlManager.h"
#include "protocol/catalogue/RemoteDevice.h"
#include "protocol/catalogue/TrafficFluxStat.h"
#include "protocol/catalogue/TrafficSnap.h"

using namespace catalogue;
using tamblix::HeapBlockHook;

namespace {

const char* const kTwoInputs = R"({"Name":"n","VideoInputs":[{"Name":"a"},{"Name":"b"}]})";

TEST(AllocationFailure, RemoteDeviceInputsAreAllOrNone) {
  HeapBlockHook hook;
  {
    REMOTE_DEVICE_INFO parsed;
    ParseRemoteDeviceInfo(J(kTwoInputs), &parsed);
    ASSERT_EQ(parsed.nVideoInputNum, 2);
    tamblixtest::LogCapture log;
    ASSERT_TRUE(log.Open());
    hook.FailNth(1);  // read again: the old inputs go, the new ones cannot be made
    ParseRemoteDeviceInfo(J(kTwoInputs), &parsed);
    EXPECT_STREQ(parsed.szName, "n");
    EXPECT_EQ(parsed.nVideoInputNum, 0);  // no count without its array
    EXPECT_EQ(parsed.pstuVideoInputs, nullptr);
    const std::string text = log.Text();
    EXPECT_NE(text.find("configManager:884]Failed to new QXRemoteDeviceVideoInput: 2"), std::string::npos) << text;

    REMOTE_DEVICE_INFO source;
    ParseRemoteDeviceInfo(J(kTwoInputs), &source);
    ASSERT_EQ(source.nVideoInputNum, 2);
    hook.FailNth(1);
    REMOTE_DEVICE_INFO copy(source);
    EXPECT_STREQ(copy.szName, "n");
    EXPECT_EQ(copy.nVideoInputNum, 0);
    EXPECT_EQ(copy.pstuVideoInputs, nullptr);
    REMOTE_DEVICE_INFO assigned;
    ParseRemoteDeviceInfo(J(R"({"VideoInputs":[{}]})"), &assigned);
    hook.FailNth(1);
    assigned = source;  // the old array goes, the new one cannot be made
    EXPECT_EQ(assigned.nVideoInputNum, 0);
    EXPECT_EQ(assigned.pstuVideoInputs, nullptr);

    std::vector<NET_REMOTE_VIDEO_INPUT> inputs(2);
    std::memset(static_cast<void*>(inputs.data()), 0, inputs.size() * sizeof inputs[0]);
    for (NET_REMOTE_VIDEO_INPUT& in : inputs) in.dwSize = sizeof in;
    NET_REMOTE_DEVICE device{};
    device.dwSize = sizeof device;
    device.nMaxVideoInputs = 2;
    device.nRetVideoInputs = 2;
    device.pstuVideoInputs = inputs.data();
    REMOTE_DEVICE_INFO converted;
    hook.FailNth(1);
    ConvertRemoteDeviceToInfo(&device, &converted);
    EXPECT_EQ(converted.nVideoInputNum, 0);
    EXPECT_EQ(converted.pstuVideoInputs, nullptr);
  }
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

TEST(AllocationFailure, FlowStatisticsQueueNothingHalfMade) {
  HeapBlockHook hook;
  {
    CReqTrafficFluxStat r;
    r.operationCode = TRAFFIC_FLUX_ATTACH;
    for (int64_t nth = 1; nth <= 2; ++nth) {  // the event, then its payload
      hook.FailNth(nth);
      EXPECT_EQ(Read(r, R"({"params":{"info":[{"Lane":1}]}})"), 1u);
      EXPECT_TRUE(r.TakeEvents().empty());
    }
    r.operationCode = TRAFFIC_FLUX_DO_FIND;
    EXPECT_EQ(Read(r, R"({"result":true,"params":{"found":1,"info":[{"Lane":1}]}})"), 1u);
    ASSERT_EQ(r.nFoundNum, 1);
    hook.FailNth(1);
    EXPECT_EQ(Read(r, R"({"result":true,"params":{"found":2,"info":[{"Lane":1},{"Lane":2}]}})"), 1u);
    EXPECT_EQ(r.nFoundNum, 0);  // no count without its array
    EXPECT_EQ(r.pstuFoundInfo, nullptr);
  }
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

int g_cars = 0;
void CountCars(uintptr_t, NET_CAR_PASS_INFO*, int32_t, uintptr_t) { ++g_cars; }

TEST(AllocationFailure, TrafficRequestsReportNoMemory) {
  HeapBlockHook hook;
  {
    NET_IN_ATTACH_CAR_PASS_INFO in{sizeof in, 0, CountCars, 0};
    CAttachCarPassInfo attach;
    attach.SetRequestInput(7, 3, 9, 77, &in);
    g_cars = 0;
    hook.FailNth(1);
    EXPECT_EQ(Read(attach, R"({"method":"client.notifyCarPassInfo","params":{"info":[{"ID":4}]}})"), kNoMemory);
    EXPECT_EQ(g_cars, 0);  // no call with a missing list

    const int32_t lanes[] = {1};
    NET_IN_GET_PARKINGSPACE_STATUS statusIn{sizeof statusIn, 0, 0, lanes, 1};
    NET_PARKINGSPACE_STATUS entry{};
    entry.dwSize = sizeof entry;
    NET_OUT_GET_PARKINGSPACE_STATUS out{sizeof out, &entry, 1, 0};
    CGetParkingSpaceStatus status;
    status.SetRequestInput(7, 3, 9, &statusIn, &out);
    hook.FailNth(1);
    EXPECT_EQ(Read(status, R"({"result":true,"params":{"status":[{"Lane":1}]}})"), kNoMemory);
    EXPECT_EQ(out.nRetNum, 0u);

    // Requests whose output record could not be made refuse every reply.
    hook.FailNth(1);
    CReqTrafficSnapGetJunctionCarInfo junction;
    EXPECT_EQ(junction.pOutParam, nullptr);
    EXPECT_EQ(Read(junction, R"({"result":true,"params":{"info":{"TrafficCar":{"PlateNumber":"A"}}}})"), kData);
    hook.FailNth(1);
    CReqTrafficSnapQueryLaneInfo lanesState;
    EXPECT_EQ(Read(lanesState, R"({"result":true,"params":{"state":{"LaneInfo":[{}]}}})"), kData);
    hook.FailNth(1);
    ReqAccessCTLManagerGetInfo acm;
    EXPECT_EQ(Read(acm, R"({"result":true,"params":{"devInfo":[{"DevAddr":1}]}})"), kData);
  }
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

// Every allocation of a good junction reply refused in turn: the request still
// answers, and whatever was made is given back with it.
TEST(AllocationFailure, JunctionCarTextsAreGivenBack) {
  for (int64_t nth = 1; nth <= 6; ++nth) {
    SCOPED_TRACE(nth);
    HeapBlockHook hook;
    {
      CReqTrafficSnapGetJunctionCarInfo junction;
      hook.FailNth(nth);
      Read(junction, R"({"result":true,"params":{"info":{"TrafficCar":{"PlateNumber":"A123",
          "DeviceAddress":"road 1","CustomInfo":"c"}}}})");
    }
    EXPECT_EQ(hook.LiveBlocks(), 0);
  }
}

}  // namespace
