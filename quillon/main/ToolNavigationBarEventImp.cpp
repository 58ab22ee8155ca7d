#include "main/ToolNavigationBarEventImp.h"

#include "helper/LangText.h"
#include "main/BarView.h"
#include "main/MainFrameEventImp.h"
#include "main/ToolBarEventImp.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <algorithm>
#include <cstdio>

namespace {

const int kSearchColour = 0xD5D566;  // #66D5D5
const int kSmallestBadgeText = 9;     // pixels

struct PageButton {
    int id;
    const char16_t* normal;
    const char16_t* selected;
    int page;
};

// The row, in the order of its buttons, and the hidden cloud-upgrade button.
const PageButton kRow[] = {
    {CToolNavigationBarEventImp::BTN_DEVICE_LIST, u"btn_ip_change.png", u"btn_ip_changecheck.png", 0},
    {CToolNavigationBarEventImp::BTN_UPGRADE, u"upgrade.png", u"upgrade_checked.png", 6},
    {CToolNavigationBarEventImp::BTN_SYS_CONFIG, u"maintenance.png", u"maintenance_check.png", 3},
    {CToolNavigationBarEventImp::BTN_DEVICE_CONFIG, u"device_config.png", u"device_config_check.png", 2},
    {CToolNavigationBarEventImp::BTN_PWD_RESET, u"password_reset.png", u"password_reset_check.png", 5},
    {CToolNavigationBarEventImp::BTN_SEARCH_SETTING, u"search_setting.png", u"search_setting_check.png", 12},
};
const PageButton kCloud = {CToolNavigationBarEventImp::BTN_CLOUD_UPGRADE, u"password_reset.png",
                           u"password_reset_check.png", 10};

} // namespace

int CToolNavigationBarEventImp::PageOfButton(int id)
{
    for (const PageButton& b : kRow) {
        if (b.id == id)
            return b.page;
    }
    return id == kCloud.id ? kCloud.page : -1;
}

CToolNavigationBarEventImp::CToolNavigationBarEventImp(const std::weak_ptr<CMainFrameEventImp>& mainFrame)
    : m_mainFrame(mainFrame)
{
}

CToolNavigationBarEventImp::~CToolNavigationBarEventImp()
{
    DeleteBarView(m_pView);
}

void CToolNavigationBarEventImp::CreateView(void* parent)
{
    m_pView = CreateBarView(this, u"ToolBarLeft", 98, parent, 104);
}

int CToolNavigationBarEventImp::OnCreate()
{
    void* wnd = GetUIWnd();
    auto makeButton = [this, wnd](const PageButton& b, unsigned long style, const RECT& rc) {
        CSFButton* button = CreateSFButton(this);
        ImageButtonStyle skin = ButtonSkin(b.normal, b.selected, b.selected, b.normal);
        button->SetSkin(&skin);
        button->Create(u"", style, rc, wnd, static_cast<unsigned int>(b.id));
        button->SetAutoChange();
        m_pageButtons[b.id] = button;
        return button;
    };
    for (const PageButton& b : kRow)
        makeButton(b, kStyleChildVisible, RectLTRB(0, 1, 106, 99));
    CSFButton* cloud = makeButton(kCloud, kStyleChild, RectLTRB(745, 8, 745 + 135, 8 + 58));
    cloud->SetWindowTextW(GetLangText(u"CloudUpgrade"));
    cloud->ShowWindow(0);
    m_pageButtons[BTN_DEVICE_LIST]->SetCheck(1);

    m_pSearchArea = CreateSFView(nullptr);
    m_pSearchArea->Create(u"", u"SearchArea", kStyleChildVisible, RectLTRB(0, 10, 185, 69), wnd, 0);
    m_pSearchArea->SetBackground(u"view_search-normal.png");
    m_pSearchArea->SetBGClr(kSearchColour);
    m_pSearchArea->ShowWindow(1);

    m_pRefresh = CreateSFButton(nullptr);
    ImageButtonStyle refresh =
        ButtonSkin(u"refresh_normal.png", u"refresh_hover.png", u"refresh_click.png", u"refresh_disable.png");
    m_pRefresh->SetSkin(&refresh);
    m_pRefresh->Create(u"", kStyleChildVisible, RectLTRB(0, 27, 24, 51), wnd, BTN_REFRESH);

    m_pCaption = CreateSFStatic(nullptr);
    m_pCaption->Create(GetLangText(u"Scan"), kStyleChildVisible, RectLTRB(0, 27, 37, 51), wnd, 0);
    m_pCaption->SetTextColor(kTextWhite);
    m_pCaption->SetTextBold(1);
    m_pCaption->SetTextSize(14);
    m_pCaption->SetTextAlignFlag(1 | 4);

    m_pBadge = CreateSFStatic(nullptr);
    m_pBadge->Create(u"0", kStyleChildVisible, RectLTRB(0, 20, 32, 60), wnd, 0);
    m_pBadge->SetTextColor(kBarColour);
    m_pBadge->SetTextBold(1);
    m_pBadge->SetTextSize(30);
    m_pBadge->SetTextAlignFlag(1 | 4);

    m_pBusy = CreateSFPictureEx(nullptr);
    m_pBusy->Create(u"", kStyleChild, RectLTRB(0, 27, 24, 51), wnd, 0);
    m_pBusy->Load(u"update.gif", 1);
    m_pBusy->ShowWindow(0);
    return 0;
}

