#include "devicestore/DeviceListNotice.h"
#include "threadtaskbase/SFLoopPass.h"
#include "threadtaskbase/SFTaskEnd.h"
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <limits>

namespace {
size_t DevicesIn(const DeviceListNotice& n) { return n.removed.size() + n.changed.size() + n.added.size(); }
// A notice applied at once tells the page's cost per device from this many devices on.
constexpr size_t kMeasuredAtOnce = 32;
} // namespace

// ---- builder -------------------------------------------------------------------

size_t CDeviceListNoticeBuilder::Slots::Push(const DeviceInfoPtr& device)
{
    devices.push_back(device);
    ++live;
    return devices.size() - 1;
}

void CDeviceListNoticeBuilder::Slots::Drop(size_t slot)
{
    if (slot < devices.size() && devices[slot]) {
        devices[slot].reset();
        --live;
    }
}

void CDeviceListNoticeBuilder::Slots::Clear()
{
    devices.clear(); // its blocks go back, but one
    front = 0;
    live = 0;
}

CDeviceListNoticeBuilder::CDeviceListNoticeBuilder() = default;

void CDeviceListNoticeBuilder::Reset()
{
    m_reset = true;
    Clear();
}

void CDeviceListNoticeBuilder::Clear()
{
    m_entries.clear();
    m_indexed = false;
    m_added.Clear();
    m_changed.Clear();
    m_removed.Clear();
}

void CDeviceListNoticeBuilder::Index()
{
    if (m_indexed)
        return;
    m_indexed = true;
    // Until now only additions came, each device once: their slots are the whole index.
    for (size_t slot = m_added.front; slot < m_added.devices.size(); ++slot)
        if (const DeviceInfoPtr& device = m_added.devices[slot])
            m_entries[device.get()] = {kAdded, static_cast<uint32_t>(slot), 0, 0};
}

void CDeviceListNoticeBuilder::Added(const DeviceInfoPtr& device)
{
    if (!device)
        return;
    Index();
    Entry& e = m_entries[device.get()];
    if (e.state & kAdded)
        return;
    if (e.state & kChanged) {
        // Not expected of a listed device; it is shown with its current record either way.
        m_changed.Drop(e.changedSlot);
        e.state &= ~kChanged;
    }
    e.state |= kAdded;
    e.addedSlot = static_cast<uint32_t>(m_added.Push(device));
}

void CDeviceListNoticeBuilder::Changed(const DeviceInfoPtr& device)
{
    if (!device)
        return;
    // Since a reset only additions came and nothing was taken: every listed
    // device waits to be added and is read as it stands then. A hidden page
    // that holds a whole fleet this way keeps no entry per device for a change.
    if (m_reset && !m_indexed)
        return;
    Index();
    Entry& e = m_entries[device.get()];
    if (e.state & (kAdded | kChanged))
        return; // the page reads the record as it stands
    if (e.state & kRemoved)
        return;
    e.state |= kChanged;
    e.changedSlot = static_cast<uint32_t>(m_changed.Push(device));
}

void CDeviceListNoticeBuilder::Removed(const DeviceInfoPtr& device)
{
    if (!device)
        return;
    Index();
    Entry* found = m_entries.Find(device.get());
    if (found == nullptr) {
        Entry& e = m_entries[device.get()];
        e.state = kRemoved;
        e.removedSlot = static_cast<uint32_t>(m_removed.Push(device));
        return;
    }
    Entry& e = *found;
    if (e.state & kAdded) {
        // Never seen by the page: it only loses what it had before.
        m_added.Drop(e.addedSlot);
        e.state &= ~kAdded;
        if (e.state == 0)
            m_entries.Erase(device.get());
        return;
    }
    if (e.state & kChanged) {
        m_changed.Drop(e.changedSlot);
        e.state &= ~kChanged;
    }
    if (!(e.state & kRemoved)) {
        e.state |= kRemoved;
        e.removedSlot = static_cast<uint32_t>(m_removed.Push(device));
    }
}

