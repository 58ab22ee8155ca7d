// The "Batch" entry of the operation panel: one button per workbook batch
// operation. A button picks the workbook, loop 3 reads the operation's sheet
// and hands the rows to the page's batch controller, whose result handlers
// write each row's outcome back and end the batch.
#include "sysconfig/ui/SysTabEventImp.h"

#include "base/SFTraceLog.h"
#include "batchmode/BatchModeLogic.h"
#include "batchmode/BatchModeUILogic.h"
#include "excel/SaveBatchToExcel.h"
#include "excel/WorkbookTemplates.h"
#include "helper/BatchBusyFlag.h"
#include "helper/LangText.h"
#include "helper/TaskTrace.h"
#include "helper/ui/SkinnedControls.h"
#include "pwdconfig/ui/CreatPwdInfoDlg.h"
#include "security/JsonRequestTemplate.h"
#include "security/ParamFileCipher.h"
#include "security/WipeSecret.h"
#include "sysconfig/ui/SysConfigEventImp.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QString>

#include <cstring>

namespace {

const char16_t* const kBatchTexts[8] = {
    u"Batch Modify IP", u"Batch Create Password", u"Batch Modify Password",  u"Batch Upgrade",
    u"Add Allow List",  u"Add Block List",        u"Batch Configure Encode", u"Batch Common Config",
};

const char* const kDescriptionFile = "Config/Transform.json";

// The rows carry device passwords: they are wiped once the run is over.
template <class Row>
void WipeRows(std::vector<Row>& rows)
{
    if (!rows.empty())
        WipeSecret(rows.data(), rows.size() * sizeof(Row));
    rows.clear();
}

void WipeRows(F6ConfigRows& rows)
{
    for (auto& row : rows)
        if (row)
            WipeSecret(row.get(), sizeof(*row));
    rows.clear();
}

} // namespace

void CSysTabEventImp::CreateBatchControls()
{
    CreateCreatPwdDlg();
    m_pBatchTitle = CreateSFStatic(this);
    m_pBatchTitle->Create(GetLangText(u"Batch operations from a workbook"), kStyleVisibleTabStop, RECT{0, 0, 400, 24},
                          m_pPageWnd, static_cast<unsigned int>(-1));
    m_pBatchTitle->SetTextAlignFlag(0x24);
    m_pBatchTitle->SetTextColor(kTextGrey33);
    m_pBatchTitle->SetTextSize(14);
    for (int op = 0; op < 8; ++op)
        m_batchButtons.push_back(CreateSecondaryButton(kBatchTexts[op], ID_BATCH_FIRST + op, false));
    const char16_t* notes[2] = {
        u"Choose a batch workbook: one row per device on the operation's sheet; each row's result is written "
        u"back into its row.",
        u"The workbook holds device passwords: keep it readable by you alone (writing the results back keeps its "
        u"permissions).",
    };
    for (const char16_t* note : notes) {
        CSFStatic* label = CreateSFStatic(this);
        label->Create(GetLangText(note), kStyleVisibleTabStop, RECT{0, 0, 700, 24}, m_pPageWnd,
                      static_cast<unsigned int>(-1));
        label->SetTextAlignFlag(0x24);
        label->SetTextColor(kTextGrey99);
        label->SetTextSize(12);
        m_batchNotes.push_back(label);
    }
}

void CSysTabEventImp::LayoutBatchControls(int)
{
    RECT title{246, 75, 846, 109};
    m_pBatchTitle->MoveWindow(&title);
    RECT note{246, 110, 1016, 134};
    m_batchNotes[0]->MoveWindow(&note);
    for (int op = 0; op < 8; ++op) {
        const int column = op % 2, row = op / 2;
        // 230 x 34 by size: the buttons' rectangle form would make them 231 x 35.
        m_batchButtons[static_cast<size_t>(op)]->MoveWindow(246 + column * 260, 150 + row * 50, 230, 34);
    }
    RECT owner{246, 356, 1016, 380};
    m_batchNotes[1]->MoveWindow(&owner);
}

void CSysTabEventImp::ShowBatchControls(bool show)
{
    if (!m_pBatchTitle)
        return;
    m_pBatchTitle->ShowWindow(show);
    for (CSFStatic* note : m_batchNotes)
        note->ShowWindow(show);
    for (CSFButton* button : m_batchButtons)
        button->ShowWindow(show);
}

CSFButton* CSysTabEventImp::GetBatchButton(int operation) const
{
    return operation >= 0 && operation < static_cast<int>(m_batchButtons.size())
               ? m_batchButtons[static_cast<size_t>(operation)]
               : nullptr;
}

