// InputCheck.h comes before any Qt header: it uses a name that Qt defines as a macro.
#include "devicelist/ui/UserSearchSettingEventImp.h"
#include "base/SFStreamConvert.h"
#include "config/UIConfigStore.h"
#include "devicelist/ui/EditTextLimit.h"
#include "devicelist/ui/SearchDevEventImp.h"
#include "devicelist/ui/SearchRangeFields.h"
#include "devicestore/SearchAccount.h"
#include "devicestore/SearchType.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"
#include <QWidget>
#include <cstdio>

const char16_t* const kDefaultSearchLoginPassword = u"vader";

namespace {
std::string WToUtf8(const std::u16string& text) { return SF_SOFT_BASE::WideToUtf8(text); }

uint32_t StoredAddress(const std::u16string& text) { return IpStringToUInt(WToUtf8(text)); }
} // namespace

std::shared_ptr<CUserSearchSettingEventImp> CreateUserSearchSettingEventImp(
    std::weak_ptr<ISearchDevHost> mainFrame, std::function<std::shared_ptr<CSearchDevEventImp>()> getPage,
    bool deferContents)
{
    void* parent = nullptr;
    if (auto frame = mainFrame.lock())
        parent = frame->GetMainWnd();
    return CMainFramePageBase::MakePage<CUserSearchSettingEventImp>(
        parent, {u"Search Setting", {0, 0, 1000, 56}, 1514}, deferContents, std::move(mainFrame), std::move(getPage));
}

CUserSearchSettingEventImp::CUserSearchSettingEventImp(std::weak_ptr<ISearchDevHost> mainFrame,
                                                       std::function<std::shared_ptr<CSearchDevEventImp>()> getPage)
    : m_pMainFrame(std::move(mainFrame)), m_getPage(std::move(getPage))
{
    // The login password is a setting of the store; it starts with its default
    // value, and a value already set is kept.
    CUIConfigStore::Instance().Update([](UIConfigValues& v) {
        if (v.Password.empty())
            v.Password = kDefaultSearchLoginPassword;
    });
}

CUserSearchSettingEventImp::~CUserSearchSettingEventImp()
{
    DeletePageView();
}

int CUserSearchSettingEventImp::OnCreate()
{
    const UIConfigValues values = CUIConfigStore::Instance().GetValues();
    m_start.user = values.User;
    m_start.current = values.Boadcast != 0;
    m_start.other = values.Unicast != 0;
    m_start.rangeStart = values.UnicastAddS;
    m_start.rangeEnd = values.UnicastAddE;
    BuildContentsUnlessDeferred();
    return 1;
}

CSFStatic* CUserSearchSettingEventImp::CreateLabel(const char16_t* text, unsigned int align, bool title)
{
    if (title)
        return CreateTitleStatic(text, RECT{0, 0, 100, 30});
    CSFStatic* label = CreateSFStatic(nullptr);
    label->Create(GetLangText(text), WS_VISIBLE, RECT{0, 0, 100, 30}, ISFViewEvent::GetUIWnd(), 0);
    label->SetTextAlignFlag(align);
    return label;
}

// A one-pixel rule: the border picture (one colour) stretched over the line.
CSFPictureCtrl* CUserSearchSettingEventImp::CreateRule()
{
    CSFPictureCtrl* line = CreateSFPictureCtrl(this);
    line->Create(u"", WS_VISIBLE, RECT{0, 0, 10, 1}, ISFViewEvent::GetUIWnd(), static_cast<unsigned int>(-1));
    line->SetImage(u"border.png", false);
    return line;
}

