#include "vdpproject/VDPProjectDevices.h"

#include "base/SFFixedText.h"
#include "base/SFTraceLog.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "doorphone/DoorPhoneKey.h"
#include "session/LoginAccount.h"
#include "vdpproject/ProjectConfigLogic.h"
#include "vdpproject/VDPNumbering.h"

#include <QDebug>
#include <QRegularExpression>

#include <cstring>

namespace {

template <size_t N>
void Put(char (&field)[N], const std::string& text, size_t limit = N - 1)
{
    CopyFixedUtf8(field, text, limit);
}
void Put(char* field, size_t width, const QString& text, size_t limit)
{
    CopyBoundedText(field, width, text.toUtf8().constData(), FieldCode::Utf8, limit);
}
template <size_t N>
void Put(char (&field)[N], const QString& text, size_t limit = N - 1)
{
    Put(field, N, text, limit);
}

bool Digits(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(text).hasMatch();
}

// The floor text followed by a number written with two digits at least when
// it is all digits, else by the text itself.
QString FloorNumber(const QString& floor, const QString& number)
{
    return Digits(number) ? floor + QString::asprintf("%02lld", number.toLongLong()) : floor + number;
}

bool SameLevels(const PROJECT_DEVICE_INFO_EX& a, const PROJECT_DEVICE_INFO_EX& b)
{
    return std::strcmp(a.szAreaNum, b.szAreaNum) == 0 && std::strcmp(a.szBuildingNum, b.szBuildingNum) == 0 &&
           std::strcmp(a.szUnitNum, b.szUnitNum) == 0;
}

bool IsMainExtension(const std::string& ext) { return ext.empty() || ext == "/" || ext == "0"; }

PROJECT_UNITPEER_INFO Point(const PROJECT_DEVICE_INFO_EX& o, int32_t kind)
{
    PROJECT_UNITPEER_INFO w;
    std::memset(&w, 0, sizeof w);
    w.nKind = kind;
    Put(w.szNumber, FixedText(o.szNumber));
    Put(w.szRelationA, FixedText(o.szRelationA));
    Put(w.szRelationB, FixedText(o.szRelationB));
    Put(w.szIP, FixedText(o.szIP));
    Put(w.szSecondNumber, FixedText(o.szSecondNumber));
    Put(w.szSipTextA, FixedText(o.szSipTextA));
    if (kind == 2) {
        Put(w.szUserName, FixedText(o.szUserName));
        Put(w.szPassword, FixedText(o.szPassword));
    }
    return w;
}

} // namespace

