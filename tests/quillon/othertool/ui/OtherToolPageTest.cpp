// The other tools page on the offscreen platform: tiles from the catalogue,
// edit mode, and the install, upgrade and remove flows with the worker on a
// real loop 3 and its result on loop 1. Dialogs are answered by the test.
#include "support/PackageTestSupport.h"
#include "support/ProgramAppTestSupport.h"
#include "support/SevenZipTestSupport.h"

#include "othertool/SevenZip.h"
#include "othertool/ToolCatalogue.h"
#include "othertool/ToolPackage.h"
#include "othertool/ui/OtherToolEventImp.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "threadtaskbase/SFSystem.h"
#include "threadtaskbase/SFThreadEx_Qt.h"
#include "widgets/SFQTStyleHelper.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

// The page's default message box is never reached here: every test answers
// through SetMessageBox.
int ShowMessageBox(const char16_t*, const char16_t*, void*, int, int)
{
    ADD_FAILURE() << "unexpected message box";
    return 2;
}

namespace {

using namespace TrivaneBase;

void EnsureLoops()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    ProgramStyledApp("quillon_othertool_test");
    auto manager = CSFMessageLoopManager::Instance();
    auto main = CSFMessageLoop::Create(LOOP_KIND_QT);
    main->SetThreadId(SF_SOFT_BASE::CSFSystem::GetCurrentThreadId());
    manager->RegisterLoop(main, ML_MAIN);
    static std::shared_ptr<CSFThreadEx_Qt> worker = CSFThreadEx_Qt::Create(ThreadParams());
    worker->Start();
    manager->RegisterLoop(worker->GetMessageLoop(), ML_SDK);
}

bool PumpUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 20000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

bool Visible(CSFButton* button)
{
    return !dynamic_cast<QWidget*>(button)->isHidden();
}
bool Visible(CSFStatic* label)
{
    return !dynamic_cast<QWidget*>(label)->isHidden();
}
bool Enabled(CSFButton* button)
{
    return dynamic_cast<QWidget*>(button)->isEnabled();
}

AppInf Tool(const QString& name, const QString& version)
{
    AppInf record;
    record.name = name.toStdU16String();
    record.version = version.toStdU16String();
    record.normalImage = u"tool_nor.png";
    record.hoverImage = u"tool_hov.png";
    record.pressedImage = u"tool_pre.png";
    record.disabledImage = u"tool_dis.png";
    return record;
}

class OtherToolPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureLoops();
        QDir(m_program.path()).mkpath(QStringLiteral("Config"));
        WriteCatalogue({});
    }
    void TearDown() override
    {
        m_page.reset();
        CSevenZip::SetProgram(QStringLiteral("7z"));
    }

    void WriteCatalogue(const std::vector<AppInf>& list)
    {
        QFile file(m_program.path() + QStringLiteral("/Config/Configuration.xml"));
        file.open(QIODevice::WriteOnly);
        file.write("<Setting><UIConfig/></Setting>\n");
        file.close();
        CToolCatalogue::Save(CataloguePath(), list);
    }
    std::string CataloguePath() const
    {
        return (m_program.path() + QStringLiteral("/Config/Configuration.xml")).toStdString();
    }
    std::vector<AppInf> SavedList() const
    {
        std::vector<AppInf> list;
        CToolCatalogue::Load(CataloguePath(), &list);
        return list;
    }
    void OpenPage()
    {
        m_page = CreateOtherToolEventImp(OtherToolHost(), m_program.path());
        m_page->SetMessageBox([this](const char16_t* text, const char16_t* title, int) {
            m_messages.push_back(QString::fromStdU16String(title) + ": " + QString::fromStdU16String(text));
            return m_answer;
        });
        m_page->SetChooseFile([this](QString* path) {
            *path = m_package;
            return !m_package.isEmpty();
        });
        dynamic_cast<QWidget*>(m_page->GetSFView())->resize(1098, 582);
        m_page->OnSize(0, 1098, 582);
    }
    // Clicks the "Add" tile and waits for the installation to end.
    void ClickAdd(const QString& package)
    {
        m_package = package;
        const int n = static_cast<int>(std::min<size_t>(m_page->GetAppList().size(), OTHERTOOL_SLOTS));
        m_page->BTN_OnClicked(OTHERTOOL_ID_TOOL + n);
        ASSERT_TRUE(PumpUntil([this] { return !m_page->IsInstalling(); }));
    }
    QString Package(const QString& file, const QString& name, const QString& version)
    {
        return Make7z(m_work.path() + QLatin1Char('/') + file, GoodPackage(name, version, version.toUtf8()));
    }
    QByteArray Installed(const QString& relative) const
    {
        QFile file(m_program.path() + QLatin1Char('/') + relative);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_program;
    QTemporaryDir m_work;
    std::shared_ptr<COtherToolEventImp> m_page;
    QStringList m_messages;
    QString m_package;
    int m_answer = 1;
};

