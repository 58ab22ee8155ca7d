#include "template/ui/TemplateUsingEventImp.h"
#include "base/SFStreamConvert.h"

#include "devicestore/DeviceListUILogic.h"
#include "devicestore/SearchAccount.h"
#include "helper/DevTypeHelper.h"
#include "helper/DottedIPv4.h"
#include "helper/ErrorText.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/MessageBox.h"
#include "template/TemplateConfigUILogic.h"
#include "template/TemplateResultMask.h"
#include "template/TemplateXmlFile.h"
#include "template/ui/TemplateApplyDlg.h"
#include "template/ui/TemplateApplyResultDlg.h"
#include "template/ui/TemplateEditEventImp.h"
#include "template/ui/TemplateEventImp.h"
#include "template/ui/TemplateInfoEventImp.h"
#include "template/ui/TemplateTreeSkin.h"
#include "template/ui/TempletOptionDlg.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QWidget>

#include <algorithm>

namespace {

const unsigned long kGroupData = 0xFFFFFFFFul;

// The template kind of a kind text: 1 IPC, 2 DVR, 3 NVR, 4 SD; 0 for any other.
int KindOf(const std::u16string& type)
{
    const char16_t* kinds[] = {u"IPC", u"DVR", u"NVR", u"SD"};
    for (int i = 0; i < 4; ++i)
        if (type == kinds[i])
            return i + 1;
    return 0;
}

std::u16string KindTitle(int kind)
{
    const char16_t* titles[] = {u"IPC Template", u"DVR Template", u"NVR Template", u"SD Template"};
    return kind >= 1 && kind <= 4 ? GetLangTextString(titles[kind - 1]) : std::u16string();
}

tagTEMPLATEINFO ReadInfo(const std::string& path)
{
    tagTEMPLATEINFO info{};
    CTemplateXmlFile file(path);
    file.ReadTemplateInfo(info); // a part it cannot read stays zero
    return info;
}

} // namespace

CTemplateUsingEventImp::CTemplateUsingEventImp(const std::shared_ptr<CTemplateEventImp>& host) : m_wpHost(host) {}

CTemplateUsingEventImp::~CTemplateUsingEventImp()
{
    // The dialogs go before the window they sit on.
    m_spApplyDlg.reset();
    m_spResultDlg.reset();
    m_spFileDlg.reset();
    m_spSummary.reset();
    delete static_cast<QWidget*>(ISFViewEvent::GetUIWnd());
}

std::shared_ptr<CTemplateUsingEventImp>
CTemplateUsingEventImp::CreateInstance(const std::shared_ptr<CTemplateEventImp>& host)
{
    auto page = std::make_shared<CTemplateUsingEventImp>(host);
    page->CreateView();
    return page;
}

int CTemplateUsingEventImp::CreateView()
{
    m_pView = CreateSFView(this);
    if (!m_pView)
        return 0;
    m_pView->SetBGClr(0xFFFFFF);
    m_pView->SetFrameClr(0xF0F0F0, 1);
    auto host = m_wpHost.lock();
    m_pView->Create(nullptr, u"TemplateUsing", kStyleChild, RectLTRB(100, 0, 1000, 62),
                    host ? host->ISFViewEvent::GetUIWnd() : nullptr, 114);
    auto self = shared_from_this();
    m_spConfigUILogic = CTemplateConfigUILogic::Create(std::static_pointer_cast<ITemplateApplyHost>(self));
    m_spApplyDlg = CTemplateApplyDlg::Create(self);
    m_spResultDlg = CTemplateApplyResultDlg::CreateInstance(std::static_pointer_cast<ISFViewEvent>(self));
    if (host)
        m_spFileDlg = CreateTempletOptionDlg(host->GetEditPage(), self, TEMPLET_OPEN, ISFViewEvent::GetUIWnd());
    return 0;
}

