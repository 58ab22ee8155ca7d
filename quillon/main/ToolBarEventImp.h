#pragma once
// The title tool bar at the top of the main window: the logo, and About (the
// main menu), minimise and close at its right end. The close is guarded while
// firmware is transferred or a device is being loaded. It also forwards the
// search count, count area and busy indicator to the navigation bar.
#include "widgets/SFWidgetFacade.h"

#include <memory>

class CMainFrameEventImp;

class CToolBarEventImp : public ISFViewEvent,
                         public ISFButtonEvent,
                         public ISFRadioBoxEvent,
                         public std::enable_shared_from_this<CToolBarEventImp> {
public:
    SF_BEGIN_MSG_MAP(CToolBarEventImp)
    SF_ON_COMMAND(503, OnMinimizeClicked)
    SF_ON_COMMAND(502, OnCloseClicked)
    SF_ON_COMMAND(501, OnAboutClicked)
    SF_END_MSG_MAP()

    explicit CToolBarEventImp(const std::weak_ptr<CMainFrameEventImp>& mainFrame);
    ~CToolBarEventImp() override;
    CToolBarEventImp(const CToolBarEventImp&) = delete;
    CToolBarEventImp& operator=(const CToolBarEventImp&) = delete;

    void CreateView(void* parent);
    CSFView* GetSFView() const { return m_pView; }

    int OnCreate() override;
    // The view is going (also when its parent window goes first).
    void OnDestroy() override { m_pView = nullptr; }
    void OnSize(unsigned int type, int width, int height) override;
    void OnLButtonDown(unsigned int, POINT) override {}
    void OnLButtonDblClk(unsigned int, POINT) override {}
    void RADIO_OnClicked(int, int, POINT) override {}

    void OnMinimizeClicked();
    void OnCloseClicked();
    void OnAboutClicked();

    void SetCountBadge(int n);
    void ShowCountArea(int show);
    void ShowBusyIndicator(int show);

private:
    CSFView* m_pView = nullptr;
    std::weak_ptr<CMainFrameEventImp> m_mainFrame;
    CSFPictureCtrl* m_pLogo = nullptr;
    CSFStatic* m_pProductName = nullptr;
    CSFButton* m_pClose = nullptr;
    CSFButton* m_pMinimize = nullptr;
    CSFButton* m_pAbout = nullptr;
};

std::shared_ptr<CToolBarEventImp> CreateToolBar(const std::shared_ptr<CMainFrameEventImp>& mainFrame);
