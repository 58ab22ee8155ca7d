// A device that answers a session's JSON request with a text nested past any
// reason or with broken text: the read counts as unanswered, nothing is
// written from it, and the program goes on.
#include "SessionFixture.h"

namespace {

const char kACS[] = "02:51:4c:10:00:02";

// The session fleet with the access controller's answer to name replaced.
std::string FleetWithReply(const std::string& name, const std::string& reply)
{
    Json::Value fleet;
    Json::Reader().parse(ReadFile(SESSION_FIXTURE_DIR "/SessionFleet.json"), fleet);
    for (Json::Value& device : fleet["devices"])
        if (device["mac"].asString() == kACS)
            device["faults"]["rawReplies"][name] = reply;
    return Json::FastWriter().write(fleet);
}

std::string Deep(int depth)
{
    return "{\"result\":true,\"params\":{\"ports\":" + std::string(depth, '[') + std::string(depth, ']') + "}}";
}

class HostileReplyTest : public SessionTest {};

} // namespace

TEST_F(HostileReplyTest, AnUnreadableSerialPortReplyIsNoAnswer)
{
    const std::string broken = "{\"result\":true,\"params\":{\"table\":[{\"Attribute\":[";
    const struct {
        const char* what;
        const char* name;
        std::string reply;
        const char* read; // what the login's serial-port read hands the page
    } cases[] = {
        {"port count 1,500 deep", "commPort.getNumberOfPorts", Deep(1500), "Comm -"},
        {"protocol list 1,500 deep", "commPort.getProtocolList", Deep(1500), "Comm -"},
        {"port table 1,500 deep", "Comm", Deep(1500), "Comm osdp"},
        {"port table broken", "Comm", broken, "Comm osdp"},
        // Counts of another type or range: the device's serial ports stay unread.
        {"port count -1", "commPort.getNumberOfPorts", R"({"result":true,"params":{"ports":-1}})", "Comm -"},
        {"port count 2^32", "commPort.getNumberOfPorts", R"({"result":true,"params":{"ports":4294967296}})", "Comm -"},
        {"port count 1e300", "commPort.getNumberOfPorts", R"({"result":true,"params":{"ports":1e300}})", "Comm -"},
        {"port count text", "commPort.getNumberOfPorts", R"({"result":true,"params":{"ports":"abc"}})", "Comm -"},
        {"port count array", "commPort.getNumberOfPorts", R"({"result":true,"params":{"ports":[1]}})", "Comm -"},
        {"port rate a text", "Comm", R"({"result":true,"params":{"table":[{"Attribute":["9600"]}]}})", "Comm osdp"},
    };
    for (const auto& c : cases) {
        session.reset();
        RunAll();
        ASSERT_EQ(1, CorvaLoadFleetText(FleetWithReply(c.name, c.reply).c_str())) << c.what;
        host = std::make_shared<RecordingHost>();
        session = CreateLoginUILogic(host);
        Login("192.168.1.20", DEVSGROUP_ACS, 0x20);
        EXPECT_TRUE(host->Has(c.read)) << c.what;
        EXPECT_FALSE(host->Has("Comm osdp 5 9")) << c.what;
        // The save reads the same replies first: it refuses and writes nothing.
        session->SetACSIntParam(ACS_COMM_PORT, 1, 0);
        session->SetACSIntParam(ACS_OSDP, 1, 0);
        CorvaClearCallLog();
        session->SaveACSIntParam(ACS_OSDP);
        RunAll();
        EXPECT_TRUE(host->Has("SaveACS " + std::to_string(ACS_OSDP) + " 0")) << c.what;
        EXPECT_EQ("QX_Access", DeviceState(kACS)["configs"]["Comm"][1]["ProtocolName"].asString()) << c.what;
    }
}
