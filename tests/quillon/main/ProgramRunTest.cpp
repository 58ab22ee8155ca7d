// The program itself, started from a copy of its folder: it runs with the
// acceptance recorded, refuses a second instance with a message, and ends
// with exit code 0 when the session asks it to close.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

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

class ProgramRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString runtime = QStringLiteral(QUILLON_RUNTIME);
        ASSERT_TRUE(QFile::exists(runtime + "/Quillon"));
        folder = dir.path() + "/program";
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const char* name : {"Quillon", "Language.xml", "DeviceFleet.json"})
            ASSERT_TRUE(QFile::copy(runtime + "/" + name, folder + "/" + name)) << name;
        for (const char* name : {"Config", "Resource", "User"})
            ASSERT_TRUE(CopyFolder(runtime + "/" + name, folder + "/" + name)) << name;
        QFile agreement(folder + "/Agreement.ini");
        ASSERT_TRUE(agreement.open(QIODevice::WriteOnly));
        agreement.write("[General]\nLicenseeKey=true\nPrivateKey=true\n");
        agreement.close();
        QDir().mkpath(dir.path() + "/run");
        QFile::setPermissions(dir.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", dir.path() + "/run");
    }
    void Start(QProcess& process)
    {
        process.setProcessEnvironment(env);
        process.setProgram(folder + "/Quillon");
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start();
        ASSERT_TRUE(process.waitForStarted(5000));
    }
    QTemporaryDir dir;
    QString folder;
    QProcessEnvironment env;
};

TEST_F(ProgramRunTest, SingleInstanceAndOrderlyEnd)
{
    QProcess first;
    Start(first);
    ASSERT_TRUE(WaitForWindow(first, 30000));
    EXPECT_TRUE(QFile::exists(dir.path() + "/run/Quillon.lock"));

    // A second start shows its message and waits for the user instead of a window.
    QProcess second;
    Start(second);
    EXPECT_FALSE(second.waitForFinished(1000));
    second.kill();
    second.waitForFinished(3000);

    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(10000)) << first.readAll().toStdString();
    EXPECT_EQ(QProcess::NormalExit, first.exitStatus());
    EXPECT_EQ(0, first.exitCode()) << first.readAll().toStdString();
    EXPECT_FALSE(QDir(folder + "/CrashDump").exists() &&
                 !QDir(folder + "/CrashDump").entryList(QDir::Files).isEmpty());

    // The lock went with it: the next start runs.
    QProcess third;
    Start(third);
    ASSERT_TRUE(WaitForWindow(third, 30000));
    ::kill(static_cast<pid_t>(third.processId()), SIGTERM);
    ASSERT_TRUE(third.waitForFinished(10000));
    EXPECT_EQ(0, third.exitCode()) << third.readAll().toStdString();
}

TEST_F(ProgramRunTest, CloseSignalDuringTheStartEndsItInOrder)
{
    QProcess process;
    Start(process);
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

} // namespace
