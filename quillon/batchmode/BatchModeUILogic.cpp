#include "batchmode/BatchModeUILogic.h"

#include "base/SFFixedText.h"
#include "base/SFTraceLog.h"
#include "batchmode/BatchModeLogic.h"
#include "excel/SaveBatchToExcel.h"
#include "helper/BatchBusyFlag.h"
#include "helper/TaskTrace.h"
#include "security/BaseApp/SFTimer.h"
#include "security/WipeSecret.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"

#include <cstring>

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

std::shared_ptr<CBatchModeUILogic> CreateBatchModeUILogic(std::weak_ptr<IBatchModeView> owner)
{
    auto controller = std::make_shared<CBatchModeUILogic>(std::move(owner));
    controller->Init();
    return controller;
}

CBatchModeUILogic::CBatchModeUILogic(std::weak_ptr<IBatchModeView> owner) : m_wpOwner(std::move(owner)) {}

CBatchModeUILogic::~CBatchModeUILogic() = default;

bool CBatchModeUILogic::Init()
{
    m_pWorker = std::make_shared<CBatchModeLogic>(shared_from_this());
    // The timer belongs to the thread that makes the controller (loop 1).
    m_pTimer = std::make_unique<CSFTimer>();
    return true;
}

void CBatchModeUILogic::PostToMain(std::function<void()> call, const char* target, const char* origin)
{
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    if (!loop)
        return; // the program is ending: nobody waits for the report
    auto task = std::make_shared<CSFConcreteTask<CBatchModeUILogic>>(std::move(call), shared_from_this());
    SetTaskTraceInfo(task, TrivaneBase::ML_MAIN, __FILE__, __LINE__, target, origin, 1);
    loop->PostTask(task);
}

void CBatchModeUILogic::PostToWorker(std::function<void()> call, const char* target, const char* origin)
{
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK);
    if (!loop)
        return;
    auto task = std::make_shared<CSFConcreteTask<CBatchModeLogic>>(std::move(call), m_pWorker);
    SetTaskTraceInfo(task, TrivaneBase::ML_SDK, __FILE__, __LINE__, target, origin, 1);
    loop->PostTask(task);
}

void CBatchModeUILogic::StartModifyIP(ModifyIpRows& rows) { m_pWorker->Task_StartModifyIP(rows); }
void CBatchModeUILogic::StartModifyPwd(PasswordRows& rows) { m_pWorker->Task_StartModifyPwd(rows); }
void CBatchModeUILogic::SetAddWhiteList(IpFilterRows& rows) { m_pWorker->Task_SetAddWhiteList(rows); }
void CBatchModeUILogic::SetAddBlackList(IpFilterRows& rows) { m_pWorker->Task_SetAddBlackList(rows); }
void CBatchModeUILogic::ConfigEncode(EncodeRows& rows) { m_pWorker->Task_ConfigEncode(rows); }
void CBatchModeUILogic::F6CommonConfig(F6ConfigRows& rows, std::vector<std::string> rules, std::string description)
{
    m_pWorker->Task_F6CommonConfig(rows, std::move(rules), std::move(description));
}

void CBatchModeUILogic::StartCreatPwd(PasswordRows& rows, int length, int capital, int small, int special, int digits)
{
    auto worker = m_pWorker;
    auto copy = std::make_shared<PasswordRows>(rows);
    PostToWorker([worker, copy, length, capital, small, special, digits]() {
        worker->Task_StartCreatPwd(*copy, length, capital, small, special, digits);
    }, "&CBatchModeLogic::Task_StartCreatPwd", "CBatchModeUILogic::StartCreatPwd");
}

void CBatchModeUILogic::Stop()
{
    if (m_pTimer)
        m_pTimer->Stop();
    StopUpgradeRun();
    auto worker = m_pWorker;
    PostToWorker([worker]() { worker->Task_Stop(); }, "&CBatchModeLogic::Task_Stop", "CBatchModeUILogic::Stop");
}

// Writes the rows' outcomes into the workbook of the first row, saves it
// owner-only (it holds device passwords) and posts the outcome to loop 1.
template <class Rows, class Write>
void CBatchModeUILogic::WriteBack(int operation, Rows& rows, const char* origin, Write write)
{
    int state = XLSX_OPSTATE_OK;
    if (!rows.empty()) {
        CSaveBatchToExcel book(false);
        const std::string path = FixedText(rows.front().szExcelPath);
        bool saved = false;
        if (book.OpenExcel(path)) {
            write(book, rows);
            saved = book.SaveAs(path);
        }
        book.CloseExcel();
        state = saved ? XLSX_OPSTATE_OK : XLSX_OPSTATE_SAVE_FAILED;
    }
    auto self = shared_from_this();
    PostToMain([self, operation, state]() { self->OperateExcelThreadRet(operation, state); },
               "&CBatchModeUILogic::OperateExcelThreadRet", origin);
}

void CBatchModeUILogic::Task_StartModifyIP_Ret(ModifyIpRows& rows)
{
    WriteBack(BATCH_OP_MODIFY_IP, rows, "CBatchModeUILogic::Task_StartModifyIP_Ret",
              [](CSaveBatchToExcel& book, ModifyIpRows& r) { book.WriteModifyIPResult(r); });
}

