/*
 * Holds the found devices on the interface loop in two lists, the main one and one for initialised
 * devices found by broadcast, each with its own index and its own notifier to the pages. A search
 * is a chain of posted tasks: StartSearch empties the lists and posts to the search worker, and
 * the methods ending in _Ret take up each stage when the worker is done with it. Answers pass
 * IsDeviceReported and QueueFoundDevice, then go in batches to Task_InsertDevice, which merges
 * them into a listed device or appends them. A change of several steps runs under a NoticeHold, so
 * that pages are not told of a half changed list. The answer queue and the reported keys have a
 * mutex each; the lists have none and belong to the interface loop.
 */
#include "devicestore/DeviceListUILogic.h"
#include "base/SFProcessEnd.h"
#include "base/SFStreamConvert.h"
#include "base/SFTraceLog.h"
#include "devicestore/DeviceFilter.h"
#include "devicestore/SearchAccount.h"
#include "devicestore/SearchType.h"
#include "helper/DevTypeHelper.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFLoopPass.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <strings.h>
#include <unordered_map>

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

namespace {
// One door-station model reports the model text of its sibling, which the
// other pages know; the list shows it under the sibling's text.
const char* const kAliasedDoorStationModel = "ZDO3211D";
const char* const kSiblingDoorStationModel = "ZDO3211E";

// Takes the text by value, so the caller's string stays as it was. The MAC lookups put both sides
// of a comparison through it, which makes them blind to case.
std::string UpperAscii(std::string text)
{
    ToUpperAscii(text);
    return text;
}

// Stops at the first zero or at the end of the array, so a MAC that fills its field without a
// terminator is handled too. Only A to Z change: "A0-1B" becomes "a0-1b".
void LowerMacInPlace(SearchDeviceRecord& record)
{
    for (char& c : record.mac) {
        if (c == 0)
            break;
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
}
} // namespace

// The notifiers get a way to reach their list and not a copy, so a first notice or a rebuild shows
// the list as it stands at that moment. The callbacks hold a plain pointer to this object and are
// valid only as long as it lives.
CDeviceListUILogic::CDeviceListUILogic(std::weak_ptr<IDeviceListHost> host)
    : m_host(std::move(host))
    , m_notifier(std::make_shared<CDeviceListNotifier>([this]() -> const DeviceInfoList& { return m_deviceList; }))
    , m_resetNotifier(std::make_shared<CDeviceListNotifier>([this]() -> const DeviceInfoList& { return m_resetList; }))
{}

CDeviceListUILogic::~CDeviceListUILogic() = default;

// Comes before any call that posts to the worker: PostToSearchWorker copies this pointer into its
// task, which calls through it.
bool CDeviceListUILogic::Init(std::shared_ptr<ISearchDevWorker> searchWorker)
{
    m_searchLogic = std::move(searchWorker);
    return true;
}

void CDeviceListUILogic::AddObserver(const std::shared_ptr<IDeviceListObserver>& observer)
{
    m_notifier->AddObserver(observer);
}

void CDeviceListUILogic::RemoveObserver(const IDeviceListObserver* observer) { m_notifier->RemoveObserver(observer); }

void CDeviceListUILogic::AddResetListObserver(const std::shared_ptr<IDeviceListObserver>& observer)
{
    m_resetNotifier->AddObserver(observer);
}

void CDeviceListUILogic::RemoveResetListObserver(const IDeviceListObserver* observer)
{
    m_resetNotifier->RemoveObserver(observer);
}

// One device pointer can be in the main list, in the reset list or in both, so each is asked on
// its own. A device in neither causes no notice. Both searches walk the list, so the cost grows
// with its length.
void CDeviceListUILogic::NotifyDeviceChanged(const DeviceInfoPtr& device)
{
    if (!device)
        return;
    if (std::find(m_deviceList.begin(), m_deviceList.end(), device) != m_deviceList.end())
        m_notifier->Changed(device);
    if (std::find(m_resetList.begin(), m_resetList.end(), device) != m_resetList.end())
        m_resetNotifier->Changed(device);
}

// Returns false and changes nothing when no listed device has the old address and MAC, or when the
// new address is empty. An empty mask or gateway is not refused; it is written to the record as
// given.
bool CDeviceListUILogic::MoveListedDevice(const std::string& mac, const std::string& oldIp, const std::string& ip,
                                          const std::string& mask, const std::string& gateway)
{
    DeviceInfoPtr device = m_index.FindByIpAndMac(oldIp, mac);
    if (!device || ip.empty())
        return false;
    NoticeHold hold(*this);
    SearchDeviceRecord& r = device->searchRecord;
    CopyFixedUtf8(r.ip, ip);
    CopyFixedUtf8(r.subnetMask, mask);
    CopyFixedUtf8(r.gateway, gateway);
    // The record already holds the new address here, so the old one has to be passed along for the
    // indexes.
    AddressMoved(device, oldIp);
    NotifyDeviceChanged(device);
    return true;
}

// Sets the mark on every match in the index, not just the first. No notice goes out for it.
void CDeviceListUILogic::MarkRefreshAtSearch(const std::string& ip, const std::string& mac)
{
    m_index.ForEachWithIpAndMac(ip, mac, [](const DeviceInfoPtr& device) { device->refreshAtSearch = true; });
}

// One read per address at a time: the map is keyed by IP, so a second request for the same IP is
// dropped while the first is open, even if it names another MAC. The MAC is kept to check the
// answer against.
void CDeviceListUILogic::RefreshListedDevice(const std::string& ip, const std::string& mac)
{
    if (m_refreshStopped || ip.empty() || m_refreshing.count(ip) || !m_index.FindByIpAndMac(ip, mac))
        return;
    m_refreshing[ip] = Refresh{mac, 0};
    StartRefresh(ip, 1);
}

// Emptying the map is what ends the open reads: their answers and retries look their address up
// and return when it is missing. The flag keeps new reads from starting.
void CDeviceListUILogic::StopRefreshes()
{
    m_refreshStopped = true;
    m_refreshing.clear();
}

void CDeviceListUILogic::EndArrivals()
{
    {
        std::lock_guard<std::mutex> lock(m_reportedMutex);
        m_reportedLeftToEnd = true;
    }
    DeviceInfoList dropped;
    {
        std::lock_guard<std::mutex> lock(m_foundMutex);
        m_arrivalsEnded = true;
        // Swapped out under the lock and disposed of after it, so a thread in QueueFoundDevice
        // does not wait for thousands of devices to go. A batch task that is already posted then
        // finds 0 taken of 0 queued and ends.
        dropped.swap(m_found);
        m_foundTaken = 0;
    }
    // Thousands of devices may wait here during a large fill: not freed one by one on the way out.
    if (!dropped.empty())
        SF_SOFT_BASE::LeaveToProcessEnd(std::move(dropped));
    m_notifier->End();
    m_resetNotifier->End();
}

void CDeviceListUILogic::StartRefresh(const std::string& address, int attempt)
{
    // A retry whose read was dropped meanwhile.
    if (m_refreshStopped || !m_refreshing.count(address))
        return;
    PostToSearchWorker([address, attempt](ISearchDevWorker& worker) { worker.Task_RefreshAddress(address, attempt); });
}

// An answer counts only if it has the MAC that was asked for and differs from the stored record.
// An answer that shows nothing new is treated like no answer: the device may not have taken on its
// change yet, so the read is tried again until attempt reaches kRefreshTries. Every way out but a
// retry removes the address from the map, which lets it be refreshed again.
void CDeviceListUILogic::Task_RefreshAddress_Ret(std::string address, int attempt, DeviceInfoPtr answer)
{
    auto it = m_refreshing.find(address);
    if (it == m_refreshing.end())
        return;
    const std::string mac = it->second.mac;
    DeviceInfoPtr stored = m_index.FindByIpAndMac(address, mac);
    if (!stored) { // gone from the list meanwhile
        m_refreshing.erase(it);
        return;
    }
    if (answer && LowerAscii(FixedText(answer->searchRecord.mac)) == LowerAscii(mac) &&
        IsDeviceInfoChanged(*stored, *answer)) {
        // The answer of an address read carries no local address; the program's fields and a
        // hand-added device's port stay.
        NoticeHold hold(*this);
        SearchDeviceRecord& s = stored->searchRecord;
        SearchDeviceRecord r = answer->searchRecord;
        std::memcpy(r.localAddress, s.localAddress, sizeof(r.localAddress));
        if (stored->addedByHand)
            r.port = s.port;
        // Read before the copy below overwrites it; AddressMoved compares the two to see whether
        // the device moved.
        const std::string oldIp = FixedText(s.ip);
        std::memcpy(&s, &r, sizeof(SearchDeviceRecord));
        AddressMoved(stored, oldIp);
        NotifyDeviceChanged(stored);
        m_refreshing.erase(it);
        return;
    }
    if (attempt >= kRefreshTries) {
        m_refreshing.erase(it);
        return;
    }
    // A weak pointer, so a waiting retry does not keep the list alive; if the list is gone when
    // the time comes, nothing happens.
    std::weak_ptr<CDeviceListUILogic> self = weak_from_this();
    auto again = [self, address, attempt]() {
        if (auto list = self.lock())
            list->StartRefresh(address, attempt + 1);
    };
    // A scheduler that was set takes the place of the timer. With neither a scheduler nor an
    // application no retry can come, so the entry is dropped; left in the map, it would block
    // every later refresh of this address.
    if (m_retryScheduler)
        m_retryScheduler(kRefreshRetryMs, again);
    else if (QCoreApplication::instance())
        QTimer::singleShot(kRefreshRetryMs, QCoreApplication::instance(), again);
    else
        m_refreshing.erase(it);
}

bool CDeviceListUILogic::CanFilterPage() const { return !m_searching; }

// Events do not wait for a NoticeHold. A page can therefore get an event before the notice of
// changes made ahead of it, as with the reset in StartSearch.
void CDeviceListUILogic::Tell(DeviceListEvent event)
{
    m_notifier->Tell(event);
    m_resetNotifier->Tell(event);
}

// The task holds a shared pointer to this object, so calls that capture a plain this stay valid
// until they have run. The object must therefore be owned by a shared_ptr. If the loop does not
// exist, the call is dropped without a word to the caller.
void CDeviceListUILogic::PostToLoop(int loopId, std::function<void()> call)
{
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(loopId);
    if (!loop)
        return;
    loop->PostTask(std::make_shared<CSFConcreteTask<CDeviceListUILogic>>(std::move(call), shared_from_this()));
}

// The task keeps the search worker alive until it has run.
void CDeviceListUILogic::PostToSearchWorker(std::function<void(ISearchDevWorker&)> call)
{
    std::shared_ptr<ISearchDevWorker> worker = m_searchLogic;
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK);
    if (!loop)
        return;
    // A task the loop drops unrun stays counted: the exit then waits for the worker as before.
    std::shared_ptr<std::atomic<int>> open = m_searchTasksOpen;
    // Counted before the post, so StopSearchForExit cannot read zero while a task is still queued.
    // The counter is shared with the task, which can count itself off even after the list has
    // gone.
    open->fetch_add(1, std::memory_order_relaxed);
    loop->PostTask(std::make_shared<CSFConcreteTask<ISearchDevWorker>>(
        [worker, call, open]() {
            call(*worker);
            // Pairs with the acquire load in StopSearchForExit: whoever reads zero there also sees
            // all that the finished calls wrote.
            open->fetch_sub(1, std::memory_order_release);
        },
        worker));
}

