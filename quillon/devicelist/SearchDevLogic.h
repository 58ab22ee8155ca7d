#pragma once
// The device-loop side of the device search (loop 3): the broadcast and
// multicast searches, one per local IPv4 address, kept open until stopped;
// the IP-range search in chunks of at most 255 addresses on threads of their
// own; the refresh of hand-added devices before a new search; and the details
// read of one device. Answers arrive on the library's threads and are posted
// to the result sink (the device list) on loop 1.
#include "devicerecord/DeviceInfo.h"
#include "devicestore/DeviceListUILogic.h"
#include "devicestore/ISearchDevResultSink.h"
#include "devicestore/ISearchDevWorker.h"
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Most addresses one range search covers.
const int kMaxRangeAddresses = 1000;
// Addresses of one chunk (one library call, one thread).
const int kRangeChunkSize = 255;

// A range checked where it starts: the first address is a valid IPv4 text and
// the count is cut to kMaxRangeAddresses and to the end of the address space.
// False (count 0) for a bad address or a count of 0 or less.
bool ClampSearchRange(const std::string& firstAddress, int count, uint32_t& first, int& clampedCount);
// Address counts of the chunks of a range of count addresses.
std::vector<int> SplitRangeIntoChunks(int count);

class CSearchDevLogic : public ISearchDevWorker
{
public:
    explicit CSearchDevLogic(std::weak_ptr<ISearchDevResultSink> sink);
    ~CSearchDevLogic();
    CSearchDevLogic(const CSearchDevLogic&) = delete;
    CSearchDevLogic& operator=(const CSearchDevLogic&) = delete;

    void Task_PreStartSearch(int type, int count, std::string firstAddress, DeviceInfoList kept) override;
    void Task_StartSearch(int type, int count, std::string firstAddress) override;
    void Task_StartSearch_ManulAdd(int type, int count, std::string firstAddress) override;
    void Task_StopSearch(int filter, int rebuild) override;
    // Logs in to the device (a copy made on loop 1), reads its version facts and logs out.
    void Task_QueryDetails(DeviceInfoPtr device, DEVICE_INFO snapshot) override;
    // Asks the device at address for its search answer again and hands it (or none) to the list.
    void Task_RefreshAddress(std::string address, int attempt) override;
    void StopOpenSearches() override;

    uint8_t GetSearchSequence() const { return m_searchSequence.load(); }
    size_t GetOpenSearchCount() const { return m_searchHandles.size(); }

    // Library callbacks (library threads); user data is the worker.
    static void SearchDevicesCB(int32_t searchHandle, const SearchDeviceRecord* record, void* userData);
    static void SearchDevicesCBIPs(const IpSearchDeviceRecord* record, void* userData);
    static void SearchDevicesCBIPs_ManulAdd(const IpSearchDeviceRecord* record, void* userData);

private:
    struct RangeChunk;
    static unsigned int SearchIpListThread(void* chunk);
    static DeviceInfoPtr MakeRangeDevice(const IpSearchDeviceRecord& record);
    void SearchRange(const std::string& firstAddress, int count, bool manualAdd);
    void PostResult(std::function<void(ISearchDevResultSink&)> call);

    std::vector<int32_t> m_searchHandles; // loop 3 only (StopOpenSearches: while the loop holds no task of the list's)
    std::weak_ptr<ISearchDevResultSink> m_sink;
    std::atomic<uint8_t> m_searchSequence{0};
};

// Creates the device list (the store of found devices) with this search as its worker.
std::shared_ptr<CDeviceListUILogic> CreateDeviceListUILogic(std::weak_ptr<IDeviceListHost> host);
