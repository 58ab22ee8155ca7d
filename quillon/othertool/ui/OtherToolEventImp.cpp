#include "othertool/ui/OtherToolEventImp.h"

#include "base/SFTraceLog.h"
#include "config/UIConfigStore.h"
#include "helper/LangText.h"
#include "helper/ui/MessageBox.h"
#include "othertool/OtherToolLogic.h"
#include "othertool/ToolCatalogue.h"
#include "othertool/ToolPackage.h"
#include "widgets/SFWindowStyles.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

namespace {

const char16_t* kInstallingText = u"Installing application, please wait...";
const char16_t* kTooLargeText = u"The package was refused: it holds more than a tool package can (1000 files, "
                                u"256 MB a file, 512 MB in all).";

} // namespace

COtherToolEventImp::COtherToolEventImp(const OtherToolHost& host, const QString& programDir)
    : m_host(host), m_programDir(programDir)
{
    m_addSkin = ButtonSkin(u"add_nor.png", u"add_hov.png", u"add_pre.png", u"add_dis.png");
    m_messageBox = [this](const char16_t* text, const char16_t* title, int type) {
        return ShowMessageBox(text, title, m_pView ? m_pView->GetUIWnd() : m_host.parentWindow, type, 0);
    };
    m_chooseFile = [this](QString* path) {
        // The longest path the dialog hands back; a longer one is cut and then not found.
        char16_t buffer[256] = {};
        void* parent = m_pView ? m_pView->GetUIWnd() : m_host.parentWindow;
        if (!ShowSFFileDialog(nullptr, buffer, 256, 1, nullptr, nullptr, nullptr, 0, u"*.7z *.zip", parent))
            return false;
        *path = QString::fromUtf16(buffer);
        return true;
    };
}

COtherToolEventImp::~COtherToolEventImp()
{
    SaveAppList();
    DeletePageView();
}

std::string COtherToolEventImp::CataloguePath() const
{
    if (!m_host.cataloguePath.empty())
        return m_host.cataloguePath;
    return QFile::encodeName(m_programDir + QStringLiteral("/Config/Configuration.xml")).toStdString();
}

int COtherToolEventImp::OnCreate()
{
    BuildContentsUnlessDeferred();
    m_bEditMode = false;
    // The list is read now: it is saved at the final close whether or not the page was shown.
    LoadAppList();
    m_logic = std::make_shared<COtherToolLogic>(std::weak_ptr<IOtherToolInstallSink>(shared_from_this()), m_programDir);
    return 1;
}

// Built ahead in four parts: the toggle and the tiles' area, the first
// half of the tiles, the second, then the busy mark (what lays the page out
// or shows the tiles waits for the whole).
void COtherToolEventImp::BuildContentsPart(int part)
{
    void* wnd = GetUIWnd();
    if (part > 0) {
        const int half = OTHERTOOL_SLOTS / 2;
        BuildSlots(part == 1 ? 0 : half, part == 1 ? half : OTHERTOOL_SLOTS);
        return;
    }
    m_pEditLabel = CreateSFStatic(nullptr);
    m_pEditLabel->Create(GetLangText(u"Edit"), WS_VISIBLE, RectXYWH(0, 0, 48, 30), wnd, 0);
    m_pEditLabel->SetTextSize(15);
    m_pEditLabel->SetTextAlignFlag(1);

    m_pEditToggle = CreateSFRadioBox(this);
    ImageRadioBox toggleSkin;
    toggleSkin.checkedNormalImage = u"down_nor.png";
    toggleSkin.checkedHoverImage = u"down_hover.png";
    toggleSkin.checkedPressedImage = u"down_press.png";
    toggleSkin.uncheckedNormalImage = u"delect_nor.png";
    toggleSkin.uncheckedHoverImage = u"delect_hov.png";
    toggleSkin.uncheckedPressedImage = u"delect_pre.png";
    toggleSkin.checkedDisabledImage = u"down_dis.png";
    toggleSkin.uncheckedDisabledImage = u"delect_dis.png";
    m_pEditToggle->SetSkin(&toggleSkin);
    m_pEditToggle->Create(GetLangText(u""), WS_VISIBLE, RectXYWH(0, 0, 78, 30), wnd, OTHERTOOL_ID_EDIT);
    m_pEditToggle->EnableAnimation(1);

    m_pScrollArea = CreateSFScrollArea(nullptr);
    m_pScrollArea->Create(WS_VISIBLE, RectXYWH(8, 8, 800, 250), 800, 250, wnd, 0);
    ScrollAreaStyle areaSkin;
    areaSkin.backgroundImage = u"/bgColorOtherTool.png";
    m_pScrollArea->SetSkin(&areaSkin);
}

