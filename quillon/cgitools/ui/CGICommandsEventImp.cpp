#include "cgitools/ui/CGICommandsEventImp.h"
#include "base/SFStreamConvert.h"
#include "helper/ErrorText.h"

#include "cgitools/CGICommandsLogic.h"
#include "cgitools/CGICommandsUILogic.h"
#include "cgitools/CGIRequest.h"
#include "cgitools/ui/CGICommandsFileDlg.h"
#include "cgitools/ui/CGICommandsTypeDlg.h"
#include "devicestore/DeviceListFollow.h"
#include "devicestore/DeviceListUILogic.h"
#include "excel/SaveBatchToExcel.h"
#include "excel/WorkbookTemplates.h"
#include "helper/DevTypeHelper.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/DeviceCellText.h"
#include "helper/ui/DesktopOpen.h"
#include "helper/ui/ListItemText.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/PathCheck.h"
#include "helper/ui/RunDeviceList.h"
#include "helper/ui/SkinnedControls.h"
#include "safefile/SFSafeFile.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace {

const unsigned int kList = 1020;
const unsigned int kSearchEdit = 1062;
const unsigned int kSearchIcon = 1063;
const int kNoResult = -1;

std::u16string Lang(const char16_t* key) { return GetLangTextString(key); }

std::string Upper(std::string text)
{
    ToUpperAscii(text);
    return text;
}

} // namespace

CCGICommandsEventImp::CCGICommandsEventImp(CGICommandsPageHost host) : m_host(std::move(host)) {}

CCGICommandsEventImp::~CCGICommandsEventImp()
{
    m_fileDlg.reset();
    m_typeDlg.reset();
    m_logic.reset();
    DeletePageView();
    m_pSelectLabel = nullptr;
}

std::shared_ptr<CCGICommandsEventImp> CCGICommandsEventImp::Create(CGICommandsPageHost host, bool deferContents)
{
    void* parent = host.parentWindow;
    return MakePage<CCGICommandsEventImp>(parent, {u"CGICommands", {68, 0, 1000, 62}, 122}, deferContents,
                                          std::move(host));
}

void CCGICommandsEventImp::OnPageShown(bool shown)
{
    m_shown = shown;
    UpdateMirrorShown();
}

int CCGICommandsEventImp::OnCreate()
{
    m_logic = CCGICommandsUILogic::Create(std::weak_ptr<ICGICommandsView>(shared_from_this()));
    BuildContentsUnlessDeferred();
    return 1;
}

// Built ahead in three parts: the bar and the file dialog, the type dialog
// and the ground, then the list (what lays the page out waits for it).
void CCGICommandsEventImp::BuildContentsPart(int part)
{
    void* wnd = PageWnd();
    std::weak_ptr<CCGICommandsEventImp> self = shared_from_this();
    if (part == 1) {
        m_typeDlg = CCGICommandsTypeDlg::CreateInstance(self);
        m_pBackground = CreateSFView(nullptr);
        m_pBackground->SetBGClr(0xf5efed);
        m_pBackground->Create(nullptr, u"", WS_VISIBLE, RECT{0, 0, 300, 300}, wnd, 0);
        return;
    }
    m_pEditSearch = CreateSFEditCtrl(this, 1);
    m_pEditSearch->SetSkin(u"bg_edit.png");
    m_pEditSearch->Create(kStyleVisibleBorderTabStop, RECT{0, 0, 180, 24}, wnd, kSearchEdit, false, 0);
    m_pEditSearch->SetWindowTextW(u"");
    m_pEditSearch->SetBgTip(GetLangText(u"SearchHolder"));
    m_pSearchIcon = CreateSFButton(nullptr);
    ImageButtonStyle icon = ButtonSkin(u"icon_search.png");
    m_pSearchIcon->SetSkin(&icon);
    m_pSearchIcon->Create(u"", kStyleVisibleTabStop, RECT{0, 0, 24, 24}, wnd, kSearchIcon);

    m_pBtnBatch = CreateStyledButton(GetLangText(u"Batch CGICommands"), 1019, wnd, this, 1);
    m_pBtnOpenTemplate = CreateStyledButton(GetLangText(u"Open Template"), 1716, wnd, this, 1);
    m_pBtnTableConfig = CreateStyledButton(GetLangText(u"Table Config"), 1717, wnd, this, 1);

    m_fileDlg = CCGICommandsFileDlg::CreateInstance(self);
}