void FillProjectDevice(PROJECT_DEVICE_INFO_EX& r, const DEVICE_INFO& device, const VDPLevelChecks& levels,
                       const VDP_GLOBAL_PARAM& params, VDPNameCounters& counters)
{
    r.Clear();
    const DoorPhoneLocation& node = device.doorPhone.node.Get();
    const SearchDeviceRecord& s = device.searchRecord;

    r.nDevType = PROJECT_DEVICE_NONE;
    switch (node.nNodeKind) {
    case VDP_NODE_FENCE_STATION:
        r.nDevType = PROJECT_DEVICE_FENCE;
        break;
    case VDP_NODE_UNIT_MAIN_STATION:
        r.nDevType = PROJECT_DEVICE_UNIT;
        r.bMainZDO = 1;
        break;
    case VDP_NODE_UNIT_SUB_STATION:
        r.nDevType = PROJECT_DEVICE_UNIT;
        break;
    case VDP_NODE_CONFIRM_STATION:
        r.nDevType = PROJECT_DEVICE_CONFIRM;
        break;
    case VDP_NODE_VILLA_STATION:
        r.nDevType = PROJECT_DEVICE_VILLA;
        break;
    default:
        break;
    }

    Put(r.szDevName, FixedText(s.detailTypeLong));
    Put(r.szSN, FixedText(s.serialNumber));
    Put(r.szIP, FixedText(s.ip));
    Put(r.szNetMask, FixedText(s.subnetMask));
    Put(r.szGateway, FixedText(s.gateway));
    r.nPort = s.port;

    const int group = GetDeviceGroupType(FixedText(s.deviceType));
    if (group == kVdpGroupStation) {
        Put(r.szUserName, params.zdoUser, 32);
        Put(r.szPassword, params.zdoPassword, 32);
        Put(r.szMachineAddr, QStringLiteral("ZDO%1").arg(counters.zdo++));
        Put(r.szCallText, params.centerNumber, 31);
    } else if (group == kVdpGroupMonitor) {
        Put(r.szUserName, params.zdhUser, 32);
        Put(r.szPassword, params.zdhPassword, 32);
        Put(r.szMachineAddr, QStringLiteral("ZDH%1").arg(counters.zdh++));
        r.nDevType = PROJECT_DEVICE_MONITOR;
    } else {
        SF_TRACE_LOG(2, "unknown devtype:%s", FixedText(s.serialNumber).c_str());
    }

    r.bAreaEnable = levels.area ? 1 : 0;
    r.bBuildingEnable = levels.building ? 1 : 0;
    r.bUnitEnable = levels.unit ? 1 : 0;
    Put(r.szAreaNum, FixedText(node.szArea), 7);
    Put(r.szBuildingNum, FixedText(node.szBuilding), 7);
    Put(r.szUnitNum, FixedText(node.szUnit), 7);

    r.bExtNumPresent = 1;
    r.nExtensionCount = counters.zdh;

    QString room = QString::fromUtf8(FixedText(node.szRoom).c_str());
    QString ext = QString::fromUtf8(FixedText(node.szRoomEx).c_str());
    const QString floor = QString::fromUtf8(FixedText(node.szFloor).c_str());
    if (group == kVdpGroupMonitor) {
        room = FloorNumber(floor, room);
        if (ext.isEmpty())
            r.bExtNumPresent = 0;
    } else if (r.nDevType == PROJECT_DEVICE_VILLA) {
        QString number, villaRoom;
        SplitRoomNumber(room, number, villaRoom);
        ext = FloorNumber(floor, villaRoom);
        room = number;
    }
    Put(r.szNumber, room, 63);
    Put(r.szSecondNumber, ext, 63);

    r.bSipServer = QString::fromUtf8(FixedText(s.ip).c_str()) == params.sipServerAddress ? 1 : 0;
    Put(r.szSipSvrIP, params.sipServerAddress, 63);
    Put(r.szSipTextA, params.registerPassword, 63);
    Put(r.szSipTextB, params.sipRealName, 63);
    Put(r.szSipTextC, params.sipUser, 63);
    Put(r.szSipTextD, params.sipPassword, 63);
    r.nSipSvrPort = params.sipPort;
    r.nSipSvrKind = params.sipServerKind;

    r.bChecked = 1;
    r.bSearched = 1;
    r.nMergeState = 0;
    r.nTreeNode = 0;
    r.nConfigResult = 0;
}

DEVICE_NET_INFO_EX FillNetInfo(const DEVICE_INFO& device)
{
    DEVICE_NET_INFO_EX net;
    std::memcpy(&net, &device.searchRecord, sizeof net);
    return net;
}

