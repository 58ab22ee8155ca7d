// IP change runs over the default virtual fleet: by multicast and after a
// login, one and many devices, refusals, faults, the five-device window and stop.
#include "../devinit/FleetTestSupport.h"
#include "devicestore/SearchAccount.h"
#include "helper/DevTypeHelper.h"
#include "ipconfig/ModifyIPUILogic.h"

#include <algorithm>
#include <map>

namespace {

struct RecordingPage : IModifyIPPage
{
    int searchStops = 0;
    std::map<std::string, std::string> results; // mac -> "ok" or error code
    std::vector<std::string> reported;           // macs in the order of their results
    std::vector<std::string> loginFailed;
    bool sortOn = false;
    int stopped = 0;
    void StopSearch() override { ++searchStops; }
    void ShowModifyResult(const std::string& mac, const std::string&, bool ok, uint32_t error) override
    {
        results[mac] = ok ? "ok" : std::to_string(error);
        reported.push_back(mac);
    }
    void ShowLoginFailed(const std::string& mac, const std::string&) override { loginFailed.push_back(mac); }
    void SetHeaderSortEnable(bool on) override { sortOn = on; }
    void NotifyStopped() override { ++stopped; }
};

class ModifyIPRunTest : public FleetListTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FleetListTest::SetUp());
        run = CreateModifyIPUILogic(page);
    }
    void Add(const std::vector<std::string>& ips)
    {
        run->ClearDevices();
        for (const auto& ip : ips)
            run->AddDevice(ListedByIp(*list, ip));
    }
    static std::string MacAt(const std::string& ip)
    {
        auto found = SearchAddresses({ip});
        return found.empty() ? std::string() : std::string(found[0].mac);
    }

    std::shared_ptr<RecordingPage> page = std::make_shared<RecordingPage>();
    std::shared_ptr<CModifyIPUILogic> run;
};

TEST_F(ModifyIPRunTest, LocalDevicesMoveByMulticastAndAnswerAtTheirNewAddresses)
{
    run->SetModifyIPParam("192.168.1.200", "255.255.255.0", "192.168.1.254", 0, 0);
    Add({"192.168.1.101", "192.168.1.102", "192.168.1.108", "192.168.1.110"});
    // The batch account is neither multicast nor written into the list.
    ListedByIp(*list, "192.168.1.101")->searchRecord.devPassword[0] = 0;
    for (const auto& d : run->GetDevices()) {
        ASSERT_TRUE(d->stuSearchInfo);
        EXPECT_EQ(d->stuSearchInfo->devPasswordLong[0], 0);
    }
    EXPECT_EQ(std::string(run->GetDevices()[0]->stuSearchInfo->ip), "192.168.1.200");
    run->StartModifyIP();
    EXPECT_TRUE(run->IsRunning());
    loops.RunAll();
    EXPECT_FALSE(run->IsRunning());
    EXPECT_TRUE(page->sortOn);
    EXPECT_EQ(page->searchStops, 3); // one per multicast device
    EXPECT_EQ(page->results["02:51:4c:00:01:01"], "ok");
    EXPECT_EQ(page->results["02:51:4c:00:01:02"], "ok");
    EXPECT_EQ(page->results["02:51:4c:00:01:03"], "102"); // not initialised; its address .202 stays unused
    EXPECT_EQ(page->results["02:51:4c:00:01:04"], "ok");
    EXPECT_EQ(MacAt("192.168.1.200"), "02:51:4c:00:01:01");
    EXPECT_EQ(MacAt("192.168.1.201"), "02:51:4c:00:01:02");
    EXPECT_EQ(MacAt("192.168.1.202"), "");
    EXPECT_EQ(MacAt("192.168.1.203"), "02:51:4c:00:01:04");
    EXPECT_EQ(MacAt("192.168.1.101"), "");
    // The mask and the gateway given reach the device, each in its own place.
    const Json::Value moved = VirtualState("02:51:4c:00:01:01")["configs"]["Network"]["eth0"];
    EXPECT_EQ(moved["SubnetMask"].asString(), "255.255.255.0");
    EXPECT_EQ(moved["DefaultGateway"].asString(), "192.168.1.254");
    EXPECT_EQ(std::string(ListedByIp(*list, "192.168.1.101")->searchRecord.devPassword), "");
    // A finished run keeps no copy of a device's record.
    for (const auto& d : run->GetDevices())
        EXPECT_FALSE(d->stuSearchInfo);
    // Started again without adding its devices anew, every device ends.
    page->results.clear();
    run->StartModifyIP();
    loops.RunAll();
    EXPECT_FALSE(run->IsRunning());
    EXPECT_EQ(page->results["02:51:4c:00:01:01"], std::to_string(kModifyIPNoMemory));
    EXPECT_EQ(page->results["02:51:4c:00:01:03"], "102");
}

