// InputCheck.h comes before any Qt header: it uses a name that Qt defines as a macro.
#include "devicelist/ui/SearchDevEventImp.h"
#include "base/SFFixedText.h"
#include "config/UIConfigStore.h"
#include "devicelist/DeviceListFilter.h"
#include "devicelist/ui/DetialsDlgEventImp.h"
#include "devicestore/DeviceListFollow.h"
#include "devicestore/DeviceListUILogic.h"
#include "devicestore/SearchType.h"
#include "devinit/ui/DevInitDialogs.h"
#include "excel/DeviceListCsvFile.h"
#include "helper/DevTypeHelper.h"
#include "helper/DeviceWebUrl.h"
#include "helper/DottedIPv4.h"
#include "helper/ErrorText.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/SlicedRun.h"
#include "helper/TextConvert.h"
#include "helper/ui/DesktopOpen.h"
#include "helper/ui/DeviceCellText.h"
#include "helper/ui/ListItemText.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/PathCheck.h"
#include "helper/ui/SkinnedControls.h"
#include "ipconfig/ModifyIPUILogic.h"
#include "ipconfig/ui/ModifyIPFileDlg.h"
#include "main/FilterMainEventImp.h"
#include "widgets/SFListItemNotice.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"
#include <QLabel>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <set>
#include <strings.h>
#include <unordered_set>

namespace {

// What the device type filter panel asks of the list page.
class FilterPanelHost : public IFilterPanelHost
{
public:
    FilterPanelHost(void* window, std::function<bool()> modifying, std::function<bool()> refresh,
                    std::function<void(bool)> ipv4)
        : m_window(window)
        , m_modifying(std::move(modifying))
        , m_refresh(std::move(refresh))
        , m_ipv4(std::move(ipv4))
    {}
    bool IsModifyIPRunning() override { return m_modifying(); }
    bool RefreshFilter() override { return m_refresh(); }
    void SetIPv4Mode(bool ipv4) override { m_ipv4(ipv4); }
    void* GetPageWindow() override { return m_window; }

private:
    void* m_window;
    std::function<bool()> m_modifying;
    std::function<bool()> m_refresh;
    std::function<void(bool)> m_ipv4;
};

// The panel's view goes to an empty rectangle, hidden.
void HideFilterPanel(CFilterMainEventImp* panel)
{
    CSFView* view = panel ? panel->GetSFView() : nullptr;
    if (!view)
        return;
    view->MoveWindow(0, 0, 0, 0);
    view->ShowWindow(0);
}

const int kMacColumn = 6;
const int kIPColumn = 5;

bool s_bIPSortAscending = false;
int s_nUILanguage = 0;
std::function<bool(const std::u16string&)> s_urlOpener;

std::u16string Utf8ToW(const std::string& text) { return SF_SOFT_BASE::Utf8ToWide(text); }
std::string WToUtf8(const std::u16string& text) { return SF_SOFT_BASE::WideToUtf8(text); }

std::u16string Lang(const char16_t* key) { return GetLangTextString(key); }

// The group whose web page rule applies; access-control "Zul" counts as 0x40.
int WebGroup(const SearchDeviceRecord& r)
{
    const std::string type = FixedText(r.deviceType);
    int group = GetDeviceGroupType(type);
    if (group == 0x20 && type == "Zul")
        group = 0x40;
    return group;
}

// The key a row is found by: the MAC in small letters and the address text.
std::u16string RowKey(const std::string& mac, const std::string& ip) { return DeviceRowKey(mac, ip); }

} // namespace

std::shared_ptr<CSearchDevEventImp> CreateSearchDevEventImp(const std::weak_ptr<ISearchDevHost>& mainFrame)
{
    void* parent = nullptr;
    if (auto frame = mainFrame.lock())
        parent = frame->GetMainWnd();
    // Made shown, its controls built at once.
    MainFramePageView view{u"ModifyIPs", {86, 0, 1000, 62}, 102};
    view.visible = true;
    auto page = CMainFramePageBase::MakePage<CSearchDevEventImp>(parent, view, false, mainFrame);
    page->MirrorDeviceList(true);
    return page;
}

void CSearchDevEventImp::MirrorDeviceList(bool shown)
{
    FollowDeviceList(m_mirror, DeviceList(), weak_from_this(), &CSearchDevEventImp::ApplyDeviceNotice,
                     &CSearchDevEventImp::RebuildRows, shown);
}

void CSearchDevEventImp::RebuildRows(const DeviceListNotice& notice)
{
    ResetRows();
    bool rowShown = false;
    ForEachListedDevice(notice, [&](const DeviceInfoPtr& device, int) {
        if (IsDeviceMatchFilter(&device->searchRecord)) {
            InsertDeviceRow(*device, device->addressConflict);
            rowShown = true;
        }
    });
    ShowNoDevicePicture(!rowShown);
}

void CSearchDevEventImp::ApplyDeviceNotice(const DeviceListNotice& n)
{
    if (!m_pListCtrl)
        return;
    if (n.reset)
        ClearDeviceRows();
    for (const DeviceInfoPtr& device : n.removed)
        m_rowIp.Erase(&device->searchRecord); // its row goes at the next rebuild, as before
    const CDeviceListFilter filter = MakeFilter();
    for (const DeviceInfoPtr& device : n.changed) {
        const SearchDeviceRecord& r = device->searchRecord;
        const RowAddress* shown = m_rowIp.Find(&r);
        if (shown == nullptr)
            continue;
        const std::string mac = FixedText(r.mac);
        if (filter.Matches(r))
            RefreshDeviceRow(mac, shown->Text(), *device);
        const std::string ip = m_rowIp[&r].Text();
        if (IsDeviceInitialized(r))
            SetRowInitialized(&r, device->addressConflict);
        if (device->addressConflict)
            HighlightDeviceRow(mac, ip);
    }
    const CSFListAppend rows(m_pListCtrl, n.added.size());
    for (const DeviceInfoPtr& device : n.added) {
        const SearchDeviceRecord& r = device->searchRecord;
        if (!filter.Matches(r))
            continue;
        ShowNoDevicePicture(false);
        InsertDeviceRow(*device, device->addressConflict);
    }
}

CSearchDevEventImp::CSearchDevEventImp(const std::weak_ptr<ISearchDevHost>& mainFrame) : m_pMainFrame(mainFrame)
{
    const UIConfigValues values = CUIConfigStore::Instance().GetValues();
    m_nSearchType = SearchTypeOf(values.Boadcast, values.Unicast);
    if (values.Unicast) {
        const std::string first = WToUtf8(values.UnicastAddS);
        const std::string last = WToUtf8(values.UnicastAddE);
        m_nIPCount = static_cast<int>(IpStringToUInt(last) - IpStringToUInt(first) + 1);
        m_strStartIP = first;
    }
}

CSearchDevEventImp::~CSearchDevEventImp()
{
    if (m_modifyIPJoining)
        m_modifyIPJoining->Cancel();
    m_pDetailsDlg.reset();
    m_spModifyIPDlg.reset();
    m_spDevInit.reset();
    m_pModifyPwdDlg.reset();
    // The selection label is a plain child of the window and goes with it.
    DeletePageView();
    m_pLabelSelectCount = nullptr;
}

int* CSearchDevEventImp::GetThisMessageIDs()
{
    return CSFEventBase::GetThisMessageIDs();
}

CSFButton* CSearchDevEventImp::CreatePageButton(const char16_t* caption, unsigned int id, int width)
{
    CSFButton* button = CreateSFButton(this);
    ImageButtonStyle skin = StemButtonSkin(u"secondary_button_");
    button->SetSkin(&skin);
    button->Create(GetLangText(caption), kStyleVisibleTabStop, RECT{0, 0, width, 34}, PageWnd(), id);
    button->SetTextColor(kTextGrey33);
    return button;
}

CSFButton* CSearchDevEventImp::CreateTabButton(const char16_t* caption, unsigned int id, unsigned int textColour)
{
    CSFButton* button = CreateSFButton(this);
    ImageButtonStyle skin = StemButtonSkin(u"secondary_button_");
    button->SetSkin(&skin);
    button->Create(GetLangText(caption), kStyleVisibleTabStop, RECT{0, 0, 78, 34}, PageWnd(), id);
    button->SetTextColor(textColour);
    button->SetTextStyle(14, 0);
    button->SetAutoChange();
    return button;
}

