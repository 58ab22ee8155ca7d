#include "support/PackageTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <minizip/zip.h>

#include <unistd.h>

QByteArray AppInfoXml(const QString& name, const QString& version, int language, const QString& imageStem)
{
    QString images;
    if (!imageStem.isEmpty())
        images = QStringLiteral(" UINormal=\"%1_nor.png\" UIHover=\"%1_hov.png\" UIDown=\"%1_pre.png\" "
                                "UIDisable=\"%1_dis.png\"")
                     .arg(imageStem);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setting>\n"
                          "  <UIConfig><Language value=\"%1\"/></UIConfig>\n"
                          "  <APPConfig Name=\"%2\" Version=\"%3\"%4/>\n</Setting>\n")
        .arg(language)
        .arg(name, version, images)
        .toUtf8();
}

PackageEntries GoodPackage(const QString& name, const QString& version, const QByteArray& exe)
{
    return {
        {QStringLiteral("Config/AppInfo.xml"), AppInfoXml(name, version)},
        {QStringLiteral("Config/%1_Configuration.xml").arg(name), "<Setting/>\n" + version.toUtf8()},
        {QStringLiteral("%1_Language.xml").arg(name), "<Language/>\n" + version.toUtf8()},
        {QStringLiteral("%1.exe").arg(name), exe},
        {QStringLiteral("User/%1_Operation Manual.pdf").arg(name), "%PDF manual " + version.toUtf8()},
        {QStringLiteral("Resource/tool_nor.png"), "png-nor"},
        {QStringLiteral("Resource/tool_hov.png"), "png-hov"},
        {QStringLiteral("Resource/tool_pre.png"), "png-pre"},
        {QStringLiteral("Resource/tool_dis.png"), "png-dis"},
    };
}

QString Make7z(const QString& archive, const PackageEntries& entries, const QString& linkName,
               const QString& linkTarget)
{
    QTemporaryDir scratch;
    QStringList names;
    for (const auto& entry : entries) {
        const QString path = scratch.path() + QLatin1Char('/') + entry.first;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(entry.second);
        file.close();
        if (entry.first.endsWith(QLatin1String(".exe")))
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        names << entry.first;
    }
    if (!linkName.isEmpty()) {
        const QString path = scratch.path() + QLatin1Char('/') + linkName;
        QDir().mkpath(QFileInfo(path).absolutePath());
        ::symlink(QFile::encodeName(linkTarget).constData(), QFile::encodeName(path).constData());
        names << linkName;
    }
    QFile::remove(archive);
    QProcess process;
    process.setWorkingDirectory(scratch.path());
    QStringList arguments{QStringLiteral("a"), archive, QStringLiteral("-snl")};
    process.start(QStringLiteral("7z"), arguments + names);
    process.waitForFinished(60000);
    return archive;
}

QString MakeRawZip(const QString& archive, const PackageEntries& entries)
{
    zipFile zip = zipOpen(QFile::encodeName(archive).constData(), APPEND_STATUS_CREATE);
    for (const auto& entry : entries) {
        zip_fileinfo info = {};
        zipOpenNewFileInZip(zip, entry.first.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(zip, entry.second.constData(), static_cast<unsigned>(entry.second.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return archive;
}
