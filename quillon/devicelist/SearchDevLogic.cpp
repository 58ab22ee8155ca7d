#include "devicelist/SearchDevLogic.h"
#include "base/SFStreamConvert.h"
#include "base/SFThread.h"
#include "base/SFTraceLog.h"
#include "devicestore/DeviceFilter.h"
#include "devicestore/SearchAccount.h"
#include "devicestore/SearchType.h"
#include "helper/InputCheck.h"
#include "helper/TextConvert.h"
#include "session/DeviceLogin.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include <cstdio>
#include <cstring>
#include <new>

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

namespace {
enum class VersionRead { LoginFailed, ReadFailed, Read };

// Logs in with the device's own account, reads its version facts and logs out.
VersionRead ReadVersionInfo(const DEVICE_INFO& device, NETDEV_VERSION_INFO& info)
{
    const int32_t handle = LoginAccount(AccountOf(device), device.p2pLogin != 0).handle;
    if (handle <= 0)
        return VersionRead::LoginFailed;
    std::memset(&info, 0, sizeof(info));
    int32_t length = 0;
    const bool read = NetQueryDevState(handle, CORVA_STATE_VERSION_INFO, &info, sizeof(info), &length, 1000) != 0;
    if (!read)
        NetGetLastError();
    LogoutDevice(handle);
    return read ? VersionRead::Read : VersionRead::ReadFailed;
}

std::string AddressText(uint32_t address)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%u.%u.%u.%u", address >> 24, (address >> 16) & 0xFF, (address >> 8) & 0xFF,
                  address & 0xFF);
    return text;
}
} // namespace

std::shared_ptr<CDeviceListUILogic> CreateDeviceListUILogic(std::weak_ptr<IDeviceListHost> host)
{
    auto logic = std::make_shared<CDeviceListUILogic>(std::move(host));
    logic->Init(std::make_shared<CSearchDevLogic>(std::weak_ptr<ISearchDevResultSink>(logic)));
    return logic;
}

// One chunk of a range search: the library's list record, then its owner.
struct CSearchDevLogic::RangeChunk
{
    IpListSearchRecord list;
    CSearchDevLogic* owner;
    bool manualAdd;
};

bool ClampSearchRange(const std::string& firstAddress, int count, uint32_t& first, int& clampedCount)
{
    clampedCount = 0;
    first = 0;
    if (count <= 0 || firstAddress.size() > 15 || !IsValidIPv4(firstAddress.c_str()))
        return false;
    if (!IpStringToUIntStrict(firstAddress, first))
        return false;
    int64_t allowed = static_cast<int64_t>(0xFFFFFFFFu) - first + 1; // up to 255.255.255.255
    int64_t n = count;
    if (n > kMaxRangeAddresses)
        n = kMaxRangeAddresses;
    if (n > allowed)
        n = allowed;
    clampedCount = static_cast<int>(n);
    return true;
}

std::vector<int> SplitRangeIntoChunks(int count)
{
    std::vector<int> chunks;
    if (count <= 0)
        return chunks;
    const int number = (count + kRangeChunkSize - 1) / kRangeChunkSize;
    for (int i = 0; i < number; ++i)
        chunks.push_back(i + 1 < number ? kRangeChunkSize : count - kRangeChunkSize * i);
    return chunks;
}

CSearchDevLogic::CSearchDevLogic(std::weak_ptr<ISearchDevResultSink> sink) : m_sink(std::move(sink)) {}

// The task keeps the sink alive until it has run on loop 1.
void CSearchDevLogic::PostResult(std::function<void(ISearchDevResultSink&)> call)
{
    auto sink = m_sink.lock();
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    if (sink && loop)
        loop->PostTask(std::make_shared<CSFConcreteTask<ISearchDevResultSink>>(
            [sink, call]() { call(*sink); }, sink));
}

CSearchDevLogic::~CSearchDevLogic()
{
    // Open searches hold this object as user data: none may report afterwards.
    for (int32_t handle : m_searchHandles)
        NetStopSearch(handle);
}

void CSearchDevLogic::StopOpenSearches()
{
    for (int32_t handle : m_searchHandles) {
        if (!NetStopSearch(handle))
            NetGetLastError();
    }
    m_searchHandles.clear();
    if (auto sink = m_sink.lock())
        sink->ClearReportedDevices();
}

