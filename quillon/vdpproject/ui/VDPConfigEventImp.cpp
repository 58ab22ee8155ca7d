// InputCheck.h comes before any Qt header: it uses a name that Qt defines as a macro.
#include "helper/InputCheck.h"
#include "vdpproject/ui/VDPConfigEventImp.h"

#include "config/UIConfigStore.h"
#include "devicestore/DeviceListFollow.h"
#include "doorphone/DoorPhoneKey.h"
#include "excel/ProjectWorkbook.h"
#include "excel/SaveToExcel.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/PathCheck.h"
#include "helper/ui/SkinnedControls.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "vdpproject/VDPProjectDevices.h"
#include "vdpproject/VDPWorkbooks.h"
#include "widgets/SFWindowStyles.h"

#include <QPushButton>
#include <QWidget>

#include <algorithm>

#include <cstring>
#include <string_view>

namespace {

QString Tr(const char16_t* key) { return QString::fromStdU16String(GetLangTextString(key)); }
std::u16string W(const QString& text) { return text.toStdU16String(); }
int Language() { return CUIConfigStore::Instance().GetValues().nLanguage; }

// A button at least as wide as its text needs (the widths are those of the
// shorter Chinese texts).
int FittingWidth(CSFButton* button, int width)
{
    auto* push = dynamic_cast<QPushButton*>(button);
    return push ? std::max(width, push->fontMetrics().horizontalAdvance(push->text()) + 24) : width;
}

int GroupOf(const DEVICE_INFO& d) { return GetDeviceGroupType(FixedText(d.searchRecord.deviceType)); }
bool IsDoorPhone(const DEVICE_INFO& d)
{
    const int group = GroupOf(d);
    return d.searchRecord.ipVersion == 4 && (group == kVdpGroupStation || group == kVdpGroupMonitor);
}

} // namespace

std::shared_ptr<CVDPConfigEventImp> CVDPConfigEventImp::CreateInstance(const VDPPageHost& host, bool deferContents)
{
    return MakePage<CVDPConfigEventImp>(host.parentWindow, {u"VDPConfig", {86, 0, 1000, 62}, VDP_ID_VIEW},
                                        deferContents, host);
}

CVDPConfigEventImp::CVDPConfigEventImp(const VDPPageHost& host) : m_host(host)
{
    if (!m_host.runModal)
        m_host.runModal = [](CSFDialog* dialog) {
            dialog->CenterWindow(nullptr);
            return dialog->DoModalDlg();
        };
    if (!m_host.chooseFile)
        m_host.chooseFile = [this](bool save, const char16_t* filter, const char16_t* name, QString* path) {
            char16_t buffer[520] = {};
            if (!ShowSFFileDialog(nullptr, buffer, 520, 1, nullptr, save ? u"SaveMode" : nullptr, name, 0, filter,
                                  GetUIWnd()))
                return false;
            *path = QString::fromStdU16String(buffer);
            return !path->isEmpty();
        };
}

CVDPConfigEventImp::~CVDPConfigEventImp()
{
    // The children's views live in the page's view: they go first.
    m_roomDlg.reset();
    m_listView.reset();
    m_fastAddDlg.reset();
    m_paramDlg.reset();
    m_nodeTree.reset();
    m_devTree.reset();
    DeletePageView();
}

int CVDPConfigEventImp::OnCreate()
{
    m_logic = std::make_shared<CVDPConfigLogicEventImp>(std::weak_ptr<IVDPConfigLogicSink>(shared_from_this()));
    BuildContentsUnlessDeferred();
    return 1;
}

