// Interface side of the device session: entry points, result members and
// the batch run.
#include "configsession/LoginUILogic.h"
#include "session/LoginAccount.h"

#include "configsession/LoginVDPLogic.h"
#include "configsession/SessionTasks.h"
#include "helper/LangText.h"
#include "widgets/SFVideoWindow.h"

#include <algorithm>
#include <cstring>

namespace {

const char kSource[] = "devconfig/loginuilogic";

// The names that the encode query answers.
bool IsQueryName(const std::string& name)
{
    static const char* const kNames[] = {
        "EncodeMode",     "Resolution",         "Frame",           "BitRate",         "BitRateControl",
        "ImageQuality",   "Sub1Ability",        "Sub1VideoEnable", "Sub1EncodeMode",  "Sub1Resolution",
        "Sub1Frame",      "Sub1BitRate",        "Sub1BitRateControl", "Sub1ImageQuality", "Sub1AudioEnable",
        "AudioEnable",    "Sub1AudioEncode",    "AudioEncode",     "AudioSF"};
    for (const char* n : kNames)
        if (name == n)
            return true;
    return false;
}

// Result state of a failed batch login, by the login error.
// The result states of a refused account ("Incorrect username or password.",
// "Account doesn't exist.").
const int32_t kStateWrongPassword = 12;
const int32_t kStateNoSuchAccount = 11;

int LoginFailureState(int error, int current)
{
    switch (error) {
    case -1: return 5;
    case 0: return 13; // no handle and no error: still a failed login
    case 1: return kStateWrongPassword;
    case 2: return kStateNoSuchAccount;
    case 3: return 10;
    case 4: return 9;
    case 5: return 8;
    case 6: return 7;
    case 7: return 6;
    case 8:
    case 9: return 14;
    default: return error >= 10 ? 13 : current;
    }
}

} // namespace

std::shared_ptr<CLoginUILogic> CreateLoginUILogic(const std::weak_ptr<ISessionHost>& host)
{
    auto session = std::make_shared<CLoginUILogic>(host);
    session->Init();
    return session;
}

CLoginUILogic::CLoginUILogic(const std::weak_ptr<ISessionHost>& host) : m_host(host) {}

CLoginUILogic::~CLoginUILogic() = default;

int32_t CLoginUILogic::Init()
{
    std::shared_ptr<CLoginUILogic> self = shared_from_this();
    m_worker = std::make_shared<CLoginLogic>(self);
    m_vdpWorker = std::make_shared<CLoginVDPLogic>(self);
    return 1;
}

template <class W>
void CLoginUILogic::PostWorker(const std::shared_ptr<W>& worker, const char* origin, const char* target,
                               std::function<void(W&)> call)
{
    W* raw = worker.get();
    // The task's results are traced as coming from it: "&CLoginLogic::Task_X"
    // runs as "CLoginLogic::Task_X".
    std::string task = target != nullptr && target[0] == '&' ? target + 1 : std::string(target ? target : "");
    PostSessionTask<W>(
        TrivaneBase::ML_SDK, worker,
        [raw, call, task]() {
            WorkerTaskScope scope(task);
            call(*raw);
        },
        kSource, std::string("CLoginUILogic::") + origin, target);
}

int32_t CLoginUILogic::GetDevLoginHandle() const { return m_worker ? m_worker->GetLoginHandle() : 0; }

int32_t CLoginUILogic::GetVideoStandard(int channel) const
{
    // No table yet, or a channel outside it: PAL.
    if (!m_videoStandards || channel < 0 || channel >= static_cast<int>(m_videoStandards->size()))
        return 0;
    return (*m_videoStandards)[static_cast<size_t>(channel)];
}

void CLoginUILogic::AddOutstanding(int delta)
{
    if (auto host = Host())
        host->AddOutstanding(delta);
}

void CLoginUILogic::ShowMessage(const char16_t* text, const char16_t* title)
{
    if (auto host = Host())
        host->ShowMessage(GetLangTextString(text), GetLangTextString(title));
}

// ---------------------------------------------------------------------------
// Setters

void CLoginUILogic::SetDevType(int deviceGroup, ENUM_DEVSGROUP_TYPE kind)
{
    m_nDeviceGroup = deviceGroup;
    m_emDevKind = kind;
}

void CLoginUILogic::SetACSIntParam(ENUM_ACS_EVENTS kind, int32_t value, int32_t unused)
{
    (void)unused;
    switch (kind) {
    case ACS_CARDNO_CONVERT:
        if (m_accessEvent)
            m_accessEvent->nCardNoConvert = value;
        break;
    case ACS_TCP_PORT:
        if (m_dvrip)
            m_dvrip->nTcpPort = value;
        break;
    case ACS_OSDP: m_bOSDP = value > 0; break;
    case ACS_COMM_BITRATE: m_byBaudIndex = static_cast<uint8_t>(value & 0xff); break;
    case ACS_COMM_PORT: m_nPortIndex = value; break;
    case ACS_DOOR: m_nDoorIndex = value; break;
    default: break;
    }
}

void CLoginUILogic::SetACSStrParam(ENUM_ACS_EVENTS kind, const std::string& text)
{
    if (kind == ACS_EXPORT_SYSLOG)
        m_strExportPath = text;
}

void CLoginUILogic::SetAndroidConfig(int32_t subKind, const std::string& config, int32_t debug,
                                     const std::string& logFolder)
{
    m_nAndroidSubKind = subKind;
    m_strAndroidConfig = config;
    m_nAndroidDebug = debug;
    m_strAndroidLogFolder = logFolder;
}

ACS_PARAM_VALUES CLoginUILogic::AcsValues() const
{
    ACS_PARAM_VALUES v;
    v.bHaveAccessEvent = m_accessEvent && m_bAccessEventGood;
    v.nCardNoConvert = m_accessEvent ? m_accessEvent->nCardNoConvert : 0;
    v.bHaveDVRIP = m_dvrip && m_bDvripGood;
    v.nTcpPort = m_dvrip ? m_dvrip->nTcpPort : 0;
    v.nPortIndex = m_nPortIndex;
    v.bOSDP = m_bOSDP;
    v.byBaudIndex = m_byBaudIndex;
    v.nDoor = m_nDoorIndex;
    return v;
}

// ---------------------------------------------------------------------------
// Login and logout

void CLoginUILogic::ResetDeviceState()
{
    m_nLoginHandle = 0;
    std::fill(std::begin(m_flags), std::end(m_flags), 0);
    m_nCodeChannelCount = 0;
    m_channelReadFailure = ChannelReadFailure::None;
    m_nType20 = 0;
    m_nSlashFlag = 0;
    m_bPlaying = 0;
    m_strDeviceType.clear();
    std::memset(m_szAddress, 0, sizeof(m_szAddress));
    m_bDvripGood = false;
    m_bAccessEventGood = false;
}

