// Worker side of the session: login, logout, password change, the reads that
// follow a login and the encode values.
#include "configsession/LoginLogic.h"

#include "base/SFJsonValue.h"
#include "base/SFStreamConvert.h"
#include "security/WipeSecret.h"
#include "session/DeviceText.h"
#include "tamblix/tamblix.h"
#include "base/SFTraceLog.h"
#include "configsession/LoginUILogic.h"
#include "configsession/LoginVDPLogic.h"
#include "configsession/SessionJson.h"
#include "configsession/SessionTasks.h"
#include "session/DeviceLogin.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

const char kWorkerSource[] = "devconfig/loginlogic";
constexpr uint32_t kLargeBuffer = 1048576;
constexpr uint32_t kMediumBuffer = 40960;
constexpr uint32_t kJsonBuffer = 32768;

// The names that the encode query serves, in their order.
const char* const kQueryNames[] = {"EncodeMode",      "Resolution",         "Frame",           "BitRate",
                                   "BitRateControl",  "ImageQuality",       "Sub1Ability",     "Sub1VideoEnable",
                                   "Sub1EncodeMode",  "Sub1Resolution",     "Sub1Frame",       "Sub1BitRate",
                                   "Sub1BitRateControl", "Sub1ImageQuality", "Sub1AudioEnable", "AudioEnable",
                                   "Sub1AudioEncode", "AudioEncode",        "AudioSF"};

bool Has(const Json::Value& v, const char* member) { return v.isObject() && v.isMember(member); }

} // namespace

const int kBaudRates[10] = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

int BaudRateIndex(int rate)
{
    for (int i = 0; i < 10; ++i)
        if (kBaudRates[i] == rate)
            return i;
    return 0;
}

int32_t SessionLogin(const std::string& address, int32_t port, const std::string& userName,
                     const std::string& password, bool p2p, int32_t& errorCode, int32_t& channelCount,
                     int32_t& slashFlag, int32_t* alarmInputs)
{
    std::string loginAddress = address;
    slashFlag = 0;
    size_t slash = address.find('/');
    if (slash != std::string::npos) {
        slashFlag = 1;
        loginAddress = address.substr(0, slash);
    }
    const DeviceAccount account{loginAddress, port, userName, password};
    const DeviceLoginReply reply = LoginAccount(account, p2p);
    errorCode = reply.error;
    channelCount = reply.channels;
    if (alarmInputs)
        *alarmInputs = reply.deviceClass;
    return reply.handle;
}

namespace {
thread_local const std::string* t_workerTask = nullptr;
}

WorkerTaskScope::WorkerTaskScope(std::string origin) : m_origin(std::move(origin)), m_outer(t_workerTask)
{
    t_workerTask = &m_origin;
}

WorkerTaskScope::~WorkerTaskScope() { t_workerTask = m_outer; }

void PostSessionResult(const std::weak_ptr<CLoginUILogic>& session, const char* file, const char* origin,
                       const char* target, std::function<void(CLoginUILogic&)> call)
{
    std::shared_ptr<CLoginUILogic> owner = session.lock();
    if (!owner)
        return;
    CLoginUILogic* raw = owner.get();
    PostSessionTask<CLoginUILogic>(
        TrivaneBase::ML_MAIN, owner, [raw, call]() { call(*raw); }, file,
        t_workerTask != nullptr ? *t_workerTask : std::string(origin), std::string("&CLoginUILogic::") + target);
}

void LogoutHeld(std::atomic<int32_t>& loginHandle)
{
    if (loginHandle.load() != 0) {
        LogoutDevice(loginHandle.load());
        loginHandle = 0;
    }
}

void ModifySessionPassword(int32_t loginHandle, const std::string& userName, int channels,
                           const std::string& newPassword, const std::string& oldPassword, int flag,
                           const SessionResultPost& post)
{
    int result = SessionChangePassword(loginHandle, userName, newPassword, oldPassword);
    std::string user = userName;
    post("Task_ModifyPwd_Ret",
         [=](CLoginUILogic& s) { s.Task_ModifyPwd_Ret(channels, user, newPassword, result, flag); });
}

