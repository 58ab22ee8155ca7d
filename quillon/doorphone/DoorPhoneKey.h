#pragma once
// Texts that name places in a door-phone installation: node keys
// "{level}_{number}", "+"-joined location chains from the deepest level up,
// readable paths such as "1-2-3-101" and room numbers "{a}#{b}".
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

// Node kinds of the building tree (nNodeKind); a node key carries the number.
enum ENUM_VDP_NODE_KIND : int32_t
{
    VDP_NODE_PLAIN = -1, // a plain room number
    VDP_NODE_FENCE_STATION = 0,
    VDP_NODE_UNIT_MAIN_STATION = 1,
    VDP_NODE_UNIT_SUB_STATION = 2,
    VDP_NODE_CONFIRM_STATION = 3,
    VDP_NODE_VILLA_STATION = 4,
};
inline bool IsStationKind(int32_t kind) { return kind >= VDP_NODE_FENCE_STATION && kind <= VDP_NODE_VILLA_STATION; }

// A device's place: levels 1 (area) to 7 (device), UTF-8, at most 127 bytes each.
struct DoorPhoneLocation
{
    char szArea[128];     // level 1
    char szBuilding[128]; // level 2
    char szUnit[128];     // level 3
    char szFloor[128];    // level 4
    char szRoom[128];     // level 5
    char szRoomEx[128];   // level 6
    char szDevice[128];   // level 7
    int32_t nNodeKind;    // ENUM_VDP_NODE_KIND
};
static_assert(sizeof(DoorPhoneLocation) == 7 * 128 + 4, "DoorPhoneLocation layout");

QString JoinNodeKeyText(const QString& text, int level);
QString JoinNodeKey3(int a, int b, int level);
QString JoinNodeKey2Text(int a, const QString& text, int level);
QStringList SplitNodeKey(const QString& key);
QString MakeOffsetNodeKey(const QString& base, int spare, int n, int level);
QString AddToNumberText(const QString& text, int n);
// Kind 14: the readable path; 12 and 13: the location chain (13 without level 7).
QString FormatNodePath(const DoorPhoneLocation& location, int kind);
void GetSpliteDevInfo(const QString& chain, DoorPhoneLocation& location);

QString JoinRoomNumber(const QString& a, const QString& b);
void SplitRoomNumber(const QString& text, QString& a, QString& b);
QString ComposeRoomNumber(const QString& prefix, const QString& roomNumber);
QString AppendTwoDigitIndex(const QString& prefix, const QString& index);
QString GetNumberAfterPrefix(const QString& text, const QString& prefix);
void NormalizeVdpNumbers(int count1, std::string& text1, int count2, std::string& text2, int count3,
                         std::string& text3);
void NormalizeVdpNumbersEx(int count1, std::string& text1, int count2, std::string& text2, int count3,
                           std::string& text3);

// Names other parts of the program use for the same helpers.
inline QString JoinLevelKey(const QString& text, int level) { return JoinNodeKeyText(text, level); }
inline QString MakeLevelKey(const QString& base, int spare, int n, int level)
{
    return MakeOffsetNodeKey(base, spare, n, level);
}
inline void PrepareLevelTexts(int c1, std::string& t1, int c2, std::string& t2, int c3, std::string& t3)
{
    NormalizeVdpNumbers(c1, t1, c2, t2, c3, t3);
}
inline void NormalizeBuildingNumbers(int c1, std::string& t1, int c2, std::string& t2, int c3, std::string& t3)
{
    NormalizeVdpNumbers(c1, t1, c2, t2, c3, t3);
}
inline void PrepareLevelTextsClear(int c1, std::string& t1, int c2, std::string& t2, int c3, std::string& t3)
{
    NormalizeVdpNumbersEx(c1, t1, c2, t2, c3, t3);
}
inline QString ShortRoomNumber(const QString& room, const QString& floor) { return GetNumberAfterPrefix(room, floor); }
