/*
 * Runs the configuration page: it makes the controls, places them, draws the logic's state into
 * them and turns their events into calls on the logic. State flows from the logic's models through
 * RefreshFrame and each tab's Refresh to the controls; an event goes back by its id, to the page's
 * own case or to the first tab that claims it. Tabs are built with the page or later: when first
 * shown, ahead of time during a load, or when one of their controls is asked for. A tab is made,
 * then placed, then filled, as the later steps expect its controls to exist.
 */
#include "devconfig/ui/DevConfigEventImp.h"
#include "devconfig/ui/DevConfigAcsControls.h"
#include "devconfig/ui/DevConfigAndroidControls.h"
#include "devconfig/ui/DevConfigEncodeControls.h"
#include "devconfig/ui/DevConfigZalControls.h"

#include "configsession/LoginUILogic.h"
#include "helper/LangText.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/PathCheck.h"
#include "play/play.h"
#include "security/WipeSecret.h"
#include "widgets/SFFileDialog.h"
#include "widgets/SFTextColours.h"

#include <QString>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace {

// The control with this id, or null.
template <class T>
T* FindControl(const std::map<int, T*>& controls, int id)
{
    // Looked up with find, not operator[], so that asking for an unknown id adds no null entry.
    // The event handlers take a key in the map to mean that the control exists.
    auto it = controls.find(id);
    return it == controls.end() ? nullptr : it->second;
}

} // namespace

// Ties the logic, the trees and the tabs together. The tabs' controls are made later, by their
// Add.
CDevConfigEventImp::CDevConfigEventImp(void* parentWindow, const std::shared_ptr<CLoginUILogic>& session)
    : m_parent(parentWindow)
{
    m_logic = std::make_shared<CDevConfigWindowLogic>();
    m_logic->SetSession(session);
    if (session)
        session->SetHost(m_logic);
    CDevConfigWindowLogic& logic = *m_logic;
    m_trees = std::make_shared<CDevConfigTreesView>(m_ui, logic);
    m_doorPhone = std::make_shared<CDevConfigVdpTabHost>(*this, m_logic);
    m_periodControls = std::make_unique<CDevConfigPeriodControls>(m_ui, logic, *this, this);
    // Gives a tab's slot in m_tabs by its enum value. Every slot has to be filled here:
    // AllTabsBuilt, ToTabs and the apply-to loop use each entry without a null check.
    auto tab = [this](DevConfigTab t) -> std::unique_ptr<CDevConfigTabControls>& {
        return m_tabs[static_cast<size_t>(t)];
    };
    tab(DevConfigTab::Encode) = std::make_unique<CDevConfigEncodeControls>(m_ui, logic, *this);
    // The plain pointer is taken before the object moves into m_tabs, which owns it from then on.
    // It stays valid because the move changes the owner, not the object's address.
    auto image = std::make_unique<CDevConfigImageControls>(m_ui, logic, *this, m_fullScreen);
    m_imageControls = image.get();
    tab(DevConfigTab::Image) = std::move(image);
    // m_chooseFolder is set only further down. The Android controls keep a reference to the
    // member, not a copy, so they use whatever it holds when a folder is asked for.
    tab(DevConfigTab::Android) = std::make_unique<CDevConfigAndroidControls>(m_ui, logic, *this, m_chooseFolder);
    tab(DevConfigTab::Acs) = std::make_unique<CDevConfigAcsControls>(m_ui, logic, *this, m_chooseFolder);
    tab(DevConfigTab::Zal) = std::make_unique<CDevConfigZalControls>(m_ui, logic, *this);
    // The owner window is looked up at each call: the page's own window while there is a view,
    // else the parent given to the constructor.
    m_messageBox = [this](const std::u16string& text, const std::u16string& title, int type) {
        return ::ShowMessageBox(text.c_str(), title.c_str(), m_pView ? m_pView->GetUIWnd() : m_parent, type, 0);
    };
    m_accountDialog = [this](const std::u16string& device, const std::u16string& why, std::string* user,
                             std::string* password) {
        // "Login": another account for the device that refused the last one.
        if (!m_accountDlg)
            m_accountDlg = std::make_unique<CAcountDlg>(m_pView ? m_pView->GetUIWnd() : m_parent);
        return m_accountDlg->Run(device, why, user, password);
    };
    // Returns false on cancel and leaves *folder as it was.
    m_chooseFolder = [this](std::string* folder) {
        SF_FOLDER_RESULT result{};
        char16_t path[520] = {};
        if (!ShowSFFileDialog(&result, path, 520, 0, nullptr, nullptr, nullptr, 0, nullptr,
                              m_pView ? m_pView->GetUIWnd() : m_parent))
            return false;
        // The result's folder wins; the path buffer is used only when that is empty. The text is
        // handed on as UTF-8, which CheckExportFolder reads back the same way.
        const std::u16string chosen = result.szFolder[0] ? result.szFolder : path;
        *folder = QString::fromStdU16String(chosen).toStdString();
        return true;
    };
}

