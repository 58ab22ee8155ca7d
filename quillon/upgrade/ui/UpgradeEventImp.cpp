#include "upgrade/ui/UpgradeEventImp.h"

#include "base/SFFixedText.h"
#include "helper/DottedIPv4.h"
#include "helper/ErrorText.h"
#include "upgrade/UpgradeResultText.h"

#include "base/SFTraceLog.h"
#include "config/UIConfigStore.h"
#include "devicestore/DeviceListFollow.h"
#include "devicestore/DeviceListUILogic.h"
#include "devicestore/SearchAccount.h"
#include "excel/DeviceListSheet.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "helper/SlicedRun.h"
#include "helper/TextConvert.h"
#include "helper/ui/DeviceCellText.h"
#include "helper/ui/ListItemText.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/RunDeviceList.h"
#include "helper/ui/SkinnedControls.h"
#include "main/DeviceConnectionRules.h"
#include "upgrade/UpgradePackage.h"
#include "upgrade/UpgradeUILogic.h"
#include "upgrade/ui/UpgradeFileDlg.h"
#include "upgrade/ui/UpgradeFilterEventImp.h"
#include "upgrade/ui/UpgradeTypeDlg.h"
#include "widgets/SFFileDialog.h"
#include "widgets/SFListItemNotice.h"
#include "widgets/SFWindowStyles.h"

#include <QLabel>
#include <QString>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace {
const unsigned int kList = 1020;
using rundevicelist::kColCheck;
using rundevicelist::kColIp;
using rundevicelist::kColMac;
using rundevicelist::kColModel;
using rundevicelist::kColNumber;
using rundevicelist::kColVersion;
const int kColChoose = 5;
const int kColPath = 6;
const int kColOperate = 7;
const int kColNote = 8;
const int kBtnChoose = 1102;
const int kBtnUpgrade = 1103;
const int kProgress = 1113;
const int kBtnResult = 1156;

const char16_t* const kNetworkWarning =
    u"Please make sure that the network is stable and the power is not interrupted during the upgrade process. "
    u"The unstable network and power failure may cause abnormal condition of the equipment!";

// The IP column sorts by number: descending first, then each sort turns it.
bool g_ipSortAscending = false;

std::u16string Lang(const char16_t* key) { return GetLangTextString(key); }

