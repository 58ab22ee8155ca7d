#include "ipconfig/ModifyIPUILogic.h"

#include "helper/ErrorText.h"
#include "helper/TaskTrace.h"
#include "ipconfig/AddressPlan.h"
#include "ipconfig/ModifyIPLogic.h"
#include "security/WipeSecret.h"
#include "session/LoginAccount.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"

#include <algorithm>
#include <cctype>
#include <cstring>

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

namespace {

constexpr int kOutstanding = 5;

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string DeviceKey(const std::string& ip, const std::string& mac)
{
    return Lower(mac) + '\n' + ip;
}

// Posts to loop 3 with the task trace's origin and target texts.
void PostWorker(const std::shared_ptr<CModifyIPLogic>& worker, const char* origin, const char* target,
                std::function<void(CModifyIPLogic&)> call)
{
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK);
    if (!loop || !worker)
        return;
    auto task = std::make_shared<CSFConcreteTask<CModifyIPLogic>>([worker, call]() { call(*worker); }, worker);
    SetTaskTraceInfo(task, TrivaneBase::ML_SDK, "ipconfig/modifyipuilogic", __LINE__, target, origin, 1);
    loop->PostTask(task);
}

} // namespace

CModifyIPUILogic::CModifyIPUILogic(std::weak_ptr<IModifyIPPage> page) : m_wpPage(std::move(page)) {}

int CModifyIPUILogic::Init()
{
    m_spLogic = std::make_shared<CModifyIPLogic>(shared_from_this());
    return 1;
}

std::shared_ptr<CModifyIPUILogic> CreateModifyIPUILogic(std::weak_ptr<IModifyIPPage> page)
{
    auto logic = std::make_shared<CModifyIPUILogic>(std::move(page));
    logic->Init();
    return logic;
}

void CModifyIPUILogic::SetModifyIPParam(std::string startIP, std::string mask, std::string gateway, int keepAddress,
                                        int dhcp)
{
    if (dhcp == 0) {
        m_bKeepAddress = keepAddress;
        m_strStartIP = std::move(startIP);
        m_strMask = std::move(mask);
        m_strGateway = std::move(gateway);
        m_spLogic->SetStaticParam(m_strMask, m_strGateway);
        m_bDHCP = 0;
    } else {
        m_bDHCP = 1;
        m_spLogic->SetDHCPMode();
    }
    m_plan.clear();
    m_planWhole = false;
}

void CModifyIPUILogic::ClearDevices()
{
    m_vecDevices.clear();
    m_deviceAt.clear();
    m_plan.clear();
    m_planWhole = false;
}

void CModifyIPUILogic::AddDevice(const DeviceInfoPtr& device)
{
    if (!device)
        return;
    auto info = std::make_shared<MODIFYIP_INFO>();
    const SearchDeviceRecord& r = device->searchRecord;
    info->nPort = r.port;
    info->strIP = FixedText(r.ip);
    info->strMac = FixedText(r.mac);
    // The batch account stays here: it is neither multicast nor written into the list's record.
    info->strUser = FixedText(device->userName);
    info->strPassword = FixedText(device->password);
    info->nFoundBy = device->foundBy;
    info->bInitialized = (r.initStatus & 3) == 1 ? 0 : 1;
    info->bP2P = device->p2pLogin;
    info->stuSearchInfo = std::make_unique<SearchDeviceRecord>();
    SearchDeviceRecord& copy = *info->stuSearchInfo;
    std::memcpy(&copy, &r, sizeof(r));
    std::memset(copy.devUser, 0, sizeof(copy.devUser));
    WipeSecret(copy.devPassword, sizeof(copy.devPassword));
    WipeSecret(copy.devPasswordLong, sizeof(copy.devPasswordLong));
    std::memset(copy.devUserLong, 0, sizeof(copy.devUserLong));
    copy.devPasswordLongValid = 0;
    copy.devUserLongValid = 0;
    if (!m_bDHCP) {
        const size_t k = m_vecDevices.size();
        if (m_bKeepAddress) {
            info->strNewIP = m_strStartIP;
        } else {
            // Device k takes the k-th host address of the segment (a skipped device still uses its k).
            // Planned ahead in doubling steps: a few passes over the segment
            // per run, not one per device added.
            if (m_plan.size() <= k && !m_planWhole) {
                const size_t wanted = std::max<size_t>(256, 2 * (k + 1));
                m_plan = PlanAddresses(m_strStartIP, m_strMask, m_strGateway, static_cast<int>(wanted));
                m_planWhole = m_plan.size() < wanted;
            }
            info->strNewIP = k < m_plan.size() ? m_plan[k] : std::string();
        }
        CopyFixedUtf8(copy.ip, info->strNewIP);
    }
    m_deviceAt.emplace(DeviceKey(info->strIP, info->strMac), m_vecDevices.size());
    m_vecDevices.push_back(info);
}

void CModifyIPUILogic::StartDevice(const char* origin, const std::shared_ptr<MODIFYIP_INFO>& info)
{
    const std::string mask = m_strMask, gateway = m_strGateway;
    if (info->nFoundBy != DEVICE_FOUND_BY_RANGE) {
        if (auto page = Page())
            page->StopSearch();
        // The task owns the record from here on.
        std::shared_ptr<const SearchDeviceRecord> record(std::move(info->stuSearchInfo));
        const std::string ip = info->strIP, mac = info->strMac;
        const bool dhcp = m_bDHCP != 0;
        PostWorker(m_spLogic, origin, "&CModifyIPLogic::Task_StartModifyIPEx",
                   [record, ip, mac, dhcp, mask, gateway](CModifyIPLogic& w) {
                       w.Task_StartModifyIPEx(*record, ip, mac, dhcp, mask, gateway);
                   });
    } else {
        info->stuSearchInfo.reset();
        const std::string ip = info->strIP, newIp = info->strNewIP, user = info->strUser,
                          password = info->strPassword, mac = info->strMac;
        const int port = info->nPort, p2p = info->bP2P, dhcp = m_bDHCP;
        PostWorker(m_spLogic, origin, "&CModifyIPLogic::Task_StartModifyIP",
                   [ip, newIp, user, password, port, mac, p2p, dhcp, mask, gateway](CModifyIPLogic& w) {
                       w.Task_StartModifyIP(ip, newIp, user, password, port, mac, p2p, dhcp, mask, gateway);
                   });
    }
}

