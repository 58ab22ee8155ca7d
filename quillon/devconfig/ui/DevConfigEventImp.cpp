#include "devconfig/ui/DevConfigEventImp.h"
#include "devconfig/ui/DevConfigAcsControls.h"
#include "devconfig/ui/DevConfigAndroidControls.h"
#include "devconfig/ui/DevConfigEncodeControls.h"
#include "devconfig/ui/DevConfigZalControls.h"
#include "devconfig/ui/VideoInfocusDlg.h"

#include "configsession/LoginUILogic.h"
#include "configsession/LoginVDPLogic.h"
#include "devicestore/DeviceListFollow.h"
#include "devicestore/DeviceListUILogic.h"
#include "helper/LangText.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/PathCheck.h"
#include "play/play.h"
#include "security/WipeSecret.h"
#include "threadtaskbase/SFTaskEnd.h"
#include "vdpconfig/VDPOperations.h"
#include "widgets/SFFileDialog.h"
#include "widgets/SFWindowStyles.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace {

// The full-screen button's tooltip and pictures: "max" to enter, "min" to leave.
// While controls are made or redrawn in a shown page, their own paints wait:
// many of them paint at once on every change, and each such paint draws the
// page behind them again. The page is drawn once when the hold ends.
class UpdatesHeld
{
public:
    explicit UpdatesHeld(void* window) : m_widget(static_cast<QWidget*>(window))
    {
        if (m_widget && m_widget->updatesEnabled())
            m_widget->setUpdatesEnabled(false);
        else
            m_widget = nullptr;
    }
    ~UpdatesHeld()
    {
        if (m_widget)
            m_widget->setUpdatesEnabled(true);
    }
    UpdatesHeld(const UpdatesHeld&) = delete;
    UpdatesHeld& operator=(const UpdatesHeld&) = delete;

private:
    QPointer<QWidget> m_widget;
};

// The control with this id, or null.
template <class T>
T* FindControl(const std::map<int, T*>& controls, int id)
{
    auto it = controls.find(id);
    return it == controls.end() ? nullptr : it->second;
}

} // namespace

namespace {

const int kTreeWidth = 210;

} // namespace

CDevConfigEventImp::CDevConfigEventImp(void* parentWindow) : m_parent(parentWindow)
{
    m_logic = std::make_shared<CDevConfigWindowLogic>();
    CDevConfigWindowLogic& logic = *m_logic;
    m_periodControls = std::make_unique<CDevConfigPeriodControls>(m_ui, logic, *this, this);
    m_tabs[kEncodeTab] = std::make_unique<CDevConfigEncodeControls>(m_ui, logic, *this);
    auto image = std::make_unique<CDevConfigImageControls>(m_ui, logic, *this, m_fullScreen);
    m_imageControls = image.get();
    m_tabs[kImageTab] = std::move(image);
    m_tabs[kAndroidTab] = std::make_unique<CDevConfigAndroidControls>(m_ui, logic, *this, m_chooseFolder);
    m_tabs[kAcsTab] = std::make_unique<CDevConfigAcsControls>(m_ui, logic, *this, m_chooseFolder);
    m_tabs[kZalTab] = std::make_unique<CDevConfigZalControls>(m_ui, logic, *this);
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
    m_chooseFolder = [this](std::string* folder) {
        SF_FOLDER_RESULT result{};
        char16_t path[520] = {};
        if (!ShowSFFileDialog(&result, path, 520, 0, nullptr, nullptr, nullptr, 0, nullptr,
                              m_pView ? m_pView->GetUIWnd() : m_parent))
            return false;
        const std::u16string chosen = result.szFolder[0] ? result.szFolder : path;
        *folder = QString::fromStdU16String(chosen).toStdString();
        return true;
    };
}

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
    WipeSecret(fresh, sizeof fresh);
    WipeSecret(old, sizeof old);
    return true;
}

void CDevConfigEventImp::OnFocusValue(int value)
{
    BuildTab(kImageTab);
    m_imageControls->AddFocusValue(value);
}

int CDevConfigEventImp::CreateView(const std::shared_ptr<CLoginUILogic>& session, bool deferContents)
{
    m_logic->SetView(std::weak_ptr<IDevConfigView>(shared_from_this()));
    m_logic->SetSession(session);
    if (session)
        session->SetHost(m_logic);
    MainFramePageView view{u"DevConfig", RectXYWH(80, 0, 1000, 560), 105};
    view.frame = false;
    return CreatePageView(m_parent, view, deferContents) < 0 ? -1 : 0;
}