bool CSysTabEventImp::OnBatchButton(int id)
{
    switch (id - ID_BATCH_FIRST) {
    case BATCH_OP_MODIFY_IP:
        BatchOperateIPModify();
        return true;
    case BATCH_OP_CREATE_PWD:
        BatchOperateCreatPwd();
        return true;
    case BATCH_OP_MODIFY_PWD:
        BatchOperateModifyPwd();
        return true;
    case BATCH_OP_UPGRADE:
        BatchOperateUpdate();
        return true;
    case BATCH_OP_ADD_WHITE_LIST:
        BatchOperateAddWhiteList();
        return true;
    case BATCH_OP_ADD_BLACK_LIST:
        BatchOperateAddBlackList();
        return true;
    case BATCH_OP_CONFIG_ENCODE:
        BatchOperateConfigEncode();
        return true;
    case BATCH_OP_COMMON_F6_CONFIG:
        BatchComF6Config();
        return true;
    default:
        return false;
    }
}

void CSysTabEventImp::ShowBatchMessage(const std::u16string& text, const std::u16string& title)
{
    if (auto page = m_pPage.lock())
        page->ShowMessage(GetLangTextString(text.c_str()), GetLangTextString(title.c_str()));
}

bool CSysTabEventImp::StopBatchForExit(std::function<void()> ended)
{
    if (!::StopBatchForExit(std::move(ended)))
        return false;
    // An upgrade run ends its uploads and writes back at once; the other runs
    // see the stop before their next row.
    if (m_pBatchModeUILogic)
        m_pBatchModeUILogic->Stop();
    return true;
}

void CSysTabEventImp::PostBatchTask(int loopId, std::function<void()> call, const char* target, const char* origin)
{
    auto loop = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(loopId);
    if (!loop) {
        EndBatch(); // the program is ending
        return;
    }
    auto task = std::make_shared<TrivaneBase::CSFConcreteTask<CSysTabEventImp>>(std::move(call), shared_from_this());
    SetTaskTraceInfo(task, loopId, __FILE__, __LINE__, target, origin, 1);
    loop->PostTask(task);
}

void CSysTabEventImp::StartBatch(int operation)
{
    auto page = m_pPage.lock();
    if (!page)
        return;
    if (!TryBeginBatch()) {
        page->Message(u"Batch Setting,please wait...", 0);
        return;
    }
    std::string path;
    if (!page->ChooseWorkbook(&path)) {
        EndBatch();
        return;
    }
    if (!m_pBatchModeUILogic)
        m_pBatchModeUILogic = CreateBatchModeUILogic(std::static_pointer_cast<IBatchModeView>(shared_from_this()));
    auto self = shared_from_this();
    PostBatchTask(
        TrivaneBase::ML_SDK, [self, path, operation]() { self->BatchReadXlsDataThreadRun(path, operation); },
        "&CSysTabEventImp::BatchReadXlsDataThreadRun", "CSysTabEventImp::StartBatch");
}

