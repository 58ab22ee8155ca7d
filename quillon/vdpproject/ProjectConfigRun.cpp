// The device steps both door-phone pages share after a login, and the project
// configuration page's own search and per-device sequence.
#include "vdpproject/ProjectConfigLogic.h"

#include "base/SFFixedText.h"
#include "devicestore/SearchAccount.h"
#include "security/WipeSecret.h"
#include "session/DeviceLogin.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "vdpconfig/VDPTypes.h"

#include <chrono>
#include <cstring>
#include <thread>

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

namespace {

// Login errors after which another attempt may work (time-out, a
// sub-connection or the connection failed).
bool WorthRetrying(int32_t loginError) { return loginError == 3 || loginError == 8 || loginError == 9; }

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

} // namespace

CProjectConfigLogic::~CProjectConfigLogic()
{
    std::lock_guard<std::mutex> lock(m_searchMutex);
    StopHandlesLocked();
}

template <class F>
void CProjectConfigLogic::PostToSdk(F&& task)
{
    if (auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK))
        loop->PostTask(std::make_shared<CSFConcreteTask<CProjectConfigLogic>>(std::forward<F>(task),
                                                                              shared_from_this()));
}

template <class F>
void CProjectConfigLogic::PostToPage(F&& call)
{
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    if (!loop)
        return;
    std::weak_ptr<IProjectConfigPage> page = m_wpPage;
    loop->PostTask(std::make_shared<CSFConcreteTask<CProjectConfigLogic>>([page, call]() {
        // A page gone by then gets nothing.
        if (auto p = page.lock())
            call(*p);
    }));
}

ProjectConfigOutcome CProjectConfigLogic::ConfigureLoggedIn(int32_t login, const PROJECT_DEVICE_INFO_EX& r,
                                                            bool jsonRelations)
{
    ProjectConfigOutcome o;
    const bool station = r.nDevType != PROJECT_DEVICE_MONITOR;
    auto fail = [&](PROJECTT_CONFIG_RESULT result) {
        o.result = result;
        return o;
    };
    if (station) {
        if (!(o.ok = WriteBuildingAndDialRule(login, r.bAreaEnable, FixedText(r.szAreaNum), r.bBuildingEnable,
                                              FixedText(r.szBuildingNum), r.bUnitEnable, FixedText(r.szUnitNum),
                                              &o.error)))
            return fail(PROJECT_CONFIG_BUILDING_FAILED);
        if (!(o.ok = WriteZdoType(login, r.nDevType, &o.error)))
            return fail(PROJECT_CONFIG_TYPE_FAILED);
        if (!(o.ok = WriteSipServerType(login, r.nSipSvrKind, &o.error)))
            return fail(PROJECT_CONFIG_SIP_TYPE_FAILED);
        const int group = r.bSipServer && r.bExtNumPresent ? 1 : 0;
        if (!(o.ok = WriteZdoCallInfo(login, group, -1, FixedText(r.szCallText), &o.error)))
            return fail(PROJECT_CONFIG_ROOM_RULE_FAILED);
    }
    if (!(o.ok = WriteRoomNumbers(login, &r, &o.error)))
        return fail(PROJECT_CONFIG_ROOM_NUMBER_FAILED);
    if (!(o.ok = WriteSipServer(login, r.bSipServer, FixedText(r.szSipSvrIP), r.nSipSvrPort, FixedText(r.szSipTextA),
                                FixedText(r.szSipTextB), &o.error, FixedText(r.szSipTextC), FixedText(r.szSipTextD))))
        return fail(PROJECT_CONFIG_ROOM_RULE_FAILED);
    if (station && r.bSipServer) {
        // The SIP server steps fail with a code of their own, never as a
        // success; the device is then neither related nor restarted.
        auto serverFailed = [&](uint32_t code) {
            o.ok = 0;
            o.error = code;
            return fail(PROJECT_CONFIG_SIP_SERVER_FAILED);
        };
        std::vector<uint8_t> registrar(kRegistrarRecordSize, 0);
        const uint32_t size = static_cast<uint32_t>(kRegistrarRecordSize);
        std::memcpy(registrar.data(), &size, 4);
        if (!NetGetConfigByCommand(login, kCommandRegistrar, 0, registrar.data(), size, WaitMs(), nullptr))
            return serverFailed(NetGetLastError());
        const int32_t serverType = 1;
        std::memcpy(registrar.data() + kRegistrarTypeOffset, &serverType, 4);
        if (!NetSetConfigByCommand(login, kCommandRegistrar, 0, registrar.data(), size, WaitMs(), nullptr, nullptr))
            return serverFailed(NetGetLastError());
        if (!CopySipLocalNumber(login) || !ResetDialRuleModes(login))
            return serverFailed(NetGetLastError());
        std::string number;
        if (!GetSipLocalNumber(login, number) || number.empty())
            return serverFailed(number.empty() ? CORVA_ERR_RETURN_DATA : NetGetLastError());
        ZDO_CONTACT_RECORD centre;
        std::memset(&centre, 0, sizeof centre);
        centre.dwSize = sizeof centre;
        centre.nKind = 2;
        centre.bValid = 1;
        CopyFixedUtf8(centre.szRegisterPassword, FixedText(r.szSipTextA));
        CopyFixedUtf8(centre.szNetAddress, FixedText(r.szSipSvrIP));
        CopyFixedUtf8(centre.szExtension, "-1");
        CopyFixedUtf8(centre.szShortNumber, number);
        CopyFixedUtf8(centre.szMiddleNumber, number);
        CopyFixedUtf8(centre.szLongNumber, number);
        NET_CTRL_RECORDSET_INSERT_PARAM param;
        std::memset(&param, 0, sizeof param);
        param.dwSize = sizeof param;
        param.stuIn.dwSize = sizeof param.stuIn;
        param.stuIn.emType = CORVA_RECORD_CONTACT;
        param.stuIn.pRecords = &centre;
        param.stuIn.nBufLen = sizeof centre;
        param.stuOut.dwSize = sizeof param.stuOut;
        const bool inserted = NetDeviceControl(login, CORVA_CTRL_RECORDSET_INSERT, &param, WaitMs()) != 0;
        WipeSecret(&centre, sizeof centre);
        if (!inserted)
            return serverFailed(NetGetLastError());
    }
    o.ok = jsonRelations ? WriteRelationsJson(login, &r, &o.error) : WriteRelations(login, &r, &o.error);
    if (!o.ok)
        return fail(PROJECT_CONFIG_RELATION_FAILED);
    if (!NetReboot(login)) {
        o.error = NetGetLastError();
        o.result = PROJECT_CONFIG_REBOOT_FAILED;
    }
    return o;
}

