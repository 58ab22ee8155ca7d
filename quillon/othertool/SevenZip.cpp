#include "othertool/SevenZip.h"

#include "base/SFTraceLog.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <functional>
#include <set>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QMutex g_programMutex;
QString g_program = QStringLiteral("7z");
// Large packages on slow disks still end well within this.
const int kRunLimitMs = 10 * 60 * 1000;
// How often a run looks at its stop.
const int kPollMs = 50;
// A run whose output the caller refused.
const int kRefused = -1;
// A run that its watch ended.
const int kWatchEnded = -2;
// How often an unpacking's folder is measured.
const int kWatchMs = 100;

// The process groups of the 7z runs of this process.
QMutex g_runningMutex;
std::set<qint64> g_running;

// 7z in a process group of its own, killed when the thread that started it
// ends (a killed program included), so it never writes on after us.
class CGroupProcess : public QProcess
{
public:
    explicit CGroupProcess(uint64_t fileLimit) : m_parent(::getpid()), m_fileLimit(fileLimit) {}

protected:
    void setupChildProcess() override
    {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The program ended before the line above: nobody would end this one.
        if (::getppid() != m_parent)
            ::_exit(127);
        // No file it writes grows past the limit: the kernel ends it first.
        if (m_fileLimit != UINT64_MAX) {
            struct rlimit limit;
            limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(m_fileLimit);
            ::signal(SIGXFSZ, SIG_DFL);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(127);
        }
    }

private:
    const pid_t m_parent;
    const uint64_t m_fileLimit;
};

// What a folder holds: the bytes of its files, as the listing counts them (a
// small file takes a whole block on disk, which no listing shows), and the
// largest file. Links are not followed.
struct FolderBytes {
    uint64_t total = 0;
    uint64_t largest = 0;
};

void Measure(const std::string& folder, FolderBytes& bytes, int depth)
{
    if (depth > 64)
        return;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = folder + "/" + name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            Measure(path, bytes, depth + 1);
        } else {
            const uint64_t size = static_cast<uint64_t>(info.st_size);
            bytes.total += size;
            bytes.largest = std::max(bytes.largest, size);
        }
    }
    ::closedir(dir);
}

FolderBytes Measure(const QString& folder)
{
    FolderBytes bytes;
    Measure(folder.toStdString(), bytes, 0);
    return bytes;
}

void KillGroup(qint64 pid)
{
    if (pid > 0)
        ::kill(-static_cast<pid_t>(pid), SIGKILL);
}

// Runs 7z; output (when set) sees its output as it comes and returns false to
// end the run at once (kRefused).
// watch (when set) is asked every kWatchMs whether the run may go on; a no
// ends it at once (kWatchEnded). fileLimit bounds each file 7z writes.
int Run(const QStringList& arguments, const std::function<bool(const QByteArray&)>& output,
        const SevenZipStopPtr& stop, const std::function<bool()>& watch = nullptr, uint64_t fileLimit = UINT64_MAX)
{
    CGroupProcess process(fileLimit);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(CSevenZip::GetProgram(), arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(30000)) {
        SF_TRACE_LOG(2, "7z could not be started: %s", process.errorString().toUtf8().constData());
        return SEVENZIP_MISSING;
    }
    const qint64 pid = process.processId();
    {
        QMutexLocker lock(&g_runningMutex);
        g_running.insert(pid);
    }
    // Nothing is ever typed in: a password question ends with end of input.
    process.closeWriteChannel();
    QByteArray tail; // the end of what it said, for the log
    int result = SEVENZIP_OK;
    bool ended = false;
    QElapsedTimer clock;
    clock.start();
    qint64 watched = 0;
    while (!ended) {
        const bool ready = process.waitForReadyRead(kPollMs);
        const QByteArray chunk = process.readAll();
        if (!chunk.isEmpty()) {
            tail = (tail + chunk).right(512);
            if (output && !output(chunk)) {
                result = kRefused;
                break;
            }
        }
        if (stop && stop->IsStopped()) {
            result = SEVENZIP_STOPPED;
            break;
        }
        if (watch && clock.elapsed() - watched >= kWatchMs) {
            watched = clock.elapsed();
            if (!watch()) {
                result = kWatchEnded;
                break;
            }
        }
        if (!ready && process.state() == QProcess::NotRunning) {
            const QByteArray rest = process.readAll();
            if (!rest.isEmpty()) {
                tail = (tail + rest).right(512);
                if (output && !output(rest)) {
                    result = kRefused;
                    break;
                }
            }
            ended = true;
        } else if (clock.elapsed() > kRunLimitMs) {
            SF_TRACE_LOG(2, "%s", "7z did not end in time");
            result = SEVENZIP_FAILED;
            break;
        }
    }
    if (!ended) {
        KillGroup(pid);
        process.waitForFinished(5000);
    }
    {
        QMutexLocker lock(&g_runningMutex);
        g_running.erase(pid);
    }
    if (result != SEVENZIP_OK)
        return result;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        SF_TRACE_LOG(2, "7z ended with %d: %s", process.exitCode(), tail.constData());
        return SEVENZIP_FAILED;
    }
    return SEVENZIP_OK;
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
    return CSevenZipListReader::IsSafeEntryPath(path.toStdString());
}

