#include "main/BlankPageEventImp.h"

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
}

void CBlankPageEventImp::MovePage(RECT* rect)
{
    if (m_pView && rect)
        m_pView->MoveWindow(rect);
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
