/*
 * Changes a device's network settings and reports the outcome to the run control on the main loop.
 * One path logs in, reads the "Network" configuration, edits one card and writes the record back;
 * the other sends a device's search record by multicast, with no login. Both post the modify
 * result first and the end of the device's turn last. The run control is held weakly, so results
 * are dropped once it is gone.
 */
#include "ipconfig/ModifyIPLogic.h"
#include "helper/TaskTrace.h"

#include "session/DeviceLogin.h"
#include "session/DeviceText.h"
#include "tamblix/NetworkRecords.h"
#include "tamblix/tamblix.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"

#include <cstring>
#include <new>
#include <vector>

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

namespace {
constexpr uint32_t kReplySize = 32768;
// The write reuses the reply buffer, so this must not exceed kReplySize.
constexpr uint32_t kWriteSize = 10240;
constexpr int kConfigWaitMs = 3000;
constexpr int kMulticastWaitMs = 10000;
} // namespace

// Returns 0 on success, otherwise a library error or one of this module's own codes. The whole
// record is read first and written back with one card edited, so the other cards go back as they
// were parsed. The handle stays the caller's to log out.
uint32_t SetInterfaceAddress(int32_t handle, const std::string& ip, const std::string& newIP, const std::string& mask,
                             const std::string& gateway, int dhcp, bool soleCardAnyAddress)
{
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kReplySize]);
    auto record = std::unique_ptr<tagCFG_NETWORK_INFO>(new (std::nothrow) tagCFG_NETWORK_INFO);
    if (!buffer || !record)
        return kModifyIPNoMemory;
    std::memset(buffer.get(), 0, kReplySize);
    std::memset(record.get(), 0, sizeof(tagCFG_NETWORK_INFO));
    int32_t errorOut = 0;
    if (!NetGetNamedConfig(handle, "Network", 0, buffer.get(), kReplySize, &errorOut, kConfigWaitMs))
        return NetGetLastError();
    // Its own error: a failed conversion must not read as success.
    if (!ParseDeviceText("Network", buffer.get(), kReplySize, record.get(), sizeof(tagCFG_NETWORK_INFO), nullptr))
        return CORVA_ERR_DESERIALIZE;
    int entry = 0;
    // With at most one card reported and soleCardAnyAddress set, entry 0 is taken without
    // comparing addresses. Otherwise the first card whose address text equals ip is used; two
    // cards that both differ from ip leave entry at -1, and nothing is written.
    if (record->nInterfaceNum > 1 || !soleCardAnyAddress) {
        entry = -1;
        // The count comes from the device, so it is capped before it serves as an array bound.
        const int count = std::min<int>(record->nInterfaceNum, kMaxNetworkInterfaces);
        for (int i = 0; i < count && entry < 0; ++i)
            if (BoundedText(record->stuInterfaces[i].szIP, sizeof(record->stuInterfaces[i].szIP)) == ip)
                entry = i;
    }
    if (entry < 0)
        return kModifyIPNoMatchingCard;
    tagCFG_NETWORK_INTERFACE_INFO& card = record->stuInterfaces[entry];
    // A reply that counted no cards still has entry 0 filled in below, so the count must cover it.
    if (record->nInterfaceNum < 1)
        record->nInterfaceNum = 1;
    // Under DHCP the card keeps its previous static texts and only the flag changes.
    if (dhcp == 0) {
        CopyFixedUtf8(card.szIP, newIP);
        CopyFixedUtf8(card.szDefGateway, gateway);
        CopyFixedUtf8(card.szSubnetMask, mask);
    }
    card.bDhcpEnable = dhcp;
    // Clears the part handed to the packer and the write, so no reply text is left behind the new
    // one.
    std::memset(buffer.get(), 0, kWriteSize);
    if (!CORVA_PacketData("Network", record.get(), sizeof(tagCFG_NETWORK_INFO), buffer.get(), kWriteSize))
        return CORVA_ERR_SERIALIZE;
    int32_t restart = 0;
    if (!NetSetNamedConfig(handle, "Network", 0, buffer.get(), kWriteSize, &errorOut, &restart, kConfigWaitMs))
        return NetGetLastError();
    return 0;
}

// Giving static values also switches the stored DHCP flag off.
void CModifyIPLogic::SetStaticParam(std::string mask, std::string gateway)
{
    m_strMask = std::move(mask);
    m_strGateway = std::move(gateway);
    m_bDHCP = 0;
}

