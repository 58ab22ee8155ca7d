// The session with the encode library's object against the shipped fleet: a
// changed encode value, committed, is what the device then holds.
#include "../../configsession/SessionFixture.h"

namespace {

class EncodeSessionTest : public SessionTest {
protected:
    void SetUp() override
    {
        EncodeConfigFactory real = ProgramEncodeConfigFactory();
        ASSERT_TRUE(real);
        SessionTest::SetUp();
        SetEncodeConfigFactory(real);
        ASSERT_EQ(1, CorvaLoadFleet(SHIPPED_FLEET));
        Login("192.168.1.101", DEVSGROUP_CONFIG, 1, "Vader123456", true, "vader");
        ASSERT_NE(0, session->GetDevLoginHandle());
    }
};

TEST_F(EncodeSessionTest, ChangedValueIsCommittedToTheDevice)
{
    session->QueryConfig(0, 0, "H.264", 0, 0, 0, "H.264", 0, "BitRate", true);
    RunAll();
    ASSERT_EQ(1u, host->answers.size());
    Json::Value answer = host->answers[0].second;
    ASSERT_EQ(4096, answer["BitRate"]["nBitRate"].asInt());
    answer["BitRate"]["nBitRate"] = 2048;
    session->SetConfig(0, 0, 0, 0, 0, "BitRate", answer);
    session->SaveEnCodeInFor(0, {});
    RunAll();
    EXPECT_TRUE(host->Has("SaveEncode 1"));
    Json::Value encode = DeviceState("02:51:4c:00:01:01")["configs"]["Encode"];
    EXPECT_EQ(2048, encode[0]["MainFormat"][0]["Video"]["BitRate"].asInt()) << encode.toStyledString();
}

} // namespace
