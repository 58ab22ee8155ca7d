// Door-phone operations on loop 3 and their results on loop 1.
#include "vdpconfig/VDPOperations.h"
#include "base/SFFixedText.h"
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"
#include "base/SFTraceLog.h"
#include "config/UpgradeWaitSettings.h"
#include "safefile/SFBoundedRead.h"

#include "security/WipeSecret.h"
#include "configsession/SessionTasks.h"
#include "vdpconfig/VDPRecordIO.h"

#include <json/json.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>
#include <string.h>

namespace {
// Carries out door-phone operations against a logged-in device and reports the results to the
// configuration tab. Attach connects a worker to RunOperation, which maps a posted code to a read
// or write step and posts the outcome, and to RunBatchStep, which runs such steps for a
// configuration run and returns the outcome instead. Setters leave their values under
// m_valuesMutex; the steps here copy them out first, so that lock is not held during a device
// call. A step answers with a bool, with check for a refusal made on this side and with code for
// an error number.
const char kSource[] = "vdpconfig/vdpoperations";

const char* const kZDHTitles[] = {"SinglePoint", "NetWork Termi", "Modify User Password", "WireZone", "AlarmMode",
                                  "Alarmd",      "DisAlarmd",     "Reserved Info",        "IPCInfo"};
} // namespace

// The audio type picks the entry, and UploadRingTone sends the chosen file under that name
// whatever it is called locally: type 2 arrives as busy.mp3. Reordering would replace a different
// prompt on the device.
const char* const kRingToneFiles[kRingToneCount] = {"call.mp3",       "unlock.mp3", "busy.mp3",
                                                   "unresponse.mp3", "hangup.mp3", "notexist.mp3"};

const char* ZDHTitleText(int title)
{
    // The bound comes from the table itself: nine texts admit 0 to 8, while -1 or 9 gives an empty
    // text rather than a null pointer.
    if (title < 0 || title >= static_cast<int>(sizeof(kZDHTitles) / sizeof(kZDHTitles[0])))
        return "";
    return kZDHTitles[title];
}

CVDPOperations::CVDPOperations()
{
    std::memset(m_szUserPassword, 0, sizeof(m_szUserPassword));
    std::memset(&m_alarm, 0, sizeof(m_alarm));
}

CVDPOperations::~CVDPOperations()
{
    // The credentials are overwritten before their memory is released. The last wipe hits the
    // shared object itself, so another holder of the same m_point pointer would lose the contents
    // too.
    WipeSecret(m_szUserPassword, sizeof(m_szUserPassword));
    WipeSecret(&m_alarm, sizeof(m_alarm));
    if (!m_zdsSipServer.empty())
        WipeSecret(m_zdsSipServer.data(), m_zdsSipServer.size());
    if (m_point)
        WipeSecret(m_point.get(), sizeof(*m_point));
}

int32_t CVDPOperations::ZoneCount() const
{
    // The zone writers' arming lists hold 64 zones; an indoor monitor has eight.
    constexpr int32_t kMaxZones = 64;
    constexpr int32_t kMonitorZones = 8;
    std::shared_ptr<CLoginVDPLogic> worker = m_worker.lock();
    // The worker's count wins; the value from SetZoneCount is used only when the worker is gone or
    // reports 0.
    int32_t zones = worker ? worker->GetZoneCount() : 0;
    if (zones == 0)
        zones = m_nZoneCount.load();
    // Examples: 64 stays 64, while 65 and -1 become 8. Zero passes through, so when neither source
    // knows a count the result is 0, not 8.
    return zones < 0 || zones > kMaxZones ? kMonitorZones : zones;
}

void CVDPOperations::PostZDHResult(const char* origin, ENUM_ZDH_TITLES title, ENUM_COMM_ERR check,
                                   unsigned long code)
{
    PostToTab(origin, "&CVDPConfigTabEventImp::SetZDHDevConfigExRet",
              [title, check, code](IVDPConfigTab& t) { t.SetZDHDevConfigExRet(title, check, code); });
}