void CSysTabEventImp::BatchReadXlsDataThreadRun(std::string path, int operation)
{
    auto self = shared_from_this();
    auto fail = [&](int state, std::string detail = std::string()) {
        PostBatchTask(
            TrivaneBase::ML_MAIN,
            [self, operation, state, detail]() { self->OperateExcelThreadRet(operation, state, detail); },
            "&CSysTabEventImp::OperateExcelThreadRet", "CSysTabEventImp::BatchReadXlsDataThreadRun");
    };
    // The common configuration's description is checked before anything runs:
    // a description that does not load or parse never reaches a device.
    std::vector<std::string> rules;
    std::string description;
    bool applyMode = false;
    int paramCount = 0;
    std::vector<std::string> keys;
    std::vector<int> types;
    if (operation == BATCH_OP_COMMON_F6_CONFIG) {
        std::vector<char> text(F6_PARAM_FILE_MAX, '\0');
        bool parsed = false;
        paramCount = ReturnF6ConfigParamsNum(kDescriptionFile, rules, text.data(), &parsed);
        if (!parsed)
            return fail(6);
        if (paramCount < 1 || paramCount > 8)
            return fail(XLSX_OPSTATE_BAD_PARAM_COUNT);
        description.assign(text.data(), strnlen(text.data(), text.size()));
        std::string get, set, name;
        std::vector<int> empties;
        char* copy = new char[description.size() + 1];
        std::memcpy(copy, description.c_str(), description.size() + 1);
        if (!ParseF6RequestTemplate(copy, get, set, name, applyMode, keys, types, empties) ||
            keys.size() != static_cast<size_t>(paramCount))
            return fail(6);
    }

    CSaveBatchToExcel book(false);
    if (!book.OpenExcel(path))
        return fail(1, book.LastError());
    // A sheet that gave no rows to run (missing, another kind of sheet, empty
    // or longer than a run takes) is refused, saying why, before anything runs
    // and without writing the file.
    auto refused = [&]() {
        const BatchSheetFault fault = book.SheetFault();
        if (fault != BatchSheetFault::None) {
            book.CloseExcel();
            if (fault == BatchSheetFault::TooManyRows) {
                fail(XLSX_OPSTATE_TOO_MANY_ROWS);
            } else {
                const int sheet = book.FaultSheet();
                const std::u16string text = BatchSheetFaultText(fault, sheet, BatchModeSheetName(sheet));
                fail(XLSX_OPSTATE_SHEET_REFUSED, QString::fromStdU16String(text).toStdString());
            }
            return true;
        }
        // A number where a text belongs may not be what was typed.
        if (!book.RefusedCell().empty()) {
            book.CloseExcel();
            fail(XLSX_OPSTATE_REFUSED_CELL, book.RefusedCell());
            return true;
        }
        // Saving before the run refuses a workbook another program holds, and makes it owner-only.
        if (!book.SaveAs(path)) {
            book.CloseExcel();
            fail(XLSX_OPSTATE_SAVE_FAILED);
            return true;
        }
        return false;
    };
    auto controller = m_pBatchModeUILogic;
    switch (operation) {
    case BATCH_OP_MODIFY_IP: {
        ModifyIpRows rows;
        book.ReadModifyIPSheet(rows);
        if (refused())
            return;
        book.CloseExcel();
        controller->StartModifyIP(rows);
        WipeRows(rows);
        break;
    }
    case BATCH_OP_CREATE_PWD: {
        auto rows = std::make_shared<PasswordRows>();
        book.ReadPasswordSheet(*rows);
        if (refused())
            return;
        book.CloseExcel();
        PostBatchTask(
            TrivaneBase::ML_MAIN, [self, rows]() { self->ShowCreatPwdDlg(rows); }, "&CSysTabEventImp::ShowCreatPwdDlg",
            "CSysTabEventImp::BatchReadXlsDataThreadRun");
        break;
    }
    case BATCH_OP_MODIFY_PWD: {
        PasswordRows rows;
        book.ReadPasswordSheet(rows);
        if (refused())
            return;
        book.CloseExcel();
        controller->StartModifyPwd(rows);
        WipeRows(rows);
        break;
    }
    case BATCH_OP_UPGRADE: {
        // The upgrade runs from loop 1, a few devices at a time.
        auto rows = std::make_shared<UpgradeRows>();
        book.ReadUpgradeSheet(*rows);
        if (refused())
            return;
        book.CloseExcel();
        PostBatchTask(TrivaneBase::ML_MAIN,
                      [self, controller, rows]() {
                          if (!controller->StartUpgrade(*rows)) {
                              if (auto page = self->m_pPage.lock())
                                  page->Message(u"Batch Setting,please wait...", 0);
                              EndBatch();
                          }
                          for (auto& row : *rows)
                              if (row)
                                  WipeSecret(row.get(), sizeof(*row));
                      },
                      "&CBatchModeUILogic::StartUpgrade", "CSysTabEventImp::BatchReadXlsDataThreadRun");
        break;
    }
    case BATCH_OP_ADD_WHITE_LIST:
    case BATCH_OP_ADD_BLACK_LIST: {
        auto rows = std::make_shared<IpFilterRows>();
        const bool allow = operation == BATCH_OP_ADD_WHITE_LIST;
        if (allow)
            book.ReadAllowListSheet(*rows);
        else
            book.ReadBlockListSheet(*rows);
        if (refused())
            return;
        book.CloseExcel();
        auto run = [controller, rows, allow]() {
            if (allow)
                controller->SetAddWhiteList(*rows);
            else
                controller->SetAddBlackList(*rows);
            WipeRows(*rows);
        };
        // A row without ranges switches that device's filter off.
        if (HasRowWithoutRanges(*rows)) {
            const std::u16string question = allow ? u"Rows without address ranges switch the allow list of their "
                                                    u"device off. Continue?"
                                                  : u"Rows without address ranges switch the block list of their "
                                                    u"device off. Continue?";
            PostBatchTask(
                TrivaneBase::ML_MAIN, [self, question, run]() { self->ConfirmBatch(question, run); },
                "&CSysTabEventImp::ConfirmBatch", "CSysTabEventImp::BatchReadXlsDataThreadRun");
        } else {
            run();
        }
        break;
    }
    case BATCH_OP_CONFIG_ENCODE: {
        EncodeRows rows;
        book.ReadEncodeSheet(rows);
        if (refused())
            return;
        book.CloseExcel();
        controller->ConfigEncode(rows);
        WipeRows(rows);
        break;
    }
    case BATCH_OP_COMMON_F6_CONFIG: {
        auto rows = std::make_shared<F6ConfigRows>();
        book.ReadF6ConfigSheet(*rows, rules, paramCount);
        // A rearranged sheet would put its values under other keys.
        book.CheckF6Columns(*rows, keys, types);
        if (refused())
            return;
        book.CloseExcel();
        auto run = [controller, rows, rules, description]() {
            controller->F6CommonConfig(*rows, rules, description);
            WipeRows(*rows);
        };
        // Apply mode writes the first device's configuration to every device.
        if (applyMode)
            PostBatchTask(
                TrivaneBase::ML_MAIN,
                [self, run]() {
                    self->ConfirmBatch(u"The configuration of the first device will be applied to every "
                                       u"device of the sheet. Continue?",
                                       run);
                },
                "&CSysTabEventImp::ConfirmBatch", "CSysTabEventImp::BatchReadXlsDataThreadRun");
        else
            run();
        break;
    }
    default:
        book.CloseExcel();
        fail(-1);
        break;
    }
}

