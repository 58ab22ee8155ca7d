#include "devinit/DevInitUILogic.h"

#include "base/SFFixedText.h"
#include "devicestore/DeviceListUILogic.h"
#include "helper/DevTypeHelper.h"
#include "helper/TaskTrace.h"
#include "session/DeviceLogin.h"
#include "tamblix/tamblix.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"

#include <json/json.h>

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstring>

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

const char* const DeviceLanguageKeywords[38] = {
    "English", "SimpChinese", "TradChinese", "Italian",  "SpanishEU", "Japanese",   "Russian",    "French",
    "German",  "Portuguese",  "Turkey",      "Polish",   "Romanian",  "Hungarian",  "Finnish",    "Estonian",
    "Korean",  "Farsi",       "Dansk",       "Czechish", "Bulgaria",  "Slovakian",  "Slovenia",   "Croatian",
    "Dutch",   "Greek",       "Ukrainian",   "Swedish",  "Serbian",   "Vietnamese", "Lithuanian", "Filipino",
    "Arabic",  "Catalan",     "Latvian",     "Thai",     "Hebrew",    "Bosnian"};

int LookUpDeviceLanguage(const std::string& name, std::string& keyword)
{
    keyword = name;
    for (int i = 0; i < 38; ++i)
        if (name == DeviceLanguageKeywords[i])
            return i;
    return 0;
}

std::string RenameDeviceLanguage(const std::string& name)
{
    if (name == "Spanish")
        return "SpanishEU";
    if (name == "SpanishEU")
        return "SpanishLatin";
    return name;
}

uint64_t DevInitNowMs()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

namespace {

constexpr int kInitWaitMs = 7000;
constexpr int kSettingsWaitMs = 10000;
constexpr int kSpecWaitMs = 3000;
constexpr uint64_t kRestartDelayMs = 5000;

// The language record of "Language": size and index.
struct LanguageRecord
{
    uint32_t dwSize;
    int32_t emLanguage;
};

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

int32_t Login(const std::string& ip, int port, const std::string& user, const std::string& pwd)
{
    NetNetworkParam net{};
    net.connectTryCount = 3000; // the second word: the connect wait
    NetSetNetworkParams(&net);
    const DeviceAccount account{ip, port == 0 ? 80 : port, user, pwd};
    return LoginAccount(account, false).handle;
}

} // namespace

CDevInitUILogic::CDevInitUILogic(std::weak_ptr<CDeviceListUILogic> owner) : m_wpDevListLogic(std::move(owner)) {}

CDevInitUILogic::~CDevInitUILogic()
{
    m_bRestartPending = false;
    if (m_pRestartTimer)
        m_pRestartTimer->stop();
}

int CDevInitUILogic::Init()
{
    if (QCoreApplication::instance()) {
        m_pRestartTimer.reset(new QTimer());
        std::weak_ptr<CDevInitUILogic> weak = shared_from_this();
        QObject::connect(m_pRestartTimer.get(), &QTimer::timeout, [weak]() {
            if (auto self = weak.lock())
                self->OnRestartTimer(DevInitNowMs());
        });
        m_pRestartTimer->start(1000);
    }
    return 1;
}

std::shared_ptr<CDevInitUILogic> CreateDevInitUILogic(std::shared_ptr<CDeviceListUILogic> owner)
{
    auto logic = std::make_shared<CDevInitUILogic>(owner);
    logic->Init();
    return logic;
}

void CDevInitUILogic::PostTo(int loopId, const char* origin, const char* target,
                             std::function<void(CDevInitUILogic&)> call, const char* file)
{
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(loopId);
    if (!loop)
        return;
    auto self = shared_from_this();
    auto task = std::make_shared<CSFConcreteTask<CDevInitUILogic>>([self, call]() { call(*self); }, self);
    SetTaskTraceInfo(task, loopId, file, __LINE__, target, origin, 1);
    loop->PostTask(task);
}

void CDevInitUILogic::PostMain(const char* origin, const char* target, std::function<void(CDevInitUILogic&)> call,
                               const char* file)
{
    PostTo(TrivaneBase::ML_MAIN, origin, target, std::move(call), file);
}

void CDevInitUILogic::PostSdk(const char* origin, const char* target, std::function<void(CDevInitUILogic&)> call,
                              const char* file)
{
    PostTo(TrivaneBase::ML_SDK, origin, target, std::move(call), file);
}