// Built ahead in four parts: the bar and the device tree, the node tree and
// the parameters, the fast-add dialog and the list, then the rest. Nothing
// reaches the children before the page is whole: the intake holds the
// list's notices while the page is hidden, and the rest comes from the
// page's own controls.
void CVDPConfigEventImp::BuildContentsPart(int part)
{
    void* wnd = GetUIWnd();
    auto self = shared_from_this();
    if (part == 1) {
        m_nodeTree = CVDPNodeTreeEventImp::CreateInstance(std::weak_ptr<IVDPNodeTreePage>(self), wnd);
        m_paramDlg = CVDPParameterFileDlg::CreateInstance(std::weak_ptr<IVDPParameterPage>(self), wnd);
        return;
    }
    if (part == 2) {
        m_fastAddDlg = CVDFastAddNodeFileDlg::CreateInstance(std::weak_ptr<IVDPFastAddPage>(self), wnd);
        m_listView = CVDPListCtrlView::CreateInstance(std::weak_ptr<IVDPListPage>(self), wnd);
        return;
    }
    m_pGlobal = CreateStyledButton(GetLangText(u"Global Parameters"), VDP_ID_GLOBAL_PARAMETERS, wnd, this, 0);
    m_pStart = CreateStyledButton(GetLangText(u"VDPFastConfig"), VDP_ID_START, wnd, this, 0);
    m_pExport = CreateStyledButton(GetLangText(u"VDPInfoExportExcel"), VDP_ID_EXPORT, wnd, this, 1);
    // The rule under the buttons and the gutter between the trees: plain
    // panel colour (a stretched frame picture shows only its scaled edges).
    m_pBorderH = CreateBorderPicture(wnd);
    m_pBorderH->SetImage(u"bgColorMain.png", false);
    m_pBorderV = CreateBorderPicture(wnd);
    m_pBorderV->SetImage(u"bgColorMain.png", false);
    m_pTabTree = CreateTabRadioBox(GetLangText(u"DeviceTree"), VDP_ID_TAB_TREE, wnd, this, 1);
    m_pTabTree->SetCheck(1);
    m_pTabList = CreateTabRadioBox(GetLangText(u"AssociationList"), VDP_ID_TAB_LIST, wnd, this, 1);
    m_pFilter = CreateComboBox(VDP_ID_EXPORT, QStringList{Tr(u"DevNoBindNode"), Tr(u"DevBindNode"), Tr(u"All")}, wnd,
                               this, 1);
    m_pFilter->SetCurSel(1);
    m_pSearchEdit = CreateSFEditCtrl(this, 1);
    m_pSearchEdit->SetSkin(u"bg_edit.png");
    m_pSearchEdit->Create(kStyleVisibleBorderTabStop, RECT{0, 0, 150, 24}, wnd, VDP_ID_SEARCH_EDIT, false, 0);
    m_pSearchEdit->SetWindowTextW(u"");
    m_pSearch = CreateSFButton(this);
    ImageButtonStyle skin = ButtonSkin(u"icon_search.png");
    m_pSearch->SetSkin(&skin);
    m_pSearch->Create(u"", kStyleVisibleTabStop, RECT{0, 0, 80, 28}, wnd, VDP_ID_SEARCH);

    m_devTree = CVDPDevTreeEventImp::CreateInstance(std::weak_ptr<IVDPDevTreePage>(self), wnd);
}

void CVDPConfigEventImp::BuildContents()
{
    if (!BeginContents())
        return;
    void* wnd = GetUIWnd();
    auto self = shared_from_this();
    m_roomDlg = CVDPModifyRoomFileDlg::CreateInstance(std::weak_ptr<IVDPModifyRoomPage>(self), wnd);

    void* treeWnd = m_nodeTree->GetUIWnd();
    m_pFastAdd = CreateStyledButton(GetLangText(u"Fast Add Node"), VDP_ID_FAST_ADD, treeWnd, this, 0);
    m_pDelete = CreateStyledButton(GetLangText(u"DeleteNode"), VDP_ID_DELETE_NODE, treeWnd, this, 1);
    m_pAddBind = CreateStyledButton(GetLangText(u"AddBind"), VDP_ID_ADD_BIND, treeWnd, this, 0);
    m_pBatchBind = CreateStyledButton(GetLangText(u"Batch AddBind"), VDP_ID_BATCH_BIND, treeWnd, this, 1);
    m_pBindTemplate = CreateStyledButton(GetLangText(u"Bind Template"), VDP_ID_BIND_TEMPLATE, treeWnd, this, 1);
    m_pAllBindTemplate =
        CreateStyledButton(GetLangText(u"AllBind Template"), VDP_ID_ALL_BIND_TEMPLATE, treeWnd, this, 1);
    EnableOperateButtons(false);
    LayOutBuiltLate();
}

void CVDPConfigEventImp::OnSize(unsigned int, int cx, int cy)
{
    if (!m_devTree || !m_listView || !m_pFastAdd)
        return;
    const int w = cx - 20, h = cy - 20;
    // Right and bottom one past the control, as the rectangle form of the
    // widgets would take them as the last pixel.
    PlaceLTRB(m_pBorderH, 0, 48, w, 50);
    PlaceLTRB(m_devTree->GetWnd(), 0, 50, 300, h);
    PlaceLTRB(m_pBorderV, 300, 50, 308, h);
    PlaceLTRB(m_nodeTree->GetWnd(), 308, 50, w - 8, h);
    PlaceLTRB(m_listView->GetWnd(), 0, 50, w, h);
    const bool english = Language() == 0;
    int x = 4;
    for (auto b : {std::make_pair(m_pFastAdd, 75), std::make_pair(m_pAddBind, 75), std::make_pair(m_pDelete, 75),
                   std::make_pair(m_pBatchBind, english ? 108 : 75), std::make_pair(m_pBindTemplate, 75),
                   std::make_pair(m_pAllBindTemplate, 108)}) {
        const int width = FittingWidth(b.first, b.second);
        PlaceLTRB(b.first, x, 4, x + width, 34);
        x += width + 8;
    }
    PlaceLTRB(m_pStart, w - 83, 8, w - 8, 38);
    const int globalWidth = FittingWidth(m_pGlobal, english ? 108 : 75);
    PlaceLTRB(m_pGlobal, w - 91 - globalWidth, 8, w - 91, 38);
    PlaceLTRB(m_pTabTree, 0, 0, 120, 49);
    PlaceLTRB(m_pTabList, 128, 0, 248, 50);
    PlaceLTRB(m_pExport, 264, 10, 339, 40);
    PlaceLTRB(m_pFilter, 347, 10, 467, 40);
    PlaceLTRB(m_pSearchEdit, 475, 10, 625, 40);
    PlaceLTRB(m_pSearch, 625, 15, 645, 35);
    // A resize keeps the tab the user chose.
    ShowTabPage(m_tab);
}

