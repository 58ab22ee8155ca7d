#include "excel/ProjectRelationIndex.h"

#include "devicerecord/DeviceInfo.h"

#include <cstring>

namespace {

void AppendPart(std::string& key, const std::string& part)
{
    key += std::to_string(part.size());
    key += ':';
    key += part;
}

bool IsMasterNumber(const std::string& second) { return second.empty() || second == "/" || second == "0"; }

} // namespace

CProjectRelationIndex::CProjectRelationIndex(const ProjectDeviceList& devices, bool area) : m_area(area)
{
    m_members.reserve(devices.size());
    for (size_t i = 0; i < devices.size(); ++i) {
        const PROJECT_DEVICE_INFO_EX& d = devices[i];
        Member m;
        m.position = i;
        m.type = d.nDevType;
        m.mainZdo = d.bMainZDO != 0;
        m.sn = FixedText(d.szSN);
        m.number = FixedText(d.szNumber);
        m.second = FixedText(d.szSecondNumber);
        m.ip = FixedText(d.szIP);
        m.machine = FixedText(d.szMachineAddr);
        m.user = FixedText(d.szUserName);
        m.password = FixedText(d.szPassword);
        m.relationA = FixedText(d.szRelationA);
        m.relationB = FixedText(d.szRelationB);
        m.sipTextA = FixedText(d.szSipTextA);
        Unit& unit = m_units[UnitKey(d)];
        if (m.type == PROJECT_INDOOR_MONITOR) {
            unit.monitors.push_back(i);
            if (IsMasterNumber(m.second))
                unit.masters[m.number].push_back(i);
        } else {
            unit.stations.push_back(i);
            ++unit.sameSerial[m.sn];
            if (m.type == PROJECT_UNIT_ZDO)
                ++unit.unitStations;
            else if (m.type == PROJECT_VILLA_ZDO)
                unit.villas[m.number].push_back(i);
            else if (m.type == PROJECT_ROOM_ZDO)
                unit.rooms[m.second].push_back(i);
            else if (m.type == PROJECT_FENCE_STATION)
                m_fences[FixedText(d.szProjectName)].push_back(i);
        }
        m_members.push_back(std::move(m));
    }
}

std::string CProjectRelationIndex::UnitKey(const PROJECT_DEVICE_INFO_EX& d) const
{
    std::string key;
    AppendPart(key, FixedText(d.szProjectName));
    AppendPart(key, m_area ? FixedText(d.szAreaNum) : std::string());
    AppendPart(key, FixedText(d.szBuildingNum));
    AppendPart(key, FixedText(d.szUnitNum));
    return key;
}

const CProjectRelationIndex::Unit* CProjectRelationIndex::UnitOf(const PROJECT_DEVICE_INFO_EX& d) const
{
    auto it = m_units.find(UnitKey(d));
    return it == m_units.end() ? nullptr : &it->second;
}

const std::vector<size_t>* CProjectRelationIndex::FencesOf(const PROJECT_DEVICE_INFO_EX& d) const
{
    auto it = m_fences.find(FixedText(d.szProjectName));
    return it == m_fences.end() ? nullptr : &it->second;
}

std::vector<size_t> CProjectRelationIndex::ServingStations(const PROJECT_DEVICE_INFO_EX& monitor,
                                                           const Unit& unit) const
{
    const std::string number = FixedText(monitor.szNumber);
    auto serves = [&](size_t i) {
        const Member& e = m_members[i];
        switch (e.type) {
        case PROJECT_FENCE_STATION:
        case PROJECT_UNIT_ZDO:
            return true;
        case PROJECT_VILLA_ZDO:
            return e.number == number;
        case PROJECT_ROOM_ZDO:
            return e.second == number;
        default:
            return false;
        }
    };
    static const std::vector<size_t> none;
    const std::vector<size_t>* fencesOf = FencesOf(monitor);
    const std::vector<size_t>& fences = fencesOf ? *fencesOf : none;
    // Both lists are in list order; a fence station of the monitor's own unit
    // stands in both and is taken once.
    std::vector<size_t> serving;
    size_t a = 0, b = 0;
    while (a < unit.stations.size() || b < fences.size()) {
        size_t next;
        if (b == fences.size() || (a < unit.stations.size() && unit.stations[a] <= fences[b])) {
            next = unit.stations[a++];
            if (b < fences.size() && fences[b] == next)
                ++b;
        } else {
            next = fences[b++];
        }
        if (serves(next))
            serving.push_back(next);
    }
    return serving;
}