std::string Upper(std::string text)
{
    ToUpperAscii(text);
    return text;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::shared_ptr<CUpgradeEventImp> CreateUpgradeEventImp(UpgradePageHost host, bool deferContents)
{
    return CUpgradeEventImp::Create(std::move(host), deferContents);
}

CUpgradeEventImp::CUpgradeEventImp(UpgradePageHost host) : m_host(std::move(host)) { m_placesOwnView = true; }

CUpgradeEventImp::~CUpgradeEventImp()
{
    if (m_startRun)
        m_startRun->Cancel();
    m_fileDlg.reset();
    m_typeDlg.reset();
    m_logic.reset();
    m_filter.reset();
    // The page's window and its controls report to this object: they go with
    // it (the count label is a plain child of the window and goes too).
    DeletePageView();
    m_pCountLabel = nullptr;
}

std::shared_ptr<CUpgradeEventImp> CUpgradeEventImp::Create(UpgradePageHost host, bool deferContents)
{
    void* parent = host.parentWindow;
    return MakePage<CUpgradeEventImp>(parent, {u"Upgrade", {86, 0, 1000, 62}, 107}, deferContents, std::move(host));
}

void CUpgradeEventImp::OnPageShown(bool shown)
{
    if (m_mirror)
        m_mirror->SetShown(shown);
}

int CUpgradeEventImp::OnCreate()
{
    BuildContentsUnlessDeferred();
    return 1;
}

// Built ahead in two parts: the bar, the filter and the dialogs, then the
// list (what lays the page out or takes the list's notices waits for it).
void CUpgradeEventImp::BuildContentsPart(int)
{
    void* wnd = PageWnd();
    auto tab = [&](const char16_t* caption, const char16_t* on, const char16_t* off, unsigned int id, int offset) {
        CSFRadioBox* box = CreateSFRadioBox(this);
        ImageRadioBox skin = TwoStateSkin<ImageRadioBox>(on, off, on, off);
        box->SetSkin(&skin);
        box->Create(GetLangText(caption), kStyleVisibleTabStop, RECT{20, 8, 160, 44}, wnd, id);
        box->SetTextOffset(offset);
        box->ShowWindow(0);
        return box;
    };
    m_pTabAll = tab(u"All", u"tabAll_Check.png", u"tabAll_unCheck.png", 1018, -100);
    m_pTabFilter = tab(u"Filter", u"tabFilter_Check.png", u"tabFilter_unCheck.png", 1017, -110);
    m_pTabFilter->SetCheck(1);

    m_pEditSearch = CreateSFEditCtrl(this, 1);
    m_pEditSearch->SetSkin(u"bg_edit.png");
    m_pEditSearch->CreateEx(kStyleVisibleBorderTabStop, RECT{0, 0, 185, 34}, wnd, 1062, u"icon_search.png", false, 0);
    m_pEditSearch->SetWindowTextW(u"");
    m_pEditSearch->SetBgTip(GetLangText(u"SearchHolder"));

    m_pBtnUpgrade = CreateStyledButton(GetLangText(u"Batch Upgrade"), 1019, wnd, this, 1);
    m_caption = QString::fromStdU16String(Lang(u"Batch Upgrade"));

    std::weak_ptr<CUpgradeEventImp> self = shared_from_this();
    m_filter = CUpgradeFilterEventImp::Create(self, wnd);
    // The coordinator drives the rows and buttons: it comes with them (the
    // exit and the list's questions do without it until then).
    m_logic = CUpgradeUILogic::Create(std::weak_ptr<IUpgradeUIPage>(shared_from_this()));
    m_fileDlg = CUpgradeFileDlg::Create(self, wnd);
    m_typeDlg = CUpgradeTypeDlg::Create(self, wnd);

    m_pFilterHost = CreateSFView(nullptr);
    m_pFilterHost->SetBGClr(0xf5efed);
    m_pFilterHost->Create(nullptr, u"", WS_VISIBLE, RECT{0, 0, 300, 300}, wnd, 0);
}

void CUpgradeEventImp::BuildContents()
{
    if (!BeginContents())
        return;
    void* wnd = PageWnd();
    const char16_t* const headers[] = {u"NO.",     u"Model", u"IP", u"Version", u"", u"Upgrade File Path",
                                       u"Operate", u"Note",  u""};
    m_pListCtrl = CreateRunDeviceList(static_cast<ISFListCtrlEvent*>(this), wnd, kList, u"Device Upgrading", headers);
    for (int column : {kColModel, kColIp, kColVersion})
        m_pListCtrl->SetColumnSortEnable(column, 1);
    m_pListCtrl->SetColumnHidden(kColNote, true);
    m_pListCtrl->SetHeaderSortEnable(1);

    m_pCountLabel = new QLabel(static_cast<QWidget*>(wnd));
    m_pCountLabel->resize(250, 20);
    SetCount(0);
    LayOutBuiltLate();
}

void CUpgradeEventImp::OnSize(unsigned int, int cx, int cy)
{
    if (!m_pView || !m_pListCtrl)
        return;
    const int W = cx;
    const int H = cy;
    if (m_filter && m_filter->GetView()) {
        m_filter->GetView()->MoveWindow(0, 0, 0, H);
        m_filter->GetView()->ShowWindow(0);
    }
    PlaceXYWH(m_pBtnUpgrade, 10, 15, UpgradeButtonWidth(), 34);
    PlaceXYWH(m_pEditSearch, W - 215, 15, 185, 34);
    PlaceXYWH(m_pListCtrl, 0, 68, W, H - 125);
    PlaceXYWH(m_pFilterHost, 0, 68, W, H - 125);
    const double shares[] = {0.05, 0.08, 0.10, 0.13, 0.12, 0.03, 0.22, 0.11, 0.20};
    int widths[9];
    for (int column = 0; column < 9; ++column)
        widths[column] = static_cast<int>(W * shares[column]);
    // A version that an upgrade lengthened ("...12.R" becomes "...12.R.1") is
    // read whole: its column takes what it needs from the path's.
    WidenVersionColumn(m_pListCtrl, widths, kColVersion, {kColPath, kColPath});
    for (int column = 0; column < 9; ++column)
        m_pListCtrl->SetColumnWidth(column, widths[column]);
    m_pListCtrl->SetColumnWidth(kColMac, 0);
    if (m_pCountLabel)
        m_pCountLabel->move(30, H - 38);
}

// ---- helpers ---------------------------------------------------------------

int CUpgradeEventImp::Message(const char16_t* text, int type, const char16_t* title)
{
    const std::u16string body = Lang(text);
    const std::u16string head = Lang(title);
    return ShowMessageBox(body.c_str(), head.c_str(), PageWnd(), type, 0);
}

std::string CUpgradeEventImp::CellUtf8(int row, int column, int capacity) const
{
    std::vector<char16_t> buffer(size_t(capacity) + 1, 0);
    m_pListCtrl->GetItemText(row, column, buffer.data(), capacity);
    return SF_SOFT_BASE::WideToUtf8(buffer.data());
}

int CUpgradeEventImp::UpgradeButtonWidth() const
{
    int width = m_host.uiLanguage == UI_LANGUAGE_ENGLISH ? 108 : 78;
    // Wide enough for its caption ("Stop upgrading" and the stop's text are longer).
    if (auto* button = dynamic_cast<QWidget*>(m_pBtnUpgrade))
        width = std::max(width, button->fontMetrics().horizontalAdvance(m_caption) + 24);
    return width;
}

void CUpgradeEventImp::SetUpgradeCaption(const char16_t* key)
{
    m_caption = QString::fromStdU16String(Lang(key));
    m_pBtnUpgrade->SetWindowTextW(m_caption.toStdU16String().c_str());
    m_pBtnUpgrade->MoveWindow(10, 15, UpgradeButtonWidth(), 34);
}

void CUpgradeEventImp::SetCount(int count)
{
    if (m_pCountLabel)
        m_pCountLabel->setText(QString::fromStdU16String(Lang(u"You have select %1 device(s).")).arg(count));
}

std::vector<int> CUpgradeEventImp::CheckedRows() const { return TickedRunDeviceRows(m_pListCtrl); }

int CUpgradeEventImp::FindDeviceRecord(int row) const
{
    if (row < 0 || !m_pListCtrl || row >= m_pListCtrl->GetItemCount())
        return -1;
    const std::string ip = CellUtf8(row, kColIp);
    const std::string mac = Lower(CellUtf8(row, kColMac));
    const auto found = FirstRecordAt(RowAddress(ip), [&](uint32_t i) {
        const std::string own = Lower(FixedText(m_records[i].device->searchRecord.mac));
        return own.empty() || mac.empty() || own == mac;
    });
    return found == m_recordsByIp.end() ? -1 : int(found->second.index);
}

template <class Pick>
CUpgradeEventImp::RecordsByIp::const_iterator CUpgradeEventImp::FirstRecordAt(const RowAddress& ip, Pick pick) const
{
    const auto range = m_recordsByIp.equal_range(ip);
    auto first = m_recordsByIp.end();
    for (auto it = range.first; it != range.second; ++it)
        if ((first == m_recordsByIp.end() || it->second.arrival < first->second.arrival) && pick(it->second.index))
            first = it;
    return first;
}

int CUpgradeEventImp::GroupOfRow(int row) const
{
    const int index = FindDeviceRecord(row);
    return index < 0 ? 0 : GetDevTypeGroup(FixedText(m_records[size_t(index)].device->searchRecord.deviceType));
}

std::string CUpgradeEventImp::GetSearchText() const
{
    char16_t buffer[64] = {};
    if (m_pEditSearch)
        m_pEditSearch->GetWindowTextW(buffer, 64);
    return SF_SOFT_BASE::WideToUtf8(buffer);
}

int32_t CUpgradeEventImp::LargeFileFlag(const std::string& path) const
{
    // The user settings' upgrade mode: true is the slow "1kb/s" one.
    const bool fast = !CUIConfigStore::Instance().GetValues().bUpgradeMode;
    return UpgradeLargeFileFlag(path, fast);
}

void CUpgradeEventImp::AddOperateButtons(int row)
{
    // Made once: every row is given the same skins. The list only reads them.
    static ImageButtonStyle choose = StemButtonSkin(u"folder_");
    static ImageButtonStyle upgrade = StemButtonSkin(u"upgrade_");
    // Drawn by the list; the progress bar's widgets are made when the row first upgrades.
    m_pListCtrl->AddPaintedOperateBtn(row, kColChoose, kBtnChoose, u"", choose, 22, 22, 10, false, false);
    m_pListCtrl->AddOperateBtnDeferred(row, kColOperate, u"", kBtnUpgrade, upgrade, 22, 22);
    m_pListCtrl->SetItemShow(row, kColOperate, kProgress, false);
}

// ---- the device list feeds the page ----------------------------------------

void CUpgradeEventImp::ClearDeviceList()
{
    BuildContents();
    m_pListCtrl->DeleteAllItems();
    m_pListCtrl->SetAllCheck(0);
    m_pListCtrl->SetHeaderSortEnable(1);
    m_pListCtrl->SetSortIndicatorShown(0);
    if (m_pEditSearch)
        m_pEditSearch->SetWindowTextW(u"");
    SetCount(0);
    m_records.clear();
    m_recordsByIp.clear();
    m_nextArrival = 0;
    m_rowIp.clear();
}

void CUpgradeEventImp::ClearListRows()
{
    BuildContents();
    m_pListCtrl->DeleteAllItems();
    m_pListCtrl->SetAllCheck(0);
    SetCount(0);
}

void CUpgradeEventImp::ClearUpgradeTasks()
{
    if (m_logic)
        m_logic->ClearTasks();
}

void CUpgradeEventImp::RefreshDeviceList()
{
    BuildContents();
    const CSFListAppend rows(m_pListCtrl, m_records.size());
    for (const PageRecord& record : m_records)
        if (IsDeviceMatchFilter(record.device->searchRecord))
            InsertDeviceRow(*record.device, record.conflict, 0);
}

bool CUpgradeEventImp::IsDeviceMatchFilter(const SearchDeviceRecord& record)
{
    const int version = m_filter ? m_filter->GetIpVersion() : 4;
    if (version != 0 && record.ipVersion != version)
        return false;
    std::string text = GetSearchText();
    if (text.empty())
        return true;
    ToUpperAscii(text);
    return FixedText(record.deviceType).find(text) != std::string::npos ||
           Upper(FixedText(record.version)).find(text) != std::string::npos ||
           Upper(FixedText(record.ip)).find(text) != std::string::npos;
}

void CUpgradeEventImp::AddDeviceRecord(const DeviceInfoPtr& device)
{
    if (!device)
        return;
    // The records already stored under this address clash with it.
    RowAddress ip(FixedText(device->searchRecord.ip));
    const auto same = m_recordsByIp.equal_range(ip);
    for (auto it = same.first; it != same.second; ++it)
        m_records[it->second.index].conflict = true;
    AppendRecordAt(std::move(ip), device, device->addressConflict);
}

void CUpgradeEventImp::AppendRecord(const DeviceInfoPtr& device, bool conflict)
{
    AppendRecordAt(RowAddress(FixedText(device->searchRecord.ip)), device, conflict);
}

void CUpgradeEventImp::AppendRecordAt(RowAddress ip, const DeviceInfoPtr& device, bool conflict)
{
    m_recordsByIp.emplace(std::move(ip), RecordAt{static_cast<uint32_t>(m_records.size()), m_nextArrival++});
    m_records.push_back({device, conflict});
}

const std::vector<DEVICE_INFO>& CUpgradeEventImp::GetStoredRecords() const
{
    m_recordsView.clear();
    for (const PageRecord& record : m_records) {
        m_recordsView.push_back(*record.device);
        m_recordsView.back().addressConflict = record.conflict;
    }
    return m_recordsView;
}

void CUpgradeEventImp::MirrorDeviceList(const std::shared_ptr<CDeviceListUILogic>& list, bool shown)
{
    FollowDeviceList(m_mirror, list, weak_from_this(), &CUpgradeEventImp::ApplyDeviceNotice,
                     &CUpgradeEventImp::RebuildRows, shown);
}

void CUpgradeEventImp::RebuildRows(const DeviceListNotice&)
{
    ClearListRows();
    RefreshDeviceList();
}

int CUpgradeEventImp::FindRowOf(const SearchDeviceRecord& record, const std::string& ip) const
{
    return m_pListCtrl->FindRowByKey(DeviceRowKey(FixedText(record.mac), ip).c_str());
}

// As the list's per-device calls were: a new search empties the page; an
// initialised device (found so, or initialised later) is stored and gets a
// row when the filter takes it; a clash colours the row of the device already
// shown; a changed answer rewrites its row.
void CUpgradeEventImp::ApplyDeviceNotice(const DeviceListNotice& n)
{
    if (!m_pListCtrl)
        return;
    if (n.reset)
        ClearDeviceList();
    for (const DeviceInfoPtr& device : n.removed)
        m_rowIp.Erase(device.get()); // its row and record stay until the next rebuild, as before
    auto store = [this](const DeviceInfoPtr& device) {
        const SearchDeviceRecord& r = device->searchRecord;
        AddDeviceRecord(device);
        m_rowIp[device.get()] = RowAddress(FixedText(r.ip));
        if (InsertDevice(r))
            InsertDeviceRow(*device, device->addressConflict, 0);
    };
    for (const DeviceInfoPtr& device : n.changed) {
        const SearchDeviceRecord& r = device->searchRecord;
        RowAddress* shownAt = m_rowIp.Find(device.get());
        if (!shownAt) {
            if (IsDeviceInitialized(r))
                store(device);
            continue;
        }
        const std::string shown = shownAt->Text();
        const int row = FindRowOf(r, shown);
        if (row < 0)
            continue;
        if (device->addressConflict)
            m_pListCtrl->SetRowColor(row);
        const std::string ip = FixedText(r.ip);
        if (!IsDeviceInitialized(r) || !InsertDevice(r))
            continue;
        SetRunDeviceCells(m_pListCtrl, row, *device);
        if (ip != shown) {
            // The record is found under the address its row shows.
            const auto old = FirstRecordAt(*shownAt, [&](uint32_t i) { return m_records[i].device == device; });
            if (old != m_recordsByIp.end()) {
                const uint32_t index = old->second.index;
                m_recordsByIp.erase(old);
                m_recordsByIp.emplace(RowAddress(ip), RecordAt{index, m_nextArrival++});
            }
            *shownAt = RowAddress(ip);
            m_pListCtrl->SetRowKey(row, DeviceCellText(*device, DeviceCell::RowKey));
        }
    }
    const CSFListAppend rows(m_pListCtrl, n.added.size());
    for (const DeviceInfoPtr& device : n.added)
        if (IsDeviceInitialized(device->searchRecord))
            store(device);
}

void CUpgradeEventImp::InsertDeviceRow(const DEVICE_INFO& device, bool conflict, int)
{
    BuildContents();
    const int row = AppendRunDeviceRow(m_pListCtrl, device);
    m_pListCtrl->SetItemText(row, kColPath, u"");
    AddOperateButtons(row);
    EndRunDeviceRow(m_pListCtrl, row, device, conflict);
    m_pListCtrl->SetItemData(row, static_cast<unsigned long>(kNoResult), kColCheck);
    m_pListCtrl->SetRowKey(row, DeviceCellText(device, DeviceCell::RowKey));
}

void CUpgradeEventImp::UpdateDeviceRow(const std::string& ip, const std::string& mac, const DEVICE_INFO& device)
{
    BuildContents();
    const int count = m_pListCtrl->GetItemCount();
    for (int row = 0; row < count; ++row) {
        if (CellUtf8(row, kColMac) != mac || CellUtf8(row, kColIp) != ip)
            continue;
        SetRunDeviceCells(m_pListCtrl, row, device);
        return;
    }
}

void CUpgradeEventImp::UpdateDeviceRecord(const std::string& mac, const std::string& ip, const DEVICE_INFO& device)
{
    for (PageRecord& stored : m_records) {
        if (FixedText(stored.device->searchRecord.ip) != ip || FixedText(stored.device->searchRecord.mac) != mac)
            continue;
        stored.device = std::make_shared<DEVICE_INFO>(device);
    }
}

// ---- the main window and the search page -------------------------------------

int CUpgradeEventImp::GetUpgradeStatus() const
{
    return m_logic ? m_logic->GetUpgradeStatus() : 0;
}

bool CUpgradeEventImp::IsAnyTaskSending() const
{
    return m_logic && m_logic->IsAnyTaskSending();
}

bool CUpgradeEventImp::IsListSorting() const
{
    return m_pListCtrl && m_pListCtrl->IsSorting();
}

void CUpgradeEventImp::DisConnect(int index)
{
    if (m_logic)
        m_logic->MarkDeviceOffline(index);
}

bool CUpgradeEventImp::FilterDeviceList()
{
    std::shared_ptr<CDeviceListUILogic> list = m_host.deviceList ? m_host.deviceList() : nullptr;
    if (!list || !list->CanFilterPage())
        return false;
    // The tasks address rows by number, and the rows are rebuilt.
    m_logic->LogoutAll();
    list->FilterPage(m_mirror);
    return true;
}

bool CUpgradeEventImp::OwnsLoginHandle(int32_t loginHandle)
{
    return m_logic && m_logic->Tasks().FindByLoginHandle(loginHandle) != nullptr;
}

namespace {

// A loop-1 copy of a record under the names the connection rules use; only
// the fields the rules changed are written back, so a worker's concurrent
// change of another field is kept.
struct ConnectionView {
    UpgradeTaskPtr task;
    int32_t nLoginHandle = 0;
    int nFirstLevel = 0, nSecondLevel = 0, nLevel = 0, bUpgraded = 0, nRunState = 0, nRebootWait = 0;
    int nFailMode = 0, nTryCount = 0, nWaitCount = 0, bSending = 0, nRow = 0;
    bool android = false;
};

// The device kind is looked up only for the records of loginHandle, the only
// ones the rules ask it of.
std::vector<std::shared_ptr<ConnectionView>> ConnectionViews(const std::vector<UpgradeTaskPtr>& tasks,
                                                             int32_t loginHandle)
{
    std::vector<std::shared_ptr<ConnectionView>> views;
    for (const UpgradeTaskPtr& t : tasks) {
        auto v = std::make_shared<ConnectionView>();
        v->task = t;
        v->nLoginHandle = t->loginHandle;
        v->nFirstLevel = t->port;
        v->nSecondLevel = t->aolPort;
        v->nLevel = t->level;
        v->bUpgraded = t->succeeded;
        v->nRunState = t->state;
        v->nRebootWait = t->portSwitch;
        v->nFailMode = t->failMode;
        v->nTryCount = t->loginTries;
        v->nWaitCount = int(t->onlineCount);
        v->bSending = t->transferState;
        v->nRow = t->row;
        v->android = t->loginHandle == loginHandle && GetDevTypeGroup(FixedText(t->deviceType)) == DEV_PAGE_ANDROID;
        views.push_back(v);
    }
    return views;
}

void WriteBack(const std::vector<std::shared_ptr<ConnectionView>>& views, const std::vector<ConnectionView>& before)
{
    for (size_t i = 0; i < views.size(); ++i) {
        const ConnectionView& v = *views[i];
        const ConnectionView& b = before[i];
        CUpgradeTaskInfo& t = *v.task;
        if (v.nLevel != b.nLevel)
            t.level = v.nLevel;
        if (v.nRunState != b.nRunState)
            t.state = v.nRunState;
        if (v.nRebootWait != b.nRebootWait)
            t.portSwitch = v.nRebootWait;
        if (v.nFailMode != b.nFailMode)
            t.failMode = v.nFailMode;
        if (v.bSending != b.bSending)
            t.transferState = v.bSending;
        if (v.nWaitCount != b.nWaitCount)
            t.onlineCount = uint32_t(v.nWaitCount);
    }
}

std::vector<ConnectionView> Copies(const std::vector<std::shared_ptr<ConnectionView>>& views)
{
    std::vector<ConnectionView> copies;
    for (const auto& v : views)
        copies.push_back(*v);
    return copies;
}

bool IsAndroidView(const ConnectionView& v) { return v.android; }

} // namespace

void CUpgradeEventImp::OnDeviceDisconnect(int32_t loginHandle, const std::string&)
{
    if (!m_logic)
        return;
    // The whole batch goes through the rules: every record is traced up to
    // where the rules stop, whether it holds the handle or not.
    auto views = ConnectionViews(m_logic->Tasks().Snapshot(), loginHandle);
    const std::vector<ConnectionView> before = Copies(views);
    const std::vector<ConnectionStep> steps = DecideUpgradeDisconnect(views, loginHandle, IsAndroidView);
    WriteBack(views, before);
    for (const ConnectionStep& step : steps) {
        const UpgradeTaskPtr& task = views[size_t(step.index)]->task;
        switch (step.kind) {
        case STEP_WAIT_FOR_RETRY:
            m_logic->SetUpgradeText(step.row, kColOperate, kProgress, Lang(u"Wait for retry."));
            break;
        case STEP_OFFLINE:
            if (m_host.postMessage)
                m_host.postMessage(u"Device is offline,please check device version.", u"Attention");
            break;
        case STEP_DISCONNECT:
            DisConnect(m_logic->Tasks().PositionOf(task));
            break;
        case STEP_RESTART:
            m_logic->RetryUpgrade(task);
            break;
        default:
            break;
        }
    }
}

void CUpgradeEventImp::OnDeviceReconnect(int32_t loginHandle, const std::string&)
{
    if (!m_logic)
        return;
    auto views = ConnectionViews(m_logic->Tasks().WithLoginHandle(loginHandle), loginHandle);
    for (const ConnectionStep& step : DecideUpgradeReconnect(views, loginHandle, IsAndroidView))
        m_logic->RetryUpgrade(views[size_t(step.index)]->task);
}

// ---- the coordinator's rows and buttons ----------------------------------------

bool CUpgradeEventImp::IsDeviceRow(int row, const std::string& mac, const std::string& ip)
{
    if (row < 0 || row >= m_pListCtrl->GetItemCount())
        return false;
    return Upper(CellUtf8(row, kColMac)) == Upper(mac) && CellUtf8(row, kColIp) == ip;
}

void CUpgradeEventImp::SetBtnState(int row, bool idle)
{
    if (row < 0 || row >= m_pListCtrl->GetItemCount())
        return;
    m_pListCtrl->SetBtnEnable(row, idle);
    m_pListCtrl->SetItemShow(row, kColOperate, kBtnUpgrade, idle);
    m_pListCtrl->SetItemShow(row, kColOperate, kProgress, !idle);
    if (idle)
        m_pListCtrl->SetProgress(row, 0, kProgress);
}

void CUpgradeEventImp::SetStartState(bool enable)
{
    m_pBtnUpgrade->EnableWindow(enable ? 1 : 0);
    if (enable)
        SetUpgradeCaption(u"Stop upgrading");
}

void CUpgradeEventImp::SetStopState(bool stopped)
{
    m_pBtnUpgrade->EnableWindow(stopped ? 1 : 0);
    m_pBtnUpgrade->ShowWindow(1);
    if (!stopped) {
        SetUpgradeCaption(u"Stopping,please waiting...");
        return;
    }
    SetUpgradeCaption(u"Batch Upgrade");
    if (m_host.moduleStopped)
        m_host.moduleStopped();
}

void CUpgradeEventImp::ResetUpgradeButtonText()
{
    SetUpgradeCaption(u"Batch Upgrade");
}

void CUpgradeEventImp::SetListSortEnable(bool enable)
{
    m_pListCtrl->SetHeaderSortEnable(enable ? 1 : 0);
}

void CUpgradeEventImp::MarkDeviceUpgraded(const std::string& ip, const std::string& mac)
{
    // By the list's index: the end of a batch marks every upgraded device again.
    if (std::shared_ptr<CDeviceListUILogic> list = m_host.deviceList ? m_host.deviceList() : nullptr)
        list->MarkRefreshAtSearch(ip, mac);
}

void CUpgradeEventImp::ShowUpgradedVersion(const std::string& ip, const std::string& mac)
{
    // The row shows the device's new version as soon as it answers after its restart.
    if (std::shared_ptr<CDeviceListUILogic> list = m_host.deviceList ? m_host.deviceList() : nullptr)
        list->RefreshListedDevice(ip, mac);
}

void CUpgradeEventImp::SetRowProgress(int row, int percent)
{
    m_pListCtrl->SetProgress(row, percent, kProgress);
}

void CUpgradeEventImp::SetProgressText(int row, int column, int controlId, const std::u16string& text)
{
    if (row < 0 || row >= m_pListCtrl->GetItemCount())
        return;
    m_pListCtrl->SetItemText(row, column, unsigned(controlId), text.c_str());
}

void CUpgradeEventImp::SetNoteText(int row, const std::u16string& text)
{
    if (row < 0 || row >= m_pListCtrl->GetItemCount())
        return;
    m_pListCtrl->SetItemText(row, kColNote, text.c_str());
}

void CUpgradeEventImp::ShowResult(int row, bool success, int code)
{
    if (row < 0 || row >= m_pListCtrl->GetItemCount())
        return;
    ImageButtonStyle skin = ResultButtonSkin(success);
    const std::u16string caption = Lang(u"Result");
    // Drawn by the list: a batch of thousands of rows leaves no widget per row.
    m_pListCtrl->AddPaintedOperateBtn(row, kColIp, kBtnResult, caption.c_str(), skin, 16, 16, 100, true, false);
    m_pListCtrl->SetItemData(row, static_cast<unsigned long>(code), kColCheck);
}

void CUpgradeEventImp::ResetUpgradeResult(int row)
{
    if (row < 0 || row >= m_pListCtrl->GetItemCount())
        return;
    m_pListCtrl->DeleteOneOperateBtn(row, kColIp, kBtnResult);
    // The earlier result goes with its button: the row waits for its new one.
    m_pListCtrl->SetItemData(row, static_cast<unsigned long>(kNoResult), kColCheck);
}

int CUpgradeEventImp::GetResultCode(int row) const
{
    if (row < 0 || row >= m_pListCtrl->GetItemCount())
        return kNoResult;
    return int(m_pListCtrl->GetItemData(row, kColCheck));
}

const char16_t* CUpgradeEventImp::ResultText(int code)
{
    return UpgradeResultText(code);
}

// ---- events -------------------------------------------------------------------

void CUpgradeEventImp::UpdateSelectedCount()
{
    SetCount(int(CheckedRows().size()));
}

void CUpgradeEventImp::OnRowClicked(uintptr_t notice, uintptr_t)
{
    const ListItemNotice* click = reinterpret_cast<const ListItemNotice*>(notice);
    if (!click)
        return;
    m_selectedRow = click->iItem;
    m_selectedIndex = FindDeviceRecord(m_selectedRow);
    m_selectedIp[0] = 0;
    m_selectedMac[0] = 0;
    m_selectedPort = m_selectedHttpPort = 0;
    if (m_selectedIndex < 0)
        return;
    const SearchDeviceRecord& r = m_records[size_t(m_selectedIndex)].device->searchRecord;
    CopyFixedUtf8(m_selectedIp, FixedText(r.ip));
    CopyFixedUtf8(m_selectedMac, FixedText(r.mac));
    m_selectedPort = r.port;
    m_selectedHttpPort = r.webPort;
}

bool CUpgradeEventImp::IsIPSortAscending() { return g_ipSortAscending; }

void CUpgradeEventImp::OnListSorted(uintptr_t columnPointer, uintptr_t)
{
    const int column = columnPointer ? *reinterpret_cast<const int*>(columnPointer) : -1;
    // The tasks address rows, which have moved.
    if (m_logic)
        m_logic->LogoutAll();
    const int count = m_pListCtrl->GetItemCount();
    if (column == kColIp && m_filter && m_filter->GetIpVersion() == 4) {
        std::vector<std::pair<std::string, int>> keys;
        for (int row = 0; row < count; ++row)
            keys.emplace_back(Ipv4SortKey(CellUtf8(row, kColIp)), row);
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
            return g_ipSortAscending ? a.first < b.first : a.first > b.first;
        });
        std::vector<int> order;
        for (const auto& key : keys)
            order.push_back(key.second);
        m_pListCtrl->ReorderRows(order);
    }
    g_ipSortAscending = !g_ipSortAscending;
    // Only the rows move: the stored records, also those without a row
    // (hidden by the search text), stay.
    m_pListCtrl->SetRowNumbers(kColNumber, 1);
    m_pListCtrl->SetAllCheck(0);
    SetCount(0);
}

