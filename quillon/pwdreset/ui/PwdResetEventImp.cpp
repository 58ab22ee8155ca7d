#include "pwdreset/ui/PwdResetEventImp.h"
#include "base/SFStreamConvert.h"
#include "devicestore/DeviceListFollow.h"
#include "devicestore/DeviceListUILogic.h"
#include "helper/DevTypeHelper.h"
#include "helper/DottedIPv4.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/DeviceCellText.h"
#include "helper/ui/ListItemText.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "pwdconfig/ModifyPwdRecords.h"
#include "pwdreset/PwdResetUILogic.h"
#include "pwdreset/ui/PwdResetQRDlg.h"
#include "pwdreset/ui/PwdResetXmlDlg.h"
#include "security/WipeSecret.h"
#include "widgets/SFWindowStyles.h"
#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <unordered_map>

namespace {
const unsigned int kList = 1020;
const int kResultIcon = 1156;
const int kResetButton = 1271;
const int kIpColumn = 4;
const int kIconTop = 5; // the row icons' top, whatever their height
const int kMacColumn = 5;
const double kColumnShares[9] = {0.03, 0.05, 0.08, 0.16, 0.15, 0.15, 0.15, 0.11, 0.10};
const char16_t* const kColumnKeys[9] = {u" ", u"NO.", u"Type", u"Model", u"IP", u"MAC", u"Version", u"Support",
                                        u"Operate"};
const char16_t* const kBusy = u"Password reset in progress, please wait...";

struct Ways
{
    bool way1, way2, way4, resettable;
};

Ways WaysOf(const SearchDeviceRecord& r)
{
    Ways w;
    w.way1 = IsPwdResetWayBit1Set(r.pwdResetWay);
    w.way2 = IsPwdResetWayBit2Set(r.pwdResetWay, r.pwdResetFlag);
    w.way4 = IsPwdResetWayBit4Set(r.pwdResetWay);
    // The device class is the record's detail type, as the row's type name reads it.
    w.resettable = IsPwdResetSupportBit7Set(r.abilityFlags, r.pwdResetFlag, FixedText(r.detailType)) &&
                   (w.way1 || w.way2 || w.way4);
    return w;
}

std::string UpperAscii(std::string text)
{
    ToUpperAscii(text);
    return text;
}
} // namespace

std::shared_ptr<CPwdResetEventImp> CreatePwdResetEventImp(PwdResetShell shell, void* parentWnd, bool deferContents)
{
    const auto deviceList = shell.deviceList;
    auto page = CMainFramePageBase::MakePage<CPwdResetEventImp>(
        parentWnd, {GetLangText(u"Password Reset"), {68, 0, 1000, 62}, 150}, deferContents, std::move(shell));
    // Without its list the page holds the notices until it is shown.
    if (deviceList)
        page->MirrorResetList(deviceList(), !deferContents);
    return page;
}

void CPwdResetEventImp::MirrorResetList(const std::shared_ptr<CDeviceListUILogic>& list, bool shown)
{
    FollowDeviceList(m_mirror, list, weak_from_this(), &CPwdResetEventImp::ApplyResetNotice,
                     &CPwdResetEventImp::RebuildRows, shown, FollowedList::ResetList);
}

void CPwdResetEventImp::RebuildRows(const DeviceListNotice& notice)
{
    UpdateSelectCount();
    ForEachInitializedDevice(notice, [this](const DeviceInfoPtr& device, int) {
        if (FilterDevice(device->searchRecord) && AddDevice(device) == 1)
            SetDeviceRow(*device, device->addressConflict, 0);
    });
}

// As the list's per-device calls were: a new search empties the page, a
// device that clashes with one shown colours that one's row, a new device
// gets a row when the filter takes it.
void CPwdResetEventImp::ApplyResetNotice(const DeviceListNotice& n)
{
    if (!IsContentsBuilt())
        return;
    if (n.reset)
        ClearDevices();
    for (const DeviceInfoPtr& device : n.changed) {
        const size_t* row = m_rowOf.Find(device.get());
        if (device->addressConflict && row && static_cast<int>(*row) < m_pList->GetItemCount())
            m_pList->SetRowColor(static_cast<int>(*row));
    }
    const CSFListAppend rows(m_pList, n.added.size());
    for (const DeviceInfoPtr& device : n.added)
        if (FilterDevice(device->searchRecord) && AddDevice(device) == 1)
            SetDeviceRow(*device, device->addressConflict, 0);
}

const std::vector<DEVICE_INFO>& CPwdResetEventImp::Devices() const
{
    m_devicesView.clear();
    for (const PageDevice& d : m_devices) {
        m_devicesView.push_back(*d.device);
        m_devicesView.back().addressConflict = d.conflict;
    }
    return m_devicesView;
}