void CToolNavigationBarEventImp::OnSize(unsigned int, int width, int)
{
    if (!m_pBadge)
        return;
    int left = (width - 782) / 2 - 118;
    for (const PageButton& b : kRow) {
        m_pageButtons[b.id]->MoveWindow(left, 1, 106, 98);
        left += 106 + 8;
    }
    const int areaLeft = width - 26 - 185;
    m_pSearchArea->MoveWindow(areaLeft, 10, 185, 59);
    const int refreshLeft = areaLeft + 18;
    m_pRefresh->MoveWindow(refreshLeft, 27, 24, 24);
    // The animation takes the rectangle form only (its right and bottom not included).
    RECT busy = RectLTRB(refreshLeft, 27, refreshLeft + 24, 27 + 24);
    m_pBusy->MoveWindow(&busy);
    const int captionLeft = refreshLeft + 24 + 10;
    m_pCaption->MoveWindow(captionLeft, 27, 37, 24);
    m_nBadgeAnchor = captionLeft + 37;
    m_rcBadge = RectLTRB(m_nBadgeAnchor + 52, 20, m_nBadgeAnchor + 52 + 32, 60);
    m_pBadge->MoveWindow(m_rcBadge.left, 20, 32, 40);
}

void CToolNavigationBarEventImp::BTN_OnClicked(int id)
{
    auto frame = m_mainFrame.lock();
    if (!frame)
        return;
    int found = 0;
    int cloud = 0;
    if (auto search = frame->GetDeviceSearchControl()) {
        found = search->GetFoundCount();
        cloud = search->GetCloudUpgradeCount();
    }
    auto toolBar = frame->GetToolBar();
    if (toolBar)
        toolBar->ShowCountArea(1);
    const int page = PageOfButton(id);
    if (page < 0)
        return;
    frame->SwitchPage(page);
    if (toolBar)
        toolBar->SetCountBadge(id == BTN_CLOUD_UPGRADE ? cloud : found);
}

void CToolNavigationBarEventImp::SetCountBadge(int n)
{
    if (!m_pBadge)
        return;
    char text[64] = {0};
    std::snprintf(text, sizeof(text), "%d", n);
    int digits = 1;
    for (int v = n; v >= 10; v /= 10)
        ++digits;
    // Text sizes are chosen so that every digit count fits its rectangle in
    // our bold fonts; one digit keeps the rectangle it has.
    struct Step {
        int size;
        int width;
        int offset;
    };
    static const Step steps[] = {{30, 0, 0}, {21, 32, 51}, {17, 40, 48}, {15, 46, 45}, {12, 50, 43}};
    const std::u16string wide(text, text + std::char_traits<char>::length(text));
    if (digits >= 1 && digits <= 5) {
        const Step& s = steps[digits - 1];
        m_nBadgeTextSize = s.size;
        m_pBadge->SetTextSize(s.size);
        if (s.width) {
            m_rcBadge = RectLTRB(m_nBadgeAnchor + s.offset, 20, m_nBadgeAnchor + s.offset + s.width, 60);
            m_pBadge->MoveWindow(m_rcBadge.left, 20, s.width, 40);
        }
    } else if (digits > 5) {
        // Six digits and more (a site of 100,000 devices): the five-digit
        // rectangle with the text made smaller until it fits; past the
        // smallest size the badge grows to the left, up to the caption.
        const Step& s = steps[4];
        int size = s.size;
        int textWidth = 0;
        for (;; --size) {
            m_pBadge->SetTextSize(size);
            textWidth = m_pBadge->GetTextWidth(wide.c_str()) + 4;
            if (textWidth <= s.width || size == kSmallestBadgeText)
                break;
        }
        m_nBadgeTextSize = size;
        const int right = m_nBadgeAnchor + s.offset + s.width;
        const int width = std::min(std::max(s.width, textWidth), right - m_nBadgeAnchor);
        m_rcBadge = RectLTRB(right - width, 20, right, 60);
        m_pBadge->MoveWindow(m_rcBadge.left, 20, width, 40);
    }
    m_pBadge->SetStaticText(wide.c_str());
}

void CToolNavigationBarEventImp::ShowCountArea(int show)
{
    if (!m_pBadge)
        return;
    m_pBadge->ShowWindow(show);
    m_pRefresh->ShowWindow(show);
    m_pRefresh->EnableWindow(show);
    m_bRefreshEnabled = show != 0;
    bool searching = false;
    if (auto frame = m_mainFrame.lock()) {
        if (auto search = frame->GetDeviceSearchControl())
            searching = search->IsSearching();
    }
    if (m_bRefreshEnabled) {
        m_bBusyShown = searching;
        m_pBusy->ShowWindow(searching ? 1 : 0);
        m_pRefresh->ShowWindow(searching ? 0 : 1);
    }
}

void CToolNavigationBarEventImp::ShowBusyIndicator(int show)
{
    if (!m_pBusy || !m_bRefreshEnabled)
        return;
    m_bBusyShown = show != 0;
    m_pBusy->ShowWindow(show);
    m_pRefresh->ShowWindow(show ? 0 : 1);
}

void CToolNavigationBarEventImp::ShowCloudUpgradeButton(int show)
{
    if (CSFButton* button = GetPageButton(BTN_CLOUD_UPGRADE))
        button->ShowWindow(show);
}

void CToolNavigationBarEventImp::OnRefreshClicked()
{
    if (auto frame = m_mainFrame.lock()) {
        if (auto search = frame->GetDeviceSearchControl())
            search->StartSearch();
    }
}

CSFButton* CToolNavigationBarEventImp::GetPageButton(int id) const
{
    auto it = m_pageButtons.find(id);
    return it == m_pageButtons.end() ? nullptr : it->second;
}

std::shared_ptr<CToolNavigationBarEventImp> CreateToolNavigationBar(
    const std::shared_ptr<CMainFrameEventImp>& mainFrame)
{
    auto bar = std::make_shared<CToolNavigationBarEventImp>(mainFrame);
    bar->CreateView(mainFrame ? mainFrame->GetMainWnd() : nullptr);
    return bar;
}
