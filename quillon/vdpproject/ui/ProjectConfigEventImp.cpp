// InputCheck.h comes before any Qt header: it uses a name that Qt defines as a macro.
#include "helper/InputCheck.h"
#include "base/SFFixedText.h"
#include "vdpproject/ui/ProjectConfigEventImp.h"

#include "config/UIConfigStore.h"
#include "excel/WorkbookTemplates.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/DesktopOpen.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/MsgDlgEventImp.h"
#include "helper/ui/PathCheck.h"
#include "helper/ui/PwdDialogParts.h"
#include "helper/ui/SkinnedControls.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "vdpproject/VDPProjectDevices.h"
#include "widgets/SFTextColours.h"

#include <QDesktopServices>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <cstring>
#include <functional>

namespace {

QString Tr(const char16_t* key) { return QString::fromStdU16String(GetLangTextString(key)); }
std::u16string W(const QString& text) { return text.toStdU16String(); }
int Language() { return CUIConfigStore::Instance().GetValues().nLanguage; }

// A translated text whose %1, %2 ... take the values.
QString Filled(const char16_t* key, const QStringList& values)
{
    QString text = Tr(key);
    for (int i = values.size(); i-- > 0;)
        text.replace(QStringLiteral("%") + QString::number(i + 1), values[i]);
    return text;
}

// Runs a task once, when the watched widget is first shown (before it paints).
class FirstShowWatch : public QObject
{
public:
    FirstShowWatch(QWidget* widget, std::function<void()> task) : QObject(widget), m_task(std::move(task))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && m_task) {
            watched->removeEventFilter(this);
            auto task = std::move(m_task);
            m_task = nullptr;
            task();
        }
        return false;
    }

private:
    std::function<void()> m_task;
};

} // namespace

std::shared_ptr<CProjectConfigEventImp> CProjectConfigEventImp::CreateInstance(const ProjectPageHost& host,
                                                                               bool deferContents)
{
    // Made hidden: the main window never shows this page.
    auto page = MakePage<CProjectConfigEventImp>(
        host.parentWindow, {u"ProjectConfig", {201, 0, 1100, 62}, PROJECT_ID_VIEW}, deferContents, host);
    if (deferContents && !page->IsContentsBuilt()) {
        std::weak_ptr<CProjectConfigEventImp> weak = page;
        new FirstShowWatch(static_cast<QWidget*>(page->GetUIWnd()), [weak]() {
            if (auto p = weak.lock())
                p->BuildContents();
        });
    }
    return page;
}

CProjectConfigEventImp::CProjectConfigEventImp(const ProjectPageHost& host) : m_host(host)
{
    if (!m_host.chooseFile)
        m_host.chooseFile = [this](QString* path) {
            char16_t buffer[520] = {};
            if (!ShowSFFileDialog(nullptr, buffer, 520, 1, nullptr, nullptr, nullptr, 0,
                                  u"Excel files (*.xls *.xlsx)", GetUIWnd()))
                return false;
            *path = QString::fromStdU16String(buffer);
            return !path->isEmpty();
        };
    if (!m_host.openUrl)
        m_host.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    m_timer.setInterval(1000);
    QObject::connect(&m_timer, &QTimer::timeout, [this]() { SetTime(); });
}

CProjectConfigEventImp::~CProjectConfigEventImp()
{
    m_timer.stop();
    if (m_logic)
        m_logic->StopSearch();
    m_tree.reset();
    DeletePageView();
}

int CProjectConfigEventImp::OnCreate()
{
    m_logic = std::make_shared<CProjectConfigLogic>(std::weak_ptr<IProjectConfigPage>(shared_from_this()));
    BuildContentsUnlessDeferred();
    return 1;
}

