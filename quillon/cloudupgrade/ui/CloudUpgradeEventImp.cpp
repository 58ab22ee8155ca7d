#include "cloudupgrade/ui/CloudUpgradeEventImp.h"
#include "base/SFFixedText.h"
#include "base/SFStreamConvert.h"

#include "cloudupgrade/ui/CloudAcountDlg.h"

#include "cloudupgrade/CloudPackageFile.h"
#include "cloudupgrade/CloudUpgradeUILogic.h"
#include "config/UIConfigStore.h"
#include "devicestore/DeviceListFollow.h"
#include "devicestore/DeviceListUILogic.h"
#include "devicestore/SearchAccount.h"
#include "helper/DevTypeHelper.h"
#include "helper/DottedIPv4.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/TaskTrace.h"
#include "helper/TextConvert.h"
#include "helper/ui/ListItemText.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/MsgDlgEventImp.h"
#include "helper/ui/PwdDialogParts.h"
#include "helper/ui/SkinnedControls.h"
#include "safefile/SFSafeFile.h"
#include "security/WipeSecret.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "upgrade/UpgradeResultText.h"
#include "widgets/SFFileDialog.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {

std::u16string Lang(const char16_t* key) { return GetLangTextString(key); }

// The IP header's direction, one for every cloud page: descending first.
bool s_ipSortAscending = false;
std::u16string Wide(const std::string& utf8) { return QString::fromStdString(utf8).toStdU16String(); }

// A package export or import that does not start: why, for the caller.
bool Refuse(std::u16string* error, const char16_t* text)
{
    if (error)
        *error = text;
    return false;
}
std::string Upper(std::string s)
{
    ToUpperAscii(s);
    return s;
}

ImageButtonStyle OperateSkin()
{
    return ButtonSkin(u"upgrade_n.png", u"upgrade_h.png", u"upgrade_p.png", u"upgrade_d.png");
}

std::string VersionText(const std::string& version)
{
    if (version.empty() || version[0] == 'V' || version[0] == 'v')
        return CutUtf8(version, 128);
    return CutUtf8("V" + version, 128);
}

// The package path as the system gets it, ".7z" included.
const size_t kMaxPackagePathBytes = 200;

} // namespace

// A message for what an export or an import ended with (empty: none).
const char16_t* CloudPackageResultText(int result, bool exporting)
{
    switch (result) {
    case CLOUD_PACKAGE_OK:
    case CLOUD_PACKAGE_STOPPED:
        return u"";
    case CLOUD_PACKAGE_NO_7Z:
        return u"7z was not found. Please install the p7zip-full package.";
    case CLOUD_PACKAGE_NO_LIST:
        return u"File is not exist.maybe insufficient download path space.";
    case CLOUD_PACKAGE_TOO_MANY:
        return u"The package holds more files than a cloud upgrade package can (10000). It was not imported; "
               u"choose a package exported by this program.";
    case CLOUD_PACKAGE_TOO_LARGE:
        return u"The package holds more data than a cloud upgrade package can (4 GB a file, 16 GB in all). It was "
               u"not imported; choose a package exported by this program.";
    case CLOUD_PACKAGE_NO_SPACE:
        return u"The package does not fit the free space of the download folder or of the temporary folder. "
               u"Free some space, then import it again.";
    case CLOUD_PACKAGE_UNSAFE:
        return u"The package holds a file that may not be unpacked (a name with \"..\", an absolute name or a "
               u"link). It was not imported; choose a package exported by this program.";
    case CLOUD_PACKAGE_NOT_7Z:
        return u"The package is no 7z archive, whatever its name. It was not imported; choose a package exported "
               u"by this program.";
    case CLOUD_PACKAGE_ENCRYPTED:
        return u"The package is encrypted. It was not imported; choose a package exported by this program.";
    case CLOUD_PACKAGE_NOT_OPENED:
        return u"The package could not be opened: it is no archive, or it is damaged. It was not imported; choose "
               u"a package exported by this program.";
    case CLOUD_PACKAGE_DAMAGED:
        return u"The package is damaged: its files could not be unpacked. It was not imported; choose a package "
               u"exported by this program.";
    case CLOUD_PACKAGE_NOT_COPIED:
        return u"The package's files could not be copied into the download folder; the files there were kept. "
               u"Check the folder's free space and rights, then import it again.";
    case CLOUD_PACKAGE_LIST_IN_USE:
        if (exporting)
            return u"Export failed, maybe the file is being used by another process.";
        return u"Import device list failed,maybe template error.";
    default:
        return exporting ? u"Export device list failed!" : u"Import device list failed,maybe template error.";
    }
}

// The export or import that runs on loop 2 while the page's wait box stands.
// done and result belong to loop 1; a stop may come from any thread.
struct CloudPackageRun {
    SevenZipStopPtr stop = std::make_shared<CSevenZipStop>();
    std::shared_ptr<CCloudPackageImport> import;
    bool done = false;
    int result = CLOUD_PACKAGE_FAILED;
    void Stop()
    {
        stop->Stop();
        if (import)
            import->Stop();
    }
};

std::shared_ptr<CCloudUpgradeEventImp> CreateCloudUpgradeEventImp(CloudUpgradePageHost host, bool deferContents)
{
    return CCloudUpgradeEventImp::Create(std::move(host), deferContents);
}

CCloudUpgradeEventImp::CCloudUpgradeEventImp(CloudUpgradePageHost host) : m_host(std::move(host)) {}

CCloudUpgradeEventImp::~CCloudUpgradeEventImp()
{
    if (m_waitTimer)
        m_waitTimer->Stop();
    m_logic.reset();
    DeletePageView();
}

std::shared_ptr<CCloudUpgradeEventImp> CCloudUpgradeEventImp::Create(CloudUpgradePageHost host, bool deferContents)
{
    void* parent = host.parentWindow;
    return MakePage<CCloudUpgradeEventImp>(parent, {u"CloudUpgrade", {86, 0, 1000, 62}, 110}, deferContents,
                                           std::move(host));
}

void CCloudUpgradeEventImp::OnPageShown(bool shown)
{
    if (m_mirror)
        m_mirror->SetShown(shown);
}

int CCloudUpgradeEventImp::OnCreate()
{
    m_logic = CCloudUpgradeUILogic::Create(std::weak_ptr<ICloudUpgradeUIPage>(shared_from_this()), m_host.timer);
    m_waitTimer = m_host.waitTimer ? m_host.waitTimer : MakeUpgradeTimer();
    BuildContentsUnlessDeferred();
    return 1;
}

// Built ahead in three parts: the folder and the bar, the list, then the
// buttons and dialogs (what lays the page out or takes the list's notices
// waits for the whole).
void CCloudUpgradeEventImp::BuildContentsPart(int part)
{
    void* wnd = PageWnd();
    if (part == 1) {
        BuildList(wnd);
        return;
    }
    // The download folder is made when the page opens; one that goes while
    // the page is open is said missing ("Download Path is not exist."), not
    // made again behind the user's back. A copy into it killed in an earlier
    // run left its partial file there under a temporary name; it goes now.
    const std::string folder = DownloadFolder();
    QDir().mkpath(QString::fromStdString(folder));
    SF_SOFT_BASE::RemoveStaleTemporaries(folder);
    // Made first, so every control lies above them: the page's grey ground,
    // the white panel behind buttons and list, and the frame over the list's place.
    m_pBackground = CreateSFView(nullptr);
    m_pBackground->SetBGClr(0xf5efed);
    m_pBackground->Create(nullptr, u"", WS_VISIBLE, RECT{0, 0, 300, 300}, wnd, 0);
    m_pPanel = CreateSFView(nullptr);
    m_pPanel->SetBGClr(0xffffff);
    m_pPanel->Create(nullptr, u"", kStyleChildVisible, RECT{0, 0, 300, 300}, wnd, 0);
    m_pBorder = CreateBorderPicture(wnd);
    m_pBtnGet = CreateStyledButton(GetLangText(u"    Get"), kBtnGet, wnd, this, 1);
    m_pBtnGet->SetToolTipText(GetLangText(u"Import device/updates information."));
    m_pBtnSave = CreateStyledButton(GetLangText(u"    Save"), kBtnSave, wnd, this, 1);
    m_pBtnSave->SetToolTipText(GetLangText(u"Export device information."));
    // Stands in place of the list while the page holds no device; the link
    // has the id of "    Get" and so imports as it does.
    m_pHintText1 = CreateSFStatic(nullptr);
    m_pHintText1->Create(GetLangText(u"search devices failed,please"), kStyleVisibleTabStop, RECT{0, 0, 300, 24}, wnd,
                         static_cast<unsigned int>(-1));
    m_pHintText1->SetTextAlignFlag(0x26);
    m_pHintText1->SetTextSize(13);
    m_pHintText2 = CreateSFStatic(nullptr);
    m_pHintText2->Create(GetLangText(u"to get device's information."), kStyleVisibleTabStop, RECT{0, 0, 300, 24}, wnd,
                         static_cast<unsigned int>(-1));
    m_pHintText2->SetTextAlignFlag(0x24);
    m_pHintText2->SetTextSize(13);
    m_pHintLink = CreateSFButton(this);
    m_pHintLink->Create(GetLangText(u"click here"), kStyleVisibleTabStop, RECT{0, 0, 145, 35}, wnd, kBtnGet);
    m_pHintLink->SetTextColor(kTextGrey33);
    m_pHintLink->SetTextStyle(13, 0);
    m_pEditSearch = CreateSFEditCtrl(this, 1);
    m_pEditSearch->SetSkin(u"bg_edit.png");
    m_pEditSearch->Create(kStyleVisibleBorderTabStop, RECT{0, 0, 150, 24}, wnd, kEditSearch, false, 0);
    m_pEditSearch->SetWindowTextW(u"");
    m_pEditSearch->SetBgTip(GetLangText(u"SearchHolder"));
    // No sink and no command entry: the magnifier only marks the box.
    m_pSearchIcon = CreateSFButton(nullptr);
    ImageButtonStyle icon = ButtonSkin(u"icon_search.png");
    m_pSearchIcon->SetSkin(&icon);
    m_pSearchIcon->Create(u"", kStyleVisibleTabStop, RECT{0, 0, 24, 24}, wnd, kSearchIcon);
}

