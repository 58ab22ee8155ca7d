#include "upgrade/ui/UpgradeFileDlg.h"
#include "base/SFStreamConvert.h"

#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "upgrade/UpgradePackage.h"
#include "upgrade/ui/UpgradeDialogControls.h"
#include "upgrade/ui/UpgradeEventImp.h"
#include "widgets/SFFileDialog.h"
#include "widgets/SFWindowStyles.h"

#include <QString>

namespace {
const int kWidth = 600;
const int kHeight = 220;
const unsigned int kTypeBox = 1516;
const unsigned int kClearBox = 1517;
const unsigned int kAppChoice = 1570;
const unsigned int kAndroidChoice = 1571;

std::u16string Title(int count)
{
    return QString::fromStdU16String(GetLangTextString(u"Batch Upgrade  ( Selected number of devices:%1 )"))
        .arg(count)
        .toStdU16String();
}
} // namespace

CUpgradeFileDlg::CUpgradeFileDlg(std::weak_ptr<CUpgradeEventImp> page, void* parent)
    : CUpgradeDlgBase(std::move(page), parent, kWidth, kHeight, kTypeBox), m_title(Title(0))
{
}

CUpgradeFileDlg::~CUpgradeFileDlg() { DestroyDialog(); }

std::shared_ptr<CUpgradeFileDlg> CUpgradeFileDlg::Create(std::weak_ptr<CUpgradeEventImp> page, void* parent)
{
    return MakeUpgradeDlg<CUpgradeFileDlg>(std::move(page), parent);
}

void CUpgradeFileDlg::InitDlg() { CreateFrame(m_title.c_str()); }

int CUpgradeFileDlg::OnInitDialog(int build)
{
    if (!build)
        return 1;
    void* wnd = CreateCloseButtonInFrame();
    m_pPathLabel = CreateUpgradeLabel(u"Upgrade File Path:", RECT{60, 60, 160, 85}, wnd);
    m_pEditPath = CreateSFEditCtrl(nullptr, 1);
    m_pEditPath->SetSkin(u"bg_edit.png");
    m_pEditPath->Create(WS_VISIBLE, RECT{180, 55, 430, 83}, wnd, 0, false, 0);
    m_pTypeLabel = CreateUpgradeLabel(u"Upgrade Type:", RECT{60, 110, 160, 135}, wnd);
    m_pAppChoice = CreateCheckBox(GetLangText(u"APP"), kAppChoice, wnd, this, false);
    m_pAppChoice->MoveWindow(180, 105, 100, 28);
    m_pAppChoice->ShowWindow(0);
    m_pAndroidChoice = CreateCheckBox(GetLangText(u"Android"), kAndroidChoice, wnd, this, false);
    m_pAndroidChoice->MoveWindow(290, 105, 100, 28);
    m_pAndroidChoice->SetCheck(1);
    m_pAndroidChoice->ShowWindow(0);
    m_pTypeBox = CreateUpgradeTypeBox(kTypeBox, RECT{180, 105, 330, 133}, wnd, this);
    m_pBtnBrowse = CreateStyledButton(GetLangText(u"Browse"), 1104, wnd, this, 0);
    // 72 x 25 beside the path box: its caption needs no more.
    m_pBtnBrowse->MoveWindow(440, 55, 72, 25);
    m_pClearLabel = CreateUpgradeLabel(u"Clear Config:", RECT{60, 160, 160, 185}, wnd);
    m_pClearBox = CreateClearConfigBox(kClearBox, RECT{180, 160, 196, 176}, wnd, this);
    CreateOKButton(wnd);
    return 1;
}

void CUpgradeFileDlg::SetDeviceGroup(int group)
{
    EnsureBuilt();
    m_group = group;
    const bool door = group == DEV_PAGE_VDP;
    const bool android = group == DEV_PAGE_ANDROID;
    if (m_pTypeLabel)
        m_pTypeLabel->ShowWindow(door || android ? 1 : 0);
    if (m_pTypeBox) {
        m_pTypeBox->ShowWindow(door ? 1 : 0);
        if (door)
            m_pTypeBox->SetCurSel(0);
    }
    if (m_pClearLabel)
        m_pClearLabel->ShowWindow(door ? 1 : 0);
    if (m_pClearBox)
        m_pClearBox->ShowWindow(door ? 1 : 0);
    if (m_pAppChoice)
        m_pAppChoice->ShowWindow(android ? 1 : 0);
    if (m_pAndroidChoice)
        m_pAndroidChoice->ShowWindow(android ? 1 : 0);
}

void CUpgradeFileDlg::SetSelectedCount(int count)
{
    EnsureBuilt();
    m_title = Title(count);
    if (m_pDialog)
        m_pDialog->SetWindowTextW(m_title.c_str());
    if (m_pEditPath)
        m_pEditPath->SetWindowTextW(u"");
    EnableOK(false);
}