void CProjectConfigEventImp::BuildContents()
{
    if (!BeginContents())
        return;
    void* wnd = GetUIWnd();
    m_tree = CProjectTreeEventImp::CreateInstance(std::weak_ptr<IProjectTreePage>(shared_from_this()), wnd);
    m_pLblBatchConfig = CreateSectionLabel(GetLangText(u"Batch Config"), wnd);
    // One-pixel lines in plain panel colour (a stretched frame picture shows
    // only its scaled edges).
    for (CSFPictureCtrl** line : {&m_pLineTitle, &m_pLineLeft, &m_pLineTop, &m_pLineRight, &m_pLineBottom}) {
        *line = CreateBorderPicture(wnd);
        (*line)->SetImage(u"bgColorMain.png", false);
    }
    m_pBtnImport = CreateStyledButton(GetLangText(u"Import"), PROJECT_ID_IMPORT, wnd, this, 1);
    m_pBtnExecute = CreateStyledButton(GetLangText(u"Execute"), PROJECT_ID_EXECUTE, wnd, this, 1);
    m_pBtnOpenTemplate = CreateStyledButton(GetLangText(u"Open Template"), PROJECT_ID_OPEN_TEMPLATE, wnd, this, 0);
    m_pLblNote = CreateStaticLabel(GetLangText(u"Only supports ZDO/ZDH devices for configuration"), wnd, 0);
    m_pLblNote->SetTextColor(kTextOrange);
    m_pLblNote->SetTextAlignFlag(0);
    CMsgDlgEventImp* box = nullptr;
    m_waitDialog = CreateWaitBox(u"Start Importing, Please Wait!", wnd, box);
    m_waitBox.reset(box);
    m_tree->GetWnd()->ShowWindow(1);
    for (CSFButton* b : {m_pBtnImport, m_pBtnExecute, m_pBtnOpenTemplate})
        b->ShowWindow(1);
    LayOutBuiltLate();
}

std::shared_ptr<CProjectTreeEventImp> CProjectConfigEventImp::GetProjectTree()
{
    BuildContents();
    return m_tree;
}

void CProjectConfigEventImp::OnSize(unsigned int, int cx, int cy)
{
    if (!m_tree)
        return;
    const int w = cx - 20, h = cy - 20;
    const int bw = Language() == 0 ? 108 : 78;
    // Right and bottom one past the control, as the rectangle form of the
    // widgets would take them as the last pixel.
    PlaceLTRB(m_pLblBatchConfig, 18, 15, 218, 49);
    PlaceLTRB(m_pLineTitle, 18, 49, w, 50);
    PlaceLTRB(m_tree->GetWnd(), 18, 65, 400, h - 125);
    PlaceLTRB(m_pLineTop, 18, 65, 400, 66);
    PlaceLTRB(m_pLineBottom, 18, h - 125, 400, h - 124);
    PlaceLTRB(m_pLineLeft, 18, 65, 19, h - 125);
    PlaceLTRB(m_pLineRight, 400, 65, 401, h - 125);
    PlaceLTRB(m_pBtnOpenTemplate, 420, 65, 420 + bw, 99);
    PlaceLTRB(m_pBtnImport, 18, h - 105, 18 + bw, h - 71);
    PlaceLTRB(m_pBtnExecute, 146, h - 105, 146 + bw, h - 71);
    PlaceLTRB(m_pLblNote, 18, h - 51, 400, h - 17);
}

void CProjectConfigEventImp::BTN_OnClicked(int id)
{
    switch (id) {
    case PROJECT_ID_IMPORT: OnBtnImport(); break;
    case PROJECT_ID_EXECUTE: OnBtnExcute(); break;
    case PROJECT_ID_OPEN_TEMPLATE: OnBtnOpenTemplate(); break;
    default: break;
    }
}

CSFButton* CProjectConfigEventImp::Button(int id)
{
    BuildContents();
    switch (id) {
    case PROJECT_ID_IMPORT: return m_pBtnImport;
    case PROJECT_ID_EXECUTE: return m_pBtnExecute;
    case PROJECT_ID_OPEN_TEMPLATE: return m_pBtnOpenTemplate;
    default: return nullptr;
    }
}

int CProjectConfigEventImp::Message(const char16_t* key, void* parent)
{
    return ShowMessageBox(GetLangText(key), GetLangTextString(u"Attention").c_str(),
                          parent ? parent : GetUIWnd(), 0, 0);
}

int CProjectConfigEventImp::MessageText(const QString& text)
{
    return ShowMessageBox(W(text).c_str(), GetLangTextString(u"Attention").c_str(), GetUIWnd(), 0, 0);
}

