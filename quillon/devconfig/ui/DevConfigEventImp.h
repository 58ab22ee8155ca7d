#pragma once
// The device configuration window (page 2 of the main window): the device
// trees on the left (CDevConfigTreesView), the configuration page with its
// frame and settings tabs on the right, the door-phone tab in their place for
// a door phone (CDevConfigVdpTabHost), and full screen of the live preview
// (CDevConfigFullScreen). The widgets only draw the state of
// CDevConfigWindowLogic and hand user actions to it.
#include "devconfig/DevConfigView.h"
#include "devconfig/DevConfigWindowLogic.h"
#include "devconfig/ui/AcountDlg.h"
#include "devconfig/ui/DevConfigControls.h"
#include "devconfig/ui/DevConfigFullScreen.h"
#include "devconfig/ui/DevConfigIds.h"
#include "devconfig/ui/DevConfigImageControls.h"
#include "devconfig/ui/DevConfigPeriodControls.h"
#include "devconfig/ui/DevConfigTabControls.h"
#include "devconfig/ui/DevConfigTreesView.h"
#include "devconfig/ui/DevConfigVdpTabHost.h"
#include "devconfig/ui/VideoInfocusDlg.h"
#include "main/MainFramePageBase.h"
#include "pwdconfig/ui/ModifyPasswordDlg.h"
#include "threadtaskbase/SFLoopPass.h"
#include "widgets/SFWidgetFacade.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>

class CLoginUILogic;