void CUpgradeEventImp::RADIO_OnClicked(int, int id, POINT)
{
    if (id != 1017 && id != 1018)
        return;
    if (GetUpgradeStatus() != 0)
        Message(u"Now upgrading,please wait...");
}

void CUpgradeEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t*)
{
    if (id == 1062)
        OnSearch();
}

void CUpgradeEventImp::OnSearch()
{
    if (GetUpgradeStatus() != 0) {
        m_pEditSearch->SetWindowTextW(u"");
        Message(u"Now upgrading,please wait...");
        return;
    }
    if (!FilterDeviceList())
        m_pEditSearch->SetWindowTextW(u"");
}

// ---- commands -------------------------------------------------------------------

void CUpgradeEventImp::OnBtnBatchUpgrade()
{
    if (GetUpgradeStatus() != 0) {
        if (m_logic->IsStopping()) {
            Message(u"Stopping,please waiting...");
            return;
        }
        if (Message(u"Are you to stop the Upgrade ?", 1) == 2)
            return;
        m_logic->StopUpgrade();
        return;
    }
    const std::vector<int> rows = CheckedRows();
    if (rows.empty()) {
        Message(u"Please select an upgrade device.");
        return;
    }
    const int group =
        SharedGroupOfRows(rows, [this](int row) { return FindDeviceRecord(row) < 0 ? -1 : GroupOfRow(row); });
    if (group < 0) {
        Message(u"Please select same type devices.");
        return;
    }
    if (Message(kNetworkWarning, 1) == 2)
        return;
    m_fileDlg->SetDeviceGroup(group);
    m_fileDlg->SetSelectedCount(int(rows.size()));
    if (CSFDialog* dialog = m_fileDlg->GetDialog()) {
        dialog->CenterWindow(nullptr);
        dialog->ShowWindow(1);
    }
}

