#include "pwdreset/PwdResetUILogic.h"
#include "base/SFFixedText.h"
#include "base/SFTraceLog.h"
#include "helper/DevTypeHelper.h"
#include "helper/TaskTrace.h"
#include "helper/TextConvert.h"
#include "pwdreset/PwdResetLogic.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

std::shared_ptr<CPwdResetUILogic> CreatePwdResetUILogic(const std::weak_ptr<IPwdResetHost>& page)
{
    auto logic = std::make_shared<CPwdResetUILogic>(page);
    logic->Init();
    return logic;
}

CPwdResetUILogic::CPwdResetUILogic(const std::weak_ptr<IPwdResetHost>& page) : m_page(page) {}

CPwdResetUILogic::~CPwdResetUILogic() = default;

bool CPwdResetUILogic::Init()
{
    m_pWorker = std::make_shared<CPwdResetLogic>(std::weak_ptr<IPwdResetResultSink>(shared_from_this()));
    return true;
}

template <class F> void CPwdResetUILogic::Post(const char* origin, const char* target, F&& call)
{
    auto worker = m_pWorker;
    auto task = std::make_shared<CSFConcreteTask<CPwdResetLogic>>([worker, call]() { call(*worker); }, worker);
    SetTaskTraceInfo(task, TrivaneBase::ML_SDK, "pwdresetuilogic", __LINE__, target, origin, 1);
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK);
    if (loop)
        loop->PostTask(task);
}

void CPwdResetUILogic::ClearDevices(bool all)
{
    m_runList.clear();
    if (all)
        m_addedList.clear();
}

void CPwdResetUILogic::AddDevice(int row, int port, const char* ip, const std::string& user,
                                 const std::string& password, const char* mac, const std::string& localIp,
                                 uint8_t resetWay, uint8_t resetVersion, const std::string& serialNumber)
{
    auto device = std::make_shared<RESET_DEV_INFO>();
    device->row = row;
    device->port = port;
    device->ip = ip ? ip : "";
    device->userName = user;
    device->password = password;
    device->mac = mac ? mac : "";
    device->localIp = localIp;
    device->serialNumber = serialNumber;
    device->resetWay4 = IsPwdResetWayBit4Set(resetWay) ? 1 : 0;
    device->resetWay2 = IsPwdResetWayBit2Set(resetWay, resetVersion) ? 1 : 0;
    m_runList.push_back(device);
    m_addedList.push_back(device);
}

void CPwdResetUILogic::RestoreDevices() { m_runList = m_addedList; }

void CPwdResetUILogic::SetResetInfo(const std::string& newPassword, const std::string& phone, int setAsReservedPhone,
                                    std::map<std::string, std::vector<std::string>> codes, int checkAge,
                                    const std::string& time)
{
    // A fresh object: tasks of an earlier run keep theirs.
    auto input = std::make_shared<PwdResetInput>();
    input->newPassword = CutLocal(newPassword, 63);
    input->reservedPhone = phone.substr(0, 15);
    input->setAsReservedPhone = setAsReservedPhone;
    m_pInput = input;
    m_nCheckAge = checkAge;
    m_strAuthTime = time;
    m_codes = std::move(codes);
}

void CPwdResetUILogic::CheckSecurityCode(const std::string& securityCode, const std::string& phone)
{
    if (m_runList.empty())
        return;
    const RESET_DEV_INFO d = *m_runList.front();
    Post("CPwdResetUILogic::CheckSecurityCode", "&CPwdResetLogic::Task_CheckSecurityCode",
         [d, securityCode, phone](CPwdResetLogic& w) {
             w.Task_CheckSecurityCode(d.ip, d.mac, d.localIp, securityCode, phone);
         });
}

void CPwdResetUILogic::GetPwdDescription()
{
    if (m_runList.empty())
        return;
    const ResetDevInfoPtr d = m_runList.front();
    Post("CPwdResetUILogic::GetPwdDescription", "&CPwdResetLogic::Task_GetPwdDescription", [d](CPwdResetLogic& w) {
        w.Task_GetPwdDescription(d->mac, d->localIp, d->ip, d->userName, d->password, d->port);
    });
}

void CPwdResetUILogic::GetPwdSpecification(int dialog)
{
    if (m_runList.empty())
        return;
    const ResetDevInfoPtr d = m_runList.front();
    Post("CPwdResetUILogic::GetPwdSpecification", "&CPwdResetLogic::Task_GetPwdSpecification",
         [d, dialog](CPwdResetLogic& w) { w.Task_GetPwdSpecification(d->mac, dialog, d->localIp); });
}

void CPwdResetUILogic::PostDescriptionXML(const ResetDevInfoPtr& d, const char* origin)
{
    Post(origin, "&CPwdResetLogic::Task_GetPwdDescriptionXML", [d](CPwdResetLogic& w) {
        w.Task_GetPwdDescriptionXML(d->ip, d->mac, d->localIp, d->userName, d->password, d->port);
    });
}

void CPwdResetUILogic::PostReset(const ResetDevInfoPtr& d, const char* origin)
{
    const int age = m_nCheckAge != 1 ? 1 : GetDateTimeAgeInDays(m_strAuthTime);
    std::string codes[3];
    auto found = m_codes.find(d->serialNumber);
    if (found != m_codes.end()) {
        if (age > 0) {
            // An entry with fewer than three codes sends empty ones for the rest.
            for (size_t i = 0; i < 3 && i < found->second.size(); ++i)
                codes[i] = found->second[i];
        } else {
            codes[0] = "invalid";
        }
    }
    PwdResetInputPtr input = m_pInput;
    Post(origin, "&CPwdResetLogic::Task_StartPwdReset",
         [d, input, c0 = codes[0], c1 = codes[1], c2 = codes[2]](CPwdResetLogic& w) {
             w.Task_StartPwdReset(d, input, c0, c1, c2);
         });
}