int CTemplateUsingEventImp::OnCreate()
{
    void* wnd = ISFViewEvent::GetUIWnd();
    m_pTitlePic = CreateSFPictureCtrl(nullptr);
    m_pTitlePic->SetImage(u"tittle.png", false);
    m_pTitlePic->Create(u"", kStyleChildVisible, RectLTRB(0, 0, 1, 34), wnd, static_cast<unsigned>(-1));

    m_spSummary = CTemplateInfoEventImp::CreateInstance(wnd, true); // its rows made by the page, later

    m_pCountBar = CreateSFStatic(nullptr);
    m_pCountBar->Create(u"", kStyleVisibleTabStop, RectLTRB(0, 0, 80, 24), wnd, static_cast<unsigned>(-1));
    m_pCountBar->SetTextAlignFlag(0x24);
    m_pCountBar->SetBgColor(0xF0F0F0, 1);
    m_pCountBar->SetTextOffset(20);

    m_pKindTitle = CreateSFStatic(nullptr);
    m_pKindTitle->Create(GetLangText(u"SD Template"), kStyleVisibleTabStop, RectLTRB(0, 0, 80, 24), wnd,
                         static_cast<unsigned>(-1));
    m_pKindTitle->SetTextAlignFlag(0x24);
    m_pKindTitle->SetTextOffset(10);
    m_pKindTitle->SetTextColor(kTextWhite); // on the dark title strip

    m_pDeviceHeader = CreateSFStatic(nullptr);
    m_pDeviceHeader->Create(GetLangText(u"Apply to Devices"), kStyleVisibleTabStop, RectLTRB(0, 0, 80, 24), wnd,
                            static_cast<unsigned>(-1));
    m_pDeviceHeader->SetTextAlignFlag(0x24);
    m_pDeviceHeader->SetBgColor(0xF0F0F0, 1);
    m_pDeviceHeader->SetTextOffset(10);

    m_pArrow = CreateSFPictureCtrl(nullptr);
    m_pArrow->SetImage(u"toRight.png", false);
    m_pArrow->Create(u"", kStyleChildVisible, RectLTRB(0, 0, 1, 34), wnd, static_cast<unsigned>(-1));

    ImageButtonStyle skin = ButtonSkin(u"btnTem_nor.png", u"btnTem_over.png", u"btnTem_down.png", u"btnTem_dis.png");
    m_pBtnApply = CreateSFButton(nullptr);
    m_pBtnApply->SetSkin(&skin);
    m_pBtnApply->Create(GetLangText(u"OK"), kStyleVisibleTabStop, RectLTRB(0, 0, 80, 28), wnd, 1089);
    m_pBtnReturn = CreateSFButton(nullptr);
    m_pBtnReturn->SetSkin(&skin);
    m_pBtnReturn->Create(GetLangText(u"Return"), kStyleVisibleTabStop, RectLTRB(0, 0, 80, 28), wnd, 1215);

    m_pBtnOther = CreateSFButton(nullptr);
    m_pBtnOther->Create(GetLangText(u"Other Template>>"), kStyleVisibleTabStop, RectLTRB(0, 0, 80, 28), wnd, 1088);
    m_pBtnOther->SetTextAlign(0x26);
    m_pBtnOther->SetTextColor(kTextWhite);

    m_pFrame = CreateSFView(nullptr);
    m_pFrame->SetBGClr(0xFFFFFF);
    m_pFrame->SetFrameClr(0xBEBEBE, 1);
    m_pFrame->Create(nullptr, u"", WS_VISIBLE, RectLTRB(0, 0, 100, 100), wnd, 0);

    m_pSearchEdit = CreateSFEditCtrl(static_cast<ISFEditCtrlEvent*>(this), 1);
    m_pSearchEdit->SetSkin(u"bg_edit.png");
    m_pSearchEdit->Create(kStyleVisibleBorderTabStop, RectLTRB(0, 0, 100, 100), wnd, 1280, false, 0);
    m_pSearchEdit->SetWindowTextW(u"");

    ImageButtonStyle search = ButtonSkin(u"icon_search.png");
    m_pBtnSearch = CreateSFButton(nullptr);
    m_pBtnSearch->SetSkin(&search);
    m_pBtnSearch->Create(u"", kStyleVisibleTabStop, RectLTRB(0, 0, 80, 28), wnd, 1281);

    ImageButtonStyle sort = ButtonSkin(u"down_n.png");
    m_pBtnSort = CreateSFButton(nullptr);
    m_pBtnSort->SetSkin(&sort);
    m_pBtnSort->Create(u"", kStyleVisibleTabStop, RectLTRB(0, 0, 80, 28), wnd, 1282);
    m_pBtnSort->SetToolTipText(GetLangText(u"Tip Sort Asc"));

    m_pTree = CreateSFTreeCtrl(static_cast<ISFTreeCtrlEvent*>(this));
    m_pTree->Create(kStyleVisibleRootLinesTree, RectLTRB(0, 0, 100, 100), wnd, 1087, 0, 1);
    UITreeCtrlStyle tree;
    FillTemplateTreeSkin(tree, u"00FF00");
    m_pTree->SetSkin(&tree);
    m_pTree->SetObjectName(u"TemplateUsing");
    return 1;
}

