// The program's start loads no HTTP or TLS library: they come with its
// network modules on the first use of HTTP. The build's program runs to its
// main window with its own fleet and stays there a moment (the device list
// searches meanwhile).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// File names of the shared objects mapped into the process.
QStringList Libraries(qint64 pid)
{
    QFile maps(QString("/proc/%1/maps").arg(pid));
    QStringList names;
    if (!maps.open(QIODevice::ReadOnly))
        return names;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.lastIndexOf('/');
        const QString name = QString::fromUtf8(line.mid(slash + 1));
        if (slash >= 0 && name.contains(".so") && !names.contains(name))
            names << name;
    }
    return names;
}

TEST(ProgramStart, NoNetworkLibraryIsLoaded)
{
    QTemporaryDir dir;
    const QString home = dir.path() + "/home";
    ASSERT_TRUE(QDir().mkpath(home + "/.config/Quillon"));
    QFile agreement(home + "/.config/Quillon/Agreement.ini");
    ASSERT_TRUE(agreement.open(QIODevice::WriteOnly));
    agreement.write("[General]\nLicenseeKey=true\nPrivateKey=true\n");
    agreement.close();
    QDir().mkpath(dir.path() + "/run");
    QFile::setPermissions(dir.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", dir.path() + "/run");
    env.insert("HOME", home);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "CORVALINK_FLEET"})
        env.remove(name);

    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(QUILLON_RUNTIME) + "/Quillon", QStringList());
    ASSERT_TRUE(process.waitForStarted(5000));
    // The offscreen platform reports raising the main window.
    QByteArray seen;
    QElapsedTimer timer;
    timer.start();
    while (!seen.contains("does not support raise()") && process.state() == QProcess::Running &&
           timer.elapsed() < 30000) {
        process.waitForReadyRead(100);
        seen += process.readAll();
    }
    ASSERT_TRUE(seen.contains("does not support raise()")) << seen.toStdString();
    QThread::msleep(1000);

    const QStringList loaded = Libraries(process.processId());
    EXPECT_TRUE(loaded.contains("libcorvalink.so")) << loaded.join(' ').toStdString();
    for (const QString& name : loaded)
        EXPECT_FALSE(name.startsWith("libPoco") || name.startsWith("libssl.") || name == "libcorvalink_net.so" ||
                     name == "libquillon_http.so")
            << name.toStdString();

    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(0, process.exitCode()) << process.readAll().toStdString();
}

}  // namespace