void CSearchDevEventImp::OnPageShown(bool shown)
{
    if (m_mirror)
        m_mirror->SetShown(shown);
}

int CSearchDevEventImp::OnCreate()
{
    BuildContentsUnlessDeferred();
    return 1;
}

void CSearchDevEventImp::BuildContents()
{
    if (!BeginContents())
        return;
    void* wnd = PageWnd();
    m_pPicNoDevice = CreateSFPictureCtrl(nullptr);
    m_pPicNoDevice->Create(u"", WS_VISIBLE, RECT{170, 150, 750, 440}, wnd, 0);
    // A picture of the page's own: the list cells already use "nullvalue.png" as a small icon.
    m_pPicNoDevice->SetImage(u"device_list_empty.png", false);

    CreateModifyPwd();

    m_pListBg = CreateSFView(nullptr);
    m_pListBg->SetBGClr(0xf5efed);
    m_pListBg->Create(nullptr, u"", WS_VISIBLE, RECT{0, 0, 300, 300}, wnd, 0);

    m_pListCtrl = CreateSFListCtrl(static_cast<ISFListCtrlEvent*>(this));
    ApplyListStyle();
    m_pListCtrl->Create(kStyleVisibleReportList, RECT{0, 0, 300, 300}, wnd, 1020, true);
    m_pListCtrl->SetHeaderSortEnable(1);
    m_pListCtrl->SetSortIndicatorShown(1);
    m_pListCtrl->SetShowGrid(0);
    m_pListCtrl->SetExtendedStyle(kListExFullRowSelect);
    ImageRadioBox checkImages;
    GetCheckBoxImages(&checkImages);
    // The check box column is a plain column that the header box overlays.
    m_pListCtrl->InsertColumn(0, u"", 0, -1, -1);
    m_pListCtrl->InsertColumnCheck(0, checkImages);
    const char16_t* captions[] = {u"NO.", u"State", u"Type", u"Model", u"IP Address", u"MAC", u"Version", u"Operate"};
    for (int i = 0; i < 8; ++i)
        m_pListCtrl->InsertColumn(i + 1, GetLangText(captions[i]), 0, -1, -1);
    for (int column = 2; column <= 7; ++column)
        m_pListCtrl->SetColumnSortEnable(column, 1);

    m_pBtnActivate = CreatePageButton(u"Activate", 1168, 78);
    m_pBtnBatchModifyIP = CreatePageButton(u"Batch Modify IP", 1019, 108);
    m_pBtnModifyPwd = CreatePageButton(u"Modify Password Config", 1511, 113);

    m_pLabelSelectCount = new QLabel(static_cast<QWidget*>(wnd));
    m_pLabelSelectCount->resize(250, 20);
    SetSelectCount(0);

    m_pBtnManualAdd = CreatePageButton(u"Manual Add", 507, 78);
    m_pBtnDelete = CreatePageButton(u"Delete", 604, 78);
    m_pBtnImport = CreatePageButton(u"Import", 1143, 78);
    m_pBtnExport = CreatePageButton(u"Export", 1145, 78);

    ImageRadioBox boxSkin;
    GetCheckBoxImages(&boxSkin);
    m_pRadioUnInit = CreateSFRadioBox(this);
    m_pRadioUnInit->SetSkin(&boxSkin);
    m_pRadioUnInit->Create(GetLangText(u"UnInit"), kStyleVisibleTabStop, RECT{0, 0, 110, 24}, wnd, 1169);
    m_pRadioUnInit->SetTextOffset(-20);
    m_pRadioUnInit->SetCheck(1);
    m_pRadioInit = CreateSFRadioBox(this);
    m_pRadioInit->SetSkin(&boxSkin);
    m_pRadioInit->Create(GetLangText(u"Init"), kStyleVisibleTabStop, RECT{0, 0, 110, 24}, wnd, 1170);
    m_pRadioInit->SetTextOffset(-20);
    m_pRadioInit->SetCheck(1);

    m_pBtnIPv4 = CreateTabButton(u"IPV4", 1010, kTextTabBlue);
    m_pBtnIPv4->SetCheck(1);
    m_pBtnIPv6 = CreateTabButton(u"IPV6", 1010, kTextGrey33);

    m_pEditSearch = CreateSFEditCtrl(this, 1);
    m_pEditSearch->SetSkin(u"bg_edit.png");
    m_pEditSearch->CreateEx(kStyleVisibleBorderTabStop, RECT{0, 0, 185, 34}, wnd, 1062, u"icon_search.png", false, 0);
    m_pEditSearch->SetWindowTextW(u"");
    // The tip's key reads badly where the language table has no text for it.
    const std::u16string tip = Lang(u"SearchHolder");
    m_pEditSearch->SetBgTip(tip == u"SearchHolder" ? GetLangText(u"Search") : tip.c_str());

    std::weak_ptr<CSearchDevEventImp> self = weak_from_this();
    m_filterHost = std::make_shared<FilterPanelHost>(
        wnd,
        [self] {
            auto page = self.lock();
            return page && page->IsModifyIPRunning();
        },
        [self] {
            auto page = self.lock();
            return page && page->RefreshFilter();
        },
        [self](bool ipv4) {
            if (auto page = self.lock())
                page->EnableOperationButtons(ipv4);
        });
    m_filterPanel = CreateFilterMainEventImp(m_filterHost);
    HideFilterPanel(m_filterPanel.get());
}

void CSearchDevEventImp::OnSize(unsigned int, int cx, int cy)
{
    if (!m_pView || m_bInSize)
        return;
    // Moving the page's own view reports the new size back here; that report
    // is the page's own doing and is not laid out again.
    if (cx == m_nSelfWidth && cy == m_nSelfHeight)
        return;
    m_bInSize = true;
    // (8, 172, cx - 8, cy + 149): cx - 16 wide and cy - 23 high.
    m_pView->MoveWindow(8, 172, cx - 16, cy - 23);
    // The size the widget layer actually gave the view is the size its report
    // will carry.
    if (QWidget* view = static_cast<QWidget*>(PageWnd())) {
        m_nSelfWidth = view->width();
        m_nSelfHeight = view->height();
    }
    m_bInSize = false;
    HideFilterPanel(m_filterPanel.get());

    const int W = cx - 16;
    const int H = cy - 23;
    PlaceXYWH(m_pBtnActivate, 10, 15, 78, 34);
    int next;
    if (s_nUILanguage == 0) {
        PlaceXYWH(m_pBtnModifyPwd, 98, 15, 113, 34);
        PlaceXYWH(m_pBtnBatchModifyIP, 221, 15, 108, 34);
        next = 339;
    } else {
        PlaceXYWH(m_pBtnModifyPwd, 98, 15, 78, 34);
        PlaceXYWH(m_pBtnBatchModifyIP, 186, 15, 78, 34);
        next = 274;
    }
    for (CSFButton* button : {m_pBtnImport, m_pBtnExport, m_pBtnManualAdd, m_pBtnDelete}) {
        PlaceXYWH(button, next, 15, 78, 34);
        next += 88;
    }
    PlaceXYWH(m_pEditSearch, W - 215, 15, 185, 34);
    // W wide and H - 125 high: the rows under it keep their places from its bottom edge (H - 57).
    const RECT list = RectLTRB(0, 68, W, H - 57);
    PlaceLTRB(m_pListCtrl, list);
    PlaceLTRB(m_pListBg, list);
    PlaceXYWH(m_pPicNoDevice, (W - 580) / 2, (H - 330) / 2 + 49, 580, 290);
    const double shares[] = {0.05, 0.05, 0.1, 0.1, 0.14, 0.14, 0.12, 0.1, 0.18};
    int widths[9];
    for (int column = 0; column < 9; ++column)
        widths[column] = static_cast<int>(W * shares[column]);
    // The version is read whole (as on the upgrade page), with room from the
    // operation, model and type columns.
    WidenVersionColumn(m_pListCtrl, widths, 7, {8, 4, 3});
    for (int column = 0; column < 9; ++column)
        m_pListCtrl->SetColumnWidth(column, widths[column]);
    m_pPicNoDevice->ShowWindow(m_bNoDevice);
    m_pListCtrl->ShowWindow(!m_bNoDevice);
    m_pListBg->ShowWindow(!m_bNoDevice);
    if (m_pLabelSelectCount)
        m_pLabelSelectCount->move(30, list.bottom + 19);
    PlaceXYWH(m_pRadioUnInit, 280, list.bottom + 19, 110, 20);
    PlaceXYWH(m_pRadioInit, 400, list.bottom + 19, 110, 20);
    PlaceXYWH(m_pBtnIPv6, W - 98, list.bottom + 16, 78, 34);
    PlaceXYWH(m_pBtnIPv4, W - 177, list.bottom + 16, 78, 34);
}