// ---- Project configuration page: per-device sequence ----

void CProjectConfigLogic::Report(const PROJECT_DEVICE_INFO_EX& row, int ok, uint32_t error,
                                 PROJECTT_CONFIG_RESULT result)
{
    const std::string serial = FixedText(row.szSN);
    const int32_t item = row.nTreeNode;
    PostToPage([serial, item, ok, error, result](IProjectConfigPage& page) {
        page.Task_PROJECT_CONFIG_Ret(serial, item, ok, error, result);
    });
}

void CProjectConfigLogic::Task_ConfigDevEx(std::shared_ptr<PROJECT_DEVICE_INFO_EX> row,
                                           std::shared_ptr<DEVICE_NET_INFO_EX> net, std::string localAddress,
                                           int32_t secondPort)
{
    const PROJECT_DEVICE_INFO_EX& r = *row;
    DEVICE_NET_INFO_EX& n = *net;
    // A device whose kind differs from its row's is left alone.
    const std::string type = FixedText(n.deviceType), detail = FixedText(n.detailTypeLong);
    const bool monitorRow = r.nDevType == PROJECT_DEVICE_MONITOR;
    if (r.nDevType == PROJECT_DEVICE_NONE || ((Contains(type, "ZDO") || Contains(detail, "ZDO")) && monitorRow) ||
        ((Contains(type, "ZDH") || Contains(detail, "ZDH")) && !monitorRow))
        return Report(r, 0, 0, PROJECT_CONFIG_TYPE_FAILED);

    // The planned address by multicast, with the project's account (the
    // device checks it); the record goes nowhere else and is wiped after.
    const std::string user = FixedText(r.szUserName), password = FixedText(r.szPassword);
    n.devPasswordLongValid = 1;
    n.devUserLongValid = 1;
    CopyFixedUtf8(n.devUserLong, user);
    CopyFixedUtf8(n.devPasswordLong, password);
    CopyFixedUtf8(n.gateway, FixedText(r.szGateway));
    CopyFixedUtf8(n.subnetMask, FixedText(r.szNetMask));
    CopyFixedUtf8(n.ip, FixedText(r.szIP));
    n.dhcpEnabled = 0;
    CopyFixedUtf8(n.searchMethod, "Multicast");
    auto in = std::make_unique<tagNET_IN_MODIFY_BY_MULTICAST>();
    std::memset(in.get(), 0, sizeof *in);
    in->dwSize = sizeof *in;
    std::memcpy(&in->record, &n, sizeof n);
    CopyFixedUtf8(in->record.localAddress, localAddress.substr(0, 63));
    tagNET_OUT_SIZE_ONLY out{sizeof out};
    const bool moved = NetModifyDeviceByMulticast(in.get(), &out, kMulticastWaitMs) != 0;
    const uint32_t moveError = moved ? 0 : NetGetLastError();
    WipeSecret(in.get(), sizeof *in);
    WipeSecret(n.devPasswordLong, sizeof n.devPasswordLong);
    if (!moved)
        return Report(r, 0, moveError, PROJECT_CONFIG_IP_FAILED);
    if (m_sleep)
        m_sleep(kAddressSettleMs);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(kAddressSettleMs));

    // The login keeps the library's own waits (other pages share them).
    const std::string address = FixedText(n.ip);
    const int32_t port = n.port != 0 ? n.port : 80;
    int32_t result[3] = {0, 0, 0};
    int32_t login = LoginDeviceWithAccount(address, port, user, password, false, result);
    const bool retry = WorthRetrying(result[0]);
    for (int attempt = 2; !login && retry && attempt <= kLoginAttempts; ++attempt) {
        int32_t ignored[3] = {0, 0, 0};
        login = LoginDeviceWithAccount(address, attempt % 2 == 0 ? secondPort : port, user, password, false, ignored);
    }
    std::string wipe = password;
    WipeSecret(&wipe[0], wipe.size());
    if (!login)
        return Report(r, 0, NetGetLastError(), PROJECT_CONFIG_LOGIN_FAILED);
    const ProjectConfigOutcome o = ConfigureLoggedIn(login, r, false);
    LogoutDevice(login);
    Report(r, o.ok, o.error, o.result);
}

