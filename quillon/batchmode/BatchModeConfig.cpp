// The posted batch configurations: on-screen titles, reboot plan, platform
// access and analyse switches. Each runs its rows on loop 3 and posts them,
// with their outcomes, to the controller's result handler on loop 1.
#include "batchmode/BatchModeLogic.h"
#include "base/SFFixedText.h"
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"

#include "batchmode/BatchLogin.h"
#include "batchmode/BatchModeUILogic.h"
#include "batchmode/BatchOsdRecords.h"
#include "corvalink/corvalink.h"
#include "devicerecord/DeviceInfo.h"
#include "session/DeviceLogin.h"
#include "session/DeviceText.h"
#include "tamblix/TimeRecords.h"
#include "tamblix/tamblix.h"

#include <json/json.h>

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

const uint32_t kWidgetBufferSize = 1048576;
const uint32_t kConfigBufferSize = 32768;
const uint32_t kJsonReplySize = 10240;

// The row's login; 0 with the library's code in `code` when it failed.
template <class Row>
int32_t LoginConfigRow(const Row& row, uint32_t& code)
{
    const DeviceAccount account{FixedText(row.szIP), row.nPort, FixedText(row.szUserName), FixedText(row.szPassword)};
    const int32_t handle = LoginAccount(account, false).handle;
    if (!handle)
        code = NetGetLastError();
    return handle;
}

// Every row in turn: login, the device step, logout. A step that returns
// false ends the run there (the later rows stay as they are).
template <class Rows, class Step>
void RunRows(Rows& rows, Step step)
{
    for (auto& row : rows) {
        if (RowLeftByExit(row.bResultOk, row.nResultCode))
            continue;
        // A cell the device's code page cannot hold: nothing is sent with '?' in its place.
        if (BatchTextNotLocalColumn(row.nResultCode)) {
            row.bResultOk = 0;
            continue;
        }
        const RowCutByExit cut(row.bResultOk, row.nResultCode);
        const int32_t handle = LoginConfigRow(row, row.nResultCode);
        if (!handle) {
            row.bResultOk = 0;
            continue;
        }
        const bool goOn = step(handle, row);
        LogoutDevice(handle);
        if (!goOn)
            break;
    }
}

// A device step's outcome in its row: the library's code when it failed.
template <class Row>
bool Outcome(Row& row, int result)
{
    row.bResultOk = result == 0 ? 1 : 0;
    if (result != 0)
        row.nResultCode = NetGetLastError();
    return true;
}

// Posts a copy of the rows to the controller's result handler on loop 1.
template <class Rows, class Handler>
void Report(const std::weak_ptr<CBatchModeUILogic>& weak, const Rows& rows, Handler handler, const char* target,
            const char* origin)
{
    auto controller = weak.lock();
    if (!controller)
        return;
    auto copy = std::make_shared<Rows>(rows);
    controller->PostToMain([controller, copy, handler]() { handler(*controller, *copy); }, target, origin);
}

std::unique_ptr<char[]> NewBuffer(size_t size)
{
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size]);
    if (buffer)
        std::memset(buffer.get(), 0, size);
    return buffer;
}

void SizeVideoWidget(BATCH_VIDEOWIDGET_INFO& r)
{
    SizeVideoWidgetTitles(r);
    for (auto& sensor : r.stuSensorInfo) {
        sensor.dwSize = sizeof(sensor);
        sensor.stuRect.dwSize = sizeof(BATCH_SIZED_RECT);
        for (auto& d : sensor.stuDescription)
            d.dwSize = sizeof(d);
    }
}

template <class Overlay>
void SetBlend(Overlay& o, int32_t on)
{
    o.bEncodeBlend = o.bEncodeBlendExtra1 = o.bEncodeBlendExtra2 = o.bEncodeBlendExtra3 = o.bEncodeBlendSnapshot =
        o.bPreviewBlend = on ? 1 : 0;
}

bool ParseJsonText(const char* text, size_t max, Json::Value& value)
{
    return SF_SOFT_BASE::ParseJsonReply(text, max, value) == SF_SOFT_BASE::JsonFault::None;
}