UpgradeTaskPtr CUpgradeEventImp::AddRowTask(int row, const std::string& path, int32_t largeFile)
{
    const int index = FindDeviceRecord(row);
    if (index < 0)
        return nullptr;
    const DEVICE_INFO& device = *m_records[size_t(index)].device;
    UpgradeTaskPtr task = m_logic->AddTask(device.searchRecord, device.alternatePort, FixedText(device.userName),
                                           FixedText(device.password), row, path, device.p2pLogin, largeFile);
    m_pListCtrl->SetItemText(row, kColNote, Lang(u"Waiting...").c_str());
    return task;
}

void CUpgradeEventImp::StartUpgradeAll(const std::string& packagePath)
{
    // An empty path starts nothing.
    if (packagePath.empty())
        return;
    if (m_startRun)
        m_startRun->Cancel();
    auto batch = std::make_shared<BatchStart>();
    batch->name = SF_SOFT_BASE::Utf8ToWide(FileNameOf(packagePath));
    batch->path = SF_SOFT_BASE::Utf8ToWide(packagePath);
    batch->package = packagePath;
    batch->largeFile = LargeFileFlag(packagePath);
    batch->rows = CheckedRows();
    m_logic->ClearTasks();
    m_logic->BeginAdding();
    // The rows join the batch a slice per turn of the loop: the first slice
    // starts the batch as the OK always did, and the window keeps answering
    // while thousands join. Rows that join after a stop read as the stop left
    // the waiting ones.
    std::weak_ptr<CUpgradeEventImp> self = shared_from_this();
    m_startRun = CSlicedRun::Start(
        batch->rows.size(),
        [self, batch](size_t i) {
            auto page = self.lock();
            if (!page)
                return;
            const UpgradeTaskPtr task = page->JoinBatch(batch->rows[i], *batch);
            if (task && batch->started && page->m_logic->IsStopping())
                page->m_logic->CancelWaiting(task);
        },
        [self, batch]() {
            auto page = self.lock();
            if (!page)
                return;
            if (batch->started) {
                page->m_logic->FillWindow();
                return;
            }
            batch->started = true;
            page->m_logic->StartUpgrade(0, 0);
            page->SetUpgradeCaption(u"Stop upgrading");
            page->m_pListCtrl->SetHeaderSortEnable(0);
        },
        [self]() {
            if (auto page = self.lock())
                page->m_logic->EndAdding();
        });
}

