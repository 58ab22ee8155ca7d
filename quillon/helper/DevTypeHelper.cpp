#include "helper/DevTypeHelper.h"
#include "safefile/SFBoundedRead.h"

#include "base/SFStreamConvert.h"
#include "helper/TextConvert.h"

#include <tinyxml2.h>

#include <mutex>
#include <vector>

using SF_SOFT_BASE::CSFStreamConvert;

namespace {

// Type names group after group, and after each group the count of names read
// so far. All five bounds are always recorded, so a missing group never shifts
// the later ones.
struct DevTypeTable
{
    std::mutex mutex;
    std::vector<std::string> names;
    std::vector<int> bounds;
};

DevTypeTable& Table()
{
    static DevTypeTable table;
    return table;
}

const char* const kGroups[] = {"ACSCONFIG", "ZALCONFIG", "VDPCONFIG", "ANDROID", "CONFIG"};

// Index of the first name equal to type, or -1; the group index 0..4 of it.
int FindGroup(const std::string& type)
{
    DevTypeTable& t = Table();
    std::lock_guard<std::mutex> lock(t.mutex);
    for (size_t i = 0; i < t.names.size(); ++i) {
        if (t.names[i] != type)
            continue;
        for (size_t g = 0; g < t.bounds.size() && g < 4; ++g)
            if (static_cast<int>(i) < t.bounds[g])
                return static_cast<int>(g);
        return 4;
    }
    return -1;
}

std::string Upper(std::string text)
{
    ToUpperAscii(text);
    return text;
}

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// Fixed series words of this maker's product lines.
const char* const kAccessSeries[] = {"ASC", "ASI", "ASA", "ASF", "ASR", "ACS"};
const char* const kAccessModules[] = {"ASM100", "ASM200"};
const char* const kAlarmSeries[] = {"ZAL", "ARC"};
const char* const kPanelSeries = "KPANEL";
const char* const kOtherSeries = "PELLIN";

bool IsAccessModule(const std::string& upper)
{
    for (const char* w : kAccessModules)
        if (Contains(upper, w))
            return true;
    return false;
}

} // namespace

bool LoadDevTypeConfigFrom(const char* path)
{
    DevTypeTable& t = Table();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.names.clear();
    t.bounds.clear();
    tinyxml2::XMLDocument doc;
    if (!path || SF_SOFT_BASE::RegularFileFault(path) != SF_SOFT_BASE::ReadFault::None ||
        doc.LoadFile(path) != tinyxml2::XML_SUCCESS)
        return false;
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root)
        return false;
    for (const char* group : kGroups) {
        const tinyxml2::XMLElement* g = root->FirstChildElement(group);
        for (const tinyxml2::XMLElement* e = g ? g->FirstChildElement() : nullptr; e; e = e->NextSiblingElement())
            if (const char* name = e->Attribute("Name"))
                t.names.push_back(name);
        t.bounds.push_back(static_cast<int>(t.names.size()));
    }
    return true;
}

void LoadDevTypeConfig()
{
    LoadDevTypeConfigFrom("Config/DevType.xml");
}

int GetDevTypeGroup(std::string type)
{
    static const int pageOf[] = {DEV_PAGE_ACS, DEV_PAGE_ZAL, DEV_PAGE_VDP, DEV_PAGE_ANDROID, DEV_PAGE_GENERAL};
    int g = FindGroup(type);
    return g < 0 ? DEV_PAGE_GENERAL : pageOf[g];
}

int GetDevTypeGroupBit(std::string type)
{
    switch (FindGroup(type)) {
    case 0:
        return DEV_GROUP_ACS;
    case 1:
        return DEV_GROUP_ZAL;
    case 2: {
        static const struct { const char* name; int code; } vdp[] = {
            {"ZDO", DEV_GROUP_ZDO}, {"ZDH", DEV_GROUP_ZDH}, {"ZDA", DEV_GROUP_ZDA}, {"ZDT", DEV_GROUP_ZDT},
            {"ZDS", DEV_GROUP_ZDS}, {"DB", DEV_GROUP_DB}, {"POMEL", DEV_GROUP_POMEL}, {"ZDNC", DEV_GROUP_ZDNC},
        };
        for (auto& v : vdp)
            if (type == v.name)
                return v.code;
        return DEV_GROUP_VDP;
    }
    case 3:
        return DEV_GROUP_ANDROID;
    default:
        return DEV_GROUP_OTHER;
    }
}

std::u16string GetDevTypeNameW(int index)
{
    DevTypeTable& t = Table();
    std::lock_guard<std::mutex> lock(t.mutex);
    if (index < 0 || static_cast<size_t>(index) >= t.names.size())
        return std::u16string();
    return SF_SOFT_BASE::Utf8ToWide(t.names[static_cast<size_t>(index)]);
}