template <class F>
bool CProjectConfigEventImp::PostToSdk(F&& task)
{
    auto loop = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_SDK);
    if (!loop)
        return false;
    loop->PostTask(std::make_shared<TrivaneBase::CSFConcreteTask<CProjectConfigLogic>>(std::forward<F>(task), m_logic));
    return true;
}

// ---- the wait box ------------------------------------------------------------------

void CProjectConfigEventImp::ShowWait(const std::u16string& text)
{
    BuildContents();
    m_waitText = text;
    if (m_waitBox)
        m_waitBox->SetMessageText(text.c_str());
    if (m_waitDialog) {
        m_waitDialog->CenterWindow(nullptr);
        m_waitDialog->ShowWindow(1);
    }
}

void CProjectConfigEventImp::HideWait()
{
    m_waitText.clear();
    if (m_waitDialog)
        m_waitDialog->ShowWindow(0);
}

bool CProjectConfigEventImp::IsWaitShown() const
{
    const auto* box = dynamic_cast<const QWidget*>(m_waitDialog);
    return box && box->isVisible();
}

// ---- template and import ---------------------------------------------------------

void CProjectConfigEventImp::OnBtnOpenTemplate()
{
    // The shipped template stays as it is: the user fills a copy of it in
    // the user's own folder, which a later click opens again.
    const QString name = QString::fromLatin1(Language() == 0 ? kProjectTemplateName : kProjectAreaTemplateName);
    const QString shipped = m_host.programDir + QStringLiteral("/template/") + name;
    const QString folder = m_host.userDataDir + QStringLiteral("/template");
    const QString copy = folder + QLatin1Char('/') + name;
    bool ready = QFileInfo::exists(copy);
    if (!ready && QDir().mkpath(folder) && QFile::copy(shipped, copy))
        ready = QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Either way the user learns where the copy is (or was to be) made.
    if (!ready)
        MessageText(
            Tr(u"Open Template Failed!") + QLatin1Char(' ') +
            Filled(u"ProjectTemplateNotCopied", {QDir::toNativeSeparators(shipped), QDir::toNativeSeparators(copy)}));
    else if (!m_host.openUrl(QUrl::fromLocalFile(copy))) {
        const std::u16string missing = MissingDesktopOpenerText();
        MessageText(Tr(u"Open Template Failed!") + QLatin1Char(' ') +
                    (missing.empty() ? QString() : QString::fromStdU16String(missing) + QLatin1Char(' ')) +
                    Filled(u"ProjectTemplateCopyAt", {QDir::toNativeSeparators(copy)}));
    }
}

void CProjectConfigEventImp::OnBtnImport()
{
    BuildContents();
    if (m_ui.IsOperating()) {
        Message(u"Operating...", m_host.parentWindow);
        return;
    }
    m_tree->ClearSearchText();
    m_ui.SetOperating(true);
    QString path;
    if (!m_host.chooseFile(&path) || !CheckExportPath(path, GetUIWnd(), false)) {
        m_ui.SetOperating(false);
        return;
    }
    // The workbook is read on loop 3 into a copy of the list; the page
    // stays responsive and shows the wait box meanwhile.
    const std::string file = path.toUtf8().toStdString();
    const std::string projectName = GetFileBaseName(file);
    const int32_t language = Language();
    ShowWait(GetLangTextString(u"Start Importing, Please Wait!"));
    std::weak_ptr<CProjectConfigEventImp> weak = shared_from_this();
    const bool posted = PostToSdk([weak, devices = m_ui.Devices(), file, projectName, language]() mutable {
        auto outcome = std::make_shared<ProjectImportOutcome>(
            CProjectConfigUILogic::ReadProject(std::move(devices), file, projectName, language));
        if (auto loop = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN))
            loop->PostTask(std::make_shared<TrivaneBase::CSFConcreteTask<CProjectConfigEventImp>>([weak, outcome]() {
                if (auto page = weak.lock())
                    page->Task_ImportRet(outcome);
            }));
    });
    if (!posted) {
        HideWait();
        m_ui.SetOperating(false);
    }
}