void CSearchDevLogic::Task_PreStartSearch(int type, int count, std::string firstAddress, DeviceInfoList kept)
{
    for (const auto& device : kept) {
        if (!device || !device->refreshAtSearch)
            continue;
        // A failed login empties the version; a failed read keeps it.
        NETDEV_VERSION_INFO info;
        const VersionRead read = ReadVersionInfo(*device, info);
        if (read == VersionRead::Read) {
            CopyFixedUtf8(device->searchRecord.version, FixedText(info.szSoftWareVersion));
            device->buildDate = info.dwSoftwareBuildDate;
            device->refreshAtSearch = false;
        } else if (read == VersionRead::LoginFailed) {
            std::memset(device->searchRecord.version, 0, sizeof(device->searchRecord.version));
            device->buildDate = 0;
        }
    }
    PostResult([type, count, firstAddress, kept](ISearchDevResultSink& sink) {
        sink.Task_PreStartSearch_Ret(type, count, firstAddress, kept);
    });
}

void CSearchDevLogic::Task_StartSearch(int type, int count, std::string firstAddress)
{
    StopOpenSearches();
    ++m_searchSequence;
    if (SearchesCurrentNetwork(type)) {
        for (const std::string& local : GetLocalIPv4Addresses()) {
            BroadcastSearchParam param;
            std::memset(&param, 0, sizeof(param));
            param.dwSize = sizeof(BroadcastSearchParam);
            CopyFixedUtf8(param.localIp, local);
            param.callback = &CSearchDevLogic::SearchDevicesCB;
            param.userData = this;
            param.mode = 1;
            BroadcastSearchOutput out;
            std::memset(&out, 0, sizeof(out));
            out.dwSize = sizeof(out);
            const int32_t handle = NetStartSearch(&param, &out);
            if (handle != 0)
                m_searchHandles.push_back(handle);
            else
                NetGetLastError();
        }
    }
    if (SearchesOtherNetwork(type))
        SearchRange(firstAddress, count, false);
    PostResult([](ISearchDevResultSink& sink) { sink.Task_StartSearch_Ret(false); });
}

void CSearchDevLogic::Task_StartSearch_ManulAdd(int type, int count, std::string firstAddress)
{
    StopOpenSearches();
    if (type == SF_SEARCH_OTHER_NETWORK)
        SearchRange(firstAddress, count, true);
    PostResult([firstAddress](ISearchDevResultSink& sink) { sink.Task_StartSearch_ManulAdd_Ret(firstAddress); });
}

void CSearchDevLogic::Task_StopSearch(int filter, int rebuild)
{
    StopOpenSearches();
    PostResult([filter, rebuild](ISearchDevResultSink& sink) { sink.Task_StopSearch_Ret(filter, rebuild); });
}

void CSearchDevLogic::Task_QueryDetails(DeviceInfoPtr device, DEVICE_INFO snapshot)
{
    DeviceDetailsFacts facts;
    NETDEV_VERSION_INFO info;
    if (ReadVersionInfo(snapshot, info) == VersionRead::Read) {
        facts.read = true;
        facts.buildDate = info.dwSoftwareBuildDate;
        facts.version = BoundedText(info.szSoftWareVersion, sizeof(info.szSoftWareVersion));
        facts.serialNumber = BoundedText(info.szDevSerialNo, sizeof(info.szDevSerialNo));
    }
    PostResult([device, facts](ISearchDevResultSink& sink) { sink.Task_QueryDetails_Ret(device, facts); });
}

void CSearchDevLogic::SearchRange(const std::string& firstAddress, int count, bool manualAdd)
{
    uint32_t first = 0;
    int total = 0;
    if (!ClampSearchRange(firstAddress, count, first, total)) {
        if (count > 0)
            SF_TRACE_LOG(2, "range search refused: first address \"%s\", count %d", firstAddress.c_str(), count);
        return;
    }
    if (total != count)
        SF_TRACE_LOG(2, "range search cut from %d to %d addresses", count, total);

    std::vector<std::unique_ptr<RangeChunk>> chunks;
    std::vector<std::shared_ptr<SF_SOFT_BASE::CSFThread>> threads;
    uint32_t start = first;
    for (int n : SplitRangeIntoChunks(total)) {
        std::unique_ptr<RangeChunk> chunk(new (std::nothrow) RangeChunk());
        if (!chunk)
            break;
        std::memset(chunk.get(), 0, sizeof(RangeChunk));
        chunk->list.dwSize = sizeof(IpListSearchRecord);
        chunk->list.count = n;
        chunk->owner = this;
        chunk->manualAdd = manualAdd;
        // The address after the chunk's last one goes into slot n only while it exists.
        const bool hasNext = static_cast<uint64_t>(start) + n <= 0xFFFFFFFFull;
        MakeIPRangeList(AddressText(start).c_str(), hasNext ? n + 1 : n, &chunk->list.addresses[0][0]);
        auto thread = std::make_shared<SF_SOFT_BASE::CSFThread>();
        thread->BeginThread(0, &CSearchDevLogic::SearchIpListThread, chunk.get(), 0);
        threads.push_back(thread);
        chunks.push_back(std::move(chunk));
        start += static_cast<uint32_t>(n);
    }
    for (auto& thread : threads)
        thread->Wait(0xFFFFFFFFu);
}

