#include "devicerecord/DeviceInfo.h"
#include "helper/DottedIPv4.h"
#include "helper/IPv6Text.h"
#include <cstdio>
#include <cstring>
#include <functional>

DeviceInfoPtr MakeDeviceInfo()
{
    // Value-initialised: every plain field zero, lazy texts empty.
    return std::make_shared<DEVICE_INFO>();
}

std::mutex& LazyTextLock(const void* text)
{
    static std::mutex locks[64];
    return locks[(reinterpret_cast<uintptr_t>(text) >> 4) % 64];
}

std::string LowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string MacKey(const char* mac, size_t size)
{
    const size_t length = mac ? strnlen(mac, size) : 0;
    if (length == 17) {
        char bytes[7] = {'\x01'};
        bool usual = true;
        for (size_t i = 0; i < 6 && usual; ++i) {
            const int high = HexDigitValue(mac[i * 3]);
            const int low = HexDigitValue(mac[i * 3 + 1]);
            usual = high >= 0 && low >= 0 && (i == 5 || mac[i * 3 + 2] == ':');
            bytes[i + 1] = static_cast<char>(high << 4 | low);
        }
        if (usual)
            return std::string(bytes, sizeof bytes);
    }
    return '\x02' + LowerAscii(std::string(mac ? mac : "", length));
}

bool Ipv4TextNumber(const std::string& ip, uint64_t* number)
{
    // Only the one text of each address: four parts of 0 to 255, no leading zeros.
    uint8_t bytes[4];
    if (!ParseDottedIPv4(ip, dottedipv4::kCanonical, bytes))
        return false;
    const uint32_t value = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
    *number = static_cast<uint64_t>(value) << 1; // even, so never 1 (a free place of a number table)
    return true;
}

RowAddress::RowAddress(const std::string& text)
{
    uint64_t number = 0;
    if (Ipv4TextNumber(text, &number))
        m_bits = number | 1u; // the number is even
    else if (!text.empty())
        m_bits = reinterpret_cast<uintptr_t>(new std::string(text));
}

RowAddress::RowAddress(const RowAddress& other)
    : m_bits(other.m_bits & 1u || other.m_bits == 0
                 ? other.m_bits
                 : reinterpret_cast<uintptr_t>(new std::string(*reinterpret_cast<const std::string*>(other.m_bits))))
{
}

RowAddress& RowAddress::operator=(const RowAddress& other)
{
    if (this != &other) {
        RowAddress copy(other);
        *this = std::move(copy);
    }
    return *this;
}

RowAddress& RowAddress::operator=(RowAddress&& other) noexcept
{
    if (this != &other) {
        Drop();
        m_bits = other.m_bits;
        other.m_bits = 0;
    }
    return *this;
}

void RowAddress::Drop()
{
    if (m_bits != 0 && !(m_bits & 1u))
        delete reinterpret_cast<std::string*>(m_bits);
    m_bits = 0;
}

std::string RowAddress::Text() const
{
    if (m_bits == 0)
        return std::string();
    if (!(m_bits & 1u))
        return *reinterpret_cast<const std::string*>(m_bits);
    const uint32_t value = static_cast<uint32_t>(m_bits >> 1);
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", value >> 24, (value >> 16) & 255u, (value >> 8) & 255u,
                  value & 255u);
    return text;
}

bool RowAddress::operator==(const RowAddress& other) const
{
    // A usual IPv4 text is always a number, never a text block.
    if (m_bits == other.m_bits)
        return true;
    if ((m_bits & 1u) || (other.m_bits & 1u) || m_bits == 0 || other.m_bits == 0)
        return false;
    return *reinterpret_cast<const std::string*>(m_bits) == *reinterpret_cast<const std::string*>(other.m_bits);
}

size_t RowAddress::Hash() const
{
    if (m_bits == 0 || (m_bits & 1u))
        return std::hash<uint64_t>()(m_bits);
    return std::hash<std::string>()(*reinterpret_cast<const std::string*>(m_bits));
}

bool IsSameMacText(const char* a, const char* b)
{
    return strncasecmp(a, b, sizeof(SearchDeviceRecord::mac)) == 0;
}

bool IsSameDevice(const SearchDeviceRecord& a, const SearchDeviceRecord& b)
{
    return a.ipVersion == b.ipVersion && IsSameMacText(a.mac, b.mac);
}

bool IsMulticastAnswer(const SearchDeviceRecord& record)
{
    return FixedText(record.searchMethod) == "Multicast";
}

bool IsDeviceInitialized(const SearchDeviceRecord& record)
{
    return (record.initStatus & 3) != 1;
}

bool FindAddressConflict(const DeviceInfoList& list, const SearchDeviceRecord& record, std::string& otherMac)
{
    const std::string ip = FixedText(record.ip);
    for (const auto& device : list) {
        if (device && FixedText(device->searchRecord.ip) == ip) {
            device->addressConflict = true;
            otherMac = FixedText(device->searchRecord.mac);
            return true;
        }
    }
    return false;
}

namespace {
template <size_t N> bool TextDiffers(const char (&a)[N], const char (&b)[N])
{
    return std::strncmp(a, b, N) != 0;
}
} // namespace

bool IsDeviceInfoChanged(const DEVICE_INFO& stored, const DEVICE_INFO& reported)
{
    const SearchDeviceRecord& s = stored.searchRecord;
    const SearchDeviceRecord& r = reported.searchRecord;
    return TextDiffers(s.deviceType, r.deviceType) || TextDiffers(s.mac, r.mac) ||
           TextDiffers(s.serialNumber, r.serialNumber) || TextDiffers(s.detailTypeLong, r.detailTypeLong) ||
           TextDiffers(s.ip, r.ip) || TextDiffers(s.version, r.version) || TextDiffers(s.gateway, r.gateway) ||
           s.initStatus != r.initStatus || s.ipVersion != r.ipVersion || s.pwdResetWay != r.pwdResetWay ||
           s.pwdResetFlag != r.pwdResetFlag;
}

bool CompareDeviceAddress(const DEVICE_INFO& a, const DEVICE_INFO& b)
{
    // Numbers that do not read stay 0 (an IPv6 text gives at most its first group).
    int pa[4] = {0, 0, 0, 0};
    int pb[4] = {0, 0, 0, 0};
    ScanDottedNumbers(FixedText(a.searchRecord.ip), pa);
    ScanDottedNumbers(FixedText(b.searchRecord.ip), pb);
    for (int i = 0; i < 4; ++i) {
        if (pa[i] != pb[i])
            return pa[i] > pb[i];
    }
    return false;
}

DeviceAccount AccountOf(const DEVICE_INFO& device)
{
    DeviceAccount account;
    account.address = FixedText(device.searchRecord.ip);
    account.port = device.searchRecord.port;
    account.userName = FixedText(device.userName);
    account.password = FixedText(device.password);
    account.mac = FixedText(device.searchRecord.mac);
    account.kind = FixedText(device.searchRecord.deviceType);
    return account;
}