// A JSON request with the record form; false when the device did not answer.
bool SendRecord(int32_t handle, const Json::Value& request, std::vector<char>& reply)
{
    return SendJsonRecord(handle, request.toStyledString(), 1, reply);
}

Json::Value ConfigRequest(const char* method, const char* name)
{
    Json::Value request;
    request["method"] = method;
    request["params"]["name"] = name;
    return request;
}

// The table of a reply { "params": { "table": ... } }, or null.
Json::Value* ReplyTable(Json::Value& reply)
{
    if (!reply.isObject() || !reply["params"].isObject() || !reply["params"].isMember("table"))
        return nullptr;
    return &reply["params"]["table"];
}

template <class T>
void SetIfPresent(Json::Value& object, const char* name, const T& value)
{
    if (object.isObject() && object.isMember(name))
        object[name] = value;
}

// The identities of a channel or alarm-input list, as many as the device's
// count says, the list holds and the row has room for.
void SetIdentities(Json::Value& table, const char* sumName, const char* listName, const VSP_GAYS_CHANNEL* entries,
                   unsigned room)
{
    if (!table.isMember(sumName) || !table.isMember(listName) || !table[listName].isArray())
        return;
    const Json::Value& sum = table[sumName];
    const unsigned count = static_cast<unsigned>(SF_SOFT_BASE::JsonInt(sum, 0, UINT32_MAX, 0));
    Json::Value& list = table[listName];
    if (count == 0)
        return;
    const unsigned n = std::min({count, room, list.size()});
    for (unsigned i = 0; i < n; ++i) {
        SetIfPresent(list[i], "id", FixedText(entries[i].id));
        SetIfPresent(list[i], "alarmLevel", entries[i].alarmLevel);
    }
}

} // namespace

int CBatchModeLogic::OsdCornerToRect(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom, int corner)
{
    static const int32_t kRects[4][4] = {
        {10, 351, 10, 351}, {8000, 351, 8000, 351}, {8000, 8000, 8000, 8000}, {10, 8000, 10, 8000}};
    if (corner < 0 || corner > 3)
        return 0;
    left = kRects[corner][0];
    top = kRects[corner][1];
    right = kRects[corner][2];
    bottom = kRects[corner][3];
    return 0;
}