unsigned int CSearchDevLogic::SearchIpListThread(void* argument)
{
    RangeChunk* chunk = static_cast<RangeChunk*>(argument);
    const std::string local = SF_SOFT_BASE::WideToUtf8(GetSearchLocalAddress().substr(0, 19));
    CorvaIpSearchCallback callback =
        chunk->manualAdd ? &CSearchDevLogic::SearchDevicesCBIPs_ManulAdd : &CSearchDevLogic::SearchDevicesCBIPs;
    if (!NetSearchByIpList(&chunk->list, callback, chunk->owner, local.empty() ? nullptr : local.c_str(), 5000) &&
        chunk->manualAdd)
        NetGetLastError();
    return 1;
}

void CSearchDevLogic::SearchDevicesCB(int32_t searchHandle, const SearchDeviceRecord* record, void* userData)
{
    (void)searchHandle;
    if (!record || !userData)
        return;
    CSearchDevLogic* self = static_cast<CSearchDevLogic*>(userData);
    DeviceInfoPtr device = MakeDeviceInfo();
    std::memcpy(&device->searchRecord, record, sizeof(SearchDeviceRecord));
    device->foundBy = DEVICE_FOUND_BY_BROADCAST;
    device->searchSequence = self->m_searchSequence.load();
    auto sink = self->m_sink.lock();
    if (!sink)
        return;
    if (!IsValidSearchRecord(*device) || sink->IsDeviceReported(*device))
        return;
    sink->QueueFoundDevice(device);
}

DeviceInfoPtr CSearchDevLogic::MakeRangeDevice(const IpSearchDeviceRecord& record)
{
    DeviceInfoPtr device = MakeDeviceInfo();
    std::memcpy(&device->searchRecord, &record, sizeof(IpSearchDeviceRecord));
    SearchDeviceRecord& r = device->searchRecord;
    // The short fields take the long texts, cut to fit and terminated.
    if (r.devUserLongValid)
        CopyFixedUtf8(r.devUser, FixedText(r.devUserLong));
    if (r.devPasswordLongValid)
        CopyFixedUtf8(r.devPassword, FixedText(r.devPasswordLong));
    CopyFixedUtf8(r.detailType, FixedText(r.detailTypeLong));
    return device;
}

void CSearchDevLogic::SearchDevicesCBIPs(const IpSearchDeviceRecord* record, void* userData)
{
    if (!record || !userData)
        return;
    CSearchDevLogic* self = static_cast<CSearchDevLogic*>(userData);
    DeviceInfoPtr device = MakeRangeDevice(*record);
    device->foundBy = DEVICE_FOUND_BY_RANGE;
    device->searchSequence = self->m_searchSequence.load();
    if (auto sink = self->m_sink.lock())
        sink->QueueFoundDevice(device);
}

void CSearchDevLogic::Task_RefreshAddress(std::string address, int attempt)
{
    struct Answer
    {
        DeviceInfoPtr device;
        uint8_t sequence;
    } answer{nullptr, m_searchSequence.load()};
    std::unique_ptr<IpListSearchRecord> list(new (std::nothrow) IpListSearchRecord());
    if (list) {
        std::memset(list.get(), 0, sizeof(IpListSearchRecord));
        list->dwSize = sizeof(IpListSearchRecord);
        list->count = 1;
        CopyBoundedText(list->addresses[0], sizeof(list->addresses[0]), address.c_str(), FieldCode::Utf8);
        const std::string local = SF_SOFT_BASE::WideToUtf8(GetSearchLocalAddress().substr(0, 19));
        NetSearchByIpList(
            list.get(),
            [](const IpSearchDeviceRecord* record, void* userData) {
                auto* out = static_cast<Answer*>(userData);
                if (!record || out->device)
                    return;
                out->device = MakeRangeDevice(*record);
                out->device->searchSequence = out->sequence;
            },
            &answer, local.empty() ? nullptr : local.c_str(), 5000);
    }
    DeviceInfoPtr found = answer.device;
    PostResult([address, attempt, found](ISearchDevResultSink& list) { list.Task_RefreshAddress_Ret(address, attempt, found); });
}

void CSearchDevLogic::SearchDevicesCBIPs_ManulAdd(const IpSearchDeviceRecord* record, void* userData)
{
    if (!record || !userData)
        return;
    CSearchDevLogic* self = static_cast<CSearchDevLogic*>(userData);
    DeviceInfoPtr device = MakeRangeDevice(*record);
    device->addedByHand = 1;
    self->PostResult([device](ISearchDevResultSink& list) { list.SortAddDevice(device); });
}