void CDeviceListNoticeBuilder::Merge(const DeviceListNotice& later)
{
    if (later.reset)
        Reset();
    for (const DeviceInfoPtr& device : later.removed)
        Removed(device);
    for (const DeviceInfoPtr& device : later.changed)
        Changed(device);
    // A notice adds each device once, and one that came before it again was
    // removed in between (which indexed what is gathered): while only
    // additions come, a page that holds the whole list keeps no entry per device.
    for (const DeviceInfoPtr& device : later.added) {
        if (m_indexed)
            Added(device);
        else if (device)
            m_added.Push(device);
    }
    m_listSize = later.listSize;
}

void CDeviceListNoticeBuilder::TakeFrom(Slots& from, int state, DeviceInfoList* to, size_t* budget)
{
    while (from.front < from.devices.size() && *budget > 0) {
        DeviceInfoPtr& device = from.devices[from.front++];
        if (!device)
            continue;
        // Taken: a later step on this device is news to the page again.
        if (Entry* e = m_entries.Find(device.get())) {
            e->state &= ~state;
            if (e->state == 0)
                m_entries.Erase(device.get());
        }
        to->push_back(std::move(device));
        --from.live;
        --*budget;
    }
}

DeviceListNotice CDeviceListNoticeBuilder::TakeUpTo(size_t maxDevices)
{
    DeviceListNotice notice;
    notice.reset = m_reset;
    m_reset = false;
    size_t budget = maxDevices;
    TakeFrom(m_removed, kRemoved, &notice.removed, &budget);
    // A device that left and came back is added only after its removal.
    if (m_removed.live == 0)
        TakeFrom(m_changed, kChanged, &notice.changed, &budget);
    if (m_removed.live == 0 && m_changed.live == 0)
        TakeFrom(m_added, kAdded, &notice.added, &budget);
    // The devices still to add are the list's last ones.
    notice.listSize = m_listSize > m_added.live ? m_listSize - m_added.live : 0;
    if (Size() == 0)
        Clear(); // its room too
    return notice;
}

DeviceListNotice CDeviceListNoticeBuilder::Take() { return TakeUpTo(std::numeric_limits<size_t>::max()); }

DeviceListNotice CDeviceListNoticeBuilder::TakeFront(size_t maxDevices) { return TakeUpTo(maxDevices); }

// ---- notifier ------------------------------------------------------------------

CDeviceListNotifier::CDeviceListNotifier(std::function<const DeviceInfoList&()> list) : m_list(std::move(list)) {}

void CDeviceListNotifier::AddObserver(const std::shared_ptr<IDeviceListObserver>& observer)
{
    if (!observer)
        return;
    for (const Observer& o : m_observers)
        if (o.key == observer.get() && !o.observer.expired())
            return;
    m_observers.push_back({observer, observer.get(), false});
    Schedule();
}

void CDeviceListNotifier::RemoveObserver(const IDeviceListObserver* observer)
{
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(),
                                     [observer](const Observer& o) { return o.key == observer; }),
                      m_observers.end());
}

bool CDeviceListNotifier::HasObserver(const IDeviceListObserver* observer) const
{
    for (const Observer& o : m_observers)
        if (o.key == observer && !o.observer.expired())
            return true;
    return false;
}

void CDeviceListNotifier::Tell(DeviceListEvent event)
{
    // An observer may add or remove observers while it takes the event.
    std::vector<std::weak_ptr<IDeviceListObserver>> observers;
    for (const Observer& o : m_observers)
        observers.push_back(o.observer);
    for (const auto& weak : observers)
        if (auto observer = weak.lock())
            observer->OnDeviceListEvent(event);
}

void CDeviceListNotifier::End()
{
    std::vector<std::weak_ptr<IDeviceListObserver>> observers;
    for (const Observer& o : m_observers)
        observers.push_back(o.observer);
    for (const auto& weak : observers)
        if (auto observer = weak.lock())
            observer->OnDeviceListEnded();
}

DeviceListNotice CDeviceListNotifier::RebuildNotice() const
{
    DeviceListNotice notice;
    notice.rebuild = true;
    notice.reset = true;
    notice.added = m_list();
    notice.listSize = notice.added.size();
    return notice;
}

void CDeviceListNotifier::Schedule()
{
    if (m_holds > 0 || m_scheduled || m_delivering)
        return;
    m_scheduled = true;
    std::weak_ptr<CDeviceListNotifier> self = weak_from_this();
    if (self.expired()) { // not held by a shared pointer: deliver now
        Deliver();
        return;
    }
    TrivaneBase::RunAtTaskEnd([self]() {
        if (auto notifier = self.lock())
            notifier->Deliver();
    });
}

