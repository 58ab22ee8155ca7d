// Worker side of the session: access-control parameters, the system-log
// export, auto-registration, and the alarm controller's cellular network.
#include "configsession/SessionAccess.h"
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"

#include "safefile/SFSafeFile.h"
#include "base/SFTraceLog.h"
#include "security/WipeSecret.h"
#include "configsession/LoginUILogic.h"
#include "configsession/SessionJson.h"
#include "tamblix/tamblix.h"

#include <QDebug>
#include <QStorageInfo>
#include <QString>
#include <tinyxml2.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

constexpr uint32_t kLargeBuffer = 1048576;
constexpr uint32_t kMediumBuffer = 40960;
constexpr uint32_t kJsonBuffer = 32768;
// The most entries an export takes: about 350 MB of document at its end. A
// controller that counts more, or keeps sending past what it counted, is
// broken, and its export fails without a file.
constexpr int64_t kMaxLogEntries = 262144;

// A protocol-list entry that is no text, as the debug output shows it.
std::string JsonEntryText(const Json::Value& entry)
{
    std::string text = Json::FastWriter().write(entry);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// Asks for "DVRIP" through the request record; true when its table names "RegisterServer".
bool HasRegisterServer(int32_t handle)
{
    Json::Value request;
    request["method"] = "configManager.getConfig";
    request["params"]["name"] = "DVRIP";
    std::string text = Json::StyledWriter().write(request);
    std::vector<char> reply(kJsonBuffer, '\0');
    NetJsonRequestIn in;
    std::memset(&in, 0, sizeof(in));
    in.dwSize = sizeof(in);
    in.request = text.c_str();
    in.length = static_cast<uint32_t>(text.size());
    NetJsonRequestOut out;
    std::memset(&out, 0, sizeof(out));
    out.dwSize = sizeof(out);
    out.reply = reply.data();
    out.replySize = kJsonBuffer;
    if (!NetSendJsonRequestRecord(handle, &in, &out, 5000)) {
        NetGetLastError();
        return false;
    }
    Json::Value root;
    if (SF_SOFT_BASE::ParseJsonReply(reply.data(), reply.size(), root) != SF_SOFT_BASE::JsonFault::None)
        return false;
    if (!root.isObject() || !root["params"].isObject() || !root["params"]["table"].isObject())
        return false;
    for (const std::string& name : root["params"]["table"].getMemberNames())
        if (name == "RegisterServer")
            return true;
    return false;
}

// The message of a log entry without the characters the export drops.
std::string CleanMessage(const char (&message)[1024])
{
    char copy[1025];
    std::memset(copy, 0, sizeof(copy));
    std::memcpy(copy, message, 1024);
    std::string out;
    static const char kDropped[] = {'"', ' ', '<', '>', '&', '\'', '\\', '{', '}', '\0'};
    for (int i = 0; i < 1023; ++i) {
        char c = copy[i];
        if (c == '\r' || c == '\n' || copy[i + 1] == '\n')
            continue;
        if (std::memchr(kDropped, c, sizeof(kDropped)))
            continue;
        out.push_back(c);
    }
    return out;
}

// The cellular members that the alarm-controller tab shows, texts cut to their fields.
void CopyCellular(NET_CELLULAR_CFG& to, const NET_CELLULAR_CFG& from)
{
    to.bEnable = from.bEnable;
    to.emNetType = from.emNetType;
    to.bDial = from.bDial;
    to.emAuthMode = from.emAuthMode;
    CopyFixedLocal(to.szAPN, FixedText(from.szAPN), 31);
    CopyFixedLocal(to.szDialNumber, FixedText(from.szDialNumber), 31);
    CopyFixedLocal(to.szUserName, FixedText(from.szUserName), 63);
    CopyFixedLocal(to.szPassword, FixedText(from.szPassword), 63);
}

std::string ExportFileName(const std::string& path)
{
    size_t pos = path.rfind(".xml");
    if (pos == std::string::npos)
        return path + ".xml";
    return path.substr(0, pos) + ".xml";
}

} // namespace

