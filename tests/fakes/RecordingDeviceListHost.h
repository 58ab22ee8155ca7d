#pragma once
// A main window with recording pages, as the device list sees it: each page
// records the rows and calls it is given, the host the messages it shows.
// The pages follow the list through its notice as the program's pages do
// (Follow, once the list is made), and a rebuild (FilterPage) reaches them as
// the program's pages take it.
#include "devicelist/DeviceListFilter.h"
#include "devicestore/DeviceListNotice.h"
#include "devicestore/DeviceListUILogic.h"
#include "devicestore/IDeviceListHost.h"
#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

struct RecordingListPage : IDeviceListObserver
{
    CDeviceListFilter filter;
    std::vector<std::string> rows; // "ip mac" of the shown rows
    std::vector<std::string> calls;
    std::vector<DeviceListEvent> events;
    bool noDevice = true;
    void InsertDeviceRow(const SearchDeviceRecord* r, bool highlight)
    {
        rows.push_back(Row(*r));
        shown[r] = FixedText(r->ip);
        calls.push_back(std::string("InsertDeviceRow ") + FixedText(r->ip) + (highlight ? " conflict" : ""));
    }
    // "ip version buildDate" of each details dialog shown.
    std::vector<std::string> details;
    // What the page hands QueryDetails.
    std::function<void(const DEVICE_INFO&)> Details()
    {
        return [this](const DEVICE_INFO& d) {
            details.push_back(FixedText(d.searchRecord.ip) + " " + FixedText(d.searchRecord.version) + " " +
                              std::to_string(d.buildDate));
        };
    }

    // As the device list page rebuilds its rows.
    void OnDeviceListRebuild(const DeviceListNotice& n) override
    {
        rows.clear();
        shown.clear();
        calls.push_back("ResetRows");
        bool rowShown = false;
        ForEachListedDevice(n, [&](const DeviceInfoPtr& d, int) {
            if (filter.Matches(d->searchRecord)) {
                InsertDeviceRow(&d->searchRecord, d->addressConflict);
                rowShown = true;
            }
        });
        noDevice = !rowShown;
    }
    void OnDeviceListEvent(DeviceListEvent event) override { events.push_back(event); }

