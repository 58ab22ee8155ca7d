#pragma once
// What the configuration window's logic asks of its widgets and of the device list.
#include <cstdint>
#include <functional>
#include <string>

// What the logic asks of the widgets. Texts arrive translated.
class IDevConfigView {
public:
    virtual ~IDevConfigView() = default;
    virtual void ShowMessage(const std::u16string& text, const std::u16string& title) { (void)text; (void)title; }
    // OK/Cancel question; true for OK.
    virtual bool Ask(const std::u16string& text, const std::u16string& title) { (void)text; (void)title; return false; }
    // A warning that closes itself after ms unless the user closes it first.
    virtual void ShowTimedWarning(const std::u16string& text, const std::u16string& title, int ms)
    {
        (void)text; (void)title; (void)ms;
    }
    // The initial-password dialog: false when cancelled.
    virtual bool AskNewPassword(std::string* oldPassword, std::string* newPassword)
    {
        (void)oldPassword; (void)newPassword;
        return false;
    }
    // The default-account dialog: another account for the device (its address
    // and model, as shown) that refused the login, saying why (the account
    // tried, never its password); false when cancelled.
    virtual bool AskAccount(const std::u16string& device, const std::u16string& why, std::string* user,
                            std::string* password)
    {
        (void)device;
        (void)why;
        (void)user;
        (void)password;
        return false;
    }
    // The handle of the window that shows the live preview (0: none).
    virtual uintptr_t PreviewWindow() { return 0; }
    // The state changed: redraw the frame, the trees or the tabs.
    virtual void RefreshFrame() {}
    virtual void RefreshTrees() {}
    virtual void RefreshEncode() {}
    virtual void RefreshImage() {}
    virtual void RefreshAndroid() {}
    virtual void RefreshAcs() {}
    virtual void RefreshZal() {}
    // The result of one device of the last apply-to run (kind, result code);
    // note: what the result adds, such as the account a device refused.
    virtual void ShowResultDetails(const std::string& address, int kind, int code, const std::u16string& note)
    {
        (void)address; (void)kind; (void)code; (void)note;
    }
    // One focus value the camera reported with its live video.
    virtual void OnFocusValue(int value) { (void)value; }
    // The door-phone tab: placed and switched by device group, or hidden;
    // its inputs enabled unless a save runs.
    virtual void ShowVDPTab(int deviceGroup, bool show) { (void)deviceGroup; (void)show; }
    // A door phone's reads are about to be sent: the tab that takes them must exist.
    virtual void PrepareVDPTab() {}
    virtual void EnableVDPControls(bool enable) { (void)enable; }
    // Before a run of kind 9 (indoor monitor) or 8 (door station): the tab
    // checks and hands over what the run applies; false stops it.
    virtual bool PrepareVDPRun(int kind) { (void)kind; return false; }
    // The door-phone section the last run of that kind applied (-1: none).
    virtual int VDPRunSection(int kind) { (void)kind; return -1; }
    // The result of one door phone of the last run.
    virtual void ShowVDPResultDetails(const std::string& address, int kind, int section, int failDetail,
                                      uint32_t deviceError, int code, const std::u16string& note)
    {
        (void)address; (void)kind; (void)section; (void)failDetail; (void)deviceError; (void)code; (void)note;
    }
    // The indoor-monitor tab as an indoor monitor's load begins.
    virtual void ResetZDHTab(int kind) { (void)kind; }
    virtual void ResetZDHFields() {}
};

// What the window needs of the device list.
struct DevConfigDeviceList {
    std::function<bool()> isSearching;     // a device search runs
    std::function<void()> stopSearch;
    std::function<void(int)> moduleStopped; // the main window's orderly exit
};