int GetDeviceGroupType(std::string type)
{
    std::string u = Upper(type);
    if (Contains(u, "IPC") || Contains(u, "IP CAMERA"))
        return DEV_GROUP_IPC;
    if (Contains(u, "SD") || Contains(u, "PTZ"))
        return DEV_GROUP_SD;
    if (Contains(u, "DVR") || Contains(u, "VANTREL") || Contains(u, "XVR"))
        return DEV_GROUP_DVR;
    if (Contains(u, "NVR") || Contains(u, "NVS"))
        return DEV_GROUP_NVR;
    if (Contains(u, "ANDROID") || Contains(u, "PLIM") || IsAccessModule(u))
        return DEV_GROUP_ANDROID;
    return GetDevTypeGroupBit(u);
}

int GetDeviceGroupTypeExact(std::string type)
{
    std::string u = Upper(type);
    if (u == "IPC" || u == "IP CAMERA")
        return DEV_GROUP_IPC;
    if (u == "SD" || u == "PTZ")
        return DEV_GROUP_SD;
    if (u == "DVR" || u == "VANTREL" || u == "XVR")
        return DEV_GROUP_DVR;
    if (u == "NVR" || u == "NVS")
        return DEV_GROUP_NVR;
    if (u == "ACS")
        return DEV_GROUP_ACS;
    return GetDevTypeGroupBit(u);
}

bool IsSameDevTypeGroup(std::string typeA, std::string typeB, int group)
{
    std::string a = Upper(typeA), b = Upper(typeB);
    switch (group) {
    case DEV_GROUP_IPC:
        return IsIPCType(a) && IsIPCType(b);
    case DEV_GROUP_SD:
        return IsSpeedDomeType(a) && IsSpeedDomeType(b);
    case DEV_GROUP_DVR:
        return IsDVRClassType(a) && IsDVRClassType(b);
    case DEV_GROUP_NVR:
        return IsNVRType(a) && IsNVRType(b);
    case DEV_GROUP_ACS:
        if (a == "ACS")
            return true;
        break;
    default:
        break;
    }
    return GetDevTypeGroupBit(a) == group && GetDevTypeGroupBit(b) == group;
}

std::string GetDeviceTypeName(std::string type, std::string deviceClass)
{
    if (!type.empty() && type != "unknown")
        return type;
    std::string c = Upper(deviceClass);
    if (Contains(c, "IPC") || Contains(c, "IP CAMERA"))
        return "IPC";
    for (const char* word : {"DVR", "NVR", "SD", "ZDO", "ZDH", "VANTREL", "XVR"})
        if (Contains(c, word))
            return word;
    return std::string();
}

std::string GetIntercomDeviceTypeName(std::string type)
{
    if (!type.empty() && type != "unknown")
        return type;
    return Upper(type);
}

std::u16string GetPrecedingDeviceCategory(const std::u16string& category)
{
    static const struct { const char16_t* category; const char16_t* before; } order[] = {
        {u"IPC", u""}, {u"SD", u"IPC"}, {u"DVR", u"SD"}, {u"NVR", u"DVR"},
        {u"ACS", u"NVR"}, {u"Android", u"ACS"}, {u"ZAL", u"Android"},
    };
    for (auto& o : order)
        if (category == o.category)
            return o.before;
    return GetPrecedingTableCategory(category);
}

std::u16string GetPrecedingTableCategory(const std::u16string& category)
{
    size_t count = 0;
    {
        DevTypeTable& t = Table();
        std::lock_guard<std::mutex> lock(t.mutex);
        count = t.names.size();
    }
    if (count == 0)
        return u"Android";
    for (size_t i = 0; i < count; ++i) {
        if (GetDevTypeNameW(static_cast<int>(i)) == category)
            return i == 0 ? std::u16string(u"Android") : GetDevTypeNameW(static_cast<int>(i - 1));
    }
    if (category == u"Others")
        return GetDevTypeNameW(static_cast<int>(count - 1));
    return u"Others";
}

bool IsIPCType(std::string type)
{
    std::string u = Upper(type);
    return Contains(u, "IPC") || Contains(u, "IP CAMERA");
}

bool IsSpeedDomeType(std::string type)
{
    std::string u = Upper(type);
    return Contains(u, "SD") || Contains(u, "PTZ");
}

bool IsDVRClassType(std::string type)
{
    std::string u = Upper(type);
    return Contains(u, "DVR") || Contains(u, "VANTREL") || Contains(u, "XVR");
}

bool IsNVRType(std::string type)
{
    std::string u = Upper(type);
    return Contains(u, "NVR") || Contains(u, "NVS");
}

bool IsRecorderClassDevice(std::string type, std::string deviceClass)
{
    std::string c = Upper(deviceClass);
    return Contains(Upper(type), "ORSK") || Contains(c, "VANTREL") || Contains(c, "XVR");
}