// ---- collection and selection --------------------------------------------------

void CDevInitUILogic::ResetDialogs()
{
    m_bCollecting = true;
    m_collected.clear();
    m_selection.clear();
}

void CDevInitUILogic::AddUninitDevice(const DeviceInfoPtr& device)
{
    if (!m_bCollecting || !device)
        return;
    m_collected.push_back(Lower(FixedText(device->searchRecord.mac)));
}

DeviceInfoPtr CDevInitUILogic::FindDevice(const std::string& mac) const
{
    auto list = m_wpDevListLogic.lock();
    if (!list)
        return nullptr;
    const std::string wanted = Lower(mac);
    for (const auto& device : list->GetDeviceList())
        if (device && Lower(FixedText(device->searchRecord.mac)) == wanted)
            return device;
    return nullptr;
}

DeviceInfoList CDevInitUILogic::GetDeviceList() const
{
    auto list = m_wpDevListLogic.lock();
    return list ? list->GetDeviceList() : DeviceInfoList();
}

// ---- password rules -----------------------------------------------------------------

// The list dialog asks for the rules: its requests are traced under its source.
const char* const kListDialogSource = "devinit/searchdevuninit";

void CDevInitUILogic::ReadPwdSpecifications()
{
    if (m_nDevGroup == 1) {
        PostSdk(
            "CSearchDevUninitEventImp::OnBtnOK", "&CDevInitUILogic::Task_GetDefaultPswSPecification",
            [](CDevInitUILogic& self) {
                self.PostMain("CDevInitUILogic::Task_GetDefaultPswSPecification",
                              "&CInitDevEventImp::Task_GetPwdSpecification_False", [](CDevInitUILogic& main) {
                                  if (auto sink = main.Sink())
                                      sink->OnDefaultPwdRules();
                              });
            },
            kListDialogSource);
        return;
    }
    std::string localAddress;
    int deviceClass = 0;
    std::vector<std::string> macs;
    for (const auto& mac : m_selection) {
        DeviceInfoPtr device = FindDevice(mac);
        if (!device)
            continue;
        if (macs.empty()) {
            localAddress = FixedText(device->searchRecord.localAddress);
            deviceClass = GetDeviceGroupType(FixedText(device->searchRecord.deviceType));
        }
        macs.push_back(mac);
    }
    const int group = m_nDevGroup;
    PostSdk(
        "CSearchDevUninitEventImp::OnBtnOK", "&CDevInitUILogic::Task_GetPwdSpecificationUninit",
        [macs, localAddress, deviceClass, group](CDevInitUILogic& self) {
            self.Task_GetPwdSpecificationUninit(macs, localAddress, deviceClass, group);
        },
        kListDialogSource);
}

void CDevInitUILogic::Task_GetPwdSpecificationUninit(std::vector<std::string> macs, std::string localAddress,
                                                     int deviceClass, int group)
{
    std::vector<tagNET_OUT_PWD_SPECI> specs;
    for (const auto& mac : macs) {
        tagNET_IN_PWD_SPECI in{};
        in.dwSize = sizeof(in);
        CopyFixedUtf8(in.szMac, mac);
        tagNET_OUT_PWD_SPECI spec{};
        spec.dwSize = sizeof(spec);
        if (!NetGetPasswordSpecification(&in, &spec, kSpecWaitMs,
                                         localAddress.empty() ? nullptr : localAddress.c_str())) {
            NetGetLastError();
            spec.nMaxPwdLen = group == 2 ? 0 : 32;
            spec.nMinPwdLen = group == 2 ? 0 : 8;
        }
        specs.push_back(spec);
    }
    // The records are handed over by value: loop 1 owns them from here on.
    PostMain("CDevInitUILogic::Task_GetPwdSpecificationUninit",
             "&CSearchDevUninitEventImp::Task_GetPwdSpecificationUninit_Ret",
             [specs, deviceClass](CDevInitUILogic& self) {
                 self.m_vecPwdSpec = specs;
                 if (auto sink = self.Sink())
                     sink->OnPwdSpecifications(self.m_vecPwdSpec, deviceClass);
             });
}

// ---- the run -----------------------------------------------------------------------

void CDevInitUILogic::Fail(int row, uint32_t code)
{
    if (auto sink = Sink())
        sink->OnDevInitResult(row, 0, 0, code);
}