void CModifyIPUILogic::StartModifyIP()
{
    m_bRunning = 1;
    m_bStop = 0;
    m_nCurIndex = -1;
    for (auto& info : m_vecDevices)
        info->bFinished = 0;
    m_finishedCount = 0;
    int started = 0;
    for (size_t i = 0; i < m_vecDevices.size() && started < kOutstanding; ++i) {
        auto info = m_vecDevices[i];
        ++m_nCurIndex;
        if (const uint32_t refused = CannotStart(*info)) {
            Task_Modify_Ret(info->strIP, info->strMac, 0, refused);
            continue;
        }
        ++started;
        StartDevice("CModifyIPUILogic::StartModifyIP", info);
    }
    if (started == 0) {
        m_bRunning = 0;
        if (auto page = Page())
            page->SetHeaderSortEnable(true);
    }
}

uint32_t CModifyIPUILogic::CannotStart(const MODIFYIP_INFO& info)
{
    if (!info.bInitialized)
        return kModifyIPNotInitialised;
    // A multicast device whose record an earlier start took (the page adds a
    // run's devices anew for every run) fails rather than waits for ever.
    if (info.nFoundBy != DEVICE_FOUND_BY_RANGE && !info.stuSearchInfo)
        return kModifyIPNoMemory;
    return 0;
}

void CModifyIPUILogic::ConfigNext()
{
    while (!m_bStop && m_nCurIndex + 1 < static_cast<int>(m_vecDevices.size())) {
        auto info = m_vecDevices[static_cast<size_t>(++m_nCurIndex)];
        if (const uint32_t refused = CannotStart(*info)) {
            Task_Modify_Ret(info->strIP, info->strMac, 0, refused);
            continue;
        }
        StartDevice("CModifyIPUILogic::ConfigNext", info);
        return;
    }
}

int CModifyIPUILogic::FindDevice(const std::string& ip, const std::string& mac) const
{
    const auto it = m_deviceAt.find(DeviceKey(ip, mac));
    return it == m_deviceAt.end() ? -1 : static_cast<int>(it->second);
}

std::u16string CModifyIPUILogic::AccountNoteOf(const std::string& ip, const std::string& mac, uint32_t error) const
{
    const int i = FindDevice(ip, mac);
    if (i < 0 || (error != kModifyIPBadLogin && !IsAccountRefusedCode(error)))
        return std::u16string();
    const MODIFYIP_INFO& info = *m_vecDevices[static_cast<size_t>(i)];
    return RefusedAccountNote(info.strUser, info.strPassword);
}

void CModifyIPUILogic::Task_Login_Ret(std::string ip, std::string mac, long loginHandle)
{
    const int i = FindDevice(ip, mac);
    if (i < 0)
        return;
    auto& info = m_vecDevices[static_cast<size_t>(i)];
    info->lLoginHandle = loginHandle;
    if (loginHandle <= 0) {
        info->bSucceeded = 0;
        if (auto page = Page())
            page->ShowLoginFailed(mac, ip);
    }
}

void CModifyIPUILogic::Task_Modify_Ret(std::string ip, std::string mac, int result, uint32_t error)
{
    const int i = FindDevice(ip, mac);
    if (i < 0)
        return;
    auto& info = m_vecDevices[static_cast<size_t>(i)];
    info->stuSearchInfo.reset(); // never started (not initialised): nothing needs it now
    info->bSucceeded = result > 0 ? 1 : 0;
    if (!info->bFinished)
        ++m_finishedCount;
    info->bFinished = 1;
    if (auto page = Page()) {
        page->ShowModifyResult(info->strMac, info->strIP, result > 0, result > 0 ? 0 : error);
        // The row shows where the device is now (a DHCP address is learnt at the next search).
        if (result > 0 && !m_bDHCP && !info->strNewIP.empty())
            page->DeviceMoved(info->strMac, info->strIP, info->strNewIP, m_strMask, m_strGateway);
    }
    EndIfDone();
}

void CModifyIPUILogic::EndIfDone()
{
    if (m_finishedCount >= m_vecDevices.size() && m_bRunning) {
        m_bRunning = 0;
        if (auto page = Page())
            page->SetHeaderSortEnable(true);
    }
}

void CModifyIPUILogic::Task_StartConfig_Ret(std::string, std::string) { ConfigNext(); }

void CModifyIPUILogic::Stop()
{
    m_bStop = 1;
    // No run: no device task is queued for the stop to come after.
    if (!m_bRunning) {
        Task_Stop_Ret();
        return;
    }
    PostWorker(m_spLogic, "CModifyIPUILogic::Stop", "&CModifyIPLogic::Task_Stop",
               [](CModifyIPLogic& w) { w.Task_Stop(); });
}

void CModifyIPUILogic::Task_Stop_Ret()
{
    m_nCurIndex = std::max(m_nCurIndex, static_cast<int>(m_vecDevices.size()) - 1);
    m_bRunning = 0;
    if (auto page = Page()) {
        page->SetHeaderSortEnable(true);
        page->NotifyStopped();
    }
}