// The order matters. The video painter is taken off first, so that no frame is drawn for a page
// that is going. m_pView is cleared so that code testing it does nothing from here on. The dialogs
// go before the page's window, which goes last.
CDevConfigEventImp::~CDevConfigEventImp()
{
    PlaySetWindowPainter(nullptr, nullptr);
    m_pView = nullptr;
    // The password dialog's window is a child of ours: let the dialog go first.
    m_pwdDlg.reset();
    m_imageControls->DropFocusDialog();
    m_accountDlg.reset();
    DeletePageView();
}

// Asks for the old and the new password in a modal dialog. Returns false, with both outputs
// untouched, when there is no dialog to show or it closes with result 2.
bool CDevConfigEventImp::AskNewPassword(std::string* oldPassword, std::string* newPassword)
{
    BuildPasswordDialog();
    if (!m_pwdDlg || !m_pwdDlg->GetDialog())
        return false;
    m_pwdDlg->SetSingleMode();
    if (m_pwdDlg->GetDialog()->DoModalDlg() == 2)
        return false;
    char fresh[33] = {};
    char old[64] = {};
    m_pwdDlg->GetPasswords(fresh, old);
    m_pwdDlg->ClearPasswords();
    *newPassword = fresh;
    *oldPassword = old;
    // The strings have their copies by now and the dialog was cleared above; the buffers are
    // overwritten so that the passwords do not linger on the stack.
    WipeSecret(fresh, sizeof fresh);
    WipeSecret(old, sizeof old);
    return true;
}

// The value goes to the image tab's controls, so the tab is built first if need be; for a built
// tab BuildTab does nothing.
void CDevConfigEventImp::OnFocusValue(int value)
{
    BuildTab(DevConfigTab::Image);
    m_imageControls->AddFocusValue(value);
}

int CDevConfigEventImp::OnCreate()
{
    // shared_from_this needs an owning shared_ptr, so the view is handed over here and not in the
    // constructor. The page holds the logic, and the logic gets only weak pointers back, so the
    // two do not keep each other alive.
    m_logic->SetView(std::weak_ptr<IDevConfigView>(shared_from_this()));
    m_logic->SetDoorPhoneView(std::weak_ptr<IDevConfigDoorPhoneView>(m_doorPhone));
    BuildContentsUnlessDeferred();
    return 1;
}

// Built ahead in three parts: the device tree, the multi-system tree, then
// the rest (what lays the page out or draws the logic's state waits for it).
void CDevConfigEventImp::BuildContentsPart(int part)
{
    // The window has to be set before the first control, as each is made in it. Any part but 0
    // makes the second tree and the border.
    if (part == 0) {
        m_ui.SetWindow(m_pView->GetUIWnd());
        m_trees->AddDeviceTree();
        return;
    }
    m_trees->AddMultiTree();
    m_ui.AddPicture(u"border.png", DC_PIC_BORDER);
}

