/*
 * Gives the door-phone tests simulated devices to write to and ways to see the result from the
 * device's side. FleetTest prepares the library before each test and holds the writers; a test
 * logs in, calls a writer and reads back either the device's JSON state or its binary command
 * records. The JSON readers find a device by the MAC that belongs to its IP, while the record
 * readers need a login. Fleet and call log live in the library and not in the fixture, so they are
 * reset around each test.
 */
#pragma once
// The door-phone test fleet (a fence, two unit and a villa station, six
// indoor monitors in each of two buildings), logins to its devices and what
// a device holds afterwards.
#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "devicerecord/DeviceInfo.h"
#include "helper/DevTypeHelper.h"
#include "vdpconfig/VDPTypes.h"
#include "vdpproject/ProjectConfigLogic.h"

#include <gtest/gtest.h>
#include <json/json.h>
#include <fstream>
#include <sstream>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace vdptest {

constexpr const char* kFence = "127.43.0.1";
constexpr const char* kUnit1 = "127.43.0.2";
constexpr const char* kUnit2 = "127.43.0.3";
constexpr const char* kVilla = "127.43.0.4";
constexpr const char* kMonitor = "127.43.1.10"; // building 1, first monitor
constexpr const char* kStationPassword = "Door1234";
constexpr const char* kMonitorPassword = "246810";

inline std::string MacOf(const std::string& ip)
{
    // The fleet numbers its MACs in the order of the devices.
    static const char* const ips[] = {"127.43.0.1",  "127.43.0.2",  "127.43.0.3",  "127.43.0.4",
                                      "127.43.1.10", "127.43.1.11", "127.43.1.12", "127.43.1.13",
                                      "127.43.1.14", "127.43.1.15", "127.43.2.10", "127.43.2.11",
                                      "127.43.2.12", "127.43.2.13", "127.43.2.14", "127.43.2.15"};
    for (int i = 0; i < 16; ++i)
        if (ip == ips[i]) {
            char mac[32];
            std::snprintf(mac, sizeof mac, "02:51:4c:43:00:%02x", i + 1);
            return mac;
        }
    return std::string();
}

inline Json::Value ParseJson(const std::string& text)
{
    Json::Value v;
    Json::CharReaderBuilder b;
    std::string errors;
    std::unique_ptr<Json::CharReader> r(b.newCharReader());
    r->parse(text.data(), text.data() + text.size(), &v, &errors);
    return v;
}

inline Json::Value State(const std::string& ip)
{
    // The vector starts out zeroed, so reading it as a C string ends at a terminator even when the
    // call writes nothing.
    std::vector<char> buffer(1 << 20);
    CorvaGetDeviceState(MacOf(ip).c_str(), buffer.data(), static_cast<uint32_t>(buffer.size()));
    return ParseJson(buffer.data());
}
// The state is fetched anew on each call, so a value read after a write is current. A
// configuration the device lacks comes back as null, which reads as "", 0 or false.
inline Json::Value Config(const std::string& ip, const char* name) { return State(ip)["configs"][name]; }

inline Json::Value Contacts(const std::string& ip)
{
    std::vector<char> buffer(1 << 22);
    CorvaGetContacts(MacOf(ip).c_str(), buffer.data(), static_cast<uint32_t>(buffer.size()));
    return ParseJson(buffer.data());
}

inline int32_t Login(const std::string& ip, const std::string& password)
{
    DevLoginParam in{};
    // The braces have zeroed the struct, so the bounded copies below leave a terminator in fields
    // of 64 bytes or more.
    in.dwSize = sizeof in;
    std::strncpy(in.ip, ip.c_str(), 63);
    in.port = 37777;
    std::strncpy(in.userName, "admin", 63);
    std::strncpy(in.password, password.c_str(), 63);
    in.loginMode = LOGIN_CAP_DIRECT;
    DevLoginOutput out{};
    out.dwSize = sizeof out;
    return NetLoginHighSecurity(&in, &out);
}