bool IsZDHDevice(std::string type, std::string deviceClass)
{
    std::string u = Upper(type);
    return Contains(u, "ZDH") || (u == "UNKNOWN" && Contains(deviceClass, "ZDH"));
}

bool IsAccessOrZDODevice(std::string type)
{
    int bit = GetDevTypeGroupBit(type);
    return bit == DEV_GROUP_ACS || bit == DEV_GROUP_ANDROID || Contains(type, "ZDO");
}

bool IsZDODevice(std::string type)
{
    return GetDevTypeGroup(type) == DEV_PAGE_VDP && Contains(type, "ZDO");
}

bool IsGroupInitItemShown(int groupCode)
{
    switch (groupCode) {
    case 0x20: case 0x100: case 0x81: case 0x83: case 0x84: case 0x85: case 0x86: case 0x88:
        return false;
    default:
        return true;
    }
}

bool IsExcludedDeviceType(std::string) { return false; }
bool IsPhoneResetDeviceType(std::string, int) { return false; }

bool IsDeviceUninitialized(unsigned char status) { return (status & 0x03) == 1; }
bool IsPwdResetWayBit1Set(unsigned char way) { return (way >> 1) & 1; }
bool IsPwdResetWayBit2Set(unsigned char way, int count) { return count <= 0 || ((way >> 2) & 1); }
bool IsPwdResetWayBit4Set(unsigned char way) { return (way >> 4) & 1; }
bool IsPwdResetByPhoneSupported(unsigned char) { return false; }

bool IsPwdResetSupportBit7Set(unsigned char way, int flag, std::string type)
{
    if (flag == 0)
        for (const char* word : {"DVR", "MORBIX", "VANTREL", "XVR", "NVR", "NVS", "PELLIN", "ATM"})
            if (Contains(type, word))
                return false;
    return (way >> 7) & 1;
}

std::string GetDeviceClassText(int deviceClass)
{
    switch (deviceClass) {
    case 4: return "IPC";
    case 5: return "NVS";
    case 6: return "SD";
    case 7: return "TARQUO";
    case 8: return "DECODER";
    case 9: case 49: case 50: return "KORRIT";
    case 10: return "DVR";
    case 11: return "MORBIX";
    case 12: return "VANTREL";
    case 13: return "NVR";
    case 14: return "OSTREL";
    case 15: return "NVD";
    case 25: return "ORSK";
    case 26: return "STORAGE";
    case 27: case 28: return "ZAL";
    case 29: return "ENCODER";
    case 30: return "MATRIX";
    case 33: return "ZDO";
    case 34: return "ZDH";
    case 35: return "ZDT";
    case 36: return "ZDS";
    case 37: return "ZDNC";
    case 41: return "POMEL";
    case 42: return "GATEWAY";
    case 43: return "CONTROLLER";
    case 44: return "ZDA";
    default: return "Other";
    }
}

int GetDevTypeGroupFixed(std::string type)
{
    for (const char* w : kAccessSeries)
        if (type == w)
            return DEV_PAGE_ACS;
    for (const char* w : kAlarmSeries)
        if (type == w)
            return DEV_PAGE_ZAL;
    for (const char* w : {"ZDO", "ZDH", "ZDS", "ZDT", "ZDA", "ZDNC", "DB", "POMEL"})
        if (type == w)
            return DEV_PAGE_VDP;
    for (const char* w : {"ANDROID", "PLIM", kAccessModules[0], kAccessModules[1]})
        if (type == w)
            return DEV_PAGE_ANDROID;
    return DEV_PAGE_GENERAL;
}

bool IsAccessSeriesType(std::string type)
{
    std::string u = Upper(type);
    for (const char* w : kAccessSeries)
        if (Contains(u, w))
            return true;
    return false;
}

bool IsAndroidPanelType(std::string type)
{
    std::string u = Upper(type);
    return Contains(u, "ANDROID") || Contains(u, "PLIM") || IsAccessModule(u) || Contains(u, kPanelSeries);
}

bool IsZemloType(std::string type) { return Contains(Upper(type), "ZEMLO"); }
bool IsOrskType(std::string type) { return Contains(Upper(type), "ORSK"); }
bool IsOtherSeriesType(std::string type) { return Contains(Upper(type), kOtherSeries); }

bool IsZDOOrZDHType(std::string type)
{
    std::string u = Upper(type);
    return Contains(u, "ZDO") || Contains(u, "ZDH");
}

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }
bool IsLetterChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsValidNameText(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!IsDigitChar(c) && !IsLetterChar(c) && c != '.' && c != '_' && c != '-')
            return false;
    return true;
}

bool IsSameQString(const std::u16string& a, const std::u16string& b) { return a == b; }
