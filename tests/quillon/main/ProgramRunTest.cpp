// The program itself, started as a user starts it: from a copy of its folder
// and installed under a prefix with `cmake --install`, each read-only. It runs
// with the acceptance recorded in the user's configuration folder, finds its
// libraries beside itself ($ORIGIN), refuses a second instance with a
// message, writes its settings into the user's folders only, and ends with
// exit code 0 when the session asks it to close.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <dirent.h>
#include <unistd.h>

namespace {

bool CopyFolder(const QString& from, const QString& to)
{
    QDir source(from);
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + "/" + entry.fileName();
        if (entry.isDir()) {
            if (!CopyFolder(entry.filePath(), target))
                return false;
        } else if (!QFile::copy(entry.filePath(), target)) {
            return false;
        }
    }
    return true;
}

// Every file under a folder with its size and time, to see that nothing changed.
QStringList Listing(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files << it.filePath() + " " + QString::number(it.fileInfo().size()) + " " +
                     it.fileInfo().lastModified().toString(Qt::ISODateWithMs);
    }
    files.sort();
    return files;
}

// Whether the process catches SIGTERM (its handler is installed).
bool CatchesTerm(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return false;
}

// The offscreen platform reports raising a top-level window; with the
// agreement recorded the first one is the main window.
bool WaitForWindow(QProcess& process, int ms)
{
    QByteArray seen;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        process.waitForReadyRead(100);
        seen += process.readAll();
        if (seen.contains("does not support raise()"))
            return true;
        if (process.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

// The shared objects the process has loaded from this folder.
QStringList LoadedFrom(qint64 pid, const QString& folder)
{
    QFile maps(QString("/proc/%1/maps").arg(pid));
    QStringList libraries;
    if (!maps.open(QIODevice::ReadOnly))
        return libraries;
    const QString real = QFileInfo(folder).canonicalFilePath();
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromUtf8(line.mid(line.indexOf('/')));
        if (line.contains(".so") && path.startsWith(real + "/") && !libraries.contains(QFileInfo(path).fileName()))
            libraries << QFileInfo(path).fileName();
    }
    libraries.sort();
    return libraries;
}

class ProgramRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = dir.path() + "/home";
        ASSERT_TRUE(QDir().mkpath(home + "/.config/Quillon"));
        QFile agreement(home + "/.config/Quillon/Agreement.ini");
        ASSERT_TRUE(agreement.open(QIODevice::WriteOnly));
        agreement.write("[General]\nLicenseeKey=true\nPrivateKey=true\n");
        agreement.close();
        QDir().mkpath(dir.path() + "/run");
        QFile::setPermissions(dir.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", dir.path() + "/run");
        env.insert("HOME", home);
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "CORVALINK_FLEET"})
            env.remove(name);
    }
    void TearDown() override
    {
        // A folder made read-only for the run is writable again, to be removed.
        if (!readOnly.isEmpty())
            QProcess::execute("chmod", {"-R", "u+w", readOnly});
    }
    // Starts the program with its folder read-only, as a read-only install
    // lays it out: every file loses its write bits (0444), and a root user
    // runs it without the override that writes any file whatever its mode.
    void Start(QProcess& process, const QString& program, const QString& folder)
    {
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        readOnly = folder;
        QProcess::execute("chmod", {"-R", "a-w", folder});
        if (::geteuid() == 0) {
            process.setProgram("setpriv");
            process.setArguments({"--bounding-set", "-dac_override,-dac_read_search", program});
        } else {
            process.setProgram(program);
        }
        process.start();
        ASSERT_TRUE(process.waitForStarted(5000));
    }
    // The program folder, made from the build's as the build lays it out.
    QString CopyOfTheProgram()
    {
        const QString runtime = QStringLiteral(QUILLON_RUNTIME);
        const QString folder = dir.path() + "/program";
        QDir().mkpath(folder);
        for (const char* name : {"Quillon", "Language.xml", "DeviceFleet.json", "libtamblix.so", "libquendrel.so",
                                 "libcorvalink.so", "libplay.so", "libLog.so", "libcorvalink_net.so",
                                 "libquillon_http.so", "RootCert.cer", "DeviceWeb.pem", "DeviceWeb.key"})
            EXPECT_TRUE(QFile::copy(runtime + "/" + name, folder + "/" + name)) << name;
        for (const char* name : {"Config", "Resource", "User"})
            EXPECT_TRUE(CopyFolder(runtime + "/" + name, folder + "/" + name)) << name;
        return folder;
    }
    // Runs the program to its window and back out, as a session ending does,
    // and checks what it wrote where.
    void RunOnce(const QString& program, const QString& folder)
    {
        const QStringList before = Listing(folder);
        QProcess process;
        Start(process, program, folder);
        ASSERT_TRUE(WaitForWindow(process, 30000)) << process.readAll().toStdString();
        // Its libraries are those beside it, not the build's (the device library's
        // network module comes, from beside it too, once the fleet's loopback
        // cameras are served).
        QStringList loaded = LoadedFrom(process.processId(), folder);
        loaded.removeAll("libcorvalink_net.so");
        EXPECT_EQ((QStringList{"libLog.so", "libcorvalink.so", "libplay.so", "libquendrel.so", "libtamblix.so"}), loaded);
        EXPECT_FALSE(LoadedFrom(process.processId(), QStringLiteral(QUILLON_RUNTIME)).contains("libcorvalink_net.so"));
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        ASSERT_TRUE(process.waitForFinished(20000));
        const std::string output = process.readAll().toStdString();
        EXPECT_EQ(QProcess::NormalExit, process.exitStatus()) << output;
        EXPECT_EQ(0, process.exitCode()) << output;
        // The fleet beside it was read: the device library said nothing but, at
        // most, that a program beside this one already serves a loopback camera.
        for (const QString& line : QString::fromStdString(output).split('\n'))
            EXPECT_TRUE(!line.startsWith("corvalink:") || line.contains("taken by another program"))
                << line.toStdString();
        // Nothing was written beside the program; the settings are the user's.
        EXPECT_EQ(before, Listing(folder));
        // The user's copy of the read-only shipped file is the user's own.
        QFile settings(home + "/.config/Quillon/Config/Configuration.xml");
        EXPECT_EQ(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser, settings.permissions());
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        const QByteArray saved = settings.readAll();
        EXPECT_TRUE(saved.contains("<UIConfig>"));
        EXPECT_TRUE(saved.contains("<APPConfig")); // the tool list, saved at the exit
    }

    QTemporaryDir dir;
    QString home;
    QString readOnly;
    QProcessEnvironment env;
};

