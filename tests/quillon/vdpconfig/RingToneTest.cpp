// Custom ring tones uploaded to a door station.
#include "VDPFixture.h"
#include "support/VDPFleetTestSupport.h"

#include <fstream>

namespace {
using vdpfleet::kStation;

std::string WriteTone(const std::string& name, size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7);
    std::ofstream(name, std::ios::binary) << bytes;
    return bytes;
}

std::string Uploaded(const std::string& file)
{
    std::string path = std::string(kRingToneFolder) + file;
    uint32_t size = CorvaGetUploadedFile(kStation, path.c_str(), nullptr, 0);
    std::string bytes(size, '\0');
    CorvaGetUploadedFile(kStation, path.c_str(), &bytes[0], size);
    return bytes;
}
} // namespace

class RingToneTest : public VDPTest {
protected:
    void SetUp() override
    {
        VDPTest::SetUp();
        handle = LoginVDP("192.168.4.20", 0x82);
        ASSERT_NE(0, handle);
        NetNetworkParam mine{};
        mine.waitTime = 1234;
        NetSetNetworkParams(&mine);
    }
    int32_t handle = 0;
};

TEST_F(RingToneTest, UploadLandsUnderThePromptsNameAndRestoresTheParameters)
{
    std::string bytes = WriteTone("my door bell.mp3", 20480);
    ops->SetRingTone("my door bell.mp3", 3); // "No answer"
    ops->SetRingUploadMode(true);
    session->SetVDPConfig(VDP_OPR_SET_ZDO_CONFIG);
    RunAll();
    EXPECT_EQ(std::vector<std::string>{"RetEx 6 1 0 0"}, tab->events);
    EXPECT_EQ(bytes, Uploaded("unresponse.mp3"));
    Json::Value state = DeviceState(kStation);
    EXPECT_EQ(20480, state["uploads"]["/mnt/mtd/CustomSound/unresponse.mp3"].asInt());
    NetNetworkParam now{};
    NetGetNetworkParams(&now);
    EXPECT_EQ(1234, now.waitTime);
}

TEST_F(RingToneTest, RefusedBeforeAnyCall)
{
    WriteTone("big.mp3", 20481);
    WriteTone("ok.mp3", 100);
    const struct {
        std::string path;
        int type;
    } cases[] = {
        {"big.mp3", 0},  {"missing.mp3", 0}, {"ok.mp3", -1}, {"ok.mp3", 6},
        {"", 0},         {std::string(260, 'a'), 0},
    };
    for (const auto& c : cases) {
        ops->SetRingTone(c.path, c.type);
        ENUM_COMM_ERR check = COMM_ERR_NONE;
        unsigned long code = 0;
        EXPECT_FALSE(ops->UploadRingTone(handle, check, code)) << c.path << " " << c.type;
        EXPECT_EQ(COMM_ERR_CHECK, check);
    }
    EXPECT_EQ(0, Count("NetUploadFile"));
    EXPECT_EQ(0, Count("NetSetNetworkParams") - 1); // only the fixture's own
    // Through the operation the tab sees a failure.
    ops->SetRingTone("big.mp3", 0);
    ops->SetRingUploadMode(true);
    session->SetVDPConfig(VDP_OPR_SET_ZDO_CONFIG);
    RunAll();
    EXPECT_EQ(std::vector<std::string>{"RetEx 6 0 " + RecordingVDPTab::Hex(CORVA_ERR_ILLEGAL_PARAM) + " 0"},
              tab->events);
}

TEST_F(RingToneTest, FailedUploadReportsTheLibraryErrorAndRestores)
{
    WriteTone("ok.mp3", 100);
    ops->SetRingTone("ok.mp3", 0);
    CorvaSetDeviceOnline(kStation, 0);
    ops->SetZDOSection(ZDO_TITLE_RING_TONES);
    ENUM_COMM_ERR check = COMM_ERR_NONE;
    unsigned long code = 0;
    EXPECT_FALSE(ops->RunBatchStep(handle, 8, check, code));
    EXPECT_NE(0u, code);
    NetNetworkParam now{};
    NetGetNetworkParams(&now);
    EXPECT_EQ(1234, now.waitTime);
    CorvaSetDeviceOnline(kStation, 1);
    EXPECT_TRUE(ops->RunBatchStep(handle, 8, check, code));
    EXPECT_EQ(100u, Uploaded("call.mp3").size());
}
