/*
 * Lists the devices that match a search text and exports the settings of the selected one into a
 * template. SearchDevice stores the text and has the device list filter its page; through the
 * follower this leads to FillTree, which empties the tree and inserts the matches. StartExport
 * opens the question dialog, Task_StartgetConfig posts the work to the ML_SDK loop, and the
 * outcome comes back through Task_Login_Ret, SetTemplateInfo and Task_StartConfig_Ret, which
 * closes the dialog and passes the record to the manager.
 */
#include "template/ui/TemplateLoadEventImp.h"

#include "devicestore/DeviceListFollow.h"
#include "devicestore/SearchAccount.h"
#include "helper/DevTypeHelper.h"
#include "helper/ErrorText.h"
#include "helper/LangText.h"
#include "helper/TaskTrace.h"
#include "helper/TextConvert.h"
#include "helper/ui/MessageBox.h"
#include "template/TemplateLoadLogic.h"
#include "template/ui/TemplateEditEventImp.h"
#include "template/ui/TemplateTreeEventImp.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "widgets/SFWindowStyles.h"

#include <cstring>

CTemplateLoadEventImp::CTemplateLoadEventImp(std::weak_ptr<CTemplateEditEventImp> manager)
    : m_manager(std::move(manager))
{
}

// The dialog and the tree have this view's window as parent, so they go before it. The QPointer is
// null if Qt has already destroyed the widget, and deleting null does nothing.
CTemplateLoadEventImp::~CTemplateLoadEventImp()
{
    m_dialog.reset();
    m_tree.reset();
    m_pView = nullptr;
    delete m_viewWidget.data();
}

std::shared_ptr<CTemplateLoadEventImp> CTemplateLoadEventImp::CreateInstance(
    const std::shared_ptr<CTemplateEditEventImp>& manager)
{
    auto page = std::make_shared<CTemplateLoadEventImp>(manager);
    page->CreateView();
    page->DeviceListFollower();
    return page;
}

// Returns 0 with or without a view, so the result tells a caller nothing. The logic and the dialog
// get weak pointers to this page, because the page owns both and strong ones would form a cycle.
int CTemplateLoadEventImp::CreateView()
{
    m_pView = CreateSFView(this);
    if (!m_pView) return 0;
    m_viewWidget = dynamic_cast<QWidget*>(m_pView);
    m_pView->SetBGClr(0xF4F4F4);
    void* parent = nullptr;
    if (auto manager = m_manager.lock()) parent = manager->GetUIWnd();
    m_pView->Create(nullptr, u"TemplateLoad", kStyleChild, RECT{100, 0, 1000, 62}, parent, 108);
    m_logic = std::make_shared<CTemplateLoadLogic>(std::weak_ptr<ITemplateLoadResultSink>(shared_from_this()));
    m_dialog = CTemplateLoadApplyDlg::CreateInstance(std::weak_ptr<ITemplateExportPage>(shared_from_this()), GetUIWnd());
    return 0;
}

// shared_from_this throws if no shared_ptr owns the page yet, which is why CreateInstance calls
// CreateView after make_shared and the constructor does not.
int CTemplateLoadEventImp::OnCreate()
{
    m_tree = CTemplateTreeEventImp::CreateInstance(std::weak_ptr<ITemplateExportPage>(shared_from_this()), GetUIWnd());
    return 1;
}

void CTemplateLoadEventImp::OnSize(unsigned int, int, int height)
{
    if (!m_tree || !m_tree->GetView()) return;
    // By size: the view's rectangle form would count right and bottom as last pixels.
    m_tree->GetView()->MoveWindow(12, 10, 262 - 12, height - 20);
}

void CTemplateLoadEventImp::Message(const char16_t* text)
{
    const std::u16string body = GetLangTextString(text);
    const std::u16string head = GetLangTextString(u"Attention");
    ShowMessageBox(body.c_str(), head.c_str(), GetUIWnd(), 0, 0);
}

std::shared_ptr<CDeviceListUILogic> CTemplateLoadEventImp::DeviceList() const
{
    auto manager = m_manager.lock();
    auto host = manager ? manager->GetHostPage() : nullptr;
    return host ? host->GetDeviceListUILogic() : nullptr;
}

// A search that comes while the list cannot filter is turned away before m_filter changes, so the
// last accepted text stays in force.
void CTemplateLoadEventImp::SearchDevice(const std::string& text)
{
    auto list = DeviceList();
    if (!list) return;
    if (!list->CanFilterPage()) {
        Message(u"Searching,please wait...");
        return;
    }
    m_filter = text;
    m_userSearched = true;
    list->FilterPage(DeviceListFollower());
}

