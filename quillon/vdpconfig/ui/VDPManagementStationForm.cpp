#include "vdpconfig/ui/VDPConfigTabEventImp.h"
#include "vdpconfig/ui/VDPTabShared.h"

#include "base/SFFixedText.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/SkinnedControls.h"
#include "security/WipeSecret.h"
#include "configsession/LoginUILogic.h"

#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace vdpform;
using namespace vdptab;

// The management station's form and its list of door stations.

namespace {
const int kMaxZdo = 20;
} // namespace

void CVDPConfigTabEventImp::MakeManagementStationForm()
{
    if (m_zdsMade)
        return;
    MakeStationBase();
    if (!m_pScroll)
        return;
    m_zdsMade = true;
    // Address boxes take the focus as they are made: it stays where it was.
    const LatePart late = StartLatePart();
    void* view = late.view;
    void* s = late.scroll;
    const bool chinese = m_nLanguage == 1;

    // The titles and inputs on the view, the switches, selectors and "Add
    // ZDO" in the scroll area.
    m_tZdsSip = MakeTitle(u"SIP Info", view);
    m_lZdsIp = MakeLabel(u"Server IP", view);
    m_zdsServerIp = MakeIp(view);
    m_lZdsPort = MakeLabel(u"Server Port", view);
    m_zdsPort = MakeEdit(VDP_ZDS_PORT, 5, kDigits, false, view);
    m_lZdsDomain = MakeLabel(u"Domain Name", view);
    m_zdsDomain = MakeEdit(-1, 15, nullptr, false, view);
    m_zdsEnable = MakeRadio(u"Enable", VDP_BUILDING, s);
    m_tAddZdo = MakeTitle(u"Add ZDO", view);
    m_zdoSelector = MakeCombo(VDP_ZDO_LIST, 1, s);
    m_zdoKind = MakeCombo(VDP_AUDIO_TYPE, 2, s);
    m_zdoKind->AddString(GetLangText(u"Unit Door Station"));
    m_zdoKind->AddString(GetLangText(u"Fence Station"));
    m_addZdo = CreateStyledButton(GetLangText(u"Add ZDO"), VDP_ADD_ZDO, s, this, 0);
    m_zdoEnable = MakeRadio(u"Enable", VDP_BUILDING, s);
    m_lZdoName = MakeLabel(u"ZDO Name", view);
    m_zdoName = MakeEdit(-1, 15, "[A-Za-z0-9]+$", false, view);
    m_lZdoIp = MakeLabel(u"ZDO IP", view);
    m_zdoIp = MakeIp(view);
    m_lZdoMiddle = MakeLabel(u"Middle No.", view);
    m_zdoMiddle = MakeEdit(-1, 15, chinese ? "[0-9-]+$" : "[A-Za-z0-9#]+$", false, view);
    m_lZdoPort = MakeLabel(u"ZDO Port", view);
    m_zdoPort = MakeEdit(-1, 15, kDigits, false, view);
    m_lZdoPort->ShowWindow(0);
    m_zdoPort->ShowWindow(0);
    m_lZdoUser = MakeLabel(u"Username", view);
    m_zdoUser = MakeEdit(-1, 32, kNoSpaceNoCJK, false, view);
    m_lZdoPassword = MakeLabel(u"Password", view);
    m_zdoPassword = MakeEdit(-1, 32, kNoSpaceNoCJK, true, view);


    const std::vector<QWidget*> made[2] = {late.Made(late.view, late.viewBefore),
                                           late.Made(late.scroll, late.scrollBefore)};
    for (const std::vector<QWidget*>& part : made)
        m_zdsWidgets.insert(m_zdsWidgets.end(), part.begin(), part.end());
    if (!m_zdsLate)
        return;
    // The edits' lists keep the order of a build at once.
    MoveToPlace(m_allEdits, m_zdsEditsAt, late.editsBefore);
    MoveToPlace(m_passwordEdits, m_zdsPasswordsAt, late.passwordsBefore);
    if (!m_audioMade)
        m_audioEditsAt += m_allEdits.size() - late.editsBefore;
    // Stacked and chained where a build at once puts the form: before the
    // ring tones and "Upload", after the door station's inputs and "Save".
    for (int p = 0; p < 2; ++p)
        if (QWidget* under = p == 0 ? ZdsUnderInView() : m_zdsUnderInScroll.data())
            for (QWidget* w : made[p])
                w->stackUnder(under);
    ChainAfter(late.chainEnd, late.window, m_zdsTabAfter.data());
    if (m_cx > 0 || m_cy > 0)
        Layout(m_cx, m_cy, true);
    ShowManagementStationInputs(false);
    GiveFocusBack(late.focused, late.view);
}

