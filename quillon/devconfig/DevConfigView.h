#pragma once
// What the configuration window's logic asks of its widgets and of the device list.
#include <cstdint>
#include <functional>
#include <string>

// The settings tabs the view draws, each from its tab's state (the period's
// is drawn with the frame).
enum class DevConfigTab
{
    Encode,
    Image,
    Android,
    Acs,
    Zal
};
constexpr DevConfigTab kDevConfigTabs[] = {DevConfigTab::Encode, DevConfigTab::Image, DevConfigTab::Android,
                                           DevConfigTab::Acs, DevConfigTab::Zal};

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
    // tried, never its password); user comes in as the user name proposed in
    // the dialog's field. False when cancelled.
    virtual bool AskAccount(const std::u16string& device, const std::u16string& why, std::string* user,
                            std::string* password)
    {
        (void)device;
        (void)why;
        (void)user;
        (void)password;
        return false;
    }
    // A folder an export is to write into: false (after saying why) when it is
    // too long, its disk nearly full or it is not writable.
    virtual bool CheckExportFolder(const std::string& folder)
    {
        (void)folder;
        return true;
    }
    // The handle of the window that shows the live preview (0: none).
    virtual uintptr_t PreviewWindow() { return 0; }
    // The session reported the preview as started.
    virtual void OnPreviewStarted() {}
    // The state changed: redraw the frame, the trees or a tab.
    virtual void RefreshFrame() {}
    virtual void RefreshTrees() {}
    virtual void RefreshTab(DevConfigTab tab) { (void)tab; }
    // A device that shows this tab is loading: its controls may be made
    // ahead, hidden, while its values are read.
    virtual void PrepareTab(DevConfigTab tab) { (void)tab; }
    // The result of one device of the last apply-to run (kind, result code);
    // note: what the result adds, such as the account a device refused.
    virtual void ShowResultDetails(const std::string& address, int kind, int code, const std::u16string& note)
    {
        (void)address; (void)kind; (void)code; (void)note;
    }
    // One focus value the camera reported with its live video.
    virtual void OnFocusValue(int value) { (void)value; }
};

// What the window needs of the device list.
struct DevConfigDeviceList {
    std::function<bool()> isSearching;     // a device search runs
    std::function<void()> stopSearch;
    std::function<void(int)> moduleStopped; // the main window's orderly exit
};