void CTemplateUsingEventImp::OnSize(unsigned int, int W, int H)
{
    if (!m_pTitlePic)
        return;
    const int w = W / 2 - 40;
    RECT r = RectLTRB(10, 20, 10 + w, 50);
    PlaceLTRB(m_pTitlePic, r);
    if (m_spSummary && m_spSummary->GetView()) {
        r = RectLTRB(10, 52, 10 + w, H - 65);
        PlaceLTRB(m_spSummary->GetView(), r);
    }
    m_pArrow->MoveWindow(11 + w, 52 + ((H - 117) - 40) / 2, 40, 40);
    r = RectLTRB(W - w - 10, 20, W - 10, 50);
    m_pDeviceHeader->MoveWindow(&r);
    const int x = r.left;
    r = RectLTRB(x + 10, 55, x + 190, 79);
    PlaceLTRB(m_pSearchEdit, r);
    r = RectLTRB(x + 195, 55, x + 219, 79);
    PlaceLTRB(m_pBtnSearch, r);
    r = RectLTRB(x + 229, 60, x + 242, 75);
    PlaceLTRB(m_pBtnSort, r);
    r = RectLTRB(x, 50, W - 10, H - 65);
    PlaceLTRB(m_pFrame, r);
    r = RectLTRB(x + 1, 84, W - 11, H - 66);
    PlaceLTRB(m_pTree, r);
    RECT kind = RectLTRB(10, 20, 10 + w - w / 2, 50);
    m_pKindTitle->MoveWindow(&kind);
    r = RectLTRB(kind.right, kind.top, kind.right + (kind.right - kind.left), kind.bottom);
    PlaceLTRB(m_pBtnOther, r);
    r = RectLTRB(1, H - 47, W - 1, H - 2);
    m_pCountBar->MoveWindow(&r);
    r = RectLTRB(W - 156, H - 47, W - 1, H - 2);
    PlaceLTRB(m_pBtnApply, r);
    r = RectLTRB(W - 321, H - 47, W - 166, H - 2);
    PlaceLTRB(m_pBtnReturn, r);
}

std::shared_ptr<CDeviceListUILogic> CTemplateUsingEventImp::DeviceList() const
{
    auto host = m_wpHost.lock();
    return host ? host->GetDeviceListUILogic() : nullptr;
}

void CTemplateUsingEventImp::Attention(const char16_t* text)
{
    const std::u16string message = GetLangTextString(text);
    const std::u16string title = GetLangTextString(u"Attention");
    ShowMessageBox(message.c_str(), title.c_str(), ISFViewEvent::GetUIWnd(), 0, 0);
}

