#pragma once
// Who a project device has to know, found by look-ups: the devices of a
// project grouped by their area (area layout only), building and unit, the
// fence stations of each project, and the rooms' door stations and master
// monitors by number. A door station knows the indoor monitors and the other
// door stations of its unit; an indoor monitor the door stations that serve
// it and the master monitor of its room. Building the index and answering for
// one device cost no walk over the whole list, so a project of tens of
// thousands of devices costs time and memory in proportion to its devices.
//
// The index keeps its own copy of what the relations need, so it outlives
// the list it was made from (a run hands it to the device loop).
#include "excel/ProjectRecords.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class CProjectRelationIndex
{
public:
    // area: the area layout, whose units are told apart by their area too.
    CProjectRelationIndex(const ProjectDeviceList& devices, bool area);

    // Fills the device's unit peers (a door station) or the door stations that
    // serve it (an indoor monitor), in list order, as the device stands in the
    // list the index was made from; the other list is emptied.
    void FillRelations(PROJECT_DEVICE_INFO_EX& device) const;
    // The master monitor of an indoor monitor's room: the last other monitor of
    // its unit with the same number whose extension is "/", empty or "0".
    // False (master untouched) when there is none or the device is no monitor.
    bool FindMaster(const PROJECT_DEVICE_INFO_EX& device, PROJECT_MASTZDHINFO& master) const;

    // How many door stations the device would be given: the other door
    // stations of its unit (a door station's call list), or the door stations
    // serving an indoor monitor (the monitor's station list).
    size_t StationCount(const PROJECT_DEVICE_INFO_EX& device) const;

private:
    struct Member
    {
        size_t position = 0; // in the list the index was made from
        int32_t type = 0;
        bool mainZdo = false;
        std::string sn, number, second, ip, machine, user, password, relationA, relationB, sipTextA;
    };
    struct Unit
    {
        std::vector<size_t> monitors; // members, in list order
        std::vector<size_t> stations;
        std::unordered_map<std::string, size_t> sameSerial;                          // door stations by serial number
        std::unordered_map<std::string, std::vector<size_t>> villas, rooms, masters; // by the number they serve
        size_t unitStations = 0;                                                     // of type 1
    };

    std::string UnitKey(const PROJECT_DEVICE_INFO_EX& device) const;
    const Unit* UnitOf(const PROJECT_DEVICE_INFO_EX& device) const;
    const std::vector<size_t>* FencesOf(const PROJECT_DEVICE_INFO_EX& device) const;
    // The stations serving a monitor, in list order (fence stations of the
    // project merged with the unit's own).
    std::vector<size_t> ServingStations(const PROJECT_DEVICE_INFO_EX& monitor, const Unit& unit) const;

    bool m_area;
    std::vector<Member> m_members;
    std::unordered_map<std::string, Unit> m_units;
    std::unordered_map<std::string, std::vector<size_t>> m_fences; // by project name
};
