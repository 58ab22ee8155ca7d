#include "cgitools/ui/CGIConfigEventImp.h"

#include "base/SFFixedText.h"
#include "cgitools/CGICommandsLogic.h"
#include "cgitools/ui/DevCGIConfigEventImp.h"
#include "devicestore/DeviceListFollow.h"
#include "devicestore/DeviceListUILogic.h"
#include "excel/SaveBatchToExcel.h"
#include "excel/WorkbookTemplates.h"
#include "helper/DevTypeHelper.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "helper/ui/TemplateSaveDialog.h"
#include "safefile/SFSafeFile.h"
#include "security/CgiRowLoader.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFWindowStyles.h"

#include <QFileInfo>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

const unsigned int kCommandEdit = 1286;
const unsigned int kParamEdit = 1304;
const unsigned int kExec = 1285;
const unsigned int kSelect = 1674;
const unsigned int kExecWorkbook = 1675;
const unsigned int kDownload = 1676;

// The tree's group of a device kind.
const char16_t* GroupName(int type)
{
    switch (type) {
    case 1: return u"IPC";
    case 2: return u"SD";
    case 4: return u"DVR";
    case 8: return u"NVR";
    case 0x20: return u"ACS";
    case 0x81: return u"ZDH";
    case 0x82: return u"ZDO";
    case 0x83: return u"ZDS";
    case 0x84: return u"DB";
    case 0x85: return u"ZDT";
    case 0x86: return u"ZDA";
    case 0x87: return u"ZDNC";
    case 0x88: return u"Pomel";
    case 0x100: return u"Android";
    case 0x40: return u"ZAL";
    default: return u"Others";
    }
}

} // namespace

CCGIConfigEventImp::CCGIConfigEventImp(CGIConfigPageHost host) : m_host(std::move(host)) {}

CCGIConfigEventImp::~CCGIConfigEventImp()
{
    m_tree.reset();
    m_logic.reset();
    delete static_cast<QWidget*>(ISFViewEvent::GetUIWnd());
}

std::shared_ptr<CCGIConfigEventImp> CCGIConfigEventImp::CreateInstance(CGIConfigPageHost host)
{
    auto page = std::make_shared<CCGIConfigEventImp>(std::move(host));
    page->Init();
    return page;
}

int CCGIConfigEventImp::Init()
{
    m_pView = CreateSFView(this);
    m_pView->SetBGClr(0xf5efed);
    m_pView->SetFrameClr(0xf5efed, 1);
    m_pView->Create(nullptr, u"CGiConfig", kStyleChild, RECT{68, 0, 1000, 62}, m_host.parentWindow, 1654);
    m_tree = CDevCGIConfigEventImp::CreateInstance(shared_from_this(), Wnd());
    m_logic = std::make_shared<CGIConfigLogic>(std::weak_ptr<ICGIConfigView>(shared_from_this()));
    return 0;
}