void CProjectConfigEventImp::Task_ImportRet(std::shared_ptr<ProjectImportOutcome> outcome)
{
    BuildContents();
    struct Done {
        CProjectConfigUILogic& ui;
        ~Done() { ui.SetOperating(false); }
    } done{m_ui};
    const int32_t row = outcome->row, column = outcome->column;
    const QString reason = QString::fromStdString(outcome->reason);
    const CProjectConfigUILogic::ImportResult result = m_ui.TakeImport(*outcome);
    if (result == CProjectConfigUILogic::IMPORT_DONE || result == CProjectConfigUILogic::IMPORT_READ_FAILED) {
        // The wait box stays until the tree shows the list.
        std::vector<size_t> all(m_ui.Devices().size());
        for (size_t i = 0; i < all.size(); ++i)
            all[i] = i;
        RebuildTree(all);
    }
    HideWait();
    switch (result) {
    case CProjectConfigUILogic::IMPORT_NO_SPREADSHEET:
        Message(u"Microsoft Excel not installed,Please install Microsoft office 2010");
        break;
    case CProjectConfigUILogic::IMPORT_OPEN_FAILED:
        MessageText(Tr(u"FileName invalid") + (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason));
        break;
    case CProjectConfigUILogic::IMPORT_NO_PROJECT_SHEET:
        MessageText(Tr(u"Import device list Failed.") + QLatin1Char(' ') + Tr(u"ProjectWorkbookNoSheet"));
        break;
    case CProjectConfigUILogic::IMPORT_NO_HEADER:
        MessageText(Tr(u"Import device list Failed.") + QLatin1Char(' ') + Tr(u"ProjectWorkbookNoHeader"));
        break;
    case CProjectConfigUILogic::IMPORT_NO_DEVICE_ROWS:
        MessageText(Tr(u"Import device list Failed.") + QLatin1Char(' ') + Tr(u"ProjectWorkbookNoDevices"));
        break;
    case CProjectConfigUILogic::IMPORT_READ_FAILED:
        MessageText(Tr(u"Import device list Failed.") + Tr(u"  location:") + Tr(u"row") +
                    QString::asprintf(" %d ", row) + Tr(u"column") + QString::asprintf(" %d ", column) + reason);
        break;
    default:
        Message(u"Import device list completed.");
        break;
    }
}

void CProjectConfigEventImp::RebuildTree(const std::vector<size_t>& shown)
{
    BuildContents();
    m_tree->ClearTree();
    ProjectDeviceList& devices = m_ui.Devices();
    // Items of the emptied tree are gone: no device keeps one.
    for (PROJECT_DEVICE_INFO_EX& d : devices)
        d.nTreeNode = 0;
    for (size_t i : shown)
        devices[i].nTreeNode = m_tree->AddProjectDevice(FixedText(devices[i].szProjectName), &devices[i]);
    if (CSFTreeCtrl* tree = m_tree->GetTreeCtrl())
        tree->ExpangAll();
}

void CProjectConfigEventImp::FilterProjectTree(std::string keyword)
{
    if (m_ui.IsOperating()) {
        Message(u"Operating...");
        return;
    }
    m_ui.SetOperating(true);
    RebuildTree(m_ui.Filter(keyword));
    m_ui.SetOperating(false);
}

void CProjectConfigEventImp::ShowDeviceResultDetails(int32_t item, const std::u16string& text)
{
    const PROJECT_DEVICE_INFO_EX* device = m_ui.FinishedDevice(item);
    if (device && m_host.showResultDetails)
        m_host.showResultDetails(QString::fromStdU16String(text).toUtf8().toStdString(), 34, device->nConfigResult,
                                 RefusedAccountOfRecord(*device, u"This is the account of the device's row in the "
                                                                 u"imported project workbook."));
}

// ---- the run -------------------------------------------------------------------------