void CCloudUpgradeEventImp::BuildList(void* wnd)
{
    m_pListCtrl = CreateSFListCtrl(static_cast<ISFListCtrlEvent*>(this));
    ListCtrlStyle style = PageListSkin(40, 40);
    m_pListCtrl->SetSkin(&style);
    m_pListCtrl->Create(kStyleVisibleReportList, RECT{0, 0, 300, 300}, wnd, kList, true);
    m_pListCtrl->SetShowGrid(0);
    m_pListCtrl->SetExtendedStyle(kListExFullRowSelect);
    ImageRadioBox checkImages;
    GetCheckBoxImages(&checkImages);
    m_pListCtrl->InsertColumn(kColCheck, u"", 0, -1, -1);
    m_pListCtrl->InsertColumnCheck(kColCheck, checkImages);
    const char16_t* headers[] = {u"NO.",           u"Model",    u"IP",      u"SN",  u"Version",
                                 u"ScalableVersion", u"DownLoad", u"Upgrade", u"Mac"};
    for (int column = kColNumber; column <= kColMac; ++column)
        m_pListCtrl->InsertColumn(column, GetLangText(headers[column - 1]), 0, -1, -1);
    for (int column : {kColModel, kColIp, kColSn, kColVersion})
        m_pListCtrl->SetColumnSortEnable(column, 1);
    m_pListCtrl->SetColumnHidden(kColMac, true);
    m_pListCtrl->SetHeaderSortEnable(1);
    m_pListCtrl->ShowWindow(0); // the hint stands in its place until the first row
}

void CCloudUpgradeEventImp::BuildContents()
{
    if (!BeginContents())
        return;
    void* wnd = PageWnd();
    // The primary skin, white text.
    m_pBtnDownload = CreateStyledButton(GetLangText(u"DownLoadFile"), kBtnDownloadAll, wnd, this, 0);
    m_pBtnUpgrade = CreateStyledButton(GetLangText(u"KeyUpgrade"), kBtnUpgradeAll, wnd, this, 0);
    m_pBtnCheck = CreateStyledButton(GetLangText(u"CheckRefrush"), kBtnCheck, wnd, this, 0);
    for (CSFButton* b : {m_pBtnDownload, m_pBtnUpgrade, m_pBtnCheck})
        b->EnableWindow(0);

    m_accountDlg = CCloudAcountDlg::CreateInstance(shared_from_this());
    CMsgDlgEventImp* box = nullptr;
    m_waitDialog = CreateWaitBox(u"Get remote information...", wnd, box);
    m_waitBox.reset(box);
    LayOutBuiltLate();
}

// ---- the wait box ------------------------------------------------------------------

void CCloudUpgradeEventImp::OpenWaitBox(const char16_t* key, bool guarded)
{
    if (!m_waitDialog || m_waitOpen)
        return;
    std::shared_ptr<CCloudUpgradeEventImp> hold = shared_from_this();
    m_waitBox->SetMessageText(Lang(key).c_str());
    if (guarded)
        m_waitTimer->Start(30000, &CCloudUpgradeEventImp::OnWaitBoxTimer, this);
    m_waitDialog->CenterWindow(nullptr);
    m_waitOpen = true;
    m_waitDialog->DoModalDlg();
    m_waitOpen = false;
    m_waitTimer->Stop();
}

void CCloudUpgradeEventImp::OnWaitBoxTimer(int, void* context)
{
    if (auto* page = static_cast<CCloudUpgradeEventImp*>(context))
        page->CloseWaitDialog();
}

void CCloudUpgradeEventImp::CloseWaitDialog()
{
    if (m_waitTimer)
        m_waitTimer->Stop();
    if (m_waitOpen && m_waitDialog)
        m_waitDialog->MFCCancel();
}

void CCloudUpgradeEventImp::OnSize(unsigned int, int cx, int cy)
{
    if (!IsContentsBuilt())
        return;
    PlaceLTRB(m_pBackground, 0, 0, cx, cy);
    PlaceLTRB(m_pBtnGet, 20, 20, 100, 55);
    PlaceLTRB(m_pBtnSave, 110, 20, 190, 55);
    PlaceLTRB(m_pEditSearch, cx - 220, 20, cx - 40, 49);
    PlaceLTRB(m_pSearchIcon, cx - 40, 20, cx - 20, 40);
    PlaceLTRB(m_pListCtrl, 8, 80, cx - 8, cy - 60);
    // The hint row in the middle of the list's place; the texts reach further
    // out than the link, so the whole sentence shows in the program's font.
    const int m = (cy - 140) / 2;
    PlaceLTRB(m_pHintText1, 200, m + 10, 430, m + 34);
    PlaceLTRB(m_pHintLink, 430, m + 10, 510, m + 34);
    PlaceLTRB(m_pHintText2, 510, m + 10, 740, m + 34);
    const float w = static_cast<float>(cx - 16);
    const float shares[] = {0.034f, 0.045f, 0.125f, 0.125f, 0.114f, 0.125f, 0.125f, 0.125f, 0.146f};
    int widths[9];
    for (int column = 0; column < 9; ++column)
        widths[column] = static_cast<int>(shares[column] * w);
    // The version is read whole (as on the upgrade page), with room from the
    // upgrade, download and model columns.
    WidenVersionColumn(m_pListCtrl, widths, kColVersion, {kColUpgrade, kColDownload, kColModel});
    for (int column = 0; column < 9; ++column)
        m_pListCtrl->SetColumnWidth(column, widths[column]);
    PlaceLTRB(m_pPanel, 8, 10, cx - 8, cy - 10);
    PlaceLTRB(m_pBorder, 8, 76, cx - 8, cy - 60);
    // Wide enough for the longer captions they show while work runs.
    PlaceLTRB(m_pBtnDownload, cx - 505, cy - 50, cx - 345, cy - 20);
    PlaceLTRB(m_pBtnUpgrade, cx - 335, cy - 50, cx - 175, cy - 20);
    PlaceLTRB(m_pBtnCheck, cx - 165, cy - 50, cx - 15, cy - 20);
}

int CCloudUpgradeEventImp::Message(const char16_t* text, int type)
{
    const std::u16string body = Lang(text);
    const std::u16string head = Lang(u"Attention");
    return ShowMessageBox(body.c_str(), head.c_str(), PageWnd(), type, 0);
}

std::string CCloudUpgradeEventImp::CellUtf8(int row, int column) const
{
    char16_t buffer[260] = {};
    m_pListCtrl->GetItemText(row, column, buffer, 259);
    return SF_SOFT_BASE::WideToUtf8(buffer);
}

std::string CCloudUpgradeEventImp::DownloadFolder() const
{
    std::string folder = m_host.downloadFolder ? m_host.downloadFolder() : std::string();
    if (folder.empty()) {
        const std::u16string configured = CUIConfigStore::Instance().GetValues().strDownLoadPath;
        folder = SF_SOFT_BASE::WideToUtf8(configured);
    }
    if (folder.empty()) {
        QString base = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        if (base.isEmpty())
            base = QDir::homePath();
        folder = (base + QStringLiteral("/Quillon")).toStdString();
    }
    return folder;
}

bool CCloudUpgradeEventImp::FolderUsable()
{
    const std::string folder = DownloadFolder();
    if (!QFileInfo(QString::fromStdString(folder)).isDir()) {
        Message(u"Download Path is not exist.");
        return false;
    }
    if (QString::fromStdString(folder).size() > 200) {
        Message(u"Download Path is too long.");
        return false;
    }
    return true;
}

bool CCloudUpgradeEventImp::CloudNoticeAccepted()
{
    if (!m_host.notice)
        return true;
    const std::u16string text = Lang(u"CloudNotice");
    return m_host.notice(text.c_str(), 1) != 0;
}

bool CCloudUpgradeEventImp::PackageThere(const std::string& fileName) const
{
    return IsBareFileName(fileName) && QFileInfo(QString::fromStdString(DownloadFolder() + "/" + fileName)).isFile();
}

std::string CCloudUpgradeEventImp::PackagePath(const CloudPageDevice& device) const
{
    if (!IsBareFileName(device.upgradeFileName))
        return std::string();
    return DownloadFolder() + "/" + device.upgradeFileName;
}

// ---- the device list feeds the page ---------------------------------------------

void CCloudUpgradeEventImp::MirrorDeviceList(const std::shared_ptr<CDeviceListUILogic>& list, bool shown)
{
    FollowDeviceList(m_mirror, list, weak_from_this(), &CCloudUpgradeEventImp::ApplyDeviceNotice,
                     &CCloudUpgradeEventImp::RebuildRows, shown, FollowedList::Devices,
                     &CCloudUpgradeEventImp::OnDeviceListEvent);
}

void CCloudUpgradeEventImp::RebuildRows(const DeviceListNotice&)
{
    ClearListRows();
    RefreshDeviceList();
}

void CCloudUpgradeEventImp::OnDeviceListEvent(DeviceListEvent event)
{
    if (event == DeviceListEvent::Remerged)
        SetStopCheckFlag(0);
}

void CCloudUpgradeEventImp::ShowImportedDevice(const DeviceInfoPtr& device)
{
    AddDevice(device);
    if (IsDeviceMatchFilter(device->searchRecord)) {
        InsertCheckingDeviceRow(device->searchRecord, 0, 0);
        if (!device->cloud.hasNewVersion)
            CheckDeviceVersion(device);
    }
}

