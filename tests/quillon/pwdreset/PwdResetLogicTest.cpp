#include "corvalink/CorvaControl.h"
#include "corvalink/CorvaReset.h"
#include "pwdreset/PwdResetLogic.h"
#include "support/FileTestSupport.h"
#include "support/LoopTestSupport.h"
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace {
const char* kFleet = R"({"devices":[
 {"mac":"02:51:4c:00:02:01","ip":"192.168.1.21","deviceType":"IPC",
  "accounts":[{"user":"admin","password":"Lost#Pass1"}],
  "pwdReset":{"phone":"138****0001","email":"o***@example.com","description":"RST:02514c000201:SN21:v1","minLength":8}},
 {"mac":"02:51:4c:00:02:02","ip":"192.168.1.22","deviceType":"IPC",
  "accounts":[{"user":"admin","password":"Lost#Pass2"}],
  "configs":{"PwdReset":{"Enable":false}},
  "pwdReset":{"description":"RST:02514c000202"}},
 {"mac":"02:51:4c:00:02:03","ip":"192.168.1.23","deviceType":"IPC",
  "accounts":[{"user":"admin","password":"Lost#Pass3"}],
  "pwdReset":{"description":"\u0000"}}]})";
const char* kMac = "02:51:4c:00:02:01";
const char* kClosedMac = "02:51:4c:00:02:02";
const char* kEmptyMac = "02:51:4c:00:02:03"; // answers, but with an empty text
const char* kNew = "Reset#Pass2024";

struct Sink : IPwdResetResultSink
{
    std::vector<std::string> seen;
    std::string description, phone;
    std::shared_ptr<tagNET_OUT_PWD_SPECI> rules;
    bool resetOk = false;
    PWDRESET_ERROR resetError = 0;
    int ok = -1;
    unsigned long error = 0;
    void Task_CheckSecurityCode_Ret(const std::string&, const std::string& mac, int o, unsigned long e) override
    {
        seen.push_back("check " + mac);
        ok = o;
        error = e;
    }
    void Task_GetPwdDescription_Ret(tagNET_OUT_DESCRIPTION_FOR_RESET_PWD r, std::string d, int o,
                                    unsigned long e) override
    {
        seen.push_back("description " + std::to_string(o) + " " + std::to_string(e));
        EXPECT_EQ(nullptr, r.pQrCode);
        description = d;
        phone = r.szCellPhone;
        ok = o;
        error = e;
    }
    void Task_GetPwdDescriptionXML_Ret(const std::string&, const std::string& mac,
                                       tagNET_OUT_DESCRIPTION_FOR_RESET_PWD, std::string d, int o,
                                       unsigned long e) override
    {
        seen.push_back("xml " + mac + " " + std::to_string(o) + " " + std::to_string(e));
        description = d;
        ok = o;
        error = e;
    }
    void Task_GetPwdSpecification_Ret(std::shared_ptr<tagNET_OUT_PWD_SPECI> r, int dialog) override
    {
        seen.push_back("rules " + std::to_string(dialog));
        rules = r;
    }
    void Task_GetPwdSpecification_False(int dialog) override { seen.push_back("no rules " + std::to_string(dialog)); }
    void Task_StartPwdReset_Ret(const std::string&, const std::string& mac, bool o, PWDRESET_ERROR e) override
    {
        seen.push_back("reset " + mac);
        resetOk = o;
        resetError = e;
    }
};

std::string SecurityCode(const char* mac)
{
    char code[16] = {0};
    EXPECT_GE(CorvaGetSecurityCode(mac, code, sizeof(code)), 0);
    return code;
}

int Calls(const char* entry)
{
    int n = 0;
    for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
        CorvaCallLogEntry e;
        if (CorvaGetCallLogEntry(i, &e) && std::strcmp(e.entry, entry) == 0)
            ++n;
    }
    return n;
}

bool CanLogin(const char* ip, const char* password)
{
    int32_t error = 0;
    int32_t handle = NetLogin(ip, 37777, "admin", password, nullptr, &error);
    if (handle)
        NetLogout(handle);
    return handle != 0;
}

class PwdResetLogicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, CorvaLoadFleetText(kFleet));
        CorvaClearCallLog();
    }
    void TearDown() override { CorvaResetFleet(); }
    ResetDevInfoPtr Device(const char* mac, const char* ip, const char* password)
    {
        auto d = std::make_shared<RESET_DEV_INFO>();
        d->mac = mac;
        d->ip = ip;
        d->userName = "admin";
        d->password = password;
        d->port = 37777;
        return d;
    }
    PwdResetInputPtr Input(const char* password)
    {
        auto in = std::make_shared<PwdResetInput>();
        in->newPassword = password;
        in->reservedPhone = "13900000000";
        in->setAsReservedPhone = 1;
        return in;
    }
    void Run() { loops.RunAll(); }
    TestLoops loops;
    std::shared_ptr<Sink> sink = std::make_shared<Sink>();
    std::shared_ptr<CPwdResetLogic> logic = std::make_shared<CPwdResetLogic>(sink);
};
} // namespace

TEST_F(PwdResetLogicTest, SecurityCodeWayResetsTheLostPassword)
{
    sectest::TraceCapture trace;
    ::testing::internal::CaptureStdout();
    logic->Task_GetPwdSpecification(kMac, 1, "");
    logic->Task_GetPwdDescription(kMac, "", "192.168.1.21", "admin", "unknown", 37777);
    Run();
    ASSERT_TRUE(sink->rules);
    EXPECT_EQ(8, sink->rules->nMinPwdLen);
    EXPECT_EQ(32, sink->rules->nMaxPwdLen);
    EXPECT_NE(nullptr, std::strstr(sink->rules->szCombine, "Lower"));
    EXPECT_EQ(1, sink->ok);
    EXPECT_EQ("RST:02514c000201:SN21:v1", sink->description);
    EXPECT_EQ("138****0001", sink->phone);
    const std::string code = SecurityCode(kMac);
    ASSERT_EQ(6u, code.size());

    logic->Task_CheckSecurityCode("192.168.1.21", kMac, "", code == "111111" ? "222222" : "111111", "");
    Run();
    EXPECT_EQ(0, sink->ok);
    EXPECT_EQ(CORVA_ERR_SECURITY_CODE, sink->error);
    logic->Task_CheckSecurityCode("192.168.1.21", kMac, "", code, "");
    Run();
    EXPECT_EQ(1, sink->ok);

    auto device = Device(kMac, "192.168.1.21", "unknown");
    logic->Task_StartPwdReset(device, Input(kNew), code, "", "");
    Run();
    EXPECT_TRUE(sink->resetOk);
    EXPECT_EQ(-1, sink->resetError);
    EXPECT_TRUE(CanLogin("192.168.1.21", kNew));
    EXPECT_FALSE(CanLogin("192.168.1.21", "Lost#Pass1"));
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string::npos, trace.Text().find(kNew));
    EXPECT_EQ(std::string::npos, out.find(kNew));

    // A code serves one reset.
    logic->Task_StartPwdReset(device, Input("Other#Pass2024"), code, "", "");
    Run();
    EXPECT_FALSE(sink->resetOk);
    EXPECT_EQ(4, sink->resetError);
}

