#pragma once
// The resource generator run by a test on a list of its own: the list is
// written to listPath and the pictures go to outDir. The test target defines
// QUILLON_RESGEN, the generator's path.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

struct ResGenRun {
    int exitCode = -1; // -1: the list could not be written or the generator did not finish
    QString errors;
};

inline ResGenRun RunResGen(const QString& outDir, const QString& listPath, const QByteArray& list)
{
    ResGenRun run;
    QFile f(listPath);
    if (!f.open(QIODevice::WriteOnly) || f.write(list) != list.size())
        return run;
    f.close();
    QProcess p;
    p.start(QStringLiteral(QUILLON_RESGEN), {outDir, listPath});
    if (!p.waitForFinished(30000))
        return run;
    run.exitCode = p.exitCode();
    run.errors = QString::fromLocal8Bit(p.readAllStandardError());
    return run;
}