int CDevConfigEventImp::OnCreate()
{
    BuildContentsUnlessDeferred();
    return 1;
}

// The refresh calls made before do nothing without the controls; these draw
// the logic's state as it is now.
void CDevConfigEventImp::BuildContents()
{
    if (!BeginContents())
        return;
    void* wnd = m_pView->GetUIWnd();
    m_ui.SetWindow(wnd);
    UITreeCtrlStyle treeSkin;
    treeSkin.treeTextColor = u"333333";
    treeSkin.treeHilightColor = u"1E90FF";
    m_devTree = CreateSFTreeCtrl(this);
    m_devTree->SetSkin(&treeSkin);
    m_devTree->Create(WS_VISIBLE, RectXYWH(0, 0, kTreeWidth, 500), wnd, 1061, 0, 0);
    m_multiTree = CreateSFTreeCtrl(this);
    m_multiTree->SetSkin(&treeSkin);
    m_multiTree->Create(WS_VISIBLE, RectXYWH(0, 0, kTreeWidth, 500), wnd, 1063, 0, 1);
    m_multiTree->ShowWindow(0);
    m_ui.AddEdit(DC_DEV_SEARCH)->SetBgTip(GetLangText(u"SearchHolder"));
    m_ui.AddEdit(DC_MULTI_SEARCH)->ShowWindow(0);
    m_ui.AddButton(u"", DC_MULTI_SEARCH_BUTTON)->ShowWindow(0);
    {
        ImageButtonStyle skin;
        skin.normalImage = skin.hoverImage = skin.pressedImage = skin.disabledImage = u"icon_search.png";
        m_ui.buttons[DC_MULTI_SEARCH_BUTTON]->SetSkin(&skin);
    }

    m_ui.AddRadio(u"Encode", DC_TAB_ENCODE);
    m_ui.AddRadio(u"IMAGE", DC_TAB_IMAGE);
    m_ui.AddRadio(u"FileManage", DC_TAB_FILE);
    m_periodControls->Add();
    m_ui.AddLabel(u"dblclick device get Device Info", DC_LBL_HINT);
    m_ui.AddLabel(u"Loading...", DC_LBL_LOADING);
    m_ui.AddLabel(u"", DC_LBL_ERROR)->SetWordWrap(1);
    m_ui.AddLabel(u"", DC_LBL_CHOSEN);
    m_ui.AddButton(u"Apply to...", DC_BTN_APPLY_TO);
    m_ui.AddButton(u"Config", DC_BTN_CONFIG);
    m_ui.AddButton(u"Return", DC_BTN_RETURN);

    // The panel follows the first view in the order the widgets were always
    // made, so that their stacking and tab order stay as they were.
    if (!m_deferContents)
        AddSettings();
    GetVDPOperations();

    Layout();
    RefreshFrame();
    RefreshTrees();
}

void CDevConfigEventImp::AddSettings()
{
    if (!m_contentsBuilt || !m_pView)
        return;
    for (int tab = 0; tab < kSettingsTabs; ++tab)
        AddTab(static_cast<SettingsTab>(tab));
    BuildPasswordDialog();
    // Door-phone tab: made once, hidden until a door phone is loaded. A page
    // built when first shown makes it when a door phone is first loaded.
    if (!m_deferContents)
        BuildVDPTab();
}

void CDevConfigEventImp::BuildPasswordDialog()
{
    if (!m_pwdDlg && m_contentsBuilt && m_pView)
        m_pwdDlg = CreateModifyPasswordDlg(m_pView->GetUIWnd());
}

void CDevConfigEventImp::AddTab(SettingsTab tab)
{
    if (m_tabBuilt[tab] || !m_contentsBuilt || !m_pView)
        return;
    m_tabBuilt[tab] = true;
    m_settingsBuilt = true;
    m_tabs[tab]->Add();
}

void CDevConfigEventImp::BuildSettingsNow()
{
    if (!m_contentsBuilt || !m_pView)
        return;
    for (int tab = 0; tab < kSettingsTabs; ++tab)
        BuildTab(static_cast<SettingsTab>(tab));
    BuildPasswordDialog();
}

bool CDevConfigEventImp::AllTabsBuilt() const
{
    return std::all_of(std::begin(m_tabBuilt), std::end(m_tabBuilt), [](bool built) { return built; });
}

