#include "devconfig/ui/DevConfigVdpTabHost.h"
#include "devconfig/ui/DevConfigControls.h"

#include "config/UIConfigStore.h"
#include "configsession/LoginUILogic.h"
#include "configsession/LoginVDPLogic.h"
#include "devconfig/DevConfigWindowLogic.h"
#include "vdpconfig/IVDPConfigTab.h"
#include "vdpconfig/VDPOperations.h"
#include "widgets/SFView.h"

#include <algorithm>
#include <utility>

CDevConfigVdpTabHost::CDevConfigVdpTabHost(IDevConfigVdpPage& page, std::shared_ptr<CDevConfigWindowLogic> logic)
    : m_page(page)
    , m_logic(std::move(logic))
{}

void CDevConfigVdpTabHost::BuildTab()
{
    if (m_tab || !m_page.ContentsWindow())
        return;
    // The interface language chooses the tab's forms and the worker's numbering rules.
    m_tab = CVDPConfigTabEventImp::CreateInstance(std::weak_ptr<IVDPTabHost>(shared_from_this()),
                                                  CUIConfigStore::Instance().GetValues().nLanguage, true, true, true);
    if (!m_tab)
        return;
    if (m_tab->GetWnd())
        m_tab->GetWnd()->ShowWindow(0);
    Place();
    // The operations already attached hand their results to the tab from now on.
    if (m_ops)
        m_ops->SetConfigTab(std::weak_ptr<IVDPConfigTab>(m_tab));
}

void CDevConfigVdpTabHost::PrepareVDPTab(int deviceGroup)
{
    BuildTab();
    GetVDPOperations();
    if (!m_tab)
        return;
    m_tab->PrepareFor(deviceGroup);
    m_tab->ClearDeviceValues();
}

std::shared_ptr<CLoginUILogic> CDevConfigVdpTabHost::GetLoginUILogic() { return m_logic->Session(); }

std::shared_ptr<CVDPOperations> CDevConfigVdpTabHost::GetVDPOperations()
{
    // The operations follow the session's door-phone worker; they must be in
    // place before the session posts a door phone's first read.
    auto session = m_logic->Session();
    std::shared_ptr<CLoginVDPLogic> worker = session ? session->GetVDPLogic() : nullptr;
    if (!worker || !m_page.ContentsBuilt())
        return nullptr;
    if (!m_ops || m_worker.lock() != worker) {
        m_ops = std::make_shared<CVDPOperations>();
        m_ops->Attach(worker);
        // A device's first read comes before any save sets it.
        m_ops->SetInterfaceLanguage(CUIConfigStore::Instance().GetValues().nLanguage);
        if (m_tab)
            m_ops->SetConfigTab(std::weak_ptr<IVDPConfigTab>(m_tab));
        m_worker = worker;
    }
    return m_ops;
}

bool CDevConfigVdpTabHost::IsVDPBusy() { return m_logic->IsVDPBusy(); }
void CDevConfigVdpTabHost::SetVDPBusy(bool busy) { m_logic->SetVDPBusy(busy); }
void CDevConfigVdpTabHost::ReloadDevice() { m_logic->SelectDevice(); }
void CDevConfigVdpTabHost::ShowApplyButton(bool show) { m_logic->SetVDPApplyOffered(show); }

void CDevConfigVdpTabHost::Place()
{
    if (!m_tab || !m_tab->GetWnd())
        return;
    // The management station's tab keeps the page's bottom bar; the others leave it free.
    const int height = m_group == 0x83 ? m_page.SettingsHeight() : m_page.SettingsHeight() - 50;
    m_tab->GetWnd()->MoveWindow(kDevConfigPageLeft, 0, std::max(m_page.SettingsWidth(), 0), std::max(height, 0));
}

void CDevConfigVdpTabHost::Hide()
{
    if (m_tab && m_tab->GetWnd())
        m_tab->GetWnd()->ShowWindow(0);
}

void CDevConfigVdpTabHost::ShowVDPTab(int deviceGroup, bool show)
{
    if (show)
        BuildTab();
    if (!m_tab || !m_tab->GetWnd())
        return;
    GetVDPOperations();
    if (show)
        m_group = deviceGroup;
    Place();
    // The station's panels are chosen before the tab shows: what it hides for
    // this kind of station is then never styled or drawn.
    if (show)
        m_tab->ApplyDeviceGroup(deviceGroup);
    m_tab->GetWnd()->ShowWindow(show);
}

void CDevConfigVdpTabHost::EnableVDPControls(bool enable)
{
    if (m_tab)
        m_tab->EnableControls(enable);
}

bool CDevConfigVdpTabHost::CheckVDPInput() { return m_tab && m_tab->CheckIndoorMonitorInput() != 0; }

bool CDevConfigVdpTabHost::PrepareVDPRun(int kind)
{
    if (!m_tab || !GetVDPOperations())
        return false;
    if (kind == 9)
        return m_tab->CheckIndoorMonitorInput() != 0;
    return kind == 8 && m_tab->PrepareDoorStationRun();
}

int CDevConfigVdpTabHost::VDPRunSection(int kind) { return m_tab ? m_tab->RunSection(kind) : -1; }

void CDevConfigVdpTabHost::ShowVDPResultDetails(const std::string& address, int kind, int section, int failDetail,
                                                uint32_t deviceError, int code, const std::u16string& note)
{
    if (m_resultDetails)
        m_resultDetails(address, kind, section, failDetail, deviceError, code, note);
}

void CDevConfigVdpTabHost::ResetZDHTab(int kind)
{
    BuildTab();
    if (m_tab)
        m_tab->ResetIndoorMonitor(kind);
}

void CDevConfigVdpTabHost::ResetZDHFields()
{
    BuildTab();
    if (m_tab)
        m_tab->ResetIndoorMonitorFields();
}

void CDevConfigVdpTabHost::SetCommGlobal(const std::shared_ptr<tagCFG_COMMGLOBAL_INFO>& record)
{
    if (CZDHConfigTabEventImp* monitor = m_tab ? m_tab->IndoorMonitorTab() : nullptr)
        monitor->SetCommGlobal(record);
}

void CDevConfigVdpTabHost::SetAlarmZone(const std::shared_ptr<tagCFG_ALARMIN_INFO>& record, int zone, int last)
{
    if (CZDHConfigTabEventImp* monitor = m_tab ? m_tab->IndoorMonitorTab() : nullptr)
        monitor->SetAlarmZone(record, zone, last);
}