bool CTemplateLoadEventImp::Shown() const
{
    auto manager = m_manager.lock();
    return manager && manager->GetPageState() == TEMPLATE_STATE_EXPORTING;
}

void CTemplateLoadEventImp::ShowDevices()
{
    // The tree stays empty until the user searches, and then keeps what it
    // lists, with its selection, until the user searches again; a device search
    // replaces the list's records (and their accounts), so a tree filled before
    // it is filled again.
    if (!m_tree || !m_userSearched || !m_searchedSinceFill)
        return;
    auto list = DeviceList();
    // While a device search runs the fill waits for its end (DeviceSearchEnded).
    if (list && list->CanFilterPage())
        list->FilterPage(DeviceListFollower());
}

std::shared_ptr<CDeviceListMirror> CTemplateLoadEventImp::DeviceListFollower()
{
    FollowDeviceList(m_mirror, DeviceList(), weak_from_this(), &CTemplateLoadEventImp::KeepTree,
                     &CTemplateLoadEventImp::FillTree, true, FollowedList::Devices,
                     &CTemplateLoadEventImp::OnDeviceListEvent);
    return m_mirror;
}

// Clearing comes first and also lowers m_searchedSinceFill, so ShowDevices leaves this fill alone
// until another device search has ended.
void CTemplateLoadEventImp::FillTree(const DeviceListNotice& notice)
{
    ClearDeviceTree();
    ForEachInitializedDevice(notice, [this](const DeviceInfoPtr& device, int) {
        const SearchDeviceRecord& record = device->searchRecord;
        if (IsDeviceInFilter(FixedText(record.ip), record.ipVersion, FixedText(record.deviceType)))
            InsertDevice(device);
        ExpandDeviceTree();
    });
}

void CTemplateLoadEventImp::OnDeviceListEvent(DeviceListEvent event)
{
    if (event == DeviceListEvent::SearchEnded)
        DeviceSearchEnded();
}

// The flag is raised even while the page is hidden, so that ShowDevices still finds it set when
// the page is shown later.
void CTemplateLoadEventImp::DeviceSearchEnded()
{
    m_searchedSinceFill = true;
    if (Shown())
        ShowDevices();
}

void CTemplateLoadEventImp::ClearDeviceTree()
{
    m_searchedSinceFill = false;
    if (m_tree) m_tree->ClearDevices();
}

bool CTemplateLoadEventImp::IsDeviceInFilter(const std::string& ip, int ipVersion, const std::string& type)
{
    return FilterDevice(type, ipVersion, ip);
}

// The filter stays upper-cased in the caller's string, even when the device is then refused for
// its ipVersion. A filter of group 0x10 is looked for inside the upper-cased type and the
// unchanged ip: "ab1" becomes "AB1" and is found in the type "xAb12", taken as "XAB12". An empty
// filter in that branch matches everything. For other groups the device's group must be equal and
// IsSameDevTypeGroup must agree.
bool TemplateExportFilter(std::string& filter, std::string type, int ipVersion, const std::string& ip)
{
    ToUpperAscii(filter);
    if (ipVersion != 4) return false;
    const int group = GetDeviceGroupTypeExact(filter);
    if (group == 0x10) {
        ToUpperAscii(type);
        return type.find(filter) != std::string::npos || ip.find(filter) != std::string::npos;
    }
    return GetDeviceGroupType(type) == group && IsSameDevTypeGroup(filter, type, group);
}

bool CTemplateLoadEventImp::FilterDevice(std::string type, int ipVersion, const std::string& ip)
{
    return TemplateExportFilter(m_filter, std::move(type), ipVersion, ip);
}

// Only groups 1, 2, 4 and 8 have a node; a device of another group is left out even if the filter
// let it through.
void CTemplateLoadEventImp::InsertDevice(const DeviceInfoPtr& device)
{
    if (!device || !m_tree || device->searchRecord.ipVersion != 4) return;
    const char16_t* node = nullptr;
    switch (GetDeviceGroupType(FixedText(device->searchRecord.deviceType))) {
    case 1: node = u"IPC"; break;
    case 2: node = u"PTZ"; break;
    case 4: node = u"DVR"; break;
    case 8: node = u"NVR"; break;
    default: return;
    }
    m_tree->AddDevice(node, device);
}

void CTemplateLoadEventImp::ExpandDeviceTree()
{
    if (m_tree && m_tree->GetTreeCtrl()) m_tree->GetTreeCtrl()->ExpangAll();
}

