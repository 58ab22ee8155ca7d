// Start-up pieces: the interface language and the Qt translators, the
// single-instance lock, and document names confined to the "User" folder.
#include "support/ShellTestSupport.h"

#include "corvalink/CorvaCloud.h"
#include "support/CloudTestSupport.h"

#include "config/IConfigPersistent.h"
#include "config/UIConfigStore.h"
#include "main/ProgramStart.h"
#include "main/SingleInstanceGuard.h"
#include "main/UserDocument.h"
#include "helper/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// A home where the settings file cannot be made: the run goes on, on the
// shipped settings, and the start says once, naming the file, that nothing
// the user changes is kept. A home that takes it says nothing.
TEST(Startup, AHomeThatCannotHoldTheSettingsIsToldAtTheStart)
{
    QTemporaryDir home;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    // No folder can be made below a file, not even by root.
    const QString blocker = home.path() + "/blocker";
    {
        QFile out(blocker);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    }
    qputenv("XDG_CONFIG_HOME", blocker.toUtf8());
    CUIConfigStore refused;
    const QString told = QString::fromStdU16String(LoadProgramSettings(refused));
    EXPECT_TRUE(told.contains("cannot be kept")) << told.toStdString();
    EXPECT_TRUE(told.contains(blocker + "/Quillon/Config/Configuration.xml")) << told.toStdString();

    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    CUIConfigStore kept;
    EXPECT_TRUE(LoadProgramSettings(kept).empty());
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

// A download that reaches the user's file-size limit fails with the reason a
// full disk gives, and the program goes on: the limit's signal would end it.
TEST(Startup, AFileSizeLimitFailsADownloadWithoutEndingTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            IgnoreFileSizeLimitSignal();
            cloudtest::CloudService cloud(1);
            if (!cloud.Ready())
                std::_Exit(2);
            struct Ended {
                std::mutex mutex;
                std::condition_variable cv;
                int state = -1;
            } ended;
            NET_IN_START_CLOUD_DOWNLOAD in{};
            in.dwSize = sizeof in;
            std::snprintf(in.szUrl, sizeof in.szUrl, "%s", cloud.PackageUrl().c_str());
            std::snprintf(in.szSavePath, sizeof in.szSavePath, "%s", (cloud.Dir() / "fw.bin").c_str());
            in.cbDownload = [](int32_t, int32_t state, int64_t, uint32_t, void* user) {
                auto* e = static_cast<Ended*>(user);
                std::lock_guard<std::mutex> lock(e->mutex);
                if (state != CORVA_CLOUD_DOWNLOAD_DOWNLOADING)
                    e->state = state;
                e->cv.notify_all();
            };
            in.userData = &ended;
            NET_OUT_START_CLOUD_DOWNLOAD out{};
            out.dwSize = sizeof out;
            // Half the package may be written.
            struct rlimit limit;
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 50 * 1024;
            setrlimit(RLIMIT_FSIZE, &limit);
            if (NetStartCloudDownload(&in, &out) <= 0)
                std::_Exit(3);
            std::unique_lock<std::mutex> lock(ended.mutex);
            ended.cv.wait_for(lock, std::chrono::seconds(60), [&] { return ended.state >= 0; });
            std::_Exit(ended.state == CORVA_CLOUD_DOWNLOAD_NO_DISK_SPACE ? 0 : 10 + ended.state);
        },
        ::testing::ExitedWithCode(0), "");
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

// Reads n bytes from fd, waiting at most a minute in all; fewer when the
// writers end or hang.
std::string ReadBytes(int fd, size_t n)
{
    std::string got;
    pollfd wait{fd, POLLIN, 0};
    char buffer[64];
    while (got.size() < n && poll(&wait, 1, 60000) == 1) {
        const ssize_t read = ::read(fd, buffer, std::min(sizeof buffer, n - got.size()));
        if (read <= 0)
            break;
        got.append(buffer, size_t(read));
    }
    return got;
}