// One notice per turn: a reset empties the page; new devices are stored and get
// a row when the filter takes them; a changed device's row shows its new texts.
void CCloudUpgradeEventImp::ApplyDeviceNotice(const DeviceListNotice& n)
{
    if (!IsContentsBuilt())
        return;
    if (n.reset && !(m_logic && (m_logic->IsUpgrading() || m_logic->IsDownloading())))
        ClearDeviceList();
    for (const DeviceInfoPtr& device : n.changed) {
        const int index = m_devices.IndexOfDevice(device.get());
        if (index < 0)
            continue;
        // A moved device is found at its new address, and its row shows and is keyed by it.
        const std::string was = m_devices.Readdressed(index);
        const int row = RowOfDevice(index, was);
        if (row < 0)
            continue;
        const SearchDeviceRecord& r = device->searchRecord;
        if (!was.empty()) {
            m_pListCtrl->SetRowKey(row, Wide(CCloudPageDevices::Key(*device)).c_str());
            SetListItemUtf8Text(m_pListCtrl, row, kColIp, FixedText(r.ip).c_str(), false);
        }
        SetListItemUtf8Text(m_pListCtrl, row, kColVersion, VersionText(FixedText(r.version)).c_str(), false);
        if (device->addressConflict)
            m_pListCtrl->SetRowColor(row);
    }
    for (const DeviceInfoPtr& device : n.added)
        StoreDevice(device, device->addressConflict);
}

void CCloudUpgradeEventImp::StoreDevice(const DeviceInfoPtr& device, bool conflict)
{
    const int index = m_devices.Store(device, conflict);
    if (index >= 0 && IsDeviceMatchFilter(device->searchRecord))
        InsertRow(index);
}

void CCloudUpgradeEventImp::ClearDeviceList()
{
    BuildContents();
    m_pListCtrl->DeleteAllItems();
    m_pListCtrl->SetAllCheck(0);
    m_pListCtrl->SetHeaderSortEnable(1);
    m_pListCtrl->SetSortIndicatorShown(0);
    m_devices.Clear();
    m_devices.ClearChecks();
    m_checkRun.End();
    if (m_pEditSearch)
        m_pEditSearch->SetWindowTextW(u"");
    ShowNoDeviceHint(true);
    if (m_logic) {
        m_logic->ClearGroups();
        m_logic->ClearDownVecTask();
    }
}

bool CCloudUpgradeEventImp::IsDeviceMatchFilter(const SearchDeviceRecord& record)
{
    if (record.ipVersion != 4)
        return false;
    char16_t buffer[64] = {};
    if (m_pEditSearch)
        m_pEditSearch->GetWindowTextW(buffer, 64);
    const std::string filter = Upper(SF_SOFT_BASE::WideToUtf8(buffer));
    if (filter.empty())
        return true;
    for (const std::string& text : {FixedText(record.version), FixedText(record.ip), FixedText(record.detailType),
                                    FixedText(record.serialNumber)})
        if (Upper(text).find(filter) != std::string::npos)
            return true;
    return false;
}

void CCloudUpgradeEventImp::ClearListRows()
{
    BuildContents();
    m_pListCtrl->DeleteAllItems();
    m_pListCtrl->SetAllCheck(0);
}

void CCloudUpgradeEventImp::RefreshDeviceList()
{
    BuildContents();
    for (int i = 0; i < m_devices.Count(); ++i)
        if (IsDeviceMatchFilter(m_devices.At(i).device->searchRecord))
            InsertRow(i);
}

void CCloudUpgradeEventImp::InsertRow(int index)
{
    const CloudPageDevice& d = m_devices.At(index);
    const SearchDeviceRecord& r = d.device->searchRecord;
    if (!m_rowsShown) {
        m_rowsShown = true;
        for (CSFButton* b : {m_pBtnSave, m_pBtnDownload, m_pBtnUpgrade, m_pBtnCheck, m_pSearchIcon})
            b->EnableWindow(1);
        m_pEditSearch->EnableWindow(1);
    }
    ShowNoDeviceHint(false);
    const int row = m_pListCtrl->GetItemCount();
    m_pListCtrl->InsertItem(row, u"");
    ImageRadioBox checkImages;
    GetCheckBoxImages(&checkImages);
    m_pListCtrl->SetItemCheckWidget(row, kColCheck, checkImages);
    const std::string number = std::to_string(row + 1);
    SetListItemUtf8Text(m_pListCtrl, row, kColNumber, number.c_str(), false);
    SetListItemUtf8Text(m_pListCtrl, row, kColModel, FixedText(r.detailType).c_str(), false);
    SetListItemUtf8Text(m_pListCtrl, row, kColIp, FixedText(r.ip).c_str(), false);
    SetListItemUtf8Text(m_pListCtrl, row, kColSn, FixedText(r.serialNumber).c_str(), false);
    SetListItemUtf8Text(m_pListCtrl, row, kColVersion, VersionText(FixedText(r.version)).c_str(), false);
    SetListItemUtf8Text(m_pListCtrl, row, kColMac, FixedText(r.mac).c_str(), false);
    m_pListCtrl->SetRowKey(row, Wide(CCloudPageDevices::Key(*d.device)).c_str());
    ImageButtonStyle operate = OperateSkin(), ok = ResultButtonSkin(true);
    // Drawn by the list; a row gets its widgets while its bar is shown and in sight.
    m_pListCtrl->AddOperateBtnExDeferred(row, kColDownload, GetLangText(u"DownLoad"), kBtnDownload, operate, 90, 23, ok,
                                         u"", 0);
    const std::u16string result = Lang(u"Result");
    m_pListCtrl->AddOperateBtnExDeferred(row, kColUpgrade, GetLangText(u"Upgrade"), kBtnUpgrade, operate, 76, 23, ok,
                                         result.c_str(), 86);
    for (unsigned id : {kUpgradeProgress, kBtnUpgrade, kBtnResult})
        m_pListCtrl->SetItemShow(row, kColUpgrade, id, false);
    for (unsigned id : {kDownloadProgress, kBtnDownload})
        m_pListCtrl->SetItemShow(row, kColDownload, id, false);
    m_pListCtrl->SetTableItemColor(row);
    if (d.conflict)
        m_pListCtrl->SetRowColor(row);
    ShowRowState(row, d);
}

void CCloudUpgradeEventImp::ShowRowState(int row, const CloudPageDevice& d)
{
    if (d.checkResult == CLOUD_DEVICE_NOT_CHECKED)
        return;
    if (d.checkResult == CLOUD_DEVICE_CHECK_FAILED) {
        const std::u16string failed = Lang(u"check failed");
        SetListItemUtf8Text(m_pListCtrl, row, kColNewVersion, SF_SOFT_BASE::WideToUtf8(failed).c_str(), false);
        m_pListCtrl->SetItemData(row, static_cast<unsigned long>(d.checkError), kColNewVersion);
        ImageButtonStyle error = ResultButtonSkin(false);
        ImageButtonStyle refresh =
            ButtonSkin(u"uodate_nor.png", u"uodate_hov.png", u"uodate_pre.png", u"uodate_nor.png");
        const std::u16string resultTip = Lang(u"Result"), refreshTip = Lang(u"Refresh");
        // The buttons follow the whole text, however wide the font draws it.
        int left = 60;
        if (const QWidget* list = dynamic_cast<const QWidget*>(m_pListCtrl))
            left = std::max(left, QFontMetrics(list->font()).horizontalAdvance(QString::fromStdU16String(failed)) + 12);
        // Drawn by the list; widgets for rows in sight only (with the service unreachable every row fails).
        m_pListCtrl->AddOneOperateBtnExDeferred(row, kColNewVersion, kBtnCheckResult, resultTip.c_str(), error, 16, 16,
                                                left, kBtnRefresh, refreshTip.c_str(), refresh);
        // Why, without a click on "Result".
        m_pListCtrl->SetToolTipText(row, kColNewVersion, Lang(CloudCheckErrorText(d.checkError)).c_str());
        m_pListCtrl->SetItemShow(row, kColDownload, kBtnDownload, false);
        m_pListCtrl->SetItemShow(row, kColUpgrade, kBtnUpgrade, false);
        return;
    }
    m_pListCtrl->SetItemShow(row, kColNewVersion, kBtnCheckResult, false);
    m_pListCtrl->SetItemShow(row, kColNewVersion, kBtnRefresh, false);
    m_pListCtrl->SetToolTipText(row, kColNewVersion, u"");
    if (!d.hasNewVersion) {
        SetListItemUtf8Text(m_pListCtrl, row, kColNewVersion, SF_SOFT_BASE::WideToUtf8(Lang(u"no new version")).c_str(),
                            false);
        return;
    }
    SetListItemUtf8Text(m_pListCtrl, row, kColNewVersion, d.newVersion.c_str(), false);
    if (d.downloadStatus == CLOUD_DOWNLOADED) {
        m_pListCtrl->SetItemShow(row, kColDownload, kBtnDownload, false);
        m_pListCtrl->SetItemShow(row, kColDownload, kDownloadProgress, false);
        SetListItemUtf8Text(m_pListCtrl, row, kColDownload, SF_SOFT_BASE::WideToUtf8(Lang(u"finish")).c_str(), false);
        m_pListCtrl->SetItemShow(row, kColUpgrade, kBtnUpgrade, true);
    } else if (d.downloadStatus != CLOUD_DOWNLOADING) {
        const char16_t* caption = d.downloadStatus == CLOUD_DOWNLOAD_FAILED    ? u"fail,again"
                                  : d.downloadStatus == CLOUD_DOWNLOAD_STOPPED ? u"Continue"
                                                                               : u"DownLoad";
        m_pListCtrl->SetOpeBtnText(row, kBtnDownload, GetLangText(caption));
        m_pListCtrl->SetItemShow(row, kColDownload, kBtnDownload, true);
        if (d.downloadStatus == CLOUD_DOWNLOAD_STOPPED) {
            m_pListCtrl->SetItemShow(row, kColDownload, kDownloadProgress, true);
            m_pListCtrl->SetProgress(row, d.downloadProgress, kDownloadProgress);
        }
    }
}

