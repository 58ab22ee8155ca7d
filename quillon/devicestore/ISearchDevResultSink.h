#pragma once
// Where the search worker reports (the device list implements it). The Task_
// members are posted to loop 1; the duplicate screen is called on the
// worker's and the library's threads and locks for itself.
#include "devicerecord/DeviceInfo.h"
#include <string>

// What the details read found out about one device (loop 3 to loop 1).
struct DeviceDetailsFacts
{
    bool read = false; // logged in and read the version facts
    uint32_t buildDate = 0;
    std::string version;
    std::string serialNumber;
};

class ISearchDevResultSink
{
public:
    virtual ~ISearchDevResultSink() = default;

    // Duplicate screen of the broadcast search (any thread).
    virtual bool IsDeviceReported(DEVICE_INFO& device) = 0;
    virtual void ClearReportedDevices() = 0;

    virtual void Task_PreStartSearch_Ret(int type, int count, std::string firstAddress, DeviceInfoList kept) = 0;
    virtual void Task_StartSearch_Ret(bool broadcastFailed) = 0;
    virtual void Task_StartSearch_ManulAdd_Ret(std::string address) = 0;
    // filter: the stop was asked for the rebuild of that number (FilterPage).
    virtual void Task_StopSearch_Ret(int filter, int rebuild) = 0;
    // One device found by a search.
    virtual int Task_InsertDevice(DeviceInfoPtr device) = 0;
    // Any thread: a device found by a search, merged on loop 1 with the others
    // found meanwhile, in one task (as Task_InsertDevice, in order of arrival).
    virtual void QueueFoundDevice(DeviceInfoPtr device) = 0;
    // One device found by the manual add's address search.
    virtual void SortAddDevice(DeviceInfoPtr device) = 0;
    // A refresh read of one address ended: the device's answer, or empty when none answered.
    virtual void Task_RefreshAddress_Ret(std::string address, int attempt, DeviceInfoPtr answer)
    {
        (void)address;
        (void)attempt;
        (void)answer;
    }
    // The details read of device ended.
    virtual void Task_QueryDetails_Ret(DeviceInfoPtr device, DeviceDetailsFacts facts) = 0;
};