// While a BadgeHold is open only the latest count is kept, and the host hears nothing. A held 0 is
// a real count, so "nothing held" is a negative value.
void CDeviceListUILogic::SetBadge(int count)
{
    if (m_badgeHolds > 0) {
        m_badgeHeld = count;
        return;
    }
    if (auto host = m_host.lock())
        host->SetCountBadge(count);
}

// Only the last of nested holds shows the count, and only if one was set meanwhile: a batch that
// lists 200 devices updates the badge once. The hold count is 0 by now, so SetBadge goes through
// to the host.
CDeviceListUILogic::BadgeHold::~BadgeHold()
{
    if (--m_list.m_badgeHolds > 0 || m_list.m_badgeHeld < 0)
        return;
    const int count = m_list.m_badgeHeld;
    m_list.m_badgeHeld = -1;
    m_list.SetBadge(count);
}

// List, index and notifier are kept in step here. A device pushed to the list alone would not be
// found by address or MAC and would not reach the pages.
void CDeviceListUILogic::AppendToList(const DeviceInfoPtr& device)
{
    m_deviceList.push_back(device);
    m_index.Append(device);
    m_notifier->Added(device);
}

// Leaves the counts and the badge to the caller. Callers that put devices back copy the pointers
// first, since the list may be their last owner.
void CDeviceListUILogic::ClearList()
{
    m_deviceList.clear();
    m_index.Clear();
    m_notifier->Reset();
}