TEST_F(OtherToolPageTest, EmptyCatalogueShowsOnlyTheAddTile)
{
    OpenPage();
    EXPECT_TRUE(Visible(m_page->GetToolButton(0)));
    EXPECT_TRUE(Visible(m_page->GetNameLabel(0)));
    EXPECT_FALSE(Visible(m_page->GetToolButton(1)));
    char16_t text[32] = {};
    m_page->GetNameLabel(0)->GetStaticText(text, 32);
    EXPECT_EQ(std::u16string(u"Add"), std::u16string(text));
}

TEST_F(OtherToolPageTest, TilesFollowTheCatalogueUpToTwentyOneSlots)
{
    struct Case {
        int tools;
        bool addTile;
        int contentHeight;
    } cases[] = {{12, true, 250}, {13, true, 850}, {21, false, 850}, {23, false, 850}};
    for (const Case& c : cases) {
        std::vector<AppInf> list;
        for (int i = 0; i < c.tools; ++i)
            list.push_back(Tool(QStringLiteral("T%1").arg(i), QStringLiteral("R1.0.0.%1").arg(i)));
        WriteCatalogue(list);
        OpenPage();
        const int shown = std::min(c.tools, 21);
        EXPECT_TRUE(Visible(m_page->GetToolButton(shown - 1))) << c.tools;
        if (shown < 21) {
            EXPECT_EQ(c.addTile, Visible(m_page->GetToolButton(shown))) << c.tools;
        }
        auto* area = dynamic_cast<QScrollArea*>(m_page->GetScrollArea());
        EXPECT_EQ(c.contentHeight, area->widget()->minimumHeight()) << c.tools;
        // Tools past the last slot stay in the file.
        m_page.reset();
        EXPECT_EQ(static_cast<size_t>(c.tools), SavedList().size());
    }
}

TEST_F(OtherToolPageTest, EditModeDisablesToolsAndShowsDeleteButtons)
{
    WriteCatalogue({Tool("A", "R1.0.0.1")});
    OpenPage();
    m_page->RADIO_OnClicked(1, OTHERTOOL_ID_EDIT, POINT());
    EXPECT_TRUE(m_page->IsEditMode());
    EXPECT_FALSE(Enabled(m_page->GetToolButton(0)));
    EXPECT_TRUE(Visible(m_page->GetDeleteButton(0)));
    EXPECT_FALSE(Visible(m_page->GetToolButton(1)));
    m_page->RADIO_OnClicked(0, OTHERTOOL_ID_EDIT, POINT());
    EXPECT_TRUE(Enabled(m_page->GetToolButton(0)));
    EXPECT_FALSE(Visible(m_page->GetDeleteButton(0)));
    EXPECT_TRUE(Visible(m_page->GetToolButton(1)));
}

TEST_F(OtherToolPageTest, InstallingAPackageAddsTheToolAndSavesTheCatalogue)
{
    OpenPage();
    ClickAdd(Package("a.7z", "NetTool", "R1.0.0.2"));
    EXPECT_EQ(QStringList({"Confirm: Are you sure to install Tool: NetTool ?"}), m_messages);
    ASSERT_EQ(1u, m_page->GetAppList().size());
    EXPECT_EQ(u"NetTool", m_page->GetAppList()[0].name);
    EXPECT_EQ(m_page->GetAppList(), SavedList());
    EXPECT_EQ("R1.0.0.2", Installed("NetTool.exe"));
    EXPECT_TRUE(Visible(m_page->GetToolButton(1)));
    EXPECT_TRUE(Enabled(m_page->GetToolButton(0)));
}