void CVDPOperations::Attach(const std::shared_ptr<CLoginVDPLogic>& worker)
{
    m_worker = worker;
    // shared_from_this needs the object to be owned by a shared_ptr already, so Attach cannot run
    // from the constructor. The handlers hold a weak pointer; a strong one would let the worker
    // that stores them keep this object alive.
    std::weak_ptr<CVDPOperations> self = shared_from_this();
    worker->SetOperationHandler([self](int operation, int32_t handle) {
        // The lock holds a strong reference until the operation returns, so this object cannot be
        // destroyed in the middle of a device call.
        if (auto ops = self.lock())
            ops->RunOperation(operation, handle);
    });
    worker->SetBatchStep([self](int32_t handle, int32_t kind, ENUM_COMM_ERR& check, unsigned long& code) {
        auto ops = self.lock();
        // If this object is gone the step counts as failed, with check and code left as the caller
        // set them.
        return ops && ops->RunBatchStep(handle, kind, check, code);
    });
}

void CVDPOperations::SetUserPassword(const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    WipeSecret(m_szUserPassword, sizeof(m_szUserPassword));
    // One byte short of the buffer: the text stays terminated, and a longer
    // entry is still seen as too long by the write.
    CopyBoundedText(m_szUserPassword, sizeof(m_szUserPassword), password.c_str(), FieldCode::Utf8);
}

void CVDPOperations::PostToTab(const char* origin, const char* target, std::function<void(IVDPConfigTab&)> call)
{
    std::shared_ptr<IVDPConfigTab> tab;
    {
        // SetConfigTab may replace the tab while loop 3 posts, so the pointer is read under its
        // own mutex. The lock ends before the post, and without a tab the result is dropped.
        std::lock_guard<std::mutex> lock(m_tabMutex);
        tab = m_tab.lock();
    }
    if (!tab)
        return;
    // The closure takes the raw pointer and so does not own the tab. What the call itself captures
    // must be held by value, because it runs later on loop 1.
    IVDPConfigTab* raw = tab.get();
    PostSessionTask<IVDPConfigTab>(TrivaneBase::ML_MAIN, tab, [raw, call]() { call(*raw); }, kSource,
                                   std::string("CLoginVDPLogic::") + origin, target);
}

void CVDPOperations::RunOperation(int operation, int32_t loginHandle)
{
    // The worker's handle is the current one: a management-station read may
    // have logged in anew.
    if (std::shared_ptr<CLoginVDPLogic> worker = m_worker.lock())
        loginHandle = worker->GetLoginHandle();
    // Each writing task reports its section once, whatever happened.
    auto section = [&](const char* origin, ENUM_ZDH_TITLES title,
                       bool (CVDPOperations::*step)(int32_t, ENUM_COMM_ERR&, unsigned long&)) {
        ENUM_COMM_ERR check = COMM_ERR_NONE;
        unsigned long code = 0;
        bool ok = (this->*step)(loginHandle, check, code);
        // A failure that carries neither a check nor a code still reads as one.
        if (!ok && check == COMM_ERR_NONE && code == 0)
            check = COMM_ERR_FAILED;
        PostZDHResult(origin, title, check, code);
    };
    switch (operation) {
    case VDP_OPR_GET_ZDS_CONFIG:
        // Takes no handle because it may log in again midway and asks the worker for the current
        // one before each call.
        GetZDSDevConfig();
        break;
    case VDP_OPR_SET_ZDS_CONFIG:
        SetZDSDevConfig(loginHandle);
        break;
    case VDP_OPR_GET_ZDH_CONFIG:
        GetZDHDevConfig(loginHandle);
        break;
    case VDP_OPR_SET_ZDH_CONFIG: {
        ENUM_COMM_ERR check = COMM_ERR_NONE;
        unsigned long code = 0;
        // The extra skipNumbers argument does not fit the member pointer of section, so the same
        // handling is written out here. It is false for a single device and true in RunBatchStep.
        bool ok = WriteZDHPointInfo(loginHandle, check, code, false);
        if (!ok && check == COMM_ERR_NONE && code == 0)
            check = COMM_ERR_FAILED;
        PostZDHResult("SetZDHDevConfigEx", ZDH_TITLE_SINGLE_POINT, check, code);
        break;
    }
    case VDP_OPR_SET_ZDH_ZDO_INFO:
        section("SetZDHZDOInfo", ZDH_TITLE_NETWORK_TERMINAL, &CVDPOperations::WriteZDHDoorStations);
        break;
    case VDP_OPR_GET_ZDO_CONFIG:
        GetZDODevConfig(loginHandle);
        break;
    case VDP_OPR_SET_ZDO_CONFIG:
        SetZDODevConfig(loginHandle);
        break;
    case VDP_OPR_ARM:
        section("Alarmd_Config", ZDH_TITLE_ARM, &CVDPOperations::ArmAlarm);
        break;
    case VDP_OPR_DISARM: {
        ENUM_COMM_ERR check = COMM_ERR_NONE;
        unsigned long code = 0;
        bool ok = DisarmAlarm(loginHandle, check, code);
        if (!ok && check == COMM_ERR_NONE && code == 0)
            check = COMM_ERR_FAILED;
        PostZDHResult("DisAlarmd_Config", ZDH_TITLE_DISARM, check, code);
        break;
    }
    case VDP_OPR_SET_ALARM_MODE:
        section("AlarmMode_Config", ZDH_TITLE_ALARM_MODE, &CVDPOperations::ConfigAlarmModeZones);
        break;
    case VDP_OPR_SET_ALARM_INFO:
        section("AlarmInfo_Config", ZDH_TITLE_WIRE_ZONE, &CVDPOperations::ConfigAlarmZones);
        break;
    case VDP_OPR_GET_ALARM_INFO:
        GetAlarmInfo(loginHandle);
        break;
    case VDP_OPR_MODIFY_ZDH_PASSWORD:
        ModifyZDHUserPassword(loginHandle);
        break;
    case VDP_OPR_GET_PWD_SPECIFICATION:
        GetModifyPwdSpe(loginHandle);
        break;
    case VDP_OPR_SET_ZDH_RESERVED_INFO: {
        unsigned long code = 0;
        bool ok = WriteZDHReservedInfo(loginHandle, code);
        // This step has no check output. A library code speaks for itself and leaves check at
        // none; only a failure with code 0 becomes COMM_ERR_FAILED, so it can still be told from
        // success.
        PostZDHResult("SetZDHResvrInfo", ZDH_TITLE_RESERVED_INFO, ok || code ? COMM_ERR_NONE : COMM_ERR_FAILED,
                      code);
        break;
    }
    case VDP_OPR_SET_ZDH_IPC_INFO:
        section("SetZDHIPCInfo", ZDH_TITLE_IPC_INFO, &CVDPOperations::WriteZDHRemoteIPCs);
        break;
    default:
        break;
    }
}