void CVDPConfigEventImp::ShowTabPage(int tab)
{
    m_tab = tab;
    const int tree = tab == 0 ? 1 : 0, list = tab == 0 ? 0 : 1;
    for (CSFButton* b : {m_pFastAdd, m_pDelete, m_pAddBind, m_pBatchBind, m_pBindTemplate})
        if (b)
            b->ShowWindow(tree);
    if (m_pBorderH)
        m_pBorderH->ShowWindow(tree);
    if (m_pExport)
        m_pExport->ShowWindow(list);
    if (m_pFilter)
        m_pFilter->ShowWindow(list);
    if (m_pSearchEdit)
        m_pSearchEdit->ShowWindow(list);
    if (m_pSearch)
        m_pSearch->ShowWindow(list);
    if (m_listView)
        m_listView->GetWnd()->ShowWindow(list);
}

// Hidden, the page holds the list's notices and takes them in one step when shown.
void CVDPConfigEventImp::OnPageShown(bool shown)
{
    if (m_intake)
        m_intake->SetShown(shown);
}

void CVDPConfigEventImp::MirrorDeviceList(const std::shared_ptr<CDeviceListUILogic>& list, bool shown)
{
    FollowDeviceList(m_intake, list, weak_from_this(), &CVDPConfigEventImp::ApplyDeviceChanges,
                     &CVDPConfigEventImp::ApplyDeviceChanges, shown);
}

CSFButton* CVDPConfigEventImp::Button(int id) const
{
    switch (id) {
    case VDP_ID_GLOBAL_PARAMETERS: return m_pGlobal;
    case VDP_ID_FAST_ADD: return m_pFastAdd;
    case VDP_ID_DELETE_NODE: return m_pDelete;
    case VDP_ID_ADD_BIND: return m_pAddBind;
    case VDP_ID_START: return m_pStart;
    case VDP_ID_EXPORT: return m_pExport;
    case VDP_ID_BATCH_BIND: return m_pBatchBind;
    case VDP_ID_BIND_TEMPLATE: return m_pBindTemplate;
    case VDP_ID_SEARCH: return m_pSearch;
    case VDP_ID_ALL_BIND_TEMPLATE: return m_pAllBindTemplate;
    default: return nullptr;
    }
}

void CVDPConfigEventImp::EnableOperateButtons(bool enable)
{
    // Greyed, they say why, as the tree's menu does when used.
    const std::u16string reason = enable ? std::u16string() : GetLangTextString(u"VDPParameterNotReady");
    for (CSFButton* b : {m_pFastAdd, m_pAddBind, m_pDelete, m_pBatchBind, m_pBindTemplate, m_pAllBindTemplate,
                         m_pStart, m_pExport})
        if (b) {
            b->EnableWindow(enable ? 1 : 0);
            b->SetToolTipText(reason.c_str());
        }
}

void CVDPConfigEventImp::BTN_OnClicked(int id)
{
    switch (id) {
    case VDP_ID_GLOBAL_PARAMETERS: OnBtnGlobalParameters(); break;
    case VDP_ID_FAST_ADD: FastAddNode(nullptr, false); break;
    case VDP_ID_DELETE_NODE: DeleteNode(nullptr, false); break;
    case VDP_ID_ADD_BIND: OnBtnAddBind(); break;
    case VDP_ID_START: OnBtnStartConfig(); break;
    case VDP_ID_EXPORT: OnBtnExportExcel(); break;
    case VDP_ID_BATCH_BIND: OnBtnBatchAddBind(); break;
    case VDP_ID_BIND_TEMPLATE: OnBtnExportBindTemplate(false); break;
    case VDP_ID_SEARCH: SearchListDevices(); break;
    case VDP_ID_ALL_BIND_TEMPLATE: OnBtnAllBindTemplate(); break;
    default: break;
    }
}