bool ConfigBatchDevice(const ConfigInfoPtr& info, bool bySerialNo, int32_t& channelCount, const SessionResultPost& post,
                       const BatchDeviceStep& step)
{
    NetNetworkParam network;
    std::memset(&network, 0, sizeof(network));
    network.waitTime = 10000;
    NetSetNetworkParams(&network);

    int32_t loginError = 0;
    int32_t count = 0;
    int32_t slash = 0;
    int32_t handle = SessionLogin(info->strIP, info->nPort, info->strUserName, info->strPassword, bySerialNo,
                                  loginError, count, slash);
    channelCount = count;
    if (handle == 0) {
        post("Task_Login_Ret", [=](CLoginUILogic& s) { s.Task_Login_Ret(info, 0, loginError); });
        return false;
    }
    post("Task_Login_Ret", [=](CLoginUILogic& s) { s.Task_Login_Ret(info, handle, 0); });
    ENUM_COMM_ERR commErr = COMM_ERR_NONE;
    unsigned long error = 0;
    bool ok = step(handle, commErr, error);
    post("Task_Config_Ret", [=](CLoginUILogic& s) { s.Task_Config_Ret(info, ok ? 1 : 0, commErr, error); });
    LogoutDevice(handle);
    return ok;
}

int SessionChangePassword(int32_t loginHandle, const std::string& userName, const std::string& newPassword,
                          const std::string& oldPassword)
{
    // The record carries 15 characters: a longer password would be cut on the
    // device while the program keeps the whole one.
    if (newPassword.size() > kMaxUserRecordPassword || oldPassword.size() > kMaxUserRecordPassword)
        return -3;
    auto info = std::make_shared<NET_USER_MANAGE_INFO>();
    std::memset(info.get(), 0, sizeof(*info));
    int result = NetQueryUserInfo(loginHandle, info.get(), 1000);
    if (!result)
        return 0;
    uint32_t count = std::min<uint32_t>(info->dwUserNum, CORVA_MAX_USERS);
    bool matched = false;
    for (uint32_t i = 0; i < count; ++i) {
        const NET_USER_INFO_ENTRY& entry = info->userList[i];
        if (FixedText(entry.name) != userName)
            continue;
        matched = true;
        NET_USER_INFO_ENTRY changed = entry;
        NET_USER_INFO_ENTRY old = entry;
        std::memset(changed.passWord, 0, kMaxUserRecordPassword);
        std::memcpy(changed.passWord, newPassword.data(), newPassword.size());
        std::memset(old.passWord, 0, kMaxUserRecordPassword);
        std::memcpy(old.passWord, oldPassword.data(), oldPassword.size());
        result = NetOperateUserInfo(loginHandle, CORVA_USER_OP_MODIFY_PASSWORD, &changed, &old, 1000);
        WipeSecret(changed.passWord, sizeof(changed.passWord));
        WipeSecret(old.passWord, sizeof(old.passWord));
    }
    if (!matched)
        return -2;
    return result ? 1 : 0;
}

CLoginLogic::CLoginLogic(const std::weak_ptr<CLoginUILogic>& session) : m_session(session) {}

CLoginLogic::~CLoginLogic() = default;

void CLoginLogic::PostResult(const char* target, std::function<void(CLoginUILogic&)> call)
{
    PostSessionResult(m_session, kWorkerSource, "CLoginLogic", target, std::move(call));
}

SessionResultPost CLoginLogic::ResultPost()
{
    return [this](const char* target, std::function<void(CLoginUILogic&)> call) {
        PostResult(target, std::move(call));
    };
}

bool CLoginLogic::ReadNamed(int32_t handle, const char* name, int channel, void* record, uint32_t size,
                            uint32_t bufferSize, int waitMs, int* errorOut)
{
    std::unique_ptr<char[]> buffer = ZeroedReplyBuffer(bufferSize);
    if (!buffer)
        return false;
    int error = 0;
    bool ok = NetGetNamedConfig(handle, name, channel, buffer.get(), bufferSize, &error, waitMs) != 0;
    if (errorOut)
        *errorOut = error;
    if (ok)
        ok = ParseDeviceText(name, buffer.get(), bufferSize, record, size, nullptr) != 0;
    if (!ok) {
        uint32_t code = NetGetLastError();
        if (errorOut)
            *errorOut = static_cast<int>(code);
    }
    return ok;
}

