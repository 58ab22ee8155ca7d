#pragma once
// Where the manual add's worker posts its results (loop 1): the manual-add
// dialog implements it.
#include "corvalink/corvalink.h"
#include "devicelist/ManualAddRecords.h"
#include <memory>

class ILoginDevResultSink
{
public:
    virtual ~ILoginDevResultSink() = default;
    // handle 0 on failure, with the login's error number.
    virtual void Task_LoginDev_Ret(int handle, int error, int port) = 0;
    virtual void Task_QueryNetworkInfo_Ret(std::shared_ptr<tagCFG_NETWORK_INFO> record, int ok, int index) = 0;
    virtual void Task_QueryDVRIPInfo_Ret(std::shared_ptr<tagCFG_DVRIP_INFO> record, int aolPort, int ok) = 0;
    virtual void Task_QueryHttpsInfo_Ret(std::shared_ptr<tagCFG_HTTPS_INFO> record, int ok) = 0;
    virtual void Task_QuerySysInfo_Ret(std::shared_ptr<NETDEV_SYSTEM_ATTR_CFG> record, int ok) = 0;
    virtual void Task_QueryVesInfo_Ret(std::shared_ptr<NETDEV_VERSION_INFO> record, int ok, bool classFound) = 0;
};
