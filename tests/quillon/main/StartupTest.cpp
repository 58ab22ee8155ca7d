// Start-up pieces: the interface language and the Qt translators, the
// single-instance lock, and document names confined to the "User" folder.
#include "support/ShellTestSupport.h"

#include "config/IConfigPersistent.h"
#include "config/UIConfigStore.h"
#include "main/ProgramStart.h"
#include "main/SingleInstanceGuard.h"
#include "main/UserDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A translation file with one message: the magic number, then a messages
// block holding one translation ("A") and its end tag.
void WriteQm(const QString& path)
{
    static const unsigned char data[] = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95, 0xCD, 0x21, 0x1C,
                                         0xBF, 0x60, 0xA1, 0xBD, 0xDD, 0x69, 0x00, 0x00, 0x00, 0x08, 0x03,
                                         0x00, 0x00, 0x00, 0x02, 0x00, 0x41, 0x01};
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(data), sizeof(data));
}

class LanguageChangeCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
    int count = 0;
};

struct FakeStore : IConfigPersistent {
    double GetDoubleValue(const char16_t*, const char16_t*, double def) override { return def; }
    int GetIntValue(const char16_t* section, const char16_t* key, int def) override
    {
        if (has && std::u16string(section) == u"UIConfig" && std::u16string(key) == u"nLanguage")
            return value;
        return def;
    }
    bool GetBoolValue(const char16_t*, const char16_t*, bool def) override { return def; }
    uint32_t GetUIntValue(const char16_t*, const char16_t*, uint32_t def) override { return def; }
    std::u16string GetStringValue(const char16_t*, const char16_t*, const std::u16string& def) override
    {
        return def;
    }
    void LoadFromText(const char*) override {}
    bool has = false;
    int value = 0;
};

TEST(Startup, LanguageOneInstallsBothTranslators)
{
    QApplication* app = TestApp();
    QTemporaryDir dir;
    WriteQm(dir.path() + "/qt_zh_CN.qm");
    WriteQm(dir.path() + "/Qt_Lang_1.qm");

    struct Case {
        int language;
        int installed;
    } cases[] = {{1, 2}, {0, 0}, {2, 0}};
    for (const Case& c : cases) {
        LanguageChangeCounter counter;
        app->installEventFilter(&counter);
        std::vector<std::unique_ptr<QTranslator>> keep;
        EXPECT_EQ(c.installed, InstallQtTranslators(app, dir.path(), c.language, keep)) << c.language;
        EXPECT_EQ(c.installed, counter.count) << c.language;
        app->removeEventFilter(&counter);
    }
}

TEST(Startup, MissingTranslationFileIsSkipped)
{
    QApplication* app = TestApp();
    QTemporaryDir dir;
    WriteQm(dir.path() + "/Qt_Lang_1.qm");
    QFile bad(dir.path() + "/qt_zh_CN.qm");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a translation");
    bad.close();
    std::vector<std::unique_ptr<QTranslator>> keep;
    EXPECT_EQ(1, InstallQtTranslators(app, dir.path(), 1, keep));
    QTemporaryDir empty;
    std::vector<std::unique_ptr<QTranslator>> none;
    EXPECT_EQ(0, InstallQtTranslators(app, empty.path(), 1, none));
}

TEST(Startup, LanguageComesFromTheInterfaceSettings)
{
    FakeStore store;
    EXPECT_EQ(0, ReadInterfaceLanguage(&store));
    store.has = true;
    store.value = 1;
    EXPECT_EQ(1, ReadInterfaceLanguage(&store));
    EXPECT_EQ(0, ReadInterfaceLanguage(nullptr));
}

// A settings file the start cannot use is set aside beside itself, the run
// starts on the defaults and the user hears where the file went, once: the
// next start finds a usable file and says nothing.
TEST(Startup, BrokenSettingsFileIsSetAsideAndToldOnce)
{
    QTemporaryDir home;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    const QString file = home.path() + "/Quillon/Config/Configuration.xml";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    const QByteArray broken = "<Setting><UIConfig><Port value=\"8080\"></UIConfig>";
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(broken);
    }
    CUIConfigStore first;
    const QString told = QString::fromStdU16String(LoadProgramSettings(first));
    EXPECT_TRUE(told.contains(file + ".bad")) << told.toStdString();
    EXPECT_EQ(first.GetValues().Port, 80);
    QFile kept(file + ".bad");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), broken);

    CUIConfigStore second;
    EXPECT_TRUE(LoadProgramSettings(second).empty());
    EXPECT_EQ(second.GetValues().Port, 80);
    if (before.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", before);
}

