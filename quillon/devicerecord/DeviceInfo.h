#pragma once
// The record of one listed device: the program's own per-device fields around
// the device network library's search record, plus the record-level rules that
// every page shares (identity, address conflict, change test, address order).
#include "base/SFFixedText.h"
#include "corvalink/corvalink.h"
#include "doorphone/DoorPhoneKey.h"
#include "session/DeviceLogin.h"
#include <QString>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

// The lock that guards the buffer of the lazy text at this address (a small
// shared pool, so that a text costs no lock of its own).
std::mutex& LazyTextLock(const void* text);

// A text of at most N - 1 bytes whose buffer is made by its first non-empty
// write, so that the many records that never get one cost a pointer. An absent
// buffer reads as "". A buffer once made stays until the text goes, so a
// pointer from c_str() stays valid for the text's life; whole-text writes and
// reads (Assign, Text, copies) do not tear across threads.
template <size_t N> class LazyFixedText
{
    static_assert(N > 1, "room for at least one byte and the terminator");

public:
    LazyFixedText() noexcept = default;
    LazyFixedText(const LazyFixedText& other) { CopyFrom(other); }
    LazyFixedText(LazyFixedText&& other) noexcept : m_buffer(other.m_buffer.exchange(nullptr)) {}
    LazyFixedText& operator=(const LazyFixedText& other)
    {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }
    LazyFixedText& operator=(LazyFixedText&& other) noexcept
    {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }
    ~LazyFixedText() { delete[] m_buffer.load(std::memory_order_relaxed); }

    // As a fixed array: at most N - 1 bytes of source, the rest zero.
    void Assign(const char* source)
    {
        const size_t length = source ? strnlen(source, N - 1) : 0;
        if (length == 0 && !m_buffer.load(std::memory_order_acquire))
            return;
        std::lock_guard<std::mutex> hold(LazyTextLock(this));
        char* buffer = m_buffer.load(std::memory_order_relaxed);
        if (!buffer) {
            buffer = new char[N];
            std::memset(buffer, 0, N);
            std::memcpy(buffer, source, length);
            m_buffer.store(buffer, std::memory_order_release);
            return;
        }
        std::memset(buffer, 0, N);
        if (length)
            std::memcpy(buffer, source, length);
    }
    std::string Text() const
    {
        const char* buffer = m_buffer.load(std::memory_order_acquire);
        if (!buffer)
            return std::string();
        std::lock_guard<std::mutex> hold(LazyTextLock(this));
        return std::string(buffer, strnlen(buffer, N));
    }
    const char* c_str() const
    {
        const char* buffer = m_buffer.load(std::memory_order_acquire);
        return buffer ? buffer : "";
    }
    operator const char*() const { return c_str(); }
    bool HasBuffer() const { return m_buffer.load(std::memory_order_acquire) != nullptr; }

private:
    void CopyFrom(const LazyFixedText& other)
    {
        if (!other.HasBuffer() && !HasBuffer())
            return;
        const std::string text = other.Text();
        Assign(text.c_str());
    }

    std::atomic<char*> m_buffer{nullptr};
};

// Per-device state of the cloud upgrade page; the device list never reads it.
// Most devices never reach that page, so its texts are made when first written.
struct CloudUpgradeBlock
{
    bool versionChecked;
    bool arrowDown;
    bool hasNewVersion;
    LazyFixedText<64> newVersion;
    int32_t downloadState;
    int32_t reserved1;
    LazyFixedText<1024> text;
    int32_t reserved2;
    LazyFixedText<1024> xml;
};

// A record of plain fields whose buffer is made by its first write, so that the
// many devices that never get one cost a pointer; an absent buffer reads as a
// zero-filled record. A buffer once made stays until the record goes, so a
// reference from Get or Edit stays valid for its life; copies are whole.
template <class T> class LazyRecord
{
    static_assert(std::is_trivially_copyable<T>::value, "a record of plain fields");

public:
    LazyRecord() noexcept = default;
    LazyRecord(const LazyRecord& other) { CopyFrom(other); }
    LazyRecord& operator=(const LazyRecord& other)
    {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }
    ~LazyRecord() { delete m_buffer.load(std::memory_order_relaxed); }

    const T& Get() const
    {
        const T* buffer = m_buffer.load(std::memory_order_acquire);
        return buffer ? *buffer : Zero();
    }
    // The record to write into, made zero-filled on first use.
    T& Edit()
    {
        if (T* buffer = m_buffer.load(std::memory_order_acquire))
            return *buffer;
        std::lock_guard<std::mutex> hold(LazyTextLock(this));
        T* buffer = m_buffer.load(std::memory_order_relaxed);
        if (!buffer) {
            buffer = new T();
            m_buffer.store(buffer, std::memory_order_release);
        }
        return *buffer;
    }
    // Zero-filled again (without making a buffer).
    void Clear()
    {
        if (T* buffer = m_buffer.load(std::memory_order_acquire))
            *buffer = T();
    }
    bool HasBuffer() const { return m_buffer.load(std::memory_order_acquire) != nullptr; }

private:
    static const T& Zero()
    {
        static const T zero{};
        return zero;
    }
    void CopyFrom(const LazyRecord& other)
    {
        const T* from = other.m_buffer.load(std::memory_order_acquire);
        if (!from) {
            Clear();
            return;
        }
        Edit() = *from;
    }

    std::atomic<T*> m_buffer{nullptr};
};

