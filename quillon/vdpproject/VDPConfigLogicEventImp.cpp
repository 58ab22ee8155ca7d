#include "vdpproject/VDPConfigLogicEventImp.h"

#include "base/SFFixedText.h"
#include "helper/DevTypeHelper.h"
#include "security/WipeSecret.h"
#include "session/DeviceLogin.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "vdpconfig/VDPTypes.h"

#include <cstring>

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

struct CVDPConfigLogicEventImp::Run {
    VDPRunInput input;
    std::vector<PROJECT_DEVICE_INFO_EX> records; // loop 3 only
};

namespace {

// Login errors after which another attempt may work (time-out, a
// sub-connection or the connection failed).
bool WorthRetrying(int32_t loginError) { return loginError == 3 || loginError == 8 || loginError == 9; }

int32_t LoginOnce(const DEVICE_INFO& d, const std::string& user, const std::string& password, bool p2p,
                  int32_t& loginError)
{
    // The device's account with the user and password this run was given.
    DeviceAccount account = AccountOf(d);
    account.userName = user;
    account.password = password;
    const DeviceLoginReply reply = LoginAccount(account, p2p);
    loginError = reply.error;
    return reply.handle;
}

} // namespace

CVDPConfigLogicEventImp::CVDPConfigLogicEventImp(const std::weak_ptr<IVDPConfigLogicSink>& page)
    : m_wpPage(page), m_pProjectLogic(std::make_shared<CProjectConfigLogic>())
{
}

template <class F>
void CVDPConfigLogicEventImp::PostToSdk(F&& task)
{
    if (auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK)) {
        auto self = shared_from_this();
        loop->PostTask(std::make_shared<CSFConcreteTask<CVDPConfigLogicEventImp>>(std::forward<F>(task), self));
    }
}

template <class F>
void CVDPConfigLogicEventImp::PostToPage(F&& call)
{
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    if (!loop)
        return;
    std::weak_ptr<IVDPConfigLogicSink> page = m_wpPage;
    loop->PostTask(std::make_shared<CSFConcreteTask<CVDPConfigLogicEventImp>>([page, call]() {
        // A page gone by then gets nothing.
        if (auto sink = page.lock())
            call(*sink);
    }));
}

void CVDPConfigLogicEventImp::PostResult(const std::string& serial, int ok, uint32_t error,
                                         PROJECTT_CONFIG_RESULT result)
{
    PostToPage([serial, ok, error, result](IVDPConfigLogicSink& page) {
        page.Task_ConfigRet(serial, ok, error, result);
    });
}

PROJECT_DEVICE_INFO_EX* CVDPConfigLogicEventImp::FindProjectDevice(const std::string& serial)
{
    for (PROJECT_DEVICE_INFO_EX& d : m_vecProjectDevices)
        if (FixedText(d.szSN) == serial)
            return &d;
    return nullptr;
}

void CVDPConfigLogicEventImp::StartVdpConfig(VDPRunInput input)
{
    auto run = std::make_shared<Run>();
    run->input = std::move(input);
    PostToSdk([self = shared_from_this(), run]() { self->Task_StrartVdpConfig(run); });
}

void CVDPConfigLogicEventImp::Task_StrartVdpConfig(std::shared_ptr<Run> run)
{
    const VDPRunInput& in = run->input;
    // Records: one per bound row of a listed device, named in list order.
    VDPNameCounters names;
    for (const DEVICE_INFO& d : in.devices) {
        const QString serial = QString::fromUtf8(FixedText(d.searchRecord.serialNumber).c_str());
        for (const auto& row : in.boundRows) {
            if (row.second != serial)
                continue;
            PROJECT_DEVICE_INFO_EX record;
            FillProjectDevice(record, d, in.levels, in.params, names);
            run->records.push_back(record);
        }
    }
    LinkProjectDevices(run->records, Writers());
    // The page keeps its own copy for the results; this one stays on loop 3.
    std::vector<PROJECT_DEVICE_INFO_EX> copy = run->records;
    PostToPage([copy](IVDPConfigLogicSink& page) { page.Task_RunRecords(copy); });

    // Every checked row gets a result: its device's, or "off line" when no
    // listed device has its serial number.
    std::map<int, bool> answered;
    for (const DEVICE_INFO& d : in.devices) {
        const QString serial = QString::fromUtf8(FixedText(d.searchRecord.serialNumber).c_str());
        for (const auto& row : in.checkedRows) {
            if (row.second != serial)
                continue;
            answered[row.first] = true;
            PostToSdk([self = shared_from_this(), run, d]() { self->Task_StrartVdpConfigByLocal(run, d); });
        }
    }
    for (const auto& row : in.checkedRows)
        if (!answered.count(row.first))
            PostResult(row.second.toStdString(), 0, 0, PROJECT_CONFIG_OFFLINE);
}

