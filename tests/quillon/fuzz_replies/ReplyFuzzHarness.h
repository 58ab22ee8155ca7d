#pragma once
// Device replies as the program reads them, from a virtual device of the
// shipped fleet whose answers the input replaces. The input: a scenario byte
// (which device and what the session does with it), a target byte (which of
// the device's configurations and methods answers with the payload; 255: all
// of them), a mode byte (bit 0: the payload becomes the device's fixed
// records instead of its text replies; bit 1: the targets answer with the
// device's own replies, their values turned into values of other types and
// ranges as the payload picks, so that the readers, not only the parse, meet
// them), then the payload.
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

// Values no reader of a reply may take for granted: other types, and numbers
// past every range jsoncpp's accessors convert to.
inline Json::Value WrongValue(uint8_t pick)
{
    switch (pick % 16) {
    case 0: return "yes";
    case 1: return -1;
    case 2: return 1e300;
    case 3: return Json::Value::UInt64(4294967296ull);
    case 4: return Json::Value(Json::arrayValue).append(1);
    case 5: return Json::Value(Json::objectValue);
    case 6: return Json::Value();
    case 7: return true;
    case 8: return 2.5;
    case 9: return -1e300;
    case 10: return Json::Value::UInt64(18446744073709551615ull);
    case 11: return Json::Value::Int64(-9223372036854775807ll - 1);
    case 12: return "";
    case 13: return 0;
    case 14: return "-1";
    default: return Json::Value(Json::arrayValue);
    }
}

// The payload read a byte at a time, over again once it ends.
struct Picks
{
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t Next() { return size ? data[at++ % size] : 0; }
};

// value with its members and elements kept or turned into wrong values as the
// payload picks; whole objects and arrays are turned too.
inline Json::Value Retyped(const Json::Value& value, Picks& picks, int depth = 0)
{
    const uint8_t pick = picks.Next();
    if (pick % 8 == 0 || depth > 12)
        return WrongValue(picks.Next());
    if (value.isObject()) {
        Json::Value out(Json::objectValue);
        for (const std::string& key : value.getMemberNames())
            out[key] = Retyped(value[key], picks, depth + 1);
        return out;
    }
    if (value.isArray()) {
        Json::Value out(Json::arrayValue);
        for (const Json::Value& item : value)
            out.append(Retyped(item, picks, depth + 1));
        return out;
    }
    return pick % 2 ? WrongValue(picks.Next()) : value;
}

inline std::string Compact(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

// A reply as the device gives it, its values retyped: {"result", "params"}
// with the method's answer, or with the configuration as its table.
inline std::string RetypedReply(const Json::Value& device, const std::string& name, Picks& picks)
{
    Json::Value reply(Json::objectValue);
    reply["result"] = picks.Next() % 4 ? Json::Value(true) : WrongValue(picks.Next());
    const Json::Value& methods = device["methods"];
    if (methods.isObject() && methods.isMember(name)) {
        reply["params"] = Retyped(methods[name], picks);
        return Compact(reply);
    }
    for (const char* member : {"configs", "channelConfigs"}) {
        const Json::Value& configs = device[member];
        if (configs.isObject() && configs.isMember(name)) {
            const Json::Value& table = configs[name];
            reply["params"]["table"] = Retyped(member == std::string("channelConfigs") && table.isArray() &&
                                                       !table.empty() && picks.Next() % 2
                                                   ? table[0]
                                                   : table,
                                               picks);
            return Compact(reply);
        }
    }
    reply["params"] = Retyped(Json::Value(Json::objectValue), picks);
    return Compact(reply);
}

// The fleet of the one device of `ip`, its answers replaced by the payload.
// Only members the device has are touched: a member read through a
// non-const [] would be added as null, which the fleet reader refuses, and
// no input would then reach the session.
inline std::string HostileFleet(const char* ip, uint8_t target, bool records, const uint8_t* payload, size_t size,
                                bool retyped = false)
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
        Picks picks{payload, size};
        for (const std::string& name : names)
            if (target == 255 || i++ % names.size() == target % names.size())
                device["faults"]["rawReplies"][name] =
                    retyped ? RetypedReply(shipped, name, picks)
                            : std::string(reinterpret_cast<const char*>(payload), size);
    }
    Json::Value fleet;
    fleet["devices"].append(device);
    return Compact(fleet);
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
    if (CorvaLoadFleetText(HostileFleet(s.ip, data[1], data[2] & 1, data + 3, size - 3, data[2] & 2).c_str()) != 1)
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
