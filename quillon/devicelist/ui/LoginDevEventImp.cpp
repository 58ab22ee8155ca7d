// InputCheck.h comes before any Qt header: it uses a name that Qt defines as a macro.
#include "devicelist/ui/LoginDevEventImp.h"
#include "base/SFStreamConvert.h"
#include "base/SFTraceLog.h"
#include "devicelist/LoginDevLogic.h"
#include "devicelist/ManualAddDevice.h"
#include "devicelist/ui/EditTextLimit.h"
#include "devicelist/ui/SearchDevEventImp.h"
#include "devicestore/DeviceListUILogic.h"
#include "helper/DevTypeHelper.h"
#include "helper/ErrorText.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/TaskTrace.h"
#include "helper/TextConvert.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "session/LoginAccount.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include <QStringList>
#include <cstdio>
#include <cstring>

namespace {
// The port on which a platform, not a device, answers the manual add's login.
const int kPlatformPort = 3800;

std::string WToUtf8(const std::u16string& text) { return SF_SOFT_BASE::WideToUtf8(text); }

// Keywords of a detailed type text and the type text each stands for, in the order they are tried.
const char* const kTypeKeywords[][2] = {
    {"IPC", "IPC"},     {"IP CAMERA", "IPC"}, {"SD", "SD"},     {"PTZ", "SD"},   {"VANTREL", "Vantrel"},
    {"XVR", "XVR"},     {"DVR", "DVR"},       {"NVR", "NVR"},   {"NVS", "NVS"},  {"ZDO", "ZDO"},
    {"ZDNC", "ZDNC"},   {"ZDT", "ZDT"},       {"ZDA", "ZDA"},   {"POMEL", "Pomel"}, {"DB", "DB"},
    {"ZDH", "ZDH"},     {"ZHX", "ZHX"},       {"ZAL", "ZAL"},   {"ZKU", "ZKU"},  {"ZKY", "ZKY"},
    {"ZKW", "ZKW"},     {"ZPW", "ZPW"},       {"ZKE", "ZKE"},   {"ZKR", "ZKR"},
};

} // namespace

std::shared_ptr<CLoginDevEventImp> CreateLoginDevEventImp(std::weak_ptr<ISearchDevHost> mainFrame,
                                                          std::function<std::shared_ptr<CSearchDevEventImp>()> getPage)
{
    auto dialog = std::make_shared<CLoginDevEventImp>(std::move(mainFrame), std::move(getPage));
    dialog->CreateDlg();
    return dialog;
}

CLoginDevEventImp::CLoginDevEventImp(std::weak_ptr<ISearchDevHost> mainFrame,
                                     std::function<std::shared_ptr<CSearchDevEventImp>()> getPage)
    : m_pParent(std::move(mainFrame)), m_getPage(std::move(getPage))
{
}

CLoginDevEventImp::~CLoginDevEventImp()
{
    if (m_pDialog)
        DestroySFDialog(m_pDialog);
}

void CLoginDevEventImp::CreateDlg()
{
    auto frame = m_pParent.lock();
    void* parent = frame ? frame->GetMainWnd() : nullptr;
    m_pDialog = CreateFramedDialog(this, parent, u"Manual Add", 520, 320);
    m_pLoginDevLogic = std::make_shared<CLoginDevLogic>(std::shared_ptr<ILoginDevResultSink>(shared_from_this()));
}