bool CTemplateUsingEventImp::SelectTemplateFile(const std::string& path)
{
    if (path.empty())
        return false;
    std::shared_ptr<CDeviceListUILogic> list = DeviceList();
    if (list && !list->CanFilterPage()) {
        Attention(u"Searching,please wait...");
        return false;
    }
    if (list) {
        // The filter task runs on loop 1 after this returns; the task posted
        // behind it marks the end of the fill.
        m_bFillingTree = 1;
        auto host = m_wpHost.lock();
        list->FilterPage(host ? host->DeviceListFollower() : nullptr);
        auto loop = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
        std::weak_ptr<CTemplateUsingEventImp> weak = shared_from_this();
        if (loop)
            loop->PostTask(std::make_shared<TrivaneBase::CSFConcreteTask<CTemplateUsingEventImp>>([weak]() {
                if (auto page = weak.lock())
                    page->m_bFillingTree = 0;
            }));
        else
            m_bFillingTree = 0;
    }
    const int kind = KindOf(ReadInfo(path).DeviceType);
    if (kind != 0)
        m_nTemplateKind = kind;
    if (m_pTree)
        m_pTree->DeleteAllItems();
    m_checkedCount = 0;
    m_checkedCountKnown = m_pTree != nullptr;
    ShowCheckedCount(0);
    ClearDeviceEntries();
    m_bSearchCleared = 0;
    return true;
}

int CTemplateUsingEventImp::ShowTemplateInfo(std::string path)
{
    if (path.empty()) {
        m_pKindTitle->SetStaticText(GetLangText(u""));
        if (m_spSummary)
            m_spSummary->ClearTemplateInfo();
        return 0;
    }
    const tagTEMPLATEINFO info = ReadInfo(path);
    const int kind = KindOf(info.DeviceType);
    if (kind != 0)
        m_pKindTitle->SetStaticText(KindTitle(kind).c_str());
    if (m_spSummary)
        m_spSummary->SetTemplateInfo(&info);
    return 0;
}

template <class F>
void CTemplateUsingEventImp::ForEachDeviceItem(F&& f)
{
    if (!m_pTree)
        return;
    for (void* group = m_pTree->GetChildItem(SFTREE_ROOT); group; group = m_pTree->GetNextSiblingItem(group))
        for (void* item = m_pTree->GetChildItem(group); item; item = m_pTree->GetNextSiblingItem(item))
            f(item);
}

std::u16string CTemplateUsingEventImp::ItemText(void* item)
{
    char16_t text[513] = {0};
    m_pTree->GetTreeItemText(item, text, 512);
    return text;
}

void CTemplateUsingEventImp::OnApply()
{
    if (m_strTemplatePath.empty()) {
        Attention(u"No template file to apply, please load a template file or edit one!");
        return;
    }
    if (m_spConfigUILogic->IsRunning()) {
        Attention(u"Setting,please wait...");
        return;
    }
    // A template file removed or spoilt since it was taken over is refused here,
    // before any device is touched.
    TemplateApplyDataPtr data = LoadTemplateApplyData(m_strTemplatePath);
    if (!data || !IsApplicableTemplate(*data)) {
        Attention(u"No template file to apply, please load a template file or edit one!");
        return;
    }
    m_spConfigUILogic->ClearDevices();
    std::shared_ptr<CDeviceListUILogic> list = DeviceList();
    unsigned n = 0;
    ForEachDeviceItem([&](void* item) {
        m_pTree->SetItemIconBack(item, u"");
        if (!m_pTree->GetCheck(item) || !list)
            return;
        const unsigned long index = m_pTree->GetItemData(item);
        const DeviceInfoList& devices = list->GetDeviceList();
        // The device list may have changed since the tree was filled.
        if (index >= devices.size() || !devices[index])
            return;
        const DEVICE_INFO& device = *devices[index];
        const SearchDeviceRecord& record = device.searchRecord;
        if (SF_SOFT_BASE::WideToUtf8(ItemText(item)) != FixedText(record.ip))
            return;
        m_spConfigUILogic->AddDevice(record.port, FixedText(record.ip), FixedText(device.userName),
                                     FixedText(device.password), FixedText(record.mac),
                                     reinterpret_cast<intptr_t>(item), device.p2pLogin);
        ++n;
    });
    if (n == 0) {
        Attention(u"please select the devices you need to apply!");
        return;
    }
    m_spConfigUILogic->SetApplyOption(m_nApplyOption);
    m_spConfigUILogic->SetTemplatePath(m_strTemplatePath);
    m_spResultDlg->LoadTemplate(m_strTemplatePath);
    m_spApplyDlg->SetDeviceCount(n);
    m_spApplyDlg->SetTemplatePath(m_strTemplatePath);
    m_spApplyDlg->Reset();
    if (CSFDialog* dlg = m_spApplyDlg->GetDialog()) {
        dlg->CenterWindow(nullptr);
        dlg->DoModalDlg();
    }
}