TEST_F(ProgramRunTest, SingleInstanceAndOrderlyEnd)
{
    const QString folder = CopyOfTheProgram();
    QProcess first;
    Start(first, folder + "/Quillon", folder);
    ASSERT_TRUE(WaitForWindow(first, 30000));
    EXPECT_TRUE(QFile::exists(dir.path() + "/run/Quillon.lock"));

    // A second start shows its message and waits for the user instead of a
    // window. It finds the first before it touches the settings: a file the
    // first owns stays as it is, even one a start would set aside.
    const QString settings = home + "/.config/Quillon/Config/Configuration.xml";
    const QByteArray unreadable = "<Setting><UIConfig>";
    QByteArray usable;
    auto write = [&settings](const QByteArray& bytes) {
        QFile out(settings);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    };
    {
        QFile in(settings);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        usable = in.readAll();
    }
    write(unreadable);
    QProcess second;
    Start(second, folder + "/Quillon", folder);
    EXPECT_FALSE(second.waitForFinished(1000));
    // Asked to close, it ends from its message: everything before it has run.
    QElapsedTimer waited;
    waited.start();
    while (!CatchesTerm(second.processId()) && waited.elapsed() < 10000)
        QThread::msleep(1);
    ::kill(static_cast<pid_t>(second.processId()), SIGTERM);
    ASSERT_TRUE(second.waitForFinished(20000)) << second.readAll().toStdString();
    EXPECT_EQ(0, second.exitCode());
    QFile kept(settings);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(unreadable.toStdString(), kept.readAll().toStdString());
    EXPECT_FALSE(QFile::exists(settings + ".bad"));
    write(usable);

    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(10000)) << first.readAll().toStdString();
    EXPECT_EQ(QProcess::NormalExit, first.exitStatus());
    EXPECT_EQ(0, first.exitCode()) << first.readAll().toStdString();
    EXPECT_FALSE(QDir(home + "/.local/share/Quillon/CrashDump").exists() &&
                 !QDir(home + "/.local/share/Quillon/CrashDump").entryList(QDir::Files).isEmpty());

    // The lock went with it: the next start runs, from its folder alone.
    RunOnce(folder + "/Quillon", folder);
}

