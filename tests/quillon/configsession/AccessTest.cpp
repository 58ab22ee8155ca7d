// Access-controller settings: the saves of single parameters, the system-log
// export and auto-registration.
#include "SessionFixture.h"

#include "support/DebugOutputTestSupport.h"
#include "support/WriterFaultTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

const char kACS[] = "02:51:4c:10:00:02";

class AccessTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        Login("192.168.1.20", DEVSGROUP_ACS, 0x20);
        host->events.clear();
        host->messages.clear();
        CorvaClearCallLog();
        char pattern[] = "/tmp/session-acs-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(dir);
        SessionTest::TearDown();
    }
    std::string dir;
};

TEST_F(AccessTest, TcpPortSaveWritesTheDevicesDVRIP)
{
    session->SetACSIntParam(ACS_TCP_PORT, 37800, 0);
    session->SaveACSIntParam(ACS_TCP_PORT);
    RunAll();
    EXPECT_TRUE(host->Has("SaveACS 1 1"));
    EXPECT_EQ(37800, DeviceState(kACS)["configs"]["DVRIP"]["TCPPort"].asInt());
    // The registration part of the configuration is kept.
    EXPECT_EQ("10.1.2.3", DeviceState(kACS)["configs"]["DVRIP"]["RegisterServer"]["Servers"][0]["Address"].asString());
}

TEST_F(AccessTest, SerialPortSettingsChangeTheChosenPorts)
{
    struct Case {
        ENUM_ACS_EVENTS kind;
        int value;
        int port;
        bool ok;
        const char* first;   // "ProtocolName" or baud rate of port 0 afterwards
        const char* second;  // of port 1
    };
    const Case cases[] = {
        {ACS_OSDP, 1, 1, true, "QX_Access", "OSDP"},
        {ACS_COMM_BITRATE, 2, -1, true, "1200", "1200"},
        {ACS_COMM_BITRATE, 10, 0, false, "1200", "1200"}, // index outside the table: nothing written
        {ACS_COMM_BITRATE, 3, 5, false, "1200", "1200"},  // no such port
    };
    for (const Case& c : cases) {
        host->events.clear();
        session->SetACSIntParam(ACS_COMM_PORT, c.port, 0);
        session->SetACSIntParam(c.kind, c.value, 0);
        session->SaveACSIntParam(c.kind);
        RunAll();
        EXPECT_TRUE(host->Has("SaveACS " + std::to_string(c.kind) + (c.ok ? " 1" : " 0"))) << c.value;
        Json::Value comm = DeviceState(kACS)["configs"]["Comm"];
        auto show = [&](int i) {
            return c.kind == ACS_OSDP ? comm[i]["ProtocolName"].asString()
                                      : std::to_string(comm[i]["Attribute"][0].asInt());
        };
        EXPECT_EQ(c.first, show(0)) << c.value;
        EXPECT_EQ(c.second, show(1)) << c.value;
    }
}

TEST_F(AccessTest, SerialPortSaveWritesItsDebugLines)
{
    DebugOutputCapture debug;
    session->SetACSIntParam(ACS_COMM_PORT, 1, 0);
    session->SetACSIntParam(ACS_OSDP, 1, 0);
    session->SaveACSIntParam(ACS_OSDP);
    RunAll();
    ASSERT_TRUE(host->Has("SaveACS 3 1"));
    EXPECT_EQ((QStringList{"Comm ports: 2", "getProtocolList size: 2 \"QX_Access\"",
                           "getProtocolList bSupportOSDP: true", "Comm bSetComm: true"}),
              debug.Take());
    // A rate save asks for no protocol list; an index outside the table changes nothing.
    session->SetACSIntParam(ACS_COMM_BITRATE, 10, 0);
    session->SaveACSIntParam(ACS_COMM_BITRATE);
    RunAll();
    EXPECT_EQ((QStringList{"Comm ports: 2", "Comm bSetComm: false"}), debug.Take());
}

