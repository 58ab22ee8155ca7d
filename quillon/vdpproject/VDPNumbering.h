#pragma once
// Door-phone numbers: the section, building and unit texts as the devices
// take them, local (SIP) numbers and full numbers of a device.
#include <cstdint>
#include <string>

// Prepares the (flag, text) pairs of section, building and unit in place.
// Keeping form (clearing false): "/" or an empty text becomes "0"; a pair
// whose flag is 0 keeps its text. Clearing form: a pair whose flag is 0 gets
// the empty text, the others as in the keeping form. With the language
// setting 1 an enabled pair is then padded with '0' to two characters.
void PrepareLevels(bool clearing, int32_t language, int32_t sectionFlag, std::string& section, int32_t buildingFlag,
                   std::string& building, int32_t unitFlag, std::string& unit);

// A local number from room, building and unit (already prepared): the room
// alone when both are empty; language 0 joins with '#', any other language
// without a separator. At most 63 characters.
std::string JoinLocalNumber(int32_t language, const std::string& room, const std::string& building,
                            const std::string& unit);

// The text preceded by as many '0' as it is shorter than width.
std::string PadWithZeros(const std::string& text, unsigned width);

// The full number of a device of the door-phone page (an indoor monitor's
// door stations carry it as their middle number).
std::string MakeRoomNumber(int32_t language, int32_t sectionEnable, std::string section, int32_t buildingEnable,
                           std::string building, int32_t unitEnable, std::string unit, std::string room);