int CBatchModeLogic::ConfigDeviceOSD(int32_t handle, const DEVICE_OSDINFORMATION& row)
{
    auto buffer = NewBuffer(kWidgetBufferSize);
    if (!buffer)
        return -1;
    int32_t error = 0;
    if (!NetGetNamedConfig(handle, "VideoWidget", 0, buffer.get(), kWidgetBufferSize, &error, 3000))
        return -1;
    auto record = std::unique_ptr<BATCH_VIDEOWIDGET_INFO>(new (std::nothrow) BATCH_VIDEOWIDGET_INFO());
    if (!record)
        return -1;
    SizeVideoWidget(*record);
    if (!ParseDeviceText("VideoWidget", buffer.get(), kWidgetBufferSize, record.get(), sizeof(*record), nullptr))
        return -4;
    BATCH_VIDEOWIDGET_INFO& w = *record;

    if (row.bChannelTitleEnable) {
        w.stuChannelTitle.bEncodeBlend = w.stuChannelTitle.bPreviewBlend = 1;
        BATCH_SIZED_RECT& rc = w.stuChannelTitle.stuRect;
        OsdCornerToRect(rc.nLeft, rc.nTop, rc.nRight, rc.nBottom, row.nChannelTitlePos - 1);
        auto names = NewBuffer(kConfigBufferSize);
        if (!names || !NetGetNamedConfig(handle, "ChannelTitle", 0, names.get(), kConfigBufferSize, &error, 5000))
            return -1;
        BATCH_CHANNEL_TITLE title{};
        title.dwSize = sizeof(title);
        ParseDeviceText("ChannelTitle", names.get(), kConfigBufferSize, &title, sizeof(title), nullptr);
        // The row holds the name as UTF-8; the record in the local code page.
        const std::string name = Utf8ToLocal(FixedText(row.szChannelTitle), 255);
        CopyFixedLocal(title.szName, name, 255);
        std::memset(names.get(), 0, kConfigBufferSize);
        int32_t restart = 0;
        if (!CORVA_PacketData("ChannelTitle", &title, sizeof(title), names.get(), kConfigBufferSize) ||
            !NetSetNamedConfig(handle, "ChannelTitle", 0, names.get(), kConfigBufferSize, &error, &restart, 10000))
            return -1;
        // The record still holds the name it was read with; it goes back with the new one.
        CopyFixedLocal(w.szChannelName, name, 255);
    } else {
        w.stuChannelTitle.bEncodeBlend = w.stuChannelTitle.bPreviewBlend = 0;
    }

    BATCH_SIZED_RECT& time = w.stuTimeTitle.stuRect;
    OsdCornerToRect(time.nLeft, time.nTop, time.nRight, time.nBottom, row.nTimeTitlePos - 1);
    SetBlend(w.stuTimeTitle, row.bTimeTitleEnable);
    w.stuTimeTitle.bShowWeek = 0;

    // Only the second custom title is the row's: the device's other titles
    // stay as they were (a device with fewer gets empty ones up to it).
    if (w.nCustomTitleNum < 2)
        w.nCustomTitleNum = 2;
    if (w.nCustomTitleNum > 8)
        w.nCustomTitleNum = 8;
    BATCH_WIDGET_CUSTOMTITLE& custom = w.stuCustomTitle[1];
    CopyFixedLocal(custom.szText, FixedText(row.szCustomTitle), 255);
    SetBlend(custom, row.bCustomTitleEnable);
    OsdCornerToRect(custom.stuRect.nLeft, custom.stuRect.nTop, custom.stuRect.nRight, custom.stuRect.nBottom,
                    row.nCustomTitlePos - 1);
    custom.emTextAlign = row.nCustomTitleOption == OSD_TITLE_ALIGN_RIGHT ? 5 : 1;

    std::memset(buffer.get(), 0, 1024);
    if (!CORVA_PacketData("VideoWidget", &w, sizeof(w), buffer.get(), kWidgetBufferSize))
        return -4;
    int32_t restart = 0;
    if (!NetSetNamedConfig(handle, "VideoWidget", 0, buffer.get(), kWidgetBufferSize, &error, &restart, 3000))
        return -1;
    return 0;
}

void CBatchModeLogic::Task_ConfigOSD(OsdRows& rows)
{
    RunRows(rows,
            [this](int32_t handle, DEVICE_OSDINFORMATION& row) { return Outcome(row, ConfigDeviceOSD(handle, row)); });
    Report(
        m_wpController, rows, [](CBatchModeUILogic& c, OsdRows& r) { c.Task_ConfigOSD_Ret(r, 1); },
        "&CBatchModeUILogic::Task_ConfigOSD_Ret", "CBatchModeLogic::Task_ConfigOSD");
}

