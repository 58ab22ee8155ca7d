#pragma once
// What an IP change run needs of the device list page. Every call arrives on loop 1.
#include <cstdint>
#include <string>

class IModifyIPPage
{
public:
    virtual ~IModifyIPPage() = default;
    // Stops a running device search before a multicast change.
    virtual void StopSearch() = 0;
    // The device's outcome, shown in the row that shows this device (found by
    // MAC; nothing when no row does).
    virtual void ShowModifyResult(const std::string& mac, const std::string& ip, bool ok, uint32_t error) = 0;
    // A refused login before the change.
    virtual void ShowLoginFailed(const std::string& mac, const std::string& ip)
    {
        (void)mac;
        (void)ip;
    }
    // The device now holds the new static address (after a successful change).
    virtual void DeviceMoved(const std::string& mac, const std::string& oldIp, const std::string& ip,
                             const std::string& mask, const std::string& gateway)
    {
        (void)mac; (void)oldIp; (void)ip; (void)mask; (void)gateway;
    }
    virtual void SetHeaderSortEnable(bool on) = 0;
    // The run ended after a stop request (module key 3).
    virtual void NotifyStopped() {}
};
