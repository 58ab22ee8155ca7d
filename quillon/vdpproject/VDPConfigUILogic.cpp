#include "vdpproject/VDPConfigUILogic.h"
#include "base/SFStreamConvert.h"

#include "base/SFTraceLog.h"
#include "helper/DevTypeHelper.h"
#include "doorphone/DoorPhoneKey.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "vdpproject/VDPNodeTree.h"

#include <cstring>

namespace {

// Device and cell texts are compared in the local code page (GBK).
constexpr int kLocalCodePage = 936;

std::string Local(const std::u16string& text) { return WStringToMultiByte(text, kLocalCodePage); }
std::string LocalFromUtf8(const std::string& utf8) { return Local(SF_SOFT_BASE::Utf8ToWide(utf8)); }
std::string Upper(std::string text)
{
    ToUpperAscii(text);
    return text;
}
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool SameNode(const _VDP_NODE_DEVINFO& a, const _VDP_NODE_DEVINFO& b)
{
    return std::strcmp(a.szArea, b.szArea) == 0 && std::strcmp(a.szBuilding, b.szBuilding) == 0 &&
           std::strcmp(a.szUnit, b.szUnit) == 0 && std::strcmp(a.szFloor, b.szFloor) == 0 &&
           std::strcmp(a.szRoom, b.szRoom) == 0 && std::strcmp(a.szRoomEx, b.szRoomEx) == 0 &&
           a.nNodeKind == b.nNodeKind;
}

} // namespace

QString CVDPConfigUILogic::Serial(const DEVICE_INFO& device)
{
    return QString::fromUtf8(FixedText(device.searchRecord.serialNumber).c_str());
}

DeviceInfoPtr CVDPConfigUILogic::FindDevice(const QString& serial) const
{
    for (const DeviceInfoPtr& d : m_devices)
        if (Serial(*d) == serial)
            return d;
    return nullptr;
}

DeviceInfoPtr CVDPConfigUILogic::Intake(const DeviceInfoPtr& device, int& bound)
{
    if (DeviceInfoPtr kept = FindDevice(Serial(*device))) {
        bound = kept->doorPhone.bound;
        return kept;
    }
    m_devices.push_back(device);
    bound = 0;
    return device;
}

void CVDPConfigUILogic::DropUnbound()
{
    DeviceInfoList kept;
    for (const DeviceInfoPtr& d : m_devices)
        if (d->doorPhone.bound)
            kept.push_back(d);
    m_devices.swap(kept);
}

DeviceInfoList CVDPConfigUILogic::BoundDevices() const
{
    DeviceInfoList bound;
    for (const DeviceInfoPtr& d : m_devices)
        if (d->doorPhone.bound)
            bound.push_back(d);
    return bound;
}

bool CVDPConfigUILogic::MatchTreeFilter(const DEVICE_INFO& device)
{
    ToUpperAscii(m_searchText);
    const std::string& s = m_searchText;
    const std::string type = FixedText(device.searchRecord.deviceType);
    const int group = GetDeviceGroupTypeExact(s);
    if (group != 0x10)
        return GetDeviceGroupType(type) == group && IsSameDevTypeGroup(s, type, group);
    if (Has(Upper(type), s) || Has(Upper(FixedText(device.searchRecord.serialNumber)), s) ||
        Has(Upper(LocalFromUtf8(FixedText(device.searchRecord.detailTypeLong))), s))
        return true;
    // The group's name is compared as the other texts are, without regard to
    // the case of its letters.
    const char16_t* group16 = device.doorPhone.bound ? u"DevBindNode" : u"DevNoBindNode";
    return Has(Upper(Local(GetLangTextString(group16))), s);
}

bool CVDPConfigUILogic::MatchListFilter(const DEVICE_INFO& device, int choice, const std::string& text) const
{
    bool chosen = true;
    if (choice == 0 || choice == 1) {
        chosen = device.doorPhone.bound == choice;
        const QString serial = Serial(device);
        for (const DeviceInfoPtr& d : m_devices)
            chosen = chosen || (Serial(*d) == serial && d->doorPhone.bound == choice);
    }
    if (text.empty())
        return chosen;
    if (!chosen)
        return false;
    if (IsDeviceUninitialized(device.searchRecord.initStatus))
        return true;
    const std::string t = Upper(text);
    const SearchDeviceRecord& r = device.searchRecord;
    const std::string path = FormatNodePath(device.doorPhone.node.Get(), 14).toUtf8().toStdString();
    for (const std::string& field : {FixedText(r.deviceType), LocalFromUtf8(FixedText(r.detailType)),
                                     FixedText(r.serialNumber), FixedText(r.ip), LocalFromUtf8(path)})
        if (Has(Upper(field), t))
            return true;
    return false;
}

void CVDPConfigUILogic::UpdateBinding(const QStringList& serials, int bound,
                                      const std::map<QString, _VDP_NODE_DEVINFO>& lastBound, int listChoice)
{
    // A missing record is traced when the change matches what the list shows
    // (bound devices for any choice but the first).
    const int shown = listChoice != 0 ? 1 : 0;
    for (const DeviceInfoPtr& d : m_devices) {
        const QString serial = Serial(*d);
        if (!serials.contains(serial))
            continue;
        d->doorPhone.bound = bound;
        auto it = lastBound.find(serial);
        if (it == lastBound.end() && bound == shown)
            SF_TRACE_LOG(2, "GetDevDataInfo,Not find Devices : %s", serial.toUtf8().constData());
        if (!bound) {
            // An unbound device keeps no node: a later binding, export or
            // run must not see the old one.
            d->doorPhone.node.Clear();
            continue;
        }
        if (it != lastBound.end())
            d->doorPhone.node.Edit() = it->second;
    }
}

