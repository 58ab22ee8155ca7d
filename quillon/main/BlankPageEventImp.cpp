/*
 * Builds a page whose content is a single notice: the factory describes the view, OnCreate puts
 * the notice into it, and OnPageMoved keeps the notice as large as the view.
 */
#include "main/BlankPageEventImp.h"

#include "helper/LangText.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QWidget>

namespace {
const RECT kPageRect{0, 0, 1096, 582};
} // namespace

CBlankPageEventImp::~CBlankPageEventImp()
{
    DeletePageView();
}

int CBlankPageEventImp::OnCreate()
{
    // Says so instead of showing an empty white area.
    m_pNotice = CreateSFStatic(nullptr);
    // A missing notice returns 0 as well, just as the full path does, so the page then stays
    // without a text.
    if (!m_pNotice)
        return 0;
    m_pNotice->Create(GetLangText(u"This page is not available in this version."), kStyleChildVisible, kPageRect,
                      GetUIWnd(), 0);
    m_pNotice->SetTextColor(kTextGrey79);
    m_pNotice->SetTextSize(16);
    m_pNotice->SetTextAlignFlag(1 | 4);
    return 0;
}

// The notice fills the size the view was actually given.
void CBlankPageEventImp::OnPageMoved(const RECT&)
{
    // The pointer is null before OnCreate and after OnDestroy; a move at those times changes
    // nothing.
    if (!m_pNotice)
        return;
    const QWidget* view = static_cast<const QWidget*>(GetUIWnd());
    m_pNotice->MoveWindow(0, 0, view->width(), view->height());
}

std::shared_ptr<CBlankPageEventImp> CreateBlankPage(void* parent, bool visible)
{
    MainFramePageView view{u"Page", kPageRect, 0};
    view.frame = false;
    view.visible = visible;
    return CMainFramePageBase::MakePage<CBlankPageEventImp>(parent, view, false);
}