void CDeviceListNotifier::Deliver()
{
    m_scheduled = false;
    if (m_delivering)
        return;
    if (m_holds > 0) { // reached from a task run inside a change (a modal dialog): the hold's end delivers
        return;
    }
    m_delivering = true;
    const long long cpuBefore = TrivaneBase::CSFLoopPass::ThreadCpuNs();
    size_t devices = 0;
    // An observer may change the list while it applies: that goes out next round.
    for (int round = 0; round < 100; ++round) {
        bool anyNew = false;
        for (const Observer& o : m_observers)
            anyNew = anyNew || !o.caughtUp;
        if (m_pending.Empty() && !anyNew)
            break;
        const DeviceInfoList& list = m_list();
        m_pending.SetListSize(list.size());
        const DeviceListNotice notice = m_pending.Take();
        devices += DevicesIn(notice);
        DeviceListNotice first;
        if (anyNew) {
            first.reset = true;
            first.added = list;
            first.listSize = list.size();
        }
        // A copy: observers may register or leave while they apply.
        std::vector<Observer> observers = m_observers;
        for (Observer& o : m_observers)
            o.caughtUp = true;
        for (const Observer& o : observers) {
            auto target = o.observer.lock();
            if (!target)
                continue;
            if (!o.caughtUp)
                target->OnDeviceListChanged(first);
            else if (!notice.Empty())
                target->OnDeviceListChanged(notice);
        }
    }
    m_observers.erase(
        std::remove_if(m_observers.begin(), m_observers.end(), [](const Observer& o) { return o.observer.expired(); }),
        m_observers.end());
    m_delivering = false;
    // The most of late, fading: a notice costs more where a shown page applies it at once.
    if (devices >= kMeasuredAtOnce) // too few devices tell the fixed cost rather than theirs
        m_usPerDevice =
            std::max((TrivaneBase::CSFLoopPass::ThreadCpuNs() - cpuBefore) / 1000.0 / static_cast<double>(devices),
                     m_usPerDevice * 0.75);
}

// ---- parts over turns ---------------------------------------------------------

// The pages that have more to apply than fits one turn, and the turns that apply it.
class CDeviceListSlicer
{
public:
    static CDeviceListSlicer& Get()
    {
        // Never destroyed: mirrors that outlive static destruction still leave it.
        static CDeviceListSlicer* slicer = new CDeviceListSlicer;
        return *slicer;
    }

    // Whether there is a running loop to spread the parts over (a caller that
    // runs the tasks by hand gets everything at once, as it always did).
    bool CanSpread() const
    {
        if (m_post)
            return true;
        const QCoreApplication* app = QCoreApplication::instance();
        return app && QThread::currentThread() == app->thread() && QThread::currentThread()->loopLevel() > 0;
    }
    // The most devices a notice may have to be applied at once.
    size_t AtOnce() const { return m_rowsPerTurn ? m_rowsPerTurn : kAtOnce; }
    // Whether this many devices fit what is left of the loop's pass on this
    // page (as far as its measured cost tells), or are to wait for a turn.
    bool FitsPass(const CDeviceListMirror* mirror, size_t devices) const
    {
        if (m_post || m_rowsPerTurn)
            return true;
        const double leftUs = TrivaneBase::CSFLoopPass::PassLeftMs() * 1000.0;
        return leftUs >= TrivaneBase::CSFLoopPass::kOtherWorkMs * 1000.0 &&
               mirror->m_usPerDevice * static_cast<double>(devices) <= leftUs;
    }

