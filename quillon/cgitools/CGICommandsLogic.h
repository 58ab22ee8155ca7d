#pragma once
// Worker side of the CGI runs (loop 3): one device's login, command and
// logout; the stop of a device; the rows of a CGI workbook and the write-back
// of their results.
#include "excel/BatchRecords.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

class CCGICommandsUILogic;

// One device's work as the interface side hands it over.
struct CGICommandJob
{
    std::string ip;
    std::string user;
    std::string password;
    int port = 0;
    std::string mac;
    std::string command; // UTF-8
    int index = -1;
    int p2p = 0;
    bool https = true;
    int64_t networkWaitMs = 0;
};

// Where the results of a workbook run went, as the workbook states number it;
// any other state is an unknown failure.
enum CGI_WORKBOOK_STATE : int
{
    CGI_WORKBOOK_SAVED = 0,
    CGI_WORKBOOK_NOT_OPENED = 1,
    CGI_WORKBOOK_NOT_SAVED = 5, // not under its own name: copy says where they were kept
};

struct CGIWorkbookOutcome
{
    int state = CGI_WORKBOOK_SAVED;
    std::string copy; // empty when the results were kept nowhere
};

class CCGICommandsLogic
{
public:
    explicit CCGICommandsLogic(const std::weak_ptr<CCGICommandsUILogic>& owner);

    void Task_StartCGICommands(CGICommandJob job);
    // Ends the login when this worker still holds it (a device's own task has
    // always ended it first), then reports the stop.
    void Task_StopCGICommands(long loginID, long stopID);
    // Ends the logins this worker still holds among handles.
    void Task_Logout(const std::vector<long>& handles);
    void Task_OperateXlsxCGICmd(CgiRows rows);

    // Sends the command of one logged-in row; the row is not changed.
    int SendCGIRequest(const DEVICE_CFG_CGICMD_TEMPLATE* row) const;

    void SetRequestTimeout(int64_t seconds) { m_timeoutSec = seconds; }

private:
    // One GET with the account; the result code. pageRun names the run in the
    // trace. detail (when given): why a request that got no reply failed, UTF-8.
    int SendCommand(bool https, const std::string& ip, const std::string& user, std::string password,
                    const std::string& command, bool pageRun, std::string* detail = nullptr) const;
    // origin: the task that reports, as the trace names it.
    void Post(const char* target, std::function<void(CCGICommandsUILogic&)> call,
              const char* origin = "CCGICommandsLogic::Task_StartCGICommands");

    std::weak_ptr<CCGICommandsUILogic> m_owner;
    std::set<long> m_live; // logins made here and not yet ended (loop 3 only)
    int64_t m_timeoutSec;
};

class CSaveBatchToExcel;
// Writes the rows' results into their workbook with write; into a copy beside
// it when it cannot be saved under its own name.
CGIWorkbookOutcome WriteCgiWorkbook(CgiRows& rows, void (CSaveBatchToExcel::*write)(CgiRows&));
// The message that ends a workbook run, translated.
std::u16string CgiWorkbookMessage(const CGIWorkbookOutcome& outcome);

// The network wait of device calls from the stored setting (seconds), never 0.
int64_t CgiNetworkWaitMs();
// True when an office program holds the workbook open (its lock file lies beside it).
bool IsWorkbookOpenElsewhere(const std::string& path);
// Where the results go when the workbook cannot be saved: "<name>-results.xlsx" beside it.
std::string WorkbookResultCopyPath(const std::string& path);
