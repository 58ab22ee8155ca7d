#include "vdpproject/VDPNumbering.h"

#include "doorphone/DoorPhoneKey.h"

void PrepareLevels(bool clearing, int32_t language, int32_t sectionFlag, std::string& section, int32_t buildingFlag,
                   std::string& building, int32_t unitFlag, std::string& unit)
{
    if (clearing)
        PrepareLevelTextsClear(sectionFlag, section, buildingFlag, building, unitFlag, unit);
    else
        PrepareLevelTexts(sectionFlag, section, buildingFlag, building, unitFlag, unit);
    if (language != 1)
        return;
    if (sectionFlag)
        section = PadWithZeros(section, 2);
    if (buildingFlag)
        building = PadWithZeros(building, 2);
    if (unitFlag)
        unit = PadWithZeros(unit, 2);
}

std::string JoinLocalNumber(int32_t language, const std::string& room, const std::string& building,
                            const std::string& unit)
{
    std::string number;
    if (building.empty() && unit.empty())
        number = room;
    else if (language != 0)
        number = building + unit + room;
    else if (building.empty())
        number = unit + "#" + room;
    else if (unit.empty())
        number = building + "#" + room;
    else
        number = building + "#" + unit + "#" + room;
    return number.substr(0, 63);
}

std::string PadWithZeros(const std::string& text, unsigned width)
{
    return text.size() >= width ? text : std::string(width - text.size(), '0') + text;
}

std::string MakeRoomNumber(int32_t language, int32_t sectionEnable, std::string section, int32_t buildingEnable,
                           std::string building, int32_t unitEnable, std::string unit, std::string room)
{
    PrepareLevelTextsClear(sectionEnable, section, buildingEnable, building, unitEnable, unit);
    if (language == 1) {
        if (sectionEnable)
            section = PadWithZeros(section, 2);
        if (buildingEnable)
            building = PadWithZeros(building, sectionEnable ? 3 : 2);
        if (unitEnable)
            unit = PadWithZeros(unit, 2);
    }
    if (sectionEnable)
        return section + building + unit + room;
    return JoinLocalNumber(language, room, building, unit);
}