// Environment variables set for a block and put back after it, byte for byte.
class ScopedEnv {
public:
    void Set(const char* name, const char* value)
    {
        if (m_saved.find(name) == m_saved.end()) {
            const char* old = std::getenv(name);
            m_saved[name] = old ? std::make_pair(true, std::string(old)) : std::make_pair(false, std::string());
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        for (const auto& kept : m_saved) {
            if (kept.second.first)
                setenv(kept.first.c_str(), kept.second.second.c_str(), 1);
            else
                unsetenv(kept.first.c_str());
        }
    }

private:
    std::map<std::string, std::pair<bool, std::string>> m_saved;
};

// Copies of the program started at the same moment (forked guards released
// together, round after round): exactly one runs each time. The others look
// while the first is still making its lock, which is live though it names no
// holder yet. So too at the default places, with half the copies started
// without a runtime folder: they meet at the lock beside the settings.
void StartCopiesTogether(int rounds, const std::function<std::unique_ptr<CSingleInstanceGuard>(int round, int copy)>& make,
                         const QTemporaryDir& dir)
{
    constexpr int kCopies = 8;
    int go[2], hold[2], results[2];
    ASSERT_EQ(0, pipe(go));
    ASSERT_EQ(0, pipe(hold));
    ASSERT_EQ(0, pipe(results));
    std::vector<pid_t> copies;
    for (int i = 0; i < kCopies; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(go[1]);
            close(hold[1]);
            close(results[0]);
            char byte;
            unsigned seed = unsigned(getpid());
            for (int round = 0; read(go[0], &byte, 1) == 1; ++round) {
                // Starts spread over a few hundred microseconds meet the
                // others at every step of making the lock.
                usleep(rand_r(&seed) % 300);
                const std::unique_ptr<CSingleInstanceGuard> made = make(round, i);
                CSingleInstanceGuard& guard = *made;
                const char result = static_cast<char>('0' + guard.Acquire());
                (void)!write(results[1], &result, 1);
                if (read(hold[0], &byte, 1) != 1) // each holds its lock until every copy has looked
                    break;
                guard.Release();
                (void)!write(results[1], "r", 1);
            }
            _exit(0);
        }
        ASSERT_GT(pid, 0);
        copies.push_back(pid);
    }
    close(go[0]);
    close(hold[0]);
    close(results[1]);
    const std::string all(kCopies, 'x');
    for (int round = 0; round < rounds && !::testing::Test::HasFailure(); ++round) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::number(round)));
        ASSERT_EQ(kCopies, write(go[1], all.data(), all.size())); // released together
        const std::string got = ReadBytes(results[0], kCopies);
        EXPECT_EQ(1, std::count(got.begin(), got.end(), char('0' + CSingleInstanceGuard::ACQUIRED)))
            << "round " << round << ": " << got;
        EXPECT_EQ(kCopies - 1, std::count(got.begin(), got.end(), char('0' + CSingleInstanceGuard::ALREADY_RUNNING)))
            << "round " << round << ": " << got;
        ASSERT_EQ(kCopies, write(hold[1], all.data(), all.size()));
        ASSERT_EQ(std::string(kCopies, 'r'), ReadBytes(results[0], kCopies)) << "round " << round;
    }
    close(go[1]);
    close(hold[1]);
    close(results[0]);
    for (pid_t pid : copies) {
        kill(pid, SIGKILL); // only ever a copy that hangs
        waitpid(pid, nullptr, 0);
    }
}

TEST(SingleInstance, CopiesStartedTogetherLeaveExactlyOneRunning)
{
    TestApp();
    QTemporaryDir dir;
    StartCopiesTogether(
        300,
        [&dir](int round, int) {
            return std::make_unique<CSingleInstanceGuard>(dir.path() + QStringLiteral("/%1/Quillon.lock").arg(round));
        },
        dir);
    QTemporaryDir homes;
    const QByteArray base = QFile::encodeName(homes.path());
    ASSERT_TRUE(QDir().mkpath(homes.path() + "/run") && QDir().mkpath(homes.path() + "/tmp"));
    chmod((base + "/run").constData(), 0700);
    ScopedEnv env; // the copies set theirs; the test's own stays
    env.Set("XDG_CONFIG_HOME", nullptr);
    StartCopiesTogether(
        100,
        [&base](int round, int copy) {
            setenv("HOME", (base + "/" + QByteArray::number(round) + "/home").constData(), 1);
            setenv("TMPDIR", (base + "/tmp").constData(), 1);
            if (copy % 2)
                unsetenv("XDG_RUNTIME_DIR");
            else
                setenv("XDG_RUNTIME_DIR", (base + "/run").constData(), 1);
            return std::make_unique<CSingleInstanceGuard>();
        },
        homes);
}