    void Join(CDeviceListMirror* mirror)
    {
        if (std::find(m_mirrors.begin(), m_mirrors.end(), mirror) == m_mirrors.end())
            m_mirrors.push_back(mirror);
        Post();
    }
    // Joins from a timer turn after the page's first drawing: a page just
    // shown builds and draws in its own turn, its first part comes after.
    void JoinAfterDrawing(CDeviceListMirror* mirror)
    {
        m_mirrors.erase(std::remove(m_mirrors.begin(), m_mirrors.end(), mirror), m_mirrors.end());
        if (std::find(m_drawing.begin(), m_drawing.end(), mirror) == m_drawing.end())
            m_drawing.push_back(mirror);
        if (m_drawingPosted)
            return;
        m_drawingPosted = true;
        auto drawn = [] { CDeviceListSlicer::Get().Drawn(); };
        if (m_post)
            m_post(drawn);
        else if (QCoreApplication* app = QCoreApplication::instance())
            // A zero delay is a queued call, run before the drawing that the show posted.
            QTimer::singleShot(kDrawnMs, app, drawn);
        else
            Drawn();
    }
    bool WaitsForDrawing(const CDeviceListMirror* mirror) const
    {
        return std::find(m_drawing.begin(), m_drawing.end(), mirror) != m_drawing.end();
    }
    void Leave(CDeviceListMirror* mirror)
    {
        m_mirrors.erase(std::remove(m_mirrors.begin(), m_mirrors.end(), mirror), m_mirrors.end());
        m_drawing.erase(std::remove(m_drawing.begin(), m_drawing.end(), mirror), m_drawing.end());
    }
    void SetTurns(std::function<void(std::function<void()>)> post, size_t rowsPerTurn)
    {
        m_post = std::move(post);
        m_rowsPerTurn = rowsPerTurn;
        m_posted = false;
        if (!m_mirrors.empty())
            Post();
    }

private:
    static constexpr size_t kAtOnce = 256;
    static constexpr size_t kFirstPart = 64;
    static constexpr size_t kLeastPart = 16;
    // A turn as long as keeps the window answering (with its drawing after
    // it, well under a quarter second): the fewer the turns, the fewer times
    // the shown page lays out and draws its growing rows in between.
    static constexpr double kTurnUs = CDeviceListMirror::kTurnMs * 1000.0;
    // A part is sized to this share of what is left of the turn: the cost
    // per device measured on a smaller part may grow on a larger one.
    static constexpr double kPartShare = 0.8;
    // And to an eighth of the turn at most: a device's cost grows on a
    // large part (a table that grows, rows laid out anew), so one part sized
    // from a small one's cost ran on to two or three times the turn, and a
    // part of a quarter of it now and then to several times that.
    static constexpr double kMostPartUs = kTurnUs / 8;
    static constexpr int kDrawnMs = 1;
    // The most devices of one part, and the least time a turn takes when
    // the pass is spent already (it waited for the next pass once).
    static constexpr size_t kMostPart = 512;
    static constexpr double kLeastTurnUs = 2000;

    // The next turn after the drawing takes the first parts. The loop's own
    // turns come from the one zero timer, never two in a pass: this timer,
    // due since the show, would fire right after a turn that ran long, ahead
    // of what waited for that turn, so it only starts the zero timer anew.
    // (A posting caller's turns run it at once.)
    void Drawn()
    {
        m_drawingPosted = false;
        const std::vector<CDeviceListMirror*> drawn = std::move(m_drawing);
        m_drawing.clear();
        for (CDeviceListMirror* mirror : drawn)
            if (mirror->WantsTurn() && !Holds(mirror))
                m_mirrors.push_back(mirror);
        if (m_mirrors.empty())
            return;
        if (m_post)
            RunTurn();
        else
            Post();
    }

    bool Holds(const CDeviceListMirror* mirror) const
    {
        return std::find(m_mirrors.begin(), m_mirrors.end(), mirror) != m_mirrors.end();
    }

    // The next turn is a zero timer, not a queued call: turns queued one
    // after another kept the loop from its timers for the whole catch-up
    // (hundreds of milliseconds at 100,000 devices); a timer turn takes its
    // place among the other due timers.
    void Post()
    {
        if (m_mirrors.empty())
            return;
        if (m_post) {
            if (m_posted)
                return;
            m_posted = true;
            m_post([] { CDeviceListSlicer::Get().RunTurn(); });
            return;
        }
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        if (!m_timer) { // none yet, or gone with an earlier application
            m_timer = new QTimer(app);
            m_timer->setSingleShot(true);
            m_timer->setInterval(0);
            QObject::connect(m_timer.data(), &QTimer::timeout, [] { CDeviceListSlicer::Get().RunTurn(); });
        }
        if (!m_timer->isActive())
            m_timer->start();
    }