// ---- Project configuration page: search ----

void CProjectConfigLogic::StopHandlesLocked()
{
    for (int32_t handle : m_searchHandles)
        NetStopSearch(handle);
    m_searchHandles.clear();
}

void CProjectConfigLogic::StartSearch()
{
    uint64_t generation;
    {
        std::lock_guard<std::mutex> lock(m_searchMutex);
        generation = m_searchGeneration;
    }
    PostToSdk([self = shared_from_this(), generation]() { self->Task_StartSearch(generation); });
}

void CProjectConfigLogic::Task_StartSearch(uint64_t generation)
{
    std::lock_guard<std::mutex> lock(m_searchMutex);
    if (generation != m_searchGeneration)
        return;
    StopHandlesLocked();
    if (auto page = m_wpPage.lock())
        page->ClearSearchHits();
    for (const std::string& local : GetLocalIPv4Addresses()) {
        if (local.empty() || local == "0.0.0.0" || local == "127.0.0.1")
            continue;
        BroadcastSearchParam param;
        std::memset(&param, 0, sizeof param);
        param.dwSize = sizeof param;
        CopyFixedUtf8(param.localIp, local);
        param.callback = &CProjectConfigLogic::SearchDevicesPROJECT;
        param.userData = this;
        param.mode = 1;
        BroadcastSearchOutput out;
        std::memset(&out, 0, sizeof out);
        out.dwSize = sizeof out;
        const int32_t handle = NetStartSearch(&param, &out);
        if (handle != 0)
            m_searchHandles.push_back(handle);
    }
}

void CProjectConfigLogic::SearchDevicesPROJECT(int32_t, const SearchDeviceRecord* record, void* userData)
{
    if (!record || !userData)
        return;
    auto* self = static_cast<CProjectConfigLogic*>(userData);
    DeviceInfoPtr hit = MakeDeviceInfo();
    hit->searchRecord = *record;
    hit->foundBy = DEVICE_FOUND_BY_BROADCAST;
    auto page = self->m_wpPage.lock();
    if (!page || !page->IsValidSearchHit(hit) || page->IsRepeatedSearchHit(hit))
        return;
    self->PostToPage([hit](IProjectConfigPage& p) { p.Task_InsertDevice(hit); });
}

void CProjectConfigLogic::StopSearch()
{
    {
        std::lock_guard<std::mutex> lock(m_searchMutex);
        ++m_searchGeneration;
        StopHandlesLocked();
    }
    if (auto page = m_wpPage.lock())
        page->ClearSearchHits();
}

void CProjectConfigLogic::Stop()
{
    bool open;
    {
        std::lock_guard<std::mutex> lock(m_searchMutex);
        ++m_searchGeneration; // a queued start no longer starts
        open = !m_searchHandles.empty();
    }
    // No search open: the answer need not wait for loop 3.
    if (!open) {
        if (auto page = m_wpPage.lock())
            page->Task_StopSearch_Ret();
        return;
    }
    PostToSdk([self = shared_from_this()]() { self->Task_StopSearch(); });
}

void CProjectConfigLogic::Task_StopSearch()
{
    {
        std::lock_guard<std::mutex> lock(m_searchMutex);
        StopHandlesLocked();
    }
    if (auto page = m_wpPage.lock())
        page->ClearSearchHits();
    PostToPage([](IProjectConfigPage& page) { page.Task_StopSearch_Ret(); });
}