CPwdResetEventImp::CPwdResetEventImp(PwdResetShell shell) : m_shell(std::move(shell)) { m_placesOwnView = true; }

CPwdResetEventImp::~CPwdResetEventImp()
{
    m_pQRDlg.reset();
    m_pXmlDlg.reset();
    m_pFilter.reset();
    m_pLogic.reset();
    // The count label is a plain child of the window and goes with it.
    DeletePageView();
    m_pCountLabel = nullptr;
}

int CPwdResetEventImp::OnCreate()
{
    // The run's state is the logic's, made at once; the page's controls may wait.
    m_pLogic = CreatePwdResetUILogic(std::weak_ptr<IPwdResetHost>(shared_from_this()));
    BuildContentsUnlessDeferred();
    return 1;
}

// Built ahead in three parts: the filter and the ground, the list, the rest
// (what lays the page out or takes the list's notices waits for the whole).
void CPwdResetEventImp::BuildContentsPart(int part)
{
    void* wnd = ISFViewEvent::GetUIWnd();
    if (part == 0) {
        m_pFilter = CreatePswResetDevFilterEventImp(std::weak_ptr<IPwdResetFilterOwner>(shared_from_this()), wnd);
        m_pBackground = CreateSFView(nullptr);
        m_pBackground->SetBGClr(0xF5EFED);
        m_pBackground->Create(nullptr, u"", WS_VISIBLE, RECT{0, 0, 300, 300}, wnd, 0);
        return;
    }
    m_pList = CreateSFListCtrl(this);
    ListCtrlStyle style = PageListSkin(40, 30);
    style.extraColor1 = u"727272";
    m_pList->SetSkin(&style);
    m_pList->Create(kStyleVisibleReportList, RECT{0, 0, 300, 300}, wnd, kList, true);
    m_pList->SetShowGrid(0);
    m_pList->SetExtendedStyle(kListExFullRowSelect);
    ImageRadioBox check;
    GetCheckBoxImages(&check);
    m_pList->InsertColumnCheck(0, check);
    for (int c = 0; c < 9; ++c)
        m_pList->InsertColumn(c, GetLangText(kColumnKeys[c]), 0, -1, -1);
    for (int c = 1; c <= 6; ++c)
        m_pList->SetColumnSortEnable(c, 1);
    // While only IPv4 devices are listed, a click on the address header
    // orders the rows by address (OnSortChanged): the list sorts by the same
    // key, so that the rows are in that order already and move once.
    m_pList->SetColumnSortKey(kIpColumn, [this](const char16_t* text, int length) {
        if (!m_pIPv4 || !m_pIPv6 || !m_pIPv4->GetCheck() || m_pIPv6->GetCheck())
            return std::string(); // one key for all: by the text
        std::string ip;
        for (int i = 0; i < length; ++i) {
            if (text[i] >= 0x80)
                return Ipv4SortKey(SF_SOFT_BASE::WideToUtf8(std::u16string(text, static_cast<size_t>(length))));
            ip.push_back(static_cast<char>(text[i]));
        }
        return Ipv4SortKey(ip);
    });
}

void CPwdResetEventImp::BuildContents()
{
    if (!BeginContents())
        return;
    void* wnd = ISFViewEvent::GetUIWnd();
    m_pBtnBatch = CreateStyledButton(GetLangText(u"Batch Reset"), 1268, wnd, this, 1);
    m_pBtnImport = CreateStyledButton(GetLangText(u"Import Result.xml"), 1274, wnd, this, 1);
    m_pCountLabel = new QLabel(static_cast<QWidget*>(wnd));
    m_pCountLabel->resize(250, 20);
    SetCountLabel(0);

    auto box = [&](const char16_t* text, unsigned long style, unsigned int id, bool offset, int checked) {
        CSFRadioBox* b = CreateSFRadioBox(this);
        ImageRadioBox skin;
        GetCheckBoxImages(&skin);
        b->SetSkin(&skin);
        b->Create(GetLangText(text), style, RECT{0, 0, 100, 24}, wnd, id);
        if (offset)
            b->SetTextOffset(-20);
        b->SetCheck(checked);
        return b;
    };
    m_pIPv4 = box(u"IPV4", kStyleTabStop, 1010, true, 1);
    m_pIPv6 = box(u"IPV6", kStyleTabStop, 1011, true, 0);
    m_pAll = box(u"All", kStyleVisibleTabStop, 1018, true, 1);
    m_pQR = box(u"QR mode", kStyleVisibleTabStop, 998, false, 1);
    m_pXml = box(u"XML mode", kStyleVisibleTabStop, 997, false, 1);
    m_pOther = box(u"Other", kStyleVisibleTabStop, 996, true, 1);

    m_pSearch = CreateSFEditCtrl(this, 1);
    m_pSearch->SetSkin(u"bg_edit.png");
    m_pSearch->CreateEx(kStyleVisibleBorderTabStop, RECT{0, 0, 185, 34}, wnd, 1062, u"icon_search.png", false, 0);
    m_pSearch->SetWindowTextW(u"");
    m_pSearch->SetBgTip(GetLangText(u"SearchHolder"));
    LayOutBuiltLate();
}