int CLoginDevEventImp::OnInitDialog(int first)
{
    if (!first)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    RECT client{0, 0, 520, 320};
    auto label = [&](const char16_t* text, int x, int y, int w, int h) {
        CSFStatic* s = CreateSFStatic(nullptr);
        s->Create(GetLangText(text), WS_VISIBLE, RECT{x, y, x + w, y + h}, wnd, 0);
        s->SetTextSize(14);
        s->SetTextAlignFlag(0x24);
        return s;
    };
    auto edit = [&](unsigned int id, int x, int y, bool password) {
        CSFEditCtrl* e = CreateSFEditCtrl(this, 1);
        e->SetSkin(u"bg_edit.png");
        e->Create(WS_VISIBLE, RECT{x, y, x + 200, y + 30}, wnd, id, password, 0);
        return e;
    };
    m_pBtnClose = CreateCloseButton(502, wnd, this, client.right);
    // The add-type selector offers only the address form; it and the serial
    // number form stay hidden.
    m_pLabelAddType = label(u"Add Type", 100, 27, 80, 30);
    m_pLabelAddType->ShowWindow(0);
    m_pComboAddType = CreateComboBox(1226, QStringList{QString::fromStdU16String(GetLangTextString(u"IP Address"))},
                                     wnd, this, 0);
    m_pComboAddType->ShowWindow(0);
    m_pLabelIP = label(u"IP Address", 100, 67, 80, 30);
    m_pIPAddress = CreateIPAddressCtrl(wnd, nullptr);
    RECT ipRect{190, 67, 390, 97};
    m_pIPAddress->MoveWindow(&ipRect);
    m_pLabelSN = label(u"SN.", 100, 67, 80, 30);
    m_pLabelSN->ShowWindow(0);
    m_pEditSN = edit(1227, 190, 67, false);
    m_pEditSN->ShowWindow(0);
    m_pLabelUser = label(u"Username", 100, 107, 80, 30);
    m_pEditUser = edit(1118, 190, 107, false);
    m_pLabelPassword = label(u"Password", 100, 147, 80, 30);
    m_pEditPassword = edit(1119, 190, 147, true);
    m_pLabelPort = label(u"Port", 100, 187, 80, 30);
    m_pEditPort = edit(1147, 190, 187, false);
    m_pBtnOK = CreateStyledButton(GetLangText(u"OK"), 505, wnd, this, 0);
    m_pBtnOK->MoveWindow((client.right - 78) / 2, client.bottom - 30 - 34, 78, 34);
    return 1;
}

std::u16string CLoginDevEventImp::NormalisePort(const std::u16string& text)
{
    if (text.empty())
        return text;
    if (text.size() > 5)
        return u"65535";
    uint32_t value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9')
            return u"0";
        value = value * 10 + static_cast<uint32_t>(c - u'0');
    }
    if (value > 65535)
        return u"65535";
    return SF_SOFT_BASE::Utf8ToWide(std::to_string(value));
}

void CLoginDevEventImp::EDIT_OnTextChange(unsigned int id, char16_t* text)
{
    if (!text)
        return;
    if (id == 1147) {
        const std::u16string normal = NormalisePort(text);
        if (normal != text)
            m_pEditPort->SetWindowTextW(normal.c_str());
    } else if (id == 1118) {
        LimitEditUtf8(m_pEditUser, text, 31);
    } else if (id == 1119) {
        LimitEditUtf8(m_pEditPassword, text, 32);
    }
}

void CLoginDevEventImp::SelectChanged(int id, int index)
{
    if (id != 1226)
        return;
    const bool address = index == 0;
    m_pLabelIP->ShowWindow(address);
    m_pIPAddress->ShowWindow(address);
    m_pLabelPort->ShowWindow(address);
    m_pEditPort->ShowWindow(address);
    m_pLabelSN->ShowWindow(!address);
    m_pEditSN->ShowWindow(!address);
}

void CLoginDevEventImp::OnBtnClose()
{
    if (m_pDialog)
        m_pDialog->MFCCancel();
}

std::shared_ptr<CDeviceListUILogic> CLoginDevEventImp::DeviceList()
{
    auto frame = m_pParent.lock();
    return frame ? frame->GetDeviceListUILogic() : nullptr;
}

void CLoginDevEventImp::Message(const char16_t* text, const char16_t* title, void* parent)
{
    const std::u16string body = GetLangTextString(text);
    const std::u16string caption = GetLangTextString(title);
    ShowMessageBox(body.c_str(), caption.c_str(), parent, 0, 0);
}

void CLoginDevEventImp::PostToWorker(const char* origin, const char* target, int line,
                                     std::function<void(CLoginDevLogic&)> call)
{
    std::shared_ptr<CLoginDevLogic> worker = m_pLoginDevLogic;
    auto loop = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK);
    if (!loop || !worker)
        return;
    auto task =
        std::make_shared<TrivaneBase::CSFConcreteTask<CLoginDevLogic>>([worker, call]() { call(*worker); }, worker);
    SetTaskTraceInfo(task, TrivaneBase::ML_SDK, "logindev", line, target, origin, 1);
    loop->PostTask(task);
}