int CCloudUpgradeEventImp::GetDeviceIndexOfRow(int row) const
{
    if (!m_pListCtrl || row < 0 || row >= m_pListCtrl->GetItemCount())
        return -1;
    return m_devices.IndexOfKey(CCloudPageDevices::Key(CellUtf8(row, kColMac), CellUtf8(row, kColIp)));
}

int CCloudUpgradeEventImp::RowOfDevice(int index, const std::string& key) const
{
    if (!m_pListCtrl || !m_devices.Valid(index))
        return -1;
    return m_pListCtrl->FindRowByKey(
        Wide(key.empty() ? CCloudPageDevices::Key(*m_devices.At(index).device) : key).c_str());
}

std::vector<int> CCloudUpgradeEventImp::CheckedRows() const
{
    std::vector<int> rows;
    for (int row = 0; m_pListCtrl && row < m_pListCtrl->GetItemCount(); ++row)
        if (m_pListCtrl->IsCheck(row))
            rows.push_back(row);
    return rows;
}

void CCloudUpgradeEventImp::OnSearch()
{
    if (m_logic && (m_logic->IsUpgrading() || m_logic->IsDownloading())) {
        m_pEditSearch->SetWindowTextW(u"");
        Message(u"Now upgrading,please wait...");
        return;
    }
    // During a device search the rows stay as they are.
    if (!RequestFilter())
        m_pEditSearch->SetWindowTextW(u"");
}

bool CCloudUpgradeEventImp::RequestFilter()
{
    std::shared_ptr<CDeviceListUILogic> list = m_host.deviceList ? m_host.deviceList() : nullptr;
    if (!list || !m_mirror || !list->CanFilterPage())
        return false;
    list->FilterPage(m_mirror);
    return true;
}

void CCloudUpgradeEventImp::ShowNoDeviceHint(bool show)
{
    for (CSFStatic* text : {m_pHintText1, m_pHintText2})
        if (text)
            text->ShowWindow(show ? 1 : 0);
    if (m_pHintLink)
        m_pHintLink->ShowWindow(show ? 1 : 0);
    if (m_pListCtrl)
        m_pListCtrl->ShowWindow(show ? 0 : 1);
}

void CCloudUpgradeEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t*)
{
    if (id == kEditSearch)
        OnSearch();
}

void CCloudUpgradeEventImp::OnListSorted(uintptr_t columnPointer, uintptr_t)
{
    // The rows moved: the task lists name rows, so they start again. Every
    // stored device stays, also those the filter hides.
    if (m_logic && !m_logic->IsUpgrading() && !m_logic->IsDownloading())
        m_logic->ResetTasks();
    const int column = columnPointer ? *reinterpret_cast<const int*>(columnPointer) : -1;
    if (!m_pListCtrl)
        return;
    if (column == kColIp) {
        // By number, not as text: 10 before 9 descending. Equal keys keep their order.
        std::vector<std::pair<std::string, int>> keys;
        for (int row = 0; row < m_pListCtrl->GetItemCount(); ++row)
            keys.emplace_back(Ipv4SortKey(CellUtf8(row, kColIp)), row);
        const bool ascending = s_ipSortAscending;
        std::stable_sort(keys.begin(), keys.end(), [ascending](const auto& a, const auto& b) {
            return ascending ? a.first < b.first : b.first < a.first;
        });
        std::vector<int> order;
        for (const auto& key : keys)
            order.push_back(key.second);
        m_pListCtrl->ReorderRows(order);
    }
    s_ipSortAscending = !s_ipSortAscending;
    // Rows laid out anew: numbered in their order and none ticked.
    m_pListCtrl->SetRowNumbers(kColNumber, 1);
    for (int row = 0; row < m_pListCtrl->GetItemCount(); ++row)
        m_pListCtrl->SetCheck(row, 0);
    m_pListCtrl->SetAllCheck(0);
}

// ---- checks -------------------------------------------------------------------

void CCloudUpgradeEventImp::SetCheckControlsEnabled(bool enable)
{
    for (CSFButton* b : {m_pBtnGet, m_pBtnSave, m_pBtnDownload, m_pBtnUpgrade})
        if (b)
            b->EnableWindow(enable ? 1 : 0);
    if (m_pEditSearch)
        m_pEditSearch->EnableWindow(enable ? 1 : 0);
    if (m_pSearchIcon)
        m_pSearchIcon->EnableWindow(enable ? 1 : 0);
    if (m_pBtnCheck)
        m_pBtnCheck->SetWindowTextW(GetLangText(enable ? u"CheckRefrush" : u"StopCheck"));
    for (int row = 0; row < m_pListCtrl->GetItemCount(); ++row) {
        // A row whose download or upgrade runs keeps what its run gives its
        // buttons: a "Stop" waits for its task's handle, and a second row of a
        // shared download has none of its own (it would stop the first's).
        if (RowRunsWork(row))
            continue;
        m_pListCtrl->SetBtnEnable(row, enable);
        m_pListCtrl->SetBtnEnable(row, kBtnCheckResult, enable);
        m_pListCtrl->SetBtnEnable(row, kBtnRefresh, enable);
    }
}

bool CCloudUpgradeEventImp::RowRunsWork(int row) const
{
    if (!m_logic)
        return false;
    for (const CloudTaskPtr& t : m_logic->UpgradeTasks())
        if (t->nRow == row && t->nState != UPGRADE_TASK_FINISHED)
            return true;
    const int index = GetDeviceIndexOfRow(row);
    return m_devices.Valid(index) && m_devices.At(index).downloadStatus == CLOUD_DOWNLOADING;
}

void CCloudUpgradeEventImp::CheckDevice(int index)
{
    const CloudPageDevice& d = m_devices.At(index);
    const SearchDeviceRecord& r = d.device->searchRecord;
    const int row = RowOfDevice(index);
    if (row >= 0) {
        SetListItemUtf8Text(m_pListCtrl, row, kColNewVersion, SF_SOFT_BASE::WideToUtf8(Lang(u"checking...")).c_str(),
                            false);
        m_pListCtrl->SetItemShow(row, kColNewVersion, kBtnCheckResult, false);
        m_pListCtrl->SetItemShow(row, kColNewVersion, kBtnRefresh, false);
        m_pListCtrl->SetTableItemColor(row);
    }
    std::string user, password;
    m_devices.Account(index, user, password);
    m_checkRun.CheckSent();
    m_logic->CloudUpgradeCheck(FixedText(r.ip), r.port, user, password, FixedText(r.mac), m_devices.CheckOf(d),
                               FixedText(r.serialNumber), r.pwdResetWay);
    WipeSecret(password);
}

void CCloudUpgradeEventImp::BeginCheckRun(bool singleRow)
{
    m_checkRun.Begin(singleRow);
    m_logic->SetStopCheck(0);
    SetCheckControlsEnabled(false);
    m_pListCtrl->SetHeaderSortEnable(0);
}

void CCloudUpgradeEventImp::OnBtnCheck()
{
    char16_t caption[64] = {};
    m_pBtnCheck->GetWindowTextW(caption, 64);
    if (Lang(u"StopCheck") == caption) {
        // Every check still out ends as canceled; the wait box stays up until
        // the last one has ended.
        m_checkRun.RequestStop();
        m_logic->RequestStopCheck();
        if (m_checkRun.IsRunning())
            OpenWaitBox(u"Stop Checking,please wait...");
        return;
    }
    // A missing download folder is said first, before any busy refusal.
    if (!FolderUsable())
        return;
    if (m_checkRun.IsRunning() || m_logic->IsDownloading() || m_logic->IsUpgrading()) {
        Message(m_checkRun.IsRunning()     ? u"Now checking,please wait..."
                : m_logic->IsDownloading() ? u"Downloading,please wait..."
                                           : u"Upgrading,please wait...");
        return;
    }
    const std::vector<int> rows = CheckedRows();
    if (rows.empty()) {
        Message(u"Please select a device to check.");
        return;
    }
    if (!CloudNoticeAccepted())
        return;
    BeginCheckRun(false);
    for (int row : rows) {
        const int index = GetDeviceIndexOfRow(row);
        if (index < 0)
            continue;
        // A row the search text no longer takes (typed, not yet searched) stays as it is.
        if (!IsDeviceMatchFilter(m_devices.At(index).device->searchRecord))
            continue;
        ResetRowForCheck(row, index);
        CheckDevice(index);
    }
    EndCheckIfDone();
}

// A row that a batch check starts forgets its download and upgrade: their
// cells are hidden until the answer shows what the device offers now.
void CCloudUpgradeEventImp::ResetRowForCheck(int row, int index)
{
    m_devices.BeginCheck(index);
    for (unsigned id : {kBtnDownload, kDownloadProgress})
        m_pListCtrl->SetItemShow(row, kColDownload, id, false);
    SetListItemUtf8Text(m_pListCtrl, row, kColDownload, "", false);
    m_pListCtrl->SetOpeBtnText(row, kBtnDownload, GetLangText(u"DownLoad"));
    for (unsigned id : {kBtnUpgrade, kUpgradeProgress, kBtnResult})
        m_pListCtrl->SetItemShow(row, kColUpgrade, id, false);
    m_pListCtrl->SetOpeBtnText(row, kBtnUpgrade, GetLangText(u"Upgrade"));
}