bool CDevConfigEventImp::BuildTab(SettingsTab tab)
{
    if (m_tabBuilt[tab] || !m_contentsBuilt || !m_pView)
        return m_tabBuilt[tab];
    UpdatesHeld held(m_pView ? m_pView->GetUIWnd() : nullptr);
    AddTab(tab);
    LayoutTab(tab);
    // The rest of the page is drawn already.
    RefreshTab(tab);
    return true;
}

bool CDevConfigEventImp::TabShown(SettingsTab tab) const
{
    return m_tabs[tab]->Shown();
}

bool CDevConfigEventImp::TabReady(SettingsTab tab)
{
    // Every control of a tab is hidden until the tab shows.
    if (!m_tabBuilt[tab] && m_contentsBuilt && TabShown(tab))
        BuildTab(tab);
    return m_tabBuilt[tab];
}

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

template <class T>
T* CDevConfigEventImp::FindOrBuild(const std::map<int, T*>& controls, int id)
{
    if (T* control = FindControl(controls, id))
        return control;
    if (AllTabsBuilt())
        return nullptr;
    BuildSettingsNow();
    return FindControl(controls, id);
}

void CDevConfigEventImp::OnSize(unsigned int, int width, int height)
{
    m_width = width;
    m_height = height;
    Layout();
}

void CDevConfigEventImp::Layout()
{
    if (!m_devTree)
        return;
    m_ui.edits[DC_DEV_SEARCH]->MoveWindow(2, 5, kTreeWidth - 7, 30);
    m_ui.edits[DC_MULTI_SEARCH]->MoveWindow(2, 10, kTreeWidth - 26, 24);
    m_ui.buttons[DC_MULTI_SEARCH_BUTTON]->MoveWindow(kTreeWidth - 22, 12, 20, 20);
    m_devTree->MoveWindow(0, 40, kTreeWidth, m_height - 40);
    m_multiTree->MoveWindow(0, 40, kTreeWidth, m_height - 40);
    const int x = kDevConfigPageLeft;
    m_ui.radios[DC_TAB_ENCODE]->MoveWindow(x, 0, 135, 46);
    m_ui.radios[DC_TAB_IMAGE]->MoveWindow(x + 135, 0, 135, 46);
    m_ui.radios[DC_TAB_FILE]->MoveWindow(x + 270, 0, 135, 46);
    m_periodControls->Layout();
    m_ui.labels[DC_LBL_HINT]->MoveWindow(x + 61, 120, 350, 35);
    m_ui.labels[DC_LBL_LOADING]->MoveWindow(x + (PageWidth() - 200) / 2, m_height / 2 - 20, 200, 35);
    m_ui.labels[DC_LBL_ERROR]->MoveWindow(x + (PageWidth() - 350) / 2, m_height / 2 - 20, 350, 45);
    const int bar = m_height - 32;
    m_ui.labels[DC_LBL_CHOSEN]->MoveWindow(x + 20, bar, 300, 24);
    m_ui.buttons[DC_BTN_APPLY_TO]->MoveWindow(m_width - 122, bar, 82, 24);
    m_ui.buttons[DC_BTN_RETURN]->MoveWindow(m_width - 122, bar, 82, 24);
    m_ui.buttons[DC_BTN_CONFIG]->MoveWindow(m_width - 224, bar, 82, 24);
    if (m_settingsBuilt)
        LayoutSettings();
    PlaceVDPTab();
}

void CDevConfigEventImp::LayoutSettings()
{
    for (int tab = 0; tab < kSettingsTabs; ++tab)
        if (m_tabBuilt[tab])
            LayoutTab(static_cast<SettingsTab>(tab));
}

void CDevConfigEventImp::LayoutTab(SettingsTab tab)
{
    m_tabs[tab]->Layout();
}

// ---------------------------------------------------------------------------
// Door-phone tab

void CDevConfigEventImp::BuildVDPTab()
{
    if (m_vdpTab || !m_contentsBuilt || !m_pView)
        return;
    UpdatesHeld held(m_pView ? m_pView->GetUIWnd() : nullptr);
    m_vdpTab = CVDPConfigTabEventImp::CreateInstance(std::weak_ptr<IVDPTabHost>(shared_from_this()), 0);
    if (!m_vdpTab)
        return;
    if (m_vdpTab->GetWnd())
        m_vdpTab->GetWnd()->ShowWindow(0);
    PlaceVDPTab();
    // The operations already attached hand their results to the tab from now on.
    if (m_vdpOps)
        m_vdpOps->SetConfigTab(std::weak_ptr<IVDPConfigTab>(m_vdpTab));
}