bool CLoginLogic::WriteNamed(int32_t handle, const char* name, int channel, const void* record, uint32_t size,
                             uint32_t bufferSize, int waitMs, int* errorOut)
{
    std::unique_ptr<char[]> buffer = ZeroedReplyBuffer(bufferSize);
    if (!buffer || !CORVA_PacketData(name, record, size, buffer.get(), bufferSize))
        return false;
    int error = 0;
    int restart = 0;
    bool ok = NetSetNamedConfig(handle, name, channel, buffer.get(), bufferSize, &error, &restart, waitMs) != 0;
    if (!ok) {
        uint32_t code = NetGetLastError();
        if (errorOut)
            *errorOut = static_cast<int>(code);
    }
    return ok;
}

// ---------------------------------------------------------------------------
// Login, logout, password

void CLoginLogic::Task_LoginDevice(std::string address, int32_t port, std::string userName, std::string password,
                                   bool isConfigDevice, int32_t p2p, int kind)
{
    LogoutHeld(m_nLoginHandle);
    m_nWaitTime = 1000;
    m_nCodeChannelCount = 1;
    m_nSlashFlag = 0;
    m_preview.ResetForLogin();

    int32_t errorCode = 0;
    int32_t channelCount = 0;
    int32_t handle = SessionLogin(address, port, userName, password, p2p != 0, errorCode, channelCount, m_nSlashFlag);
    m_nLoginHandle = handle;
    m_nChannelCount = channelCount;
    m_strUserName = userName;
    if (handle != 0) {
        EncodeConfigFactory factory = GetEncodeConfigFactory();
        m_encodeConfig = factory ? factory(handle) : nullptr;
    }
    if (kind == DEVSGROUP_ACS) {
        tagNET_IN_AC_CAPS in{sizeof(tagNET_IN_AC_CAPS)};
        auto out = std::make_shared<tagNET_OUT_AC_CAPS>();
        std::memset(out.get(), 0, sizeof(*out));
        out->dwSize = sizeof(*out);
        if (!NetQueryDevInfo(handle, CORVA_DEVINFO_AC_CAPS, &in, out.get(), 5000))
            NetGetLastError();
        else if (LoginChannelsValid(out->nChannels))
            m_nChannelCount = out->nChannels;
        else // no door list is sized by a count no controller has
            SF_TRACE_LOG(2, "LoginDevice: the controller's door count %d is no device's", out->nChannels);
    }
    int32_t slash = m_nSlashFlag;
    int32_t channels = m_nChannelCount;
    PostResult("Task_LoginDevice_Ret", [=](CLoginUILogic& s) {
        s.Task_LoginDevice_Ret(handle, errorCode, slash, password, userName, channels, isConfigDevice);
    });
}

void CLoginLogic::Task_LogoutDev()
{
    LogoutHeld(m_nLoginHandle);
    PostResult("Task_LogoutDev_Ret", [](CLoginUILogic& s) { s.Task_LogoutDev_Ret(); });
}

void CLoginLogic::Task_DropLogin(int32_t handle)
{
    // A newer login may have taken its place meanwhile.
    if (handle != 0 && m_nLoginHandle.load() == handle)
        LogoutHeld(m_nLoginHandle);
}

void CLoginLogic::Task_ModifyPwd(std::string newPassword, std::string oldPassword, int flag)
{
    ModifySessionPassword(m_nLoginHandle.load(), m_strUserName, m_nChannelCount, newPassword, oldPassword, flag,
                          ResultPost());
}

// ---------------------------------------------------------------------------
// Capability and channel reads

