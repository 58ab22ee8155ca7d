// Alarm zones, arming modes, arming and disarming of indoor monitors (loop 3).
// Zones travel as the device's JSON, so members the worker does not own are
// written back exactly as read; the arming state goes through its record.
#include "vdpconfig/VDPOperations.h"
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"

#include "configsession/LoginUILogic.h"
#include "configsession/SessionWorker.h"
#include "security/WipeSecret.h"
#include "tamblix/AlarmInputRecords.h"
#include "tamblix/tamblix.h"
#include "vdpconfig/VDPRecordIO.h"

#include <json/json.h>

#include <cstring>

namespace {

const char* const kEnableControls[] = {"Normal", "EnableAlways", "DisableOnce", "DisableAlways"};
constexpr int kArmedZones = 6; // arming and disarming touch zones 0 to 5
constexpr int kChannelCapacity = 64;
constexpr int kLastZone = 7; // zone numbers 0 to 7
const char kAlarmSource[] = "vdpconfig/vdpalarm";

// Zones 0 to 5, fewer when the monitor has fewer (unknown: all six).
int ArmedZones(int zoneCount) { return zoneCount > 0 ? std::min(kArmedZones, zoneCount) : kArmedZones; }

bool ParseReply(const char* text, Json::Value& root)
{
    return SF_SOFT_BASE::ParseJsonObject(text, std::strlen(text), root);
}

std::string Compact(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

int EnableControlIndex(const Json::Value& zone)
{
    const std::string text = SF_SOFT_BASE::JsonString(SF_SOFT_BASE::JsonMember(zone, "EnableControl"));
    for (int i = 0; i < 4; ++i)
        if (text == kEnableControls[i])
            return i;
    return -1;
}

// One zone's JSON value; false with the library error or a parse failure.
bool ReadZone(int32_t loginHandle, int zone, Json::Value& value, int32_t waitMs, ENUM_COMM_ERR& check,
              unsigned long& code)
{
    std::vector<char> text(vdp::kTextBuffer);
    if (!vdp::GetNamedText(loginHandle, "Alarm", zone, text, waitMs)) {
        code = NetGetLastError();
        return false;
    }
    Json::Value root;
    if (!ParseReply(text.data(), root) || !root["params"].isObject()) {
        check = COMM_ERR_PARSE;
        return false;
    }
    value = root["params"]["table"];
    if (value.isArray() && value.size() == 1)
        value = Json::Value(value[0]);
    if (!value.isObject()) {
        check = COMM_ERR_PARSE;
        return false;
    }
    return true;
}

bool WriteZone(int32_t loginHandle, int zone, const Json::Value& value, int32_t waitMs, unsigned long& code)
{
    std::string text = Compact(value);
    int32_t restart = 0, err = 0;
    if (!NetSetNamedConfig(loginHandle, "Alarm", zone, text.c_str(), static_cast<uint32_t>(text.size() + 1), &err,
                           &restart, waitMs)) {
        code = NetGetLastError();
        return false;
    }
    return true;
}

// One zone as the tab takes it, or none when the device gave no reply or one
// that is no JSON; parsed says whether the reply converted (a failed
// conversion ends the read).
std::shared_ptr<tagCFG_ALARMIN_INFO> ReadZoneRecord(int32_t loginHandle, int zone, int32_t waitMs, bool& parsed)
{
    parsed = true;
    auto record = std::make_shared<tagCFG_ALARMIN_INFO>();
    std::memset(record.get(), 0, sizeof(*record));
    std::vector<char> text(vdp::kTextBuffer);
    if (!vdp::GetNamedText(loginHandle, "Alarm", zone, text, waitMs))
        return nullptr;
    int32_t returned = 0;
    if (CORVA_ParseData("Alarm", text.data(), record.get(), sizeof(*record), &returned) != 1) {
        NetGetLastError();
        parsed = false;
        return nullptr;
    }
    Json::Value root;
    if (!ParseReply(text.data(), root))
        return nullptr;
    using SF_SOFT_BASE::JsonMember;
    const Json::Value& area = JsonMember(JsonMember(JsonMember(root, "params"), "table"), "DefenceAreaType");
    if (area.isString() && SF_SOFT_BASE::JsonString(area) == "Fullday") {
        record->emCtrl = VDP_ZONE_ENABLE_ALWAYS;
        record->emDefenceAreaType = VDP_ZONE_AREA_FULLDAY;
    }
    // The record's 0 "NC" / 1 "NO" becomes the tab's contact index.
    record->nAlarmType = 1 - record->nAlarmType;
    return record;
}

// Equal over the whole field whatever the texts hold, so the time taken says
// nothing about how much of the password matched.
bool SamePassword(const char* a, const char* b, size_t width)
{
    unsigned char diff = 0;
    for (size_t i = 0; i < width; ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

CVDPOperations::AlarmValues CVDPOperations::AlarmCopy()
{
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    return m_alarm;
}

void CVDPOperations::SetAlarmZones(const int32_t type[8], const int32_t contact[8], const int32_t mode[8],
                                   const int32_t entryDelay[8], const int32_t exitDelay[8])
{
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    std::memcpy(m_alarm.type, type, sizeof(m_alarm.type));
    std::memcpy(m_alarm.contact, contact, sizeof(m_alarm.contact));
    std::memcpy(m_alarm.mode, mode, sizeof(m_alarm.mode));
    std::memcpy(m_alarm.entryDelay, entryDelay, sizeof(m_alarm.entryDelay));
    std::memcpy(m_alarm.exitDelay, exitDelay, sizeof(m_alarm.exitDelay));
}

void CVDPOperations::SetAlarmZonesBasic(const int32_t type[8], const int32_t contact[8], const int32_t mode[8])
{
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    std::memcpy(m_alarm.type, type, sizeof(m_alarm.type));
    std::memcpy(m_alarm.contact, contact, sizeof(m_alarm.contact));
    std::memcpy(m_alarm.mode, mode, sizeof(m_alarm.mode));
}

void CVDPOperations::SetArmingModeZones(int32_t count, const int32_t flags[8], int32_t scene)
{
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    m_alarm.modeCount = count;
    std::memcpy(m_alarm.modeFlags, flags, sizeof(m_alarm.modeFlags));
    m_alarm.modeScene = scene;
}

void CVDPOperations::SetArmInfo(const std::string& password, int32_t modeIndex)
{
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    WipeSecret(m_alarm.armPassword, sizeof(m_alarm.armPassword));
    std::memcpy(m_alarm.armPassword, password.data(), std::min<size_t>(password.size(), 6));
    m_alarm.armMode = modeIndex;
}

void CVDPOperations::SetDisarmPassword(const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_valuesMutex);
    WipeSecret(m_alarm.disarmPassword, sizeof(m_alarm.disarmPassword));
    std::memcpy(m_alarm.disarmPassword, password.data(), std::min<size_t>(password.size(), 6));
}

namespace {

// Reads "CommGlobal" into state; false with the library error or a parse failure.
bool ReadArming(int32_t loginHandle, VDPArmingState& state, int32_t waitMs, ENUM_COMM_ERR& check, unsigned long& code)
{
    std::vector<char> text(vdp::kTextBuffer);
    if (!vdp::GetNamedText(loginHandle, "CommGlobal", -1, text, waitMs)) {
        code = NetGetLastError();
        return false;
    }
    int32_t returned = 0;
    if (CORVA_ParseData("CommGlobal", text.data(), &state.record, sizeof(state.record), &returned) != 1) {
        check = COMM_ERR_PARSE;
        return false;
    }
    return true;
}

bool WriteArming(int32_t loginHandle, const VDPArmingState& state, int32_t waitMs, ENUM_COMM_ERR& check,
                 unsigned long& code)
{
    std::vector<char> text(vdp::kTextBuffer, '\0');
    if (CORVA_PacketData("CommGlobal", &state.record, sizeof(state.record), text.data(), vdp::kTextBuffer - 1) != 1) {
        check = COMM_ERR_PARSE;
        return false;
    }
    int32_t restart = 0, err = 0;
    if (!NetSetNamedConfig(loginHandle, "CommGlobal", -1, text.data(), vdp::kTextBuffer, &err, &restart, waitMs)) {
        code = NetGetLastError();
        return false;
    }
    return true;
}

// The profile of a scene, or none.
const tagCFG_ALARMIN_PROFILE* ProfileOf(const VDPArmingState& state, int32_t scene)
{
    int count = std::max(0, std::min(state.record.nProfileCount, 8));
    for (int i = 0; i < count; ++i)
        if (state.record.stuProfiles[i].emName == scene)
            return &state.record.stuProfiles[i];
    return nullptr;
}

bool InProfile(const tagCFG_ALARMIN_PROFILE* profile, int zone)
{
    if (!profile || !profile->pnAlarmInChannels)
        return false;
    for (int i = 0; i < profile->nAlarmInChannels; ++i)
        if (profile->pnAlarmInChannels[i] == zone)
            return true;
    return false;
}

// Checks the typed password against the monitor's (command 2300). Both copies
// are wiped before returning; nothing of either is kept or logged.
bool CheckUserPassword(int32_t loginHandle, const char (&typed)[7], int32_t waitMs, bool& same, unsigned long& code)
{
    tagNET_CFG_USER_PASSWORD record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    if (!NetGetConfigByCommand(loginHandle, kCommandUserPassword, -1, &record, sizeof(record), waitMs, nullptr)) {
        code = NetGetLastError();
        WipeSecret(&record, sizeof(record));
        return false;
    }
    char mine[sizeof(record.szPassword)];
    char theirs[sizeof(record.szPassword)];
    std::memset(mine, 0, sizeof(mine));
    std::memset(theirs, 0, sizeof(theirs));
    std::memcpy(mine, typed, strnlen(typed, sizeof(typed)));
    std::memcpy(theirs, record.szPassword, strnlen(record.szPassword, sizeof(record.szPassword)));
    WipeSecret(&record, sizeof(record));
    same = SamePassword(mine, theirs, sizeof(mine));
    WipeSecret(mine, sizeof(mine));
    WipeSecret(theirs, sizeof(theirs));
    return true;
}

} // namespace

bool CVDPOperations::PasswordAccepted(int32_t loginHandle, AlarmValues& values, bool arming, ENUM_COMM_ERR mismatch,
                                      ENUM_COMM_ERR& check, unsigned long& code)
{
    bool same = false;
    bool read = CheckUserPassword(loginHandle, arming ? values.armPassword : values.disarmPassword, WaitMs(), same,
                                  code);
    // The copies go at once, whatever the outcome.
    WipeSecret(values.armPassword, sizeof(values.armPassword));
    WipeSecret(values.disarmPassword, sizeof(values.disarmPassword));
    if (read && !same)
        check = mismatch;
    return read && same;
}

void CVDPOperations::GetAlarmInfo(int32_t loginHandle)
{
    std::shared_ptr<CLoginVDPLogic> worker = m_worker.lock();
    if (!worker)
        return;
    const int zones = std::max(0, ZoneCount());
    // The posted record owns its channel lists: they go with its last pointer.
    auto state = std::make_shared<VDPArmingState>(std::max(zones, 8));
    ENUM_COMM_ERR check = COMM_ERR_NONE;
    unsigned long code = 0;
    if (!ReadArming(loginHandle, *state, WaitMs(), check, code))
        return;
    WorkerTaskScope scope("CLoginVDPLogic::GetAlarmInfo");
    const std::weak_ptr<CLoginUILogic> session = worker->GetSession();
    std::shared_ptr<tagCFG_COMMGLOBAL_INFO> arming(state, &state->record);
    PostSessionResult(session, kAlarmSource, "CLoginVDPLogic", "Task_GetCommGlobal_Ret",
                      [arming](CLoginUILogic& s) { s.Task_GetCommGlobal_Ret(arming); });
    for (int zone = 0; zone < zones; ++zone) {
        bool parsed = true;
        std::shared_ptr<tagCFG_ALARMIN_INFO> record = ReadZoneRecord(loginHandle, zone, WaitMs(), parsed);
        if (!parsed)
            break;
        if (!record)
            continue;
        // Zone 7 is an indoor monitor's last; a monitor with fewer zones ends at its own last.
        const int last = zone == kLastZone || (zones <= kLastZone && zone == zones - 1) ? 1 : 0;
        PostSessionResult(session, kAlarmSource, "CLoginVDPLogic", "Task_GetAlarmInfo_Ret",
                          [record, zone, last](CLoginUILogic& s) { s.Task_GetAlarmInfo_Ret(record, zone, last); });
    }
}

bool CVDPOperations::ConfigAlarmZones(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code)
{
    VDPArmingState state(kChannelCapacity);
    if (!ReadArming(loginHandle, state, WaitMs(), check, code))
        return false;
    if (state.record.bAlarmEnable) {
        check = COMM_ERR_CHECK;
        return false;
    }
    std::vector<char> reply(vdp::kTextBuffer);
    if (!vdp::SendJson(loginHandle, "{\"method\": \"configManager.getConfig\", \"params\": {\"name\": \"Alarm\"}}",
                       reply, 3000)) {
        code = NetGetLastError();
        return false;
    }
    // A reply that is not the zone table stops the write: sending what could be
    // built from it would overwrite the device's other zones.
    Json::Value root;
    if (!ParseReply(reply.data(), root) || !SF_SOFT_BASE::JsonBool(SF_SOFT_BASE::JsonMember(root, "result"), false) ||
        !root["params"].isObject() || !root["params"]["table"].isArray()) {
        check = COMM_ERR_PARSE;
        return false;
    }
    Json::Value table = root["params"]["table"];
    AlarmValues values = AlarmCopy();
    bool limited = m_bModelLimited.load();
    int count = std::min<int>(8, static_cast<int>(table.size()));
    // Zones past the monitor's count were never read, so the tab holds no values for them.
    if (ZoneCount() > 0)
        count = std::min<int>(count, ZoneCount());
    for (int zone = 0; zone < count; ++zone) {
        Json::Value& z = table[zone];
        // The zone's delay goes into its handler: one of another type is no zone table.
        const Json::Value& handler = SF_SOFT_BASE::JsonMember(z, "EventHandler");
        if (!z.isObject() || !(handler.isNull() || handler.isObject())) {
            check = COMM_ERR_PARSE;
            return false;
        }
        int type = values.type[zone], contact = values.contact[zone], mode = values.mode[zone];
        if (type < 0 || type >= kSensorTypeCount || contact < VDP_ZONE_NORMALLY_OPEN ||
            contact > VDP_ZONE_NORMALLY_CLOSED) {
            check = COMM_ERR_FAILED;
            return false;
        }
        z["SenseMethod"] = kSenseMethodTexts[type];
        z["SensorType"] = contact == VDP_ZONE_NORMALLY_OPEN ? "NO" : "NC";
        // The limited layout has no "Delay Alarm": its indices are one lower from there.
        int action = limited ? (mode == 0 ? 0 : mode + 1) : mode;
        switch (action) {
        case 0:
        case 1:
            z["DefenceAreaType"] = "";
            z["EnableControl"] = "Normal";
            // The limited layout shows no delays: the device's stay as they are.
            if (!limited && values.entryDelay[zone] >= 0 && values.entryDelay[zone] < kDelayCount)
                z["DisableDelay"] = kDelaySeconds[values.entryDelay[zone]];
            if (!limited && values.exitDelay[zone] >= 0 && values.exitDelay[zone] < kDelayCount)
                z["EventHandler"]["Delay"] = kDelaySeconds[values.exitDelay[zone]];
            break;
        case 2:
            z["DefenceAreaType"] = "";
            z["EnableControl"] = "DisableOnce";
            break;
        case 3:
            z["DefenceAreaType"] = "";
            z["EnableControl"] = "DisableAlways";
            break;
        case 4:
            z["DefenceAreaType"] = "Fullday";
            z["EnableControl"] = "Normal";
            z["DisableDelay"] = 0;
            z["EventHandler"]["Delay"] = 0;
            break;
        default:
            check = COMM_ERR_FAILED;
            return false;
        }
    }
    Json::Value request;
    request["method"] = "configManager.setConfig";
    request["params"]["name"] = "Alarm";
    request["params"]["table"] = table;
    if (!vdp::SendJson(loginHandle, request.toStyledString(), reply, 5000)) {
        code = NetGetLastError();
        return false;
    }
    Json::Value answer;
    if (!ParseReply(reply.data(), answer) || !SF_SOFT_BASE::JsonBool(SF_SOFT_BASE::JsonMember(answer, "result"), false)) {
        code = CORVA_ERR_RETURN_DATA;
        return false;
    }
    return true;
}

bool CVDPOperations::ConfigAlarmModeZones(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code)
{
    VDPArmingState state(kChannelCapacity);
    if (!ReadArming(loginHandle, state, WaitMs(), check, code))
        return false;
    if (state.record.bAlarmEnable) {
        check = COMM_ERR_CHECK;
        return false;
    }
    AlarmValues values = AlarmCopy();
    bool found = false;
    int count = std::max(0, std::min(state.record.nProfileCount, 8));
    for (int i = 0; i < count; ++i) {
        tagCFG_ALARMIN_PROFILE& p = state.record.stuProfiles[i];
        if (p.emName != values.modeScene || !p.pnAlarmInChannels)
            continue;
        found = true;
        int n = 0;
        for (int zone = 0; zone < 8; ++zone)
            if (values.modeFlags[zone] == 1)
                p.pnAlarmInChannels[n++] = zone;
        p.nAlarmInChannels = n;
    }
    // A mode the monitor does not have is not reported as written.
    if (!found) {
        check = COMM_ERR_FAILED;
        return false;
    }
    return WriteArming(loginHandle, state, WaitMs(), check, code);
}

bool CVDPOperations::ArmAlarm(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code)
{
    AlarmValues values = AlarmCopy();
    if (!PasswordAccepted(loginHandle, values, true, COMM_ERR_CHECK, check, code))
        return false;
    if (values.armMode < 0 || values.armMode >= kArmingModeCount) {
        check = COMM_ERR_FAILED;
        return false;
    }
    VDPArmingState state(kChannelCapacity);
    if (!ReadArming(loginHandle, state, WaitMs(), check, code))
        return false;
    state.record.bAlarmEnable = 1;
    state.record.bProfileEnable = 1;
    state.record.emCurrentProfile = kArmingModeScenes[values.armMode];
    const tagCFG_ALARMIN_PROFILE* profile = ProfileOf(state, state.record.emCurrentProfile);
    bool zonesOk = true;
    if (profile) {
        for (int zone = 0; zone < ArmedZones(ZoneCount()); ++zone) {
            Json::Value value;
            if (!ReadZone(loginHandle, zone, value, WaitMs(), check, code)) {
                zonesOk = false;
                continue;
            }
            value["Enable"] = InProfile(profile, zone) && EnableControlIndex(value) == 0;
            zonesOk = WriteZone(loginHandle, zone, value, WaitMs(), code) && zonesOk;
        }
    }
    bool ok = WriteArming(loginHandle, state, WaitMs(), check, code);
    return ok && zonesOk;
}

bool CVDPOperations::DisarmAlarm(int32_t loginHandle, ENUM_COMM_ERR& check, unsigned long& code)
{
    AlarmValues values = AlarmCopy();
    if (!PasswordAccepted(loginHandle, values, false, COMM_ERR_PASSWORD, check, code))
        return false;
    VDPArmingState state(kChannelCapacity);
    if (!ReadArming(loginHandle, state, WaitMs(), check, code)) {
        // Disarming names an arming state it could not read a parse failure.
        check = COMM_ERR_PARSE;
        return false;
    }
    if (!state.record.bAlarmEnable) {
        check = COMM_ERR_CHECK;
        return true;
    }
    state.record.bAlarmEnable = 0;
    const tagCFG_ALARMIN_PROFILE* profile = ProfileOf(state, state.record.emCurrentProfile);
    bool zonesOk = true;
    int zones = ZoneCount() > 0 ? ZoneCount() : 8;
    if (profile && profile->pnAlarmInChannels) {
        for (int i = 0; i < profile->nAlarmInChannels; ++i) {
            int zone = profile->pnAlarmInChannels[i];
            if (zone < 0 || zone >= zones)
                continue;
            Json::Value value;
            if (!ReadZone(loginHandle, zone, value, WaitMs(), check, code)) {
                zonesOk = false;
                continue;
            }
            int control = EnableControlIndex(value);
            if (control == 1)
                continue;
            if (control == 2)
                value["EnableControl"] = "Normal";
            value["Enable"] = false;
            zonesOk = WriteZone(loginHandle, zone, value, WaitMs(), code) && zonesOk;
        }
    }
    // A bypass lasts one arming.
    for (int zone = 0; zone < ArmedZones(zones); ++zone) {
        Json::Value value;
        if (!ReadZone(loginHandle, zone, value, WaitMs(), check, code)) {
            zonesOk = false;
            continue;
        }
        if (EnableControlIndex(value) != 2)
            continue;
        value["EnableControl"] = "Normal";
        value["Enable"] = false;
        zonesOk = WriteZone(loginHandle, zone, value, WaitMs(), code) && zonesOk;
    }
    bool ok = WriteArming(loginHandle, state, WaitMs(), check, code);
    return ok && zonesOk;
}