void CProjectRelationIndex::FillRelations(PROJECT_DEVICE_INFO_EX& d) const
{
    d.lstUnitPeer.clear();
    d.lstRoomZDO.clear();
    const Unit* unit = UnitOf(d);
    if (!unit)
        return;
    if (d.nDevType != PROJECT_INDOOR_MONITOR) {
        const std::string sn = FixedText(d.szSN);
        // The unit's monitors and other door stations, in list order.
        size_t a = 0, b = 0;
        while (a < unit->monitors.size() || b < unit->stations.size()) {
            const bool monitor =
                b == unit->stations.size() || (a < unit->monitors.size() && unit->monitors[a] < unit->stations[b]);
            const Member& e = m_members[monitor ? unit->monitors[a++] : unit->stations[b++]];
            if (!monitor && e.sn == sn)
                continue;
            PROJECT_UNITPEER_INFO p;
            std::memset(&p, 0, sizeof p);
            p.nKind = monitor ? UNIT_PEER_MONITOR : UNIT_PEER_DOOR_STATION;
            CopyFixedUtf8(p.szRelationA, e.relationA);
            CopyFixedUtf8(p.szRelationB, e.relationB);
            CopyFixedUtf8(p.szNumber, e.number);
            CopyFixedUtf8(p.szIP, e.ip);
            CopyFixedUtf8(p.szSecondNumber, e.second);
            CopyFixedUtf8(p.szSipTextA, e.sipTextA);
            // An indoor monitor's account is of no use to its door stations.
            if (!monitor) {
                CopyFixedUtf8(p.szUserName, e.user);
                CopyFixedUtf8(p.szPassword, e.password);
            }
            d.lstUnitPeer.push_back(p);
        }
        return;
    }
    for (size_t i : ServingStations(d, *unit)) {
        const Member& e = m_members[i];
        PROJECT_ROOMZDO_INFO z;
        std::memset(&z, 0, sizeof z);
        z.bMain = e.mainZdo ? 1 : 0;
        z.nKind = e.type == PROJECT_FENCE_STATION ? ROOM_ZDO_FENCE_STATION : ROOM_ZDO_UNIT_STATION;
        CopyFixedUtf8(z.szNumber, e.number);
        CopyFixedUtf8(z.szIP, e.ip);
        CopyFixedUtf8(z.szMachineAddr, e.machine);
        z.bEnable = 1;
        CopyFixedUtf8(z.szUserName, e.user);
        CopyFixedUtf8(z.szPassword, e.password);
        d.lstRoomZDO.push_back(z);
    }
}

bool CProjectRelationIndex::FindMaster(const PROJECT_DEVICE_INFO_EX& d, PROJECT_MASTZDHINFO& master) const
{
    if (d.nDevType != PROJECT_INDOOR_MONITOR)
        return false;
    const Unit* unit = UnitOf(d);
    if (!unit)
        return false;
    auto candidates = unit->masters.find(FixedText(d.szNumber));
    if (candidates == unit->masters.end())
        return false;
    const std::string sn = FixedText(d.szSN);
    // The last one in list order that is not the monitor itself.
    for (auto it = candidates->second.rbegin(); it != candidates->second.rend(); ++it) {
        const Member& e = m_members[*it];
        if (e.sn == sn)
            continue;
        master.bFound = 1;
        CopyFixedUtf8(master.szIP, e.ip);
        CopyFixedUtf8(master.szNumber, e.number);
        CopyFixedUtf8(master.szUserName, e.user);
        CopyFixedUtf8(master.szPassword, e.password);
        return true;
    }
    return false;
}

size_t CProjectRelationIndex::StationCount(const PROJECT_DEVICE_INFO_EX& d) const
{
    const Unit* unit = UnitOf(d);
    if (!unit)
        return 0;
    if (d.nDevType != PROJECT_INDOOR_MONITOR) {
        auto same = unit->sameSerial.find(FixedText(d.szSN));
        return unit->stations.size() - (same == unit->sameSerial.end() ? 0 : same->second);
    }
    const std::string number = FixedText(d.szNumber);
    const std::vector<size_t>* fences = FencesOf(d);
    auto count = [&](const std::unordered_map<std::string, std::vector<size_t>>& byNumber) {
        auto it = byNumber.find(number);
        return it == byNumber.end() ? size_t(0) : it->second.size();
    };
    return (fences ? fences->size() : 0) + unit->unitStations + count(unit->villas) + count(unit->rooms);
}