std::string CVDPOperations::QueryDeviceType(int32_t loginHandle, unsigned long& error)
{
    auto record = std::make_unique<tagNET_PRODUCTION_DEFNITION>();
    std::memset(record.get(), 0, sizeof(*record));
    record->dwSize = sizeof(*record);
    if (!NetGetProductionDefinition(loginHandle, record.get(), 5000)) {
        // Read at once, before another library call can replace it. The caller may then get both
        // an error and a usable stored type.
        error = NetGetLastError();
        auto worker = m_worker.lock();
        return worker ? worker->StoredDeviceType() : std::string();
    }
    return FixedText(record->szDeviceType);
}

int32_t CVDPOperations::WaitMs()
{
    return CurrentUpgradeSettings<UpgradeWaitSettings>({}).networkWaitSec * 1000;
}

void CVDPOperations::GetModifyPwdSpe(int32_t loginHandle)
{
    tagNET_IN_USER_MNG_GETCAPS in{sizeof(tagNET_IN_USER_MNG_GETCAPS)};
    auto caps = std::make_shared<tagNET_OUT_USER_MNG_GETCAPS>();
    std::memset(caps.get(), 0, sizeof(*caps));
    caps->dwSize = sizeof(*caps);
    if (NetQueryByCommand(loginHandle, CORVA_QUERY_USER_MNG_CAPS, &in, caps.get(), WaitMs())) {
        PostToTab("GetModifyPwdSpe", "&CZDHConfigTabEventImp::SetPwdSpecification",
                  [caps](IVDPConfigTab& t) { t.SetPwdSpecification(caps); });
        return;
    }
    NetGetLastError();
    PostToTab("GetModifyPwdSpe", "&CZDHConfigTabEventImp::SetPwdSpecification_False",
              [](IVDPConfigTab& t) { t.SetPwdSpecification_False(); });
}