void CDevConfigEventImp::PrepareVDPTab()
{
    BuildVDPTab();
    GetVDPOperations();
}

std::shared_ptr<CVDPOperations> CDevConfigEventImp::GetVDPOperations()
{
    // The operations follow the session's door-phone worker; they must be in
    // place before the session posts a door phone's first read.
    auto session = m_logic->Session();
    std::shared_ptr<CLoginVDPLogic> worker = session ? session->GetVDPLogic() : nullptr;
    if (!worker || !m_contentsBuilt)
        return nullptr;
    if (!m_vdpOps || m_vdpWorker.lock() != worker) {
        m_vdpOps = std::make_shared<CVDPOperations>();
        m_vdpOps->Attach(worker);
        if (m_vdpTab)
            m_vdpOps->SetConfigTab(std::weak_ptr<IVDPConfigTab>(m_vdpTab));
        m_vdpWorker = worker;
    }
    return m_vdpOps;
}

void CDevConfigEventImp::PlaceVDPTab()
{
    if (!m_vdpTab || !m_vdpTab->GetWnd())
        return;
    // The management station's tab keeps the page's bottom bar; the others leave it free.
    const int height = m_vdpGroup == 0x83 ? m_height : m_height - 50;
    m_vdpTab->GetWnd()->MoveWindow(kDevConfigPageLeft, 0, std::max(PageWidth(), 0), std::max(height, 0));
}

void CDevConfigEventImp::ShowVDPTab(int deviceGroup, bool show)
{
    if (show)
        BuildVDPTab();
    if (!m_vdpTab || !m_vdpTab->GetWnd())
        return;
    GetVDPOperations();
    if (show)
        m_vdpGroup = deviceGroup;
    PlaceVDPTab();
    m_vdpTab->GetWnd()->ShowWindow(show);
    if (show)
        m_vdpTab->ApplyDeviceGroup(deviceGroup);
}

void CDevConfigEventImp::EnableVDPControls(bool enable)
{
    if (m_vdpTab)
        m_vdpTab->EnableControls(enable);
}

void CDevConfigEventImp::ShowApplyButton(bool show)
{
    m_logic->SetVDPApplyOffered(show);
}

bool CDevConfigEventImp::CheckExportFolder(const std::string& folder)
{
    return CheckExportPath(QString::fromStdString(folder), m_pView ? m_pView->GetUIWnd() : m_parent, true);
}

bool CDevConfigEventImp::CheckVDPInput()
{
    return m_vdpTab && m_vdpTab->CheckIndoorMonitorInput() != 0;
}

bool CDevConfigEventImp::PrepareVDPRun(int kind)
{
    if (!m_vdpTab || !GetVDPOperations())
        return false;
    if (kind == 9)
        return m_vdpTab->CheckIndoorMonitorInput() != 0;
    return kind == 8 && m_vdpTab->PrepareDoorStationRun();
}

int CDevConfigEventImp::VDPRunSection(int kind)
{
    return m_vdpTab ? m_vdpTab->RunSection(kind) : -1;
}

void CDevConfigEventImp::ResetZDHTab(int kind)
{
    BuildVDPTab();
    if (m_vdpTab)
        m_vdpTab->ResetIndoorMonitor(kind);
}

void CDevConfigEventImp::ResetZDHFields()
{
    BuildVDPTab();
    if (m_vdpTab)
        m_vdpTab->ResetIndoorMonitorFields();
}

void CDevConfigEventImp::HideConfigButton()
{
    if (m_ui.buttons.count(DC_BTN_CONFIG))
        m_ui.buttons[DC_BTN_CONFIG]->ShowWindow(0);
}

// ---------------------------------------------------------------------------
// Drawing the state

