// In this file: CCloudPackageImport.
#include "cloudupgrade/CloudPackageFile.h"

#include "safefile/SFSafeFile.h"
#include "base/SFTraceLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const char kScratchPrefix[] = "quillon-cloud-";

uint64_t SystemFreeBytes(const std::string& folder)
{
    struct statvfs fs {};
    if (::statvfs(folder.c_str(), &fs) != 0)
        return 0;
    return static_cast<uint64_t>(fs.f_bavail) * static_cast<uint64_t>(fs.f_frsize);
}

bool SameFileSystem(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

int FromSevenZip(int result)
{
    switch (result) {
    case SEVENZIP_OK: return CLOUD_PACKAGE_OK;
    case SEVENZIP_MISSING: return CLOUD_PACKAGE_NO_7Z;
    case SEVENZIP_UNSAFE: return CLOUD_PACKAGE_UNSAFE;
    case SEVENZIP_TOO_MANY: return CLOUD_PACKAGE_TOO_MANY;
    case SEVENZIP_TOO_LARGE: return CLOUD_PACKAGE_TOO_LARGE;
    case SEVENZIP_STOPPED: return CLOUD_PACKAGE_STOPPED;
    case SEVENZIP_WRONG_TYPE: return CLOUD_PACKAGE_NOT_7Z;
    case SEVENZIP_ENCRYPTED: return CLOUD_PACKAGE_ENCRYPTED;
    case SEVENZIP_NOT_OPENED: return CLOUD_PACKAGE_NOT_OPENED;
    default: return CLOUD_PACKAGE_FAILED;
    }
}

std::string TempFolder(const std::string& given)
{
    return given.empty() ? QDir::tempPath().toStdString() : given;
}

} // namespace

bool WriteCloudDeviceList(const std::string& path, const std::vector<CloudListEntry>& entries,
                          const std::vector<std::string>& captions)
{
    SF_SOFT_BASE::CSFReplaceFile writer(path);
    return writer.Open() && writer.Write(FormatCloudDeviceList(entries, captions)) && writer.Commit();
}

int ExportCloudPackage(const std::string& archive, const std::string& downloadFolder,
                       std::vector<CloudListEntry> entries, const std::vector<std::string>& captions,
                       const SevenZipStopPtr& stop)
{
    QStringList files;
    for (CloudListEntry& e : entries) {
        if (e.downloadStatus != CLOUD_DOWNLOADED)
            continue;
        const QString file = QString::fromStdString(downloadFolder + "/" + e.upgradeFileName);
        // A package that has gone is no longer downloaded.
        if (!IsBareFileName(e.upgradeFileName) || !QFileInfo(file).isFile()) {
            e.downloadStatus = CLOUD_NOT_DOWNLOADED;
            e.upgradeFileName.clear();
            continue;
        }
        if (!files.contains(file))
            files << file;
    }
    const std::string listPath = downloadFolder + "/" + kCloudDeviceListName;
    if (!WriteCloudDeviceList(listPath, entries, captions))
        return CLOUD_PACKAGE_LIST_IN_USE;
    if (stop && stop->IsStopped())
        return CLOUD_PACKAGE_STOPPED;
    // 7z makes the package under the replace's temporary name beside the
    // target; the replace syncs it and renames it over the old one.
    SF_SOFT_BASE::CSFReplaceFile package(archive);
    if (!package.OpenForOutsideWriter())
        return CLOUD_PACKAGE_FAILED;
    const QString temp = QString::fromStdString(package.TempPath());
    // One 7z run per file, the firmware in the order of the lines, the
    // device-list file last. A file that does not go in (a full disk, say)
    // ends the export with the old package kept: a package that says it
    // carries a firmware file it lacks would lose that file unnoticed.
    files << QString::fromStdString(listPath);
    for (const QString& file : files) {
        const int added = CSevenZip::Add(temp, QStringList{file}, stop);
        if (added != SEVENZIP_OK) {
            SF_TRACE_LOG(2, "File %s not packed (%d)", file.toUtf8().constData(), added);
            return FromSevenZip(added);
        }
    }
    return package.Commit() ? CLOUD_PACKAGE_OK : CLOUD_PACKAGE_FAILED;
}

CCloudPackageImport::CCloudPackageImport(std::string archive, std::string downloadFolder, CloudPackageLimits limits)
    : m_archive(std::move(archive)), m_folder(std::move(downloadFolder)), m_limits(std::move(limits))
{
}

