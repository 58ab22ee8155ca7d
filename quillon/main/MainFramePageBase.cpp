#include "main/MainFramePageBase.h"

#include <algorithm>

#include "widgets/SFWidgetFacade.h"
#include "widgets/SFWindowStyles.h"

#include <QWidget>

int CMainFramePageBase::CreatePageView(void* parent, const MainFramePageView& view, bool deferContents)
{
    m_deferContents = deferContents;
    m_pView = CreateSFView(this);
    if (!m_pView)
        return -1;
    m_pView->SetBGClr(view.background);
    if (view.frame)
        m_pView->SetFrameClr(view.background, 1);
    return m_pView->Create(nullptr, view.name, view.visible ? kStyleChildVisible : kStyleChild, view.rect, parent,
                           view.id);
}

void CMainFramePageBase::BuildContentsUnlessDeferred()
{
    if (!m_deferContents)
        BuildContents();
}

bool CMainFramePageBase::BeginContents()
{
    if (m_contentsBuilt || !GetUIWnd())
        return false;
    // The parts not built ahead yet, in order, before the last.
    while (m_partsBuilt < ContentsParts() - 1)
        BuildContentsPart(m_partsBuilt++);
    m_contentsBuilt = true;
    return true;
}

void CMainFramePageBase::LayOutBuiltLate()
{
    if (!m_deferContents)
        return;
    const QWidget* view = static_cast<QWidget*>(GetUIWnd());
    OnSize(0, view->width(), view->height());
}

void CMainFramePageBase::DeletePageView() { delete static_cast<QWidget*>(GetUIWnd()); }

// The view may have gone with the main window's widget before the page (its sink then has no window).
CSFView* CMainFramePageBase::LiveView() const { return GetUIWnd() ? m_pView : nullptr; }

RECT CMainFramePageBase::OwnViewRect(const RECT& page)
{
    // The view's size in the page rectangle (whose right and bottom are its
    // last pixels), less 16 and 23: the view lies at (8, 172, cx - 8, cy + 149).
    const int width = std::max(1, page.right - page.left + 1 - 16);
    const int height = std::max(1, page.bottom - page.top + 1 - 23);
    return RECT{8, 172, 8 + width - 1, 172 + height - 1};
}

void CMainFramePageBase::MovePage(RECT* rect)
{
    CSFView* view = LiveView();
    if (!view || !rect)
        return;
    RECT placed = m_placesOwnView ? OwnViewRect(*rect) : *rect;
    view->MoveWindow(&placed);
    OnPageMoved(placed);
}

bool CMainFramePageBase::BuildAhead()
{
    if (!m_deferContents || m_contentsBuilt || !GetUIWnd())
        return false;
    // A part at a time: a page's whole build held the window up to 14 ms.
    if (m_partsBuilt < ContentsParts() - 1) {
        BuildContentsPart(m_partsBuilt++);
        return true;
    }
    BuildContents();
    return m_contentsBuilt;
}

void CMainFramePageBase::ShowPage(int show)
{
    if (show)
        BuildContents();
    if (CSFView* view = LiveView())
        view->ShowWindow(show);
    OnPageShown(show != 0);
}