void CLoginDevEventImp::OnBtnOK()
{
    auto list = DeviceList();
    if (!list)
        return;
    void* self = ISFDialogEvent::GetUIWnd();
    m_emLoginMode = LOGIN_CAP_TCP;
    char16_t user[32] = {0}, password[32] = {0}, port[15] = {0};
    m_pEditUser->GetWindowTextW(user, 32);
    m_pEditPassword->GetWindowTextW(password, 32);
    m_pEditPort->GetWindowTextW(port, 15);
    user[31] = password[31] = port[14] = 0;
    m_strUserName = WToUtf8(user);
    m_strPassword = WToUtf8(password);
    uint32_t portValue = 0;
    for (int i = 0; i < 9 && port[i] >= u'0' && port[i] <= u'9'; ++i)
        portValue = portValue * 10 + static_cast<uint32_t>(port[i] - u'0');

    if (m_pComboAddType && m_pComboAddType->GetCurSel() > 0) {
        // The serial number form (the selector offers it only when it has a second entry).
        char16_t serial[512] = {0};
        m_pEditSN->GetWindowTextW(serial, 512);
        serial[511] = 0;
        m_strSerialNo = WToUtf8(serial);
        if (m_strUserName.empty() || m_strPassword.empty() || m_strSerialNo.empty())
            return Message(u"User pwd sn is empty", u"Error", self);
        if (list->IsManualAdding()) {
            auto frame = m_pParent.lock();
            return Message(u"Manual add,please wait...", u"Attention", frame ? frame->GetMainWnd() : nullptr);
        }
        list->SetManualAddPending(1);
        m_emLoginMode = LOGIN_CAP_P2P;
        const std::string sn = m_strSerialNo, name = m_strUserName, secret = m_strPassword;
        PostToWorker("CLoginDevEventImp::OnBtnOK", "&CLoginDevLogic::Task_StartLoginDev_P2P", __LINE__,
                     [sn, name, secret](CLoginDevLogic& worker) { worker.Task_StartLoginDev_P2P(sn, name, secret); });
        if (m_pDialog)
            m_pDialog->MFCOK();
        return;
    }
    BYTE octets[4] = {0, 0, 0, 0};
    if (m_pIPAddress->GetAddress(octets[0], octets[1], octets[2], octets[3]) != 0)
        return Message(u"Invalid IP address.", u"Error", self);
    if (m_strUserName.empty() || m_strPassword.empty() || port[0] == 0)
        return Message(u"User pwd port is empty.", u"Error", self);
    char address[32] = {0};
    std::snprintf(address, sizeof(address), "%d.%d.%d.%d", octets[0], octets[1], octets[2], octets[3]);
    const DeviceInfoList devices = list->GetDeviceList();
    for (const DeviceInfoPtr& device : devices)
        if (FixedText(device->searchRecord.ip) == address)
            return Message(u"IP address has existed.", u"Error", self);
    m_nPort = static_cast<int>(portValue);
    m_strIP = address;
    if (list->IsManualAdding()) {
        auto frame = m_pParent.lock();
        return Message(u"Manual add,please wait...", u"Attention", frame ? frame->GetMainWnd() : nullptr);
    }
    list->SetManualAddPending(1);
    const std::string ip = m_strIP, name = m_strUserName, secret = m_strPassword;
    const int loginPort = m_nPort;
    PostToWorker("CLoginDevEventImp::OnBtnOK", "&CLoginDevLogic::Task_StartLoginDev", __LINE__,
                 [ip, loginPort, name, secret](CLoginDevLogic& worker) {
                     worker.Task_StartLoginDev(ip, loginPort, name, secret);
                 });
    if (m_pDialog)
        m_pDialog->MFCOK();
}

