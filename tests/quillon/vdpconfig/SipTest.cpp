// SIP server, registrar and keep-alive writes of a door station.
#include "VDPFixture.h"

#include <cstdio>

namespace {

std::string Hex(const std::vector<uint8_t>& bytes)
{
    std::string text;
    char pair[3];
    for (uint8_t b : bytes) {
        std::snprintf(pair, sizeof(pair), "%02x", b);
        text += pair;
    }
    return text;
}

std::vector<uint8_t> Record(size_t size)
{
    std::vector<uint8_t> r(size, 0);
    uint32_t s = static_cast<uint32_t>(size);
    std::memcpy(r.data(), &s, 4);
    return r;
}

void Put(std::vector<uint8_t>& r, size_t at, const std::string& text) { std::memcpy(r.data() + at, text.data(), text.size()); }
void PutI(std::vector<uint8_t>& r, size_t at, int32_t v) { std::memcpy(r.data() + at, &v, 4); }
int32_t GetI(const std::vector<uint8_t>& r, size_t at)
{
    int32_t v;
    std::memcpy(&v, r.data() + at, 4);
    return v;
}
std::string GetT(const std::vector<uint8_t>& r, size_t at) { return std::string(reinterpret_cast<const char*>(r.data() + at)); }

} // namespace

class SipTest : public VDPTest {
protected:
    typedef SipServerOffsets O;
    // A door station with a registrar of type 3, a SIP server record holding
    // old values and, unless refused, a keep-alive configuration.
    void LoadDoorStation(bool keepAlive, const std::string& setReply = std::string())
    {
        auto registrar = Record(kRegistrarRecordSize);
        PutI(registrar, kRegistrarTypeOffset, 3);
        PutI(registrar, 100, 77);
        auto sip = Record(kSipServerRecordSize);
        Put(sip, O::kAddress, "10.0.0.200-and-a-long-old-address");
        Put(sip, O::kLocalAddress, "192.168.4.20");
        Put(sip, O::kNumber, "9#9#9999");
        PutI(sip, 3000, 55);
        std::string fleet = R"({"devices":[{"mac":"02:51:4c:20:00:03","ip":"192.168.4.20","deviceType":"ZDO",
            "accounts":[{"user":"admin","password":"Admin123456"}],)";
        if (keepAlive)
            fleet += R"("configs":{"SIPKeepAlive":{"FailTimes":1,"KeepAliveTime":30,"SipServerEnable":false}},)";
        if (!setReply.empty())
            fleet += R"("faults":{"rawReplies":{"configManager.setConfig":)" + Json::valueToQuotedString(setReply.c_str()) +
                     "}},";
        fleet += R"("commandRecords":{"2301":")" + Hex(registrar) + R"(","2302":")" + Hex(sip) + R"("}}]})";
        ASSERT_EQ(1, CorvaLoadFleetText(fleet.c_str()));
        handle = LoginVDP("192.168.4.20", 0x82);
        ASSERT_NE(0, handle);
    }
    std::vector<uint8_t> Read(uint32_t command, int channel, size_t size)
    {
        auto r = Record(size);
        EXPECT_EQ(1, NetGetConfigByCommand(handle, command, channel, r.data(), static_cast<uint32_t>(size), 1000, nullptr));
        return r;
    }
    Json::Value KeepAliveOnDevice()
    {
        std::vector<char> text(4096);
        int32_t err = 0;
        NetGetNamedConfig(handle, "SIPKeepAlive", -1, text.data(), static_cast<uint32_t>(text.size()), &err, 1000);
        Json::Value v;
        Json::Reader().parse(text.data(), v);
        return v["params"]["table"];
    }
    VDPSipSettings Settings()
    {
        VDPSipSettings s;
        s.registarType = 0;
        s.initMode = 1;
        s.serverIp = "10.0.0.5";
        s.serverPort = 5080;
        s.registerPassword = "reg-secret";
        s.domainName = "vdp.local";
        s.buildingEnable = 1;
        s.buildingNo = "12";
        s.roomNo = "0301";
        return s;
    }
    int32_t handle = 0;
};

