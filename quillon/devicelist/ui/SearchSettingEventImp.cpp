#include "devicelist/ui/SearchSettingEventImp.h"
#include "base/SFStreamConvert.h"

#include "config/UIConfigStore.h"
#include "devicelist/ui/SearchDevEventImp.h"
#include "devicelist/ui/SearchRangeFields.h"
#include "devicestore/SearchType.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFWinTypes.h"
#include "widgets/SFWindowStyles.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const int kWidth = 600;
const int kHeight = 330;

uint32_t StoredAddress(const std::u16string& text) { return IpStringToUInt(SF_SOFT_BASE::WideToUtf8(text)); }

} // namespace

std::shared_ptr<CSearchSettingEventImp> CreateSearchSettingEventImp(const std::weak_ptr<CSearchDevEventImp>& page)
{
    auto dialog = std::make_shared<CSearchSettingEventImp>(page);
    dialog->Init();
    return dialog;
}

CSearchSettingEventImp::CSearchSettingEventImp(const std::weak_ptr<CSearchDevEventImp>& page) : m_page(page)
{
    m_messageBox = [this](const char16_t* text, const char16_t* title) {
        ShowMessageBox(text, title, GetUIWnd(), 0, 0);
    };
}

CSearchSettingEventImp::~CSearchSettingEventImp()
{
    m_pDialog = nullptr;
    delete m_dialogWidget.data();
}

int CSearchSettingEventImp::Init()
{
    void* parent = nullptr;
    if (auto page = m_page.lock())
        parent = page->GetView() ? page->GetView()->GetUIWnd() : nullptr;
    m_pDialog = CreateFramedDialog(this, parent, u"Setting", kWidth, kHeight);
    m_dialogWidget = dynamic_cast<QWidget*>(m_pDialog);
    return 0;
}

void CSearchSettingEventImp::RetranslateTitle()
{
    if (m_pDialog)
        m_pDialog->SetWindowTextW(
            QCoreApplication::translate("CSearchSettingEventImp", "Setting").toStdU16String().c_str());
}

int CSearchSettingEventImp::OnInitDialog(int first)
{
    if (!first)
        return 1;
    void* wnd = GetUIWnd();
    m_pClose = CreateCloseButton(2, wnd, this, kWidth);
    ImageCheckBox skin = TwoStateSkin<ImageCheckBox>(u"Select_Check.png", u"Select_unCheck.png", u"Select_Check.png",
                                                     u"Select_unCheck.png");
    auto box = [this, wnd, &skin](int id, const RECT& rc) {
        CSFCheckBox* check = CreateSFCheckBox(this);
        check->SetSkin(&skin);
        check->Create("", WS_VISIBLE, rc, wnd, id);
        return check;
    };
    auto label = [wnd](const char16_t* key, const RECT& rc) {
        CSFStatic* text = CreateSFStatic(nullptr);
        text->Create(GetLangText(key), WS_VISIBLE, rc, wnd, 0);
        text->SetTextAlignFlag(0);
        return text;
    };
    auto field = [wnd](const RECT& rc) {
        CSFIPAddressCtrl* ip = CreateSFIPAddressCtrl(nullptr);
        ip->Create(WS_VISIBLE, rc, wnd, 0, false);
        ip->EnableWindow(1);
        return ip;
    };
    m_pCheckCurrent = box(1079, RECT{120, 80, 136, 96});
    label(u"current network search", RECT{146, 80, 346, 100});
    m_pCheckOther = box(1080, RECT{350, 80, 366, 96});
    label(u"other network search", RECT{386, 80, 586, 100});
    label(u"Start IP", RECT{166, 160, 366, 180});
    m_pIPStart = field(RECT{240, 155, 440, 185});
    label(u"End IP", RECT{166, 200, 366, 220});
    m_pIPEnd = field(RECT{240, 195, 440, 225});
    m_pBtnOK = CreateStyledButton(GetLangText(u"OK"), 505, wnd, this, 0);
    m_pBtnOK->MoveWindow(520, 295, 72, 25);
    ShowStored();
    return 1;
}

void CSearchSettingEventImp::ShowStored()
{
    const UIConfigValues values = CUIConfigStore::Instance().GetValues();
    if (m_pCheckCurrent)
        m_pCheckCurrent->SetCheck(values.Boadcast ? 1 : 0);
    if (m_pCheckOther)
        m_pCheckOther->SetCheck(values.Unicast ? 1 : 0);
    if (m_pIPStart)
        m_pIPStart->SetAddress(static_cast<DWORD>(StoredAddress(values.UnicastAddS)));
    if (m_pIPEnd)
        m_pIPEnd->SetAddress(static_cast<DWORD>(StoredAddress(values.UnicastAddE)));
}

void CSearchSettingEventImp::Message(const char16_t* text, const char16_t* title)
{
    const std::u16string body = GetLangTextString(text);
    const std::u16string caption = GetLangTextString(title);
    if (m_messageBox)
        m_messageBox(body.c_str(), caption.c_str());
}

void CSearchSettingEventImp::Check_OnCheckStateChanged(int check, int id, POINT)
{
    if (id != 1080)
        return;
    if (m_pIPStart)
        m_pIPStart->EnableWindow(check ? 1 : 0);
    if (m_pIPEnd)
        m_pIPEnd->EnableWindow(check ? 1 : 0);
}

void CSearchSettingEventImp::Dlg_OnCancel()
{
    ShowStored();
}

void CSearchSettingEventImp::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 13) {
        OnBtnOK();
    } else if (key == 27) {
        ShowStored();
        if (m_pDialog)
            m_pDialog->MFCCancel();
    }
}

void CSearchSettingEventImp::OnBtnOK()
{
    if (!m_pIPStart || !m_pIPEnd || !m_pCheckCurrent || !m_pCheckOther)
        return;
    const SearchRangeFields range = ReadSearchRange(m_pIPStart, m_pIPEnd);
    int currentState = 0, otherState = 0;
    m_pCheckCurrent->GetCheck(&currentState);
    m_pCheckOther->GetCheck(&otherState);
    const bool current = currentState != 0;
    const bool other = otherState != 0;

    if (other) {
        if (const char16_t* error = SearchRangeError(range)) {
            Message(error, u"Error");
            ShowStored();
            return;
        }
    }
    StoreSearchKinds(current, other, range);
    const int searchType = SearchTypeOf(current, other);
    const uint32_t count = static_cast<uint32_t>(range.end) - static_cast<uint32_t>(range.start) + 1u;
    if (auto page = m_page.lock()) {
        page->SetSearchSetting(searchType, static_cast<int>(count), range.startText);
        page->StartSearch();
    }
    if (!CUIConfigStore::Instance().Save())
        Message(u"Failed to save the settings.", u"Attention");
    if (m_pDialog)
        m_pDialog->MFCOK();
}