void CBatchModeUILogic::Task_StartCreatPwd_Ret(PasswordRows& rows)
{
    // Options the generator refused: nothing to write, the run reports failure.
    if (!rows.empty() && rows.front().nResultCode == kBatchBadNewPassword) {
        auto self = shared_from_this();
        PostToMain([self]() { self->OperateExcelThreadRet(BATCH_OP_CREATE_PWD, XLSX_OPSTATE_BAD_PARAM_COUNT); },
                   "&CBatchModeUILogic::OperateExcelThreadRet", "CBatchModeUILogic::Task_StartCreatPwd_Ret");
        return;
    }
    WriteBack(BATCH_OP_CREATE_PWD, rows, "CBatchModeUILogic::Task_StartCreatPwd_Ret",
              [](CSaveBatchToExcel& book, PasswordRows& r) { book.WriteCreatPwdResult(r); });
    for (auto& row : rows)
        WipeSecret(row.szNewPassword, sizeof(row.szNewPassword));
}

void CBatchModeUILogic::Task_StartModifyPwd_Ret(PasswordRows& rows)
{
    WriteBack(BATCH_OP_MODIFY_PWD, rows, "CBatchModeUILogic::Task_StartModifyPwd_Ret",
              [](CSaveBatchToExcel& book, PasswordRows& r) { book.WriteModifyPwdResult(r); });
}

void CBatchModeUILogic::Task_SetAddWhiteList_Ret(IpFilterRows& rows)
{
    WriteBack(BATCH_OP_ADD_WHITE_LIST, rows, "CBatchModeUILogic::Task_SetAddWhiteList_Ret",
              [](CSaveBatchToExcel& book, IpFilterRows& r) { book.WriteAllowListResult(r); });
}

void CBatchModeUILogic::Task_SetAddBlackList_Ret(IpFilterRows& rows)
{
    WriteBack(BATCH_OP_ADD_BLACK_LIST, rows, "CBatchModeUILogic::Task_SetAddBlackList_Ret",
              [](CSaveBatchToExcel& book, IpFilterRows& r) { book.WriteBlockListResult(r); });
}

void CBatchModeUILogic::Task_ConfigEncode_Ret(EncodeRows& rows, int rebootResult)
{
    WriteBack(BATCH_OP_CONFIG_ENCODE, rows, "CBatchModeUILogic::Task_ConfigEncode_Ret",
              [rebootResult](CSaveBatchToExcel& book, EncodeRows& r) { book.WriteEncodeResult(r, rebootResult); });
}

void CBatchModeUILogic::Task_F6CommonConfig_Ret(F6ConfigRows& rows)
{
    if (!rows.empty() && !rows.front()) {
        auto self = shared_from_this();
        PostToMain([self]() { self->OperateExcelThreadRet(BATCH_OP_COMMON_F6_CONFIG, XLSX_OPSTATE_NO_ROW); },
                   "&CBatchModeUILogic::OperateExcelThreadRet", "CBatchModeUILogic::Task_F6CommonConfig_Ret");
        return;
    }
    // The rows are shared pointers: the write-back takes its path from the first record.
    struct Paths
    {
        const F6ConfigRows& rows;
        bool empty() const { return rows.empty(); }
        const DEVICE_COMMON_F6_TEMPLATE& front() const { return *rows.front(); }
    } view{rows};
    WriteBack(BATCH_OP_COMMON_F6_CONFIG, view, "CBatchModeUILogic::Task_F6CommonConfig_Ret",
              [&rows](CSaveBatchToExcel& book, Paths&) { book.WriteF6ConfigResult(rows); });
}

void CBatchModeUILogic::Task_WriteUpgradeDataByThread(UpgradeRows& rows)
{
    struct Paths
    {
        const UpgradeRows& rows;
        bool empty() const { return rows.empty() || !rows.front(); }
        const DEVICE_BATCHTEMPLATE& front() const { return *rows.front(); }
    } view{rows};
    WriteBack(BATCH_OP_UPGRADE, view, "CBatchModeUILogic::Task_WriteUpgradeDataByThread",
              [&rows](CSaveBatchToExcel& book, Paths&) { book.WriteUpgradeResult(rows); });
    for (auto& row : rows)
        if (row)
            WipeSecret(row->szPassword, sizeof(row->szPassword));
}

void CBatchModeUILogic::OperateExcelThreadRet(int operation, int state)
{
    static const char16_t* const kDone[] = {
        u"Batch IP Modify done,please check excel.",       u"Batch Creat Password done,please check excel.",
        u"Batch Modify Password done,please check excel.", u"upgrade done,please check excel.",
        u"Add Allow List done,please check excel.",        u"Add Block List done,please check excel.",
        u"Batch configure encode done,please check excel.", u"Batch config common F6 done,please check excel.",
    };
    // The upgrade has ended, written or not: its ticks end too.
    if (operation == BATCH_OP_UPGRADE && m_pTimer)
        m_pTimer->Stop();
    std::u16string text = u"Fail, Unknown Error";
    if (state == XLSX_OPSTATE_OK && operation >= 0 && operation < 8)
        text = kDone[operation];
    else if (state == XLSX_OPSTATE_SAVE_FAILED)
        text = u"This excel file has been opened,please save as another file.";
    else if (state != XLSX_OPSTATE_NO_ROW)
        SF_TRACE_LOG(2, "OperateExcelThread fail %d %d", operation, state);
    // The program's exit stopped the batch: the workbook has the outcomes, and
    // nobody is left to read a message.
    if (auto owner = m_wpOwner.lock(); owner && !BatchStoppedForExit())
        owner->ShowBatchMessage(text, u"Attention");
    EndBatch();
}
