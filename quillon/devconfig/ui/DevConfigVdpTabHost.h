#pragma once
// The door-phone tab of the configuration page: made when first needed,
// placed in the settings area and switched by device group, with the worker
// operations it drives, which follow the session's door-phone worker. It hosts
// the tab (IVDPTabHost) and is the logic's door-phone view.
#include "devconfig/DevConfigDoorPhoneView.h"
#include "vdpconfig/ui/VDPConfigTabEventImp.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CDevConfigWindowLogic;
class CLoginUILogic;
class CLoginVDPLogic;
class CVDPOperations;

// What the door-phone tab's host needs of the page.
class IDevConfigVdpPage
{
public:
    virtual ~IDevConfigVdpPage() = default;
    // The page's controls are built: the tab's operations wait for them.
    virtual bool ContentsBuilt() const = 0;
    // The page's window while its controls are there, else null: the tab is made in it.
    virtual void* ContentsWindow() const = 0;
    // The window the tab's dialogs open over: the page's, or its parent before it has one.
    virtual void* DialogParent() const = 0;
    // The settings area right of the trees.
    virtual int SettingsWidth() const = 0;
    virtual int SettingsHeight() const = 0;
    // The page's message box (type 0 OK, 1 OK and Cancel): 1 confirmed, 2 closed.
    virtual int MessageBox(const std::u16string& text, const std::u16string& title, int type) = 0;
    virtual void HideConfigButton() = 0;
};

class CDevConfigVdpTabHost
    : public IVDPTabHost
    , public IDevConfigDoorPhoneView
    , public std::enable_shared_from_this<CDevConfigVdpTabHost>
{
public:
    CDevConfigVdpTabHost(IDevConfigVdpPage& page, std::shared_ptr<CDevConfigWindowLogic> logic);
    CDevConfigVdpTabHost(const CDevConfigVdpTabHost&) = delete;
    CDevConfigVdpTabHost& operator=(const CDevConfigVdpTabHost&) = delete;

    // Makes the tab, hidden, once the page's controls are there; its
    // indoor-monitor tab follows in the next turn.
    void BuildTab();
    // The tab, made when first asked for; GetBuiltTab makes nothing.
    CVDPConfigTabEventImp* GetTab()
    {
        BuildTab();
        return m_tab.get();
    }
    CVDPConfigTabEventImp* GetBuiltTab() const { return m_tab.get(); }
    // Fits the tab to the settings area as the page is laid out.
    void Place();
    // The frame no longer shows the tab.
    void Hide();
    // A door phone's result: the indoor monitor's (kind 9) or door station's
    // (kind 8) section, the failure kind, the library error, the result code and a note.
    typedef std::function<void(const std::string&, int, int, int, uint32_t, int, const std::u16string&)>
        ResultDetailsFn;
    void SetResultDetailsHandler(ResultDetailsFn handler) { m_resultDetails = std::move(handler); }

    // IVDPTabHost
    void* GetVDPTabParent() override { return m_page.DialogParent(); }
    std::shared_ptr<CLoginUILogic> GetLoginUILogic() override;
    std::shared_ptr<CVDPOperations> GetVDPOperations() override;
    bool IsVDPBusy() override;
    void SetVDPBusy(bool busy) override;
    void ReloadDevice() override;
    void HideConfigButton() override { m_page.HideConfigButton(); }
    int ShowTabMessage(const std::u16string& text, const std::u16string& title) override
    {
        return m_page.MessageBox(text, title, 0);
    }
    int ShowTabQuestion(const std::u16string& text, const std::u16string& title) override
    {
        return m_page.MessageBox(text, title, 1);
    }
    void ShowApplyButton(bool show) override;

    // IDevConfigDoorPhoneView
    void ShowVDPTab(int deviceGroup, bool show) override;
    void PrepareVDPTab(int deviceGroup) override;
    void EnableVDPControls(bool enable) override;
    bool CheckVDPInput() override;
    bool PrepareVDPRun(int kind) override;
    int VDPRunSection(int kind) override;
    void ShowVDPResultDetails(const std::string& address, int kind, int section, int failDetail, uint32_t deviceError,
                              int code, const std::u16string& note) override;
    void ResetZDHTab(int kind) override;
    void ResetZDHFields() override;
    void SetCommGlobal(const std::shared_ptr<tagCFG_COMMGLOBAL_INFO>& record) override;
    void SetAlarmZone(const std::shared_ptr<tagCFG_ALARMIN_INFO>& record, int zone, int last) override;

private:
    IDevConfigVdpPage& m_page;
    std::shared_ptr<CDevConfigWindowLogic> m_logic;
    // The tab and the worker operations it drives, attached to the session's door-phone worker.
    std::shared_ptr<CVDPConfigTabEventImp> m_tab;
    std::shared_ptr<CVDPOperations> m_ops;
    std::weak_ptr<CLoginVDPLogic> m_worker;
    int m_group = 0;
    ResultDetailsFn m_resultDetails;
};