// A copy starting beside us has made and locked its file but not yet written
// its number: the lock is live and stays, and is free once its holder is gone.
TEST(SingleInstance, ALockThatDoesNotYetNameItsHolderIsKept)
{
    TestApp();
    QTemporaryDir dir;
    const QString path = dir.path() + "/Quillon.lock";
    const QByteArray name = QFile::encodeName(path);
    for (const QByteArray& written : {QByteArray(), QByteArray("41")}) {
        const int fd = open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(0, flock(fd, LOCK_EX | LOCK_NB));
        ASSERT_EQ(written.size(), write(fd, written.constData(), size_t(written.size())));
        struct stat held;
        ASSERT_EQ(0, fstat(fd, &held));
        CSingleInstanceGuard guard(path);
        EXPECT_EQ(CSingleInstanceGuard::ALREADY_RUNNING, guard.Acquire()) << written.constData();
        struct stat now;
        ASSERT_EQ(0, stat(name.constData(), &now)) << written.constData();
        EXPECT_EQ(held.st_ino, now.st_ino) << written.constData();
        close(fd);
        EXPECT_EQ(CSingleInstanceGuard::ACQUIRED, guard.Acquire()) << written.constData();
        guard.Release();
    }
}

// Runs body as a user without special rights (root writes into any folder);
// returns what it reports, "" when all held.
std::string AsPlainUser(const std::function<std::string()>& body)
{
    int report[2];
    if (pipe(report) != 0)
        return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(report[0]);
        std::string text;
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            text = "cannot drop root";
        else
            text = body();
        (void)!write(report[1], text.data(), text.size());
        _exit(0);
    }
    close(report[1]);
    std::string text;
    char buffer[512];
    ssize_t n;
    while ((n = read(report[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    close(report[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status))
        text += " (ended by a signal)";
    return text;
}

// A place that cannot hold the lock is passed over for the next one, and the
// user is told which folder or file is in the way when none can; a running
// copy's lock is never passed over.
TEST(SingleInstance, APlaceThatCannotHoldTheLockIsPassedOver)
{
    TestApp();
    const bool root = getuid() == 0;
    // Reachable by the plain user the cases run as.
    QTemporaryDir base(root ? QStringLiteral("/tmp/quillon-guard-XXXXXX") : QString());
    ASSERT_TRUE(base.isValid());
    if (root) {
        ASSERT_EQ(0, chown(QFile::encodeName(base.path()).constData(), 65534, 65534));
    }
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    enum Block { FOLDER_IN_PLACE, OTHER_USERS_FILE, READ_ONLY_FOLDER, STALE_LOCK_IN_READ_ONLY_FOLDER, RUNNING_COPY };
    const struct {
        const char* what;
        Block block;
        CSingleInstanceGuard::Result result;
        bool atSecond;     // the lock is taken at the second place
        bool fileBlocks;   // the first place is named by its file, not its folder
    } cases[] = {
        {"a folder in the lock's place", FOLDER_IN_PLACE, CSingleInstanceGuard::ACQUIRED, true, true},
        {"another user's file", OTHER_USERS_FILE, CSingleInstanceGuard::ACQUIRED, true, true},
        {"a folder that cannot be written", READ_ONLY_FOLDER, CSingleInstanceGuard::ACQUIRED, true, false},
        {"a stale lock in a folder that cannot be written", STALE_LOCK_IN_READ_ONLY_FOLDER,
         CSingleInstanceGuard::ACQUIRED, true, false},
        {"a running copy's lock", RUNNING_COPY, CSingleInstanceGuard::ALREADY_RUNNING, false, false},
    };
    for (const auto& c : cases) {
        if (c.block == OTHER_USERS_FILE && !root)
            continue; // only root can make a file of another user
        const QString first = base.path() + "/first-" + QString::number(&c - cases);
        const QString second = base.path() + "/second-" + QString::number(&c - cases);
        if (c.block == OTHER_USERS_FILE) {
            ASSERT_TRUE(QDir().mkdir(first));
            ASSERT_EQ(0, chown(QFile::encodeName(first).constData(), 65534, 65534));
            QFile other(first + "/Quillon.lock");
            ASSERT_TRUE(other.open(QIODevice::WriteOnly)); // root's
            other.write("1\nquillon_main_test\n" + host + "\n");
        }
        const std::string report = AsPlainUser([&]() -> std::string {
            std::string failed;
            auto check = [&failed](bool ok, const QString& what) {
                if (!ok)
                    failed += what.toStdString() + "; ";
            };
            QDir().mkpath(first);
            QDir().mkpath(second);
            const QByteArray firstName = QFile::encodeName(first);
            if (c.block == FOLDER_IN_PLACE)
                QDir().mkdir(first + "/Quillon.lock");
            if (c.block == STALE_LOCK_IN_READ_ONLY_FOLDER) {
                QFile stale(first + "/Quillon.lock");
                stale.open(QIODevice::WriteOnly);
                stale.write("2147483646\nquillon_main_test\n" + host + "\n");
            }
            if (c.block == READ_ONLY_FOLDER || c.block == STALE_LOCK_IN_READ_ONLY_FOLDER)
                chmod(firstName.constData(), 0555);
            CSingleInstanceGuard running(first + "/Quillon.lock");
            if (c.block == RUNNING_COPY)
                check(running.Acquire() == CSingleInstanceGuard::ACQUIRED, "the running copy's lock");
            CSingleInstanceGuard guard(QStringList{first + "/Quillon.lock", second + "/Quillon.lock"});
            check(guard.Acquire() == c.result, "result");
            check(guard.GetLockPath() == (c.atSecond ? second : first) + "/Quillon.lock", "place " + guard.GetLockPath());
            check(QFile::exists(second + "/Quillon.lock") == c.atSecond, "second place");
            const QStringList blocked = c.result == CSingleInstanceGuard::ALREADY_RUNNING
                                            ? QStringList()
                                            : QStringList{c.fileBlocks ? first + "/Quillon.lock" : first};
            check(guard.GetBlockedPaths() == blocked, "blocked " + guard.GetBlockedPaths().join(','));
            // What was in the way is left as it was.
            struct stat st;
            const bool kept = lstat(QFile::encodeName(first + "/Quillon.lock").constData(), &st) == 0;
            check(kept == (c.block != READ_ONLY_FOLDER), "the first place's file");
            check(c.block != FOLDER_IN_PLACE || S_ISDIR(st.st_mode), "the folder in the way");
            chmod(firstName.constData(), 0755);
            return failed;
        });
        EXPECT_EQ("", report) << c.what;
    }

    // No place serves: the start fails and the user is told each one.
    const std::string report = AsPlainUser([&]() -> std::string {
        const QString first = base.path() + "/none-first", second = base.path() + "/none-second";
        QDir().mkpath(first + "/Quillon.lock");
        QDir().mkpath(second);
        chmod(QFile::encodeName(second).constData(), 0500);
        CSingleInstanceGuard guard(QStringList{first + "/Quillon.lock", second + "/Quillon.lock"});
        std::string failed;
        if (guard.Acquire() != CSingleInstanceGuard::FAILED)
            failed += "result; ";
        if (guard.GetBlockedPaths() != QStringList{first + "/Quillon.lock", second})
            failed += "blocked " + guard.GetBlockedPaths().join(',').toStdString() + "; ";
        const QString text = QString::fromStdU16String(LockBlockedText(guard.GetBlockedPaths()));
        if (!text.contains(first + "/Quillon.lock\n" + second) || text.contains("%1"))
            failed += "text " + text.toStdString();
        chmod(QFile::encodeName(second).constData(), 0700);
        return failed;
    });
    EXPECT_EQ("", report);
}

// Two starts on one home folder meet one lock whatever their runtime folder:
// one with none (su, ssh, cron) or another one finds the running copy, and
// runs once that copy has gone.
TEST(SingleInstance, StartsOnOneHomeMeetWhateverTheirRuntimeFolder)
{
    TestApp();
    QTemporaryDir dir;
    ScopedEnv env;
    const QByteArray base = QFile::encodeName(dir.path());
    env.Set("HOME", base + "/home");
    env.Set("XDG_CONFIG_HOME", nullptr);
    QDir().mkpath(dir.path() + "/run1");
    QDir().mkpath(dir.path() + "/run2");
    QDir().mkpath(dir.path() + "/tmp");
    chmod((base + "/run1").constData(), 0700);
    chmod((base + "/run2").constData(), 0700);
    auto runtime = [&](const char* which) {
        env.Set("XDG_RUNTIME_DIR", which ? (base + "/" + which).constData() : nullptr);
        env.Set("TMPDIR", (base + "/tmp").constData());
    };
    const struct {
        const char* first;
        const char* second;
    } cases[] = {{"run1", nullptr}, {nullptr, "run1"}, {"run1", "run2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first ? c.first : "none") + " then " + (c.second ? c.second : "none"));
        runtime(c.first);
        CSingleInstanceGuard first;
        ASSERT_EQ(CSingleInstanceGuard::ACQUIRED, first.Acquire());
        EXPECT_TRUE(QFile::exists(dir.path() + "/home/.config/Quillon/Quillon.lock"));
        runtime(c.second);
        CSingleInstanceGuard second;
        EXPECT_EQ(CSingleInstanceGuard::ALREADY_RUNNING, second.Acquire());
        first.Release();
        EXPECT_EQ(CSingleInstanceGuard::ACQUIRED, second.Acquire());
        // Its runtime lock is taken with the home one.
        runtime(c.first);
        CSingleInstanceGuard third;
        EXPECT_EQ(CSingleInstanceGuard::ALREADY_RUNNING, third.Acquire());
        second.Release();
    }
    // Another home folder of the same user with the same runtime folder: still one copy per user.
    runtime("run1");
    CSingleInstanceGuard first;
    ASSERT_EQ(CSingleInstanceGuard::ACQUIRED, first.Acquire());
    env.Set("HOME", base + "/other");
    CSingleInstanceGuard second;
    EXPECT_EQ(CSingleInstanceGuard::ALREADY_RUNNING, second.Acquire());
}

// The user's folders are the environment's bytes. A folder whose name is no
// text in the locale's encoding is named (its odd bytes as \xNN) so that the
// start can refuse it, instead of a look-alike folder being made and used.
TEST(UserFolders, AreTheEnvironmentsBytesAndANameThatIsNoTextIsTold)
{
    TestApp();
    QTextCodec* locale = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    ScopedEnv env;
    const struct {
        const char* home;
        const char* config;
        const char* data;
        const char* cache;
        const char* unusable; // "" when all can be used
        const char* shown;
        const char* configUsed = nullptr; // when not the variable's or the home's default
    } cases[] = {
        {"/h/caf\xC3\xA9", nullptr, nullptr, nullptr, "", ""},
        {"/h/caf\xE9", nullptr, nullptr, nullptr, "/h/caf\xE9/.config/Quillon", "/h/caf\\xE9/.config/Quillon"},
        {"/h/caf\xE9", "/c/ok", "/d/ok", "/e/ok", "", ""},
        {"/h/ok", "/c/\xFF\xFEx", nullptr, nullptr, "/c/\xFF\xFEx/Quillon", "/c/\\xFF\\xFEx/Quillon"},
        {"/h/ok", nullptr, "/d/\xC3", nullptr, "/d/\xC3/Quillon", "/d/\\xC3/Quillon"},
        {"/h/ok", nullptr, nullptr, "/e/a\xE9z", "/e/a\xE9z/Quillon", "/e/a\\xE9z/Quillon"},
        // An empty or relative variable names no folder: the one under the home is used.
        {"/h/empty", "", nullptr, nullptr, "", "", "/h/empty/.config/Quillon"},
        {"/h/relative", "c/rel", nullptr, nullptr, "", "", "/h/relative/.config/Quillon"},
        // A relative home the start could not anchor is refused by name.
        {"h1", nullptr, nullptr, nullptr, "h1/.config/Quillon", "h1/.config/Quillon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        env.Set("HOME", c.home);
        env.Set("XDG_CONFIG_HOME", c.config);
        env.Set("XDG_DATA_HOME", c.data);
        env.Set("XDG_CACHE_HOME", c.cache);
        const std::string home = c.home;
        EXPECT_EQ(c.configUsed ? std::string(c.configUsed)
                               : (c.config ? std::string(c.config) : home + "/.config") + "/Quillon",
                  UserConfigFolder());
        EXPECT_EQ((c.data ? std::string(c.data) : home + "/.local/share") + "/Quillon", UserDataFolder());
        EXPECT_EQ((c.cache ? std::string(c.cache) : home + "/.cache") + "/Quillon", UserCacheFolder());
        EXPECT_EQ(c.unusable, UnusableUserFolder());
        const QString text = QString::fromStdU16String(UnusableHomeText());
        if (*c.unusable)
            EXPECT_TRUE(text.endsWith(QString("\n") + c.shown)) << text.toStdString();
        else
            EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    }
    QTextCodec::setCodecForLocale(locale);
}

// The start anchors a relative home at the folder it was started in and
// drops relative base-directory variables; absolute ones stay as they are.
TEST(UserFolders, TheStartAnchorsARelativeHomeAndDropsRelativeFolders)
{
    ScopedEnv env;
    char* start = getcwd(nullptr, 0);
    ASSERT_NE(nullptr, start);
    const std::string here = start;
    std::free(start);
    env.Set("HOME", "h1");
    env.Set("XDG_CONFIG_HOME", "cfg");
    env.Set("XDG_DATA_HOME", "/d/abs");
    env.Set("XDG_CACHE_HOME", "");
    env.Set("XDG_RUNTIME_DIR", "./run");
    SettleUserFolderVariables();
    EXPECT_EQ(here + "/h1", std::getenv("HOME"));
    EXPECT_EQ(nullptr, std::getenv("XDG_CONFIG_HOME"));
    EXPECT_STREQ("/d/abs", std::getenv("XDG_DATA_HOME"));
    EXPECT_EQ(nullptr, std::getenv("XDG_CACHE_HOME"));
    EXPECT_EQ(nullptr, std::getenv("XDG_RUNTIME_DIR"));
    EXPECT_EQ(here + "/h1/.config/Quillon", UserConfigFolder());
    env.Set("HOME", "/h/abs");
    SettleUserFolderVariables();
    EXPECT_STREQ("/h/abs", std::getenv("HOME"));
}

// A start with HOME unset or empty takes the user's home from the password
// database, never the file system's root; a user without any home is refused
// with the text a relative home gets.
TEST(UserFolders, AnUnsetOrEmptyHomeIsTheUsersOwnAndNoHomeIsRefused)
{
    TestApp();
    ScopedEnv env;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.Set(variable, nullptr);
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(nullptr, user);
    const std::string own = user->pw_dir;
    ASSERT_FALSE(own.empty());
    for (const char* home : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(home ? "empty" : "unset");
        env.Set("HOME", home);
        SettleUserFolderVariables();
        ASSERT_NE(nullptr, std::getenv("HOME"));
        EXPECT_EQ(own, std::getenv("HOME"));
        EXPECT_EQ(own + "/.config/Quillon", UserConfigFolder());
        EXPECT_EQ(own + "/.cache/Quillon", UserCacheFolder());
        EXPECT_EQ("", UnusableUserFolder());
    }
    // A user the password database does not know, started without HOME.
    if (geteuid() != 0)
        return; // becoming another user takes root
    uid_t unknown = 54321;
    while (getpwuid(unknown))
        ++unknown;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgid(unknown) != 0 || setuid(unknown) != 0)
            _exit(3);
        unsetenv("HOME");
        SettleUserFolderVariables();
        const QString text = QString::fromStdU16String(UnusableHomeText());
        const bool refused = !std::getenv("HOME") && UnusableUserFolder() == ".config/Quillon" &&
                             UserCacheFolder() == ".cache/Quillon" && text.startsWith("The program cannot use") &&
                             text.endsWith("\n.config/Quillon");
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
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