void CLoginLogic::Task_GetDevDspInfo()
{
    int32_t handle = m_nLoginHandle.load();
    auto version = std::make_shared<NETDEV_VERSION_INFO>();
    std::memset(version.get(), 0, sizeof(*version));
    int32_t length = 0;
    int ok = NetQueryDevState(handle, CORVA_STATE_VERSION_INFO, version.get(), sizeof(*version), &length, 1000);
    PostResult("Task_GetDevSoftware_Ret", [=](CLoginUILogic& s) { s.Task_GetDevSoftware_Ret(version, ok, length); });

    auto dsp = std::make_shared<NETDEV_DSP_ENCODECAP>();
    std::memset(dsp.get(), 0, sizeof(*dsp));
    int32_t dspLength = 0;
    int dspOk = NetQueryDevState(handle, CORVA_STATE_DSP_ENCODECAP, dsp.get(), sizeof(*dsp), &dspLength, 1000);
    PostResult("Task_GetDevDSPCap_Ret", [=](CLoginUILogic& s) { s.Task_GetDevDSPCap_Ret(dsp, dspOk, dspLength); });

    auto enable = std::make_shared<NET_DEV_ENABLE_INFO>();
    std::memset(enable.get(), 0, sizeof(*enable));
    int32_t enableLength = 0;
    int enableOk =
        NetQuerySystemInfo(handle, CORVA_SYSINFO_FUNCTION_LIST, enable.get(), sizeof(*enable), &enableLength, 3000);
    PostResult("Task_QueryDevEnable_Ret",
               [=](CLoginUILogic& s) { s.Task_QueryDevEnable_Ret(enable, enableOk, enableLength); });
}

void CLoginLogic::Task_GetCodeChannelParams(int32_t channelCount, bool isConfigDevice)
{
    int32_t handle = m_nLoginHandle.load();
    NETDEV_SYSTEM_ATTR_CFG attr;
    std::memset(&attr, 0, sizeof(attr));
    int32_t length = 0;
    int ok = NetGetDevConfig(handle, CORVA_COMMAND_SYSTEM_ATTR, 0, &attr, sizeof(attr), &length, m_nWaitTime);
    int type20 = ok && length == static_cast<int32_t>(sizeof(attr)) && attr.byDevType == 20 ? 1 : 0;

    std::map<int, int> states;
    ChannelReadFailure failure = ChannelReadFailure::None;
    if (!LoginChannelsValid(channelCount)) {
        // Nothing is sized by it: the session holds no channels and says why.
        SF_TRACE_LOG(2, "GetCodeChannelParams: the login's channel count %d is no device's", channelCount);
        failure = ChannelReadFailure::CountRefused;
    } else if (type20) {
        for (int i = 1; i <= channelCount; ++i)
            states[i] = CAMERA_STATE_CONNECTED;
    } else if (channelCount > 0) {
        auto in = std::make_shared<tagNET_IN_GET_CAMERA_STATEINFO>();
        std::memset(in.get(), 0, sizeof(*in));
        in->dwSize = sizeof(*in);
        in->bGetAllFlag = 1;
        std::unique_ptr<tagNET_CAMERA_STATE_INFO[]> entries(
            new (std::nothrow) tagNET_CAMERA_STATE_INFO[static_cast<size_t>(channelCount)]());
        tagNET_OUT_GET_CAMERA_STATEINFO out;
        std::memset(&out, 0, sizeof(out));
        out.dwSize = sizeof(out);
        out.nMaxNum = channelCount;
        out.pCameraStateInfo = entries.get();
        int taken = 0;
        if (entries && NetQueryRecordByType(handle, CORVA_RECORD_CAMERA_STATE, in.get(), &out, nullptr, 5000)) {
            taken = channelCount;
        } else {
            failure = ChannelReadFailure::StatesUnread;
            if (entries)
                taken = std::max(0, std::min(out.nValidNum, channelCount));
        }
        for (int i = 1; i <= taken; ++i)
            states[i] = entries[static_cast<size_t>(i - 1)].emConnectionState;
    }
    m_nCodeChannelCount = std::min<int>(static_cast<int>(states.size()), 1024);
    int codeChannels = m_nCodeChannelCount;
    if (failure != ChannelReadFailure::None)
        PostResult("Task_ChannelReadFailed_Ret", [=](CLoginUILogic& s) { s.Task_ChannelReadFailed_Ret(failure); });
    PostResult("Task_QueryDevChnNum_Ret",
               [=](CLoginUILogic& s) { s.Task_QueryDevChnNum_Ret(codeChannels, type20, states); });

    std::vector<char> type(64, '\0');
    int32_t typeLength = 0;
    NetQueryDevState(handle, CORVA_STATE_DEVICE_TYPE, type.data(), 64, &typeLength, 2000);
    auto typeText = std::make_shared<std::string>(type.data(), strnlen(type.data(), 63));
    PostResult("Task_QueryDevType_Ret", [=](CLoginUILogic& s) { s.Task_QueryDevType_Ret(typeText); });

    auto table = std::make_shared<std::vector<int32_t>>(1024, 0);
    for (int i = 0; i < codeChannels && i < 1024; ++i) {
        auto it = states.find(i + 1);
        if (it == states.end() || (it->second != CAMERA_STATE_CONNECTED && it->second != CAMERA_STATE_UNCONNECT))
            continue;
        std::memset(&attr, 0, sizeof(attr));
        NetGetDevConfig(handle, CORVA_COMMAND_SYSTEM_ATTR, i, &attr, sizeof(attr), &length, m_nWaitTime);
        (*table)[static_cast<size_t>(i)] = attr.byVideoStandard;
    }
    PostResult("Task_QueryVedioStandard_Ret", [=](CLoginUILogic& s) { s.Task_QueryVedioStandard_Ret(table); });

    auto encode = std::make_shared<tagCFG_ENCODE_INFO>();
    std::memset(encode.get(), 0, sizeof(*encode));
    PostResult("Task_QueryEncodeInfo_Ret",
               [=](CLoginUILogic& s) { s.Task_QueryEncodeInfo_Ret(encode, 0, 0, isConfigDevice); });
}

