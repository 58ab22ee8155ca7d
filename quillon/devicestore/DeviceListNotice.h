#pragma once
// How a page mirrors the device list.
//
// The device list (CDeviceListUILogic) is the one store of found devices;
// every page that shows them reads it. A page registers an observer with the
// list and then gets, on loop 1, one notice per turn of the interface loop
// (at the end of the loop task that changed the list, at once for a change
// made outside a task) of what changed since the notice before:
//
//   reset    the list was emptied (a new search, a rebuild): drop every device;
//   removed  devices that left the list;
//   changed  listed devices whose record changed in place (address, texts,
//            versions, initialised, address conflict);
//   added    devices appended to the list, in list order; the list holds
//            listSize devices, so added[i] is at index listSize - added.size() + i.
//
// Apply them in that order, in one step: key rows by the device pointer (a
// listed device keeps its DeviceInfoPtr for as long as it is listed and its
// record changes in place), append, never rebuild what did not change. A
// device is in at most one of removed, changed and added, except one that
// left and came back within the turn (in removed and in added). A new
// observer's first notice is a reset with the whole list as added.
//
// A page that is hidden may hold its notices (CDeviceListMirror merges them)
// and apply them when it is shown. A large notice reaches the page in parts,
// as many devices per turn as fit the turn's time (CDeviceListMirror): each
// part is a notice of its own, in the order above, and the parts together
// are the whole.
//
// Two more kinds reach a page at once, shown or hidden, past what it holds:
// the rebuild it asked for (FilterPage: a reset with the whole list as added,
// for the page to fill its view anew through its filter), and the events of
// the list as a whole (DeviceListEvent).
#include "devicerecord/DeviceInfo.h"
#include "devicestore/DeviceMap.h"
#include <deque>
#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

struct DeviceListNotice
{
    bool rebuild = false; // the rebuild a page asked for, not a change
    bool reset = false;
    DeviceInfoList removed;
    DeviceInfoList changed;
    DeviceInfoList added;
    size_t listSize = 0;

    bool Empty() const { return !reset && removed.empty() && changed.empty() && added.empty(); }
    // The list index of added[i].
    size_t AddedIndex(size_t i) const { return listSize - added.size() + i; }
};

// What happens to the list as a whole, told to every page that follows it.
enum class DeviceListEvent
{
    SearchRequested, // a search is asked for: work that holds the device worker ends now
    SearchStarted,   // a new search has emptied the list (the devices added by hand are back)
    SearchEnded,   // the search has ended: what it found is listed
    Remerged,      // the list was emptied to merge its devices again (a deletion, a manual add)
};

class IDeviceListObserver
{
public:
    virtual ~IDeviceListObserver() = default;
    // Loop 1. May change the device list; the change reaches every observer in a later notice.
    virtual void OnDeviceListChanged(const DeviceListNotice& notice) = 0;
    // Loop 1: the rebuild this observer asked for (notice.rebuild), at once.
    virtual void OnDeviceListRebuild(const DeviceListNotice& notice) = 0;
    // Loop 1: an event of the whole list, at once.
    virtual void OnDeviceListEvent(DeviceListEvent event) = 0;
    // Loop 1: the window is on its way out; nothing told from now on, nor
    // anything still held, needs to reach its rows.
    virtual void OnDeviceListEnded() {}
};

// A rebuild's devices in list order with their list index: every one of them
// (the device list page shows the uninitialised ones too) or only the
// initialised ones, as every other page shows them.
template <class F>
void ForEachListedDevice(const DeviceListNotice& notice, F&& visit)
{
    for (size_t i = 0; i < notice.added.size(); ++i)
        visit(notice.added[i], static_cast<int>(i));
}
template <class F>
void ForEachInitializedDevice(const DeviceListNotice& notice, F&& visit)
{
    for (size_t i = 0; i < notice.added.size(); ++i)
        if (IsDeviceInitialized(notice.added[i]->searchRecord))
            visit(notice.added[i], static_cast<int>(i));
}
// The initialised devices of a rebuild, highest address first (equal ones in
// list order), each with the list index of the first device of the same
// address, MAC and serial number: the configuration window's trees.
void ForEachInitializedByAddress(const DeviceListNotice& notice,
                                 const std::function<void(const DeviceInfoPtr&, int)>& visit);