void CLoginDevEventImp::Task_LoginDev_Ret(int handle, int error, int port)
{
    auto list = DeviceList();
    if (handle <= 0) {
        const bool account = IsAccountRefusedLogin(error) || error == CORVA_LOGIN_ERR_BLOCKLISTED;
        const char16_t* text = error == CORVA_LOGIN_ERR_SECURITY      ? u"Login With High Level Security Error"
                               : error == CORVA_LOGIN_ERR_PASSWORD    ? u"Incorrect username or password."
                               : error == CORVA_LOGIN_ERR_BLOCKLISTED ? u"Account is in the blocklist."
                               : error == CORVA_LOGIN_ERR_CONNECT     ? u"Connection failed."
                                                                      : u"Login Failed";
        // A refused account: which one was tried (never the password).
        const std::u16string body =
            WithNote(GetLangTextString(text), account ? TriedAccountNote(m_strUserName) : std::u16string());
        ShowMessageBox(body.c_str(), GetLangTextString(u"Login Failed").c_str(), ISFDialogEvent::GetUIWnd(), 0, 0);
        if (list)
            list->SetManualAddPending(0);
        return;
    }
    m_nPort = port;
    m_lLoginHandle = handle;
    // The account and the port that answered go to the list once, for the device this add finds.
    if (list)
        list->SetManualAddLogin(m_strUserName, m_strPassword, m_nPort);
    m_bNetInfoRet = m_bDVRIPInfoRet = m_bHttpsInfoRet = m_bSysInfoRet = m_bVesInfoRet = 0;
    if (list)
        list->SetManualAddPlatform(0);
    if (m_nPort == kPlatformPort) {
        if (list)
            list->SetManualAddPlatform(1);
        PostToWorker("CLoginDevEventImp::Task_LoginDev_Ret", "&CLoginDevLogic::Task_LogoutDev", __LINE__,
                     [handle](CLoginDevLogic& worker) { worker.Task_LogoutDev(handle); });
        m_lLoginHandle = 0;
        if (auto page = m_getPage ? m_getPage() : nullptr)
            page->ManualAddByAddress(m_strIP);
        return;
    }
    const int mode = m_emLoginMode;
    PostToWorker("CLoginDevEventImp::Task_LoginDev_Ret", "&CLoginDevLogic::Task_QueryNetworkInfo", __LINE__,
                 [handle, mode](CLoginDevLogic& worker) { worker.Task_QueryNetworkInfo(handle, mode); });
    PostToWorker("CLoginDevEventImp::Task_LoginDev_Ret", "&CLoginDevLogic::Task_QueryDVRIPInfo", __LINE__,
                 [handle, port, mode](CLoginDevLogic& worker) { worker.Task_QueryDVRIPInfo(handle, port, mode); });
    PostToWorker("CLoginDevEventImp::Task_LoginDev_Ret", "&CLoginDevLogic::Task_QueryHttpsInfo", __LINE__,
                 [handle](CLoginDevLogic& worker) { worker.Task_QueryHttpsInfo(handle); });
    PostToWorker("CLoginDevEventImp::Task_LoginDev_Ret", "&CLoginDevLogic::Task_QueryVesInfo", __LINE__,
                 [handle](CLoginDevLogic& worker) { worker.Task_QueryVesInfo(handle); });
    PostToWorker("CLoginDevEventImp::Task_LoginDev_Ret", "&CLoginDevLogic::Task_QuerySysInfo", __LINE__,
                 [handle](CLoginDevLogic& worker) { worker.Task_QuerySysInfo(handle); });
    PostToWorker("CLoginDevEventImp::Task_LoginDev_Ret", "&CLoginDevLogic::Task_LogoutDev", __LINE__,
                 [handle](CLoginDevLogic& worker) { worker.Task_LogoutDev(handle); });
}

#define ALL_ARRIVED() (m_bNetInfoRet && m_bDVRIPInfoRet && m_bHttpsInfoRet && m_bSysInfoRet && m_bVesInfoRet)

void CLoginDevEventImp::Task_QueryNetworkInfo_Ret(std::shared_ptr<tagCFG_NETWORK_INFO> record, int ok, int index)
{
    m_pNetworkInfo = std::move(record);
    m_bNetInfoGetFlag = ok;
    m_nInterfaceIndex = index;
    m_bNetInfoRet = 1;
    if (ALL_ARRIVED())
        DealLoginInfo(m_nInterfaceIndex);
}

void CLoginDevEventImp::Task_QueryDVRIPInfo_Ret(std::shared_ptr<tagCFG_DVRIP_INFO> record, int aolPort, int ok)
{
    m_pDVRIPInfo = std::move(record);
    m_nAOLPort = aolPort;
    m_bDVRIPInfoGetFlag = ok;
    m_bDVRIPInfoRet = 1;
    if (ALL_ARRIVED())
        DealLoginInfo(m_nInterfaceIndex);
}

void CLoginDevEventImp::Task_QueryHttpsInfo_Ret(std::shared_ptr<tagCFG_HTTPS_INFO> record, int ok)
{
    m_pHttpsInfo = std::move(record);
    m_bHttpsInfoGetFlag = ok;
    m_bHttpsInfoRet = 1;
    if (ALL_ARRIVED())
        DealLoginInfo(m_nInterfaceIndex);
}

void CLoginDevEventImp::Task_QuerySysInfo_Ret(std::shared_ptr<NETDEV_SYSTEM_ATTR_CFG> record, int ok)
{
    m_pSysAttrInfo = std::move(record);
    m_bSysInfoGetFlag = ok;
    m_bSysInfoRet = 1;
    if (ALL_ARRIVED())
        DealLoginInfo(m_nInterfaceIndex);
}

