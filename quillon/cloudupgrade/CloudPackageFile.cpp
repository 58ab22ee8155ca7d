#include "cloudupgrade/CloudPackageFile.h"

#include "base/SFSafeFile.h"
#include "othertool/SevenZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

bool WriteCloudDeviceList(const std::string& path, const std::vector<CloudListEntry>& entries,
                          const std::vector<std::string>& captions)
{
    SF_SOFT_BASE::CSFReplaceFile writer(path);
    return writer.Open() && writer.Write(FormatCloudDeviceList(entries, captions)) && writer.Commit();
}

int ExportCloudPackage(const std::string& archive, const std::string& downloadFolder,
                       std::vector<CloudListEntry> entries, const std::vector<std::string>& captions)
{
    QStringList files;
    for (CloudListEntry& e : entries) {
        if (e.downloadStatus != 3)
            continue;
        const QString file = QString::fromStdString(downloadFolder + "/" + e.upgradeFileName);
        // A package that has gone is no longer downloaded.
        if (!IsBareFileName(e.upgradeFileName) || !QFileInfo(file).isFile()) {
            e.downloadStatus = 0;
            e.upgradeFileName.clear();
            continue;
        }
        if (!files.contains(file))
            files << file;
    }
    const std::string listPath = downloadFolder + "/" + kCloudDeviceListName;
    if (!WriteCloudDeviceList(listPath, entries, captions))
        return CLOUD_PACKAGE_FAILED;
    files.prepend(QString::fromStdString(listPath));
    const QString target = QString::fromStdString(archive);
    // The package is made beside its target and renamed over it when complete.
    const QString partial = target + QStringLiteral(".part.7z");
    QFile::remove(partial);
    const int packed = CSevenZip::Add(partial, files);
    if (packed != SEVENZIP_OK) {
        QFile::remove(partial);
        return packed == SEVENZIP_MISSING ? CLOUD_PACKAGE_NO_7Z : CLOUD_PACKAGE_FAILED;
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return CLOUD_PACKAGE_FAILED;
    }
    return CLOUD_PACKAGE_OK;
}

int ImportCloudPackage(const std::string& archive, const std::string& downloadFolder, bool replace,
                       std::vector<CloudListEntry>& entries, std::vector<std::string>* clashes)
{
    entries.clear();
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/quillon-cloud-XXXXXX"));
    if (!scratch.isValid())
        return CLOUD_PACKAGE_FAILED;
    QFile::setPermissions(scratch.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const int extracted = CSevenZip::Extract(QString::fromStdString(archive), scratch.path());
    if (extracted == SEVENZIP_MISSING)
        return CLOUD_PACKAGE_NO_7Z;
    if (extracted == SEVENZIP_UNSAFE)
        return CLOUD_PACKAGE_UNSAFE;
    if (extracted != SEVENZIP_OK)
        return CLOUD_PACKAGE_FAILED;
    // Only regular files with a bare name count; folders, links and the rest stay behind.
    const QString listPath = scratch.path() + QLatin1Char('/') + QLatin1String(kCloudDeviceListName);
    const QFileInfo listInfo(listPath);
    if (!listInfo.isFile() || listInfo.isSymLink())
        return CLOUD_PACKAGE_NO_LIST;
    std::vector<CloudListEntry> read;
    if (ReadCloudDeviceList(listPath.toStdString(), read) != CLOUD_LIST_OK)
        return CLOUD_PACKAGE_BAD_LIST;
    QDir().mkpath(QString::fromStdString(downloadFolder));
    const QDir target(QString::fromStdString(downloadFolder));
    std::vector<QFileInfo> files;
    for (const QFileInfo& info : QDir(scratch.path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (info.isSymLink() || !info.isFile() || !IsBareFileName(info.fileName().toStdString()) ||
            info.fileName().endsWith(QStringLiteral(".part")))
            continue;
        files.push_back(info);
    }
    std::vector<std::string> clash;
    for (const QFileInfo& info : files)
        if (info.fileName() != QLatin1String(kCloudDeviceListName) && target.exists(info.fileName()))
            clash.push_back(info.fileName().toStdString());
    if (clashes)
        *clashes = clash;
    if (!clash.empty() && !replace)
        return CLOUD_PACKAGE_FILE_EXISTS;
    for (const QFileInfo& info : files) {
        const QString to = target.filePath(info.fileName());
        if (target.exists(info.fileName()))
            QFile::remove(to);
        if (!QFile::rename(info.filePath(), to) && !QFile::copy(info.filePath(), to))
            return CLOUD_PACKAGE_FAILED;
    }
    // A firmware file that did not come along is not downloaded here.
    for (CloudListEntry& e : read)
        if (e.downloadStatus == 3 && (e.upgradeFileName.empty() || !target.exists(QString::fromStdString(e.upgradeFileName))))
            e.downloadStatus = 0;
    entries.swap(read);
    return CLOUD_PACKAGE_OK;
}