UpgradeTaskPtr CUpgradeEventImp::JoinBatch(int row, const BatchStart& batch)
{
    m_pListCtrl->DeleteOneOperateBtn(row, kColIp, kBtnResult);
    m_pListCtrl->SetBtnEnable(row, false);
    m_pListCtrl->SetItemShow(row, kColOperate, kBtnUpgrade, false);
    m_pListCtrl->SetItemShow(row, kColOperate, kProgress, true);
    m_pListCtrl->SetItemText(row, kColPath, batch.name.c_str());
    m_pListCtrl->SetToolTipText(row, kColPath, batch.path.c_str());
    return AddRowTask(row, batch.package, batch.largeFile);
}

void CUpgradeEventImp::StartOrJoin()
{
    if (GetUpgradeStatus() == 0) {
        m_logic->StartUpgrade(0, 0);
        SetUpgradeCaption(u"Stop upgrading");
        m_pListCtrl->SetHeaderSortEnable(0);
    } else {
        m_logic->StartNextTask();
    }
}

void CUpgradeEventImp::OnButton(int id, int row)
{
    if (id == kBtnChoose)
        ChooseRowPackage(row);
    else if (id == kBtnUpgrade)
        UpgradeRow(row);
    else if (id == kBtnResult)
        ShowRowResult(row);
}