TEST_F(ModifyIPRunTest, OtherDevicesChangeTheirNetworkAfterALogin)
{
    for (const char* ip : {"192.168.2.105", "192.168.2.130"}) {
        DeviceInfoPtr d = ListedByIp(*list, ip);
        d->foundBy = 0;
        CopyFixedUtf8(d->userName, "vader");
        // The camera at .105 still holds its initial password.
        CopyFixedUtf8(d->password, std::string(ip) == "192.168.2.105" ? "vader" : "wrong-pass");
    }
    run->SetModifyIPParam("192.168.2.77", "255.255.255.0", "192.168.2.254", 0, 0);
    Add({"192.168.2.105", "192.168.2.130"});
    run->StartModifyIP();
    loops.RunAll();
    EXPECT_EQ(page->searchStops, 0);
    EXPECT_EQ(page->results["02:51:4c:00:02:07"], "ok");
    EXPECT_EQ(page->results["02:51:4c:00:02:08"], std::to_string(kModifyIPBadLogin));
    EXPECT_EQ(MacAt("192.168.2.77"), "02:51:4c:00:02:07");
    const Json::Value eth0 = VirtualState("02:51:4c:00:02:07")["configs"]["Network"]["eth0"];
    EXPECT_EQ(eth0["IPAddress"].asString(), "192.168.2.77");
    EXPECT_EQ(eth0["SubnetMask"].asString(), "255.255.255.0");
    EXPECT_EQ(eth0["DefaultGateway"].asString(), "192.168.2.254");
    EXPECT_EQ(MacAt("192.168.2.130"), "02:51:4c:00:02:08");
}

TEST_F(ModifyIPRunTest, UnreadableNetworkAndUnmatchedCardsAreFailuresWithTheirOwnCodes)
{
    // More interfaces than the configuration record holds: it cannot be read whole.
    std::string many = "{\"DefaultInterface\":\"eth0\"";
    for (int n = 0; n < 33; ++n)
        many += ",\"eth" + std::to_string(n) + "\":{\"IPAddress\":\"10.1.0." + std::to_string(n + 1) + "\"}";
    many += "}";
    const std::string fleet = R"({"devices":[
      {"mac":"02:51:4c:00:01:01","ip":"192.168.1.101","deviceType":"IPC","accounts":[{"user":"admin","password":"pw"}],
       "configs":{"Network":)" + many + R"(}},
      {"mac":"02:51:4c:00:01:02","ip":"192.168.1.102","deviceType":"IPC","accounts":[{"user":"admin","password":"pw"}],
       "configs":{"Network":{"DefaultInterface":"eth0","eth0":{"IPAddress":"10.0.0.1"},"eth1":{"IPAddress":"10.0.0.2"}}}}
    ]})";
    ASSERT_EQ(CorvaLoadFleetText(fleet.c_str()), 1);
    for (const char* ip : {"192.168.1.101", "192.168.1.102"}) {
        DeviceInfoPtr d = ListedByIp(*list, ip);
        d->foundBy = 0;
        CopyFixedUtf8(d->userName, "admin");
        CopyFixedUtf8(d->password, "pw");
    }
    run->SetModifyIPParam("192.168.1.200", "255.255.255.0", "192.168.1.1", 0, 0);
    Add({"192.168.1.101", "192.168.1.102"});
    run->StartModifyIP();
    loops.RunAll();
    // A configuration that does not convert is a failure with its own code, never "Success" (0).
    EXPECT_EQ(page->results["02:51:4c:00:01:01"], std::to_string(CORVA_ERR_DESERIALIZE));
    EXPECT_EQ(page->results["02:51:4c:00:01:02"], std::to_string(kModifyIPNoMatchingCard));
}

