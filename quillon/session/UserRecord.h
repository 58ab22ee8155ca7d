#pragma once
// The account record a device lists its users in (NetQueryUserInfoEx): a
// device library reads each entry of its tables by the entry's own size word.
#include "corvalink/CorvaSession.h"

#include <cstring>

// Clears the record and sets its size word and that of every entry of its
// four tables (rights, groups, users, later groups).
inline void PrepareUserRecord(NET_USER_MANAGE_INFO_EX& info)
{
    std::memset(&info, 0, sizeof(info));
    info.dwSize = sizeof(info);
    for (NET_OPR_RIGHT_EX& entry : info.rightList)
        entry.dwSize = sizeof(entry);
    for (NET_USER_GROUP_INFO_EX& entry : info.groupList)
        entry.dwSize = sizeof(entry);
    for (NET_USER_INFO_EX& entry : info.userList)
        entry.dwSize = sizeof(entry);
    for (NET_USER_GROUP_INFO_EX2& entry : info.groupListEx)
        entry.dwSize = sizeof(entry);
}
