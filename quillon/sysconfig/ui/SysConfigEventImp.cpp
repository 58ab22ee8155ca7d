#include "sysconfig/ui/SysConfigEventImp.h"

#include "devicestore/DeviceListFollow.h"
#include "devicestore/DeviceListUILogic.h"
#include "excel/PackConfigCsvFile.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/UserFolders.h"
#include "helper/ui/DeviceCellText.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/PathCheck.h"
#include "sysconfig/ConfigUILogic.h"
#include "sysconfig/SysConfigTypes.h"
#include "sysconfig/ui/SysTabEventImp.h"
#include "sysconfig/ui/SysTreeEventImp.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "widgets/SFFileDialog.h"
#include "widgets/SFWidgetFacade.h"
#include "widgets/SFWindowStyles.h"

#include <QString>
#include <QWidget>

#include <cstring>

namespace {

const char16_t* GroupName(int kind)
{
    switch (kind) {
    case 1:
        return u"IPC";
    case 2:
        return u"SD";
    case 4:
        return u"DVR";
    case 8:
        return u"NVR";
    case 0x20:
        return u"ACS";
    case 0x81:
        return u"ZDH";
    case 0x82:
        return u"ZDO";
    case 0x83:
        return u"ZDS";
    case 0x84:
        return u"DB";
    case 0x85:
        return u"ZDT";
    case 0x86:
        return u"ZDA";
    case 0x87:
        return u"ZDNC";
    case 0x88:
        return u"Pomel";
    case 0x40:
        return u"ZAL";
    case 0x100:
        return nullptr;
    default:
        return u"Others";
    }
}

} // namespace

std::shared_ptr<CSysConfigEventImp> CreateSysConfigPage(const SysConfigHost& host, bool deferContents)
{
    auto page = CMainFramePageBase::MakePage<CSysConfigEventImp>(
        host.parentWindow, {u"SysConfig", {68, 0, 1000, 62}, 106}, deferContents, host);
    // Without its tree the page holds the list's notices until it is shown.
    page->MirrorDeviceList(!deferContents);
    return page;
}

CSysConfigEventImp::CSysConfigEventImp(const SysConfigHost& host)
    : m_host(host), m_strExportPath(DefaultExportFolder() + "/ExportFile.xml")
{
    m_placesOwnView = true;
    if (!m_host.messageBox)
        m_host.messageBox = [this](const std::u16string& text, const std::u16string& title, int type) {
            return ShowMessageBox(text.c_str(), title.c_str(), m_pView ? GetUIWnd() : m_host.parentWindow, type, 0);
        };
    if (!m_host.chooseFile)
        m_host.chooseFile = [this](bool save, std::u16string* path) {
            char16_t buffer[520] = {};
            if (!ShowSFFileDialog(nullptr, buffer, 520, 1, nullptr, save ? u"SaveMode" : nullptr, nullptr, 0,
                                  u"CSV files (*.csv)", GetUIWnd()))
                return false;
            *path = buffer;
            return !path->empty();
        };
    if (!m_host.chooseWorkbook)
        m_host.chooseWorkbook = [this](std::u16string* path) {
            char16_t buffer[520] = {};
            if (!ShowSFFileDialog(nullptr, buffer, 520, 1, nullptr, nullptr, nullptr, 0, u"*.xlsx;;*.xls", GetUIWnd()))
                return false;
            *path = buffer;
            return !path->empty();
        };
}

CSysConfigEventImp::~CSysConfigEventImp()
{
    delete m_pClockTimer.data();
    // The tab's kept dialog lives in the page's window: it goes first.
    if (m_pSysTab)
        m_pSysTab->DropCreatPwdDlg();
    DeletePageView();
}

int CSysConfigEventImp::OnCreate()
{
    // The run's state lives in the logic, made at once: the list asks it
    // whether a run goes on while the page may still be unbuilt.
    m_pConfigUILogic = CreateConfigUILogic(std::static_pointer_cast<ISysConfigView>(shared_from_this()));
    BuildContentsUnlessDeferred();
    return 1;
}

// Built ahead in three parts: the tree, the tab's strip and first controls,
// then the rest of the tab (what lays the page out or hears the device list
// waits for the whole).
void CSysConfigEventImp::BuildContentsPart(int part)
{
    if (part == 0)
        m_pSysTree = CSysTreeEventImp::Create(shared_from_this(), GetUIWnd());
    else
        m_pSysTab = CreateSysTab(shared_from_this(), GetUIWnd(), true);
}