// Built ahead in two parts, the account and search mode entries and then the
// range and the button (what lays the page out waits for both).
void CUserSearchSettingEventImp::BuildContentsPart(int)
{
    void* wnd = ISFViewEvent::GetUIWnd();
    m_pPicTitle = CreateSFPictureCtrl(this);
    m_pPicTitle->Create(u"", kStyleHidden, RECT{0, 0, 0, 0}, wnd, -1);
    m_pPicTitle->SetImage(u"tittle.png", false);
    m_pPicTitle->ShowWindow(0);
    // The list of local addresses is never shown: the search binds to them all.
    ImageComboBoxStyle comboSkin;
    comboSkin.comboImage = u"ComboBox.png";
    m_pComboLocal = CreateSFComboBox(nullptr);
    m_pComboLocal->Create(kStyleHidden, RECT{0, 0, 0, 0}, wnd, 0);
    m_pComboLocal->SetSkin(&comboSkin);
    m_pComboLocal->ShowWindow(0);

    m_pTitleAccount = CreateLabel(u"Login Account", 0x24, true);
    m_pRule1 = CreateRule();
    m_pLabelUser = CreateLabel(u"Username", 4, false);
    m_pEditUser = CreateSFEditCtrl(this, 1);
    m_pEditUser->SetSkin(u"bg_edit.png");
    m_pEditUser->Create(WS_VISIBLE, RECT{162, 82, 477, 116}, wnd, 1118, false, 0);
    m_pEditUser->SetWindowTextW(m_start.user.c_str());
    m_pLabelPassword = CreateLabel(u"Password", 4, false);
    m_pEditPassword = CreateSFEditCtrl(this, 1);
    m_pEditPassword->SetSkin(u"bg_edit.png");
    m_pEditPassword->Create(WS_VISIBLE, RECT{162, 139, 477, 173}, wnd, 1119, true, 0);

    m_pTitleSearch = CreateLabel(u"Search Setting", 0x24, true);
    m_pRule2 = CreateRule();
    m_pLabelMode = CreateLabel(u"Search Mode", 4, false);
    m_pCheckCurrent = CreateCheckBox(GetLangText(u"current network search"), 1079, wnd, this, true);
    m_pCheckCurrent->SetCheck(m_start.current ? 1 : 0);
    m_pCheckOther = CreateCheckBox(GetLangText(u"other network search"), 1080, wnd, this, true);
    m_pCheckOther->SetCheck(m_start.other ? 1 : 0);
}

void CUserSearchSettingEventImp::BuildContents()
{
    if (!BeginContents())
        return;
    void* wnd = ISFViewEvent::GetUIWnd();
    m_pLabelStart = CreateLabel(u"Start IP", 4, false);
    m_pIPStart = CreateSFIPAddressCtrl(this);
    m_pIPStart->Create(WS_VISIBLE, RECT{162, 312, 477, 346}, wnd, 1081, true);
    m_pLabelEnd = CreateLabel(u"End IP", 4, false);
    m_pIPEnd = CreateSFIPAddressCtrl(this);
    m_pIPEnd->Create(WS_VISIBLE, RECT{162, 374, 477, 408}, wnd, 1082, true);
    SetRangeFields(StoredAddress(m_start.rangeStart), StoredAddress(m_start.rangeEnd));
    m_pIPStart->EnableWindow(m_start.other ? 1 : 0);
    m_pIPEnd->EnableWindow(m_start.other ? 1 : 0);

    m_pRule3 = CreateRule();
    m_pBtnOK = CreateStyledButton(GetLangText(u"OK"), 505, wnd, this, 0);
    // Laid out at the page's present size (its size events came before).
    if (m_nLayoutWidth >= 0)
        LayOut(m_nLayoutWidth);
}

CSFStatic* CUserSearchSettingEventImp::CreateTitleStatic(const char16_t* text, const RECT& rect)
{
    CSFStatic* label = CreateSFStatic(nullptr);
    label->Create(GetLangText(text), WS_VISIBLE, rect, ISFViewEvent::GetUIWnd(), -1);
    label->SetTextAlignFlag(0x24);
    label->SetTextColor(kTextGrey33);
    label->SetTextBold(1);
    label->SetTextSize(14);
    return label;
}