void CCloudUpgradeEventImp::ApplyDeviceCheckResult(const CloudCheckResult& result)
{
    m_checkRun.CheckEnded();
    const int index =
        m_devices.ApplyCheckResult(result, [this](const std::string& file) { return PackageThere(file); });
    const int row = RowOfDevice(index);
    if (row >= 0)
        ShowRowState(row, m_devices.At(index));
    EndCheckIfDone();
}

void CCloudUpgradeEventImp::EndCheckIfDone()
{
    if (!m_checkRun.EndIfDone())
        return;
    m_logic->SetStopCheck(0);
    SetCheckControlsEnabled(true);
    EnableSortingIfIdle();
    CloseWaitDialog();
}

void CCloudUpgradeEventImp::StartRowCheck(int index)
{
    if (m_checkRun.IsRunning() || !m_devices.Valid(index))
        return;
    if (!IsDeviceMatchFilter(m_devices.At(index).device->searchRecord))
        return;
    BeginCheckRun(true);
    CheckDevice(index);
    EndCheckIfDone();
}

// "Refresh" of a row whose check failed: a refused login asks for another
// account first, any other failure checks the device again at once.
void CCloudUpgradeEventImp::RefreshRow(int row)
{
    const int index = GetDeviceIndexOfRow(row);
    if (index < 0 || m_checkRun.IsRunning())
        return;
    m_currentRow = row;
    m_currentIndex = index;
    // A check again: the cloud notice first, as before any check.
    if (!CloudNoticeAccepted())
        return;
    const int code = static_cast<int>(m_pListCtrl->GetItemData(row, kColNewVersion));
    if (code == 1 || code == 2) {
        CSFDialog* dialog = m_accountDlg ? m_accountDlg->GetDialog() : nullptr;
        if (dialog) {
            dialog->CenterWindow(nullptr);
            dialog->DoModalDlg();
        }
        return;
    }
    StartRowCheck(index);
}

void CCloudUpgradeEventImp::CheckWithAccount(const std::string& user, const std::string& password)
{
    if (!m_devices.Valid(m_currentIndex))
        return;
    m_devices.SetAccount(m_currentIndex, user, password);
    StartRowCheck(m_currentIndex);
}

void CCloudUpgradeEventImp::ShowCheckError(int row)
{
    const int code = static_cast<int>(m_pListCtrl->GetItemData(row, kColNewVersion));
    std::u16string text = Lang(CloudCheckErrorText(code));
    // A refused account: which one the device was given.
    const int index = GetDeviceIndexOfRow(row);
    if ((code == 1 || code == 2) && index >= 0) {
        std::string user, password;
        m_devices.Account(index, user, password);
        text += u"\n" + RefusedAccountNote(user, password);
        WipeSecret(password);
    }
    if (m_host.resultDetails)
        m_host.resultDetails(CutUtf8(CellUtf8(row, kColIp), 63), u"CheckVersion", text);
}

// ---- downloads and upgrades ---------------------------------------------------------

// The list reports the control first, then its row.
void CCloudUpgradeEventImp::OnButton(int id, int row)
{
    switch (id) {
    case kBtnCheckResult:
        ShowCheckError(row);
        break;
    case kBtnRefresh:
        RefreshRow(row);
        break;
    case kBtnDownload:
        DownloadRow(row);
        break;
    case kBtnUpgrade:
        UpgradeRow(row);
        break;
    case kBtnResult: {
        const int code = static_cast<int>(m_pListCtrl->GetItemData(row, kColCheck));
        if (m_host.resultDetails)
            m_host.resultDetails(CutUtf8(CellUtf8(row, kColIp), 63), Lang(u"Upgrade"), Lang(UpgradeResultText(code)));
        break;
    }
    default:
        break;
    }
}

void CCloudUpgradeEventImp::DownloadRow(int row)
{
    // While a batch stop runs nothing starts: a task queued now would wait for ever.
    if (m_logic->IsDownloading() && m_logic->IsDownloadStopping()) {
        Message(u"Stop Downloading,please wait...");
        return;
    }
    // A row without a device or without a check answer is refused before anything changes.
    const int index = GetDeviceIndexOfRow(row);
    if (index < 0)
        return;
    const CloudPageDevice& d = m_devices.At(index);
    const std::string mac = FixedText(d.device->searchRecord.mac);
    const CLOUDCHECK* check = m_devices.CheckOf(d);
    if (!check || !d.HasPackage())
        return;
    const std::string ip = FixedText(d.device->searchRecord.ip);
    if (d.downloadStatus == CLOUD_DOWNLOADING) {
        // The box closes with the stop's result, or after 30 s at the latest.
        if (m_logic->StopSingleDownload(ip.c_str(), mac.c_str()))
            OpenWaitBox(u"Stop Downloading,please wait...");
        return;
    }
    if (!CloudNoticeAccepted() || !FolderUsable())
        return;
    // No sorting while the download runs: its end finds the row the user sees.
    m_pListCtrl->SetHeaderSortEnable(0);
    m_devices.MarkDownloading(index);
    m_pListCtrl->SetOpeBtnText(row, kBtnDownload, GetLangText(u"Stop"));
    m_pListCtrl->SetBtnEnable(row, kBtnDownload, false);
    m_logic->AddDownloadTask(ip.c_str(), mac.c_str(), row, PackagePath(d), FixedText(check->stuOut.PackageUrl));
    m_logic->AssignDownloadLeaders();
    if (!m_logic->IsDownloading()) {
        m_pBtnDownload->SetWindowTextW(GetLangText(u"Stop downloading"));
        m_logic->StartSingleDownload(row);
    } else {
        m_logic->StartNextDownloads();
    }
}

void CCloudUpgradeEventImp::OnBtnDownloadAll()
{
    if (m_checkRun.IsRunning()) {
        Message(u"Now checking,please wait...");
        return;
    }
    if (m_logic->IsDownloading()) {
        if (!m_logic->IsDownloadStopping() && Message(u"Are you to cancel the DownLoad ?", 1) != 2)
            m_logic->BatchStopDownload();
        return;
    }
    if (CheckedRows().empty()) {
        Message(u"Please select a device to download.");
        return;
    }
    if (!FolderUsable() || !CloudNoticeAccepted())
        return;
    m_logic->ClearDownVecTask();
    int added = 0;
    for (int row : CheckedRows()) {
        const int index = GetDeviceIndexOfRow(row);
        if (index < 0)
            continue;
        const CloudPageDevice& d = m_devices.At(index);
        const std::string mac = FixedText(d.device->searchRecord.mac);
        const CLOUDCHECK* check = m_devices.CheckOf(d);
        if (!check || !d.HasPackage() || d.downloadStatus == CLOUD_DOWNLOADED)
            continue;
        m_devices.MarkDownloading(index);
        m_logic->AddDownloadTask(FixedText(d.device->searchRecord.ip).c_str(), mac.c_str(), row, PackagePath(d),
                                 FixedText(check->stuOut.PackageUrl));
        SetRowRunning(row, true);
        ++added;
    }
    if (added == 0) {
        Message(u"No file can be download.");
        return;
    }
    m_pListCtrl->SetHeaderSortEnable(0);
    m_pBtnDownload->SetWindowTextW(GetLangText(u"Stop downloading"));
    m_logic->AssignDownloadLeaders();
    m_logic->StartAllDownloads();
}

void CCloudUpgradeEventImp::UpgradeRow(int row)
{
    // A stop of the whole run starts nothing new, so nothing may join it.
    if (m_logic->IsUpgrading() && m_logic->IsUpgradeStopping()) {
        Message(u"Stop upgrading,please wait...");
        return;
    }
    const int index = GetDeviceIndexOfRow(row);
    if (index < 0)
        return;
    const CloudPageDevice& d = m_devices.At(index);
    if (d.upgrading) {
        m_logic->StopUpgradeSingle(row);
        return;
    }
    if (d.downloadStatus != CLOUD_DOWNLOADED)
        return;
    const SearchDeviceRecord& r = d.device->searchRecord;
    std::string user, password;
    m_devices.Account(index, user, password);
    m_logic->AddUpgradeTask(r.port, FixedText(r.ip).c_str(), user.c_str(), password.c_str(),
                            FixedText(r.mac).c_str(), FixedText(r.serialNumber).c_str(), row, PackagePath(d), nullptr);
    m_logic->GroupUpgradeTasks();
    m_pListCtrl->SetHeaderSortEnable(0);
    // Usable again once the device's upgrade has its handle: a second press
    // before then would queue the device twice.
    m_pListCtrl->SetItemShow(row, kColUpgrade, kBtnResult, false);
    m_pListCtrl->SetBtnEnable(row, kBtnUpgrade, false);
    m_pListCtrl->SetOpeBtnText(row, kBtnUpgrade, GetLangText(u"Stop"));
    m_pListCtrl->SetItemShow(row, kColUpgrade, kUpgradeProgress, true);
    if (!m_logic->IsUpgrading()) {
        m_pBtnUpgrade->SetWindowTextW(GetLangText(u"Stop upgrading"));
        m_pBtnUpgrade->EnableWindow(0);
        m_logic->StartUpgrade(0, 0);
    }
    m_logic->UpgradeNext(0);
}