void CSearchDevEventImp::SetUILanguage(int language) { s_nUILanguage = language; }
bool CSearchDevEventImp::IsIPSortAscending() { return s_bIPSortAscending; }

void CSearchDevEventImp::SetUrlOpener(std::function<bool(const std::u16string&)> opener)
{
    s_urlOpener = std::move(opener);
}

// ---- helpers ---------------------------------------------------------------

void* CSearchDevEventImp::PageWnd() { return ISFViewEvent::GetUIWnd(); }

void* CSearchDevEventImp::MainWnd()
{
    auto frame = m_pMainFrame.lock();
    return frame ? frame->GetMainWnd() : nullptr;
}

std::shared_ptr<CDeviceListUILogic> CSearchDevEventImp::DeviceList()
{
    auto frame = m_pMainFrame.lock();
    return frame ? frame->GetDeviceListUILogic() : nullptr;
}

void CSearchDevEventImp::Message(const char16_t* text, void* parent, int type, int* result)
{
    const std::u16string body = Lang(text);
    const std::u16string title = Lang(u"Attention");
    const int answer = ShowMessageBox(body.c_str(), title.c_str(), parent, type, 0);
    if (result)
        *result = answer;
}

CSFButton* CSearchDevEventImp::GetButton(int id) const
{
    switch (id) {
    case 1168: return m_pBtnActivate;
    case 1019: return m_pBtnBatchModifyIP;
    case 1511: return m_pBtnModifyPwd;
    case 507: return m_pBtnManualAdd;
    case 604: return m_pBtnDelete;
    case 1143: return m_pBtnImport;
    case 1145: return m_pBtnExport;
    default: return nullptr;
    }
}

bool CSearchDevEventImp::IsBusy(BusyQuestion question)
{
    auto frame = m_pMainFrame.lock();
    return frame && frame->IsBusy(question);
}

bool CSearchDevEventImp::PassBusyChecks(std::initializer_list<BusyCheck> checks)
{
    for (const BusyCheck& check : checks) {
        if (IsBusy(check.question)) {
            Message(check.text, check.pageParent ? PageWnd() : MainWnd());
            return false;
        }
    }
    return true;
}

bool CSearchDevEventImp::IsModifyIPRunning() { return IsOwnModifyIPRunning() || IsBusy(BusyQuestion::ModifyIP); }

bool CSearchDevEventImp::IsOwnModifyIPRunning() const
{
    return m_spModifyIPUILogic && m_spModifyIPUILogic->IsRunning();
}

std::string CSearchDevEventImp::CellUtf8(int row, int column)
{
    char16_t buffer[64] = {0};
    m_pListCtrl->GetItemText(row, column, buffer, 63);
    buffer[63] = 0;
    return WToUtf8(buffer);
}

int CSearchDevEventImp::FindRow(const std::string& mac, const std::string& ip, bool ignoreMacCase)
{
    // Every row is keyed by the MAC and address it shows, so an answer finds
    // its row without reading the others.
    const std::u16string key = RowKey(mac, ip);
    const int row = m_pListCtrl->FindRowByKey(key.c_str());
    if (row < 0 || (!ignoreMacCase && CellUtf8(row, kMacColumn) != mac))
        return -1;
    return row;
}

void CSearchDevEventImp::SetSelectCount(int count)
{
    if (m_pLabelSelectCount)
        m_pLabelSelectCount->setText(QString::fromStdU16String(Lang(u"You have select %1 device(s).")).arg(count));
}

int CSearchDevEventImp::CountCheckedRows()
{
    int checked = 0;
    const int count = m_pListCtrl->GetItemCount();
    for (int row = 0; row < count; ++row)
        if (m_pListCtrl->IsCheck(row))
            ++checked;
    return checked;
}

int CSearchDevEventImp::GetRowCount() { return m_pListCtrl->GetItemCount(); }

void CSearchDevEventImp::ClearSearchText() { m_pEditSearch->SetWindowTextW(u""); }

void CSearchDevEventImp::SetHeaderSortEnable(bool enable) { m_pListCtrl->SetHeaderSortEnable(enable ? 1 : 0); }

// ---- rows --------------------------------------------------------------------

void CSearchDevEventImp::WriteRowCells(int row, const DEVICE_INFO& device)
{
    const bool initialized = !IsDeviceUninitialized(device.searchRecord.initStatus);
    SetListItemTextColor(m_pListCtrl, row, 2, GetLangText(initialized ? u"Initialized" : u"Not initialized"),
                         initialized ? 1 : 0);
    m_pListCtrl->SetItemText(row, 3, DeviceCellText(device, DeviceCell::TypeName));
    m_pListCtrl->SetItemText(row, 4, DeviceCellText(device, DeviceCell::ModelLong));
    m_pListCtrl->SetItemText(row, 5, DeviceCellText(device, DeviceCell::Ip));
    m_pListCtrl->SetItemText(row, 6, DeviceCellText(device, DeviceCell::Mac));
    m_pListCtrl->SetItemText(row, 7, DeviceCellText(device, DeviceCell::MarkedVersion));
}

void CSearchDevEventImp::InsertDeviceRow(const DEVICE_INFO& device, bool highlight)
{
    if (!m_pListCtrl || DeviceCellText(device, DeviceCell::TypeName).isEmpty())
        return;
    const SearchDeviceRecord* r = &device.searchRecord;
    const int row = m_pListCtrl->GetItemCount();
    m_pListCtrl->InsertItem(row, u"");
    const bool initialized = !IsDeviceUninitialized(r->initStatus);
    m_pListCtrl->SetItemCheckWidget(row, 0, RowCheckImages());
    SetListItemNumber(m_pListCtrl, row, 1, row + 1);
    WriteRowCells(row, device);
    m_pListCtrl->SetRowKey(row, DeviceCellText(device, DeviceCell::RowKey));
    m_rowIp[r] = RowAddress(FixedText(r->ip));
    AddRowButtons(r, row);
    m_pListCtrl->SetTableItemColor(row);
    if (!initialized) {
        m_pListCtrl->SetRowEnable(row, false);
        SetListItemTextColor(m_pListCtrl, row, 2, GetLangText(u"Not initialized"), 0);
    }
    m_pListCtrl->SetItemShow(row, 8, 2137, r->ipVersion == 4);
    m_pListCtrl->SetItemShow(row, 8, 2134, r->ipVersion == 4);
    if (!HasDeviceWebPage(WebGroup(*r)))
        m_pListCtrl->SetItemShow(row, 8, 2135, false);
    if (highlight)
        m_pListCtrl->SetRowColor(row);
}

void CSearchDevEventImp::AddRowButtons(const SearchDeviceRecord*, int row)
{
    if (row >= m_pListCtrl->GetItemCount())
        return;
    // Made once: every row is given the same skins. The list only reads them.
    static ImageButtonStyle web = StemButtonSkin(u"web_");
    static ImageButtonStyle details = StemButtonSkin(u"detail_");
    static ImageButtonStyle edit = StemButtonSkin(u"edit_");
    const std::u16string webText = Lang(u"Web");
    const std::u16string detailsText = Lang(u"Details");
    const std::u16string editText = Lang(u"Edit");
    m_pListCtrl->AddThreeOperateBtn(row, 8, webText.c_str(), 2135, web, detailsText.c_str(), 2134, details,
                                    editText.c_str(), 2137, edit, 25, 25);
}

bool CSearchDevEventImp::IsDeviceMatchFilter(const SearchDeviceRecord* r) { return r && MakeFilter().Matches(*r); }

CDeviceListFilter CSearchDevEventImp::MakeFilter()
{
    CDeviceListFilter filter;
    filter.SetIPVersionFilter(GetIPVersionFilter());
    filter.SetInitFilter(GetInitFilter());
    filter.SetSearchText(GetSearchText());
    return filter;
}