void CBatchModeLogic::Task_ConfigReboot(RebootRows& rows)
{
    RunRows(rows, [](int32_t handle, DEVICE_CFGREBOOTTEMPLATE& row) {
        auto read = NewBuffer(kConfigBufferSize);
        auto write = NewBuffer(kConfigBufferSize);
        if (!read || !write) {
            // Out of memory: the run ends here, later rows untouched.
            row.bResultOk = 0;
            row.nResultCode = NetGetLastError();
            return false;
        }
        int32_t error = 0;
        CFG_AUTOMAINTAIN_RECORD plan{};
        plan.dwSize = sizeof(plan);
        bool planOk = false;
        if (NetGetNamedConfig(handle, "AutoMaintain", -1, read.get(), kConfigBufferSize, &error, 5000) &&
            ParseDeviceText("AutoMaintain", read.get(), kConfigBufferSize, &plan, sizeof(plan), nullptr)) {
            plan.bAutoRebootEnable = row.bAutoRebootEnable;
            plan.nAutoRebootDay = row.bAutoRebootEnable ? row.nAutoRebootDay : -1;
            plan.nAutoRebootHour = row.nAutoRebootHour;
            plan.nAutoRebootMinute = row.nAutoRebootMinute;
            int32_t restart = 0;
            planOk =
                CORVA_PacketData("AutoMaintain", &plan, sizeof(plan), write.get(), kConfigBufferSize) &&
                NetSetNamedConfig(handle, "AutoMaintain", -1, write.get(), kConfigBufferSize, &error, &restart, 3000);
        }
        Outcome(row, planOk ? 0 : -1);
        read.reset();
        write.reset();
        // A plan that failed keeps the row failed, whatever the restart does.
        if (row.bRebootNow && !NetReboot(handle)) {
            row.bResultOk = 0;
            if (planOk)
                row.nResultCode = NetGetLastError();
        }
        return true;
    });
    Report(
        m_wpController, rows, [](CBatchModeUILogic& c, RebootRows& r) { c.Task_ConfigReboot_Ret(r, 1); },
        "&CBatchModeUILogic::Task_ConfigReboot_Ret", "CBatchModeLogic::Task_ConfigReboot");
}

int CBatchModeLogic::ConfigDeviceVspGays(int32_t handle, const VSP_GAYS_INFO& row)
{
    std::vector<char> reply(kJsonReplySize);
    if (!SendRecord(handle, ConfigRequest("configManager.getConfig", "VSP_GAYS"), reply))
        return -1;
    Json::Value answer;
    if (!ParseJsonText(reply.data(), reply.size(), answer))
        return -2;
    Json::Value* found = ReplyTable(answer);
    if (found) {
        Json::Value table = *found;
        SetIfPresent(table, "Enable", row.Enable != 0);
        SetIfPresent(table, "deviceId", FixedText(row.deviceId));
        SetIfPresent(table, "localSipPort", row.localSipPort);
        SetIfPresent(table, "sipRegExpires", row.sipRegExpires);
        SetIfPresent(table, "regInterval", row.regInterval);
        SetIfPresent(table, "keepAliveCircle", row.keepAliveCircle);
        SetIfPresent(table, "maxTimeoutTimes", row.maxTimeoutTimes);
        SetIfPresent(table, "civilCode", FixedText(row.civilCode));
        SetIfPresent(table, "intervideoID", FixedText(row.intervideoID));
        if (table.isObject()) {
            SetIdentities(table, "channelSum", "channelInfo", row.channelInfo, 32);
            SetIdentities(table, "alarmInSum", "alarmInfo", row.alarmInfo, 32);
            if (table.isMember("serverInfo") && table["serverInfo"].isArray()) {
                Json::Value& servers = table["serverInfo"];
                const unsigned n = std::min(servers.size(), 5u);
                for (unsigned k = 0; k < n; ++k) {
                    const VSP_GAYS_SERVER& s = row.serverInfo[k];
                    Json::Value& entry = servers[k];
                    SetIfPresent(entry, "enable", s.enable != 0);
                    SetIfPresent(entry, "IsOnLine", s.IsOnLine != 0);
                    SetIfPresent(entry, "domain", FixedText(s.domain));
                    SetIfPresent(entry, "password", FixedText(s.password));
                    SetIfPresent(entry, "sipSvrId", FixedText(s.sipSvrId));
                    SetIfPresent(entry, "sipSvrIp", FixedText(s.sipSvrIp));
                    SetIfPresent(entry, "sipSvrPort", s.sipSvrPort);
                    SetIfPresent(entry, "streamType", s.streamType);
                }
            }
        }
        *found = table;
    }
    Json::Value write = ConfigRequest("configManager.setConfig", "VSP_GAYS");
    write["params"]["table"] = found ? *found : Json::Value();
    if (!SendRecord(handle, write, reply))
        return -3;
    return 0;
}