void CDevConfigEventImp::RefreshFrame()
{
    if (!m_devTree)
        return;
    UpdatesHeld held(m_pView ? m_pView->GetUIWnd() : nullptr);
    const FrameModel& f = m_logic->Frame();
    m_ui.refreshing = true;
    m_ui.labels[DC_LBL_HINT]->ShowWindow(f.noDeviceHint && !f.loading && !f.loginError);
    m_ui.labels[DC_LBL_LOADING]->ShowWindow(f.loading);
    m_ui.labels[DC_LBL_ERROR]->SetStaticText(f.errorText.c_str());
    m_ui.labels[DC_LBL_ERROR]->ShowWindow(f.loginError);
    for (int id : {DC_TAB_ENCODE, DC_TAB_IMAGE, DC_TAB_FILE}) {
        m_ui.radios[id]->ShowWindow(f.tabButtons && !m_fullScreen);
        m_ui.radios[id]->EnableWindow(f.tabsEnabled && !f.applyTo);
    }
    m_ui.radios[DC_TAB_ENCODE]->SetCheck(f.encodePage);
    m_ui.radios[DC_TAB_IMAGE]->SetCheck(f.imagePage);
    m_ui.radios[DC_TAB_FILE]->SetCheck(f.periodPage);
    m_periodControls->Refresh();
    m_ui.buttons[DC_BTN_APPLY_TO]->ShowWindow((f.tabButtons || (f.vdpTab && f.vdpApply)) && !f.applyTo && !m_fullScreen);
    m_ui.buttons[DC_BTN_CONFIG]->ShowWindow(f.applyTo);
    m_ui.buttons[DC_BTN_RETURN]->ShowWindow(f.applyTo);
    m_ui.labels[DC_LBL_CHOSEN]->SetStaticText(f.chosenText.c_str());
    m_ui.labels[DC_LBL_CHOSEN]->ShowWindow(f.applyTo);
    m_devTree->ShowWindow(!f.applyTo && !m_fullScreen);
    m_ui.edits[DC_DEV_SEARCH]->ShowWindow(!f.applyTo && !m_fullScreen);
    m_multiTree->ShowWindow(f.applyTo);
    m_ui.edits[DC_MULTI_SEARCH]->ShowWindow(f.applyTo);
    m_ui.buttons[DC_MULTI_SEARCH_BUTTON]->ShowWindow(f.applyTo);
    if (m_vdpTab && m_vdpTab->GetWnd() && !f.vdpTab)
        m_vdpTab->GetWnd()->ShowWindow(0);
    m_ui.refreshing = false;
    RefreshEncode();
    RefreshImage();
    RefreshAndroid();
    RefreshAcs();
    RefreshZal();
}

void CDevConfigEventImp::RefreshTab(SettingsTab tab)
{
    if (!TabReady(tab))
        return;
    UpdatesHeld held(m_pView ? m_pView->GetUIWnd() : nullptr);
    m_tabs[tab]->Refresh();
}

void CDevConfigEventImp::RefreshZal() { RefreshTab(kZalTab); }
void CDevConfigEventImp::RefreshAcs() { RefreshTab(kAcsTab); }
void CDevConfigEventImp::RefreshAndroid() { RefreshTab(kAndroidTab); }
void CDevConfigEventImp::RefreshEncode() { RefreshTab(kEncodeTab); }
void CDevConfigEventImp::RefreshImage() { RefreshTab(kImageTab); }

void CDevConfigEventImp::AddTreeItem(CSFTreeCtrl* tree, void* group, int g, const TreeDeviceItem& device, bool multi)
{
    TreeShown& shown = multi ? m_multiShown : m_devShown;
    const std::u16string address = QString::fromStdString(device.address).toStdU16String();
    void* item = tree->InsertItem(address.c_str(), group, SFTREE_LAST);
    tree->SetItemData(item, static_cast<unsigned long>(device.data));
    (multi ? m_multiItems : m_devItems)[item] = {g, static_cast<int>(shown.items[g].size())};
    shown.items[g].push_back(item);
    if (multi) {
        tree->SetCheck(item, device.checked);
        tree->SetItemUserCheckable(item, device.enabled);
        if (device.resultState >= 0) {
            // Each device's outcome as its icon; the tooltip names it.
            tree->SetItemIconBack(item, device.resultState == 1 ? u"/ok.png" : u"/error.png");
            tree->SetToolTipText(item, GetLangText(device.resultState == 1 ? u"Success" : u"Failed"));
        }
    }
}