int CCGIConfigEventImp::OnCreate()
{
    m_pPanel = CreateWhiteBackground(Wnd());
    void* panel = m_pPanel->GetUIWnd();
    m_pBorder = CreateBorderPicture(panel);
    m_pOperatorTitle = CreateSectionLabel(GetLangText(u"CGI Operator"), panel);
    m_pCommandLabel = CreateStaticLabel(GetLangText(u"CGI CMD"), panel, 0x25);
    LoadGuiSettingsJson(m_rows, m_host.uiLanguage, &m_rowsLeftOut);
    m_pCommand = CreateSFEditCtrl(this, 0);
    m_pCommand->SetSkin(u"bg_edit.png");
    m_pCommand->Create(WS_VISIBLE, RECT{0, 0, 200, 26}, panel, kCommandEdit, false, 0);
    m_pParamLabel = CreateStaticLabel(GetLangText(u"CGI Parm"), panel, 0x25);
    m_pParam = CreateSFEditCtrl(this, 1);
    m_pParam->SetSkin(u"bg_edit.png");
    m_pParam->Create(WS_VISIBLE, RECT{0, 0, 300, 26}, panel, kParamEdit, false, 0);
    m_pExec = CreateStyledButton(GetLangText(u"Exec"), kExec, panel, this, 0);
    m_pBatchTitle = CreateSectionLabel(GetLangText(u"Batch CGI Config"), panel);
    m_pPathLabel = CreateStaticLabel(GetLangText(u"INPath"), panel, 0x25);
    m_pPath = CreateEditCtrl(u"", static_cast<unsigned int>(-1), panel, this);
    m_pPath->SetReadOnly(1);
    m_pStatus = CreateStaticLabel(u"", panel, 0x25);
    m_pSelect = CreateStyledButton(GetLangText(u"Select"), kSelect, panel, this, 0);
    m_pExecWorkbook = CreateStyledButton(GetLangText(u"Exec"), kExecWorkbook, panel, this, 0);
    m_pDownload = CreateStyledButton(GetLangText(u"Download"), kDownload, panel, this, 0);
    if (!m_rows.empty() && m_rows[0].nParamNum > 0) {
        m_pCommand->SetWindowTextW(MultiByteToWString(m_rows[0].szUrl, 0).c_str());
        if (m_rows[0].bParamMatch)
            m_pParam->SetWindowTextW(MultiByteToWString(m_rows[0].szTips, 0).c_str());
    }
    return 1;
}

void CCGIConfigEventImp::OnSize(unsigned int, int cx, int cy)
{
    if (!m_tree || !m_pPanel)
        return;
    // The page's own move of its view reports back here with the size it set.
    if (cx == m_laidOut.cx && cy == m_laidOut.cy)
        return;
    const int W = cx - 20;
    const int H = cy - 20;
    m_laidOut = SIZE{W, H};
    // (10, 156, cx - 10, cy + 136), its right and bottom edges not included.
    m_pView->MoveWindow(10, 156, W, H);
    if (m_tree->GetView())
        PlaceLTRB(m_tree->GetView(), 0, 0, 210, H);
    PlaceLTRB(m_pPanel, 211, 0, W, H);
    // A section title that its caption does not fit takes the narrowest width that shows it.
    auto title = [](CSFStatic* label, const char16_t* key, int top) {
        const int need = label->GetTextWidth(GetLangText(key)) + 4;
        RECT rect{20, top, 20 + std::max(120, need), top + 26};
        label->MoveWindow(&rect);
    };
    PlaceLTRB(m_pBorder, 0, 0, 1, H);
    title(m_pOperatorTitle, u"CGI Operator", 10);
    PlaceLTRB(m_pCommandLabel, 20, 46, 140, 72);
    PlaceLTRB(m_pCommand, 150, 46, 450, 124);
    PlaceLTRB(m_pParamLabel, 20, 134, 140, 160);
    PlaceLTRB(m_pParam, 150, 134, 450, 160);
    PlaceLTRB(m_pExec, W - 360, 170, W - 240, 196);
    title(m_pBatchTitle, u"Batch CGI Config", 206);
    PlaceLTRB(m_pPathLabel, 20, 242, 140, 268);
    PlaceLTRB(m_pPath, 150, 242, 450, 268);
    PlaceLTRB(m_pStatus, 150, 278, 450, 304);
    PlaceLTRB(m_pSelect, W - 490, 242, W - 370, 268);
    PlaceLTRB(m_pExecWorkbook, W - 360, 242, W - 240, 268);
    PlaceLTRB(m_pDownload, W - 490, 278, W - 370, 304);
}

int CCGIConfigEventImp::Message(const char16_t* text)
{
    const std::u16string body = GetLangTextString(text);
    const std::u16string title = GetLangTextString(u"Attention");
    return ShowMessageBox(body.c_str(), title.c_str(), Wnd(), 0, 0);
}

void CCGIConfigEventImp::ShowMessage(const std::u16string& text)
{
    const std::u16string title = GetLangTextString(u"Attention");
    ShowMessageBox(text.c_str(), title.c_str(), Wnd(), 0, 0);
}

