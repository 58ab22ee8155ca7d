#include "doorphone/DoorPhoneLookups.h"

char GetNumberSeparator(int language)
{
    return language == 1 ? '-' : '#';
}

namespace {
const TextValueRow kSipServers[] = {
    {u"/", 0},           {u"ZDO", 1},         {u"Express/Zemlo", 2}, {u"ZDNC", 3},
    {u"ZYCOO", 4},       {u"Third Party", 5}, {u"3CX System", 6},    {u"Asterisk", 7},
};
const TextValueRow kSipServersOther[] = {
    {u"/", 0}, {u"ZDO", 1}, {u"PrivateSIP", 2}, {u"ZDNS", 3},
};
} // namespace

const TextValueRow* GetTextValueTable(int language)
{
    return language == 0 ? kSipServers : kSipServersOther;
}

int GetTextValueTableSize(int language)
{
    return language == 0 ? 8 : 4;
}
