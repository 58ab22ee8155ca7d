#pragma once
// An IP change run over the devices chosen in the device list: each gets the
// next planned static address (or DHCP) by multicast when the search found it
// on the local network, else through a login and its "Network" configuration.
// At most five devices wait on loop 3; each result starts the next. Results
// find their device by MAC and address. Lives on loop 1.
#include "corvalink/corvalink.h"
#include "devicerecord/DeviceInfo.h"
#include "ipconfig/IModifyIPPage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CModifyIPLogic;

// Result codes of the run besides the device library's own.
enum : uint32_t
{
    kModifyIPNoMemory = 100,
    kModifyIPNoMatchingCard = 101,
    kModifyIPNotInitialised = 102,
    kModifyIPBadLogin = 0x80000075,
};

struct MODIFYIP_INFO
{
    // The device's record, carrying the new address by multicast; held until
    // the device starts (its task takes a copy), so a finished run of
    // thousands of devices keeps no record of several KB for each.
    std::unique_ptr<SearchDeviceRecord> stuSearchInfo;
    int nPort = 0;
    std::string strIP;
    std::string strMac;
    std::string strUser;
    std::string strPassword;
    std::string strNewIP; // empty in DHCP mode
    long lLoginHandle = 0;
    int bFinished = 0;
    int bSucceeded = 0;
    int nFoundBy = DEVICE_FOUND_BY_RANGE; // the listed device's foundBy
    int bInitialized = 0;
    int bP2P = 0;
};

class CModifyIPUILogic : public std::enable_shared_from_this<CModifyIPUILogic>
{
public:
    explicit CModifyIPUILogic(std::weak_ptr<IModifyIPPage> page);
    int Init();

    void SetModifyIPParam(std::string startIP, std::string mask, std::string gateway, int keepAddress, int dhcp);
    void ClearDevices();
    void AddDevice(const DeviceInfoPtr& device);
    void StartModifyIP();
    void Stop();
    int IsRunning() const { return m_bRunning; }
    // Running from now, while the page still adds the devices that
    // StartModifyIP then starts (a stop before that ends it all the same).
    void HoldAsRunning() { m_bRunning = 1; }
    const std::vector<std::shared_ptr<MODIFYIP_INFO>>& GetDevices() const { return m_vecDevices; }
    // What the result `error` of a device of this run adds when the device
    // refused the account it was given: the user name tried (never the
    // password) and, for the search account, where it is typed; else empty.
    std::u16string AccountNoteOf(const std::string& ip, const std::string& mac, uint32_t error) const;

    // Results from the worker (loop 1).
    void Task_Login_Ret(std::string ip, std::string mac, long loginHandle);
    void Task_Modify_Ret(std::string ip, std::string mac, int result, uint32_t error);
    void Task_StartConfig_Ret(std::string ip, std::string mac);
    void Task_Stop_Ret();

private:
    void ConfigNext();
    // origin: the member that starts it, for the task trace.
    void StartDevice(const char* origin, const std::shared_ptr<MODIFYIP_INFO>& info);
    // The failure a record ends with instead of starting; 0: it can start.
    static uint32_t CannotStart(const MODIFYIP_INFO& info);
    int FindDevice(const std::string& ip, const std::string& mac) const;
    void EndIfDone();
    std::shared_ptr<IModifyIPPage> Page() const { return m_wpPage.lock(); }

    std::weak_ptr<IModifyIPPage> m_wpPage;
    std::shared_ptr<CModifyIPLogic> m_spLogic;
    int m_bRunning = 0;
    int m_bStop = 0;
    int m_nCurIndex = -1;
    std::vector<std::shared_ptr<MODIFYIP_INFO>> m_vecDevices;
    // A result finds its device by MAC and address (the first one added), and
    // the run's end is a count: each result costs the same in a run of any size.
    std::unordered_map<std::string, size_t> m_deviceAt;
    size_t m_finishedCount = 0;
    std::string m_strStartIP, m_strGateway, m_strMask;
    std::vector<std::string> m_plan;
    bool m_planWhole = false; // the segment has no address beyond m_plan
    int m_bKeepAddress = 0;
    int m_bDHCP = 0;
};

std::shared_ptr<CModifyIPUILogic> CreateModifyIPUILogic(std::weak_ptr<IModifyIPPage> page);