// A second start on the same home folder from an environment without the
// runtime folder (su, ssh, cron), or with another one, finds the running
// program: no window of its own, and the settings the first owns stay as
// they are, even a file a start would set aside.
TEST_F(ProgramRunTest, ASecondStartOnTheSameHomeFindsTheFirstWhateverItsRuntimeFolder)
{
    const QString folder = CopyOfTheProgram();
    QProcess first;
    Start(first, folder + "/Quillon", folder);
    ASSERT_TRUE(WaitForWindow(first, 30000));
    const QString settings = home + "/.config/Quillon/Config/Configuration.xml";
    QFile in(settings);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray usable = in.readAll();
    in.close();
    const QByteArray unreadable = "<Setting><UIConfig>";
    auto write = [&settings](const QByteArray& bytes) {
        QFile out(settings);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    };
    write(unreadable);
    const QProcessEnvironment firstEnv = env;
    QDir().mkpath(dir.path() + "/tmp");
    QDir().mkpath(dir.path() + "/run2");
    QFile::setPermissions(dir.path() + "/run2", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const char* runtime : {"", "run2"}) {
        SCOPED_TRACE(*runtime ? runtime : "no runtime folder");
        env = firstEnv;
        env.insert("TMPDIR", dir.path() + "/tmp");
        if (*runtime)
            env.insert("XDG_RUNTIME_DIR", dir.path() + "/" + runtime);
        else
            env.remove("XDG_RUNTIME_DIR");
        QProcess second;
        Start(second, folder + "/Quillon", folder);
        // A copy running beside the first would show its main window.
        EXPECT_FALSE(WaitForWindow(second, 15000));
        ::kill(static_cast<pid_t>(second.processId()), SIGTERM);
        ASSERT_TRUE(second.waitForFinished(20000)) << second.readAll().toStdString();
        EXPECT_EQ(0, second.exitCode());
        QFile kept(settings);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(unreadable.toStdString(), kept.readAll().toStdString());
        EXPECT_FALSE(QFile::exists(settings + ".bad"));
    }
    env = firstEnv;
    write(usable);
    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(10000)) << first.readAll().toStdString();
    EXPECT_EQ(0, first.exitCode());
}