void CCGICommandsEventImp::BuildContents()
{
    if (!BeginContents())
        return;
    void* wnd = PageWnd();
    const char16_t* const headers[] = {u"NO.", u"Model", u"IP", u"Version", u"", u"Url Path", u"Operate", u"Note", u""};
    m_pListCtrl = CreateRunDeviceList(static_cast<ISFListCtrlEvent*>(this), wnd, kList,
                                      u"CGI configuration in progress, please wait...", headers);
    for (int column : {kColNote, kColVersion, 5})
        m_pListCtrl->SetColumnHidden(column, true);
    for (int column : {kColModel, kColIp})
        m_pListCtrl->SetColumnSortEnable(column, 1);
    m_pListCtrl->SetHeaderSortEnable(1);

    m_pSelectLabel = new QLabel(static_cast<QWidget*>(wnd));
    m_pSelectLabel->resize(250, 20);
    SetCount(0);
    LayOutBuiltLate();
}

void CCGICommandsEventImp::OnSize(unsigned int, int cx, int cy)
{
    if (!m_pView || !m_pListCtrl)
        return;
    const int w = cx;
    const int h = cy;
    int width = m_host.uiLanguage == UI_LANGUAGE_ENGLISH ? 130 : 108;
    // Wide enough for the longest caption ("Batch CGICommands", "Stop cgi config").
    if (auto* button = dynamic_cast<QWidget*>(m_pBtnBatch))
        for (const char16_t* key : {u"Batch CGICommands", u"Stop cgi config"})
            width = std::max(width, button->fontMetrics().horizontalAdvance(QString::fromStdU16String(Lang(key))) + 24);
    int left = 10;
    for (CSFButton* button : {m_pBtnBatch, m_pBtnOpenTemplate, m_pBtnTableConfig}) {
        button->MoveWindow(left, 15, width, 34);
        left += width + 10;
    }
    // The search box ends at w - 30, where its icon begins. By size: the
    // rectangle form would count right and bottom as last pixels.
    m_pEditSearch->MoveWindow(w - 210, 15, 180, 29);
    m_pSearchIcon->MoveWindow(w - 30, 20, 20, 20);
    m_pListCtrl->MoveWindow(0, 68, w, h - 57 - 68);
    m_pBackground->MoveWindow(0, 68, w, h - 57 - 68);
    const double shares[] = {0.05, 0.05, 0.10, 0.16, 0, 0, 0.52, 0.10, 0, 0};
    for (int column = 0; column <= kColMac; ++column)
        m_pListCtrl->SetColumnWidth(column, static_cast<int>(w * shares[column]));
    if (m_pSelectLabel)
        m_pSelectLabel->move(10, h - 38);
}

// ---- helpers ------------------------------------------------------------------

int CCGICommandsEventImp::Message(const char16_t* text, int type)
{
    const std::u16string body = Lang(text);
    const std::u16string title = Lang(u"Attention");
    return ShowMessageBox(body.c_str(), title.c_str(), PageWnd(), type, 0);
}

void CCGICommandsEventImp::ShowMessage(const std::u16string& text)
{
    const std::u16string title = Lang(u"Attention");
    ShowMessageBox(text.c_str(), title.c_str(), PageWnd(), 0, 0);
}

