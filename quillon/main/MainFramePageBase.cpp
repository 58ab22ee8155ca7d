#include "main/MainFramePageBase.h"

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

void CMainFramePageBase::MovePage(RECT* rect)
{
    CSFView* view = LiveView();
    if (!view || !rect)
        return;
    view->MoveWindow(rect);
    OnPageMoved(*rect);
}

void CMainFramePageBase::ShowPage(int show)
{
    if (show)
        BuildContents();
    if (CSFView* view = LiveView())
        view->ShowWindow(show);
    OnPageShown(show != 0);
}