bool CVDPOperations::WriteZDHUserPassword(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code)
{
    code = 0;
    check = COMM_ERR_NONE;
    char password[sizeof(m_szUserPassword)];
    {
        std::lock_guard<std::mutex> lock(m_valuesMutex);
        // Working on a copy keeps the lock short and the password constant through the two device
        // calls. The member keeps its value, so a configuration run can write the same password to
        // the next device.
        std::memcpy(password, m_szUserPassword, sizeof(password));
    }
    // Bounded, so a buffer without a terminator gives 64 and is refused as too long.
    size_t length = strnlen(password, sizeof(password));
    // The device holds 7 characters; cutting would arm with a password the user never typed.
    if (length > kMaxZDHUserPassword) {
        WipeSecret(password, sizeof(password));
        check = COMM_ERR_CHECK;
        return false;
    }
    tagNET_CFG_USER_PASSWORD record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    int32_t wait = WaitMs();
    // Reading the record first keeps its other fields: only the password is changed before the
    // same record goes back. A failed read therefore skips the write.
    bool ok = NetGetConfigByCommand(loginHandle, kCommandUserPassword, -1, &record, sizeof(record), wait, nullptr) != 0;
    if (ok) {
        // The whole field is replaced: nothing of the old password stays behind the new one.
        WipeSecret(record.szPassword, sizeof(record.szPassword));
        // Copies no terminator; for a password shorter than the field the bytes cleared just above
        // end the text.
        std::memcpy(record.szPassword, password, length);
        ok = NetSetConfigByCommand(loginHandle, kCommandUserPassword, -1, &record, sizeof(record), wait, nullptr, nullptr) != 0;
    }
    // Both buffers are wiped whether or not the calls worked, since the record held the old
    // password as well as the new one.
    WipeSecret(&record, sizeof(record));
    WipeSecret(password, sizeof(password));
    if (!ok)
        code = NetGetLastError();
    return ok;
}

void CVDPOperations::ModifyZDHUserPassword(int32_t loginHandle)
{
    ENUM_COMM_ERR check = COMM_ERR_NONE;
    unsigned long code = 0;
    WriteZDHUserPassword(loginHandle, check, code);
    PostToTab("ModifyZDHUserPassword", "&CVDPConfigTabEventImp::SetZDHDevConfigExRet", [check, code](IVDPConfigTab& t) {
        t.SetZDHDevConfigExRet(ZDH_TITLE_USER_PASSWORD, check, code);
    });
}

// Counterpart of RunOperation for configuration runs: the outcome goes back through the return
// value, check and code, and this method posts nothing itself. A section without a case here
// leaves ok false and ends as COMM_ERR_FAILED.
bool CVDPOperations::RunBatchStep(int32_t loginHandle, int32_t batchKind, ENUM_COMM_ERR& check, unsigned long& code)
{
    bool ok = false;
    check = COMM_ERR_NONE;
    code = 0;
    if (batchKind == 9) {
        switch (GetZDHSection()) {
        case ZDH_TITLE_SINGLE_POINT:
            ok = WriteZDHPointInfo(loginHandle, check, code, true);
            break;
        case ZDH_TITLE_NETWORK_TERMINAL:
            ok = WriteZDHDoorStations(loginHandle, check, code);
            break;
        case ZDH_TITLE_USER_PASSWORD:
            ok = WriteZDHUserPassword(loginHandle, check, code);
            break;
        case ZDH_TITLE_WIRE_ZONE:
            ok = ConfigAlarmZones(loginHandle, check, code);
            break;
        case ZDH_TITLE_ALARM_MODE:
            ok = ConfigAlarmModeZones(loginHandle, check, code);
            break;
        case ZDH_TITLE_ARM:
            ok = ArmAlarm(loginHandle, check, code);
            break;
        case ZDH_TITLE_DISARM:
            ok = DisarmAlarm(loginHandle, check, code);
            break;
        case ZDH_TITLE_RESERVED_INFO:
            ok = WriteZDHReservedInfo(loginHandle, code);
            break;
        case ZDH_TITLE_IPC_INFO:
            ok = WriteZDHRemoteIPCs(loginHandle, check, code);
            break;
        }
    } else if (GetZDOSection() == ZDO_TITLE_SIP_KEEPALIVE) {
        ok = WriteSipKeepAlive(loginHandle, check, code);
        // Restarted only to take a write that went through.
        if (ok && m_bRestart.load() && !NetReboot(loginHandle)) {
            // A refused restart fails the whole step although the SIP records are already written.
            code = NetGetLastError();
            ok = false;
        }
    } else if (GetZDOSection() == ZDO_TITLE_RING_TONES) {
        ok = UploadRingTone(loginHandle, check, code);
    }
    // A failure that carries neither a check nor a code still reads as one.
    if (!ok && check == COMM_ERR_NONE && code == 0)
        check = COMM_ERR_FAILED;
    return ok;
}