TEST_F(AccessTest, AFailedAccessControlReadIsNotWrittenBack)
{
    // The access-event record comes from a read the converter could not take:
    // the user is told, and the save refuses without touching the device.
    if (session->GetAccessEventInfo() && !host->messages.empty())
        SUCCEED();
    session->GetACSIntParam(ACS_CARDNO_CONVERT);
    RunAll();
    EXPECT_EQ(0, host->outstanding);
    bool readGood = host->messages.empty();
    session->SetACSIntParam(ACS_CARDNO_CONVERT, 2, 0);
    CorvaClearCallLog();
    session->SaveACSIntParam(ACS_CARDNO_CONVERT);
    RunAll();
    if (readGood) {
        EXPECT_TRUE(host->Has("SaveACS 0 1"));
        EXPECT_EQ(2, DeviceState(kACS)["configs"]["AccessControl"][0]["CardNoConvert"].asInt());
    } else {
        EXPECT_EQ(std::vector<std::string>{"Attention: Failed to get parameters."}, host->messages);
        EXPECT_TRUE(host->Has("SaveACS 0 0"));
        EXPECT_EQ(0, Count("NetSetNamedConfig"));
    }
}

TEST_F(AccessTest, AReadCardStateAboveTheSignedRangeIsReadAsNotSet)
{
    // 2^64 - 1 is no state: the door's settings read and save as any others.
    std::ifstream in(SESSION_FIXTURE_DIR "/SessionFleet.json");
    Json::Value fleet;
    in >> fleet;
    for (Json::Value& device : fleet["devices"])
        if (device["mac"].asString() == kACS)
            device["channelConfigs"]["AccessControl"][0]["ReadCardState"] = Json::Value(~Json::UInt64(0));
    ASSERT_EQ(1, CorvaLoadFleetText(Json::FastWriter().write(fleet).c_str()));
    Login("192.168.1.20", DEVSGROUP_ACS, 0x20);
    host->messages.clear();
    session->GetACSIntParam(ACS_CARDNO_CONVERT);
    RunAll();
    EXPECT_EQ(std::vector<std::string>{}, host->messages);
    session->SetACSIntParam(ACS_CARDNO_CONVERT, 2, 0);
    session->SaveACSIntParam(ACS_CARDNO_CONVERT);
    RunAll();
    EXPECT_TRUE(host->Has("SaveACS 0 1"));
    EXPECT_EQ(2, DeviceState(kACS)["configs"]["AccessControl"][0]["CardNoConvert"].asInt());
}

TEST_F(AccessTest, AFailedDVRIPReadKeepsThePortSaveOff)
{
    // The Android panel has no "DVRIP": its read fails.
    Login("192.168.1.40", DEVSGROUP_ACS, 0x20);
    EXPECT_EQ(0, host->outstanding);
    EXPECT_NE(host->messages.end(),
              std::find(host->messages.begin(), host->messages.end(), "Attention: Failed to get parameters."));
    session->SetACSIntParam(ACS_TCP_PORT, 40000, 0);
    CorvaClearCallLog();
    session->SaveACSIntParam(ACS_TCP_PORT);
    RunAll();
    EXPECT_TRUE(host->Has("SaveACS 1 0"));
    EXPECT_EQ(0, Count("NetSetNamedConfig"));
}

TEST_F(AccessTest, AFailedDVRIPReadAfterTheAccessReadStillEndsTheLoad)
{
    // The access-event read has come; a failing "DVRIP" read then ends the
    // load on its own (the auto-register read may well succeed) and fills nothing.
    for (int ok : {0, 1}) {
        host->loading = true;
        host->events.clear();
        host->messages.clear();
        auto record = std::make_shared<tagCFG_DVRIP_INFO>();
        std::memset(record.get(), 0, sizeof(*record));
        session->Task_QueryDVRIPInfo_Ret(record, ok);
        EXPECT_FALSE(host->loading) << ok;
        const bool filled = std::any_of(host->events.begin(), host->events.end(),
                                        [](const std::string& e) { return e.rfind("AccessInfo 1 ", 0) == 0; });
        EXPECT_EQ(ok == 1, filled) << ok;
        EXPECT_EQ(ok == 0, !host->messages.empty()) << ok;
    }
}

