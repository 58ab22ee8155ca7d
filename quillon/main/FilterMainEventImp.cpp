#include "main/FilterMainEventImp.h"

#include "helper/LangText.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

namespace {

} // namespace

CFilterMainEventImp::CFilterMainEventImp(const std::weak_ptr<IFilterPanelHost>& page) : m_page(page)
{
    m_messageBox = [this](const char16_t* text, const char16_t* title) {
        return ShowMessageBox(text, title, GetUIWnd(), 0, 0);
    };
}

CFilterMainEventImp::~CFilterMainEventImp()
{
    m_pView = nullptr;
    delete m_viewWidget.data();
}

void CFilterMainEventImp::CreateView(void* parent)
{
    m_pView = CreateSFView(this);
    if (!m_pView)
        return;
    m_viewWidget = dynamic_cast<QWidget*>(m_pView);
    m_pView->SetBGClr(0xFFFFFF);
    m_pView->SetFrameClr(0xFFFFFF, 1);
    RECT rc{0, 70, 180, 680};
    m_pView->Create(u"", u"Filter", kStyleChildVisible, rc, parent, 103);
}

int CFilterMainEventImp::OnCreate()
{
    void* wnd = GetUIWnd();
    ImageRadioBox skin =
        TwoStateSkin<ImageRadioBox>(u"opearate_title_light_click.png", u"opearate_title_light_normal.png",
                                    u"opearate_title_light_click.png", u"opearate_title_light_normal.png");
    auto separator = [wnd](int x) {
        CSFPictureCtrl* picture = CreateSFPictureCtrl(nullptr);
        picture->Create(u"", kStyleChildVisible, RectXYWH(x, 10, 1, 58), wnd, static_cast<unsigned int>(-1));
        picture->SetImage(u"filterSeperater.png", false);
        return picture;
    };
    // Independent check items; textOffset -1 leaves the offset alone.
    auto item = [this, wnd, &skin](const char16_t* key, int id, int y, int offset, bool typeItem) {
        CSFRadioBox* box = CreateSFRadioBox(this);
        box->SetSkin(&skin);
        box->Create(GetLangText(key), kStyleVisibleTabStop, RectXYWH(0, y, 180, 40), wnd, id);
        box->SetTextOffset(offset);
        if (typeItem) {
            box->SetTextAlign(0);
            box->SetTextColorEx(kTextCheckedBlue, kTextGreyB9);
        }
        box->SetCheck(1);
        return box;
    };
    m_pSeparator1 = separator(550);
    m_pAll = item(u"All", FILTER_ID_ALL, 0, -160, true);
    m_pIPv4 = item(u"IPV4", FILTER_ID_IPV4, 0, -160, false);
    m_pIPv4->SetCheck(0);
    m_pIPv4->ShowWindow(0);
    m_pIPv6 = item(u"IPV6", FILTER_ID_IPV6, 0, -160, false);
    m_pIPv6->SetCheck(0);
    m_pIPv6->ShowWindow(0);
    m_pIPC = item(u"IPC", FILTER_ID_IPC, 40, -160, true);
    m_pSD = item(u"SD", FILTER_ID_SD, 80, -160, true);
    m_pDVR = item(u"DVR", FILTER_ID_DVR, 120, -160, true);
    m_pNVR = item(u"NVR", FILTER_ID_NVR, 160, -160, true);
    m_pACS = item(u"ACS", FILTER_ID_ACS, 200, -160, true);
    m_pOthers = item(u"Others", FILTER_ID_OTHERS, 240, -160, true);
    m_pSeparator2 = separator(180);
    m_pSeparator2->ShowWindow(0);
    m_pUnInit = item(u"UnInit", FILTER_ID_UNINIT, 200, -20, false);
    m_pUnInit->ShowWindow(0);
    m_pInit = item(u"Init", FILTER_ID_INIT, 240, -20, false);
    m_pInit->ShowWindow(0);

    m_pIPVersion = CreateSFComboBox(this);
    ImageComboBoxStyle comboSkin;
    comboSkin.comboImage = u"ComboBox_small.png";
    comboSkin.comboNormalRect = u"0,0,88,21";
    comboSkin.comboHoverRect = u"0,22,88,22";
    comboSkin.comboOpenBelowRect = u"0,44,88,22";
    comboSkin.comboOpenAboveRect = u"0,66,88,22";
    m_pIPVersion->SetSkin(&comboSkin);
    m_pIPVersion->Create(kStyleChildVisibleTabStop, RectXYWH(0, 290, 88, 22), wnd, FILTER_ID_IP_VERSION);
    m_pIPVersion->AddString(GetLangText(u"IPV4"));
    m_pIPVersion->AddString(GetLangText(u"IPV6"));
    m_pIPVersion->SetCurSel(0);
    m_pIPVersion->ShowWindow(0);

    m_pSearch = CreateSFEditCtrl(this, 1);
    m_pSearch->Create(kStyleVisibleBorderTabStop, RectXYWH(0, 322, 150, 24), wnd, FILTER_ID_SEARCH_EDIT, false, 0);
    m_pSearch->SetSkin(u"bg_edit.png");
    m_pSearch->ShowWindow(0);
    m_pSearchButton = CreateSFButton(nullptr);
    ImageButtonStyle searchSkin = ButtonSkin(u"icon_search.png");
    m_pSearchButton->SetSkin(&searchSkin);
    m_pSearchButton->Create(u"", kStyleHidden, RectXYWH(160, 322, 20, 20), wnd, FILTER_ID_SEARCH_BUTTON);
    m_pSearchButton->ShowWindow(0);
    m_nLastIPVersion = 0;
    return 1;
}

