#pragma once
// An empty page in the page area: holds the place of a page that the
// navigation bar selects until that page is built.
#include "main/MainFramePageBase.h"
#include "widgets/SFWidgetFacade.h"

#include <memory>

class CBlankPageEventImp : public CMainFramePageBase {
public:
    CBlankPageEventImp() = default;
    ~CBlankPageEventImp() override;
    CBlankPageEventImp(const CBlankPageEventImp&) = delete;
    CBlankPageEventImp& operator=(const CBlankPageEventImp&) = delete;

    CSFView* GetView() const { return m_pView; }
    CSFStatic* GetNotice() const { return m_pNotice; }

    int OnCreate() override;
    void OnDestroy() override
    {
        m_pView = nullptr;
        m_pNotice = nullptr;
    }

private:
    void OnPageMoved(const RECT& rect) override;

    CSFStatic* m_pNotice = nullptr; // owned by the view
};

std::shared_ptr<CBlankPageEventImp> CreateBlankPage(void* parent, bool visible);
