#pragma once
// What the cloud upgrade logic asks of its page. Every call comes on loop 1.
#include "cloudupgrade/CloudUpgradeRecords.h"

#include <string>

class ICloudUpgradeUIPage
{
public:
    virtual ~ICloudUpgradeUIPage() = default;

    // Upgrade cells (column 8): the record behind the row is upgrading.
    virtual void MarkRowUpgrading(int row) = 0;
    // The progress bar controlId of the row: 1113 upgrade, 1186 download.
    virtual void SetProgress(int row, int value, unsigned controlId) = 0;
    // The row's operate buttons, and the page's Download (download true) or Upgrade button.
    virtual void SetRowButtonsEnable(int row, bool enable, bool download) = 0;
    // kind 0: upgrade cell back to its button, 1: download cell.
    virtual void ResetRowOperation(int row, int kind) = 0;
    virtual void MarkDeviceUpgraded(const std::string& ip, const std::string& mac) = 0;
    // true: the Upgrade button usable again and the module reported stopped.
    virtual void EnableUpgradeButton(bool enable) = 0;
    virtual void SetHeaderSortEnable(int enable) = 0;
    // The row's result button with the result number; select: the row
    // selected (a device that dropped leaves the user's selection alone).
    virtual void ShowUpgradeResult(int row, int error, bool select) = 0;
    virtual void SetBtnEnable(int row, int controlId, int enable) = 0;

    // Download cells (column 7).
    // The row that shows the device a task was made for at row; -1 when none does.
    virtual int FindTaskRow(int row, const std::string& ip, const std::string& mac) = 0;
    virtual void MarkRowDownloading(int row) = 0;
    virtual void ShowDownloadResult(int row, bool downloaded) = 0;
    virtual void EnableDownloadButton(bool enable) = 0;
    // Closes the wait box and stops its guard timer.
    virtual void CloseWaitDialog() = 0;
    virtual void ShowMessage(const std::u16string& text, const std::u16string& title) = 0;

    // Version checks: how one device's check ended.
    virtual void ApplyDeviceCheckResult(const CloudCheckResult& result) = 0;
};
