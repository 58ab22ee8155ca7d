#pragma once
// The templates page of the main window: two mode buttons, "Template Manager"
// and "Template Application", over the manager page and the application page,
// of which one is shown at a time. It hands the device list's filter and
// insertion calls to the application page. Interface thread only.
#include "devicestore/DeviceListNotice.h"
#include "main/MainFramePageBase.h"
#include "template/ui/ITemplateEditHost.h"
#include "widgets/SFWidgetFacade.h"

#include <functional>
#include <memory>

class CMainFrameEventImp;
class CDeviceListUILogic;
class CTemplateUsingEventImp;
class CTemplateEditEventImp;

// What the page is given of the main window.
struct TemplatePageShell
{
    void* parentWindow = nullptr;
    std::weak_ptr<CMainFrameEventImp> owner;
    std::function<std::shared_ptr<CDeviceListUILogic>()> deviceList;
};

class CTemplateEventImp
    : public CMainFramePageBase
    , public ISFRadioBoxEvent
    , public ITemplateEditHost
    , public std::enable_shared_from_this<CTemplateEventImp>
{
public:
    explicit CTemplateEventImp(TemplatePageShell shell);
    ~CTemplateEventImp() override;
    // With deferContents the view is made empty and its controls and the two
    // sub-pages are built when the page is first shown, or when a sub-page is
    // first asked for.
    static std::shared_ptr<CTemplateEventImp> Create(TemplatePageShell shell, bool deferContents = false);

    CSFView* GetView() const { return m_pView; }
    std::shared_ptr<CTemplateEditEventImp> GetEditPage() { BuildContents(); return m_spEditPage; }
    std::shared_ptr<CTemplateUsingEventImp> GetUsingPage()
    {
        BuildContents();
        MakeUsingPage();
        return m_spUsingPage;
    }
    // What the device list asks while it fills; it builds nothing.
    bool IsFillingTree() const;
    std::shared_ptr<CTemplateEditEventImp> GetBuiltEditPage() const { return m_spEditPage; }
    std::shared_ptr<CTemplateUsingEventImp> GetBuiltUsingPage() const { return m_spUsingPage; }
    std::weak_ptr<CMainFrameEventImp> GetOwner() const { return m_shell.owner; }

    // ITemplateEditHost (the manager page and its file dialogs)
    // Nonzero shows the application page, 0 the manager page.
    void SwitchMode(int apply) override;
    std::shared_ptr<ITemplateUsingTarget> GetUsingTarget() override;
    std::shared_ptr<CDeviceListUILogic> GetDeviceListUILogic() override;

    // The application page's tree, filled anew from the device list for each
    // template chosen (the rebuild the page asks for through its follower).
    bool FilterDevice(const SearchDeviceRecord& record);
    void InsertDevice(const SearchDeviceRecord& record, bool conflict, int position);
    void FillApplyTree(const DeviceListNotice& notice);
    // Between two fills the tree keeps what it shows.
    void KeepApplyTree(const DeviceListNotice&) {}
    // Follows the device list from the first call on; null without a list.
    std::shared_ptr<CDeviceListMirror> DeviceListFollower();

    // ISFViewEvent
    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(unsigned int type, int width, int height) override;
    // ISFRadioBoxEvent
    void RADIO_OnClicked(int checked, int id, POINT point) override;

    SF_BEGIN_MSG_MAP(CTemplateEventImp)
    SF_END_MSG_MAP()

    // Test access.
    CSFRadioBox* GetManagerRadio() const { return m_pRadioManager; }
    CSFRadioBox* GetApplyRadio() const { return m_pRadioApply; }

private:
    int ContentsParts() const override { return 2; }
    void BuildContentsPart(int part) override;
    void BuildContents() override;
    void OnPageShown(bool shown) override;
    // The application page, made after the page's first drawing or when first asked for.
    void MakeUsingPage();
    void MakeSummaryRows();

    TemplatePageShell m_shell;
    std::shared_ptr<CDeviceListMirror> m_mirror;
    CSFRadioBox* m_pRadioManager = nullptr;
    CSFRadioBox* m_pRadioApply = nullptr;
    std::shared_ptr<CTemplateEditEventImp> m_spEditPage;
    std::shared_ptr<CTemplateUsingEventImp> m_spUsingPage;
    bool m_bMakingUsing = false;
};