std::string CCGICommandsEventImp::CellUtf8(int row, int column, int capacity) const
{
    std::vector<char16_t> buffer(size_t(capacity) + 1, 0);
    if (column == kColCommand)
        m_pListCtrl->GetItemText(row, column, buffer.data(), capacity, 1);
    else
        m_pListCtrl->GetItemText(row, column, buffer.data(), capacity);
    return SF_SOFT_BASE::WideToUtf8(buffer.data());
}

void CCGICommandsEventImp::SetCount(int count)
{
    if (m_pSelectLabel)
        m_pSelectLabel->setText(QString::fromStdU16String(Lang(u"You have select %1 device(s).")).arg(count));
}

void CCGICommandsEventImp::SetBatchCaption(const char16_t* key)
{
    if (m_pBtnBatch)
        m_pBtnBatch->SetWindowTextW(Lang(key).c_str());
}

std::vector<int> CCGICommandsEventImp::CheckedRows() const { return TickedRunDeviceRows(m_pListCtrl); }

DeviceInfoPtr CCGICommandsEventImp::DeviceOfRow(int row) const
{
    if (!m_pListCtrl || row < 0 || row >= m_pListCtrl->GetItemCount())
        return nullptr;
    const std::string ip = CellUtf8(row, kColIp, 63);
    const std::string mac = LowerAscii(CellUtf8(row, kColMac, 63));
    for (const DeviceInfoPtr& d : m_records)
        if (FixedText(d->searchRecord.ip) == ip && LowerAscii(FixedText(d->searchRecord.mac)) == mac)
            return d;
    return nullptr;
}

int CCGICommandsEventImp::GetResultCode(int row) const
{
    if (!m_pListCtrl || row < 0 || row >= m_pListCtrl->GetItemCount())
        return kNoResult;
    return static_cast<int>(static_cast<long>(m_pListCtrl->GetItemData(row, kColCheck)));
}

int CCGICommandsEventImp::IsRunning() const { return m_logic ? m_logic->IsRunning() : 0; }

int CCGICommandsEventImp::IsListSorting() const { return m_pListCtrl ? m_pListCtrl->IsSorting() : 0; }

// ---- the device list feeds the page -------------------------------------------

void CCGICommandsEventImp::MirrorDeviceList(const std::shared_ptr<CDeviceListUILogic>& list, bool shown)
{
    m_shown = shown;
    FollowDeviceList(m_mirror, list, weak_from_this(), &CCGICommandsEventImp::ApplyDeviceNotice,
                     &CCGICommandsEventImp::RebuildRows, m_shown && !m_pageRun);
}

void CCGICommandsEventImp::RebuildRows(const DeviceListNotice&)
{
    ClearListRows();
    RefreshDeviceList();
}

void CCGICommandsEventImp::UpdateMirrorShown()
{
    // While a run writes into rows by number, the rows stay as they are; the
    // notices wait and are applied in one step afterwards.
    if (m_mirror)
        m_mirror->SetShown(m_shown && !m_pageRun);
}

void CCGICommandsEventImp::StoreDevice(const DeviceInfoPtr& device)
{
    m_records.push_back(device);
    InsertRowOf(device);
}

void CCGICommandsEventImp::InsertRowOf(const DeviceInfoPtr& device)
{
    if (!IsDeviceMatchFilter(device->searchRecord))
        return;
    InsertDeviceRow(*device, device->addressConflict, 0);
    m_rowIp[device.get()] = FixedText(device->searchRecord.ip);
}

