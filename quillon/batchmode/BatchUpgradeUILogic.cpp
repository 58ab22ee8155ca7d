// The controller's side of the batch firmware upgrade: three rows at a time,
// a one-minute tick that fails a row three ticks after its start, the
// progress reports that end rows, the user's stop, and the write-back once
// every row has its result. All of it runs on loop 1.
#include "batchmode/BatchModeLogic.h"
#include "base/SFFixedText.h"
#include "batchmode/BatchModeUILogic.h"
#include "security/WipeSecret.h"

#include "base/SFTraceLog.h"
#include "security/BaseApp/SFTimer.h"

#include <QDebug>

#include <cstring>

namespace {

const int kMaxParallelUpgrades = 3;
const int kTimerIntervalMs = 60000;
const uint32_t kTimeoutTicks = 3;

// The reader refused the row: an account too long, or a cell the device's code page cannot hold.
bool RefusedByReader(uint32_t code)
{
    return code == kBatchUserNameTooLong || code == kBatchPasswordTooLong || BatchTextNotLocalColumn(code) != 0;
}

} // namespace

bool CBatchModeUILogic::IsUpgradeTimerRunning() const
{
    return m_pTimer && m_pTimer->GetTimerId() != 0;
}

bool CBatchModeUILogic::StartUpgrade(UpgradeRows& rows)
{
    if (m_upgrade.active)
        return false;
    UpgradeRun run;
    run.id = m_upgrade.id + 1;
    for (const auto& given : rows) {
        auto row = std::make_shared<DEVICE_BATCHTEMPLATE>();
        std::memset(row.get(), 0, sizeof(*row));
        if (given) {
            row->nPort = given->nPort;
            std::memcpy(row->szUserName, given->szUserName, sizeof(row->szUserName));
            std::memcpy(row->szPassword, given->szPassword, sizeof(row->szPassword));
            std::memcpy(row->szIP, given->szIP, sizeof(row->szIP));
            std::memcpy(row->szExcelPath, given->szExcelPath, sizeof(row->szExcelPath));
            std::memcpy(row->szUpgradeFile, given->szUpgradeFile, sizeof(row->szUpgradeFile));
            row->nRowError = given->nRowError;
        }
        run.rows.push_back(row);
    }
    run.state.resize(run.rows.size());
    run.rowCount = static_cast<int>(run.rows.size());
    for (auto& row : m_upgrade.rows)
        WipeSecret(row->szPassword, sizeof(row->szPassword));
    m_upgrade = std::move(run);
    if (m_upgrade.rowCount == 0) {
        auto self = shared_from_this();
        PostToMain([self]() { self->OperateExcelThreadRet(BATCH_OP_UPGRADE, 0); },
                   "&CBatchModeUILogic::OperateExcelThreadRet", "CBatchModeUILogic::StartUpgrade");
        return true;
    }
    m_upgrade.active = true;
    if (m_pTimer)
        m_pTimer->Start(kTimerIntervalMs, &CBatchModeUILogic::OnTimer, this);
    UpgradeNext();
    return true;
}

void CBatchModeUILogic::StartUpgradeRow(int index)
{
    DEVICE_BATCHTEMPLATE& row = *m_upgrade.rows[size_t(index)];
    m_upgrade.state[size_t(index)].started = true;
    // A row whose account the reader found too long is not tried.
    if (RefusedByReader(row.nRowError)) {
        FinishUpgradeRow(index, false, row.nRowError);
        return;
    }
    auto worker = m_pWorker;
    const uint32_t run = m_upgrade.id;
    std::string ip = FixedText(row.szIP);
    std::string user = FixedText(row.szUserName);
    std::string password = FixedText(row.szPassword);
    std::string package = FixedText(row.szUpgradeFile);
    const int32_t port = row.nPort;
    PostToWorker(
        [worker, ip, user, password, port, package, index, run]() mutable {
            worker->Task_StartUpgrade(std::move(ip), std::move(user), std::move(password), port, std::move(package),
                                      index, run);
        },
        "&CBatchModeLogic::Task_StartUpgrade", "CBatchModeUILogic::StartUpgradeRow");
    WipeSecret(&password[0], password.size());
}