// The refresh calls made before do nothing without the controls; these draw
// the logic's state as it is now.
void CDevConfigEventImp::BuildContents()
{
    if (!BeginContents())
        return;
    // The frame's pictures lie under everything else of the page.
    m_ui.AddPicture(u"nullvalue.png", DC_PIC_EMPTY);
    m_ui.AddAnimation(u"loading.gif", DC_PIC_LOADING);
    m_ui.AddPicture(u"loadfaile.png", DC_PIC_FAILED);
    m_ui.AddPicture(u"border.png", DC_PIC_TAB_LINE);
    m_ui.AddRadio(u"Encode", DC_TAB_ENCODE);
    m_ui.AddRadio(u"IMAGE", DC_TAB_IMAGE);
    m_ui.AddRadio(u"FileManage", DC_TAB_FILE);
    // The period controls are not in m_tabs: they are made with the page, and ToTabs asks them
    // first.
    m_periodControls->Add();
    // The hint and the error in grey, centred on their line; the count of
    // chosen devices large and bold on the bar's ground.
    for (CSFStatic* grey :
         {m_ui.AddLabel(u"dblclick device get Device Info", DC_LBL_HINT), m_ui.AddLabel(u"", DC_LBL_ERROR)}) {
        grey->SetTextColor(kTextGrey99);
        grey->SetTextAlignFlag(0x25);
    }
    m_ui.labels[DC_LBL_ERROR]->SetWordWrap(1);
    CSFStatic* chosen = m_ui.AddLabel(u"", DC_LBL_CHOSEN);
    chosen->SetTextSize(17);
    chosen->SetTextBold(1);
    chosen->SetTextColor(kTextGrey33);
    chosen->SetBgColor(0xf5efed, 1);
    chosen->SetTextAlignFlag(0x25);
    m_ui.AddButton(u"Apply to...", DC_BTN_APPLY_TO);
    m_ui.AddButton(u"Config", DC_BTN_CONFIG);
    m_ui.AddButton(u"Return", DC_BTN_RETURN);
    m_ui.AddPicture(u"border.png", DC_PIC_BAR_LINE);

    // The panel follows the first view in the order the widgets were always
    // made, so that their stacking and tab order stay as they were.
    if (!m_deferContents)
        AddSettings();
    m_doorPhone->GetVDPOperations();

    // Placed first and shown after: the controls were made hidden, and RefreshFrame shows them
    // where they belong. Layout also sets m_barStrip, which RefreshFrame compares.
    Layout();
    RefreshFrame();
    RefreshTrees();
}

// Makes the tabs without placing or filling them; BuildContents does both for the whole page right
// after.
void CDevConfigEventImp::AddSettings()
{
    if (!m_contentsBuilt || !m_pView)
        return;
    for (DevConfigTab tab : kDevConfigTabs)
        AddTab(tab);
    BuildPasswordDialog();
    // Door-phone tab: made once, hidden until a door phone is loaded. A page
    // built when first shown makes it when a door phone is first loaded.
    if (!m_deferContents)
        m_doorPhone->BuildTab();
}

// Can be called repeatedly and keeps the one dialog. Before the contents are there it leaves
// m_pwdDlg null, which AskNewPassword checks.
void CDevConfigEventImp::BuildPasswordDialog()
{
    if (!m_pwdDlg && m_contentsBuilt && m_pView)
        m_pwdDlg = CreateModifyPasswordDlg(m_pView->GetUIWnd());
}

void CDevConfigEventImp::AddTab(DevConfigTab tab)
{
    if (TabBuilt(tab) || !m_contentsBuilt || !m_pView)
        return;
    // Set before Add, so that a call that comes back here meanwhile returns at the check above
    // instead of making the tab twice.
    TabBuilt(tab) = true;
    m_settingsBuilt = true;
    TabControls(tab).Add();
}

// Builds whatever is still missing, for a caller that has only an id and cannot tell which tab it
// belongs to.
void CDevConfigEventImp::BuildSettingsNow()
{
    if (!m_contentsBuilt || !m_pView)
        return;
    // BuildTab leaves a built tab alone, so the tabs made ahead but not yet filled are filled
    // here.
    FillAheadTabs();
    for (DevConfigTab tab : kDevConfigTabs) {
        BuildTab(tab);
        if (!TabControls(tab).Complete())
            TabControls(tab).AddRest();
    }
    BuildPasswordDialog();
}

// Being built is not enough, each tab must be complete too: FindOrBuild takes true to mean that an
// id it cannot find does not exist.
bool CDevConfigEventImp::AllTabsBuilt() const
{
    return std::all_of(std::begin(m_tabBuilt), std::end(m_tabBuilt), [](bool built) { return built; }) &&
           std::all_of(std::begin(m_tabs), std::end(m_tabs), [](const auto& tab) { return tab->Complete(); });
}

// Makes, places and draws one tab unless it is built already. The result says whether the tab is
// there; it is false only while the page has no contents or no view.
bool CDevConfigEventImp::BuildTab(DevConfigTab tab)
{
    if (TabBuilt(tab) || !m_contentsBuilt || !m_pView)
        return TabBuilt(tab);
    AddTab(tab);
    LayoutTab(tab);
    // The rest of the page is drawn already.
    RefreshTab(tab);
    return true;
}