void CTemplateUsingEventImp::OnOtherTemplate()
{
    if (!m_spFileDlg || !m_spFileDlg->GetDialog())
        return;
    m_spFileDlg->GetDialog()->CenterWindow(nullptr);
    m_spFileDlg->GetDialog()->DoModalDlg();
}

void CTemplateUsingEventImp::OnReturn()
{
    auto host = m_wpHost.lock();
    if (!host)
        return;
    std::shared_ptr<CTemplateEditEventImp> manager = host->GetEditPage();
    if (manager && manager->GetPageState() == 1) {
        manager->LoadTemplateFile(m_strTemplatePath);
        return;
    }
    if (manager)
        manager->OnReturn();
    host->SwitchMode(0);
}

void CTemplateUsingEventImp::ClearResults()
{
    ForEachDeviceItem([this](void* item) { m_pTree->SetItemIconBack(item, u""); });
    m_spConfigUILogic->ClearDevices();
    ShowCheckedCount(GetCheckedCount());
}

void CTemplateUsingEventImp::SetDeviceResult(intptr_t item, TemplateResultMask mask)
{
    if (!m_pTree)
        return;
    m_pTree->SetItemIconBack(reinterpret_cast<void*>(item),
                             TestMaskBit(mask.bytes, TEMPLATE_RESULT_STARTED) ? u"/ok.png" : u"/error.png");
}

void CTemplateUsingEventImp::SetApplyProgress(int position)
{
    if (m_spApplyDlg)
        m_spApplyDlg->SetProgress(position);
}

void CTemplateUsingEventImp::CloseApplyDialog()
{
    if (m_spApplyDlg && m_spApplyDlg->GetDialog())
        m_spApplyDlg->GetDialog()->MFCCancel();
}

void CTemplateUsingEventImp::OnItemDbClick(void* item, POINT&)
{
    if (!m_pTree || m_pTree->GetItemData(item) == kGroupData)
        return;
    ShowDeviceResult(item, ItemText(item));
}

void CTemplateUsingEventImp::ShowDeviceResult(void* item, const std::u16string&)
{
    const TemplateResultMask mask = m_spConfigUILogic->GetResultMask(reinterpret_cast<intptr_t>(item));
    if (TestMaskBit(mask.bytes, TEMPLATE_RESULT_WAITING))
        return;
    // "Details" shows the template the run read, not the file as it is now.
    m_spResultDlg->SetRunTemplate(m_spConfigUILogic->GetRunTemplate());
    const TEMPLATE_CONFIG_INFO* device = m_spConfigUILogic->FindDevice(reinterpret_cast<intptr_t>(item));
    const int loginError = device ? device->nLoginError : 0;
    m_spResultDlg->SetLoginError(loginError, IsAccountRefusedLogin(loginError)
                                                 ? RefusedAccountNote(device->strUser, device->strPassword)
                                                 : std::u16string());
    m_spResultDlg->ShowDeviceResult(&m_nApplyOption, &mask);
    if (CSFDialog* dlg = m_spResultDlg->GetDialog()) {
        dlg->CenterWindow(nullptr);
        dlg->DoModalDlg();
    }
}

// ---- device list ----------------------------------------------------------------------

bool CTemplateUsingEventImp::FilterDevice(const SearchDeviceRecord& record)
{
    const std::string type = FixedText(record.deviceType);
    switch (m_nTemplateKind) {
    case 1:
        return IsIPCType(type);
    case 2:
        return IsDVRClassType(type);
    case 3:
        return IsNVRType(type);
    case 4:
        return IsSpeedDomeType(type);
    default:
        return false;
    }
}