void CDeviceListUILogic::ClearResetList()
{
    m_resetList.clear();
    m_resetIndex.Clear();
    m_resetNotifier->Reset();
}

// The listed device that a new one clashes with is marked as well.
void CDeviceListUILogic::ConflictMarked(const CDeviceRecordIndex& index, CDeviceListNotifier& notifier,
                                        const std::string& ip)
{
    // The caller passes the index and the notifier of the same list, so a clash in one list is
    // told to that list's followers. It runs before the new device is appended, so the lookup
    // cannot return the new device itself.
    if (DeviceInfoPtr other = index.FirstWithIp(ip))
        notifier.Changed(other);
}

// A listed device that moved to a taken address clashes as a new one there
// would; tested before the index moves it, so that it does not meet itself.
void CDeviceListUILogic::AddressMoved(const DeviceInfoPtr& device, const std::string& oldIp)
{
    const std::string ip = FixedText(device->searchRecord.ip);
    // With an unchanged address the conflict mark stays as it was; it is worked out anew only for
    // a real move.
    if (ip != oldIp) {
        std::string otherMac;
        device->addressConflict = m_index.FindAddressConflict(device->searchRecord, otherMac);
        if (device->addressConflict)
            NotifyDeviceChanged(m_index.FirstWithIp(ip));
    }
    // A device can be in both lists under one record, so both indexes have to follow its address.
    m_index.AddressChanged(device, oldIp);
    m_resetIndex.AddressChanged(device, oldIp);
}

// Read once and kept until StartSearch clears the flag, so each search sees the current network.
// The flag, not the vector, tells whether it was read, so an empty result is kept as well.
const std::vector<std::string>& CDeviceListUILogic::LocalAddresses()
{
    if (!m_localAddressesRead) {
        m_localAddresses = GetLocalIPv4Addresses();
        m_localAddressesRead = true;
    }
    return m_localAddresses;
}

// Matches what Task_StartSearch_ManulAdd_Ret builds: added by hand, no MAC, and the type
// "PlatForm" in exactly this spelling. A change to the text in one place needs the same change in
// the other.
bool CDeviceListUILogic::IsPlatformPlaceholder(const DEVICE_INFO& device)
{
    return device.addedByHand != 0 && device.searchRecord.mac[0] == 0 &&
           FixedText(device.searchRecord.deviceType) == "PlatForm";
}

// Devices carried over into a rebuilt list: a platform placeholder has no MAC
// for the merge, so it goes back the way it came in.
void CDeviceListUILogic::InsertKeptDevice(const DeviceInfoPtr& device)
{
    if (device && IsPlatformPlaceholder(*device))
        InsertManualDevice(device);
    else
        Task_InsertDevice(device);
}