const char16_t* CVDPConfigUILogic::BindRefusal(bool searching, size_t nodes, int kind, int children, int roomState,
                                               int devices, bool station, bool other)
{
    const bool counted = kind == VDP_NODE_UNIT_SUB_STATION || kind == VDP_NODE_CONFIRM_STATION;
    if (searching)
        return u"Searching,please wait...";
    if (nodes == 0)
        return u"NoselectNodeOrNotAdd";
    if (nodes > 1)
        return u"AddBindMoreNode";
    if (!counted && children > 0 && (roomState == -1 || roomState == 1))
        return u"NodeHasDev";
    if (devices == 0)
        return u"NoSelectDevNode";
    if (!counted && devices > 1)
        return u"NodeNotAllowMoreDev";
    if (kind == VDP_NODE_PLAIN ? (station || !other) : (!station || other))
        return u"NowCanBind";
    if (kind == VDP_NODE_UNIT_SUB_STATION && devices + children > kSubStationLimit)
        return u"VDPDoorFormNummore";
    if (kind == VDP_NODE_CONFIRM_STATION && devices + children > kConfirmStationLimit)
        return u"VDPDoorFormNummore";
    return nullptr;
}

VDPBatchRowCheck CVDPConfigUILogic::CheckBatchRows(const std::vector<_VDP_NODE_DEVINFO>& rows) const
{
    VDPBatchRowCheck check;
    if (m_devices.empty()) {
        check.refusal = u"BatchBindNoDevice";
        return check;
    }
    QString missing, unfit, elsewhere;
    for (const _VDP_NODE_DEVINFO& row : rows) {
        const QString serial = QString::fromUtf8(FixedText(row.szDevice).c_str());
        const DeviceInfoPtr d = FindDevice(serial);
        if (!d) {
            missing = serial;
            break;
        }
        if (d->doorPhone.bound) {
            if (SameNode(d->doorPhone.node.Get(), row))
                continue; // bound there already
            elsewhere = serial;
            break;
        }
        const int group = GetDeviceGroupType(FixedText(d->searchRecord.deviceType));
        const int wanted = row.nNodeKind == VDP_NODE_PLAIN ? kVdpGroupMonitor : kVdpGroupStation;
        if (group != wanted && unfit.isNull())
            unfit = serial;
        check.rows.push_back(row);
    }
    if (!missing.isNull()) {
        check.refusal = u"BatchBindNotInSearchList";
        check.serial = missing;
    } else if (!unfit.isNull()) {
        check.refusal = u"BatchBindNotCanBind";
        check.serial = unfit;
    } else if (!elsewhere.isNull()) {
        check.refusal = u"BatchBindPosWrong";
        check.serial = elsewhere;
    }
    if (check.refusal)
        check.rows.clear();
    return check;
}

const char16_t* CVDPConfigUILogic::StartRefusal(bool searching, bool parametersReady, bool stationServer,
                                                bool dialogServerMode, const VDPRowMap& checkedRows) const
{
    if (searching)
        return u"Searching,please wait...";
    if (m_running)
        return u"Now operating,please wait...";
    if (!parametersReady)
        return u"VDPParameterNotReady";
    if (stationServer && !dialogServerMode)
        return u"ZDOAsServerOpenEnable";
    if (checkedRows.empty())
        return u"VDPConfigNoSelectDevices";
    for (const DeviceInfoPtr& d : m_devices) {
        if (d->doorPhone.bound)
            continue;
        const QString serial = Serial(*d);
        for (const auto& row : checkedRows)
            if (row.second == serial)
                return u"SelectDevicesContainNOBind";
    }
    return nullptr;
}

void CVDPConfigUILogic::BeginRun(const VDPRowMap& checkedRows)
{
    m_runRows = checkedRows;
    m_remaining = static_cast<int>(checkedRows.size());
    m_running = true;
}

PROJECTT_CONFIG_RESULT CVDPConfigUILogic::RefineResult(PROJECTT_CONFIG_RESULT result, uint32_t error)
{
    if (result != PROJECT_CONFIG_IP_FAILED && result != PROJECT_CONFIG_LOGIN_FAILED)
        return result;
    const bool ip = result == PROJECT_CONFIG_IP_FAILED;
    if (error == 0x80000002u)
        return ip ? PROJECT_CONFIG_IP_TIMEOUT : PROJECT_CONFIG_LOGIN_TIMEOUT;
    for (uint32_t account : {0x80000064u, 0x80000065u, 0x80000093u, 0x80000096u, 0x80000097u})
        if (error == account)
            return ip ? PROJECT_CONFIG_IP_AUTH_FAILED : PROJECT_CONFIG_LOGIN_AUTH_FAILED;
    return result;
}

CVDPConfigUILogic::Result CVDPConfigUILogic::TakeResult(CVDPConfigLogicEventImp& logic, const std::string& serial,
                                                        int, uint32_t error, PROJECTT_CONFIG_RESULT result)
{
    Result r;
    --m_remaining;
    if (PROJECT_DEVICE_INFO_EX* record = logic.FindProjectDevice(serial)) {
        result = RefineResult(result, error);
        record->nMergeState = 1;
        record->nConfigResult = result;
    }
    // The mark follows the result alone: a device that failed a step shows
    // its failure whatever its last step returned.
    r.code = result;
    const QString wanted = QString::fromStdString(serial);
    for (const auto& row : m_runRows)
        if (row.second == wanted) {
            r.row = row.first;
            break;
        }
    if (m_remaining <= 0) {
        m_running = false;
        m_remaining = 0;
        r.finished = true;
    }
    return r;
}