void LinkProjectDevices(std::vector<PROJECT_DEVICE_INFO_EX>& devices, const CProjectConfigLogic& writers)
{
    const int32_t language = writers.Language();
    for (PROJECT_DEVICE_INFO_EX& c : devices) {
        c.pMasterZDH = std::make_shared<PROJECT_MASTZDHINFO>();
        std::memset(c.pMasterZDH.get(), 0, sizeof(PROJECT_MASTZDHINFO));
        if (c.nDevType != PROJECT_DEVICE_MONITOR) {
            c.lstUnitPeer.clear();
            int extensions = 0;
            std::vector<std::string> numbers;
            for (const PROJECT_DEVICE_INFO_EX& o : devices) {
                if (o.nDevType == PROJECT_DEVICE_MONITOR && SameLevels(o, c))
                    c.lstUnitPeer.push_back(Point(o, UNIT_PEER_MONITOR));
                if (IsProjectDoorStation(o.nDevType) && std::strcmp(o.szSN, c.szSN) != 0 && SameLevels(o, c) &&
                    std::strcmp(o.szProjectName, c.szProjectName) == 0)
                    c.lstUnitPeer.push_back(Point(o, UNIT_PEER_DOOR_STATION));
                if (c.bSipServer == 1 && o.nDevType == PROJECT_DEVICE_MONITOR && o.szSecondNumber[0])
                    ++extensions;
                if (o.nDevType == PROJECT_DEVICE_MONITOR && std::strcmp(o.szAreaNum, c.szAreaNum) == 0) {
                    numbers.push_back(writers.MakeZdhRoomNumber(o));
                    qDebug() << "GetZdhNumNoEx::" << numbers.back().c_str();
                }
            }
            if (IsProjectDoorStation(c.nDevType))
                c.lstUnitPeer.push_back(Point(c, UNIT_PEER_DOOR_STATION));
            if (c.bSipServer == 1) {
                c.bExtNumPresent = extensions ? 1 : 0;
                if (extensions)
                    c.nExtensionCount = extensions;
            }
            if (c.nDevType == PROJECT_DEVICE_FENCE && !numbers.empty())
                Put(c.szSecondNumber, numbers.front(), 63);
            continue;
        }
        c.lstRoomZDO.clear();
        for (const PROJECT_DEVICE_INFO_EX& o : devices) {
            const bool station = o.nDevType != PROJECT_DEVICE_MONITOR;
            const bool fence =
                o.nDevType == PROJECT_DEVICE_FENCE && std::strcmp(o.szProjectName, c.szProjectName) == 0;
            if ((station && SameLevels(o, c)) || fence) {
                int32_t kind = 0;
                switch (o.nDevType) {
                case PROJECT_DEVICE_UNIT:
                    kind = ROOM_ZDO_UNIT_STATION;
                    break;
                case PROJECT_DEVICE_FENCE:
                    kind = ROOM_ZDO_FENCE_STATION;
                    break;
                case PROJECT_DEVICE_CONFIRM:
                    kind = std::strcmp(o.szNumber, c.szNumber) == 0 ? ROOM_ZDO_UNIT_STATION : 0;
                    break;
                case PROJECT_DEVICE_VILLA:
                    kind = std::strcmp(o.szSecondNumber, c.szNumber) == 0 ? ROOM_ZDO_UNIT_STATION : 0;
                    break;
                default:
                    break;
                }
                if (!kind)
                    continue;
                PROJECT_ROOMZDO_INFO z;
                std::memset(&z, 0, sizeof z);
                z.nKind = kind;
                z.bMain = o.bMainZDO != 0 ? 1 : 0;
                Put(z.szIP, FixedText(o.szIP));
                z.bEnable = 1;
                Put(z.szUserName, FixedText(o.szUserName));
                Put(z.szPassword, FixedText(o.szPassword));
                Put(z.szMiddleNumber,
                    MakeRoomNumber(language, o.bAreaEnable, FixedText(o.szAreaNum), o.bBuildingEnable,
                                   FixedText(o.szBuildingNum), o.bUnitEnable, FixedText(o.szUnitNum),
                                   FixedText(o.szNumber)),
                    31);
                Put(z.szNumber, FixedText(o.szNumber));
                Put(z.szMachineAddr, FixedText(o.szMachineAddr));
                c.lstRoomZDO.push_back(z);
            } else if (o.nDevType == PROJECT_DEVICE_MONITOR && std::strcmp(o.szSN, c.szSN) != 0 && SameLevels(o, c) &&
                       std::strcmp(o.szNumber, c.szNumber) == 0 && IsMainExtension(FixedText(o.szSecondNumber))) {
                PROJECT_MASTZDHINFO& m = *c.pMasterZDH;
                m.bFound = 1;
                Put(m.szIP, FixedText(o.szIP), 63);
                Put(m.szNumber, FixedText(o.szNumber), 63);
                Put(m.szUserName, FixedText(o.szUserName), 63);
                Put(m.szPassword, FixedText(o.szPassword), 63);
            }
        }
    }
}

std::u16string RefusedAccountOfRecord(const PROJECT_DEVICE_INFO_EX& record, const char16_t* whereTyped)
{
    if (record.nConfigResult != PROJECT_CONFIG_IP_AUTH_FAILED && record.nConfigResult != PROJECT_CONFIG_LOGIN_AUTH_FAILED)
        return std::u16string();
    return TriedAccountNote(FixedText(record.szUserName)) + u" " + GetLangTextString(whereTyped);
}
