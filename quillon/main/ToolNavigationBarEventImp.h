#pragma once
// The navigation bar below the title tool bar: the row of page buttons (the
// checked one names the page shown) and the search area with the refresh
// button, the "Scan" caption, the count badge and the busy indicator.
#include "widgets/SFWidgetFacade.h"

#include <map>
#include <memory>

class CMainFrameEventImp;

class CToolNavigationBarEventImp : public ISFViewEvent,
                                   public ISFButtonEvent,
                                   public ISFRadioBoxEvent,
                                   public std::enable_shared_from_this<CToolNavigationBarEventImp> {
public:
    SF_BEGIN_MSG_MAP(CToolNavigationBarEventImp)
    SF_ON_COMMAND(1077, OnRefreshClicked)
    SF_END_MSG_MAP()

    // Page buttons and the page index each selects.
    enum { BTN_DEVICE_LIST = 1000, BTN_DEVICE_CONFIG = 1001, BTN_SYS_CONFIG = 1002, BTN_UPGRADE = 1003,
           BTN_PWD_RESET = 1006, BTN_CLOUD_UPGRADE = 1171, BTN_SEARCH_SETTING = 1513, BTN_REFRESH = 1077 };
    // The page index of a button id; -1 for an id without a page.
    static int PageOfButton(int id);

    explicit CToolNavigationBarEventImp(const std::weak_ptr<CMainFrameEventImp>& mainFrame);
    ~CToolNavigationBarEventImp() override;
    CToolNavigationBarEventImp(const CToolNavigationBarEventImp&) = delete;
    CToolNavigationBarEventImp& operator=(const CToolNavigationBarEventImp&) = delete;

    void CreateView(void* parent);
    CSFView* GetSFView() const { return m_pView; }

    int OnCreate() override;
    // The view is going (also when its parent window goes first).
    void OnDestroy() override { m_pView = nullptr; }
    void OnSize(unsigned int type, int width, int height) override;
    void BTN_OnClicked(int id) override;

    void SetCountBadge(int n);
    void ShowCountArea(int show);
    void ShowBusyIndicator(int show);
    void ShowCloudUpgradeButton(int show);
    void OnRefreshClicked();

    // For tests and the layout.
    CSFButton* GetPageButton(int id) const;
    CSFStatic* GetCountBadge() const { return m_pBadge; }
    CSFButton* GetRefreshButton() const { return m_pRefresh; }
    CSFPictureEx* GetBusyIndicator() const { return m_pBusy; }
    int GetBadgeTextSize() const { return m_nBadgeTextSize; }
    RECT GetBadgeRect() const { return m_rcBadge; }
    bool IsBusyShown() const { return m_bBusyShown; }

private:
    CSFView* m_pView = nullptr;
    std::weak_ptr<CMainFrameEventImp> m_mainFrame;
    std::map<int, CSFButton*> m_pageButtons;
    CSFView* m_pSearchArea = nullptr;
    CSFButton* m_pRefresh = nullptr;
    CSFStatic* m_pCaption = nullptr;
    CSFStatic* m_pBadge = nullptr;
    int m_nBadgeAnchor = 0;
    CSFPictureEx* m_pBusy = nullptr;
    bool m_bRefreshEnabled = true;
    bool m_bBusyShown = false;
    int m_nBadgeTextSize = 30;
    RECT m_rcBadge{0, 0, 0, 0};
};

std::shared_ptr<CToolNavigationBarEventImp> CreateToolNavigationBar(
    const std::shared_ptr<CMainFrameEventImp>& mainFrame);