// Asks for a tab to be made in a later turn of the event loop. m_aheadTab holds the one request
// and is negative when there is none. A second call before the timer runs only changes the tab:
// asking for Encode and then Android gives one timer, which takes Android.
void CDevConfigEventImp::PrepareTab(DevConfigTab tab)
{
    if (TabBuilt(tab) || !m_contentsBuilt || !m_pView)
        return;
    const bool posted = m_aheadTab >= 0;
    m_aheadTab = static_cast<int>(tab);
    // The widget is the timer's context: if it is destroyed first, Qt drops the call and this is
    // not touched.
    if (!posted)
        QTimer::singleShot(0, GetWidget(), [this] { MakeTabAhead(); });
}

// Fills the tabs that were made ahead and not drawn since. It calls Refresh directly because
// RefreshTab skips such a tab while it is hidden.
void CDevConfigEventImp::FillAheadTabs()
{
    for (DevConfigTab tab : kDevConfigTabs)
        if (m_aheadHidden[static_cast<size_t>(tab)]) {
            m_aheadHidden[static_cast<size_t>(tab)] = false;
            TabControls(tab).Refresh();
        }
}

// Handles the request PrepareTab left: drops it, waits another pass, or makes the tab hidden and
// unfilled.
void CDevConfigEventImp::MakeTabAhead()
{
    if (m_aheadTab < 0 || !m_pView)
        return;
    const auto tab = static_cast<DevConfigTab>(m_aheadTab);
    // The values came first (the tab is drawn), or the load ended.
    if (TabBuilt(tab) || !m_logic->Frame().loading) {
        m_aheadTab = -1;
        return;
    }
    if (m_aheadPass.WaitsForNextPass()) {
        // m_aheadTab stays set while waiting, so PrepareTab sees a call pending and starts no
        // second timer.
        QTimer::singleShot(0, GetWidget(), [this] { MakeTabAhead(); });
        return;
    }
    // Cleared before the tab is made, so that a request from now on starts a timer of its own.
    m_aheadTab = -1;
    // Made and placed hidden: the values' turn fills and shows them. Their
    // styles follow in the loop's next pass (each control asks for its polish
    // as it is made), not in the turn that shows them.
    AddTab(tab);
    LayoutTab(tab);
    // Marks the tab as made but empty: RefreshTab fills it once it shows, FillAheadTabs when a
    // control is asked for by id.
    m_aheadHidden[static_cast<size_t>(tab)] = true;
    m_aheadPass.StepEnded();
}

bool CDevConfigEventImp::TabShown(DevConfigTab tab) const { return m_tabs[static_cast<size_t>(tab)]->Shown(); }

// Says whether the tab can be drawn, and builds it if it is shown for the first time. The
// RefreshTab inside BuildTab comes back here, finds the tab built and goes no deeper.
bool CDevConfigEventImp::TabReady(DevConfigTab tab)
{
    // Every control of a tab is hidden until the tab shows.
    if (!TabBuilt(tab) && m_contentsBuilt && TabShown(tab))
        BuildTab(tab);
    return TabBuilt(tab);
}

// Offers an event to the period controls and then to each tab in turn until one returns true.
// False means nobody claimed it, which lets EDIT_OnEnterPressed go on to the search fields.
template <class Call>
bool CDevConfigEventImp::ToTabs(Call call)
{
    if (call(*m_periodControls))
        return true;
    for (auto& tab : m_tabs)
        if (call(*tab))
            return true;
    return false;
}

// Serves the accessors by id. A hit first fills the tabs made ahead, so that the control holds the
// model's values; a miss builds everything still missing and looks once more. Null is left for an
// id that no part has, or for a page without contents.
template <class T>
T* CDevConfigEventImp::FindOrBuild(const std::map<int, T*>& controls, int id)
{
    if (T* control = FindControl(controls, id)) {
        FillAheadTabs();
        return control;
    }
    if (AllTabsBuilt())
        return nullptr;
    BuildSettingsNow();
    return FindControl(controls, id);
}

// The size is kept even before the contents exist. Layout returns at once then, and the call at
// the end of BuildContents uses these numbers.
void CDevConfigEventImp::OnSize(unsigned int, int width, int height)
{
    m_width = width;
    m_height = height;
    Layout();
}