// The reset dialogs are made when a reset first needs them.
std::shared_ptr<CPwdResetQRDlg> CPwdResetEventImp::QRDlg()
{
    if (!m_pQRDlg && ISFViewEvent::GetUIWnd())
        m_pQRDlg = CreatePwdResetQRDlg(std::weak_ptr<IPwdResetDialogOwner>(shared_from_this()),
                                       ISFViewEvent::GetUIWnd());
    return m_pQRDlg;
}

std::shared_ptr<CPwdResetXmlDlg> CPwdResetEventImp::XmlDlg()
{
    if (!m_pXmlDlg && ISFViewEvent::GetUIWnd())
        m_pXmlDlg = CreatePwdResetXmlDlg(std::weak_ptr<IPwdResetDialogOwner>(shared_from_this()),
                                         ISFViewEvent::GetUIWnd());
    return m_pXmlDlg;
}

void CPwdResetEventImp::OnSize(unsigned int, int cx, int cy)
{
    if (!m_pView || !IsContentsBuilt())
        return;
    if (m_pFilter && m_pFilter->GetView()) {
        m_pFilter->GetView()->MoveWindow(0, 0, 0, cy);
        m_pFilter->GetView()->ShowWindow(0);
    }
    // The view lies at (8, 172) of the page, 16 narrower and 23 lower (MovePage).
    const int w = cx;
    const int h = cy;
    // At their places, each widened (and the second moved on) only as far as its caption needs.
    const int batchWidth = CaptionWidth(m_pBtnBatch, 78);
    m_pBtnBatch->MoveWindow(15, 15, batchWidth, 34);
    const int importLeft = std::max(108, 15 + batchWidth + 15);
    m_pBtnImport->MoveWindow(importLeft, 15, CaptionWidth(m_pBtnImport, 108), 34);
    m_pSearch->MoveWindow(w - 215, 15, 185, 34);
    const int listHeight = std::max(0, h - 57 - 68);
    m_pList->MoveWindow(0, 68, w, listHeight);
    m_pBackground->MoveWindow(0, 68, w, listHeight);
    for (int c = 0; c < 9; ++c)
        m_pList->SetColumnWidth(c, static_cast<int>(kColumnShares[c] * w));
    m_pCountLabel->move(10, h - 38);
    int x = 275;
    for (CSFRadioBox* b : {m_pAll, m_pQR, m_pXml, m_pOther}) {
        b->MoveWindow(x, h - 38, 100, 24);
        x += 100;
    }
}

int CPwdResetEventImp::CaptionWidth(CSFButton* button, int width)
{
    auto* push = dynamic_cast<QAbstractButton*>(button);
    // The button draws its caption 2 pixels in from each side.
    return push ? std::max(width, push->fontMetrics().horizontalAdvance(push->text()) + 4) : width;
}

void CPwdResetEventImp::OnPageMoved(const RECT& rect)
{
    OnSize(0, rect.right - rect.left, rect.bottom - rect.top);
}

void CPwdResetEventImp::OnPageShown(bool shown)
{
    if (m_mirror)
        m_mirror->SetShown(shown);
}

void CPwdResetEventImp::SetCountLabel(int count)
{
    if (m_pCountLabel)
        m_pCountLabel->setText(QString::fromStdU16String(GetLangTextString(u"You have select %1 device(s)."))
                                   .arg(count));
}

std::u16string CPwdResetEventImp::GetCountText() const
{
    return m_pCountLabel ? m_pCountLabel->text().toStdU16String() : std::u16string();
}

void CPwdResetEventImp::Message(const char16_t* text)
{
    ShowMessageBox(GetLangText(text), GetLangText(u"Attention"), ISFViewEvent::GetUIWnd(), 0, 0);
}

// ---- rows -------------------------------------------------------------------

void CPwdResetEventImp::ClearDevices()
{
    ClearSearchText();
    ClearRows();
    m_pList->SetHeaderSortEnable(1);
    m_pList->SetSortIndicatorShown(0);
}

void CPwdResetEventImp::ClearRows()
{
    m_devices.clear();
    m_ipCount.clear();
    m_ipCountByNumber.clear();
    m_rowOf.clear();
    m_results.clear();
    m_resultShown.clear();
    if (m_pList) {
        m_pList->DeleteAllItems();
        m_pList->SetAllCheck(0);
    }
    SetCountLabel(0);
}