void CUpgradeEventImp::ChooseRowPackage(int row)
{
    const bool android = GroupOfRow(row) == DEV_PAGE_ANDROID;
    char16_t buffer[1024] = {};
    if (!ShowSFFileDialog(nullptr, buffer, 1024, 1, nullptr, nullptr, nullptr, 0x800006,
                          android ? u"*.apk *.zip" : u"*.bin", PageWnd()))
        return;
    const std::string path = SF_SOFT_BASE::WideToUtf8(buffer);
    if (path.size() > kMaxPackagePathBytes) {
        Message(u"Path Length too Long.");
        return;
    }
    if (!android) {
        const PackageCheck check = CheckUpgradePackage(path);
        if (!check.ok) {
            Message(check.message, 0, check.title);
            return;
        }
    }
    m_pListCtrl->SetItemText(row, kColPath, buffer);
    m_pListCtrl->SetToolTipText(row, kColPath, SF_SOFT_BASE::Utf8ToWide(FileNameOf(path)).c_str());
}

void CUpgradeEventImp::UpgradeRow(int row)
{
    if (GetUpgradeStatus() != 0 && m_logic->IsStopping()) {
        Message(u"Stop upgrading,please wait...");
        return;
    }
    const std::string path = CellUtf8(row, kColPath, 259);
    if (path.empty()) {
        Message(u"Please select the upgrade file path.");
        return;
    }
    if (Message(kNetworkWarning, 1) == 2)
        return;
    const int group = GroupOfRow(row);
    m_currentRow = row;
    if (group == DEV_PAGE_VDP) {
        m_typeDlg->SetDeviceGroup(DEV_PAGE_VDP);
        if (CSFDialog* dialog = m_typeDlg->GetDialog())
            dialog->ShowWindow(1);
        return;
    }
    if (group == DEV_PAGE_ANDROID) {
        const std::string tail = Lower(path.size() >= 4 ? path.substr(path.size() - 4) : path);
        m_logic->SetAppZipPackage(tail.find(".zip") != std::string::npos);
    }
    const int32_t largeFile = LargeFileFlag(path);
    m_pListCtrl->SetItemShow(row, kColIp, kBtnResult, false);
    m_pListCtrl->SetItemShow(row, kColOperate, kBtnUpgrade, false);
    const int index = FindDeviceRecord(row);
    if (index >= 0) {
        const SearchDeviceRecord& r = m_records[size_t(index)].device->searchRecord;
        m_logic->RemoveTask(FixedText(r.ip), FixedText(r.mac));
        AddRowTask(row, path, largeFile);
    }
    m_pListCtrl->SetItemShow(row, kColOperate, kProgress, true);
    StartOrJoin();
}