void CLoginUILogic::LoginDevice(std::string address, int32_t port, std::string userName, std::string password,
                                int32_t reserved, std::string mac, bool isConfigDevice, int32_t p2p)
{
    (void)reserved;
    ResetDeviceState();
    m_strDeviceIP = address;
    m_strUserName = userName;
    m_strPassword = password;
    m_strDeviceMac = mac;
    m_nDevicePort = port;
    CopyFixedUtf8(m_szAddress, address, 63);
    int kind = m_emDevKind;
    // No search record here: a failed type query has no stored type to give.
    if (m_vdpWorker)
        m_vdpWorker->SetStoredDeviceType(std::string());
    if (kind == DEVSGROUP_VDP)
        PostWorker<CLoginVDPLogic>(m_vdpWorker, "LoginDevice", "&CLoginVDPLogic::Task_LoginDevice",
                                   [=](CLoginVDPLogic& w) {
                                       w.Task_LoginDevice(address, port, userName, password, isConfigDevice, p2p, 2);
                                   });
    else
        PostWorker<CLoginLogic>(m_worker, "LoginDevice", "&CLoginLogic::Task_LoginDevice", [=](CLoginLogic& w) {
            w.Task_LoginDevice(address, port, userName, password, isConfigDevice, p2p, kind);
        });
}

void CLoginUILogic::LoginDeviceEx(const SearchDeviceRecord* record, std::string userName, std::string password,
                                  int32_t reserved, bool isConfigDevice, int32_t p2p)
{
    if (!record)
        return;
    ResetDeviceState();
    m_strDeviceIP = FixedText(record->ip);
    m_strUserName = userName;
    m_strPassword = password;
    m_strDeviceMac = FixedText(record->mac);
    m_nDevicePort = record->port;
    m_strDeviceModel = FixedText(record->detailType);
    m_bP2P = p2p != 0;
    CopyFixedUtf8(m_szAddress, m_strDeviceIP, 63);
    (void)reserved;
    std::string address = m_strDeviceIP;
    int32_t port = m_nDevicePort;
    int kind = m_emDevKind;
    if (m_vdpWorker)
        m_vdpWorker->SetStoredDeviceType(FixedText(record->deviceType));
    if (kind == DEVSGROUP_VDP)
        PostWorker<CLoginVDPLogic>(m_vdpWorker, "LoginDeviceEx", "&CLoginVDPLogic::Task_LoginDevice",
                                   [=](CLoginVDPLogic& w) {
                                       w.Task_LoginDevice(address, port, userName, password, isConfigDevice, p2p, 2);
                                   });
    else
        PostWorker<CLoginLogic>(m_worker, "LoginDeviceEx", "&CLoginLogic::Task_LoginDevice", [=](CLoginLogic& w) {
            w.Task_LoginDevice(address, port, userName, password, isConfigDevice, p2p, kind);
        });
}

void CLoginUILogic::LogoutDev()
{
    if (!m_pVideoWindow)
        return;
    if (auto host = Host()) {
        host->ClearVideoPane();
        host->ShowLoading(false);
        host->ShowLoginError(false, 0);
        host->EnableTabButtons(false);
        host->EnableImageControls(false);
        host->EnableEncodeControls(false);
        host->EnablePeriodControls(false);
        host->ShowACSTab(false);
        host->ShowAndroidTab(false, true);
        host->ShowZALTab(false);
        host->ShowVDPTab(0x80, false);
        host->ShowNoDeviceHint(true);
    }
    if (m_emDevKind == DEVSGROUP_VDP)
        PostWorker<CLoginVDPLogic>(m_vdpWorker, "LogoutDev", "&CLoginVDPLogic::Task_LogoutDev",
                                   [](CLoginVDPLogic& w) { w.Task_LogoutDev(); });
    else
        PostWorker<CLoginLogic>(m_worker, "LogoutDev", "&CLoginLogic::Task_LogoutDev",
                                [](CLoginLogic& w) { w.Task_LogoutDev(); });
}

void CLoginUILogic::StopForExit()
{
    // No further batch device starts; the queued ones end with their logouts.
    m_bBatchNotStarted = 1;
    if (m_worker->GetLoginHandle() == 0 && m_vdpWorker->GetLoginHandle() == 0 && !m_bBatchRunning) {
        // Nothing to end: the exit need not wait for the worker loop.
        Task_LogoutDev_Ret();
        return;
    }
    // A worker that holds a login, or both while a batch runs, logs out;
    // each reports the module stopped. A worker without either has nothing to
    // end and is not waited for.
    if (m_bBatchRunning || m_vdpWorker->GetLoginHandle() != 0)
        PostWorker<CLoginVDPLogic>(m_vdpWorker, "StopForExit", "&CLoginVDPLogic::Task_LogoutDev",
                                   [](CLoginVDPLogic& w) { w.Task_LogoutDev(); });
    if (m_bBatchRunning || m_worker->GetLoginHandle() != 0)
        PostWorker<CLoginLogic>(m_worker, "StopForExit", "&CLoginLogic::Task_LogoutDev",
                                [](CLoginLogic& w) { w.Task_LogoutDev(); });
}

void CLoginUILogic::Task_LoginDevice_Ret(long handle, int32_t errorCode, int32_t slashFlag, std::string password,
                                         std::string userName, int32_t channelCount, bool isConfigDevice)
{
    (void)userName;
    m_nSlashFlag = slashFlag;
    m_nLoginHandle = static_cast<int32_t>(handle);
    if (handle == 0) {
        UpdateConfigPages(0, errorCode);
        return;
    }
    if (password.empty() || password == m_strInitialPassword) {
        auto host = Host();
        if (host && host->OnLoginDevice(isConfigDevice))
            return;
    }
    GetDevInformation(channelCount, isConfigDevice);
}

void CLoginUILogic::DropDeadLogin(int32_t handle)
{
    if (m_vdpWorker && m_vdpWorker->GetLoginHandle() == handle)
        PostWorker<CLoginVDPLogic>(m_vdpWorker, "DropDeadLogin", "&CLoginVDPLogic::Task_DropLogin",
                                   [handle](CLoginVDPLogic& w) { w.Task_DropLogin(handle); });
    if (m_worker && m_worker->GetLoginHandle() == handle)
        PostWorker<CLoginLogic>(m_worker, "DropDeadLogin", "&CLoginLogic::Task_DropLogin",
                                [handle](CLoginLogic& w) { w.Task_DropLogin(handle); });
}

void CLoginUILogic::Task_LogoutDev_Ret()
{
    if (auto host = Host())
        host->NotifyModuleStopped(2);
}

void CLoginUILogic::ModifyPwd(std::string oldPassword, std::string newPassword, int flag)
{
    if (m_emDevKind == DEVSGROUP_VDP)
        PostWorker<CLoginVDPLogic>(m_vdpWorker, "ModifyPwd", "&CLoginVDPLogic::Task_ModifyPwd",
                                   [=](CLoginVDPLogic& w) { w.Task_ModifyPwd(newPassword, oldPassword, flag); });
    else
        PostWorker<CLoginLogic>(m_worker, "ModifyPwd", "&CLoginLogic::Task_ModifyPwd",
                                [=](CLoginLogic& w) { w.Task_ModifyPwd(newPassword, oldPassword, flag); });
}