// Changes gathered into one notice; each step costs the same whatever the list's size.
class CDeviceListNoticeBuilder
{
public:
    CDeviceListNoticeBuilder();
    void Reset();
    void Added(const DeviceInfoPtr& device);
    void Changed(const DeviceInfoPtr& device);
    void Removed(const DeviceInfoPtr& device);
    void SetListSize(size_t size) { m_listSize = size; }
    // Adds a later notice to what is gathered.
    void Merge(const DeviceListNotice& later);
    bool Empty() const { return !m_reset && Size() == 0; }
    // Devices gathered (removed, changed and added counted apart).
    size_t Size() const { return m_removed.live + m_changed.live + m_added.live; }
    // Devices given an entry to be found by (for tests).
    size_t IndexedCount() const { return m_entries.size(); }
    // The gathered notice; the builder is empty afterwards.
    DeviceListNotice Take();
    // The first devices of the gathered notice, at most maxDevices of them
    // (removed, then changed, then added); the rest stays, to follow it.
    DeviceListNotice TakeFront(size_t maxDevices);

private:
    enum State
    {
        kAdded = 1,
        kChanged = 2,
        kRemoved = 4
    };
    // One per gathered device once a removal or change needs finding it: kept small.
    // (Slot numbers fit: the slots of 2^32 devices would need 64 GB.)
    struct Entry
    {
        uint32_t state = 0;
        uint32_t addedSlot = 0, changedSlot = 0, removedSlot = 0;
    };
    // In order of arrival; a slot emptied by a later step is skipped by Take.
    // Slots before front were taken already; slot numbers never move. In
    // blocks, not one array: a hidden page holds a whole fleet here, and
    // every page's array grew (moved) at the same notice, 1 ms each at 65,536.
    struct Slots
    {
        std::deque<DeviceInfoPtr> devices;
        size_t front = 0;
        size_t live = 0;
        size_t Push(const DeviceInfoPtr& device);
        void Drop(size_t slot);
        void Clear();
    };
    DeviceListNotice TakeUpTo(size_t maxDevices);
    void TakeFrom(Slots& from, int state, DeviceInfoList* to, size_t* budget);
    void Clear();
    // Entries for what is gathered, made when a step needs to find a device.
    void Index();

    bool m_reset = false;
    bool m_indexed = false;
    size_t m_listSize = 0;
    DeviceMap<Entry> m_entries;
    Slots m_added, m_changed, m_removed;
};

// The list's side: gathers the changes, holds them while the list is in the
// middle of a change, and delivers one notice to every observer at the end of
// the running loop task (at once outside a task).
class CDeviceListNotifier : public std::enable_shared_from_this<CDeviceListNotifier>
{
public:
    // list: the list as it stands (a new observer's first notice).
    explicit CDeviceListNotifier(std::function<const DeviceInfoList&()> list);

    void AddObserver(const std::shared_ptr<IDeviceListObserver>& observer);
    void RemoveObserver(const IDeviceListObserver* observer);
    bool HasObservers() const { return !m_observers.empty(); }
    bool HasObserver(const IDeviceListObserver* observer) const;
    // Tells every observer of the event at once.
    void Tell(DeviceListEvent event);
    // Tells every observer that the window goes (OnDeviceListEnded).
    void End();
    // The list as it stands, as a rebuild notice.
    DeviceListNotice RebuildNotice() const;

    void Reset()
    {
        m_pending.Reset();
        Schedule();
    }
    void Added(const DeviceInfoPtr& device)
    {
        m_pending.Added(device);
        Schedule();
    }
    void Changed(const DeviceInfoPtr& device)
    {
        m_pending.Changed(device);
        Schedule();
    }
    void Removed(const DeviceInfoPtr& device)
    {
        m_pending.Removed(device);
        Schedule();
    }

    // While held, nothing is delivered (the list is half changed); the
    // delivery is scheduled when the last hold goes.
    class Hold
    {
    public:
        explicit Hold(CDeviceListNotifier& notifier) : m_notifier(notifier) { ++m_notifier.m_holds; }
        ~Hold()
        {
            if (--m_notifier.m_holds == 0)
                m_notifier.Schedule();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        CDeviceListNotifier& m_notifier;
    };