// Runs call later on the main loop, so call must own what it uses: callers capture by value. The
// task holds a shared pointer to the run control, which keeps it alive until the task is done
// with. The origin and target texts go only into the task trace.
void CModifyIPLogic::PostUI(const char* origin, const char* target, std::function<void(CModifyIPUILogic&)> call)
{
    auto ui = m_wpUILogic.lock();
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    if (!ui || !loop)
        return; // the run control is gone: nobody waits for the result
    auto task = std::make_shared<CSFConcreteTask<CModifyIPUILogic>>([ui, call]() { call(*ui); }, ui);
    SetTaskTraceInfo(task, TrivaneBase::ML_MAIN, "ipconfig/modifyiplogic", __LINE__, target, origin, 1);
    loop->PostTask(task);
}

void CModifyIPLogic::Task_StartModifyIP(std::string ip, std::string newIP, std::string user, std::string password,
                                        int port, std::string mac, int p2p, int dhcp, std::string mask,
                                        std::string gateway)
{
    const char* origin = "CModifyIPLogic::Task_StartModifyIP";
    // These two helpers capture by reference because they are used only within this function; the
    // lambdas they post copy ip and mac, since those may run after it has returned.
    auto finish = [&]() {
        PostUI(origin, "&CModifyIPUILogic::Task_StartConfig_Ret",
               [ip, mac](CModifyIPUILogic& ui) { ui.Task_StartConfig_Ret(ip, mac); });
    };
    auto report = [&](int result, uint32_t error) {
        PostUI(origin, "&CModifyIPUILogic::Task_Modify_Ret",
               [ip, mac, result, error](CModifyIPUILogic& ui) { ui.Task_Modify_Ret(ip, mac, result, error); });
    };
    // Texts are cut to 63 bytes, and port 0 means 80.
    const DeviceAccount account{ip.substr(0, 63), port == 0 ? 80 : port, user.substr(0, 63),
                                password.substr(0, 63), mac};
    const DeviceLoginReply reply = LoginAccount(account, p2p != 0);
    const int32_t handle = reply.handle;
    if (!handle) {
        report(0, reply.error == 1 ? kModifyIPBadLogin : NetGetLastError());
        finish();
        return;
    }
    const long h = handle;
    PostUI(origin, "&CModifyIPUILogic::Task_Login_Ret",
           [ip, mac, h](CModifyIPUILogic& ui) { ui.Task_Login_Ret(ip, mac, h); });

    // The final true accepts a device's only card whatever address it reports.
    const uint32_t error = SetInterfaceAddress(handle, ip, newIP, mask, gateway, dhcp, true);
    // The error is already held in a local, so the logout cannot change what is reported. Every
    // exit calls finish last, after the result has been posted.
    report(error == 0 ? 1 : 0, error);
    LogoutDevice(handle);
    finish();
}

// Works on its own copy of record. The ip and mac arguments only label the reports; the device is
// sent what record holds, with the DHCP flag and, for a static address, the gateway and mask
// replaced.
void CModifyIPLogic::Task_StartModifyIPEx(SearchDeviceRecord record, std::string ip, std::string mac, bool dhcp,
                                          std::string mask, std::string gateway)
{
    if (!dhcp) {
        CopyFixedUtf8(record.gateway, gateway);
        CopyFixedUtf8(record.subnetMask, mask);
    }
    record.dhcpEnabled = dhcp ? 1 : 0;
    CopyFixedUtf8(record.searchMethod, "Multicast");
    auto in = std::make_unique<tagNET_IN_MODIFY_BY_MULTICAST>();
    std::memset(in.get(), 0, sizeof(*in));
    // Set after the memset, which would otherwise wipe it.
    in->dwSize = sizeof(*in);
    in->record = record;
    tagNET_OUT_SIZE_ONLY out{sizeof(out)};
    const int result = NetModifyDeviceByMulticast(in.get(), &out, kMulticastWaitMs) ? 1 : 0;
    // Fetched straight after the failed call, before posting anything.
    const uint32_t error = result ? 0 : NetGetLastError();
    const char* origin = "CModifyIPLogic::Task_StartModifyIPEx";
    PostUI(origin, "&CModifyIPUILogic::Task_Modify_Ret",
           [ip, mac, result, error](CModifyIPUILogic& ui) { ui.Task_Modify_Ret(ip, mac, result, error); });
    PostUI(origin, "&CModifyIPUILogic::Task_StartConfig_Ret",
           [ip, mac](CModifyIPUILogic& ui) { ui.Task_StartConfig_Ret(ip, mac); });
}

// Interrupts nothing itself; it only posts the stop answer to the loop that also receives the
// results.
void CModifyIPLogic::Task_Stop()
{
    PostUI("CModifyIPLogic::Task_Stop", "&CModifyIPUILogic::Task_Stop_Ret",
           [](CModifyIPUILogic& ui) { ui.Task_Stop_Ret(); });
}
