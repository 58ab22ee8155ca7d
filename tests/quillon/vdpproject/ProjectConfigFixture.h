#pragma once
// The door-phone fleet on two network segments (the stations and building 1
// behind one local address, building 2 behind another) and a project
// workbook, written by openpyxl, that plans new addresses for some of them.
#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "support/FileTestSupport.h"
#include "support/SpreadsheetTestSupport.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace projtest {

constexpr const char* kLocalA = "127.43.100.1"; // stations and building 1
constexpr const char* kLocalB = "127.43.200.1"; // building 2

// The fleet of fleetPath with every device on its segment.
inline std::string TwoSegmentFleet(const std::string& fleetPath)
{
    std::ifstream in(fleetPath);
    Json::Value fleet;
    Json::CharReaderBuilder builder;
    std::string errors;
    Json::parseFromStream(builder, in, &fleet, &errors);
    for (Json::Value& d : fleet["devices"])
        d["reachedFrom"] = d["ip"].asString().rfind("127.43.2.", 0) == 0 ? kLocalB : kLocalA;
    return Json::writeString(Json::StreamWriterBuilder(), fleet);
}

// One planned device: its row of the workbook.
struct PlannedDevice {
    const char* kind; // column by kind: "fence", "unit", "monitor"
    const char* name;
    const char* serial;
    const char* oldIp;
    const char* newIp;
    const char* password;
    const char* building;
    const char* unit;
    const char* number;
    const char* second;
    int port;
};

// A SIP server outside the project (a project that holds its own server
// numbers its devices without buildings and units).
constexpr const char* kSipServer = "127.44.0.250";

inline const std::vector<PlannedDevice>& Plan()
{
    static const std::vector<PlannedDevice> plan = {
        {"fence", "ZDO-F10", "ZDO-FENCE", "127.43.0.1", "127.44.0.1", "Door1234", "1", "1", "9001", "/", 37777},
        {"unit", "ZDO-U20", "ZDO-UNIT1", "127.43.0.2", "127.44.0.2", "Door1234", "1", "1", "8001", "/", 37777},
        {"unit", "ZDO-U20", "ZDO-UNIT2", "127.43.0.3", "127.44.0.3", "Wrong999", "2", "1", "8001", "/", 37777},
        {"monitor", "ZDH-M70", "ZDH-B1-01", "127.43.1.10", "127.44.1.10", "246810", "1", "1", "101", "0", 37777},
        {"monitor", "ZDH-M70", "ZDH-B1-02", "127.43.1.11", "127.44.1.11", "246810", "1", "1", "102", "0", 37777},
        {"monitor", "ZDH-M70", "ZDH-B2-01", "127.43.2.10", "127.44.2.10", "246810", "2", "1", "201", "0", 37777},
        {"monitor", "ZDH-M70", "ZDH-B2-02", "127.43.2.11", "127.44.2.11", "246810", "2", "1", "202", "0", 37777},
        {"monitor", "ZDH-M70", "ZDH-B2-03", "127.43.2.12", "127.44.2.12", "246810", "2", "1", "203", "0", 37777},
        {"monitor", "ZDH-M70", "ZDH-GHOST", "127.43.9.9", "127.44.9.9", "246810", "2", "1", "209", "0", 37777},
    };
    return plan;
}

inline const PlannedDevice* Planned(const std::string& serial)
{
    for (const PlannedDevice& p : Plan())
        if (serial == p.serial)
            return &p;
    return nullptr;
}

// Writes the plan as a standard-layout project workbook (without the device
// of serial leftOut, when given).
inline std::string MakeProjectWorkbook(const sectest::TempDir& dir, const std::string& name,
                                       const std::string& leftOut = std::string())
{
    const std::string path = dir / name;
    std::string script = "wb = openpyxl.Workbook()\n"
                         "wb.active.title = 'Notes'\n"
                         "ws = wb.create_sheet('Project')\n"
                         "ws['A1'] = 'Project'\n"
                         "ws['C3'] = 'Y'\n"
                         "ws['C4'] = 'Y'\n"
                         "ws['C11'] = 'Fence Station'\n";
    for (const PlannedDevice& p : Plan()) {
        if (leftOut == p.serial)
            continue;
        const std::string kind = p.kind;
        auto q = [](const char* t) { return std::string("'") + t + "'"; };
        const std::string names = kind == "fence"  ? q(p.name) + ", None, None, None"
                                  : kind == "unit" ? "None, " + q(p.name) + ", None, None"
                                                   : "None, None, " + q(p.name) + ", None";
        script += "ws.append([None, None, " + names + ", 'addr', " + q(p.serial) + ", " + q(p.newIp) +
                  ", '255.255.0.0', '127.44.0.254', " + std::to_string(p.port) + ", 'admin', " + q(p.password) +
                  ", " + q(p.building) + ", " + q(p.unit) + ", " + q(p.number) + ", " + q(p.second) +
                  ", '888888', " + (kind == "monitor" ? q("/") : q("Y")) + ", " + q(kSipServer) +
                  ", 'Reg1', 5060, 'VDP', 'sipuser', 'ZDO', 'sippass', '', ''])\n";
    }
    script += "wb.save('" + path + "')\nprint('ok')\n";
    EXPECT_EQ(sheettest::RunOpenpyxl(dir.path(), script), "ok\n") << script;
    return path;
}

} // namespace projtest