// A command record as the device holds it.
inline std::vector<uint8_t> Record(int32_t login, uint32_t command, int32_t channel, size_t size)
{
    std::vector<uint8_t> r(size, 0);
    const uint32_t s = static_cast<uint32_t>(size);
    // The record's size goes into its first four bytes before the call, and it also forms part of
    // the returned bytes.
    std::memcpy(r.data(), &s, 4);
    // EXPECT, because a function that returns a value cannot use ASSERT.
    EXPECT_EQ(NetGetConfigByCommand(login, command, channel, r.data(), s, 2000, nullptr), 1);
    return r;
}
// A text that fills its field has no terminator; `strnlen` then stops at the field's size.
inline std::string RecordText(const std::vector<uint8_t>& r, size_t offset, size_t size)
{
    const char* p = reinterpret_cast<const char*>(r.data() + offset);
    return std::string(p, strnlen(p, size));
}
inline int32_t RecordInt(const std::vector<uint8_t>& r, size_t offset)
{
    int32_t v = 0;
    // Copied byte by byte, as the offset need not be aligned for an int.
    std::memcpy(&v, r.data() + offset, 4);
    return v;
}

// The calls of one entry point in the library's call log.
inline int CallsOf(const char* entry)
{
    int n = 0;
    for (int32_t i = 0; i < CorvaGetCallLogCount(); ++i) {
        CorvaCallLogEntry e{};
        if (CorvaGetCallLogEntry(i, &e) && std::strcmp(e.entry, entry) == 0)
            ++n;
    }
    return n;
}

// The project fleet's device with the given MAC alone, with the given
// "faults" member (JSON), as fleet text.
inline std::string OneDeviceFleet(const std::string& mac, const char* faults)
{
    std::ifstream in(VDP_PROJECT_FLEET);
    Json::Value fleet, f;
    Json::CharReaderBuilder builder;
    std::string errors;
    Json::parseFromStream(builder, in, &fleet, &errors);
    std::istringstream faultText(faults);
    Json::parseFromStream(builder, faultText, &f, &errors);
    // Made an array explicitly, so that a MAC without a match gives an empty list and not null.
    Json::Value devices(Json::arrayValue);
    for (const Json::Value& d : fleet["devices"])
        if (d["mac"].asString() == mac) {
            Json::Value one = d;
            one["faults"] = f;
            devices.append(one);
        }
    Json::Value out;
    out["devices"] = devices;
    return Json::writeString(Json::StreamWriterBuilder(), out);
}

class FleetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NetCleanup();
        ASSERT_EQ(CorvaLoadFleet(VDP_PROJECT_FLEET), 1);
        ASSERT_TRUE(LoadDevTypeConfigFrom(DEVTYPE_XML));
        writers.SetWaitMs(2000);
        writers.SetLanguage(0);
        // Cleared last, so that the calls made while loading do not count in a test.
        CorvaClearCallLog();
    }
    void TearDown() override { NetCleanup(); }

    CProjectConfigLogic writers;
};

// A project record with the given type, levels and numbers.
inline PROJECT_DEVICE_INFO_EX ProjectDevice(int32_t type, const char* building, const char* unit, const char* room,
                                            const char* ext = "")
{
    PROJECT_DEVICE_INFO_EX d;
    d.Clear();
    d.nDevType = type;
    // A level is on when its text is not empty, so "/" switches it on as well. Tests that need a
    // flag against its text set it afterwards.
    d.bBuildingEnable = building[0] ? 1 : 0;
    d.bUnitEnable = unit[0] ? 1 : 0;
    CopyFixedUtf8(d.szBuildingNum, building);
    CopyFixedUtf8(d.szUnitNum, unit);
    CopyFixedUtf8(d.szNumber, room);
    CopyFixedUtf8(d.szSecondNumber, ext);
    return d;
}

} // namespace vdptest