void CSysConfigEventImp::BuildContents()
{
    if (!BeginContents())
        return;
    m_pSysTab->BuildRest();
    m_pBorder = CreateSFPictureCtrl(this);
    m_pBorder->Create(u"", kStyleChildVisible, RECT{0, 0, 500, 1}, GetUIWnd(), static_cast<unsigned int>(-1));
    m_pBorder->SetImage(u"border.png", false);
    LayOutBuiltLate();
}

void CSysConfigEventImp::OnSize(unsigned int, int width, int height)
{
    if (!IsContentsBuilt())
        return;
    // The main window places the page; the page lays out its parts in it,
    // side by side and inside it (these rectangles include their right and
    // bottom edges).
    RECT tree = RECT{0, 0, 209, height - 1};
    m_pSysTree->GetView()->MoveWindow(&tree);
    RECT border = RECT{210, 0, 219, height - 1};
    m_pBorder->MoveWindow(&border);
    // The tab page is the tree's rectangle moved right past the border and 2 down, so its foot
    // runs 2 pixels past the page's.
    RECT tab = RECT{220, 2, width - 1, height + 1};
    m_pSysTab->GetView()->MoveWindow(&tab);
}

void CSysConfigEventImp::OnPageShown(bool shown)
{
    EnableClockTimer(shown);
    if (m_mirror)
        m_mirror->SetShown(shown);
}

void CSysConfigEventImp::MirrorDeviceList(bool shown)
{
    FollowDeviceList(m_mirror, m_host.deviceList ? m_host.deviceList() : nullptr, weak_from_this(),
                     &CSysConfigEventImp::ApplyDeviceNotice, &CSysConfigEventImp::RebuildDeviceTree, shown);
}

void CSysConfigEventImp::RebuildDeviceTree(const DeviceListNotice& notice)
{
    if (!IsContentsBuilt())
        return;
    ClearDeviceTree();
    ForEachInitializedDevice(notice, [this](const DeviceInfoPtr& device, int position) {
        const SearchDeviceRecord& record = device->searchRecord;
        if (IsDeviceInFilter(FixedText(record.ip), record.ipVersion, FixedText(record.deviceType)))
            InsertDevice(*device, device->addressConflict, position);
        ExpandDeviceTree();
    });
}

// As the list's per-device calls were: a new search empties the tree, an
// initialised device (found so, or initialised later) joins it under its
// list index. A device joins unchecked, so the count of checked devices
// stays as it is (counting them anew walks the whole tree, once per part).
void CSysConfigEventImp::ApplyDeviceNotice(const DeviceListNotice& n)
{
    if (!IsContentsBuilt())
        return;
    if (n.reset) {
        m_listed.clear();
        ResetDeviceTree();
    }
    for (const DeviceInfoPtr& device : n.removed)
        m_listed.Erase(device.get());
    auto join = [&](const DeviceInfoPtr& device, Listed& listed) {
        if (listed.shown || !IsDeviceInitialized(device->searchRecord) ||
            CDeviceListUILogic::IsPlatformPlaceholder(*device))
            return;
        listed.shown = true;
        AddTreeDevice(*device, listed.index);
    };
    for (const DeviceInfoPtr& device : n.changed) {
        if (Listed* known = m_listed.Find(device.get()))
            join(device, *known);
    }
    for (size_t i = 0; i < n.added.size(); ++i) {
        Listed& listed = m_listed[n.added[i].get()];
        listed = {static_cast<int>(n.AddedIndex(i)), false};
        join(n.added[i], listed);
    }
}

int CSysConfigEventImp::Message(const char16_t* key, int type)
{
    return m_host.messageBox(GetLangTextString(key), GetLangTextString(u"Attention"), type);
}

int CSysConfigEventImp::MessageText(const std::u16string& text)
{
    return m_host.messageBox(text, GetLangTextString(u"Attention"), 0);
}

bool CSysConfigEventImp::ChooseWorkbook(std::string* path)
{
    std::u16string chosen;
    if (!m_host.chooseWorkbook(&chosen))
        return false;
    *path = QString::fromStdU16String(chosen.substr(0, 519)).toStdString();
    return !path->empty();
}

void CSysConfigEventImp::ShowMessage(const std::u16string& text, const std::u16string& title)
{
    m_host.messageBox(text, title, 0);
}

