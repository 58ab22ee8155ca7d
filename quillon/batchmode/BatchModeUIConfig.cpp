// The controller's side of the posted configurations (titles, reboot plan,
// platform access, analyse switches): posting the rows to loop 3 and the
// handlers that write the results back and tell the user themselves.
#include "batchmode/BatchModeUILogic.h"

#include "base/SFFixedText.h"
#include "batchmode/BatchModeLogic.h"
#include "excel/SaveBatchToExcel.h"
#include "helper/BatchBusyFlag.h"

#include <cstring>

void CBatchModeUILogic::ConfigOSD(const OsdRows& rows)
{
    auto worker = m_pWorker;
    auto copy = std::make_shared<OsdRows>(rows);
    PostToWorker([worker, copy]() { worker->Task_ConfigOSD(*copy); }, "&CBatchModeLogic::Task_ConfigOSD",
                 "CBatchModeUILogic::ConfigOSD");
}

void CBatchModeUILogic::ConfigReboot(const RebootRows& rows)
{
    auto worker = m_pWorker;
    auto copy = std::make_shared<RebootRows>(rows);
    PostToWorker([worker, copy]() { worker->Task_ConfigReboot(*copy); }, "&CBatchModeLogic::Task_ConfigReboot",
                 "CBatchModeUILogic::ConfigReboot");
}

void CBatchModeUILogic::ConfigVSP_GAYS(const VspGaysRows& rows)
{
    auto worker = m_pWorker;
    auto copy = std::make_shared<VspGaysRows>(rows);
    PostToWorker([worker, copy]() { worker->Task_ConfigVSP_GAYS(*copy); }, "&CBatchModeLogic::Task_ConfigVSP_GAYS",
                 "CBatchModeUILogic::ConfigVSP_GAYS");
}

void CBatchModeUILogic::Task_Config_AnalyseRule_Enable(const AnalyseRuleRows& rows)
{
    auto worker = m_pWorker;
    auto copy = std::make_shared<AnalyseRuleRows>(rows);
    PostToWorker([worker, copy]() { worker->Task_ConfigVideoAnalyseRule(*copy); },
                 "&CBatchModeLogic::Task_ConfigVideoAnalyseRule", "CBatchModeUILogic::Task_Config_AnalyseRule_Enable");
}

void CBatchModeUILogic::SetAnalyseRuleOptions(const BATCH_ANALYSE_OPTIONS& options)
{
    m_pWorker->SetAnalyseRuleOptions(options.nSelectCount,
                                     options.bQxrsConfig | static_cast<int32_t>(options.bAnalyseRuleEnable) << 8);
}

// Writes the rows' outcomes into the workbook of the first row (owner-only:
// it holds passwords), then tells the user and ends the batch. A workbook that
// cannot be saved is said so instead of the done message.
template <class Rows, class Write>
void CBatchModeUILogic::WriteBackAndTell(Rows& rows, const std::u16string& done, Write write)
{
    auto tell = [this](const std::u16string& text) {
        if (auto owner = m_wpOwner.lock(); owner && !BatchStoppedForExit())
            owner->ShowBatchMessage(text, u"Attention");
    };
    if (!rows.empty()) {
        CSaveBatchToExcel book(false);
        const auto& first = rows.front();
        const std::string path = FixedText(first.szExcelPath);
        bool saved = false;
        if (book.OpenExcel(path)) {
            write(book, rows);
            saved = book.SaveAs(path);
        }
        book.CloseExcel();
        if (!saved) {
            tell(u"This excel file has been opened,please save as another file.");
            EndBatch();
            return;
        }
    }
    tell(done);
    EndBatch();
}

void CBatchModeUILogic::Task_ConfigOSD_Ret(OsdRows& rows, int)
{
    WriteBackAndTell(rows, u"Batch configure OSD done,please check excel.",
                     [](CSaveBatchToExcel& book, OsdRows& r) { book.WriteOsdResult(r); });
}

void CBatchModeUILogic::Task_ConfigReboot_Ret(RebootRows& rows, int)
{
    WriteBackAndTell(rows, u"Batch configure Reboot parame done,please check excel.",
                     [](CSaveBatchToExcel& book, RebootRows& r) { book.WriteRebootResult(r); });
}

void CBatchModeUILogic::ConfigVSP_GAYS_Ret(VspGaysRows& rows)
{
    WriteBackAndTell(rows, u"Batch configure VSP_GAYS done,please check excel.",
                     [](CSaveBatchToExcel& book, VspGaysRows& r) { book.WriteVspGaysResult(r); });
}

void CBatchModeUILogic::Task_Config_AnalyseRule_Enable_Ret(AnalyseRuleRows& rows)
{
    std::u16string done;
    m_pWorker->GetAnalyseDoneText(done);
    WriteBackAndTell(rows, done, [](CSaveBatchToExcel& book, AnalyseRuleRows& r) { book.WriteSettingResult(r); });
}
