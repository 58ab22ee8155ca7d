#include "main/BlankPageEventImp.h"

#include "helper/LangText.h"

#include <QWidget>

CBlankPageEventImp::~CBlankPageEventImp()
{
    CSFView* view = m_pView;
    m_pView = nullptr;
    if (view)
        delete view; // the facade is the widget
}

void CBlankPageEventImp::CreateView(void* parent, bool visible)
{
    m_pView = CreateSFView(this);
    if (!m_pView)
        return;
    RECT rc{0, 0, 1096, 582};
    m_pView->Create(u"", u"Page", visible ? 0x50000000 : 0x40000000, rc, parent, 0);
    m_pView->SetBGClr(0xFFFFFF);
    m_pView->ShowWindow(visible ? 1 : 0);
    // Says so instead of showing an empty white area.
    m_pNotice = CreateSFStatic(nullptr);
    if (!m_pNotice)
        return;
    m_pNotice->Create(GetLangText(u"This page is not available in this version."), 0x50000000, rc, GetUIWnd(), 0);
    m_pNotice->SetTextColor(0x797979);
    m_pNotice->SetTextSize(16);
    m_pNotice->SetTextAlignFlag(1 | 4);
}

void CBlankPageEventImp::MovePage(RECT* rect)
{
    if (m_pView && rect)
        m_pView->MoveWindow(rect);
    // The notice fills the size the view was actually given.
    if (m_pNotice && rect) {
        const QWidget* view = static_cast<const QWidget*>(GetUIWnd());
        m_pNotice->MoveWindow(0, 0, view->width(), view->height());
    }
}

void CBlankPageEventImp::ShowPage(int show)
{
    if (m_pView)
        m_pView->ShowWindow(show);
}

std::shared_ptr<CBlankPageEventImp> CreateBlankPage(void* parent, bool visible)
{
    auto page = std::make_shared<CBlankPageEventImp>();
    page->CreateView(parent, visible);
    return page;
}