// Returns 0 or -6 when the device was appended; -6 only says that its type has no known name. With
// -4 it was merged into a listed device. It was not listed with -2 (null), -1 (found by an earlier
// search) or a nonzero result of CheckSearchRecord.
int CDeviceListUILogic::Task_InsertDevice(DeviceInfoPtr device)
{
    if (!device)
        return -2;
    NoticeHold hold(*this);
    DEVICE_INFO& dev = *device;
    SearchDeviceRecord& record = dev.searchRecord;
    // An answer of search 4 that is still queued when StartSearch has moved on to 5 is dropped
    // here. Devices added by hand belong to no search and pass.
    if (dev.addedByHand == 0 && dev.searchSequence != m_searchSequence)
        return -1;
    const int check = CheckSearchRecord(record);
    if (check != 0)
        return check;
    if (FixedText(record.detailTypeLong) == kAliasedDoorStationModel)
        CopyFixedUtf8(record.detailTypeLong, kSiblingDoorStationModel);

    if (dev.addedByHand == 0) {
        // Any host can answer a search, so what it reports as its account is
        // never used to log in: found devices get the configured account.
        CopyFixedUtf8(dev.userName, GetSearchLoginUser());
        CopyFixedUtf8(dev.password, GetSearchLoginPassword());
    }

    const bool initialized = IsDeviceInitialized(record);
    // Comes before the merge test, so a device that ends up merged into a listed record can still
    // enter the reset list, there as a record of its own.
    if (dev.foundBy == DEVICE_FOUND_BY_BROADCAST && initialized)
        AddResetDevice(device);

    // Asked before the device is appended, since afterwards its own MAC would be found. It decides
    // the count below: two rows that share one MAC count as 1.
    m_newAddress = !m_index.HasMac(record.mac);
    if (DeviceInfoPtr stored = m_index.FindSame(record)) {
        MergeDevice(stored, device);
        return -4;
    }

    std::string otherMac;
    const bool conflict = m_index.FindAddressConflict(record, otherMac);
    dev.addressConflict = conflict;
    const std::string ip = FixedText(record.ip);
    if (conflict)
        ConflictMarked(m_index, *m_notifier, ip);

    if (m_newAddress)
        ++m_foundCount;
    m_badgeCount = m_foundCount;
    SetBadge(m_foundCount);
    AppendToList(device);
    return GetDeviceTypeName(FixedText(record.deviceType), FixedText(record.detailType)).empty() ? -6 : 0;
}

// One posted task serves everything queued until the queue runs empty: if 500 answers come in
// before it runs, the first posts it and the other 499 only append. The limit is held against all
// devices taken since ClearReportedDevices, not against the current queue length.
void CDeviceListUILogic::QueueFoundDevice(DeviceInfoPtr device)
{
    if (!device)
        return;
    {
        std::lock_guard<std::mutex> lock(m_foundMutex);
        if (m_arrivalsEnded)
            return;
        if (m_searchTaken >= m_maxSearchDevices) {
            // Called with m_foundMutex held, so LeftOut must not take that mutex.
            LeftOut();
            return;
        }
        ++m_searchTaken;
        m_found.push_back(std::move(device));
        if (m_foundTaskPosted)
            return;
        m_foundTaskPosted = true;
    }
    PostToLoop(TrivaneBase::ML_MAIN, [this]() { Task_InsertQueuedDevices(); });
}

void CDeviceListUILogic::Task_InsertQueuedDevices()
{
    // At most kFoundTurnMs, and no more than the loop's pass has left of its
    // work (a catch-up turn or a page's build may have run before it in the
    // pass); on the clock, so that a batch held off the processor does less.
    // The batch's notice goes to every page at the task's end, within the
    // same turn: its cost per device, as the large notices of late measured
    // it, is counted in (it held the window up to 7 ms beside a batch of 6).
    const auto start = std::chrono::steady_clock::now();
    // The pass's remaining time caps the turn, but the lower bound wins: even a pass with nothing
    // left gets kLeastFoundTurnMs, so the queue keeps moving.
    const double turnMs =
        std::max(kLeastFoundTurnMs, std::min<double>(kFoundTurnMs, TrivaneBase::CSFLoopPass::PassLeftMs()));
    // Microseconds to milliseconds, summed over both lists: at 15 and 5 us per device, 100 devices
    // add 2 ms to the time on the clock.
    const double noticeMsPerDevice =
        (m_notifier->DeliveryUsPerDevice() + m_resetNotifier->DeliveryUsPerDevice()) / 1000.0;
    const auto spent = [&start, turnMs, noticeMsPerDevice](size_t devices) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() +
                   noticeMsPerDevice * static_cast<double>(devices) >=
               turnMs;
    };
    bool more = true;
    {
        // The block closes both holds before the next turn is posted, so each batch's notice and
        // badge belong to its own turn.
        NoticeHold hold(*this);
        BadgeHold badge(*this);
        for (size_t done = 0; done < kFoundPerTurn; ++done) {
            DeviceInfoPtr device;
            {
                std::lock_guard<std::mutex> lock(m_foundMutex);
                // The empty test and the clearing of the flag share one lock. A device queued at
                // this moment is either seen here or finds the flag cleared and posts a new task;
                // apart, it could wait in the queue with no task to fetch it.
                if (m_foundTaken == m_found.size()) {
                    m_found.clear();
                    m_foundTaken = 0;
                    m_foundTaskPosted = false;
                    more = false;
                    break;
                }
                // Taken by moving an index on, not by erasing from the front; the emptied slots go
                // all at once when the queue has run dry.
                device = std::move(m_found[m_foundTaken++]);
            }
            Task_InsertDevice(device);
            // The clock is read after every 32 devices: done is 31 after the 32nd and 63 after the
            // 64th.
            if (done % 32 == 31 && spent(done + 1))
                break;
        }
    }
    // The posted flag stays set between turns, so QueueFoundDevice does not start a second chain
    // of tasks. If the batch took the last device just as it reached its limit, one more turn runs
    // and only clears the queue.
    if (more) // the interface draws between the turns
        PostToLoop(TrivaneBase::ML_MAIN, [this]() { Task_InsertQueuedDevices(); });
}