void CVDPConfigEventImp::RADIO_OnClicked(int checked, int id, POINT)
{
    CSFRadioBox* own = id == VDP_ID_TAB_TREE ? m_pTabTree : id == VDP_ID_TAB_LIST ? m_pTabList : nullptr;
    CSFRadioBox* other = own == m_pTabTree ? m_pTabList : m_pTabTree;
    if (!own)
        return;
    // One tab is always checked: a click on the checked one keeps it.
    if (!checked) {
        own->SetCheck(1);
        return;
    }
    other->SetCheck(0);
    ShowTabPage(id == VDP_ID_TAB_TREE ? 0 : 1);
}

void CVDPConfigEventImp::SelectChanged(int id, int index)
{
    if (id == VDP_ID_EXPORT)
        OnListFilterChanged(index);
}

void CVDPConfigEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t*)
{
    if (id == VDP_ID_SEARCH_EDIT)
        SearchListDevices();
}

int CVDPConfigEventImp::Message(const char16_t* key, int type, void* parent)
{
    return ShowMessageBox(GetLangText(key), GetLangTextString(u"Attention").c_str(), parent ? parent : GetUIWnd(),
                          type, 0);
}

int CVDPConfigEventImp::MessageText(const QString& text, void* parent)
{
    return ShowMessageBox(W(text).c_str(), GetLangTextString(u"Attention").c_str(), parent ? parent : GetUIWnd(), 0,
                          0);
}

int CVDPConfigEventImp::RunModal(CSFDialog* dialog) { return dialog ? m_host.runModal(dialog) : 2; }

template <class F>
void CVDPConfigEventImp::PostToSdk(F&& task)
{
    auto loop = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK);
    if (loop)
        loop->PostTask(
            std::make_shared<TrivaneBase::CSFConcreteTask<CVDPConfigEventImp>>(std::forward<F>(task), shared_from_this()));
}

// ---- device intake and filters -----------------------------------------------

void CVDPConfigEventImp::ApplyDeviceChanges(const DeviceListNotice& changes)
{
    if (changes.reset) {
        m_listed.clear();
        ClearSearchResult();
    }
    bool refilter = false;
    for (const DeviceInfoPtr& d : changes.removed) {
        auto it = std::find(m_listed.begin(), m_listed.end(), d);
        if (it != m_listed.end()) {
            m_listed.erase(it);
            refilter = true;
        }
    }
    DeviceInfoList added = changes.added;
    for (const DeviceInfoPtr& d : changes.changed) {
        if (std::find(m_listed.begin(), m_listed.end(), d) != m_listed.end())
            refilter = true;
        else
            added.push_back(d); // a door phone now, for instance
    }
    if (refilter) {
        m_ui.DropUnbound();
        for (const DeviceInfoPtr& d : m_listed) {
            int bound = 0;
            m_ui.Intake(d, bound);
        }
        RefilterTree();
        RefilterList();
    }
    // Every searched door phone, initialised or not: one that is not yet
    // can be bound in the plan and is initialised by the run.
    for (const DeviceInfoPtr& d : added)
        if (d && IsDoorPhone(*d)) {
            m_listed.push_back(d);
            InsertSearchedDevice(VDP_FILTER_TREE_AND_LIST, d, d->addressConflict);
        }
}

void CVDPConfigEventImp::ClearSearchResult()
{
    m_ui.SetSearchText(std::string());
    if (m_pSearchEdit)
        m_pSearchEdit->SetWindowTextW(u"");
    m_devTree->ClearDevices();
    m_devTree->ClearSearchText();
    m_ui.DropUnbound();
    m_listView->ClearRows();
    m_listView->InsertDevices(m_ui.Devices());
}

void CVDPConfigEventImp::InsertSearchedDevice(int filter, const DeviceInfoPtr& device, bool conflict)
{
    if (!device || !IsDoorPhone(*device))
        return;
    // Applied at once: the device list's changes arrive already gathered per loop turn.
    Task_InsertListCtrl(filter, device, conflict, GroupOf(*device));
}

void CVDPConfigEventImp::Task_InsertListCtrl(int filter, DeviceInfoPtr device, bool conflict, int type)
{
    int bound = 0;
    DeviceInfoPtr entry = m_ui.Intake(device, bound);
    const QString key =
        QStringLiteral("%1_%2_%3").arg(type).arg(bound).arg(static_cast<qulonglong>(m_ui.Devices().size()));
    if (filter == VDP_FILTER_TREE_AND_LIST || filter == VDP_FILTER_TREE)
        m_devTree->AddDevice(type == kVdpGroupStation ? QStringLiteral("ZDO") : QStringLiteral("ZDH"),
                             CVDPConfigUILogic::Serial(*entry), key,
                             QStringLiteral("Ip:%1").arg(QString::fromUtf8(FixedText(entry->searchRecord.ip).c_str())));
    if (filter == VDP_FILTER_TREE_AND_LIST || filter == VDP_FILTER_LIST)
        m_listView->InsertDevice(entry, conflict, type);
}