// A relative home, started in its parent: the files go under that home, not
// under the program's folder the start moves to, so the agreement recorded
// there holds and a second start on it (with no runtime folder of its own to
// meet the first at) finds the first. A relative XDG folder is ignored.
TEST_F(ProgramRunTest, TwoStartsOnARelativeHomeMeetThere)
{
    const QString folder = CopyOfTheProgram();
    env.insert("HOME", "home");
    env.insert("XDG_CONFIG_HOME", "elsewhere");
    QProcess first;
    first.setWorkingDirectory(dir.path());
    Start(first, folder + "/Quillon", folder);
    ASSERT_TRUE(WaitForWindow(first, 30000)) << first.readAll().toStdString();
    EXPECT_TRUE(QFile::exists(home + "/.config/Quillon/Config/Configuration.xml"));
    EXPECT_TRUE(QFile::exists(home + "/.config/Quillon/Quillon.lock"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/elsewhere"));

    env.remove("XDG_RUNTIME_DIR");
    QDir().mkpath(dir.path() + "/tmp");
    env.insert("TMPDIR", dir.path() + "/tmp");
    QProcess second;
    second.setWorkingDirectory(dir.path());
    Start(second, folder + "/Quillon", folder);
    EXPECT_FALSE(WaitForWindow(second, 15000));
    ::kill(static_cast<pid_t>(second.processId()), SIGTERM);
    ASSERT_TRUE(second.waitForFinished(20000)) << second.readAll().toStdString();
    EXPECT_EQ(0, second.exitCode());

    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(20000)) << first.readAll().toStdString();
    EXPECT_EQ(0, first.exitCode());
    EXPECT_FALSE(QFileInfo::exists(folder + "/home"));
}

// A home folder whose name is no text in the locale's encoding ("caf" and
// the byte E9 under UTF-8): the program says it cannot use it, naming it,
// and ends without making a look-alike folder or writing anything there.
TEST_F(ProgramRunTest, AHomeWhoseNameIsNoTextIsRefusedWithoutAStrayFolder)
{
    const QString folder = CopyOfTheProgram();
    env.insert("LC_ALL", "C.UTF-8");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The name's byte cannot pass through a QString: the shell sets it.
    process.start("sh", {"-c", "HOME=\"$1$(printf '\\351')\" exec \"$2\"", "sh", dir.path() + "/caf",
                         folder + "/Quillon"});
    ASSERT_TRUE(process.waitForStarted(5000));
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    while (!output.contains("caf\\xE9/.config/Quillon") && timer.elapsed() < 30000 &&
           process.state() == QProcess::Running) {
        process.waitForReadyRead(100);
        output += process.readAll();
    }
    EXPECT_TRUE(output.contains("cannot use this folder")) << output.toStdString();
    EXPECT_TRUE(output.contains("caf\\xE9/.config/Quillon")) << output.toStdString();
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_NE(0, process.exitCode());
    // Nothing beside the test's own folders, in the real name or a look-alike.
    QStringList made;
    if (DIR* listing = opendir(QFile::encodeName(dir.path()).constData())) {
        while (const dirent* entry = readdir(listing))
            if (std::strncmp(entry->d_name, "caf", 3) == 0)
                made << QString::fromLatin1(QByteArray(entry->d_name).toHex());
        closedir(listing);
    }
    EXPECT_TRUE(made.isEmpty()) << made.join(',').toStdString();
}

TEST_F(ProgramRunTest, CloseSignalDuringTheStartEndsItInOrder)
{
    const QString folder = CopyOfTheProgram();
    QProcess process;
    Start(process, folder + "/Quillon", folder);
    // As soon as the program handles the signal, well before its window exists.
    QElapsedTimer timer;
    timer.start();
    while (!CatchesTerm(process.processId()) && timer.elapsed() < 10000)
        QThread::msleep(1);
    ASSERT_TRUE(CatchesTerm(process.processId()));
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(20000));
    const std::string output = process.readAll().toStdString();
    EXPECT_EQ(QProcess::NormalExit, process.exitStatus()) << output;
    EXPECT_EQ(0, process.exitCode()) << output;
}

TEST_F(ProgramRunTest, InstalledUnderAPrefixItRunsFromThereReadOnly)
{
    const QString prefix = dir.path() + "/prefix";
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(CMAKE_COMMAND), {"--install", QStringLiteral(QUILLON_BINARY_DIR), "--prefix", prefix});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(0, install.exitCode()) << install.readAll().toStdString();
    // The program's link in bin, its folder with everything it reads.
    const QString folder = prefix + "/lib/quillon";
    EXPECT_EQ(QFileInfo(folder + "/Quillon").canonicalFilePath(), QFileInfo(prefix + "/bin/Quillon").canonicalFilePath());
    for (const char* name : {"Language.xml", "DeviceFleet.json", "Config/Configuration.xml", "Config/DevType.xml",
                             "Config/StyleSheet.css", "Resource/main.ico", "User/PrivacyPolicy.txt",
                             "BatchModeTemplate.xlsx", "template/ProjectTemplate-New-SIP.xlsx",
                             "Config/Transform_1.json", "Skin/Default/nullvalue.png"})
        EXPECT_TRUE(QFile::exists(folder + "/" + name)) << name;
    RunOnce(prefix + "/bin/Quillon", prefix);
}

} // namespace
