#include "helper/UserFolders.h"

#include "helper/ProgramDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const char* const kProduct = "/Quillon";

std::string Folder(QStandardPaths::StandardLocation location)
{
    const QString base = QStandardPaths::writableLocation(location);
    return base.isEmpty() ? std::string() : QFile::encodeName(base).toStdString() + kProduct;
}

} // namespace

std::string UserConfigFolder() { return Folder(QStandardPaths::GenericConfigLocation); }

std::string UserDataFolder() { return Folder(QStandardPaths::GenericDataLocation); }

std::string UserCacheFolder() { return Folder(QStandardPaths::GenericCacheLocation); }

std::string UserSettingsFile() { return UserConfigFolder() + "/Config/Configuration.xml"; }

std::string ShippedSettingsFile() { return GetProgramDirUtf8() + "/Config/Configuration.xml"; }

bool PrepareUserSettings()
{
    const QString user = QFile::decodeName(UserSettingsFile().c_str());
    if (QFileInfo::exists(user))
        return true;
    if (!QDir().mkpath(QFileInfo(user).absolutePath()))
        return false;
    // Without a shipped file the store starts from its registered defaults.
    const QString shipped = QFile::decodeName(ShippedSettingsFile().c_str());
    return !QFileInfo::exists(shipped) || QFile::copy(shipped, user);
}

std::string DeviceCertificatesFile() { return UserConfigFolder() + "/Config/DeviceCertificates.json"; }

std::string AgreementFile() { return UserConfigFolder() + "/Agreement.ini"; }

std::string CrashDumpFolder() { return UserDataFolder() + "/CrashDump"; }

std::string ToolsFolder() { return UserDataFolder() + "/Tools"; }

std::string TraceLogFile() { return UserCacheFolder() + "/sdk_log/DeviceConfigLog.log"; }

std::string DeviceLibraryLogFile() { return UserCacheFolder() + "/sdk_log/corvalink.log"; }

std::string DefaultExportFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QFile::encodeName(folder).toStdString();
}
