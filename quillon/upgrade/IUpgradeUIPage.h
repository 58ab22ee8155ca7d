#pragma once
// What the upgrade coordinator asks of the batch upgrade page. Every call
// comes from loop 1; a row below 0 or past the list changes nothing.
#include <string>

class IUpgradeUIPage
{
public:
    virtual ~IUpgradeUIPage() = default;

    // The row still shows this device (MAC and IP columns equal).
    virtual bool IsDeviceRow(int row, const std::string& mac, const std::string& ip) = 0;
    // idle true: the row's buttons usable, the progress bar hidden and zeroed;
    // false: buttons disabled, the progress bar shown.
    virtual void SetBtnState(int row, bool idle) = 0;
    // true: the batch button enabled, reading "Stop upgrading".
    virtual void SetStartState(bool enable) = 0;
    // false: the batch button disabled; true: enabled, reading "Batch Upgrade",
    // and the upgrade module reported stopped to the shell.
    virtual void SetStopState(bool stopped) = 0;
    virtual void ResetUpgradeButtonText() = 0;
    virtual void SetListSortEnable(bool enable) = 0;
    // The device list queries this device again at the next search.
    virtual void MarkDeviceUpgraded(const std::string& ip, const std::string& mac) = 0;
    // The device's row shows the version it holds once it answers after its
    // restart (called once, when its upgrade succeeded).
    virtual void ShowUpgradedVersion(const std::string& ip, const std::string& mac)
    {
        (void)ip;
        (void)mac;
    }
    virtual void SetRowProgress(int row, int percent) = 0;
    // Text of the widget controlId in the cell (the progress bar's text).
    virtual void SetProgressText(int row, int column, int controlId, const std::u16string& text) = 0;
    // The row's "Note" column.
    virtual void SetNoteText(int row, const std::u16string& text) = 0;
    // The row's result button (success or failure look) and its result code.
    virtual void ShowResult(int row, bool success, int code) = 0;
    // Removes the row's result button before a restart.
    virtual void ResetUpgradeResult(int row) = 0;
};