void CCloudUpgradeEventImp::OnBtnUpgradeAll()
{
    if (m_checkRun.IsRunning()) {
        Message(u"Now checking,please wait...");
        return;
    }
    if (m_logic->IsUpgrading()) {
        if (m_logic->IsUpgradeStopping()) {
            Message(u"Stop upgrading,please wait...");
            return;
        }
        if (Message(u"Are you to stop the Upgrade ?", 1) == 1)
            m_logic->StopUpgrade();
        return;
    }
    const std::vector<int> checked = CheckedRows();
    if (checked.empty()) {
        Message(u"Please select an upgrade device.");
        return;
    }
    m_logic->ClearGroups();
    m_logic->SetUpgradeStopRequest(0);
    int added = 0;
    for (int row : checked) {
        // The last result goes, also on rows that then take no part.
        m_pListCtrl->SetItemShow(row, kColUpgrade, kBtnResult, false);
        const int index = GetDeviceIndexOfRow(row);
        if (index < 0 || m_devices.At(index).downloadStatus != CLOUD_DOWNLOADED)
            continue;
        const CloudPageDevice& d = m_devices.At(index);
        const SearchDeviceRecord& r = d.device->searchRecord;
        std::string user, password;
        m_devices.Account(index, user, password);
        m_logic->AddUpgradeTask(r.port, FixedText(r.ip).c_str(), user.c_str(), password.c_str(),
                                FixedText(r.mac).c_str(), FixedText(r.serialNumber).c_str(), row, PackagePath(d),
                                nullptr);
        SetRowRunning(row, false);
        ++added;
    }
    if (added == 0) {
        Message(u"No device can upgrade.");
        return;
    }
    m_logic->GroupUpgradeTasks();
    m_pListCtrl->SetHeaderSortEnable(0);
    m_logic->StartUpgrade(0, 0);
}

// ---- what the logic shows --------------------------------------------------------

// A row of a batch, from its start until its task reports: its button reads
// "Stop" and waits for the task's handle, so the row cannot be queued twice.
void CCloudUpgradeEventImp::SetRowRunning(int row, bool download)
{
    if (download) {
        m_pListCtrl->SetOpeBtnText(row, kBtnDownload, GetLangText(u"Stop"));
        m_pListCtrl->SetBtnEnable(row, kBtnDownload, false);
        m_pBtnDownload->SetWindowTextW(GetLangText(u"Stop downloading"));
        m_pListCtrl->SetItemShow(row, kColDownload, kDownloadProgress, true);
        m_pListCtrl->SetProgress(row, 0, kDownloadProgress);
        return;
    }
    m_pListCtrl->SetBtnEnable(row, false);
    m_pListCtrl->SetOpeBtnText(row, kBtnUpgrade, GetLangText(u"Stop"));
    m_pBtnUpgrade->SetWindowTextW(GetLangText(u"Stop upgrading"));
    m_pBtnUpgrade->EnableWindow(0);
    m_pListCtrl->SetItemShow(row, kColUpgrade, kUpgradeProgress, true);
    m_pListCtrl->SetProgress(row, 0, kUpgradeProgress);
}

void CCloudUpgradeEventImp::MarkRowUpgrading(int row)
{
    m_devices.MarkUpgrading(GetDeviceIndexOfRow(row), true);
    if (m_exiting)
        return;
    m_pListCtrl->SetItemShow(row, kColUpgrade, kBtnResult, false);
    m_pListCtrl->SetOpeBtnText(row, kBtnUpgrade, GetLangText(u"Stop"));
    m_pListCtrl->SetItemShow(row, kColUpgrade, kUpgradeProgress, true);
}

void CCloudUpgradeEventImp::SetProgress(int row, int value, unsigned controlId)
{
    if (m_exiting || row < 0 || row >= m_pListCtrl->GetItemCount())
        return;
    m_pListCtrl->SetItemShow(row, controlId == kUpgradeProgress ? kColUpgrade : kColDownload, controlId, true);
    m_pListCtrl->SetProgress(row, value, controlId);
    if (controlId == kDownloadProgress)
        m_devices.SetDownloadProgress(GetDeviceIndexOfRow(row), value);
}

void CCloudUpgradeEventImp::SetRowButtonsEnable(int row, bool enable, bool download)
{
    if (!m_exiting && row >= 0 && row < m_pListCtrl->GetItemCount())
        m_pListCtrl->SetBtnEnable(row, enable);
    CSFButton* button = download ? m_pBtnDownload : m_pBtnUpgrade;
    if (button && !m_exiting)
        button->EnableWindow(enable ? 1 : 0);
}

void CCloudUpgradeEventImp::ResetRowOperation(int row, int kind)
{
    const int index = GetDeviceIndexOfRow(row);
    if (kind == 0)
        m_devices.MarkUpgrading(index, false);
    else
        m_devices.DownloadReset(index);
    if (m_exiting)
        return;
    m_pListCtrl->SetHeaderSortEnable(0);
    if (kind == 0) {
        m_pListCtrl->SetOpeBtnText(row, kBtnUpgrade, GetLangText(u"Upgrade"));
        m_pListCtrl->SetItemShow(row, kColUpgrade, kUpgradeProgress, false);
        m_pListCtrl->SetProgress(row, 0, kUpgradeProgress);
    } else {
        m_pListCtrl->SetOpeBtnText(row, kBtnDownload, GetLangText(u"DownLoad"));
        m_pListCtrl->SetItemShow(row, kColDownload, kDownloadProgress, false);
        m_pListCtrl->SetProgress(row, 0, kDownloadProgress);
    }
}

void CCloudUpgradeEventImp::MarkDeviceUpgraded(const std::string& ip, const std::string& mac)
{
    m_devices.MarkUpgraded(ip, mac);
    // The device list reads the device again once it answers after its restart.
    std::shared_ptr<CDeviceListUILogic> list = m_host.deviceList ? m_host.deviceList() : nullptr;
    if (list)
        list->RefreshListedDevice(ip, mac);
}

void CCloudUpgradeEventImp::EnableUpgradeButton(bool enable)
{
    m_pBtnUpgrade->EnableWindow(enable ? 1 : 0);
    if (!enable)
        return;
    m_pBtnUpgrade->SetWindowTextW(GetLangText(u"KeyUpgrade"));
    if (m_host.moduleStopped && !IsBusy())
        m_host.moduleStopped();
}

void CCloudUpgradeEventImp::SetHeaderSortEnable(int enable)
{
    // The end of the downloads turns sorting on, also while upgrades run (and the other way round).
    if (enable)
        EnableSortingIfIdle();
    else
        m_pListCtrl->SetHeaderSortEnable(0);
}

void CCloudUpgradeEventImp::EnableSortingIfIdle()
{
    const bool rowsNamed = m_checkRun.IsRunning() || (m_logic && (m_logic->IsUpgrading() || m_logic->IsDownloading()));
    m_pListCtrl->SetHeaderSortEnable(rowsNamed ? 0 : 1);
}

int CCloudUpgradeEventImp::FindTaskRow(int row, const std::string& ip, const std::string& mac)
{
    if (!m_pListCtrl)
        return -1;
    // By the device's MAC too: the device list may have moved it since the task was made.
    const int index = m_devices.IndexOfTarget(ip, mac);
    if (index < 0)
        return -1;
    if (GetDeviceIndexOfRow(row) == index)
        return row;
    return RowOfDevice(index);
}

void CCloudUpgradeEventImp::ShowUpgradeResult(int row, int error, bool select)
{
    if (m_exiting || row < 0 || row >= m_pListCtrl->GetItemCount())
        return;
    ImageButtonStyle skin = ResultButtonSkin(error == UPGRADE_ERR_SUCCESS);
    const std::u16string tip = Lang(u"Result");
    m_pListCtrl->SetItemExpand(row, kColUpgrade, kBtnResult, skin, tip.c_str());
    m_pListCtrl->SetItemShow(row, kColUpgrade, kBtnResult, true);
    m_pListCtrl->SetItemData(row, static_cast<unsigned long>(error), kColCheck);
    if (!select)
        return;
    int selected[1] = {row};
    m_pListCtrl->SetItemSelected(selected, 1, true);
}

void CCloudUpgradeEventImp::SetBtnEnable(int row, int controlId, int enable)
{
    if (!m_exiting && row >= 0 && row < m_pListCtrl->GetItemCount())
        m_pListCtrl->SetBtnEnable(row, controlId, enable != 0);
}

void CCloudUpgradeEventImp::MarkRowDownloading(int row) { m_devices.MarkDownloading(GetDeviceIndexOfRow(row)); }

void CCloudUpgradeEventImp::ShowDownloadResult(int row, bool downloaded)
{
    if (row < 0 || row >= m_pListCtrl->GetItemCount())
        return;
    m_pListCtrl->SetBtnEnable(row, true);
    const int index = GetDeviceIndexOfRow(row);
    m_devices.DownloadEnded(index, downloaded);
    if (downloaded) {
        m_pListCtrl->SetItemShow(row, kColDownload, kBtnDownload, false);
        m_pListCtrl->SetItemShow(row, kColDownload, kDownloadProgress, false);
        SetListItemUtf8Text(m_pListCtrl, row, kColDownload, SF_SOFT_BASE::WideToUtf8(Lang(u"finish")).c_str(), false);
        m_pListCtrl->SetItemShow(row, kColUpgrade, kBtnUpgrade, true);
        m_pListCtrl->SetTableItemColor(row);
    } else {
        m_pListCtrl->SetOpeBtnText(row, kBtnDownload, GetLangText(u"fail,again"));
        m_pListCtrl->SetItemShow(row, kColDownload, kDownloadProgress, false);
        m_pListCtrl->SetItemShow(row, kColDownload, kBtnDownload, true);
    }
    // The row whose download ended is the one the user sees selected.
    if (index >= 0) {
        int selected[1] = {row};
        m_pListCtrl->SetItemSelected(selected, 1, true);
    }
}

void CCloudUpgradeEventImp::EnableDownloadButton(bool enable)
{
    m_pBtnDownload->EnableWindow(enable ? 1 : 0);
    if (!enable)
        return;
    m_pBtnDownload->SetWindowTextW(GetLangText(u"DownLoadFile"));
    if (m_host.moduleStopped && !IsBusy())
        m_host.moduleStopped();
}


