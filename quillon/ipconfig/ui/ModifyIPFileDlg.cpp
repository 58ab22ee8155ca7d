#include "ipconfig/ui/ModifyIPFileDlg.h"

#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "ipconfig/AddressPlan.h"
#include "widgets/SFWindowStyles.h"

#include <string>

namespace {
constexpr int kWidth = 480;
constexpr int kHeight = 360;

std::u16string Title(int count)
{
    std::u16string title = GetLangTextString(u"Modify IP  ( Number of selected devices:%1 )");
    const std::string n = std::to_string(count);
    const size_t at = title.find(u"%1");
    if (at != std::u16string::npos)
        title.replace(at, 2, std::u16string(n.begin(), n.end()));
    return title;
}

// The four fields of an address control as text; false when one is blank.
bool ReadAddress(CSFIPAddressCtrl* ctrl, std::string& text)
{
    BYTE f0 = 0, f1 = 0, f2 = 0, f3 = 0;
    if (!ctrl || ctrl->GetAddress(f0, f1, f2, f3) != 0)
        return false;
    text = std::to_string(f0) + "." + std::to_string(f1) + "." + std::to_string(f2) + "." + std::to_string(f3);
    return true;
}
} // namespace

std::shared_ptr<CModifyIPFileDlg> CreateModifyIPFileDlg(void* parent, CModifyIPFileDlg::StartFn start)
{
    auto dialog = std::make_shared<CModifyIPFileDlg>(parent, std::move(start));
    dialog->Initialize();
    return dialog;
}

CModifyIPFileDlg::CModifyIPFileDlg(void* parent, StartFn start) : m_parent(parent), m_start(std::move(start)) {}

CModifyIPFileDlg::~CModifyIPFileDlg()
{
    if (m_pDialog)
        DestroySFDialog(m_pDialog);
}

void CModifyIPFileDlg::Initialize()
{
    DialogStyle style;
    SetDialogFrameStyle(&style);
    m_pDialog = CreateSFDialog(this, m_parent, 0);
    m_pDialog->SetSkin(&style);
    m_pDialog->MoveWindow(0, 0, kWidth, kHeight);
    m_pDialog->Create(u"Modify IP", m_parent);
    m_pDialog->SetWindowTextW(Title(0).c_str());
    m_pDialog->CenterWindow(nullptr);
    m_pDialog->SetDrawBackGround(1);
    m_pDialog->ShowWindow(0);
}

int CModifyIPFileDlg::OnInitDialog(int create)
{
    if (!create)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    auto label = [&](const char16_t* text, int x, int y) {
        CSFStatic* s = CreateSFStatic(nullptr);
        s->Create(GetLangText(text), WS_VISIBLE, RECT{x, y, x + 100, y + 25}, wnd, 0);
        s->SetTextAlignFlag(0);
        return s;
    };
    auto address = [&](int x, int y) {
        CSFIPAddressCtrl* c = CreateIPAddressCtrl(wnd, nullptr);
        RECT r{x, y, x + 200, y + 25};
        c->MoveWindow(&r);
        return c;
    };
    ImageRadioBox skin = TwoStateSkin<ImageRadioBox>(u"radio_check.png", u"radio_uncheck.png",
                                                     u"radio_check_disable.png", u"radio_uncheck_disable.png");
    auto radio = [&](const char16_t* text, int x, unsigned id) {
        CSFRadioBox* r = CreateSFRadioBox(this);
        r->SetSkin(&skin);
        r->Create(GetLangText(text), kStyleVisibleTabStop, RECT{x, 60, x + 100, 96}, wnd, id);
        return r;
    };
    m_pBtnClose = CreateCloseButton(502, wnd, this, kWidth);
    m_pModeText = label(u"Mode", 60, 70);
    m_pRadioDhcp = radio(u"DHCP", 180, 1130);
    m_pRadioDhcp->SetCheck(1);
    m_pRadioStatic = radio(u"Static", 300, 1129);
    m_pIPText = label(u"Start IP", 60, 120);
    m_pIP = address(180, 115);
    m_pMaskText = label(u"Subnet Mask", 60, 170);
    m_pMask = address(180, 165);
    m_pGatewayText = label(u"Gateway", 60, 220);
    m_pGateway = address(180, 215);
    m_pBtnOK = CreateStyledButton(GetLangText(u"OK"), 505, wnd, this, 0);
    m_pBtnOK->MoveWindow((kWidth - 78) / 2, kHeight - 34 - 35, 78, 34);
    return 1;
}