void CLoginUILogic::Task_ModifyPwd_Ret(int channelCount, std::string userName, std::string newPassword, int result,
                                       int flag)
{
    if (result > 0) {
        if (auto host = Host())
            host->StoreDeviceLogin(userName.substr(0, 31), newPassword.substr(0, 63));
        m_strPassword = newPassword;
        GetDevInformation(channelCount, flag != 0);
        return;
    }
    if (result == -2)
        ShowMessage(u"User not found.", u"Error");
    else if (result == -3)
        ShowMessage(u"The password is too long for the device.", u"Error");
    UpdateConfigPages(0, 11);
}

void CLoginUILogic::Task_GetCommGlobal_Ret(std::shared_ptr<tagCFG_COMMGLOBAL_INFO> record)
{
    if (auto host = Host())
        host->SetCommGlobal(record);
}

void CLoginUILogic::Task_GetAlarmInfo_Ret(std::shared_ptr<tagCFG_ALARMIN_INFO> record, int zone, int last)
{
    if (auto host = Host())
        host->SetAlarmZone(record, zone, last);
}

// ---------------------------------------------------------------------------
// Reads after login

void CLoginUILogic::GetDevInformation(int32_t channelCount, bool isConfigDevice)
{
    m_nLoginChannelCount = channelCount;
    for (int i : {REPLY_SOFTWARE, REPLY_DSP_CAPABILITY, REPLY_FUNCTION_LIST, REPLY_ENCODE_INFO, REPLY_ACCESS_EVENT,
                  REPLY_DVRIP})
        m_flags[i] = 0;
    m_flags[REPLY_FIRST_PICTURE_LOAD] = 1;
    m_bPlaying = 0;
    auto host = Host();
    switch (m_emDevKind) {
    case DEVSGROUP_CONFIG:
        PostWorker<CLoginLogic>(m_worker, "GetDevInformation", "&CLoginLogic::Task_GetDevDspInfo",
                                [](CLoginLogic& w) { w.Task_GetDevDspInfo(); });
        PostWorker<CLoginLogic>(m_worker, "GetDevInformation", "&CLoginLogic::Task_GetCodeChannelParams",
                                [=](CLoginLogic& w) { w.Task_GetCodeChannelParams(channelCount, isConfigDevice); });
        break;
    case DEVSGROUP_ACS:
        AddOutstanding(1);
        PostWorker<CLoginLogic>(m_worker, "GetDevInformation", "&CLoginLogic::Task_GetAccessEventInfo",
                                [](CLoginLogic& w) { w.Task_GetAccessEventInfo(0); });
        AddOutstanding(1);
        PostWorker<CLoginLogic>(m_worker, "GetDevInformation", "&CLoginLogic::Task_GetDVRIPInfo",
                                [](CLoginLogic& w) { w.Task_GetDVRIPInfo(); });
        AddOutstanding(1);
        PostWorker<CLoginLogic>(m_worker, "GetDevInformation", "&CLoginLogic::Task_GetCommRelatedInfo",
                                [](CLoginLogic& w) { w.Task_GetCommRelatedInfo(); });
        AddOutstanding(1);
        PostWorker<CLoginLogic>(m_worker, "GetDevInformation", "&CLoginLogic::Task_GetAutoRegisterInfo",
                                [](CLoginLogic& w) { w.Task_GetAutoRegisterInfo(); });
        GetACSAutoRegCaps();
        if (host)
            host->StartLoadingACSTab();
        break;
    case DEVSGROUP_ANDROID:
        if (host)
            host->ShowAndroidTab(true, false);
        break;
    case DEVSGROUP_ZAL:
        PostWorker<CLoginLogic>(m_worker, "GetDevInformation", "&CLoginLogic::Task_GetZALDevInfo",
                                [](CLoginLogic& w) { w.Task_GetZALDevInfo(); });
        if (host) {
            host->StartLoadingZALTab();
            host->ShowZALTab(true);
        }
        break;
    case DEVSGROUP_VDP:
        if (host)
            host->PrepareVDPTab(m_nDeviceGroup);
        if (m_nDeviceGroup == 0x83) {
            SetVDPConfig(0);
        } else if (m_nDeviceGroup == 0x82) {
            SetVDPConfig(5);
        } else if (m_nDeviceGroup == 0x81) {
            if (host)
                host->ResetZDHTab(2);
            SetVDPConfig(2);
            SetVDPConfig(11);
            if (host)
                host->ResetZDHFields();
            SetVDPConfig(13);
        }
        break;
    default:
        break;
    }
}

namespace {

// The door-phone worker's member that an operation (0 to 15) runs, as its
// trace names it.
const char* VDPOperationTarget(int32_t operation)
{
    switch (operation) {
    case 0:
        return "&CLoginVDPLogic::GetZDSDevConfig";
    case 1:
        return "&CLoginVDPLogic::SetZDSDevConfig";
    case 2:
        return "&CLoginVDPLogic::GetZDHDevConfig";
    case 3:
        return "&CLoginVDPLogic::SetZDHDevConfigEx";
    case 4:
        return "&CLoginVDPLogic::SetZDHZDOInfo";
    case 5:
        return "&CLoginVDPLogic::GetZDODevConfig";
    case 6:
        return "&CLoginVDPLogic::SetZDODevConfig";
    case 7:
        return "&CLoginVDPLogic::Alarmd_Config";
    case 8:
        return "&CLoginVDPLogic::DisAlarmd_Config";
    case 9:
        return "&CLoginVDPLogic::AlarmMode_Config";
    case 10:
        return "&CLoginVDPLogic::AlarmInfo_Config";
    case 11:
        return "&CLoginVDPLogic::GetAlarmInfo";
    case 12:
        return "&CLoginVDPLogic::ModifyZDHUserPassword";
    case 13:
        return "&CLoginVDPLogic::GetModifyPwdSpe";
    case 14:
        return "&CLoginVDPLogic::SetZDHResvrInfo";
    case 15:
        return "&CLoginVDPLogic::SetZDHIPCInfo";
    default:
        return nullptr;
    }
}

} // namespace

void CLoginUILogic::SetVDPConfig(int32_t operation)
{
    const char* target = VDPOperationTarget(operation);
    if (!target)
        return;
    int32_t handle = m_nLoginHandle;
    PostWorker<CLoginVDPLogic>(m_vdpWorker, "SetVDPConfig", target,
                               [=](CLoginVDPLogic& w) { w.Task_Operation(operation, handle); });
}

void CLoginUILogic::UpdateConfigPages(int32_t ok, int32_t code)
{
    auto host = Host();
    if (!host)
        return;
    if (ok == 0) {
        host->SetLoading(false);
        host->ShowNoDeviceHint(false);
        host->ShowLoading(false);
        host->ShowLoginError(true, code);
        host->SetLoading(false);
        return;
    }
    int page = host->GetPageCode();
    host->ShowNoDeviceHint(false);
    host->ShowLoading(false);
    host->EnableTabButtons(true);
    if (page == 4 || page == 11 || page == 5 || page == 6) {
        host->EnableImageControls(false);
        host->EnablePeriodControls(false);
        host->EnableEncodeControls(false);
        if (page == 4 || page == 11) {
            host->ShowAndroidTab(false, false);
            host->ShowZALTab(false);
            host->ShowACSTab(true);
        } else {
            host->ShowACSTab(false);
            host->ShowAndroidTab(false, false);
            host->ShowZALTab(page == 6);
        }
        host->ShowVDPTab(0x80, false);
    } else {
        host->EnableImageControls(page == 1);
        host->EnablePeriodControls(page == 2 || page == 3 || page > 11 || page < 0);
        host->EnableEncodeControls(page == 0);
        host->ShowACSTab(false);
        host->ShowAndroidTab(false, false);
        host->ShowZALTab(false);
        host->ShowVDPTab(m_nDeviceGroup, page >= 7 && page <= 10);
    }
    host->UpdateBusyState();
    host->SetLoading(false);
}