bool CCGIConfigEventImp::EditText936(CSFEditCtrl* edit, std::string& text) const
{
    std::vector<char16_t> buffer(4096, 0);
    if (edit)
        edit->GetWindowTextW(buffer.data(), 4095);
    // A character the local code page lacks would reach the device as '?'.
    return WideToLocalExact(buffer.data(), text);
}

void CCGIConfigEventImp::BTN_OnClicked(int id)
{
    if (id == int(kExec))
        OnCustomOperate();
    else if (id == int(kSelect))
        OnSelectWorkbook();
    else if (id == int(kExecWorkbook))
        OnExecWorkbook();
    else if (id == int(kDownload))
        OnDownloadTemplate();
}

void CCGIConfigEventImp::OnCustomOperate()
{
    CGI_GUI_SETTING row;
    std::memset(&row, 0, sizeof row);
    CopyFixedUtf8(row.szName, "Custom Operate");
    std::string text;
    if (!EditText936(m_pCommand, text)) {
        Message(u"The CGI command holds characters that the device's code page (GBK) cannot hold.");
        return;
    }
    const size_t at = text.find("/cgi-bin/");
    if (at == std::string::npos) {
        Message(u"CGI Url is illegal.");
        return;
    }
    CopyFixedLocal(row.szUrl, text.substr(at));
    const int count = CountParamPlaces(row.szUrl);
    if (m_rows.empty())
        m_rows.push_back(row);
    else
        m_rows[0] = row;
    if (count > 0) {
        std::string params;
        if (!EditText936(m_pParam, params)) {
            Message(u"The CGI parameters hold characters that the device's code page (GBK) cannot hold.");
            return;
        }
        if (static_cast<int>(CGIConfigLogic::SplitParameters(params).size()) != count) {
            Message(u"CGI Parm is Not Match.");
            return;
        }
        CopyFixedLocal(row.szParam, params);
        row.nParamNum = count;
        m_rows[0] = row;
    }
    m_logic->SetTemplate(row);
    std::vector<CGIConfigDevice> chosen;
    for (const auto& key : m_tree->CheckedDevices())
        for (const DeviceInfoPtr& d : m_devices) {
            const SearchDeviceRecord& r = d->searchRecord;
            if (FixedText(r.ip) != key.first || LowerAscii(FixedText(r.mac)) != LowerAscii(key.second))
                continue;
            CGIConfigDevice device;
            device.ip = key.first;
            device.mac = key.second;
            device.port = r.port;
            device.webPort = r.webPort;
            device.user = FixedText(d->userName);
            device.password = FixedText(d->password);
            device.devType = FixedText(r.deviceType);
            device.serial = FixedText(r.serialNumber);
            device.p2p = d->p2pLogin;
            chosen.push_back(device);
            break;
        }
    m_logic->StartConfig(chosen);
}

void CCGIConfigEventImp::SetWorkbookPath(const std::string& path)
{
    m_workbookPath = path;
    if (m_pPath)
        m_pPath->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(path).c_str());
}

void CCGIConfigEventImp::OnSelectWorkbook()
{
    if (m_logic->IsRunning()) {
        Message(u"Setting,please wait...");
        return;
    }
    const std::string path = m_host.chooseWorkbook ? m_host.chooseWorkbook() : std::string();
    if (!path.empty())
        SetWorkbookPath(path);
}