void CSessionAccess::SaveACSIntParam(int kind, ACS_PARAM_VALUES values)
{
    int32_t handle = m_core.LoginHandle();
    if (handle == 0)
        return;
    bool ok = false;
    switch (kind) {
    case ACS_CARDNO_CONVERT:
        // Only a value that came from a good read goes back to the device.
        ok = values.bHaveAccessEvent && WriteCardNoConvert(handle, values.nDoor, values.nCardNoConvert);
        break;
    case ACS_TCP_PORT:
        ok = values.bHaveDVRIP && WriteDVRIPTcpPort(handle, values.nTcpPort);
        break;
    case ACS_OSDP:
        ok = WriteCommParams(handle, values.nPortIndex, values.bOSDP, 2048, ACS_OSDP);
        break;
    case ACS_COMM_BITRATE:
        ok = WriteCommParams(handle, values.nPortIndex, false, values.byBaudIndex, ACS_COMM_BITRATE);
        break;
    default:
        break;
    }
    m_core.PostResult("Task_SaveACSParam_Ret", [=](CLoginUILogic& s) { s.Task_SaveACSParam_Ret(kind, ok ? 1 : 0); });
}

void CSessionAccess::SaveACSStrParam(int kind, std::string exportPath)
{
    int32_t handle = m_core.LoginHandle();
    if (handle == 0) {
        m_core.PostResult("Task_SaveACSParamError_Ret", [](CLoginUILogic& s) { s.Task_SaveACSParamError_Ret(); });
        return;
    }
    bool ok = kind == ACS_EXPORT_SYSLOG && ExportSystemLog(handle, exportPath);
    m_core.PostResult("Task_SaveACSParam_Ret", [=](CLoginUILogic& s) { s.Task_SaveACSParam_Ret(kind, ok ? 1 : 0); });
}

bool CSessionAccess::WriteCardNoConvert(int32_t handle, int door, int value)
{
    int channel = door < 0 ? 0 : door;
    auto record = std::make_shared<tagCFG_ACCESS_EVENT_INFO>();
    std::memset(record.get(), 0, sizeof(*record));
    if (!m_core.ReadNamed(handle, "AccessControl", channel, record.get(), sizeof(*record), kLargeBuffer, 5000))
        return false;
    record->nCardNoConvert = value;
    if (!m_core.WriteNamed(handle, "AccessControl", channel, record.get(), sizeof(*record), kLargeBuffer, 10000)) {
        NetGetLastError();
        return false;
    }
    return true;
}

bool CSessionAccess::WriteCommParams(int32_t handle, int port, bool osdpOn, int baudIndex, int kind)
{
    std::vector<char> reply(kJsonBuffer, '\0');
    Json::Value request;
    request["method"] = "commPort.getNumberOfPorts";
    request["params"] = Json::Value();
    Json::Value root;
    if (!RequestSessionJson(handle, request, reply, kJsonBuffer, 3000, root, true))
        return false;
    // Absent, the device has the one port; of another type or range, the reply is no use.
    const Json::Value& count = SF_SOFT_BASE::JsonMember(SF_SOFT_BASE::JsonMember(root, "params"), "ports");
    const int64_t ports = count.isNull() ? 1 : SF_SOFT_BASE::JsonInt(count, 0, INT32_MAX, -1);
    if (!count.isNull())
        qDebug() << "Comm ports:" << ports;
    if (ports <= 0) {
        SF_TRACE_LOG(2, "%s", "WriteCommParams: no serial port count in the reply");
        return false;
    }
    if (kind == ACS_OSDP) {
        Json::Value protocols;
        protocols["method"] = "commPort.getProtocolList";
        protocols["params"]["name"] = "Comm";
        if (!RequestSessionJson(handle, protocols, reply, kJsonBuffer - 1, 3000, root, true))
            return false;
        bool osdp = false;
        const Json::Value& list = SF_SOFT_BASE::JsonMember(SF_SOFT_BASE::JsonMember(root, "params"), "list");
        if (list.isArray()) {
            for (const Json::Value& entry : list) {
                if (entry.isString() && entry.asString() == "OSDP") {
                    osdp = true;
                    break;
                }
                qDebug() << "getProtocolList size:" << list.size()
                         << QString::fromStdString(entry.isString() ? entry.asString() : JsonEntryText(entry));
            }
        }
        qDebug() << "getProtocolList bSupportOSDP:" << osdp;
        if (!osdp)
            return false;
    }
    Json::Value get;
    get["method"] = "configManager.getConfig";
    get["params"]["name"] = "Comm";
    if (!RequestSessionJson(handle, get, reply, kJsonBuffer - 1, 3000, root, true))
        return false;
    if (!root.isObject() || !root["params"].isObject() || !root["params"]["table"].isArray())
        return false;
    Json::Value table = root["params"]["table"];
    bool changed = false;
    for (Json::ArrayIndex i = 0; i < table.size(); ++i) {
        if (port != -1 && static_cast<int>(i) != port)
            continue;
        Json::Value& entry = table[i];
        if (!entry.isObject())
            continue;
        if (kind == ACS_OSDP && entry.isMember("ProtocolName")) {
            entry["ProtocolName"] = osdpOn ? "OSDP" : "QX_Access";
            changed = true;
        } else if (kind == ACS_COMM_BITRATE && entry.isMember("Attribute") && entry["Attribute"].isArray() &&
                   !entry["Attribute"].empty() && baudIndex >= 0 && baudIndex <= 9) {
            entry["Attribute"][0] = kBaudRates[baudIndex];
            changed = true;
        }
    }
    qDebug() << "Comm bSetComm:" << changed;
    if (!changed)
        return false;
    Json::Value set;
    set["method"] = "configManager.setConfig";
    set["params"]["name"] = "Comm";
    set["params"]["table"] = table;
    return SendSessionJson(handle, set, reply, kJsonBuffer, 3000);
}