void CBatchModeUILogic::FinishUpgradeRow(int index, bool ok, uint32_t code)
{
    DEVICE_BATCHTEMPLATE& row = *m_upgrade.rows[size_t(index)];
    row.bFinished = 1;
    row.bResultOk = ok ? 1 : 0;
    row.nResultCode = code;
    ++m_upgrade.finishedCount;
}

void CBatchModeUILogic::StopUpgradeHandles(int32_t loginHandle, int32_t upgradeHandle)
{
    if (loginHandle == 0 && upgradeHandle == 0)
        return;
    auto worker = m_pWorker;
    PostToWorker([worker, loginHandle, upgradeHandle]() { worker->Task_StopUpgrade(loginHandle, upgradeHandle, true); },
                 "&CBatchModeLogic::Task_StopUpgrade", "CBatchModeUILogic::StopUpgradeHandles");
}

void CBatchModeUILogic::Task_StartUpgrade_Ret(uint32_t run, int success, uint32_t code, int32_t upgradeHandle,
                                              int32_t loginHandle, int index)
{
    const bool current = run == m_upgrade.id && m_upgrade.active && index >= 0 && index < m_upgrade.rowCount;
    // A row that a stop or its time-out ended meanwhile keeps its result; what
    // its start opened is closed.
    if (!current || m_upgrade.rows[size_t(index)]->bFinished) {
        StopUpgradeHandles(loginHandle, upgradeHandle);
        return;
    }
    UpgradeRowState& state = m_upgrade.state[size_t(index)];
    state.loginHandle = loginHandle;
    state.upgradeHandle = upgradeHandle;
    DEVICE_BATCHTEMPLATE& row = *m_upgrade.rows[size_t(index)];
    row.lUpgradeHandle = upgradeHandle;
    row.nResultCode = code;
    if (success)
        return;
    row.bResultOk = 0;
    // Code 0: the library gave no reason; the row's time-out ends it.
    if (code == 0)
        return;
    FinishUpgradeRow(index, false, code);
    UpgradeNext();
}

void CBatchModeUILogic::Task_UpgradeCallBack_Ret(uint32_t run, int row, int32_t loginHandle, int32_t upgradeHandle,
                                                 int32_t total, int32_t sent)
{
    UpgradeReport(run, row, loginHandle, upgradeHandle, total, sent);
}

void CBatchModeUILogic::Task_UpgradeCallBackEx2_Ret(uint32_t run, int row, int32_t loginHandle, int32_t upgradeHandle,
                                                    int64_t total, int64_t sent)
{
    UpgradeReport(run, row, loginHandle, upgradeHandle, total, sent);
}

void CBatchModeUILogic::UpgradeReport(uint32_t run, int index, int32_t loginHandle, int32_t upgradeHandle,
                                      int64_t total, int64_t sent)
{
    if (run != m_upgrade.id || !m_upgrade.active || index < 0 || index >= m_upgrade.rowCount)
        return;
    DEVICE_BATCHTEMPLATE& row = *m_upgrade.rows[size_t(index)];
    // A row with its result keeps it.
    if (row.bFinished)
        return;
    UpgradeRowState& state = m_upgrade.state[size_t(index)];
    if (total == 0 && sent == -1) {
        qDebug("upgrade succeed Task_StopUpgrade = %ld-%ld", long(loginHandle), long(upgradeHandle));
        StopUpgradeHandles(loginHandle, upgradeHandle);
        state.loginHandle = state.upgradeHandle = 0;
        row.lUpgradeHandle = 0;
        row.bFileSent = 1;
        FinishUpgradeRow(index, true, 0);
        UpgradeNext();
    } else if (total == 0 && (sent == -2 || sent == -3 || sent == -4)) {
        // -3 and -4 (wide reports only) are failures for good: no less final.
        StopUpgradeHandles(loginHandle, upgradeHandle);
        FinishUpgradeRow(index, false, row.bFileSent ? kBatchUpgradeFailed : kBatchSendFailed);
        UpgradeNext();
    } else if (total == -1) {
        row.bFileSent = 1;
    }
}