TEST_F(SipTest, DoorStationWriteSetsOwnedFieldsOnly)
{
    LoadDoorStation(true);
    SipKeepAlive().keepAliveTime = 60;
    SipKeepAlive().failTimes = 3;
    SipKeepAlive().serverEnable = true;
    ops->SetSipSettings(Settings());
    EXPECT_EQ(0u, ops->Set_Point_SIPInfo(1, handle));
    RunAll();
    // The step posts nothing: the save reports once, after its last step.
    EXPECT_TRUE(tab->events.empty());

    auto registrar = Read(kCommandRegistrar, 0, kRegistrarRecordSize);
    EXPECT_EQ(3, GetI(registrar, kRegistrarTypeOffset)); // type 0 keeps the device's
    EXPECT_EQ(77, GetI(registrar, 100));
    auto sip = Read(kCommandSipServer, -1, kSipServerRecordSize);
    EXPECT_EQ("10.0.0.5", GetT(sip, O::kAddress)); // the old longer text is gone
    EXPECT_EQ(5080, GetI(sip, O::kPort));
    EXPECT_EQ("10.0.0.5", GetT(sip, O::kSecondAddress));
    EXPECT_EQ(5080, GetI(sip, O::kSecondPort));
    EXPECT_EQ(2, GetI(sip, O::kServerKind));
    EXPECT_EQ("reg-secret", GetT(sip, O::kRegisterPassword));
    EXPECT_EQ("vdp.local", GetT(sip, O::kDomain));
    EXPECT_EQ("0.0.0.0", GetT(sip, O::kLocalAddress));
    EXPECT_EQ(1, GetI(sip, O::kEnable));
    EXPECT_EQ("12#0301", GetT(sip, O::kNumber));
    EXPECT_EQ("12#0301", GetT(sip, O::kSecondNumber));
    EXPECT_EQ(55, GetI(sip, 3000));

    Json::Value keep = KeepAliveOnDevice();
    EXPECT_EQ(60, keep["KeepAliveTime"].asInt()) << keep.toStyledString();
    EXPECT_EQ(3, keep["FailTimes"].asInt());
    EXPECT_TRUE(keep["SipServerEnable"].asBool());
}

// A text one byte over its field loses the whole last character, never half of it.
TEST_F(SipTest, ALongTextIsCutOnACharacterBoundary)
{
    LoadDoorStation(true);
    VDPSipSettings s = Settings();
    const std::string head(O::kTextSize - 2, 'd');
    s.domainName = head + "\xc3\xb1"; // "ñ" fills the field's last two bytes
    s.registerPassword = std::string(O::kTextSize - 1, 'p');
    ops->SetSipSettings(s);
    EXPECT_EQ(0u, ops->Set_Point_SIPInfo(1, handle));
    RunAll();
    auto sip = Read(kCommandSipServer, -1, kSipServerRecordSize);
    EXPECT_EQ(head, GetT(sip, O::kDomain));
    EXPECT_EQ(std::string(O::kTextSize - 1, 'p'), GetT(sip, O::kRegisterPassword)); // the longest that fits stays whole
}

TEST_F(SipTest, RunStepWritesWithoutTheNumberAndKeepsTheLocalAddress)
{
    LoadDoorStation(true);
    VDPSipSettings s = Settings();
    s.initMode = 0;
    s.registarType = 1;
    ops->SetSipSettings(s);
    ops->SetZDOSection(ZDO_TITLE_SIP_KEEPALIVE);
    ENUM_COMM_ERR check = COMM_ERR_FAILED;
    unsigned long code = 1;
    EXPECT_TRUE(ops->RunBatchStep(handle, 8, check, code));
    EXPECT_EQ(0u, code);
    auto sip = Read(kCommandSipServer, -1, kSipServerRecordSize);
    EXPECT_EQ(0, GetI(sip, O::kServerKind));
    EXPECT_EQ("192.168.4.20", GetT(sip, O::kLocalAddress));
    EXPECT_EQ("9#9#9999", GetT(sip, O::kNumber));
    EXPECT_EQ(1, GetI(Read(kCommandRegistrar, 0, kRegistrarRecordSize), kRegistrarTypeOffset));
    RunAll();
    EXPECT_TRUE(tab->events.empty());
}