// ---------------------------------------------------------------------------
// Port, network and registration reads

void CLoginLogic::Task_GetDVRIPInfo()
{
    auto record = std::make_shared<tagCFG_DVRIP_INFO>();
    std::memset(record.get(), 0, sizeof(*record));
    int ok = ReadNamed(m_nLoginHandle.load(), "DVRIP", 0, record.get(), sizeof(*record), kLargeBuffer, 5000) ? 1 : 0;
    PostResult("Task_QueryDVRIPInfo_Ret", [=](CLoginUILogic& s) { s.Task_QueryDVRIPInfo_Ret(record, ok); });
}

void CLoginLogic::Task_GetAutoRegisterInfo()
{
    auto info = std::make_shared<AUTO_REGISTER_INFO>();
    std::memset(info.get(), 0, sizeof(*info));
    auto dvrip = std::make_shared<tagCFG_DVRIP_INFO>();
    std::memset(dvrip.get(), 0, sizeof(*dvrip));
    bool ok = ReadNamed(m_nLoginHandle.load(), "DVRIP", -1, dvrip.get(), sizeof(*dvrip), kMediumBuffer, 5000);
    if (ok) {
        const tagCFG_REGISTER_SERVER_INFO& entry = dvrip->stuRegisters[0];
        info->nServerPort = entry.stuServers[0].nPort;
        info->bEnable = entry.bEnable;
        CopyFixedUtf8(info->szServerAddr, FixedText(entry.stuServers[0].szAddress), 255);
        CopyFixedLocal(info->szDeviceID, FixedText(entry.szDeviceID), 255);
    }
    PostResult("Task_GetAutoRegisterInfo_Ret", [=](CLoginUILogic& s) { s.Task_GetAutoRegisterInfo_Ret(info); });
    // The result member above already lowered the read's count.
    if (!ok)
        PostResult("ReportReadFailed", [](CLoginUILogic& s) { s.ReportReadFailed(); });
}

void CLoginLogic::Task_GetCommRelatedInfo()
{
    int portCount = 0;
    std::vector<TAG_COM_PARAMS> ports;
    bool osdp = false;
    QueryCommParams(portCount, ports, osdp);
    PostResult("Task_GetCommRelatedInfo_Ret", [=](CLoginUILogic& s) { s.Task_GetCommRelatedInfo_Ret(ports, osdp); });
}

