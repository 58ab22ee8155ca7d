#pragma once
// The worker half of the manual add (loop 3): logs in to the typed address,
// reads five sets of facts about the device and logs out. Every task posts
// its result to the dialog on loop 1, also when a read fails.
#include "corvalink/corvalink.h"
#include "devicelist/ILoginDevResultSink.h"
#include <functional>
#include <memory>
#include <string>

// The interface that carries ip: 0 when the record counts at most one
// interface, else the first whose address equals ip; -1 when none does.
int FindLoginInterface(const tagCFG_NETWORK_INFO& record, const char* ip);
// The AOL port of an "AOL" configuration reply; 0 when off, missing or out of range.
int ParseAolPort(const char* reply);
// The device class of a "magicBox.getDeviceClass" reply; empty when there is none.
std::string ParseDeviceClass(const char* reply);

class CLoginDevLogic
{
public:
    explicit CLoginDevLogic(std::shared_ptr<ILoginDevResultSink> dialog);

    void Task_StartLoginDev(std::string ip, int port, std::string user, std::string password);
    void Task_StartLoginDev_P2P(std::string serialNo, std::string user, std::string password);
    void Task_LogoutDev(int handle);
    void Task_QueryNetworkInfo(int handle, int mode);
    void Task_QueryDVRIPInfo(int handle, int port, int mode);
    void Task_QueryHttpsInfo(int handle);
    void Task_QueryVesInfo(int handle);
    void Task_QuerySysInfo(int handle);

    std::shared_ptr<ILoginDevResultSink> GetLoginDevDlg() const { return m_pLoginDevDlg.lock(); }
    std::string GetLastLoginAddress() const { return m_szIP; }

private:
    void PostResult(std::function<void(ILoginDevResultSink&)> call, const char* origin, const char* target);

    std::weak_ptr<ILoginDevResultSink> m_pLoginDevDlg;
    char m_szIP[16] = {};
};