// Only a broadcast answer that is not multicast can replace the stored record. Any other answer
// brings at most a new local address, and a multicast one not even that.
void CDeviceListUILogic::MergeDevice(const DeviceInfoPtr& stored, const DeviceInfoPtr& reported)
{
    SearchDeviceRecord& s = stored->searchRecord;
    const SearchDeviceRecord& r = reported->searchRecord;
    const bool multicast = IsMulticastAnswer(r);
    bool changed = false;
    if (reported->foundBy == DEVICE_FOUND_BY_BROADCAST && !multicast) {
        // Compared before the three fields below are copied; afterwards a difference in them would
        // no longer show and the pages would not be told.
        changed = IsDeviceInfoChanged(*stored, *reported);
        s.initStatus = r.initStatus;
        s.pwdResetWay = r.pwdResetWay;
        s.pwdResetFlag = r.pwdResetFlag;
    }
    if (!multicast && std::strncmp(s.localAddress, r.localAddress, sizeof(s.localAddress)) != 0)
        CopyFixedUtf8(s.localAddress, r.localAddress);
    if (!changed)
        return;

    const std::string oldIp = FixedText(s.ip);

    // The stored record follows the answer, so later logins and operations
    // use the device's new address and texts. The program's own fields (the
    // account among them) stay; a hand-added device keeps the port it was added with.
    const int32_t port = s.port;
    std::memcpy(&s, &r, sizeof(SearchDeviceRecord));
    if (stored->addedByHand)
        s.port = port;
    AddressMoved(stored, oldIp);
    m_notifier->Changed(stored);
    if (std::find(m_resetList.begin(), m_resetList.end(), stored) != m_resetList.end())
        m_resetNotifier->Changed(stored);
}

// The device is looked up by pointer, because the initialisation took time and the list may have
// changed meanwhile.
void CDeviceListUILogic::Task_InitDevice_Success(DeviceInfoPtr device)
{
    if (!device)
        return;
    auto it = std::find(m_deviceList.begin(), m_deviceList.end(), device);
    if (it == m_deviceList.end())
        return; // deleted or replaced meanwhile
    NoticeHold hold(*this);
    SearchDeviceRecord& record = device->searchRecord;
    // Sets one bit and keeps the others: 0 becomes 2, and 1 becomes 3.
    record.initStatus |= 2;
    m_notifier->Changed(device);
    if (device->foundBy == DEVICE_FOUND_BY_BROADCAST && !IsMulticastAnswer(record))
        AddResetDevice(device);
}

// The MAC must be present and well formed, so a platform placeholder, which has none, does not
// pass.
bool CDeviceListUILogic::IsCloudUpgradeDeviceValid(const DEVICE_INFO& device)
{
    const SearchDeviceRecord& record = device.searchRecord;
    const std::string mac = FixedText(record.mac);
    const std::string ip = FixedText(record.ip);
    return !mac.empty() && !ip.empty() && IsValidMacAddress(mac.c_str()) && FixedText(record.deviceType) != "unknown" &&
           ip != "0.0.0.0";
}

// Shares the badge with the search count but leaves m_foundCount alone. With 12 devices found, a
// reset and one call here show 1; the next new device with an unknown MAC shows 13.
void CDeviceListUILogic::CountCloudUpgradeDevice()
{
    ++m_badgeCount;
    SetBadge(m_badgeCount);
}

void CDeviceListUILogic::ResetCloudUpgradeBadge()
{
    m_badgeCount = 0;
    SetBadge(0);
}

// The positions are list indexes at the time of the call; any later insert, removal or clearing of
// the list makes them stale. All rows with the MAC are returned, in list order.
void CDeviceListUILogic::FindDevicesByMac(const std::u16string& mac, std::vector<int>& positions) const
{
    positions.clear();
    const std::string wanted = UpperAscii(SF_SOFT_BASE::WideToUtf8(mac));
    for (size_t i = 0; i < m_deviceList.size(); ++i) {
        if (UpperAscii(FixedText(m_deviceList[i]->searchRecord.mac)) == wanted)
            positions.push_back(static_cast<int>(i));
    }
}

void CDeviceListUILogic::RemoveDevicesByMac(const std::u16string& mac) { RemoveDevicesByMacs({mac}); }

// One pass over the list, whatever the number of MACs. An empty MAC among them matches devices
// without one, such as platform placeholders.
void CDeviceListUILogic::RemoveDevicesByMacs(const std::vector<std::u16string>& macs)
{
    NoticeHold hold(*this);
    std::unordered_set<std::string> wanted;
    for (const std::u16string& mac : macs)
        wanted.insert(UpperAscii(SF_SOFT_BASE::WideToUtf8(mac)));
    auto end = std::remove_if(m_deviceList.begin(), m_deviceList.end(), [&](const DeviceInfoPtr& device) {
        if (wanted.count(UpperAscii(FixedText(device->searchRecord.mac))) == 0)
            return false;
        // Told from inside the test, while the pointer is still whole: remove_if moves later
        // elements over the removed ones, so they cannot be read back from the tail. It tests each
        // element exactly once, so each removal is told once.
        m_notifier->Removed(device);
        return true;
    });
    if (end == m_deviceList.end())
        return;
    m_deviceList.erase(end, m_deviceList.end());
    m_index.Rebuild(m_deviceList);
}

void CDeviceListUILogic::ReinsertAllDevices()
{
    NoticeHold hold(*this);
    // Copies pointers, not records, so a device that is listed again comes back under the pointer
    // the pages knew.
    DeviceInfoList copy = m_deviceList;
    ClearList();
    ClearResetList();
    m_foundCount = 0;
    m_badgeCount = 0;
    SetBadge(0);
    Tell(DeviceListEvent::Remerged);
    for (const auto& device : copy)
        InsertKeptDevice(device);
}