// ---------------------------------------------------------------------------
// Device tree

void CSysConfigEventImp::ResetDeviceTree()
{
    if (!IsContentsBuilt())
        return;
    m_pSysTree->ClearSearchText();
    m_pSysTree->DeleteAllItems();
    m_pSysTab->UpdateSelectedCount(m_pSysTree->CountCheckedDevices());
}

void CSysConfigEventImp::ClearDeviceTree()
{
    if (m_pSysTree)
        m_pSysTree->DeleteAllItems();
}

void CSysConfigEventImp::InsertDevice(const DEVICE_INFO& device, bool, int position)
{
    if (!IsContentsBuilt() || device.searchRecord.ipVersion != 4)
        return;
    AddTreeDevice(device, position);
    m_pSysTab->UpdateSelectedCount(m_pSysTree->CountCheckedDevices());
}

bool CSysConfigEventImp::AddTreeDevice(const DEVICE_INFO& device, int position)
{
    const SearchDeviceRecord& record = device.searchRecord;
    if (record.ipVersion != 4)
        return false;
    const char16_t* group = GroupName(GetDeviceGroupType(FixedText(record.deviceType)));
    if (group)
        m_pSysTree->AddDeviceItem(group, DeviceCellText(device, DeviceCell::Ip), static_cast<unsigned long>(position));
    return true;
}

bool CSysConfigEventImp::IsDeviceInFilter(const std::string& ip, int ipVersion, const std::string& type)
{
    ToUpperAscii(m_strSearchText);
    if (ipVersion != 4)
        return false;
    const int kind = GetDeviceGroupTypeExact(m_strSearchText);
    if (kind == 0x10) {
        std::string upperType = type;
        ToUpperAscii(upperType);
        return upperType.find(m_strSearchText) != std::string::npos || ip.find(m_strSearchText) != std::string::npos;
    }
    const int group = GetDeviceGroupType(type);
    if (group != kind)
        return false;
    return IsSameDevTypeGroup(m_strSearchText, type, group);
}

void CSysConfigEventImp::ExpandDeviceTree()
{
    if (m_pSysTree && m_pSysTree->GetTreeCtrl())
        m_pSysTree->GetTreeCtrl()->ExpangAll();
}

bool CSysConfigEventImp::IsFilterBlocked()
{
    auto list = m_host.deviceList ? m_host.deviceList() : nullptr;
    return list && !list->CanFilterPage();
}

void CSysConfigEventImp::SetSearchText(const std::string& text)
{
    auto list = m_host.deviceList ? m_host.deviceList() : nullptr;
    if (!list || !list->CanFilterPage())
        return;
    m_strSearchText = text;
    list->FilterPage(m_mirror);
}

// ---------------------------------------------------------------------------
// Runs

bool CSysConfigEventImp::IsOperationAllowed(int operation, int deviceClass)
{
    return IsSysConfigOperationAllowed(operation, deviceClass);
}

int CSysConfigEventImp::GetConfigStatus() const { return m_pConfigUILogic ? m_pConfigUILogic->GetConfigStatus() : 0; }

void CSysConfigEventImp::SetConfigStatus(int status)
{
    if (m_pConfigUILogic)
        m_pConfigUILogic->SetConfigStatus(status);
}

bool CSysConfigEventImp::ChoosePackList(bool save, std::string* path)
{
    std::u16string chosen;
    if (!m_host.chooseFile(save, &chosen))
        return false;
    *path = QString::fromStdU16String(chosen.substr(0, 519)).toStdString();
    return true;
}

