#include "template/TemplateConfigUILogic.h"

#include "template/TemplateResultMask.h"
#include "helper/TaskTrace.h"
#include "template/TemplateConfigLogic.h"
#include "template/TemplateXmlFile.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

namespace {
TemplateResultMask OnlyWaiting()
{
    TemplateResultMask m;
    ClearMask(m.bytes);
    SetMaskBit(m.bytes, TEMPLATE_RESULT_WAITING);
    return m;
}

void PostSdk(const std::shared_ptr<CTemplateConfigLogic>& logic, std::function<void()> call, const char* target,
             const char* origin)
{
    auto task = std::make_shared<CSFConcreteTask<CTemplateConfigLogic>>(std::move(call), logic);
    SetTaskTraceInfo(task, TrivaneBase::ML_SDK, "templateconfiguilogic", __LINE__, target, origin, 1);
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK);
    if (loop) loop->PostTask(task);
}
}  // namespace

bool IsApplicableTemplate(const TemplateApplyData& data)
{
    CTemplateXmlFile file(data);
    if (!file.IsValidTemplate()) return false;
    TEMPLATE_FILEMANAGE_INFO fm {};
    TEMPLATE_VIDEOCOLOR_INFO vc {};
    TEMPLATE_BLC_INFO blc {};
    TEMPLATE_DAYNIGHT_INFO dn {};
    TEMPLATE_ENCODE_INFO en {};
    return (file.IsSectionEnabled(u"FileManageMode") && file.ReadFileManage(u"FileManageMode", u"Channel", fm)) ||
           (file.IsSectionEnabled(u"VideoColor") && file.ReadVideoColor(u"VideoColor", u"Channel", vc)) ||
           (file.IsSectionEnabled(u"BLCMode") && file.ReadBLCMode(u"BLCMode", u"Channel", blc)) ||
           (file.IsSectionEnabled(u"DayNightMode") && file.ReadDayNightMode(u"DayNightMode", u"Channel", dn)) ||
           (file.IsSectionEnabled(u"Encode") && file.ReadEncode(u"Encode", u"Channel", en));
}

CTemplateConfigUILogic::CTemplateConfigUILogic(const std::weak_ptr<ITemplateApplyHost>& page) : m_wpPage(page) {}

std::shared_ptr<CTemplateConfigUILogic> CTemplateConfigUILogic::Create(const std::weak_ptr<ITemplateApplyHost>& page)
{
    std::shared_ptr<CTemplateConfigUILogic> logic(new CTemplateConfigUILogic(page));
    logic->Init();
    return logic;
}

void CTemplateConfigUILogic::Init()
{
    m_spConfigLogic = std::make_shared<CTemplateConfigLogic>(
        std::static_pointer_cast<ITemplateConfigResultSink>(shared_from_this()));
}

void CTemplateConfigUILogic::ClearDevices()
{
    m_vecDevices.clear();
}

void CTemplateConfigUILogic::AddDevice(int port, const std::string& ip, std::string user, std::string password,
                                       const std::string& mac, intptr_t item, int p2p)
{
    auto d = std::make_shared<TEMPLATE_CONFIG_INFO>();
    d->nPort = port;
    d->strIP = ip;
    d->strMac = mac;
    d->strUser = std::move(user);
    d->strPassword = std::move(password);
    d->hItem = item;
    d->bP2P = p2p;
    d->ResultMask = OnlyWaiting();
    m_vecDevices.push_back(d);
}

void CTemplateConfigUILogic::SetApplyOption(int option)
{
    m_nApplyOption = option;
    if (m_spConfigLogic)
        m_spConfigLogic->SetApplyOption(option);
}

void CTemplateConfigUILogic::SetTemplatePath(std::string path)
{
    m_strTemplatePath = std::move(path);
}

TemplateResultMask CTemplateConfigUILogic::GetResultMask(intptr_t item) const
{
    for (const auto& d : m_vecDevices)
        if (d->hItem == item) return d->ResultMask;
    return OnlyWaiting();
}

int CTemplateConfigUILogic::GetLoginError(intptr_t item) const
{
    const TEMPLATE_CONFIG_INFO* d = FindDevice(item);
    return d ? d->nLoginError : 0;
}

const TEMPLATE_CONFIG_INFO* CTemplateConfigUILogic::FindDevice(intptr_t item) const
{
    for (const auto& d : m_vecDevices)
        if (d->hItem == item)
            return d.get();
    return nullptr;
}

TEMPLATE_CONFIG_INFO* CTemplateConfigUILogic::Device(int device)
{
    if (device < 0 || static_cast<size_t>(device) >= m_vecDevices.size()) return nullptr;
    return m_vecDevices[static_cast<size_t>(device)].get();
}

void CTemplateConfigUILogic::PostDevice(const char* origin)
{
    const int index = static_cast<int>(m_nNextIndex);
    TEMPLATE_CONFIG_INFO& d = *m_vecDevices[m_nNextIndex];
    ClearMaskBit(d.ResultMask.bytes, TEMPLATE_RESULT_WAITING);
    SetMaskBit(d.ResultMask.bytes, TEMPLATE_RESULT_STARTED);
    std::shared_ptr<CTemplateConfigLogic> logic = m_spConfigLogic;
    const std::string ip = d.strIP, user = d.strUser, password = d.strPassword, mac = d.strMac;
    const int port = d.nPort, p2p = d.bP2P;
    TemplateApplyDataPtr data = m_template;
    PostSdk(
        logic,
        [logic, index, ip, user, password, port, mac, p2p, data]() {
            logic->Task_StartConfig(index, ip, user, password, port, mac, p2p, data);
        },
        "&CTemplateConfigLogic::Task_StartConfig", origin);
    ++m_nNextIndex;
}