CSFRadioBox* CFilterMainEventImp::GetItem(int id) const
{
    switch (id) {
    case FILTER_ID_ALL: return m_pAll;
    case FILTER_ID_IPV4: return m_pIPv4;
    case FILTER_ID_IPV6: return m_pIPv6;
    case FILTER_ID_IPC: return m_pIPC;
    case FILTER_ID_SD: return m_pSD;
    case FILTER_ID_DVR: return m_pDVR;
    case FILTER_ID_NVR: return m_pNVR;
    case FILTER_ID_ACS: return m_pACS;
    case FILTER_ID_OTHERS: return m_pOthers;
    case FILTER_ID_UNINIT: return m_pUnInit;
    case FILTER_ID_INIT: return m_pInit;
    default: return nullptr;
    }
}

void CFilterMainEventImp::Message(const char16_t* key)
{
    const std::u16string text = GetLangTextString(key);
    const std::u16string title = GetLangTextString(u"Attention");
    if (m_messageBox)
        m_messageBox(text.c_str(), title.c_str());
}

bool CFilterMainEventImp::RefuseWhileBusy(int id, int checked)
{
    auto page = m_page.lock();
    const char16_t* refusal = nullptr;
    if (!page)
        return true;
    if (page->IsModifyIPRunning())
        refusal = u"Modifying,please wait...";
    else if (!page->RefreshFilter())
        refusal = u"Searching,please wait...";
    if (!refusal)
        return false;
    if (CSFRadioBox* clicked = GetItem(id))
        clicked->SetCheck(checked ? 0 : 1);
    Message(refusal);
    return true;
}

void CFilterMainEventImp::RADIO_OnClicked(int checked, int id, POINT)
{
    CSFRadioBox* const types[] = {m_pIPC, m_pSD, m_pDVR, m_pNVR, m_pACS, m_pOthers};
    switch (id) {
    case FILTER_ID_ALL:
        if (RefuseWhileBusy(id, checked))
            return;
        for (CSFRadioBox* type : types)
            type->SetCheck(checked ? 1 : 0);
        return;
    case FILTER_ID_IPC:
    case FILTER_ID_SD:
    case FILTER_ID_DVR:
    case FILTER_ID_NVR:
    case FILTER_ID_ACS:
    case FILTER_ID_OTHERS: {
        if (RefuseWhileBusy(id, checked))
            return;
        if (!checked) {
            m_pAll->SetCheck(0);
            return;
        }
        bool all = true;
        for (CSFRadioBox* type : types)
            all = all && type->GetCheck() != 0;
        if (all)
            m_pAll->SetCheck(1);
        return;
    }
    case FILTER_ID_UNINIT:
    case FILTER_ID_INIT:
        RefuseWhileBusy(id, checked);
        return;
    default:
        return;
    }
}

void CFilterMainEventImp::SelectChanged(int, int index)
{
    auto page = m_page.lock();
    if (!page)
        return;
    if (!page->RefreshFilter()) {
        m_pIPVersion->SetCurSel(m_nLastIPVersion);
        Message(u"Searching,please wait...");
        return;
    }
    m_nLastIPVersion = index;
    const int selection = m_pIPVersion->GetCurSel();
    const int mode = selection == 0 ? 4 : (selection == 1 ? 6 : 10);
    page->SetIPv4Mode(mode == 4);
}

void CFilterMainEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t*)
{
    if (id == FILTER_ID_SEARCH_EDIT)
        OnSearch();
}

void CFilterMainEventImp::OnSearch()
{
    auto page = m_page.lock();
    if (page && !page->RefreshFilter() && m_pSearch)
        m_pSearch->SetWindowTextW(u"");
}

void CFilterMainEventImp::CheckAllDeviceTypes()
{
    auto page = m_page.lock();
    if (!page || !page->RefreshFilter())
        return;
    for (CSFRadioBox* type : {m_pIPC, m_pSD, m_pDVR, m_pNVR, m_pACS, m_pOthers})
        type->SetCheck(1);
}

std::shared_ptr<CFilterMainEventImp> CreateFilterMainEventImp(const std::shared_ptr<IFilterPanelHost>& page)
{
    auto panel = std::make_shared<CFilterMainEventImp>(page);
    panel->CreateView(page ? page->GetPageWindow() : nullptr);
    return panel;
}
