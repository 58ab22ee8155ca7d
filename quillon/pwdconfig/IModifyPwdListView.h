#pragma once
// What a batch password change needs of the device list it reports into.
#include <string>

class IModifyPwdListView
{
public:
    virtual ~IModifyPwdListView() = default;
    // Whether the row still shows the device of that MAC and address.
    virtual bool MatchRow(int row, const std::string& mac, const std::string& ip) = 0;
    virtual void SetHeaderSortEnable(bool enable) = 0;
    // The login to the row's device failed.
    virtual void ShowLoginFailed(int row) = 0;
    // The row's "Result" button: data 0 for success, else the library's error code.
    virtual void ShowResult(int row, bool success, unsigned long data) = 0;
    // The change has stopped (module key 3 of the orderly exit).
    virtual void ReportStopped() {}
};