int CPwdResetEventImp::AddDevice(const DeviceInfoPtr& device)
{
    if (!device || device->searchRecord.ipVersion != 4)
        return 0;
    const std::string ip = FixedText(device->searchRecord.ip);
    // The devices already shown under this address clash with it (rare: looked for only then).
    if (IpCount(ip)++ > 0)
        for (PageDevice& stored : m_devices)
            if (FixedText(stored.device->searchRecord.ip) == ip)
                stored.conflict = true;
    AppendDevice(device, device->addressConflict);
    return 1;
}

int& CPwdResetEventImp::IpCount(const std::string& ip)
{
    uint64_t number = 0;
    return Ipv4TextNumber(ip, &number) ? m_ipCountByNumber[number] : m_ipCount[ip];
}

void CPwdResetEventImp::AppendDevice(const DeviceInfoPtr& device, bool conflict)
{
    m_rowOf[device.get()] = m_devices.size();
    m_devices.push_back({device, conflict});
}

void CPwdResetEventImp::SetDeviceRow(const DEVICE_INFO& device, bool conflict, int checked)
{
    const SearchDeviceRecord& r = device.searchRecord;
    const int row = m_pList->GetItemCount();
    m_pList->InsertItem(row, u"");
    m_pList->SetItemCheckWidget(row, 0, RowCheckImages());
    m_pList->SetCheck(row, checked);
    // (One text for every row: no look-up of the shared texts per row.)
    static const QString padding = QStringLiteral("  ");
    m_pList->SetItemText(row, 0, padding);
    SetListItemNumber(m_pList, row, 1, row + 1);
    m_pList->SetItemText(row, 2, DeviceCellText(device, DeviceCell::TypeName));
    m_pList->SetItemText(row, 3, DeviceCellText(device, DeviceCell::Model));
    m_pList->SetItemText(row, kIpColumn, DeviceCellText(device, DeviceCell::Ip));
    m_pList->SetItemText(row, kMacColumn, DeviceCellText(device, DeviceCell::Mac));
    m_pList->SetItemText(row, 6, DeviceCellText(device, DeviceCell::Version));
    const Ways w = WaysOf(r);
    // Made once: every row is given the same few skins. The list only reads them.
    static ImageButtonStyle qr4 = ButtonSkin(u"QR.png");
    static ImageButtonStyle qrOld = ButtonSkin(u"QR_old.png");
    static ImageButtonStyle xml = ButtonSkin(u"xml.png");
    static ImageButtonStyle reset = StemButtonSkin(u"password_reset_");
    static ImageButtonStyle error = ResultButtonSkin(false);
    if (w.resettable) {
        ImageButtonStyle& qr = w.way4 ? qr4 : qrOld;
        // Drawn by the list: a page of thousands of rows holds no button widgets.
        // Each way's icon has its own place: the QR icon at 10, the XML icon at 34, both 5 from the top.
        const bool qrWay = w.way4 || w.way1;
        if (qrWay)
            m_pList->AddPaintedOperateBtnAt(row, 7, 1269, GetLangText(u"QR"), qr, 20, 20, 10, kIconTop, !w.way2,
                                            false);
        if (w.way2)
            m_pList->AddPaintedOperateBtnAt(row, 7, 1270, GetLangText(u"XML"), xml, 20, 20, 34, kIconTop, !qrWay,
                                            qrWay);
    }
    m_pList->AddPaintedOperateBtnAt(row, 8, kResetButton, GetLangText(u"Password Reset"), reset, 22, 22, 3, kIconTop,
                                    true, false);
    if (!w.resettable)
        m_pList->SetRowEnable(row, false);
    m_pList->SetCheckEnable(row, w.resettable && w.way2);
    // Hidden until a result comes, when ShowResetResult places it after the
    // address: the address is not measured here for every row. The cell is
    // marked as one with a button after its text all the same.
    m_pList->AddPaintedOperateBtnAt(row, kIpColumn, kResultIcon, GetLangText(u"Result"), error, 16, 16, 100, kIconTop,
                                    false, false);
    m_pList->SetItemData(row, 1, kIpColumn);
    m_pList->SetItemShow(row, kIpColumn, kResultIcon, false);
    m_results.resize(static_cast<size_t>(row) + 1, -2);
    m_resultShown.resize(static_cast<size_t>(row) + 1, false);
    m_pList->SetTableItemColor(row);
    if (conflict)
        m_pList->SetRowColor(row);
}

void CPwdResetEventImp::CellTextInto(int row, int column, std::string& text) const
{
    char16_t buffer[64];
    // The list copies the characters alone and tells how many.
    const int length = m_pList->GetItemText(row, column, buffer, 63);
    buffer[length > 0 && length < 64 ? length : 0] = 0;
    // Addresses and MACs are ASCII: taken over as they are. A sort reads two
    // cells of every row, and a conversion each made up a fifth of its time.
    text.clear();
    for (const char16_t* c = buffer; *c != 0; ++c) {
        if (*c >= 0x80) {
            text = SF_SOFT_BASE::WideToUtf8(buffer);
            return;
        }
        text.push_back(static_cast<char>(*c));
    }
}