void CSysConfigEventImp::StartOperation(int op, bool importStep)
{
    m_bResetWay1 = m_bResetWay2 = m_bResetByPhone = m_bOwnProtocol = false;
    if (!m_pConfigUILogic || !m_pSysTree)
        return;
    if (m_pConfigUILogic->GetConfigStatus() != 0) {
        Message(u"Setting,please wait...", 0);
        return;
    }
    m_nConfigType = op;
    if (op == SYSCONFIG_RESET_PASSWORD && importStep) {
        RunResetByFile(2);
        return;
    }
    m_pConfigUILogic->ResetConfigList();

    auto list = m_host.deviceList ? m_host.deviceList() : nullptr;
    const std::vector<ConfigInfoPtr> previous = m_pConfigUILogic->GetPreviousConfigList();
    CSFTreeCtrl* tree = m_pSysTree->GetTreeCtrl();
    int checked = 0, firstClass = 0, refusedClass = 0;
    bool mixed = false, allowed = true;
    for (void* group = tree->GetChildItem(SFTREE_ROOT); group; group = tree->GetNextSiblingItem(group)) {
        const bool expanded = tree->IsExpang(group);
        if (expanded)
            tree->SetExpang(group, false);
        for (void* item = tree->GetChildItem(group); item; item = tree->GetNextSiblingItem(item)) {
            const int id = m_pSysTree->IdOf(item);
            for (const auto& d : previous)
                if (d->hTreeItem == id)
                    m_pSysTree->ClearResultIcon(id);
            if (!tree->GetCheck(item) || !list)
                continue;
            // The item names its device by its place in the device list and by its address.
            const std::string ip = QString::fromStdU16String(m_pSysTree->ItemText(item)).toStdString();
            const auto& devices = list->GetDeviceList();
            const size_t index = tree->GetItemData(item);
            DeviceInfoPtr device;
            if (index < devices.size() && FixedText(devices[index]->searchRecord.ip) == ip)
                device = devices[index];
            for (size_t i = 0; !device && i < devices.size(); ++i)
                if (FixedText(devices[i]->searchRecord.ip) == ip)
                    device = devices[i];
            if (!device)
                continue;
            const SearchDeviceRecord& r = device->searchRecord;
            ++checked;
            const std::string type = FixedText(r.deviceType);
            if (checked == 1)
                SetResetWays(r);
            m_pConfigUILogic->AddConfigDevice(r.port, FixedText(r.ip).c_str(), device->userName, device->password,
                                              FixedText(r.mac).c_str(), device->p2pLogin, type, id,
                                              FixedText(r.localAddress),
                                              FixedText(r.serialNumber));
            const int cls = GetDevTypeGroup(type);
            if (checked == 1)
                firstClass = cls;
            else if (cls != firstClass)
                mixed = true;
            if (!IsOperationAllowed(op, cls)) {
                allowed = false;
                refusedClass = cls;
            }
        }
        if (expanded)
            tree->SetExpang(group, true);
    }
    if (checked == 0) {
        Message(u"Please select one device.", 0);
        m_pSysTree->SetRecorderGroupsEnabled(true);
        return;
    }
    if (!allowed) {
        std::u16string text;
        if (refusedClass == 3)
            text = GetLangTextString(u"ACS Devices");
        else if (refusedClass == 4)
            text = GetLangTextString(u"ZAL Devices");
        text += GetLangTextString(u"Not Support Yet.");
        m_host.messageBox(text, GetLangTextString(u"Attention"), 0);
        m_pSysTree->SetRecorderGroupsEnabled(true);
        return;
    }
    const char16_t* confirm = op == SYSCONFIG_DEFAULT_EXCEPT      ? u"Are you sure to default?"
                              : op == SYSCONFIG_DEFAULT_DEVICE    ? u"Are you sure to factory default?"
                              : op == SYSCONFIG_IMPORT_PACKCONFIG ? u"Are you sure to apply package config?"
                                                                  : nullptr;
    if (confirm && Message(confirm, 1) == 2)
        return;

    m_nSelectCount = checked;
    m_pConfigUILogic->SetConfigType(op);
    int param = 1;
    switch (op) {
    case SYSCONFIG_MANUAL_SYNC:
        // No control of the tab gives a manual time: the run starts refused (param 0).
        param = m_pConfigUILogic->SetManualTime(0, 0, 0, 0, 0, 0);
        break;
    case SYSCONFIG_AUTO_REBOOT: {
        if (Message(u"Are you sure to Restart?", 1) == 2)
            return;
        int32_t plan[4] = {0, 0, 0, 0};
        m_pSysTab->GetAutoRebootParam(plan);
        m_pConfigUILogic->SetAutoRebootParam(plan[0], plan[1], plan[2], plan[3]);
        break;
    }
    case SYSCONFIG_MANUAL_REBOOT:
        if (Message(u"Are you sure to Restart Now?", 1) == 2)
            return;
        break;
    case SYSCONFIG_DEFAULT_DEVICE:
    case SYSCONFIG_DEFAULT_EXCEPT:
        if (mixed) {
            Message(u"Please select same type of devices.", 0);
            return;
        }
        break;
    case SYSCONFIG_SERVER_INFO: {
        std::string address;
        int32_t port = 0;
        if (!m_pSysTab->GetServerInfoParam(&address, &port)) {
            Message(u"Invalid IP address or port.", 0);
            return;
        }
        m_pConfigUILogic->SetServerInfoParam(address, port);
        break;
    }
    case SYSCONFIG_EXPORT_PACKCONFIG: {
        std::string path;
        if (!ChoosePackList(true, &path))
            return;
        if (path.find(".csv") == std::string::npos)
            path += ".csv";
        const QString file = QString::fromStdString(path);
        if (!CheckExportPath(file, GetUIWnd(), true))
            return;
        // An earlier list of that name stays until the new one is whole: the
        // run replaces it, so a full disk or a kill never leaves neither.
        m_pConfigUILogic->SetPackConfigExportPath(path);
        break;
    }
    case SYSCONFIG_IMPORT_PACKCONFIG: {
        std::string path;
        if (!ChoosePackList(false, &path))
            return;
        std::vector<PackConfigItemPtr> rows;
        CPackConfigCsvFile file(path);
        if (!file.ReadPackConfigList(rows) || rows.empty()) {
            Message(u"Import packconfig failed,maybe template error.", 0);
            return;
        }
        m_pConfigUILogic->SetPackConfigImportList(rows);
        break;
    }
    case SYSCONFIG_RESET_PASSWORD:
        RunPasswordReset(checked);
        return;
    case SYSCONFIG_VIDEO_STANDARD:
        m_pConfigUILogic->SetVideoStandard(0);
        break;
    case SYSCONFIG_FACE_OPERATOR:
        if (!StartFaceImport())
            return;
        break;
    default:
        if (!GatherCertificateParams(op))
            return;
        break;
    }
    m_pConfigUILogic->StartConfigLogin(param, op);
}