bool CSessionAccess::ExportSystemLog(int32_t handle, const std::string& exportPath)
{
    // Free space of the folder's own file system.
    QString folder = QString::fromStdString(exportPath);
    int slash = folder.lastIndexOf('/');
    QStorageInfo storage(slash > 0 ? folder.left(slash) : QString("."));
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() <= 10)
        return false;

    int batch = 50;
    NET_IN_GETCOUNT_LOG_PARAM countIn;
    std::memset(&countIn, 0, sizeof(countIn));
    countIn.dwSize = sizeof(countIn);
    NET_OUT_GETCOUNT_LOG_PARAM countOut;
    std::memset(&countOut, 0, sizeof(countOut));
    countOut.dwSize = sizeof(countOut);
    // What the device counted; -1 when it said nothing a count can be.
    int64_t counted = -1;
    if (NetGetLogCount(handle, &countIn, &countOut, 5000)) {
        if (countOut.nLogCount >= 0)
            counted = countOut.nLogCount;
        else
            SF_TRACE_LOG(2, "SystemLog: the log count %d is no count", countOut.nLogCount);
        if (counted / 32 > 50 && counted <= kMaxLogEntries)
            batch = static_cast<int>((counted + 31) / 32);
    } else {
        NetGetLastError();
    }
    NET_IN_START_QUERYLOG startIn;
    std::memset(&startIn, 0, sizeof(startIn));
    startIn.dwSize = sizeof(startIn);
    NET_OUT_START_QUERYLOG startOut{sizeof(NET_OUT_START_QUERYLOG)};
    int32_t query = NetStartLogQuery(handle, &startIn, &startOut, 5000);
    if (query == 0)
        return false;

    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"GB2312\""));
    tinyxml2::XMLElement* root = doc.NewElement("systemLog");
    doc.InsertEndChild(root);
    // No array is made for more entries than an export takes.
    std::unique_ptr<NET_LOG_INFO[]> entries(counted > kMaxLogEntries ? nullptr
                                                                     : new (std::nothrow) NET_LOG_INFO[batch]());
    if (!entries) {
        SF_TRACE_LOG(2, "SystemLog: no entry array for a log of %" PRId64 " entries", counted);
        NetStopLogQuery(query);
        return false;
    }
    for (int i = 0; i < batch; ++i) {
        entries[i].dwSize = sizeof(NET_LOG_INFO);
        entries[i].dwMessageSize = 1028;
    }
    // A log grows while it is read, by a batch at most; past that the device
    // keeps sending what it never counted.
    const int64_t limit = counted >= 0 ? counted + batch : kMaxLogEntries;
    int64_t total = 0;
    bool lastFailed = false;
    bool overrun = false;
    for (int fetch = 0;; ++fetch) {
        NET_IN_QUERYNEXTLOG in{sizeof(NET_IN_QUERYNEXTLOG), batch};
        NET_OUT_QUERYNEXTLOG out;
        std::memset(&out, 0, sizeof(out));
        out.dwSize = sizeof(out);
        out.nMaxCount = batch;
        out.pstuLogInfo = entries.get();
        if (!NetGetNextLogs(query, &in, &out, 5000)) {
            if (fetch == 0)
                NetGetLastError();
            lastFailed = true;
            break;
        }
        // A negative count is no answer, not the log's end.
        if (out.nRetCount < 0) {
            lastFailed = true;
            break;
        }
        int got = std::min(out.nRetCount, batch);
        if (got == 0)
            break;
        if (total + got > limit) {
            SF_TRACE_LOG(2, "SystemLog: more than the %" PRId64 " entries the device counted", limit);
            overrun = true;
            break;
        }
        if (fetch > 0 && got != batch)
            SF_TRACE_LOG(2, "SystemLog not Equal, LoginID, nQueryRetLen, nGetCount  [%i][%d][%d]", handle, got,
                         batch);
        for (int i = 0; i < got; ++i) {
            const NET_LOG_INFO& e = entries[i];
            tinyxml2::XMLElement* item = doc.NewElement("LogItem");
            char time[128];
            std::snprintf(time, sizeof(time), "%04ld-%02ld-%02ldT%02ld:%02ld:%02ld", static_cast<long>(e.year),
                          static_cast<long>(e.month), static_cast<long>(e.day), static_cast<long>(e.hour),
                          static_cast<long>(e.minute), static_cast<long>(e.second));
            item->InsertNewChildElement("Time")->SetText(time);
            // The file declares GB2312: the device's UTF-8 user name goes into
            // it in the local code page, within its 32-byte field.
            item->InsertNewChildElement("UserName")
                ->SetText(Utf8ToLocal(FixedText(e.szUserName), sizeof(e.szUserName) - 1).c_str());
            item->InsertNewChildElement("LogType")->SetText(FixedText(e.szLogType).c_str());
            item->InsertNewChildElement("LogMsg")->SetText(CleanMessage(e.szLogMessage).c_str());
            root->InsertEndChild(item);
        }
        total += got;
    }
    entries.reset();
    if (overrun) {
        NetStopLogQuery(query);
        return false;
    }
    // Replaces the file only once the whole log is on the disk.
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    const bool saved = SF_SOFT_BASE::ReplaceFileContents(
        ExportFileName(exportPath), std::string(printer.CStr(), static_cast<size_t>(std::max(0, printer.CStrSize() - 1))));
    if (!saved)
        SF_TRACE_LOG(2, "SystemLog Record Fail [%d]", static_cast<int>(total));
    NetStopLogQuery(query);
    if (total == 0 && lastFailed)
        return false;
    return saved;
}

