#pragma once
// The interface-side controller of the workbook batch operations: it hands
// the rows of one sheet to its worker and writes each row's outcome back into
// the workbook the rows came from, then tells the user the batch is done and
// ends it (BatchBusyFlag).
#include "batchmode/IBatchModeView.h"
#include "excel/BatchRecords.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CBatchModeLogic;
class CSFTimer;

// Outcome of a write-back as the done message takes it.
enum ENUM_XLSX_OPSTATE : int
{
    XLSX_OPSTATE_OK = 0,
    XLSX_OPSTATE_SAVE_FAILED = 5,
    XLSX_OPSTATE_BAD_PARAM_COUNT = 7,
    XLSX_OPSTATE_NO_ROW = 8,
    XLSX_OPSTATE_TOO_MANY_ROWS = 9,
    // The operation's sheet is missing, has no header or no device rows: the
    // message (BatchSheetFaultText) comes with the state.
    XLSX_OPSTATE_SHEET_REFUSED = 10,
    // A cell holds a number where a text belongs that may not be what was typed.
    XLSX_OPSTATE_REFUSED_CELL = 11,
};

class CBatchModeUILogic : public std::enable_shared_from_this<CBatchModeUILogic>
{
public:
    explicit CBatchModeUILogic(std::weak_ptr<IBatchModeView> owner);
    ~CBatchModeUILogic();
    bool Init();

    // Run to the end on the caller's thread (loop 3).
    void StartModifyIP(ModifyIpRows& rows);
    void StartModifyPwd(PasswordRows& rows);
    void SetAddWhiteList(IpFilterRows& rows);
    void SetAddBlackList(IpFilterRows& rows);
    void ConfigEncode(EncodeRows& rows);
    void F6CommonConfig(F6ConfigRows& rows, std::vector<std::string> rules, std::string description);
    // Loop 1: the generator runs as a task on loop 3 with its own copy of the rows.
    void StartCreatPwd(PasswordRows& rows, int length, int capital, int small, int special, int digits);
    void Stop();

    // Reporting result handlers: called by the worker on its thread.
    void Task_StartModifyIP_Ret(ModifyIpRows& rows);
    void Task_StartCreatPwd_Ret(PasswordRows& rows);
    void Task_StartModifyPwd_Ret(PasswordRows& rows);
    void Task_SetAddWhiteList_Ret(IpFilterRows& rows);
    void Task_SetAddBlackList_Ret(IpFilterRows& rows);
    // rebootResult: the last restart asked of a device, 0 when none was.
    void Task_ConfigEncode_Ret(EncodeRows& rows, int rebootResult);
    void Task_F6CommonConfig_Ret(F6ConfigRows& rows);
    void Task_Stop_Ret() {}

    // Loop 1: post the configuration to loop 3 with a copy of the rows; the
    // analyse switches after SetAnalyseRuleOptions.
    void ConfigOSD(const OsdRows& rows);
    void ConfigReboot(const RebootRows& rows);
    void ConfigVSP_GAYS(const VspGaysRows& rows);
    void Task_Config_AnalyseRule_Enable(const AnalyseRuleRows& rows);
    void SetAnalyseRuleOptions(const BATCH_ANALYSE_OPTIONS& options);
    // Self-reporting result handlers (loop 1): write back, show the done
    // message, end the batch.
    void Task_ConfigOSD_Ret(OsdRows& rows, int unused);
    void Task_ConfigReboot_Ret(RebootRows& rows, int unused);
    void ConfigVSP_GAYS_Ret(VspGaysRows& rows);
    void Task_Config_AnalyseRule_Enable_Ret(AnalyseRuleRows& rows);
    // Loop 1: the done message (or the failure) and the end of the batch.
    void OperateExcelThreadRet(int operation, int state);

    void PostToMain(std::function<void()> call, const char* target, const char* origin);

    // Firmware upgrade of the upgrade sheet's rows, three devices at a time
    // (loop 1). The rows are copied. False while an upgrade still runs.
    bool StartUpgrade(UpgradeRows& rows);
    // Loop 1. Results carry the run they belong to: those of an earlier run
    // (or of a row already ended) only close what they opened.
    void Task_StartUpgrade_Ret(uint32_t run, int success, uint32_t code, int32_t upgradeHandle, int32_t loginHandle,
                               int row);
    void Task_UpgradeCallBack_Ret(uint32_t run, int row, int32_t loginHandle, int32_t upgradeHandle, int32_t total,
                                  int32_t sent);
    void Task_UpgradeCallBackEx2_Ret(uint32_t run, int row, int32_t loginHandle, int32_t upgradeHandle, int64_t total,
                                     int64_t sent);
    void UpgradeNext();
    // Loop 1: the login of an upgrade row (the text is not used; a row outside
    // the run is ignored). A failed login (handle below 1) goes on with the next row.
    void SetUpgradeLoginResult(const std::string& device, int32_t loginHandle, int row);
    // Loop 3: the results of a copy of the rows into their workbook.
    void Task_WriteUpgradeDataByThread(UpgradeRows& rows);
    static void OnTimer(int timerId, void* context);
    // One minute: a row three ticks after its start fails.
    void SetTime();
    bool IsUpgradeRunning() const { return m_upgrade.active; }
    bool IsUpgradeTimerRunning() const;
    // The running (or last) upgrade's rows, for the tab and tests.
    const UpgradeRows& GetUpgradeRows() const { return m_upgrade.rows; }
    int32_t GetUpgradeLoginHandle(int row) const
    {
        return row >= 0 && size_t(row) < m_upgrade.state.size() ? m_upgrade.state[size_t(row)].loginHandle : 0;
    }

private:
    struct UpgradeRowState {
        int32_t loginHandle = 0;
        int32_t upgradeHandle = 0;
        bool started = false;
    };
    // Loop 1 only: every change of the run happens there.
    struct UpgradeRun {
        uint32_t id = 0;
        bool active = false;
        UpgradeRows rows;
        std::vector<UpgradeRowState> state;
        int rowCount = 0;
        int startedCount = 0;
        int finishedCount = 0;
    };
    void StartUpgradeRow(int row);
    void UpgradeReport(uint32_t run, int row, int32_t loginHandle, int32_t upgradeHandle, int64_t total,
                       int64_t sent);
    void FinishUpgradeRow(int row, bool ok, uint32_t code);
    void StopUpgradeHandles(int32_t loginHandle, int32_t upgradeHandle);
    void WriteUpgradeResults();
    void StopUpgradeRun();

    void PostToWorker(std::function<void()> call, const char* target, const char* origin);
    template <class Rows, class Write>
    void WriteBack(int operation, Rows& rows, const char* origin, Write write);
    template <class Rows, class Write>
    void WriteBackAndTell(Rows& rows, const std::u16string& done, Write write);

    std::weak_ptr<IBatchModeView> m_wpOwner;
    std::shared_ptr<CBatchModeLogic> m_pWorker;
    std::unique_ptr<CSFTimer> m_pTimer;
    UpgradeRun m_upgrade;
};

std::shared_ptr<CBatchModeUILogic> CreateBatchModeUILogic(std::weak_ptr<IBatchModeView> owner);
