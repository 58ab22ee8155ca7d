#include "devinit/ui/UninitListDlg.h"
#include "base/SFStreamConvert.h"

#include "devicerecord/DeviceInfo.h"
#include "devicestore/DeviceListUILogic.h"
#include "devinit/ui/DevInitDialogs.h"
#include "devinit/ui/DialogParts.h"
#include "helper/DevTypeHelper.h"
#include "helper/DottedIPv4.h"
#include "helper/TextConvert.h"
#include "helper/ui/ListItemText.h"
#include "helper/ui/MsgDlgEventImp.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFTextColours.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <cstdio>

using namespace devinit_ui;

namespace {
const int kWidth = 680;
const int kHeight = 400;
const int kIpColumn = 4;
const int kMacColumn = 5;
// One order toggle for every list of this kind: IP sorts alternate descending and ascending.
bool g_ipSortAscending = false;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

CSearchDevUninitEventImp::CSearchDevUninitEventImp(std::weak_ptr<CDevInitUILogic> logic, void* parent)
    : m_wpLogic(std::move(logic))
    , m_parent(parent)
{}

CSearchDevUninitEventImp::~CSearchDevUninitEventImp()
{
    if (m_pWaitDialog)
        DestroySFDialog(m_pWaitDialog);
    m_pWaitMsg.reset();
    if (m_pDialog)
        DestroySFDialog(m_pDialog);
}

void CSearchDevUninitEventImp::Initialize()
{
    m_pDialog = MakeDialog(this, m_parent, u"Device Initialize", CountTitle(0), kWidth, kHeight);
}

int CSearchDevUninitEventImp::OnInitDialog(int create)
{
    if (!create)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    m_pBtnClose = CreateCloseButton(2, wnd, this, kWidth);
    m_pBtnInitialize = CreateStyledButton(GetLangText(u"Initialize"), 505, wnd, this, 0);
    m_pBtnInitialize->MoveWindow(kWidth - 80, kHeight - 35, 72, 25);
    m_pNoteText = Label(wnd, u"*The list only shows device in the LAN, you cannot initialize crossing LAN.",
                        RECT{15, 355, 315, 380}, 0);
    m_pNoteText->SetTextColor(kTextOrange);

    m_pList = MakeDeviceList(this, wnd, RECT{18, 75, 662, 347}, true, &m_pListFrame);
    m_pList->SetHeaderSortEnable(1);
    m_pList->SetSortIndicatorShown(1);
    ImageRadioBox checkImages;
    GetCheckBoxImages(&checkImages);
    m_pList->InsertColumn(0, u"", 0, -1, -1);
    m_pList->InsertColumnCheck(0, checkImages);
    const char16_t* captions[] = {u"NO.", u"Type", u"Model", u"IP", u"MAC", u"Version"};
    for (int i = 0; i < 6; ++i)
        m_pList->InsertColumn(i + 1, GetLangText(captions[i]), 0, -1, -1);
    for (int column = 2; column <= 6; ++column)
        m_pList->SetColumnSortEnable(column, 1);
    // The MAC column is wide enough for a whole address.
    const int shares[] = {6, 7, 14, 17, 16, 21};
    SetColumnShares(m_pList, 662 - 18 - 4, shares, {3, 2, 5, 1});

    m_pCountText = Label(wnd, u"0", RECT{200, 57, 230, 77});
    m_pCountText->SetTextColor(kTextRed);
    m_pCountText->SetTextSize(16);
    m_pUninitText = Label(wnd, u"devices uninitialized", RECT{240, 57, 520, 77}, 0);
    m_pUninitText->SetTextSize(16);

    // The wait box while the password rules are read: no buttons, closed by their arrival.
    m_pWaitMsg =
        std::make_unique<CMsgDlgEventImp>(GetLangText(u"Getting,please wait..."), GetLangText(u"Attention"), 5, 0);
    DialogStyle frame;
    SetDialogFrameStyle(&frame);
    m_pWaitDialog = CreateSFDialog(m_pWaitMsg.get(), wnd, 0);
    m_pWaitMsg->SetSFDialog(m_pWaitDialog);
    m_pWaitDialog->SetSkin(&frame);
    m_pWaitDialog->Create(u"", wnd);
    m_pWaitDialog->SetDrawBackGround(1);
    m_pWaitDialog->ShowWindow(0);
    return 1;
}

void CSearchDevUninitEventImp::SetCount(int count)
{
    if (m_pCountText)
        m_pCountText->SetStaticText(Decimal(count).c_str());
    if (m_pDialog)
        m_pDialog->SetWindowTextW(CountTitle(count).c_str());
}

std::u16string CSearchDevUninitEventImp::GetCountText() const
{
    char16_t text[16] = {0};
    if (m_pCountText)
        m_pCountText->GetStaticText(text, 16);
    return text;
}

void CSearchDevUninitEventImp::ClearRows()
{
    m_pList->DeleteAllItems();
    m_pList->SetAllCheck(0);
    m_pList->SetHeaderSortEnable(1);
    m_pList->SetSortIndicatorShown(0);
    SetCount(0);
}

void CSearchDevUninitEventImp::Reset()
{
    m_vecSelectedIndex.clear();
    m_vecSelectedMac.clear();
    ClearRows();
}

void CSearchDevUninitEventImp::AddDevice(const SearchDeviceRecord& r)
{
    if (r.ipVersion != 4)
        return;
    const std::string type = GetDeviceTypeName(FixedText(r.deviceType), FixedText(r.detailType));
    if (type.empty())
        return;
    const int row = m_pList->GetItemCount();
    m_pList->InsertItem(row, u"");
    ImageRadioBox checkImages;
    GetCheckBoxImages(&checkImages);
    m_pList->SetItemCheckWidget(row, 0, checkImages);
    SetListItemNumber(m_pList, row, 1, row + 1);
    SetListItemUtf8Text(m_pList, row, 2, type.c_str(), false);
    SetListItemUtf8Text(m_pList, row, 3, FixedText(r.detailType).c_str(), false);
    SetListItemUtf8Text(m_pList, row, kIpColumn, FixedText(r.ip).c_str(), false);
    SetListItemUtf8Text(m_pList, row, kMacColumn, FixedText(r.mac).c_str(), false);
    SetListItemUtf8Text(m_pList, row, 6, VersionText(FixedText(r.version)).c_str(), false);
    m_pList->SetTableItemColor(row);
    m_pList->SetAllCheck(1);
    m_pList->SetCheck(row, 1);
    SetCount(m_pList->GetItemCount());
}

std::string CSearchDevUninitEventImp::CellText(int row, int column) const
{
    char16_t text[64] = {0};
    m_pList->GetItemText(row, column, text, 63);
    return SF_SOFT_BASE::WideToUtf8(text);
}

int CSearchDevUninitEventImp::FindDeviceIndex(int row) const
{
    auto logic = m_wpLogic.lock();
    if (row < 0 || !logic)
        return -1;
    const std::string ip = CellText(row, kIpColumn);
    const std::string mac = Lower(CellText(row, kMacColumn));
    const auto& devices = logic->GetDeviceList();
    for (size_t i = 0; i < devices.size(); ++i)
        if (devices[i] && FixedText(devices[i]->searchRecord.ip) == ip &&
            Lower(FixedText(devices[i]->searchRecord.mac)) == mac)
            return static_cast<int>(i);
    // A row whose device has left the list stands for no device.
    return -1;
}

void CSearchDevUninitEventImp::OnBtnOK()
{
    auto logic = m_wpLogic.lock();
    if (!logic)
        return;
    m_vecSelectedIndex.clear();
    m_vecSelectedMac.clear();
    const auto& devices = logic->GetDeviceList();
    for (int row = 0; row < m_pList->GetItemCount(); ++row) {
        if (!m_pList->IsCheck(row))
            continue;
        const int index = FindDeviceIndex(row);
        if (index < 0)
            continue; // the device is gone: the row is dropped
        m_vecSelectedIndex.push_back(index);
        m_vecSelectedMac.push_back(Lower(FixedText(devices[static_cast<size_t>(index)]->searchRecord.mac)));
    }
    if (m_vecSelectedIndex.empty()) {
        Attention(u"Please select one device at least.", ISFDialogEvent::GetUIWnd());
        return;
    }
    logic->SetSelection(m_vecSelectedMac);
    // The activation dialog learns the count and the first device's reset way.
    if (auto activation = m_activation.lock()) {
        const SearchDeviceRecord& first = devices[static_cast<size_t>(m_vecSelectedIndex[0])]->searchRecord;
        activation->SetDeviceCount(m_pList->GetItemCount());
        activation->SetResetWay(first.pwdResetWay, first.abilityFlags & 2);
    }
    m_bCancelled = false;
    m_bRulesArrived = false;
    logic->ReadPwdSpecifications();
    if (logic->GetDeviceGroup() != 1 && !m_bRulesArrived) {
        m_bWaiting = true;
        m_pWaitDialog->CenterWindow(nullptr);
        m_pWaitDialog->DoModalDlg();
        m_bWaiting = false;
    }
    if (!m_bCancelled)
        m_pDialog->MFCOK();
}

void CSearchDevUninitEventImp::CloseWait()
{
    if (m_bWaiting)
        m_pWaitDialog->MFCCancel();
}

void CSearchDevUninitEventImp::Task_GetPwdSpecificationUninit_Ret(std::vector<tagNET_OUT_PWD_SPECI>& specs,
                                                                  int deviceClass)
{
    m_bRulesArrived = true;
    auto logic = m_wpLogic.lock();
    auto activation = m_activation.lock();
    const int group = logic ? logic->GetDeviceGroup() : 1;
    if (group == 2) {
        tagNET_OUT_PWD_SPECI* chosen = nullptr;
        for (auto& spec : specs)
            if (spec.nMaxPwdLen != 0) {
                chosen = &spec;
                break;
            }
        if (!chosen && !specs.empty()) {
            // No door phone told its rules: indoor monitors take six digits, others the general rule.
            chosen = &specs[0];
            chosen->nMaxPwdLen = deviceClass == DEV_GROUP_ZDH ? 6 : 32;
            chosen->nMinPwdLen = deviceClass == DEV_GROUP_ZDH ? 0 : 8;
        }
        if (chosen && activation)
            activation->SetPwdSpecification(chosen);
    } else {
        bool mismatch = false;
        for (size_t k = 1; k < specs.size(); ++k)
            if (specs[k].nMaxPwdLen != specs[0].nMaxPwdLen) {
                Attention(u"Reset password mode not match", ISFDialogEvent::GetUIWnd());
                mismatch = true;
            }
        if (mismatch) {
            m_bCancelled = true;
            CloseWait();
            m_pDialog->MFCCancel();
        }
        if (!specs.empty() && activation)
            activation->SetPwdSpecification(&specs[0]);
    }
    CloseWait();
}

void CSearchDevUninitEventImp::OnListHeaderClick(uintptr_t columnPointer, uintptr_t)
{
    auto logic = m_wpLogic.lock();
    if (!logic || m_bRebuilding)
        return;
    const int column = columnPointer ? *reinterpret_cast<const int*>(columnPointer) : -1;
    m_bRebuilding = true;
    // The list has sorted its rows; each row's device is looked up again and rows without one go.
    std::vector<DeviceInfoPtr> copies;
    const auto& devices = logic->GetDeviceList();
    for (int row = 0; row < m_pList->GetItemCount(); ++row) {
        SetListItemNumber(m_pList, row, 1, row + 1);
        const int index = FindDeviceIndex(row);
        if (index >= 0)
            copies.push_back(devices[static_cast<size_t>(index)]);
    }
    if (column == kIpColumn) {
        const bool ascending = g_ipSortAscending;
        std::stable_sort(copies.begin(), copies.end(), [ascending](const DeviceInfoPtr& a, const DeviceInfoPtr& b) {
            const std::string ka = Ipv4SortKey(FixedText(a->searchRecord.ip));
            const std::string kb = Ipv4SortKey(FixedText(b->searchRecord.ip));
            return ascending ? ka < kb : kb < ka;
        });
    }
    g_ipSortAscending = !g_ipSortAscending;
    ClearRows();
    m_pList->SetSortIndicatorShown(1);
    for (const auto& device : copies) {
        AddDevice(device->searchRecord);
        QCoreApplication::processEvents();
    }
    m_bRebuilding = false;
}

void CSearchDevUninitEventImp::Dlg_OnOK()
{
    // The choice stays for the run; the rows go.
    ClearRows();
}

void CSearchDevUninitEventImp::Dlg_OnCancel()
{
    if (auto logic = m_wpLogic.lock())
        logic->EndCollecting();
    Reset();
}

void CSearchDevUninitEventImp::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 13)
        OnBtnOK();
    else if (key == 27)
        Dlg_OnCancel();
}