void CCloudUpgradeEventImp::ShowMessage(const std::u16string& text, const std::u16string& title)
{
    ShowMessageBox(text.c_str(), title.c_str(), nullptr, 0, 0);
}

// ---- the shell ---------------------------------------------------------------------

bool CCloudUpgradeEventImp::OwnsLoginHandle(int32_t loginHandle)
{
    if (!m_logic || loginHandle == 0)
        return false;
    for (const CloudTaskPtr& t : m_logic->UpgradeTasks())
        if (t->lLoginID == loginHandle)
            return true;
    return false;
}

void CCloudUpgradeEventImp::OnDeviceDisconnect(int32_t loginHandle, const std::string& address)
{
    if (m_logic && m_logic->OnDeviceDisconnected(loginHandle) && m_host.postMessage)
        m_host.postMessage(Lang(u"Device is offline:") + Wide(address), u"Attention");
}

void CCloudUpgradeEventImp::OnDeviceReconnect(int32_t loginHandle, const std::string& address)
{
    if (m_logic)
        m_logic->OnDeviceReconnected(loginHandle, address);
}

bool CCloudUpgradeEventImp::IsBusy() const
{
    return m_checkRun.IsRunning() || IsPackageRunning() ||
           (m_logic && (m_logic->IsUpgrading() || m_logic->IsDownloading()));
}

bool CCloudUpgradeEventImp::IsPackageRunning() const
{
    return m_packageRun && !m_packageRun->done;
}

bool CCloudUpgradeEventImp::IsCloudBusy(BusyQuestion question) const
{
    if (!m_logic)
        return false;
    switch (question) {
    case BusyQuestion::CloudUpgrade: return m_logic->IsUpgrading() != 0;
    case BusyQuestion::CloudDownload: return m_logic->IsDownloading() != 0;
    case BusyQuestion::CloudCheck:
        return m_checkRun.IsRunning();
    case BusyQuestion::CloudStopPending: return m_logic->IsStopPending() != 0;
    default: return false;
    }
}

bool CCloudUpgradeEventImp::IsListSorting() const { return m_pListCtrl && m_pListCtrl->IsSorting() != 0; }
bool CCloudUpgradeEventImp::IsIPSortAscending() { return s_ipSortAscending; }

void CCloudUpgradeEventImp::StopForExit()
{
    m_exiting = true;
    if (m_checkRun.IsRunning()) {
        m_logic->SetStopCheck(1);
        m_logic->SetStopCheck(0);
    }
    if (m_logic->IsDownloading() && !m_logic->IsDownloadStopping())
        m_logic->BatchStopDownload();
    if (m_logic->IsUpgrading() && !m_logic->IsUpgradeStopping())
        m_logic->StopUpgrade();
    // A package export or import ends its 7z at once; its result reports the stop.
    if (IsPackageRunning()) {
        m_packageRun->Stop();
        CloseWaitDialog();
    }
    if (!IsBusy() && m_host.moduleStopped)
        m_host.moduleStopped();
}

// ---- export and import ----------------------------------------------------------------

template <class F>
void CCloudUpgradeEventImp::PostPageTask(int loopId, F call, const char* target, const char* origin)
{
    std::shared_ptr<CCloudUpgradeEventImp> self = shared_from_this();
    auto loop = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(loopId);
    if (!loop) {
        call(*self); // no such loop (a page on its own): here and now
        return;
    }
    auto task = std::make_shared<TrivaneBase::CSFConcreteTask<CCloudUpgradeEventImp>>([self, call] { call(*self); },
                                                                                       self);
    SetTaskTraceInfo(task, loopId, "cloudupgrade/ui/cloudupgradeeventimp", 0, target, origin, 1);
    loop->PostTask(task);
}

void CCloudUpgradeEventImp::WaitForPackageRun(const std::shared_ptr<CloudPackageRun>& run, const char16_t* text,
                                              const char16_t* question)
{
    std::shared_ptr<CCloudUpgradeEventImp> hold = shared_from_this();
    if (!run->done)
        m_packageRun = run;
    // Packing or unpacking may take long: the box offers its close, which asks to stop.
    CSFButton* close = m_waitBox ? m_waitBox->GetCloseButton() : nullptr;
    if (close)
        close->ShowWindow(1);
    while (!run->done && !m_exiting && m_waitDialog && !m_waitOpen) {
        OpenWaitBox(text, false);
        if (run->done || m_exiting)
            break;
        // The user closed the box while the work goes on.
        if (Message(question, 1) == 1)
            run->Stop();
    }
    if (close)
        close->ShowWindow(0);
}

std::vector<CloudListEntry> CCloudUpgradeEventImp::CheckedEntries()
{
    std::vector<CloudListEntry> entries;
    const CloudPackageThere there = [this](const std::string& file) { return PackageThere(file); };
    for (int row : CheckedRows()) {
        const int index = GetDeviceIndexOfRow(row);
        if (index >= 0)
            entries.push_back(m_devices.Entry(index, there));
    }
    return entries;
}

bool CCloudUpgradeEventImp::ExportPackage(const std::string& archive, std::u16string* error)
{
    BuildContents();
    if (IsPackageRunning())
        return Refuse(error, u"Now operating,please wait...");
    if (archive.size() > kMaxPackagePathBytes)
        return Refuse(error, u"Exporting path is too long.");
    const std::vector<CloudListEntry> entries = CheckedEntries();
    if (entries.empty())
        return Refuse(error, u"Please select devices to export.");
    const std::string folder = DownloadFolder();
    if (!QFileInfo(QString::fromStdString(folder)).isDir())
        return Refuse(error, u"Download Path is not exist.");
    if (QString::fromStdString(folder).size() > 200)
        return Refuse(error, u"Download Path is too long.");
    std::vector<std::string> captions;
    for (const std::string& caption : CloudDeviceListCaptions())
        captions.push_back(SF_SOFT_BASE::WideToUtf8(Lang(Wide(caption).c_str())));
    auto run = std::make_shared<CloudPackageRun>();
    PostPageTask(
        TrivaneBase::ML_HELPER,
        [run, archive, folder, entries, captions](CCloudUpgradeEventImp& page) {
            page.Task_SaveInfo(run, archive, folder, entries, captions);
        },
        "&CCloudUpgradeEventImp::Task_SaveInfo", "CCloudUpgradeEventImp::OnBtnSaveInfo");
    WaitForPackageRun(run, u"Exporting,please wait...", u"The package is being exported. Stop the export?");
    const int result = run->done ? run->result : CLOUD_PACKAGE_STOPPED;
    if (error)
        *error = CloudPackageResultText(result, true);
    return result == CLOUD_PACKAGE_OK;
}

void CCloudUpgradeEventImp::Task_SaveInfo(const std::shared_ptr<CloudPackageRun>& run, const std::string& archive,
                                          const std::string& folder, const std::vector<CloudListEntry>& entries,
                                          const std::vector<std::string>& captions)
{
    // Loop 2: nothing of the page is touched here.
    const int result = ExportCloudPackage(archive, folder, entries, captions, run->stop);
    PostPageTask(
        TrivaneBase::ML_MAIN, [run, result](CCloudUpgradeEventImp& page) { page.Task_SaveInfo_Ret(run, result); },
        "&CCloudUpgradeEventImp::Task_SaveInfo_Ret", "CCloudUpgradeEventImp::Task_SaveInfo");
}

void CCloudUpgradeEventImp::Task_SaveInfo_Ret(const std::shared_ptr<CloudPackageRun>& run, int result)
{
    run->done = true;
    run->result = result;
    if (m_packageRun == run)
        m_packageRun.reset();
    CloseWaitDialog();
    if (m_exiting && !IsBusy() && m_host.moduleStopped)
        m_host.moduleStopped();
}

bool CCloudUpgradeEventImp::ImportPackage(const std::string& archive, std::u16string* error)
{
    BuildContents();
    if (IsPackageRunning())
        return Refuse(error, u"Now operating,please wait...");
    const std::string folder = DownloadFolder();
    if (!QFileInfo(QString::fromStdString(folder)).isDir())
        return Refuse(error, u"Download Path is not exist.");
    auto run = std::make_shared<CloudPackageRun>();
    run->import = std::make_shared<CCloudPackageImport>(archive, folder);
    const char16_t* question = u"The package is being imported. Stop the import?";
    PostPageTask(
        TrivaneBase::ML_HELPER, [run](CCloudUpgradeEventImp& page) { page.ReadExcelEx(run, false); },
        "&CCloudUpgradeEventImp::ReadExcelEx", "CCloudUpgradeEventImp::OnBtnGetIngfo");
    WaitForPackageRun(run, u"Importing,please wait...", question);
    int result = run->done ? run->result : CLOUD_PACKAGE_STOPPED;
    if (result == CLOUD_PACKAGE_FILE_EXISTS) {
        // Firmware files of that name are in the download folder: replaced only when the user agrees.
        if (Message(u"The download folder already holds files of this package. Replace them?", 1) != 1)
            return Refuse(error, u"");
        auto again = std::make_shared<CloudPackageRun>();
        again->import = run->import;
        PostPageTask(
            TrivaneBase::ML_HELPER, [again](CCloudUpgradeEventImp& page) { page.ReadExcelEx(again, true); },
            "&CCloudUpgradeEventImp::ReadExcelEx", "CCloudUpgradeEventImp::OnBtnGetIngfo");
        WaitForPackageRun(again, u"Importing,please wait...", question);
        result = again->done ? again->result : CLOUD_PACKAGE_STOPPED;
    }
    if (result != CLOUD_PACKAGE_OK)
        return Refuse(error, CloudPackageResultText(result, false));
    ApplyImportedEntries(run->import->Entries());
    return true;
}