void CUpgradeEventImp::StartUpgradeRow()
{
    const int row = m_currentRow;
    const std::string path = CellUtf8(row, kColPath, 259);
    if (path.empty()) {
        Message(u"Please select the upgrade file path.");
        return;
    }
    const int32_t largeFile = LargeFileFlag(path);
    m_pListCtrl->SetItemShow(row, kColIp, kBtnResult, false);
    m_pListCtrl->SetItemShow(row, kColOperate, kBtnUpgrade, false);
    AddRowTask(row, path, largeFile);
    m_pListCtrl->SetItemShow(row, kColOperate, kProgress, true);
    StartOrJoin();
}

void CUpgradeEventImp::ShowRowResult(int row)
{
    if (row < 0 || row >= m_pListCtrl->GetItemCount() || !m_host.showResult)
        return;
    const int code = GetResultCode(row);
    if (code == kNoResult)
        return; // nothing to show: never "Success"
    std::u16string text = Lang(ResultText(code));
    // A refused account: which one the device was given.
    const int index = FindDeviceRecord(row);
    if (IsUpgradeAccountRefused(code) && index >= 0) {
        const DEVICE_INFO& device = *m_records[size_t(index)].device;
        text = WithNote(text, RefusedAccountNote(FixedText(device.userName), FixedText(device.password)));
    }
    m_host.showResult(CellUtf8(row, kColIp), Lang(u"Upgrade"), text);
}