void CCGIConfigEventImp::OnDownloadTemplate()
{
    std::u16string chosen;
    const bool picked = m_host.chooseTemplateSave ? m_host.chooseTemplateSave(&chosen)
                                                  : ChooseTemplateSavePath(u"BatchCGITemplate", Wnd(), &chosen);
    if (!picked)
        return;
    std::string target = SF_SOFT_BASE::WideToUtf8(chosen);
    if (QFileInfo(QString::fromStdString(target)).suffix().compare(QStringLiteral("xlsx"), Qt::CaseInsensitive) != 0)
        target += ".xlsx";
    const std::string folder =
        m_host.programFolder.empty() ? SF_SOFT_BASE::WideToUtf8(GetAppDirPath()) : m_host.programFolder;
    const std::string source = folder + "/BatchCGITemplate.xlsx";
    if (!QFileInfo(QString::fromStdString(source)).isFile()) {
        ShowMessage(GetLangTextString(u"Templet download failed.") + u"\n" + SF_SOFT_BASE::Utf8ToWide(source) + u": " +
                    SF_SOFT_BASE::Utf8ToWide(std::strerror(ENOENT)));
        return;
    }
    // The chosen file keeps its old contents unless the whole template arrived.
    int error = 0;
    if (!SF_SOFT_BASE::CopyFileReplacing(source, target, std::function<bool()>(), &error)) {
        ShowMessage(GetLangTextString(u"Templet download failed.") + u"\n" + SF_SOFT_BASE::Utf8ToWide(target) + u": " +
                    SF_SOFT_BASE::Utf8ToWide(std::strerror(error ? error : EIO)));
        return;
    }
    Message(u"Templet download succeed.");
}

void CCGIConfigEventImp::OnExecWorkbook()
{
    CSaveBatchToExcel workbook(false);
    if (workbook.CheckExcelInstalled() != 0 && CheckOfficeExist() != 0) {
        workbook.CloseExcel();
        Message(u"Microsoft Excel not installed,Please install Microsoft office 2010");
        return;
    }
    const QFileInfo file(QString::fromStdString(m_workbookPath));
    if (!file.isFile()) {
        workbook.CloseExcel();
        Message(u"Microsoft Excel not installed,Please install Microsoft office 2010");
        return;
    }
    // A refused workbook says why.
    if (!workbook.OpenExcel(m_workbookPath)) {
        ShowMessage(GetLangTextString(u"Open Excel failed.") + u"\n" +
                    QString::fromStdString(workbook.LastError()).toStdU16String());
        workbook.CloseExcel();
        return;
    }
    if (IsWorkbookOpenElsewhere(m_workbookPath) || !file.isWritable()) {
        workbook.CloseExcel();
        Message(u"This excel file has been opened,please save as another file.");
        return;
    }
    CgiRows rows;
    workbook.ReadCgiConfigSheet(rows);
    const BatchSheetFault fault = workbook.SheetFault();
    workbook.CloseExcel();
    if (fault != BatchSheetFault::None) {
        ShowMessage(BatchSheetFaultText(fault, workbook.FaultSheet(), BatchModeSheetName(workbook.FaultSheet())));
        return;
    }
    // A number where a text belongs may not be what was typed: nothing runs.
    if (!workbook.RefusedCell().empty()) {
        ShowMessage(SF_SOFT_BASE::Utf8ToWide(workbook.RefusedCell()));
        return;
    }
    for (auto& row : rows)
        CopyFixedUtf8(row.szExcelPath, m_workbookPath);
    m_logic->StartConfigCGICmd(rows);
}

void CCGIConfigEventImp::ShowResultDetails(const std::string& ip, const std::string& mac, const std::u16string& text)
{
    const int code = m_logic->GetConfigResult(ip, mac);
    if (code == 0 || !m_host.showDetails)
        return;
    m_host.showDetails(text, code, m_logic->GetConfigErrorList(ip, mac),
                       SF_SOFT_BASE::Utf8ToWide(m_logic->GetConfigReason(ip, mac)));
}

void CCGIConfigEventImp::FilterDevices(const std::string& text)
{
    m_filter = text;
    LoadDevices();
}

bool CCGIConfigEventImp::MatchesFilter(const SearchDeviceRecord& r) const
{
    std::string filter = m_filter;
    ToUpperAscii(filter);
    if (filter.empty())
        return true;
    std::string type = FixedText(r.deviceType);
    ToUpperAscii(type);
    return type.find(filter) != std::string::npos || FixedText(r.ip).find(filter) != std::string::npos;
}

void CCGIConfigEventImp::ShowInTree(const DeviceInfoPtr& device)
{
    const SearchDeviceRecord& r = device->searchRecord;
    if (!MatchesFilter(r))
        return;
    const std::string ip = FixedText(r.ip);
    m_tree->InsertDevice(GroupName(GetDeviceGroupType(FixedText(r.deviceType))), ip, FixedText(r.mac));
    m_itemIp[device.get()] = ip;
}