using vdp::PutInt;
using vdp::PutText;
using vdp::SizedRecord;

void CVDPOperations::SetSipSettings(const VDPSipSettings& settings)
{
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    m_sip = settings;
}

VDPSipSettings CVDPOperations::SipCopy()
{
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    return m_sip;
}

bool CVDPOperations::WriteRegistrar(const VDPSipSettings& sip, int32_t loginHandle, uint32_t& code)
{
    std::vector<uint8_t> record = SizedRecord(kRegistrarRecordSize);
    int32_t wait = WaitMs();
    if (!NetGetConfigByCommand(loginHandle, kCommandRegistrar, 0, record.data(), kRegistrarRecordSize, wait,
                               nullptr)) {
        code = NetGetLastError();
        return false;
    }
    // Type 0 leaves the type the device reported in place; any other value replaces it.
    if (sip.registarType != 0)
        PutInt(record, kRegistrarTypeOffset, sip.registarType);
    if (!NetSetConfigByCommand(loginHandle, kCommandRegistrar, 0, record.data(), kRegistrarRecordSize, wait, nullptr,
                               nullptr)) {
        code = NetGetLastError();
        return false;
    }
    return true;
}

uint32_t CVDPOperations::SendKeepAlive(int32_t loginHandle)
{
    Json::Value request;
    request["method"] = "configManager.setConfig";
    request["params"]["name"] = "SIPKeepAlive";
    // GetZDODevConfig stores into these same values what it read from a device, so a write sends
    // the last accepted read unless something else has changed them.
    SipKeepAliveValues& values = SipKeepAlive();
    request["params"]["table"]["FailTimes"] = values.failTimes.load();
    request["params"]["table"]["KeepAliveTime"] = values.keepAliveTime.load();
    request["params"]["table"]["SipServerEnable"] = values.serverEnable.load();
    std::string text = request.toStyledString();
    std::vector<char> reply(10240, 0);
    if (!NetSendJsonRequest(loginHandle, text.c_str(), static_cast<uint32_t>(text.size()), reply.data(),
                            static_cast<uint32_t>(reply.size()), 0, 3000))
        return NetGetLastError();
    // A device that answers with a refusal has not taken the values.
    Json::Value answer;
    reply.back() = '\0';
    if (!SF_SOFT_BASE::ParseJsonObject(reply.data(), reply.size(), answer) ||
        !SF_SOFT_BASE::JsonBool(SF_SOFT_BASE::JsonMember(answer, "result"), false)) {
        SF_TRACE_LOG(2, "%s", "SendKeepAlive: the device did not answer true");
        // The call itself worked, so a fixed code stands in for a library error. An unreadable
        // reply, a missing result and a result of false all end here, and the callers pass the
        // code on as a failure.
        return CORVA_ERR_RETURN_DATA;
    }
    return 0;
}

bool CVDPOperations::WriteSipServer(const VDPSipSettings& sip, int32_t loginHandle, bool withNumber,
                                    uint32_t& code)
{
    typedef SipServerOffsets O;
    std::vector<uint8_t> record = SizedRecord(kSipServerRecordSize);
    int32_t wait = WaitMs();
    if (!NetGetConfigByCommand(loginHandle, kCommandSipServer, -1, record.data(), kSipServerRecordSize, wait,
                               nullptr)) {
        code = NetGetLastError();
        return false;
    }
    PutText(record, O::kAddress, O::kAddressSize, CutUtf8(sip.serverIp, 63));
    PutInt(record, O::kPort, sip.serverPort);
    // The second server slot repeats the first, so no older address read from the device survives
    // in it.
    PutText(record, O::kSecondAddress, O::kAddressSize, CutUtf8(sip.serverIp, 63));
    PutInt(record, O::kSecondPort, sip.serverPort);
    PutInt(record, O::kServerKind, sip.initMode ? 2 : 0);
    PutText(record, O::kRegisterPassword, O::kTextSize, sip.registerPassword);
    PutText(record, O::kDomain, O::kTextSize, sip.domainName);
    if (sip.initMode)
        PutText(record, O::kLocalAddress, O::kTextSize, "0.0.0.0");
    PutInt(record, O::kEnable, 1);
    // The number is built from one station's settings. WriteSipKeepAlive passes false, so a
    // configuration run leaves the number already in the device alone.
    if (withNumber) {
        std::string number = BuildSipNumber(sip, m_nLanguage.load());
        PutText(record, O::kNumber, O::kNumberSize, number);
        PutText(record, O::kSecondNumber, O::kNumberSize, number);
    }
    bool ok = NetSetConfigByCommand(loginHandle, kCommandSipServer, -1, record.data(), kSipServerRecordSize, wait,
                                    nullptr, nullptr) != 0;
    if (!ok)
        code = NetGetLastError();
    // The record carries the register password.
    WipeSecret(record.data(), record.size());
    return ok;
}