void CVDPConfigEventImp::RefilterTree()
{
    m_devTree->ClearDevices();
    for (const DeviceInfoPtr& d : m_listed)
        if (m_ui.MatchTreeFilter(*d))
            Task_InsertListCtrl(VDP_FILTER_TREE, d, d->addressConflict, GroupOf(*d));
}

void CVDPConfigEventImp::RefilterList()
{
    m_listView->ClearRows();
    m_listView->InsertDevices(m_ui.BoundDevices());
    for (const DeviceInfoPtr& d : m_listed)
        if (MatchListDevice(*d))
            Task_InsertListCtrl(VDP_FILTER_LIST, d, d->addressConflict, GroupOf(*d));
}

bool CVDPConfigEventImp::MatchListDevice(const DEVICE_INFO& device)
{
    return m_ui.MatchListFilter(device, m_pFilter ? m_pFilter->GetCurSel() : m_listFilter, GetSearchText());
}

void CVDPConfigEventImp::FilterDevices(const std::string& text, int filter)
{
    if (IsSearching())
        return;
    m_ui.SetSearchText(text);
    if (filter == VDP_FILTER_TREE || filter == VDP_FILTER_TREE_AND_LIST)
        RefilterTree();
    if (filter == VDP_FILTER_LIST || filter == VDP_FILTER_TREE_AND_LIST)
        RefilterList();
}

bool CVDPConfigEventImp::IsSearching() const
{
    auto list = m_host.deviceList ? m_host.deviceList() : nullptr;
    return list && !list->CanFilterPage();
}

std::string CVDPConfigEventImp::GetSearchText() const
{
    char16_t text[64] = {};
    if (m_pSearchEdit)
        m_pSearchEdit->GetWindowTextW(text, 64);
    return WStringToMultiByte(text, 936);
}

void CVDPConfigEventImp::SearchListDevices()
{
    if (m_ui.IsConfiguring()) {
        Message(u"Setting,please wait...");
        m_pSearchEdit->SetWindowTextW(u"");
    } else if (IsSearching()) {
        m_pSearchEdit->SetWindowTextW(u"");
    } else {
        FilterDevices(std::string(), VDP_FILTER_LIST);
    }
}

void CVDPConfigEventImp::OnListFilterChanged(int index)
{
    if (m_ui.IsConfiguring()) {
        Message(u"Now operating,please wait...");
        m_pFilter->SetCurSel(m_listFilter);
    } else if (IsSearching()) {
        Message(u"Searching,please wait...");
        m_pFilter->SetCurSel(m_listFilter);
    } else {
        m_listFilter = index;
        FilterDevices(m_ui.GetSearchText(), VDP_FILTER_LIST);
    }
}

void CVDPConfigEventImp::GetDevDataInfo(const QStringList& serials, int bound)
{
    m_ui.UpdateBinding(serials, bound, m_nodeTree->Logic().GetLastBoundDevices(),
                       m_pFilter ? m_pFilter->GetCurSel() : m_listFilter);
    FilterDevices(std::string(), VDP_FILTER_LIST);
    m_devTree->SwitchBindState(serials);
}

// ---- nodes, parameters and the run ---------------------------------------------

void CVDPConfigEventImp::FastAddNode(VdpItem node, bool fromMenu)
{
    if (!m_paramDlg->IsParameterReady()) {
        Message(u"VDPParameterNotReady");
        return;
    }
    CVDPNodeTree& tree = m_nodeTree->Logic();
    const VDP_GLOBAL_PARAM params = m_paramDlg->GetParameters();
    if (params.sipServerKind == SIP_SERVER_DOOR_STATION && tree.HasUpperLevels()) {
        Message(u"ZDOAsServerOpenEnable");
        return;
    }
    bool empty = tree.GetNodeCount(nullptr) == 0;
    int level = 0;
    if (!fromMenu)
        level = tree.GetNodeLevel(nullptr);
    else if (node)
        level = tree.GetNodeLevel(node);
    else
        empty = true;
    if (!empty && level < 0) {
        Message(u"NoselectNode");
        return;
    }
    const bool hasDevice = tree.RoomHasDevice(level, node);
    if (hasDevice && Message(u"RoomHasDev", 1) == 2)
        return;
    m_fastAddDlg->SetNodeContext(level, empty, hasDevice);
    m_fastAddDlg->SetZdoServerMode(params.sipServerKind == SIP_SERVER_DOOR_STATION);
    m_fastAddDlg->SetHasNum(tree.GetHasNum());
    if (RunModal(m_fastAddDlg->GetSFDialog()) == 2 && fromMenu)
        tree.SetMenuPending(false);
}

void CVDPConfigEventImp::AddNodeTree() { m_logic->AddNodeTree(m_nodeTree->GetNodeCount(nullptr)); }

void CVDPConfigEventImp::Task_InitFastNodeTree() { m_nodeTree->Logic().InitTreeFromPlan(m_fastAddDlg->GetPlan()); }