TEST_F(ModifyIPRunTest, DhcpKeepsTheAddressAndAnOfflineDeviceFailsAlone)
{
    CorvaSetDeviceOnline("02:51:4c:00:01:02", 0);
    run->SetModifyIPParam("", "", "", 0, 1);
    Add({"192.168.1.101", "192.168.1.102"});
    run->StartModifyIP();
    loops.RunAll();
    EXPECT_EQ(page->results["02:51:4c:00:01:01"], "ok");
    EXPECT_EQ(page->results["02:51:4c:00:01:02"], std::to_string(CORVA_ERR_TIMEOUT));
    Json::Value state = VirtualState("02:51:4c:00:01:01");
    EXPECT_EQ(state["ip"].asString(), "192.168.1.101");
    EXPECT_TRUE(state["configs"]["Network"]["eth0"]["DhcpEnable"].asBool());
}

TEST_F(ModifyIPRunTest, AtMostFiveDevicesWaitAndStopEndsTheRun)
{
    std::vector<std::string> ips;
    for (const auto& d : list->GetDeviceList())
        if (!IsDeviceUninitialized(d->searchRecord.initStatus))
            ips.push_back(FixedText(d->searchRecord.ip));
    ASSERT_EQ(ips.size(), 12u);
    run->SetModifyIPParam("10.9.0.10", "255.255.0.0", "10.9.0.1", 0, 0);
    Add(ips);
    run->StartModifyIP();
    EXPECT_EQ(loops.RunSdk(), 5);
    EXPECT_GT(loops.RunMain(), 0); // results start the next devices, one each
    EXPECT_EQ(loops.RunSdk(), 5);
    run->Stop();
    // The stop is reported once the changes already queued have ended, not before.
    EXPECT_TRUE(run->IsRunning());
    EXPECT_EQ(page->stopped, 0);
    loops.RunAll();
    EXPECT_FALSE(run->IsRunning());
    EXPECT_EQ(page->stopped, 1);
    EXPECT_EQ(page->results.size(), 10u); // only the devices started before the stop
    EXPECT_EQ(MacAt("10.9.0.19"), FixedText(ListedByIp(*list, ips[9])->searchRecord.mac));
}

// Each post between the run and its worker carries its origin and target in
// the task trace: a first device and a later one, by multicast and after a
// login, the results and the stop.
TEST_F(ModifyIPRunTest, EachPostCarriesItsTraceTexts)
{
    TaskTraceCapture trace;
    // The camera at .105 still holds its initial password: it logs in.
    std::vector<std::string> ips{"192.168.2.105"};
    for (const auto& d : list->GetDeviceList())
        if (!IsDeviceUninitialized(d->searchRecord.initStatus) && FixedText(d->searchRecord.ip) != ips[0])
            ips.push_back(FixedText(d->searchRecord.ip));
    ASSERT_GT(ips.size(), 6u);
    ips.resize(7);
    DeviceInfoPtr byLogin = ListedByIp(*list, ips[0]);
    byLogin->foundBy = 0;
    CopyFixedUtf8(byLogin->userName, "vader");
    CopyFixedUtf8(byLogin->password, "vader");
    run->SetModifyIPParam("10.9.0.10", "255.255.0.0", "10.9.0.1", 0, 0);
    Add(ips);
    run->StartModifyIP();
    loops.RunSdk();
    loops.RunMain();
    run->Stop();
    loops.RunAll();
    const std::pair<const char*, const char*> posts[] = {
        {"&CModifyIPLogic::Task_StartModifyIP", "CModifyIPUILogic::StartModifyIP"},
        {"&CModifyIPLogic::Task_StartModifyIPEx", "CModifyIPUILogic::StartModifyIP"},
        {"&CModifyIPLogic::Task_StartModifyIPEx", "CModifyIPUILogic::ConfigNext"},
        {"&CModifyIPLogic::Task_Stop", "CModifyIPUILogic::Stop"},
        {"&CModifyIPUILogic::Task_Login_Ret", "CModifyIPLogic::Task_StartModifyIP"},
        {"&CModifyIPUILogic::Task_Modify_Ret", "CModifyIPLogic::Task_StartModifyIP"},
        {"&CModifyIPUILogic::Task_StartConfig_Ret", "CModifyIPLogic::Task_StartModifyIP"},
        {"&CModifyIPUILogic::Task_Modify_Ret", "CModifyIPLogic::Task_StartModifyIPEx"},
        {"&CModifyIPUILogic::Task_StartConfig_Ret", "CModifyIPLogic::Task_StartModifyIPEx"},
        {"&CModifyIPUILogic::Task_Stop_Ret", "CModifyIPLogic::Task_Stop"},
    };
    for (const auto& post : posts)
        EXPECT_TRUE(trace.Has(post.first, post.second)) << post.first << " from " << post.second;
    EXPECT_FALSE(trace.Has("&CModifyIPLogic::Task_StartModifyIP", "CModifyIPUILogic::ConfigNext"));
}

