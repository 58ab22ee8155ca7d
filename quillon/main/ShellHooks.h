#pragma once
// What the shell asks of modules that live elsewhere: the device search that
// the navigation bar drives, the owners of login handles that hear about
// dropped and returning connections, and the stop of a running module at exit.
// A module hands its implementation to the main window when it is created.
#include <cstdint>
#include <string>

class IDeviceSearchControl {
public:
    virtual ~IDeviceSearchControl() = default;
    virtual int GetFoundCount() = 0;
    virtual int GetCloudUpgradeCount() = 0;
    virtual bool IsSearching() = 0;
    // Starts a search, or tells the user which running operation refuses it.
    virtual void StartSearch() = 0;
};

// Told on the interface thread, only about login handles it owns.
class IDeviceConnectionHandler {
public:
    virtual ~IDeviceConnectionHandler() = default;
    virtual bool OwnsLoginHandle(int32_t loginHandle) = 0;
    virtual void OnDeviceDisconnect(int32_t loginHandle, const std::string& address) = 0;
    virtual void OnDeviceReconnect(int32_t loginHandle, const std::string& address) = 0;
};