void CUserSearchSettingEventImp::FillLocalAddressList()
{
    BuildContents();
    if (!m_pComboLocal)
        return;
    for (const std::string& address : GetLocalIPv4Addresses()) {
        if (address == "0.0.0.0" || address == "127.0.0.1")
            continue;
        m_pComboLocal->AddString(SF_SOFT_BASE::Utf8ToWide(address).c_str());
    }
    if (m_pComboLocal->GetCount() == 0)
        return;
    m_pComboLocal->SetCurSel(0);
    char16_t first[64] = {0};
    m_pComboLocal->GetLBText(0, first, 63);
    SetSearchLocalAddress(first);
    SetSearchLocalAddress(u"");
}

void CUserSearchSettingEventImp::OnSize(unsigned int, int w, int h)
{
    if (!m_pView)
        return;
    // The page's own move reports back here; that report is not laid out again.
    if (w == m_nSelfWidth && h == m_nSelfHeight)
        return;
    m_pView->MoveWindow(8, 172, w - 16, h - 23);
    if (QWidget* view = static_cast<QWidget*>(ISFViewEvent::GetUIWnd())) {
        m_nSelfWidth = view->width();
        m_nSelfHeight = view->height();
    }
    m_nLayoutWidth = w;
    LayOut(w);
}

void CUserSearchSettingEventImp::LayOut(int w)
{
    if (!m_contentsBuilt)
        return;
    PlaceLTRB(m_pTitleAccount, 32, 24, 232, 58);
    PlaceLTRB(m_pRule1, 32, 58, w - 36, 59);
    PlaceLTRB(m_pLabelUser, 32, 82, 162, 116);
    PlaceLTRB(m_pEditUser, 162, 82, 477, 116);
    PlaceLTRB(m_pLabelPassword, 32, 139, 162, 173); // as wide as the other labels: the entry starts at 162
    PlaceLTRB(m_pEditPassword, 162, 139, 477, 173);
    PlaceLTRB(m_pTitleSearch, 32, 198, 232, 232);
    PlaceLTRB(m_pRule2, 32, 232, w - 36, 233);
    PlaceLTRB(m_pLabelMode, 32, 256, 162, 290);
    // Wide enough for the English captions.
    PlaceLTRB(m_pCheckCurrent, 162, 259, 340, 284);
    PlaceLTRB(m_pCheckOther, 350, 259, 540, 284);
    PlaceLTRB(m_pLabelStart, 32, 313, 162, 347);
    PlaceLTRB(m_pIPStart, 162, 312, 477, 346);
    PlaceLTRB(m_pLabelEnd, 32, 370, 162, 404);
    PlaceLTRB(m_pIPEnd, 162, 374, 477, 408);
    PlaceLTRB(m_pRule3, 32, 504, w - 36, 505);
    PlaceLTRB(m_pBtnOK, w - 142, 517, w - 64, 551);
    PlaceLTRB(m_pPicTitle, 0, 0, 0, 0);
    m_pPicTitle->ShowWindow(0);
}

void CUserSearchSettingEventImp::RADIO_OnClicked(int checked, int id, POINT point) { OnRadioClicked(checked, id, point); }

void CUserSearchSettingEventImp::EnableRange(bool enable)
{
    m_pIPStart->EnableWindow(enable ? 1 : 0);
    m_pIPEnd->EnableWindow(enable ? 1 : 0);
    m_pLabelStart->EnableWindow(enable ? 1 : 0);
    m_pLabelEnd->EnableWindow(enable ? 1 : 0);
}

void CUserSearchSettingEventImp::OnRadioClicked(int checked, int id, POINT)
{
    if (id == 1080)
        EnableRange(checked != 0);
}

void CUserSearchSettingEventImp::EDIT_OnTextChange(unsigned int id, char16_t* text)
{
    if (id == 1118)
        LimitEditUtf8(m_pEditUser, text, 31);
    else if (id == 1119)
        LimitEditUtf8(m_pEditPassword, text, 32);
}

