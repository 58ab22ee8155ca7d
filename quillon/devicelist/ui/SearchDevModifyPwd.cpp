// The device list's side of the batch password change: the dialog, the run
// over the checked rows and the rows' "Result" buttons.
#include "devicelist/ui/SearchDevEventImp.h"
#include "base/SFFixedText.h"
#include "corvalink/corvalink.h"
#include "devicestore/DeviceListUILogic.h"
#include "devicestore/IDeviceListHost.h"
#include "helper/ErrorText.h"
#include "helper/LangText.h"
#include "helper/ui/SkinnedControls.h"
#include "pwdconfig/IModifyPwdListView.h"
#include "pwdconfig/ModifyPwdRecords.h"
#include "pwdconfig/ModifyPwdUILogic.h"
#include "pwdconfig/ui/ModifyPwdFileDlg.h"
#include "security/WipeSecret.h"
#include "session/LoginAccount.h"
#include "widgets/SFListCtrl.h"

namespace {
const int kResultColumn = 5;
const int kResultButton = 2139;

// Reaches the list control of the page for as long as the page lives.
class CListPageView : public IModifyPwdListView
{
public:
    explicit CListPageView(std::weak_ptr<CSearchDevEventImp> page) : m_page(std::move(page)) {}
    bool MatchRow(int row, const std::string& mac, const std::string& ip) override
    {
        auto page = m_page.lock();
        return page && page->MatchRow(row, mac, ip);
    }
    void ReportStopped() override
    {
        auto page = m_page.lock();
        if (auto host = std::dynamic_pointer_cast<IDeviceListHost>(page ? page->GetMainFrame() : nullptr))
            host->NotifyModuleStopped(3);
    }
    void SetHeaderSortEnable(bool enable) override
    {
        if (auto page = m_page.lock())
            page->SetHeaderSortEnable(enable);
    }
    void ShowLoginFailed(int row) override
    {
        CSFListCtrl* list = List();
        if (list && row >= 0 && row < list->GetItemCount())
            list->SetItemPicture(row, kResultColumn, u"/error.png");
    }
    void ShowResult(int row, bool success, unsigned long data) override
    {
        CSFListCtrl* list = List();
        if (!list || row < 0 || row >= list->GetItemCount())
            return;
        ImageButtonStyle style = ResultButtonSkin(success);
        // Drawn by the list: a run over thousands of rows leaves no widget per row.
        list->AddPaintedOperateBtn(row, kResultColumn, kResultButton, GetLangText(u"Result"), style, 16, 16, 100, true,
                                   false);
        list->SetItemData(row, data, 0);
    }

private:
    CSFListCtrl* List()
    {
        auto page = m_page.lock();
        return page ? page->GetListCtrl() : nullptr;
    }
    std::weak_ptr<CSearchDevEventImp> m_page;
};
} // namespace

void CSearchDevEventImp::CreateModifyPwd()
{
    m_pModifyPwdView = std::make_shared<CListPageView>(std::static_pointer_cast<CSearchDevEventImp>(shared_from_this()));
    m_pModifyPwdUILogic = CreateModifyPwdUILogic(m_pModifyPwdView);
}

std::shared_ptr<CModifyPwdFileDlg> CSearchDevEventImp::GetModifyPwdDlg()
{
    if (m_pModifyPwdDlg || !PageWnd())
        return m_pModifyPwdDlg;
    std::weak_ptr<CSearchDevEventImp> self = std::static_pointer_cast<CSearchDevEventImp>(shared_from_this());
    m_pModifyPwdDlg = CreateModifyPwdFileDlg(PageWnd(), [self]() {
        if (auto page = self.lock())
            page->StartModifyPwd();
    });
    return m_pModifyPwdDlg;
}

void CSearchDevEventImp::RunModifyPwdDialog(int count)
{
    if (!m_pModifyPwdUILogic)
        return;
    // One run at a time: a second one would drop the records of the first.
    if (m_pModifyPwdUILogic->IsRunning())
        return Message(u"Modifying,please wait...", PageWnd());
    if (!GetModifyPwdDlg())
        return;
    m_pModifyPwdDlg->InitDialog(count);
    m_pModifyPwdDlg->GetDialog()->CenterWindow(nullptr);
    m_pModifyPwdDlg->GetDialog()->DoModalDlg();
}

void CSearchDevEventImp::StartModifyPwd()
{
    if (!m_pModifyPwdDlg || !m_pModifyPwdUILogic || m_pModifyPwdUILogic->IsRunning())
        return;
    auto list = DeviceList();
    if (!list)
        return;
    SetHeaderSortEnable(false);
    std::string newPassword, oldPassword;
    m_pModifyPwdDlg->GetPasswords(newPassword, oldPassword);
    m_pModifyPwdUILogic->SetPasswords(oldPassword, newPassword);
    m_pModifyPwdUILogic->SetLoginUser(m_pModifyPwdDlg->GetLoginUser());
    WipeSecret(newPassword);
    WipeSecret(oldPassword);
    m_pModifyPwdDlg->ClearPasswords();
    m_pModifyPwdUILogic->ClearDevices();
    const int count = m_pListCtrl->GetItemCount();
    for (int row = 0; row < count; ++row)
        if (m_pListCtrl->IsCheck(row))
            m_pListCtrl->SetItemPicture(row, kResultColumn, u"");
    for (int row = 0; row < count; ++row) {
        if (!m_pListCtrl->IsCheck(row))
            continue;
        if (DeviceInfoPtr device = GetDeviceByRow(row)) {
            // The system configuration page keeps that such a device takes part.
            const std::string vendor = FixedText(device->searchRecord.vendor);
            if (vendor == "Private" || (vendor.empty() && device->searchRecord.privateMark == 0))
                if (auto host = GetMainFrame())
                    host->OwnProtocolPasswordChange();
            m_pModifyPwdUILogic->AddDevice(device, row);
        }
    }
    m_pModifyPwdUILogic->StartPwdConfig();
}

void CSearchDevEventImp::ShowModifyPwdResult()
{
    const unsigned long data = m_pListCtrl->GetItemData(m_nCurRow, 0);
    std::u16string text = data == 0 ? GetLangTextString(u"Success") : GetDeviceErrorText(data);
    // A device that refused the dialog's login user: which one, and where it is typed.
    const DeviceInfoPtr device = GetDeviceByRow(m_nCurRow);
    if (data != 0 && device && m_pModifyPwdUILogic &&
        m_pModifyPwdUILogic->RefusedLoginUser(FixedText(device->searchRecord.ip), FixedText(device->searchRecord.mac),
                                              data))
        // The hint names the field that was wrong: a known user with a wrong password is the Old Password's.
        text += u"\n" + TriedAccountNote(LocalToUtf8(m_pModifyPwdUILogic->RunLoginUser())) + u" " +
                GetLangTextString(data == CORVA_ERR_PASSWORD
                                      ? u"The Old Password of the Modify Password dialog is wrong for this account: "
                                        u"type the devices' password there."
                                      : u"This is the Login User of the Modify Password dialog: type the devices' "
                                        u"user name there.");
    if (auto frame = m_pMainFrame.lock())
        frame->ShowResultDetails(m_szIP, GetLangTextString(u"Modify Passwprd"), text);
}
