#pragma once
// The CGI configuration runs: one command row, with its "###" places filled
// from the user's parameters, sent to every chosen device (loop 3, one device
// after another), each device's result marked on the page; and the rows of a
// CGI configuration workbook, their results written back.
#include "cgitools/CGICommandsLogic.h"
#include "excel/BatchRecords.h"
#include "security/CgiGuiSetting.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One device chosen on the page; a device is named by its MAC and address.
struct CGIConfigDevice
{
    std::string ip;
    std::string mac;
    int port = 0;
    int webPort = 80;
    std::string user;
    std::string password;
    std::string devType;
    std::string serial;
    int p2p = 0;
};

// One device of a device run.
struct CGIConfigEntry
{
    CGIConfigDevice device;
    long lLoginID = 0;
    int bLoginFailed = 0;
    int nResult = 0;
    std::vector<int> vecErrCode;
    // Why the command was not sent, when the user can act on it; else empty.
    std::string strReason;
};

class ICGIConfigView
{
public:
    virtual ~ICGIConfigView() = default;
    // The device's result picture: success for code 1, failure otherwise; empty code: no picture.
    virtual void SetResultMark(const std::string& ip, const std::string& mac, int code) = 0;
    virtual void ClearResultMark(const std::string& ip, const std::string& mac) = 0;
    // A message box titled "Attention"; text is already translated.
    virtual void ShowMessage(const std::u16string& text) = 0;
};

class CGIConfigLogic : public std::enable_shared_from_this<CGIConfigLogic>
{
public:
    explicit CGIConfigLogic(const std::weak_ptr<ICGIConfigView>& view);

    void SetTemplate(const CGI_GUI_SETTING& row);
    // Starts a device run; false (with its message) when no device is chosen
    // or a run is still under way.
    bool StartConfig(const std::vector<CGIConfigDevice>& chosen);
    void StartConfigCGICmd(const CgiRows& rows);
    bool IsRunning() const { return m_running; }

    // Result details of a device whose login failed: its code (0: none) and codes.
    int GetConfigResult(const std::string& ip, const std::string& mac) const;
    std::vector<int> GetConfigErrorList(const std::string& ip, const std::string& mac) const;
    // Why the device's command was not sent (a device that asks for the
    // password unprotected over http); else empty.
    std::string GetConfigReason(const std::string& ip, const std::string& mac) const;
    int FindConfigIndex(const std::string& ip, const std::string& mac) const;
    const std::vector<std::shared_ptr<CGIConfigEntry>>& Entries() const { return m_entries; }

    // The command of a row with its "###" places filled, each parameter
    // percent-encoded; the row's command unchanged when the pieces do not match.
    static std::string FillParameters(const CGI_GUI_SETTING& row);
    // The pieces of a parameter text: each text before a ";".
    static std::vector<std::string> SplitParameters(const std::string& text);

    // Loop 1: results of the worker.
    void Task_Login_Ret(const std::string& ip, const std::string& mac, long loginID, int error);
    void Task_Config_Ret(const std::string& ip, const std::string& mac, bool success, const std::string& why);
    void Task_RunEnded();
    void Task_WorkbookEnded(CGIWorkbookOutcome outcome);

    void SetRequestTimeout(int64_t seconds) { m_timeoutSec = seconds; }

private:
    // Loop 3.
    void Task_ConfigCGICmd(std::vector<std::shared_ptr<const CGIConfigEntry>> entries, std::string command);
    // why, when given, gets the reason of a failure the user can act on.
    bool RequestCommand(const CGIConfigDevice& device, const std::string& command, std::string* why = nullptr) const;
    void Task_OperateCGICmd(CgiRows rows);
    void PostToMain(const char* target, const char* origin, std::function<void(CGIConfigLogic&)> call);

    std::weak_ptr<ICGIConfigView> m_view;
    CGI_GUI_SETTING m_row{};
    std::vector<std::shared_ptr<CGIConfigEntry>> m_entries;
    bool m_running = false;
    int64_t m_timeoutSec;
};
