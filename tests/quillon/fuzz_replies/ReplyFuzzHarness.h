#pragma once
// Device replies as the program reads them, from a virtual device of the
// shipped fleet whose answers the input replaces. The input: a scenario byte
// (which device and what the session does with it), a target byte (which of
// the device's configurations and methods answers with the payload; 255: all
// of them), a mode byte (bit 0: the payload becomes the device's fixed
// records instead of its text replies), then the payload.
#include "../configsession/SessionFixture.h"

#include <json/json.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>

namespace replyfuzz {

struct Session
{
    std::unique_ptr<TestLoops> loops;
    std::shared_ptr<RecordingHost> host;
    std::shared_ptr<CLoginUILogic> session;
    void RunAll() { loops->RunAll(); }
    void Login(const char* ip, ENUM_DEVSGROUP_TYPE kind, int group, bool config)
    {
        session->SetDevType(group, kind);
        session->LoginDevice(ip, 37777, "vader", "Vader123456", 1, "", config, 0);
        RunAll();
    }
};

struct Scenario
{
    const char* ip;
    ENUM_DEVSGROUP_TYPE kind;
    int group;
    bool config;
    std::function<void(Session&)> run; // after the login; may be empty
};

// The shipped fleet, read once.
inline const Json::Value& ShippedFleet()
{
    static const Json::Value fleet = [] {
        Json::Value root;
        std::ifstream(SHIPPED_FLEET) >> root;
        return root;
    }();
    return fleet;
}

inline std::string Hex(const uint8_t* data, size_t size)
{
    std::string hex;
    char two[3];
    for (size_t i = 0; i < size; ++i) {
        std::snprintf(two, sizeof two, "%02x", data[i]);
        hex += two;
    }
    return hex;
}

// The fleet of the one device of `ip`, its answers replaced by the payload.
// Only members the device has are touched: a member read through a
// non-const [] would be added as null, which the fleet reader refuses, and
// no input would then reach the session.
inline std::string HostileFleet(const char* ip, uint8_t target, bool records, const uint8_t* payload, size_t size)
{
    Json::Value device;
    for (const Json::Value& d : ShippedFleet()["devices"])
        if (d["ip"].asString() == ip)
            device = d;
    if (!device.isObject()) {
        // A scenario naming a device the fleet lacks would test nothing.
        std::fprintf(stderr, "reply fuzz: no device %s in the shipped fleet\n", ip);
        std::abort();
    }
    const Json::Value& shipped = device;
    if (records) {
        for (const char* member : {"commandRecords", "devConfigRecords", "stateRecords"})
            if (shipped.isMember(member) && shipped[member].isObject())
                for (const std::string& key : shipped[member].getMemberNames())
                    device[member][key] = Hex(payload, size);
    } else {
        std::set<std::string> names = {"magicBox.getDeviceClass", "encode.getConfigCaps", "configManager.getDefault",
                                       "magicBox.getSoftwareVersion", "userManager.getCaps"};
        for (const char* member : {"configs", "channelConfigs", "methods"})
            if (shipped.isMember(member) && shipped[member].isObject())
                for (const std::string& key : shipped[member].getMemberNames())
                    names.insert(key);
        size_t i = 0;
        for (const std::string& name : names)
            if (target == 255 || i++ % names.size() == target % names.size())
                device["faults"]["rawReplies"][name] = std::string(reinterpret_cast<const char*>(payload), size);
    }
    Json::Value fleet;
    fleet["devices"].append(device);
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, fleet);
}

// One input through one scenario; extra(session) attaches what else the run needs.
inline void Run(const std::vector<Scenario>& scenarios, const uint8_t* data, size_t size,
                const std::function<void(Session&)>& attach = nullptr)
{
    if (size < 3)
        return;
    static const bool started = [] {
        NetInit(nullptr, nullptr);
        return true;
    }();
    (void)started;
    const Scenario& s = scenarios[data[0] % scenarios.size()];
    if (CorvaLoadFleetText(HostileFleet(s.ip, data[1], data[2] & 1, data + 3, size - 3).c_str()) != 1)
        return;
    Session run;
    run.loops = std::make_unique<TestLoops>();
    run.host = std::make_shared<RecordingHost>();
    auto encode = std::make_shared<RecordingEncodeConfig>();
    SetEncodeConfigFactory([encode](long) { return encode; });
    run.session = CreateLoginUILogic(run.host);
    if (attach)
        attach(run);
    run.Login(s.ip, s.kind, s.group, s.config);
    if (s.run)
        s.run(run);
    run.RunAll();
    run.session.reset();
    run.RunAll();
    SetEncodeConfigFactory(nullptr);
}

} // namespace replyfuzz