int CSessionAccess::Task_ACSRegInfoConfig(std::shared_ptr<AUTO_REGISTER_INFO> info)
{
    int error = 0;
    bool ok = info && WriteAutoRegisterConfig(m_core.LoginHandle(), *info, error);
    m_core.PostResult("OperateRetFinish", [=](CLoginUILogic& s) { s.OperateRetFinish(ok, true); });
    return ok ? 1 : 0;
}

int CSessionAccess::Task_GetACSAutoRegCaps()
{
    bool supported = HasRegisterServer(m_core.LoginHandle());
    // The session keeps the answer on its own thread.
    m_core.PostResult("Task_GetACSAutoRegCaps_Ret", [=](CLoginUILogic& s) { s.Task_GetACSAutoRegCaps_Ret(supported); });
    return 0;
}

bool CSessionAccess::CheckAutoRegisterSupport(int32_t handle) { return HasRegisterServer(handle); }

// ---------------------------------------------------------------------------
// Alarm controller: cellular network

void CSessionAccess::Task_GetZALNetWorkInfo()
{
    auto info = std::make_shared<ZAL_NETWORK_INFO>();
    std::memset(info.get(), 0, sizeof(*info));
    NET_CELLULAR_CFG cellular;
    std::memset(&cellular, 0, sizeof(cellular));
    cellular.dwSize = sizeof(cellular);
    int32_t handle = m_core.LoginHandle();
    if (handle == 0) {
        m_core.PostResult("OperateRetFinish", [](CLoginUILogic& s) { s.OperateRetFinish(false, false); });
        return;
    }
    tagNET_IN_MODULE_CAPS moduleIn{sizeof(tagNET_IN_MODULE_CAPS), 0};
    tagNET_OUT_MODULE_CAPS moduleOut;
    std::memset(&moduleOut, 0, sizeof(moduleOut));
    moduleOut.dwSize = sizeof(moduleOut);
    if (!NetGetDeviceCaps(handle, 1, &moduleIn, &moduleOut, 5000)) {
        NetGetLastError();
        m_core.PostResult("Task_QueryDevNetInfo_Ret", [=](CLoginUILogic& s) { s.Task_QueryDevNetInfo_Ret(info, 0); });
        m_core.PostResult("IsModelInstalled", [](CLoginUILogic& s) { s.IsModelInstalled(false); });
        return;
    }
    if (NetGetConfigByCommand(handle, 1604, -1, &cellular, sizeof(cellular), 5000, nullptr)) {
        info->stuCellular.dwSize = sizeof(NET_CELLULAR_CFG);
        CopyCellular(info->stuCellular, cellular);
    }
    WipeSecret(cellular.szPassword, sizeof(cellular.szPassword));
    tagNET_IN_NETTYPE_CAPS typesIn{sizeof(tagNET_IN_NETTYPE_CAPS)};
    auto types = std::make_shared<tagNET_OUT_NETTYPE_CAPS>();
    std::memset(types.get(), 0, sizeof(*types));
    types->dwSize = sizeof(*types);
    bool typesOk = NetGetDeviceCaps(handle, 2, &typesIn, types.get(), 3000) != 0;
    if (!typesOk) {
        NetGetLastError();
    } else if (types->nEntries > 0) {
        // The names of the first entry; their count fits the record.
        int count = std::max(0, std::min(types->stuEntries[0].nNameCount, ZAL_MAX_NET_TYPES));
        info->nNetTypeCount = count;
        for (int n = 0; n < count; ++n)
            CopyFixedUtf8(info->szNetTypes[n], FixedText(types->stuEntries[0].szNames[n]), 63);
    }
    m_core.PostResult("Task_QueryDevNetInfo_Ret", [=](CLoginUILogic& s) { s.Task_QueryDevNetInfo_Ret(info, 1); });
    if (!typesOk)
        m_core.PostResult("OperateRetFinish", [](CLoginUILogic& s) { s.OperateRetFinish(false, false); });
}