void CCloudUpgradeEventImp::ReadExcelEx(const std::shared_ptr<CloudPackageRun>& run, bool replace)
{
    // Loop 2: nothing of the page is touched here.
    int result = replace ? CLOUD_PACKAGE_OK : run->import->Unpack();
    if (result == CLOUD_PACKAGE_OK)
        result = run->import->Install(replace);
    if (result != CLOUD_PACKAGE_OK && result != CLOUD_PACKAGE_FILE_EXISTS)
        run->import->Discard();
    PostPageTask(
        TrivaneBase::ML_MAIN, [run, result](CCloudUpgradeEventImp& page) { page.ReadExcelEx_Ret(run, result); },
        "&CCloudUpgradeEventImp::ReadExcelEx_Ret", "CCloudUpgradeEventImp::ReadExcelEx");
}

void CCloudUpgradeEventImp::ReadExcelEx_Ret(const std::shared_ptr<CloudPackageRun>& run, int result)
{
    Task_SaveInfo_Ret(run, result);
}

void CCloudUpgradeEventImp::ApplyImportedEntries(const std::vector<CloudListEntry>& entries)
{
    // The file's devices replace the page's; its check records join the page's.
    m_pListCtrl->SetAllCheck(0);
    m_pListCtrl->DeleteAllItems();
    m_pListCtrl->SetHeaderSortEnable(1);
    m_pListCtrl->SetSortIndicatorShown(0);
    m_devices.Clear();
    m_checkRun.End();
    m_importedFinished = 0;
    m_currentIndex = -1;
    m_currentRow = -1;
    m_logic->ClearGroups();
    m_logic->ClearDownVecTask();
    std::shared_ptr<CDeviceListUILogic> list = m_host.deviceList ? m_host.deviceList() : nullptr;
    if (list)
        list->ResetCloudUpgradeBadge();
    for (const CloudListEntry& e : entries) {
        // Every line's check record is kept, also one that gives no device here.
        m_devices.SetCheck(e.mac, e.check);
        if (!IsIPv4WithSuffix(e.ip.c_str()) || e.mac.empty())
            continue;
        int index = m_devices.IndexOfMac(e.mac);
        if (index < 0) {
            DeviceInfoPtr info = MakeDeviceInfo();
            SearchDeviceRecord& r = info->searchRecord;
            r.ipVersion = 4;
            CopyFixedUtf8(r.ip, e.ip);
            CopyFixedUtf8(r.mac, e.mac);
            CopyFixedUtf8(r.deviceType, e.type);
            CopyFixedUtf8(r.detailType, e.detailType);
            CopyFixedUtf8(r.deviceName, e.name);
            CopyFixedUtf8(r.serialNumber, e.serial);
            CopyFixedUtf8(r.version, e.version);
            r.port = e.port;
            // The search settings' account, as for a found device.
            CopyFixedUtf8(info->userName, GetSearchLoginUser());
            CopyFixedUtf8(info->password, GetSearchLoginPassword());
            CloudUpgradeBlock& c = info->cloud;
            c.versionChecked = e.checkResult;
            c.hasNewVersion = e.hasNewVersion;
            CopyFixedUtf8(c.newVersion, e.newVersion);
            c.downloadState = ImportedDownloadStatus(e.downloadStatus);
            CopyFixedUtf8(c.text, e.downloadStatus == CLOUD_DOWNLOADED ? e.upgradeFileName : std::string());
            // Kept for the next export, which writes it back as it came.
            CopyFixedUtf8(c.xml, e.xml);
            // With the device list, only a device it would take is shown, and its badge counts it.
            if (!list) {
                ShowImportedDevice(info);
            } else if (CDeviceListUILogic::IsCloudUpgradeDeviceValid(*info)) {
                ShowImportedDevice(info);
                list->CountCloudUpgradeDevice();
            }
            if (!e.hasNewVersion)
                continue;
            if (m_devices.IndexOfMac(e.mac) < 0)
                m_devices.Store(info, false); // refused by the list: kept without a row
            index = m_devices.IndexOfMac(e.mac);
            if (index < 0)
                continue;
        }
        m_devices.ApplyImported(index, e);
        ApplyImportedCheckState(index);
    }
    // Nothing left to check: the page is usable at once (also when lines were skipped).
    if (!m_checkRun.IsRunning())
        SetCheckControlsEnabled(true);
}

void CCloudUpgradeEventImp::AddDevice(const DeviceInfoPtr& device) { m_devices.StoreImported(device); }

void CCloudUpgradeEventImp::InsertCheckingDeviceRow(const SearchDeviceRecord& record, int, int)
{
    BuildContents();
    const int index = m_devices.IndexOfKey(CCloudPageDevices::Key(FixedText(record.mac), FixedText(record.ip)));
    if (index < 0 || RowOfDevice(index) >= 0)
        return;
    InsertRow(index);
    const int row = RowOfDevice(index);
    if (row < 0)
        return;
    // An imported row names the device's kind, not its model.
    std::string typeName = GetDeviceTypeName(FixedText(record.deviceType), FixedText(record.detailType));
    if (typeName.empty())
        typeName = "unkown";
    SetListItemUtf8Text(m_pListCtrl, row, kColModel, typeName.c_str(), false);
    SetListItemUtf8Text(m_pListCtrl, row, kColNewVersion, SF_SOFT_BASE::WideToUtf8(Lang(u"checking...")).c_str(),
                        false);
}

void CCloudUpgradeEventImp::CheckDeviceVersion(const DeviceInfoPtr& device)
{
    const int index = device ? m_devices.IndexOfKey(CCloudPageDevices::Key(*device)) : -1;
    if (index < 0)
        return;
    if (!m_checkRun.IsRunning())
        BeginCheckRun(false);
    CheckDevice(index);
}

// An imported device's row: a downloaded package can be upgraded at once;
// anything else is checked again.
void CCloudUpgradeEventImp::ApplyImportedCheckState(int index)
{
    const CloudPageDevice& d = m_devices.At(index);
    const int row = RowOfDevice(index);
    if (d.checkResult == CLOUD_DEVICE_CHECKED && d.hasNewVersion) {
        ++m_importedFinished;
        if (row < 0)
            return;
        ShowRowState(row, d);
        if (d.downloadStatus == CLOUD_DOWNLOADED) {
            m_pListCtrl->SetBtnEnable(row, kBtnUpgrade, !m_checkRun.IsRunning());
        } else {
            // A stopped or failed download brings no package to go on with here.
            for (unsigned id : {kBtnDownload, kDownloadProgress})
                m_pListCtrl->SetItemShow(row, kColDownload, id, false);
            m_pListCtrl->SetItemShow(row, kColUpgrade, kBtnUpgrade, false);
        }
        m_pListCtrl->SetTableItemColor(row);
        return;
    }
    if (row >= 0) {
        for (unsigned id : {kBtnCheckResult, kBtnRefresh})
            m_pListCtrl->SetItemShow(row, kColNewVersion, id, false);
        m_pListCtrl->SetItemShow(row, kColDownload, kBtnDownload, false);
        m_pListCtrl->SetItemShow(row, kColUpgrade, kBtnUpgrade, false);
        SetListItemUtf8Text(m_pListCtrl, row, kColDownload, "", false);
        m_pListCtrl->SetTableItemColor(row);
    }
    CheckDeviceVersion(d.device);
}

void CCloudUpgradeEventImp::OnBtnSaveInfo()
{
    if (m_logic->IsUpgrading() || m_logic->IsDownloading()) {
        Message(u"Now operating,please wait...");
        return;
    }
    if (m_checkRun.IsRunning()) {
        Message(u"Now checking,please wait...");
        return;
    }
    if (CheckedRows().empty()) {
        Message(u"Please select devices to export.");
        return;
    }
    char16_t buffer[520] = {};
    if (!ShowSFFileDialog(nullptr, buffer, 520, 1, nullptr, u"SaveMode", nullptr, 0x800006, u"(*.7z)", PageWnd()))
        return;
    std::string path = SF_SOFT_BASE::WideToUtf8(buffer);
    if (path.find(".7z") == std::string::npos)
        path += ".7z";
    std::u16string error;
    if (ExportPackage(path, &error))
        Message(u"Export device list succeed!");
    else if (!error.empty())
        Message(error.c_str());
}

void CCloudUpgradeEventImp::OnBtnGet()
{
    std::shared_ptr<CDeviceListUILogic> list = m_host.deviceList ? m_host.deviceList() : nullptr;
    if (list && list->IsSearching()) {
        Message(u"Searching,please wait...");
        return;
    }
    if (m_logic->IsUpgrading() || m_logic->IsDownloading()) {
        Message(u"Now operating,please wait...");
        return;
    }
    if (m_checkRun.IsRunning()) {
        Message(u"Now checking,please wait...");
        return;
    }
    // From the file dialog to the last device in, the device list takes no new
    // device a search finds; every way out clears it again.
    struct ImportingHold
    {
        std::shared_ptr<CDeviceListUILogic> list;
        explicit ImportingHold(std::shared_ptr<CDeviceListUILogic> l) : list(std::move(l))
        {
            if (list)
                list->SetImportFlag(true);
        }
        ~ImportingHold()
        {
            if (list)
                list->SetImportFlag(false);
        }
    } importing(list);
    char16_t buffer[520] = {};
    if (!ShowSFFileDialog(nullptr, buffer, 520, 1, nullptr, nullptr, nullptr, 0x800006, u"(*.7z)", PageWnd()))
        return;
    std::string path = SF_SOFT_BASE::WideToUtf8(buffer);
    if (path.find(".7z") == std::string::npos)
        path += ".7z";
    if (!QFileInfo(QString::fromStdString(path)).isFile()) {
        Message(u"File is not exist.");
        return;
    }
    std::u16string error;
    if (ImportPackage(path, &error))
        Message(u"Import device list completed.");
    else if (!error.empty())
        Message(error.c_str());
}