void CLoginUILogic::OperateRetFinish(bool ok, bool isSet)
{
    UpdateConfigPages(1, 0);
    AddOutstanding(-1);
    if (!ok && !isSet)
        ShowMessage(u"Failed to get parameters.", u"Attention");
    else if (!ok && isSet)
        ShowMessage(u"Failed to config.", u"Attention");
    else if (ok && isSet)
        ShowMessage(u"Config successfully.", u"Attention");
}

void CLoginUILogic::ReportReadFailed()
{
    UpdateConfigPages(1, 0);
    ShowMessage(u"Failed to get parameters.", u"Attention");
}

void CLoginUILogic::Task_GetDevSoftware_Ret(std::shared_ptr<NETDEV_VERSION_INFO> record, int ok, int length)
{
    (void)length;
    if (!ok) {
        UpdateConfigPages(0, 0);
        return;
    }
    m_software = record;
    m_flags[REPLY_SOFTWARE] = 1;
}

void CLoginUILogic::Task_GetDevDSPCap_Ret(std::shared_ptr<NETDEV_DSP_ENCODECAP> record, int ok, int length)
{
    (void)length;
    if (!ok) {
        UpdateConfigPages(0, 0);
        return;
    }
    m_dspCap = record;
    m_flags[REPLY_DSP_CAPABILITY] = 1;
}

void CLoginUILogic::Task_QueryDevEnable_Ret(std::shared_ptr<NET_DEV_ENABLE_INFO> record, int ok, int length)
{
    (void)ok;
    (void)length;
    m_enableInfo = record;
    m_flags[REPLY_FUNCTION_LIST] = 1;
}

void CLoginUILogic::Task_QueryDevChnNum_Ret(int channelCount, int type20, std::map<int, int> states)
{
    m_nCodeChannelCount = std::min(channelCount, 1024);
    m_nType20 = type20;
    m_channelStates = std::move(states);
}

void CLoginUILogic::Task_ChannelReadFailed_Ret(ChannelReadFailure why)
{
    m_channelReadFailure = why;
    if (auto host = Host())
        host->OnChannelReadFailed(why);
}

void CLoginUILogic::Task_QueryDevType_Ret(std::shared_ptr<std::string> type)
{
    if (type)
        m_strDeviceType = type->substr(0, 63);
}

void CLoginUILogic::Task_QueryVedioStandard_Ret(std::shared_ptr<std::vector<int32_t>> table)
{
    if (table && table->size() == 1024)
        m_videoStandards = table;
}

void CLoginUILogic::Task_QueryEncodeInfo_Ret(std::shared_ptr<tagCFG_ENCODE_INFO> record, int unused1, int unused2,
                                             bool isConfigDevice)
{
    (void)unused1;
    (void)unused2;
    m_encodeInfo = record;
    m_flags[REPLY_ENCODE_INFO] = 1;
    if (m_flags[REPLY_DSP_CAPABILITY] && m_flags[REPLY_FUNCTION_LIST])
        if (auto host = Host()) {
            // The flag the login was given (a recorder) hides the sampling frequencies.
            host->SetSamplingUnsupported(isConfigDevice);
            host->FillEncodePage();
        }
}

void CLoginUILogic::Task_QueryDVRIPInfo_Ret(std::shared_ptr<tagCFG_DVRIP_INFO> record, int ok)
{
    m_dvrip = record;
    m_bDvripGood = ok != 0;
    m_flags[REPLY_DVRIP] = 1;
    if (!ok)
        ShowMessage(u"Failed to get parameters.", u"Attention");
    // The pair ends the load whatever this read gave; only a good read is shown.
    if (m_flags[REPLY_ACCESS_EVENT]) {
        if (m_bDvripGood)
            if (auto host = Host())
                host->OnQueryAccessInfo(1, m_worker ? m_worker->GetChannelCount() : 0, -1);
        UpdateConfigPages(1, 0);
    }
    AddOutstanding(-1);
}

void CLoginUILogic::Task_QueryAccessEventInfo_Ret(std::shared_ptr<tagCFG_ACCESS_EVENT_INFO> record,
                                                  int channelCount, int door, int ok)
{
    m_accessEvent = record;
    m_bAccessEventGood = ok != 0;
    m_flags[REPLY_ACCESS_EVENT] = 1;
    // A failed read is not shown as values that a save would write back.
    if (!ok)
        ShowMessage(u"Failed to get parameters.", u"Attention");
    else if (auto host = Host())
        host->OnQueryAccessInfo(0, channelCount, door);
    AddOutstanding(-1);
}

void CLoginUILogic::Task_GetAutoRegisterInfo_Ret(std::shared_ptr<AUTO_REGISTER_INFO> record)
{
    m_autoRegister = record;
    if (auto host = Host())
        host->OnGetAutoRegisterInfo(record);
    AddOutstanding(-1);
}

void CLoginUILogic::Task_GetCommRelatedInfo_Ret(std::vector<TAG_COM_PARAMS> ports, bool osdp)
{
    if (auto host = Host())
        host->OnGetCommRelatedInfo(ports, osdp);
    AddOutstanding(-1);
}

void CLoginUILogic::Task_GetACSAutoRegCaps_Ret(bool supported)
{
    m_bAutoRegisterSupported = supported;
    m_nAutoRegisterMode = supported ? 1 : 0;
}

void CLoginUILogic::Task_QueryDevCapsInfo_Ret(std::shared_ptr<tagNET_OUT_GET_ALARMCAPS> caps,
                                              std::shared_ptr<ZAL_ACTUALCAPS_INFO> actual)
{
    if (caps)
        if (auto host = Host())
            host->OnQueryDevCapsInfo(caps, actual);
}

void CLoginUILogic::Task_QueryDevVerInfo_Ret(std::shared_ptr<ZAL_VERSION_INFO> versions)
{
    if (versions)
        if (auto host = Host())
            host->OnQueryDevVerInfo(versions);
}

void CLoginUILogic::Task_QueryDevNetInfo_Ret(std::shared_ptr<ZAL_NETWORK_INFO> info, int flag)
{
    if (info)
        if (auto host = Host())
            host->OnQueryDevNetInfo(info, flag);
}

void CLoginUILogic::Task_InsertMoudle_Ret(std::list<std::shared_ptr<ZAL_MOUDLE_INFO>> modules, int value)
{
    auto host = Host();
    if (!host)
        return;
    for (const auto& module : modules)
        host->OnInsertMoudle(module, value);
}

void CLoginUILogic::IsModelInstalled(bool installed)
{
    if (!installed)
        ShowMessage(u"No2G4GMoudle", u"Attention");
}