TEST_F(AccessTest, OnlyAnsweredReadsCountAsOutstanding)
{
    session->GetACSIntParam(ACS_COMM_PORT);
    session->GetACSIntParam(ACS_DOOR);
    EXPECT_EQ(0, host->outstanding);
}

TEST_F(AccessTest, SystemLogExportWritesCleanedEntries)
{
    session->SetACSStrParam(ACS_EXPORT_SYSLOG, dir + "/SysLog_1");
    session->SaveACSStrParam(ACS_EXPORT_SYSLOG);
    RunAll();
    EXPECT_TRUE(host->Has("SaveACS 2 1"));
    std::string xml = ReadFile(dir + "/SysLog_1.xml");
    EXPECT_NE(std::string::npos, xml.find("encoding=\"GB2312\""));
    EXPECT_NE(std::string::npos, xml.find("<Time>2026-01-02T03:04:05</Time>"));
    EXPECT_NE(std::string::npos, xml.find("<LogMsg>Name:door1,Type:Open</LogMsg>"));
    // Markup characters, the carriage return and the line feed go.
    EXPECT_NE(std::string::npos, xml.find("<LogMsg>abcd</LogMsg>"));
    // The file declares GB2312: user names are in the local code page.
    EXPECT_NE(std::string::npos, xml.find("<UserName>admin</UserName>"));
    EXPECT_NE(std::string::npos, xml.find("<UserName>\xB9\xDC\xC0\xED\xD4\xB1</UserName>"));
    EXPECT_EQ(2u, Calls("NetGetNextLogs").size());
    EXPECT_EQ(1, Count("NetStopLogQuery"));
}

TEST_F(AccessTest, SystemLogExportKeepsTheOldFileOrWritesAWholeNewOne)
{
    const std::string path = dir + "/SysLog_1.xml";
    session->SetACSStrParam(ACS_EXPORT_SYSLOG, dir + "/SysLog_1");
    auto write = [&]() {
        host->events.clear();
        session->SaveACSStrParam(ACS_EXPORT_SYSLOG);
        RunAll();
        return host->Has("SaveACS 2 1");
    };
    writerfault::ExpectOldOrNew(path, "old log", 300, write, [](const std::string& xml) {
        return xml.find("<LogMsg>abcd</LogMsg>") != std::string::npos && xml.find("</systemLog>") != std::string::npos;
    });
}

TEST_F(AccessTest, SavesWithoutALoginReportAsTheirKindsDo)
{
    session->SetVideoWindow(reinterpret_cast<CSFVideoWindow*>(0x1));
    session->LogoutDev();
    RunAll();
    host->events.clear();
    session->SaveACSIntParam(ACS_TCP_PORT);
    session->SaveACSStrParam(ACS_EXPORT_SYSLOG);
    RunAll();
    EXPECT_EQ(std::vector<std::string>{"SaveACSError"}, host->events);
}

TEST_F(AccessTest, AutoRegisterSaveWritesRegistrationEntryZero)
{
    auto info = std::make_shared<AUTO_REGISTER_INFO>();
    std::memset(info.get(), 0, sizeof(*info));
    CopyFixedUtf8(info->szServerAddr, "10.9.9.9");
    CopyFixedUtf8(info->szDeviceID, "acs-2");
    info->nServerPort = 7100;
    info->bEnable = 1;
    session->SaveACSAutoRegister(info);
    RunAll();
    EXPECT_EQ(std::vector<std::string>{"Attention: Config successfully."}, host->messages);
    Json::Value reg = DeviceState(kACS)["configs"]["DVRIP"]["RegisterServer"];
    EXPECT_EQ("acs-2", reg["DeviceID"].asString());
    EXPECT_EQ("10.9.9.9", reg["Servers"][0]["Address"].asString());
    EXPECT_EQ(7100, reg["Servers"][0]["Port"].asInt());
}

} // namespace