// Per-device state of the door-phone project page: whether the device is bound
// to a node of its building tree, and that node; the device list never reads
// it, and most devices are no door phones, so the node is made when first written.
struct DoorPhoneBindBlock
{
    int32_t bound;
    LazyRecord<DoorPhoneLocation> node;
};

// The texts the pages' cells show for the device's fields, kept beside the
// record once a page has shown it (helper/ui/DeviceCellText.h makes and checks
// them): made, read and dropped on the interface thread only. A copy of the
// record starts without them and an assignment keeps the target's own, so
// neither reads the other record's; each text is checked against its field
// where it is used.
class CDeviceShownTexts
{
public:
    static constexpr size_t kCount = 9;
    struct Block
    {
        QString texts[kCount];
        uint16_t made = 0; // by text
    };
    CDeviceShownTexts() noexcept = default;
    CDeviceShownTexts(const CDeviceShownTexts&) noexcept {}
    CDeviceShownTexts& operator=(const CDeviceShownTexts&) noexcept { return *this; }
    ~CDeviceShownTexts() { delete m_block; }
    Block& Get() const
    {
        if (!m_block)
            m_block = new Block;
        return *m_block;
    }
    bool HasBlock() const { return m_block != nullptr; }

private:
    mutable Block* m_block = nullptr;
};

// How a listed device was found (foundBy).
enum DEVICE_FOUND_BY : int32_t
{
    DEVICE_FOUND_BY_RANGE = 0,     // the IP-range search or a manual add
    DEVICE_FOUND_BY_BROADCAST = 1, // the broadcast and multicast search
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
    int32_t foundBy;        // DEVICE_FOUND_BY
    uint8_t searchSequence;
    SearchDeviceRecord searchRecord;
    DoorPhoneBindBlock doorPhone;
    CDeviceShownTexts shown;
};

// The device's login account as the list holds it (address, port, user,
// password, MAC and type text), for the one login.
DeviceAccount AccountOf(const DEVICE_INFO& device);

// How a search answer reached the program (reportWay).
enum DEVICE_REPORT_WAY : int32_t
{
    DEVICE_REPORT_BROADCAST = 1,
    DEVICE_REPORT_MULTICAST = 2,
};

// One device already reported in the current broadcast search.
struct BROAD_MULTI_CAST_DEVICE_FILTER_INFO
{
    int32_t ipVersion;
    char mac[40];
    int32_t reportWay; // DEVICE_REPORT_WAY
};
static_assert(sizeof(BROAD_MULTI_CAST_DEVICE_FILTER_INFO) == 48, "filter record size");

typedef std::shared_ptr<DEVICE_INFO> DeviceInfoPtr;
typedef std::vector<DeviceInfoPtr> DeviceInfoList;

// A new zero-filled record.
DeviceInfoPtr MakeDeviceInfo();

// Fixed fields: CopyFixedUtf8 and FixedText (base/SFFixedText.h); the same two
// for a UTF-8 text made on its first write.
template <size_t N> void CopyFixedUtf8(LazyFixedText<N>& destination, const std::string& source)
{
    destination.Assign(CutUtf8(source, N - 1).c_str());
}
template <size_t N> void CopyFixedUtf8(LazyFixedText<N>& destination, const char* source)
{
    CopyFixedUtf8(destination, std::string(source ? source : ""));
}
template <size_t N> std::string FixedText(const LazyFixedText<N>& source)
{
    return source.Text();
}

// ASCII letters folded to lower case.
std::string LowerAscii(std::string text);
// The usual IPv4 text (four parts of 0 to 255, no leading zeros) as a number,
// even and so never 1; false for any other text. Equal numbers: equal texts.
bool Ipv4TextNumber(const std::string& ip, uint64_t* number);
// An address text as a page keeps it for each row: a usual IPv4 text (see
// Ipv4TextNumber) as its number in the eight bytes themselves, any other
// text in a block of its own. A page of a site keeps one for every device.
class RowAddress
{
public:
    RowAddress() = default;
    explicit RowAddress(const std::string& text);
    RowAddress(const RowAddress& other);
    RowAddress(RowAddress&& other) noexcept : m_bits(other.m_bits) { other.m_bits = 0; }
    RowAddress& operator=(const RowAddress& other);
    RowAddress& operator=(RowAddress&& other) noexcept;
    ~RowAddress() { Drop(); }
    std::string Text() const;
    // Equal texts (and so equal hashes): an address a page looks its records up by.
    bool operator==(const RowAddress& other) const;
    size_t Hash() const;
    struct Hasher
    {
        size_t operator()(const RowAddress& address) const { return address.Hash(); }
    };

private:
    void Drop();
    // Odd: a number's bits shifted up one; even: a std::string* (0 for the empty text).
    uint64_t m_bits = 0;
};

// Two MAC texts name the same adapter (ASCII letter case ignored).
bool IsSameMacText(const char* a, const char* b);
// A short key of a MAC text (read no further than size bytes): the six bytes of
// the usual form "aa:bb:cc:dd:ee:ff", else the text in lower case, each behind
// its own mark. Two texts give the same key exactly when they are equal with
// ASCII letter case ignored; with a few more bytes the key still fits a
// string's own buffer, so keys of lookup tables cost no block of their own.
std::string MacKey(const char* mac, size_t size);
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
