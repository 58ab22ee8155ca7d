#pragma once
// The main window as the device list page and its dialogs see it: the device
// list, the main window's own window, the busy states of the other pages and
// the few things the page asks the main window to do.
#include <memory>
#include <string>

class CDeviceListUILogic;

// The questions asked before a command that would compete with a long job.
enum class BusyQuestion
{
    ModifyIP,
    FirmwareUpgrade,
    CGIBatch,
    DeviceLoading,
    CloudUpgrade,
    CloudDownload,
    CloudCheck,
    CloudStopPending,
    Configuration,
    BatchSetting,
    OtherListSorting, // the upgrade, cloud upgrade, template and CGI lists
    DoorPhoneRun,
};

class ISearchDevHost
{
public:
    virtual ~ISearchDevHost() = default;
    virtual std::shared_ptr<CDeviceListUILogic> GetDeviceListUILogic() = 0;
    // The main window's own window: parent of the page views and of busy boxes.
    virtual void* GetMainWnd() = 0;
    virtual bool IsBusy(BusyQuestion question) = 0;
    // A new search has passed the check of question: what the pages drop then goes.
    virtual void SearchCheckPassed(BusyQuestion question) = 0;
    // Resets what the other pages have pending before a new search.
    virtual void PrepareOtherPagesForSearch() {}
    // Runs the manual add dialog modally.
    virtual void DoModalLoginDevDlg() {}
    // A password change starts on a device that speaks the maker's own protocol.
    virtual void OwnProtocolPasswordChange() {}
    // Shows one device's operation result in the result details dialog.
    virtual void ShowResultDetails(const std::string& ip, const std::u16string& title, const std::u16string& text)
    {
        (void)ip; (void)title; (void)text;
    }
};