void COtherToolEventImp::BuildSlots(int first, int end)
{
    void* area = m_pScrollArea->GetUIWnd();

    ImageButtonStyle toolSkin = ButtonSkin(u"loadmode_nor.png", u"loadmode_over.png", u"loadmode_down.png",
                                           u"loadmode_dis.png");
    ImageButtonStyle deleteSkin = ButtonSkin(u"delete_nor.png", u"delete_hover.png", u"delete_press.png",
                                             u"delete_nor.png");
    for (int i = first; i < end; ++i) {
        Slot& slot = m_slots[i];
        slot.tool = CreateSFButton(this);
        slot.tool->SetSkin(&toolSkin);
        slot.tool->Create(u"", kStyleHidden, RectXYWH(0, 0, 230, 90), area, OTHERTOOL_ID_TOOL + i);
        slot.remove = CreateSFButton(this);
        slot.remove->SetSkin(&deleteSkin);
        slot.remove->Create(u"", kStyleHidden, RectXYWH(0, 0, 26, 26), area, OTHERTOOL_ID_DELETE + i);
        slot.remove->SetToolTipText(GetLangText(u"Delete"));
        slot.remove->EnableAnimation(1);
        slot.name = CreateSFStatic(nullptr);
        slot.name->Create(GetLangText(u"App"), kStyleHidden, RectXYWH(0, 0, 114, 20), area, 0);
        slot.name->SetTextSize(18);
        slot.name->SetTextAlignFlag(0);
        slot.version = CreateSFStatic(nullptr);
        slot.version->Create(GetLangText(u"Version"), kStyleHidden, RectXYWH(0, 0, 114, 20), area, 0);
        slot.version->SetTextAlignFlag(0);
        // The labels lie on the tile: a click on them is a click on the tile.
        for (CSFStatic* label : {slot.name, slot.version})
            if (auto* widget = dynamic_cast<QWidget*>(label))
                widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void COtherToolEventImp::BuildContents()
{
    if (!BeginContents())
        return;
    void* wnd = GetUIWnd();
    m_pBusy = CreateSFPictureEx(nullptr);
    m_pBusy->Create(u"", kStyleHidden, RectXYWH(0, 0, 35, 35), wnd, 0);
    m_pBusy->Load(u"waitting.gif", 1);
    m_pBusy->ShowWindow(0);
    // Laid out at the view's present size; that also shows the tiles of the list read at start-up.
    LayOutBuiltLate();
}

void COtherToolEventImp::OnSize(unsigned int, int width, int height)
{
    if (!IsContentsBuilt())
        return;
    for (int k = 0; k < OTHERTOOL_SLOTS; ++k) {
        const int x = 22 + 300 * (k % 3);
        const int y = 24 + 120 * (k / 3);
        Slot& slot = m_slots[k];
        if (!slot.tool)
            return;
        slot.tool->MoveWindow(x, y, 230, 90);
        slot.tool->ShowWindow(0);
        slot.remove->MoveWindow(x - 12, y - 12, 26, 26);
        slot.remove->ShowWindow(0);
        slot.name->MoveWindow(x + 90, y + 13, 114, 20);
        slot.name->ShowWindow(0);
        slot.version->MoveWindow(x + 90, y + 33, 114, 20);
        slot.version->ShowWindow(0);
    }
    if (m_pScrollArea)
        m_pScrollArea->MoveWindow(8, 8, width - 16, height - 63);
    // In the strip below the tiles, the label left of its toggle, so that
    // both stay inside the page whatever its height.
    const int toggleTop = height - 55 + (55 - 30) / 2;
    if (m_pEditToggle)
        m_pEditToggle->MoveWindow(842, toggleTop, 78, 30);
    if (m_pEditLabel)
        m_pEditLabel->MoveWindow(842 - 48 - 6, toggleTop, 48, 30);
    if (m_pBusy) {
        // The animation takes the rectangle form only (its right and bottom not included).
        RECT busy = RectXYWH((width - 35) / 2, (height - 35) / 2, 35, 35);
        m_pBusy->MoveWindow(&busy);
    }
    RefreshAppButtons();
}

void COtherToolEventImp::RefreshAppButtons()
{
    if (!IsContentsBuilt())
        return;
    // The catalogue may hold more tools than there are slots; they stay in the file.
    const int n = static_cast<int>(std::min<size_t>(m_appList.size(), OTHERTOOL_SLOTS));
    for (int i = 0; i < n; ++i) {
        const AppInf& record = m_appList[i];
        Slot& slot = m_slots[i];
        const std::u16string hover = ToolPicture(record.hoverImage);
        ImageButtonStyle skin =
            ButtonSkin(ToolPicture(record.normalImage).c_str(), hover.c_str(), ToolPicture(record.pressedImage).c_str(),
                       m_bEditMode ? hover.c_str() : ToolPicture(record.disabledImage).c_str());
        slot.tool->SetSkin(&skin);
        slot.tool->ShowWindow(1);
        slot.tool->EnableWindow(m_bEditMode ? 0 : 1);
        slot.name->SetStaticText(GetLangText(record.name.c_str()));
        slot.name->ShowWindow(1);
        slot.version->SetStaticText(record.version.c_str());
        slot.version->ShowWindow(1);
        slot.remove->ShowWindow(m_bEditMode ? 1 : 0);
    }
    for (int i = n; i < OTHERTOOL_SLOTS; ++i) {
        Slot& slot = m_slots[i];
        slot.tool->EnableWindow(1);
        slot.tool->ShowWindow(0);
        slot.name->ShowWindow(0);
        slot.remove->ShowWindow(0);
        slot.version->ShowWindow(0);
    }
    if (m_appList.size() < OTHERTOOL_SLOTS) {
        Slot& add = m_slots[n];
        add.tool->SetSkin(&m_addSkin);
        add.name->SetStaticText(GetLangText(u"Add"));
        add.tool->ShowWindow(m_bEditMode ? 0 : 1);
        add.name->ShowWindow(m_bEditMode ? 0 : 1);
    }
    if (m_pScrollArea)
        m_pScrollArea->ResizeScrollArea(800, n > 12 ? 850 : 250);
}

// An installed tool's picture lies in the tools' own "Resource" folder, where
// the installer put it; the default pictures are the program's.
std::u16string COtherToolEventImp::ToolPicture(const std::u16string& name) const
{
    if (!CToolPackage::IsSafeImageName(name))
        return name;
    const QString installed = m_programDir + QStringLiteral("/Resource/") + QString::fromStdU16String(name);
    if (!QFileInfo(installed).isFile())
        return name;
    return QFileInfo(installed).absoluteFilePath().toStdU16String();
}

void COtherToolEventImp::RADIO_OnClicked(int checked, int id, POINT)
{
    if (id != OTHERTOOL_ID_EDIT)
        return;
    if (m_bInstalling) {
        m_pEditToggle->SetCheck(checked ? 0 : 1);
        RefuseWhileInstalling();
        return;
    }
    m_pEditLabel->SetStaticText(GetLangText(checked ? u"Exit" : u"Edit"));
    m_bEditMode = checked != 0;
    RefreshAppButtons();
}

void COtherToolEventImp::BTN_OnClicked(int id)
{
    if (id >= OTHERTOOL_ID_TOOL && id < OTHERTOOL_ID_TOOL + OTHERTOOL_SLOTS)
        OnAppButtonClicked(id - OTHERTOOL_ID_TOOL);
    else if (id >= OTHERTOOL_ID_DELETE && id < OTHERTOOL_ID_DELETE + OTHERTOOL_SLOTS)
        RemoveApp(id - OTHERTOOL_ID_DELETE);
}

int COtherToolEventImp::Message(const char16_t* textKey, const char16_t* titleKey, int type)
{
    const std::u16string text = GetLangTextString(textKey);
    return Ask(text, titleKey, type);
}

int COtherToolEventImp::Ask(const std::u16string& text, const char16_t* titleKey, int type)
{
    const std::u16string title = GetLangTextString(titleKey);
    return m_messageBox ? m_messageBox(text.c_str(), title.c_str(), type) : 2;
}

bool COtherToolEventImp::RefuseWhileInstalling()
{
    if (!m_bInstalling)
        return false;
    Message(kInstallingText, u"Attention");
    return true;
}

void COtherToolEventImp::OnAppButtonClicked(int index)
{
    if (index < 0 || index >= OTHERTOOL_SLOTS || RefuseWhileInstalling())
        return;
    const int n = static_cast<int>(std::min<size_t>(m_appList.size(), OTHERTOOL_SLOTS));
    if (index >= n) {
        QString package;
        if (!SelectToolPackage(&package))
            return;
        // 7z reads the description on the worker: a large package must not
        // stop the window.
        SetInstallingState(true, -1);
        const int language = CUIConfigStore::Instance().GetValues().nLanguage;
        if (!m_logic || !m_logic->StartExamineToolPackage(package, language))
            Ret_ExamineToolPackage(TOOL_PACKAGE_FAILED, package, AppInf(), CToolVersion());
        return;
    }
    const AppInf record = m_appList[index];
    const QString program = m_programDir + QLatin1Char('/') + QString::fromStdU16String(record.name) +
                            QStringLiteral(".exe");
    // A name edited into the settings file must not point anywhere else.
    if (!CToolPackage::IsSafeToolName(record.name) || !QFileInfo::exists(program)) {
        Message(u"The application directory dose not exist.", u"Error");
        return;
    }
    if (m_host.showMainWindow)
        m_host.showMainWindow(0);
    QProcess::execute(program, QStringList());
    if (m_host.showMainWindow)
        m_host.showMainWindow(1);
}

bool COtherToolEventImp::SelectToolPackage(QString* path)
{
    QString chosen;
    if (!m_chooseFile || !m_chooseFile(&chosen))
        return false;
    if (!QFileInfo(chosen).isFile()) {
        Message(u"Failed to find file.", u"Error");
        return false;
    }
    *path = chosen;
    return true;
}

void COtherToolEventImp::Ret_ExamineToolPackage(int result, const QString& package, const AppInf& record,
                                                const CToolVersion& version)
{
    SetInstallingState(false, -1);
    switch (result) {
    case TOOL_PACKAGE_OK:
        break;
    case TOOL_PACKAGE_NO_FOLDER:
        Message(u"Failed to make object file directory.", u"Error");
        return;
    case TOOL_PACKAGE_NO_7Z:
        Message(u"7z was not found. Please install the p7zip-full package.", u"Error");
        return;
    case TOOL_PACKAGE_UNSAFE:
        Message(u"The package was refused: it holds unsafe file names.", u"Error");
        return;
    case TOOL_PACKAGE_TOO_LARGE:
        Message(kTooLargeText, u"Error");
        return;
    default:
        Message(u"Invalid version format.", u"Error");
        return;
    }
    for (size_t i = 0; i < m_appList.size(); ++i) {
        CToolVersion installed;
        if (m_appList[i].name != record.name || !CToolVersion::Parse(m_appList[i].version, &installed))
            continue;
        if (version < installed)
            Message(u"New version is lower than installed.", u"Warning");
        else if (version == installed)
            Message(u"Application has installed already.", u"Error");
        else
            AppInstall(static_cast<int>(i), package, record);
        return;
    }
    AppInstall(-1, package, record);
}

void COtherToolEventImp::AppInstall(int index, const QString& package, const AppInf& record)
{
    const std::u16string question = GetLangTextString(index >= 0 ? u"Are you sure to upgrade Tool: "
                                                                 : u"Are you sure to install Tool: ") +
                                    record.name + u" ?";
    if (Ask(question, u"Confirm") == 2)
        return;
    AppInf previous = record;
    int slot = index;
    if (index < 0) {
        m_appList.push_back(record);
        slot = static_cast<int>(m_appList.size()) - 1;
    } else {
        previous = m_appList[index];
        m_appList[index] = record;
    }
    RefreshAppButtons();
    SetInstallingState(true, slot);
    if (!m_logic || !m_logic->StartInstallApp(index, package, record, previous))
        Ret_AppInstall(TOOL_PACKAGE_FAILED, 0, index, record, previous);
}

void COtherToolEventImp::SetInstallingState(bool installing, int slot)
{
    m_bInstalling = installing;
    if (slot >= 0 && slot < OTHERTOOL_SLOTS && m_slots[slot].tool)
        m_slots[slot].tool->EnableWindow(installing ? 0 : 1);
    const size_t n = std::min<size_t>(m_appList.size(), OTHERTOOL_SLOTS);
    if (m_appList.size() < OTHERTOOL_SLOTS && m_slots[n].tool) {
        m_slots[n].tool->ShowWindow(installing || m_bEditMode ? 0 : 1);
        m_slots[n].name->ShowWindow(installing || m_bEditMode ? 0 : 1);
    }
    if (m_pEditToggle)
        m_pEditToggle->EnableWindow(installing ? 0 : 1);
    if (m_pBusy)
        m_pBusy->ShowWindow(installing ? 1 : 0);
}

void COtherToolEventImp::Ret_AppInstall(int result, int imagesFailed, int index, const AppInf& installed,
                                        const AppInf& previous)
{
    const int slot = index >= 0 ? index : static_cast<int>(m_appList.size()) - 1;
    const bool slotValid = slot >= 0 && slot < static_cast<int>(m_appList.size()) && m_appList[slot].name == installed.name;
    m_bInstalling = false;
    if (result != TOOL_PACKAGE_OK) {
        if (slotValid) {
            if (index >= 0)
                m_appList[slot] = previous;
            else
                m_appList.erase(m_appList.begin() + slot);
        }
        RefreshAppButtons();
        SetInstallingState(false, slot);
        if (result == TOOL_PACKAGE_NO_7Z)
            Message(u"7z was not found. Please install the p7zip-full package.", u"Error");
        else if (result == TOOL_PACKAGE_UNSAFE)
            Message(u"The package was refused: it holds unsafe file names.", u"Error");
        else if (result == TOOL_PACKAGE_TOO_LARGE)
            Message(kTooLargeText, u"Error");
        else
            Message(u"Failed to install application.", u"Error");
        return;
    }
    if (slotValid && imagesFailed) {
        AppInf& record = m_appList[slot];
        record.normalImage = u"appDefault_nor.png";
        record.hoverImage = u"appDefault_hov.png";
        record.pressedImage = u"appDefault_pre.png";
        record.disabledImage = u"appDefault_dis.png";
    }
    SaveAppList();
    RefreshAppButtons();
    SetInstallingState(false, slot);
}

void COtherToolEventImp::RemoveApp(int index)
{
    if (index < 0 || index >= static_cast<int>(m_appList.size()) || index >= OTHERTOOL_SLOTS || RefuseWhileInstalling())
        return;
    const AppInf record = m_appList[index];
    const std::u16string question = GetLangTextString(u"Are you sure to remove Tool: ") + record.name + u" ?";
    if (Ask(question, u"Confirm") == 2)
        return;
    m_appList.erase(m_appList.begin() + index);
    // Another entry of the same name owns the same files.
    bool shared = false;
    for (const AppInf& other : m_appList)
        shared = shared || other.name == record.name;
    if (!shared)
        RemoveAppFiles(record.name);
    RefreshAppButtons();
    SaveAppList();
}

void COtherToolEventImp::RemoveAppFiles(const std::u16string& name)
{
    if (m_logic)
        m_logic->RemoveAppFiles(name);
}

void COtherToolEventImp::LoadAppList()
{
    CToolCatalogue::Load(CataloguePath(), &m_appList);
    RefreshAppButtons();
}

bool COtherToolEventImp::SaveAppList()
{
    return CToolCatalogue::Save(CataloguePath(), m_appList);
}

std::shared_ptr<COtherToolEventImp> CreateOtherToolEventImp(const OtherToolHost& host, const QString& programDir,
                                                             bool deferContents)
{
    return CMainFramePageBase::MakePage<COtherToolEventImp>(
        host.parentWindow, {u"OtherTool", {0, 0, 1098, 582}, 109, 0xF5EFED, false}, deferContents, host, programDir);
}
