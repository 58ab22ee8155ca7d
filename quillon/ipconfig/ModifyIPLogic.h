#pragma once
// The worker side of an IP change: one task per device on loop 3, results
// posted to the run control on loop 1 in the order login, outcome, completion.
#include "ipconfig/ModifyIPUILogic.h"

#include <memory>
#include <string>

// Sets the address of the device's interface whose address is ip (with
// soleCardAnyAddress, a device with one interface regardless of its address)
// through its "Network" configuration. 0 on success, else kModifyIPNoMemory,
// kModifyIPNoMatchingCard or the library's error.
uint32_t SetInterfaceAddress(int32_t handle, const std::string& ip, const std::string& newIP, const std::string& mask,
                             const std::string& gateway, int dhcp, bool soleCardAnyAddress);

class CModifyIPLogic : public std::enable_shared_from_this<CModifyIPLogic>
{
public:
    explicit CModifyIPLogic(std::weak_ptr<CModifyIPUILogic> ui) : m_wpUILogic(std::move(ui)) {}
    // Set on loop 1 before a run's tasks are posted; the tasks get copies.
    void SetStaticParam(std::string mask, std::string gateway);
    void SetDHCPMode() { m_bDHCP = 1; }
    std::string GetMask() const { return m_strMask; }
    std::string GetGateway() const { return m_strGateway; }

    // Login road.
    void Task_StartModifyIP(std::string ip, std::string newIP, std::string user, std::string password, int port,
                            std::string mac, int p2p, int dhcp, std::string mask, std::string gateway);
    // Multicast road: record is the device's own copy of its search record.
    void Task_StartModifyIPEx(SearchDeviceRecord record, std::string ip, std::string mac, bool dhcp, std::string mask,
                              std::string gateway);
    void Task_Stop();

private:
    // Posts to loop 1 with the task trace's origin and target texts.
    void PostUI(const char* origin, const char* target, std::function<void(CModifyIPUILogic&)> call);

    std::weak_ptr<CModifyIPUILogic> m_wpUILogic;
    std::string m_strGateway;
    std::string m_strMask;
    int m_bDHCP = 0;
};