// A new search empties the page; an initialised device (found so, or
// initialised later) is stored and gets a row when the filter takes it; a
// changed device rewrites its row, found under the address the row shows.
void CCGICommandsEventImp::ApplyDeviceNotice(const DeviceListNotice& n)
{
    if (!m_pListCtrl)
        return;
    if (n.reset)
        ClearDeviceList();
    // A device that left keeps its row until the next rebuild; it is no longer run.
    for (const DeviceInfoPtr& device : n.removed) {
        m_records.erase(std::remove(m_records.begin(), m_records.end(), device), m_records.end());
        m_rowIp.Erase(device.get());
    }
    for (const DeviceInfoPtr& device : n.changed) {
        const SearchDeviceRecord& r = device->searchRecord;
        if (std::find(m_records.begin(), m_records.end(), device) == m_records.end()) {
            if (IsDeviceInitialized(r))
                StoreDevice(device);
            continue;
        }
        std::string* shown = m_rowIp.Find(device.get());
        if (!shown)
            continue;
        const int row = m_pListCtrl->FindRowByKey(DeviceRowKey(FixedText(r.mac), *shown).c_str());
        if (row < 0)
            continue;
        SetRunDeviceCells(m_pListCtrl, row, *device);
        m_pListCtrl->SetRowKey(row, DeviceCellText(*device, DeviceCell::RowKey));
        *shown = FixedText(r.ip);
        if (device->addressConflict)
            m_pListCtrl->SetRowColor(row);
    }
    for (const DeviceInfoPtr& device : n.added)
        if (IsDeviceInitialized(device->searchRecord))
            StoreDevice(device);
}

void CCGICommandsEventImp::ClearDeviceList()
{
    BuildContents();
    m_pListCtrl->DeleteAllItems();
    m_pListCtrl->SetAllCheck(0);
    m_pEditSearch->SetWindowTextW(u"");
    m_pListCtrl->SetHeaderSortEnable(1);
    m_pListCtrl->SetSortIndicatorShown(0);
    SetCount(0);
    m_records.clear();
    m_rowIp.clear();
}

void CCGICommandsEventImp::ClearListRows()
{
    BuildContents();
    m_rowIp.clear();
    m_pListCtrl->DeleteAllItems();
    m_pListCtrl->SetAllCheck(0);
    SetCount(0);
}

void CCGICommandsEventImp::RefreshDeviceList()
{
    BuildContents();
    for (const DeviceInfoPtr& device : m_records)
        InsertRowOf(device);
}

std::string CCGICommandsEventImp::FilterText() const
{
    char16_t buffer[64] = {};
    if (m_pEditSearch)
        m_pEditSearch->GetWindowTextW(buffer, 64);
    return SF_SOFT_BASE::WideToUtf8(buffer);
}

bool CCGICommandsEventImp::IsDeviceMatchFilter(const SearchDeviceRecord& record)
{
    if (record.ipVersion != 4)
        return false;
    const std::string text = Upper(FilterText());
    if (text.empty())
        return true;
    return Upper(FixedText(record.deviceType)).find(text) != std::string::npos ||
           Upper(FixedText(record.version)).find(text) != std::string::npos ||
           Upper(FixedText(record.ip)).find(text) != std::string::npos;
}

void CCGICommandsEventImp::InsertDeviceRow(const DEVICE_INFO& device, bool conflict, int)
{
    BuildContents();
    const int row = AppendRunDeviceRow(m_pListCtrl, device);
    // Empty, without a hint; its tooltip repeats the command once one is set.
    m_pListCtrl->SetItemEditEx(row, kColCommand, kCommandCellWidth, kCommandCellHeight);
    CSFButton* config = CreateSFButton(this);
    config->Create(GetLangText(u"Config"), WS_VISIBLE, RECT{0, 0, 76, 23}, PageWnd(), kBtnConfig);
    config->SetToolTipText(GetLangText(u"Config"));
    config->SetTextColor(kTextLinkBlue);
    config->SetTextAlign(0);
    m_pListCtrl->AddOperateCtrl(row, kColOperate, 3, 5, config);
    EndRunDeviceRow(m_pListCtrl, row, device, conflict);
    m_pListCtrl->SetItemData(row, static_cast<unsigned long>(static_cast<long>(kNoResult)), kColCheck);
    m_pListCtrl->SetRowKey(row, DeviceCellText(device, DeviceCell::RowKey));
}

// ---- filter, search, sorting ------------------------------------------------------

void CCGICommandsEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t*)
{
    if (id == kSearchEdit)
        OnBtnSearch();
}

void CCGICommandsEventImp::OnBtnSearch()
{
    if (IsRunning()) {
        m_pEditSearch->SetWindowTextW(u"");
        Message(u"CGI configuration in progress, please wait...");
        return;
    }
    if (!ApplyFilter())
        m_pEditSearch->SetWindowTextW(u"");
}

bool CCGICommandsEventImp::ApplyFilter()
{
    std::shared_ptr<CDeviceListUILogic> list = m_host.deviceList ? m_host.deviceList() : nullptr;
    if (!list || !list->CanFilterPage())
        return false;
    // The run's rows are about to change: its devices are let go.
    m_logic->LogoutAllAndClear();
    list->FilterPage(m_mirror);
    return true;
}

void CCGICommandsEventImp::OnListHeaderClicked(uintptr_t columnPointer, uintptr_t)
{
    const int column = columnPointer ? *reinterpret_cast<const int*>(columnPointer) : -1;
    m_logic->LogoutAllAndClear();
    // The whole store is sorted, the devices the filter hides included.
    const bool ascending = m_sortAscending;
    if (column == kColIp) {
        std::stable_sort(m_records.begin(), m_records.end(), [&](const DeviceInfoPtr& a, const DeviceInfoPtr& b) {
            return ascending ? CompareDeviceAddress(*b, *a) : CompareDeviceAddress(*a, *b);
        });
    } else if (column == kColModel) {
        std::stable_sort(m_records.begin(), m_records.end(), [&](const DeviceInfoPtr& a, const DeviceInfoPtr& b) {
            const std::string x = FixedText(a->searchRecord.detailType), y = FixedText(b->searchRecord.detailType);
            return ascending ? x < y : x > y;
        });
    }
    m_sortAscending = !m_sortAscending;
    ClearListRows();
    RefreshDeviceList();
}

void CCGICommandsEventImp::UpdateSelectedCount() { SetCount(static_cast<int>(CheckedRows().size())); }

// ---- commands -----------------------------------------------------------------------

void CCGICommandsEventImp::OnBtnBatchCGICommands()
{
    if (IsRunning()) {
        if (m_logic->IsStopping()) {
            Message(u"Stopping,please waiting...");
            return;
        }
        if (Message(u"Are you to stop the CGICommands ?", 1) != 2)
            m_logic->StopCGICommands();
        return;
    }
    const std::vector<int> rows = CheckedRows();
    if (rows.empty()) {
        Message(u"Please select one device.");
        return;
    }
    const int group = SharedGroupOfRows(rows, [this](int row) {
        DeviceInfoPtr device = DeviceOfRow(row);
        return device ? GetDevTypeGroup(FixedText(device->searchRecord.deviceType)) : -1;
    });
    if (group < 0) {
        Message(u"Please select same type devices.");
        return;
    }
    m_fileDlg->InitDialog(static_cast<int>(rows.size()));
    if (CSFDialog* dialog = m_fileDlg->GetDialog()) {
        dialog->CenterWindow(nullptr);
        dialog->ShowWindow(1);
    }
}

void CCGICommandsEventImp::AddRowToRun(int row, const std::string& command, bool https)
{
    DeviceInfoPtr device = DeviceOfRow(row);
    if (!device)
        return;
    const SearchDeviceRecord& r = device->searchRecord;
    m_logic->AddDevice(r.port, FixedText(r.ip).c_str(), FixedText(device->userName).c_str(),
                       FixedText(device->password).c_str(), FixedText(r.mac).c_str(), row, command,
                       device->p2pLogin, FixedText(r.deviceType).c_str(), https);
    m_pListCtrl->SetItemText(row, kColNote, Lang(u"Waiting...").c_str());
}