void CCGIConfigEventImp::RemoveFromTree(const DeviceInfoPtr& device)
{
    const std::string* shown = m_itemIp.Find(device.get());
    if (!shown)
        return;
    m_tree->RemoveDevice(*shown, FixedText(device->searchRecord.mac));
    m_itemIp.Erase(device.get());
}

void CCGIConfigEventImp::LoadDevices()
{
    m_tree->ClearTree();
    m_itemIp.clear();
    for (const DeviceInfoPtr& d : m_devices)
        ShowInTree(d);
    if (m_tree->GetTreeCtrl())
        m_tree->GetTreeCtrl()->ExpangAll();
}

void CCGIConfigEventImp::MirrorDeviceList(const std::shared_ptr<CDeviceListUILogic>& list, bool shown)
{
    // A rebuild is a reset with the whole list, as the first notice is.
    FollowDeviceList(m_mirror, list, weak_from_this(), &CCGIConfigEventImp::ApplyDeviceNotice,
                     &CCGIConfigEventImp::ApplyDeviceNotice, shown);
}

void CCGIConfigEventImp::ShowPage(int show)
{
    if (m_pView)
        m_pView->ShowWindow(show);
    if (m_mirror)
        m_mirror->SetShown(show != 0);
    if (show && m_rowsLeftOut > 0) {
        const int leftOut = m_rowsLeftOut;
        m_rowsLeftOut = 0;
        ShowMessage(QString::fromStdU16String(
                        GetLangTextString(u"%1: %2 of its commands were left out. The page takes at most %3 "
                                          u"commands of at most 4095 characters each; shorten the file to use them."))
                        .arg(QString::fromUtf8(GuiSettingsJsonFile(m_host.uiLanguage)))
                        .arg(leftOut)
                        .arg(static_cast<int>(kMaxGuiRows))
                        .toStdU16String());
    }
}

// Only what changed moves in the tree; a changed device takes its place anew
// (its address or kind may have changed) and keeps its check.
void CCGIConfigEventImp::ApplyDeviceNotice(const DeviceListNotice& n)
{
    if (!m_tree)
        return;
    if (n.reset) {
        m_devices.clear();
        m_itemIp.clear();
        m_tree->ClearTree();
    }
    for (const DeviceInfoPtr& device : n.removed) {
        RemoveFromTree(device);
        m_devices.erase(std::remove(m_devices.begin(), m_devices.end(), device), m_devices.end());
    }
    for (const DeviceInfoPtr& device : n.changed) {
        const bool stored = std::find(m_devices.begin(), m_devices.end(), device) != m_devices.end();
        if (!stored) {
            if (device->searchRecord.ipVersion == 4) {
                m_devices.push_back(device);
                ShowInTree(device);
            }
            continue;
        }
        const std::string* shown = m_itemIp.Find(device.get());
        bool checked = false;
        if (shown)
            if (void* item = m_tree->FindDeviceItem(*shown, FixedText(device->searchRecord.mac)))
                checked = m_tree->GetTreeCtrl()->GetCheck(item) != 0;
        RemoveFromTree(device);
        ShowInTree(device);
        if (checked)
            if (void* item = m_tree->FindDeviceItem(FixedText(device->searchRecord.ip),
                                                    FixedText(device->searchRecord.mac)))
                m_tree->GetTreeCtrl()->SetCheck(item, 1);
    }
    for (const DeviceInfoPtr& device : n.added)
        if (device->searchRecord.ipVersion == 4) {
            m_devices.push_back(device);
            ShowInTree(device);
        }
    if (m_tree->GetTreeCtrl())
        m_tree->GetTreeCtrl()->ExpangAll();
}

void CCGIConfigEventImp::SetResultMark(const std::string& ip, const std::string& mac, int code)
{
    m_tree->SetResultMark(ip, mac, code);
}

void CCGIConfigEventImp::ClearResultMark(const std::string& ip, const std::string& mac)
{
    m_tree->ClearResultMark(ip, mac);
}