void CLoginDevEventImp::Task_QueryVesInfo_Ret(std::shared_ptr<NETDEV_VERSION_INFO> record, int ok, bool classFound)
{
    m_pVersionInfo = std::move(record);
    m_bVesInfoGetFlag = ok;
    m_bDevClassGetFlag = classFound;
    m_bVesInfoRet = 1;
    if (ALL_ARRIVED())
        DealLoginInfo(m_nInterfaceIndex);
}

std::string CLoginDevEventImp::TypeFromDetailType(const std::string& detailType)
{
    std::string upper = detailType;
    ToUpperAscii(upper);
    for (const auto& keyword : kTypeKeywords)
        if (upper.find(keyword[0]) != std::string::npos)
            return keyword[1];
    const size_t dash = upper.find('-');
    if (dash != std::string::npos)
        return upper.substr(0, std::min<size_t>(dash, 31));
    return std::string();
}

void CLoginDevEventImp::FallBack(int index, bool trace, const std::string& type)
{
    if (auto page = m_getPage ? m_getPage() : nullptr)
        page->ManualAddByAddress(m_strIP);
    if (trace)
        SF_TRACE_LOG(2,
                     "GetErrInfo::DealLoginInfo, index:%d, szDevType:%s,m_bNetInfoGetFlag:%d, "
                     "m_bSysInfoGetFlag:%d,m_bVesInfoGetFlag:%d",
                     index, type.c_str(), m_bNetInfoGetFlag, m_bSysInfoGetFlag, m_bVesInfoGetFlag);
}

void CLoginDevEventImp::DealLoginInfo(int index)
{
    // One record per manual add: a late or repeated result does not build another.
    m_bNetInfoRet = m_bDVRIPInfoRet = m_bHttpsInfoRet = m_bSysInfoRet = m_bVesInfoRet = 0;
    auto list = DeviceList();
    if (!list)
        return;
    const std::string versionType =
        m_pVersionInfo ? BoundedText(m_pVersionInfo->szDevType, sizeof(m_pVersionInfo->szDevType)) : std::string();
    if (!m_bVesInfoGetFlag || !m_pVersionInfo)
        return FallBack(index, true, versionType);
    const std::string detail = BoundedText(m_pVersionInfo->szDetailType, sizeof(m_pVersionInfo->szDetailType));
    std::string type;
    if (m_bDevClassGetFlag) {
        type = versionType.substr(0, 31);
        ToUpperAscii(type);
    } else {
        type = TypeFromDetailType(detail);
        if (type.empty())
            return FallBack(index, false, versionType);
    }
    const int group = GetDevTypeGroup(type);
    bool needed = m_bNetInfoGetFlag && m_bDVRIPInfoGetFlag;
    if (group == DEV_PAGE_ACS || group == DEV_PAGE_ZAL)
        needed = m_bNetInfoGetFlag && m_bDVRIPInfoGetFlag && m_bHttpsInfoGetFlag && m_bSysInfoGetFlag;
    else if (group == DEV_PAGE_ANDROID)
        needed = m_bNetInfoGetFlag && m_bSysInfoGetFlag;
    if (m_emLoginMode == LOGIN_CAP_P2P)
        needed = true; // an add by serial number asks for no particular read
    const bool haveEntry = m_pNetworkInfo && index >= 0 && index < 32;
    if (!needed || !haveEntry)
        return FallBack(index, true, versionType);

    ManualAddFacts facts;
    facts.entry = &m_pNetworkInfo->stuInterfaces[index];
    facts.dvrip = m_pDVRIPInfo.get();
    facts.https = m_pHttpsInfo.get();
    facts.system = m_pSysAttrInfo.get();
    facts.version = m_pVersionInfo.get();
    facts.type = type;
    facts.detailType = detail;
    facts.user = m_strUserName;
    facts.password = m_strPassword;
    DeviceInfoPtr device = BuildManualAddDevice(facts);
    const SearchDeviceRecord& r = device->searchRecord;

    void* self = ISFDialogEvent::GetUIWnd();
    if (!IsValidMacAddress(FixedText(r.mac).c_str())) {
        Message(u"MAC Error", u"Error", self);
        list->SetManualAddPending(0);
        return;
    }
    if (FixedText(r.ip) == "0.0.0.0") {
        Message(u"IP Error", u"Error", self);
        list->SetManualAddPending(0);
        return;
    }
    device->p2pLogin = m_emLoginMode == LOGIN_CAP_P2P ? 1 : 0;
    device->alternatePort = m_nAOLPort;
    list->SortAddDevice(device);
}
