#pragma once
// What the CGI run asks of the page that shows it. Loop 1 only.
#include <string>

class ICGICommandsView
{
public:
    virtual ~ICGICommandsView() = default;
    // The row's result: its code (ENUM_CGI_ERRCODE) behind the result icon,
    // which shows success for 0 and failure otherwise.
    virtual void SetRowResult(int row, int code) = 0;
    // Why the row's request failed, shown with its result text (translated);
    // a new SetRowResult drops it.
    virtual void SetRowDetail(int, const std::u16string&) {}
    // A waiting row that a stop cancelled: failure icon, code 6, "Cancel Operation".
    virtual void SetRowCancelled(int row) = 0;
    // The row's controls usable again (and its "Config" shown) or not.
    virtual void SetRowOperateState(int row, bool enable) = 0;
    // false: a stop is under way (the batch button is disabled); true: it has
    // ended (the button is back, module 6 is reported stopped).
    virtual void SetStopFinished(bool finished) = 0;
    virtual void ResetBatchButtonText() = 0;
    virtual void EnableListSorting(bool on) = 0;
    // The device list refreshes these devices at its next search.
    virtual void MarkDeviceOperated(const std::string& ip, const std::string& mac) = 0;
    // A message box titled "Attention"; text is already translated.
    virtual void ShowMessage(const std::u16string& text) = 0;
};
