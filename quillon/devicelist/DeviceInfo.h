#pragma once
// The record of one listed device: the program's own per-device fields around
// the device network library's search record, plus the record-level rules that
// every page shares (identity, address conflict, change test, address order).
#include "corvalink/corvalink.h"
#include "helper/DoorPhoneKey.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Per-device state of the cloud upgrade page; the device list never reads it.
struct CloudUpgradeBlock
{
    bool versionChecked;
    bool arrowDown;
    bool hasNewVersion;
    char newVersion[64];
    int32_t downloadState;
    int32_t reserved1;
    char text[1024];
    int32_t reserved2;
    char xml[1024];
};

// Per-device state of the door-phone project page: whether the device is bound
// to a node of its building tree, and that node; the device list never reads it.
struct DoorPhoneBindBlock
{
    int32_t bound;
    DoorPhoneLocation node;
};

struct DEVICE_INFO
{
    bool addressConflict;   // another listed device shows the same ip text
    char userName[33];      // login account of this device
    char password[64];
    int32_t addedByHand;    // 1: added by a manual add; kept across searches
    int32_t p2pLogin;
    bool refreshAtSearch;   // the next search refreshes version and build date
    CloudUpgradeBlock cloud;
    int32_t alternatePort;
    uint32_t buildDate;     // year << 16 | month << 8 | day; 0 = none
    int32_t foundBy;        // 1 broadcast/multicast search, 0 range search or manual add
    uint8_t searchSequence;
    SearchDeviceRecord searchRecord;
    DoorPhoneBindBlock doorPhone;
};

// One device already reported in the current broadcast search.
struct BROAD_MULTI_CAST_DEVICE_FILTER_INFO
{
    int32_t ipVersion;
    char mac[40];
    int32_t reportWay; // 1 broadcast answer, 2 multicast answer
};
static_assert(sizeof(BROAD_MULTI_CAST_DEVICE_FILTER_INFO) == 48, "filter record size");

typedef std::shared_ptr<DEVICE_INFO> DeviceInfoPtr;
typedef std::vector<DeviceInfoPtr> DeviceInfoList;

// A new zero-filled record.
DeviceInfoPtr MakeDeviceInfo();

// Copies text into a fixed array: zero-filled, at most size - 1 bytes, always terminated.
void CopyBoundedText(char* destination, size_t size, const char* source);
template <size_t N> void CopyFixedText(char (&destination)[N], const char* source)
{
    CopyBoundedText(destination, N, source);
}
template <size_t N> void CopyFixedText(char (&destination)[N], const std::string& source)
{
    CopyBoundedText(destination, N, source.c_str());
}
// The text of a fixed array, read no further than the array (terminator or not).
std::string BoundedText(const char* source, size_t size);
template <size_t N> std::string FixedText(const char (&source)[N])
{
    return BoundedText(source, N);
}

// ASCII letters folded to lower case.
std::string LowerAscii(std::string text);
// Two MAC texts name the same adapter (ASCII letter case ignored).
bool IsSameMacText(const char* a, const char* b);
// Identity: MAC without regard to letter case, together with the address family.
bool IsSameDevice(const SearchDeviceRecord& a, const SearchDeviceRecord& b);
// The search method text marks a multicast answer.
bool IsMulticastAnswer(const SearchDeviceRecord& record);
// Initialised unless the two low bits of initStatus equal 1.
bool IsDeviceInitialized(const SearchDeviceRecord& record);

// First record of the list whose ip text equals the record's (exact): marks it,
// copies its MAC into otherMac and returns true; false when there is none.
bool FindAddressConflict(const DeviceInfoList& list, const SearchDeviceRecord& record, std::string& otherMac);
// True when a field that the list shows differs (type, MAC, serial, model, ip,
// version, gateway, init status, address family, reset ways and flag).
bool IsDeviceInfoChanged(const DEVICE_INFO& stored, const DEVICE_INFO& reported);
// True when a's IPv4 address is greater than b's (unparsed octets count as 0).
bool CompareDeviceAddress(const DEVICE_INFO& a, const DEVICE_INFO& b);