void CCGICommandsEventImp::StartCGICommandsByUrl(std::string command, bool https)
{
    BuildContents();
    const std::u16string wide = MultiByteToWString(command, 0);
    m_logic->ClearGroups();
    for (int row : CheckedRows()) {
        // A device that left the list keeps its row, but is not run.
        if (!DeviceOfRow(row))
            continue;
        m_pListCtrl->DeleteOneOperateBtn(row, kColIp, kBtnResult);
        SetRowOperateState(row, false);
        m_pListCtrl->SetItemText(row, kColCommand, wide.c_str(), 1);
        m_pListCtrl->SetToolTipText(row, kColCommand, wide.c_str());
        m_pListCtrl->SetItemData(row, https ? 1 : 0, kColNumber);
        AddRowToRun(row, command, https);
    }
    m_pageRun = true;
    m_logic->StartCGICommands();
    if (IsRunning()) {
        SetBatchCaption(u"Stop cgi config");
        m_pListCtrl->SetHeaderSortEnable(0);
    } else {
        m_pageRun = false;
    }
    UpdateMirrorShown();
}

void CCGICommandsEventImp::SetRowCGICommand(std::string command, bool https, int row)
{
    BuildContents();
    if (row < 0 || row >= m_pListCtrl->GetItemCount())
        return;
    const std::u16string wide = MultiByteToWString(command, 0);
    m_pListCtrl->SetItemText(row, kColCommand, wide.c_str(), 1);
    m_pListCtrl->SetToolTipText(row, kColCommand, wide.c_str());
    m_pListCtrl->SetItemData(row, https ? 1 : 0, kColNumber);
}

void CCGICommandsEventImp::StartOrJoin()
{
    if (!IsRunning()) {
        m_pageRun = true;
        m_logic->StartCGICommands();
        if (IsRunning()) {
            SetBatchCaption(u"Stop cgi config");
            m_pListCtrl->SetHeaderSortEnable(0);
        } else {
            m_pageRun = false;
        }
    } else {
        m_logic->StartNextDevice();
    }
    UpdateMirrorShown();
}

void CCGICommandsEventImp::OnButton(int id, int row)
{
    if (row < 0 || row >= m_pListCtrl->GetItemCount())
        return;
    if (id == kBtnType) {
        m_typeDlg->SetRowIndex(row);
        if (CSFDialog* dialog = m_typeDlg->GetDialog())
            dialog->ShowWindow(1);
    } else if (id == kBtnConfig) {
        RunRowCommand(row);
    } else if (id == kBtnResult) {
        ShowRowResult(row);
    }
}

void CCGICommandsEventImp::RunRowCommand(int row)
{
    if (IsRunning() && m_logic->IsStopping()) {
        Message(u"Stop cgi config,please wait...");
        return;
    }
    std::vector<char16_t> buffer(kCgiMaxCommandBytes + 1, 0);
    m_pListCtrl->GetItemText(row, kColCommand, buffer.data(), static_cast<int>(kCgiMaxCommandBytes), 1);
    bool https = true;
    std::string command;
    if (!CheckCGIUrl(buffer.data(), PageWnd(), &https, &command))
        return;
    if (command.size() > kCgiMaxCommandBytes) {
        Message(u"Url format error.");
        return;
    }
    m_pListCtrl->SetItemShow(row, kColIp, kBtnResult, false);
    AddRowToRun(row, command, https);
    StartOrJoin();
}

void CCGICommandsEventImp::ShowRowResult(int row)
{
    if (!m_host.showResult)
        return;
    const int code = GetResultCode(row);
    if (code == kNoResult)
        return;
    std::u16string text = GetCgiResultText(code);
    const auto detail = m_resultDetails.find(RowIdentity(row));
    if (detail != m_resultDetails.end())
        text = WithNote(text, detail->second);
    m_host.showResult(CellUtf8(row, kColIp), Lang(u"CGICommands"), text);
}