int CSearchDevEventImp::GetIPVersionFilter()
{
    const bool v4 = m_pBtnIPv4->GetCheck() != 0;
    const bool v6 = m_pBtnIPv6->GetCheck() != 0;
    if (v4 && v6)
        return 10;
    if (v4)
        return 4;
    if (v6)
        return 6;
    return 0;
}

int CSearchDevEventImp::GetInitFilter()
{
    return (m_pRadioUnInit->GetCheck() ? 1 : 0) + (m_pRadioInit->GetCheck() ? 2 : 0);
}

std::string CSearchDevEventImp::GetSearchText()
{
    char16_t buffer[64] = {0};
    m_pEditSearch->GetWindowTextW(buffer, 64);
    buffer[63] = 0;
    return WToUtf8(buffer);
}

bool CSearchDevEventImp::RefreshFilter()
{
    auto list = DeviceList();
    if (!list || !list->CanFilterPage())
        return false;
    list->FilterPage(m_mirror);
    return true;
}

void CSearchDevEventImp::ResetRows()
{
    m_rowIp.clear();
    m_pListCtrl->DeleteAllItems();
    m_pListCtrl->SetAllCheck(0);
    SetSelectCount(0);
}

void CSearchDevEventImp::ClearDeviceRows()
{
    m_rowIp.clear();
    m_pListCtrl->DeleteAllItems();
    m_pListCtrl->SetAllCheck(0);
    m_pEditSearch->SetWindowTextW(u"");
    m_pListCtrl->SetHeaderSortEnable(1);
    m_pListCtrl->SetSortIndicatorShown(0);
    SetSelectCount(0);
}

void CSearchDevEventImp::SetRowInitialized(const SearchDeviceRecord* r, bool highlight)
{
    if (!r)
        return;
    const int row = FindRow(FixedText(r->mac), FixedText(r->ip), true);
    if (row < 0)
        return;
    m_pListCtrl->SetRowEnable(row, true);
    SetListItemTextColor(m_pListCtrl, row, 2, GetLangText(u"Initialized"), 1);
    m_pListCtrl->SetTableItemColor(row);
    if (highlight)
        m_pListCtrl->SetRowColor(row);
}

int CSearchDevEventImp::GetDeviceIndexByRow(int row)
{
    if (row < 0)
        return -1;
    auto list = DeviceList();
    if (!list)
        return -1;
    const std::string ip = CellUtf8(row, kIPColumn);
    const std::string mac = CellUtf8(row, kMacColumn);
    const DeviceInfoList& devices = list->GetDeviceList();
    for (size_t i = 0; i < devices.size(); ++i) {
        const SearchDeviceRecord& r = devices[i]->searchRecord;
        if (FixedText(r.ip) == ip && IsSameMacText(r.mac, mac.c_str()))
            return static_cast<int>(i);
    }
    return -1;
}

DeviceInfoPtr CSearchDevEventImp::GetDeviceByRow(int row)
{
    auto list = DeviceList();
    if (row < 0 || !list)
        return nullptr;
    return list->FindListedDevice(CellUtf8(row, kIPColumn), CellUtf8(row, kMacColumn));
}

bool CSearchDevEventImp::RowShowsDevice(int row, const std::string& ip, const std::string& mac)
{
    if (row < 0 || row >= m_pListCtrl->GetItemCount() || CellUtf8(row, kIPColumn) != ip)
        return false;
    const std::string cell = CellUtf8(row, kMacColumn);
    if (mac == "NULL" && cell.empty())
        return true;
    return IsSameMacText(cell.c_str(), mac.c_str());
}

bool CSearchDevEventImp::IsCurrentRowDevice(const std::string& ip, const std::string& mac)
{
    return RowShowsDevice(m_nCurRow, ip, mac);
}

bool CSearchDevEventImp::FindDeviceRow(const std::string& ip, const std::string& mac, int& row)
{
    const int count = m_pListCtrl->GetItemCount();
    for (int i = 0; i < count; ++i) {
        if (RowShowsDevice(i, ip, mac)) {
            row = i;
            return m_pListCtrl->IsCheck(i) != 0;
        }
    }
    return false;
}

int CSearchDevEventImp::FindShownDeviceRow(const std::string& mac, const std::string& ip)
{
    // Rows are keyed by the MAC and address they show; a row whose key is
    // stale is still found by reading the rows.
    const int row = FindRow(mac, ip, true);
    if (MatchRow(row, mac, ip))
        return row;
    const int count = m_pListCtrl->GetItemCount();
    for (int other = 0; other < count; ++other)
        if (MatchRow(other, mac, ip))
            return other;
    return -1;
}

bool CSearchDevEventImp::MatchRow(int row, std::string mac, std::string ip)
{
    if (row < 0 || row >= m_pListCtrl->GetItemCount())
        return false;
    // Both without regard to case (an IPv6 address may come in either).
    const std::string shown = CellUtf8(row, kIPColumn);
    return IsSameMacText(CellUtf8(row, kMacColumn).c_str(), mac.c_str()) && shown.size() == ip.size() &&
           strncasecmp(shown.c_str(), ip.c_str(), shown.size()) == 0;
}

void CSearchDevEventImp::RefreshDeviceRow(std::string mac, std::string ip, const DEVICE_INFO& device)
{
    const SearchDeviceRecord* r = &device.searchRecord;
    const int row = FindRow(mac, ip, true);
    if (row < 0 || DeviceCellText(device, DeviceCell::TypeName).isEmpty())
        return;
    WriteRowCells(row, device);
    m_pListCtrl->SetRowKey(row, DeviceCellText(device, DeviceCell::RowKey));
    m_rowIp[r] = RowAddress(FixedText(r->ip));
    if (IsDeviceUninitialized(r->initStatus)) {
        m_pListCtrl->SetRowEnable(row, false);
        SetListItemTextColor(m_pListCtrl, row, 2, GetLangText(u"Not initialized"), 0);
    }
    m_pListCtrl->SetItemShow(row, 8, 2135, HasDeviceWebPage(WebGroup(*r)));
}

void CSearchDevEventImp::HighlightDeviceRow(std::string mac, std::string ip)
{
    const int row = FindRow(mac, ip, true);
    if (row >= 0)
        m_pListCtrl->SetRowColor(row);
}

void CSearchDevEventImp::ShowNoDevicePicture(bool noDevice)
{
    if (noDevice == m_bNoDevice)
        return;
    m_bNoDevice = noDevice;
    m_pPicNoDevice->ShowWindow(noDevice);
    m_pListCtrl->ShowWindow(!noDevice);
    m_pListBg->ShowWindow(!noDevice);
}

void CSearchDevEventImp::OnListItemClicked(uintptr_t notice, uintptr_t)
{
    const ListItemNotice* click = reinterpret_cast<const ListItemNotice*>(notice);
    if (!click)
        return;
    const int row = click->iItem;
    m_nCurDevIndex = GetDeviceIndexByRow(row);
    m_nCurRow = row;
    m_szUser[0] = 0;
    m_szPassword[0] = 0;
    auto list = DeviceList();
    if (m_nCurDevIndex >= 0 && list) {
        const DEVICE_INFO& device = *list->GetDeviceList()[m_nCurDevIndex];
        CopyFixedUtf8(m_szIP, FixedText(device.searchRecord.ip));
        CopyFixedUtf8(m_szUser, FixedText(device.searchRecord.devUser));
        CopyFixedUtf8(m_szPassword, FixedText(device.password));
        CopyFixedUtf8(m_szMac, FixedText(device.searchRecord.mac));
        m_nPort = device.searchRecord.port;
        m_nHttpPort = device.searchRecord.webPort;
    }
}