// ---------------------------------------------------------------------------
// Encode values

bool CLoginUILogic::QueryConfig(int channel, int mainFormat, std::string mainCompression, int unused,
                                int mainReserved, int extraFormat, std::string extraCompression, int extraReserved,
                                std::string name, bool flag)
{
    (void)unused;
    return QueryConfig(channel, EncodeQuery(std::move(name))
                                    .MainFormat(mainFormat)
                                    .MainCompression(std::move(mainCompression))
                                    .MainReserved(mainReserved)
                                    .ExtraFormat(extraFormat)
                                    .ExtraCompression(std::move(extraCompression))
                                    .ExtraReserved(extraReserved)
                                    .Flag(flag));
}

bool CLoginUILogic::QueryConfig(int channel, const EncodeQuery& request)
{
    QUERYCONFIG query;
    std::memset(&query, 0, sizeof(query));
    query.nMainFormat = request.mainFormat;
    query.nMainReserved = request.mainReserved;
    CopyFixedUtf8(query.szMainCompression, request.mainCompression, 19);
    query.nExtraFormat = request.extraFormat;
    query.nExtraReserved = request.extraReserved;
    CopyFixedUtf8(query.szExtraCompression, request.extraCompression, 19);
    query.nVideoStandard = GetVideoStandard(channel);
    // Only a query that will be answered counts as outstanding.
    if (!IsQueryName(request.name))
        return true;
    AddOutstanding(1);
    const std::string name = request.name;
    const bool flag = request.flag;
    PostWorker<CLoginLogic>(m_worker, "QueryConfig", "&CLoginLogic::Task_QueryConfig",
                            [=](CLoginLogic& w) { w.Task_QueryConfig(channel, query, name, flag); });
    return true;
}

void CLoginUILogic::ForwardEncodeAnswer(const char* name, const Json::Value& answer, int extra, bool flag)
{
    if (auto host = Host())
        host->OnEncodeQuery(name, answer, extra, flag);
    AddOutstanding(-1);
}

void CLoginUILogic::Task_QueryEncodeMode_Ret(Json::Value answer, bool flag)
{
    ForwardEncodeAnswer("EncodeMode", answer, 0, flag);
}

void CLoginUILogic::Task_QueryResolution_Ret(Json::Value answer, int mainFormat, bool flag)
{
    ForwardEncodeAnswer("Resolution", answer, mainFormat, flag);
}

void CLoginUILogic::Task_QueryFrame_Ret(Json::Value answer, int videoStandard, bool flag)
{
    ForwardEncodeAnswer("Frame", answer, videoStandard, flag);
}

void CLoginUILogic::Task_QueryBitRate_Ret(Json::Value answer) { ForwardEncodeAnswer("BitRate", answer, 0, false); }

void CLoginUILogic::Task_QueryBitRateControl_Ret(Json::Value answer)
{
    ForwardEncodeAnswer("BitRateControl", answer, 0, false);
}

void CLoginUILogic::Task_QueryImageQuality_Ret(Json::Value answer, bool flag)
{
    ForwardEncodeAnswer("ImageQuality", answer, 0, flag);
}

void CLoginUILogic::Task_QuerySub1Ability_Ret(Json::Value answer)
{
    ForwardEncodeAnswer("Sub1Ability", answer, 0, false);
}

void CLoginUILogic::Task_QuerySub1VideoEnable_Ret(Json::Value answer)
{
    ForwardEncodeAnswer("Sub1VideoEnable", answer, 0, false);
}

void CLoginUILogic::Task_QuerySub1EncodeMode_Ret(Json::Value answer)
{
    ForwardEncodeAnswer("Sub1EncodeMode", answer, 0, false);
}

void CLoginUILogic::Task_QuerySub1Resolution_Ret(Json::Value answer)
{
    ForwardEncodeAnswer("Sub1Resolution", answer, 0, false);
}

void CLoginUILogic::Task_QuerySub1Frame_Ret(Json::Value answer, bool flag)
{
    ForwardEncodeAnswer("Sub1Frame", answer, 0, flag);
    // The last answer of an encode read.
    UpdateConfigPages(1, 0);
}

void CLoginUILogic::Task_QuerySub1BitRate_Ret(Json::Value answer)
{
    ForwardEncodeAnswer("Sub1BitRate", answer, 0, false);
}

void CLoginUILogic::Task_QuerySub1BitRateControl_Ret(Json::Value answer)
{
    ForwardEncodeAnswer("Sub1BitRateControl", answer, 0, false);
}

void CLoginUILogic::Task_QuerySub1ImageQuality_Ret(Json::Value answer)
{
    ForwardEncodeAnswer("Sub1ImageQuality", answer, 0, false);
}

void CLoginUILogic::Task_QuerySub1AudioEnable_Ret(Json::Value answer)
{
    ForwardEncodeAnswer("Sub1AudioEnable", answer, 0, false);
}

void CLoginUILogic::Task_QueryAudioEnable_Ret(Json::Value answer)
{
    ForwardEncodeAnswer("AudioEnable", answer, 0, false);
}

void CLoginUILogic::Task_QuerySub1AudioEncode_Ret(Json::Value answer)
{
    ForwardEncodeAnswer("Sub1AudioEncode", answer, 0, false);
}

void CLoginUILogic::Task_QueryAudioEncode_Ret(Json::Value answer)
{
    ForwardEncodeAnswer("AudioEncode", answer, 0, false);
}

void CLoginUILogic::Task_QueryAudioEncode_RetEx2(
    std::shared_ptr<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO> record)
{
    if (!record)
        return;
    if (auto host = Host())
        host->OnQueryAudioEncodeEx2(record);
    AddOutstanding(-1);
}

void CLoginUILogic::SetConfig(int channel, int mainFormat, int ntscSizes, int extraFormat, int copyToFormats,
                              std::string name, Json::Value value)
{
    PostWorker<CLoginLogic>(m_worker, "SetConfig", "&CLoginLogic::Task_SetConfig", [=](CLoginLogic& w) {
        w.Task_SetConfig(channel, mainFormat, ntscSizes, extraFormat, copyToFormats, name, value);
    });
}

void CLoginUILogic::SaveEnCodeInFor(int channel, std::map<int, std::shared_ptr<tagCFG_ENCODE_INFO>> records)
{
    PostWorker<CLoginLogic>(m_worker, "SaveEnCodeInFor", "&CLoginLogic::Task_SaveEnCodeInFor",
                            [=](CLoginLogic& w) { w.Task_SaveEnCodeInFor(channel, records); });
}

void CLoginUILogic::Task_SaveEncodeInFo_Ret(bool ok)
{
    if (auto host = Host())
        host->OnSaveEncodeInfo(ok);
}

void CLoginUILogic::GetMainSVCLayer(int loginHandle, int channel)
{
    PostWorker<CLoginLogic>(m_worker, "GetMainSVCLayer", "&CLoginLogic::Task_GetMainSVCLayer",
                            [=](CLoginLogic& w) { w.Task_GetMainSVCLayer(loginHandle, channel); });
}

