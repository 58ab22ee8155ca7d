#pragma once
// Interface side of the CGI runs (loop 1): the devices of a page run, at most
// three of them in flight on loop 3, their results written into the page's
// rows, the stop, and the start and end of a workbook run.
#include "cgitools/CGICommandsLogic.h"
#include "cgitools/ICGICommandsView.h"
#include "excel/BatchRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The state of a device of a page run (nState).
enum CGI_TASK_STATE : int
{
    CGI_TASK_WAITING = 0,
    CGI_TASK_RUNNING = 1,
    CGI_TASK_FINISHED = 2, // its result, stop or cancel has arrived
};

// One device of a page run.
struct CCGICommandsTaskInfo
{
    int nPort = 0;
    std::string szIP;
    std::string szMac;
    std::string szUserName;
    std::string szPassword;
    std::string szDevType;
    long lLoginID = 0; // the login while its device task holds it; 0 after the result
    long nStopID = 0;  // the device's own stop identifier (index + 1)
    int nIndex = 0;
    int bSucceeded = 0;
    int nState = CGI_TASK_WAITING;
    int nRow = 0;
    std::string strCommand; // code page 936
    int bP2P = 0;
    bool bHttps = true;
    bool bCancelled = false;
};

class CCGICommandsUILogic : public std::enable_shared_from_this<CCGICommandsUILogic>
{
public:
    static constexpr int kMaxInFlight = 3;

    explicit CCGICommandsUILogic(const std::weak_ptr<ICGICommandsView>& view);
    static std::shared_ptr<CCGICommandsUILogic> Create(const std::weak_ptr<ICGICommandsView>& view);
    void Init();

    void ClearGroups();
    void LogoutAllAndClear();
    void AddDevice(int port, const char* ip, const char* user, const char* password, const char* mac, int row,
                   std::string command, int p2p, const char* devType, bool https);
    void StartCGICommands();
    void StartNextDevice();
    void StopCGICommands();
    int IsRunning() const { return m_bRunning; }
    int IsStopping() const { return m_bStop; }

    void Task_Login_Ret(std::string ip, std::string mac, long loginID, int index, int error);
    // detail: why the request got no reply (UTF-8), empty otherwise.
    void Task_StartCGICommands_Ret(std::string ip, std::string mac, bool success, int code, int index,
                                   std::string detail = std::string());
    void Task_StopCGICommands_Ret(long stopID);

    void Task_OperateXlsxCGICmd(CgiRows& rows);
    void OperateExcelThreadRet(CGIWorkbookOutcome outcome);

    const std::vector<std::shared_ptr<CCGICommandsTaskInfo>>& Devices() const { return m_devices; }
    int InFlight() const { return m_nInFlight; }
    int OutstandingStops() const { return m_nStopsOutstanding; }
    std::shared_ptr<CCGICommandsLogic> Worker() const { return m_worker; }

private:
    void StartCGICommandsByGroup(const std::shared_ptr<CCGICommandsTaskInfo>& device);
    void StopCGICommandsByGroup(const std::shared_ptr<CCGICommandsTaskInfo>& device);
    void FinishDevice(CCGICommandsTaskInfo& device, int code, const std::string& detail = std::string());
    void EndStoppedRun();
    std::shared_ptr<CCGICommandsTaskInfo> DeviceAt(int index) const;
    template <class F> void PostToWorker(const char* target, const char* origin, F work);

    std::weak_ptr<ICGICommandsView> m_view;
    std::shared_ptr<CCGICommandsLogic> m_worker;
    int m_bStop = 0;
    int m_nCurrent = -1;
    int m_nStopsOutstanding = 0;
    int m_bRunning = 0;
    int m_nInFlight = 0;
    std::vector<std::shared_ptr<CCGICommandsTaskInfo>> m_devices;
};