void CDevConfigEventImp::Layout()
{
    if (!IsContentsBuilt())
        return;
    m_trees->Layout(m_height);
    m_ui.pictures[DC_PIC_BORDER]->MoveWindow(kDevConfigTreeWidth, 0, kDevConfigPageLeft - kDevConfigTreeWidth,
                                             m_height);
    const int x = kDevConfigPageLeft;
    const int width = PageWidth();
    m_ui.pictures[DC_PIC_EMPTY]->MoveWindow(x + 140, 110, 580, 290);
    m_ui.radios[DC_TAB_ENCODE]->MoveWindow(x, 0, 135, 46);
    m_ui.radios[DC_TAB_IMAGE]->MoveWindow(x + 135, 0, 135, 46);
    m_ui.radios[DC_TAB_FILE]->MoveWindow(x + 270, 0, 135, 46);
    m_ui.pictures[DC_PIC_TAB_LINE]->MoveWindow(x, 46, width, 1);
    m_periodControls->Layout();
    // The loading and failure pictures centred below the tab row; the error
    // text under the failure picture, 26 pixels into the loading area's foot.
    const int below = 46 + 1;
    // At a height of 560, below is 47 and 513 pixels are left, so the 422-pixel animation starts
    // at 47 + 91 / 2 = 92 and ends at 514. The error text then starts at 488.
    RECT loading = RectXYWH(x + (width - 720) / 2, below + (m_height - below - 422) / 2, 720, 422);
    m_ui.animations[DC_PIC_LOADING]->MoveWindow(&loading);
    m_ui.pictures[DC_PIC_FAILED]->MoveWindow(x + (width - 240) / 2, below + (m_height - below - 240) / 2, 240, 240);
    m_ui.labels[DC_LBL_HINT]->MoveWindow(x + 281, 120, 350, 35);
    m_ui.labels[DC_LBL_ERROR]->MoveWindow(x + (width - 350) / 2, loading.bottom - 26, 350, 45);
    PlaceActionBar();
    if (m_settingsBuilt)
        LayoutSettings();
    m_doorPhone->Place();
}

// Tabs not built yet are passed over: their Layout would look up controls that are not there.
void CDevConfigEventImp::LayoutSettings()
{
    for (DevConfigTab tab : kDevConfigTabs)
        if (TabBuilt(tab))
            LayoutTab(tab);
}

void CDevConfigEventImp::LayoutTab(DevConfigTab tab) { TabControls(tab).Layout(); }

// ---------------------------------------------------------------------------
// What the parts ask of the page

bool CDevConfigEventImp::CheckExportFolder(const std::string& folder)
{
    return CheckExportPath(QString::fromStdString(folder), m_pView ? m_pView->GetUIWnd() : m_parent, true);
}

int CDevConfigEventImp::MessageBox(const std::u16string& text, const std::u16string& title, int type)
{
    // Without a box to show, a question (type 1) is answered 2 and anything else 1. As Ask counts
    // only 1 as yes, 2 is a no.
    if (!m_messageBox)
        return type == 1 ? 2 : 1;
    return m_messageBox(text, title, type);
}

void CDevConfigEventImp::HideConfigButton()
{
    // count comes first because operator[] would add a null button while the contents are not
    // made.
    if (m_ui.buttons.count(DC_BTN_CONFIG))
        m_ui.buttons[DC_BTN_CONFIG]->ShowWindow(0);
}

// The video widget belongs to the image tab, which is built first if need be.
QWidget* CDevConfigEventImp::PreviewVideo()
{
    BuildTab(DevConfigTab::Image);
    return m_imageControls->Video();
}

// ---------------------------------------------------------------------------
// Drawing the state