void CCGICommandsEventImp::OnBtnOpenTemplate()
{
    const std::string folder = m_host.programFolder;
    std::string name = "BatchCGITemplate.xlsx";
    const std::string localized = "\xE6\x89\xB9\xE9\x87\x8F\xE6\x93\x8D\xE4\xBD\x9C"
                                  "CGI\xE6\xA8\xA1\xE6\x9D\xBF.xlsx";
    if (m_host.uiLanguage == UI_LANGUAGE_CHINESE && QFileInfo::exists(QString::fromStdString(folder + "/" + localized)))
        name = localized;
    // The shipped template stays as it is (an installed program folder is
    // read-only): its copy in the user's data folder opens, read-only, so that
    // the user saves a workbook of his own; a later click opens the same copy.
    const std::string shipped = folder + "/" + name;
    const std::string copyFolder = m_host.userDataFolder + "/template";
    const std::string copy = copyFolder + "/" + name;
    const QString copyPath = QString::fromStdString(copy);
    if (!QFileInfo::exists(copyPath)) {
        int error = 0;
        const bool made = !m_host.userDataFolder.empty() && QDir().mkpath(QString::fromStdString(copyFolder)) &&
                          SF_SOFT_BASE::CopyFileReplacing(shipped, copy, std::function<bool()>(), &error) &&
                          QFile::setPermissions(copyPath, QFileDevice::ReadOwner);
        if (!made) {
            // Says where the copy was to be made, as the project page does.
            QString text = QString::fromStdU16String(GetLangTextString(u"ProjectTemplateNotCopied"))
                               .arg(QString::fromStdString(shipped), copyPath);
            ShowMessage(GetLangTextString(u"Open Template Failed!") + u" " + text.toStdU16String());
            return;
        }
    }
    if (!m_host.openFile || !m_host.openFile(copy)) {
        // Without the desktop's opener no spreadsheet program would be asked either.
        const std::u16string missing = MissingDesktopOpenerText();
        if (missing.empty())
            Message(u"Open Failed,Please confim install Excel");
        else
            ShowMessage(missing + u"\n" + copyPath.toStdU16String());
    }
}

void CCGICommandsEventImp::OnBtnTableConfig()
{
    if (IsRunning()) {
        Message(u"Setting,please wait...");
        return;
    }
    const std::string path = m_host.chooseWorkbook ? m_host.chooseWorkbook() : std::string();
    if (!path.empty())
        RunWorkbook(path);
}

void CCGICommandsEventImp::RunWorkbook(const std::string& path)
{
    BuildContents();
    CSaveBatchToExcel workbook(false);
    if (workbook.CheckExcelInstalled() != 0 && CheckOfficeExist() != 0) {
        workbook.CloseExcel();
        Message(u"Microsoft Excel not installed,Please install Microsoft office 2010");
        return;
    }
    // A path with no file would open as a new, empty workbook: that is no workbook to run.
    if (!QFileInfo(QString::fromStdString(path)).isFile()) {
        workbook.CloseExcel();
        Message(u"Microsoft Excel not installed,Please install Microsoft office 2010");
        return;
    }
    // A refused workbook says why.
    if (!workbook.OpenExcel(path)) {
        ShowMessage(Lang(u"Open Excel failed.") + u"\n" + QString::fromStdString(workbook.LastError()).toStdU16String());
        workbook.CloseExcel();
        return;
    }
    if (IsWorkbookOpenElsewhere(path) || !QFileInfo(QString::fromStdString(path)).isWritable()) {
        workbook.CloseExcel();
        Message(u"This excel file has been opened,please save as another file.");
        return;
    }
    CgiRows rows;
    workbook.ReadCgiCommandSheet(rows);
    const BatchSheetFault fault = workbook.SheetFault();
    workbook.CloseExcel();
    if (fault != BatchSheetFault::None) {
        ShowMessage(BatchSheetFaultText(fault, 1, kBatchCgiSheetName));
        return;
    }
    // A number where a text belongs may not be what was typed: nothing runs.
    if (!workbook.RefusedCell().empty()) {
        ShowMessage(SF_SOFT_BASE::Utf8ToWide(workbook.RefusedCell()));
        return;
    }
    const bool anyHttp =
        std::any_of(rows.begin(), rows.end(),
                    // Only a row that will be sent asks: one the reader refused goes nowhere.
                    [](const DEVICE_CFG_CGICMD_TEMPLATE& r) {
                        return !r.bEmptyRow && r.nCgiResult == 0 && r.nProtocol == CGI_PROTOCOL_HTTP;
                    });
    if (anyHttp && Message(u"Operation via http is not safe, continue?", 1) == 2)
        return;
    if (rows.empty()) {
        Message(u"Read file data failed.");
        return;
    }
    m_logic->Task_OperateXlsxCGICmd(rows);
}

