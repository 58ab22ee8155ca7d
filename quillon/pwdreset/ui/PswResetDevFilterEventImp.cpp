#include "pwdreset/ui/PswResetDevFilterEventImp.h"
#include "base/SFStreamConvert.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"
#include <QWidget>

namespace {
// All first, then the six kinds in their column order, with their mask bits.
const struct {
    int id;
    const char16_t* text;
    uint32_t bit;
} kItems[7] = {{1018, u"All", 0},   {1012, u"IPC", 1},  {1015, u"SD", 2},     {1013, u"DVR", 4},
               {1141, u"NVR", 8},   {1284, u"ACS", 32}, {1017, u"Others", 16}};
} // namespace

std::shared_ptr<CPswResetDevFilterEventImp> CreatePswResetDevFilterEventImp(
    const std::weak_ptr<IPwdResetFilterOwner>& page, void* parentWnd)
{
    auto panel = std::make_shared<CPswResetDevFilterEventImp>(page, parentWnd);
    panel->Create();
    return panel;
}

CPswResetDevFilterEventImp::CPswResetDevFilterEventImp(const std::weak_ptr<IPwdResetFilterOwner>& page,
                                                       void* parentWnd)
    : m_page(page), m_pParentWnd(parentWnd)
{
}

CPswResetDevFilterEventImp::~CPswResetDevFilterEventImp()
{
    // The panel's window and its controls report to this object: they go with it.
    delete static_cast<QWidget*>(ISFViewEvent::GetUIWnd());
}

void CPswResetDevFilterEventImp::Create()
{
    m_pView = CreateSFView(this);
    m_pView->SetBGClr(0xFFFFFF);
    m_pView->SetFrameClr(0xFFFFFF, 1);
    m_pView->Create(nullptr, u"PswResetDevFilter", kStyleChildVisible, RECT{0, 70, 180, 680}, m_pParentWnd, 116);
}

int CPswResetDevFilterEventImp::OnCreate()
{
    void* wnd = ISFViewEvent::GetUIWnd();
    m_pSeparator = CreateSFPictureCtrl(nullptr);
    m_pSeparator->Create(u"", WS_VISIBLE, RECT{550, 18, 551, 60}, wnd, static_cast<unsigned int>(-1));
    m_pSeparator->SetImage(u"filterSeperater.png", false);
    ImageRadioBox skin =
        TwoStateSkin<ImageRadioBox>(u"opearate_title_light_click.png", u"opearate_title_light_normal.png",
                                    u"opearate_title_light_click.png", u"opearate_title_light_normal.png");
    for (int i = 0; i < 7; ++i) {
        CSFRadioBox* item = CreateSFRadioBox(this);
        item->SetSkin(&skin);
        item->Create(GetLangText(kItems[i].text), kStyleVisibleTabStop, RECT{0, 40 * i, 180, 40 * i + 40}, wnd,
                     static_cast<unsigned int>(kItems[i].id));
        item->SetTextAlign(0);
        item->SetTextOffset(-160);
        item->SetTextColorEx(kTextCheckedBlue, kTextGreyB9);
        item->SetCheck(1);
        m_pItems[i] = item;
    }
    m_pSearch = CreateSFEditCtrl(this, 1);
    m_pSearch->SetSkin(u"bg_edit.png");
    m_pSearch->Create(kStyleVisibleTabStop, RECT{571, 260, 721, 284}, wnd, 1062, false, 0);
    m_pSearch->SetBgTip(GetLangText(u"SearchHolder"));
    ImageButtonStyle button;
    FillImageButtonStyle(&button, u"icon_search.png", u"icon_search.png", u"icon_search.png");
    // Made hidden, as the page keeps the whole panel: its search is the page's own.
    m_pSearchBtn = CreateSFButton(nullptr);
    m_pSearchBtn->SetSkin(&button);
    m_pSearchBtn->Create(u"", kStyleTabStop, RectXYWH(0, 0, 30, 30), wnd, 1063);
    m_pSearchBtn->MoveWindow(731, 260, 20, 20);
    return 1;
}

void CPswResetDevFilterEventImp::PlaceItems()
{
    for (int i = 0; i < 7; ++i)
        if (m_pItems[i])
            m_pItems[i]->MoveWindow(0, 40 * i, 180, 40);
}

void CPswResetDevFilterEventImp::OnSize(unsigned int, int, int) { PlaceItems(); }

CSFRadioBox* CPswResetDevFilterEventImp::GetItem(int id) const
{
    for (int i = 0; i < 7; ++i)
        if (kItems[i].id == id)
            return m_pItems[i];
    return nullptr;
}

uint32_t CPswResetDevFilterEventImp::GetDevTypeMask() const
{
    uint32_t mask = 0;
    for (int i = 1; i < 7; ++i)
        if (m_pItems[i] && m_pItems[i]->GetCheck())
            mask |= kItems[i].bit;
    return mask;
}

std::string CPswResetDevFilterEventImp::GetSearchText() const
{
    if (!m_pSearch)
        return std::string();
    char16_t buffer[64] = {0};
    m_pSearch->GetWindowTextW(buffer, 64);
    return SF_SOFT_BASE::WideToUtf8(buffer);
}

void CPswResetDevFilterEventImp::ClearSearchText()
{
    if (m_pSearch)
        m_pSearch->SetWindowTextW(u"");
}

void CPswResetDevFilterEventImp::SelectAllTypes()
{
    for (int i = 1; i < 7; ++i)
        if (m_pItems[i])
            m_pItems[i]->SetCheck(1);
    if (auto page = m_page.lock())
        page->RefreshFilter();
}

void CPswResetDevFilterEventImp::RADIO_OnClicked(int checked, int id, POINT)
{
    CSFRadioBox* item = GetItem(id);
    auto page = m_page.lock();
    if (!item || !page)
        return;
    if (page->IsResetting()) {
        item->SetCheck(checked ? 0 : 1);
        if (page->IsResetting())
            ShowMessageBox(GetLangText(u"Password reset in progress, please wait..."), GetLangText(u"Attention"),
                           ISFViewEvent::GetUIWnd(), 0, 0);
        return;
    }
    if (!page->RefreshFilter()) {
        item->SetCheck(checked ? 0 : 1);
        return;
    }
    if (id == 1018) {
        for (int i = 1; i < 7; ++i)
            if (m_pItems[i])
                m_pItems[i]->SetCheck(1);
        return;
    }
    if (!checked) {
        m_pItems[0]->SetCheck(0);
        return;
    }
    for (int i = 1; i < 7; ++i)
        if (m_pItems[i] && !m_pItems[i]->GetCheck())
            return;
    m_pItems[0]->SetCheck(1);
}

void CPswResetDevFilterEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t*)
{
    if (id == 1062)
        OnSearch();
}

void CPswResetDevFilterEventImp::OnSearch()
{
    auto page = m_page.lock();
    if (!page)
        return;
    if (page->IsResetting()) {
        ClearSearchText();
        ShowMessageBox(GetLangText(u"Password reset in progress, please wait..."), GetLangText(u"Attention"),
                       ISFViewEvent::GetUIWnd(), 0, 0);
        return;
    }
    if (!page->RefreshFilter())
        ClearSearchText();
}