// The action bar: the last 40 pixels (the Android page's strip: 72), its line
// along the top, its buttons and title centred in it.
void CDevConfigEventImp::PlaceActionBar()
{
    // Remembered so that RefreshFrame places the bar again only when the strip's height changes.
    m_barStrip = m_logic->Frame().androidTab ? kDevConfigAndroidStrip : 40;
    const int x = kDevConfigPageLeft;
    m_ui.pictures[DC_PIC_BAR_LINE]->MoveWindow(x, m_height - m_barStrip, PageWidth(), 1);
    // At a height of 560 the 40-pixel strip starts at 520 and its 24-pixel buttons at 528; the
    // 72-pixel strip starts at 488 and its buttons at 512.
    const int bar = m_height - m_barStrip + (m_barStrip - 24) / 2;
    m_ui.labels[DC_LBL_CHOSEN]->MoveWindow(x + 20, bar, 300, 24);
    // "Apply to..." and "Return" share one place: RefreshFrame shows the first only while applyTo
    // is off and the second only while it is on.
    m_ui.buttons[DC_BTN_APPLY_TO]->MoveWindow(m_width - 122, bar, 82, 24);
    m_ui.buttons[DC_BTN_RETURN]->MoveWindow(m_width - 122, bar, 82, 24);
    m_ui.buttons[DC_BTN_CONFIG]->MoveWindow(m_width - 224, bar, 82, 24);
}

// Draws the frame and then the tabs from the logic's state. Before the contents exist it does
// nothing. It is also what builds a tab the first time its page shows, by way of RefreshTab.
void CDevConfigEventImp::RefreshFrame()
{
    if (!IsContentsBuilt())
        return;
    const FrameModel& f = m_logic->Frame();
    if ((f.androidTab ? kDevConfigAndroidStrip : 40) != m_barStrip)
        PlaceActionBar();
    // Checking the tab radios below must not come back as clicks; RADIO_OnClicked ignores them
    // while this is set.
    m_ui.refreshing = true;
    const bool fullScreen = m_fullScreen.IsOn();
    const bool idle = f.noDeviceHint && !f.loading && !f.loginError;
    m_ui.pictures[DC_PIC_BORDER]->ShowWindow(!fullScreen);
    m_ui.pictures[DC_PIC_EMPTY]->ShowWindow(idle);
    m_ui.labels[DC_LBL_HINT]->ShowWindow(idle || f.doubleClickHint);
    m_ui.animations[DC_PIC_LOADING]->ShowWindow(f.loading);
    m_ui.pictures[DC_PIC_FAILED]->ShowWindow(f.loginError);
    m_ui.labels[DC_LBL_ERROR]->SetTextAlignFlag(f.errorTopLeft ? 0 : 0x25);
    if (f.errorTopLeft)
        m_ui.labels[DC_LBL_ERROR]->SetWordWrap(1);
    m_ui.labels[DC_LBL_ERROR]->SetStaticText(f.errorText.c_str());
    // With doubleClickHint set the hint takes over from the error text, though the failure picture
    // still follows loginError.
    m_ui.labels[DC_LBL_ERROR]->ShowWindow(f.loginError && !f.doubleClickHint);
    m_ui.pictures[DC_PIC_TAB_LINE]->ShowWindow(f.tabButtons && !fullScreen);
    for (int id : {DC_TAB_ENCODE, DC_TAB_IMAGE, DC_TAB_FILE}) {
        m_ui.radios[id]->ShowWindow(f.tabButtons && !fullScreen);
        m_ui.radios[id]->EnableWindow(f.tabsEnabled && !f.applyTo);
    }
    m_ui.radios[DC_TAB_ENCODE]->SetCheck(f.encodePage);
    m_ui.radios[DC_TAB_IMAGE]->SetCheck(f.imagePage);
    m_ui.radios[DC_TAB_FILE]->SetCheck(f.periodPage);
    m_periodControls->Refresh();
    // The video pages, the access controller, the Android panel and the door
    // phones that apply their settings to others offer "Apply to...".
    const bool applyOffered = f.tabButtons || f.acsTab || f.androidTab || (f.vdpTab && f.vdpApply);
    m_ui.buttons[DC_BTN_APPLY_TO]->ShowWindow(applyOffered && !f.applyTo && !fullScreen);
    m_ui.buttons[DC_BTN_CONFIG]->ShowWindow(f.applyTo);
    m_ui.pictures[DC_PIC_BAR_LINE]->ShowWindow((applyOffered || f.applyTo) && !fullScreen);
    m_ui.buttons[DC_BTN_RETURN]->ShowWindow(f.applyTo);
    m_ui.labels[DC_LBL_CHOSEN]->SetStaticText(f.chosenText.c_str());
    m_ui.labels[DC_LBL_CHOSEN]->ShowWindow(f.applyTo);
    m_trees->Show(f.applyTo, fullScreen);
    if (!f.vdpTab)
        m_doorPhone->Hide();
    // Lowered before the tabs are drawn, as a tab such as Encode raises and lowers the same flag
    // in its own Refresh.
    m_ui.refreshing = false;
    for (DevConfigTab tab : kDevConfigTabs)
        RefreshTab(tab);
}

