// Readers of what the device library writes into their buffers, against
// devices that fill a text buffer to its last byte and leave no terminator:
// each reads within its buffer (the address sanitizer's run of this program
// would stop at a read past it) and still takes the device's values.
#include "DeviceRepliesFixture.h"

#include "../template/TemplateTestRecords.h"

#include "batchmode/BatchModeLogic.h"
#include "devicelist/ILoginDevResultSink.h"
#include "devicelist/LoginDevLogic.h"
#include "pwdreset/PwdResetLogic.h"
#include "session/DeviceLogin.h"
#include "sysconfig/SysConfigTypes.h"
#include "template/ITemplateConfigResultSink.h"
#include "template/TemplateConfigLogic.h"
#include "template/TemplateXmlFile.h"

#include <functional>

namespace {

using devicereplies::kPassword;
using devicereplies::kUser;

const char kCamera[] = "192.168.1.101";
const char kCameraMac[] = "02:51:4c:00:01:01";

struct DetailsSink : ILoginDevResultSink
{
    int handle = 0;
    std::vector<std::string> reads;
    void Task_LoginDev_Ret(int h, int, int) override { handle = h; }
    void Task_QueryNetworkInfo_Ret(std::shared_ptr<tagCFG_NETWORK_INFO> r, int ok, int index) override
    {
        reads.push_back("network " + std::to_string(ok) + " " + (ok ? std::string(r->stuInterfaces[index].szIP) : ""));
    }
    void Task_QueryDVRIPInfo_Ret(std::shared_ptr<tagCFG_DVRIP_INFO> r, int, int ok) override
    {
        reads.push_back("dvrip " + std::to_string(ok) + " " + std::to_string(ok ? r->nTcpPort : 0));
    }
    void Task_QueryHttpsInfo_Ret(std::shared_ptr<tagCFG_HTTPS_INFO>, int ok) override
    {
        reads.push_back("https " + std::to_string(ok));
    }
    void Task_QuerySysInfo_Ret(std::shared_ptr<NETDEV_SYSTEM_ATTR_CFG>, int) override {}
    void Task_QueryVesInfo_Ret(std::shared_ptr<NETDEV_VERSION_INFO>, int, bool) override {}
};

struct TemplateSink : ITemplateConfigResultSink
{
    std::vector<std::string> encodes;
    void Task_Login_Ret(int, std::string, std::string, long, int) override {}
    void Task_SetFileManage_Ret(int, std::string, std::string, int, int) override {}
    void Task_SetVideoColor_Ret(int, std::string, std::string, int, int) override {}
    void Task_SetBLCMode_Ret(int, std::string, std::string, int, int) override {}
    void Task_SetDayNightMode_Ret(int, std::string, std::string, int, int) override {}
    void Task_CodeConfig_Ret(int, std::string, std::string, int channel, int ok) override
    {
        encodes.push_back(std::to_string(channel) + " " + std::to_string(ok));
    }
    void Task_StartConfig_Ret(int, std::string, std::string) override {}
    void Task_Stop_Ret() override {}
};

class FullBufferTest : public devicereplies::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        std::ifstream(QUILLON_DEFAULT_FLEET) >> fleet;
        ASSERT_TRUE(fleet["devices"].isArray());
        // A camera the template run writes without its capabilities' checks.
        Json::Value camera;
        Json::Reader().parse(R"({"mac":"02:51:4c:00:09:01","ip":"192.168.9.1","deviceType":"IPC","videoInputs":1,
            "accounts":[{"user":"vader","password":"Vader123456"}],"devConfigRecords":{"8":")" +
                                 std::string(kTemplateTestClock) + R"("},"channelConfigs":{"Encode":[{"MainFormat":)" +
                                 TemplateTestFormats(3) + R"(,"ExtraFormat":)" + TemplateTestFormats(3) + "}]}}",
                             camera);
        fleet["devices"].append(camera);
        for (Json::Value& device : fleet["devices"])
            device["faults"]["fillBuffers"] = true;
    }
    // The fleet, every device filling its text buffers, with one change of the row's.
    void Load(const std::function<void(Json::Value&)>& change)
    {
        Json::Value changed = fleet;
        if (change)
            change(changed);
        LoadFleet(changed);
    }
    static Json::Value& Device(Json::Value& all, const std::string& ip)
    {
        for (Json::Value& device : all["devices"])
            if (device["ip"].asString() == ip)
                return device;
        static Json::Value none;
        return none;
    }
    int SysConfig(int operation, const std::function<void(CConfigUILogic&)>& prepare)
    {
        return Fixture::SysConfig(kCamera, kCameraMac, operation, prepare);
    }
    Json::Value Configs() { return DeviceState(kCameraMac)["configs"]; }

    Json::Value fleet;
};

TEST_F(FullBufferTest, EveryReaderReadsWithinItsBuffer)
{
    const struct
    {
        const char* what;
        std::function<void(Json::Value&)> change; // of the fleet, for this reader
        std::function<void()> run;
    } rows[] = {
        {"Configure page: a channel's title", nullptr,
         [this] {
             Login(kCamera, DEVSGROUP_CONFIG, 1, kPassword, true, kUser);
             session->GetVedioChannelParams(0, 0);
             RunAll();
             ASSERT_TRUE(host->channelName);
             EXPECT_EQ("Channel1", FixedText(host->channelName->szName));
         }},
        {"Configure page: the focus switch", nullptr,
         [this] {
             Login(kCamera, DEVSGROUP_CONFIG, 1, kPassword, true, kUser);
             session->VideoInFocus();
             RunAll();
             EXPECT_EQ(1, host->focusOk);
         }},
        {"Configure page: an access controller's ports", nullptr,
         [this] {
             Login("192.168.2.150", DEVSGROUP_ACS, 0x20, kPassword, false, kUser);
             ASSERT_TRUE(session->GetDVRIPInfo());
             EXPECT_EQ(37777, session->GetDVRIPInfo()->nTcpPort);
             EXPECT_TRUE(host->Has("Comm osdp 5")) << ::testing::PrintToString(host->events);
         }},
        {"System configuration: a reboot plan", nullptr,
         [this] {
             EXPECT_EQ(
                 1, SysConfig(SYSCONFIG_AUTO_REBOOT, [](CConfigUILogic& ui) { ui.SetAutoRebootParam(1, 3, 2, 30); }));
             EXPECT_EQ(2, Configs()["AutoMaintain"]["AutoRebootHour"].asInt());
         }},
        {"System configuration: a certificate request named by the GB28181 ID", nullptr,
         [this] {
             const std::string folder = Folder("requests");
             EXPECT_EQ(1, SysConfig(SYSCONFIG_EXPORT_REQUEST, [&](CConfigUILogic& ui) {
                           ui.GetConfigLogic()->SetExportCertRequestParam(1, 0, folder, false);
                       }));
             EXPECT_EQ((QStringList{"34020000001320000001_Public_Encryption.csr"}),
                       QDir(QString::fromStdString(folder)).entryList(QDir::Files));
         }},
        {"System configuration: GB28181 settings", nullptr,
         [this] {
             EXPECT_EQ(1, SysConfig(SYSCONFIG_GB28181, [](CConfigUILogic& ui) {
                           Gb28181TemplateMap rows;
                           GB28181_TEMPLATE_INFO row{};
                           row.AllEnable = 1;
                           std::strcpy(row.Server[0].DeviceId, "34020000001329999999");
                           rows[kCamera] = row;
                           ui.SetGB28181Settings(rows);
                       }));
             EXPECT_EQ("34020000001329999999", Configs()["VSP_GAYS"]["deviceId"].asString());
         }},
        {"Batch Encode: a channel's smart encoding", nullptr,
         [this] {
             EncodeRows rows{BatchRow<DEVICE_ENCODETEMPLATE>(kCamera)};
             std::strcpy(rows[0].szCompression, "H.264");
             rows[0].nSmartEncode = 1;
             rows[0].nBitRate = 2048;
             CBatchModeLogic(nullptr).Task_ConfigEncode(rows);
             EXPECT_EQ(1, rows[0].bResultOk) << std::hex << rows[0].nResultCode;
         }},
        {"Batch OSD: a channel's title", nullptr,
         [this] {
             OsdRows rows{BatchRow<DEVICE_OSDINFORMATION>(kCamera)};
             rows[0].bChannelTitleEnable = 1;
             rows[0].nChannelTitlePos = 1;
             std::strcpy(rows[0].szChannelTitle, "Porch");
             CBatchModeLogic(nullptr).Task_ConfigOSD(rows);
             EXPECT_EQ(1, rows[0].bResultOk) << std::hex << rows[0].nResultCode;
             EXPECT_EQ("Porch", Configs()["ChannelTitle"][0]["Name"].asString());
         }},
        {"Batch reboot plan", nullptr,
         [this] {
             RebootRows rows{BatchRow<DEVICE_CFGREBOOTTEMPLATE>(kCamera)};
             rows[0].bAutoRebootEnable = 1;
             rows[0].nAutoRebootDay = 3;
             rows[0].nAutoRebootHour = 4;
             rows[0].nAutoRebootMinute = 5;
             CBatchModeLogic(nullptr).Task_ConfigReboot(rows);
             EXPECT_EQ(1, rows[0].bResultOk) << std::hex << rows[0].nResultCode;
             EXPECT_EQ(4, Configs()["AutoMaintain"]["AutoRebootHour"].asInt());
         }},
        {"Batch Modify IP", nullptr,
         [this] {
             ModifyIpRows rows{BatchRow<DEVICE_MODIFYIPTEMPLATE>(kCamera)};
             std::strcpy(rows[0].szNewIP, "192.168.1.201");
             std::strcpy(rows[0].szNewMask, "255.255.255.0");
             std::strcpy(rows[0].szNewGateway, "192.168.1.1");
             CBatchModeLogic(nullptr).Task_StartModifyIP(rows);
             EXPECT_EQ(1, rows[0].bResultOk) << std::hex << rows[0].nResultCode;
             EXPECT_EQ("192.168.1.201", DeviceState(kCameraMac)["ip"].asString());
         }},
        {"Device details: network, ports and HTTPS", nullptr,
         [this] {
             auto sink = std::make_shared<DetailsSink>();
             auto details = std::make_shared<CLoginDevLogic>(sink);
             details->Task_StartLoginDev(kCamera, 37777, kUser, kPassword);
             RunAll();
             ASSERT_NE(0, sink->handle);
             details->Task_QueryNetworkInfo(sink->handle, LOGIN_CAP_DIRECT);
             details->Task_QueryDVRIPInfo(sink->handle, 37777, LOGIN_CAP_DIRECT);
             details->Task_QueryHttpsInfo(sink->handle);
             RunAll();
             EXPECT_EQ((std::vector<std::string>{"network 1 192.168.1.101", "dvrip 1 37777", "https 1"}), sink->reads);
             details->Task_LogoutDev(sink->handle);
         }},
        {"Password reset: the device's reset switch",
         [](Json::Value& all) { Device(all, kCamera)["configs"]["PwdReset"]["Enable"] = false; },
         [] {
             const int32_t handle = LoginAccount(DeviceAccount{kCamera, 37777, kUser, kPassword}, false).handle;
             ASSERT_NE(0, handle);
             EXPECT_TRUE(IsPwdResetClosed(handle));
             LogoutDevice(handle);
         }},
        {"Templates: a channel's encode settings and the device's answer", nullptr,
         [this] {
             ASSERT_EQ(TEMPLATE_SAVE_OK, WriteTemplateFile("apply.xml", TemplateTestRecord()));
             auto sink = std::make_shared<TemplateSink>();
             auto logic = std::make_shared<CTemplateConfigLogic>(sink);
             logic->Task_StartConfig(0, "192.168.9.1", kUser, kPassword, 37777, "02:51:4c:00:09:01", 0,
                                     LoadTemplateApplyData("apply.xml"));
             RunAll();
             EXPECT_EQ(std::vector<std::string>{"0 1"}, sink->encodes);
         }},
        {"Indoor monitor: its numbers, stations and zones", nullptr,
         [this] {
             Login("192.168.2.140", DEVSGROUP_VDP, 0x81, kPassword, false, kUser);
             EXPECT_EQ(8u, tab->zones.size());
             EXPECT_TRUE(tab->numbers);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Load(row.change);
        row.run();
        RunAll();
    }
}

} // namespace