bool CPwdResetUILogic::StartGetPwdDescriptionXML() { return StartRun(true); }

bool CPwdResetUILogic::StartPwdReset() { return StartRun(false); }

bool CPwdResetUILogic::StartRun(bool descriptions)
{
    if (m_nRunning)
        return false;
    m_nRunning = 1;
    m_bDescriptionRun = descriptions;
    m_nCurrentIndex = -1;
    if (descriptions)
        m_descriptions.clear();
    // Every device of this run reports anew, the reset run's too: flags left
    // from the description run would end it while results are outstanding.
    for (auto& d : m_runList)
        d->done = 0;
    for (size_t i = 0; i < m_runList.size() && i < kMaxOutstanding; ++i) {
        ++m_nCurrentIndex;
        descriptions ? PostDescriptionXML(m_runList[i], "CPwdResetUILogic::StartGetPwdDescriptionXML")
                     : PostReset(m_runList[i], "CPwdResetUILogic::StartPwdReset");
    }
    FinishIfDone();
    return true;
}

bool CPwdResetUILogic::FinishIfDone()
{
    for (const auto& d : m_runList)
        if (!d->done)
            return false;
    if (!m_nRunning)
        return true;
    m_nRunning = 0;
    if (m_bDescriptionRun)
        if (auto page = m_page.lock())
            page->OnDescriptionsCollected(m_descriptions, static_cast<int>(m_runList.size()));
    return true;
}

void CPwdResetUILogic::GetInfoNext() { PostNext(true); }

void CPwdResetUILogic::PwdResetNext() { PostNext(false); }

void CPwdResetUILogic::PostNext(bool descriptions)
{
    const int i = m_nCurrentIndex + 1;
    if (i < static_cast<int>(m_runList.size())) {
        m_nCurrentIndex = i;
        if (m_runList[i]->mac.empty())
            m_runList[i]->mac = "NULL";
        descriptions ? PostDescriptionXML(m_runList[i], "CPwdResetUILogic::GetInfoNext")
                     : PostReset(m_runList[i], "CPwdResetUILogic::PwdResetNext");
        return;
    }
    FinishIfDone();
}

void CPwdResetUILogic::Task_CheckSecurityCode_Ret(const std::string&, const std::string&, int ok, unsigned long error)
{
    auto page = m_page.lock();
    if (auto dlg = page ? page->GetQRDlg() : nullptr)
        dlg->ShowResetError(ok, error);
}

void CPwdResetUILogic::Task_GetPwdDescription_Ret(tagNET_OUT_DESCRIPTION_FOR_RESET_PWD record, std::string description,
                                                  int ok, unsigned long error)
{
    auto page = m_page.lock();
    if (auto dlg = page ? page->GetQRDlg() : nullptr)
        dlg->ShowPwdDescription(record, description, ok, error);
}

void CPwdResetUILogic::Task_GetPwdSpecification_Ret(std::shared_ptr<tagNET_OUT_PWD_SPECI> rules, int dialog)
{
    auto page = m_page.lock();
    if (!page || !rules)
        return;
    if (dialog == 1) {
        if (auto dlg = page->GetQRDlg())
            dlg->SetPwdSpecification(*rules);
    } else if (dialog == 3) {
        if (auto dlg = page->GetXmlDlg())
            dlg->SetPwdSpecification(*rules);
    }
}

void CPwdResetUILogic::Task_GetPwdSpecification_False(int dialog)
{
    auto page = m_page.lock();
    if (!page)
        return;
    if (dialog == 1) {
        if (auto dlg = page->GetQRDlg())
            dlg->SetDefaultPwdSpecification();
    } else if (dialog == 3) {
        if (auto dlg = page->GetXmlDlg())
            dlg->ResetPwdSpecification();
    }
}

void CPwdResetUILogic::Task_GetPwdDescriptionXML_Ret(const std::string& ip, const std::string& mac,
                                                     tagNET_OUT_DESCRIPTION_FOR_RESET_PWD,
                                                     std::string description, int ok, unsigned long)
{
    if (ok)
        m_descriptions.push_back(description);
    bool matched = false;
    for (auto& d : m_runList) {
        if (d->ip == ip && d->mac == mac) {
            d->done = 1;
            matched = true;
            break;
        }
    }
    if (!matched) {
        const std::string lastIp = m_runList.empty() ? std::string() : m_runList.back()->ip;
        const std::string lastMac = m_runList.empty() ? std::string() : m_runList.back()->mac;
        SF_TRACE_LOG(2, "Task_GetPwdDescriptionXML_Ret %s, %s:%s, %s", ip.c_str(), lastIp.c_str(), mac.c_str(),
                     lastMac.c_str());
    }
    GetInfoNext();
}

void CPwdResetUILogic::Task_StartPwdReset_Ret(const std::string& ip, const std::string& mac, bool ok,
                                              PWDRESET_ERROR error)
{
    for (auto& d : m_runList) {
        if (d->ip != ip || d->mac != mac)
            continue;
        d->done = 1;
        d->result = ok ? 0 : error;
        auto page = m_page.lock();
        if (page && !page->MatchRow(d->row, mac, ip))
            d->row = -1;
        if (page)
            page->ShowResetResult(d->row, d->result);
        break;
    }
    PwdResetNext();
}