void CUpgradeEventImp::SetAppZipPackage(bool zip)
{
    if (m_logic)
        m_logic->SetAppZipPackage(zip);
}

void CUpgradeEventImp::SetVdpOption(const UpgradeSetting& setting)
{
    if (m_logic)
        m_logic->SetVdpOption(setting);
}

void CUpgradeEventImp::OnBtnExport()
{
    if (CheckedRows().empty()) {
        Message(u"Please select devices to export.");
        return;
    }
    SF_FOLDER_RESULT folder{};
    char16_t buffer[520] = {};
    if (!ShowSFFileDialog(&folder, buffer, 520, 0, nullptr, nullptr, nullptr, 0x800206, nullptr, PageWnd()))
        return;
    Message(ExportCheckedRows(SF_SOFT_BASE::WideToUtf8(folder.szFolder)) ? u"Export device list succeed!"
                                                                         : u"Export device list failed!");
}

bool CUpgradeEventImp::ExportCheckedRows(const std::string& folder)
{
    // The legacy workbook format cannot be written here: the list goes to xlsx.
    const std::string path = folder + "/Device.xlsx";
    // A Device.xlsx already there stays until the new list is whole: the save
    // replaces it, so a full disk or a kill never leaves neither.
    bool saved = false;
    CDeviceListSheet list(m_excel);
    if (m_excel.OpenNewExcel(path) && list.WriteDeviceList()) {
        for (int row : CheckedRows()) {
            const int index = FindDeviceRecord(row);
            if (index < 0)
                continue;
            const SearchDeviceRecord record = m_records[size_t(index)].device->searchRecord;
            list.FillDeviceListSheet(&record);
        }
        saved = m_excel.SaveAs(path);
    }
    m_excel.CloseExcel();
    return saved;
}

void CUpgradeEventImp::OnBtnImport()
{
    std::shared_ptr<CDeviceListUILogic> list = m_host.deviceList ? m_host.deviceList() : nullptr;
    if (list && list->IsSearching()) {
        const std::u16string body = Lang(u"Searching,please wait...");
        const std::u16string head = Lang(u"Attention");
        ShowMessageBox(body.c_str(), head.c_str(), m_host.parentWindow, 0, 0);
        return;
    }
    // Only what can be read is offered: the legacy ".xls" format is not.
    char16_t buffer[520] = {};
    if (!ShowSFFileDialog(nullptr, buffer, 520, 1, nullptr, nullptr, nullptr, 0x800006, u"Excel files (*.xlsx)",
                          PageWnd()))
        return;
    ImportDevices(SF_SOFT_BASE::WideToUtf8(buffer));
}

void CUpgradeEventImp::ImportDevices(const std::string& path)
{
    std::vector<DEVICE_INFO> read;
    const bool opened = m_excel.OpenExcel(path);
    if (opened)
        CDeviceListSheet(m_excel).ReadDeviceList(read);
    m_excel.CloseExcel();
    // A number where a text belongs may not be what was typed: nothing is imported.
    if (!m_excel.RefusedCell().empty()) {
        const std::u16string body = QString::fromStdString(m_excel.RefusedCell()).toStdU16String();
        const std::u16string head = Lang(u"Attention");
        ShowMessageBox(body.c_str(), head.c_str(), m_host.parentWindow, 0, 0);
        return;
    }
    // A refused file says why: not a readable workbook, or no device rows in it.
    if (!opened || read.empty()) {
        std::u16string body = Lang(opened ? u"Import device list failed,maybe template error."
                                          : u"The file cannot be read: only .xlsx workbooks can be imported.");
        if (!opened && !m_excel.LastError().empty())
            body += u"\n" + QString::fromStdString(m_excel.LastError()).toStdU16String();
        const std::u16string head = Lang(u"Attention");
        ShowMessageBox(body.c_str(), head.c_str(), m_host.parentWindow, 0, 0);
        return;
    }
    const std::string user = GetSearchLoginUser();
    const std::string password = GetSearchLoginPassword();
    for (DEVICE_INFO device : read) {
        const std::string ip = FixedText(device.searchRecord.ip);
        const bool known = std::any_of(m_records.begin(), m_records.end(), [&](const PageRecord& stored) {
            return FixedText(stored.device->searchRecord.ip) == ip;
        });
        if (known || ip.empty())
            continue;
        device.searchRecord.ipVersion = 4;
        InsertDeviceRow(device, false, 0);
        device.addressConflict = false;
        CopyBoundedText(device.userName, 32, user.c_str(), FieldCode::Utf8);
        CopyFixedUtf8(device.password, password);
        AppendRecord(std::make_shared<DEVICE_INFO>(device), false);
    }
    // A refused workbook says why; a sheet of more devices than an import
    // takes gives its first rows and says so.
    if (!opened || m_excel.ListTooLong()) {
        std::u16string body = Lang(opened ? u"Too many devices, some devices failed to import" : u"Open Excel failed.");
        if (!opened && !m_excel.LastError().empty())
            body += u"\n" + QString::fromStdString(m_excel.LastError()).toStdU16String();
        const std::u16string head = Lang(u"Attention");
        ShowMessageBox(body.c_str(), head.c_str(), m_host.parentWindow, 0, 0);
    }
}
