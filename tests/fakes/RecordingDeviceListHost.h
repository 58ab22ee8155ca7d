#pragma once
// A main window with recording pages, as the device list sees it: each page
// records the rows and calls it is given, the host the messages it shows.
#include "devicelist/DeviceListFilter.h"
#include "devicelist/IDeviceListHost.h"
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
    // "ip version buildDate" of each details dialog shown.
    std::vector<std::string> details;
    void ShowDeviceDetails(const DEVICE_INFO& d) override
    {
        details.push_back(FixedText(d.searchRecord.ip) + " " + FixedText(d.searchRecord.version) + " " +
                          std::to_string(d.buildDate));
    }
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
    static std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }
};