int CCloudPackageImport::Unpack()
{
    m_entries.clear();
    m_files.clear();
    m_clashes.clear();
    m_unpacked = false;
    const QString temp = QDir::tempPath();
    m_scratch.reset(new QTemporaryDir(temp + QLatin1Char('/') + QLatin1String(kScratchPrefix) +
                                      QString::number(::getpid()) + QStringLiteral("-XXXXXX")));
    if (!m_scratch->isValid())
        return CLOUD_PACKAGE_FAILED;
    const QString scratch = m_scratch->path();
    QFile::setPermissions(scratch, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString archive = QString::fromStdString(m_archive);

    // First what it holds: too much of it is refused before anything is unpacked.
    SevenZipLimits limits;
    limits.maxEntries = m_limits.maxEntries;
    limits.maxEntryBytes = m_limits.maxEntryBytes;
    limits.maxTotalBytes = m_limits.maxTotalBytes;
    // 7z opens a gzip stream named ".7z" too, and lists what its trailer claims.
    limits.type = "7z";
    CSevenZipListReader listing(limits);
    const int listed = CSevenZip::CheckEntries(archive, limits, m_stop, &listing);
    if (listed != SEVENZIP_OK)
        return FromSevenZip(listed);
    auto freeBytes = [this](const std::string& folder) {
        return m_limits.freeBytes ? m_limits.freeBytes(folder) : SystemFreeBytes(folder);
    };
    const std::string scratchPath = scratch.toStdString();
    QDir().mkpath(QString::fromStdString(m_folder));
    const uint64_t total = listing.TotalBytes();
    // Each file is copied into the download folder, then dropped here: on one
    // file system both copies of the largest one exist for a moment.
    const uint64_t inScratch = total;
    const uint64_t inFolder = SameFileSystem(scratchPath, m_folder) ? total + listing.LargestBytes() : total;
    if (inScratch > freeBytes(scratchPath) || inFolder > freeBytes(m_folder)) {
        SF_TRACE_LOG(2, "Package refused: %llu bytes do not fit the free space",
                     static_cast<unsigned long long>(total));
        return CLOUD_PACKAGE_NO_SPACE;
    }
    const int extracted = CSevenZip::Extract(archive, scratch, QString(), limits, m_stop);
    // Its listing was read: a failure now is a damaged stream, not the list.
    if (extracted == SEVENZIP_FAILED)
        return CLOUD_PACKAGE_DAMAGED;
    if (extracted != SEVENZIP_OK)
        return FromSevenZip(extracted);

    // Only regular files with a bare name count; folders, links and the rest stay behind.
    const QString listPath = scratch + QLatin1Char('/') + QLatin1String(kCloudDeviceListName);
    const QFileInfo listInfo(listPath);
    if (!listInfo.isFile() || listInfo.isSymLink())
        return CLOUD_PACKAGE_NO_LIST;
    if (ReadCloudDeviceList(listPath.toStdString(), m_entries) != CLOUD_LIST_OK)
        return CLOUD_PACKAGE_BAD_LIST;
    const QDir target(QString::fromStdString(m_folder));
    for (const QFileInfo& info : QDir(scratch).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const std::string name = info.fileName().toStdString();
        if (info.isSymLink() || !info.isFile() || !IsBareFileName(name) || info.fileName().endsWith(QStringLiteral(".part")))
            continue;
        m_files.push_back(name);
        if (name != kCloudDeviceListName && target.exists(info.fileName()))
            m_clashes.push_back(name);
    }
    m_unpacked = true;
    return CLOUD_PACKAGE_OK;
}

int CCloudPackageImport::Install(bool replace)
{
    if (!m_unpacked)
        return CLOUD_PACKAGE_FAILED;
    if (!m_clashes.empty() && !replace)
        return CLOUD_PACKAGE_FILE_EXISTS;
    const std::string scratch = m_scratch->path().toStdString();
    // The device-list file last: it names the others.
    std::vector<std::string> order;
    for (const std::string& name : m_files)
        if (name != kCloudDeviceListName)
            order.push_back(name);
    order.push_back(kCloudDeviceListName);
    for (const std::string& name : order) {
        const std::string from = scratch + "/" + name;
        int error = 0;
        if (!SF_SOFT_BASE::CopyFileReplacing(from, m_folder + "/" + name, [this] { return Stopped(); }, &error)) {
            SF_TRACE_LOG(2, "Package file %s not copied into the download folder (errno %d)", name.c_str(), error);
            return Stopped() ? CLOUD_PACKAGE_STOPPED : CLOUD_PACKAGE_NOT_COPIED;
        }
        ::unlink(from.c_str());
    }
    // A firmware file that did not come along is not downloaded here.
    const QDir target(QString::fromStdString(m_folder));
    for (CloudListEntry& e : m_entries)
        if (e.downloadStatus == CLOUD_DOWNLOADED &&
            (e.upgradeFileName.empty() || !target.exists(QString::fromStdString(e.upgradeFileName))))
            e.downloadStatus = CLOUD_NOT_DOWNLOADED;
    Discard();
    return CLOUD_PACKAGE_OK;
}

void CCloudPackageImport::Discard()
{
    m_unpacked = false;
    m_scratch.reset();
}

int ImportCloudPackage(const std::string& archive, const std::string& downloadFolder, bool replace,
                       std::vector<CloudListEntry>& entries, std::vector<std::string>* clashes,
                       const CloudPackageLimits& limits)
{
    entries.clear();
    CCloudPackageImport import(archive, downloadFolder, limits);
    int result = import.Unpack();
    if (clashes)
        *clashes = import.Clashes();
    if (result == CLOUD_PACKAGE_OK)
        result = import.Install(replace);
    if (result == CLOUD_PACKAGE_OK)
        entries.swap(import.Entries());
    return result;
}

size_t RemoveStaleCloudScratch(const std::string& tempFolder)
{
    const QDir temp(QString::fromStdString(TempFolder(tempFolder)));
    size_t removed = 0;
    const QString prefix = QLatin1String(kScratchPrefix);
    for (const QFileInfo& info : temp.entryInfoList({prefix + QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (info.isSymLink() || info.ownerId() != ::getuid())
            continue;
        // "quillon-cloud-<pid>-XXXXXX": kept while that process runs.
        const QString rest = info.fileName().mid(prefix.size());
        const int dash = rest.indexOf(QLatin1Char('-'));
        bool number = false;
        const long pid = dash > 0 ? rest.left(dash).toLong(&number) : 0;
        if (!number || pid <= 0 || pid == ::getpid())
            continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        if (QDir(info.filePath()).removeRecursively())
            ++removed;
    }
    return removed;
}
