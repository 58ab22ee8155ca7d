#pragma once
// The search worker as the device list drives it: the list posts these to the
// worker on loop 3 and hears back through ISearchDevResultSink. The worker is
// the device list feature's (CSearchDevLogic); the list gets it when it is made
// (CreateDeviceListUILogic) and names no feature.
#include "devicerecord/DeviceInfo.h"
#include <string>

class ISearchDevWorker
{
public:
    virtual ~ISearchDevWorker() = default;

    virtual void Task_PreStartSearch(int type, int count, std::string firstAddress, DeviceInfoList kept) = 0;
    virtual void Task_StartSearch(int type, int count, std::string firstAddress) = 0;
    virtual void Task_StartSearch_ManulAdd(int type, int count, std::string firstAddress) = 0;
    virtual void Task_StopSearch(int filter, int rebuild) = 0;
    // Closes the open searches on the caller's thread, with no report: only
    // while none of the list's tasks runs or waits on the worker's loop.
    virtual void StopOpenSearches() = 0;
    // Logs in to the device (a copy made on loop 1), reads its version facts and logs out.
    virtual void Task_QueryDetails(DeviceInfoPtr device, DEVICE_INFO snapshot) = 0;
    // Asks the device at address for its search answer again and hands it (or none) to the list.
    virtual void Task_RefreshAddress(std::string address, int attempt) = 0;
};