void CBatchModeUILogic::UpgradeNext()
{
    if (!m_upgrade.active)
        return;
    // Rows end only after their start, so started - finished is running now.
    while (m_upgrade.startedCount < m_upgrade.rowCount &&
           m_upgrade.startedCount - m_upgrade.finishedCount < kMaxParallelUpgrades)
        StartUpgradeRow(m_upgrade.startedCount++);
    if (m_upgrade.finishedCount >= m_upgrade.rowCount)
        WriteUpgradeResults();
}

void CBatchModeUILogic::SetUpgradeLoginResult(const std::string&, int32_t loginHandle, int row)
{
    if (row < 0 || row >= m_upgrade.rowCount || size_t(row) >= m_upgrade.state.size())
        return;
    m_upgrade.state[size_t(row)].loginHandle = loginHandle;
    m_upgrade.state[size_t(row)].upgradeHandle = 0;
    m_upgrade.rows[size_t(row)]->lUpgradeHandle = 0;
    if (loginHandle < 1)
        UpgradeNext();
}

void CBatchModeUILogic::WriteUpgradeResults()
{
    // Once per run: later reports find the run ended.
    m_upgrade.active = false;
    auto copy = std::make_shared<UpgradeRows>();
    for (const auto& row : m_upgrade.rows)
        copy->push_back(std::make_shared<DEVICE_BATCHTEMPLATE>(*row));
    auto self = shared_from_this();
    PostToWorker([self, copy]() { self->Task_WriteUpgradeDataByThread(*copy); },
                 "&CBatchModeUILogic::Task_WriteUpgradeDataByThread", "CBatchModeUILogic::WriteUpgradeResults");
}

void CBatchModeUILogic::OnTimer(int, void* context)
{
    auto* controller = static_cast<CBatchModeUILogic*>(context);
    if (!controller)
        return;
    auto self = controller->shared_from_this();
    self->PostToMain([self]() { self->SetTime(); }, "&CBatchModeUILogic::SetTime", "CBatchModeUILogic::OnTimer");
}

void CBatchModeUILogic::SetTime()
{
    if (!m_upgrade.active)
        return;
    // Ticks count from a row's start: a row still waiting, or started by
    // this tick, has used none of its time.
    std::vector<bool> started;
    for (const UpgradeRowState& state : m_upgrade.state)
        started.push_back(state.started);
    for (int index = 0; index < m_upgrade.rowCount && m_upgrade.active; ++index) {
        DEVICE_BATCHTEMPLATE& row = *m_upgrade.rows[size_t(index)];
        UpgradeRowState& state = m_upgrade.state[size_t(index)];
        if (row.bFinished || !started[size_t(index)])
            continue;
        if (static_cast<uint32_t>(++row.nTicks) < kTimeoutTicks)
            continue;
        SF_TRACE_LOG(2, "Batch upgrade row %d timed out, sent %d", index, row.bFileSent);
        FinishUpgradeRow(index, false, row.bFileSent ? kBatchSentOverTime : kBatchSendTimeout);
        StopUpgradeHandles(state.loginHandle, state.upgradeHandle);
        state.loginHandle = state.upgradeHandle = 0;
        UpgradeNext();
    }
}

void CBatchModeUILogic::StopUpgradeRun()
{
    if (!m_upgrade.active)
        return;
    // Uploads end; rows without a result are closed as stopped, and the
    // workbook gets what the run has.
    for (int index = 0; index < m_upgrade.rowCount; ++index) {
        DEVICE_BATCHTEMPLATE& row = *m_upgrade.rows[size_t(index)];
        UpgradeRowState& state = m_upgrade.state[size_t(index)];
        if (row.bFinished)
            continue;
        FinishUpgradeRow(index, false, kBatchRowStopped);
        StopUpgradeHandles(state.loginHandle, state.upgradeHandle);
        state.loginHandle = state.upgradeHandle = 0;
    }
    m_upgrade.startedCount = m_upgrade.rowCount;
    WriteUpgradeResults();
}