void CSearchDevEventImp::OnListHeaderClicked(uintptr_t columnPointer, uintptr_t)
{
    const int column = columnPointer ? *reinterpret_cast<const int*>(columnPointer) : -1;
    auto list = DeviceList();
    if (!list || m_bRebuilding)
        return;
    // The list control has sorted its rows, each with its check box and
    // buttons. Rows that show no listed device go, the IPv4 address column
    // sorts by number, and the rows are numbered and unchecked anew.
    m_bRebuilding = true;
    int rows = m_pListCtrl->GetItemCount();
    for (int row = 0; row < rows; ++row)
        m_pListCtrl->SetCheck(row, 0);
    // Rows are keyed by their devices: when every row is some listed device's
    // row, none has to go, and no cell needs reading.
    std::vector<std::u16string> keys;
    keys.reserve(list->GetDeviceList().size());
    for (const DeviceInfoPtr& device : list->GetDeviceList())
        keys.push_back(RowKey(FixedText(device->searchRecord.mac), FixedText(device->searchRecord.ip)));
    std::vector<bool> shown(static_cast<size_t>(rows), false);
    int shownRows = 0;
    for (const std::u16string& key : keys) {
        const int row = m_pListCtrl->FindRowByKey(key.c_str());
        if (row >= 0 && !shown[static_cast<size_t>(row)]) {
            shown[static_cast<size_t>(row)] = true;
            ++shownRows;
        }
    }
    if (shownRows < rows) {
        // Rows that show no listed device (checked marks them for one pass).
        std::unordered_set<std::u16string> listed(keys.begin(), keys.end());
        for (int row = 0; row < rows; ++row)
            if (!listed.count(RowKey(CellUtf8(row, kMacColumn), CellUtf8(row, kIPColumn))))
                m_pListCtrl->SetCheck(row, 1);
        std::set<int> gone;
        m_pListCtrl->DeleteCheckedRows(gone);
        rows = m_pListCtrl->GetItemCount();
    }
    if (GetIPVersionFilter() == 4 && column == kIPColumn) {
        std::vector<std::string> addressKeys(static_cast<size_t>(rows));
        for (int row = 0; row < rows; ++row)
            addressKeys[static_cast<size_t>(row)] = Ipv4SortKey(CellUtf8(row, kIPColumn));
        std::vector<int> order(static_cast<size_t>(rows));
        for (int i = 0; i < rows; ++i)
            order[static_cast<size_t>(i)] = i;
        const bool ascending = s_bIPSortAscending;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const std::string& ka = addressKeys[static_cast<size_t>(a)];
            const std::string& kb = addressKeys[static_cast<size_t>(b)];
            return ascending ? ka < kb : kb < ka;
        });
        m_pListCtrl->ReorderRows(order);
    }
    s_bIPSortAscending = !s_bIPSortAscending;
    // The rows stand as newly listed: an earlier address change forgets its
    // devices, and no address cell keeps a result of an earlier run.
    if (m_spModifyIPUILogic)
        m_spModifyIPUILogic->ClearDevices();
    for (int row = 0; row < rows; ++row) {
        m_pListCtrl->SetItemPicture(row, kIPColumn, u"");
        m_pListCtrl->SetItemData(row, 0, 0);
    }
    // Each row takes its colour anew, as a rebuilt row would: red only for an
    // address conflict of the first device it shows, whatever it was before.
    std::vector<bool> coloured(static_cast<size_t>(rows), false);
    const DeviceInfoList& devices = list->GetDeviceList();
    for (size_t i = 0; i < devices.size(); ++i) {
        const int row = m_pListCtrl->FindRowByKey(keys[i].c_str());
        if (row < 0 || row >= rows || coloured[static_cast<size_t>(row)])
            continue;
        coloured[static_cast<size_t>(row)] = true;
        m_pListCtrl->SetTableItemColor(row);
        if (devices[i]->addressConflict)
            m_pListCtrl->SetRowColor(row);
    }
    m_pListCtrl->SetRowNumbers(1, 1);
    m_pListCtrl->SetAllCheck(0);
    SetSelectCount(0);
    m_bRebuilding = false;
}

void CSearchDevEventImp::RestoreTabs(bool checked)
{
    // The tabs are exclusive: checking the one that was checked before the
    // click unchecks the other.
    if (checked)
        m_pBtnIPv6->SetCheck(1);
    else
        m_pBtnIPv4->SetCheck(1);
}

void CSearchDevEventImp::BTN_OnClicked(int id)
{
    if (id == 1010) {
        const bool checked = m_pBtnIPv4->GetCheck() != 0;
        if (IsModifyIPRunning()) {
            RestoreTabs(checked);
            Message(u"Modifying,please wait...", PageWnd());
        } else if (!RefreshFilter()) {
            RestoreTabs(checked);
            Message(u"Searching,please wait...", PageWnd());
        } else {
            m_pBtnIPv6->SetCheck(!checked);
            EnableOperationButtons(GetIPVersionFilter() == 4);
        }
    }
    const bool v4 = m_pBtnIPv4->GetCheck() != 0;
    m_pBtnIPv4->SetTextColor(v4 ? kTextTabBlue : kTextGrey33);
    m_pBtnIPv6->SetTextColor(v4 ? kTextGrey33 : kTextTabBlue);
}

void CSearchDevEventImp::RADIO_OnClicked(int checked, int id, POINT)
{
    if (id == FILTER_ID_ALL) {
        if (checked && m_filterPanel)
            m_filterPanel->CheckAllDeviceTypes();
        return;
    }
    if (id != 1169 && id != 1170)
        return;
    CSFRadioBox* box = id == 1169 ? m_pRadioUnInit : m_pRadioInit;
    if (IsModifyIPRunning()) {
        box->SetCheck(!checked);
        Message(u"Modifying,please wait...", PageWnd());
        return;
    }
    if (!RefreshFilter()) {
        box->SetCheck(!checked);
        Message(u"Searching,please wait...", PageWnd());
    }
}

void CSearchDevEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t*)
{
    if (id != 1062)
        return;
    if (!RefreshFilter())
        m_pEditSearch->SetWindowTextW(u"");
}

void CSearchDevEventImp::OnBtnFilterSearch()
{
    if (!RefreshFilter())
        m_pEditSearch->SetWindowTextW(u"");
}

void CSearchDevEventImp::DeleteSelectedDevices()
{
    if (m_pListCtrl->GetItemCount() == 0 || CountCheckedRows() == 0) {
        Message(u"Please select one device to delete at least.", PageWnd());
        return;
    }
    auto list = DeviceList();
    if (!list)
        return;
    list->StopSearch(false);
    int answer = 0;
    Message(u"Are you sure to delete these devices?", PageWnd(), 1, &answer);
    if (answer != 1)
        return;
    std::vector<std::u16string> macs;
    const int count = m_pListCtrl->GetItemCount();
    for (int row = 0; row < count; ++row)
        if (m_pListCtrl->IsCheck(row))
            macs.push_back(Utf8ToW(CellUtf8(row, kMacColumn)));
    list->RemoveDevicesByMacs(macs);
    list->ReinsertAllDevices();
    SetSelectCount(0);
}

void CSearchDevEventImp::OnSelectCountChanged() { SetSelectCount(CountCheckedRows()); }

void CSearchDevEventImp::EnableOperationButtons(bool enable)
{
    for (CSFButton* button : {m_pBtnImport, m_pBtnExport, m_pBtnModifyPwd, m_pBtnBatchModifyIP, m_pBtnActivate,
                              m_pBtnManualAdd})
        button->EnableWindow(enable ? 1 : 0);
}

void CSearchDevEventImp::ApplyListStyle()
{
    ListCtrlStyle style = DeviceListSkin(40, 40);
    style.successTextColor = u"289B24";
    style.failTextColor = u"E65C60";
    m_pListCtrl->SetSkin(&style);
}

// ---- searches ----------------------------------------------------------------

void CSearchDevEventImp::SetSearchSetting(int searchType, int ipCount, std::string startIP)
{
    m_nSearchType = searchType;
    m_nIPCount = ipCount;
    m_strStartIP = std::move(startIP);
}

void CSearchDevEventImp::GetSearchSetting(int& searchType, int& ipCount, std::string& startIP) const
{
    searchType = m_nSearchType;
    ipCount = m_nIPCount;
    startIP = m_strStartIP;
}