void CVDPConfigEventImp::Task_AddFastNodeTree() { m_nodeTree->Logic().AddNodesFromPlan(m_fastAddDlg->GetPlan()); }

void CVDPConfigEventImp::DeleteNode(VdpItem node, bool fromMenu)
{
    CVDPNodeTree& tree = m_nodeTree->Logic();
    if (m_ui.IsConfiguring()) {
        Message(u"Now operating,please wait...");
        return;
    }
    if ((!fromMenu && !tree.HasCheckedNode()) || (fromMenu && !node)) {
        Message(u"NoselectNode");
        return;
    }
    if (IsSearching()) {
        Message(u"Searching,please wait...");
        return;
    }
    if (Message(u"ConfirmDeleteNode", 1) == 2)
        return;
    QStringList serials;
    if (fromMenu)
        tree.GetNodeDevices(node, serials);
    else
        serials = tree.GetCheckedNodeDevices();
    tree.DeleteNodes(node, fromMenu);
    GetDevDataInfo(serials, 0);
}

void CVDPConfigEventImp::OnMenuModifyRoom(VdpItem item)
{
    if (m_busy) {
        Message(u"Operating...", 0, MainWnd());
        return;
    }
    if (m_ui.IsConfiguring()) {
        Message(u"Now operating,please wait...");
        return;
    }
    if (IsSearching()) {
        Message(u"Searching,please wait...");
        return;
    }
    if (!item) {
        Message(u"VDPNodeNoNode");
        return;
    }
    m_roomDlg->SetNode(item, m_nodeTree->GetNodeData(item).toUtf8().toStdString());
    RunModal(m_roomDlg->GetSFDialog());
}

void CVDPConfigEventImp::UpdateRoomInfo(VdpItem item, const _VDP_NODE_DEVINFO& node)
{
    if (DeviceInfoPtr entry = m_ui.FindDevice(QString::fromUtf8(FixedText(node.szDevice).c_str()))) {
        CopyFixedUtf8(entry->doorPhone.node.Edit().szRoom, FixedText(node.szRoom));
        if (node.szRoomEx[0])
            CopyFixedUtf8(entry->doorPhone.node.Edit().szRoomEx, FixedText(node.szRoomEx));
    }
    m_listView->UpdateDevNodeInfo(node, -1);
    m_nodeTree->Logic().UpdateNodeRoom(item, FormatNodePath(node, 12));
}

void CVDPConfigEventImp::OnBtnGlobalParameters()
{
    m_paramDlg->LoadParameters();
    RunModal(m_paramDlg->GetDialog());
}

void CVDPConfigEventImp::OnBtnStartConfig()
{
    const VDP_GLOBAL_PARAM params = m_paramDlg->GetParameters();
    const bool ready = m_paramDlg->IsParameterReady();
    // The tab in view is where the user ticked: on the building tree the
    // devices ticked there (alone or with a node) are the run's rows.
    const VDPRowMap checked =
        m_tab == 0 ? m_listView->RowsOf(m_nodeTree->Logic().GetCheckedNodeDevices()) : m_listView->TickedRows();
    if (const char16_t* refusal =
            m_ui.StartRefusal(IsSearching(), ready, params.sipServerKind == SIP_SERVER_DOOR_STATION,
                              m_fastAddDlg->IsZdoServerMode(), checked)) {
        // A refused press changes nothing: the ticks and the results of the last run stay.
        Message(refusal);
        return;
    }
    m_listView->TakeRunRows(checked);
    VDPRunInput input;
    input.checkedRows = checked;
    input.boundRows = m_listView->GetBoundRows();
    for (const DeviceInfoPtr& d : m_ui.Devices())
        input.devices.push_back(*d);
    input.params = params;
    m_fastAddDlg->GetLevelChecks(input.levels.area, input.levels.building, input.levels.unit);
    m_ui.BeginRun(checked);
    m_listView->SetSortEnable(false);
    m_logic->ClearProjectDevices();
    m_logic->StartVdpConfig(std::move(input));
}

void CVDPConfigEventImp::Task_RunRecords(std::vector<PROJECT_DEVICE_INFO_EX> records)
{
    m_logic->SetProjectDevices(std::move(records));
}

void CVDPConfigEventImp::Task_ConfigRet(std::string serial, int ok, uint32_t error, PROJECTT_CONFIG_RESULT result)
{
    const CVDPConfigUILogic::Result r = m_ui.TakeResult(*m_logic, serial, ok, error, result);
    if (r.row >= 0)
        m_listView->SetRowResult(r.row, QString::fromStdString(serial), r.code);
    if (r.finished) {
        m_listView->SetSortEnable(true);
        Message(u"VDPConfigFinish");
    }
}