int CTemplateConfigUILogic::StartConfig()
{
    m_bRunning = 1;
    m_nFinishedCount = 0;
    m_nNextIndex = 0;
    m_bStop = 0;
    m_template = LoadTemplateApplyData(m_strTemplatePath);
    if (!m_template || !IsApplicableTemplate(*m_template)) {
        // Nothing can be applied: every device fails at once, none is logged in to.
        for (const auto& d : m_vecDevices) {
            ClearMaskBit(d->ResultMask.bytes, TEMPLATE_RESULT_WAITING);
            ClearMaskBit(d->ResultMask.bytes, TEMPLATE_RESULT_STARTED);
            SetMaskBit(d->ResultMask.bytes, TEMPLATE_RESULT_TEMPLATE);
            d->bFinished = 1;
            if (auto page = m_wpPage.lock()) page->SetDeviceResult(d->hItem, d->ResultMask);
        }
        m_nFinishedCount = static_cast<int>(m_vecDevices.size());
        EndRun();
        return 0;
    }
    while (m_nNextIndex < m_vecDevices.size()) {
        PostDevice("CTemplateConfigUILogic::StartConfig");
        if (m_nNextIndex >= kMaxQueued) break;
    }
    if (m_vecDevices.empty()) EndRun();
    return 1;
}

void CTemplateConfigUILogic::Stop()
{
    m_bStop = 1;
    std::shared_ptr<CTemplateConfigLogic> logic = m_spConfigLogic;
    PostSdk(logic, [logic]() { logic->Task_Stop(); }, "&CTemplateConfigLogic::Task_Stop",
            "CTemplateConfigUILogic::Stop");
}

void CTemplateConfigUILogic::ConfigNext()
{
    if (!m_bStop && m_nNextIndex < m_vecDevices.size()) {
        TEMPLATE_CONFIG_INFO& d = *m_vecDevices[m_nNextIndex];
        if (d.strMac.empty()) d.strMac = "NULL";
        PostDevice("CTemplateConfigUILogic::ConfigNext");
        return;
    }
    for (unsigned i = 0; i < m_nNextIndex && i < m_vecDevices.size(); ++i)
        if (!m_vecDevices[i]->bFinished) return;
    EndRun();
}

void CTemplateConfigUILogic::EndRun()
{
    m_bRunning = 0;
    std::shared_ptr<ITemplateApplyHost> page = m_wpPage.lock();
    if (!page) return;  // the page went first (program exit)
    page->OnApplyFinished();
    page->SetApplyProgress(static_cast<int>(m_vecDevices.size()));
    page->CloseApplyDialog();
}

void CTemplateConfigUILogic::SectionFailed(int device, unsigned entry)
{
    TEMPLATE_CONFIG_INFO* d = Device(device);
    if (!d) return;
    d->bFinished = 1;
    ClearMaskBit(d->ResultMask.bytes, TEMPLATE_RESULT_STARTED);
    SetMaskBit(d->ResultMask.bytes, entry);
}

void CTemplateConfigUILogic::Task_Login_Ret(int device, std::string, std::string, long loginId, int loginError)
{
    TEMPLATE_CONFIG_INFO* d = Device(device);
    if (!d) return;
    d->lLoginID = static_cast<int32_t>(loginId);
    if (loginId > 0)
        return;
    d->nLoginError = loginError;
    SectionFailed(device, TEMPLATE_RESULT_LOGIN);
}

void CTemplateConfigUILogic::Task_SetFileManage_Ret(int device, std::string, std::string, int, int ok)
{
    if (!ok) SectionFailed(device, TEMPLATE_RESULT_FILEMANAGE);
}

void CTemplateConfigUILogic::Task_SetVideoColor_Ret(int device, std::string, std::string, int, int ok)
{
    if (!ok) SectionFailed(device, TEMPLATE_RESULT_VIDEOCOLOR);
}

void CTemplateConfigUILogic::Task_SetBLCMode_Ret(int device, std::string, std::string, int, int ok)
{
    if (!ok) SectionFailed(device, TEMPLATE_RESULT_BLC);
}

void CTemplateConfigUILogic::Task_SetDayNightMode_Ret(int device, std::string, std::string, int, int ok)
{
    if (!ok) SectionFailed(device, TEMPLATE_RESULT_DAYNIGHT);
}

void CTemplateConfigUILogic::Task_CodeConfig_Ret(int device, std::string, std::string, int, int ok)
{
    if (!ok) SectionFailed(device, TEMPLATE_RESULT_ENCODE);
}

void CTemplateConfigUILogic::Task_StartConfig_Ret(int device, std::string, std::string)
{
    TEMPLATE_CONFIG_INFO* d = Device(device);
    if (!d || !m_bRunning) return;
    d->bFinished = 1;
    std::shared_ptr<ITemplateApplyHost> page = m_wpPage.lock();
    if (page) page->SetDeviceResult(d->hItem, d->ResultMask);
    ++m_nFinishedCount;
    if (page) page->SetApplyProgress(m_nFinishedCount);
    ConfigNext();
}