void CBatchModeLogic::Task_ConfigVSP_GAYS(VspGaysRows& rows)
{
    RunRows(rows,
            [this](int32_t handle, VSP_GAYS_INFO& row) { return Outcome(row, ConfigDeviceVspGays(handle, row)); });
    Report(
        m_wpController, rows, [](CBatchModeUILogic& c, VspGaysRows& r) { c.ConfigVSP_GAYS_Ret(r); },
        "&CBatchModeUILogic::ConfigVSP_GAYS_Ret", "CBatchModeLogic::Task_ConfigVSP_GAYS");
}

int CBatchModeLogic::ConfigDeviceQXRS(int32_t handle, int mode)
{
    if (mode == QXRS_MODE_UNCHANGED)
        return 0;
    std::vector<char> reply(kJsonReplySize);
    if (!SendRecord(handle, ConfigRequest("configManager.getConfig", "QXRS"), reply))
        return -1;
    Json::Value answer;
    if (!ParseJsonText(reply.data(), reply.size(), answer))
        return -2;
    Json::Value* table = ReplyTable(answer);
    if (table && table->isArray()) {
        for (Json::Value& channel : *table) {
            if (!channel.isArray())
                continue;
            for (Json::Value& entry : channel) {
                if (!entry.isObject() || !entry.isMember("Config") || !entry["Config"].isObject())
                    continue;
                Json::Value& config = entry["Config"];
                if (!config.isMember("AutoMode") || !config.isMember("Mode"))
                    continue;
                switch (mode) {
                case QXRS_MODE_OPEN:
                    config["Mode"] = "Open";
                    break;
                case QXRS_MODE_CLOSE:
                    config["Mode"] = "Close";
                    break;
                case QXRS_MODE_AUTO_BRIGHTNESS:
                    config["AutoMode"] = "Brightness";
                    config["Mode"] = "Auto";
                    break;
                case QXRS_MODE_AUTO_TIMING:
                    config["AutoMode"] = "Timing";
                    config["Mode"] = "Auto";
                    break;
                default:
                    break;
                }
            }
        }
    }
    Json::Value write = ConfigRequest("configManager.setConfig", "QXRS");
    write["params"]["table"] = table ? *table : Json::Value();
    if (!SendRecord(handle, write, reply))
        return -3;
    return 0;
}

