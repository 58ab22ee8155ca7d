#pragma once
// The program's one device list: merges every search answer into it, tells
// the pages that follow it what changed (one notice per loop turn,
// DeviceListNotice.h; a page follows it with FollowDeviceList,
// DeviceListFollow.h), hands a page that asks the whole list to rebuild its
// view from, keeps the password-reset page's list, and starts and stops the
// searches of its worker (ISearchDevWorker, which the device list feature
// gives it when it makes the list: CreateDeviceListUILogic). Everything runs
// on loop 1 except the duplicate screen (IsDeviceReported /
// ClearReportedDevices), which has its own lock.
#include "devicerecord/DeviceInfo.h"
#include "devicestore/DeviceListNotice.h"
#include "devicestore/DeviceRecordIndex.h"
#include "devicestore/IDeviceListHost.h"
#include "devicestore/ISearchDevResultSink.h"
#include "devicestore/ISearchDevWorker.h"
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CDeviceListUILogic
    : public ISearchDevResultSink
    , public std::enable_shared_from_this<CDeviceListUILogic>
{
public:
    explicit CDeviceListUILogic(std::weak_ptr<IDeviceListHost> host);
    ~CDeviceListUILogic();
    CDeviceListUILogic(const CDeviceListUILogic&) = delete;
    CDeviceListUILogic& operator=(const CDeviceListUILogic&) = delete;

    // Takes the search worker, made over this list as its result sink. Called
    // once by CreateDeviceListUILogic.
    bool Init(std::shared_ptr<ISearchDevWorker> searchWorker);

    const DeviceInfoList& GetDeviceList() const { return m_deviceList; }
    const DeviceInfoList& GetResetList() const { return m_resetList; }

    // Pages that mirror the device list: the first notice holds the whole
    // list, then one notice per loop turn that changed it. Held weakly.
    void AddObserver(const std::shared_ptr<IDeviceListObserver>& observer);
    void RemoveObserver(const IDeviceListObserver* observer);
    // Pages that mirror the password-reset list, likewise.
    void AddResetListObserver(const std::shared_ptr<IDeviceListObserver>& observer);
    void RemoveResetListObserver(const IDeviceListObserver* observer);
    // A listed device's record was changed by an operation (a new address,
    // version or password): the pages that mirror the list show it.
    void NotifyDeviceChanged(const DeviceInfoPtr& device);
    // An IP change moved the listed device (by its MAC and former address) to
    // ip, mask and gateway: its record and the pages show where it is now.
    // False when no listed device matches.
    bool MoveListedDevice(const std::string& mac, const std::string& oldIp, const std::string& ip,
                          const std::string& mask, const std::string& gateway);
    // Reads again what the listed device at ip holds (its search answer at
    // that address) once it answers with something new: after an upgrade it
    // reboots first. Tried every kRefreshRetryMs, at most kRefreshTries times;
    // a changed answer replaces its record and the pages show it.
    void RefreshListedDevice(const std::string& ip, const std::string& mac);
    // The next search queries the listed devices with this ip text and MAC
    // (letter case ignored) again.
    void MarkRefreshAtSearch(const std::string& ip, const std::string& mac);
    // The exit: no read of a device starts any more (a retry due after the
    // library's cleanup would reload the whole fleet and hold the worker).
    void StopRefreshes();
    // The exit: devices found from now on, and those not merged yet, are
    // dropped; a window on its way out does not list the rest of a large fleet.
    // What the list holds for the search (the devices not merged, the reported
    // keys) is left to the process's end rather than freed on the way out.
    // The pages that follow the list apply nothing more, nor what they were
    // still catching up on: the window is hidden, and a catch-up turn would
    // hold the close's own steps.
    void EndArrivals();
    // The first listed device with this ip text and MAC (letter case ignored), or null.
    DeviceInfoPtr FindListedDevice(const std::string& ip, const std::string& mac) const
    {
        return m_index.FindByIpAndMac(ip, mac);
    }
    static constexpr int kRefreshTries = 36;
    static constexpr int kRefreshRetryMs = 5000;
    // Where the waits between the tries are made (a timer of the interface loop; tests run them at once).
    void SetRetryScheduler(std::function<void(int ms, std::function<void()>)> schedule)
    {
        m_retryScheduler = std::move(schedule);
    }
    void Task_RefreshAddress_Ret(std::string address, int attempt, DeviceInfoPtr answer) override;
    std::shared_ptr<IDeviceListHost> GetMainFrame() const { return m_host.lock(); }
    std::shared_ptr<ISearchDevWorker> GetSearchLogic() const { return m_searchLogic; }

    bool IsSearching() const { return m_searching; }
    // Whether a page may ask for a rebuild now (not while a search runs).
    bool CanFilterPage() const;
    bool IsManualAdding() const { return m_manualAddSearch != 0 || m_manualAddPending != 0; }
    void SetManualAddPending(int value) { m_manualAddPending = value; }
    void SetManualAddPlatform(int value) { m_manualAddPlatform = value; }
    // Set by the list page while its CSV import runs (file dialog and insertion).
    void SetImportFlag(bool importing) { m_importing = importing; }
    bool GetImportFlag() const { return m_importing; }
    bool IsBroadcastLive() const { return m_broadcastLive; }
    uint8_t GetSearchSequence() const { return m_searchSequence; }
    int GetFoundCount() const { return m_foundCount; }
    int GetBadgeCount() const { return m_badgeCount; }

    // Merges one reported device. 0 appended; -6 appended without a type name;
    // -1 stale; -2 incomplete or invalid; -3 excluded vendor; -4 merged into
    // the listed device with the same MAC and address family.
    int Task_InsertDevice(DeviceInfoPtr device) override;
    void QueueFoundDevice(DeviceInfoPtr device) override;
    // Merges the queued devices, at most kFoundPerTurn of them and for at most
    // kFoundTurnMs (a loaded machine takes far longer per device); the rest in
    // another task, so that the window draws and answers in between.
    void Task_InsertQueuedDevices();
    // (384: the pages' notice of a batch costs up to as much again as the
    // batch, and at 1,000 a batch with its notice held the window 11-15 ms
    // before the notice's cost was known.)
    static constexpr size_t kFoundPerTurn = 384;
    // (6 ms: a batch, the pages' notice of it and a page's catch-up turn may
    // still share a pass of the loop, which holds a frame of work at most.)
    static constexpr int kFoundTurnMs = 6;
    // A batch's time when the pass is spent already (its task waited for the next pass once).
    static constexpr double kLeastFoundTurnMs = 2;
    // A listed device was initialised (the device itself, not its position).
    void Task_InitDevice_Success(DeviceInfoPtr device);
    // Whether a device of a cloud-upgrade list import may be shown (it is not
    // added to the device list), and the count of those shown.
    static bool IsCloudUpgradeDeviceValid(const DEVICE_INFO& device);
    void CountCloudUpgradeDevice();
    // A new import replaces the page's devices: their count starts again.
    void ResetCloudUpgradeBadge();

    // Deletion: positions whose MAC equals mac (letter case ignored).
    void FindDevicesByMac(const std::u16string& mac, std::vector<int>& positions) const;
    void RemoveDevicesByMac(const std::u16string& mac);
    // Every device whose MAC is one of macs, in one pass over the list.
    void RemoveDevicesByMacs(const std::vector<std::u16string>& macs);
    // Empties the list and every page and merges the former devices again.
    void ReinsertAllDevices();

    // Duplicate screen of the broadcast search (any thread). A device not yet
    // reported past the search's bound counts as reported: it is left out.
    bool IsDeviceReported(DEVICE_INFO& device) override;
    // A new search (or its stop): the screen and the bound start again.
    void ClearReportedDevices() override;
    // The devices a search takes at most, well above any site: a host that
    // answers with ever new identities (a relay answering for every address
    // it sees) takes no more memory. The user is told once a search when
    // answers were left out.
    static constexpr size_t kMaxSearchDevices = 250000;
    // Tests reach the bound with a smaller one.
    void SetMaxSearchDevices(size_t bound) { m_maxSearchDevices = bound; }

    // A rebuild of the page that follows the list through follower (its
    // mirror): a later task (after a live broadcast search has stopped) hands
    // it the list it follows as a rebuild notice. FilterFunc hands it now.
    void FilterPage(const std::shared_ptr<IDeviceListObserver>& follower);
    void FilterFunc(const std::shared_ptr<IDeviceListObserver>& follower);
    void Task_FilterFunc(const std::weak_ptr<IDeviceListObserver>& follower);

    // Password-reset list.
    void AddResetDevice(DeviceInfoPtr device);

    // Search control.
    bool StartSearch(int type, int count, std::string firstAddress);
    void Task_PreStartSearch_Ret(int type, int count, std::string firstAddress, DeviceInfoList kept) override;
    void Task_StartSearch_Ret(bool broadcastFailed) override;
    void StopSearch(bool flag);
    // The exit's stop: as StopSearch(false), at once when the search worker
    // holds none of the list's tasks.
    void StopSearchForExit();
    void Task_StopSearch_Ret(int filter, int rebuild) override;

    // Adding devices by address.
    // The manual add's account and port, handed over by its dialog once the
    // login succeeded; a device the add finds takes them.
    void SetManualAddLogin(std::string user, std::string password, int port);
    bool StartSearch_ManulAdd(int type, int count, std::string address);
    void Task_StartSearch_ManulAdd_Ret(std::string address) override;
    void SortAddDevice(DeviceInfoPtr device) override;
    void InsertManualDevice(DeviceInfoPtr device);

    // Details: a device whose build date is unknown is read on the worker
    // first (busy indicator on); show gets the device when the read ends.
    // False while another read runs.
    bool QueryDetails(DeviceInfoPtr device, std::function<void(const DEVICE_INFO&)> show);
    bool IsQueryingDetails() const { return m_detailsPending; }
    void Task_QueryDetails_Ret(DeviceInfoPtr device, DeviceDetailsFacts facts) override;

    // A hand-added platform placeholder (no MAC; kept by every rebuild).
    static bool IsPlatformPlaceholder(const DEVICE_INFO& device);

private:
    // Tells every page that follows either list of the event.
    void Tell(DeviceListEvent event);
    // Held by every change of the lists: the pages hear of it once it is whole.
    struct NoticeHold
    {
        explicit NoticeHold(CDeviceListUILogic& list) : devices(*list.m_notifier), reset(*list.m_resetNotifier) {}
        CDeviceListNotifier::Hold devices;
        CDeviceListNotifier::Hold reset;
    };
    void PostToLoop(int loopId, std::function<void()> call);
    void PostToSearchWorker(std::function<void(ISearchDevWorker&)> call);
    void MergeDevice(const DeviceInfoPtr& stored, const DeviceInfoPtr& reported);
    void AddressMoved(const DeviceInfoPtr& device, const std::string& oldIp);
    void InsertKeptDevice(const DeviceInfoPtr& device);
    void AppendToList(const DeviceInfoPtr& device);
    void ClearList();
    void ClearResetList();
    static void ConflictMarked(const CDeviceRecordIndex& index, CDeviceListNotifier& notifier, const std::string& ip);
    void SetBadge(int count);
    // While held, the badge takes only the last count given, when the hold ends:
    // a batch of found devices lays its text out once, not once per device.
    struct BadgeHold
    {
        explicit BadgeHold(CDeviceListUILogic& list) : m_list(list) { ++m_list.m_badgeHolds; }
        ~BadgeHold();
        BadgeHold(const BadgeHold&) = delete;
        BadgeHold& operator=(const BadgeHold&) = delete;

    private:
        CDeviceListUILogic& m_list;
    };
    const std::vector<std::string>& LocalAddresses();

    std::weak_ptr<IDeviceListHost> m_host;
    std::shared_ptr<ISearchDevWorker> m_searchLogic;
    // The list's tasks posted to the search worker and not yet run to their end.
    std::shared_ptr<std::atomic<int>> m_searchTasksOpen = std::make_shared<std::atomic<int>>(0);

    bool m_searching = false;
    int m_manualAddSearch = 0;
    int m_manualAddPending = 0;
    bool m_importing = false;
    bool m_broadcastLive = false;
    bool m_newAddress = false;
    int m_manualAddPlatform = 0;
    struct ManualAddLogin
    {
        bool given = false;
        std::string user;
        std::string password;
        int port = 0;
    } m_manualAddLogin;
    bool m_detailsPending = false;
    std::function<void(const DEVICE_INFO&)> m_showDetails;
    // Rebuilds waiting for a live broadcast search to stop, by their number.
    std::unordered_map<int, std::weak_ptr<IDeviceListObserver>> m_rebuilds;
    int m_nextRebuild = 0;

    DeviceInfoList m_deviceList;
    CDeviceRecordIndex m_index;

    std::mutex m_foundMutex;
    DeviceInfoList m_found; // found on the library's threads, not yet merged
    size_t m_foundTaken = 0;
    bool m_foundTaskPosted = false;
    bool m_arrivalsEnded = false; // under m_foundMutex

    size_t m_searchTaken = 0; // under m_foundMutex: devices queued in this search
    std::atomic<size_t> m_maxSearchDevices{kMaxSearchDevices};
    std::atomic<bool> m_leftOutTold{false};
    void LeftOut();

    std::unordered_set<std::string> m_reportedKeys; // devices reported in this search: MacKey|family|way
    std::mutex m_reportedMutex;
    bool m_reportedLeftToEnd = false; // under m_reportedMutex: the exit leaves the keys to the process's end

    int m_foundCount = 0;
    int m_badgeCount = 0;
    int m_badgeHolds = 0;
    int m_badgeHeld = -1; // the count given while held, -1 when none
    uint8_t m_searchSequence = 0;

    DeviceInfoList m_resetList;
    CDeviceRecordIndex m_resetIndex{1};
    std::shared_ptr<CDeviceListNotifier> m_notifier;
    std::shared_ptr<CDeviceListNotifier> m_resetNotifier;
    std::vector<std::string> m_localAddresses;
    struct Refresh
    {
        std::string mac;
        int attempt = 0;
    };
    std::unordered_map<std::string, Refresh> m_refreshing; // by address
    bool m_refreshStopped = false;
    std::function<void(int, std::function<void()>)> m_retryScheduler;
    void StartRefresh(const std::string& address, int attempt);
    bool m_localAddressesRead = false;
};
