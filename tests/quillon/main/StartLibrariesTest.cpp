// The program's start loads no HTTP or TLS library: they come with its
// network modules on the first use of HTTP. The build's program runs to its
// main window with its own fleet and stays there a moment (the device list
// searches meanwhile).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// The libraries loaded once the program shows its main window, started on the
// fleet at fleetPath (empty: the default one beside it).
QStringList LoadedAtStart(const QString& base, const QString& fleetPath)
{
    const QString home = base + "/home";
    QDir().mkpath(home + "/.config/Quillon");
    QFile agreement(home + "/.config/Quillon/Agreement.ini");
    if (agreement.open(QIODevice::WriteOnly))
        agreement.write("[General]\nLicenseeKey=true\nPrivateKey=true\n");
    agreement.close();
    QDir().mkpath(base + "/run");
    QFile::setPermissions(base + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", base + "/run");
    env.insert("HOME", home);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "CORVALINK_FLEET"})
        env.remove(name);
    if (!fleetPath.isEmpty())
        env.insert("CORVALINK_FLEET", fleetPath);

    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(QUILLON_RUNTIME) + "/Quillon", QStringList());
    EXPECT_TRUE(process.waitForStarted(5000));
    // The offscreen platform reports raising the main window.
    QByteArray seen;
    QElapsedTimer timer;
    timer.start();
    while (!seen.contains("does not support raise()") && process.state() == QProcess::Running &&
           timer.elapsed() < 30000) {
        process.waitForReadyRead(100);
        seen += process.readAll();
    }
    EXPECT_TRUE(seen.contains("does not support raise()")) << seen.toStdString();
    QThread::msleep(1000);
    const QStringList loaded = Libraries(process.processId());
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    EXPECT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(0, process.exitCode()) << process.readAll().toStdString();
    return loaded;
}

// The program's own HTTP module never comes with the start. The device
// library's comes with a fleet that has loopback devices, whose web service
// it opens when it loads the fleet (the default fleet has some), and only then.
TEST(ProgramStart, NoNetworkLibraryIsLoadedButForTheFleetsWebService)
{
    QTemporaryDir dir;
    QFile shipped(QStringLiteral(QUILLON_RUNTIME) + "/DeviceFleet.json");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QJsonObject fleet = QJsonDocument::fromJson(shipped.readAll()).object();
    QJsonArray kept;
    for (const QJsonValue& device : fleet["devices"].toArray())
        if (!device.toObject()["ip"].toString().startsWith("127."))
            kept.append(device);
    ASSERT_LT(kept.size(), fleet["devices"].toArray().size());
    fleet["devices"] = kept;
    QFile withoutLoopback(dir.path() + "/NoLoopbackFleet.json");
    ASSERT_TRUE(withoutLoopback.open(QIODevice::WriteOnly));
    withoutLoopback.write(QJsonDocument(fleet).toJson());
    withoutLoopback.close();

    const struct
    {
        QString fleet;
        bool webService;
    } cases[] = {{withoutLoopback.fileName(), false}, {QString(), true}};
    int round = 0;
    for (const auto& c : cases) {
        const QStringList loaded = LoadedAtStart(dir.path() + "/" + QString::number(round++), c.fleet);
        EXPECT_TRUE(loaded.contains("libcorvalink.so")) << loaded.join(' ').toStdString();
        EXPECT_EQ(c.webService, loaded.contains("libcorvalink_net.so")) << loaded.join(' ').toStdString();
        for (const QString& name : loaded) {
            EXPECT_NE("libquillon_http.so", name.toStdString());
            if (!c.webService) {
                EXPECT_FALSE(name.startsWith("libPoco") || name.startsWith("libssl.")) << name.toStdString();
            }
        }
    }
}

}  // namespace