void CUserSearchSettingEventImp::EDIT_OnIPTextChange(unsigned int id, char16_t* text, unsigned int field)
{
    if (field < 1 || field > 3 || !text || m_bSettingRange)
        return;
    CSFIPAddressCtrl* other = id == 1081 ? m_pIPEnd : id == 1082 ? m_pIPStart : nullptr;
    if (!other)
        return;
    uint32_t value = 0;
    for (int i = 0; i < 9 && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = value * 10 + static_cast<uint32_t>(text[i] - u'0');
    m_bSettingRange = true;
    other->SetAddressOnline(value & 0xFF, field, 0);
    m_bSettingRange = false;
}

void CUserSearchSettingEventImp::OnKeyDown(unsigned int, unsigned int key)
{
    if (key == 13)
        OnBtnOK();
    else if (key == 27)
        OnCancel();
}

void CUserSearchSettingEventImp::Message(const char16_t* text, const char16_t* title)
{
    const std::u16string body = GetLangTextString(text);
    const std::u16string caption = GetLangTextString(title);
    ShowMessageBox(body.c_str(), caption.c_str(), ISFViewEvent::GetUIWnd(), 0, 0);
}

void CUserSearchSettingEventImp::SetRangeFields(uint32_t start, uint32_t end)
{
    BuildContents();
    if (!m_pIPStart)
        return;
    // The fields report programmatic changes too; those are not the user's
    // octet edits and must not be copied across.
    m_bSettingRange = true;
    m_pIPStart->SetAddress(static_cast<DWORD>(start));
    m_pIPEnd->SetAddress(static_cast<DWORD>(end));
    m_bSettingRange = false;
}

void CUserSearchSettingEventImp::OnBtnOK()
{
    BuildContents();
    if (!m_pBtnOK)
        return;
    const SearchRangeFields range = ReadSearchRange(m_pIPStart, m_pIPEnd);
    const bool current = m_pCheckCurrent->GetCheck() != 0;
    const bool other = m_pCheckOther->GetCheck() != 0;

    if (other) {
        // A refused range is not kept: the fields show the stored one again.
        if (const char16_t* error = SearchRangeError(range)) {
            Message(error, u"Error");
            const UIConfigValues stored = CUIConfigStore::Instance().GetValues();
            SetRangeFields(StoredAddress(stored.UnicastAddS), StoredAddress(stored.UnicastAddE));
            return;
        }
    }
    StoreSearchKinds(current, other, range);
    const int searchType = SearchTypeOf(current, other);

    char16_t user[33] = {0};
    m_pEditUser->GetWindowTextW(user, 33);
    user[32] = 0;
    const std::string userUtf8 = WToUtf8(user);
    if (!IsValidUserName(userUtf8.c_str(), static_cast<int>(userUtf8.size()))) {
        Message(u"User Name shall only contain numbers, letters '@', '.' and '_'.", u"Attention");
        return;
    }
    char16_t password[64] = {0};
    m_pEditPassword->GetWindowTextW(password, 64);
    password[63] = 0;
    if (!HasNoIllegalChars(password, static_cast<int>(std::u16string(password).size()), false)) {
        Message(u"Password shall only contain letters or numbers or symbols(except'''、'\"'、':'、';'、'&').",
                u"Attention");
        return;
    }
    CUIConfigStore::Instance().Update([&](UIConfigValues& v) {
        v.Password = password;
        v.User = user;
    });
    SetSearchLocalAddress(u"");

    const uint32_t count = static_cast<uint32_t>(range.end) - static_cast<uint32_t>(range.start) + 1u;
    if (auto page = m_getPage ? m_getPage() : nullptr) {
        page->SetSearchSetting(searchType, static_cast<int>(count), range.startText);
        page->StartSearch();
    }
    if (!CUIConfigStore::Instance().Save())
        Message(u"Failed to save the settings.", u"Attention");
}