QWidget* CVDPConfigTabEventImp::ZdsUnderInView() const
{
    if (m_zdsUnderInView)
        return m_zdsUnderInView.data();
    return m_zdhTab && m_zdhTab->GetWnd() ? static_cast<QWidget*>(m_zdhTab->GetWnd()->GetUIWnd()) : nullptr;
}

void CVDPConfigTabEventImp::ShowManagementStationPanels(bool show)
{
    if (show)
        PlaceLTRB(m_save, m_saveZds);
    if (!m_zdsMade) {
        if (!show)
            return; // hidden when made
        MakeManagementStationForm();
    }
    ShowManagementStationInputs(show);
}

void CVDPConfigTabEventImp::ShowManagementStationInputs(bool show)
{
    m_tZdsSip.Show(show);
    m_tAddZdo.Show(show);
    for (CSFStatic* l : {m_lZdsIp, m_lZdsPort, m_lZdsDomain, m_lZdoName, m_lZdoIp, m_lZdoMiddle, m_lZdoUser,
                         m_lZdoPassword})
        l->ShowWindow(show);
    m_zdsServerIp->ShowWindow(show);
    m_zdoIp->ShowWindow(show);
    for (CSFEditCtrl* e : {m_zdsPort, m_zdsDomain, m_zdoName, m_zdoMiddle, m_zdoUser, m_zdoPassword})
        e->ShowWindow(show);
    m_zdsEnable->ShowWindow(show);
    m_zdoEnable->ShowWindow(show);
    m_zdoSelector->ShowWindow(show);
    m_zdoKind->ShowWindow(show);
    m_addZdo->ShowWindow(show);
}

void CVDPConfigTabEventImp::ClearZdoInputs()
{
    MakeManagementStationForm();
    m_zdoKind->SetCurSel(0);
    m_zdoEnable->SetCheck(0);
    for (CSFEditCtrl* e : {m_zdoName, m_zdoUser, m_zdoPassword, m_zdoMiddle, m_zdoPort})
        e->SetWindowTextW(u"");
    m_zdoIp->ClearAddress();
}

bool CVDPConfigTabEventImp::StoreZdoEntry(int index)
{
    MakeManagementStationForm();
    if (index < 0 || index >= std::min(m_zdoList->nCount, 128))
        return true;
    tagCFG_ZDO_INFO& e = m_zdoList->stuZDOInfo[index];
    e.bEnable = m_zdoEnable->GetCheck() ? 1 : 0;
    CopyFixedUtf8(e.szMachineAddress, EditUtf8(m_zdoName, sizeof(e.szMachineAddress)));
    e.bLongCredentials = 1;
    CopyFixedUtf8(e.szUserNameEx, EditUtf8(m_zdoUser, sizeof(e.szUserNameEx)));
    std::string secret = EditUtf8(m_zdoPassword, sizeof(e.szPasswordEx));
    CopyFixedUtf8(e.szPasswordEx, secret);
    WipeSecret(secret);
    CopyFixedUtf8(e.szAddress, IpText(m_zdoIp));
    CopyFixedUtf8(e.szMiddleNumber, EditUtf8(m_zdoMiddle, sizeof(e.szMiddleNumber)));
    if (m_zdoKind->GetCurSel() == 0)
        e.emType = 1;
    else if (m_zdoKind->GetCurSel() == 1)
        e.emType = 2;
    e.nPort = std::max(0, NumberOrMinusOne(m_zdoPort));
    return true;
}

void CVDPConfigTabEventImp::ShowZdoEntry(int index)
{
    MakeManagementStationForm();
    tagCFG_ZDO_INFO& e = m_zdoList->stuZDOInfo[index];
    e.bLongCredentials = 1;
    m_zdoEnable->SetCheck(e.bEnable ? 1 : 0);
    SetEditUtf8(m_zdoName, FixedText(e.szMachineAddress));
    SetEditUtf8(m_zdoUser, FixedText(e.szUserNameEx));
    std::string secret = FixedText(e.szPasswordEx);
    SetEditUtf8(m_zdoPassword, secret);
    WipeSecret(secret);
    SetEditUtf8(m_zdoMiddle, FixedText(e.szMiddleNumber));
    SetIpText(m_zdoIp, FixedText(e.szAddress));
    m_zdoPort->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(std::to_string(e.nPort)).c_str());
    if (e.emType == 1)
        m_zdoKind->SetCurSel(0);
    else if (e.emType == 2)
        m_zdoKind->SetCurSel(1);
}