std::string CPwdResetEventImp::CellText(int row, int column) const
{
    std::string text;
    CellTextInto(row, column, text);
    return text;
}

bool CPwdResetEventImp::FilterDevice(const SearchDeviceRecord& r)
{
    const int mask = GetFilterMask();
    const Ways w = WaysOf(r);
    const bool passes = ((mask & 4) && !w.resettable) || ((mask & 1) && w.resettable && (w.way1 || w.way4)) ||
                        ((mask & 2) && w.resettable && w.way2);
    if (!passes)
        return false;
    const std::string search = UpperAscii(GetSearchText());
    if (search.empty())
        return true;
    // The device class as stored; the other fields upper-cased like the search text.
    for (const std::string& field :
         {FixedText(r.detailType), UpperAscii(FixedText(r.version)), UpperAscii(FixedText(r.ip)),
          UpperAscii(FixedText(r.mac)), UpperAscii(FixedText(r.deviceType))})
        if (field.find(search) != std::string::npos)
            return true;
    return false;
}

int CPwdResetEventImp::GetFilterMask() const
{
    int mask = 0;
    if (m_pQR && m_pQR->GetCheck())
        mask |= 1;
    if (m_pXml && m_pXml->GetCheck())
        mask |= 2;
    if (m_pOther && m_pOther->GetCheck())
        mask |= 4;
    return mask;
}

std::string CPwdResetEventImp::GetSearchText() const
{
    if (!m_pSearch)
        return std::string();
    char16_t buffer[64] = {0};
    m_pSearch->GetWindowTextW(buffer, 64);
    return SF_SOFT_BASE::WideToUtf8(buffer);
}

void CPwdResetEventImp::ClearSearchText()
{
    if (m_pSearch)
        m_pSearch->SetWindowTextW(u"");
}

CSFRadioBox* CPwdResetEventImp::GetBox(int id) const
{
    switch (id) {
    case 1010: return m_pIPv4;
    case 1011: return m_pIPv6;
    case 1018: return m_pAll;
    case 998: return m_pQR;
    case 997: return m_pXml;
    case 996: return m_pOther;
    default: return nullptr;
    }
}

// ---- filter -----------------------------------------------------------------

bool CPwdResetEventImp::IsResetting() { return m_pLogic && m_pLogic->IsRunning(); }

bool CPwdResetEventImp::RefreshFilter()
{
    auto list = m_shell.deviceList ? m_shell.deviceList() : nullptr;
    if (!list || !list->CanFilterPage())
        return false;
    list->FilterPage(m_mirror);
    return true;
}

void CPwdResetEventImp::RADIO_OnClicked(int checked, int id, POINT)
{
    CSFRadioBox* box = GetBox(id);
    if (!box || box == m_pIPv4 || box == m_pIPv6)
        return;
    if (IsResetting()) {
        box->SetCheck(checked ? 0 : 1);
        return Message(kBusy);
    }
    if (!RefreshFilter()) {
        box->SetCheck(checked ? 0 : 1);
        return;
    }
    if (box == m_pAll) {
        for (CSFRadioBox* b : {m_pQR, m_pXml, m_pOther})
            b->SetCheck(checked);
        return;
    }
    if (!checked)
        m_pAll->SetCheck(0);
    else if (m_pQR->GetCheck() && m_pXml->GetCheck() && m_pOther->GetCheck())
        m_pAll->SetCheck(1);
}

void CPwdResetEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t*)
{
    if (id == 1062)
        OnSearch();
}

void CPwdResetEventImp::OnSearch()
{
    if (IsResetting()) {
        ClearSearchText();
        return Message(kBusy);
    }
    if (!RefreshFilter())
        ClearSearchText();
}

void CPwdResetEventImp::OnCheckChanged()
{
    int count = 0;
    for (int row = 0; row < m_pList->GetItemCount(); ++row)
        if (m_pList->IsCheck(row))
            ++count;
    SetCountLabel(count);
}