// A tab that is neither built nor shown is left alone, so a refresh does not build tabs the user
// has not opened.
void CDevConfigEventImp::RefreshTab(DevConfigTab tab)
{
    if (!TabReady(tab))
        return;
    // A tab made ahead is not filled while it stays hidden: the loading
    // page's many refreshes would fill it again and again for nothing.
    bool& ahead = m_aheadHidden[static_cast<size_t>(tab)];
    if (ahead && !TabShown(tab))
        return;
    ahead = false;
    TabControls(tab).Refresh();
}

// ---------------------------------------------------------------------------
// User actions

void CDevConfigEventImp::BTN_OnClicked(int id)
{
    // A button missing from the map may belong to a tab that is not built yet, so the tabs are
    // built before the click is handed on.
    if (!m_ui.buttons.count(id))
        BuildSettingsNow();
    switch (id) {
    case DC_BTN_APPLY_TO:
        // Each tab gets its turn, shown or not, before the logic starts on apply-to.
        for (auto& tab : m_tabs)
            tab->BeforeApplyTo();
        m_logic->OnBtnApplyTo();
        break;
    case DC_BTN_CONFIG: m_logic->OnBtnConfig(); break;
    case DC_BTN_RETURN: m_logic->OnBtnReturn(); break;
    case DC_MULTI_SEARCH_BUTTON:
        m_trees->SearchTree(true);
        break;
    case DC_IMG_FULL_SCREEN:
        m_fullScreen.Toggle();
        break;
    default: ToTabs([&](CDevConfigTabControls& tab) { return tab.OnButton(id); }); break;
    }
}

void CDevConfigEventImp::SelectChanged(int id, int index)
{
    // Refreshes select items by code while this flag is up; only the user's choice goes on.
    if (m_ui.refreshing)
        return;
    if (!m_ui.combos.count(id))
        BuildSettingsNow(); // every combo box is on the panel
    ToTabs([&](CDevConfigTabControls& tab) { return tab.OnSelect(id, index); });
}

void CDevConfigEventImp::SF_OnSliderPos(int id, int pos)
{
    if (m_ui.refreshing)
        return;
    // DC_PERIOD is exempt: the period controls are made with the page and need no tab built.
    if (id != DC_PERIOD && !m_ui.sliders.count(id))
        BuildSettingsNow();
    ToTabs([&](CDevConfigTabControls& tab) { return tab.OnSlider(id, pos); });
}

void CDevConfigEventImp::RADIO_OnClicked(int checked, int id, POINT)
{
    if (m_ui.refreshing)
        return;
    if (!m_ui.radios.count(id))
        BuildSettingsNow();
    switch (id) {
    case DC_TAB_ENCODE:
    case DC_TAB_IMAGE:
    case DC_TAB_FILE:
        // A tab cannot be unchecked; a click on the shown one does nothing.
        if (checked)
            m_logic->OnTabClicked(id == DC_TAB_ENCODE ? 0 : id == DC_TAB_IMAGE ? 1 : 2);
        // Drawn again even if nothing changed: a click that unchecked the shown tab is undone
        // here, since the radios are set from the model.
        RefreshFrame();
        break;
    default: ToTabs([&](CDevConfigTabControls& tab) { return tab.OnRadio(id, checked); }); break;
    }
}

void CDevConfigEventImp::EDIT_OnTextChange(unsigned int id, char16_t* text)
{
    if (m_ui.refreshing || !text)
        return;
    if (!m_ui.edits.count(static_cast<int>(id)))
        BuildSettingsNow();
    ToTabs([&](CDevConfigTabControls& tab) { return tab.OnTextChange(static_cast<int>(id), text); });
}

// Unlike EDIT_OnTextChange this hands a null text on, so each tab's OnEnter has to check for it.
// The search fields get their turn only when no tab claims the id.
void CDevConfigEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t* text)
{
    if (ToTabs([&](CDevConfigTabControls& tab) { return tab.OnEnter(static_cast<int>(id), text); }))
        return;
    if (id == DC_DEV_SEARCH)
        m_trees->SearchTree(false);
    if (id == DC_MULTI_SEARCH)
        m_trees->SearchTree(true);
}

