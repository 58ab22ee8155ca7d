#include "devicelist/DeviceListNotice.h"
#include "threadtaskbase/SFTaskEnd.h"
#include <algorithm>

namespace {
DeviceInfoList Present(const DeviceInfoList& slots)
{
    DeviceInfoList out;
    out.reserve(slots.size());
    for (const DeviceInfoPtr& device : slots)
        if (device)
            out.push_back(device);
    return out;
}
} // namespace

// ---- builder -------------------------------------------------------------------

void CDeviceListNoticeBuilder::Reset()
{
    m_reset = true;
    m_entries.clear();
    m_added.clear();
    m_changed.clear();
    m_removed.clear();
}

void CDeviceListNoticeBuilder::Added(const DeviceInfoPtr& device)
{
    if (!device)
        return;
    Entry& e = m_entries[device.get()];
    if (e.state & kAdded)
        return;
    if (e.state & kChanged) {
        // Not expected of a listed device; it is shown with its current record either way.
        m_changed[e.changedSlot].reset();
        e.state &= ~kChanged;
    }
    e.state |= kAdded;
    e.addedSlot = m_added.size();
    m_added.push_back(device);
}

void CDeviceListNoticeBuilder::Changed(const DeviceInfoPtr& device)
{
    if (!device)
        return;
    Entry& e = m_entries[device.get()];
    if (e.state & (kAdded | kChanged))
        return; // the page reads the record as it stands
    if (e.state & kRemoved)
        return;
    e.state |= kChanged;
    e.changedSlot = m_changed.size();
    m_changed.push_back(device);
}

void CDeviceListNoticeBuilder::Removed(const DeviceInfoPtr& device)
{
    if (!device)
        return;
    auto it = m_entries.find(device.get());
    if (it == m_entries.end()) {
        Entry& e = m_entries[device.get()];
        e.state = kRemoved;
        e.removedSlot = m_removed.size();
        m_removed.push_back(device);
        return;
    }
    Entry& e = it->second;
    if (e.state & kAdded) {
        // Never seen by the page: it only loses what it had before.
        m_added[e.addedSlot].reset();
        e.state &= ~kAdded;
        if (e.state == 0)
            m_entries.erase(it);
        return;
    }
    if (e.state & kChanged) {
        m_changed[e.changedSlot].reset();
        e.state &= ~kChanged;
    }
    if (!(e.state & kRemoved)) {
        e.state |= kRemoved;
        e.removedSlot = m_removed.size();
        m_removed.push_back(device);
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
    for (const DeviceInfoPtr& device : later.added)
        Added(device);
    m_listSize = later.listSize;
}

DeviceListNotice CDeviceListNoticeBuilder::Take()
{
    DeviceListNotice notice;
    notice.reset = m_reset;
    notice.removed = Present(m_removed);
    notice.changed = Present(m_changed);
    notice.added = Present(m_added);
    notice.listSize = m_listSize;
    m_reset = false;
    m_entries.clear();
    m_added.clear();
    m_changed.clear();
    m_removed.clear();
    return notice;
}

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
}

// ---- mirror --------------------------------------------------------------------

void CDeviceListMirror::OnDeviceListChanged(const DeviceListNotice& notice)
{
    if (m_shown && m_pending.Empty()) {
        if (m_apply)
            m_apply(notice);
        return;
    }
    m_pending.Merge(notice);
    if (m_shown)
        ApplyPending();
}

void CDeviceListMirror::SetShown(bool shown)
{
    m_shown = shown;
    if (shown)
        ApplyPending();
}

void CDeviceListMirror::ApplyPending()
{
    if (m_pending.Empty())
        return;
    const DeviceListNotice notice = m_pending.Take();
    if (m_apply)
        m_apply(notice);
}
