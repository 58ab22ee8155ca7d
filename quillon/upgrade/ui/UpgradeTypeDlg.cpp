#include "upgrade/ui/UpgradeTypeDlg.h"

#include "helper/LangText.h"
#include "helper/ui/SkinnedControls.h"
#include "upgrade/ui/UpgradeDialogControls.h"
#include "upgrade/ui/UpgradeEventImp.h"

namespace {
const int kWidth = 350;
const int kHeight = 220;
const unsigned int kTypeBox = 1514;
const unsigned int kClearBox = 1515;
} // namespace

CUpgradeTypeDlg::CUpgradeTypeDlg(std::weak_ptr<CUpgradeEventImp> page, void* parent)
    : CUpgradeDlgBase(std::move(page), parent, kWidth, kHeight, kTypeBox)
{
}

CUpgradeTypeDlg::~CUpgradeTypeDlg() { DestroyDialog(); }

std::shared_ptr<CUpgradeTypeDlg> CUpgradeTypeDlg::Create(std::weak_ptr<CUpgradeEventImp> page, void* parent)
{
    return MakeUpgradeDlg<CUpgradeTypeDlg>(std::move(page), parent);
}

void CUpgradeTypeDlg::InitDlg() { CreateFrame(GetLangText(u"Upgrade Setting")); }

int CUpgradeTypeDlg::OnInitDialog(int build)
{
    if (!build)
        return 1;
    void* wnd = CreateCloseButtonInFrame();
    m_pTypeLabel = CreateUpgradeLabel(u"Upgrade Type:", RECT{20, 75, 120, 100}, wnd);
    m_pTypeBox = CreateUpgradeTypeBox(kTypeBox, RECT{130, 70, 280, 98}, wnd, this);
    m_pClearLabel = CreateUpgradeLabel(u"Clear Config:", RECT{20, 135, 120, 160}, wnd);
    m_pClearBox = CreateClearConfigBox(kClearBox, RECT{130, 135, 146, 151}, wnd, this);
    CreateOKButton(wnd);
    return 1;
}

void CUpgradeTypeDlg::SetDeviceGroup(int group)
{
    m_group = group;
    if (group != DEV_PAGE_VDP)
        return;
    EnsureBuilt();
    if (m_pTypeBox) {
        m_pTypeBox->SetCurSel(0);
        m_pTypeBox->ShowWindow(1);
    }
    for (CSFStatic* label : {m_pTypeLabel, m_pClearLabel})
        if (label)
            label->ShowWindow(1);
    if (m_pClearBox)
        m_pClearBox->ShowWindow(1);
}

void CUpgradeTypeDlg::OnBtnOK()
{
    EnsureBuilt();
    const UpgradeSetting setting = ReadUpgradeSetting(m_group, m_pTypeBox, m_pClearBox);
    if (!ConfirmConfigDeletion(setting, ISFDialogEvent::GetUIWnd()))
        return;
    std::shared_ptr<CUpgradeEventImp> page = m_page.lock();
    if (page)
        page->SetVdpOption(setting);
    if (m_pDialog)
        m_pDialog->ShowWindow(0);
    if (page)
        page->StartUpgradeRow();
    if (m_pDialog)
        m_pDialog->MFCOK();
}

void CUpgradeTypeDlg::OnBtnClose()
{
    if (std::shared_ptr<CUpgradeEventImp> page = m_page.lock())
        page->SetVdpOption(UpgradeSetting{});
    if (m_pDialog)
        m_pDialog->MFCCancel();
}
