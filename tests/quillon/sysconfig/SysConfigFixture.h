#pragma once
// A system configuration run over the test fleet: loops 1 and 3 pumped by
// the test, the page seen through a recording view.
#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "helper/DevTypeHelper.h"
#include "support/LoopTestSupport.h"
#include "sysconfig/ConfigUILogic.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

class RecordingSysConfigView : public ISysConfigView
{
public:
    void SetItemResultIcon(int item, int result) override { icons[item] = result; }
    void SetFaceImportTip(const std::u16string& text) override { tips.push_back(text); }
    void ShowImportResult(int operation, bool allOk, bool allFailed) override
    {
        notices.push_back({operation, allOk, allFailed});
    }
    void ShowMessage(const std::u16string& text, const std::u16string&) override { messages.push_back(text); }

    struct Notice
    {
        int operation;
        bool allOk, allFailed;
    };
    std::map<int, int> icons;
    std::vector<std::u16string> tips, messages;
    std::vector<Notice> notices;
};

class SysConfigFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, CorvaLoadFleet(SYSCONFIG_FLEET));
        ASSERT_TRUE(LoadDevTypeConfigFrom(DEVTYPE_XML));
        view = std::make_shared<RecordingSysConfigView>();
        ui = CreateConfigUILogic(view);
        CorvaClearCallLog();
    }
    void TearDown() override { NetCleanup(); }

    static std::string Ip(int n) { return "127.0.10." + std::to_string(n); }
    static std::string Mac(int n)
    {
        char mac[32];
        std::snprintf(mac, sizeof mac, "02:00:00:00:00:%02x", n);
        return mac;
    }
    // Device n of the fleet, its tree item n.
    void Add(int n, const std::string& type, const std::string& password = "Admin123456")
    {
        ui->AddConfigDevice(37777, Ip(n).c_str(), "admin", password, Mac(n).c_str(), 0, type, n, "",
                            "SN" + std::to_string(n));
    }
    void Run(int operation, int param = 1)
    {
        ui->SetConfigType(operation);
        ASSERT_EQ(1, ui->StartConfig(param, operation));
        loops.RunAll();
    }
    int Result(int n) const
    {
        for (const auto& d : ui->GetConfigList())
            if (d->hTreeItem == n)
                return d->nConfigResult;
        return -100;
    }
    Json::Value State(int n) const
    {
        std::vector<char> buffer(1 << 16);
        CorvaGetDeviceState(Mac(n).c_str(), buffer.data(), static_cast<uint32_t>(buffer.size()));
        Json::Value value;
        Json::Reader().parse(buffer.data(), value);
        return value;
    }
    // Calls of an entry point in the call log (for one handle-less name: any).
    static int Calls(const std::string& entry)
    {
        int count = 0;
        for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
            CorvaCallLogEntry e;
            if (CorvaGetCallLogEntry(i, &e) && entry == e.entry)
                ++count;
        }
        return count;
    }
    // Writes a configuration of device n through a login of its own.
    static void Change(int n, const char* name, const std::string& json)
    {
        int32_t error = 0;
        int32_t login = NetLogin(Ip(n).c_str(), 37777, "admin", "Admin123456", nullptr, &error);
        ASSERT_NE(0, login);
        int32_t restart = 0;
        ASSERT_EQ(1, NetSetNamedConfig(login, name, -1, json.c_str(), static_cast<uint32_t>(json.size() + 1), &error,
                                       &restart, 1000));
        NetLogout(login);
    }

    TestLoops loops;
    std::shared_ptr<RecordingSysConfigView> view;
    std::shared_ptr<CConfigUILogic> ui;
};