void CSearchDevEventImp::StartSearch()
{
    auto frame = m_pMainFrame.lock();
    auto list = DeviceList();
    if (!frame || !list)
        return;
    void* main = MainWnd();
    auto refuse = [&](const char16_t* text) { Message(text, main); };
    if ((m_pListCtrl && m_pListCtrl->IsSorting()) || IsBusy(BusyQuestion::OtherListSorting))
        return refuse(u"Sorting,please wait...");
    if (IsBusy(BusyQuestion::ModifyIP))
        return refuse(u"Modifying,please wait...");
    if (IsBusy(BusyQuestion::FirmwareUpgrade))
        return refuse(u"Now upgrading,please wait...");
    frame->SearchCheckPassed(BusyQuestion::FirmwareUpgrade);
    if (IsBusy(BusyQuestion::Configuration))
        return refuse(u"Setting,please wait...");
    if (IsBusy(BusyQuestion::BatchSetting))
        return refuse(u"Batch Setting,please wait...");
    if (IsBusy(BusyQuestion::CGIBatch))
        return refuse(u"CGI configuration in progress, please wait...");
    frame->SearchCheckPassed(BusyQuestion::CGIBatch);
    if (IsBusy(BusyQuestion::DeviceLoading))
        return refuse(u"Now login,please wait...");
    if (list->IsManualAdding())
        return refuse(u"Manual add,please wait...");
    if (list->IsSearching())
        return refuse(u"Searching,please wait...");
    if (IsBusy(BusyQuestion::CloudUpgrade) || IsBusy(BusyQuestion::CloudDownload))
        return refuse(u"Now operating,please wait...");
    if (IsBusy(BusyQuestion::CloudCheck))
        return refuse(u"Now checking,please wait...");
    if (IsBusy(BusyQuestion::CloudStopPending))
        return refuse(u"Upgrade stoping,please wait...");
    if (IsBusy(BusyQuestion::DoorPhoneRun))
        return refuse(u"WaitVdpConfiging");
    frame->PrepareOtherPagesForSearch();
    if (!list->StartSearch(m_nSearchType, m_nIPCount, m_strStartIP))
        refuse(u"Searching,please wait...");
    else
        ShowNoDevicePicture(true);
}

void CSearchDevEventImp::ManualAddByAddress(std::string address)
{
    auto list = DeviceList();
    if (!list)
        return;
    if (!list->StartSearch_ManulAdd(2, 1, address))
        Message(u"Manual add,please wait...", MainWnd());
}

// The series of Delete and Manual Add.
#define DELETE_SERIES                                                                                      \
    {BusyQuestion::CloudUpgrade, u"Upgrading,please wait...", false},                                      \
        {BusyQuestion::CloudDownload, u"Downloading,please wait...", false},                               \
        {BusyQuestion::CloudCheck, u"Now checking,please wait...", false},                                 \
        {BusyQuestion::CloudStopPending, u"Upgrade stoping,please wait...", false}


// Delete and Manual Add refuse while any of these runs, in this order.
bool CSearchDevEventImp::PassListChangeChecks(const std::shared_ptr<CDeviceListUILogic>& list)
{
    if (!PassBusyChecks({DELETE_SERIES}))
        return false;
    if (list->IsSearching()) {
        Message(u"Searching,please wait...", MainWnd());
        return false;
    }
    if (list->IsManualAdding()) {
        Message(u"Manual add,please wait...", MainWnd());
        return false;
    }
    return PassBusyChecks({{BusyQuestion::Configuration, u"Setting,please wait...", true},
                           {BusyQuestion::BatchSetting, u"Batch Setting,please wait...", false},
                           {BusyQuestion::ModifyIP, u"Modifying,please wait...", false},
                           {BusyQuestion::FirmwareUpgrade, u"Upgrading,please wait...", false},
                           {BusyQuestion::CGIBatch, u"CGI configuration in progress, please wait...", false}});
}

void CSearchDevEventImp::OnBtnManualAdd()
{
    auto list = DeviceList();
    if (!list || !PassListChangeChecks(list))
        return;
    list->StopSearch(false);
    if (auto frame = m_pMainFrame.lock())
        frame->DoModalLoginDevDlg();
}

void CSearchDevEventImp::OnBtnDelete()
{
    auto list = DeviceList();
    if (!list || !PassListChangeChecks(list))
        return;
    DeleteSelectedDevices();
}

// ---- operations of other subsystems ----------------------------------------------

void CSearchDevEventImp::OnBtnActivate()
{
    if (!PassBusyChecks({{BusyQuestion::ModifyIP, u"Modifying,please wait...", false}}))
        return;
    auto list = DeviceList();
    if (!list)
        return;
    int eligible = 0;
    int otherNetwork = 0;
    int firstGroup = 0;
    bool mixed = false;
    bool allMonitors = true;
    std::vector<DeviceInfoPtr> chosen;
    const int count = m_pListCtrl->GetItemCount();
    for (int row = 0; row < count; ++row) {
        if (!m_pListCtrl->IsCheck(row))
            continue;
        m_pListCtrl->DeleteOneOperateBtn(row, kIPColumn, 2138);
        const DeviceInfoPtr found = GetDeviceByRow(row);
        if (!found)
            continue;
        const DEVICE_INFO& device = *found;
        if (!IsDeviceUninitialized(device.searchRecord.initStatus))
            continue;
        if (device.foundBy != DEVICE_FOUND_BY_RANGE && device.addedByHand == 0) {
            const int group = GetDevTypeGroup(FixedText(device.searchRecord.deviceType));
            if (eligible == 0)
                firstGroup = group;
            else if (group != firstGroup)
                mixed = true;
            ++eligible;
            chosen.push_back(found);
            allMonitors = allMonitors && IsZDHDevice(FixedText(device.searchRecord.deviceType),
                                                     FixedText(device.searchRecord.detailTypeLong));
        } else {
            ++otherNetwork;
        }
    }
    if (otherNetwork > 0) {
        Message(u"Device in other network can't be initialized.", PageWnd());
        if (eligible == 0)
            return;
    } else if (eligible == 0) {
        return Message(u"Please select one device that have not been initialized.", PageWnd());
    }
    if (mixed)
        return Message(u"Please select same type of devices.", PageWnd());
    auto dialogs = GetDevInitDialogs();
    dialogs->logic->ResetDialogs();
    for (const auto& device : chosen)
        dialogs->logic->AddUninitDevice(device);
    dialogs->logic->SetLanguageStep(allMonitors);
    dialogs->logic->SetDeviceGroup(firstGroup);
    dialogs->Run();
}

std::shared_ptr<DevInitDialogs> CSearchDevEventImp::GetDevInitDialogs()
{
    if (!m_spDevInit) {
        m_spDevInit = CreateDevInitDialogs(CreateDevInitUILogic(DeviceList()), PageWnd());
        std::weak_ptr<CSearchDevEventImp> weak = shared_from_this();
        m_spDevInit->result->SetDetailsShower(
            [weak](const std::string& ip, const std::u16string& title, const std::u16string& text) {
                auto page = weak.lock();
                auto frame = page ? page->GetMainFrame() : nullptr;
                if (frame)
                    frame->ShowResultDetails(ip, title, text);
            });
    }
    return m_spDevInit;
}

// Batch Modify IP and Modify Password refuse while any of these runs, in this order.
bool CSearchDevEventImp::PassModifyChecks()
{
    if (!PassBusyChecks({{BusyQuestion::ModifyIP, u"Modifying,please wait...", false},
                         {BusyQuestion::FirmwareUpgrade, u"Now upgrading,please wait...", false},
                         {BusyQuestion::CGIBatch, u"CGI configuration in progress, please wait...", false}}))
        return false;
    auto list = DeviceList();
    if (list && list->IsManualAdding()) {
        Message(u"Manual add,please wait...", MainWnd());
        return false;
    }
    return PassBusyChecks({DELETE_SERIES});
}

void CSearchDevEventImp::OnBtnBatchModifyIP()
{
    if (!PassModifyChecks())
        return;
    m_bSingleModifyIP = false;
    const int count = CountCheckedRows();
    if (count == 0)
        return Message(u"Please select one device to modify ip at least.", PageWnd());
    bool doorStation = false;
    auto list = DeviceList();
    // Each ticked row's device by look-up: a walk of the list per row froze
    // the window for seconds at 10,000 ticked rows.
    for (int row = 0; list && !doorStation && row < m_pListCtrl->GetItemCount(); ++row) {
        const DeviceInfoPtr device = m_pListCtrl->IsCheck(row) ? GetDeviceByRow(row) : nullptr;
        if (device)
            doorStation = IsZDODevice(FixedText(device->searchRecord.deviceType));
    }
    auto dialog = GetModifyIPDlg();
    dialog->InitDialog(count);
    dialog->SetIPLabel(0);
    dialog->SetStaticOnly(doorStation);
    dialog->GetDialog()->CenterWindow(nullptr);
    dialog->GetDialog()->DoModalDlg();
}

void CSearchDevEventImp::OnBtnModifyPwd()
{
    if (!PassModifyChecks())
        return;
    if (CountCheckedRows() == 0)
        return Message(u"Please select one device to modify password at least.", PageWnd());
    RunModifyPwdDialog(CountCheckedRows());
}