uint32_t CVDPOperations::Set_Point_SIPInfo(int32_t devType, int32_t loginHandle)
{
    (void)devType;
    uint32_t code = 0;
    VDPSipSettings sip = SipCopy();
    if (!WriteRegistrar(sip, loginHandle, code))
        return code;
    // A keep-alive error is kept aside so the SIP server is still written. If that write fails
    // too, its own error is returned; if it works, the kept error is, and 0 means that all three
    // went through.
    uint32_t keepAliveError = SendKeepAlive(loginHandle);
    if (!WriteSipServer(sip, loginHandle, true, code))
        return code;
    return keepAliveError;
}

bool CVDPOperations::WriteSipKeepAlive(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code)
{
    // The writers take a uint32_t reference, which cannot bind to the unsigned long code, hence
    // the local.
    uint32_t error = 0;
    VDPSipSettings sip = SipCopy();
    // Every failure carries its library error, so a run never shows a failed
    // write as done.
    if (!WriteRegistrar(sip, loginHandle, error)) {
        code = error;
        return false;
    }
    uint32_t keepAlive = SendKeepAlive(loginHandle);
    if (!WriteSipServer(sip, loginHandle, false, error)) {
        code = error;
        return false;
    }
    // The SIP server is written either way; a refused keep-alive still fails the step.
    check = COMM_ERR_NONE;
    code = keepAlive;
    return keepAlive == 0;
}

void CVDPOperations::SetRingTone(const std::string& localPath, int audioType)
{
    // Path and type change under one lock, so an upload never pairs a new file with the old
    // prompt.
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    m_strRingPath = localPath;
    m_nRingType = audioType;
}

bool CVDPOperations::UploadRingTone(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code)
{
    std::string path;
    int type = -1;
    {
        std::lock_guard<std::mutex> lock(m_valuesMutex);
        path = m_strRingPath;
        type = m_nRingType;
    }
    // The checks run left to right: the file is looked at only once the path is non-empty and
    // within the limit, and the type range is what makes kRingToneFiles[type] below valid.
    if (type < 0 || type >= static_cast<int>(kRingToneCount) || path.empty() || path.size() > kMaxRingPathBytes ||
        SF_SOFT_BASE::RegularFileFault(path) != SF_SOFT_BASE::ReadFault::None) {
        check = COMM_ERR_CHECK;
        return false;
    }
    {
        std::ifstream file(path, std::ios::binary | std::ios::ate);
        // Opening at the end makes tellg the file size, or -1 on failure. A file of exactly
        // kMaxRingToneBytes is accepted. The inner block closes the file before the library is
        // given its path.
        if (!file || file.tellg() < 0 || file.tellg() > kMaxRingToneBytes) {
            check = COMM_ERR_CHECK;
            return false;
        }
    }
    // The parameters are process-wide: other pages keep theirs after the upload.
    NetNetworkParam previous;
    std::memset(&previous, 0, sizeof(previous));
    // Remembered so that a failed query does not write the zeroed structure back as the settings.
    bool restore = NetGetNetworkParams(&previous) != 0;
    NetNetworkParam network;
    std::memset(&network, 0, sizeof(network));
    network.waitTime = 5000;
    network.connectTime = 7000;
    NetSetNetworkParams(&network);

    tagNET_IN_UPLOAD_FILE in;
    std::memset(&in, 0, sizeof(in));
    in.dwSize = sizeof(in);
    in.szSrcFile = path.c_str();
    in.szFileName = kRingToneFiles[type];
    in.szFolderName = kRingToneFolder;
    tagNET_OUT_UPLOAD_FILE out{sizeof(tagNET_OUT_UPLOAD_FILE)};
    bool ok = NetUploadFile(loginHandle, &in, &out, this) != 0;
    // Fetched before the parameters are restored, because that library call could replace the last
    // error.
    if (!ok)
        code = NetGetLastError();
    if (restore)
        NetSetNetworkParams(&previous);
    return ok;
}
