#pragma once
// The worker side of the cloud upgrade: logins, upgrade starts, sends and
// stops, package downloads and version checks through the device network
// library. Tasks run on loop 3 (checks on loop 2) with copies of what they
// need; every result goes back to the interface logic as a loop-1 task.
#include "cloudupgrade/CloudUpgradeRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CCloudUpgradeUILogic;

// What a start of one upgrade needs, copied on loop 1.
struct CloudStartOrder
{
    std::string ip, user, password, mac, filePath;
    int32_t port = 0;
    int32_t index = 0;
    uint32_t generation = 0;
    int32_t networkWaitSec = 30;
};

// What a stop needs, decided on loop 1: whether to end the login, and the
// logins of same-file followers to end with it.
struct CloudStopOrder
{
    int32_t loginHandle = 0;
    int32_t upgradeHandle = 0;
    int32_t index = 0;
    int32_t error = 0;
    uint32_t generation = 0;
    bool logout = false;
    std::vector<int32_t> followerLogins;
};

struct CloudCheckOrder
{
    std::string ip, user, password, mac, serial;
    int32_t port = 0;
    uint8_t resetWays = 0;
    uint32_t checkId = 0;
    int32_t waitMs = 10000;
    CLOUDCHECK check;
};

class CCloudUpgradeLogic : public std::enable_shared_from_this<CCloudUpgradeLogic>
{
public:
    explicit CCloudUpgradeLogic(const std::shared_ptr<CCloudUpgradeUILogic>& uiLogic);
    ~CCloudUpgradeLogic();

    void Task_StartUpgrade(const CloudStartOrder& order);
    void Task_StopUpgrade(const CloudStopOrder& order);
    void Task_DisconnectStopUpgrade(int32_t loginHandle, int32_t upgradeHandle, bool channel, int32_t index,
                                    uint32_t generation);
    // Ends logins that no task needs any more (a cleared run, a late result).
    void Task_Release(int32_t loginHandle, int32_t upgradeHandle);
    void Task_StartDownloadFile(const std::string& source, const std::string& localPath, const std::string& mac,
                                int32_t index, uint32_t generation);
    void Task_StopDownloadFile(int32_t downloadHandle, int32_t index, int32_t reason, uint32_t generation);
    void Task_CloudUpgradeCheck(const std::shared_ptr<CloudCheckOrder>& order);

    static void BatchCloudUpgradeCallBackFuncEx(int32_t loginHandle, int32_t upgradeHandle, int64_t total,
                                                int64_t sent, void* user);
    static void CloudUpgraderDownCallBackFunc(int32_t downloadHandle, int32_t state, int64_t reserved,
                                              uint32_t progress, void* user);

    // Download user records still held (tests).
    size_t HeldDownloadUsers() const;

private:
    std::shared_ptr<CCloudUpgradeUILogic> UILogic() const { return m_wpUILogic.lock(); }
    void PostToMain(std::function<void(CCloudUpgradeUILogic&)> call, const char* target, const char* origin);

    std::weak_ptr<CCloudUpgradeUILogic> m_wpUILogic;
    mutable std::mutex m_usersMutex;
    std::map<int32_t, std::unique_ptr<DOWNLOADUSER>> m_users; // by download handle
};