void CSysConfigEventImp::ShowDeviceResult(int itemId, const std::u16string& text)
{
    if (!m_pConfigUILogic)
        return;
    const int32_t code = m_pConfigUILogic->GetDeviceResult(itemId);
    if (code == 0)
        return;
    std::vector<int32_t> errors = m_pConfigUILogic->GetDeviceErrors(itemId);
    if (errors.empty())
        errors.push_back(code);
    // The result codes' own texts ("Fail" for a failed reboot), never the
    // library's error text in their place; a refused account follows as a note.
    if (m_host.showResultDetails)
        m_host.showResultDetails(QString::fromStdU16String(text).toStdString(), m_nConfigType,
                                 std::vector<int>(errors.begin(), errors.end()), std::vector<uint32_t>(),
                                 m_pConfigUILogic->GetDeviceAccountNote(itemId));
}

void CSysConfigEventImp::SetItemResultIcon(int treeItem, int result)
{
    if (m_pSysTree)
        m_pSysTree->SetResultIcon(treeItem, result);
}

void CSysConfigEventImp::SetFaceImportTip(const std::u16string& text)
{
    if (m_pSysTab)
        m_pSysTab->SetFaceImportTip(text);
}

void CSysConfigEventImp::ShowImportResult(int operation, bool allSucceeded, bool allFailed)
{
    if (operation != SYSCONFIG_FACE_OPERATOR)
        return;
    const char16_t* key = allSucceeded ? u"Finish Importing!"
                          : allFailed  ? u"Failed to import face image!"
                                       : u"Finish Importing, Partial Records Error!";
    SetFaceImportTip(GetLangTextString(key));
}

void CSysConfigEventImp::EnableClockTimer(bool enable)
{
    if (!enable) {
        if (m_pClockTimer)
            m_pClockTimer->stop();
        return;
    }
    if (!m_pClockTimer) {
        m_pClockTimer = new QTimer();
        QObject::connect(m_pClockTimer.data(), &QTimer::timeout, [this]() { OnClockTimer(); });
    }
    m_pClockTimer->stop();
    m_pClockTimer->start(500);
}

void CSysConfigEventImp::OnClockTimer()
{
    if (m_pSysTab)
        m_pSysTab->ShowClock();
}

bool CSysConfigEventImp::StopBatchForExit()
{
    // Not built yet: no batch can have started from this page.
    if (!m_pSysTab)
        return false;
    auto report = m_host.moduleStopped;
    return m_pSysTab->StopBatchForExit([report]() {
        auto loop = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
        if (!loop || !report)
            return;
        loop->PostTask(std::make_shared<TrivaneBase::CSFConcreteTask<CSysConfigEventImp>>([report]() { report(); }));
    });
}