int CDevInitUILogic::StartDevInit(const tagNET_IN_INIT_DEVICE_ACCOUNT& account, int videoFlag)
{
    return StartRun(account, videoFlag, m_nDevGroup == 2);
}

int CDevInitUILogic::StartDevInitEx(const tagNET_IN_INIT_DEVICE_ACCOUNT& account, int videoFlag)
{
    return StartRun(account, videoFlag, true);
}

int CDevInitUILogic::StartRun(const tagNET_IN_INIT_DEVICE_ACCOUNT& account, int videoFlag, bool doorPhones)
{
    auto sink = Sink();
    // Rows whose device has left the list are dropped, so each row is the device it names.
    std::vector<DeviceInfoPtr> devices;
    std::vector<size_t> specIndex;
    for (size_t i = 0; i < m_selection.size(); ++i) {
        if (DeviceInfoPtr device = FindDevice(m_selection[i])) {
            devices.push_back(device);
            specIndex.push_back(i);
        }
    }
    if (sink)
        sink->SetTaskTotal(static_cast<int>(devices.size()));
    if (devices.empty())
        return 0;
    m_user = FixedText(account.szUserName);
    m_password = FixedText(account.szPwd);
    m_langStepLive = m_bLanguageStep;

    auto specOf = [&](size_t k) -> const tagNET_OUT_PWD_SPECI* {
        return specIndex[k] < m_vecPwdSpec.size() ? &m_vecPwdSpec[specIndex[k]] : nullptr;
    };
    auto ruleOf = [](const tagNET_OUT_PWD_SPECI* s) {
        return s ? FixedText(s->szCombine) : std::string();
    };
    const uint8_t firstWay = devices[0]->searchRecord.pwdResetWay;
    const bool hasContact = account.szCellPhone[0] != '\0' || account.szMail[0] != '\0';
    // The reference rules: door phones take the first device that has any.
    size_t reference = 0;
    if (doorPhones)
        for (size_t k = 0; k < devices.size(); ++k)
            if (specOf(k) && specOf(k)->nMaxPwdLen != 0) {
                reference = k;
                break;
            }
    const std::string referenceRule = ruleOf(specOf(reference));

    int posted = 0;
    for (size_t k = 0; k < devices.size(); ++k) {
        const DeviceInfoPtr& device = devices[k];
        const SearchDeviceRecord& record = device->searchRecord;
        if (sink)
            sink->AddResultRow(record);
        const int row = static_cast<int>(k);
        const bool rulesDiffer = m_nDevGroup != 1 && ruleOf(specOf(k)) != referenceRule;
        if (doorPhones) {
            if (!specOf(k) || specOf(k)->nMaxPwdLen == 0) {
                Fail(row, kDevInitNoPwdRules);
                continue;
            }
            if (rulesDiffer) {
                Fail(row, kDevInitPwdRulesMismatch);
                continue;
            }
            if (record.pwdResetWay != firstWay && hasContact) {
                Fail(row, kDevInitResetWayMismatch);
                continue;
            }
        } else {
            if ((record.pwdResetWay & 2) != (firstWay & 2)) {
                Fail(row, rulesDiffer ? kDevInitPwdRulesMismatch : kDevInitResetWayMismatch);
                continue;
            }
            if (rulesDiffer) {
                Fail(row, kDevInitPwdRulesMismatch);
                continue;
            }
        }
        InitJob job;
        job.account = account;
        job.account.byPwdResetWay = record.pwdResetWay;
        CopyFixedUtf8(job.account.szMac, FixedText(record.mac).substr(0, 39));
        job.device = device;
        job.row = row;
        job.group = m_nDevGroup;
        job.videoFlag = videoFlag;
        job.localAddress = FixedText(record.localAddress);
        job.languageStep = m_bLanguageStep;
        job.ip = FixedText(record.ip);
        job.port = record.port;
        // The second start's rules post the door phones' task or the general one.
        const int group = doorPhones && m_nDevGroup != 2 ? 1 : m_nDevGroup;
        const char* target = group == 3 || group == 4 || group == 5 ? "&CDevInitUILogic::Task_DevInitAccount"
                             : group == 2                           ? "&CDevInitUILogic::Task_VDPDevInit"
                                                                    : "&CDevInitUILogic::Task_DevInit";
        // Door phones are started by the run's second start, as its own check rules them.
        PostSdk(doorPhones ? "CDevInitUILogic::StartDevInitEx" : "CDevInitUILogic::StartDevInit", target,
                [job, group](CDevInitUILogic& self) {
                    if (group == 3 || group == 4 || group == 5)
                        self.Task_DevInitAccount(job);
                    else if (group == 2)
                        self.Task_VDPDevInit(job);
                    else
                        self.Task_DevInit(job);
                });
        ++posted;
    }
    return posted;
}