void CModifyIPFileDlg::InitDialog(int count)
{
    m_nDeviceCount = count;
    if (m_pDialog)
        m_pDialog->SetWindowTextW(Title(count).c_str());
}

void CModifyIPFileDlg::SetIPLabel(int target)
{
    m_ipLabel = target ? u"Target IP" : u"Start IP";
    if (m_pIPText)
        m_pIPText->SetStaticText(GetLangText(m_ipLabel.c_str()));
}

std::u16string CModifyIPFileDlg::GetIPLabelText() const { return m_ipLabel; }

void CModifyIPFileDlg::EnableAddressFields(bool on)
{
    for (CSFIPAddressCtrl* c : {m_pIP, m_pMask, m_pGateway})
        if (c)
            c->EnableWindow(on);
    for (CSFStatic* s : {m_pIPText, m_pMaskText, m_pGatewayText})
        if (s)
            s->EnableWindow(on);
}

void CModifyIPFileDlg::SetStaticOnly(bool on)
{
    m_bStaticOnly = on;
    if (on) {
        m_pRadioStatic->SetCheck(1);
        m_pRadioDhcp->SetCheck(0);
        m_pRadioDhcp->ShowWindow(0);
        EnableAddressFields(true);
    } else {
        m_pRadioDhcp->ShowWindow(1);
        m_pRadioDhcp->EnableWindow(1);
    }
}

void CModifyIPFileDlg::RADIO_OnClicked(int checked, int id, POINT)
{
    if (m_bStaticOnly) {
        m_pRadioStatic->SetCheck(1);
        m_pRadioDhcp->SetCheck(0);
        m_pRadioDhcp->EnableWindow(0);
        EnableAddressFields(true);
    } else if (id == 1130) {
        EnableAddressFields(checked == 0);
        m_pRadioStatic->SetCheck(checked == 0);
    } else if (id == 1129) {
        EnableAddressFields(checked != 0);
        m_pRadioDhcp->SetCheck(checked == 0);
    }
}

void CModifyIPFileDlg::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 27)
        m_pDialog->MFCCancel();
    else if (key == 13)
        OnBtnOK();
}

void CModifyIPFileDlg::Dlg_OnCancel()
{
    for (CSFIPAddressCtrl* c : {m_pIP, m_pMask, m_pGateway})
        if (c)
            c->ClearAddress();
}

void CModifyIPFileDlg::OnBtnClose() { m_pDialog->MFCCancel(); }

void CModifyIPFileDlg::Error(const char16_t* text)
{
    ShowMessageBox(GetLangText(text), GetLangText(u"Error"), ISFDialogEvent::GetUIWnd(), 0, 0);
}

void CModifyIPFileDlg::OnBtnOK()
{
    if (!m_pRadioStatic->GetCheck()) {
        m_pDialog->MFCOK();
        if (m_start)
            m_start("", "", "", 0, 1);
        return;
    }
    std::string ip, mask, gateway;
    if (!ReadAddress(m_pIP, ip) || !ReadAddress(m_pMask, mask) || !ReadAddress(m_pGateway, gateway))
        return Error(u"The IP address, the gateway or the mask is not valid!");
    const std::u16string problem = CheckModifyIPInput(ip, mask, gateway, 1);
    if (!problem.empty())
        return Error(problem.c_str());
    const int wanted = m_nDeviceCount < 1 ? 1 : m_nDeviceCount;
    const int fits = static_cast<int>(PlanAddresses(ip, mask, gateway, wanted).size());
    if (fits < wanted) {
        const std::string n = std::to_string(fits);
        const std::u16string shown = GetLangTextString(u"This network segment can only set up ") +
                                     std::u16string(n.begin(), n.end()) + GetLangTextString(u" device(s)");
        ShowMessageBox(shown.c_str(), GetLangText(u"Error"), ISFDialogEvent::GetUIWnd(), 0, 0);
        return;
    }
    m_pDialog->MFCOK();
    if (m_start)
        m_start(ip, mask, gateway, 0, 0);
}