void CLoginUILogic::GetSubSVCLayer(int loginHandle, int channel)
{
    PostWorker<CLoginLogic>(m_worker, "GetSubSVCLayer", "&CLoginLogic::Task_GetSubSVCLayer",
                            [=](CLoginLogic& w) { w.Task_GetSubSVCLayer(loginHandle, channel); });
}

void CLoginUILogic::Task_GetMainSVCLayer_Ret(std::shared_ptr<tagNET_OUT_VIDEO_ENCODE_CAPS> record, int result)
{
    if (auto host = Host())
        host->OnGetMainSVCLayer(record, result);
}

void CLoginUILogic::Task_GetSubSVCLayer_Ret(std::shared_ptr<tagNET_OUT_VIDEO_ENCODE_CAPS> record, int result)
{
    if (auto host = Host())
        host->OnGetSubSVCLayer(record, result);
}

// ---------------------------------------------------------------------------
// Picture, channel title, switch mode, watermark

void CLoginUILogic::GetVedioChannelParams(int channel, int profile)
{
    AddOutstanding(1);
    PostWorker<CLoginLogic>(m_worker, "GetVedioChannelParams", "&CLoginLogic::Task_GetVedioChannelParams",
                            [=](CLoginLogic& w) { w.Picture().Task_GetVedioChannelParams(channel, profile); });
}

void CLoginUILogic::Task_GetVedioChnPar_Ret(std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO> color,
                                            std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO> backlight,
                                            std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO> dayNight,
                                            std::shared_ptr<AV_CFG_ChannelName> name, int ok)
{
    if (m_flags[REPLY_SOFTWARE] && m_flags[REPLY_DSP_CAPABILITY] && m_flags[REPLY_ENCODE_INFO]) {
        m_flags[REPLY_FIRST_PICTURE_LOAD] = 0;
        if (auto host = Host()) {
            host->OnVideoChnPar(color, backlight, dayNight, name, ok);
            host->RestartPreview();
        }
    }
    AddOutstanding(-1);
}

void CLoginUILogic::SaveVideoInColor(int channel, std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO> record)
{
    PostWorker<CLoginLogic>(m_worker, "SaveVideoInColor", "&CLoginLogic::Task_SaveVideoInColor",
                            [=](CLoginLogic& w) { w.Picture().Task_SaveVideoInColor(channel, record, true); });
}

void CLoginUILogic::SaveBlackLightInfo(int channel, std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO> record)
{
    PostWorker<CLoginLogic>(m_worker, "SaveBlackLightInfo", "&CLoginLogic::Task_SaveBlackLightInfo",
                            [=](CLoginLogic& w) { w.Picture().Task_SaveBlackLightInfo(channel, record, true); });
}

void CLoginUILogic::SaveDayNightInfo(int channel, std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO> record)
{
    PostWorker<CLoginLogic>(m_worker, "SaveDayNightInfo", "&CLoginLogic::Task_SaveDayNightInfo",
                            [=](CLoginLogic& w) { w.Picture().Task_SaveDayNightInfo(channel, record, true); });
}

void CLoginUILogic::SaveVedioEffect(int channel, std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO> color,
                                    std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO> backlight,
                                    std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO> dayNight)
{
    PostWorker<CLoginLogic>(m_worker, "SaveVedioEffect", "&CLoginLogic::Task_SaveVedioEffect",
                            [=](CLoginLogic& w) { w.Picture().Task_SaveVedioEffect(channel, color, backlight, dayNight); });
}

void CLoginUILogic::SaveChannelName(int channel, std::shared_ptr<AV_CFG_ChannelName> record)
{
    PostWorker<CLoginLogic>(m_worker, "SaveChannelName", "&CLoginLogic::Task_SaveChannelName",
                            [=](CLoginLogic& w) { w.Picture().Task_SaveChannelName(channel, record); });
}

void CLoginUILogic::Task_SaveVedioEffect_Ret(int result)
{
    if (auto host = Host()) {
        host->ClearPendingSave();
        host->OnSaveVedioEffect(result);
    }
}

void CLoginUILogic::Task_SaveChannelName_Ret(int result)
{
    if (auto host = Host()) {
        host->ClearPendingSave();
        host->OnSaveChannelName(result);
    }
}

void CLoginUILogic::GetFileConfigPara(int channel)
{
    AddOutstanding(1);
    PostWorker<CLoginLogic>(m_worker, "GetFileConfigPara", "&CLoginLogic::Task_GetFileConfigPara",
                            [=](CLoginLogic& w) { w.Picture().Task_GetFileConfigPara(channel); });
}

void CLoginUILogic::SaveFileConfig(const tagNET_VIDEOIN_SWITCH_MODE_INFO& record, int channel)
{
    tagNET_VIDEOIN_SWITCH_MODE_INFO copy = record;
    PostWorker<CLoginLogic>(m_worker, "SaveFileConfig", "&CLoginLogic::Task_SaveFileConfig",
                            [=](CLoginLogic& w) { w.Picture().Task_SaveFileConfig(copy, channel); });
}

void CLoginUILogic::SetComboFileConfig(const tagNET_VIDEOIN_SWITCH_MODE_INFO& record, int channel)
{
    tagNET_VIDEOIN_SWITCH_MODE_INFO copy = record;
    PostWorker<CLoginLogic>(m_worker, "SetComboFileConfig", "&CLoginLogic::Task_SetComboFileConfig",
                            [=](CLoginLogic& w) { w.Picture().Task_SetComboFileConfig(copy, channel); });
}

void CLoginUILogic::GetWaterMark(int value, int channel)
{
    PostWorker<CLoginLogic>(m_worker, "GetWaterMark", "&CLoginLogic::Task_GetWaterMark",
                            [=](CLoginLogic& w) { w.Picture().Task_GetWaterMark(value, channel); });
}

void CLoginUILogic::Task_GetFileConfigPara_Ret(std::shared_ptr<tagNET_VIDEOIN_SWITCH_MODE_INFO> record, int result)
{
    AddOutstanding(-1);
    if (auto host = Host())
        host->OnGetFileConfigPara(record, result);
}

void CLoginUILogic::Task_SaveFileConfig_Ret(int result)
{
    if (auto host = Host())
        host->OnSaveFileConfig(result);
}

void CLoginUILogic::Task_GetWaterMark_Ret(std::shared_ptr<__NETDEV_WATERMAKE_CFG> record, int result)
{
    if (auto host = Host())
        host->OnGetWaterMark(record, result);
}

// ---------------------------------------------------------------------------
// Access controller

void CLoginUILogic::GetACSIntParam(ENUM_ACS_EVENTS kind)
{
    // Only the read that is answered counts as outstanding.
    if (kind != ACS_CARDNO_CONVERT)
        return;
    AddOutstanding(1);
    int door = m_nDoorIndex;
    PostWorker<CLoginLogic>(m_worker, "GetACSIntParam", "&CLoginLogic::Task_GetAccessEventInfo",
                            [=](CLoginLogic& w) { w.Task_GetAccessEventInfo(door); });
}

void CLoginUILogic::GetACSAutoRegCaps()
{
    PostWorker<CLoginLogic>(m_worker, "GetACSAutoRegCaps", "&CLoginLogic::Task_GetACSAutoRegCaps",
                            [](CLoginLogic& w) { w.Access().Task_GetACSAutoRegCaps(); });
}