void CSearchDevEventImp::OnRowBtnEdit()
{
    if (!PassBusyChecks({{BusyQuestion::ModifyIP, u"Modifying,please wait...", false},
                         {BusyQuestion::FirmwareUpgrade, u"Now upgrading,please wait...", false},
                         {BusyQuestion::CGIBatch, u"CGI configuration in progress, please wait...", false},
                         {BusyQuestion::DeviceLoading, u"Now login,please wait...", false}}))
        return;
    auto list = DeviceList();
    if (list && list->IsManualAdding())
        return Message(u"Manual add,please wait...", MainWnd());
    if (!PassBusyChecks({DELETE_SERIES}))
        return;
    m_bSingleModifyIP = true;
    // A row whose device has left the list still opens the dialog, in the
    // ordinary layout; its OK then finds no device to change.
    const DeviceInfoPtr device = GetDeviceByRow(m_nCurRow);
    m_singleModifyMac = device ? FixedText(device->searchRecord.mac) : std::string();
    auto dialog = GetModifyIPDlg();
    dialog->InitDialog(1);
    dialog->SetIPLabel(1);
    dialog->SetStaticOnly(device && IsZDODevice(FixedText(device->searchRecord.deviceType)));
    dialog->GetDialog()->CenterWindow(nullptr);
    dialog->GetDialog()->DoModalDlg();
}

void CSearchDevEventImp::OnRowBtnModifyIPResult()
{
    if (m_nCurRow < 0 || m_nCurRow >= m_pListCtrl->GetItemCount())
        return;
    const uint32_t code = static_cast<uint32_t>(m_pListCtrl->GetItemData(m_nCurRow, 0));
    std::u16string text = code == 0 ? GetLangTextString(u"Success") : GetDeviceErrorText(code);
    // A device that refused the run's account: which one was tried, never the password.
    if (const DeviceInfoPtr device = code != 0 && m_spModifyIPUILogic ? GetDeviceByRow(m_nCurRow) : nullptr) {
        const std::u16string note = m_spModifyIPUILogic->AccountNoteOf(FixedText(device->searchRecord.ip),
                                                                       FixedText(device->searchRecord.mac), code);
        if (!note.empty())
            text += u"\n" + note;
    }
    auto frame = GetMainFrame();
    if (frame)
        frame->ShowResultDetails(CellUtf8(m_nCurRow, kIPColumn), GetLangTextString(u"Modify IPs"), text);
}

// ---- IP change --------------------------------------------------------------------

namespace {
// The run's view of the page: results go to the row that shows the device.
class ModifyIPPageAdapter : public IModifyIPPage
{
public:
    explicit ModifyIPPageAdapter(std::weak_ptr<CSearchDevEventImp> page) : m_page(std::move(page)) {}
    void StopSearch() override
    {
        auto page = m_page.lock();
        auto frame = page ? page->GetMainFrame() : nullptr;
        auto list = frame ? frame->GetDeviceListUILogic() : nullptr;
        if (list)
            list->StopSearch(false);
    }
    void ShowModifyResult(const std::string& mac, const std::string& ip, bool ok, uint32_t error) override
    {
        CSFListCtrl* ctrl = Ctrl();
        const int row = FindRow(mac, ip);
        if (!ctrl || row < 0)
            return;
        ImageButtonStyle skin = ResultButtonSkin(ok);
        ctrl->DeleteOneOperateBtn(row, kIPColumn, 2138);
        // A widget only while the row is in sight: a run over thousands of rows leaves no widget per row.
        ctrl->AddOneOperateBtnDeferred(row, kIPColumn, 2138, GetLangText(u"Result"), skin, 16, 16, 100);
        ctrl->SetItemData(row, ok ? 0 : error, 0);
    }
    void DeviceMoved(const std::string& mac, const std::string& oldIp, const std::string& ip, const std::string& mask,
                     const std::string& gateway) override
    {
        auto page = m_page.lock();
        auto frame = page ? page->GetMainFrame() : nullptr;
        auto list = frame ? frame->GetDeviceListUILogic() : nullptr;
        if (list)
            list->MoveListedDevice(mac, oldIp, ip, mask, gateway);
    }
    void ShowLoginFailed(const std::string& mac, const std::string& ip) override
    {
        CSFListCtrl* ctrl = Ctrl();
        const int row = FindRow(mac, ip);
        if (ctrl && row >= 0)
            ctrl->SetItemPicture(row, kIPColumn, u"/error.png");
    }
    void SetHeaderSortEnable(bool on) override
    {
        if (auto page = m_page.lock())
            page->SetHeaderSortEnable(on);
    }
    void NotifyStopped() override
    {
        auto page = m_page.lock();
        auto frame = page ? page->GetMainFrame() : nullptr;
        auto list = frame ? frame->GetDeviceListUILogic() : nullptr;
        auto host = list ? list->GetMainFrame() : nullptr;
        if (host)
            host->NotifyModuleStopped(3);
    }

private:
    CSFListCtrl* Ctrl() const
    {
        auto page = m_page.lock();
        return page ? page->GetListCtrl() : nullptr;
    }
    int FindRow(const std::string& mac, const std::string& ip) const
    {
        auto page = m_page.lock();
        return page ? page->FindShownDeviceRow(mac, ip) : -1;
    }
    std::weak_ptr<CSearchDevEventImp> m_page;
};
} // namespace

std::shared_ptr<CModifyIPUILogic> CSearchDevEventImp::GetModifyIPUILogic()
{
    if (!m_spModifyIPUILogic) {
        m_spModifyIPPage = std::make_shared<ModifyIPPageAdapter>(shared_from_this());
        m_spModifyIPUILogic = CreateModifyIPUILogic(m_spModifyIPPage);
    }
    return m_spModifyIPUILogic;
}

std::shared_ptr<CModifyIPFileDlg> CSearchDevEventImp::GetModifyIPDlg()
{
    if (!m_spModifyIPDlg) {
        std::weak_ptr<CSearchDevEventImp> weak = shared_from_this();
        m_spModifyIPDlg = CreateModifyIPFileDlg(
            PageWnd(), [weak](std::string ip, std::string mask, std::string gw, int keep, int dhcp) {
                if (auto page = weak.lock())
                    page->StartModifyIP(ip, mask, gw, keep, dhcp);
            });
        m_spModifyIPDlg->EnableAddressFields(false);
    }
    return m_spModifyIPDlg;
}

void CSearchDevEventImp::StartModifyIP(std::string startIP, std::string mask, std::string gateway, int keepAddress,
                                       int dhcp)
{
    auto list = DeviceList();
    if (!list)
        return;
    auto run = GetModifyIPUILogic();
    run->SetModifyIPParam(startIP, mask, gateway, keepAddress, dhcp);
    run->ClearDevices();
    SetHeaderSortEnable(false);
    if (m_bSingleModifyIP) {
        for (int row = 0; row < m_pListCtrl->GetItemCount(); ++row) {
            DeviceInfoPtr device = GetDeviceByRow(row);
            if (device && IsSameMacText(FixedText(device->searchRecord.mac).c_str(), m_singleModifyMac.c_str())) {
                m_pListCtrl->SetItemPicture(row, kIPColumn, u"");
                run->AddDevice(device);
                break;
            }
        }
        run->StartModifyIP();
        return;
    }
    // The ticked rows join the run a slice per turn of the loop, so the OK
    // answers at once with thousands ticked; the run counts as running from
    // the OK on and starts once every row has joined.
    auto rows = std::make_shared<std::vector<int>>();
    for (int row = 0; row < m_pListCtrl->GetItemCount(); ++row)
        if (m_pListCtrl->IsCheck(row))
            rows->push_back(row);
    run->HoldAsRunning();
    if (m_modifyIPJoining)
        m_modifyIPJoining->Cancel();
    std::weak_ptr<CSearchDevEventImp> self = shared_from_this();
    m_modifyIPJoining = CSlicedRun::Start(
        rows->size(),
        [self, rows, run](size_t i) {
            auto page = self.lock();
            if (!page)
                return;
            const int row = (*rows)[i];
            // The whole address cell of a ticked row is cleared, results and all.
            page->m_pListCtrl->SetItemPicture(row, kIPColumn, u"");
            DeviceInfoPtr device = page->GetDeviceByRow(row);
            if (!device)
                return; // a row whose device has left the list is dropped
            run->AddDevice(device);
        },
        nullptr, [run]() { run->StartModifyIP(); });
}