void CSessionAccess::Task_NetWorkInfoConfig(std::shared_ptr<ZAL_NETWORK_INFO> info)
{
    NET_CELLULAR_CFG record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    if (info) {
        CopyCellular(record, info->stuCellular);
        record.nReserved16 = info->stuCellular.nReserved16;
    }
    bool ok = NetSetConfigByCommand(m_core.LoginHandle(), 1604, -1, &record, sizeof(record), 3000, nullptr,
                                    nullptr) != 0;
    WipeSecret(record.szPassword, sizeof(record.szPassword));
    if (!ok)
        NetGetLastError();
    m_core.PostResult("OperateRetFinish", [=](CLoginUILogic& s) { s.OperateRetFinish(ok, true); });
}

void CSessionAccess::Task_InsertMoudle(std::list<std::shared_ptr<ZAL_MOUDLE_INFO>> modules, int value)
{
    m_core.PostResult("Task_InsertMoudle_Ret", [=](CLoginUILogic& s) { s.Task_InsertMoudle_Ret(modules, value); });
}

bool CSessionAccess::WriteAutoRegisterConfig(int32_t handle, const AUTO_REGISTER_INFO& info, int& error)
{
    error = 0;
    auto record = std::make_shared<tagCFG_DVRIP_INFO>();
    std::memset(record.get(), 0, sizeof(*record));
    if (!m_core.ReadNamed(handle, "DVRIP", -1, record.get(), sizeof(*record), kMediumBuffer, 5000, &error))
        return false;
    tagCFG_REGISTER_SERVER_INFO& entry = record->stuRegisters[0];
    entry.bEnable = info.bEnable;
    CopyFixedLocal(entry.szDeviceID, FixedText(info.szDeviceID), 255);
    entry.stuServers[0].nPort = info.nServerPort;
    CopyFixedUtf8(entry.stuServers[0].szAddress, FixedText(info.szServerAddr), 255);
    if (entry.nServersNum < 1)
        entry.nServersNum = 1;
    if (record->nRegistersNum < 1)
        record->nRegistersNum = 1;
    return m_core.WriteNamed(handle, "DVRIP", -1, record.get(), sizeof(*record), kMediumBuffer, 5000, &error);
}

bool CSessionAccess::WriteDVRIPTcpPort(int32_t handle, int port)
{
    auto record = std::make_shared<tagCFG_DVRIP_INFO>();
    std::memset(record.get(), 0, sizeof(*record));
    if (!m_core.ReadNamed(handle, "DVRIP", 0, record.get(), sizeof(*record), kLargeBuffer, 5000))
        return false;
    record->nTcpPort = port;
    bool ok = m_core.WriteNamed(handle, "DVRIP", 0, record.get(), sizeof(*record), kLargeBuffer, 10000);
    if (!ok)
        NetGetLastError();
    return ok;
}