void CLoginUILogic::SaveACSIntParam(ENUM_ACS_EVENTS kind)
{
    ACS_PARAM_VALUES values = AcsValues();
    PostWorker<CLoginLogic>(m_worker, "SaveACSIntParam", "&CLoginLogic::SaveACSIntParam",
                            [=](CLoginLogic& w) { w.Access().SaveACSIntParam(kind, values); });
}

void CLoginUILogic::SaveACSStrParam(ENUM_ACS_EVENTS kind)
{
    std::string path = m_strExportPath;
    PostWorker<CLoginLogic>(m_worker, "SaveACSStrParam", "&CLoginLogic::SaveACSStrParam",
                            [=](CLoginLogic& w) { w.Access().SaveACSStrParam(kind, path); });
}

void CLoginUILogic::SaveACSAutoRegister(std::shared_ptr<AUTO_REGISTER_INFO> info)
{
    PostWorker<CLoginLogic>(m_worker, "SaveACSAutoRegister", "&CLoginLogic::Task_ACSRegInfoConfig",
                            [=](CLoginLogic& w) { w.Access().Task_ACSRegInfoConfig(info); });
}

void CLoginUILogic::Task_SaveACSParam_Ret(int kind, int ok)
{
    if (auto host = Host())
        host->OnSaveACSParam(kind, ok != 0);
}

void CLoginUILogic::Task_SaveACSParamError_Ret()
{
    if (auto host = Host())
        host->OnSaveACSParamError();
}

// ---------------------------------------------------------------------------
// Alarm controller

void CLoginUILogic::NetWorkInforRefresh()
{
    PostWorker<CLoginLogic>(m_worker, "NetWorkInforRefresh", "&CLoginLogic::Task_GetZALNetWorkInfo",
                            [](CLoginLogic& w) { w.Access().Task_GetZALNetWorkInfo(); });
}

void CLoginUILogic::NetWorkInfoConfig(std::shared_ptr<ZAL_NETWORK_INFO> info)
{
    PostWorker<CLoginLogic>(m_worker, "NetWorkInfoConfig", "&CLoginLogic::Task_NetWorkInfoConfig",
                            [=](CLoginLogic& w) { w.Access().Task_NetWorkInfoConfig(info); });
}

void CLoginUILogic::GetZALMoudleInfo(ENUM_ZAL_MOUDLE_TYPE type)
{
    PostWorker<CLoginLogic>(m_worker, "GetZALMoudleInfo", "&CLoginLogic::Task_GetZALMoudleInfo",
                            [=](CLoginLogic& w) { w.Access().Task_GetZALMoudleInfo(type); });
}

// ---------------------------------------------------------------------------
// Live preview and focus assistance

void CLoginUILogic::StartRealPlay(int32_t channel, uintptr_t window)
{
    PostWorker<CLoginLogic>(m_worker, "StartRealPlay", "&CLoginLogic::Task_StartPlay",
                            [=](CLoginLogic& w) { w.Preview().Task_StartPlay(channel, window); });
}

void CLoginUILogic::StopRealPlay(long previewHandle)
{
    PostWorker<CLoginLogic>(m_worker, "StopRealPlay", "&CLoginLogic::Task_StopPlay",
                            [=](CLoginLogic& w) { w.Preview().Task_StopPlay(previewHandle); });
}

void CLoginUILogic::VideoInFocus()
{
    PostWorker<CLoginLogic>(m_worker, "VideoInFocus", "&CLoginLogic::Task_VideoInFocus",
                            [](CLoginLogic& w) { w.Preview().Task_VideoInFocus(); });
}

void CLoginUILogic::CancelVideoInFocus()
{
    PostWorker<CLoginLogic>(m_worker, "CancelVideoInFocus", "&CLoginLogic::Task_CancelInFocus",
                            [](CLoginLogic& w) { w.Preview().Task_CancelInFocus(); });
}

int CLoginUILogic::OnQTRenderSubWin(uint8_t* frame, int width, int height,
                                    std::shared_ptr<SF_SOFT_BASE::SynSmartPtr> guard)
{
    (void)guard;
    if (!m_pVideoWindow)
        return 0;
    const int pane = m_pVideoWindow->GetSubWinID(0);
    m_pVideoWindow->RenderSubWin(pane, frame, width * height * 4, RENDER_DATA_RGB32, width, height);
    return 1;
}

void CLoginUILogic::Task_StartPlay_Ret(long previewHandle)
{
    VideoInFocus();
    m_bPlaying = 1;
    if (auto host = Host())
        host->OnStartPlay(previewHandle);
}

void CLoginUILogic::Task_VideoInFocus_Ret(int ok)
{
    if (auto host = Host())
        host->OnVideoInFocus(ok != 0);
}

void CLoginUILogic::Task_FocusAF_Ret(int peak)
{
    if (auto host = Host())
        host->OnFocusAF(peak);
}

// ---------------------------------------------------------------------------
// Batch configuration

void CLoginUILogic::AddConfigDevice(int32_t port, const char* address, std::string userName, std::string password,
                                    const char* mac, int32_t bySerialNo, std::string devType, int32_t treeItem,
                                    std::string localIP, std::string serialNo)
{
    m_configList.push_back(
        MakeConfigInfo(port, address, userName, password, mac, bySerialNo, devType, treeItem, localIP, serialNo));
}

void CLoginUILogic::CommitConfigList()
{
    m_prevConfigList = m_configList;
    m_configList.clear();
}

void CLoginUILogic::SetSwitchModeTemplate(const tagNET_VIDEOIN_SWITCH_MODE_INFO& record, int channel)
{
    m_switchMode = record;
    m_nBatchChannel = channel;
}

void CLoginUILogic::SetPictureTemplate(std::shared_ptr<tagNET_VIDEOIN_COLOR_INFO> color,
                                       std::shared_ptr<tagNET_VIDEOIN_BACKLIGHT_INFO> backlight,
                                       std::shared_ptr<tagNET_VIDEOIN_DAYNIGHT_INFO> dayNight,
                                       std::shared_ptr<AV_CFG_ChannelName> name)
{
    m_batchColor = color;
    m_batchBacklight = backlight;
    m_batchDayNight = dayNight;
    m_batchChannelName = name;
}

void CLoginUILogic::SetAccessPortTemplate(int cardNoConvert, int tcpPort, int door)
{
    if (m_accessEvent)
        m_accessEvent->nCardNoConvert = cardNoConvert;
    if (m_dvrip)
        m_dvrip->nTcpPort = tcpPort;
    m_nBatchChannel = door;
}

void CLoginUILogic::SetAutoRegisterTemplate(const AUTO_REGISTER_INFO& info)
{
    if (!m_autoRegister) {
        m_autoRegister = std::make_shared<AUTO_REGISTER_INFO>();
        std::memset(m_autoRegister.get(), 0, sizeof(AUTO_REGISTER_INFO));
    }
    m_autoRegister->bEnable = info.bEnable;
    m_autoRegister->nServerPort = info.nServerPort;
    CopyFixedLocal(m_autoRegister->szDeviceID, FixedText(info.szDeviceID), 255);
    CopyFixedUtf8(m_autoRegister->szServerAddr, FixedText(info.szServerAddr), 255);
}