void CUpgradeFileDlg::EnableOK(bool enable)
{
    m_okEnabled = enable;
    if (m_pBtnOK)
        m_pBtnOK->EnableWindow(enable ? 1 : 0);
}

void CUpgradeFileDlg::Message(const char16_t* text, const char16_t* title)
{
    const std::u16string body = GetLangTextString(text);
    const std::u16string head = GetLangTextString(title);
    ShowMessageBox(body.c_str(), head.c_str(), ISFDialogEvent::GetUIWnd(), 0, 0);
}

void CUpgradeFileDlg::Dlg_OnCancel()
{
    EnsureBuilt();
    if (m_pEditPath)
        m_pEditPath->SetWindowTextW(u"");
}

void CUpgradeFileDlg::RADIO_OnClicked(int, int id, POINT)
{
    if (id != int(kAppChoice) && id != int(kAndroidChoice))
        return;
    EnsureBuilt();
    const bool app = id == int(kAppChoice);
    if (m_pAppChoice)
        m_pAppChoice->SetCheck(app ? 1 : 0);
    if (m_pAndroidChoice)
        m_pAndroidChoice->SetCheck(app ? 0 : 1);
}

void CUpgradeFileDlg::OnBtnClose()
{
    if (m_pDialog)
        m_pDialog->MFCCancel();
}

void CUpgradeFileDlg::OnBtnBrowse()
{
    EnsureBuilt();
    if (m_group == DEV_PAGE_ANDROID) {
        BrowseAppPackage();
        return;
    }
    char16_t buffer[520] = {};
    if (!ShowSFFileDialog(nullptr, buffer, 520, 1, nullptr, nullptr, nullptr, 0x800006, u"*.bin",
                          ISFDialogEvent::GetUIWnd()))
        return;
    TakeBrowsedPath(buffer);
}

void CUpgradeFileDlg::BrowseAppPackage()
{
    const bool app = m_pAppChoice && m_pAppChoice->GetCheck();
    char16_t buffer[256] = {};
    if (!ShowSFFileDialog(nullptr, buffer, 256, 1, nullptr, nullptr, nullptr, 0x800006, app ? u"*.apk" : u"*.zip",
                          ISFDialogEvent::GetUIWnd()))
        return;
    TakeBrowsedPath(buffer);
}

void CUpgradeFileDlg::TakeBrowsedPath(const std::u16string& chosen)
{
    EnsureBuilt();
    const std::string path = SF_SOFT_BASE::WideToUtf8(chosen);
    const PackageCheck check = m_group == DEV_PAGE_ANDROID
                                   ? CheckAppPackage(path, m_pAppChoice && m_pAppChoice->GetCheck())
                                   : CheckUpgradePackage(path);
    if (!check.ok) {
        Message(check.message, check.title);
        return;
    }
    if (m_pEditPath)
        m_pEditPath->SetWindowTextW(chosen.c_str());
    EnableOK(true);
}

std::string CUpgradeFileDlg::PathInBox() const
{
    char16_t buffer[260] = {};
    if (m_pEditPath)
        m_pEditPath->GetWindowTextW(buffer, 260);
    return SF_SOFT_BASE::WideToUtf8(buffer);
}

void CUpgradeFileDlg::OnBtnOK()
{
    EnsureBuilt();
    // Enter acts as OK only while OK can be pressed.
    if (!m_okEnabled)
        return;
    std::shared_ptr<CUpgradeEventImp> page = m_page.lock();
    const std::string path = PathInBox();
    if (path.empty()) {
        Message(u"Please select the upgrade file path.", u"Attention");
        return;
    }
    // The box is editable: what it holds now is checked again.
    PackageCheck check;
    if (m_group == DEV_PAGE_ANDROID) {
        const bool app = m_pAppChoice && m_pAppChoice->GetCheck();
        if (page)
            page->SetAppZipPackage(!app);
        check = CheckAppPackage(path, app);
    } else {
        check = CheckUpgradePackage(path);
    }
    if (!check.ok) {
        Message(check.message, check.title);
        return;
    }
    UpgradeSetting setting = ReadUpgradeSetting(m_group, m_pTypeBox, m_pClearBox);
    if (m_group != DEV_PAGE_VDP)
        setting.clearConfig = false;
    if (!ConfirmConfigDeletion(setting, ISFDialogEvent::GetUIWnd()))
        return;
    m_packagePath = path;
    if (page)
        page->SetVdpOption(setting);
    if (m_pDialog)
        m_pDialog->ShowWindow(0);
    if (page)
        page->StartUpgradeAll(m_packagePath);
}