TEST_F(PwdResetLogicTest, CodesAreTriedInOrderAndFailuresMapToTheirOutcome)
{
    logic->Task_GetPwdDescription(kMac, "", "192.168.1.21", "admin", "x", 37777);
    Run();
    const std::string code = SecurityCode(kMac);
    const std::string wrong = code == "111111" ? "222222" : "111111";
    auto device = Device(kMac, "192.168.1.21", "x");
    CorvaClearCallLog();
    logic->Task_StartPwdReset(device, Input(kNew), wrong, code, "");
    Run();
    EXPECT_TRUE(sink->resetOk);
    EXPECT_EQ(4, sink->resetError); // the failed first code is still reported
    EXPECT_EQ(2, Calls("NetResetPassword"));

    // The device's two reset ways both set: a wrong code reads differently.
    device->resetWay4 = device->resetWay2 = 1;
    CorvaClearCallLog();
    logic->Task_StartPwdReset(device, Input(kNew), wrong, "", "third-is-skipped");
    Run();
    EXPECT_FALSE(sink->resetOk);
    EXPECT_EQ(19, sink->resetError);
    EXPECT_EQ(1, Calls("NetResetPassword"));

    // Missing or invalid codes never reach the device.
    for (auto c : {std::make_pair("", 7), std::make_pair("invalid", 8)}) {
        CorvaClearCallLog();
        logic->Task_StartPwdReset(device, Input(kNew), c.first, "1", "2");
        Run();
        EXPECT_FALSE(sink->resetOk);
        EXPECT_EQ(c.second, sink->resetError);
        EXPECT_EQ(0, Calls("NetResetPassword") + Calls("NetLoginHighSecurity"));
    }

    struct { uint32_t code; bool both; PWDRESET_ERROR expected; } table[] = {
        {0x800003F7, false, 2}, {0x800003F8, false, 3}, {0x800003FA, false, 4}, {0x800003FA, true, 19},
        {0x80000002, false, 5}, {0x80000401, false, 6}, {0x80000450, false, 9}, {0x80000452, false, 11},
        {0x80000453, false, -1}, {0x80000454, false, 12}, {0x8000045A, false, 18}, {0x80000065, false, -1},
    };
    for (const auto& row : table)
        EXPECT_EQ(row.expected, PwdResetErrorOf(row.code, row.both)) << std::hex << row.code;
}

TEST_F(PwdResetLogicTest, ADeviceWithResetSwitchedOffIsNotAsked)
{
    logic->Task_GetPwdDescription(kClosedMac, "", "192.168.1.22", "admin", "Lost#Pass2", 37777);
    logic->Task_GetPwdDescriptionXML("192.168.1.22", kClosedMac, "", "admin", "Lost#Pass2", 37777);
    logic->Task_StartPwdReset(Device(kClosedMac, "192.168.1.22", "Lost#Pass2"), Input(kNew), "123456", "", "");
    Run();
    // Both ways refuse with the switched-off code.
    const std::string closed = std::to_string(0x80000401u);
    EXPECT_EQ((std::vector<std::string>{"description 0 " + closed, "xml " + std::string(kClosedMac) + " 0 " + closed,
                                        "reset " + std::string(kClosedMac)}),
              sink->seen);
    EXPECT_FALSE(sink->resetOk);
    EXPECT_EQ(6, sink->resetError);
    EXPECT_EQ(0, Calls("NetGetPwdResetDescription") + Calls("NetResetPassword"));

    // Without a login the description is asked for anyway; unknown devices answer nothing.
    logic->Task_GetPwdDescriptionXML("192.168.1.21", kMac, "", "admin", "wrong", 37777);
    Run();
    EXPECT_EQ(1, sink->ok);
    EXPECT_EQ("RST:02514c000201:SN21:v1", sink->description);
    logic->Task_GetPwdSpecification("02:00:00:00:00:99", 3, "192.168.1.2-far-too-long-address");
    Run();
    EXPECT_EQ("no rules 3", sink->seen.back());
}

TEST_F(PwdResetLogicTest, AnEmptyDescriptionIsAFailureOnBothWays)
{
    logic->Task_GetPwdDescription(kEmptyMac, "", "192.168.1.23", "admin", "Lost#Pass3", 37777);
    logic->Task_GetPwdDescriptionXML("192.168.1.23", kEmptyMac, "", "admin", "Lost#Pass3", 37777);
    Run();
    EXPECT_EQ((std::vector<std::string>{"description 0 0", "xml " + std::string(kEmptyMac) + " 0 0"}), sink->seen);
    EXPECT_EQ(2, Calls("NetGetPwdResetDescription")); // the device was asked both times
}