QByteArray Picture(QRgb colour)
{
    QImage image(230, 90, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The tile of a tool installed into the tools folder shows the tool's own
// picture, and a click on its name or its version starts the tool as a click
// on the tile does.
TEST_F(OtherToolPageTest, AnInstalledToolsTileShowsItsPictureAndItsLabelsStartIt)
{
    PackageEntries entries = GoodPackage("NetTool", "R1.0.0.2", "#!/bin/sh\necho ran > \"$0.ran\"\n");
    const QRgb normal = qRgb(20, 160, 90);
    for (auto& entry : entries) {
        if (entry.first == "Resource/tool_nor.png")
            entry.second = Picture(normal);
        else if (entry.first.startsWith("Resource/"))
            entry.second = Picture(qRgb(200, 40, 40));
    }
    OpenPage();
    ClickAdd(Make7z(m_work.path() + "/pictures.7z", entries));
    ASSERT_EQ(1u, m_page->GetAppList().size());
    QWidget* view = dynamic_cast<QWidget*>(m_page->GetSFView());
    view->show();
    QApplication::processEvents();
    auto* tile = dynamic_cast<QWidget*>(m_page->GetToolButton(0));
    EXPECT_EQ(normal, tile->grab().toImage().pixel(45, 45));

    const QString ran = m_program.path() + "/NetTool.exe.ran";
    for (CSFStatic* label : {m_page->GetNameLabel(0), m_page->GetVersionLabel(0)}) {
        SCOPED_TRACE(label == m_page->GetNameLabel(0) ? "name" : "version");
        QFile::remove(ran);
        auto* widget = dynamic_cast<QWidget*>(label);
        ASSERT_TRUE(Visible(label));
        const QPoint at = widget->mapTo(view->window(), widget->rect().center());
        QTest::mouseClick(view->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(PumpUntil([&ran] { return QFileInfo::exists(ran); }));
    }
}

TEST_F(OtherToolPageTest, VersionsDecideBetweenUpgradeAndRefusal)
{
    OpenPage();
    ClickAdd(Package("a.7z", "NetTool", "R1.0.0.10"));
    m_messages.clear();
    ClickAdd(Package("b.7z", "NetTool", "R1.0.0.9"));
    ClickAdd(Package("c.7z", "NetTool", "R1.0.0.10"));
    EXPECT_EQ(QStringList({"Warning: New version is lower than installed.", "Error: Application has installed already."}),
              m_messages);
    m_messages.clear();
    ClickAdd(Package("d.7z", "NetTool", "R1.1.0.0"));
    EXPECT_EQ(QStringList({"Confirm: Are you sure to upgrade Tool: NetTool ?"}), m_messages);
    ASSERT_EQ(1u, m_page->GetAppList().size());
    EXPECT_EQ(u"R1.1.0.0", m_page->GetAppList()[0].version);
    EXPECT_EQ("R1.1.0.0", Installed("NetTool.exe"));
}

TEST_F(OtherToolPageTest, AFailedUpgradeRestoresTheListAndTheFiles)
{
    OpenPage();
    ClickAdd(Package("a.7z", "NetTool", "R1.0.0.1"));
    PackageEntries entries = GoodPackage("NetTool", "R1.0.0.2", "R1.0.0.2");
    entries.erase(entries.begin() + 4);
    m_messages.clear();
    ClickAdd(Make7z(m_work.path() + "/broken.7z", entries));
    EXPECT_EQ(QStringList({"Confirm: Are you sure to upgrade Tool: NetTool ?", "Error: Failed to install application."}),
              m_messages);
    EXPECT_EQ(u"R1.0.0.1", m_page->GetAppList()[0].version);
    EXPECT_EQ("R1.0.0.1", Installed("NetTool.exe"));
    EXPECT_EQ(u"R1.0.0.1", SavedList()[0].version);
}

TEST_F(OtherToolPageTest, RefusedPackagesChangeNothing)
{
    OpenPage();
    PackageEntries entries = GoodPackage("NetTool", "R1.0.0.2");
    entries.push_back({"../../escaped", "x"});
    ClickAdd(MakeRawZip(m_work.path() + "/evil.zip", entries));
    ClickAdd(Make7z(m_work.path() + "/bad.7z", {{"Config/AppInfo.xml", AppInfoXml("NetTool", "R1.0.0")}}));
    ClickAdd(m_work.path() + "/missing.7z");
    EXPECT_EQ(QStringList({"Error: The package was refused: it holds unsafe file names.",
                           "Error: Invalid version format.", "Error: Failed to find file."}),
              m_messages);
    EXPECT_TRUE(m_page->GetAppList().empty());
    // Closing the question installs nothing.
    m_messages.clear();
    m_answer = 2;
    ClickAdd(Package("a.7z", "NetTool", "R1.0.0.1"));
    EXPECT_TRUE(m_page->GetAppList().empty());
    EXPECT_FALSE(QFileInfo::exists(m_program.path() + "/NetTool.exe"));
}

TEST_F(OtherToolPageTest, MissingPicturesFallBackToTheDefaultTile)
{
    OpenPage();
    PackageEntries entries = GoodPackage("NetTool", "R1.0.0.2");
    entries.pop_back();
    ClickAdd(Make7z(m_work.path() + "/noimg.7z", entries));
    ASSERT_EQ(1u, m_page->GetAppList().size());
    EXPECT_EQ(u"appDefault_nor.png", m_page->GetAppList()[0].normalImage);
    EXPECT_EQ(u"appDefault_dis.png", SavedList()[0].disabledImage);
}

TEST_F(OtherToolPageTest, RemovingKeepsFilesThatAnotherEntryOwns)
{
    OpenPage();
    ClickAdd(Package("a.7z", "NetTool", "R1.0.0.1"));
    m_page.reset();
    // A second entry of the same name, as an older catalogue could hold.
    std::vector<AppInf> list = SavedList();
    list.push_back(Tool("NetTool", "bad"));
    WriteCatalogue(list);
    OpenPage();
    m_answer = 2;
    m_page->BTN_OnClicked(OTHERTOOL_ID_DELETE + 1);
    EXPECT_EQ(2u, m_page->GetAppList().size());
    m_answer = 1;
    m_page->BTN_OnClicked(OTHERTOOL_ID_DELETE + 1);
    EXPECT_EQ(1u, m_page->GetAppList().size());
    EXPECT_TRUE(QFileInfo::exists(m_program.path() + "/NetTool.exe"));
    m_page->BTN_OnClicked(OTHERTOOL_ID_DELETE + 0);
    EXPECT_TRUE(m_page->GetAppList().empty());
    EXPECT_FALSE(QFileInfo::exists(m_program.path() + "/NetTool.exe"));
    EXPECT_TRUE(SavedList().empty());
}

TEST_F(OtherToolPageTest, RunningAMissingToolSaysSo)
{
    WriteCatalogue({Tool("Gone", "R1.0.0.1"), Tool("../../bin/sh", "R1.0.0.1")});
    OpenPage();
    m_page->BTN_OnClicked(OTHERTOOL_ID_TOOL + 0);
    m_page->BTN_OnClicked(OTHERTOOL_ID_TOOL + 1);
    EXPECT_EQ(QStringList({"Error: The application directory dose not exist.",
                           "Error: The application directory dose not exist."}),
              m_messages);
}

TEST_F(OtherToolPageTest, ClicksWaitForTheRunningInstallation)
{
    WriteCatalogue({Tool("Old", "R1.0.0.1")});
    OpenPage();
    // The installation waits on loop 3 behind a task of the test's, posted
    // as the question is answered, until the clicks below are done.
    std::atomic<bool> release{false};
    auto messageBox = [this, &release](const char16_t* text, const char16_t* title, int) {
        m_messages.push_back(QString::fromStdU16String(title) + ": " + QString::fromStdU16String(text));
        if (std::u16string(title) == u"Confirm")
            CSFMessageLoopManager::Instance()->GetLoop(ML_SDK)->PostTask(
                std::make_shared<CSFConcreteTask<COtherToolEventImp>>([&release]() {
                    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                    while (!release && std::chrono::steady_clock::now() < end)
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }));
        return m_answer;
    };
    m_page->SetMessageBox(messageBox);
    m_package = Package("a.7z", "NetTool", "R1.0.0.2");
    m_page->BTN_OnClicked(OTHERTOOL_ID_TOOL + 1);
    ASSERT_TRUE(PumpUntil([this] { return m_page->GetAppList().size() == 2; }));
    ASSERT_TRUE(m_page->IsInstalling());
    EXPECT_FALSE(Enabled(m_page->GetToolButton(1)));
    EXPECT_FALSE(Visible(m_page->GetToolButton(2)));
    m_messages.clear();
    m_page->BTN_OnClicked(OTHERTOOL_ID_DELETE + 0);
    m_page->BTN_OnClicked(OTHERTOOL_ID_TOOL + 0);
    m_page->GetEditToggle()->SetCheck(1);
    m_page->RADIO_OnClicked(1, OTHERTOOL_ID_EDIT, POINT());
    const QString refusal = "Attention: Installing application, please wait...";
    EXPECT_EQ(QStringList({refusal, refusal, refusal}), m_messages);
    EXPECT_EQ(0, m_page->GetEditToggle()->GetCheck());
    EXPECT_FALSE(m_page->IsEditMode());
    release = true;
    ASSERT_TRUE(PumpUntil([this] { return !m_page->IsInstalling(); }));
    EXPECT_EQ(2u, m_page->GetAppList().size());
    EXPECT_TRUE(Visible(m_page->GetToolButton(2)));
}

// A package past a tool's bounds is refused through the "Add" tile with its
// reason, and nothing is installed: one that declares a 1 GiB program in a
// few bytes, and one whose description is larger than a description may be.
TEST_F(OtherToolPageTest, APackageLargerThanAToolIsRefusedWithItsReason)
{
    OpenPage();
    const QString bomb = m_work.path() + "/bomb.7z";
    std::ofstream(bomb.toStdString(), std::ios::binary)
        << sevenziptest::DeclaredArchive({{"Config/AppInfo.xml", 600}, {"NetTool.exe", uint64_t(1) << 30}});
    QByteArray xml = AppInfoXml("NetTool", "R1.0.0.2");
    xml.append("<!--").append(QByteArray(2 << 20, 'p')).append("-->\n");
    ClickAdd(bomb);
    ClickAdd(Make7z(m_work.path() + "/description.7z", {{"Config/AppInfo.xml", xml}}));
    const QString refusal = "Error: The package was refused: it holds more than a tool package can (1000 files, "
                            "256 MB a file, 512 MB in all).";
    EXPECT_EQ(QStringList({refusal, refusal}), m_messages);
    EXPECT_TRUE(m_page->GetAppList().empty());
    EXPECT_FALSE(QFileInfo::exists(m_program.path() + "/NetTool.exe"));
}

// The description is read off the window's thread: while 7z unpacks it (here
// a 7z that does not end by itself) the click has returned and the window
// answers, refusing what would change the list until the examination ends.
TEST_F(OtherToolPageTest, TheWindowAnswersWhileAPackageIsExamined)
{
    OpenPage();
    QTemporaryDir bin;
    const std::string pidFile = bin.path().toStdString() + "/7z.pid";
    CSevenZip::SetProgram(QString::fromStdString(sevenziptest::SlowSevenZip(bin.path().toStdString(), pidFile, "e")));
    m_package = Package("a.7z", "NetTool", "R1.0.0.2");
    m_page->BTN_OnClicked(OTHERTOOL_ID_TOOL + 0);
    const long pid = sevenziptest::WaitForPidFile(pidFile, 60000);
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(sevenziptest::ProcessEnded(pid)) << "the click returned only once 7z had ended";
    EXPECT_TRUE(m_page->IsInstalling());
    // The spinner turns in the page's middle.
    auto* busy = dynamic_cast<QWidget*>(m_page->GetBusyIndicator());
    ASSERT_TRUE(busy);
    EXPECT_FALSE(busy->isHidden());
    EXPECT_EQ(QRect((1098 - 35) / 2, (582 - 35) / 2, 35, 35), busy->geometry());
    m_page->GetEditToggle()->SetCheck(1);
    m_page->RADIO_OnClicked(1, OTHERTOOL_ID_EDIT, POINT());
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    ASSERT_TRUE(PumpUntil([this] { return !m_page->IsInstalling(); }));
    EXPECT_EQ(QStringList({"Attention: Installing application, please wait...", "Error: Invalid version format."}),
              m_messages);
    EXPECT_TRUE(m_page->GetAppList().empty());
    EXPECT_TRUE(Visible(m_page->GetToolButton(0)));
}

TEST_F(OtherToolPageTest, PageLooksFinished)
{
    std::vector<AppInf> list{Tool("NetTool", "R1.0.0.2"), Tool("PortScan", "T2.1.0.15")};
    for (AppInf& record : list) {
        record.normalImage = u"appDefault_nor.png";
        record.hoverImage = u"appDefault_hov.png";
        record.pressedImage = u"appDefault_pre.png";
        record.disabledImage = u"appDefault_dis.png";
    }
    WriteCatalogue(list);
    OpenPage();
    QWidget* view = dynamic_cast<QWidget*>(m_page->GetSFView());
    view->show();
    QApplication::processEvents();
    EXPECT_TRUE(view->grab().save(QStringLiteral(SHOT_DIR "/othertool_page.png")));
}

} // namespace