void CVDPConfigTabEventImp::FillZdoSelector()
{
    MakeManagementStationForm();
    m_zdoSelector->ResetContent();
    const int count = std::min(std::max(m_zdoList->nCount, 0), 128);
    for (int i = 0; i < count; ++i)
        m_zdoSelector->AddString(
            SF_SOFT_BASE::Utf8ToWide("ZDO" + std::to_string(m_zdoSelector->GetCount() + 1)).c_str());
}

bool CVDPConfigTabEventImp::ReadZdsInputs()
{
    MakeManagementStationForm();
    typedef SipServerOffsets O;
    const std::string address = IpText(m_zdsServerIp);
    PutText(m_zdsSip, O::kAddress, O::kAddressSize, address);
    PutText(m_zdsSip, O::kSecondAddress, O::kAddressSize, address);
    const int32_t port = NumberOrMinusOne(m_zdsPort);
    PutInt(m_zdsSip, O::kPort, port);
    PutInt(m_zdsSip, O::kSecondPort, port);
    // The domain is kept in the local code page, as typed or not at all.
    PutText(m_zdsSip, O::kDomain, O::kTextSize, EditUtf8(m_zdsDomain, O::kTextSize));
    PutInt(m_zdsSip, O::kEnable, m_zdsEnable->GetCheck() ? 1 : 0);
    return StoreZdoEntry(m_zdoSelector->GetCurSel());
}

void CVDPConfigTabEventImp::OnBtnAddZdo()
{
    MakeManagementStationForm();
    const int count = std::min(std::max(m_zdoList->nCount, 0), 128);
    if (count >= kMaxZdo) {
        Message(u"Max ZDO Count is 20.");
        return;
    }
    // The shown entry first: a refused one keeps the page where it is.
    if (!StoreZdoEntry(m_nCurZdo))
        return;
    int key = count;
    char name[16];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof(name), "Zdo%03d", i);
        if (FixedText(m_zdoList->stuZDOInfo[i].szName) != name) {
            key = i;
            break;
        }
    }
    tagCFG_ZDO_INFO& entry = m_zdoList->stuZDOInfo[count];
    std::memset(&entry, 0, sizeof(entry));
    std::snprintf(name, sizeof(name), "Zdo%03d", key);
    CopyFixedUtf8(entry.szName, name);
    m_zdoList->nCount = count + 1;
    m_zdoSelector->AddString(SF_SOFT_BASE::Utf8ToWide("ZDO" + std::to_string(m_zdoSelector->GetCount() + 1)).c_str());
    SelectChanged(VDP_ZDO_LIST, count);
    m_zdoSelector->SetCurSel(count);
    ClearZdoInputs();
}

void CVDPConfigTabEventImp::SetZdsInfo(std::shared_ptr<std::vector<uint8_t>> sipServer,
                                       std::shared_ptr<tagCFG_ZDO_LIST> list)
{
    MakeManagementStationForm();
    typedef SipServerOffsets O;
    m_nCurZdo = 0;
    m_zdoSelector->SetCurSel(0);
    ClearZdoInputs();
    WipeSecret(m_zdsSip.data(), m_zdsSip.size());
    if (sipServer)
        std::memcpy(m_zdsSip.data(), sipServer->data(), std::min(sipServer->size(), m_zdsSip.size()));
    std::memset(m_zdoList.get(), 0, sizeof(*m_zdoList));
    if (list)
        *m_zdoList = *list;
    m_zdoList->nCount = std::min(std::max(m_zdoList->nCount, 0), 128);
    SetIpText(m_zdsServerIp, GetText(m_zdsSip, O::kAddress, O::kAddressSize));
    m_zdsPort->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(std::to_string(GetInt(m_zdsSip, O::kPort))).c_str());
    SetEditUtf8(m_zdsDomain, GetText(m_zdsSip, O::kDomain, O::kTextSize));
    m_zdsEnable->SetCheck(GetInt(m_zdsSip, O::kEnable) ? 1 : 0);
    FillZdoSelector();
    if (m_zdoList->nCount > 0) {
        m_zdoSelector->SetCurSel(0);
        ShowZdoEntry(0);
    }
    auto host = Host();
    if (auto session = host ? host->GetLoginUILogic() : nullptr)
        session->OperateRetFinish(true, false);
}
