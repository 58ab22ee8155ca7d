#include "othertool/SevenZip.h"

#include "base/SFTraceLog.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QRegularExpression>

namespace {

QMutex g_programMutex;
QString g_program = QStringLiteral("7z");
// Large packages on slow disks still end well within this.
const int kRunLimitMs = 10 * 60 * 1000;

// A link shows as a Unix mode starting with "l" in the attributes ("A lrwxrwxrwx").
bool IsLinkAttribute(const QString& attributes)
{
    static const QRegularExpression unixLink(QStringLiteral("(^|\\s)l[rwxsStT-]{9}(\\s|$)"));
    return unixLink.match(attributes).hasMatch();
}

} // namespace

void CSevenZip::SetProgram(const QString& program)
{
    QMutexLocker lock(&g_programMutex);
    g_program = program;
}

QString CSevenZip::GetProgram()
{
    QMutexLocker lock(&g_programMutex);
    return g_program;
}

bool CSevenZip::IsSafeEntryPath(const QString& path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')))
        return false;
    if (path.size() >= 2 && path[1] == QLatin1Char(':'))
        return false;
    const QStringList parts = path.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    for (const QString& part : parts) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

int CSevenZip::Run(const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(GetProgram(), arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(30000)) {
        SF_TRACE_LOG(2, "7z could not be started: %s", process.errorString().toUtf8().constData());
        return SEVENZIP_MISSING;
    }
    // Nothing is ever typed in: a password question ends with end of input.
    process.closeWriteChannel();
    if (!process.waitForFinished(kRunLimitMs)) {
        process.kill();
        process.waitForFinished(5000);
        SF_TRACE_LOG(2, "%s", "7z did not end in time");
        return SEVENZIP_FAILED;
    }
    const QByteArray out = process.readAll();
    if (output)
        *output = out;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        SF_TRACE_LOG(2, "7z ended with %d: %s", process.exitCode(), out.right(512).constData());
        return SEVENZIP_FAILED;
    }
    return SEVENZIP_OK;
}

int CSevenZip::CheckEntries(const QString& archive)
{
    QByteArray listing;
    const int result = Run({QStringLiteral("l"), QStringLiteral("-slt"), QFileInfo(archive).absoluteFilePath()},
                           &listing);
    if (result != SEVENZIP_OK)
        return result;
    // The archive's own record comes before the "----------" line.
    const QStringList lines = QString::fromUtf8(listing).split(QLatin1Char('\n'));
    bool inEntries = false;
    int entries = 0;
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        if (!inEntries) {
            inEntries = line.startsWith(QLatin1String("----------"));
            continue;
        }
        const int equals = line.indexOf(QLatin1String(" = "));
        if (equals < 0)
            continue;
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 3);
        if (key == QLatin1String("Path")) {
            ++entries;
            if (!IsSafeEntryPath(value)) {
                SF_TRACE_LOG(2, "Archive refused, entry path %s", value.toUtf8().constData());
                return SEVENZIP_UNSAFE;
            }
        } else if ((key == QLatin1String("Attributes") && IsLinkAttribute(value)) ||
                   ((key == QLatin1String("Symbolic Link") || key == QLatin1String("Hard Link")) &&
                    !value.trimmed().isEmpty())) {
            SF_TRACE_LOG(2, "%s", "Archive refused, it holds a link");
            return SEVENZIP_UNSAFE;
        }
    }
    return inEntries && entries > 0 ? SEVENZIP_OK : SEVENZIP_FAILED;
}

int CSevenZip::Extract(const QString& archive, const QString& folder, const QString& filter)
{
    const int checked = CheckEntries(archive);
    if (checked != SEVENZIP_OK)
        return checked;
    QStringList arguments;
    arguments << (filter.isEmpty() ? QStringLiteral("x") : QStringLiteral("e"))
              << QFileInfo(archive).absoluteFilePath() << QStringLiteral("-o") + folder;
    if (!filter.isEmpty())
        arguments << filter;
    arguments << QStringLiteral("-r") << QStringLiteral("-y") << QStringLiteral("-aos");
    return Run(arguments, nullptr);
}

int CSevenZip::Add(const QString& archive, const QStringList& files)
{
    if (files.isEmpty())
        return SEVENZIP_FAILED;
    // Absolute paths: nothing the caller names can read as a switch.
    QStringList arguments{QStringLiteral("a"), QStringLiteral("-t7z"), QFileInfo(archive).absoluteFilePath()};
    for (const QString& file : files)
        arguments << QFileInfo(file).absoluteFilePath();
    arguments << QStringLiteral("-mx=0");
    return Run(arguments, nullptr);
}