    // As the device list page applies the list's notice.
    void OnDeviceListChanged(const DeviceListNotice& n) override
    {
        if (n.reset) {
            rows.clear();
            shown.clear();
            calls.push_back("ClearDeviceRows");
        }
        for (const DeviceInfoPtr& d : n.removed)
            shown.erase(&d->searchRecord);
        for (const DeviceInfoPtr& d : n.changed) {
            const SearchDeviceRecord& r = d->searchRecord;
            auto at = shown.find(&r);
            if (at == shown.end())
                continue;
            const std::string mac = FixedText(r.mac);
            if (filter.Matches(r)) {
                // The row that shows the device (MAC in any letter case) takes its new texts.
                for (auto& row : rows)
                    if (SameRow(row, at->second, mac))
                        row = Row(r);
                calls.push_back("RefreshDeviceRow " + at->second + " -> " + FixedText(r.ip));
                at->second = FixedText(r.ip);
            }
            if (IsDeviceInitialized(r))
                calls.push_back("SetRowInitialized " + FixedText(r.ip));
            if (d->addressConflict)
                calls.push_back("HighlightDeviceRow " + at->second + " " + mac);
        }
        for (const DeviceInfoPtr& d : n.added) {
            if (!filter.Matches(d->searchRecord))
                continue;
            noDevice = false;
            InsertDeviceRow(&d->searchRecord, d->addressConflict);
        }
    }

private:
    static std::string Row(const SearchDeviceRecord& r) { return FixedText(r.ip) + " " + FixedText(r.mac); }
    static bool SameRow(const std::string& row, const std::string& ip, const std::string& mac)
    {
        const std::string want = ip + " " + mac;
        return row.size() == want.size() && std::equal(row.begin(), row.end(), want.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    }
    std::unordered_map<const SearchDeviceRecord*, std::string> shown; // the ip text each row shows
};

struct RecordingToolBar
{
    int badge = -1;
    bool busy = false;
};

// Keeps the ip of every initialised device, as the upgrade page stores them.
struct RecordingUpgradePage : IDeviceListObserver
{
    // Its rows come from its records; it keeps no rows here.
    void OnDeviceListRebuild(const DeviceListNotice&) override {}
    void OnDeviceListEvent(DeviceListEvent) override {}
    std::vector<std::string> devices;
    void OnDeviceListChanged(const DeviceListNotice& n) override
    {
        if (n.reset) {
            devices.clear();
            stored.clear();
        }
        for (const DeviceInfoPtr& d : n.removed)
            stored.erase(d.get());
        for (const auto* part : {&n.changed, &n.added})
            for (const DeviceInfoPtr& d : *part)
                if (IsDeviceInitialized(d->searchRecord) && stored.insert(d.get()).second)
                    devices.push_back(FixedText(d->searchRecord.ip));
    }

private:
    std::unordered_set<const DEVICE_INFO*> stored;
};

// The configuration window's trees: initialised devices with their list index.
struct RecordingDevConfigPage : IDeviceListObserver
{
    std::vector<std::pair<std::string, int>> tree; // ip, position in the unsorted list
    std::vector<DeviceListEvent> events;
    void AddDevicesToTrees(const SearchDeviceRecord& r, bool, int position)
    {
        tree.emplace_back(FixedText(r.ip), position);
    }
    // As the configuration window rebuilds its trees.
    void OnDeviceListRebuild(const DeviceListNotice& n) override
    {
        tree.clear();
        ForEachInitializedByAddress(n, [this](const DeviceInfoPtr& d, int position) {
            AddDevicesToTrees(d->searchRecord, d->addressConflict, position);
        });
    }
    void OnDeviceListEvent(DeviceListEvent event) override { events.push_back(event); }
    void OnDeviceListChanged(const DeviceListNotice& n) override
    {
        if (n.reset) {
            tree.clear();
            index.clear();
        }
        for (const DeviceInfoPtr& d : n.removed)
            index.erase(d.get());
        for (const DeviceInfoPtr& d : n.changed) {
            auto at = index.find(d.get());
            if (at != index.end() && IsDeviceInitialized(d->searchRecord))
                AddDevicesToTrees(d->searchRecord, d->addressConflict, at->second);
        }
        for (size_t i = 0; i < n.added.size(); ++i) {
            const int position = static_cast<int>(n.AddedIndex(i));
            index[n.added[i].get()] = position;
            if (IsDeviceInitialized(n.added[i]->searchRecord))
                AddDevicesToTrees(n.added[i]->searchRecord, n.added[i]->addressConflict, position);
        }
    }

private:
    std::unordered_map<const DEVICE_INFO*, int> index;
};

// The password-reset list: a row per device it takes, the MAC and ip of each row marked for a clash.
struct RecordingPwdResetPage : IDeviceListObserver
{
    std::vector<std::string> rows;
    std::vector<std::string> conflicts;
    void SetDeviceRow(const SearchDeviceRecord& r, bool, int)
    {
        rows.push_back(FixedText(r.ip));
        shown.insert(&r);
    }
    // As the password-reset page rebuilds its rows: the initialised devices.
    void OnDeviceListRebuild(const DeviceListNotice& n) override
    {
        rows.clear();
        shown.clear();
        ForEachInitializedDevice(n, [this](const DeviceInfoPtr& d, int) {
            SetDeviceRow(d->searchRecord, d->addressConflict, 0);
        });
    }
    void OnDeviceListEvent(DeviceListEvent) override {}
    void OnDeviceListChanged(const DeviceListNotice& n) override
    {
        if (n.reset) {
            rows.clear();
            shown.clear();
        }
        for (const DeviceInfoPtr& d : n.removed)
            shown.erase(&d->searchRecord);
        for (const DeviceInfoPtr& d : n.changed)
            if (d->addressConflict && shown.count(&d->searchRecord))
                conflicts.push_back(FixedText(d->searchRecord.ip) + " " + FixedText(d->searchRecord.mac));
        for (const DeviceInfoPtr& d : n.added)
            SetDeviceRow(d->searchRecord, d->addressConflict, 0);
    }

private:
    std::unordered_set<const SearchDeviceRecord*> shown;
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

    // The pages follow the device list made for this host.
    void Follow(CDeviceListUILogic& devices)
    {
        devices.AddObserver(list);
        devices.AddObserver(upgrade);
        devices.AddObserver(devConfig);
        devices.AddResetListObserver(pwdReset);
    }

    void SetCountBadge(int count) override { toolBar->badge = count; }
    void ShowBusyIndicator(bool show) override { toolBar->busy = show; }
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