int CSevenZip::Running()
{
    QMutexLocker lock(&g_runningMutex);
    return static_cast<int>(g_running.size());
}

int CSevenZip::CheckEntries(const QString& archive)
{
    return CheckEntries(archive, SevenZipLimits(), nullptr);
}

int CSevenZip::CheckEntries(const QString& archive, const SevenZipLimits& limits, const SevenZipStopPtr& stop,
                            CSevenZipListReader* reader)
{
    CSevenZipListReader own(limits);
    CSevenZipListReader& listing = reader ? *reader : own;
    listing = CSevenZipListReader(limits);
    const int ran = Run({QStringLiteral("l"), QStringLiteral("-slt"), QFileInfo(archive).absoluteFilePath()},
                        [&listing](const QByteArray& chunk) { return listing.Feed(chunk.constData(), size_t(chunk.size())); },
                        stop);
    // A listing that failed: 7z could not open it, or asked for the password
    // of encrypted headers (perhaps on a last line without end).
    if (ran == SEVENZIP_FAILED) {
        if (listing.Finish() == SEVENZIP_LISTING_ENCRYPTED)
            return SEVENZIP_ENCRYPTED;
        SF_TRACE_LOG(2, "%s", "Archive refused, 7z could not open it");
        return SEVENZIP_NOT_OPENED;
    }
    if (ran != SEVENZIP_OK && ran != kRefused)
        return ran;
    switch (ran == SEVENZIP_OK ? listing.Finish() : listing.Result()) {
    case SEVENZIP_LISTING_OK:
        return SEVENZIP_OK;
    case SEVENZIP_LISTING_UNSAFE:
        SF_TRACE_LOG(2, "Archive refused, entry %s", listing.RefusedPath().c_str());
        return SEVENZIP_UNSAFE;
    case SEVENZIP_LISTING_TOO_MANY:
        SF_TRACE_LOG(2, "Archive refused, more than %llu entries", static_cast<unsigned long long>(limits.maxEntries));
        return SEVENZIP_TOO_MANY;
    case SEVENZIP_LISTING_TOO_LARGE:
        SF_TRACE_LOG(2, "%s", "Archive refused, it holds more than it may");
        return SEVENZIP_TOO_LARGE;
    case SEVENZIP_LISTING_WRONG_TYPE:
        SF_TRACE_LOG(2, "Archive refused, it is no %s archive", limits.type.c_str());
        return SEVENZIP_WRONG_TYPE;
    case SEVENZIP_LISTING_ENCRYPTED:
        SF_TRACE_LOG(2, "%s", "Archive refused, it is encrypted");
        return SEVENZIP_ENCRYPTED;
    default:
        return SEVENZIP_FAILED;
    }
}

int CSevenZip::Extract(const QString& archive, const QString& folder, const QString& filter,
                       const SevenZipLimits& limits, const SevenZipStopPtr& stop)
{
    const int checked = CheckEntries(archive, limits, stop);
    if (checked != SEVENZIP_OK)
        return checked;
    QStringList arguments;
    arguments << (filter.isEmpty() ? QStringLiteral("x") : QStringLiteral("e"))
              << QFileInfo(archive).absoluteFilePath() << QStringLiteral("-o") + folder;
    if (!filter.isEmpty())
        arguments << filter;
    arguments << QStringLiteral("-r") << QStringLiteral("-y") << QStringLiteral("-aos");
    const uint64_t maxTotal = std::min(limits.maxTotalBytes, limits.maxUnpackedBytes);
    const uint64_t maxEntry = std::min(limits.maxEntryBytes, limits.maxUnpackedBytes);
    std::function<bool()> watch;
    uint64_t before = 0;
    if (maxTotal != UINT64_MAX) {
        before = Measure(folder).total;
        watch = [&folder, maxTotal, before]() {
            const uint64_t now = Measure(folder).total;
            return now <= before || now - before <= maxTotal;
        };
    }
    const int ran = Run(arguments, nullptr, stop, watch, maxEntry);
    if (ran == SEVENZIP_STOPPED || ran == SEVENZIP_MISSING)
        return ran;
    // Past a bound however 7z ended: ended by the watch or the kernel, or
    // done before the watch looked.
    const FolderBytes after = Measure(folder);
    const bool overTotal = after.total > before && after.total - before > maxTotal;
    if (ran == kWatchEnded || (maxTotal != UINT64_MAX && overTotal) ||
        (ran != SEVENZIP_OK && maxEntry != UINT64_MAX && after.largest >= maxEntry)) {
        SF_TRACE_LOG(2, "%s", "Archive refused while unpacking, it holds more than it may");
        return SEVENZIP_TOO_LARGE;
    }
    return ran;
}

int CSevenZip::Add(const QString& archive, const QStringList& files, const SevenZipStopPtr& stop)
{
    if (files.isEmpty())
        return SEVENZIP_FAILED;
    // Absolute paths: nothing the caller names can read as a switch.
    QStringList arguments{QStringLiteral("a"), QStringLiteral("-t7z"), QFileInfo(archive).absoluteFilePath()};
    for (const QString& file : files)
        arguments << QFileInfo(file).absoluteFilePath();
    arguments << QStringLiteral("-mx=0");
    return Run(arguments, nullptr, stop);
}