void CDevInitUILogic::ReportSuccess(const char* origin, const DeviceInfoPtr& device)
{
    PostMain(origin, "&CDeviceListUILogic::Task_InitDevice_Success", [device](CDevInitUILogic& self) {
        if (auto list = self.m_wpDevListLogic.lock())
            list->Task_InitDevice_Success(device);
    });
}

void CDevInitUILogic::Task_DevInit(InitJob job)
{
    job.account.dwSize = sizeof(job.account);
    tagNET_OUT_SIZE_ONLY out{sizeof(out)};
    const char* local = job.localAddress.empty() ? nullptr : job.localAddress.c_str();
    if (!NetInitDevice(&job.account, &out, kInitWaitMs, local)) {
        const uint32_t error = NetGetLastError();
        const int row = job.row;
        PostMain("CDevInitUILogic::Task_DevInit", "&CInitDevResultEventImp::Task_DevInit_Ret",
                 [row, error](CDevInitUILogic& self) {
                     if (auto sink = self.Sink())
                         sink->OnDevInitResult(row, 0, 0, error);
                 });
        return;
    }
    tagNET_IN_INIT_DEVICE_SETTINGS settings{};
    settings.dwSize = sizeof(settings);
    settings.wSwitches = job.group == 2 ? 0x0200 : 0x0202;
    CopyFixedLocal(settings.szUserName, FixedText(job.account.szUserName), 126);
    CopyFixedLocal(settings.szPwd, FixedText(job.account.szPwd), 126);
    CopyFixedUtf8(settings.szMac, FixedText(job.account.szMac).substr(0, 38));
    settings.dwVideoStandard = job.videoFlag != 0 ? 2 : 0;
    tagNET_OUT_SIZE_ONLY out2{sizeof(out2)};
    const int ok = NetInitDeviceSettings(&settings, &out2, kSettingsWaitMs, local) ? 1 : 0;
    const uint32_t error = ok ? 0 : NetGetLastError();
    ReportSuccess("CDevInitUILogic::Task_DevInit", job.device);
    const int row = job.row;
    PostMain("CDevInitUILogic::Task_DevInit", "&CInitDevResultEventImp::Task_DevInit_Ret",
             [row, ok, error](CDevInitUILogic& self) {
                 if (auto sink = self.Sink())
                     sink->OnDevInitResult(row, 1, ok, error);
             });
}

void CDevInitUILogic::Task_DevInitAccount(InitJob job)
{
    job.account.dwSize = sizeof(job.account);
    tagNET_OUT_SIZE_ONLY out{sizeof(out)};
    const char* local = job.localAddress.empty() ? nullptr : job.localAddress.c_str();
    const int ok = NetInitDevice(&job.account, &out, kInitWaitMs, local) ? 1 : 0;
    const uint32_t error = ok ? 0 : NetGetLastError();
    if (ok)
        ReportSuccess("CDevInitUILogic::Task_DevInitAccount", job.device);
    const int row = job.row;
    PostMain("CDevInitUILogic::Task_DevInitAccount", "&CInitDevResultEventImp::Task_DevInit_Ret",
             [row, ok, error](CDevInitUILogic& self) {
                 if (auto sink = self.Sink())
                     sink->OnDevInitResult(row, ok, 1, error);
             });
}

