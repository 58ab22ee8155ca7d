#pragma once
// Device kinds: the device-type table of "Config/DevType.xml" and the rules that
// turn device type and class texts into group codes and configuration page groups.
// Series words are compared in upper case.
#include <string>
#include <utility>

// Device group codes.
enum DeviceGroupCode
{
    DEV_GROUP_IPC = 0x01,
    DEV_GROUP_SD = 0x02,
    DEV_GROUP_DVR = 0x04,
    DEV_GROUP_NVR = 0x08,
    DEV_GROUP_OTHER = 0x10,
    DEV_GROUP_ACS = 0x20,
    DEV_GROUP_ZAL = 0x40,
    DEV_GROUP_VDP = 0x80,
    DEV_GROUP_ZDH = 0x81,
    DEV_GROUP_ZDO = 0x82,
    DEV_GROUP_ZDS = 0x83,
    DEV_GROUP_DB = 0x84,
    DEV_GROUP_ZDT = 0x85,
    DEV_GROUP_ZDA = 0x86,
    DEV_GROUP_ZDNC = 0x87,
    DEV_GROUP_POMEL = 0x88,
    DEV_GROUP_ANDROID = 0x100,
};

// Configuration page groups.
enum DevTypePageGroup
{
    DEV_PAGE_GENERAL = 1,
    DEV_PAGE_VDP = 2,
    DEV_PAGE_ACS = 3,
    DEV_PAGE_ZAL = 4,
    DEV_PAGE_ANDROID = 5,
};

// Reads "Config/DevType.xml" (relative to the working folder) into the table.
void LoadDevTypeConfig();
// The same from another file; used by tests. Returns false when nothing was read.
bool LoadDevTypeConfigFrom(const char* path);

int GetDevTypeGroup(std::string type);
int GetDevTypeGroupBit(std::string type);
std::u16string GetDevTypeNameW(int index);

int GetDeviceGroupType(std::string type);
int GetDeviceGroupTypeExact(std::string type);
bool IsSameDevTypeGroup(std::string typeA, std::string typeB, int group);

std::string GetDeviceTypeName(std::string type, std::string deviceClass);
std::string GetIntercomDeviceTypeName(std::string type);
std::u16string GetPrecedingDeviceCategory(const std::u16string& category);
std::u16string GetPrecedingTableCategory(const std::u16string& category);

bool IsIPCType(std::string type);
bool IsSpeedDomeType(std::string type);
bool IsDVRClassType(std::string type);
bool IsNVRType(std::string type);
bool IsRecorderClassDevice(std::string type, std::string deviceClass);
bool IsZDHDevice(std::string type, std::string deviceClass);
bool IsAccessOrZDODevice(std::string type);
// A door station: a type of the door-phone group that names the door-station kind.
bool IsZDODevice(std::string type);
bool IsGroupInitItemShown(int groupCode);
bool IsExcludedDeviceType(std::string type);
bool IsPhoneResetDeviceType(std::string type, int count);

bool IsDeviceUninitialized(unsigned char status);
bool IsPwdResetWayBit1Set(unsigned char way);
bool IsPwdResetWayBit2Set(unsigned char way, int count);
bool IsPwdResetWayBit4Set(unsigned char way);
bool IsPwdResetSupportBit7Set(unsigned char way, int flag, std::string type);
bool IsPwdResetByPhoneSupported(unsigned char way);

std::string GetDeviceClassText(int deviceClass);
int GetDevTypeGroupFixed(std::string type);
bool IsAccessSeriesType(std::string type);
bool IsAndroidPanelType(std::string type);
bool IsZemloType(std::string type);
bool IsOrskType(std::string type);
bool IsOtherSeriesType(std::string type);
bool IsZDOOrZDHType(std::string type);
bool IsDigitChar(char c);
bool IsLetterChar(char c);
bool IsValidNameText(const std::string& text);
bool IsSameQString(const std::u16string& a, const std::u16string& b);

// Names other parts of the program use for the same rules.
inline bool HasDeviceWebPage(int groupCode) { return IsGroupInitItemShown(groupCode); }
inline std::u16string GetDeviceCategory(const std::u16string& c) { return GetPrecedingDeviceCategory(c); }
inline std::u16string GetPrevDeviceGroup(const std::u16string& c) { return GetPrecedingDeviceCategory(c); }