void CLoginLogic::QueryCommParams(int& portCount, std::vector<TAG_COM_PARAMS>& ports, bool& osdp)
{
    ports.clear();
    int32_t handle = m_nLoginHandle.load();
    std::vector<char> reply(kJsonBuffer, '\0');
    Json::Value request;
    request["method"] = "commPort.getNumberOfPorts";
    request["params"] = Json::Value();
    Json::Value root;
    if (!RequestSessionJson(handle, request, reply, kJsonBuffer - 1, 3000, root, false))
        return;
    const Json::Value& count = SF_SOFT_BASE::JsonMember(SF_SOFT_BASE::JsonMember(root, "params"), "ports");
    if (!count.isNull()) {
        portCount = static_cast<int>(SF_SOFT_BASE::JsonInt(count, 0, INT32_MAX, -1));
        if (portCount < 0)
            SF_TRACE_LOG(2, "%s", "QueryCommParams: the serial port count is of another type or range");
    }
    if (portCount <= 0) {
        portCount = static_cast<int>(ports.size());
        return;
    }
    Json::Value protocols;
    protocols["method"] = "commPort.getProtocolList";
    protocols["params"]["name"] = "Comm";
    if (!RequestSessionJson(handle, protocols, reply, kJsonBuffer - 1, 3000, root, false))
        return;
    osdp = ProtocolListHasOSDP(root);
    if (!osdp)
        return;
    Json::Value get;
    get["method"] = "configManager.getConfig";
    get["params"]["name"] = "Comm";
    if (!SendSessionJson(handle, get, reply, kJsonBuffer - 1, 5000))
        return;
    if (!ParseSessionReply(reply, root, false)) {
        SF_TRACE_LOG(2, "%s", "ConfigCommParams Parse Fail");
        return;
    }
    if (Has(root, "params") && Has(root["params"], "table") && root["params"]["table"].isArray()) {
        for (const Json::Value& entry : root["params"]["table"]) {
            if (!entry.isObject())
                continue;
            const bool entryOsdp = SF_SOFT_BASE::JsonString(SF_SOFT_BASE::JsonMember(entry, "ProtocolName")) == "OSDP";
            const Json::Value& rate = SF_SOFT_BASE::JsonElement(SF_SOFT_BASE::JsonMember(entry, "Attribute"), 0);
            if (rate.isInt()) {
                TAG_COM_PARAMS port;
                port.nBaudIndex = BaudRateIndex(SF_SOFT_BASE::JsonInt(rate, 0));
                port.bOSDP = entryOsdp;
                ports.push_back(port);
            }
        }
    }
    portCount = static_cast<int>(ports.size());
}

// ---------------------------------------------------------------------------
// Access-event and alarm-controller reads

void CLoginLogic::Task_GetAccessEventInfo(int door)
{
    auto record = std::make_shared<tagCFG_ACCESS_EVENT_INFO>();
    std::memset(record.get(), 0, sizeof(*record));
    int ok = ReadNamed(m_nLoginHandle.load(), "AccessControl", door, record.get(), sizeof(*record), kLargeBuffer,
                       5000)
                 ? 1
                 : 0;
    int channels = m_nChannelCount;
    PostResult("Task_QueryAccessEventInfo_Ret",
               [=](CLoginUILogic& s) { s.Task_QueryAccessEventInfo_Ret(record, channels, door, ok); });
}