// The dialog is set up completely before DoModalDlg, which returns only when the dialog ends. The
// device found here is not kept: Task_StartgetConfig asks the tree for it again.
void CTemplateLoadEventImp::StartExport()
{
    DeviceInfoPtr device = m_tree ? m_tree->GetSelectedDevice() : nullptr;
    if (!device) {
        Message(u"Please select one device.");
        return;
    }
    m_dialog->SetStepCount(3);
    m_dialog->SetDeviceName(FixedText(device->searchRecord.ip));
    m_dialog->PrepareQuestion();
    m_dialog->GetDialog()->CenterWindow(nullptr);
    m_dialog->GetDialog()->DoModalDlg();
}

void CTemplateLoadEventImp::Task_StartgetConfig()
{
    // What the previous run left is cleared first, or a stop set by CancelExport and an old login
    // error would carry over into this one.
    m_cancelled = 0;
    m_loginFailed = 0;
    m_loginError = 0;
    m_logic->SetStop(0);
    DeviceInfoPtr device = m_tree ? m_tree->GetSelectedDevice() : nullptr;
    if (!device) {
        // A refilter emptied the tree while the question was open.
        m_dialog->GetDialog()->MFCCancel();
        Message(u"Please select one device.");
        return;
    }
    m_exporting = 1;
    const SearchDeviceRecord& r = device->searchRecord;
    m_group = GetDeviceGroupType(FixedText(r.deviceType));
    // The task runs on another loop, so it gets copies of the values instead of the device record,
    // which a device search may replace meanwhile.
    const std::string ip = FixedText(r.ip);
    const std::string mac = FixedText(r.mac);
    const std::string user = FixedText(device->userName);
    const std::string password = FixedText(device->password);
    m_accountNote = RefusedAccountNote(user, password);
    const int port = r.port;
    const int p2p = device->p2pLogin;
    std::shared_ptr<CTemplateLoadLogic> logic = m_logic;
    auto task = std::make_shared<TrivaneBase::CSFConcreteTask<CTemplateLoadLogic>>(
        [logic, ip, user, password, mac, port, p2p]() { logic->Task_StartConfig(ip, user, password, mac, port, p2p); },
        logic);
    SetTaskTraceInfo(task, TrivaneBase::ML_SDK, "templateloadeventimp", __LINE__,
                     "&CTemplateLoadLogic::Task_StartConfig", "CTemplateLoadEventImp::Task_StartgetConfig", 1);
    auto loop = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK);
    if (loop) loop->PostTask(task);
}

// Only sets flags: the run still ends in Task_StartConfig_Ret, and until then m_exporting stays 1
// and the tree refuses searches.
void CTemplateLoadEventImp::CancelExport()
{
    m_cancelled = 1;
    m_logic->SetStop(1);
}

void CTemplateLoadEventImp::SetTemplateInfo(std::shared_ptr<tagTEMPLATEINFO> info)
{
    std::lock_guard<std::mutex> lock(m_recordMutex);
    m_record = std::move(info);
}

void CTemplateLoadEventImp::Task_Login_Ret(std::string, std::string, int32_t loginHandle, int loginError)
{
    m_loginFailed = loginHandle == 0;
    m_loginError = loginError;
}

void CTemplateLoadEventImp::UpgradeProgress(int step)
{
    m_dialog->SetProgress(step);
}

// The dialog is closed and m_exporting lowered before the cancel test, so a cancelled run frees
// the page too. A result of 0 is a failure: its message gives the reason on the line after the
// heading text, and adds m_accountNote when the login was refused for the account.
void CTemplateLoadEventImp::Task_StartConfig_Ret(std::string, std::string, int result)
{
    m_dialog->GetDialog()->MFCCancel();
    m_exporting = 0;
    if (m_cancelled) return;
    if (result == 0) {
        // Why it failed: the device's answer to the login, or the settings it did not give.
        std::u16string why = m_loginFailed ? GetLoginErrorText(m_loginError)
                                           : GetLangTextString(u"The device did not give its settings.");
        if (m_loginFailed && IsAccountRefusedLogin(m_loginError))
            why += u"\n" + m_accountNote;
        const std::u16string body = GetLangTextString(u"Export template failed") + u"\n" + why;
        const std::u16string head = GetLangTextString(u"Attention");
        ShowMessageBox(body.c_str(), head.c_str(), GetUIWnd(), 0, 0);
        return;
    }
    // The pointer is copied under the lock and used after it, so SetTemplateInfo on the worker
    // does not wait while the manager loads the record.
    std::shared_ptr<tagTEMPLATEINFO> record;
    {
        std::lock_guard<std::mutex> lock(m_recordMutex);
        record = m_record;
    }
    auto manager = m_manager.lock();
    if (manager && record && manager->LoadTemplateInfo(m_group, record.get()) == 1) manager->OnExportFinished();
}
