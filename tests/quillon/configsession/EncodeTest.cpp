// Encode values through the session: the query path, the writes and the
// commit, and what happens without an encoding object.
#include "SessionFixture.h"

namespace {

class EncodeTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        Login("192.168.1.10", DEVSGROUP_CONFIG, 1, "Admin123456", true);
        host->events.clear();
    }
    void Query(const std::string& name, int channel = 0, const std::string& compression = "H.265")
    {
        session->QueryConfig(channel, 2, compression, 99, 0, 1, "H.264", 0, name, true);
    }
};

TEST_F(EncodeTest, QueryHandsOnTheCutCompressionAndTheChannelsVideoStandard)
{
    encode->answer["EncodeMode"]["Select"]["value"] = "H.265";
    Query("Resolution", 0, "H.265-with-a-long-name-x");
    EXPECT_EQ(1, host->outstanding);
    RunAll();
    EXPECT_EQ(0, host->outstanding);
    // 19 characters of the compression; the video standard of channel 0 (NTSC), not the fourth argument.
    EXPECT_EQ(std::vector<std::string>{"Query Resolution 0 2 H.265-with-a-long-n 1 1 H.264"}, encode->calls);
    EXPECT_TRUE(host->Has("Query Resolution 2 1"));
    Query("Frame", 1);
    RunAll();
    EXPECT_TRUE(host->Has("Query Frame 0 1"));
}

// Each name is answered by its own result member; only those the page reads
// further carry the request's index or video standard and the caller's flag.
TEST_F(EncodeTest, EachNameHasItsOwnResultMemberWithItsOwnValues)
{
    const struct
    {
        const char* name;
        const char* member;
        const char* handed; // "extra flag" as the page gets them
    } results[] = {
        {"EncodeMode", "Task_QueryEncodeMode_Ret", "0 1"},
        {"Resolution", "Task_QueryResolution_Ret", "2 1"},
        {"Frame", "Task_QueryFrame_Ret", "1 1"},
        {"BitRate", "Task_QueryBitRate_Ret", "0 0"},
        {"BitRateControl", "Task_QueryBitRateControl_Ret", "0 0"},
        {"ImageQuality", "Task_QueryImageQuality_Ret", "0 1"},
        {"Sub1Ability", "Task_QuerySub1Ability_Ret", "0 0"},
        {"Sub1VideoEnable", "Task_QuerySub1VideoEnable_Ret", "0 0"},
        {"Sub1EncodeMode", "Task_QuerySub1EncodeMode_Ret", "0 0"},
        {"Sub1Resolution", "Task_QuerySub1Resolution_Ret", "0 0"},
        {"Sub1Frame", "Task_QuerySub1Frame_Ret", "0 1"},
        {"Sub1BitRate", "Task_QuerySub1BitRate_Ret", "0 0"},
        {"Sub1BitRateControl", "Task_QuerySub1BitRateControl_Ret", "0 0"},
        {"Sub1ImageQuality", "Task_QuerySub1ImageQuality_Ret", "0 0"},
        {"Sub1AudioEnable", "Task_QuerySub1AudioEnable_Ret", "0 0"},
        {"AudioEnable", "Task_QueryAudioEnable_Ret", "0 0"},
        {"Sub1AudioEncode", "Task_QuerySub1AudioEncode_Ret", "0 0"},
        {"AudioEncode", "Task_QueryAudioEncode_Ret", "0 0"},
    };
    for (const auto& r : results) {
        SCOPED_TRACE(r.name);
        TaskTraceCapture trace;
        host->events.clear();
        Query(r.name);
        RunAll();
        EXPECT_EQ(0, host->outstanding);
        ASSERT_FALSE(host->events.empty()); // Sub1Frame ends the load after its answer
        EXPECT_EQ(std::string("Query ") + r.name + " " + r.handed, host->events.front());
        EXPECT_TRUE(trace.Has((std::string("&CLoginUILogic::") + r.member).c_str(), "CLoginLogic::Task_QueryConfig"));
    }
}

// Each stream's layer read comes back through its own result member, with the
// record the worker sized; neither counts as an outstanding operation.
TEST_F(EncodeTest, EachStreamsLayerReadHasItsOwnResultMember)
{
    session->GetSubSVCLayer(0, 1);
    session->GetMainSVCLayer(0, 1);
    ASSERT_TRUE(RunUntil([&] { return host->events.size() >= 2; }));
    EXPECT_EQ((std::vector<std::string>{"SubSVCLayer 2064", "MainSVCLayer 2064"}), host->events);
    EXPECT_EQ(0, host->outstanding);
}

TEST_F(EncodeTest, NamesOutsideTheTableAreNotCountedAndNotAnswered)
{
    for (const char* name : {"GOP", "encodemode", "SVCTLayer"})
        Query(name);
    EXPECT_EQ(0, host->outstanding);
    RunAll();
    EXPECT_TRUE(encode->calls.empty());
    EXPECT_TRUE(host->answers.empty());
}

TEST_F(EncodeTest, AudioSamplingFrequenciesComeFromTheDevice)
{
    Query("AudioSF");
    Query("AudioSF", 5); // a channel the device does not have: still one answer
    RunAll();
    EXPECT_EQ(0, host->outstanding);
    EXPECT_EQ((std::vector<std::string>{"AudioSF 2", "AudioSF 0"}), host->events);
}

TEST_F(EncodeTest, WithoutAnEncodingObjectTheQueryStillAnswers)
{
    SetEncodeConfigFactory(nullptr);
    Login("192.168.1.10", DEVSGROUP_CONFIG, 1, "Admin123456", true);
    host->answers.clear();
    Query("EncodeMode");
    RunAll();
    EXPECT_EQ(0, host->outstanding);
    ASSERT_EQ(1u, host->answers.size());
    EXPECT_TRUE(host->answers[0].second.isNull());
    session->SaveEnCodeInFor(0, {});
    RunAll();
    EXPECT_TRUE(host->Has("SaveEncode 0"));
}

TEST_F(EncodeTest, WritesAreFilteredAndTheSaveReportsTheCommit)
{
    for (const char* name : {"BitRate", "Sub1Ability", "GOP", "bitrate", "AudioSF"})
        session->SetConfig(2, 1, 3, 4, 5, name, Json::Value(1));
    session->SaveEnCodeInFor(3, {});
    RunAll();
    encode->commitResult = false;
    session->SaveEnCodeInFor(0, {});
    RunAll();
    EXPECT_EQ((std::vector<std::string>{"Set BitRate 2 1/3/4/5", "Set AudioSF 2 1/3/4/5", "Commit", "Commit"}),
              encode->calls);
    EXPECT_EQ((std::vector<std::string>{"SaveEncode 1", "SaveEncode 0"}), host->events);
}

TEST_F(EncodeTest, LastSubStreamAnswerEndsTheLoading)
{
    host->loading = true;
    Query("Sub1Frame");
    RunAll();
    EXPECT_FALSE(host->loading);
}

} // namespace