void* CTemplateUsingEventImp::FindOrInsertGroup(const std::u16string& group)
{
    void* item = m_pTree->FindChildItem(group.c_str(), SFTREE_ROOT);
    if (item)
        return item;
    // Behind the nearest preceding group that is present, so that the groups
    // keep their order whatever order the devices come in.
    void* after = nullptr;
    int steps = 0; // bounded: the chain comes from the device-type table
    for (std::u16string prev = GetDeviceCategory(group); !prev.empty() && !after && steps < 64;
         prev = GetDeviceCategory(prev), ++steps)
        after = m_pTree->FindChildItem(prev.c_str(), SFTREE_ROOT);
    item = m_pTree->InsertItem(group.c_str(), SFTREE_ROOT, after);
    m_pTree->SetItemData(item, kGroupData);
    return item;
}

void CTemplateUsingEventImp::InsertDeviceItem(const std::u16string& group, const std::string& ip, int32_t index)
{
    if (group.empty() || ip.empty() || !m_pTree)
        return;
    void* parent = FindOrInsertGroup(group);
    void* item = m_pTree->InsertItem(SF_SOFT_BASE::Utf8ToWide(ip).c_str(), parent, SFTREE_LAST);
    m_pTree->SetItemData(item, static_cast<unsigned long>(static_cast<uint32_t>(index)));
}

void CTemplateUsingEventImp::AddDevice(std::u16string group, std::string ip, int32_t index)
{
    if (!m_pTree)
        return;
    void* parent = FindOrInsertGroup(group);
    void* item = m_pTree->InsertItem(SF_SOFT_BASE::Utf8ToWide(ip).c_str(), parent, SFTREE_LAST);
    m_pTree->SetItemData(item, static_cast<unsigned long>(static_cast<uint32_t>(index)));
    m_pTree->SetExpang(parent, true);
    if (m_checkedCountKnown) {
        if (m_pTree->GetCheck(item))
            ++m_checkedCount;
        ShowCheckedCount(m_checkedCount);
    } else {
        ShowCheckedCount(GetCheckedCount());
    }
    AddDeviceEntry(group, ip, index);
    if (!m_bSearchCleared) {
        m_pSearchEdit->SetWindowTextW(u"");
        m_bSearchCleared = 1;
    }
}

void CTemplateUsingEventImp::AddDeviceEntry(const std::u16string& group, const std::string& ip, int32_t index)
{
    TEMPLATE_DEVICE_ENTRY entry;
    entry.index = index;
    entry.ip = ip;
    entry.sortKey = Ipv4SortKey(ip);
    m_allDevices[group].push_back(entry);
    // The shown map becomes the whole map again: copied once after a search
    // or sort, appended to while it still is the whole map.
    if (m_shownIsAll) {
        m_shownDevices[group].push_back(entry);
    } else {
        m_shownDevices = m_allDevices;
        m_shownIsAll = true;
    }
}

void CTemplateUsingEventImp::AddShownEntry(const std::u16string& group, const TEMPLATE_DEVICE_ENTRY& entry)
{
    if (group.empty() || entry.ip.empty())
        return;
    m_shownDevices[group].push_back(entry);
    m_shownIsAll = false;
}

void CTemplateUsingEventImp::ClearShownDevices()
{
    if (m_pTree)
        m_pTree->DeleteAllItems();
    m_shownDevices.clear();
    m_shownIsAll = m_allDevices.empty();
    m_checkedCountKnown = false;
}

void CTemplateUsingEventImp::ClearDeviceEntries()
{
    m_allDevices.clear();
    m_shownDevices.clear();
    m_shownIsAll = true;
}

void CTemplateUsingEventImp::EDIT_OnTextChange(unsigned int id, char16_t*)
{
    if (id == 1280)
        OnSearch();
}