void CLoginLogic::Task_GetZALDevInfo()
{
    int32_t handle = m_nLoginHandle.load();
    tagNET_IN_ALARMCTRL in{sizeof(tagNET_IN_ALARMCTRL)};
    auto caps = std::make_shared<tagNET_OUT_GET_ALARMCAPS>();
    std::memset(caps.get(), 0, sizeof(*caps));
    caps->dwSize = sizeof(*caps);
    if (!NetGetAlarmControllerInfo(handle, 1, &in, caps.get(), 3000))
        NetGetLastError();
    auto actual = std::make_shared<ZAL_ACTUALCAPS_INFO>();
    std::memset(actual.get(), 0, sizeof(*actual));
    tagNET_OUT_GET_SLOTS slots;
    std::memset(&slots, 0, sizeof(slots));
    slots.dwSize = sizeof(slots);
    if (NetGetAlarmControllerInfo(handle, 5, &in, &slots, 3000))
        actual->values[1] = slots.nInUse;
    std::memset(&slots, 0, sizeof(slots));
    slots.dwSize = sizeof(slots);
    if (NetGetAlarmControllerInfo(handle, 6, &in, &slots, 3000))
        actual->values[2] = slots.nInUse;
    PostResult("Task_QueryDevCapsInfo_Ret", [=](CLoginUILogic& s) { s.Task_QueryDevCapsInfo_Ret(caps, actual); });

    auto versions = std::make_shared<ZAL_VERSION_INFO>();
    std::memset(versions.get(), 0, sizeof(*versions));
    NETDEV_VERSION_INFO version;
    std::memset(&version, 0, sizeof(version));
    int32_t length = 0;
    if (NetQueryDevState(handle, CORVA_STATE_VERSION_INFO, &version, sizeof(version), &length, 1000))
        CopyFixedUtf8(versions->szHardwareVer, FixedText(version.szHardwareVersion), 127);
    else
        NetGetLastError();
    auto system = std::make_shared<tagNET_OUT_SYSTEM_INFO>();
    std::memset(system.get(), 0, sizeof(*system));
    system->dwSize = sizeof(*system);
    int32_t unused = 0;
    if (NetQueryRecordByType(handle, CORVA_RECORD_SYSTEM_INFO, &in, system.get(), &unused, 1000)) {
        std::string joined;
        for (int i = 0; i < system->nCount && i < 10; ++i)
            joined += FixedText(system->szMCUVersion[i]) + " ";
        // The local 8-bit code page here is UTF-8.
        CopyFixedUtf8(versions->szMCUVer, joined, 127);
    } else {
        NetGetLastError();
    }
    auto software = std::make_shared<tagNET_OUT_GET_SOFTWAREVERSION_INFO>();
    std::memset(software.get(), 0, sizeof(*software));
    software->dwSize = sizeof(*software);
    if (NetGetSoftwareVersionInfo(handle, &in, software.get(), 3000)) {
        CopyFixedUtf8(versions->szWebVer, FixedText(software->szWebVersion), 15);
        CopyFixedUtf8(versions->szSecurityBaseLineVer, FixedText(software->szSecurityBaseLineVersion), 63);
    } else {
        NetGetLastError();
    }
    PostResult("Task_QueryDevVerInfo_Ret", [=](CLoginUILogic& s) { s.Task_QueryDevVerInfo_Ret(versions); });
}

// ---------------------------------------------------------------------------
// Encode values