void CDevConfigEventImp::FillTree(CSFTreeCtrl* tree, const std::vector<TreeGroup>& groups, bool multi)
{
    auto& items = multi ? m_multiItems : m_devItems;
    TreeShown& shown = multi ? m_multiShown : m_devShown;
    items.clear();
    shown = TreeShown();
    shown.built = true;
    shown.revision = m_logic->TreeRevision();
    tree->DeleteAllItems();
    for (size_t g = 0; g < groups.size(); ++g) {
        const std::u16string label = QString::fromStdString(groups[g].label).toStdU16String();
        void* group = tree->InsertItem(label.c_str(), SFTREE_ROOT, SFTREE_LAST);
        tree->SetItemData(group, 0xFFFFFFFFul);
        items[group] = {static_cast<int>(g), -1};
        shown.labels.push_back(groups[g].label);
        shown.groups.push_back(group);
        shown.items.emplace_back();
        for (const TreeDeviceItem& device : groups[g].devices)
            AddTreeItem(tree, group, static_cast<int>(g), device, multi);
        tree->ExpandTreeItem(group, 2);
    }
}

void CDevConfigEventImp::SyncTree(CSFTreeCtrl* tree, const std::vector<TreeGroup>& groups, bool multi)
{
    // Each item's selection is applied with the others once the tree is synced.
    struct Batch
    {
        CSFTreeCtrl* tree;
        explicit Batch(CSFTreeCtrl* t) : tree(t) { tree->BeginBatch(); }
        ~Batch() { tree->EndBatch(); }
    } batch(tree);
    const TreeShown& shown = multi ? m_multiShown : m_devShown;
    bool sameGroups = shown.built && shown.revision == m_logic->TreeRevision() && shown.labels.size() == groups.size();
    for (size_t g = 0; sameGroups && g < groups.size(); ++g)
        sameGroups = shown.labels[g] == groups[g].label && shown.items[g].size() <= groups[g].devices.size();
    if (!sameGroups) {
        FillTree(tree, groups, multi);
        return;
    }
    for (size_t g = 0; g < groups.size(); ++g)
        for (size_t d = shown.items[g].size(); d < groups[g].devices.size(); ++d)
            AddTreeItem(tree, shown.groups[g], static_cast<int>(g), groups[g].devices[d], multi);
}

// The trees are drawn once at the end of the task that changed them.
void CDevConfigEventImp::RefreshTrees()
{
    if (!m_devTree || m_treesHeld)
        return;
    m_treesHeld = true;
    std::weak_ptr<CDevConfigEventImp> self = weak_from_this();
    TrivaneBase::RunAtTaskEnd([self]() {
        if (auto window = self.lock())
            window->FlushTrees();
    });
}

void CDevConfigEventImp::FlushTrees()
{
    m_treesHeld = false;
    if (!m_devTree)
        return;
    m_ui.refreshing = true;
    SyncTree(m_devTree, m_logic->DevTree(), false);
    SyncTree(m_multiTree, m_logic->MultiTree(), true);
    m_ui.refreshing = false;
}

// ---------------------------------------------------------------------------
// User actions

void* CDevConfigEventImp::TreeItem(bool multi, int group, int device) const
{
    const TreeShown& shown = multi ? m_multiShown : m_devShown;
    if (group < 0 || group >= static_cast<int>(shown.groups.size()))
        return nullptr;
    if (device < 0)
        return shown.groups[group];
    return device < static_cast<int>(shown.items[group].size()) ? shown.items[group][device] : nullptr;
}

void CDevConfigEventImp::OnItemDbClick(void* item, POINT&)
{
    if (const auto* multi = m_multiItems.Find(item)) {
        if (multi->second >= 0)
            m_logic->ShowDeviceResultDetails(multi->first, multi->second);
        return;
    }
    const auto* found = m_devItems.Find(item);
    if (found == nullptr || found->second < 0)
        return;
    const auto& groups = m_logic->DevTree();
    m_logic->SetSelectedDevice(groups[found->first].devices[found->second].data);
    m_logic->SelectDevice();
}

void CDevConfigEventImp::OnItemCheckStateChanged(void* item, int checked)
{
    if (m_ui.refreshing)
        return;
    const auto* found = m_multiItems.Find(item);
    if (found == nullptr)
        return;
    m_logic->SetChecked(found->first, found->second, checked != 0);
}

