#include "vdpconfig/ui/VDPConfigTabEventImp.h"
#include "vdpconfig/ui/VDPTabShared.h"

#include "helper/SlicedRun.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <functional>

using namespace vdpform;
using namespace vdptab;

// The tab's parts made late and what is asked of them before they exist:
// the writes kept for the door station's form, the calls kept for the
// indoor-monitor tab, and the stacking, tab order and focus a part made late
// takes.

namespace vdptab {

// A form made late: its focusable widgets (those the window's tab chain got
// after chainEnd) follow `after` in the tab order, as in a build at once.
// Gives the last of them (`after` when there is none).
QWidget* ChainAfter(QWidget* chainEnd, QWidget* window, QWidget* after)
{
    std::vector<QWidget*> focusable;
    for (QWidget* w = chainEnd ? chainEnd->nextInFocusChain() : nullptr; w && w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            focusable.push_back(w);
    for (QWidget* w : focusable) {
        if (after)
            QWidget::setTabOrder(after, w);
        after = w;
    }
    return after;
}

// Address boxes take the focus as they are made: it goes back where it was,
// or away from the area when nothing had it.
void GiveFocusBack(const QPointer<QWidget>& focused, QWidget* area)
{
    if (focused && QApplication::focusWidget() != focused)
        focused->setFocus();
    else if (QWidget* now = focused ? nullptr : QApplication::focusWidget(); now && area->isAncestorOf(now))
        now->clearFocus();
}

// The entries from `madeFrom` on (a form made late) moved to `at`, where a
// build at once has them.
void MoveToPlace(std::vector<CSFEditCtrl*>& list, size_t at, size_t madeFrom)
{
    std::rotate(list.begin() + static_cast<std::ptrdiff_t>(at), list.begin() + static_cast<std::ptrdiff_t>(madeFrom),
                list.end());
}

// The last widget of the window's tab chain that takes the focus.
QWidget* LastFocusable(QWidget* window)
{
    for (QWidget* w = window->previousInFocusChain(); w && w != window; w = w->previousInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            return w;
    return nullptr;
}
} // namespace vdptab

CVDPConfigTabEventImp::LatePart CVDPConfigTabEventImp::StartLatePart() const
{
    LatePart late;
    late.view = static_cast<QWidget*>(m_pView->GetUIWnd());
    late.scroll = static_cast<QWidget*>(Content());
    late.window = late.view->window();
    late.chainEnd = late.window->previousInFocusChain();
    late.viewBefore = late.view->children().size();
    late.scrollBefore = late.scroll->children().size();
    late.focused = QApplication::focusWidget();
    late.editsBefore = m_allEdits.size();
    late.passwordsBefore = m_passwordEdits.size();
    return late;
}

std::vector<QWidget*> CVDPConfigTabEventImp::Alive(const std::vector<QPointer<QWidget>>& widgets)
{
    std::vector<QWidget*> out;
    for (const QPointer<QWidget>& w : widgets)
        if (w)
            out.push_back(w);
    return out;
}

std::vector<QWidget*> CVDPConfigTabEventImp::LatePart::Made(QWidget* parent, int before)
{
    std::vector<QWidget*> made;
    const QObjectList& children = parent->children();
    for (int i = before; i < children.size(); ++i)
        if (auto* w = qobject_cast<QWidget*>(children.at(i)))
            made.push_back(w);
    return made;
}

void CVDPConfigTabEventImp::DoorWrite(std::function<void()> write)
{
    if (!m_dsMade && m_dsWrites.size() >= kDoorWritesKept)
        MakeDoorStationForm(); // kept writes are bounded: past that, the form is made
    if (m_dsMade || !m_pView) {
        if (m_dsMade)
            write();
        return;
    }
    m_dsWrites.push_back(std::move(write));
}

void CVDPConfigTabEventImp::StartIndoorMonitorTurns()
{
    if (m_zdhTab || (m_monitorTurn && m_monitorTurn->IsRunning()))
        return;
    // Both forms in one turn held the window too long: the indoor-monitor tab
    // (its first sections; it makes the others when they are opened) follows
    // in the next turn, before any read reaches it.
    std::weak_ptr<CVDPConfigTabEventImp> weak = shared_from_this();
    m_monitorTurn = CSlicedRun::Start(
        2,
        [weak](size_t step) {
            if (auto tab = weak.lock(); tab && step > 0 && tab->m_monitorWanted)
                tab->BuildIndoorMonitorTab();
        },
        nullptr, nullptr, 0);
}

void CVDPConfigTabEventImp::PrepareFor(int deviceGroup)
{
    // Door and management stations never show the indoor-monitor tab: it is
    // made when an indoor monitor first needs it.
    m_monitorWanted = deviceGroup == 0x81;
    if (m_monitorWanted && m_monitorLater)
        StartIndoorMonitorTurns();
    StartStationFormTurns(deviceGroup);
}

void CVDPConfigTabEventImp::StartStationFormTurns(int deviceGroup)
{
    const bool door = deviceGroup == 0x82 && !m_dsMade;
    const bool management = deviceGroup == 0x83 && !m_zdsMade;
    m_formGroup = m_formsLater && (door || management) ? deviceGroup : 0;
    if (!m_formGroup || (m_formTurn && m_formTurn->IsRunning()))
        return;
    // The form in one turn and the values' first show in another: made and
    // shown in the turn the values arrive they held the window too long. A
    // device of another group meanwhile makes its own form, or none.
    std::weak_ptr<CVDPConfigTabEventImp> weak = shared_from_this();
    m_formTurn = CSlicedRun::Start(
        3,
        [weak](size_t step) {
            auto tab = weak.lock();
            // A form made late shows as it is made: ahead only while the tab is hidden.
            if (!tab || step == 0 || !tab->m_pView || static_cast<QWidget*>(tab->m_pView->GetUIWnd())->isVisible())
                return;
            if (tab->m_formGroup == 0x83 && step == 1)
                tab->MakeManagementStationForm();
            if (tab->m_formGroup == 0x82 && step == 1)
                tab->MakeDoorStationForm();
            if (tab->m_formGroup == 0x82 && step == 2 && tab->m_nLanguage != 1)
                tab->MakeAudioRow();
        },
        nullptr, nullptr, 0);
}

void CVDPConfigTabEventImp::BuildIndoorMonitorTab()
{
    if (m_zdhTab || !m_pView)
        return;
    // Its address boxes take the focus as they are made and placed; the focus
    // stays where this tab's own placing left it, as when both were made together.
    QPointer<QWidget> focused = m_monitorLater ? QApplication::focusWidget() : nullptr;
    auto keepFocus = [&focused] {
        if (focused && QApplication::focusWidget() != focused)
            focused->setFocus();
    };
    m_zdhTab = CreateIndoorMonitorTab(std::weak_ptr<IZDHTabOwner>(shared_from_this()), m_nLanguage, false, true);
    if (!m_zdhTab)
        return;
    if (m_zdhTab->GetWnd())
        m_zdhTab->GetWnd()->ShowWindow(0);
    PlaceIndoorMonitorTab();
    keepFocus();
    if (m_monitorEnable >= 0) {
        const bool enable = m_monitorEnable == 1;
        m_monitorEnable = -1;
        m_zdhTab->EnableControls(enable);
        m_zdhTab->SetLocalInfoHidden(!enable);
    }
    auto calls = std::move(m_monitorCalls);
    m_monitorCalls.clear();
    for (auto& call : calls)
        call(*m_zdhTab);
}

CZDHConfigTabEventImp* CVDPConfigTabEventImp::Monitor() const
{
    if (!m_zdhTab)
        const_cast<CVDPConfigTabEventImp*>(this)->BuildIndoorMonitorTab();
    return m_zdhTab.get();
}

CZDHConfigTabEventImp* CVDPConfigTabEventImp::MonitorIfWanted() const
{
    // A station's reads do not make the tab: an indoor monitor's load resets
    // it before its own reads.
    return m_zdhTab || m_monitorWanted ? Monitor() : nullptr;
}

void CVDPConfigTabEventImp::WithMonitor(std::function<void(CZDHConfigTabEventImp&)> call)
{
    if (m_zdhTab)
        call(*m_zdhTab);
    else if (m_monitorTurn && m_monitorTurn->IsRunning())
        m_monitorCalls.push_back(std::move(call));
    else if (Monitor())
        call(*m_zdhTab);
}