void CSearchDevEventImp::StopModifyIP()
{
    // Rows still joining join no more: the stop ends the run before it starts.
    if (m_modifyIPJoining)
        m_modifyIPJoining->Cancel();
    GetModifyIPUILogic()->Stop();
}
void CSearchDevEventImp::OnRowBtnModifyPwdResult() { ShowModifyPwdResult(); }

// ---- web and details -------------------------------------------------------------

void CSearchDevEventImp::OnRowBtnWeb()
{
    // Only a parsed address becomes a URL, and it is handed to the desktop's
    // browser directly: nothing from the device reaches a shell.
    const QUrl parsed = DeviceWebUrl(QString::fromUtf8(m_szIP), m_nHttpPort);
    if (parsed.isEmpty())
        return;
    const std::u16string url = parsed.toString(QUrl::FullyEncoded).toStdU16String();
    if (s_urlOpener)
        s_urlOpener(url);
    else
        OpenOnDesktop(url, PageWnd());
}

void CSearchDevEventImp::OnRowBtnDetails()
{
    if (m_pMainFrame.expired())
        return;
    auto list = DeviceList();
    if (!list || m_nCurDevIndex < 0 || m_nCurDevIndex >= static_cast<int>(list->GetDeviceList().size()))
        return;
    // A device not read yet is read on the worker; the dialog opens when the read ends.
    std::weak_ptr<CSearchDevEventImp> self = weak_from_this();
    list->QueryDetails(list->GetDeviceList()[m_nCurDevIndex], [self](const DEVICE_INFO& device) {
        if (auto page = self.lock())
            page->ShowDeviceDetails(device);
    });
}

std::shared_ptr<CDetialsDlgEventImp> CSearchDevEventImp::GetDetailsDlg()
{
    if (!m_pDetailsDlg && PageWnd())
        m_pDetailsDlg = CreateDetialsDlgEventImp(shared_from_this());
    return m_pDetailsDlg;
}

void CSearchDevEventImp::ShowDeviceDetails(const DEVICE_INFO& device)
{
    auto dialog = GetDetailsDlg();
    if (!dialog)
        return;
    dialog->SetDeviceInfo(&device.searchRecord, device.buildDate);
    dialog->GetDialog()->CenterWindow(nullptr);
    dialog->GetDialog()->DoModalDlg();
}

// ---- CSV export and import -------------------------------------------------------

std::string CSearchDevEventImp::MakeExportFileName(const std::string& path)
{
    if (path.find('/') == std::string::npos)
        return std::string();
    if (path.find(".csv") != std::string::npos)
        return path.substr(0, 519);
    return path.substr(0, 515) + ".csv";
}

void CSearchDevEventImp::OnBtnExport()
{
    if (CountCheckedRows() == 0)
        return Message(u"Please select devices to export.", PageWnd());
    char16_t path[520] = {0};
    char work[4160] = {0};
    const std::u16string filter = u"CSV files (*.csv)";
    if (!ShowSFFileDialog(work, path, 520, 1, nullptr, u"SaveMode", nullptr, 0x800006, filter.c_str(), PageWnd()))
        return;
    const std::string name = MakeExportFileName(WToUtf8(path));
    if (name.empty())
        return Message(u"Export device list failed!", PageWnd());
    if (!CheckExportPath(QString::fromStdString(name), PageWnd(), true))
        return;
    auto list = DeviceList();
    if (!list)
        return;
    CDeviceListCsvFile file(name);
    bool ok = file.WriteDeviceHeader();
    const int count = m_pListCtrl->GetItemCount();
    for (int row = 0; ok && row < count; ++row) {
        if (!m_pListCtrl->IsCheck(row))
            continue;
        const DeviceInfoPtr found = GetDeviceByRow(row);
        if (!found)
            continue;
        const DEVICE_INFO& device = *found;
        SearchDeviceRecord record = device.searchRecord;
        // A device added by hand reported no account: it has the one it was added with.
        if (device.addedByHand && device.userName[0])
            CopyFixedUtf8(record.devUser, FixedText(device.userName));
        ok = file.WriteDeviceRow(&record);
    }
    // A failed write or close is reported: a half-written file is no export.
    if (!file.Close())
        ok = false;
    Message(ok ? u"Export device list succeed!" : u"Export device list failed!", PageWnd());
}

void CSearchDevEventImp::OnBtnImport()
{
    auto list = DeviceList();
    if (!list)
        return;
    if (list->IsSearching())
        return Message(u"Searching,please wait...", MainWnd());
    if (list->IsManualAdding())
        return Message(u"Manual add,please wait...", MainWnd());
    // The list knows an import runs from the file dialog to the last insertion, whichever way it ends.
    struct ImportFlagHold
    {
        explicit ImportFlagHold(std::shared_ptr<CDeviceListUILogic> l) : list(std::move(l))
        {
            list->SetImportFlag(true);
        }
        ~ImportFlagHold() { list->SetImportFlag(false); }
        std::shared_ptr<CDeviceListUILogic> list;
    } importing(list);
    char16_t path[520] = {0};
    char work[4160] = {0};
    const std::u16string filter = u"CSV files (*.csv)";
    if (!ShowSFFileDialog(work, path, 519, 1, nullptr, nullptr, nullptr, 0x800006, filter.c_str(), PageWnd()))
        return;
    static const char16_t kImportFailed[] =
        u"File import failed, please check whether the file is opened or whether there is canonical format data.";
    CDeviceListCsvFile file(WToUtf8(path).substr(0, 519));
    if (!file.OpenForReading())
        return Message(kImportFailed, PageWnd());
    // Rows are read one by one and reading stops at the limit, so a huge file
    // costs neither the memory nor the time of reading it whole.
    // The remark counts the file's devices (its lines with every column),
    // not what else follows the last one taken.
    const int kLimit = 1000;
    int imported = 0;
    size_t deviceLines = 0;
    bool anyDeviceLine = false;
    bool tooMany = false, lackInit = false, macCollision = false, illegalMac = false, infoError = false;
    DeviceInfoPtr devicePtr;
    for (;;) {
        if (imported >= kLimit) {
            deviceLines += file.SkipRemainingRows();
            tooMany = deviceLines > static_cast<size_t>(kLimit);
            break;
        }
        const CDeviceListCsvFile::Row row = file.ReadDeviceRow(devicePtr);
        if (row == CDeviceListCsvFile::Row::End)
            break;
        if (row != CDeviceListCsvFile::Row::Short)
            ++deviceLines;
        if (row != CDeviceListCsvFile::Row::Device) {
            anyDeviceLine = anyDeviceLine || row == CDeviceListCsvFile::Row::Bad;
            infoError = true;
            continue;
        }
        anyDeviceLine = true;
        DEVICE_INFO& device = *devicePtr;
        if (!IsIPv4WithSuffix(FixedText(device.searchRecord.ip).c_str())) {
            infoError = true;
            continue;
        }
        device.searchRecord.ipVersion = 4;
        if (device.searchRecord.initStatus == 255) {
            lackInit = true;
            continue;
        }
        device.searchSequence = list->GetSearchSequence();
        switch (list->Task_InsertDevice(devicePtr)) {
        case 0:
        case -6:
            ++imported;
            break;
        case -2: infoError = true; break;
        case -3: illegalMac = true; break;
        case -4: macCollision = true; break;
        default: break;
        }
    }
    // A file without a single device line is no device list.
    if (!anyDeviceLine)
        return Message(kImportFailed, PageWnd());
    const char16_t* remark = tooMany        ? u"Too many devices, some devices failed to import"
                             : lackInit     ? u"The List has device lack of initialization information."
                             : macCollision ? u"The List has device mac collision."
                             : illegalMac   ? u"The List has device mac addr illegal."
                             : infoError    ? u"The List has device info error."
                                            : nullptr;
    std::u16string text = Lang(u"Import device list completed.") + Lang(u"Successfully import ") +
                          Utf8ToW(std::to_string(imported)) + Lang(u" devices.");
    if (remark)
        text += Lang(remark);
    const std::u16string title = Lang(u"Attention");
    ShowMessageBox(text.c_str(), title.c_str(), PageWnd(), 0, 0);
}