void CTemplateUsingEventImp::OnSearch()
{
    if (!m_pBtnSearch || !m_pSearchEdit || !m_pTree)
        return;
    m_pBtnSearch->EnableWindow(0);
    char16_t text[64] = {0};
    m_pSearchEdit->GetWindowTextW(text, 64);
    SearchDevices(SF_SOFT_BASE::WideToUtf8(text));
    m_pTree->ExpangAll();
    m_pBtnSearch->EnableWindow(1);
    ShowCheckedCount(GetCheckedCount());
}

void CTemplateUsingEventImp::SearchDevices(std::string text)
{
    ToUpperAscii(text);
    const std::u16string wide = SF_SOFT_BASE::Utf8ToWide(text);
    ClearShownDevices();
    for (const auto& group : m_allDevices) {
        const bool whole = group.first == wide;
        for (const TEMPLATE_DEVICE_ENTRY& entry : group.second) {
            if (!whole && entry.ip.find(text) == std::string::npos)
                continue;
            InsertDeviceItem(group.first, entry.ip, entry.index);
            AddShownEntry(group.first, entry);
        }
    }
}

void CTemplateUsingEventImp::SetSortSkin(const char16_t* image, const char16_t* tip)
{
    ImageButtonStyle skin = ButtonSkin(image);
    m_pBtnSort->SetSkin(&skin);
    m_pBtnSort->SetToolTipText(GetLangText(tip));
}

void CTemplateUsingEventImp::OnSortOrder()
{
    m_bDescending = m_bDescending ? 0 : 1;
    if (m_pBtnSort) {
        if (m_bDescending)
            SetSortSkin(u"down_n.png", u"Tip Sort Asc");
        else
            SetSortSkin(u"up_n.png", u"Tip Sort Desc");
    }
    SortDevices();
}

void CTemplateUsingEventImp::SortDevices()
{
    if (!m_pTree || m_shownDevices.empty())
        return;
    for (auto& group : m_shownDevices) {
        void* groupItem = m_pTree->FindChildItem(group.first.c_str(), SFTREE_ROOT);
        if (!groupItem)
            continue;
        auto& list = group.second;
        m_shownIsAll = false;
        m_checkedCountKnown = false;
        if (m_bDescending)
            std::sort(list.begin(), list.end(), [](const TEMPLATE_DEVICE_ENTRY& a, const TEMPLATE_DEVICE_ENTRY& b) {
                return b.sortKey < a.sortKey;
            });
        else
            std::sort(list.begin(), list.end(), [](const TEMPLATE_DEVICE_ENTRY& a, const TEMPLATE_DEVICE_ENTRY& b) {
                return a.sortKey < b.sortKey;
            });
        m_pTree->DeleteItem(groupItem, groupItem);
        m_pTree->SetCheck(groupItem, 0);
        for (const TEMPLATE_DEVICE_ENTRY& entry : list) {
            void* item = m_pTree->InsertItem(SF_SOFT_BASE::Utf8ToWide(entry.ip).c_str(), groupItem, SFTREE_LAST);
            m_pTree->SetItemData(item, static_cast<unsigned long>(static_cast<uint32_t>(entry.index)));
        }
    }
    m_pTree->ExpangAll();
    ShowCheckedCount(GetCheckedCount());
}

unsigned CTemplateUsingEventImp::GetCheckedCount()
{
    unsigned n = 0;
    ForEachDeviceItem([&](void* item) {
        if (m_pTree->GetCheck(item))
            ++n;
    });
    m_checkedCount = n;
    m_checkedCountKnown = m_pTree != nullptr;
    return n;
}

void CTemplateUsingEventImp::ShowCheckedCount(unsigned count)
{
    if (!m_pCountBar)
        return;
    const std::u16string text = GetLangTextString(u"You have choose ") + QString::number(count).toStdU16String() +
                                GetLangTextString(u" devices");
    m_pCountBar->SetStaticText(text.c_str());
}

void CTemplateUsingEventImp::OnItemCheckStateChanged(void*, int) { ShowCheckedCount(GetCheckedCount()); }