void CDevConfigEventImp::ShowMessage(const std::u16string& text, const std::u16string& title)
{
    m_messageBox(text, title, 0);
}

bool CDevConfigEventImp::Ask(const std::u16string& text, const std::u16string& title)
{
    // 1 is the yes answer; any other result counts as no.
    return m_messageBox(text, title, 1) == 1;
}

void CDevConfigEventImp::ShowTimedWarning(const std::u16string& text, const std::u16string& title, int ms)
{
    // The box is about the device being opened: no other one is opened meanwhile.
    struct Held {
        // Shared, not a reference, so that the trees outlast the box even if the page goes while
        // it is open, and the hold can still be released.
        std::shared_ptr<CDevConfigTreesView> trees;
        explicit Held(std::shared_ptr<CDevConfigTreesView> t) : trees(std::move(t)) { trees->Hold(true); }
        ~Held() { trees->Hold(false); }
    } held(m_trees);
    // m_timedWarning, when set, stands in for the real box.
    if (m_timedWarning)
        m_timedWarning(text, title, ms);
    else
        ShowTimedMessageBox(text.c_str(), title.c_str(), m_pView ? m_pView->GetUIWnd() : nullptr, ms);
}

bool CDevConfigEventImp::AskAccount(const std::u16string& device, const std::u16string& why, std::string* user,
                                    std::string* password)
{
    // With no dialog set the answer is false and both outputs stay as they were.
    return m_accountDialog && m_accountDialog(device, why, user, password);
}

// ---------------------------------------------------------------------------
// Main window

void CDevConfigEventImp::MovePage(RECT* rect)
{
    if (!m_pView || !rect)
        return;
    // The page's view lies where the device list's does; full screen leaves it.
    m_fullScreen.MovePage(OwnViewRect(*rect));
}

void CDevConfigEventImp::OnPageShown(bool shown) { m_trees->SetShown(shown); }

// These accessors can build every tab as a side effect.
CSFComboBox* CDevConfigEventImp::Combo(int id) { return FindOrBuild(m_ui.combos, id); }
CSFSliderCtrl* CDevConfigEventImp::Slider(int id) { return FindOrBuild(m_ui.sliders, id); }
CSFStatic* CDevConfigEventImp::Label(int id) { return FindOrBuild(m_ui.labels, id); }
CSFButton* CDevConfigEventImp::Button(int id) { return FindOrBuild(m_ui.buttons, id); }
CSFRadioBox* CDevConfigEventImp::Radio(int id) { return FindOrBuild(m_ui.radios, id); }
CSFEditCtrl* CDevConfigEventImp::Edit(int id) { return FindOrBuild(m_ui.edits, id); }
CSFRadioBox* CDevConfigEventImp::Check(int id) { return FindOrBuild(m_ui.checks, id); }
CSFIPAddressCtrl* CDevConfigEventImp::Address(int id) { return FindOrBuild(m_ui.addresses, id); }

// Looks only among what is already made and builds nothing. dynamic_cast passes null through, so
// an unknown id gives null.
QWidget* CDevConfigEventImp::FramePicture(int id) const
{
    if (CSFPictureCtrl* picture = FindControl(m_ui.pictures, id))
        return dynamic_cast<QWidget*>(picture);
    return dynamic_cast<QWidget*>(FindControl(m_ui.animations, id));
}

void CDevConfigEventImp::PaintFrame(uintptr_t window, const uint32_t* pixels, int32_t width, int32_t height, void* user)
{
    CDevConfigImageControls::PaintFrame(window, pixels, width, height, user);
}

// Returns null if the page's window could not be made; the page object is then released with the
// local pointer.
std::shared_ptr<CDevConfigEventImp> CreateDevConfigEventImp(void* parentWindow,
                                                            const std::shared_ptr<CLoginUILogic>& session,
                                                            bool deferContents)
{
    MainFramePageView view{u"DevConfig", RectXYWH(80, 0, 1000, 560), 105};
    view.frame = false;
    auto window = CMainFramePageBase::MakePage<CDevConfigEventImp>(parentWindow, view, deferContents, parentWindow,
                                                                   session);
    return window->GetUIWnd() ? window : nullptr;
}