// True means the caller should skip the answer: it is known already, or it is new but the limit is
// reached. The key joins MAC, IP version and way, so a device that answers both by broadcast and
// by multicast passes once for each. The record's MAC is put into lower case in either case.
bool CDeviceListUILogic::IsDeviceReported(DEVICE_INFO& device)
{
    SearchDeviceRecord& record = device.searchRecord;
    const int way = IsMulticastAnswer(record) ? DEVICE_REPORT_MULTICAST : DEVICE_REPORT_BROADCAST;
    std::lock_guard<std::mutex> lock(m_reportedMutex);
    // Reported devices reach the list with their MAC text in lower case.
    LowerMacInPlace(record);
    const std::string key =
        MacKey(record.mac, sizeof record.mac) + '|' + std::to_string(record.ipVersion) + '|' + std::to_string(way);
    // The key holds all a filter entry holds (MAC, address family, way).
    if (m_reportedKeys.count(key))
        return true;
    if (m_reportedKeys.size() >= m_maxSearchDevices) {
        LeftOut();
        return true;
    }
    m_reportedKeys.insert(key);
    return false;
}

// Any thread; the message waits for the interface loop.
void CDeviceListUILogic::LeftOut()
{
    // The exchange lets exactly one of several threads go on, so the message comes once until
    // ClearReportedDevices clears the flag for the next search.
    if (m_leftOutTold.exchange(true))
        return;
    SF_TRACE_LOG(2, "Search answers left out past %zu devices", m_maxSearchDevices.load());
    std::weak_ptr<IDeviceListHost> weakHost = m_host;
    PostToLoop(TrivaneBase::ML_MAIN, [weakHost]() {
        if (auto host = weakHost.lock())
            host->PostMessageBox(
                GetLangTextString(u"Too many devices answered the search, some devices are not listed."),
                GetLangTextString(u"Attention"));
    });
}

// The two mutexes are taken one after the other and not nested, so no lock order between them is
// needed.
void CDeviceListUILogic::ClearReportedDevices()
{
    {
        std::lock_guard<std::mutex> lock(m_foundMutex);
        m_searchTaken = 0;
    }
    m_leftOutTold = false;
    std::lock_guard<std::mutex> lock(m_reportedMutex);
    if (!m_reportedLeftToEnd) {
        m_reportedKeys.clear();
        return;
    }
    // The exit's stop: a search's keys are taken over whole, not walked.
    if (!m_reportedKeys.empty())
        SF_SOFT_BASE::LeaveToProcessEnd(std::move(m_reportedKeys));
    // A moved-from set is valid but its content is not specified, so it gets a new empty one.
    m_reportedKeys = std::unordered_set<std::string>();
}

// While a broadcast search is live it is stopped on the worker first, and the rebuild follows in
// Task_StopSearch_Ret. The number finds the page again there, so several pages can wait at once.
// The page is held weakly: if it closes meanwhile, its rebuild is skipped.
void CDeviceListUILogic::FilterPage(const std::shared_ptr<IDeviceListObserver>& follower)
{
    std::weak_ptr<IDeviceListObserver> weak = follower;
    if (m_broadcastLive) {
        const int rebuild = ++m_nextRebuild;
        m_rebuilds[rebuild] = weak;
        PostToSearchWorker([rebuild](ISearchDevWorker& worker) { worker.Task_StopSearch(1, rebuild); });
        return;
    }
    PostToLoop(TrivaneBase::ML_MAIN, [this, weak]() { Task_FilterFunc(weak); });
}

void CDeviceListUILogic::FilterFunc(const std::shared_ptr<IDeviceListObserver>& follower) { Task_FilterFunc(follower); }

// The page gets the list it follows: the password-reset list or the found devices.
void CDeviceListUILogic::Task_FilterFunc(const std::weak_ptr<IDeviceListObserver>& follower)
{
    auto observer = follower.lock();
    if (!observer)
        return;
    const CDeviceListNotifier& list = m_resetNotifier->HasObserver(observer.get()) ? *m_resetNotifier : *m_notifier;
    observer->OnDeviceListRebuild(list.RebuildNotice());
}

void CDeviceListUILogic::AddResetDevice(DeviceInfoPtr device)
{
    if (!device)
        return;
    NoticeHold hold(*this);
    SearchDeviceRecord& record = device->searchRecord;
    if (m_resetIndex.FindSame(record))
        return;
    std::string otherMac;
    const bool conflict = m_resetIndex.FindAddressConflict(record, otherMac);
    device->addressConflict = conflict;
    const std::string ip = FixedText(record.ip);
    if (conflict)
        ConflictMarked(m_resetIndex, *m_resetNotifier, ip);
    const std::string mask = FixedText(record.subnetMask);
    // The loopback addresses the search falls back on reach no device's own
    // segment: a device they alone match keeps the library's local address.
    for (const std::string& local : LocalAddresses()) {
        if (local.compare(0, 4, "127.") == 0)
            continue;
        // The first local address in the device's segment wins. If none fits, the record keeps the
        // address it came with.
        if (IsIPInSameSegment(ip, mask, local)) {
            CopyFixedUtf8(record.localAddress, local);
            break;
        }
    }
    m_resetList.push_back(device);
    m_resetIndex.Append(device);
    m_resetNotifier->Added(device);
}

// Returns false while a search is running. Devices added by hand travel with the worker's task and
// come back in Task_PreStartSearch_Ret; until then the main list is empty.
bool CDeviceListUILogic::StartSearch(int type, int count, std::string firstAddress)
{
    if (m_searching)
        return false;
    NoticeHold hold(*this);
    // Makes answers of the former search that are still queued out of date; Task_InsertDevice
    // drops them by this number.
    ++m_searchSequence;
    m_searching = true;
    m_foundCount = 0;
    m_badgeCount = 0;
    m_localAddressesRead = false;
    if (auto host = m_host.lock()) {
        host->SetCountBadge(0);
        host->ShowBusyIndicator(true);
    }

    DeviceInfoList kept;
    for (const auto& device : m_deviceList)
        if (device->addedByHand != 0)
            kept.push_back(device);
    ClearList();
    ClearResetList();
    // The search queues behind the device worker's running task (a panel's log export).
    Tell(DeviceListEvent::SearchRequested);

    PostToSearchWorker([type, count, firstAddress, kept](ISearchDevWorker& worker) {
        worker.Task_PreStartSearch(type, count, firstAddress, kept);
    });
    return true;
}