void CProjectConfigEventImp::OnBtnExcute()
{
    BuildContents();
    if (m_ui.IsOperating()) {
        Message(u"Operating...", m_host.parentWindow);
        return;
    }
    m_ui.SetOperating(true);
    m_ui.BeginRun();
    CSFTreeCtrl* tree = m_tree->GetTreeCtrl();
    bool ticked = false;
    for (void* item : m_tree->DeviceItems(Language())) {
        if (!tree->GetCheck(item))
            continue;
        tree->SetItemIconBack(item, u"");
        ticked = true;
        char16_t text[513] = {}, tip[513] = {};
        tree->GetTreeItemText(item, text, 512);
        tree->GetToolTipText(item, tip, 512);
        const std::u16string serial = std::u16string(tip).substr(std::min<size_t>(3, std::u16string(tip).size()));
        m_ui.Tick(QString::fromStdU16String(text).toUtf8().toStdString(),
                  QString::fromStdU16String(serial).toUtf8().toStdString());
    }
    if (!ticked) {
        m_ui.SetOperating(false);
        Message(u"Please select one device.");
        return;
    }
    if (m_host.stopDeviceSearch)
        m_host.stopDeviceSearch();
    m_logic->StartSearch();
    m_ticks = 0;
    m_runJobs = 0;
    m_timer.start();
    ShowWait(W(Filled(u"ProjectSearching", {QString::number(kSearchTicks)})));
}

void CProjectConfigEventImp::SetTime()
{
    if (++m_ticks < kSearchTicks) {
        ShowWait(W(Filled(u"ProjectSearching", {QString::number(kSearchTicks - m_ticks)})));
        return;
    }
    m_timer.stop();
    m_logic->StopSearch();
    OnBtnExcuteStep2();
}

void CProjectConfigEventImp::OnBtnExcuteStep2()
{
    BuildContents();
    std::vector<int32_t> offline;
    std::vector<ProjectConfigJob> jobs = m_ui.PairSearched(offline);
    for (int32_t item : offline)
        if (void* treeItem = m_tree->Item(item))
            m_tree->GetTreeCtrl()->SetItemIconBack(treeItem, u"/error.png");
    m_runJobs = 0;
    for (ProjectConfigJob& job : jobs)
        if (PostToSdk([logic = m_logic, job]() {
                // The device's peers exist only while it is configured.
                job.FillRelations();
                logic->Task_ConfigDevEx(job.row, job.net, job.localAddress, job.port);
                job.ReleaseRelations();
            }))
            ++m_runJobs;
    if (m_runJobs == 0)
        FinishRun();
    else
        ShowWait(W(Filled(u"ProjectConfiguring", {QStringLiteral("0"), QString::number(m_runJobs)})));
}

void CProjectConfigEventImp::FinishRun()
{
    HideWait();
    m_ui.SetOperating(false);
    int ticked = 0, configured = 0;
    for (const PROJECT_DEVICE_INFO_EX& d : m_ui.Devices())
        if (d.bChecked) {
            ++ticked;
            if (ProjectDeviceFinished(d) && d.nConfigResult == PROJECT_CONFIG_SUCCESS)
                ++configured;
        }
    MessageText(Filled(u"ProjectConfigFinished",
                       {QString::number(configured), QString::number(ticked), QString::number(ticked - configured)}));
}

bool CProjectConfigEventImp::IsValidSearchHit(DeviceInfoPtr hit)
{
    return hit && CProjectConfigUILogic::IsValidSearchHit(*hit);
}

bool CProjectConfigEventImp::IsRepeatedSearchHit(DeviceInfoPtr hit) { return hit && m_ui.IsRepeatedSearchHit(*hit); }

void CProjectConfigEventImp::ClearSearchHits() { m_ui.ClearSearchHits(); }

void CProjectConfigEventImp::Task_InsertDevice(DeviceInfoPtr hit) { m_ui.AddSearchedDevice(hit); }

void CProjectConfigEventImp::Task_PROJECT_CONFIG_Ret(std::string serial, int32_t item, int, uint32_t error,
                                                     PROJECTT_CONFIG_RESULT result)
{
    BuildContents();
    if (void* treeItem = m_tree->Item(item))
        m_tree->GetTreeCtrl()->SetItemIconBack(treeItem, result == PROJECT_CONFIG_SUCCESS ? u"/ok.png" : u"/error.png");
    if (m_ui.ApplyResult(serial, error, result))
        FinishRun();
    else
        ShowWait(W(
            Filled(u"ProjectConfiguring", {QString::number(m_runJobs - m_ui.Pending()), QString::number(m_runJobs)})));
}

void CProjectConfigEventImp::Task_StopSearch_Ret()
{
    if (m_host.moduleStopped)
        m_host.moduleStopped();
}