void CDevConfigEventImp::BTN_OnClicked(int id)
{
    if (!m_ui.buttons.count(id))
        BuildSettingsNow();
    switch (id) {
    case DC_BTN_APPLY_TO:
        for (auto& tab : m_tabs)
            tab->BeforeApplyTo();
        m_logic->OnBtnApplyTo();
        break;
    case DC_BTN_CONFIG: m_logic->OnBtnConfig(); break;
    case DC_BTN_RETURN: m_logic->OnBtnReturn(); break;
    case DC_MULTI_SEARCH_BUTTON: SearchTree(true); break;
    case DC_IMG_FULL_SCREEN: OnBtnFullScreen(); break;
    default: ToTabs([&](CDevConfigTabControls& tab) { return tab.OnButton(id); }); break;
    }
}

void CDevConfigEventImp::SelectChanged(int id, int index)
{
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

void CDevConfigEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t* text)
{
    if (ToTabs([&](CDevConfigTabControls& tab) { return tab.OnEnter(static_cast<int>(id), text); }))
        return;
    if (id == DC_DEV_SEARCH)
        SearchTree(false);
    if (id == DC_MULTI_SEARCH)
        SearchTree(true);
}

void CDevConfigEventImp::SearchTree(bool multi)
{
    char16_t buffer[64] = {};
    m_ui.edits[multi ? DC_MULTI_SEARCH : DC_DEV_SEARCH]->GetWindowTextW(buffer, 64);
    if (multi)
        m_logic->SearchMultiTree(buffer);
    else if (!m_logic->SearchDevTree(buffer))
        m_ui.edits[DC_DEV_SEARCH]->SetWindowTextW(u""); // a device search runs
}

void CDevConfigEventImp::ShowMessage(const std::u16string& text, const std::u16string& title)
{
    m_messageBox(text, title, 0);
}

bool CDevConfigEventImp::Ask(const std::u16string& text, const std::u16string& title)
{
    return m_messageBox(text, title, 1) == 1;
}

void CDevConfigEventImp::ShowTimedWarning(const std::u16string& text, const std::u16string& title, int ms)
{
    if (m_timedWarning)
        m_timedWarning(text, title, ms);
    else
        ShowTimedMessageBox(text.c_str(), title.c_str(), m_pView ? m_pView->GetUIWnd() : nullptr, ms);
}

bool CDevConfigEventImp::AskAccount(const std::u16string& device, const std::u16string& why, std::string* user,
                                    std::string* password)
{
    return m_accountDialog && m_accountDialog(device, why, user, password);
}

// ---------------------------------------------------------------------------
// Device list and main window

void CDevConfigEventImp::UpdateDevicesInTrees(const DeviceInfoPtr& device, bool, int position)
{
    m_logic->AddDeviceToDevTree(device, position);
}

void CDevConfigEventImp::MirrorDeviceList(const std::shared_ptr<CDeviceListUILogic>& list, bool shown)
{
    FollowDeviceList(m_mirror, list, weak_from_this(), &CDevConfigEventImp::ApplyDeviceNotice,
                     &CDevConfigEventImp::RebuildTrees, shown, FollowedList::Devices,
                     &CDevConfigEventImp::OnDeviceListEvent);
}

// Highest address first, each device with its place in the list.
void CDevConfigEventImp::RebuildTrees(const DeviceListNotice& notice)
{
    ClearDeviceTree();
    ForEachInitializedByAddress(notice, [this](const DeviceInfoPtr& device, int position) {
        const SearchDeviceRecord& record = device->searchRecord;
        if (MatchSearchFilter(FixedText(record.ip), record.ipVersion, FixedText(record.deviceType)))
            AddDevicesToTrees(record, device->addressConflict, position);
    });
}

void CDevConfigEventImp::OnDeviceListEvent(DeviceListEvent event)
{
    if (event == DeviceListEvent::SearchStarted || event == DeviceListEvent::Remerged)
        LogoutDevice();
}

// As the list's per-device calls were: a new search empties both trees, an
// initialised device (found so, or initialised later) joins them under its
// list index; hand-added platforms stay out.
void CDevConfigEventImp::ApplyDeviceNotice(const DeviceListNotice& n)
{
    m_logic->BeginDeviceBatch();
    if (n.reset) {
        m_listIndex.clear();
        m_logic->ClearDeviceTrees();
    }
    for (const DeviceInfoPtr& device : n.removed)
        m_listIndex.Erase(device.get());
    auto join = [this](const DeviceInfoPtr& device, int index) {
        if (!IsDeviceInitialized(device->searchRecord) || CDeviceListUILogic::IsPlatformPlaceholder(*device))
            return;
        m_logic->AddDeviceToDevTree(device, index);
        m_logic->AddDeviceToMultiTree(device->searchRecord, index);
    };
    for (const DeviceInfoPtr& device : n.changed) {
        if (const int* known = m_listIndex.Find(device.get()))
            join(device, *known);
    }
    for (size_t i = 0; i < n.added.size(); ++i) {
        const int index = static_cast<int>(n.AddedIndex(i));
        m_listIndex[n.added[i].get()] = index;
        join(n.added[i], index);
    }
    m_logic->EndDeviceBatch();
}

