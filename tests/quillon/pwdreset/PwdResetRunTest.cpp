#include "corvalink/CorvaControl.h"
#include "corvalink/CorvaReset.h"
#include "pwdreset/PwdResetUILogic.h"
#include "support/LoopTestSupport.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <ctime>

namespace {
std::string Mac(int i)
{
    char mac[32];
    std::snprintf(mac, sizeof(mac), "02:51:4c:00:03:%02x", i);
    return mac;
}
std::string Ip(int i) { return "192.168.1." + std::to_string(40 + i); }
std::string Serial(int i) { return "SN4" + std::to_string(i); }

std::string Fleet(int n)
{
    std::string json = "{\"devices\":[";
    for (int i = 0; i < n; ++i)
        json += std::string(i ? "," : "") + "{\"mac\":\"" + Mac(i) + "\",\"ip\":\"" + Ip(i) +
                "\",\"deviceType\":\"IPC\",\"serialNumber\":\"" + Serial(i) +
                "\",\"accounts\":[{\"user\":\"admin\",\"password\":\"Lost#Pass0\"}],"
                "\"pwdReset\":{\"phone\":\"138****0000\",\"description\":\"RST:" + Serial(i) + "\"}}";
    return json + "]}";
}

std::string Code(int i)
{
    char code[16] = {0};
    CorvaGetSecurityCode(Mac(i).c_str(), code, sizeof(code));
    return code;
}

std::string DaysAgo(int days)
{
    std::time_t t = std::time(nullptr) - days * 86400;
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%S", std::localtime(&t));
    return text;
}

struct Qr : IPwdResetQrView
{
    std::vector<std::string> seen;
    std::string description;
    int minLength = 0;
    void ShowResetError(int ok, unsigned long error) override
    {
        seen.push_back("check " + std::to_string(ok) + " " + std::to_string(error));
    }
    void ShowPwdDescription(const tagNET_OUT_DESCRIPTION_FOR_RESET_PWD& r, const std::string& text, int ok,
                            unsigned long) override
    {
        seen.push_back(std::string("description ") + r.szCellPhone + " " + std::to_string(ok));
        description = text;
    }
    void SetPwdSpecification(const tagNET_OUT_PWD_SPECI& rules) override { minLength = rules.nMinPwdLen; }
    void SetDefaultPwdSpecification() override { seen.push_back("default rules"); }
};

struct Page : IPwdResetHost
{
    std::shared_ptr<Qr> qr = std::make_shared<Qr>();
    std::map<int, PWDRESET_ERROR> results;
    std::vector<std::string> descriptions;
    int collectedOf = -1;
    std::shared_ptr<IPwdResetQrView> GetQRDlg() override { return qr; }
    std::shared_ptr<IPwdResetXmlView> GetXmlDlg() override { return nullptr; }
    bool MatchRow(int, const std::string&, const std::string&) override { return true; }
    void ShowResetResult(int row, PWDRESET_ERROR result) override { results[row] = result; }
    void OnDescriptionsCollected(const std::vector<std::string>& texts, int count) override
    {
        descriptions = texts;
        collectedOf = count;
    }
};

class PwdResetRunTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(1, CorvaLoadFleetText(Fleet(6).c_str())); }
    void TearDown() override { CorvaResetFleet(); }
    void Add(int i, const std::string& mac)
    {
        logic->AddDevice(i, 37777, Ip(i).c_str(), "admin", "unknown", mac.c_str(), "", 0x12, 1, Serial(i));
    }
    TestLoops loops;
    std::shared_ptr<Page> page = std::make_shared<Page>();
    std::shared_ptr<CPwdResetUILogic> logic = CreatePwdResetUILogic(page);
};
} // namespace

TEST_F(PwdResetRunTest, QrWayFromDescriptionToReset)
{
    Add(2, Mac(2));
    logic->GetPwdDescription();
    logic->GetPwdSpecification(1);
    loops.RunAll();
    EXPECT_EQ("RST:" + Serial(2), page->qr->description);
    EXPECT_EQ(8, page->qr->minLength);
    const std::string code = Code(2);
    logic->CheckSecurityCode(code, "");
    loops.RunAll();
    EXPECT_EQ((std::vector<std::string>{"description 138****0000 1", "check 1 0"}), page->qr->seen);
    EXPECT_EQ(1, logic->RunList()[0]->resetWay4);

    logic->SetResetInfo("Reset#Pass2024", "", 0, {{Serial(2), {code, "", ""}}}, 0, "");
    EXPECT_TRUE(logic->StartPwdReset());
    EXPECT_FALSE(logic->StartPwdReset());
    loops.RunAll();
    EXPECT_FALSE(logic->IsRunning());
    EXPECT_EQ((std::map<int, PWDRESET_ERROR>{{2, 0}}), page->results);
    int32_t error = 0;
    int32_t handle = NetLogin(Ip(2).c_str(), 37777, "admin", "Reset#Pass2024", nullptr, &error);
    EXPECT_NE(0, handle);
    NetLogout(handle);
}

TEST_F(PwdResetRunTest, DescriptionRunKeepsThreeOutstandingAndCountsEveryDevice)
{
    ASSERT_EQ(1, CorvaSetDeviceOnline(Mac(1).c_str(), 0));
    for (int i = 0; i < 5; ++i)
        Add(i, i == 4 ? "" : Mac(i));
    TaskTraceCapture trace;
    EXPECT_TRUE(logic->StartGetPwdDescriptionXML());
    EXPECT_EQ(2, logic->CurrentIndex());
    EXPECT_EQ(3, loops.RunSdk());
    loops.RunAll();
    EXPECT_FALSE(logic->IsRunning());
    EXPECT_EQ("NULL", logic->RunList()[4]->mac);
    // The off-line device and the one without a MAC give no text but count.
    EXPECT_EQ(5, page->collectedOf);
    EXPECT_EQ((std::vector<std::string>{"RST:SN40", "RST:SN42", "RST:SN43"}), page->descriptions);
    // The first posts come from the start, the later ones from each next step.
    const char* task = "&CPwdResetLogic::Task_GetPwdDescriptionXML";
    EXPECT_TRUE(trace.Has(task, "CPwdResetUILogic::StartGetPwdDescriptionXML"));
    EXPECT_TRUE(trace.Has(task, "CPwdResetUILogic::GetInfoNext"));
}

TEST_F(PwdResetRunTest, CodesFollowTheAuthorisationAgeAndTheSerialNumbers)
{
    for (int i = 0; i < 4; ++i)
        Add(i, Mac(i));
    logic->StartGetPwdDescriptionXML();
    loops.RunAll();
    struct Case { std::string time; std::map<int, PWDRESET_ERROR> expected; };
    const Case cases[] = {
        // Four days old: every listed device gets "invalid"; device 3 is not listed.
        {DaysAgo(4), {{0, 8}, {1, 8}, {2, 8}, {3, 7}}},
        // Fresh: device 0 resets, device 1 has one wrong code only, device 2 none.
        {DaysAgo(0), {{0, 0}, {1, 4}, {2, 7}, {3, 7}}},
    };
    for (const Case& c : cases) {
        page->results.clear();
        logic->SetResetInfo("Reset#Pass2024", "13900000000", 1,
                            {{Serial(0), {Code(0)}}, {Serial(1), {"000000"}}, {Serial(2), {}}}, 1, c.time);
        ASSERT_TRUE(logic->StartPwdReset());
        loops.RunAll();
        EXPECT_EQ(c.expected, page->results) << c.time;
    }
}