void CDevInitUILogic::Task_VDPDevInit(InitJob job)
{
    job.account.dwSize = sizeof(job.account);
    tagNET_OUT_SIZE_ONLY out{sizeof(out)};
    const char* local = job.localAddress.empty() ? nullptr : job.localAddress.c_str();
    const int ok = NetInitDevice(&job.account, &out, kInitWaitMs, local) ? 1 : 0;
    const uint32_t error = ok ? 0 : NetGetLastError();
    if (ok) {
        ReportSuccess("CDevInitUILogic::Task_VDPDevInit", job.device);
        if (job.row == 0 && m_langStepLive) {
            std::vector<std::string> names;
            const bool read = GetLanguageInfo(job.ip, job.port, FixedText(job.account.szUserName),
                                              FixedText(job.account.szPwd), names);
            m_langStepLive = read;
            if (read)
                PostMain(
                    "CLanguageDlg::GetLanguageInfo", "&CLanguageDlg::GetLang_Ret",
                    [names](CDevInitUILogic& self) {
                        if (auto sink = self.Sink())
                            sink->OnLanguages(names);
                    },
                    "devinit/languagedlg");
        }
    }
    const int row = job.row;
    const bool ex = m_langStepLive;
    PostMain("CDevInitUILogic::Task_VDPDevInit",
             ex ? "&CInitDevResultEventImp::Task_DevInitEx_Ret" : "&CInitDevResultEventImp::Task_DevInit_Ret",
             [row, ok, error, ex](CDevInitUILogic& self) {
                 self.m_bLanguageStep = ex;
                 if (auto sink = self.Sink()) {
                     if (ex)
                         sink->OnDevInitExResult(row, ok, error);
                     else
                         sink->OnDevInitResult(row, ok, 1, error);
                 }
             });
}

// ---- languages -------------------------------------------------------------------

bool CDevInitUILogic::GetLanguageInfo(const std::string& ip, int port, const std::string& user, const std::string& pwd,
                                      std::vector<std::string>& names)
{
    names.clear();
    const int32_t handle = Login(ip, port, user, pwd);
    if (!handle) {
        NetGetLastError();
        return false;
    }
    tagNET_IN_DEV_LANGUAGES in{sizeof(in)};
    auto out = std::make_unique<tagNET_OUT_DEV_LANGUAGES>();
    std::memset(out.get(), 0, sizeof(*out));
    out->dwSize = sizeof(*out);
    if (!NetGetDeviceLanguages(handle, &in, out.get(), 5000)) {
        NetGetLastError();
        LogoutDevice(handle);
        return false;
    }
    LogoutDevice(handle);
    // A device's count and names are bounded by the record, whatever it claims.
    const int count = std::max(0, std::min<int>(out->nCount, 50));
    for (int i = 0; i < count; ++i) {
        std::string name = BoundedText(out->szNames[i], sizeof(out->szNames[i]));
        if (!name.empty())
            names.push_back(name);
    }
    return true;
}

bool CDevInitUILogic::SetDeviceLanguage(const std::string& ip, int port, const std::string& user,
                                        const std::string& pwd, int index, const std::string& keyword, uint32_t& error)
{
    const int32_t handle = Login(ip, port, user, pwd);
    if (!handle) {
        error = NetGetLastError();
        return false;
    }
    bool ok = false;
    std::vector<char> buffer(32768, 0);
    if (index != 0 || keyword == "English") {
        LanguageRecord record{sizeof(LanguageRecord), index};
        if (!CORVA_PacketData("Language", &record, sizeof(record), buffer.data(),
                              static_cast<uint32_t>(buffer.size())) ||
            !NetSetNamedConfig(handle, "Language", -1, buffer.data(), static_cast<uint32_t>(buffer.size()), nullptr,
                               nullptr, 5000)) {
            error = NetGetLastError();
            LogoutDevice(handle);
            return false;
        }
        ok = true;
    } else {
        // The name the device reported goes in as a JSON value, never pasted into text.
        Json::Value request;
        request["method"] = "configManager.setConfig";
        request["params"]["name"] = "Language";
        request["params"]["table"] = keyword == "SpanishLatin" ? std::string("SpanishEU") : keyword;
        const std::string text = Json::FastWriter().write(request);
        if (!NetSendJsonRequest(handle, text.c_str(), static_cast<uint32_t>(text.size()), buffer.data(),
                                static_cast<uint32_t>(buffer.size()), 0, 3000)) {
            error = NetGetLastError();
            LogoutDevice(handle);
            return false;
        }
        ok = true;
    }
    Json::Value tags;
    tags["SetFlag"] = true;
    const std::string tagText = Json::StyledWriter().write(tags);
    if (!NetSetNamedConfig(handle, "LanguageTags", -1, tagText.c_str(), static_cast<uint32_t>(tagText.size() + 1),
                           nullptr, nullptr, 10000))
        error = NetGetLastError();
    LogoutDevice(handle);
    return ok;
}