int CLoginLogic::Task_QueryConfig(int channel, QUERYCONFIG query, std::string name, bool flag)
{
    const char* const* end = std::end(kQueryNames);
    const char* const* found = std::find_if(std::begin(kQueryNames), end, [&](const char* n) { return name == n; });
    if (found == end)
        return 1;
    if (name == "AudioSF") {
        tagNET_IN_AUDIO_ENCODEINFO in{sizeof(tagNET_IN_AUDIO_ENCODEINFO), channel, 0};
        auto record = std::make_shared<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO>();
        std::memset(record.get(), 0, sizeof(*record));
        record->dwSize = sizeof(*record);
        if (!NetQueryRecordByType(m_nLoginHandle.load(), CORVA_RECORD_AUDIO_ENCODE, &in, record.get(), nullptr, 5000))
            NetGetLastError();
        PostResult("Task_QueryAudioEncode_RetEx2",
                   [=](CLoginUILogic& s) { s.Task_QueryAudioEncode_RetEx2(record); });
        return 1;
    }
    Json::Value answer;
    // Without an encoding object (no successful login) the answer stays empty,
    // so that the page still gets its one answer per query.
    if (m_encodeConfig)
        m_encodeConfig->QueryConfig(channel, query, name, answer);
    // Each name has its own result member, with the values the page reads further.
    typedef void (*Forward)(CLoginUILogic&, const Json::Value&, const QUERYCONFIG&, bool);
    static const struct
    {
        const char* name;
        const char* member;
        Forward forward;
    } kResults[] = {
        {"EncodeMode", "Task_QueryEncodeMode_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG&, bool f) { s.Task_QueryEncodeMode_Ret(a, f); }},
        {"Resolution", "Task_QueryResolution_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG& q, bool f) {
             s.Task_QueryResolution_Ret(a, q.nMainFormat, f);
         }},
        {"Frame", "Task_QueryFrame_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG& q, bool f) {
             s.Task_QueryFrame_Ret(a, q.nVideoStandard, f);
         }},
        {"BitRate", "Task_QueryBitRate_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG&, bool) { s.Task_QueryBitRate_Ret(a); }},
        {"BitRateControl", "Task_QueryBitRateControl_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG&, bool) { s.Task_QueryBitRateControl_Ret(a); }},
        {"ImageQuality", "Task_QueryImageQuality_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG&, bool f) {
             s.Task_QueryImageQuality_Ret(a, f);
         }},
        {"Sub1Ability", "Task_QuerySub1Ability_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG&, bool) { s.Task_QuerySub1Ability_Ret(a); }},
        {"Sub1VideoEnable", "Task_QuerySub1VideoEnable_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG&, bool) { s.Task_QuerySub1VideoEnable_Ret(a); }},
        {"Sub1EncodeMode", "Task_QuerySub1EncodeMode_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG&, bool) { s.Task_QuerySub1EncodeMode_Ret(a); }},
        {"Sub1Resolution", "Task_QuerySub1Resolution_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG&, bool) { s.Task_QuerySub1Resolution_Ret(a); }},
        {"Sub1Frame", "Task_QuerySub1Frame_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG&, bool f) { s.Task_QuerySub1Frame_Ret(a, f); }},
        {"Sub1BitRate", "Task_QuerySub1BitRate_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG&, bool) { s.Task_QuerySub1BitRate_Ret(a); }},
        {"Sub1BitRateControl", "Task_QuerySub1BitRateControl_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG&, bool) {
             s.Task_QuerySub1BitRateControl_Ret(a);
         }},
        {"Sub1ImageQuality", "Task_QuerySub1ImageQuality_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG&, bool) { s.Task_QuerySub1ImageQuality_Ret(a); }},
        {"Sub1AudioEnable", "Task_QuerySub1AudioEnable_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG&, bool) { s.Task_QuerySub1AudioEnable_Ret(a); }},
        {"AudioEnable", "Task_QueryAudioEnable_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG&, bool) { s.Task_QueryAudioEnable_Ret(a); }},
        {"Sub1AudioEncode", "Task_QuerySub1AudioEncode_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG&, bool) { s.Task_QuerySub1AudioEncode_Ret(a); }},
        {"AudioEncode", "Task_QueryAudioEncode_Ret",
         [](CLoginUILogic& s, const Json::Value& a, const QUERYCONFIG&, bool) { s.Task_QueryAudioEncode_Ret(a); }},
    };
    for (const auto& r : kResults)
        if (name == r.name) {
            const Forward forward = r.forward;
            PostResult(r.member, [=](CLoginUILogic& s) { forward(s, answer, query, flag); });
            break;
        }
    return 1;
}

int CLoginLogic::Task_SetConfig(int channel, int mainFormat, int ntscSizes, int extraFormat, int copyToFormats,
                                std::string name, Json::Value value)
{
    if (name == "Sub1Ability" || !m_encodeConfig)
        return 1;
    if (std::find_if(std::begin(kQueryNames), std::end(kQueryNames), [&](const char* n) { return name == n; }) !=
        std::end(kQueryNames))
        m_encodeConfig->SetConfig(channel, mainFormat, ntscSizes, extraFormat, copyToFormats, name, value);
    return 1;
}

void CLoginLogic::Task_SaveEnCodeInFor(int channel, std::map<int, std::shared_ptr<tagCFG_ENCODE_INFO>> records)
{
    (void)channel;
    (void)records;
    bool ok = m_encodeConfig && m_encodeConfig->CommitConfig();
    PostResult("Task_SaveEncodeInFo_Ret", [=](CLoginUILogic& s) { s.Task_SaveEncodeInFo_Ret(ok); });
}

void CLoginLogic::GetSVCLayer(int loginHandle, int channel, bool mainStream)
{
    tagNET_IN_VIDEO_ENCODE_CAPS in{sizeof(tagNET_IN_VIDEO_ENCODE_CAPS), channel, 0, mainStream ? 1 : 2};
    auto record = std::make_shared<tagNET_OUT_VIDEO_ENCODE_CAPS>();
    std::memset(record.get(), 0, sizeof(*record));
    record->dwSize = sizeof(*record);
    int result = NetQueryRecordByType(loginHandle, CORVA_RECORD_VIDEO_ENCODE_CAPS, &in, record.get(), nullptr, 5000);
    if (!result)
        NetGetLastError();
    if (mainStream)
        PostResult("Task_GetMainSVCLayer_Ret", [=](CLoginUILogic& s) { s.Task_GetMainSVCLayer_Ret(record, result); });
    else
        PostResult("Task_GetSubSVCLayer_Ret", [=](CLoginUILogic& s) { s.Task_GetSubSVCLayer_Ret(record, result); });
}