    // Delivers what is gathered now.
    void Deliver();
    // What telling every observer of a device cost in the large notices of
    // late (processor time, microseconds, the most of them fading; 0 before
    // one): a batch that ends in a notice leaves room for it.
    double DeliveryUsPerDevice() const { return m_usPerDevice; }

private:
    struct Observer
    {
        std::weak_ptr<IDeviceListObserver> observer;
        const IDeviceListObserver* key = nullptr;
        bool caughtUp = false;
    };
    void Schedule();

    std::function<const DeviceInfoList&()> m_list;
    std::vector<Observer> m_observers;
    CDeviceListNoticeBuilder m_pending;
    int m_holds = 0;
    bool m_scheduled = false;
    bool m_delivering = false;
    double m_usPerDevice = 0;
};

// A page's end of the notice. While the page is shown a small notice is
// applied at once; while it is hidden the notices are merged and applied when
// it is shown again, or when the page needs its rows (ApplyPending, in one
// step). What is larger than a turn's share (a page opened late at thousands
// of devices, a big notice) is applied in parts, one turn of the interface
// loop after another, so the window keeps answering; a part is never split
// within a device. A page hidden before it has caught up goes on catching up
// (its parts share the turn's time with the shown pages' parts, after them),
// and later notices join what is still to apply.
class CDeviceListMirror : public IDeviceListObserver
{
public:
    using Apply = std::function<void(const DeviceListNotice&)>;
    using Event = std::function<void(DeviceListEvent)>;
    // apply takes the changes, rebuild the rebuilds the page asked for, onEvent
    // (when given) the list's events.
    CDeviceListMirror(Apply apply, Apply rebuild, bool shown, Event onEvent = nullptr)
        : m_apply(std::move(apply))
        , m_rebuild(std::move(rebuild))
        , m_onEvent(std::move(onEvent))
        , m_shown(shown)
    {}
    ~CDeviceListMirror() override;
    CDeviceListMirror(const CDeviceListMirror&) = delete;
    CDeviceListMirror& operator=(const CDeviceListMirror&) = delete;

    void OnDeviceListChanged(const DeviceListNotice& notice) override;
    void OnDeviceListRebuild(const DeviceListNotice& notice) override;
    void OnDeviceListEvent(DeviceListEvent event) override;
    // The window goes: the page's parts stop, and it applies nothing more.
    void OnDeviceListEnded() override;
    void SetShown(bool shown);
    bool IsShown() const { return m_shown; }
    bool HasPending() const { return !m_pending.Empty(); }
    // Everything still held or under way, now, in one step.
    void ApplyPending();

    // How the parts are spread. post runs a call at a later turn of the
    // interface loop; rowsPerTurn bounds the devices applied per turn over all
    // pages. The program's default (post empty): a zero timer of the
    // application, and turns of about kTurnMs, their parts sized from each
    // page's measured cost per device.
    static void SetTurns(std::function<void(std::function<void()>)> post, size_t rowsPerTurn);
    // The time a turn applies parts for when rowsPerTurn is 0. The page's
    // drawing and a batch of arrivals may come on top of it in one gap: at
    // 60 ms a catch-up gap held 100-120 ms of work at 100,000 devices, at
    // 25 ms about 70 (a turn, its drawing and two arrival batches: the
    // interface loop ran a second batch in the same pass). Once the loop
    // serves its other timers between batches, 15 ms kept a gap near 20-30
    // ms; 8, with the loop's pass as short (CSFLoopPass::kPassMs), keeps a
    // turn, its drawing and an arrival batch within a frame (16 ms).
    static constexpr int kTurnMs = 8;

private:
    friend class CDeviceListSlicer;
    bool WantsTurn() const { return !m_ended && !m_pending.Empty() && (m_shown || m_catchingUp); }
    // afterDrawing: the page has just been shown; its parts start once it is drawn.
    void CatchUp(bool afterDrawing = false);
    // Applies at most maxDevices of what is pending; the devices it applied.
    size_t ApplyFront(size_t maxDevices);
    void Deliver(const DeviceListNotice& notice);

    Apply m_apply;
    Apply m_rebuild;
    Event m_onEvent;
    bool m_shown;
    bool m_catchingUp = false;
    bool m_ended = false;
    int m_applying = 0;
    double m_usPerDevice = 0; // measured on this page's parts
    size_t m_lastPart = 0;    // devices of its last part
    CDeviceListNoticeBuilder m_pending;
};