void CDeviceListUILogic::Task_PreStartSearch_Ret(int type, int count, std::string firstAddress, DeviceInfoList kept)
{
    NoticeHold hold(*this);
    for (const auto& device : kept)
        InsertKeptDevice(device);
    // Set before the search is posted, so a FilterPage that comes from here on stops the search
    // first.
    if (SearchesCurrentNetwork(type))
        m_broadcastLive = true;
    Tell(DeviceListEvent::SearchStarted);
    PostToSearchWorker(
        [type, count, firstAddress](ISearchDevWorker& worker) { worker.Task_StartSearch(type, count, firstAddress); });
}

void CDeviceListUILogic::Task_StartSearch_Ret(bool broadcastFailed)
{
    // The busy indicator is shared with QueryDetails; whichever of the two ends last switches it
    // off. m_broadcastLive is not cleared here but in Task_StopSearch_Ret, so a page's rebuild
    // after the search's end still goes by way of the stop.
    if (!m_detailsPending)
        if (auto host = m_host.lock())
            host->ShowBusyIndicator(false);
    m_searching = false;
    Tell(DeviceListEvent::SearchEnded);
    if (broadcastFailed) {
        auto host = m_host.lock();
        if (host)
            host->ShowMessageBox(
                GetLangTextString(u"Broadcast searching failed, please modify broadcast alternate port."),
                GetLangTextString(u"Attention"));
    }
}

// With flag false, the stop ends in NotifyModuleStopped. With true it takes the rebuild path under
// number 0, not a number given out by FilterPage.
void CDeviceListUILogic::StopSearch(bool flag)
{
    const int filter = flag ? 1 : 0;
    PostToSearchWorker([filter](ISearchDevWorker& worker) { worker.Task_StopSearch(filter, 0); });
}

void CDeviceListUILogic::StopSearchForExit()
{
    // An idle worker's searches are closed here: the close then waits for no
    // other thread to be given the processor, twice, on a busy machine.
    if (m_searchLogic && m_searchTasksOpen->load(std::memory_order_acquire) == 0) {
        m_searchLogic->StopOpenSearches();
        // Called directly and not posted, so the host has been told by the time this returns.
        Task_StopSearch_Ret(0, 0);
        return;
    }
    StopSearch(false);
}

void CDeviceListUILogic::Task_StopSearch_Ret(int filter, int rebuild)
{
    m_broadcastLive = false;
    if (filter != 0) {
        auto it = m_rebuilds.find(rebuild);
        if (it == m_rebuilds.end())
            return;
        // Copied out before the erase, which destroys the entry it refers to.
        const std::weak_ptr<IDeviceListObserver> follower = it->second;
        m_rebuilds.erase(it);
        Task_FilterFunc(follower);
        return;
    }
    auto host = m_host.lock();
    if (host)
        host->NotifyModuleStopped(0);
}

// One manual search at a time; its _Ret method opens the way for the next.
bool CDeviceListUILogic::StartSearch_ManulAdd(int type, int count, std::string address)
{
    if (m_manualAddSearch != 0)
        return false;
    m_manualAddSearch = 1;
    PostToSearchWorker(
        [type, count, address](ISearchDevWorker& worker) { worker.Task_StartSearch_ManulAdd(type, count, address); });
    return true;
}

// The given flag, not the content, says that a login was set, so an empty password counts as one.
void CDeviceListUILogic::SetManualAddLogin(std::string user, std::string password, int port)
{
    m_manualAddLogin.given = true;
    m_manualAddLogin.user = std::move(user);
    m_manualAddLogin.password = std::move(password);
    m_manualAddLogin.port = port;
}

// Whether the address is listed by now tells whether the add worked. If it is not, a platform gets
// a placeholder record and anything else a failure message.
void CDeviceListUILogic::Task_StartSearch_ManulAdd_Ret(std::string address)
{
    m_manualAddSearch = 0;
    if (!m_index.FirstWithIp(address)) {
        auto host = m_host.lock();
        if (m_manualAddPlatform == 1) {
            const std::string user = m_manualAddLogin.given ? m_manualAddLogin.user : std::string();
            const std::string password = m_manualAddLogin.given ? m_manualAddLogin.password : std::string();
            const int port = m_manualAddLogin.given ? m_manualAddLogin.port : 0;
            DeviceInfoPtr placeholder = MakeDeviceInfo();
            SearchDeviceRecord& r = placeholder->searchRecord;
            r.ipVersion = 4;
            // 16 bytes hold the longest dotted IPv4 text, 15 characters, and its terminator.
            CopyBoundedText(r.ip, 16, address.c_str(), FieldCode::Utf8);
            r.port = port;
            CopyFixedUtf8(r.deviceType, "PlatForm");
            CopyFixedUtf8(r.detailType, "None");
            r.initStatus = 2;
            CopyFixedUtf8(r.detailTypeLong, "None");
            CopyFixedUtf8(placeholder->userName, user);
            CopyFixedUtf8(placeholder->password, password);
            placeholder->addedByHand = 1;
            // A placeholder has no MAC, so it goes in this way and not through Task_InsertDevice,
            // whose merge works with one.
            InsertManualDevice(placeholder);
        } else if (host) {
            host->PostMessageBox(GetLangTextString(u"Failed to add device:") + SF_SOFT_BASE::Utf8ToWide(address),
                                 GetLangTextString(u"Attention"));
        }
    }
    m_manualAddPending = 0;
}