class CDevConfigEventImp
    : public CMainFramePageBase
    , public ISFButtonEvent
    , public ISFComboBoxEvent
    , public ISFSliderCtrlEvent
    , public ISFRadioBoxEvent
    , public ISFEditCtrlEvent
    , public ISFRangeSliderCtrlEvent
    , public IDevConfigView
    , public IDevConfigVdpPage
    , public IDevConfigFullScreenPage
    , public std::enable_shared_from_this<CDevConfigEventImp>
{
public:
    // (text, title, type) -> 1 confirmed, 2 closed.
    typedef std::function<int(const std::u16string&, const std::u16string&, int)> MessageBoxFn;
    // Picks a folder; false when cancelled.
    typedef std::function<bool(std::string*)> ChooseFolderFn;

    CDevConfigEventImp(void* parentWindow, const std::shared_ptr<CLoginUILogic>& session);
    ~CDevConfigEventImp() override;
    CDevConfigEventImp(const CDevConfigEventImp&) = delete;
    CDevConfigEventImp& operator=(const CDevConfigEventImp&) = delete;

    // The settings panel (the device's tabs, the preview, the dialogs): on a
    // page built when first shown each tab waits until it shows, and the
    // whole panel until one of its controls is asked for. True once a tab is built.
    bool IsSettingsBuilt() const { return m_settingsBuilt; }
    std::shared_ptr<CDevConfigWindowLogic> GetLogic() const { return m_logic; }
    CSFView* GetSFView() const { return m_pView; }
    QWidget* GetWidget() const { return static_cast<QWidget*>(GetUIWnd()); }
    void SetMessageBox(MessageBoxFn box) { m_messageBox = std::move(box); }
    // The self-closing warning (text, title, ms); by default the program's timed message box.
    using TimedWarningFn = std::function<void(const std::u16string&, const std::u16string&, int)>;
    void SetTimedWarning(TimedWarningFn warning) { m_timedWarning = std::move(warning); }
    void SetChooseFolder(ChooseFolderFn choose) { m_chooseFolder = std::move(choose); }

    // The page's parts: the device trees, the door-phone tab, full screen of the preview.
    CDevConfigTreesView& Trees() { return *m_trees; }
    CDevConfigVdpTabHost& DoorPhone() { return *m_doorPhone; }
    CDevConfigFullScreen& FullScreen() { return m_fullScreen; }

    // ISFViewEvent
    int OnCreate() override;
    void OnDestroy() override { m_pView = nullptr; }
    void OnSize(unsigned int type, int width, int height) override;

    // Controls.
    void BTN_OnClicked(int id) override;
    void SelectChanged(int id, int index) override;
    void SF_OnSliderPos(int id, int pos) override;
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;
    void EDIT_OnTextChange(unsigned int id, char16_t* text) override;

    // IDevConfigView
    void ShowMessage(const std::u16string& text, const std::u16string& title) override;
    bool Ask(const std::u16string& text, const std::u16string& title) override;
    void ShowTimedWarning(const std::u16string& text, const std::u16string& title, int ms) override;
    bool AskAccount(const std::u16string& device, const std::u16string& why, std::string* user,
                    std::string* password) override;
    // The modify-password dialog in single-device mode.
    bool AskNewPassword(std::string* oldPassword, std::string* newPassword) override;
    CModifyPasswordDlg* GetModifyPasswordDialog()
    {
        BuildSettingsNow();
        return m_pwdDlg.get();
    }
    uintptr_t PreviewWindow() override
    {
        BuildTab(DevConfigTab::Image);
        return m_imageControls->PreviewPane();
    }
    void OnPreviewStarted() override
    {
        BuildTab(DevConfigTab::Image);
        m_imageControls->OnPreviewStarted();
    }
    QWidget* GetVideoPane()
    {
        BuildSettingsNow();
        return m_imageControls->Video();
    }
    // Frames arrive on the player's thread and are drawn on the interface thread.
    static void PaintFrame(uintptr_t window, const uint32_t* pixels, int32_t width, int32_t height, void* user);
    typedef std::function<bool(const std::u16string&, const std::u16string&, std::string*, std::string*)>
        AccountDialogFn;
    void SetAccountDialog(AccountDialogFn dialog) { m_accountDialog = std::move(dialog); }
    void RefreshFrame() override;
    void RefreshTrees() override
    {
        if (IsContentsBuilt())
            m_trees->Refresh();
    }
    // Draws the tab's state once the tab is there; builds it when the state shows it.
    void RefreshTab(DevConfigTab tab) override;
    void PrepareTab(DevConfigTab tab) override;
    void OnFocusValue(int value) override;
    bool CheckExportFolder(const std::string& folder) override;
    // The main window's result-details dialog (address, apply-to kind, result
    // code, a note such as the account a device refused).
    typedef std::function<void(const std::string&, int, int, const std::u16string&)> ResultDetailsFn;
    void SetResultDetailsHandler(ResultDetailsFn handler) { m_resultDetails = std::move(handler); }
    void ShowResultDetails(const std::string& address, int kind, int code, const std::u16string& note) override
    {
        if (m_resultDetails)
            m_resultDetails(address, kind, code, note);
    }
    CVideoInfocus* GetFocusDialog()
    {
        BuildSettingsNow();
        return m_imageControls->FocusDialog();
    }

    // The page rectangle; in full screen the view fills the main window instead.
    void MovePage(RECT* rect) override;

    // Controls by id (tests drive them); asking for one of the settings panel builds the panel.
    CSFComboBox* Combo(int id);
    CSFSliderCtrl* Slider(int id);
    CSFStatic* Label(int id);
    CSFButton* Button(int id);
    CSFRadioBox* Radio(int id);
    CSFEditCtrl* Edit(int id);
    CSFRadioBox* Check(int id); // square check boxes
    CSFIPAddressCtrl* Address(int id);
    // A picture of the frame or the trees by its DC_PIC_ key; null before the page is built.
    QWidget* FramePicture(int id) const;
    CSFRangeSliderCtrl* GetPeriodSlider() const { return m_periodControls->Slider(); }
    CSFPictureCtrl* GetPeriodLegend(int i) const { return m_periodControls->Legend(i); }

    // The controls by id; a tab's controls are there once the tab is built.
    CDevConfigControls& Controls() { return m_ui; }

private:
    // IDevConfigVdpPage
    bool ContentsBuilt() const override { return m_contentsBuilt; }
    void* ContentsWindow() const override { return m_contentsBuilt && m_pView ? m_pView->GetUIWnd() : nullptr; }
    void* DialogParent() const override { return m_pView ? m_pView->GetUIWnd() : m_parent; }
    int SettingsWidth() const override { return PageWidth(); }
    int SettingsHeight() const override { return m_height; }
    int MessageBox(const std::u16string& text, const std::u16string& title, int type) override;
    void HideConfigButton() override;

    // IDevConfigFullScreenPage
    CSFView* PageView() const override { return m_pView; }
    QWidget* PreviewVideo() override;
    CSFButton* FullScreenButton() override { return m_ui.buttons[DC_IMG_FULL_SCREEN]; }
    void LayoutPage() override { Layout(); }
    void RefreshPage() override { RefreshFrame(); }

    void Layout();
    void LayoutSettings();
    int ContentsParts() const override { return 3; }
    void BuildContentsPart(int part) override;
    void BuildContents() override;
    void OnPageShown(bool shown) override;
    static constexpr size_t kTabCount = std::size(kDevConfigTabs);
    // Makes every tab's controls and the password dialog (a page built at once).
    void AddSettings();
    void AddTab(DevConfigTab tab);
    void LayoutTab(DevConfigTab tab);
    // Builds every tab not built yet and draws the logic's state on it.
    void BuildSettingsNow();
    // Builds one tab now, laid out and drawn; true once it is there.
    bool BuildTab(DevConfigTab tab);
    bool AllTabsBuilt() const;
    // Makes the prepared tab's controls, hidden and placed, in a turn of their own.
    void MakeTabAhead();
    // Fills the tabs made ahead that have not shown yet (a control of the panel is asked for).
    void FillAheadTabs();
    bool TabShown(DevConfigTab tab) const;
    // True once the tab is there; builds it when the state shows it.
    bool TabReady(DevConfigTab tab);
    bool& TabBuilt(DevConfigTab tab) { return m_tabBuilt[static_cast<size_t>(tab)]; }
    CDevConfigTabControls& TabControls(DevConfigTab tab) { return *m_tabs[static_cast<size_t>(tab)]; }
    // Hands a user's action to the period's controls, then to each tab's, until one takes it.
    template <class Call>
    bool ToTabs(Call call);
    void BuildPasswordDialog();
    template <class T>
    T* FindOrBuild(const std::map<int, T*>& controls, int id);
    int PageWidth() const { return m_width - 220; }
    void PlaceActionBar();
    int m_barStrip = 40; // the action bar's height as last placed

    void* m_parent = nullptr;
    bool m_settingsBuilt = false; // some tab is built
    bool m_tabBuilt[kTabCount] = {};
    bool m_aheadHidden[kTabCount] = {};  // made ahead and not yet filled
    int m_aheadTab = -1;                  // the tab PrepareTab asked for, until it is made
    TrivaneBase::CSFLoopPass m_aheadPass; // its share of the loop's passes
    std::shared_ptr<CDevConfigWindowLogic> m_logic;
    MessageBoxFn m_messageBox;
    TimedWarningFn m_timedWarning;
    ChooseFolderFn m_chooseFolder;
    AccountDialogFn m_accountDialog;
    std::unique_ptr<CAcountDlg> m_accountDlg;
    std::shared_ptr<CModifyPasswordDlg> m_pwdDlg;
    // The door-phone tab with the worker operations it drives.
    std::shared_ptr<CDevConfigVdpTabHost> m_doorPhone;
    CDevConfigFullScreen m_fullScreen{*this};
    // The controls by id, and each tab's controls: the period's with the
    // frame, the others in the order of DevConfigTab.
    CDevConfigControls m_ui{this};
    std::unique_ptr<CDevConfigPeriodControls> m_periodControls;
    std::unique_ptr<CDevConfigTabControls> m_tabs[kTabCount];
    CDevConfigImageControls* m_imageControls = nullptr; // the Image tab's
    ResultDetailsFn m_resultDetails;
    int m_width = 1000, m_height = 560;
    std::shared_ptr<CDevConfigTreesView> m_trees;
};

// Makes the window joined to the session, and its hidden view under the main
// window; with deferContents the controls wait until the page is first shown
// (until then the logic keeps the state they will draw).
std::shared_ptr<CDevConfigEventImp> CreateDevConfigEventImp(void* parentWindow,
                                                            const std::shared_ptr<CLoginUILogic>& session,
                                                            bool deferContents = false);