TEST_F(ModifyIPRunTest, ARunOfMoreThanFiveDevicesEndsWithEachDevicesOwnResult)
{
    // The whole fleet, the two uninitialised devices among them: each takes the
    // address of its place in the run.
    std::vector<std::string> ips, macs;
    std::vector<bool> uninitialised;
    for (const auto& d : list->GetDeviceList()) {
        ips.push_back(FixedText(d->searchRecord.ip));
        macs.push_back(FixedText(d->searchRecord.mac));
        uninitialised.push_back(IsDeviceUninitialized(d->searchRecord.initStatus));
    }
    ASSERT_GT(ips.size(), 10u);
    run->SetModifyIPParam("10.9.0.10", "255.255.0.0", "10.9.0.1", 0, 0);
    Add(ips);
    run->StartModifyIP();
    loops.RunAll();
    EXPECT_FALSE(run->IsRunning());
    EXPECT_TRUE(page->sortOn);
    std::vector<std::string> reported = page->reported;
    std::sort(reported.begin(), reported.end());
    std::vector<std::string> every = macs;
    std::sort(every.begin(), every.end());
    EXPECT_EQ(reported, every); // one result per device
    for (size_t k = 0; k < ips.size(); ++k) {
        EXPECT_EQ(page->results[macs[k]], uninitialised[k] ? "102" : "ok") << ips[k];
        EXPECT_EQ(MacAt("10.9.0." + std::to_string(10 + k)), uninitialised[k] ? "" : macs[k]) << ips[k];
    }
}

// Results find their device by its MAC in any letter case and its exact
// address; the run ends with the last device's result, whatever came twice.
TEST_F(ModifyIPRunTest, ResultsFindTheirDeviceAndTheRunEndsWithTheLastOne)
{
    const std::vector<std::string> ips = {"192.168.1.101", "192.168.1.102", "192.168.1.110"};
    std::vector<std::string> macs;
    for (const auto& ip : ips)
        macs.push_back(FixedText(ListedByIp(*list, ip)->searchRecord.mac));
    run->SetModifyIPParam("192.168.1.200", "255.255.255.0", "192.168.1.1", 0, 0);
    Add(ips);
    run->StartModifyIP();
    ASSERT_TRUE(run->IsRunning());
    auto upper = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    };
    run->Task_Modify_Ret(ips[0], upper(macs[0]), 1, 0);
    run->Task_Modify_Ret(ips[0], macs[0], 1, 0);
    run->Task_Modify_Ret(ips[1] + "0", macs[1], 0, 7); // no such device
    run->Task_Modify_Ret(ips[1], macs[1], 0, 7);
    EXPECT_TRUE(run->IsRunning());
    EXPECT_FALSE(page->sortOn);
    run->Task_Modify_Ret(ips[2], macs[2], 0, 9);
    EXPECT_FALSE(run->IsRunning());
    EXPECT_TRUE(page->sortOn);
    EXPECT_EQ(page->results[macs[0]], "ok");
    EXPECT_EQ(page->results[macs[1]], "7");
    EXPECT_EQ(page->results[macs[2]], "9");
    EXPECT_EQ(page->reported.size(), 4u);
}

TEST_F(ModifyIPRunTest, EmptyOrUninitialisedRunsEndAtOnce)
{
    run->SetModifyIPParam("192.168.1.200", "255.255.255.0", "192.168.1.1", 0, 0);
    Add({});
    run->StartModifyIP();
    EXPECT_FALSE(run->IsRunning());
    Add({"192.168.1.108"});
    run->StartModifyIP();
    EXPECT_FALSE(run->IsRunning());
    EXPECT_TRUE(page->sortOn);
    EXPECT_EQ(page->results["02:51:4c:00:01:03"], "102");
}

} // namespace