// Refuses a device that is already listed, by serial number for a P2P login and by IP address
// otherwise. A new one is put at the head by emptying the list and inserting it before the old
// devices.
void CDeviceListUILogic::SortAddDevice(DeviceInfoPtr device)
{
    if (!device)
        return;
    SearchDeviceRecord& record = device->searchRecord;
    auto host = m_host.lock();
    const bool haveLogin = m_manualAddLogin.given;
    const std::string user = m_manualAddLogin.user;
    const std::string password = m_manualAddLogin.password;
    const int port = haveLogin ? m_manualAddLogin.port : record.port;
    if (haveLogin && record.port != port)
        SF_TRACE_LOG(2, "%s", "GetErrInfo::SortAddDevice,port not match!");

    LowerMacInPlace(record);
    const char16_t* duplicateText = nullptr;
    if (device->p2pLogin != 0) {
        const std::string serial = FixedText(record.serialNumber);
        for (const auto& listed : m_deviceList) {
            LowerMacInPlace(listed->searchRecord);
            if (FixedText(listed->searchRecord.serialNumber) == serial) {
                duplicateText = u"Serial No. has existed.";
                break;
            }
        }
    } else {
        for (const auto& listed : m_deviceList)
            LowerMacInPlace(listed->searchRecord);
        if (m_index.FirstWithIp(FixedText(record.ip)))
            duplicateText = u"IP address has existed.";
    }
    if (duplicateText) {
        if (host)
            host->ShowMessageBox(GetLangTextString(duplicateText), GetLangTextString(u"Error"));
        m_manualAddPending = 0;
        return;
    }

    NoticeHold hold(*this);
    DeviceInfoList copy = m_deviceList;
    ClearList();
    m_foundCount = 0;
    m_badgeCount = 0;
    SetBadge(0);
    Tell(DeviceListEvent::Remerged);

    if (haveLogin) {
        CopyFixedUtf8(device->userName, user);
        CopyFixedUtf8(device->password, password);
        // The login's port becomes the one in use and the reported one is kept beside it: reported
        // 8000 and given 9000 end as port 9000 with alternatePort 8000.
        if (record.port != port) {
            device->alternatePort = record.port;
            record.port = port;
        }
    }
    // Goes in ahead of the copied devices, so a copied one that matches it is merged into the new
    // record and not the other way round.
    Task_InsertDevice(device);
    for (const auto& listed : copy)
        InsertKeptDevice(listed);
    m_manualAddPending = 0;
}

// Without a MAC to go by, a device counts as listed when both address and port match; the same
// address with another port makes a second row. Each insert raises the found count. An empty or
// all-zero address is refused.
void CDeviceListUILogic::InsertManualDevice(DeviceInfoPtr device)
{
    if (!device)
        return;
    SearchDeviceRecord& record = device->searchRecord;
    const std::string ip = FixedText(record.ip);
    if (ip.empty() || ip == "0.0.0.0")
        return;
    NoticeHold hold(*this);
    for (const auto& listed : m_deviceList) {
        if (strcasecmp(FixedText(listed->searchRecord.ip).c_str(), ip.c_str()) == 0 &&
            listed->searchRecord.port == record.port)
            return;
    }
    std::string otherMac;
    const bool conflict = m_index.FindAddressConflict(record, otherMac);
    device->addressConflict = conflict;
    if (conflict)
        ConflictMarked(m_index, *m_notifier, ip);
    ++m_foundCount;
    m_badgeCount = m_foundCount;
    SetBadge(m_foundCount);
    AppendToList(device);
}

// A nonzero build date means the details were read before, so they are shown at once and the
// worker is not asked. Returns false for a null device or while another query is open.
bool CDeviceListUILogic::QueryDetails(DeviceInfoPtr device, std::function<void(const DEVICE_INFO&)> show)
{
    if (!device || m_detailsPending)
        return false;
    if (device->buildDate != 0) {
        if (show)
            show(*device);
        return true;
    }
    m_detailsPending = true;
    m_showDetails = std::move(show);
    if (auto host = m_host.lock())
        host->ShowBusyIndicator(true);
    // The worker reads a copy: the list's record stays loop 1's alone.
    const DEVICE_INFO snapshot = *device;
    PostToSearchWorker([device, snapshot](ISearchDevWorker& worker) { worker.Task_QueryDetails(device, snapshot); });
    return true;
}

void CDeviceListUILogic::Task_QueryDetails_Ret(DeviceInfoPtr device, DeviceDetailsFacts facts)
{
    m_detailsPending = false;
    // Moved out, with the pending flag already cleared, before it is called, so show may itself
    // start the next query.
    const auto show = std::move(m_showDetails);
    m_showDetails = nullptr;
    if (!m_searching)
        if (auto host = m_host.lock())
            host->ShowBusyIndicator(false);
    if (!device)
        return;
    // Only empty text fields are filled; what the search reported stays. After a failed read show
    // still runs with what is known, and the build date stays 0, so the next call asks the worker
    // again.
    if (facts.read) {
        device->buildDate = facts.buildDate;
        if (device->searchRecord.version[0] == 0)
            CopyFixedUtf8(device->searchRecord.version, facts.version);
        if (device->searchRecord.serialNumber[0] == 0)
            CopyFixedUtf8(device->searchRecord.serialNumber, facts.serialNumber);
        // Kept for the next Details; the rows show what the search found.
    }
    if (show)
        show(*device);
}