void CSysTabEventImp::ConfirmBatch(std::u16string question, std::function<void()> run)
{
    auto page = m_pPage.lock();
    if (!page || page->Message(question.c_str(), 1) != 1) {
        EndBatch();
        return;
    }
    PostBatchTask(TrivaneBase::ML_SDK, std::move(run), "&CSysTabEventImp::ConfirmBatch (run)",
                  "CSysTabEventImp::ConfirmBatch");
}

void CSysTabEventImp::CreateCreatPwdDlg()
{
    // Made once with the tab and kept: its boxes keep their last state between runs.
    std::weak_ptr<CSysTabEventImp> weak = weak_from_this();
    m_pCreatPwdDlg = CreateCreatPwdInfoDlg(
        m_pPageWnd,
        [weak](const PasswordRows& chosen, const CreatPwdOptions& options) {
            auto self = weak.lock();
            if (!self || !self->m_pBatchModeUILogic)
                return;
            self->m_bCreatPwdDecided = true;
            PasswordRows copy = chosen;
            self->m_pBatchModeUILogic->StartCreatPwd(copy, static_cast<int>(options.length), options.capital,
                                                     options.lower, options.special, options.digits);
            WipeRows(copy);
        },
        [weak]() {
            if (auto self = weak.lock())
                self->m_bCreatPwdDecided = true;
            EndBatch();
        });
}

void CSysTabEventImp::ShowCreatPwdDlg(std::shared_ptr<PasswordRows> rows)
{
    if (!m_pCreatPwdDlg)
        CreateCreatPwdDlg();
    m_bCreatPwdDecided = false;
    m_pCreatPwdDlg->SetDeviceRows(*rows);
    WipeRows(*rows);
    if (CSFDialog* dialog = m_pCreatPwdDlg->GetDialog())
        dialog->DoModalDlg();
    // Closed without OK or Cancel: nothing runs, so the batch ends here.
    if (!m_bCreatPwdDecided)
        EndBatch();
}

void CSysTabEventImp::OperateExcelThreadRet(int operation, int state, const std::string& detail)
{
    static const char16_t* const kTexts[] = {
        nullptr,
        u"Open Excel failed.",
        u"Open Excel failed.",
        u"Microsoft Excel not installed,Please install Microsoft office 2010",
        u"FileName invalid",
        u"This excel file has been opened,please save as another file.",
        u"Failed to load configuration!",
        u"Invalid number of parameters(1-8)!",
        nullptr,
        u"The sheet holds more than 10000 device rows; split it into several workbooks.",
        nullptr, // the sheet's own refusal comes with its text
        u"Read file data failed.",
    };
    static_assert(sizeof kTexts / sizeof kTexts[0] == XLSX_OPSTATE_REFUSED_CELL + 1, "a text for every state");
    if (state == 0) {
        SF_TRACE_LOG(1, "OperateExcelThread %d done", operation);
    } else if (BatchStoppedForExit()) {
        SF_TRACE_LOG(2, "OperateExcelThread fail %d at the exit", state);
    } else if (state == XLSX_OPSTATE_SHEET_REFUSED) {
        // The reader's message, translated and filled in already.
        if (auto page = m_pPage.lock())
            page->ShowMessage(QString::fromStdString(detail).toStdU16String(), GetLangTextString(u"Attention"));
    } else if (state > 0 && state <= XLSX_OPSTATE_REFUSED_CELL && kTexts[state]) {
        // The workbook layer says why a file was refused (too large, damaged).
        std::u16string text = GetLangTextString(kTexts[state]);
        if (!detail.empty())
            text += u"\n" + QString::fromStdString(detail).toStdU16String();
        if (auto page = m_pPage.lock())
            page->ShowMessage(text, GetLangTextString(u"Attention"));
    } else {
        SF_TRACE_LOG(2, "OperateExcelThread fail %d", state);
    }
    EndBatch();
}