void CLoginUILogic::StartBatchConfig(int32_t kind)
{
    m_bBatchRunning = 1;
    m_bBatchNotStarted = 0;
    m_nBatchIndex = -1;
    m_nBatchKind = kind;
    // The run works on a copy of the templates: the page may change them meanwhile.
    auto batch = std::make_shared<BATCH_TEMPLATE>();
    batch->nKind = kind;
    batch->nChannel = m_nBatchChannel;
    batch->stuSwitchMode = m_switchMode;
    auto copy = [](const auto& record) {
        using R = typename std::decay<decltype(*record)>::type;
        return record ? std::make_shared<R>(*record) : std::shared_ptr<R>();
    };
    batch->color = copy(m_batchColor);
    batch->backlight = copy(m_batchBacklight);
    batch->dayNight = copy(m_batchDayNight);
    batch->channelName = copy(m_batchChannelName);
    batch->acs = AcsValues();
    if (m_autoRegister)
        batch->stuAutoRegister = *m_autoRegister;
    batch->nAutoRegisterMode = m_nAutoRegisterMode;
    batch->nAndroidOperation = m_nAndroidSubKind;
    batch->strAndroidConfig = m_strAndroidConfig;
    batch->nAndroidDebug = m_nAndroidDebug;
    batch->strLogFolder = m_strAndroidLogFolder;
    m_batchTemplate = batch;
    if (m_emDevKind == DEVSGROUP_VDP)
        m_vdpWorker->SetBatchKind(kind);
    else
        m_worker->Batch().SetBatchKind(kind);
    for (size_t i = 0; i < m_configList.size() && i < 3; ++i) {
        ++m_nBatchIndex;
        PostStartConfig(m_configList[i], 0, "StartBatchConfig");
    }    // Nothing to configure: the run must not stay open and refuse the next one.
    if (m_configList.empty())
        EndBatchConfig();
}

void CLoginUILogic::PostStartConfig(const ConfigInfoPtr& info, int32_t reserved, const char* origin)
{
    int32_t bySerialNo = info->bBySerialNo;
    if (m_emDevKind == DEVSGROUP_VDP) {
        PostWorker<CLoginVDPLogic>(m_vdpWorker, origin, "&CLoginVDPLogic::Task_StartConfig",
                                   [=](CLoginVDPLogic& w) { w.Task_StartConfig(info, bySerialNo, reserved); });
    } else {
        std::shared_ptr<const BATCH_TEMPLATE> batch = m_batchTemplate;
        PostWorker<CLoginLogic>(m_worker, origin, "&CLoginLogic::Task_StartConfig",
                                [=](CLoginLogic& w) { w.Batch().Task_StartConfig(info, bySerialNo, reserved, batch); });
    }
}

void CLoginUILogic::ConfigNext(int32_t reserved)
{
    int32_t next = m_nBatchIndex + 1;
    if (m_bBatchNotStarted || next >= static_cast<int32_t>(m_configList.size())) {
        bool allFinished = std::all_of(m_configList.begin(), m_configList.end(),
                                       [](const ConfigInfoPtr& e) { return e->bFinished != 0; });
        if (allFinished)
            EndBatchConfig();
        return;
    }
    m_nBatchIndex = next;
    ConfigInfoPtr info = m_configList[static_cast<size_t>(next)];
    if (info->strMac.empty())
        info->strMac = "NULL";
    PostStartConfig(info, reserved, "ConfigNext");
}

int32_t CLoginUILogic::FindConfigDevice(const std::string& ip, const std::string& mac) const
{
    for (size_t i = 0; i < m_configList.size(); ++i)
        if (m_configList[i]->strMac == mac && m_configList[i]->strIP == ip)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t CLoginUILogic::GetConfigResult(int32_t treeItem) const
{
    for (const auto& e : m_configList)
        if (e->hTreeItem == treeItem && e->bFinished)
            return e->nState;
    return 1;
}

int32_t CLoginUILogic::GetConfigLibError(int32_t treeItem) const
{
    for (const auto& e : m_configList)
        if (e->hTreeItem == treeItem && e->bFinished)
            return e->nErrorCode;
    return 0;
}

int32_t CLoginUILogic::GetConfigCommError(int32_t treeItem) const
{
    for (const auto& e : m_configList)
        if (e->hTreeItem == treeItem && e->bFinished)
            return e->nCommErr;
    return 0;
}

std::u16string CLoginUILogic::GetConfigAccountNote(int32_t treeItem) const
{
    for (const auto& e : m_configList)
        if (e->hTreeItem == treeItem && e->bFinished)
            return e->nState == kStateWrongPassword || e->nState == kStateNoSuchAccount
                       ? RefusedAccountNote(e->strUserName, e->strPassword)
                       : std::u16string();
    return std::u16string();
}

void CLoginUILogic::MarkItem(const ConfigInfoPtr& info)
{
    if (auto host = Host())
        host->SetItemResultIcon(info->hTreeItem, info->nState);
}

// The results carry the entry itself: two entries with the same address and
// MAC are still two devices.
void CLoginUILogic::Task_Login_Ret(ConfigInfoPtr info, long handle, int32_t loginError)
{
    if (!info || std::find(m_configList.begin(), m_configList.end(), info) == m_configList.end())
        return;
    info->nLoginHandle = static_cast<int32_t>(handle);
    if (handle > 0)
        return;
    info->bFinished = 1;
    info->bLoggedIn = 0;
    info->nState = LoginFailureState(loginError, info->nState);
    MarkItem(info);
}

void CLoginUILogic::Task_Config_Ret(ConfigInfoPtr info, int32_t success, ENUM_COMM_ERR kind, unsigned long error)
{
    if (!info || std::find(m_configList.begin(), m_configList.end(), info) == m_configList.end())
        return;
    if (success > 0) {
        info->nState = 1;
    } else {
        switch (m_nBatchKind) {
        case 1: info->nState = 2; break;
        case 2: info->nState = 3; break;
        case 3: info->nState = 4; break;
        case 4: info->nState = 15; break;
        case 5: info->nState = 18; break;
        case 11: info->nState = 19; break;
        case 8:
        case 9:
            if (kind == COMM_ERR_NONE) {
                info->nState = 17;
                info->nErrorCode = static_cast<int32_t>(error);
            } else {
                info->nState = 16;
                info->nCommErr = kind;
            }
            break;
        default: break;
        }
    }
    MarkItem(info);
}

void CLoginUILogic::Task_StartConfig_Ret(ConfigInfoPtr info, int32_t reserved, int32_t next)
{
    if (!info || std::find(m_configList.begin(), m_configList.end(), info) == m_configList.end())
        return;
    info->bFinished = 1;
    if (next) {
        ConfigNext(reserved);
        return;
    }
    for (auto& e : m_configList)
        e->bFinished = 1;
    EndBatchConfig();
}

void CLoginUILogic::EndBatchConfig()
{
    if (!m_bBatchRunning)
        return;
    m_bBatchRunning = 0;
    if (auto host = Host())
        host->OnBatchConfigEnd();
}