void CVDPConfigEventImp::ShowDeviceResultDetails(const std::string& serial)
{
    for (const PROJECT_DEVICE_INFO_EX& d : m_logic->GetProjectDevices())
        if (FixedText(d.szSN) == serial) {
            if (m_host.showResultDetails)
                m_host.showResultDetails(FixedText(d.szIP), 34, d.nConfigResult,
                                         RefusedAccountOfRecord(d, u"This is the account of the Global Parameters: "
                                                                   u"type the devices' user name and password there."));
            return;
        }
}

// ---- binding ---------------------------------------------------------------------

void CVDPConfigEventImp::OnBtnAddBind()
{
    CVDPNodeTree& tree = m_nodeTree->Logic();
    int kind = -1;
    const std::vector<VdpItem> nodes = tree.GetCheckedBindNodes(kind);
    // Two ticked branches are two choices, whether or not their tops take a device.
    const int branches = tree.CountCheckedBranches();
    bool station = false, other = false;
    const QStringList devices = m_devTree->GetCheckedDevices(station, other);
    // Ticking a node ticks its branch: within one branch the node that takes
    // the ticked devices is the choice (a room's main extension, the one free
    // door-station node of the whole branch), else the top itself.
    VdpItem top = branches == 1 ? tree.CheckedBranchTop() : nullptr;
    int branchKind = -1;
    size_t candidates = 0;
    VdpItem node = top ? tree.BranchBindNode(top, station, other, branchKind, &candidates) : nullptr;
    if (node)
        kind = branchKind;
    else if (top && !nodes.empty())
        node = nodes.front();
    // A branch with several nodes for the devices is a choice of several nodes.
    const size_t chosen = branches > 1 ? static_cast<size_t>(branches) : node ? 1 : candidates;
    const char16_t* refusal =
        CVDPConfigUILogic::BindRefusal(IsSearching(), chosen, kind, node ? tree.GetNodeCount(node) : 0,
                                       node ? tree.GetRoomChildState(node) : -1, devices.size(), station, other);
    if (refusal) {
        Message(refusal);
        return;
    }
    tree.BindDevices(devices, node);
    GetDevDataInfo(devices, 1);
}

void CVDPConfigEventImp::OnBtnBatchAddBind()
{
    if (!m_paramDlg->IsParameterReady()) {
        Message(u"VDPParameterNotReady");
        return;
    }
    if (m_busy) {
        Message(u"Operating...", 0, MainWnd());
        return;
    }
    if (m_nodeTree->GetNodeCount(nullptr) == 0) {
        Message(u"NodeTreeNoNode", 0, MainWnd());
        return;
    }
    if (IsSearching()) {
        Message(u"Searching,please wait...");
        return;
    }
    m_busy = true;
    struct Done {
        bool& busy;
        ~Done() { busy = false; }
    } done{m_busy};
    QString path;
    if (!m_host.chooseFile(false, u"Excel files (*.xls *.xlsx)", nullptr, &path))
        return;
    if (!CheckExportPath(path, GetUIWnd(), false))
        return;
    CSaveToExcel book(true);
    if (book.CheckExcelInstalled() != 0 && CheckOfficeExist() != 0) {
        book.CloseExcel();
        Message(u"Microsoft Excel not installed,Please install Microsoft office 2010");
        return;
    }
    if (!book.OpenExcel(path.toUtf8().toStdString())) {
        const QString why = QString::fromStdString(book.LastError());
        book.CloseExcel();
        MessageText(Tr(u"FileName invalid") + (why.isEmpty() ? QString() : QStringLiteral("\n") + why));
        return;
    }
    VdpNodeList rows;
    int32_t row = 0, column = 0;
    bool area = false, building = true, unit = true;
    m_fastAddDlg->GetLevelChecks(area, building, unit);
    std::string error;
    const int32_t read = CProjectWorkbook(book).ReadBatchBindSheet(rows, row, column, area, building, unit, true, error);
    book.CloseExcel();
    if (read < 0) {
        MessageText(Tr(u"Import device list Failed.") + QLatin1Char(' ') + QString::fromStdString(error));
        return;
    }
    if (!read) {
        MessageText(Tr(u"Import device list Failed.") + Tr(u"  location:") + Tr(u"row") +
                    QString::asprintf(" %d ", row) + Tr(u"column") + QString::asprintf(" %d ", column) +
                    QStringLiteral(".") + QString::fromStdString(error));
        return;
    }
    const VDPBatchRowCheck check = m_ui.CheckBatchRows(rows);
    if (check.refusal) {
        MessageText(VdpMessage(check.refusal, {check.serial}));
        return;
    }
    QStringList bound;
    QString text;
    if (m_nodeTree->Logic().BatchBindDevices(check.rows, bound, text) != VDP_BATCH_BIND_DONE) {
        MessageText(text);
        return;
    }
    GetDevDataInfo(bound, 1);
    m_busy = false;
    Message(u"BatchBindFinish");
}

// ---- workbooks -----------------------------------------------------------------