void CVDPConfigLogicEventImp::Task_StrartVdpConfigByLocal(std::shared_ptr<Run> run, DEVICE_INFO device)
{
    const std::string serial = FixedText(device.searchRecord.serialNumber);
    const VDP_GLOBAL_PARAM& p = run->input.params;
    const int kind = GetDeviceGroupType(FixedText(device.searchRecord.deviceType));
    std::string user, password;
    if (kind == kVdpGroupStation) {
        user = p.zdoUser.toStdString();
        password = p.zdoPassword.toStdString();
    } else if (kind == kVdpGroupMonitor) {
        user = p.zdhUser.toStdString();
        password = p.zdhPassword.toStdString();
    } else {
        PostResult(serial, 0, 0, PROJECT_CONFIG_DEVICE_KIND_FAILED);
        return;
    }
    int32_t loginError = 0;
    int32_t login = LoginOnce(device, user, password, device.p2pLogin != 0, loginError);
    const bool retry = WorthRetrying(loginError);
    for (int attempt = 1; !login && retry && attempt < kLoginAttempts; ++attempt) {
        int32_t ignored = 0;
        login = LoginOnce(device, user, password, false, ignored);
    }
    if (!login) {
        const uint32_t error = NetGetLastError();
        WipeSecret(&password[0], password.size());
        PostResult(serial, 0, error, PROJECT_CONFIG_LOGIN_FAILED);
        return;
    }
    auto net = std::make_shared<DEVICE_NET_INFO_EX>(FillNetInfo(device));
    const std::string localAddress = FixedText(device.searchRecord.localAddress);
    const PROJECT_DEVICE_INFO_EX* found = nullptr;
    for (const PROJECT_DEVICE_INFO_EX& r : run->records)
        if (FixedText(r.szSN) == serial) {
            found = &r;
            break;
        }
    if (!found) {
        LogoutDevice(login);
        WipeSecret(&password[0], password.size());
        PostResult(serial, 0, 4, PROJECT_CONFIG_OFFLINE);
        return;
    }
    auto record = std::make_shared<PROJECT_DEVICE_INFO_EX>(*found);
    CopyFixedUtf8(net->devUserLong, user, 63);
    CopyFixedUtf8(net->devPasswordLong, password, 63);
    WipeSecret(&password[0], password.size());
    PostToSdk([self = shared_from_this(), run, record, net, localAddress, login]() {
        self->Task_ConfigDevEx(run, record, net, localAddress, login);
    });
}

void CVDPConfigLogicEventImp::Task_ConfigDevEx(std::shared_ptr<Run>, std::shared_ptr<PROJECT_DEVICE_INFO_EX> record,
                                               std::shared_ptr<DEVICE_NET_INFO_EX> net, std::string, int32_t login)
{
    CProjectConfigLogic& w = Writers();
    const PROJECT_DEVICE_INFO_EX& r = *record;
    int ok = 0;
    uint32_t error = 0;
    PROJECTT_CONFIG_RESULT result = PROJECT_CONFIG_SUCCESS;
    const bool station = r.nDevType != PROJECT_DEVICE_MONITOR;
    const std::string type = FixedText(net->deviceType), detail = FixedText(net->detailTypeLong);
    auto contains = [&](const char* word) {
        return type.find(word) != std::string::npos || detail.find(word) != std::string::npos;
    };
    // The steps in order; the first that fails ends the sequence.
    auto sequence = [&]() {
        if (r.nDevType == PROJECT_DEVICE_NONE || (contains("ZDO") && !station) || (contains("ZDH") && station)) {
            result = PROJECT_CONFIG_TYPE_FAILED;
            return;
        }
        if (login == 0) {
            error = NetGetLastError();
            result = PROJECT_CONFIG_LOGIN_FAILED;
            return;
        }
        const ProjectConfigOutcome o = w.ConfigureLoggedIn(login, r, true);
        ok = o.ok;
        error = o.error;
        result = o.result;
    };
    sequence();
    if (login != 0)
        LogoutDevice(login);
    WipeSecret(net->devPasswordLong, sizeof net->devPasswordLong);
    PostResult(FixedText(r.szSN), ok, error, result);
}

void CVDPConfigLogicEventImp::AddNodeTree(int treeItemCount)
{
    PostToSdk([self = shared_from_this(), treeItemCount]() { self->Task_AddNodeTree(treeItemCount); });
}

void CVDPConfigLogicEventImp::Task_AddNodeTree(int treeItemCount)
{
    if (treeItemCount == 0)
        PostToPage([](IVDPConfigLogicSink& page) { page.Task_InitFastNodeTree(); });
    else
        PostToPage([](IVDPConfigLogicSink& page) { page.Task_AddFastNodeTree(); });
}

void CVDPConfigLogicEventImp::InsertListCtrl(int filter, DeviceInfoPtr device, bool conflict, int type)
{
    PostToPage([filter, device, conflict, type](IVDPConfigLogicSink& page) {
        page.Task_InsertListCtrl(filter, device, conflict, type);
    });
}
