#pragma once
// Shared helpers of the device search tests: driverless loops 1 and 3 that the
// test pumps itself, a main window with recording pages, and answer records.
#include "config/UIConfigStore.h"
#include "devicelist/DeviceListFilter.h"
#include "devicelist/DeviceListUILogic.h"
#include "devicelist/SearchAccount.h"
#include "support/LoopTestSupport.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

struct RecordingListPage : ISearchDevPage
{
    CDeviceListFilter filter;
    std::vector<std::string> rows; // "ip mac" of the shown rows
    std::vector<std::string> calls;
    bool noDevice = true;
    void ClearDeviceRows() override { rows.clear(); calls.push_back("ClearDeviceRows"); }
    void ResetRows() override { rows.clear(); calls.push_back("ResetRows"); }
    bool IsDeviceMatchFilter(const SearchDeviceRecord* r) override { return filter.Matches(*r); }
    void InsertDeviceRow(const SearchDeviceRecord* r, bool highlight) override
    {
        rows.push_back(FixedText(r->ip) + " " + FixedText(r->mac));
        calls.push_back(std::string("InsertDeviceRow ") + FixedText(r->ip) + (highlight ? " conflict" : ""));
    }
    void RefreshDeviceRow(std::string mac, std::string ip, const SearchDeviceRecord* r) override
    {
        for (auto& row : rows)
            if (row == ip + " " + mac)
                row = FixedText(r->ip) + " " + FixedText(r->mac);
        calls.push_back("RefreshDeviceRow " + ip + " -> " + FixedText(r->ip));
    }
    void SetRowInitialized(const SearchDeviceRecord* r, bool) override
    {
        calls.push_back("SetRowInitialized " + FixedText(r->ip));
    }
    void HighlightDeviceRow(std::string mac, std::string ip) override
    {
        calls.push_back("HighlightDeviceRow " + ip + " " + mac);
    }
    void ShowNoDevicePicture(bool show) override { noDevice = show; }
};

struct RecordingToolBar : IToolBar
{
    int badge = -1;
    bool busy = false;
    void SetCountBadge(int count) override { badge = count; }
    void ShowBusyIndicator(bool show) override { busy = show; }
};

struct RecordingUpgradePage : IUpgradePage
{
    std::vector<std::string> devices;
    void ClearDeviceList() override { devices.clear(); }
    void AddDeviceRecord(const DeviceInfoPtr& d) override { devices.push_back(FixedText(d->searchRecord.ip)); }
};

struct RecordingDevConfigPage : IDevConfigPage
{
    std::vector<std::pair<std::string, int>> tree; // ip, position in the unsorted list
    void ClearDeviceTree() override { tree.clear(); }
    void ClearDeviceTrees() override { tree.clear(); }
    void AddDevicesToTrees(const SearchDeviceRecord& r, bool, int position) override
    {
        tree.emplace_back(FixedText(r.ip), position);
    }
};

struct RecordingPwdResetPage : IPwdResetPage
{
    std::vector<std::string> rows;
    std::vector<std::string> conflicts;
    void ClearDevices() override { rows.clear(); }
    void MarkConflictRow(const std::string& ip, const std::string& mac) override { conflicts.push_back(ip + " " + mac); }
    void SetDeviceRow(const SearchDeviceRecord& r, bool, int) override { rows.push_back(FixedText(r.ip)); }
};

struct RecordingHost : IDeviceListHost
{
    std::shared_ptr<RecordingListPage> list = std::make_shared<RecordingListPage>();
    std::shared_ptr<RecordingToolBar> toolBar = std::make_shared<RecordingToolBar>();
    std::shared_ptr<RecordingUpgradePage> upgrade = std::make_shared<RecordingUpgradePage>();
    std::shared_ptr<RecordingDevConfigPage> devConfig = std::make_shared<RecordingDevConfigPage>();
    std::shared_ptr<RecordingPwdResetPage> pwdReset = std::make_shared<RecordingPwdResetPage>();
    std::vector<std::string> messages; // "title: text"
    std::vector<int> stoppedModules;
    std::string loginUser = "admin", loginPassword = "Admin123456";
    int loginPort = 37777;
    bool haveDialog = true;

    std::shared_ptr<ISearchDevPage> GetSearchDevPage() override { return list; }
    std::shared_ptr<IToolBar> GetToolBar() override { return toolBar; }
    std::shared_ptr<IUpgradePage> GetUpgradePage() override { return upgrade; }
    std::shared_ptr<IDevConfigPage> GetDevConfigPage() override { return devConfig; }
    std::shared_ptr<IPwdResetPage> GetPwdResetPage() override { return pwdReset; }
    void NotifyModuleStopped(int key) override { stoppedModules.push_back(key); }
    void ShowMessageBox(const std::u16string& text, const std::u16string& title) override
    {
        messages.push_back(Narrow(title) + ": " + Narrow(text));
    }
    void PostMessageBox(const std::u16string& text, const std::u16string& title) override
    {
        messages.push_back(Narrow(title) + ": " + Narrow(text));
    }
    bool GetLoginInfo(std::string& user, std::string& password, int& port) override
    {
        if (!haveDialog)
            return false;
        user = loginUser;
        password = loginPassword;
        port = loginPort;
        return true;
    }
    static std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }
};

inline DeviceInfoPtr MakeAnswer(const std::string& mac, const std::string& ip, uint8_t sequence,
                                const std::string& type = "IPC", const std::string& model = "IPC-HX2431",
                                uint8_t initStatus = 2, int foundBy = 1, const std::string& method = "Broadcast")
{
    DeviceInfoPtr device = MakeDeviceInfo();
    SearchDeviceRecord& r = device->searchRecord;
    r.ipVersion = 4;
    CopyFixedText(r.ip, ip);
    r.port = 37777;
    CopyFixedText(r.subnetMask, "255.255.255.0");
    CopyFixedText(r.gateway, "192.168.1.1");
    CopyFixedText(r.mac, mac);
    CopyFixedText(r.deviceType, type);
    CopyFixedText(r.detailType, model);
    CopyFixedText(r.detailTypeLong, model);
    CopyFixedText(r.searchMethod, method);
    CopyFixedText(r.serialNumber, "SN" + mac);
    CopyFixedText(r.version, "2.800.0000000.1");
    r.initStatus = initStatus;
    device->foundBy = foundBy;
    device->searchSequence = sequence;
    return device;
}

// The configured login account of the search settings.
inline void SetSearchAccount(const std::u16string& user, const std::u16string& password)
{
    CUIConfigStore::Instance().Update([&](UIConfigValues& v) {
        v.User = user;
        v.Password = password;
    });
}