bool CVDPConfigEventImp::PrepareTarget(const QString& chosen, bool absolute, const QString& templatePath,
                                       const char16_t* copyFailure, QString& target)
{
    target = PrepareExportPath(chosen, absolute);
    if (!CheckExportPath(target, GetUIWnd(), true)) {
        m_busy = false;
        return false;
    }
    // The user's file is replaced only by the saved workbook, on loop 3.
    if (!TemplateReadable(templatePath)) {
        m_busy = false;
        Message(copyFailure);
        return false;
    }
    return true;
}

void CVDPConfigEventImp::OnBtnExportBindTemplate(bool flag)
{
    if (m_busy) {
        Message(u"Operating...", 0, MainWnd());
        return;
    }
    m_busy = true;
    std::vector<_VDP_NODE_DEVINFO> records;
    if (!m_nodeTree->Logic().GetCheckedNodeRecords(flag, records)) {
        m_busy = false;
        Message(u"The device node in the organization tree is not currently selected");
        return;
    }
    QString chosen, target;
    if (!m_host.chooseFile(true, u"excel files (*.xlsx)", u"BindingTemplate", &chosen)) {
        m_busy = false;
        return;
    }
    const QString templatePath = BindTemplatePath(m_host.programDir);
    if (!PrepareTarget(chosen, false, templatePath, u"Failed to binding info.", target))
        return;
    std::weak_ptr<CVDPConfigEventImp> weak = shared_from_this();
    PostToSdk([weak, templatePath, target, records]() {
        const ENUM_XLSX_OPSTATE state = WriteBindTemplate(templatePath, target, records);
        if (auto loop = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN))
            loop->PostTask(std::make_shared<TrivaneBase::CSFConcreteTask<CVDPConfigEventImp>>([weak, state]() {
                if (auto page = weak.lock())
                    page->OperateExcelThreadRet(XLSX_ITEM_BIND_TEMPLATE, state);
            }));
    });
}

void CVDPConfigEventImp::OnBtnAllBindTemplate()
{
    CVDPNodeTree& tree = m_nodeTree->Logic();
    tree.SetAllNodesCheck(true);
    OnBtnExportBindTemplate(false);
    tree.SetAllNodesCheck(false);
}

void CVDPConfigEventImp::OnBtnExportExcel()
{
    if (m_busy) {
        Message(u"Operating...", 0, MainWnd());
        return;
    }
    if (m_ui.IsConfiguring()) {
        Message(u"Now operating,please wait...");
        return;
    }
    m_busy = true;
    // The results of the last run stay in sight after an export.
    const VDPRowMap rows = m_listView->TickedRows();
    if (rows.empty()) {
        m_busy = false;
        Message(u"Please select devices to export.");
        return;
    }
    // Names are counted for this export alone.
    VDPNameCounters names;
    const VDP_GLOBAL_PARAM params = m_paramDlg->GetParameters();
    VDPLevelChecks levels;
    m_fastAddDlg->GetLevelChecks(levels.area, levels.building, levels.unit);
    std::vector<PROJECT_DEVICE_INFO_EX> devices;
    bool refused = false;
    for (const DeviceInfoPtr& d : m_ui.Devices()) {
        const QString serial = CVDPConfigUILogic::Serial(*d);
        for (const auto& row : rows) {
            if (row.second != serial)
                continue;
            if (!d->doorPhone.bound) {
                refused = true;
                break;
            }
            PROJECT_DEVICE_INFO_EX record;
            FillProjectDevice(record, *d, levels, params, names);
            devices.push_back(record);
        }
    }
    if (refused) {
        m_busy = false;
        Message(u"selected an unassociated device,Only the associated device is exported!", 0, MainWnd());
        return;
    }
    QString chosen, target;
    if (!m_host.chooseFile(true, u"Excel files (*.xls *.xlsx)", nullptr, &chosen)) {
        m_busy = false;
        return;
    }
    const int language = Language();
    const QString templatePath = ProjectTemplatePath(m_host.programDir, language);
    if (!PrepareTarget(chosen, true, templatePath, u"Export File Failed.", target))
        return;
    std::weak_ptr<CVDPConfigEventImp> weak = shared_from_this();
    PostToSdk([weak, templatePath, target, devices, language]() {
        const ENUM_XLSX_OPSTATE state = WriteProjectDevices(templatePath, target, devices, language);
        if (auto loop = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN))
            loop->PostTask(std::make_shared<TrivaneBase::CSFConcreteTask<CVDPConfigEventImp>>([weak, state]() {
                if (auto page = weak.lock())
                    page->OperateExcelThreadRet(XLSX_ITEM_DEVICE_LIST, state);
            }));
    });
}

void CVDPConfigEventImp::OperateExcelThreadRet(ENUM_XLSX_OP_ITEM item, ENUM_XLSX_OPSTATE state)
{
    Message(ExportResultKey(item, state));
    m_busy = false;
}