void CDevConfigEventImp::AddDevicesToTrees(const SearchDeviceRecord& record, bool, int position)
{
    m_logic->AddDeviceToMultiTree(record, position);
}

bool CDevConfigEventImp::MatchSearchFilter(const std::string& ip, int ipVersion, const std::string& type)
{
    return m_logic->MatchSearchFilter(type, ipVersion, ip);
}

void CDevConfigEventImp::MovePage(RECT* rect)
{
    if (!m_pView || !rect)
        return;
    m_pageRect = *rect;
    if (!m_fullScreen)
        m_pView->MoveWindow(rect);
    else if (QWidget* parent = GetWidget() ? GetWidget()->parentWidget() : nullptr)
        m_pView->MoveWindow(0, 0, parent->width(), parent->height());
}

void CDevConfigEventImp::OnBtnFullScreen()
{
    if (m_fullScreen) {
        LeaveFullScreen();
        return;
    }
    BuildTab(kImageTab);
    if (!m_imageControls->Video() || !m_pView)
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    m_fullScreen = true;
    if (m_mainHooks.move)
        m_mainHooks.move(g.x(), g.y(), g.width(), g.height(), true);
    if (m_mainHooks.showBars)
        m_mainHooks.showBars(false);
    m_pView->MoveWindow(0, 0, g.width(), g.height());
    m_imageControls->Video()->setGeometry(0, 0, g.width(), g.height());
    CSFButton* button = m_ui.buttons[DC_IMG_FULL_SCREEN];
    button->MoveWindow(g.width() - 30, g.height() - 30, 24, 24);
    CDevConfigImageControls::SetFullScreenLook(button, true);
    RefreshFrame();
}

void CDevConfigEventImp::LeaveFullScreen()
{
    if (!m_fullScreen)
        return;
    m_fullScreen = false;
    if (m_mainHooks.move)
        m_mainHooks.move(0, 0, 1100, 740, false);
    if (m_pView && m_pageRect.right > m_pageRect.left)
        m_pView->MoveWindow(&m_pageRect);
    if (m_mainHooks.showBars)
        m_mainHooks.showBars(true);
    CDevConfigImageControls::SetFullScreenLook(m_ui.buttons[DC_IMG_FULL_SCREEN], false);
    Layout();
    RefreshFrame();
}

void CDevConfigEventImp::OnPageShown(bool shown)
{
    if (m_mirror)
        m_mirror->SetShown(shown);
}

CSFComboBox* CDevConfigEventImp::Combo(int id) { return FindOrBuild(m_ui.combos, id); }
CSFSliderCtrl* CDevConfigEventImp::Slider(int id) { return FindOrBuild(m_ui.sliders, id); }
CSFStatic* CDevConfigEventImp::Label(int id) { return FindOrBuild(m_ui.labels, id); }
CSFButton* CDevConfigEventImp::Button(int id) { return FindOrBuild(m_ui.buttons, id); }
CSFRadioBox* CDevConfigEventImp::Radio(int id) { return FindOrBuild(m_ui.radios, id); }
CSFEditCtrl* CDevConfigEventImp::Edit(int id) { return FindOrBuild(m_ui.edits, id); }
CSFRadioBox* CDevConfigEventImp::Check(int id) { return FindOrBuild(m_ui.checks, id); }

void CDevConfigEventImp::PaintFrame(uintptr_t window, const uint32_t* pixels, int32_t width, int32_t height, void* user)
{
    CDevConfigImageControls::PaintFrame(window, pixels, width, height, user);
}

std::shared_ptr<CDevConfigEventImp> CreateDevConfigEventImp(void* parentWindow,
                                                            const std::shared_ptr<CLoginUILogic>& session,
                                                            bool deferContents)
{
    auto window = std::make_shared<CDevConfigEventImp>(parentWindow);
    if (window->CreateView(session, deferContents) != 0)
        return nullptr;
    return window;
}