// A second start finds the running program before it touches the settings:
// a file the running one owns stays where it is, byte for byte, even one the
// owner would set aside; the second only reads the interface language for its
// message. Once the lock is free, the start that takes it sets the file aside.
TEST(Startup, SecondInstanceLeavesTheRunningOnesSettingsAlone)
{
    QTemporaryDir home;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    const QString file = home.path() + "/Quillon/Config/Configuration.xml";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    auto write = [&file](const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    };
    auto read = [](const QString& path) {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    const QString lock = home.path() + "/Quillon.lock";
    CSingleInstanceGuard running(lock);
    ASSERT_EQ(CSingleInstanceGuard::ACQUIRED, running.Acquire());

    const QByteArray chinese = "<Setting><UIConfig><nLanguage value=\"1\"/></UIConfig></Setting>";
    write(chinese);
    {
        CUIConfigStore settings;
        CSingleInstanceGuard second(lock);
        const InstanceStart start = StartInstance(second, settings);
        EXPECT_EQ(CSingleInstanceGuard::ALREADY_RUNNING, start.instance);
        EXPECT_EQ(1, start.language);
    }
    const QByteArray broken = "<Setting><UIConfig><nLanguage value=\"1\"></UIConfig>";
    write(broken);
    {
        CUIConfigStore settings;
        CSingleInstanceGuard second(lock);
        const InstanceStart start = StartInstance(second, settings);
        EXPECT_EQ(CSingleInstanceGuard::ALREADY_RUNNING, start.instance);
        EXPECT_TRUE(start.settingsNotice.empty());
        EXPECT_EQ(0, start.language);
    }
    EXPECT_EQ(broken.toStdString(), read(file).toStdString());
    EXPECT_FALSE(QFile::exists(file + ".bad"));

    running.Release();
    {
        CUIConfigStore settings;
        CSingleInstanceGuard next(lock);
        const InstanceStart start = StartInstance(next, settings);
        EXPECT_EQ(CSingleInstanceGuard::ACQUIRED, start.instance);
        EXPECT_TRUE(QString::fromStdU16String(start.settingsNotice).contains(file + ".bad"));
    }
    EXPECT_EQ(broken.toStdString(), read(file + ".bad").toStdString());
    if (before.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", before);
}

// No GL driver is loaded for the program's windows unless the user names an
// integration (an empty setting names none); once the first window is made,
// programs opened from here see the setting as the user left it.
TEST(Startup, WindowSystemGlOnlyWhenTheUserAsks)
{
    const QByteArray saved = qgetenv("QT_XCB_GL_INTEGRATION");
    const bool had = qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION");
    struct Case {
        const char* before;  // nullptr: unset
        const char* during;
        bool skipped;
    };
    for (const Case& c : {Case{nullptr, "none", true}, Case{"", "none", true}, Case{"xcb_glx", "xcb_glx", false},
                          Case{"xcb_egl", "xcb_egl", false}}) {
        const std::string name = c.before ? c.before : "(unset)";
        if (c.before)
            qputenv("QT_XCB_GL_INTEGRATION", c.before);
        else
            qunsetenv("QT_XCB_GL_INTEGRATION");
        const bool skipped = SkipWindowSystemGl();
        EXPECT_EQ(c.skipped, skipped) << name;
        EXPECT_EQ(QByteArray(c.during), qgetenv("QT_XCB_GL_INTEGRATION")) << name;
        ForgetWindowSystemGlChoice(skipped);
        if (c.skipped)
            EXPECT_TRUE(qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) << name;
        else
            EXPECT_EQ(QByteArray(c.before), qgetenv("QT_XCB_GL_INTEGRATION")) << name;
    }
    if (had)
        qputenv("QT_XCB_GL_INTEGRATION", saved);
    else
        qunsetenv("QT_XCB_GL_INTEGRATION");
}

TEST(SingleInstance, SecondGuardFindsTheFirstRunning)
{
    TestApp();
    QTemporaryDir dir;
    const QString path = dir.path() + "/Quillon.lock";
    {
        CSingleInstanceGuard first(path);
        ASSERT_EQ(CSingleInstanceGuard::ACQUIRED, first.Acquire());
        CSingleInstanceGuard second(path);
        EXPECT_EQ(CSingleInstanceGuard::ALREADY_RUNNING, second.Acquire());
    }
    // Released with its owner: the next start runs.
    CSingleInstanceGuard third(path);
    EXPECT_EQ(CSingleInstanceGuard::ACQUIRED, third.Acquire());
}

TEST(SingleInstance, LockOfADeadProgramIsTakenOver)
{
    TestApp();
    QTemporaryDir dir;
    const QString path = dir.path() + "/Quillon.lock";
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // No process has this number.
    stale.write("2147483646\nquillon_main_test\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    CSingleInstanceGuard guard(path);
    EXPECT_EQ(CSingleInstanceGuard::ACQUIRED, guard.Acquire());
}

TEST(SingleInstance, ALockThatNamesNoRunningCopyOfThisProgramIsTakenOver)
{
    TestApp();
    QTemporaryDir dir;
    const QString path = dir.path() + "/Quillon.lock";
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray parent = QByteArray::number(static_cast<qlonglong>(getppid()));
    const struct {
        const char* what;
        QByteArray contents;
    } cases[] = {
        {"empty", QByteArray()},
        {"zero-filled", QByteArray(4096, '\0')},
        {"random bytes", QByteArray("\x9f\x01\xfe\x80garbage\xff\x00\x13", 14)},
        {"no line end", QByteArray::number(static_cast<qlonglong>(getpid()))},
        {"a number past any process", "99999999999999999999\nquillon_main_test\n" + host + "\n"},
        {"a negative number", "-1\nquillon_main_test\n" + host + "\n"},
        {"another running program", parent + "\nquillon_main_test\n" + host + "\n"},
        {"process 1", "1\nquillon_main_test\n" + host + "\n"},
        {"oversized", QByteArray()}, // made sparse below
    };
    for (const auto& c : cases) {
        QFile lock(path);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate)) << c.what;
        lock.write(c.contents);
        if (std::string(c.what) == "oversized") {
            // Our own live number first, then 2 GiB of nothing.
            lock.write(QByteArray::number(static_cast<qlonglong>(getpid())) + "\nquillon_main_test\n");
            ASSERT_TRUE(lock.resize(qint64(2) << 30)) << c.what;
        }
        lock.close();
        CSingleInstanceGuard guard(path);
        EXPECT_EQ(CSingleInstanceGuard::ACQUIRED, guard.Acquire()) << c.what;
        QFile taken(path);
        ASSERT_TRUE(taken.open(QIODevice::ReadOnly)) << c.what;
        EXPECT_TRUE(taken.readLine().startsWith(QByteArray::number(static_cast<qlonglong>(getpid())) + "\n"))
            << c.what;
    }
    // A pipe in its place is neither waited on nor kept.
    QFile::remove(path);
    ASSERT_EQ(0, mkfifo(QFile::encodeName(path).constData(), 0600));
    CSingleInstanceGuard guard(path);
    EXPECT_EQ(CSingleInstanceGuard::ACQUIRED, guard.Acquire());
}

TEST(SingleInstance, TheTemporaryFallbackIsAFolderOfThisUserOnly)
{
    TestApp();
    QTemporaryDir dir;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"), temp = qgetenv("TMPDIR");
    // No runtime folder: none named, and a file where Qt would make its own.
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", dir.path().toUtf8());
    const struct passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    QFile blocker(dir.path() + "/runtime-" + QString::fromLocal8Bit(user->pw_name));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty());
    const QString folder = dir.path() + QStringLiteral("/Quillon-%1").arg(static_cast<qulonglong>(getuid()));
    auto mode = [&folder] {
        struct stat st;
        return lstat(QFile::encodeName(folder).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    EXPECT_EQ(folder + "/Quillon.lock", CSingleInstanceGuard::DefaultLockPath());
    EXPECT_EQ(0700u, mode());
    ASSERT_EQ(0, chmod(QFile::encodeName(folder).constData(), 0777));
    EXPECT_EQ(folder + "/Quillon.lock", CSingleInstanceGuard::DefaultLockPath());
    EXPECT_EQ(0700u, mode());
    // The name taken by something else (here a link to a folder anyone may
    // write): the lock goes elsewhere, never through it.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir(dir.path()).mkdir("open"));
    ASSERT_TRUE(QFile::link(dir.path() + "/open", folder));
    EXPECT_FALSE(CSingleInstanceGuard::DefaultLockPath().startsWith(dir.path()));
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("TMPDIR", temp);
    if (runtime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    if (temp.isNull())
        qunsetenv("TMPDIR");
}

TEST(SingleInstance, UnusableFolderFails)
{
    TestApp();
    CSingleInstanceGuard guard("/proc/no-such-folder/Quillon.lock");
    EXPECT_EQ(CSingleInstanceGuard::FAILED, guard.Acquire());
}

TEST(UserDocument, NamesStayInsideTheUserFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("User/sub"));
    QFile outside(dir.path() + "/secret.txt");
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    ASSERT_TRUE(QFile::link(dir.path() + "/secret.txt", dir.path() + "/User/link.txt"));
    const QString user = dir.path() + "/User/";
    struct Case {
        const char* name;
        QString expected;
    } cases[] = {
        {"Operation Manual.pdf", user + "Operation Manual.pdf"},
        {"sub/QA.pdf", user + "sub/QA.pdf"},
        {"sub/../Agreement.pdf", user + "Agreement.pdf"},
        {"", QString()},
        {"../secret.txt", QString()},
        {"sub/../../secret.txt", QString()},
        {"/etc/passwd", QString()},
        {"..", QString()},
        {"link.txt", QString()},
        {"..\\secret.txt", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ResolveUserDocumentPath(dir.path(), QString::fromUtf8(c.name))) << c.name;
}

} // namespace