void CDevInitUILogic::StartSwitchLang(int index, const std::string& keyword)
{
    struct Target
    {
        int row;
        std::string ip;
        int port;
    };
    std::vector<Target> targets;
    int row = 0;
    for (const auto& mac : m_selection) {
        DeviceInfoPtr device = FindDevice(mac);
        if (!device)
            continue;
        if (!IsDeviceUninitialized(device->searchRecord.initStatus))
            targets.push_back({row, FixedText(device->searchRecord.ip), device->searchRecord.port});
        ++row;
    }
    // An earlier step's queue goes now: its devices must not restart while this step sets their language.
    m_vecRestartDevices.clear();
    m_bRestartPending = false;
    const std::string user = m_user, pwd = m_password;
    PostSdk(
        "CInitDevResultEventImp::OnBtnOK", "&CDevInitUILogic::StartSwitchLang",
        [targets, user, pwd, index, keyword](CDevInitUILogic& self) {
            std::vector<DEV_INIT_RESTART> restarts;
            for (const auto& t : targets) {
                uint32_t error = 0;
                const bool ok = SetDeviceLanguage(t.ip, t.port, user, pwd, index, keyword, error);
                if (ok) {
                    DEV_INIT_RESTART entry{};
                    CopyFixedUtf8(entry.szUser, user);
                    CopyFixedUtf8(entry.szPwd, pwd);
                    CopyFixedUtf8(entry.szIP, t.ip);
                    entry.nPort = static_cast<uint32_t>(t.port);
                    restarts.push_back(entry);
                }
                const int row = t.row;
                self.PostMain("CDevInitUILogic::StartSwitchLang", "&CInitDevResultEventImp::Task_Lang_Ret",
                              [row, ok, error](CDevInitUILogic& main) {
                                  if (auto sink = main.Sink())
                                      sink->OnLangResult(row, ok, error);
                              });
            }
            const uint64_t now = DevInitNowMs();
            self.PostMain("CDevInitUILogic::StartSwitchLang", "&CDevInitUILogic::Task_QueueRestarts",
                          [restarts, now](CDevInitUILogic& main) { main.Task_QueueRestarts(restarts, now); });
        },
        "devinit/initdevresult");
}

void CDevInitUILogic::Task_QueueRestarts(std::vector<DEV_INIT_RESTART> devices, uint64_t nowMs)
{
    m_vecRestartDevices.clear();
    for (const auto& d : devices)
        m_vecRestartDevices.push_back(std::make_shared<DEV_INIT_RESTART>(d));
    if (!m_vecRestartDevices.empty()) {
        m_nRestartStamp = nowMs;
        m_bRestartStampSet = true;
        m_bRestartPending = true;
    }
}

void CDevInitUILogic::OnRestartTimer(uint64_t nowMs)
{
    if (!m_bRestartStampSet) {
        m_nRestartStamp = nowMs;
        m_bRestartStampSet = true;
        return;
    }
    if (nowMs < m_nRestartStamp || nowMs - m_nRestartStamp < kRestartDelayMs)
        return;
    if (!m_bRestartPending) {
        m_nRestartStamp = nowMs;
        return;
    }
    std::vector<DEV_INIT_RESTART> devices;
    for (const auto& d : m_vecRestartDevices)
        devices.push_back(*d);
    m_vecRestartDevices.clear();
    m_bRestartPending = false;
    m_nRestartStamp = nowMs;
    // Logins and reboots block: they run on loop 3, not on the interface thread.
    PostSdk("CDevInitUILogic::OnRestartTimer", "&CDevInitUILogic::RestartDevices",
            [devices](CDevInitUILogic&) { RestartDevices(devices); });
}

void CDevInitUILogic::RestartDevices(const std::vector<DEV_INIT_RESTART>& devices)
{
    for (const auto& d : devices) {
        const int32_t handle = Login(BoundedText(d.szIP, sizeof(d.szIP)), static_cast<int>(d.nPort),
                                     BoundedText(d.szUser, sizeof(d.szUser)), BoundedText(d.szPwd, sizeof(d.szPwd)));
        if (!handle) {
            NetGetLastError();
            continue;
        }
        if (!NetReboot(handle))
            NetGetLastError();
        LogoutDevice(handle);
    }
}

void CDevInitUILogic::ClearInitialisedResults()
{
    auto sink = Sink();
    int row = 0;
    for (const auto& mac : m_selection) {
        DeviceInfoPtr device = FindDevice(mac);
        if (!device)
            continue;
        if (!IsDeviceUninitialized(device->searchRecord.initStatus) && sink)
            sink->ClearResultPicture(row);
        ++row;
    }
}