void CPwdResetEventImp::OnSortChanged(uintptr_t columnPointer, uintptr_t)
{
    const int column = columnPointer ? *reinterpret_cast<const int*>(columnPointer) : -1;
    // Each row takes the first stored device with its MAC (letter case
    // ignored) and exactly its address, looked up by that pair.
    const size_t macSize = sizeof(SearchDeviceRecord::mac);
    auto key = [macSize](const char* mac, const std::string& ip) {
        std::string k = MacKey(mac, macSize);
        k += '\0'; // never inside a key of another MAC: the pair stays unambiguous
        k += ip;
        return k;
    };
    std::unordered_map<std::string, size_t> firstOf;
    firstOf.reserve(m_devices.size());
    for (size_t i = 0; i < m_devices.size(); ++i) {
        const SearchDeviceRecord& r = m_devices[i].device->searchRecord;
        firstOf.emplace(key(r.mac, FixedText(r.ip)), i);
    }
    std::vector<PageDevice> ordered;
    ordered.reserve(m_devices.size());
    // Each row's pair made in buffers kept from row to row: a sort reads two
    // cells of every row, and a string made for each text and pair cost more
    // than the look-ups.
    std::string mac, ip, probe;
    for (int row = 0; row < m_pList->GetItemCount(); ++row) {
        CellTextInto(row, kMacColumn, mac);
        CellTextInto(row, kIpColumn, ip);
        probe = MacKey(mac.c_str(), macSize);
        probe += '\0';
        probe += ip;
        auto found = firstOf.find(probe);
        if (found != firstOf.end())
            ordered.push_back(m_devices[found->second]);
    }
    const bool byAddress = m_pIPv4->GetCheck() && !m_pIPv6->GetCheck() && column == kIpColumn;
    // order[i]: the row that holds the i-th device of the new order.
    std::vector<int> order(ordered.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    if (byAddress) {
        std::vector<std::string> keys;
        keys.reserve(ordered.size());
        for (const PageDevice& d : ordered)
            keys.push_back(Ipv4SortKey(FixedText(d.device->searchRecord.ip)));
        const bool descending = m_bSortDescending;
        std::stable_sort(order.begin(), order.end(), [&keys, descending](int a, int b) {
            return descending ? keys[size_t(b)] < keys[size_t(a)] : keys[size_t(a)] < keys[size_t(b)];
        });
    }
    const int rowCount = m_pList->GetItemCount();
    if (static_cast<int>(ordered.size()) == rowCount) {
        // Every row shows its device already: the rows move into the order in
        // place and lose what a new row would not have (results, numbers).
        // (The list's own sort by the address key has most often put them there.)
        bool inOrder = true;
        for (size_t i = 0; inOrder && i < order.size(); ++i)
            inOrder = order[i] == static_cast<int>(i);
        if (byAddress && !inOrder)
            m_pList->ReorderRows(order);
        const bool anyResult = std::find(m_resultShown.begin(), m_resultShown.end(), true) != m_resultShown.end();
        m_devices.clear();
        m_rowOf.clear();
        m_devices.reserve(order.size());
        for (int i : order)
            AppendDevice(ordered[size_t(i)].device, ordered[size_t(i)].conflict);
        if (anyResult)
            for (int row = 0; row < rowCount; ++row)
                m_pList->SetItemShow(row, kIpColumn, kResultIcon, false);
        for (int row = 0; row < rowCount; ++row)
            if (m_pList->IsCheck(row))
                m_pList->SetCheck(row, 0);
        m_results.assign(size_t(rowCount), -2);
        m_resultShown.assign(size_t(rowCount), false);
        m_pList->SetRowNumbers(1, 1);
    } else {
        // Rows without their device go: rebuilt in one go, so that no event
        // reaches the rows while they and the stored devices disagree.
        std::vector<PageDevice> sorted;
        sorted.reserve(order.size());
        for (int i : order)
            sorted.push_back(ordered[size_t(i)]);
        m_pList->DeleteAllItems();
        m_devices.clear();
        m_rowOf.clear();
        m_results.clear();
        m_resultShown.clear();
        const CSFListAppend rows(m_pList, sorted.size());
        for (const PageDevice& d : sorted) {
            SetDeviceRow(*d.device, d.conflict, 0);
            AppendDevice(d.device, d.conflict);
        }
    }
    m_pList->SetAllCheck(0);
    SetCountLabel(0);
    m_bSortDescending = !m_bSortDescending;
}

// ---- results ----------------------------------------------------------------

bool CPwdResetEventImp::MatchRow(int row, const std::string& mac, const std::string& ip)
{
    if (row < 0 || row >= m_pList->GetItemCount())
        return false;
    return IsSameMacText(CellText(row, kMacColumn).c_str(), mac.c_str()) && CellText(row, kIpColumn) == ip;
}

void CPwdResetEventImp::ShowResetResult(int row, PWDRESET_ERROR code)
{
    if (row < 0 || row >= m_pList->GetItemCount())
        return;
    m_pList->SetItemData(row, static_cast<unsigned long>(code), 0);
    m_results[static_cast<size_t>(row)] = code;
    m_resultShown[static_cast<size_t>(row)] = true;
    ImageButtonStyle skin = ResultButtonSkin(code == 0);
    m_pList->AddPaintedOperateBtnAt(row, kIpColumn, kResultIcon, GetLangText(u"Result"), skin, 16, 16, 100, kIconTop,
                                    true, false);
    m_pList->SetItemShow(row, kIpColumn, kResultIcon, true);
}

void CPwdResetEventImp::HideResult(int row)
{
    m_pList->SetItemShow(row, kIpColumn, kResultIcon, false);
    if (row >= 0 && static_cast<size_t>(row) < m_resultShown.size())
        m_resultShown[static_cast<size_t>(row)] = false;
}

int CPwdResetEventImp::RowResult(int row) const
{
    return row >= 0 && static_cast<size_t>(row) < m_results.size() ? m_results[static_cast<size_t>(row)] : -2;
}

bool CPwdResetEventImp::IsResultShown(int row) const
{
    return row >= 0 && static_cast<size_t>(row) < m_resultShown.size() && m_resultShown[static_cast<size_t>(row)];
}

std::shared_ptr<IPwdResetQrView> CPwdResetEventImp::GetQRDlg() { return QRDlg(); }

std::shared_ptr<IPwdResetXmlView> CPwdResetEventImp::GetXmlDlg() { return XmlDlg(); }

// ---- flows ------------------------------------------------------------------

void CPwdResetEventImp::AddLogicDevice(int row, const DEVICE_INFO& d)
{
    const SearchDeviceRecord& r = d.searchRecord;
    m_pLogic->AddDevice(row, r.port, FixedText(r.ip).c_str(), FixedText(d.userName), FixedText(d.password),
                        FixedText(r.mac).c_str(), FixedText(r.localAddress), r.pwdResetWay, r.pwdResetFlag,
                        FixedText(r.serialNumber));
}

void CPwdResetEventImp::BTN_OnClicked(int id)
{
    if (id == 1274)
        return RunXmlReset(2, false);
    if (id != 1268)
        return;
    m_pLogic->ClearDevices(true);
    int count = 0;
    for (int row = 0; row < m_pList->GetItemCount() && static_cast<size_t>(row) < m_devices.size(); ++row) {
        HideResult(row);
        if (m_pList->IsCheck(row)) {
            AddLogicDevice(row, *m_devices[static_cast<size_t>(row)].device);
            ++count;
        }
    }
    if (count == 0)
        return Message(u"Please select one device to reset password at least.");
    // One request file holds at most this many devices.
    if (count > kMaxBatch) {
        m_pLogic->ClearDevices(true);
        const std::u16string text = QString::fromStdU16String(
                                        GetLangTextString(u"At most %1 devices can be reset with one request file."))
                                        .arg(kMaxBatch)
                                        .toStdU16String();
        ShowMessageBox(text.c_str(), GetLangText(u"Attention"), ISFViewEvent::GetUIWnd(), 0, 0);
        return;
    }
    if (m_shell.notice && m_shell.notice(GetLangText(u"FindPwdNotice"), 0) == 0)
        return;
    RunXmlReset(1, false);
}

void CPwdResetEventImp::OnButton(int id, int row)
{
    if (id == kResultIcon) {
        if (row < 0 || row >= m_pList->GetItemCount())
            return;
        if (m_shell.details)
            m_shell.details(CellText(row, kIpColumn), GetLangTextString(u"Password Reset"),
                            GetLangTextString(PwdResetResultKey(RowResult(row))));
        return;
    }
    if (id != kResetButton || row < 0 || static_cast<size_t>(row) >= m_devices.size())
        return;
    if (m_shell.notice && m_shell.notice(GetLangText(u"FindPwdNotice"), 0) == 0)
        return;
    HideResult(row);
    m_pLogic->ClearDevices(true);
    const DEVICE_INFO& d = *m_devices[static_cast<size_t>(row)].device;
    AddLogicDevice(row, d);
    const Ways w = WaysOf(d.searchRecord);
    if (!w.way4 && !w.way1) {
        if (!w.way2)
            Message(u"No reset method is supported!");
        return;
    }
    QRDlg()->PrepareQRMode(false, false, w.way1, w.way2, w.way4);
    RunQRReset(FixedText(d.searchRecord.serialNumber), false);
}

void CPwdResetEventImp::RunQRReset(const std::string& serial, bool mailText)
{
    m_pLogic->GetPwdDescription();
    m_pLogic->GetPwdSpecification(1);
    QRDlg()->ShowWaitMessage(true);
    QRDlg()->SetSerialNumber(serial);
    const int result = QRDlg()->GetSFDialog()->DoModalDlg();
    QRDlg()->ShowWaitMessage(false);
    if (result == 2) {
        if (QRDlg()->IsSwitchToXml())
            RunXmlReset(1, mailText);
        return;
    }
    char password[33] = {0};
    char code[9] = {0};
    char phone[16] = {0};
    int reserved = 0;
    QRDlg()->GetResetInput(password, code, phone, reserved);
    QRDlg()->ClearInput();
    ResetCodeMap codes;
    codes[serial] = {code, "", ""};
    m_pLogic->SetResetInfo(password, phone, reserved, codes, 0, std::string());
    WipeSecret(password, sizeof password);
    WipeSecret(code, sizeof code);
    m_pLogic->StartPwdReset();
}

void CPwdResetEventImp::RunXmlReset(int startStep, bool mailText)
{
    if (startStep == 1) {
        if (m_shell.notice)
            m_shell.notice(GetLangText(u"XMLResetNotice"), 2);
        XmlDlg()->InitDialog(1, mailText);
    } else {
        XmlDlg()->InitDialog(2, false);
    }
    CSFDialog* dialog = XmlDlg()->GetDialog();
    dialog->CenterWindow(nullptr);
    const int result = dialog->DoModalDlg();
    XmlDlg()->ShowWaiting(false);
    if (result == 2)
        return;
    std::string password;
    std::string phone;
    int reserved = 0;
    ResetCodeMap codes;
    std::string created;
    XmlDlg()->GetResetInfo(password, phone, reserved, codes, created);
    XmlDlg()->ClearInput();
    m_pLogic->SetResetInfo(password, phone, reserved, codes, 1, created);
    WipeSecret(password);
    m_pLogic->StartPwdReset();
}

void CPwdResetEventImp::CheckSecurityCode(const std::string& securityCode, const std::string& phone)
{
    m_pLogic->CheckSecurityCode(securityCode, phone);
}

void CPwdResetEventImp::StartGetPwdDescriptionXML()
{
    if (!m_pLogic->StartGetPwdDescriptionXML()) {
        // A run is still under way: the dialog goes back to its first step.
        XmlDlg()->ResetToExportStep();
        XmlDlg()->ShowWaiting(false);
        Message(kBusy);
    }
}

void CPwdResetEventImp::OnDescriptionsCollected(const std::vector<std::string>& descriptions, int deviceCount)
{
    if (descriptions.empty()) {
        XmlDlg()->ResetToExportStep();
    } else {
        if (ExportResetRequest(descriptions) == 0 && m_shell.saveSettings)
            m_shell.saveSettings();
        XmlDlg()->ShowImportStep();
    }
    XmlDlg()->ShowWaiting(false);
    const std::u16string text = DescriptionSummaryText(deviceCount, static_cast<int>(descriptions.size()));
    ShowMessageBox(text.c_str(), GetLangText(u"Attention"), ISFViewEvent::GetUIWnd(), 0, 0);
}

int CPwdResetEventImp::ExportResetRequest(const std::vector<std::string>& descriptions)
{
    const std::string path = SF_SOFT_BASE::WideToUtf8(XmlDlg()->GetPath());
    std::string ip;
    std::string mac;
    GetLocalAddresses(ip, mac);
    const int result = ::ExportResetRequest(
        descriptions, path, m_shell.requestCertPath.empty() ? ResetRequestCertPath() : m_shell.requestCertPath, ip,
        mac);
    if (result != 0)
        Message(u"Export File Failed.");
    return result;
}

bool CPwdResetEventImp::ImportResetResult(ResetCodeMap& codes, std::string& createTime)
{
    const std::string path = SF_SOFT_BASE::WideToUtf8(XmlDlg()->GetPath());
    switch (::ImportResetResult(path, codes, createTime)) {
    case RESET_IMPORT_BAD_FORMAT: Message(u"XML file's format is error."); return false;
    case RESET_IMPORT_READ_FAILED: Message(u"Import File Failed."); return false;
    case RESET_IMPORT_TOO_LARGE: Message(u"The file is too large (at most 1 MB) or is not a file."); return false;
    default: break;
    }
    if (m_shell.saveSettings)
        m_shell.saveSettings();
    return true;
}

bool CPwdResetEventImp::MatchSerialNumbers(const ResetCodeMap& codes)
{
    m_pLogic->ClearDevices(false);
    std::vector<int> rows;
    for (const auto& entry : codes) {
        for (size_t i = 0; i < m_devices.size(); ++i) {
            if (FixedText(m_devices[i].device->searchRecord.serialNumber) != entry.first)
                continue;
            if (std::find(rows.begin(), rows.end(), static_cast<int>(i)) == rows.end()) {
                AddLogicDevice(static_cast<int>(i), *m_devices[i].device);
                rows.push_back(static_cast<int>(i));
            }
            break;
        }
    }
    XmlDlg()->SetDeviceCount(static_cast<int>(rows.size()));
    XmlDlg()->SetNeedPhone(false);
    SetCountLabel(static_cast<int>(rows.size()));
    if (rows.empty()) {
        Message(u"Can't find devices of the same serial number.");
        return false;
    }
    for (int row = 0; row < m_pList->GetItemCount(); ++row) {
        m_pList->SetCheck(row, 0);
        HideResult(row);
    }
    for (int row : rows)
        m_pList->SetCheck(row, 1);
    m_pLogic->GetPwdSpecification(3);
    return true;
}

void CPwdResetEventImp::RestoreResetDevices() { m_pLogic->RestoreDevices(); }