TEST_F(SipTest, RefusedKeepAliveIsReportedButTheServerIsWritten)
{
    LoadDoorStation(false);
    ops->SetSipSettings(Settings());
    uint32_t result = ops->Set_Point_SIPInfo(1, handle);
    EXPECT_EQ(CORVA_ERR_RETURN_DATA, result);
    RunAll();
    EXPECT_TRUE(tab->events.empty());
    EXPECT_EQ("10.0.0.5", GetT(Read(kCommandSipServer, -1, kSipServerRecordSize), O::kAddress));

    // The run's step fails with that error rather than passing unwritten.
    ENUM_COMM_ERR check = COMM_ERR_NONE;
    unsigned long code = 0;
    EXPECT_FALSE(ops->WriteSipKeepAlive(handle, check, code));
    EXPECT_EQ(result, code);
}

TEST_F(SipTest, AKeepAliveAnswerOfAnotherTypeIsARefusal)
{
    for (const char* reply : {R"({"result":"yes"})", R"({"result":[true]})", R"({"result":{"ok":true}})",
                              R"({"result":1})"}) {
        LoadDoorStation(true, reply);
        ENUM_COMM_ERR check = COMM_ERR_NONE;
        unsigned long code = 0;
        EXPECT_FALSE(ops->WriteSipKeepAlive(handle, check, code)) << reply;
        EXPECT_EQ(CORVA_ERR_RETURN_DATA, code) << reply;
    }
    LoadDoorStation(true, R"({"result":true})");
    ENUM_COMM_ERR check = COMM_ERR_NONE;
    unsigned long code = 0;
    EXPECT_TRUE(ops->WriteSipKeepAlive(handle, check, code));
    EXPECT_EQ(0u, code);
}

TEST_F(SipTest, MissingRecordsFailWithTheLibraryErrorAndPostNothing)
{
    // A monitor has neither record.
    int32_t monitor = LoginVDP("192.168.4.10", 0x81);
    ops->SetSipSettings(Settings());
    EXPECT_EQ(CORVA_ERR_NOT_SUPPORTED, ops->Set_Point_SIPInfo(1, monitor));
    ENUM_COMM_ERR check = COMM_ERR_NONE;
    unsigned long code = 0;
    EXPECT_FALSE(ops->WriteSipKeepAlive(monitor, check, code));
    EXPECT_EQ(CORVA_ERR_NOT_SUPPORTED, code);
    RunAll();
    EXPECT_TRUE(tab->events.empty());
    EXPECT_EQ(0, Count("NetSetConfigByCommand"));
}

TEST(SipNumberTest, NumberByLanguage)
{
    VDPSipSettings s;
    s.buildingNo = "12";
    s.unitNo = "3";
    s.issueNo = "7";
    s.roomNo = "0301";
    const struct {
        int language, issue, building, unit;
        const char* number;
    } cases[] = {
        {0, 0, 1, 0, "12#0301"},   {0, 0, 1, 1, "12#3#0301"}, {0, 1, 0, 0, "0301"},
        {1, 0, 1, 1, "12030301"},  {1, 1, 1, 1, "0701203" "0301"}, {1, 1, 0, 0, "070301"},
    };
    for (const auto& c : cases) {
        s.issueEnable = c.issue;
        s.buildingEnable = c.building;
        s.unitEnable = c.unit;
        EXPECT_EQ(c.number, BuildSipNumber(s, c.language)) << c.language << c.issue << c.building << c.unit;
    }
    EXPECT_EQ("12345", PadLeftWithZeros("12345", 3));
}