    void RunTurn()
    {
        // After other work of the thread (a page's build and show, an arrival batch).
        if (!m_post && m_pass.WaitsForNextPass()) {
            Post();
            return;
        }
        m_posted = false;
        {
            // As a loop task: what a page changes while it applies reaches the others once the part is whole.
            TrivaneBase::CSFTaskRunMark mark;
            const auto start = std::chrono::steady_clock::now();
            auto elapsedUs = [&start] {
                return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            };
            // The turn's time, and no more than the pass has left of its work (an arrival
            // batch, a page's build or another step may have run before it in the pass).
            // Counted on the clock: a turn held off the processor does less, never more.
            const double turnUs =
                std::max(kLeastTurnUs, std::min(kTurnUs, TrivaneBase::CSFLoopPass::PassLeftMs() * 1000.0));
            size_t rowsLeft = m_rowsPerTurn ? m_rowsPerTurn : std::numeric_limits<size_t>::max();
            // The shown pages first, then those still catching up behind another page.
            for (const bool shown : {true, false}) {
                const std::vector<CDeviceListMirror*> mirrors = m_mirrors;
                for (CDeviceListMirror* mirror : mirrors) {
                    if (!Holds(mirror))
                        continue; // gone while another page applied
                    if (mirror->m_shown != shown)
                        continue;
                    if (m_rowsPerTurn) {
                        if (rowsLeft > 0 && mirror->WantsTurn())
                            rowsLeft -= std::min(rowsLeft, mirror->ApplyFront(rowsLeft));
                        continue;
                    }
                    // Parts sized from the page's measured cost per device until the turn's
                    // time is spent: what a device costs differs between pages and between
                    // the rows a page shows and those it passes over. A page not measured yet
                    // starts with a small part.
                    while (Holds(mirror) && mirror->WantsTurn() && elapsedUs() < turnUs) {
                        const double us = mirror->m_usPerDevice;
                        const double share = (turnUs - elapsedUs()) * kPartShare;
                        size_t rows =
                            us > 0 ? static_cast<size_t>(std::min(std::min(share, kMostPartUs) / us, 1e9)) : kFirstPart;
                        // A part grows by at most twice the last one, and never past
                        // kMostPart: a part of cheap devices (rows passed over, removals)
                        // measured a cost per device that the next devices far exceeded
                        // (27,600 rows in one turn of more than a second).
                        rows = std::min({rows, 2 * std::max(mirror->m_lastPart, kFirstPart), kMostPart});
                        const long long cpuBefore = TrivaneBase::CSFLoopPass::ThreadCpuNs();
                        const size_t applied = mirror->ApplyFront(std::max(rows, kLeastPart));
                        if (applied > 0 && Holds(mirror)) { // not gone with what the part did
                            // The work the part did: a part held off the processor costs no more.
                            const double cpuUs = (TrivaneBase::CSFLoopPass::ThreadCpuNs() - cpuBefore) / 1000.0;
                            mirror->m_usPerDevice = cpuUs / static_cast<double>(applied);
                            mirror->m_lastPart = applied;
                        }
                    }
                }
            }
        }
        m_mirrors.erase(std::remove_if(m_mirrors.begin(), m_mirrors.end(),
                                       [](const CDeviceListMirror* m) { return !m->WantsTurn(); }),
                        m_mirrors.end());
        m_pass.StepEnded();
        Post();
    }

    std::function<void(std::function<void()>)> m_post;
    TrivaneBase::CSFLoopPass m_pass;
    size_t m_rowsPerTurn = 0;
    bool m_posted = false; // a turn handed to m_post
    QPointer<QTimer> m_timer;
    std::vector<CDeviceListMirror*> m_mirrors;
    bool m_drawingPosted = false;
    std::vector<CDeviceListMirror*> m_drawing; // shown, not drawn yet
};

// ---- mirror --------------------------------------------------------------------

CDeviceListMirror::~CDeviceListMirror() { CDeviceListSlicer::Get().Leave(this); }

void CDeviceListMirror::SetTurns(std::function<void(std::function<void()>)> post, size_t rowsPerTurn)
{
    CDeviceListSlicer::Get().SetTurns(std::move(post), rowsPerTurn);
}