int CBatchModeLogic::ConfigDeviceAnalyseRules(int32_t handle, const VIDEO_ANALYSE_FEATURE_ENABLE& row)
{
    auto buffer = NewBuffer(kWidgetBufferSize);
    if (!buffer)
        return -1;
    int32_t error = 0;
    if (!NetGetNamedConfig(handle, "VideoAnalyseGlobal", -1, buffer.get(), kWidgetBufferSize, &error, 5000))
        return -1;
    Json::Value global;
    if (!ParseJsonText(buffer.get(), kWidgetBufferSize, global))
        return -2;
    std::vector<bool> written;
    Json::Value* scenes = ReplyTable(global);
    if (scenes && scenes->isArray()) {
        written.assign(scenes->size(), false);
        for (Json::ArrayIndex c = 0; c < scenes->size(); ++c) {
            Json::Value& entry = (*scenes)[c];
            if (!entry.isObject() || !entry.isMember("Scene") || !entry["Scene"].isObject() ||
                !entry["Scene"].isMember("Type"))
                continue;
            Json::Value& type = entry["Scene"]["Type"];
            if (type.isNull())
                type = "ObjectDetect";
            if (SF_SOFT_BASE::JsonString(type) != "ObjectDetect")
                continue;
            const std::string text = entry.toStyledString();
            int32_t restart = 0;
            written[c] = NetSetNamedConfig(handle, "VideoAnalyseGlobal", static_cast<int32_t>(c), text.c_str(),
                                           static_cast<uint32_t>(text.size()), &error, &restart, 5000) != 0;
        }
    }
    std::memset(buffer.get(), 0, kWidgetBufferSize);
    if (!NetGetNamedConfig(handle, "VideoAnalyseRule", -1, buffer.get(), kWidgetBufferSize, &error, 5000))
        return -4;
    Json::Value rules;
    if (!ParseJsonText(buffer.get(), kWidgetBufferSize, rules))
        return -5;
    buffer.reset();
    const size_t remembered = static_cast<size_t>(std::count(written.begin(), written.end(), true));
    size_t ruleWrites = 0;
    Json::Value* channels = ReplyTable(rules);
    if (channels && channels->isArray()) {
        const Json::ArrayIndex n = std::min<Json::ArrayIndex>(
            {channels->size(), 32u, static_cast<Json::ArrayIndex>(std::max(row.nChannelCount, 0))});
        for (Json::ArrayIndex c = 0; c < n; ++c) {
            Json::Value& list = (*channels)[c];
            if (!list.isArray())
                continue;
            const ANALYSE_CHANNEL_ENABLE& on = row.stuChannel[c];
            for (Json::Value& rule : list) {
                if (!rule.isObject())
                    continue;
                auto text = [&rule](const char* name) {
                    return SF_SOFT_BASE::JsonString(SF_SOFT_BASE::JsonMember(rule, name));
                };
                const std::string type = text("Type"), cls = text("Class"), name = text("Name");
                if (cls != "ObjectDetect" || type != name)
                    continue;
                if (type == "VehicleDetect") {
                    SetIfPresent(rule, "Enable", on.bVehicleDetect != 0);
                } else if (type == "NonMotorDetect") {
                    SetIfPresent(rule, "Enable", on.bNonMotorDetect != 0);
                } else if (type == "HumanTrait") {
                    SetIfPresent(rule, "Enable", on.bHumanTrait != 0);
                    if (rule.isMember("Config") && rule["Config"].isObject())
                        SetIfPresent(rule["Config"], "FeatureEnable", on.bHumanTraitFeature != 0);
                }
            }
            if (c < written.size() && written[c]) {
                const std::string styled = list.toStyledString();
                int32_t restart = 0;
                if (NetSetNamedConfig(handle, "VideoAnalyseRule", static_cast<int32_t>(c), styled.c_str(),
                                      static_cast<uint32_t>(styled.size()), &error, &restart, 5000))
                    ++ruleWrites;
            }
        }
    }
    return ruleWrites == remembered ? 0 : -6;
}

void CBatchModeLogic::Task_ConfigVideoAnalyseRule(AnalyseRuleRows& rows)
{
    RunRows(rows, [this](int32_t handle, VIDEO_ANALYSE_FEATURE_ENABLE& row) {
        int parts = 0;
        if (m_bQxrsConfig && ConfigDeviceQXRS(handle, row.nQxrsMode) == 0)
            parts = 1;
        if (m_bAnalyseRuleEnable && ConfigDeviceAnalyseRules(handle, row) == 0)
            ++parts;
        row.nOkCount = parts;
        return Outcome(row, parts == m_nAnalyseParts ? 0 : -1);
    });
    Report(
        m_wpController, rows, [](CBatchModeUILogic& c, AnalyseRuleRows& r) { c.Task_Config_AnalyseRule_Enable_Ret(r); },
        "&CBatchModeUILogic::Task_Config_AnalyseRule_Enable_Ret", "CBatchModeLogic::Task_ConfigVideoAnalyseRule");
}

void CBatchModeLogic::SetAnalyseRuleOptions(int32_t count, int32_t switches)
{
    m_nAnalyseParts = count;
    m_bQxrsConfig = static_cast<uint8_t>(switches & 0xFF);
    m_bAnalyseRuleEnable = static_cast<uint8_t>((switches >> 8) & 0xFF);
}

void CBatchModeLogic::GetAnalyseDoneText(std::u16string& text) const
{
    if (m_bQxrsConfig)
        text = u"Batch configure QXRS Config done,please check excel.";
    if (m_bAnalyseRuleEnable)
        text = u"Batch configure AnalyseRule Enable done,please check excel.";
    if (m_bQxrsConfig && m_bAnalyseRuleEnable)
        text = u"Batch configure Multi Config Settings done,please check excel.";
}