// ---- the run writes its rows ---------------------------------------------------------

void CCGICommandsEventImp::SetRowResult(int row, int code)
{
    if (row < 0 || row >= m_pListCtrl->GetItemCount())
        return;
    ImageButtonStyle skin = ResultButtonSkin(code == CGI_ERR_SUCCESS);
    const std::u16string caption = Lang(u"Result");
    m_pListCtrl->AddOneOperateBtn(row, kColIp, kBtnResult, caption.c_str(), skin, 16, 16, 100);
    m_pListCtrl->SetItemData(row, static_cast<unsigned long>(static_cast<long>(code)), kColCheck);
    // The hidden state column keeps its text: a result leaves it unchanged.
    m_resultDetails.erase(RowIdentity(row));
}

void CCGICommandsEventImp::SetRowDetail(int row, const std::u16string& detail)
{
    if (row < 0 || row >= m_pListCtrl->GetItemCount())
        return;
    m_resultDetails[RowIdentity(row)] = detail;
}

std::string CCGICommandsEventImp::RowIdentity(int row) const
{
    return LowerAscii(CellUtf8(row, kColMac, 63)) + "\n" + CellUtf8(row, kColIp, 63);
}

void CCGICommandsEventImp::SetRowCancelled(int row)
{
    SetRowResult(row, CGI_ERR_NOT_IMPLEMENTED);
    if (row >= 0 && row < m_pListCtrl->GetItemCount())
        m_pListCtrl->SetItemText(row, kColNote, Lang(u"Cancel Operation").c_str());
}

void CCGICommandsEventImp::SetRowOperateState(int row, bool enable)
{
    if (row < 0 || row >= m_pListCtrl->GetItemCount())
        return;
    m_pListCtrl->SetBtnEnable(row, enable);
    m_pListCtrl->SetItemShow(row, kColOperate, kBtnConfig, enable);
}

void CCGICommandsEventImp::SetStopFinished(bool finished)
{
    m_pBtnBatch->EnableWindow(finished ? 1 : 0);
    if (!finished)
        return;
    SetBatchCaption(u"Batch CGICommands");
    if (m_host.moduleStopped)
        m_host.moduleStopped();
    m_pageRun = false;
    UpdateMirrorShown();
}

void CCGICommandsEventImp::ResetBatchButtonText()
{
    SetBatchCaption(u"Batch CGICommands");
}

void CCGICommandsEventImp::EnableListSorting(bool on)
{
    m_pListCtrl->SetHeaderSortEnable(on ? 1 : 0);
    // The run has ended (this is its last word): notices held meanwhile apply now.
    if (on) {
        m_pageRun = false;
        UpdateMirrorShown();
    }
}

void CCGICommandsEventImp::MarkDeviceOperated(const std::string& ip, const std::string& mac)
{
    std::shared_ptr<CDeviceListUILogic> list = m_host.deviceList ? m_host.deviceList() : nullptr;
    if (!list)
        return;
    for (const DeviceInfoPtr& device : list->GetDeviceList())
        if (FixedText(device->searchRecord.ip) == ip && Upper(FixedText(device->searchRecord.mac)) == Upper(mac))
            device->refreshAtSearch = true;
}