void CDeviceListMirror::OnDeviceListChanged(const DeviceListNotice& notice)
{
    if (m_ended)
        return;
    CDeviceListSlicer& slicer = CDeviceListSlicer::Get();
    const size_t devices = DevicesIn(notice);
    if (m_shown && m_pending.Empty() && !m_applying &&
        (!slicer.CanSpread() || (devices <= slicer.AtOnce() && slicer.FitsPass(this, devices)))) {
        const long long cpuBefore = TrivaneBase::CSFLoopPass::ThreadCpuNs();
        Deliver(notice);
        if (devices >= kMeasuredAtOnce) // too few devices tell their fixed cost rather than theirs
            m_usPerDevice =
                (TrivaneBase::CSFLoopPass::ThreadCpuNs() - cpuBefore) / 1000.0 / static_cast<double>(devices);
        return;
    }
    m_pending.Merge(notice);
    if (m_shown || m_catchingUp)
        CatchUp();
}

// Past what is held: the page asked for it, or must hear of it now.
void CDeviceListMirror::OnDeviceListRebuild(const DeviceListNotice& notice)
{
    if (m_rebuild)
        m_rebuild(notice);
}

void CDeviceListMirror::OnDeviceListEvent(DeviceListEvent event)
{
    if (m_onEvent)
        m_onEvent(event);
}

// A part still to come would hold the close's own steps behind it, for rows
// nobody sees any more. What is held stays (freed with the page, not now).
void CDeviceListMirror::OnDeviceListEnded()
{
    m_ended = true;
    m_catchingUp = false;
    CDeviceListSlicer::Get().Leave(this);
}

void CDeviceListMirror::SetShown(bool shown)
{
    const bool appearing = shown && !m_shown;
    m_shown = shown;
    if (shown && !m_ended)
        CatchUp(appearing);
}

void CDeviceListMirror::CatchUp(bool afterDrawing)
{
    if (m_pending.Empty())
        return;
    CDeviceListSlicer& slicer = CDeviceListSlicer::Get();
    if (!slicer.CanSpread() ||
        (!m_applying && m_pending.Size() <= slicer.AtOnce() && slicer.FitsPass(this, m_pending.Size()))) {
        ApplyPending();
        return;
    }
    m_catchingUp = true;
    if (afterDrawing)
        slicer.JoinAfterDrawing(this);
    else if (!slicer.WaitsForDrawing(this))
        slicer.Join(this);
}

void CDeviceListMirror::ApplyPending()
{
    m_catchingUp = false;
    if (m_pending.Empty())
        return;
    Deliver(m_pending.Take());
}

size_t CDeviceListMirror::ApplyFront(size_t maxDevices)
{
    // A task of its own: what the page holds back to the end of a task (its
    // trees drawn once, other pages told) is done with the part, in its time.
    TrivaneBase::CSFTaskRunMark mark;
    const DeviceListNotice part = m_pending.TakeFront(maxDevices);
    if (m_pending.Empty())
        m_catchingUp = false;
    Deliver(part);
    return DevicesIn(part);
}

void CDeviceListMirror::Deliver(const DeviceListNotice& notice)
{
    if (notice.Empty() || !m_apply)
        return;
    ++m_applying;
    m_apply(notice);
    --m_applying;
}

void ForEachInitializedByAddress(const DeviceListNotice& notice,
                                 const std::function<void(const DeviceInfoPtr&, int)>& visit)
{
    std::unordered_map<std::string, int> firstPosition; // ip, MAC and serial -> list index
    for (size_t i = 0; i < notice.added.size(); ++i) {
        const SearchDeviceRecord& r = notice.added[i]->searchRecord;
        firstPosition.emplace(FixedText(r.ip) + '\n' + FixedText(r.mac) + '\n' + FixedText(r.serialNumber),
                              static_cast<int>(i));
    }
    DeviceInfoList sorted = notice.added;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const DeviceInfoPtr& a, const DeviceInfoPtr& b) { return CompareDeviceAddress(*a, *b); });
    for (const DeviceInfoPtr& device : sorted) {
        const SearchDeviceRecord& r = device->searchRecord;
        if (!IsDeviceInitialized(r))
            continue;
        auto it = firstPosition.find(FixedText(r.ip) + '\n' + FixedText(r.mac) + '\n' + FixedText(r.serialNumber));
        visit(device, it == firstPosition.end() ? -1 : it->second);
    }
}
