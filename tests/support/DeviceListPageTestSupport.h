#pragma once
// A main window stand-in that holds the device list, the device list page and
// the busy flags of the other pages; loops 1 and 3 run when the test pumps
// them; message boxes are recorded instead of shown (fakes/RecordingMessageBox).
#include "corvalink/CorvaControl.h"
#include "devicelist/ui/ISearchDevHost.h"
#include "devicelist/ui/LoginDevEventImp.h"
#include "devicelist/ui/SearchDevEventImp.h"
#include "devicestore/DeviceListUILogic.h"
#include "devicestore/IDeviceListHost.h"
#include "devicestore/SearchAccount.h"
#include "fakes/RecordingMessageBox.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

std::string Narrow(const std::u16string& text);

struct TestHost : ISearchDevHost, IDeviceListHost
{
    QWidget window;
    std::shared_ptr<CDeviceListUILogic> list;
    std::shared_ptr<CSearchDevEventImp> page;
    std::shared_ptr<CLoginDevEventImp> login;
    std::set<BusyQuestion> busy;
    std::vector<std::string> calls;
    std::function<void()> onManualAdd;

    std::shared_ptr<CDeviceListUILogic> GetDeviceListUILogic() override { return list; }
    void* GetMainWnd() override { return &window; }
    bool IsBusy(BusyQuestion q) override { return busy.count(q) != 0; }
    std::vector<BusyQuestion> passed; // the search checks passed, in order
    void SearchCheckPassed(BusyQuestion q) override { passed.push_back(q); }
    void PrepareOtherPagesForSearch() override { calls.push_back("PrepareOtherPagesForSearch"); }
    void DoModalLoginDevDlg() override
    {
        calls.push_back("DoModalLoginDevDlg");
        if (onManualAdd)
            onManualAdd();
    }
    int badge = -1;
    bool busyShown = false;
    void SetCountBadge(int count) override { badge = count; }
    void ShowBusyIndicator(bool show) override { busyShown = show; }
    std::vector<int> stoppedModules;
    void NotifyModuleStopped(int key) override { stoppedModules.push_back(key); }
    void ShowResultDetails(const std::string& ip, const std::u16string& title, const std::u16string& text) override
    {
        calls.push_back("ShowResultDetails " + ip + " " + Narrow(title) + ": " + Narrow(text));
    }
    void ShowMessageBox(const std::u16string& text, const std::u16string& title) override
    {
        g_messages.push_back(Narrow(title) + ": " + Narrow(text));
    }
    void PostMessageBox(const std::u16string& text, const std::u16string& title) override
    {
        g_messages.push_back(Narrow(title) + ": " + Narrow(text));
    }
};

class PageTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs loops 1 and 3 and the library's callbacks until nothing is left.
    void Pump();
    // Pumps until the device list holds count devices (at most about ten seconds).
    bool PumpUntilListed(size_t count);
    // Loads a fleet text and searches the current network from the page until
    // expected devices are listed.
    void SearchFleet(const std::string& fleetJson, size_t expected);
    // "ip mac" of every row, top to bottom.
    std::vector<std::string> Rows();
    std::string Cell(int row, int column);
    // Clicks a row as the list control reports it.
    void ClickRow(int row);
    // Inserts a device record straight into the device list.
    DeviceInfoPtr Insert(const std::string& mac, const std::string& ip, uint8_t initStatus = 2,
                         const std::string& serial = "", int ipVersion = 4);

    std::shared_ptr<TestHost> host;
    std::shared_ptr<TrivaneBase::CSFMessageLoop> mainLoop, sdkLoop;
};

// Fleet JSON of n IPv4 devices 192.168.1.(first..first+n-1).
std::string MakeFleet(int n, int first = 10, const std::string& extra = "");
// Acts on the next modal dialog once it is shown.
void WhenModalShown(std::function<void(QWidget*)> action);
